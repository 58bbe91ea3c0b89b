#include "topics/geometry/CircleAnglesMath.h"

#include <cmath>
#include <numbers>

#include "platform/base/CheckedMath.h"

namespace kv {

namespace {

using Role = TriangleAngleRole;

constexpr Role kRoles[kTriangleEditCount] = {
    Role::Gamma, Role::Beta,         Role::Alpha, Role::Alpha,        Role::Beta,         Role::Gamma, Role::OutsideAlpha,
    Role::Alpha, Role::Alpha,        Role::OutsideAlpha, Role::Beta,  Role::OutsideBeta,  Role::OutsideBeta, Role::Beta,
};

// The pairs in the order the page tries them: each edit with the partners
// that give another angle of the triangle. The exterior angles pair with the
// vertical angle at C alone.
struct PairRow {
    int first;
    std::vector<int> partners;
};
const std::vector<PairRow>& PairRows() {
    static const std::vector<PairRow> rows = {
        {1, {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}},
        {2, {3, 4, 6, 8, 9}},
        {3, {5, 6, 11, 14}},
        {4, {5, 6, 11, 14}},
        {5, {6, 8, 9}},
        {6, {8, 9, 11, 14}},
        {8, {11, 14}},
        {9, {11, 14}},
    };
    return rows;
}

// The typed values have at most three decimals, so the exact results have
// as many: nine decimals drop the noise of the binary sums (0.001 stays
// 0.001, not 0.000999999999999986) and keep every digit that is shown.
long double Clean(long double value) {
    constexpr long double kScale = 1e9L;
    return std::round(value * kScale) / kScale;
}

// Comparisons of typed values: equal within the noise of their binary sums.
constexpr long double kNoise = 1e-9L;
bool Same(long double a, long double b) { return std::fabs(a - b) <= kNoise; }

// Whether an edit's own angle is the triangle angle it stands for.
long double TriangleAngleGiven(Role role, long double value) {
    return role == Role::OutsideAlpha || role == Role::OutsideBeta ? 180 - value : value;
}

// The angle of the triangle an edit of the role belongs to.
int AngleIndex(Role role) {
    switch (role) {
    case Role::Alpha:
    case Role::OutsideAlpha: return 0;
    case Role::Beta:
    case Role::OutsideBeta: return 1;
    case Role::Gamma: return 2;
    }
    return 2;
}

}  // namespace

TriangleAngleRole TriangleEditRole(int edit) { return kRoles[static_cast<std::size_t>(edit - 1)]; }

std::optional<TriangleEditPair> FindTriangleEditPair(const std::array<bool, kTriangleEditCount>& filled) {
    const auto isFilled = [&filled](int edit) { return filled[static_cast<std::size_t>(edit - 1)]; };
    for (const PairRow& row : PairRows()) {
        if (!isFilled(row.first)) continue;
        for (int partner : row.partners) {
            if (isFilled(partner)) return TriangleEditPair{row.first, partner};
        }
    }
    return std::nullopt;
}

long double TriangleRoleValue(TriangleAngleRole role, const TriangleAngles& angles) {
    switch (role) {
    case Role::Alpha: return angles.Alpha;
    case Role::Beta: return angles.Beta;
    case Role::Gamma: return angles.Gamma;
    case Role::OutsideAlpha: return Clean(180 - angles.Alpha);
    case Role::OutsideBeta: return Clean(180 - angles.Beta);
    }
    return 0;
}

std::optional<TriangleAngles> TriangleFromPair(const TriangleEditPair& pair, long double first, long double second) {
    const Role firstRole = TriangleEditRole(pair.First), secondRole = TriangleEditRole(pair.Second);
    std::array<long double, 3> angles{};
    std::array<bool, 3> known{};
    const long double a = TriangleAngleGiven(firstRole, first), b = TriangleAngleGiven(secondRole, second);
    // A sum of exactly 179.999 passes.
    if (a + b > 179.999L + kNoise) return std::nullopt;
    angles[static_cast<std::size_t>(AngleIndex(firstRole))] = Clean(a);
    known[static_cast<std::size_t>(AngleIndex(firstRole))] = true;
    angles[static_cast<std::size_t>(AngleIndex(secondRole))] = Clean(b);
    known[static_cast<std::size_t>(AngleIndex(secondRole))] = true;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!known[k]) angles[k] = Clean(180 - a - b);
    }
    return TriangleAngles{angles[0], angles[1], angles[2]};
}

