// The lines of the point-list file: written in the general number format,
// read back only when the whole file is a point list.
#include <gtest/gtest.h>

#include "platform/base/FormatSettings.h"
#include "platform/base/TextFiles.h"
#include "topics/geometry/PolygonPointListFile.h"

namespace kv {
namespace {

QStringList ExampleLines() {
    QStringList lines{QStringLiteral("-12"), QStringLiteral("-4"), QStringLiteral("2")};
    for (int k = 0; k < 9; ++k) lines << QStringLiteral("0");
    lines << QStringLiteral("2") << QStringLiteral("4") << QStringLiteral("10");
    for (int k = 0; k < 9; ++k) lines << QStringLiteral("0");
    lines << QStringLiteral("3");
    return lines;
}

TEST(PointListFile, WritesTwentyFiveLinesInTheGeneralFormat) {
    FormatSettings.DecimalSeparator = u'.';
    std::array<long double, 24> values{};
    values[0] = -12, values[1] = -4, values[2] = 2, values[12] = 2, values[13] = 4, values[14] = 10;
    const QStringList lines = PointListFileLines(values, 3);
    EXPECT_EQ(lines, ExampleLines());
    // The bytes of the file: each line ended by CR LF, as computed by hand.
    EXPECT_EQ(EncodeTextLines(lines),
              QByteArray("-12\r\n-4\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n4\r\n10\r\n0\r\n0\r\n"
                         "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n3\r\n"));
    values[3] = 2.5L, values[4] = -0.125L, values[5] = 99999.999L;
    const QStringList more = PointListFileLines(values, 12);
    EXPECT_EQ(more[3], QStringLiteral("2.5"));
    EXPECT_EQ(more[4], QStringLiteral("-0.125"));
    EXPECT_EQ(more[5], QStringLiteral("99999.999"));
    FormatSettings.DecimalSeparator = u',';
    EXPECT_EQ(PointListFileLines(values, 12)[3], QStringLiteral("2,5"));
    FormatSettings.DecimalSeparator = u'.';
}

TEST(PointListFile, ReadsTheTextsAndHoldsTheCountInItsRange) {
    FormatSettings.DecimalSeparator = u'.';
    struct Case {
        const char* count;
        int expected;
    };
    constexpr Case kCounts[] = {{"3", 3}, {"15", 12}, {"2", 3}, {" 7 ", 7}, {"-4", 3}};
    for (const Case& c : kCounts) {
        SCOPED_TRACE(c.count);
        QStringList lines = ExampleLines();
        lines[24] = QString::fromLatin1(c.count);
        PointListContent content;
        ASSERT_TRUE(ReadPointListLines(lines, 3, 12, content));
        EXPECT_EQ(content.Count, c.expected);
        EXPECT_EQ(content.Texts[0], QStringLiteral("-12"));
        EXPECT_EQ(content.Texts[14], QStringLiteral("10"));
    }
    // A value written with the other separator reads in the program's.
    QStringList comma = ExampleLines();
    comma[1] = QStringLiteral(" 2,5 ");
    PointListContent content;
    ASSERT_TRUE(ReadPointListLines(comma, 3, 12, content));
    EXPECT_EQ(content.Texts[1], QStringLiteral("2.5"));
}

TEST(PointListFile, ADamagedFileIsRefusedAndChangesNothing) {
    FormatSettings.DecimalSeparator = u'.';
    struct Case {
        const char* what;
        int line;            // -1: the lines are cut to `keep`
        const char* text;
        int keep;
    };
    const Case kCases[] = {
        {"empty", -1, "", 0},
        {"cut short", -1, "", 24},
        {"a line too many", 25, "0", 26},
        {"a letter", 5, "x", 25},
        {"an empty coordinate", 13, "", 25},
        {"beyond the edits", 0, "100000", 25},
        {"an overflowing number", 2, "1E4000", 25},
        {"a count with decimals", 24, "8.0", 25},
        {"a count that is no number", 24, "three", 25},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QStringList lines = ExampleLines();
        if (c.keep > 25) lines << QStringLiteral("0");
        if (c.line >= 0 && c.line < lines.size()) lines[c.line] = QString::fromLatin1(c.text);
        while (lines.size() > c.keep) lines.removeLast();
        PointListContent content;
        content.Count = 9;
        content.Texts[0] = QStringLiteral("kept");
        EXPECT_FALSE(ReadPointListLines(lines, 3, 12, content));
        EXPECT_EQ(content.Count, 9);
        EXPECT_EQ(content.Texts[0], QStringLiteral("kept"));
    }
}

}  // namespace
}  // namespace kv
