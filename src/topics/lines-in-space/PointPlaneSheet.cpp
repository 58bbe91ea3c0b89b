// The plane pages of the point distance sheet: the plane of the window that
// opened the dialog, the point P and the distance line.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportSurface.h"
#include "topics/lines-in-space/LineRelationSheet.h"
#include "topics/lines-in-space/PointPlaneDialog.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/planes/OnePlaneFrame.h"

namespace kv {

namespace {

// Fills the results sheet for the distance of a point to a plane. The entry point walks the plane
// windows and, for each one that exists, chooses a layout by the form in which its plane was
// entered. The layouts write through a thin wrapper around the report surface, which addresses
// labels by number. Plane values come from the window's edit fields, the point and the result from
// the dialog, and both are copied as text without any new calculation.
QString EditValue(const MaskEdit* edit) { return Trim(edit->Text()); }

class Page {
public:
    // Keeps a reference, so the surface must outlive the page object.
    explicit Page(ReportSurface& surface) : surface_(surface) {}
    // Places label `number` at (left, top) with `text` and enables it.
    void Place(int number, int left, int top, const QString& text) { surface_.PlaceLabel(number, left, top, text); }
    // An arrow label keeps its own caption.
    void Arrow(int number, int left, int top) { surface_.MoveLabel(number, left, top); }
    void Title(const QString& text) {
        surface_.CentreLabel(21);
        surface_.SetLabelText(21, text);
        surface_.SetLabelsEnabled({21}, true);
    }
    // Three labels of one column at `left`, rows `top`, top + 32, top + 64.
    void Column(const int (&numbers)[3], int left, int top, const std::vector<const MaskEdit*>& edits) {
        // The numbers run from top to bottom: kLeft at top 192 puts labels 26, 27 and 28 at 192,
        // 224 and 256. The vector must hold at least three edits, since the index is not checked.
        for (int r = 0; r < 3; ++r) Place(numbers[r], left, top + 32 * r, EditValue(edits[static_cast<std::size_t>(r)]));
    }

private:
    ReportSurface& surface_;
};

// The result text and its value once the dialog has computed; nothing while
// its result label still shows its own name (letter case aside).
QString DistanceLine(const PointLineDistanceDialog& dialog) {
    const Label& result = *dialog.Lbl_Ergebnis;
    // An empty caption differs from the name and so counts as a result. When the two match,
    // callers still place their label, but with empty text.
    if (UpperCase(result.Caption()) == UpperCase(result.objectName())) return {};
    return result.Caption() + dialog.Lbl_Wert->Caption();
}

// Label numbers of the four columns, top to bottom. They are not consecutive throughout: the
// middle column jumps from 29 to 36.
constexpr int kLeft[] = {26, 27, 28}, kMiddle[] = {29, 36, 37}, kRight[] = {38, 39, 40}, kPoint[] = {41, 42, 43};

void WritePlanePage(Page& page, const OnePlaneFrame& w, const PointLineDistanceDialog& dialog) {
    const std::vector<const MaskEdit*> point{dialog.Ed_1, dialog.Ed_2, dialog.Ed_3};
    const std::vector<const MaskEdit*> e{w.Ed_1, w.Ed_2, w.Ed_3, w.Ed_4, w.Ed_5, w.Ed_6, w.Ed_7, w.Ed_8, w.Ed_9};
    // Picks three neighbouring fields by zero-based index: edits(3) gives Ed_4, Ed_5 and Ed_6. The
    // start must not exceed 6, because nine fields are listed.
    auto edits = [&e](std::size_t first) { return std::vector<const MaskEdit*>{e[first], e[first + 1], e[first + 2]}; };
    // There is no default branch, so an input form without a case leaves the surface as it is.
    switch (w.Member().Input) {
    case PlaneInputForm::PointDirection:
        page.Title(QStringLiteral("Distance of a point to a plane in PD-form"));
        page.Arrow(52, 120, 124);
        page.Arrow(53, 259, 124);
        page.Arrow(54, 410, 124);
        page.Place(11, 120, 148, QStringLiteral("r1"));
        page.Place(13, 264, 148, QStringLiteral("a"));
        page.Place(14, 413, 148, QStringLiteral("b"));
        // Row captions stand level with the middle value of their column: the column from 192 has
        // its second row at 224, and the point column from 344 has it at 376.
        page.Place(18, 24, 224, QStringLiteral("Plane P: "));
        page.Column(kLeft, 112, 192, edits(0));
        page.Column(kMiddle, 256, 192, edits(3));
        page.Column(kRight, 408, 192, edits(6));
        page.Place(22, 24, 376, QStringLiteral("Point P: "));
        page.Column(kPoint, 112, 344, point);
        page.Place(66, 24, 480, DistanceLine(dialog));
        return;
    case PlaneInputForm::ThreePoints:
        page.Title(QStringLiteral("Distance of a point to a plane in 3P-form"));
        // The columns are points here, so their headings get no arrows.
        page.Place(11, 120, 128, QStringLiteral("P1"));
        page.Place(13, 264, 128, QStringLiteral("P2"));
        page.Place(14, 415, 128, QStringLiteral("P3"));
        page.Place(18, 24, 194, QStringLiteral("Plane P: "));
        page.Column(kLeft, 112, 162, edits(0));
        page.Column(kMiddle, 256, 162, edits(3));
        page.Column(kRight, 408, 162, edits(6));
        page.Place(22, 24, 346, QStringLiteral("Point P: "));
        page.Column(kPoint, 112, 314, point);
        page.Place(66, 24, 450, DistanceLine(dialog));
        return;
    case PlaneInputForm::Normal:
        page.Title(QStringLiteral("Distance of a point to a plane in N-form"));
        page.Arrow(52, 120, 104);
        page.Arrow(53, 256, 104);
        page.Place(11, 120, 128, QStringLiteral("n"));
        page.Place(13, 264, 128, QStringLiteral("r"));
        page.Place(18, 24, 194, QStringLiteral("Plane P: "));
        // The normal vector is shown first although its values sit in Ed_4 to Ed_6; the point r
        // from Ed_1 to Ed_3 goes to the middle. Headings n and r follow this swap and must change
        // together with it.
        page.Column(kLeft, 112, 162, edits(3));
        page.Column(kMiddle, 256, 162, edits(0));
        page.Place(22, 24, 346, QStringLiteral("Point P: "));
        page.Column(kPoint, 112, 314, point);
        page.Place(66, 24, 450, DistanceLine(dialog));
        return;
    case PlaneInputForm::Coordinate:
        page.Title(QStringLiteral("Distance of a point to a plane in coordinate-form"));
        page.Place(74, 24, 128, QStringLiteral("Plane P: "));
        // The whole equation goes into one label, so no plane columns are needed. The point then
        // takes the left column, and label 18 carries its caption instead of the plane's.
        page.Place(11, 120, 128, CoordinateEquation(w));
        page.Place(18, 24, 224, QStringLiteral("Point P: "));
        page.Column(kLeft, 112, 192, point);
        page.Place(58, 24, 360, DistanceLine(dialog));
        return;
    }
}

}  // namespace

void PointPlaneSheetPages(ReportSurface& surface) {
    // Without the dialog there is neither a point nor a result to print.
    if (!gPointLineDistanceDialog) return;
    Page page(surface);
    for (const OnePlaneFrame* w : PointPlaneWindows())
        if (w) WritePlanePage(page, *w, *gPointLineDistanceDialog);
}

}  // namespace kv
