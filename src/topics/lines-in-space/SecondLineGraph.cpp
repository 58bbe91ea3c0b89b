// "&Graph" of the second straight line dialog: the calculation, the scene
// values of both lines and their common perpendicular, and the 3D window.
#include <algorithm>
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/LinePairScene.h"
#include "topics/lines-in-space/SecondLineDialog.h"
#include "view3d/builders/LineScene.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/lines-in-space/LineExampleLook.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Carries both lines of the second line dialog into the 3D window. The click repeats the
// calculation, reads both lines again and stores them, with the feet of their common
// perpendicular, in shared scene variables. It then sizes the cube, clips the lines and shows the
// window modally. Input errors end the step before the window opens.
const QString kSection = QStringLiteral("Vek_Zweif");

void LoadSecondLineOptions() {
    LoadGraph3DSettings(kSection, {QStringLiteral("RahmenColor"), QStringLiteral("SkalColor"),
                                   QStringLiteral("HintergrundColor1"), QStringLiteral("HintergrundColor2"),
                                   QStringLiteral("ObjektColor1"), QStringLiteral("ObjektColor2"),
                                   QStringLiteral("ObjektColor3"), QStringLiteral("ObjektColor4"),
                                   QStringLiteral("RahmenColor2"), QStringLiteral("RahmenFillColor"),
                                   QStringLiteral("TextColor"), QStringLiteral("Textshow"), QStringLiteral("HA"),
                                   QStringLiteral("Scal"), QStringLiteral("Rahmenart")});
    // Any frame style other than 0 switches the frame on; this must follow the load that sets the
    // style.
    Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
}

// The largest sum of the absolute values of one coordinate of two
// neighbours in the sequence P, P2, Q, Q2; it starts at |P.x|.
double InputExtent(const Vec3& P, const Vec3& P2, const Vec3& Q, const Vec3& Q2) {
    // Since |a| + |b| is at least as large as either part, the result covers every coordinate of
    // the four points. For P (1, 2, 3), P2 (4, 6, 3), Q (0, 0, 5) and Q2 (1, 0, 5) the z pair of Q
    // and Q2 gives the largest sum, 5 + 5 = 10.
    double extent = std::fabs(P[0]);
    const Vec3* seq[] = {&P, &P2, &Q, &Q2};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) extent = std::max(extent, std::fabs((*seq[i])[k]) + std::fabs((*seq[i + 1])[k]));
    return extent;
}

}  // namespace

void SecondLineDialog::Btn_GraphClick(QObject* Sender) {
    AlignMaskEditNumbers(LineEdits());
    Btn_BerechnenClick(Sender);
    if (SecondLineValid == 0) return;
    // The relation is taken from the label text that the calculation has just written: a
    // parenthesis occurs there only in a point such as (x/y/z). Changing the wording of those
    // messages can therefore change this flag.
    LinePlaneIntersects = Lbl_SP->Caption().contains(u'(') ? 1 : 0;
    // Keeps the results on display when the dialog becomes active again after the 3D window.
    SecondLineClearOnActivate = 0;
    const bool twoPoints = RelationCase == kRelationSecondLineOfTwoPoints;
    SceneKind = twoPoints ? kSceneSecondLineTwoPoints : kSceneSecondLinePointDirection;
    try {
        LoadSecondLineOptions();
        const std::optional<SpaceLine> first = FirstLine();
        const std::optional<Vec3> firstEnd = FirstLineSecondPoint();
        // Covers the case in which the calculation accepted the second line but the window of the
        // first is not open.
        if (!first || !firstEnd) return;
        const SpaceLine second = SecondLine();
        const Vec3& P = first->Point;
        const Vec3& d = first->Direction;
        const Vec3& P2 = *firstEnd;
        const Vec3& Q = second.Point;
        const Vec3& e = second.Direction;
        const Vec3 Q2{Q[0] + e[0], Q[1] + e[1], Q[2] + e[2]};
        SceneLine2 = {Q[0], Q[1], Q[2], Q2[0], Q2[1], Q2[2]};
        SceneLine = {P[0], P[1], P[2], P2[0], P2[1], P2[2]};
        double extent = InputExtent(P, P2, Q, Q2);
        // The relation is calculated again because the button's calculation leaves its outcome in
        // the labels, not in a variable.
        const LinePairOutcome out = RelateLines(P, d, Q, e);
        // Parallel and identical lines have no common perpendicular; the
        // cube then holds the defining points alone.
        SceneLineFeet = {};
        // For these two relations the feet enter the extent as well. The feet of skew lines can
        // lie far from the entered points and would otherwise fall outside the cube.
        if (out.Relation == LineRelation::Skew || out.Relation == LineRelation::Intersecting) {
            SceneLineFeet = {true, out.FootFirst, out.FootSecond};
            LineIntersectionPoint = out.FootFirst;
            for (int k = 0; k < 3; ++k)
                extent = std::max({extent, std::fabs(out.FootSecond[k]), std::fabs(out.FootFirst[k])});
        }
        // Rounds up to a whole number that is greater than the extent: 10 becomes 11 + 1 = 12, and
        // 10.5 becomes trunc(11.5) + 1 = 12.
        SceneExtent = static_cast<double>(static_cast<long long>(std::trunc(std::fabs(extent + 1)))) + 1;
        if (twoPoints) {
            // In the two-point case each line gets its own call. The first passes the first line
            // as two points, followed by the second line as point and direction; the second call
            // reverses the pairs.
            const double x1[] = {P[0], P2[0], Q[0], e[0]}, y1[] = {P[1], P2[1], Q[1], e[1]},
                         z1[] = {P[2], P2[2], Q[2], e[2]};
            ClipLineToViewCube(1, 1, 1, x1, y1, z1);
            const double x2[] = {Q[0], e[0], P[0], P2[0]}, y2[] = {Q[1], e[1], P[1], P2[1]},
                         z2[] = {Q[2], e[2], P[2], P2[2]};
            ClipLineToViewCube(0, 0, 1, x2, y2, z2);
        } else {
            // Here both lines are in point-direction form, so one call takes them together as P,
            // d, Q, e.
            const double xs[] = {P[0], d[0], Q[0], e[0]}, ys[] = {P[1], d[1], Q[1], e[1]},
                         zs[] = {P[2], d[2], Q[2], e[2]};
            ClipLineToViewCube(0, 0, 2, xs, ys, zs);
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    AxisLabelRange = SceneExtent;
    if (PlaneExampleMode) SetLineExampleLook(true, 0xC0C0C0);
    // The sheet, unseen, holds the second line's texts for the picture. Its
    // fill uses the shared point as working storage; the scene's foot stays.
    const std::array<double, 3> foot = LineIntersectionPoint;
    CreateFormIfNeeded(gLineDetailsWindow);
    LineIntersectionPoint = foot;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
    // The details sheet is released after the modal call returns, so its texts remain available
    // while the picture is shown.
    ReleaseLineDetails();
}

}  // namespace kv
