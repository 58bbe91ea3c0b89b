// The sheet of the point distance dialog: the line (or, on the plane pages,
// the plane) of the window that opened it, the point P and the distance line.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/lines-in-space/PointPlaneDialog.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"

namespace kv {

namespace {

QString EditValue(const MaskEdit* edit) { return Trim(edit->Text()); }

// The result text and its value once the dialog has computed; nothing while
// its result label still shows its own name (letter case aside).
QString DistanceLine(const PointLineDistanceDialog& dialog) {
    const Label& result = *dialog.Lbl_Ergebnis;
    if (UpperCase(result.Caption()) == UpperCase(result.objectName())) return {};
    return result.Caption() + dialog.Lbl_Wert->Caption();
}

void PointDistanceSheet(ReportSurface& page) {
    LineFrame* window = gLinePointDirectionWindow ? static_cast<LineFrame*>(gLinePointDirectionWindow) : static_cast<LineFrame*>(gLineTwoPointWindow);
    if (!window) PointPlaneSheetPages(page);
    if (!window || !gPointLineDistanceDialog) return;
    const bool two = window == gLineTwoPointWindow;
    page.CentreLabel(21);
    page.SetLabelText(21, two ? QStringLiteral("Distance of a point to straight line in 2P-form")
                              : QStringLiteral("Distance of a point to straight line in PD-form"));
    page.PlaceLabel(11, 120, 148, two ? QStringLiteral("P1") : QStringLiteral("a"));
    page.PlaceLabel(13, 264, 148, two ? QStringLiteral("P2") : QStringLiteral("b"));
    page.PlaceLabel(18, 24, 224, QStringLiteral("Line s: "));
    const std::vector<MaskEdit*> edits = window->LineEdits();
    static constexpr int kLeftColumn[] = {26, 27, 28}, kRightColumn[] = {29, 36, 37}, kPointColumn[] = {38, 39, 40};
    const MaskEdit* point[] = {gPointLineDistanceDialog->Ed_1, gPointLineDistanceDialog->Ed_2, gPointLineDistanceDialog->Ed_3};
    for (int r = 0; r < 3; ++r) {
        const int top = 192 + 32 * r;
        page.PlaceLabel(kLeftColumn[r], 112, top, EditValue(edits[static_cast<std::size_t>(r)]));
        page.PlaceLabel(kRightColumn[r], 256, top, EditValue(edits[static_cast<std::size_t>(r + 3)]));
        page.PlaceLabel(kPointColumn[r], 408, top, EditValue(point[r]));
    }
    page.PlaceLabel(24, 328, 224, QStringLiteral("Point P: "));
    page.PlaceLabel(58, 24, 360, DistanceLine(*gPointLineDistanceDialog));
    page.SetLabelsEnabled({21}, true);
    if (!two) {
        page.MoveLabel(52, 120, 124);
        page.MoveLabel(53, 256, 124);
    }
}

const ReportRegistration kKind{
    ResultsReportKind{kReportPointDistance, RowSource::OnePass, nullptr, nullptr, &PointDistanceSheet}};

}  // namespace

}  // namespace kv
