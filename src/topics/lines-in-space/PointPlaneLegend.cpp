// The description of the scene of a point and a plane in the 3D picture: the
// plane's equation, the point and the distance below the middle, the plane's
// representations and the point in the details column.
#include "core/formula/FormulaText.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/PointPlaneDialog.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlaneLegend.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr TColor kWhite = 0xFFFFFF;

// "P(" x "/" y "/" z ")" of the dialog's point; empty when an edit holds no number.
QString PointText(const PointLineDistanceDialog& dialog) {
    try {
        QString text = QStringLiteral("P(");
        const MaskEdit* edits[] = {dialog.Ed_1, dialog.Ed_2, dialog.Ed_3};
        for (int k = 0; k < 3; ++k) {
            if (k > 0) text += u'/';
            text += FormatResultNumber(true, StrToFloat(edits[k]->Text().trimmed()));
        }
        return text + u')';
    } catch (const ConvertError&) {
        return {};
    }
}

}  // namespace

std::optional<PointPlaneLegendTexts> PointPlaneLegendOf() {
    if (!gPointLineDistanceDialog || !gPlaneDetailsWindow) return std::nullopt;
    return PointPlaneLegendTexts{QStringLiteral("P: ") + gPlaneDetailsWindow->Panel1()[PlaneLabel::Formel], PointText(*gPointLineDistanceDialog),
                                 Trim(gPointLineDistanceDialog->Lbl_Wert->Caption())};
}

namespace {

bool WriteOpenDialogLegend(SceneLegendPage& page) {
    if (!gPointLineDistanceDialog) return false;
    WritePointPlaneLegend(page);
    return true;
}

[[maybe_unused]] const bool kPlaneColumnWriter = (WritePointDistanceLegend = &WriteOpenDialogLegend, true);

}  // namespace

void WritePointPlaneLegend(SceneLegendPage& page) {
    const std::optional<PointPlaneLegendTexts> texts = PointPlaneLegendOf();
    if (!texts) return;
    Canvas& c = page.Canvas();
    const QString& point = texts->Point;
    const QString& distance = texts->Distance;
    c.Font.Color = Graph3DObjectColor1;
    page.WriteCentred(texts->Plane, 210);
    c.Font.Color = Graph3DObjectColor2;
    page.WriteCentred(point, 230);
    c.Font.Color = kWhite;
    page.WriteCentred(distance, 250);

    WritePlaneDetailsBlock(page);
    c.Font.Color = kWhite;
    page.WriteUnderlinedHeader(10, 345, QStringLiteral("Point:"), 31);
    c.TextOut(10, 365, point);
    c.TextOut(10, 385, distance);
}

}  // namespace kv
