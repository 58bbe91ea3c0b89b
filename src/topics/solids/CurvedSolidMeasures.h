// The measures of the curve-faced solids (sphere and its parts, cylinders,
// cones, torus) and the volume calculations that derive every quantity of a
// prism, cylinder, pyramid, cone or sphere from the given ones. Widget-free:
// the window reads its edits, calls these and writes the values it gets.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace kv {

// The items of "Cone - Sphere - Torus - Cylinder" in their order.
enum class CurvedSolid : std::uint8_t {
    Sphere, SphericalSegment, SphericalSector, SphereCap, Cylinder, HollowCylinder, Cone, Frustum, Torus,
    EllipticalCylinder
};

enum class MeasureStatus : std::uint8_t {
    Done,
    NotAdmitted,       // the inputs admit no such solid ("No exact result !", 104)
    ArithmeticFault,   // a root of a negative number, a division by zero, an overflow (220)
    WrongCount,        // not the number of given values the body needs (95 or 221)
    Undetermined,      // the given pair does not determine the body (220)
};

struct CurvedSolidMeasures {
    MeasureStatus Status = MeasureStatus::Done;
    double Volume = 0, Surface = 0;
    std::optional<double> Lateral;       // "Lateral surface Am:"
    std::optional<double> CircleOrSide;  // the radius of the circle of section or the slant height
    std::optional<double> Inclination;   // degrees, between the slant line and the base
    std::array<std::optional<double>, 4> Right{};   // the values beside "Lbl_Links1" .. "Lbl_Links4"
};

// The inputs Ed_1 .. Ed_4 of the solid; the unused ones are ignored. The
// angle of inclination comes from atan2 of the height and the run of the
// slant line, so that a slim cone keeps its angle just below 90 degrees.
CurvedSolidMeasures MeasureCurvedSolid(CurvedSolid solid, const std::array<double, 4>& inputs);

// The bodies of "Calculations with volumes" in their order.
enum class VolumeBody : std::uint8_t { RegularPrism, Cylinder, RegularPyramid, Cone, Sphere };

struct VolumeCalculation {
    MeasureStatus Status = MeasureStatus::Done;
    // The seven quantities in the order of the edits (four for the sphere);
    // the given ones as they were given.
    std::array<double, 7> Values{};
};

// Given: the values of the edits Ed_Extra1 .. Ed_Extra7 that hold text;
// vertices: the vertex count of the prism's base (3 .. 100).
VolumeCalculation CalculateVolumes(VolumeBody body, int vertices, const std::array<std::optional<double>, 7>& given);

// The larger root of the two left when one real root of x^3 + c1 x + c0 is
// divided out (their real part when they are complex); for c0 > 0 the root
// divided out is the negative one.
double CubicRoot(double c1, double c0);

}  // namespace kv
