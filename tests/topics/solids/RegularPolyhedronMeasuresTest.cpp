// Measures of the five regular polyhedra against values from other forms of
// the formulas (icosahedron inradius phi^2 a / 2 sqrt 3, dodecahedron
// circumradius sqrt 3 phi a / 2, ...), written as the result labels show them.
#include <gtest/gtest.h>

#include "core/formula/FormulaText.h"
#include "topics/solids/RegularPolyhedronMeasures.h"

namespace kv {
namespace {

// Expected values are texts, so rounding and formatting are tested along with the formulas.
// `counts` holds vertices, edges, faces, vertices per face and edges per vertex, in that order.
struct MeasureCase {
    int item;
    long double edge;
    const char* expected[4];   // volume, area, inradius, circumradius
    const char* counts[5];
    const char16_t* angle;
};

constexpr MeasureCase kCases[] = {
    {0, 5, {"14.73139", "43.30127", "1.02062", "3.06186"}, {"4", "6", "4", "3", "3"}, u"70\u00B0 32\u00B4"},
    {1, 3, {"12.72792", "31.17691", "1.22474", "2.12132"}, {"6", "12", "8", "3", "4"}, u"109\u00B0 28\u00B4"},
    {2, 9999, {"999700029999", "599880006", "4999.5", "8659.38801"}, {"8", "12", "6", "4", "3"}, u"90\u00B0"},
    {3, 8, {"1117.02784", "554.25626", "6.04609", "7.60845"}, {"12", "30", "20", "3", "5"}, u"138\u00B0 11\u00B4"},
    {4, 1, {"7.66312", "20.64573", "1.11352", "1.40126"}, {"20", "30", "12", "5", "3"}, u"116\u00B0 34\u00B4"},
    {4, 7, {"2628.4498", "1011.64071", "7.79461", "9.80881"}, {"20", "30", "12", "5", "3"}, u"116\u00B0 34\u00B4"},
    {2, 0, {"0", "0", "0", "0"}, {"8", "12", "6", "4", "3"}, u"90\u00B0"},
};

TEST(RegularPolyhedronMeasures, TableOfSolids) {
    for (const MeasureCase& c : kCases) {
        // Names item and edge in a failure message, since the solids share one test and the
        // dodecahedron and hexahedron occur twice.
        SCOPED_TRACE(testing::Message() << "item " << c.item << " edge " << static_cast<double>(c.edge));
        const RegularPolyhedronMeasures m = MeasureRegularPolyhedron(c.item, c.edge);
        EXPECT_EQ(FormatResultNumber(true, m.Volume), QString::fromLatin1(c.expected[0]));
        EXPECT_EQ(FormatResultNumber(true, m.Area), QString::fromLatin1(c.expected[1]));
        EXPECT_EQ(FormatResultNumber(true, m.Inradius), QString::fromLatin1(c.expected[2]));
        EXPECT_EQ(FormatResultNumber(true, m.Circumradius), QString::fromLatin1(c.expected[3]));
        EXPECT_EQ(m.Vertices, QString::fromLatin1(c.counts[0]));
        EXPECT_EQ(m.Edges, QString::fromLatin1(c.counts[1]));
        EXPECT_EQ(m.Faces, QString::fromLatin1(c.counts[2]));
        EXPECT_EQ(m.VerticesPerFace, QString::fromLatin1(c.counts[3]));
        EXPECT_EQ(m.EdgesPerVertex, QString::fromLatin1(c.counts[4]));
        EXPECT_EQ(m.Angle, QString::fromUtf16(c.angle));
    }
}

}  // namespace
}  // namespace kv
