/*
 * Drives RegistryIniFile against an ini file in a temporary folder and checks the values read back
 * as well as the exact bytes on disk. The path of that file is state outside the objects, set
 * through SetRegistryFile, so the fixture points it into a fresh folder before each of its tests
 * and resets it afterwards. The last test does without the fixture because it needs the default
 * path, which follows the current directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/base/Error.h"
#include "platform/base/RegistryIniFile.h"

namespace kv {
namespace {

class RegistryIniFileTest : public ::testing::Test {
protected:
    // Only dir_ itself exists at this point, so a test that writes also shows that the missing reg
    // folder gets made.
    void SetUp() override { SetRegistryFile(dir_.filePath(QStringLiteral("reg/registry.ini"))); }
    void TearDown() override { SetRegistryFile(QString()); }
    QByteArray FileBytes() const {
        QFile f(RegistryFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

TEST_F(RegistryIniFileTest, KeysAreCreatedOpenedAndHoldValuesOfSubkeys) {
    RegistryIniFile reg;
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("\\Software\\KalvoriaEng40SW"), false));
    EXPECT_FALSE(QFile::exists(RegistryFile()));
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\KalvoriaEng40SW"), true));
    reg.CloseKey();
    // Key and value names match without regard to case, while the file keeps the spelling used at
    // creation, as the byte comparison below shows.
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\software\\kalvoriaeng40sw"), false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QString()), QString());
    reg.WriteString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QStringLiteral("4.00"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("version"), QStringLiteral("versionup"), QString()), "4.00");
    EXPECT_EQ(FileBytes(), "[Software\\KalvoriaEng40SW]\r\n\r\n[Software\\KalvoriaEng40SW\\Version]\r\nVersionUp=4.00\r\n");
    reg.CloseKey();
    // A key that only has subkeys exists too.
    RegistryIniFile other;
    EXPECT_TRUE(other.OpenKey(QStringLiteral("\\Software"), false));
    // With no leading backslash the name is looked up below the key already open, here Software.
    EXPECT_TRUE(other.OpenKey(QStringLiteral("KalvoriaEng40SW"), false));
    EXPECT_EQ(other.CurrentPath(), "Software\\KalvoriaEng40SW");
}

TEST_F(RegistryIniFileTest, AKeyThatCannotBeWrittenRaisesARegistryError) {
    QFile blocker(dir_.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SetRegistryFile(dir_.filePath(QStringLiteral("file/registry.ini")));   // its folder is a file
    RegistryIniFile reg;
    EXPECT_THROW(reg.OpenKey(QStringLiteral("\\Software\\KalvoriaEng40SW"), true), RegistryError);
    EXPECT_THROW(reg.WriteString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QStringLiteral("4.00")),
                 RegistryError);
    // Reading does not throw here; it falls back to the default d.
    EXPECT_EQ(reg.ReadString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QStringLiteral("d")), "d");
}

// The record lives in the program folder (the current directory) beside the
// settings files, whoever starts the program.
TEST(RegistryFile, DefaultsToTheSettingsFolderOfTheProgramFolder) {
    QTemporaryDir folder;
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    SetRegistryFile(QString());
    EXPECT_EQ(RegistryFile(), QDir::currentPath() + QStringLiteral("/IniFiles/registry.ini"));
    RegistryIniFile reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\KalvoriaEng40SW"), true));
    reg.WriteString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QStringLiteral("4.00"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("IniFiles/registry.ini"))));
    // The current directory belongs to the whole process, and folder is deleted at the end of this
    // scope.
    QDir::setCurrent(old);
}

}  // namespace
}  // namespace kv
