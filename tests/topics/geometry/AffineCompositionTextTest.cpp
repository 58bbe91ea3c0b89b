// The texts of the composition of affine maps and the point-list file,
// without a window.
#include <gtest/gtest.h>

#include "platform/base/FormatSettings.h"
#include "topics/geometry/AffineCompositionText.h"
#include "topics/geometry/AffinePointFile.h"

namespace kv {
namespace {

// Checks that step lists built by the composition code turn into the right report rows, and that a
// point list survives being written and read back. The builders return plain string lists, and the
// report functions take such a list whole and rebuild their rows from it, so the tests chain the
// two. The point-file test feeds the writer's output to the reader, then damages copies of it one
// line at a time. Number formatting depends on the global FormatSettings, which the tests that
// format numbers reset first.
TEST(AffineCompositionText, OneStepPrintsAsHeadingsCoefficientRowsAndOneSeparator) {
    FormatSettings = TFormatSettings{};
    const QStringList lines = CompositionStepLines(1, {"1", "0.5", "1", "0", "0.5", "-1"},
                                                   {"1", "0", "1", "0", "1", "1"}, {1, 0, 0.5, 0.5, 2.5, -0.5});
    const QString rule(74, u'=');
    EXPECT_EQ(lines, (QStringList{"Transformation T1/1", "", "1\t0.5\t1", "0\t0.5\t-1", "",
                                  "Transformation T2/1", "", "1\t0\t1", "0\t1\t1", "",
                                  "Resulting transformation 1", "", "1.000\t0.500\t2.500", "0.000\t0.500\t-0.500",
                                  "", rule, rule, ""}));
    // The 18 lines shrink to 10 rows: blank lines vanish, a heading moves to the third column, and
    // the two rules merge into one dashed row.
    const TransformationRows rows = TransformationReportRows(lines);
    const QString dashes(70, u'-');
    EXPECT_EQ(rows.First, (QStringList{"", "1", "0", "", "1", "0", "", "1.000", "0.000", dashes}));
    EXPECT_EQ(rows.Second, (QStringList{"", "0.5", "0.5", "", "0", "1", "", "0.500", "0.500", " "}));
    EXPECT_EQ(rows.Third, (QStringList{"Transformation T1/1", "1", "-1", "Transformation T2/1", "1", "1",
                                       "Resulting transformation 1", "2.500", "-0.500", " "}));
}

TEST(AffineCompositionText, CoordinatesGetASeparatorFromTheSecondStepOn) {
    QStringList lines = CoordinateStepHead(1);
    lines << "Point A (1/2)" << "";
    EXPECT_EQ(CoordinateReportRows(lines), (QStringList{"Coordinates after combination 1", "Point A (1/2)"}));
    lines << CoordinateStepHead(2) << "Point A (3/4)" << "";
    EXPECT_EQ(CoordinateReportRows(lines),
              (QStringList{"Coordinates after combination 1", "Point A (1/2)", QString(70, u'-'),
                           "Coordinates after combination 2", "Point A (3/4)"}));
    // A line holding "=" counts as a separator line and does not print.
    EXPECT_EQ(CoordinateReportRows({"a", "x=1", "b"}), (QStringList{"a", "b"}));
}

TEST(AffinePointFile, LinesInTheGeneralFormatAndDamagedFilesRefused) {
    FormatSettings = TFormatSettings{};
    std::array<QString, 24> texts;
    texts.fill(QStringLiteral("  0.000"));
    texts[0] = QStringLiteral("-12.000");
    texts[1] = QStringLiteral(" -4.000");
    texts[2] = QStringLiteral("  2.500");
    texts[12] = QStringLiteral("  2.000");
    const QStringList lines = AffinePointFileLines(texts, 3);
    ASSERT_EQ(lines.size(), kPointFileLines);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"-12", "-4", "2.5", "0"}));
    EXPECT_EQ(lines[12], QStringLiteral("2"));
    EXPECT_EQ(lines[24], QStringLiteral("3"));
    // Reading keeps the shortened text: "  2.500" was written as "2.5" and comes back as "2.5",
    // without padding.
    const auto read = ReadAffinePointFile(lines);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Count, 3);
    EXPECT_EQ(read->Coordinates[2], QStringLiteral("2.5"));
    struct Case {
        const char* name;
        QStringList lines;
    };
    QStringList letters = lines, fraction = lines, huge = lines, big = lines;
    letters[5] = QStringLiteral("abc");
    // 8.0 is a whole number in value, so this case shows that the count is judged by its spelling.
    fraction[24] = QStringLiteral("8.0");
    huge[3] = QStringLiteral("1E4000");
    // Unlike 1E4000, which exceeds the range of a double, this is an ordinary number, and it must
    // still be refused.
    big[4] = QStringLiteral("1234567");
    const Case kCases[] = {{"empty", {}}, {"truncated", lines.mid(0, 24)}, {"letters", letters},
                           {"count with decimals", fraction}, {"1E4000", huge}, {"beyond the edits", big}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadAffinePointFile(c.lines).has_value());
    }
}

}  // namespace
}  // namespace kv
