// A plane in normal form with a plane in coordinate form: the member record
// of the two-plane frame.
#include "topics/planes/PlanesNormalCoordinateWindow.h"

#include "core/numeric/GeometryRoutines.h"
#include "topics/planes/TwoPlaneLayouts.h"

namespace kv {

namespace {

// r1, n1, a, b, c, d.
constexpr const char* kExample1[] = {"2", "1", "2", "1", "2", "1", "0", "0", "-1", "4"};
constexpr const char* kExample2[] = {"-2", "1", "4", "1", "3", "1", "-1", "0", "-1", "4"};

// Per axis: the drawn normal and point of P2, r1, n1, the line point and s.
void SceneSize(const TwoPlaneForm& f, SceneSizeArrays& a) {
    const NormalFormPlane m2 = f.DrawnPlane(2);
    const double n2[] = {m2.A, m2.B, m2.C}, p2[] = {m2.X0, m2.Y0, m2.Z0};
    const double s[] = {f.LineDirectionX, f.LineDirectionY, f.LineDirectionZ};
    const double p[] = {CommonPointX, CommonPointY, CommonPointZ};
    for (int k = 0; k < 3; ++k)
        a[static_cast<std::size_t>(k)] = {n2[k], p2[k], f.Value(1 + k), f.Value(4 + k), p[k], s[k]};
}

const TwoPlaneMember kMember{
    .Name = "Form62",
    .Caption = u"Intersection angle / intersection line of plane in N-Form and plane in Coordinate-Form",
    .ClientWidth = 489,
    .Plane1 = {PairPlaneForm::Normal, {1, 2, 3, 4, 5, 6}},
    .Plane2 = {PairPlaneForm::Coordinate, {7, 8, 9, 10}},
    .Kind = kSceneTwoPlanesFirst + 4,
    .Report = kReportPlanesNormalCoordinate,
    .Details1Name = "DetailsEbeneE11",
    .Details2Name = "DetailsEbeneE21",
    .ExamplesIICaption = u"E&xamples II",
    .Layout4Name = "GraphLayout61",
    .HelpImageName = "Image3",
    .Examples = {kExample1, kExample2},
    .Layouts = two_plane_layouts::kNormalWithCoordinate,
    .SecondPlaneCheckedFirst = true,
    .SceneSize = SceneSize,
    .Forget = [](const TwoPlaneForm* f) { if (gPlanesNormalCoordinateWindow == f) gPlanesNormalCoordinateWindow = nullptr; },
};

}  // namespace

PlanesNormalCoordinateWindow::PlanesNormalCoordinateWindow(QWidget* parent) : TwoPlaneForm(parent, kMember) {}

}  // namespace kv
