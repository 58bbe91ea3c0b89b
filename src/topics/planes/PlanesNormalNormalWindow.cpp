// Two planes in normal form: the member record of the two-plane frame.
#include "topics/planes/PlanesNormalNormalWindow.h"

#include <cmath>

#include "core/numeric/GeometryRoutines.h"
#include "topics/planes/TwoPlaneLayouts.h"

namespace kv {

namespace {

// r1, n1, r2, n2 in the order of the edits.
constexpr const char* kExample1[] = {"-2", "0", "-2", "-4", "0", "1", "1", "2", "3", "2", "-4", "1"};
constexpr const char* kExample2[] = {"-2", "0", "-2", "-4", "0", "-4", "-1", "-1", "3", "2", "1", "1"};

// Per axis: point and normal of each plane, the line point and |s| + |point|.
void SceneSize(const TwoPlaneForm& f, SceneSizeArrays& a) {
    const double s[] = {f.LineDirectionX, f.LineDirectionY, f.LineDirectionZ};
    const double p[] = {CommonPointX, CommonPointY, CommonPointZ};
    for (int k = 0; k < 3; ++k)
        a[static_cast<std::size_t>(k)] = {f.Value(1 + k), f.Value(4 + k), f.Value(7 + k), f.Value(10 + k), p[k],
                                          std::fabs(s[k]) + std::fabs(p[k])};
}

const TwoPlaneMember kMember{
    .Name = "Form58",
    .Caption = u"Intersection angle / intersection line of two planes in N-Form",
    .ClientWidth = 535,
    .Plane1 = {PairPlaneForm::Normal, {1, 2, 3, 4, 5, 6}},
    .Plane2 = {PairPlaneForm::Normal, {7, 8, 9, 10, 11, 12}},
    .Kind = kSceneTwoPlanesFirst,
    .Report = kReportPlanesNormalForms,
    .Details1Name = "DetailsEbene11",
    .Details2Name = "DetailsEbene12",
    .ExamplesIICaption = u"E&xample II",
    .Layout4Name = "GraphLayout61",
    .HelpImageName = "Image3",
    .Examples = {kExample1, kExample2},
    .Layouts = two_plane_layouts::kNormalForms,
    .SceneSize = SceneSize,
    .Forget = [](const TwoPlaneForm* f) { if (gPlanesNormalNormalWindow == f) gPlanesNormalNormalWindow = nullptr; },
};

}  // namespace

PlanesNormalNormalWindow::PlanesNormalNormalWindow(QWidget* parent) : TwoPlaneForm(parent, kMember) {}

}  // namespace kv
