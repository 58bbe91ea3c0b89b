#include "topics/geometry/SphericalTriangleMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "topics/geometry/CoordinateConversion.h"

namespace kv {

namespace {

constexpr long double kRad = std::numbers::pi_v<long double> / 180;
// An element this close to 0 or 180 degrees makes the figure degenerate.
constexpr long double kDegenerate = 1e-9L;
// How far the angles from the three sides may lie from the given ones.
constexpr long double kAgreement = 1e-7L;

using Triple = std::array<long double, 3>;

long double Deg(long double radians) { return radians / kRad; }

bool Proper(long double degrees) { return degrees > kDegenerate && degrees < 180 - kDegenerate; }

// The angles from the three sides by the half-angle formula, which keeps its
// digits for small and for nearly straight angles:
// tan(alpha/2) = sqrt(sin(s-b) sin(s-c) / (sin s sin(s-a))). None for three
// sides that close to no proper triangle.
std::optional<Triple> AnglesFromSides(const Triple& side) {
    for (long double x : side)
        if (!Proper(x)) return std::nullopt;
    const long double s = (side[0] + side[1] + side[2]) / 2;
    const long double ss = SinDegrees(s);
    Triple part{};
    for (std::size_t i = 0; i < 3; ++i) part[i] = SinDegrees(s - side[i]);
    if (!(ss > 0) || !(part[0] > 0) || !(part[1] > 0) || !(part[2] > 0)) return std::nullopt;
    Triple angle{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t j = (i + 1) % 3, k = (i + 2) % 3;
        angle[i] = 2 * Deg(std::atan2(std::sqrt(part[j] * part[k]), std::sqrt(ss * part[i])));
        if (!Proper(angle[i])) return std::nullopt;
    }
    return angle;
}

// The spherical excess by l'Huilier's formula, exact also for small triangles.
long double Excess(const Triple& side) {
    const long double s = (side[0] + side[1] + side[2]) / 2;
    const auto t = [](long double d) { return std::tan(d / 2 * kRad); };
    const long double q = t(s) * t(s - side[0]) * t(s - side[1]) * t(s - side[2]);
    return 4 * Deg(std::atan(std::sqrt(std::max(q, 0.0L))));
}

// The side opposite the angle theta between the sides y and z, by the
// haversine form of the law of cosines.
long double SideBetween(long double y, long double z, long double theta) {
    const auto hav = [](long double d) {
        const long double h = std::sin(d / 2 * kRad);
        return h * h;
    };
    const long double h = std::clamp(hav(y - z) + SinDegrees(y) * SinDegrees(z) * hav(theta), 0.0L, 1.0L);
    return 2 * Deg(std::asin(std::sqrt(h)));
}

// The third sides z of the triangles with the side x, the angle theta
// opposite it and the side y: cos x = cos y cos z + sin y sin z cos theta.
// None when no z fits or every z does.
std::optional<std::vector<long double>> ThirdSides(long double x, long double theta, long double y) {
    const long double A = CosDegrees(y), B = SinDegrees(y) * CosDegrees(theta);
    const long double R = std::hypot(A, B);
    if (!(R > 1e-12L)) return std::nullopt;
    long double q = CosDegrees(x) / R;
    if (std::fabs(q) > 1 + 1e-12L) return std::nullopt;
    q = std::clamp(q, -1.0L, 1.0L);
    const long double phi = Deg(std::atan2(B, A)), delta = Deg(std::acos(q));
    std::vector<long double> z;
    for (long double candidate : {phi - delta, phi + delta}) {
        while (candidate <= -180) candidate += 360;
        while (candidate > 180) candidate -= 360;
        if (Proper(candidate) && (z.empty() || std::fabs(z.front() - candidate) > kDegenerate)) z.push_back(candidate);
    }
    return z;
}

Triple Polar(const Triple& t) { return {180 - t[0], 180 - t[1], 180 - t[2]}; }

}  // namespace

SphericalResult SolveSphericalTriangle(const std::array<std::optional<long double>, kSphericalElementCount>& given) {
    int count = 0;
    for (const auto& g : given) count += g.has_value();
    if (count < 3) return {SphericalOutcome::TooFew, {}, 0};
    if (count > 3) return {SphericalOutcome::TooMany, {}, 0};

    Triple side{}, angle{};
    std::array<bool, 3> sideGiven{}, angleGiven{};
    for (std::size_t i = 0; i < 3; ++i) {
        sideGiven[i] = given[i].has_value();
        angleGiven[i] = given[i + 3].has_value();
        side[i] = given[i].value_or(0);
        angle[i] = given[i + 3].value_or(0);
    }
    const int sides = static_cast<int>(std::count(sideGiven.begin(), sideGiven.end(), true));
    // The polar triangle has the sides 180 - angles and the angles 180 - sides,
    // so two or three given angles are solved as sides of it.
    const bool dual = sides < 2;
    const Triple known = dual ? Polar(angle) : side;      // the sides worked with
    const Triple opposite = dual ? Polar(side) : angle;   // their opposite angles
    const std::array<bool, 3>& knownGiven = dual ? angleGiven : sideGiven;
    const std::array<bool, 3>& oppositeGiven = dual ? sideGiven : angleGiven;

    // The candidate triangles, as the three sides worked with; the index of
    // the angle the law of sines would give, whose smaller value is preferred.
    std::vector<Triple> candidates;
    std::size_t preferBy = 3;
    if (sides == 3 || sides == 0) {
        candidates.push_back(known);
    } else {
        std::size_t missing = 0, with = 0;   // the side not known; the known angle
        for (std::size_t i = 0; i < 3; ++i) {
            if (!knownGiven[i]) missing = i;
            if (oppositeGiven[i]) with = i;
        }
        if (with == missing) {
            // the angle lies between the two known sides
            Triple t = known;
            t[missing] = SideBetween(known[(missing + 1) % 3], known[(missing + 2) % 3], opposite[with]);
            candidates.push_back(t);
        } else {
            // the angle lies opposite a known side
            const std::size_t other = 3 - missing - with;
            const std::optional<std::vector<long double>> z = ThirdSides(known[with], opposite[with], known[other]);
            if (!z) return {SphericalOutcome::NotExact, {}, 0};
            if (z->empty()) return {SphericalOutcome::NotExact, {}, 0};
            for (long double value : *z) {
                Triple t = known;
                t[missing] = value;
                candidates.push_back(t);
            }
            preferBy = other;
        }
    }

    std::vector<SphericalResult> solved;
    for (const Triple& t : candidates) {
        const std::optional<Triple> angles = AnglesFromSides(t);
        if (!angles) continue;
        bool agrees = true;
        for (std::size_t i = 0; i < 3; ++i) {
            if (oppositeGiven[i] && std::fabs((*angles)[i] - opposite[i]) > kAgreement * std::max(1.0L, opposite[i]))
                agrees = false;
        }
        if (!agrees) continue;
        const Triple realSides = dual ? Polar(*angles) : t;
        const Triple realAngles = dual ? Polar(t) : *angles;
        if (dual && !AnglesFromSides(realSides)) continue;
        SphericalResult r{SphericalOutcome::Solved, {}, Excess(realSides)};
        for (std::size_t i = 0; i < 3; ++i) {
            r.Elements[i] = realSides[i];
            r.Elements[i + 3] = realAngles[i];
        }
        const long double sum = realAngles[0] + realAngles[1] + realAngles[2];
        if (!(r.Excess > 0) || sum >= 540 || realSides[0] + realSides[1] + realSides[2] >= 360) continue;
        solved.push_back(r);
    }
    if (solved.empty()) return {SphericalOutcome::NoResult, {}, 0};
    if (solved.size() > 1 && preferBy < 3) {
        // the element the law of sines gives: an angle of the worked triangle,
        // which for the polar one is 180 minus a side of the real one
        const auto lawOfSines = [&](const SphericalResult& r) {
            return dual ? r.Elements[preferBy] : r.Elements[preferBy + 3];
        };
        return lawOfSines(solved[0]) <= lawOfSines(solved[1]) ? solved[0] : solved[1];
    }
    return solved.front();
}

}  // namespace kv
