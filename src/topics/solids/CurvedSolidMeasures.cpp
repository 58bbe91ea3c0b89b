/*
 * Computes volume, surface and the secondary measures of ten curve-faced solids from up to four
 * inputs, whose meaning depends on the solid. MeasureCurvedSolid is the way in: it runs Measure,
 * which selects the formulas, and then checks that the results are finite. Inputs that describe no
 * such solid come back as a status, while arithmetic failures travel as an exception that is
 * caught before it leaves the file. Nothing is kept between calls.
 */
#include "topics/solids/CurvedSolidMeasures.h"

#include <cmath>
#include <numbers>

namespace kv {

namespace {

constexpr double kPi = std::numbers::pi;

// Carries no data: MeasureCurvedSolid turns it into ArithmeticFault, so Measure and its helpers
// should only be reached through that function.
struct Fault {};

double Root(double x) {
    // Written as a negated comparison so that NaN is refused too; x < 0 would let it through.
    if (!(x >= 0)) throw Fault{};
    return std::sqrt(x);
}

double Degrees(double y, double x) { return std::atan2(y, x) * 180 / kPi; }

bool Finite(const CurvedSolidMeasures& m) {
    bool ok = std::isfinite(m.Volume) && std::isfinite(m.Surface);
    // A measure the solid does not have is empty and counts as finite.
    for (const std::optional<double>& v : {m.Lateral, m.CircleOrSide, m.Inclination, m.Right[0], m.Right[1],
                                           m.Right[2], m.Right[3]})
        ok = ok && (!v || std::isfinite(*v));
    return ok;
}

// The slant line of a cone or frustum with the run `run` and height h.
void Slant(CurvedSolidMeasures& m, double run, double h) {
    // With h = 3 and run = 4 the slant is 5 and the inclination atan2(3, 4), about 36.87 degrees.
    // A run of 0 with a positive h gives 90 degrees without a division.
    const double s = Root(h * h + run * run);
    if (s == 0) throw Fault{};   // no slant line: its angle is undefined
    m.CircleOrSide = s;
    m.Inclination = Degrees(h, run);
}

CurvedSolidMeasures Measure(CurvedSolid solid, const std::array<double, 4>& in) {
    CurvedSolidMeasures m;
    const double r = in[0];
    // Clears what has been computed so far, so that a refused solid never shows partial values.
    auto refuse = [&] {
        m = {};
        m.Status = MeasureStatus::NotAdmitted;
        return m;
    };
    switch (solid) {
    case CurvedSolid::Sphere:
        m.Volume = 4 * kPi / 3 * r * r * r;
        m.Surface = 4 * kPi * r * r;
        m.Right[0] = 2 * kPi * r;
        break;
    case CurvedSolid::SphericalSegment:
    case CurvedSolid::SphericalSector: {
        const double h = in[1];
        // The radius of the circle of section: r = 5, h = 2 gives the root of 8 * 2, so 4. With r
        // positive, an h above 2r makes the product negative and ends in a fault, while h = 0 or h
        // = 2r gives 0 and is refused below.
        const double rho = Root((2 * r - h) * h);
        if (rho == 0) return refuse();
        if (solid == CurvedSolid::SphericalSegment) {
            m.Volume = kPi / 3 * h * h * (3 * r - h);
            m.Surface = kPi * h * (4 * r - h);
            m.Lateral = 2 * kPi * r * h;
            m.CircleOrSide = rho;
            m.Right[1] = kPi * rho * rho;
        } else {
            m.Volume = 2 * kPi * r * r * h / 3;
            m.Surface = kPi * r * (2 * h + rho);
        }
        m.Right[0] = 2 * kPi * r;
        break;
    }
    case CurvedSolid::SphereCap: {
        const double h = in[1], r1 = in[2], r2 = in[3];
        if (!(2 * r > h)) return refuse();
        m.Volume = kPi / 6 * h * (3 * r1 * r1 + 3 * r2 * r2 + h * h);
        m.Surface = kPi * (r2 * r2 + r1 * r1 + 2 * r * h);
        m.Lateral = 2 * kPi * r * h;
        m.Right = {2 * kPi * r, kPi * r1 * r1, kPi * r2 * r2, std::nullopt};
        break;
    }
    case CurvedSolid::Cylinder: {
        const double h = in[1];
        m.Volume = kPi * r * r * h;
        m.Surface = 2 * kPi * r * (r + h);
        m.Lateral = 2 * kPi * r * h;
        m.Right[0] = 2 * kPi * r;
        m.Right[1] = kPi * r * r;
        break;
    }
    case CurvedSolid::HollowCylinder: {
        const double r1 = in[0], r2 = in[1], h = in[2];
        if (!(r2 < r1)) return refuse();
        m.Volume = kPi * h * (r1 * r1 - r2 * r2);
        // Both lateral faces plus the two end rings: r1 = 3, r2 = 2, h = 4 gives 40 pi + 10 pi =
        // 50 pi.
        m.Surface = 2 * kPi * (r1 + r2) * (h + r1 - r2);
        m.Lateral = 2 * kPi * h * (r1 + r2);
        m.Right[0] = 2 * kPi * r1;
        m.Right[1] = 2 * kPi * r2;
        break;
    }
    case CurvedSolid::Cone: {
        const double h = in[1];
        // Has to come first: it sets CircleOrSide, which the surface and lateral formulas
        // dereference, or throws.
        Slant(m, r, h);
        m.Volume = kPi / 3 * r * r * h;
        m.Surface = kPi * r * (r + *m.CircleOrSide);
        m.Lateral = kPi * r * *m.CircleOrSide;
        m.Right[0] = 2 * kPi * r;
        m.Right[1] = kPi * r * r;
        break;
    }
    case CurvedSolid::Frustum: {
        const double r1 = in[0], h = in[1], r2 = in[2];
        if (!(r2 < r1)) return refuse();
        Slant(m, r1 - r2, h);
        const double s = *m.CircleOrSide;
        m.Volume = kPi / 3 * h * (r2 * r2 + r1 * r1 + r1 * r2);
        m.Surface = kPi * (r2 * r2 + r1 * r1 + (r1 + r2) * s);
        m.Lateral = kPi * s * (r1 + r2);
        m.Right = {2 * kPi * r2, 2 * kPi * r1, kPi * r2 * r2, kPi * r1 * r1};
        break;
    }
    case CurvedSolid::Torus: {
        const double r1 = in[0], r2 = in[1];
        // Equal radii are admitted; the inner circumference Right[1] is then 0.
        if (!(r1 <= r2)) return refuse();
        m.Volume = 2 * kPi * kPi * r1 * r1 * r2;
        m.Surface = 4 * kPi * kPi * r1 * r2;
        m.Right[0] = 2 * kPi * (r2 + r1);
        m.Right[1] = 2 * kPi * (r2 - r1);
        break;
    }
    case CurvedSolid::EllipticalCylinder: {
        const double h1 = in[1], h2 = in[2];
        // Half the long axis of the elliptical cut: h1 = 8, h2 = 2, r = 4 gives the root of 9 +
        // 16, so 5. The cut adds pi * r * e to the surface.
        const double e = Root((h1 - h2) / 2 * ((h1 - h2) / 2) + r * r);
        m.Volume = kPi * r * r / 2 * (h1 + h2);
        m.Surface = kPi * r * (r + h1 + h2 + e);
        m.Lateral = kPi * r * (h1 + h2);
        m.Right[0] = 2 * kPi * r;
        m.Right[1] = kPi * r * r;
        // Equal heights pass and give a plain cylinder. The test may stand after the formulas
        // because refuse() wipes their results.
        if (!(h1 - h2 >= 0)) return refuse();
        break;
    }
    }
    return m;
}

}  // namespace

CurvedSolidMeasures MeasureCurvedSolid(CurvedSolid solid, const std::array<double, 4>& inputs) {
    try {
        CurvedSolidMeasures m = Measure(solid, inputs);
        // Catches overflow: a sphere with r = 1e200 has an infinite volume and ends as
        // ArithmeticFault, with all values back at their defaults.
        if (m.Status == MeasureStatus::Done && !Finite(m)) throw Fault{};
        return m;
    } catch (const Fault&) {
        CurvedSolidMeasures m;
        m.Status = MeasureStatus::ArithmeticFault;
        return m;
    }
}

}  // namespace kv
