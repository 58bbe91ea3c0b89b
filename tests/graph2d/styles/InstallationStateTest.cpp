// The reset of the 2D graph settings to their installation values: the files
// it writes from nothing, byte for byte against files built independently
// from the tables of installation values (data/Installed*.ini, written by a
// small script of our own, not by this program); the same bytes again after
// the settings were changed; the keys it leaves alone; the appearance in
// memory; and a colour file that cannot be written.
#include <gtest/gtest.h>

#include <QFile>

#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/GlobalGraphSettings.h"
#include "graph2d/styles/InstallationState.h"
#include "platform/base/Error.h"
#include "platform/base/IniFile.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(KV_TESTS_SOURCE_DIR "/graph2d/styles/data/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class InstallationState : public ::testing::Test {
protected:
    void SetUp() override {
        GraphFontSize = 12;
        GraphFontName = QStringLiteral("Liberation Serif");
        GraphFontColor = clNavy;
        GraphPenStyle = 1;
        GraphPenColor = clRed;
        GraphAxisColor = clGreen;
        GraphMainColor = clYellow;
        GraphXAxisText = QStringLiteral("t");
        GraphYAxisText = QStringLiteral("s");
        AxisResolutionMode = 1;
        GraphShowAxes = 0;
        LinearScaling = 1;
        GraphTextBold = 0;
    }
    QString Path(const char* name) const { return folder.Path() + QStringLiteral("/") + QString::fromLatin1(name); }
    test::TempProgramFolder folder;
};

