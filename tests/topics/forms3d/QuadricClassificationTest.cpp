// The names of the second-order surfaces against their kinds found
// independently: the eigenvalues of the quadratic form and the determinant of
// the extended 4 x 4 matrix were computed once with numpy
// (numpy.linalg.eigvalsh, numpy.linalg.det) and the kind read off the ranks
// and signs in the usual way; they stand in the table. Each row also gives
// the name, family and drawability the window shows for it.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>

#include "topics/forms3d/QuadricClassification.h"

namespace kv {
namespace {

struct Row {
    int form;
    std::array<double, 4> values;    // a, b, c, d or e, f, g, h
    std::array<double, 3> eigen;     // eigenvalues of the quadratic form (numpy)
    double det;                      // determinant of the extended matrix (numpy)
    const char* kind;                // the kind by ranks and signs
    const char16_t* name;
    int variant;
    bool drawable;
};

constexpr Row kRows[] = {
    {1, {1, 2, -1, -2}, {-1, 0.5, 1}, -1, "two-sheeted hyperboloid", u"Two-sheeted hyperboloid", 1, true},
    {1, {-1, -1, 1, -1}, {-1, -1, 1}, 1, "one-sheeted hyperboloid", u"One-sheeted hyperboloid", 1, true},
    {1, {4, 4, 4, 1}, {0.25, 0.25, 0.25}, -0.015625, "real ellipsoid", u"Real ellipsoid", 1, true},
    {1, {-1, -2, -3, -1}, {-1, -0.5, -0.333333}, -0.166667, "real ellipsoid", u"Real ellipsoid", 1, true},
    {1, {1, 1, 1, -1}, {1, 1, 1}, 1, "imaginary ellipsoid", u"Second-order-surface, zero-divided", 1, false},
    {1, {-1, -1, -1, 1}, {-1, -1, -1}, 1, "imaginary ellipsoid", u"Second-order-surface, zero-divided", 1, false},
    {1, {1, 1, 1, 0}, {1, 1, 1}, 0, "imaginary cone", u"Imaginary ellipsoid", 1, false},
    {1, {1, -1, 1, 0}, {-1, 1, 1}, 0, "real cone", u"Elliptic cone", 1, true},
    {1, {-1, -1, 1, 0}, {-1, -1, 1}, 0, "real cone", u"Elliptic cone", 1, true},
    {1, {1, 2, -1, 2}, {-1, 0.5, 1}, 1, "one-sheeted hyperboloid", u"One-sheeted hyperboloid", 1, true},
    {1, {1, -1, -1, -2}, {-1, -1, 1}, 2, "one-sheeted hyperboloid", u"One-sheeted hyperboloid", 1, true},
    {1, {1, 0, 1, 1}, {0, 1, 1}, 0, "real elliptic cylinder", u"Elliptic cylinder", 3, true},
    {1, {1, 0, -1, 1}, {-1, 0, 1}, 0, "hyperbolic cylinder", u"Hyperbolic cylinder", 3, true},
    {1, {-1, 0, -1, -1}, {-1, -1, 0}, 0, "real elliptic cylinder", u"Elliptic cylinder", 3, false},
    {1, {1, 0, 1, -1}, {0, 1, 1}, 0, "imaginary elliptic cylinder", u"Imaginary elliptic cylinder", 3, false},
    {1, {0, 1, 1, 1}, {0, 1, 1}, 0, "real elliptic cylinder", u"Elliptic cylinder", 3, false},
    {1, {0, -1, 1, -1}, {-1, 0, 1}, 0, "hyperbolic cylinder", u"Hyperbolic cylinder", 3, false},
    {1, {1, 1, 0, 1}, {0, 1, 1}, 0, "real elliptic cylinder", u"Elliptic cylinder", 3, false},
    {1, {1, 0, -1, 0}, {-1, 0, 1}, 0, "real plane pair", u"Intersecting planes (real)", 4, true},
    {1, {1, 0, 1, 0}, {0, 1, 1}, 0, "imaginary plane pair", u"Intersecting planes (imaginary)", 4, false},
    {1, {1, -1, 0, 0}, {-1, 0, 1}, 0, "real plane pair", u"Intersecting planes (real)", 4, false},
    {1, {0, 1, -1, 0}, {-1, 0, 1}, 0, "real plane pair", u"Intersecting planes (real)", 4, false},
    {1, {-1, 0, 1, -1}, {-1, 0, 1}, 0, "hyperbolic cylinder", u"Hyperbolic cylinder", 3, false},
    {1, {2, 0, 0, 1}, {0, 0, 0.5}, 0, "real parallel planes", u"2 parallel planes", 6, false},
    {1, {-2, 0, 0, 1}, {-0.5, 0, 0}, 0, "imaginary parallel planes", u"2 not parallel planes (imaginary)", 6, false},
    {1, {-2, 0, 0, -1}, {-0.5, 0, 0}, 0, "real parallel planes", u"2 parallel planes", 6, false},
    {1, {2, 0, 0, 0}, {0, 0, 0.5}, 0, "coincident planes", u"Coincident planes, y-z", 6, false},
    {1, {0, 3, 0, 1}, {0, 0, 0.333333}, 0, "real parallel planes", u"2 parallel planes (real)", 6, false},
    {1, {0, 0, -3, -1}, {-0.333333, 0, 0}, 0, "real parallel planes", u"2 parallel planes (real)", 6, false},
    {1, {0, 0, 3, 0}, {0, 0, 0.333333}, 0, "coincident planes", u"Coincident planes, x-y", 6, false},
    {1, {0, 0, 0, 1}, {0, 0, 0}, 0, "none", u"None result", 0, false},
    {2, {1, 1, 1, 2}, {0, 1, 1}, -0.25, "elliptic paraboloid", u"Elliptic paraboloid", 2, true},
    {2, {1, -1, 1, 2}, {-1, 0, 1}, 0.25, "hyperbolic paraboloid", u"Hyperbolic paraboloid", 2, true},
    {2, {-2, -3, 1, 0}, {-0.5, -0.333333, 0}, -0.0416667, "elliptic paraboloid", u"Elliptic paraboloid", 2, true},
    {2, {-2, 0, 1, -1}, {-0.5, 0, 0}, 0, "parabolic cylinder", u"Parabolic cylinder", 5, true},
    {2, {0, -2, 1, 1}, {-0.5, 0, 0}, 0, "parabolic cylinder", u"Parabolic cylinder", 5, false},
    {2, {1, 1, 0, 0}, {0, 1, 1}, 0, "imaginary plane pair", u"2 planes (imaginary)", 4, false},
    {2, {-1, -1, 0, 0}, {-1, -1, 0}, 0, "imaginary plane pair", u"Intersecting planes (imaginary)", 4, false},
    {2, {1, -1, 0, 0}, {-1, 0, 1}, 0, "real plane pair", u"Intersecting planes (real)", 4, false},
    {2, {1, 1, 0, 1}, {0, 1, 1}, 0, "real elliptic cylinder", u"Elliptic cylinder", 3, false},
    {2, {1, -1, 0, 3}, {-1, 0, 1}, 0, "hyperbolic cylinder", u"Hyperbolic cylinder", 3, false},
    {2, {2, 0, 0, 1}, {0, 0, 0.5}, 0, "real parallel planes", u"2 parallel planes (real)", 6, false},
    {2, {2, 0, 0, -1}, {0, 0, 0.5}, 0, "imaginary parallel planes", u"2 not parallel planes (imaginary)", 6, false},
    {2, {2, 0, 0, 0}, {0, 0, 0.5}, 0, "coincident planes", u"Coincident planes, y-z", 6, false},
    {2, {0, 2, 0, 1}, {0, 0, 0.5}, 0, "real parallel planes", u"2 parallel planes", 6, false},
    {2, {0, -2, 0, -1}, {-0.5, 0, 0}, 0, "real parallel planes", u"2 parallel planes (real)", 6, false},
    {2, {0, 0, 1, 1}, {0, 0, 0}, 0, "none", u"None result", 0, false},
};

// The names the window gives each kind, and the family the builders draw it as.
struct KindNames {
    const char* kind;
    std::set<QString> names;
    int variant;
};

const KindNames& NamesOf(const char* kind) {
    static const KindNames table[] = {
        {"real ellipsoid", {QStringLiteral("Real ellipsoid")}, 1},
        {"imaginary ellipsoid", {QStringLiteral("Second-order-surface, zero-divided")}, 1},
        {"one-sheeted hyperboloid", {QStringLiteral("One-sheeted hyperboloid")}, 1},
        {"two-sheeted hyperboloid", {QStringLiteral("Two-sheeted hyperboloid")}, 1},
        {"real cone", {QStringLiteral("Elliptic cone")}, 1},
        {"imaginary cone", {QStringLiteral("Imaginary ellipsoid")}, 1},   // the single point
        {"elliptic paraboloid", {QStringLiteral("Elliptic paraboloid")}, 2},
        {"hyperbolic paraboloid", {QStringLiteral("Hyperbolic paraboloid")}, 2},
        {"real elliptic cylinder", {QStringLiteral("Elliptic cylinder")}, 3},
        {"imaginary elliptic cylinder", {QStringLiteral("Imaginary elliptic cylinder")}, 3},
        {"hyperbolic cylinder", {QStringLiteral("Hyperbolic cylinder")}, 3},
        {"real plane pair", {QStringLiteral("Intersecting planes (real)")}, 4},
        {"imaginary plane pair",
         {QStringLiteral("Intersecting planes (imaginary)"), QStringLiteral("2 planes (imaginary)")}, 4},
        {"parabolic cylinder", {QStringLiteral("Parabolic cylinder")}, 5},
        {"real parallel planes", {QStringLiteral("2 parallel planes"), QStringLiteral("2 parallel planes (real)")}, 6},
        {"imaginary parallel planes", {QStringLiteral("2 not parallel planes (imaginary)")}, 6},
        {"coincident planes",
         {QStringLiteral("Coincident planes, y-z"), QStringLiteral("Coincident planes, x-z"),
          QStringLiteral("Coincident planes, x-y")}, 6},
        {"none", {QStringLiteral("None result")}, 0},
    };
    for (const KindNames& k : table) {
        if (std::strcmp(k.kind, kind) == 0) return k;
    }
    ADD_FAILURE() << "unknown kind " << kind;
    return table[std::size(table) - 1];
}

TEST(QuadricClassification, EveryKindAgainstTheEigenvaluesOfItsQuadraticForm) {
    std::set<std::string> kinds;
    for (const Row& r : kRows) {
        SCOPED_TRACE(testing::Message() << "form " << r.form << ": " << r.values[0] << ", " << r.values[1] << ", "
                                        << r.values[2] << ", " << r.values[3]);
        const QuadricClass got = ClassifyQuadric(r.form, r.values);
        EXPECT_EQ(got.Name, QString::fromUtf16(r.name));
        EXPECT_EQ(got.Variant, r.variant);
        EXPECT_EQ(got.Drawable, r.drawable);
        // The row's name belongs to the kind numpy found, and so does its family.
        const KindNames& k = NamesOf(r.kind);
        EXPECT_TRUE(k.names.count(QString::fromUtf16(r.name))) << r.kind;
        EXPECT_EQ(k.variant, r.variant) << r.kind;
        // The quadratic form's rank by the eigenvalues: 3 for the central
        // surfaces, 2 for paraboloids, cylinders and plane pairs, 1 or 0 below.
        int rank = 0;
        for (double e : r.eigen) rank += e != 0;
        const int expectedRank = r.variant == 1 ? 3 : r.variant >= 2 && r.variant <= 4 ? 2 : r.variant >= 5 ? 1 : -1;
        if (expectedRank >= 0) {
            EXPECT_EQ(rank, expectedRank);
        }
        // A non-degenerate quadric (det not 0) is an ellipsoid, hyperboloid or paraboloid.
        if (r.det != 0) {
            EXPECT_TRUE(r.variant == 1 || r.variant == 2);
        }
        kinds.insert(r.kind);
    }
    // The nine non-degenerate and cone kinds and the degenerate ones all appear.
    for (const char* kind : {"real ellipsoid", "imaginary ellipsoid", "one-sheeted hyperboloid",
                             "two-sheeted hyperboloid", "real cone", "imaginary cone", "elliptic paraboloid",
                             "hyperbolic paraboloid", "real elliptic cylinder", "imaginary elliptic cylinder",
                             "hyperbolic cylinder", "real plane pair", "imaginary plane pair", "parabolic cylinder",
                             "real parallel planes", "imaginary parallel planes", "coincident planes"})
        EXPECT_TRUE(kinds.count(kind)) << kind;
}

// Only the sign counts: values of any size, however tiny or large, name the
// same surface as their signs.
TEST(QuadricClassification, OnlyTheSignsOfTheNumbersCount) {
    const struct {
        int form;
        std::array<double, 4> values;
        const char16_t* name;
    } cases[] = {
        {1, {1e-300, 2e300, -5e-320, -1e308}, u"Two-sheeted hyperboloid"},
        {1, {123456.789, 0, -0.001, 1e-9}, u"Hyperbolic cylinder"},
        {1, {-0.0, 0, 0, 0}, u"None result"},   // a negative zero is zero
        {2, {3e200, 7e-200, -1e-300, -4}, u"Elliptic paraboloid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(ClassifyQuadric(c.form, c.values).Name, QString::fromUtf16(c.name));
    }
}

}  // namespace
}  // namespace kv
