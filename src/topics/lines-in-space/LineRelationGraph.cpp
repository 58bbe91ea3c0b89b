// The graph command of the relation dialogs: the calculation, then the scene
// of the line with the plane (or with the first line) handed to the 3D window.
#include <algorithm>
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/NumberText.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/LineRelationDialog.h"
#include "topics/lines-in-space/LineRelationState.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/lines-in-space/LineExampleLook.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/planes/OnePlaneSceneInput.h"
#include "topics/planes/PlaneClip.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Text that is not a number makes StrToFloat throw ConvertError. Btn_GraphClick catches it around
// BuildScene, so a bad edit ends in a message and the 3D window stays closed.
double Read(const MaskEdit* e) { return static_cast<double>(StrToFloat(e->Text().trimmed())); }
Vec3 Read(const MaskEdit* x, const MaskEdit* y, const MaskEdit* z) { return {Read(x), Read(y), Read(z)}; }
Vec3 Sum(const Vec3& p, const Vec3& q) { return {p[0] + q[0], p[1] + q[1], p[2] + q[2]}; }

// The scene kind of a task: the pair of the plane window, its second member
// for the intersection tasks; 8 and 11 for two lines.
TSceneKind KindOfCase(int relation, bool twoPoints) {
    switch (relation) {
    case 4: return kSceneLineWithLinePointDirection;
    case 6: return kSceneLineWithLineTwoPoints;
    default: break;
    }
    // The plane windows own the relation blocks 9 to 12, 17 to 20, 25 to 28 and 37 to 40, which
    // become form 0 to 3. BuildScene picks its window with the same limits, so both must change
    // together.
    const int form = relation <= 12 ? 0 : relation <= 20 ? 1 : relation <= 28 ? 2 : 3;
    // Inside a block the two dialogs alternate: distance for point-direction, distance for two
    // points, then both intersections. Relation 19 in the point-direction dialog gives form 1 and
    // 19 % 4 = 3, an intersection; relation 20 is its two-point partner with remainder 0.
    const bool intersection = relation % 4 == (twoPoints ? 0 : 3);
    const TSceneKind first = twoPoints ? kSceneLinePlaneTwoPoints[static_cast<std::size_t>(form)]
                                       : kSceneLinePlanePointDirection[static_cast<std::size_t>(form)];
    // This relies on the intersection kind directly following the distance kind in each pair.
    return first + (intersection ? 1 : 0);
}

// The largest magnitude of the points, starting from E.
double Widest(double E, std::initializer_list<Vec3> points) {
    for (const Vec3& p : points)
        for (double c : p) E = std::max(E, std::fabs(c));
    return E;
}

// An intersection point beyond the extent widens it by a tenth more.
double WithPoint(double E, const Vec3& point) {
    // The coordinates are tested in turn against the extent as already widened, and the addition
    // is a tenth of the old extent, not of the coordinate. E = 10 with the point (20, 30, 0) first
    // becomes 21, then 30 + 2.1 = 32.1.
    for (double c : point)
        if (std::fabs(c) > E) E = std::fabs(c) + 0.1 * E;
    return E;
}

QStringList SectionKeys(bool lines) {
    QStringList keys{"RahmenColor", "SkalColor", "HintergrundColor1", "HintergrundColor2", "ObjektColor1",
                     "ObjektColor2", "ObjektColor3"};
    if (lines) keys << "ObjektColor4";
    keys << "RahmenColor2" << "RahmenFillColor" << "TextColor" << "Textshow" << "HA" << "Scal" << "Rahmenart";
    if (!lines) keys << "Raster";
    keys << "Textshow";
    return keys;
}

void LoadSection(bool lines) {
    LoadGraph3DSettings(lines ? QStringLiteral("Vek_Zweif") : QStringLiteral("Ebene_Gerade"), SectionKeys(lines));
    // The switch is derived from the style after the load, so any style other than 0 turns the
    // frame on.
    Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
}

}  // namespace

void LineRelationDialog::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    // Both the calculation and the scene read edits, so one handler covers them and returns before
    // any window is created.
    try {
        AlignMaskEditNumbers(LineEdits());
        // The point-direction dialog clears the flag even when Calculate then refuses the line;
        // the two-point dialog keeps the old value in that case.
        if (!TwoPoints()) NoIntersectionPoint = 0;
        if (!Calculate()) return;
        NoIntersectionPoint = 0;
        // The caption text itself decides: a result with an opening parenthesis counts as a point.
        // Changing how Calculate words Lbl_SP therefore changes what the scene shows.
        if (Lbl_SP->Caption().contains(QLatin1Char('('))) {
            LinePlaneIntersects = 1;
            // Each dialog keeps its point in its own variable. Without an intersection
            // IntersectionPoint keeps its earlier value, so it means something only while
            // LinePlaneIntersects is 1.
            IntersectionPoint = TwoPoints() ? TwoPointIntersection : CalculatedIntersectionPoint;
        } else {
            LinePlaneIntersects = 0;
            NoIntersectionPoint = 1;
        }
        (TwoPoints() ? TwoPointClearOnActivate : ClearResultsOnActivate) = 0;
        // Must follow Calculate, whose intersection point enters the extent of a plane scene.
        BuildScene();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // The sheet, unseen, holds this dialog's line texts for the picture.
    CreateFormIfNeeded(gLineDetailsWindow);
    CreateFormIfNeeded(gView3DWindow);
    // The call is modal, so the line details are released only after the 3D window has closed.
    ShowFormModal(gView3DWindow, 1);
    ReleaseLineDetails();
}