TEST_F(InstallationState, WritesTheInstalledFilesFromNothingAndTheAppearanceInMemory) {
    struct Case {
        std::uint8_t decimalComma;
        const char* expected;
    };
    for (const Case c : {Case{0, "InstalledGraphPoint.ini"}, Case{1, "InstalledGraphComma.ini"}}) {
        SCOPED_TRACE(c.expected);
        const QString globalPath = Path(c.expected), colourPath = Path("Col.ini");
        QFile::remove(colourPath);
        IniFile global(globalPath), colours(colourPath);
        ResetGraphSettingsToInstallation(&global, &colours, c.decimalComma);
        EXPECT_EQ(Bytes(globalPath), Fixture(c.expected));
        EXPECT_EQ(Bytes(colourPath), Fixture("InstalledColours.ini"));
    }
    EXPECT_EQ(GraphFontSize, 8);
    EXPECT_EQ(GraphFontName, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(GraphFontColor, 0);
    EXPECT_EQ(GraphPenStyle, 2);
    EXPECT_EQ(GraphPenColor, 8421504);
    EXPECT_EQ(GraphAxisColor, 255);
    EXPECT_EQ(GraphMainColor, 16777215);
    EXPECT_EQ(GraphXAxisText, QStringLiteral("X"));
    EXPECT_EQ(GraphYAxisText, QStringLiteral("Y"));
    EXPECT_EQ(AxisResolutionMode, 3);
    EXPECT_EQ(GraphShowAxes, 1);
    EXPECT_EQ(LinearScaling, 0);
    // The bold switch keeps its value in memory although the file says bold.
    EXPECT_EQ(GraphTextBold, 0);
}

// The settings of a first start, changed through the settings dialog's store
// and in the colour file, come back to the very bytes a reset of the
// unchanged files gives; keys outside the reset keep their values.
TEST_F(InstallationState, RestoresTheSameBytesWhateverWasChangedBefore) {
    LoadGlobalSettings();
    ASSERT_NE(GlobalIni, nullptr);
    ASSERT_NE(ColIni, nullptr);
    const QString globalPath = GlobalIni->FileName(), colourPath = ColIni->FileName();
    const QByteArray firstGlobal = Bytes(globalPath), firstColours = Bytes(colourPath);
    ResetGraphSettingsToInstallation(GlobalIni.get(), ColIni.get(), 0);
    const QByteArray resetGlobal = Bytes(globalPath), resetColours = Bytes(colourPath);
    ASSERT_NE(resetGlobal, firstGlobal);
    ASSERT_NE(resetColours, firstColours);

    GlobalGraphEntries changed;
    changed.ranges = {QStringLiteral("-4"), QStringLiteral("6"), QStringLiteral("9"), QStringLiteral("-1"),
                      QString(), QString(), QString(), QString(), QString(), QString()};
    changed.resolution = 0;
    changed.stepWidth = 11;
    changed.xText = QStringLiteral("time");
    changed.yText = QStringLiteral("way");
    changed.bold = false;
    ASSERT_FALSE(StoreGlobalGraphEntries(changed, GlobalIni.get(), 0));
    GlobalIni->WriteString(QStringLiteral("Objekt"), QStringLiteral("HelplineCol"), QStringLiteral("255"));
    GlobalIni->WriteString(QStringLiteral("Anfasser"), QStringLiteral("Art"), QStringLiteral("KR"));
    GlobalIni->WriteBool(QStringLiteral("Anfasser"), QStringLiteral("Fill"), true);
    GlobalIni->WriteString(QStringLiteral("Graph"), QStringLiteral("FangSchnitt"), QStringLiteral("12"));
    struct Key {
        const char* section;
        const char* key;
        const char* value;
    };
    constexpr Key kColourChanges[] = {
        {"BF22", "Fill", "255"},      {"BF47", "Fill1", "0"},     {"BGZ", "KoordCol", "0"},
        {"U10", "Color24", "65535"},  {"U10", "Style7", "1"},     {"U99", "TextZeig", "0"},
        {"U70", "Fill2", "8421504"},  {"UKD", "Bold3", "1"},      {"OBO", "KoordSkal", "1"},
    };
    for (const Key& k : kColourChanges)
        ColIni->WriteString(QString::fromLatin1(k.section), QString::fromLatin1(k.key), QString::fromLatin1(k.value));
    ResetGraphSettingsToInstallation(GlobalIni.get(), ColIni.get(), 0);
    // The snap range is no part of the reset: the only difference left.
    EXPECT_EQ(IniReadString(GlobalIni, QStringLiteral("Graph"), QStringLiteral("FangSchnitt")), QStringLiteral("12"));
    GlobalIni->WriteString(QStringLiteral("Graph"), QStringLiteral("FangSchnitt"), QStringLiteral("8"));
    EXPECT_EQ(Bytes(globalPath), resetGlobal);
    EXPECT_EQ(Bytes(colourPath), resetColours);

    // The area fill of U108 gets no reset value: a changed one stays.
    ColIni->WriteString(QStringLiteral("U108"), QStringLiteral("Fill"), QStringLiteral("255"));
    ResetGraphSettingsToInstallation(GlobalIni.get(), ColIni.get(), 0);
    EXPECT_EQ(ColIni->ReadString(QStringLiteral("U108"), QStringLiteral("Fill"), QString()), QStringLiteral("255"));
}

// A colour file that cannot be read is never written: the reset stops at its
// first own write, after Global.ini is done, and the file stays as it was.
TEST_F(InstallationState, AColourFileThatCannotBeWrittenStopsTheResetAndStaysAsItWas) {
    const QString globalPath = Path("Global.ini"), colourPath = Path("Col.ini");
    folder.WriteFile(QStringLiteral("Col.ini"), QByteArray(kMaxSettingsFileBytes + 10, 'x'));
    const QByteArray before = Bytes(colourPath);
    IniFile global(globalPath), colours(colourPath);
    EXPECT_THROW(ResetGraphSettingsToInstallation(&global, &colours, 0), InOutError);
    EXPECT_EQ(Bytes(colourPath), before);
    EXPECT_EQ(Bytes(globalPath), Fixture("InstalledGraphPoint.ini"));
    // Linear scaling, the reset's last step, is not reached.
    EXPECT_EQ(LinearScaling, 1);
}

}  // namespace
}  // namespace kv
