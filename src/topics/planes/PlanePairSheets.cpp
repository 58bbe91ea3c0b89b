// The sheets of the two-plane windows: both planes as the window holds them
// (vector columns or the equation a * X + b * Y + c * Z = d), then the line
// of intersection and the angle from the shared result texts of the last
// computation of any two-plane window.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/planes/TwoPlaneForm.h"
#include "topics/space-parts/SphereSheetParts.h"

namespace kv {

namespace {

using namespace sphere_sheet;

// Every edit value on the sheets goes through here, so both planes show what the window's edits
// hold when the sheet is made, while the line and the angle come from stored texts.
QString Trimmed(const TwoPlaneForm& f, int edit) { return EditValue(f.Ed(edit)); }

// A coefficient after the first: "+3" unless its text holds a "-".
QString Signed(const TwoPlaneForm& f, int edit) {
    // The minus is looked for in the edit's own text, not in t. The plus glues the number to the
    // blank that the previous " * X " or " * Y " ends with.
    const QString t = Trimmed(f, edit);
    return f.Ed(edit)->Text().contains(u'-') ? t : QStringLiteral("+") + t;
}

// Only the first four slots of e are read, so the plane must be in coordinate form. Edits holding
// -2, 4, 1, 1 give "-2 * X +4 * Y +1 * Z = 1"; a and d take no plus, as each opens its side of the
// equation.
QString EquationLine(const QString& title, const TwoPlaneForm& f, const std::array<int, 9>& e) {
    return title + Trimmed(f, e[0]) + QStringLiteral(" * X ") + Signed(f, e[1]) + QStringLiteral(" * Y ") +
           Signed(f, e[2]) + QStringLiteral(" * Z = ") + Trimmed(f, e[3]);
}

QString AngleLine() { return QStringLiteral("Intersection angle of the planes : ") + PlanesAngleText; }

// The columns of a plane given as vectors: the normal form as n, r; the
// point-direction form as r, a, b; each column the edits of x, y, z.
struct VectorColumns {
    // Names and Edits run in parallel: PlaceColumns counts by Names and reads Edits with the same
    // index, so both need the same length.
    std::vector<QString> Names;
    std::vector<std::array<int, 3>> Edits;
};

// A normal-form plane keeps its point in e[0..2] and its normal in e[3..5], but the sheet shows n
// first, hence the swap: edits 1 to 6 give n from 4, 5, 6 and r from 1, 2, 3. Any other form is
// taken as point-direction with nine edits, so a coordinate plane must not come here. The plane
// number only serves the name n1 or n2.
VectorColumns ColumnsOf(const PairPlaneInput& p, int plane) {
    const auto& e = p.Edits;
    if (p.Form == PairPlaneForm::Normal)
        return {{QStringLiteral("n") + QString::number(plane), QStringLiteral("r")}, {{e[3], e[4], e[5]}, {e[0], e[1], e[2]}}};
    return {{QStringLiteral("r"), QStringLiteral("a"), QStringLiteral("b")},
            {{e[0], e[1], e[2]}, {e[3], e[4], e[5]}, {e[6], e[7], e[8]}}};
}

// Labels of one block of columns: arrows, names, and per column the three value labels.
struct ColumnLabels {
    // The initialisers below fill these members by position, so their order here must stay. The
    // first index is the column, and in Values the second is x, y, z. A third column is given even
    // where the plane may have only two.
    int Arrows[3], ArrowLefts[3], ArrowTop;
    int Names[3], NameLefts[3], NameTop;
    int Values[3][3];
    int ValueLefts[3], ValueTop;
};

void PlaceColumns(Sheet& s, const TwoPlaneForm& f, const VectorColumns& c, const ColumnLabels& l) {
    // The loop runs over the columns the plane has, at most three. A normal-form plane therefore
    // leaves the third column's labels unplaced.
    for (std::size_t col = 0; col < c.Names.size(); ++col) {
        s.Place(l.Arrows[col], l.ArrowLefts[col], l.ArrowTop, kArrow);
        s.Place(l.Names[col], l.NameLefts[col], l.NameTop, c.Names[col]);
        // Rows lie 32 apart: a ValueTop of 162 puts x, y, z at 162, 194 and 226. The "Plane P1: "
        // captions of the vector blocks use the middle row's top, so they must move with ValueTop.
        for (std::size_t r = 0; r < 3; ++r)
            s.Place(l.Values[col][r], l.ValueLefts[col], l.ValueTop + 32 * static_cast<int>(r), Trimmed(f, c.Edits[col][r]));
    }
}

// The line of intersection: point r and direction a.
void PlaceLine(Sheet& s, const std::array<int, 3>& point, const std::array<int, 3>& direction, int pointLeft,
               int directionLeft, int top) {
    // These texts are read as they stand and nothing is computed here; after a clearing
    // SetPlaneResultTexts the six values are empty.
    const QString p[] = {PlanesLinePointXText, PlanesLinePointYText, PlanesLinePointZText};
    const QString d[] = {PlanesLineDirectionXText, PlanesLineDirectionYText, PlanesLineDirectionZText};
    for (std::size_t r = 0; r < 3; ++r) {
        s.Place(point[r], pointLeft, top + 32 * static_cast<int>(r), p[r]);
        s.Place(direction[r], directionLeft, top + 32 * static_cast<int>(r), d[r]);
    }
}

// A sheet gets the open window only if that window reports under the sheet's own kind. This is
// what guarantees that the plane forms, and so the edit numbers, suit the layout.
const TwoPlaneForm* Window(TReportKind kind) {
    return OpenPlanePair && OpenPlanePair->Member().Report == kind ? OpenPlanePair : nullptr;
}

// Kinds 39, 40 and 42: both planes as vectors.
void VectorPairSheet(ReportSurface& page, TReportKind kind, const QString& title) {
    const TwoPlaneForm* w = Window(kind);
    // Leaving before the Sheet is made means that without a matching window not even the title is
    // placed.
    if (!w) return;
    Sheet s(page);
    s.Title(title);
    PlaceColumns(s, *w, ColumnsOf(w->Member().Plane1, 1),
                 {{52, 53, 54}, {120, 256, 410}, 104, {11, 13, 14}, {120, 264, 410}, 128,
                  {{26, 27, 28}, {29, 36, 37}, {38, 39, 40}}, {112, 256, 408}, 162});
    s.Place(18, 24, 194, QStringLiteral("Plane P1: "));
    // The second block repeats the first with label numbers of its own; no label number occurs
    // twice within a sheet.
    PlaceColumns(s, *w, ColumnsOf(w->Member().Plane2, 2),
                 {{55, 60, 63}, {117, 253, 408}, 266, {12, 15, 16}, {120, 264, 416}, 290,
                  {{41, 42, 43}, {44, 45, 46}, {47, 48, 49}}, {112, 256, 408}, 314});
    s.Place(22, 24, 346, QStringLiteral("Plane P2: "));
    s.Place(85, 122, 450, kArrow);
    s.Place(86, 290, 450, kArrow);
    s.Place(77, 129, 474, QStringLiteral("r"));
    s.Place(84, 297, 477, QStringLiteral("a"));
    // The label numbers stand in the order x, y, z, which is not always ascending: z of the point
    // is 83, after 78 and 79.
    PlaceLine(s, {78, 79, 83}, {80, 81, 82}, 112, 280, 506);
    s.Place(70, 24, 538, QStringLiteral("Int. line: "));
    s.Place(73, 24, 634, AngleLine());
}

// Kind 41: both planes as equations.
void CoordinatePairSheet(ReportSurface& page) {
    const TwoPlaneForm* w = Window(kReportPlanesCoordinateForms);
    if (!w) return;
    Sheet s(page);
    s.Title(QStringLiteral("Intersection line of 2 planes in coordinate-form"));
    s.Place(74, 24, 128, EquationLine(QStringLiteral("Plane P1: "), *w, w->Member().Plane1.Edits));
    s.Place(75, 24, 160, EquationLine(QStringLiteral("Plane P2: "), *w, w->Member().Plane2.Edits));
    s.Place(26, 112, 192, kArrow);
    s.Place(29, 256, 192, kArrow);
    s.Place(27, 112, 224, QStringLiteral("r"));
    s.Place(36, 256, 224, QStringLiteral("a"));
    PlaceLine(s, {28, 91, 95}, {37, 92, 96}, 112, 256, 256);
    s.Place(90, 24, 288, QStringLiteral("Int. line: "));
    s.Place(58, 24, 360, AngleLine());
}

// Kinds 43 and 44: a plane as vectors and a plane as an equation.
void MixedPairSheet(ReportSurface& page, TReportKind kind, const QString& title) {
    const TwoPlaneForm* w = Window(kind);
    if (!w) return;
    // Plane 1 may have either vector form here. Its second column is r for the normal form and a
    // for the point-direction form, and the arrow and name shift by 10 (266 against 256, 274
    // against 264) while the values stay at 256.
    const bool normal = w->Member().Plane1.Form == PairPlaneForm::Normal;
    Sheet s(page);
    s.Title(title);
    PlaceColumns(s, *w, ColumnsOf(w->Member().Plane1, 1),
                 {{52, 53, 54}, {120, normal ? 266 : 256, 410}, 104, {11, 13, 14}, {120, normal ? 274 : 264, 413}, 128,
                  {{87, 26, 27}, {88, 29, 36}, {89, 38, 39}}, {112, 256, 408}, 160});
    s.Place(17, 24, 192, QStringLiteral("Plane P1: "));
    // Both kinds drawn here keep their equation in Plane2, so a window with the forms the other
    // way round would need another sheet.
    s.Place(90, 24, 288, EquationLine(QStringLiteral("Plane P2:  "), *w, w->Member().Plane2.Edits));
    s.Place(55, 112, 336, kArrow);
    s.Place(60, 258, 336, kArrow);
    s.Place(12, 120, 360, QStringLiteral("r"));
    s.Place(15, 264, 360, QStringLiteral("a"));
    PlaceLine(s, {98, 41, 42}, {99, 44, 45}, 112, 256, 392);
    s.Place(20, 24, 424, QStringLiteral("Int. line: "));
    s.Place(101, 24, 520, AngleLine());
}

// The registrations hold functions that take only the page, so these small functions supply the
// kind and the title.
void NormalFormsSheet(ReportSurface& page) {
    VectorPairSheet(page, kReportPlanesNormalForms, QStringLiteral("Intersection line of 2 planes in N-form"));
}
void PointDirectionFormsSheet(ReportSurface& page) {
    VectorPairSheet(page, kReportPlanesPointDirectionForms, QStringLiteral("Intersection line of 2 planes in PD-form"));
}
// One layout serves this mixed pair too, because ColumnsOf decides for each plane: two columns for
// P1, three for P2.
void NormalPointDirectionSheet(ReportSurface& page) {
    VectorPairSheet(page, kReportPlanesNormalPointDirection,
                    QStringLiteral("Intersection line of a plane in N-form and a plane in PD-form"));
}
void NormalCoordinateSheet(ReportSurface& page) {
    MixedPairSheet(page, kReportPlanesNormalCoordinate,
                   QStringLiteral("Intersection line of a plane in N-form and a plane in coord.-form"));
}
void PointDirectionCoordinateSheet(ReportSurface& page) {
    MixedPairSheet(page, kReportPlanesPointDirectionCoordinate,
                   QStringLiteral("Intersection line of a plane in PD-form and a plane in coord.-form"));
}

// The kind in each entry must equal the one its sheet function passes to Window. If they differ,
// Window returns null and the page stays empty.
const ReportRegistration kKinds[] = {
    ReportRegistration{ResultsReportKind{kReportPlanesNormalForms, RowSource::OnePass, nullptr, nullptr, &NormalFormsSheet}},
    ReportRegistration{ResultsReportKind{kReportPlanesPointDirectionForms, RowSource::OnePass, nullptr, nullptr, &PointDirectionFormsSheet}},
    ReportRegistration{ResultsReportKind{kReportPlanesCoordinateForms, RowSource::OnePass, nullptr, nullptr, &CoordinatePairSheet}},
    ReportRegistration{ResultsReportKind{kReportPlanesNormalPointDirection, RowSource::OnePass, nullptr, nullptr, &NormalPointDirectionSheet}},
    ReportRegistration{ResultsReportKind{kReportPlanesNormalCoordinate, RowSource::OnePass, nullptr, nullptr, &NormalCoordinateSheet}},
    ReportRegistration{ResultsReportKind{kReportPlanesPointDirectionCoordinate, RowSource::OnePass, nullptr, nullptr,
                      &PointDirectionCoordinateSheet}},
};

}  // namespace

}  // namespace kv
