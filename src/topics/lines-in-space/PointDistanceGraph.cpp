// The Graph button of the point distance dialog: the calculation, then the
// scene of the point and the line or plane of the opening window in the 3D
// window.
#include <cmath>
#include <functional>

#include "core/forms/NumberFields.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/PointLineScene.h"
#include "topics/lines-in-space/PointPlaneDialog.h"
#include "topics/lines-in-space/PointPlaneDistance.h"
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

// Runs `prepare`, which hands the scene over and reads its section (false:
// nothing to show), then opens the 3D window with the axis labels up to the
// scene's half edge; a colour key that is no number shows its message instead.
void ShowSceneAfter(const std::function<bool()>& prepare) {
    try {
        if (!prepare()) return;
        AxisLabelRange = SceneExtent;
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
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
        ShowSceneAfter([this] {
            if (!HandPointPlaneScene(*this)) return false;
            LoadGraph3DSettings(QStringLiteral("Ebene_Pkt"), QStringList(kKeys) << QStringLiteral("Raster"));
            return true;
        });
        return;
    }
    const bool pointDirection = RelationCase == 2;
    if (!(pointDirection ? gLinePointDirectionWindow != nullptr : (RelationCase == 5 && gLineTwoPointWindow != nullptr))) return;
    ShowSceneAfter([this, pointDirection] {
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
        return true;
    });
}

}  // namespace kv
