/*
 * Computes with affine maps of the plane, supplies the preset maps and formats points and numbers
 * for the result lines. The functions work on their arguments alone and keep no state, so they can
 * be called in any order. Care is needed with the order of coefficients: PlaneAffineMap stores the
 * matrix by columns, whereas the homogeneous form, the preset texts and the rotation entries go by
 * rows.
 */
#include "topics/geometry/AffineMapMath.h"

#include <cmath>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr long double kPi = 3.1415926535897932385L;

}  // namespace

HomogeneousMatrix ToHomogeneous(const PlaneAffineMap& map) {
    return {{{map.A11, map.A12, map.C1}, {map.A21, map.A22, map.C2}, {0, 0, 1}}};
}

PlaneAffineMap FromHomogeneous(const HomogeneousMatrix& m) {
    // The names do the reordering from rows to columns: rows (1, 2, 5) and (3, 4, 6) give A11 = 1,
    // A21 = 3, A12 = 2, A22 = 4, C1 = 5, C2 = 6.
    return {.A11 = m[0][0], .A21 = m[1][0], .A12 = m[0][1], .A22 = m[1][1], .C1 = m[0][2], .C2 = m[1][2]};
}

PlanePoint ApplyAffineMap(const PlaneAffineMap& map, PlanePoint p) {
    const long double x = p.X, y = p.Y;
    return {static_cast<double>(map.A11 * x + map.A12 * y + map.C1),
            static_cast<double>(map.A21 * x + map.A22 * y + map.C2)};
}

PlaneAffineMap ComposeAffineMaps(const PlaneAffineMap& first, const PlaneAffineMap& second) {
    const PlaneAffineMap& t1 = first;
    const PlaneAffineMap& t2 = second;
    PlaneAffineMap p;
    p.A11 = t1.A11 * t2.A11 + t1.A12 * t2.A21;
    p.A12 = t1.A11 * t2.A12 + t1.A12 * t2.A22;
    // The second map's shift passes through the first map's matrix. If `first` scales x by 3 and
    // `second` shifts x by 2, C1 is 3 * 2 + 0 = 6, that is 3(x + 2); swapped arguments would give
    // 3x + 2.
    p.C1 = t1.A11 * t2.C1 + t1.A12 * t2.C2 + t1.C1;
    p.A21 = t1.A21 * t2.A11 + t1.A22 * t2.A21;
    p.A22 = t1.A21 * t2.A12 + t1.A22 * t2.A22;
    p.C2 = t1.A21 * t2.C1 + t1.A22 * t2.C2 + t1.C2;
    return p;
}

double AffineDeterminant(const PlaneAffineMap& map) {
    // The factors are widened before multiplying, so two nearly equal products are not rounded to
    // double before they are subtracted.
    return static_cast<double>(static_cast<long double>(map.A11) * map.A22 -
                               static_cast<long double>(map.A12) * map.A21);
}

// The position of an entry matters: the rotation must stay at kAffineRotationIndex, because its
// matrix texts are angles and not coefficients.
const std::array<StandardAffineMap, kStandardAffineMapCount> kStandardAffineMaps{{
    {u"Translation in x direction", {u"1", u"0", u"0", u"1", u"2", u"0"}},
    {u"Translation in y direction", {u"1", u"0", u"0", u"1", u"0", u"2"}},
    {u"Translation in x/y direction", {u"1", u"0", u"0", u"1", u"1", u"1"}},
    {u"Identical transformation", {u"1", u"0", u"0", u"1", u"0", u"0"}},
    {u"Scaling in x direction", {u"3", u"0", u"0", u"1", u"0", u"0"}},
    {u"Scaling in y direction", {u"1", u"0", u"0", u"3", u"0", u"0"}},
    {u"Scaling in x/y direction", {u"2", u"0", u"0", u"3", u"0", u"0"}},
    {u"Reflection at x-axis", {u"1", u"0", u"0", u"-1", u"0", u"0"}},
    {u"Reflection at y-axis", {u"-1", u"0", u"0", u"1", u"0", u"0"}},
    {u"Reflection at origin", {u"-1", u"0", u"0", u"-1", u"0", u"0"}},
    {u"Rotation about origin (45\u00B0)", {u"45", u"-45", u"45", u"45", u"0", u"0"}},
}};

std::array<double, 4> RotationModeEntries(long double a, long double b, long double c, long double d) {
    const long double k = kPi / 180;
    // The preset 45, -45, 45, 45 gives about 0.707, -0.707, 0.707, 0.707. The four angles are
    // independent, so other combinations need not produce a rotation.
    return {static_cast<double>(std::cos(a * k)), static_cast<double>(std::sin(b * k)),
            static_cast<double>(std::sin(c * k)), static_cast<double>(std::cos(d * k))};
}

std::optional<std::pair<int, int>> FindPointGivenTwice(std::span<const PlanePoint> points, int count) {
    const int n = static_cast<int>(points.size());
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const PlanePoint& a = points[static_cast<std::size_t>(i - 1)];
            const PlanePoint& b = points[static_cast<std::size_t>(j - 1)];
            // The limit is tested per pair and does not end the search, so a pair beyond `count`
            // is passed over and a later i may still match. A count below 2 never yields a pair.
            if (a.X == b.X && a.Y == b.Y && j <= count) return std::pair{i, j};
        }
    }
    return std::nullopt;
}

// There is no range check: 1 gives "A", 12 gives "L", and larger numbers run on through the
// character table.
QString AffinePointLetter(int k) { return QString(QChar(u'A' + (k - 1))); }

QString AffineNumberText(double value) { return FloatToStrF(value, ffFixed, 10, 3); }

QString AffinePointLine(int k, PlanePoint point, PlanePoint image) {
    const QString letter = AffinePointLetter(k);
    return QStringLiteral("Point ") + letter + QStringLiteral(" (") + AffineNumberText(point.X) + u'/' +
           AffineNumberText(point.Y) + u')' + QStringLiteral(" -> Point ") + letter + QChar(0x00B4) +
           QStringLiteral(" (") + AffineNumberText(image.X) + u'/' + AffineNumberText(image.Y) + u')';
}

QString AffinePointGivenTwiceText(PlanePoint point) {
    return u'[' + AffineNumberText(point.X) + QStringLiteral(" / ") + AffineNumberText(point.Y) + u']';
}

}  // namespace kv
