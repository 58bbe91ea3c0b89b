// Two planes in point-direction form: the member record of the two-plane frame.
#include "topics/planes/PlanesPointDirectionWindow.h"

#include <cmath>

#include "core/numeric/GeometryRoutines.h"
#include "topics/planes/TwoPlaneLayouts.h"

namespace kv {

namespace {

// r1, a1, b1, r2, a2, b2.
constexpr const char* kExample1[] = {"1", "2", "3", "2", "1", "1", "1", "3", "1",
                                     "2", "2", "1", "1", "1", "3", "1", "2", "2"};
constexpr const char* kExample2[] = {"1", "-4", "2", "3", "1", "-4", "0", "3", "0",
                                     "-5", "2", "1", "1", "0", "3", "0", "2", "2"};

// Per axis: r1 + a1, r1 + b1, r2 + a2, r2 + b2, the line point and |s| + |point|.
void SceneSize(const TwoPlaneForm& f, SceneSizeArrays& a) {
    // Both the direction and the common point are results of the last computation, so it has to
    // run before the sizes are taken.
    const double s[] = {f.LineDirectionX, f.LineDirectionY, f.LineDirectionZ};
    const double p[] = {CommonPointX, CommonPointY, CommonPointZ};
    for (int k = 0; k < 3; ++k) {
        // Value takes edit numbers counted from 1, with x, y, z adjacent: for k = 0, r1 is edit 1
        // and r2 edit 10.
        const double r1 = f.Value(1 + k), r2 = f.Value(10 + k);
        // In x, example 1 gives 1 + 2 = 3, 1 + 1 = 2, 2 + 1 = 3 and 2 + 1 = 3. The last entry
        // bounds both p + s and p - s whatever their signs: p = 2 and s = -6 give 8.
        a[static_cast<std::size_t>(k)] = {r1 + f.Value(4 + k),  r1 + f.Value(7 + k), r2 + f.Value(13 + k),
                                          r2 + f.Value(16 + k), p[k],                std::fabs(s[k]) + std::fabs(p[k])};
    }
}

// Designated initialisers must follow the member order of TwoPlaneMember. Forget clears the global
// pointer only while it still points to the given window, so another window's pointer survives.
const TwoPlaneMember kMember{
    .Name = "Form60",
    .Caption = u"Intersection angle / intersection line of two planes in P-D-Form",
    .ClientWidth = 511,
    .Plane1 = {PairPlaneForm::PointDirection, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    .Plane2 = {PairPlaneForm::PointDirection, {10, 11, 12, 13, 14, 15, 16, 17, 18}},
    .Kind = kSceneTwoPlanesFirst + 2,
    .Report = kReportPlanesPointDirectionForms,
    .Details1Name = "DetailsEbeneE11",
    .Details2Name = "DetailsEbeneE21",
    .ExamplesIICaption = u"E&xamples II",
    .Layout4Name = "GraphLayout161",
    .HelpImageName = "Image3",
    .Examples = {kExample1, kExample2},
    .Layouts = two_plane_layouts::kWithPointDirection,
    .Layout3LowColour = LowColourHatching::ClearBefore,
    .FocusRefusedPlane = true,
    .SceneSize = SceneSize,
    .Forget = [](const TwoPlaneForm* f) { if (gPlanesPointDirectionWindow == f) gPlanesPointDirectionWindow = nullptr; },
};

}  // namespace

PlanesPointDirectionWindow::PlanesPointDirectionWindow(QWidget* parent) : TwoPlaneForm(parent, kMember) {}

}  // namespace kv
