/*
 * Finds where the line through two picked points crosses three edges, one linear system per edge.
 * The set-up, the solver and the storing step pass their data through shared globals, so SolveEdge
 * must keep their order. The crossings end up in ParamPoints under the edge's number.
 */
#include <gtest/gtest.h>

#include "../GraphTestState.h"
#include "core/numeric/LinearSolvers.h"
#include "graph2d/draw/SectionSystems.h"
#include "graph2d/state/TopicPoints.h"

namespace kv {
namespace {

// The painter's order for one edge.
void SolveEdge(int k) {
    // The size is set and the system cleared before an edge fills in its equations. Solving leaves
    // the solution in the right-hand side, so the crossing can be stored only afterwards.
    SolverUnknowns = 3;
    ClearComplexSystem();
    if (k == 1) SetUpSectionSystem1();
    if (k == 2) SetUpSectionSystem2();
    if (k == 3) SetUpSectionSystem3();
    SolveComplexLinearSystem();
    if (k == 1) StoreSectionPoint1();
    if (k == 2) StoreSectionPoint2();
    if (k == 3) StoreSectionPoint3();
}

class SectionSystems : public test::GraphStateTest {};

TEST_F(SectionSystems, CrossingsOfTheStartLineWithTheThreeEdges) {
    // The start line is y = (0.5 - x) / 4. At y = 0.5, the height of edge 3, this gives x = -1.5,
    // as the third case expects.
    PickerX1 = 0.5;
    PickerY1 = 0;
    PickerX2 = -3.5;
    PickerY2 = 1;
    const struct {
        int edge;
        double t, x, y;
    } cases[] = {
        {1, -1.0 / 18, -17.0 / 18, 0.5 - 2.5 / 18},   // outside the edge (t < 0)
        {2, 1.5 / 11, 1.5 / 11 - 3, 2.5 * 1.5 / 11 + 0.5},
        {3, 0.5, -1.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        SolveEdge(c.edge);
        // The third unknown appears in no equation: reported, the others solved.
        EXPECT_EQ(ComplexSysSingularRow, 3);
        EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Re[1]), c.t, 1e-12);
        EXPECT_NEAR(ParamPoints[c.edge].X, c.x, 1e-12);
        EXPECT_NEAR(ParamPoints[c.edge].Y, c.y, 1e-12);
        EXPECT_EQ(ParamPoints[c.edge].Z, 0);
    }
    EXPECT_NEAR(ParamPoints[1].X, -0.944, 1e-3);
    EXPECT_NEAR(ParamPoints[1].Y, 0.361, 1e-3);
    EXPECT_NEAR(ParamPoints[2].X, -2.864, 1e-3);
    EXPECT_NEAR(ParamPoints[2].Y, 0.841, 1e-3);
}

TEST_F(SectionSystems, ALineParallelToTheBaseLeavesItsSystemUnsolvedWithoutAFault) {
    PickerX1 = 0.5;
    PickerY1 = 0.5;
    PickerX2 = -3.5;
    PickerY2 = 0.5;
    SolveEdge(3);
    // Both points have the height of edge 3, so there is no single crossing; the solver reports a
    // singular row and the stored point must still be finite.
    EXPECT_NE(ComplexSysSingularRow, 0);
    EXPECT_TRUE(std::isfinite(ParamPoints[3].X));
    EXPECT_EQ(ParamPoints[3].Y, 0.5);
    SolveEdge(1);   // the slanted edges still cross it: at t = 0
    EXPECT_NEAR(ParamPoints[1].X, -1, 1e-12);
    EXPECT_NEAR(ParamPoints[1].Y, 0.5, 1e-12);
}

}  // namespace
}  // namespace kv
