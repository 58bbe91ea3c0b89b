// A plane in point-direction form with a plane in coordinate form: the
// member record of the two-plane frame.
#include "topics/planes/PlanesPointDirectionCoordinateWindow.h"

#include "core/numeric/GeometryRoutines.h"
#include "topics/planes/TwoPlaneLayouts.h"

namespace kv {

namespace {

// r1, a, b, then a, b, c, d of P2.
constexpr const char* kExample1[] = {"1", "1", "0", "2", "2", "-1", "1", "-2", "1", "1", "-1", "1", "4"};
constexpr const char* kExample2[] = {"2", "1", "2", "2", "2", "-1", "1", "-2", "1", "0", "-1", "1", "4"};

// Per axis: r1 + a, r1 + b, the drawn normal and point of P2, the line point and s.
void SceneSize(const TwoPlaneForm& f, SceneSizeArrays& a) {
    const NormalFormPlane m2 = f.DrawnPlane(2);
    const double n2[] = {m2.A, m2.B, m2.C}, p2[] = {m2.X0, m2.Y0, m2.Z0};
    const double s[] = {f.LineDirectionX, f.LineDirectionY, f.LineDirectionZ};
    const double p[] = {CommonPointX, CommonPointY, CommonPointZ};
    for (int k = 0; k < 3; ++k) {
        const double r1 = f.Value(1 + k);
        a[static_cast<std::size_t>(k)] = {r1 + f.Value(4 + k), r1 + f.Value(7 + k), n2[k], p2[k], p[k], s[k]};
    }
}

const TwoPlaneMember kMember{
    .Name = "Form63",
    .Caption = u"Intersection angle / intersection line of plane in P-D-Form and plane in Coordinate-Form",
    .ClientWidth = 497,
    .Plane1 = {PairPlaneForm::PointDirection, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    .Plane2 = {PairPlaneForm::Coordinate, {10, 11, 12, 13}},
    .Kind = kSceneTwoPlanesLast,
    .Report = kReportPlanesPointDirectionCoordinate,
    .Details1Name = "DetailsEbeneE11",
    .Details2Name = "DetailsEbeneE21",
    .ExamplesIICaption = u"E&xamples II",
    .Layout4Name = "GraphLayout61",
    .HelpImageName = "Image11",
    .Examples = {kExample1, kExample2},
    .Layouts = two_plane_layouts::kWithPointDirection,
    .Layout3LowColour = LowColourHatching::ClearBefore,
    .ClearScalingOnCreate = true,
    .SwapClippedPlanes = true,
    .SceneSize = SceneSize,
    .Forget = [](const TwoPlaneForm* f) { if (gPlanesPointDirectionCoordinateWindow == f) gPlanesPointDirectionCoordinateWindow = nullptr; },
};

}  // namespace

PlanesPointDirectionCoordinateWindow::PlanesPointDirectionCoordinateWindow(QWidget* parent) : TwoPlaneForm(parent, kMember) {}

}  // namespace kv
