// The five files of a formula library: their names, reading in both decimal
// forms, refusing damaged files, writing without losing the previous file,
// and the two example libraries.
#include "topics/numbers/FormulaLibraryFiles.h"

#include <gtest/gtest.h>

#include "core/settings/ProgramFolder.h"
#include "platform/base/FileSave.h"
#include "platform/base/MessageBox.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// The cut is by count, not by looking for a dot: "/f/lib.txt" loses "txt" and gains "fmf", but
// "/f/mine" has no extension, so it loses "ine" and becomes "/f/mfmv". A caller must therefore
// pass a name that already ends in a three-letter extension.
TEST(FormulaLibraryFiles, TheLastThreeCharactersGiveWayToTheFiveExtensions) {
    EXPECT_EQ(LibraryFilePaths(QStringLiteral("/f/Formbibl.fmv")),
              (std::array<QString, 5>{"/f/Formbibl.fmv", "/f/Formbibl.fmw", "/f/Formbibl.fmt", "/f/Formbibl.fmf",
                                      "/f/Formbibl.fmk"}));
    EXPECT_EQ(LibraryFilePaths(QStringLiteral("/f/lib.txt"))[3], QStringLiteral("/f/lib.fmf"));
    EXPECT_EQ(LibraryFilePaths(QStringLiteral("/f/mine"))[0], QStringLiteral("/f/mfmv"));
}

// Gives each test its own temporary folder for the library files and a record of the message boxes
// shown, so a test can check both what reached the disk and what the user was told.
class LibraryFileReading : public testing::Test {
protected:
    QString Path(const char* name) const { return folder_.Path() + u'/' + QString::fromLatin1(name); }
    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
};

TEST_F(LibraryFileReading, ReadsLinesWithTheLocalesSeparator) {
    folder_.WriteFile(QStringLiteral("lib.fmw"), QByteArrayLiteral("9,81\r\n0,4\r\n24\r\n"));
    QStringList lines;
    {
        // The same bytes are read twice. With a point as separator the commas in the file turn
        // into points, with a comma they stay.
        test::ScopedDecimalSeparator point(u'.');
        ASSERT_TRUE(ReadLibraryFile(Path("lib.fmw"), lines));
        EXPECT_EQ(lines, (QStringList{"9.81", "0.4", "24"}));
    }
    {
        test::ScopedDecimalSeparator comma(u',');
        // The list still holds the three entries of the first read; getting exactly three again
        // shows that reading replaces the content and does not append.
        ASSERT_TRUE(ReadLibraryFile(Path("lib.fmw"), lines));
        EXPECT_EQ(lines, (QStringList{"9,81", "0,4", "24"}));
    }
    // Texts in the 8-bit code page, as older libraries hold them.
    folder_.WriteFile(QStringLiteral("lib.fmt"), QByteArrayLiteral("Angle [\xB0]\r\n"));
    // A lone B0 byte is not valid UTF-8, so the reader has to fall back to the 8-bit code page to
    // get the degree sign. The text has neither comma nor point, so the separator in force does
    // not matter.
    ASSERT_TRUE(ReadLibraryFile(Path("lib.fmt"), lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("Angle [\u00B0]")});
    EXPECT_TRUE(boxes_.Shown().empty());
}

