// The sheets of the line relation dialogs: the line through two points
// (gPlaneLineTwoPointWindow) beside a first line or a plane, the line in point-direction form
// (gPlaneLinePointDirectionWindow) beside a plane. The page shows the caller's object, the dialog's
// line and the dialog's three result lines.
#include "topics/lines-in-space/LineRelationSheet.h"

#include <array>

#include "core/forms/ReportKind.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLinePointDirectionWindow.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"

namespace kv {

namespace {

using Edits6 = std::array<const MaskEdit*, 6>;

// The sheet prints the edit's text without converting it, so a value appears exactly as typed
// apart from outer blanks.
QString EditValue(const MaskEdit* edit) { return Trim(edit->Text()); }

// A short-lived wrapper that only borrows the surface. Labels are addressed by number, and what is
// placed is a position plus, optionally, a text, so each page must set every label whose design
// caption does not fit it.
struct Page {
    ReportSurface& surface;
    // A null caption leaves the label's own.
    void Place(int number, int left, int top, const QString& caption = QString()) const {
        // The test is for a null string, not an empty one: an empty caption that is not null still
        // replaces the label's text.
        if (caption.isNull()) {
            surface.MoveLabel(number, left, top);
        } else {
            surface.PlaceLabel(number, left, top, caption);
        }
    }
    void Title(const QString& title) const {
        surface.CentreLabel(21);
        // PlaneTitle returns a null string for a relation it does not know, and that keeps the
        // design caption here.
        if (!title.isNull()) surface.SetLabelText(21, title);
    }
    // The dialog's three result lines at `top` and the two rows below it.
    void Results(const LineRelationDialog& d, int top) const {
        const std::pair<const Label*, const Label*> rows[] = {
            {d.Lbl_Links_Ergebnis, d.Lbl_Ergebnis}, {d.Lbl_Links_SP, d.Lbl_SP}, {d.Lbl_Links_SW, d.Lbl_SW}};
        // Labels 66, 67 and 68 take the rows. A top of 560 puts them at 560, 592 and 624.
        for (int k = 0; k < 3; ++k)
            surface.PlaceLabel(66 + k, 24, top + 32 * k, ResultLine(*rows[k].first, *rows[k].second));
    }
    // Two columns of three rows: labels `left`/`right` at lefts 112 and 256.
    void Columns(const int (&left)[3], const int (&right)[3], const int (&tops)[3], const Edits6& e) const {
        // The six edits are taken column by column: e[0] to e[2] fill the left column, e[3] to
        // e[5] the right. Row 1 therefore pairs e[1] with e[4], and callers must pass the edits in
        // that order.
        for (int r = 0; r < 3; ++r) {
            Place(left[r], 112, tops[r], EditValue(e[static_cast<std::size_t>(r)]));
            Place(right[r], 256, tops[r], EditValue(e[static_cast<std::size_t>(r + 3)]));
        }
    }
};

// The indices are not checked, so the list must hold at least six edits, as LineEdits promises.
Edits6 EditsOf(const std::vector<MaskEdit*>& e) { return {e[0], e[1], e[2], e[3], e[4], e[5]}; }

// gPlaneLineTwoPointWindow beside the first line of a line window: s1 the window's line, s2 the dialog's.
void TwoLinePage(const Page& page, const LineFrame& window, bool pointDirection, const PlaneLineTwoPointWindow& d) {
    // One layout serves both line windows. The flag changes only the title, the names over the
    // first line's columns and whether labels 52 and 53 are enabled; the second line is always in
    // two-point form.
    page.Title(pointDirection ? QStringLiteral("Distance of a line in PD-form to a line in 2P-form")
                              : QStringLiteral("Distance of a line in 2P-form to a line in 2P-form"));
    page.Place(11, 120, 148, pointDirection ? QStringLiteral("a") : QStringLiteral("P1"));
    page.Place(13, 264, 148, pointDirection ? QStringLiteral("b") : QStringLiteral("P2"));
    // No caption is passed, so these two labels are only moved and keep their own text.
    page.Place(52, 120, 124);
    page.Place(53, 256, 124);
    page.Place(18, 24, 224, QStringLiteral("Line s1: "));
    // LineEdits hides which edits the form uses, so the same call works for a point with a vector
    // and for two points.
    page.Columns({26, 27, 28}, {29, 36, 37}, {192, 224, 256}, EditsOf(window.LineEdits()));
    page.Place(12, 120, 380, QStringLiteral("P1"));
    page.Place(15, 264, 380, QStringLiteral("P2"));
    page.Place(22, 24, 456, QStringLiteral("Line s2: "));
    page.Columns({41, 42, 43}, {44, 45, 46}, {424, 456, 488}, EditsOf(d.LineEdits()));
    // Only a line in point-direction form has arrows over its vectors.
    page.surface.SetLabelsEnabled({52, 53}, pointDirection);
    page.Results(d, 560);
}

// The title of a plane page by the relation the plane window asked for;
// nothing for another relation (the title then keeps its design caption).
QString PlaneTitle(int relation, bool twoPoints) {
    const QString line = twoPoints ? QStringLiteral("2P-form") : QStringLiteral("PD-form");
    // A block starts at `first` with two distance relations followed by two intersection
    // relations. Relation 27 in the block from 25 is first + 2 and so gets the intersection title.
    auto titled = [&](int first, const QString& plane) -> QString {
        if (relation == first || relation == first + 1) return QStringLiteral("Distance of a line in ") + line + QStringLiteral(" to a plane in ") + plane;
        if (relation == first + 2 || relation == first + 3)
            return QStringLiteral("Intersection point of a line in ") + line + QStringLiteral(" and a plane in ") + plane;
        return QString();
    };
    // These blocks are the ones the graph command maps to its scene kinds. A relation in a gap,
    // such as 13, falls through to the null string at the end.
    if (relation >= 9 && relation <= 12) return titled(9, QStringLiteral("PD-form"));
    if (relation >= 17 && relation <= 20) return titled(17, QStringLiteral("3P-form"));
    if (relation >= 25 && relation <= 28) return titled(25, QStringLiteral("N-form"));
    if (relation >= 37 && relation <= 40) return titled(37, twoPoints ? QStringLiteral("Coord.-form") : QStringLiteral("coord.-form"));
    return QString();
}

}  // namespace

// Builds the equation as text from the four edits: 2, -3, 4 and 5 become "2 * X -3 * Y +4 * Z =
// 5". It stands outside the unnamed namespaces and so has external linkage, unlike the helpers
// around it.
QString CoordinateEquation(const OnePlaneFrame& w) {
    auto term = [](const MaskEdit* e) {
        const QString v = EditValue(e);
        // A value typed without a minus needs a plus to join it to the term before; a negative one
        // brings its own sign. The first coefficient does not pass through here and gets no plus.
        return e->Text().contains(u'-') ? v : QStringLiteral("+") + v;
    };
    return EditValue(w.Ed_1) + QStringLiteral(" * X ") + term(w.Ed_2) + QStringLiteral(" * Y ") + term(w.Ed_3) +
           QStringLiteral(" * Z = ") + EditValue(w.Ed_4);
}

namespace {

// A relation dialog beside the plane of a plane window.
void PlanePage(const Page& page, const OnePlaneFrame& w, const LineRelationDialog& d) {
    const bool twoPoints = d.TwoPoints();
    // The title depends on the shared RelationCase at the time the sheet is filled, while the
    // layout below depends on the window's input form.
    page.Title(PlaneTitle(RelationCase, twoPoints));
    const PlaneInputForm input = w.Member().Input;
    const bool coordinate = input == PlaneInputForm::Coordinate;
    constexpr int kRows[] = {162, 194, 226};
    switch (input) {
    case PlaneInputForm::PointDirection:
    case PlaneInputForm::ThreePoints: {
        const bool points = input == PlaneInputForm::ThreePoints;
        page.Place(11, 120, 128, points ? QStringLiteral("P1") : QStringLiteral("r1"));
        page.Place(13, 269, 128, points ? QStringLiteral("P2") : QStringLiteral("a"));
        page.Place(14, 415, 128, points ? QStringLiteral("P3") : QStringLiteral("b"));
        page.Place(52, 120, 104);
        page.Place(53, 266, 104);
        page.Place(54, 410, 104);
        // The arrow labels belong to the vector form; for three points they are disabled, though
        // still moved into place.
        page.surface.SetLabelsEnabled({52, 53, 54}, !points);
        page.Place(18, 24, 194, !points && twoPoints ? QStringLiteral("Plane P:") : QStringLiteral("Plane P: "));
        page.Columns({26, 27, 28}, {29, 36, 37}, kRows, {w.Ed_1, w.Ed_2, w.Ed_3, w.Ed_4, w.Ed_5, w.Ed_6});
        // Columns handles two columns only, so the third is placed by hand in labels 38 to 40 on
        // the same rows.
        const MaskEdit* third[] = {w.Ed_7, w.Ed_8, w.Ed_9};
        for (int r = 0; r < 3; ++r) page.Place(38 + r, 408, kRows[r], EditValue(third[r]));
        break;
    }
    case PlaneInputForm::Normal:
        page.Place(11, 120, 128, QStringLiteral("n"));
        page.Place(13, 269, 128, QStringLiteral("r1"));
        page.Place(52, 120, 104);
        page.Place(53, 266, 104);
        page.Place(18, 24, 194, QStringLiteral("Plane P: "));
        // The normal is printed first although its edits come second in the window: Ed_4 to Ed_6
        // go left under "n", Ed_1 to Ed_3 right under "r1". Headings and edit order must be
        // swapped together.
        page.Columns({26, 27, 28}, {29, 36, 37}, kRows, {w.Ed_4, w.Ed_5, w.Ed_6, w.Ed_1, w.Ed_2, w.Ed_3});
        break;
    case PlaneInputForm::Coordinate:
        // The equation fits one row, so the name goes into label 74 beside it instead of label 18,
        // which the other forms place at their middle row.
        page.Place(74, 24, 128, QStringLiteral("Plane P: "));
        page.Place(11, 120, 128, CoordinateEquation(w));
        break;
    }
    // The line block: the Coordinate plane takes one row, the others three.
    const int shift = coordinate ? -60 : 0;
    // Labels 55 and 60 are placed only for a line in point-direction form.
    if (!twoPoints) {
        page.Place(55, 112, 266 + shift);
        page.Place(60, 263, 266 + shift);
    }
    // 230 is the usual 290 with the shift of -60 already included, so the shift must not be added
    // again. Two points beside a three-point plane sit 5 higher, at 285.
    const int namesTop = coordinate ? 230 : (twoPoints && input == PlaneInputForm::ThreePoints ? 285 : 290);
    page.Place(12, 120, namesTop, twoPoints ? QStringLiteral("P1") : QStringLiteral("a"));
    page.Place(15, 264, namesTop, twoPoints ? QStringLiteral("P2") : QStringLiteral("b"));
    // Beside a coordinate plane the rows move from 314, 346 and 378 to 254, 286 and 318. The
    // line's name uses the middle row, and the results move by the same amount, from 450 to 390.
    const int rows[] = {314 + shift, 346 + shift, 378 + shift};
    page.Columns({41, 42, 43}, {44, 45, 46}, rows, EditsOf(d.LineEdits()));
    page.Place(22, 24, 346 + shift, QStringLiteral("Line s: "));
    page.Results(d, 450 + shift);
}

}  // namespace

// Kind 35: the callers in the order LinePointDirectionWindow, LineTwoPointWindow, PlanePointDirectionWindow, PlaneNormalWindow, PlaneCoordinateWindow, PlaneThreePointWindow.
void TwoPointLineRelationSheet(ReportSurface& surface) {
    const PlaneLineTwoPointWindow* d = gPlaneLineTwoPointWindow;
    // Without the dialog there are no line edits and no result labels to read, so the sheet is
    // left as it was.
    if (!d) return;
    const Page page{surface};
    // The tests are independent, not alternatives. Every open window fills the same labels, so
    // with several open the later one overwrites what the earlier set; the order of the calls
    // decides which object the page finally shows.
    if (gLinePointDirectionWindow) TwoLinePage(page, *gLinePointDirectionWindow, true, *d);
    if (gLineTwoPointWindow) TwoLinePage(page, *gLineTwoPointWindow, false, *d);
    for (const OnePlaneFrame* w : {static_cast<const OnePlaneFrame*>(gPlanePointDirectionWindow), static_cast<const OnePlaneFrame*>(gPlaneNormalWindow),
                                   static_cast<const OnePlaneFrame*>(gPlaneCoordinateWindow), static_cast<const OnePlaneFrame*>(gPlaneThreePointWindow)})
        if (w) PlanePage(page, *w, *d);
}

// Kind 37: the four plane windows.
void PointDirectionLineRelationSheet(ReportSurface& surface) {
    // The point-direction dialog has no page for two lines, so only the plane windows are asked.
    const PlaneLinePointDirectionWindow* d = gPlaneLinePointDirectionWindow;
    if (!d) return;
    const Page page{surface};
    // The order differs from the two-point sheet: the coordinate window comes last here, the
    // three-point window there. With more than one open, the last one drawn prevails on shared
    // labels.
    for (const OnePlaneFrame* w : {static_cast<const OnePlaneFrame*>(gPlanePointDirectionWindow), static_cast<const OnePlaneFrame*>(gPlaneThreePointWindow),
                                   static_cast<const OnePlaneFrame*>(gPlaneNormalWindow), static_cast<const OnePlaneFrame*>(gPlaneCoordinateWindow)})
        if (w) PlanePage(page, *w, *d);
}

namespace {

// These constants exist for their construction: as namespace-scope objects they are set up during
// static initialization and tie each report kind to its sheet function, which nothing in this file
// calls directly.
const ReportRegistration kTwoPointKind{
    ResultsReportKind{kReportLineRelationTwoPoints, RowSource::OnePass, nullptr, nullptr, &TwoPointLineRelationSheet}};
const ReportRegistration kPointDirectionKind{ResultsReportKind{kReportLineRelationPointDirection, RowSource::OnePass,
                                                               nullptr, nullptr, &PointDirectionLineRelationSheet}};

}  // namespace

}  // namespace kv