void LineRelationDialog::BuildScene() {
    const int relation = RelationCase;
    const bool lines = relation == 4 || relation == 6;
    const TSceneKind kind = KindOfCase(relation, TwoPoints());
    Vec3 r1, r2;   // two points of the dialog's line
    if (TwoPoints()) {
        r1 = Read(Ed_4, Ed_5, Ed_6);
        r2 = Read(Ed_7, Ed_8, Ed_9);
    } else {
        r1 = Read(Ed_1, Ed_2, Ed_3);
        // Both forms are reduced to two points: r1 = (1, 2, 3) with direction (2, 0, -1) gives r2
        // = (3, 2, 2).
        r2 = Sum(r1, Read(Ed_4, Ed_5, Ed_6));
    }
    const Vec3 dir = Difference(r2, r1);
    double E = 0;
    if (lines) {
        LineFrame* w = relation == 4 ? static_cast<LineFrame*>(gLinePointDirectionWindow) : static_cast<LineFrame*>(gLineTwoPointWindow);
        // The window test and all reads of this branch come before the first write to the scene,
        // so an early exit leaves the previous scene values in place.
        if (!w) return;
        Vec3 A, A2;
        if (relation == 4) {
            A = Read(w->Ed_1, w->Ed_2, w->Ed_3);
            A2 = Sum(A, Read(w->Ed_4, w->Ed_5, w->Ed_6));
        } else {
            // In two-point form the points sit in Ed_4 to Ed_9; in point-direction form the point
            // and vector sit in Ed_1 to Ed_6.
            A = Read(w->Ed_4, w->Ed_5, w->Ed_6);
            A2 = Read(w->Ed_7, w->Ed_8, w->Ed_9);
        }
        SceneKind = kind;
        SceneLine = {A[0], A[1], A[2], A2[0], A2[1], A2[2]};
        RelationSecondLine = {r1[0], r1[1], r1[2], r2[0], r2[1], r2[2]};
        LoadSection(true);
        E = Widest(std::fabs(A[0]), {A, A2, r1, r2});
        // The feet of the common perpendicular; parallel lines have none.
        if (const auto feet = CommonPerpendicularFeet(A, Difference(A2, A), r1, dir)) {
            // The first foot replaces whatever the calculation left here. Both feet widen the
            // extent, because nearly parallel lines can have them far outside the typed points.
            TwoPointIntersection = (*feet)[0];
            E = Widest(E, {(*feet)[0], (*feet)[1]});
        }
        // The extent ends more than 1 and at most 2 above E: 4.3 gives Trunc(5.3) + 1 = 6, and 4
        // also gives 6.
        SceneExtent = static_cast<double>(Trunc(std::fabs(E + 1)) + 1);
        if (relation == 4) {
            const Vec3 a = Difference(A2, A);
            // Each array holds one axis. The first line goes in as point and direction with
            // leading arguments 0, 0, the second as two points with 1, 1; the values and these
            // arguments must stay matched.
            ClipLineToViewCube(0, 0, 1, std::array<double, 2>{A[0], a[0]}, std::array<double, 2>{A[1], a[1]},
                               std::array<double, 2>{A[2], a[2]});
            ClipLineToViewCube(1, 1, 1, std::array<double, 2>{r1[0], r2[0]}, std::array<double, 2>{r1[1], r2[1]},
                               std::array<double, 2>{r1[2], r2[2]});
        } else {
            // Both lines are in two-point form here, so one call takes them together, four values
            // per axis.
            ClipLineToViewCube(1, 1, 2, std::array<double, 4>{A[0], A2[0], r1[0], r2[0]},
                               std::array<double, 4>{A[1], A2[1], r1[1], r2[1]},
                               std::array<double, 4>{A[2], A2[2], r1[2], r2[2]});
        }
    } else {
        OnePlaneFrame* w = relation <= 12 ? static_cast<OnePlaneFrame*>(gPlanePointDirectionWindow)
                           : relation <= 20 ? static_cast<OnePlaneFrame*>(gPlaneThreePointWindow)
                           : relation <= 28 ? static_cast<OnePlaneFrame*>(gPlaneNormalWindow)
                                            : static_cast<OnePlaneFrame*>(gPlaneCoordinateWindow);
        if (!w) return;
        const std::optional<PlaneNormalPoint> plane = RelationCallerPlane();
        if (!plane) return;
        SceneKind = kind;
        SceneLine = {r1[0], r1[1], r1[2], r2[0], r2[1], r2[2]};
        // A copy, because the three-point case may replace the normal; the point stays a reference
        // into plane.
        Vec3 n = plane->Normal;
        const Vec3& P = plane->Point;
        const Vec3 point = TwoPoints() ? TwoPointIntersection : CalculatedIntersectionPoint;
        switch (w->Member().Input) {
        case PlaneInputForm::PointDirection: {
            const Vec3 u = Read(w->Ed_4, w->Ed_5, w->Ed_6), v = Read(w->Ed_7, w->Ed_8, w->Ed_9);
            // The direction vectors count through their tips: P = (1, 2, 3) and u = (4, 0, 0)
            // contribute (5, 2, 3), not u itself.
            E = Widest(std::fabs(r1[0]), {r1, r2, Sum(P, u), Sum(P, v)});
            break;
        }
        case PlaneInputForm::ThreePoints: {
            Vec3 A = Read(w->Ed_1, w->Ed_2, w->Ed_3);
            const Vec3 B = Read(w->Ed_4, w->Ed_5, w->Ed_6), C = Read(w->Ed_7, w->Ed_8, w->Ed_9);
            PlaneThreePoints = {A[0], A[1], A[2], B[0], B[1], B[2], C[0], C[1], C[2]};
            // A normal whose components sum to 0 is formed again with A moved
            // a little along x, for the cut of the plane only.
            if (n[0] + n[1] + n[2] == 0) {
                // With B - A = (1, 1, 0) and C - A = (0, 0, 1) the normal (1, -1, 0) sums to 0;
                // the moved A yields (1, -0.9999999, 0.0000001). PlaneThreePoints keeps the
                // unmoved A.
                Vec3 moved = A;
                moved[0] += 0.0000001;
                n = Cross(Difference(B, moved), Difference(C, moved));
            }
            E = TwoPoints() ? Widest(std::fabs(A[0]), {A, B, C, r1, r2}) : Widest(std::fabs(r1[0]), {r1, r2, A, B, C});
            break;
        }
        case PlaneInputForm::Normal: {
            // Neighbouring sums of the columns P, P + n, then the line's points.
            const Vec3 Pn = Sum(P, n);
            E = std::fabs(P[0]);
            // Sums, not single coordinates, set the extent: P = (1, 2, 3) and n = (0, 0, 2) give
            // row sums 2, 4 and 8, so E is 8.
            for (int k = 0; k < 3; ++k) E = std::max(E, std::fabs(P[k]) + std::fabs(Pn[k]));
            if (TwoPoints()) {
                E = Widest(E, {r1, r2});
            } else {
                // The point-direction dialog sums every pair of neighbouring columns r1, r1 + a, P, P + n.
                const Vec3 cols[4] = {r1, r2, P, Pn};
                // Starting over loses nothing, since the last column pair below is again P and P +
                // n.
                E = std::fabs(r1[0]);
                for (int row = 0; row < 3; ++row)
                    for (int k = 0; k < 3; ++k)
                        E = std::max(E, std::fabs(cols[k][row]) + std::fabs(cols[k + 1][row]));
            }
            break;
        }
        case PlaneInputForm::Coordinate: E = Widest(std::fabs(n[0]), {n, P, r1, r2}); break;
        }
        E = WithPoint(E, point);
        const bool coordinateOfPointDirection = !TwoPoints() && w->Member().Input == PlaneInputForm::Coordinate;
        // The point-direction dialog beside a coordinate plane rounds more tightly: E = 4.3 gives
        // 5 here, but 6 for the other combinations.
        SceneExtent = static_cast<double>(coordinateOfPointDirection ? Trunc(E) + 1 : Trunc(std::fabs(E + 1)) + 1);
        if (TwoPoints()) {
            ClipLineToViewCube(1, 1, 1, std::array<double, 2>{r1[0], r2[0]}, std::array<double, 2>{r1[1], r2[1]},
                               std::array<double, 2>{r1[2], r2[2]});
        } else {
            // The point-direction form passes r1 and the direction, again with leading arguments
            // 0, 0.
            ClipLineToViewCube(0, 0, 1, std::array<double, 2>{r1[0], dir[0]}, std::array<double, 2>{r1[1], dir[1]},
                               std::array<double, 2>{r1[2], dir[2]});
        }
        // Each pair holds one axis: the normal's component first, then the point's.
        ClipPlaneToViewCube({n[0], P[0]}, {n[1], P[1]}, {n[2], P[2]});
        // The range bar cuts the plane anew from what the plane windows keep.
        OnePlaneSceneInput = OnePlaneScene{.Normal = n, .Point = P, .Extent = E};
        LoadSection(false);
    }
    AxisLabelRange = SceneExtent;
    // This comes after LoadSection, so the loaded settings cannot overwrite the example look.
    if (PlaneExampleMode == 1) SetLineExampleLook(!TwoPoints(), !TwoPoints() ? 0xFFFFFF : 0xC0C0C0);
}

}  // namespace kv