// A damaged line is named below the reader's message.
TEST_F(LibraryFileReading, AMissingOrDamagedFileIsRefusedWithTheReadersMessage) {
    // The length is given because the text holds a null character; without it the array would end
    // after "B" and the file would have no damage to find.
    folder_.WriteFile(QStringLiteral("binary.fmv"), QByteArray("A\r\nB\0C\r\n", 8));
    // One byte above the limit. The file is refused as a whole, so no line is named in the
    // message.
    folder_.WriteFile(QStringLiteral("huge.fmv"), QByteArray(kMaxLibraryFileBytes + 1, 'A'));
    const struct {
        const char* name;
        const char* line;
    } cases[] = {{"missing.fmv", ""}, {"binary.fmv", "\r\nLine 2 holds a control character."}, {"huge.fmv", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old entry must be gone after a refusal, so a caller never takes earlier lines for
        // the content of the refused file.
        QStringList lines{"left over"};
        // The record of boxes grows over the cases, so each case counts from its own start and
        // must add exactly one.
        const std::size_t before = boxes_.Shown().size();
        EXPECT_FALSE(ReadLibraryFile(Path(c.name), lines));
        EXPECT_TRUE(lines.isEmpty());
        ASSERT_EQ(boxes_.Shown().size(), before + 1);
        EXPECT_EQ(boxes_.Shown().back().Text, QStringLiteral("File ") + Path(c.name) +
                                                  QStringLiteral(" is missing or damaged !") + QString::fromLatin1(c.line));
    }
}

TEST_F(LibraryFileReading, WritesTheFiveListsAndReadsThemBack) {
    LibraryLists lists;
    lists[kLibNames] = {"ALPHA", "G"};
    lists[kLibValues] = {"30", "9.81"};
    // The empty last entry has to come back as an entry of its own, or the texts would be one
    // short of the names.
    lists[kLibVariableTexts] = {QStringLiteral("Angle [\u00B0]"), ""};
    lists[kLibFormulae] = {"M = \tF*R*SIN(ALPHA)"};
    lists[kLibFormulaTexts] = {" "};
    WriteLibraryFiles(Path("lib.fmv"), lists);
    EXPECT_EQ(folder_.ReadFile(QStringLiteral("lib.fmv")), QByteArrayLiteral("ALPHA\r\nG\r\n"));
    EXPECT_EQ(folder_.ReadFile(QStringLiteral("lib.fmf")), QByteArrayLiteral("M = \tF*R*SIN(ALPHA)\r\n"));
    const std::array<QString, 5> paths = LibraryFilePaths(Path("lib.fmv"));
    // Paths and lists share one index order: paths[k] is the file of lists[k].
    for (std::size_t k = 0; k < paths.size(); ++k) {
        QStringList read;
        ASSERT_TRUE(ReadLibraryFile(paths[k], read));
        EXPECT_EQ(read, lists[k]) << k;
    }
}

TEST_F(LibraryFileReading, AFailedWriteKeepsThePreviousFile) {
    folder_.WriteFile(QStringLiteral("lib.fmv"), QByteArrayLiteral("A\r\n"));
    LibraryLists lists;
    // 200 characters plus the line break exceed the 64 bytes allowed below, so the write fails.
    lists[kLibNames] = {QString(200, u'X')};
    {
        test::ScopedFileSizeLimit limit(64);
        EXPECT_THROW(WriteLibraryFiles(Path("lib.fmv"), lists), SaveError);
    }
    EXPECT_EQ(folder_.ReadFile(QStringLiteral("lib.fmv")), QByteArrayLiteral("A\r\n"));
    // The failure is only thrown; telling the user is left to the caller.
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST(FormulaLibraryLists, ShortListsArePaddedToTheirNames) {
    LibraryLists lists;
    lists[kLibNames] = {"A", "B", "C"};
    lists[kLibValues] = {"1"};
    // One text more than there are names: a longer list is not cut.
    lists[kLibVariableTexts] = {"a", "b", "c", "d"};
    lists[kLibFormulae] = {"Y = \tA", "Z = \tB"};
    PadLibraryLists(lists);
    EXPECT_EQ(lists[kLibValues], (QStringList{"1", "", ""}));
    EXPECT_EQ(lists[kLibVariableTexts], (QStringList{"a", "b", "c", "d"}));
    // Missing formula texts become a single blank, whereas missing values become empty strings.
    EXPECT_EQ(lists[kLibFormulaTexts], (QStringList{" ", " "}));
}

TEST(FormulaLibraryExamples, AreWrittenWithTheLocalesSeparator) {
    {
        test::ScopedDecimalSeparator comma(u',');
        const LibraryLists physics = PhysicsExample();
        EXPECT_EQ(physics[kLibNames], (QStringList{"ALPHA", "F", "G", "H", "I", "M", "R", "U", "V"}));
        EXPECT_EQ(physics[kLibValues], (QStringList{"30", "700", "9,81", "100", "0,4", "990", "2,55", "24", "12"}));
        EXPECT_EQ(physics[kLibVariableTexts].front(), QStringLiteral("Angle [\u00B0]"));
        EXPECT_EQ(physics[kLibFormulae], (QStringList{"R = \tU/I", "M = \tF*R*SIN(ALPHA)", "V = \t(2*G*H)^0,5",
                                                      "E = \t1/2*M*V^2"}));
        EXPECT_EQ(physics[kLibFormulaTexts], (QStringList{"Resistor [Ohm]", "Torque [Nm]", "Velocity of fall [m/s]",
                                                          "Energy [J]"}));
        const LibraryLists maths = MathematicsExample();
        EXPECT_EQ(maths[kLibFormulae][1], QStringLiteral("Y  = \t-P/2+((P/2)^2-Q)^0,5"));
        EXPECT_EQ(maths[kLibValues].back(), QStringLiteral("3,35"));
    }
    test::ScopedDecimalSeparator point(u'.');
    const LibraryLists maths = MathematicsExample();
    EXPECT_EQ(maths[kLibNames], (QStringList{"A", "AX", "AY", "AZ", "B", "P", "Q", "X"}));
    EXPECT_EQ(maths[kLibValues], (QStringList{"5", "10", "30", "40", "3", "6", "3", "3.35"}));
    EXPECT_EQ(maths[kLibVariableTexts],
              (QStringList{"Length a", "Component ax", "Component ay", "Component az", "Length b", " ", " ", " "}));
    EXPECT_EQ(maths[kLibFormulae],
              (QStringList{"C^2 = \tA^2+B^2", "Y  = \t-P/2+((P/2)^2-Q)^0.5", "|A| = \t(AX)^2+(AY)^2+(AZ)^2",
                           "Y  = \t(-(A)-((-B)^A)+(A-(-B)^3)^2)/(B*(-1))-(2*(-2/(2+(-5*A))))",
                           "Y  = \t-(SINH(X))+LOG(A^(COS(X)^2))-5*ARCTAN(X)"}));
    EXPECT_EQ(maths[kLibFormulaTexts], (QStringList{"Pythagoras", "1st result of quadr. equation",
                                                    "Abs. value of vector", "Operations with parenthesis", ""}));
    // The same call gave "9,81" under the comma above, so the example has to be built with the
    // separator in force at each call, not kept from the first one.
    EXPECT_EQ(PhysicsExample()[kLibValues][2], QStringLiteral("9.81"));
}

}  // namespace
}  // namespace kv
