// The crossings of the section topics' cutting line with the edges of their
// triangle (apex (-2, 3), base (-3, 0.5) to (-1, 0.5)). Each edge k gives a
// linear system in the edge parameter t and the line parameter s, solved by
// the complex solver: SolverUnknowns := 3, ClearComplexSystem,
// SetUpSectionSystemk, SolveComplexLinearSystem, StoreSectionPointk.
#pragma once
#include <array>

namespace kv {

struct TParamPoint {
    double X = 0, Y = 0, Z = 0;
};

// Entry k (1..3): the crossing with edge k; Z is always 0.
inline constinit std::array<TParamPoint, 4> ParamPoints{};

// Fill rows 1-3 of the solver's real parts for edge 1 (from (-1, 0.5) to the
// apex), edge 2 (from (-3, 0.5) to the apex) or edge 3 (the base line). The
// third unknown has no coefficients.
void SetUpSectionSystem1();
void SetUpSectionSystem2();
void SetUpSectionSystem3();

// Turn the solved edge parameter t (unknown 1) into ParamPoints[k].
void StoreSectionPoint1();
void StoreSectionPoint2();
void StoreSectionPoint3();

}  // namespace kv
