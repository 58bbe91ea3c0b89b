// What the relation dialogs of a straight line beside a plane or a second
// line keep between their runs and hand to the 3D window.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

// 1 while an example of a plane or line window drives a relation dialog: the
// dialogs then hide result rows and give the 3D window the example look.
inline constinit std::uint8_t PlaneExampleMode = 0;

// The point-direction line dialog (gPlaneLinePointDirectionWindow).
inline constinit std::uint8_t ClearResultsOnActivate = 0;   // activation empties the results
inline constinit std::uint8_t LineDirectionValid = 0;       // the latest calculation accepted the line
inline constinit std::array<double, 3> CalculatedIntersectionPoint{};

// The two-point line dialog (gPlaneLineTwoPointWindow).
inline constinit std::uint8_t TwoPointClearOnActivate = 0;
inline constinit std::uint8_t TwoPointLineValid = 0;
inline constinit std::array<double, 3> TwoPointIntersection{};

// The scene of a line with a plane: the point drawn for the second kind of
// each pair while LinePlaneIntersects is 1, unless NoIntersectionPoint is 1.
inline constinit std::array<double, 3> IntersectionPoint{};
inline constinit std::uint8_t NoIntersectionPoint = 0;

// The dialog's line as the second line of a two-line scene: P1, P2.
inline constinit std::array<double, 6> RelationSecondLine{};

}  // namespace kv
