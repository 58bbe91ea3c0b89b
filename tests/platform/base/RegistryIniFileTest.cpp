#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/base/Error.h"
#include "platform/base/RegistryIniFile.h"

namespace kv {
namespace {

class RegistryIniFileTest : public ::testing::Test {
protected:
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
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\software\\kalvoriaeng40sw"), false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QString()), QString());
    reg.WriteString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QStringLiteral("4.00"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("version"), QStringLiteral("versionup"), QString()), "4.00");
    EXPECT_EQ(FileBytes(), "[Software\\KalvoriaEng40SW]\r\n\r\n[Software\\KalvoriaEng40SW\\Version]\r\nVersionUp=4.00\r\n");
    reg.CloseKey();
    // A key that only has subkeys exists too.
    RegistryIniFile other;
    EXPECT_TRUE(other.OpenKey(QStringLiteral("\\Software"), false));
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
    EXPECT_EQ(reg.ReadString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QStringLiteral("d")), "d");
}

TEST(RegistryFile, DefaultsToTheUsersConfigFolder) {
    SetRegistryFile(QString());
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty()) {
        EXPECT_EQ(RegistryFile(), config + QStringLiteral("/Kalvoria/registry.ini"));
    }
    EXPECT_TRUE(RegistryFile().endsWith(QStringLiteral("/Kalvoria/registry.ini")));
}

}  // namespace
}  // namespace kv
