// The Graph button of the point distance dialog: the calculation, then the
// scene of the point and the line or plane of the opening window in the 3D
// window.
#include <cmath>

#include "core/forms/NumberFields.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/PointLineScene.h"
#include "topics/lines-in-space/PointPlaneDialog.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// The keys of the scene's Graph.ini section, in the order they are read.
const QStringList kKeys = {"RahmenColor",   "SkalColor",       "HintergrundColor1", "HintergrundColor2",
                           "ObjektColor1",  "ObjektColor2",    "RahmenColor2",      "RahmenFillColor",
                           "TextColor",     "Textshow",        "HA",                "Scal",
                           "Rahmenart"};

// The largest of the values, only a strictly greater one replacing it, then
// taken to the integer part of |M + 1| plus 1.
double SceneExtentOf(std::initializer_list<double> values) {
    double largest = 0;
    bool first = true;
    for (double v : values) {
        if (first || v > largest) largest = v;
        first = false;
    }
    return std::trunc(std::fabs(largest + 1)) + 1;
}

}  // namespace

void PointLineDistanceDialog::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers({Ed_1, Ed_2, Ed_3});
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    Btn_BerechnenClick(Btn_Berechnen);
    ClearResultOnActivate = 0;
    LinePlaneIntersects = 0;
    if (PointPlaneCase(RelationCase)) {
        try {
            if (!HandPointPlaneScene(*this)) return;
            LoadGraph3DSettings(QStringLiteral("Ebene_Pkt"), QStringList(kKeys) << QStringLiteral("Raster"));
            AxisLabelRange = SceneExtent;
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            return;
        }
        CreateFormIfNeeded(gView3DWindow);
        ShowFormModal(gView3DWindow, 1);
        return;
    }
    const bool pointDirection = RelationCase == 2;
    if (!(pointDirection ? gLinePointDirectionWindow != nullptr : (RelationCase == 5 && gLineTwoPointWindow != nullptr))) return;
    try {
        SceneKind = pointDirection ? kScenePointLinePointDirection : kScenePointLineTwoPoints;
        const SpacePoint P = PointP();
        GivenPoint3D = P;
        SpacePoint point, direction;
        OpenerLine(point, direction);
        // The second point of the line: r1 + a, or P2 as typed.
        SpacePoint second{point[0] + direction[0], point[1] + direction[1], point[2] + direction[2]};
        if (!pointDirection)
            second = {static_cast<double>(StrToFloat(gLineTwoPointWindow->Ed_7->Text().trimmed())),
                      static_cast<double>(StrToFloat(gLineTwoPointWindow->Ed_8->Text().trimmed())),
                      static_cast<double>(StrToFloat(gLineTwoPointWindow->Ed_9->Text().trimmed()))};
        SceneLine = {point[0], point[1], point[2], second[0], second[1], second[2]};
        SceneExtent = SceneExtentOf({std::fabs(point[0]), std::fabs(point[1]), std::fabs(point[2]),
                                     std::fabs(second[0]), std::fabs(second[1]), std::fabs(second[2]),
                                     std::fabs(P[0]), std::fabs(P[1]), std::fabs(P[2])});
        const PointLineOutcome foot = PointFromLine(point, direction, P);
        PointLineSceneFoot = {foot.Valid, foot.Foot};
        // Point and direction, or the two points; the third entries carry P.
        const SpacePoint& other = pointDirection ? direction : second;
        const double xs[] = {point[0], other[0], P[0]}, ys[] = {point[1], other[1], P[1]},
                     zs[] = {point[2], other[2], P[2]};
        const std::uint8_t mode = pointDirection ? 0 : 1;
        ClipLineToViewCube(mode, mode, 1, xs, ys, zs);
        LoadGraph3DSettings(QStringLiteral("Gerade_Pkt"), kKeys);
        AxisLabelRange = SceneExtent;
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
}

}  // namespace kv
