// A plane in normal form with a plane in point-direction form: the member
// record of the two-plane frame.
#include "topics/planes/PlanesNormalPointDirectionWindow.h"

#include "core/numeric/GeometryRoutines.h"
#include "topics/planes/TwoPlaneLayouts.h"

namespace kv {

namespace {

// r1, n1, r2, a, b.
constexpr const char* kExample1[] = {"2", "2", "3", "1", "2", "1", "1", "2", "2", "2", "2", "1", "3", "1", "1"};
constexpr const char* kExample2[] = {"1", "1", "1", "-3", "-2", "-2", "1", "2", "2", "1", "-4", "1", "3", "1", "1"};

// Per axis: r1, n1, r2 + a, r2 + b, the line point and s.
void SceneSize(const TwoPlaneForm& f, SceneSizeArrays& a) {
    const double s[] = {f.LineDirectionX, f.LineDirectionY, f.LineDirectionZ};
    const double p[] = {CommonPointX, CommonPointY, CommonPointZ};
    for (int k = 0; k < 3; ++k) {
        const double r2 = f.Value(7 + k);
        a[static_cast<std::size_t>(k)] = {f.Value(1 + k), f.Value(4 + k), r2 + f.Value(10 + k),
                                          r2 + f.Value(13 + k), p[k], s[k]};
    }
}

const TwoPlaneMember kMember{
    .Name = "Form61",
    .Caption = u"Intersection angle / intersection line of plane in N-Form and plane in P-D-Form",
    .ClientWidth = 505,
    .Plane1 = {PairPlaneForm::Normal, {1, 2, 3, 4, 5, 6}},
    .Plane2 = {PairPlaneForm::PointDirection, {7, 8, 9, 10, 11, 12, 13, 14, 15}},
    .Kind = kSceneTwoPlanesFirst + 3,
    .Report = kReportPlanesNormalPointDirection,
    .Details1Name = "DetailsEbeneE11",
    .Details2Name = "DetailsEbeneE21",
    .ExamplesIICaption = u"E&xamples II",
    .Layout4Name = "GraphLayout61",
    .HelpImageName = "Image13",
    .Examples = {kExample1, kExample2},
    .Layouts = two_plane_layouts::kWithPointDirection,
    .Layout3LowColour = LowColourHatching::ClearBefore,
    .SceneSize = SceneSize,
    .Forget = [](const TwoPlaneForm* f) { if (gPlanesNormalPointDirectionWindow == f) gPlanesNormalPointDirectionWindow = nullptr; },
};

}  // namespace

PlanesNormalPointDirectionWindow::PlanesNormalPointDirectionWindow(QWidget* parent) : TwoPlaneForm(parent, kMember) {}

}  // namespace kv
