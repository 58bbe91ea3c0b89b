// Intersection systems of the cutting line with the section triangle.
#include "graph2d/draw/SectionSystems.h"

#include "core/numeric/LinearSolvers.h"
#include "graph2d/state/TopicPoints.h"

namespace kv {

namespace {

// Row 1 equates the x of edge and line, row 2 their y; the edge's direction
// goes into column 1, the line's (picker 1 to picker 2) into column 2. Row 3
// and column 3 stay empty.
void SetUpSystem(long double edgeDirX, long double edgeStartX, long double edgeDirY) {
    auto& m = ComplexSysMatrix.Re;
    auto& r = ComplexSysRhs.Re;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) m[i][j] = 0;
        r[i] = 0;
    }
    m[1][1] = edgeDirX;
    m[1][2] = PickerX2 - PickerX1;
    r[1] = edgeStartX - PickerX1;
    m[2][1] = edgeDirY;
    m[2][2] = PickerY2 - PickerY1;
    r[2] = 0.5L - PickerY1;
}

double EdgeParameter() {
    return static_cast<double>(ComplexSysRhs.Re[1]);
}

}  // namespace

void SetUpSectionSystem1() {
    SetUpSystem(1, -1, -2.5L);
}

void SetUpSectionSystem2() {
    SetUpSystem(-1, -3, -2.5L);
}

void SetUpSectionSystem3() {
    SetUpSystem(1, -1, 0);
}

void StoreSectionPoint1() {
    const double t = EdgeParameter();
    ParamPoints[1] = {-t - 1, 2.5 * t + 0.5, 0};
}

void StoreSectionPoint2() {
    const double t = EdgeParameter();
    ParamPoints[2] = {t - 3, 2.5 * t + 0.5, 0};
}

void StoreSectionPoint3() {
    const double t = EdgeParameter();
    ParamPoints[3] = {-t - 1, 0.5, 0};
}

}  // namespace kv