std::optional<CircleAngleResults> SolveCircleAngles(const std::array<std::optional<long double>, kCircleEditCount>& typed) {
    // An angle at the circle lies in (0, 89.999], the central angle in (0, 179.999].
    const auto inRange = [](long double v, long double bound) { return v > 0 && v <= bound + kNoise; };
    const auto angle = [&](std::size_t k) { return inRange(*typed[k], 89.999L); };
    const auto central = [&](std::size_t k) { return inRange(*typed[k], 179.999L); };
    // The rows that start from the inscribed angle phi: every other edit follows from it.
    const auto fromInscribed = [](long double phi, std::optional<long double> keepFirst) {
        CircleAngleResults r;
        r[0] = keepFirst;
        r[1] = Clean(2 * phi);
        r[2] = Clean(phi);
        r[3] = Clean(90 - phi);
        return r;
    };
    unsigned set = 0;
    for (std::size_t k = 0; k < kCircleEditCount; ++k) {
        if (typed[k]) set |= 1u << k;
    }
    const auto v = [&typed](std::size_t k) { return *typed[k]; };
    switch (set) {
    case 0b0001:   // the inscribed angle
        if (!angle(0)) return std::nullopt;
        return fromInscribed(v(0), std::nullopt);
    case 0b0100: {  // the tangent-chord angle
        if (!angle(2)) return std::nullopt;
        CircleAngleResults r = fromInscribed(v(2), Clean(v(2)));
        r[2].reset();
        return r;
    }
    case 0b0011:   // inscribed and central angle
        if (!angle(0) || !central(1) || !Same(2 * v(0), v(1))) return std::nullopt;
        return fromInscribed(v(0), std::nullopt);
    case 0b0101:   // inscribed and tangent-chord angle
        if (!angle(0) || !angle(2) || !Same(v(0), v(2))) return std::nullopt;
        return fromInscribed(v(0), std::nullopt);
    case 0b1001:   // inscribed angle and the angle at the radius
        if (!angle(0) || !angle(3) || !Same(v(0) + v(3), 90)) return std::nullopt;
        return fromInscribed(v(0), std::nullopt);
    case 0b0110: {  // central and tangent-chord angle: the inscribed angle is half the central one
        // The tangent-chord angle equals the inscribed angle, so it must be half the central one.
        if (!central(1) || !angle(2) || !Same(v(1), 2 * v(2))) return std::nullopt;
        CircleAngleResults r;
        r[0] = Clean(v(1) / 2);
        r[3] = Clean(90 - v(1) / 2);
        return r;
    }
    case 0b1100: {  // tangent-chord angle and the angle at the radius
        if (!angle(2) || !angle(3) || !Same(v(2) + v(3), 90)) return std::nullopt;
        CircleAngleResults r;
        r[0] = Clean(v(2));
        r[1] = Clean(2 * v(2));
        return r;
    }
    default: return std::nullopt;
    }
}

AngleSumTriangle AngleSumTriangleOf(long double alphaDegrees, long double betaDegrees) {
    constexpr long double kToRadians = std::numbers::pi_v<long double> / 180;
    const long double alpha = alphaDegrees * kToRadians, beta = betaDegrees * kToRadians;
    const long double t = CheckFinite(CheckedDiv(2, std::tan(alpha)));
    const long double u = CheckFinite(t - 2 * std::tan(beta - 90 * kToRadians));
    AngleSumTriangle f;
    f.A = {-1, 0};
    f.C = {t - 1, 2};
    f.B = {u - 1, 0};
    const long double ca = std::cos(alpha), sa = std::sin(alpha), cb = std::cos(beta), sb = std::sin(beta);
    f.Segments = {
        {f.A, f.C},
        {f.C, f.B},
        {f.A, {f.A.x - ca, f.A.y - sa}},
        {f.B, {f.B.x + cb, f.B.y - sb}},
        {f.C, {f.C.x + ca, f.C.y + sa}},
        {f.C, {f.C.x - cb, f.C.y + sb}},
        {{f.C.x + 1, 2}, {f.C.x - 1, 2}},
        {{-2, 0}, {u, 0}},
    };
    return f;
}

}  // namespace kv
