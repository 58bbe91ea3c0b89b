// The four one-plane windows: what each member brings to the shared frame.
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "view3d/state/SceneKinds.h"

namespace kv {

namespace {

// The frame keeps a reference to its record, so the record must outlive the window; at namespace
// scope it does. The example is the point (1, 2, 2) with the directions (1, 1, 3) and (2, 1, 2),
// whose cross product (-1, 4, -1) is not zero.
constexpr OnePlaneMember kPointDirection{
    "Form47", PlaneInputForm::PointDirection, u"Operations with planes in P-D-Form",
    u" Operations with planes in P-D-Form", u"Vector ordinates of the plane", 6900, kScenePlanePointDirection,
    {1, 2, 2, 1, 1, 3, 2, 1, 2}};
// The differences from the first example point are (-3, -7, 4) and (3, -6, 2); their cross product
// (10, 18, 39) shows that the three points are not on one line.
constexpr OnePlaneMember kThreePoints{
    "Form48", PlaneInputForm::ThreePoints, u"Operations with planes in 3-P-Form",
    u" Operations with planes in 3-P-Form", u"Points on plane", 7000, kScenePlaneThreePoints, {1, 2, -2, -2, -5, 2, 4, -4, 0}};
// Point (12, -1, 4) first, then the normal (2, -1, 12); the last three zeros only fill the array.
constexpr OnePlaneMember kNormal{
    "Form56", PlaneInputForm::Normal, u"Operations with planes in N-Form", u" Operations with planes in N-Form",
    u"Vector ordinates of the plane", 7100, kScenePlaneNormal, {12, -1, 4, 2, -1, 12, 0, 0, 0}};
// The first three numbers are the normal (0, 1, 0), the fourth is the constant; the rest is
// filler.
constexpr OnePlaneMember kCoordinate{
    "Form64", PlaneInputForm::Coordinate, u"Operations with planes in Coordinate-Form",
    u" Operations with planes in coordinate form", u"Equation of the plane", 7200, kScenePlaneCoordinate, {0, 1, 0, 3, 0, 0, 0, 0, 0}};

}  // namespace

PlanePointDirectionWindow::PlanePointDirectionWindow(QWidget* parent) : OnePlaneFrame(kPointDirection, parent) {}
// The 3D topic takes a set variable for an open window and reads its controls, so it must not
// outlive the window. The comparison keeps a closing window from clearing a variable that points
// to another one.
void PlanePointDirectionWindow::ResetFormVariable() {
    if (gPlanePointDirectionWindow == this) gPlanePointDirectionWindow = nullptr;
}

PlaneThreePointWindow::PlaneThreePointWindow(QWidget* parent) : OnePlaneFrame(kThreePoints, parent) {}
void PlaneThreePointWindow::ResetFormVariable() {
    if (gPlaneThreePointWindow == this) gPlaneThreePointWindow = nullptr;
}

PlaneNormalWindow::PlaneNormalWindow(QWidget* parent) : OnePlaneFrame(kNormal, parent) {}
// While this variable is set, OpenPlaneWindow prefers it to the other three.
void PlaneNormalWindow::ResetFormVariable() {
    if (gPlaneNormalWindow == this) gPlaneNormalWindow = nullptr;
}

PlaneCoordinateWindow::PlaneCoordinateWindow(QWidget* parent) : OnePlaneFrame(kCoordinate, parent) {}
void PlaneCoordinateWindow::ResetFormVariable() {
    if (gPlaneCoordinateWindow == this) gPlaneCoordinateWindow = nullptr;
}

}  // namespace kv
