// Two planes in coordinate form: the member record of the two-plane frame.
#include "topics/planes/PlanesCoordinateCoordinateWindow.h"

#include <cmath>

#include "core/numeric/GeometryRoutines.h"
#include "topics/planes/TwoPlaneLayouts.h"

namespace kv {

namespace {

// a, b, c, d of each plane.
constexpr const char* kExample1[] = {"1", "2", "0", "0", "0", "2", "8", "-8"};
constexpr const char* kExample2[] = {"-2", "4", "1", "1", "2", "-4", "8", "12"};

// Per axis: the drawn normal and point of each plane, then |point| + |s|.
void SceneSize(const TwoPlaneForm& f, SceneSizeArrays& a) {
    const NormalFormPlane m1 = f.DrawnPlane(1), m2 = f.DrawnPlane(2);
    a[0] = {m1.A, m1.X0, m2.A, m2.X0, std::fabs(CommonPointX) + std::fabs(f.LineDirectionX)};
    a[1] = {m1.B, m1.Y0, m2.B, m2.Y0, std::fabs(CommonPointY) + std::fabs(f.LineDirectionY)};
    a[2] = {m1.C, m1.Z0, m2.C, m2.Z0, std::fabs(CommonPointZ) + std::fabs(f.LineDirectionZ)};
}

const TwoPlaneMember kMember{
    .Name = "Form59",
    .Caption = u"Intersection angle / intersection line of two planes in Coordinate-Form",
    .ClientWidth = 535,
    .Plane1 = {PairPlaneForm::Coordinate, {1, 2, 3, 4}},
    .Plane2 = {PairPlaneForm::Coordinate, {5, 6, 7, 8}},
    .Kind = kSceneTwoPlanesFirst + 1,
    .Report = kReportPlanesCoordinateForms,
    .Details1Name = "DetailsEbene11",
    .Details2Name = "DetailsEbeneE21",
    .ExamplesIICaption = u"E&xamples II",
    .Layout4Name = "GraphLayout61",
    .HelpImageName = "Image3",
    .Examples = {kExample1, kExample2},
    // The numerical example 1 is the graphical example 2 and the other way round.
    .Numeric1 = 0,
    .Numeric2 = 1,
    .Graphic1 = 1,
    .Graphic2 = 0,
    .Layouts = two_plane_layouts::kCoordinateForms,
    .Layout3LowColour = LowColourHatching::ClearAfter,
    .SceneSize = SceneSize,
    .Forget = [](const TwoPlaneForm* f) { if (gPlanesCoordinateCoordinateWindow == f) gPlanesCoordinateCoordinateWindow = nullptr; },
};

}  // namespace

PlanesCoordinateCoordinateWindow::PlanesCoordinateCoordinateWindow(QWidget* parent) : TwoPlaneForm(parent, kMember) {}

}  // namespace kv
