/*
 * Checks the settings helpers against a small CRLF file on disk: reads, writes that reach the
 * file, writes that cannot be saved, and the making of folders. The fixture writes the file anew
 * for each test, so a write in one test cannot disturb another. A message box script records the
 * warnings, which lets the tests count them.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class SettingsRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        QFile f(dir_.filePath("s.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[S]\r\nError=Error\r\nFehler=Fehler\r\nOne=1\r\nTwo=2\r\nThree= 3 \r\nZero=0\r\n"
                "Minus=-1\r\nAbc=abc\r\nEmpty=\r\nText=Größe\r\n");
        // Closing flushes QFile's buffer, so the IniFile made next finds the whole text on disk.
        f.close();
        ini_ = std::make_unique<IniFile>(dir_.filePath("s.ini"));
    }
    // Declared before ini_ and so destroyed after it; the folder outlives the object bound to a
    // file in it.
    QTemporaryDir dir_;
    std::unique_ptr<IniFile> ini_;
};

TEST_F(SettingsRoutines, ReadStringTreatsErrorAsMissing) {
    struct Case {
        const char* ident;
        QString value;
    };
    const Case cases[] = {{"Error", ""}, {"Missing", ""}, {"Empty", ""}, {"Fehler", "Fehler"},
                          {"Three", "3"}, {"Text", "Größe"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ident);
        // The file spells the section [S], so asking for "s" also checks that section names match
        // in either case.
        EXPECT_EQ(IniReadString(ini_, "s", c.ident), c.value);
    }
    EXPECT_EQ(IniReadString(static_cast<const IniFile*>(nullptr), "S", "One"), QString());
}

TEST_F(SettingsRoutines, ReadBoolIsTrueForPositiveIntegersOnly) {
    struct Case {
        const char* ident;
        bool value;
    };
    // Two shows that the rule is greater than zero, not equal to one; " 3 " counts in spite of its
    // blanks, and text that is no number gives false instead of an error.
    const Case cases[] = {{"One", true},      {"Two", true},    {"Three", true}, {"Zero", false},
                          {"Minus", false},   {"Fehler", false}, {"Abc", false},  {"Empty", false},
                          {"Missing", false}, {"Error", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ident);
        EXPECT_EQ(IniReadBool(ini_, "S", c.ident), c.value);
    }
}

// Writes go to the file; one that cannot be saved raises nothing, is
// reported once in the run, and its values hold in memory.
TEST_F(SettingsRoutines, WritesGoToTheFileAndFailuresAreReportedOnce) {
    IniWriteBool(ini_, "S", "Zero", true);
    IniWriteString(ini_, "New", "Key", "v");
    EXPECT_TRUE(IniReadBool(ini_, "S", "Zero"));
    EXPECT_EQ(ini_->ReadString("S", "Zero", QString()), "1");
    EXPECT_EQ(IniReadString(ini_, "NEW", "key"), "v");

    test::MessageBoxScript boxes;
    // The folder "no" does not exist, so a save of this file fails; the second write below must
    // add no second box.
    std::unique_ptr<IniFile> nowhere = std::make_unique<IniFile>(dir_.filePath("no/such.ini"));
    EXPECT_NO_THROW(IniWriteString(nowhere, "A", "B", "C"));
    EXPECT_NO_THROW(IniWriteBool(nowhere, "A", "On", true));
    EXPECT_EQ(IniReadString(nowhere, "A", "B"), "C");
    EXPECT_TRUE(IniReadBool(nowhere, "A", "On"));
    std::unique_ptr<IniFile> unbound;
    EXPECT_NO_THROW(IniWriteBool(unbound, "A", "B", true));
    EXPECT_FALSE(IniReadBool(unbound, "A", "B"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Warning);
    EXPECT_EQ(boxes.Shown()[0].Text.toStdString(),
              ("The settings file\r\n" + dir_.filePath("no/such.ini") +
               "\r\ncannot be saved: No such file or directory.\r\nThe program goes on with the settings of this "
               "session; changes made now are lost when it ends.")
                  .toStdString());
}

// A settings folder that cannot be made is told once, with the system's
// reason; the saves of the files in it are not told while it is missing, and
// once it is there the files are saved into it.
TEST_F(SettingsRoutines, AFolderThatCannotBeMadeIsToldOnceForAllItsFiles) {
    const QString folder = dir_.filePath("s.ini/IniFiles");   // below a file
    test::MessageBoxScript boxes;
    MakeSettingsFolder(folder);
    MakeSettingsFolder(folder);
    // A save fails here as well, but the folder's warning already covers it, so the box count
    // stays at one.
    IniFile inside(folder + "/Global.ini");
    IniWriteString(&inside, "A", "B", "C");
    EXPECT_EQ(IniReadString(&inside, "A", "B"), "C");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Warning);
    EXPECT_EQ(boxes.Shown()[0].Text.toStdString(),
              ("The settings folder\r\n" + folder +
               "\r\ncannot be made: Not a directory.\r\nThe program goes on with the settings of this "
               "session; changes made now are lost when it ends.")
                  .toStdString());
    // a folder that can be made is made, without a word
    const QString made = dir_.filePath("IniFiles");
    MakeSettingsFolder(made);
    EXPECT_TRUE(QFileInfo(made).isDir());
    IniFile saved(made + "/Global.ini");
    IniWriteString(&saved, "A", "B", "C");
    // A fresh IniFile reads from disk, so the value proves that the save reached the file and not
    // just the memory of saved.
    EXPECT_EQ(IniFile(made + "/Global.ini").ReadString("A", "B", QString()), "C");
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

// Blank and empty text give 0, but "1.5" throws instead of being cut to 1.
TEST(StrToIntOrZero, BlanksGiveZeroAndOtherTextsMustBeIntegers) {
    EXPECT_EQ(StrToIntOrZero("   "), 0);
    EXPECT_EQ(StrToIntOrZero(""), 0);
    EXPECT_EQ(StrToIntOrZero(" 42 "), 42);
    EXPECT_EQ(StrToIntOrZero("-7"), -7);
    EXPECT_THROW(StrToIntOrZero("abc"), ConvertError);
    EXPECT_THROW(StrToIntOrZero("1.5"), ConvertError);
}

}  // namespace
}  // namespace kv
