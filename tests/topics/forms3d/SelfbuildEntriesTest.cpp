// The self-built lines and points without the window: the list texts, the
// range of the Graph command, the files and their refusals, the listing and
// the prepared examples.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/TextFiles.h"
#include "support/TestHooks.h"
#include "topics/forms3d/SelfbuildEntries.h"

namespace kv {
namespace {

// Feeds small hand-made lists straight to the self-built functions and compares texts, ranges,
// files and examples with fixed results. Lines turns rows of texts into lists kept by coordinate,
// so Values[k][i] is coordinate k of entry i, and kTwoLines is the constant sample that several
// tests share. The file tests write and read inside the temporary folder of their fixture. The
// decimal separator is global state: tests that depend on it set DecimalComma to 0 first and then
// switch to a comma with a scoped object.
SelfbuildLists Lines(std::initializer_list<QStringList> entries) {
    SelfbuildLists lists;
    for (const QStringList& e : entries) lists.Append(e);
    return lists;
}

// The first entry starts and ends in the same point. The lists accept that, since the refusal of
// such a segment belongs to the window's commands, and its 3.000 is the largest coordinate, which
// the range test relies on.
const SelfbuildLists kTwoLines = Lines({{"1.000", "2.000", "3.000", "1.000", "2.000", "3.000"},
                                        {"-1.000", "-1.000", "-1.000", "-1.000", "1.000", "-1.000"}});

// The third argument is the shown number, kept apart from the entry's index. Number 4 gives P4 for
// a point, but P8 and P9 for a line, which uses up two point numbers: 2 * 4 and 2 * 4 + 1.
TEST(SelfbuildEntries, ListTextsOfTheThreeKinds) {
    struct Case {
        bool lines;
        SelfbuildTextKind kind;
        const char* text;
    };
    // The blanks before 1.000 and after 5.000 show which kinds strip the values: a line from a
    // file loses them, while the other line texts and all three point texts keep them.
    const SelfbuildLists padded = Lines({{" 1.000", "2.000", "3.000", "4.000", "5.000 ", "6.000"}});
    const Case cases[] = {
        {true, SelfbuildTextKind::Numbered, "Line from P8 : ( 1.000 | 2.000 | 3.000)\t   to P9 :  (4.000 | 5.000  | 6.000)"},
        {true, SelfbuildTextKind::Renumbered,
         "Line from P8 : ( 1.000 | 2.000 | 3.000)\t   to P9 :  (4.000 | 5.000  | 6.000)"},
        {true, SelfbuildTextKind::FromFile, "Line from P8 : (1.000 | 2.000 | 3.000)\t   to P9:  (4.000 | 5.000 | 6.000)"},
        {false, SelfbuildTextKind::Numbered, "Point P4 : ( 1.000 | 2.000 | 3.000)"},
        {false, SelfbuildTextKind::Renumbered, " P4 : ( 1.000 | 2.000 | 3.000)"},
        {false, SelfbuildTextKind::FromFile, " P4 : ( 1.000 | 2.000 | 3.000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SelfbuildEntryText(padded, 0, 4, c.lines, c.kind), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(SelfbuildEntryTexts(kTwoLines, true, SelfbuildTextKind::Numbered)[1],
              QStringLiteral("Line from P2 : (-1.000 | -1.000 | -1.000)\t   to P3 :  (-1.000 | 1.000 | -1.000)"));
}

TEST(SelfbuildEntries, RangeOfTheGraphCommand) {
    DecimalComma = 0;
    const SelfbuildLists origin = Lines({{"0.000", "0.000", "0.000"}});
    // The typed "5" must have no effect here because the third argument, which turns the typed
    // range on, is false.
    EXPECT_DOUBLE_EQ(SelfbuildSceneRange(origin, false, false, QStringLiteral("5")).Extent, 0);
    // the end points count only in the lines mode
    EXPECT_DOUBLE_EQ(SelfbuildSceneRange(kTwoLines, true, false, {}).Extent, 3);
    const SelfbuildLists far = Lines({{"0.000", "0.000", "2.500"}});
    const SelfbuildRange typed = SelfbuildSceneRange(far, false, true, QStringLiteral("   4.00"));
    EXPECT_DOUBLE_EQ(typed.Extent, 4);
    EXPECT_FALSE(typed.Raised);
    // A typed range below the largest coordinate is replaced by that coordinate plus 0.01: 2.5
    // becomes 2.51, and RangeText carries it with three decimals. The typed 4 above was large
    // enough and stayed.
    const SelfbuildRange raised = SelfbuildSceneRange(far, false, true, QStringLiteral("   1.00"));
    EXPECT_DOUBLE_EQ(raised.Extent, 2.51);
    EXPECT_TRUE(raised.Raised);
    EXPECT_EQ(raised.RangeText, QStringLiteral("2.510"));
    EXPECT_THROW(SelfbuildSceneRange(Lines({{"1.0", "x", "2.0"}}), false, false, {}), ConvertError);
}

class SelfbuildFiles : public ::testing::Test {
protected:
    QString Path(const char* name) const { return folder.Path() + u'/' + QString::fromLatin1(name); }
    // Bytes go out unchanged, so a test controls the line ends itself. A failed ASSERT here leaves
    // just this helper, not the test that called it.
    void Write(const char* name, const QByteArray& bytes) {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    test::TempProgramFolder folder;
};

TEST_F(SelfbuildFiles, ALineIsWrittenWithBlanksAndReadBack) {
    DecimalComma = 0;
    const SelfbuildLists one = Lines({{"-1.000", "-1.000", "-1.000", "-1.000", "1.000", "-1.000"}});
    WriteSelfbuildLines(Path("one.sbf"), one, true);
    QFile f(Path("one.sbf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One blank stands before the first value and one after each value, then CR LF. The blank
    // after the last value matters, because the reader ends a value at a blank.
    EXPECT_EQ(f.readAll(), QByteArray(" -1.000 -1.000 -1.000 -1.000 1.000 -1.000 \r\n"));
    SelfbuildLists read;
    ASSERT_EQ(ReadSelfbuildLines(Path("one.sbf"), true, read), SelfbuildReadResult::Read);
    EXPECT_EQ(read.Values, one.Values);
    // An empty list gives an empty file.
    WriteSelfbuildLines(Path("none.sbp"), {}, false);
    EXPECT_EQ(QFile(Path("none.sbp")).size(), 0);
}

TEST_F(SelfbuildFiles, ReadingFollowsTheLocale) {
    Write("comma.sbp", " 1,500 -2,000 0,250 \r\n\r\n 3,000 4,000 5\n");
    DecimalComma = 0;
    SelfbuildLists read;
    ASSERT_EQ(ReadSelfbuildLines(Path("comma.sbp"), false, read), SelfbuildReadResult::Read);
    // commas become points; the empty line is passed over; the last value
    // without a blank after it is empty
    EXPECT_EQ(read.Values[0], (QStringList{"1.500", "3.000"}));
    EXPECT_EQ(read.Values[1], (QStringList{"-2.000", "4.000"}));
    EXPECT_EQ(read.Values[2], (QStringList{"0.250", ""}));
    EXPECT_TRUE(read.Values[3].isEmpty());
    test::ScopedDecimalSeparator comma(',');
    // The same list object is read into again and holds two entries, not four: a successful read
    // replaces the old content.
    ASSERT_EQ(ReadSelfbuildLines(Path("comma.sbp"), false, read), SelfbuildReadResult::Read);
    EXPECT_EQ(read.Values[0], (QStringList{"1,500", "3,000"}));
}

TEST_F(SelfbuildFiles, DamagedFilesAreRefusedAndChangeNothing) {
    DecimalComma = 0;
    // Three values are the right count for a point, so the length alone, 5 + 300 + 1 = 306
    // characters, has to cause the refusal.
    const QByteArray longLine = " 1 2 " + QByteArray(300, '3') + " \r\n";
    // Each added row is a valid point of 21 bytes, so nothing but the total size can make this
    // file count as damaged.
    QByteArray big;
    while (big.size() <= kMaxSelfbuildFileBytes) big += " 1.000 2.000 3.000 \r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        bool lines;
    };
    const Case cases[] = {
        {"points read as lines", " 1 2 3 \r\n 4 5 6 \r\n", true},
        {"lines read as points", " 1 2 3 4 5 6 \r\n", false},
        {"a value too many", " 1 2 3 4 \r\n", false},
        {"a line of 256 characters", longLine, false},
        {"a file too large", big, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("bad.sbf", c.bytes);
        // Starting from a filled list reveals a reader that clears or partly fills its target
        // before it finds the damage.
        SelfbuildLists read = kTwoLines;
        EXPECT_EQ(ReadSelfbuildLines(Path("bad.sbf"), c.lines, read), SelfbuildReadResult::Damaged);
        EXPECT_EQ(read.Values, kTwoLines.Values);
    }
    SelfbuildLists read;
    EXPECT_EQ(ReadSelfbuildLines(Path("missing.sbf"), true, read), SelfbuildReadResult::CannotOpen);
    // A folder under the file's name exists but cannot be opened as a file, so it is reported like
    // a missing one and not as damaged.
    QDir().mkpath(Path("folder.sbf"));
    EXPECT_EQ(ReadSelfbuildLines(Path("folder.sbf"), true, read), SelfbuildReadResult::CannotOpen);
}

TEST_F(SelfbuildFiles, AFailedWriteKeepsThePreviousFile) {
    const SelfbuildLists one = Lines({{"1.000", "2.000", "3.000"}});
    WriteSelfbuildLines(Path("keep.sbp"), one, false);
    SelfbuildLists many;
    // 200 rows of 21 bytes are 4200 bytes, far above the limit of 100, so the write breaks off.
    // The limit ends with its block, before the old file is read back.
    for (int i = 0; i < 200; ++i) many.Append({"1.000", "2.000", "3.000"});
    {
        test::ScopedFileSizeLimit limit(100);
        EXPECT_THROW(WriteSelfbuildLines(Path("keep.sbp"), many, false), InOutError);
    }
    EXPECT_EQ(ReadTextLines(Path("keep.sbp")), QStringList{QStringLiteral(" 1.000 2.000 3.000 ")});
}

TEST(SelfbuildEntries, PrintedRows) {
    const SelfbuildLists points = Lines({{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}});
    const auto rows = SelfbuildPrintRows(points, false);
    EXPECT_EQ(rows[0], (QStringList{"Point P0 : (1 | 0 | 0)", "Point P1 : (0 | 1 | 0)", "Point P2 : (0 | 0 | 1)"}));
    // Points still fill the second column with one empty text per entry, which keeps both columns
    // equally long for the report.
    EXPECT_EQ(rows[1], QStringList(3, QString()));
    const auto lines = SelfbuildPrintRows(kTwoLines, true);
    EXPECT_EQ(lines[0][1], QStringLiteral("Line from P : (-1.000 | -1.000 | -1.000)"));
    EXPECT_EQ(lines[1][1], QStringLiteral("     to P : (-1.000 | 1.000 | -1.000)"));
}

TEST(SelfbuildEntries, PreparedExamples) {
    DecimalComma = 0;
    struct Case {
        SelfbuildExample example;
        int entries;
        int entry;
        // Point examples give three texts. The remaining pointers are then null, and the comparing
        // loop stops at the first null.
        const char* values[6];
    };
    // A ring has 24 points, 15 degrees apart, and each point gives three lines, so a ring takes 72
    // entries and 288 entries make four rings. In the base circle, entry 6 lies at -180 + 6 * 15 =
    // -90 degrees, hence (0, -0.5, 0).
    const Case cases[] = {
        {SelfbuildExample::Pyramid, 8, 4, {"-1.000", "-1.000", "-1.000", "0.000", "0.000", "1.000"}},
        {SelfbuildExample::House, 24, 16, {"-0.500", "2.000", "2.000", "-0.500", "-1.000", "2.000"}},
        // ring point at -180 degrees: the chord to -165 degrees, the lines to the apex and the centre
        {SelfbuildExample::ConeLines, 288, 0, {"-0.500", "0.000", "0.000", "-0.483", "-0.129", "0.000"}},
        {SelfbuildExample::ConeLines, 288, 1, {"-0.500", "0.000", "0.000", "0.000", "0.000", "1.000"}},
        {SelfbuildExample::ConeLines, 288, 2, {"-0.500", "0.000", "0.000", "0.000", "0.000", "0.000"}},
        // ring 1 starts after the 72 lines of ring 0: radius 0.45 at height 0.1
        {SelfbuildExample::ConeLines, 288, 72, {"-0.450", "0.000", "0.100", "-0.435", "-0.116", "0.100"}},
        {SelfbuildExample::Points, 8, 7, {"-1.000", "-2.000", "-2.000"}},
        {SelfbuildExample::BaseCircle, 24, 6, {"0.000", "-0.500", "0.000"}},
        // the last point: ring 9 at height 0.9, radius 0.05, angle 165 degrees
        {SelfbuildExample::ConePoints, 240, 239, {"-0.048", "0.013", "0.900"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const SelfbuildLists lists = SelfbuildExampleLists(c.example);
        // Stops the test on a wrong count, before the entry index below could run past the end of
        // the lists.
        ASSERT_EQ(lists.Count(), c.entries);
        for (std::size_t k = 0; k < 6 && c.values[k]; ++k)
            EXPECT_EQ(lists.Values[k][c.entry], QString::fromLatin1(c.values[k])) << k;
    }
    test::ScopedDecimalSeparator comma(',');
    // The texts are formed with the separator in force at the call, so entry 16 of the house,
    // -0.500 above, now has a comma.
    EXPECT_EQ(SelfbuildExampleLists(SelfbuildExample::House).Values[0][16], QStringLiteral("-0,500"));
}

}  // namespace
}  // namespace kv
