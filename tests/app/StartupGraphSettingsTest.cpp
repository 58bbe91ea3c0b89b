// The graph settings and style records read at start: the complete read of
// the default files, the stored pen style codes of a record slot, and what a
// damaged value reads as.
#include <gtest/gtest.h>

#include "app/MainWindowFixture.h"
#include "app/StartupGraphSettings.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/management/ConstructionOptions.h"

namespace kv::test {
namespace {

// The settings files of a first start, with the records and values cleared.
class StartupGraphSettings : public ::testing::Test {
protected:
    // The settings are globals that outlive a test. They are loaded first and cleared afterwards,
    // so that what a test finds in the cleared ones comes from its own call of
    // ReadStartupGraphSettings and not from the loading or an earlier test.
    void SetUp() override {
        LoadGlobalSettings();
        GraphStyles = {};
        FillColours = {};
        GraphFillColor = 0;
        GraphFontSize = 0;
        GraphFontName.clear();
        GraphFontColor = 0;
        GraphPenColor = 0;
        GraphXAxisText.clear();
        AxisResolutionMode = 0;
    }
    // As a member it exists before SetUp runs and lasts until the test is over.
    TempProgramFolder folder;
};

TEST_F(StartupGraphSettings, DefaultFilesFillEveryRecordAndColour) {
    ReadStartupGraphSettings();   // nothing fails
    // U10, record 1: all 24 slots
    const TopicGraphStyle& u10 = GraphStyles[1];
    // The slots count from 0 here and from 1 in the file: Color1 of a section is Colors[0], Color5
    // is Colors[4].
    EXPECT_EQ(std::int32_t(u10.Colors[0]), 16711680);
    EXPECT_EQ(std::int32_t(u10.Colors[9]), 255);
    EXPECT_EQ(std::int32_t(u10.Colors[23]), 32768);
    EXPECT_EQ(u10.RasterZeig, 1);
    EXPECT_EQ(u10.KoordZeig, 1);
    // BF1, record 53, read first
    EXPECT_EQ(std::int32_t(GraphStyles[53].Colors[1]), 16711680);
    EXPECT_EQ(std::int32_t(GraphStyles[53].Colors[2]), 32768);
    // U99 "Fill13" is entry 18; U108 "Fill" is entry 46 and the area fill colour.
    EXPECT_EQ(FillColours[18], 65280);
    EXPECT_NE(FillColours[46], 0);
    EXPECT_EQ(GraphFillColor, FillColours[46]);
    // Global.ini defaults
    EXPECT_EQ(HelplinePenStyle, 3);   // stored "2": dash-dot
    EXPECT_EQ(GraphXAxisText, QStringLiteral("X"));
    // SetUp left 0 here, so the 8 can only come from the reading.
    EXPECT_EQ(GraphFontSize, 8);
    EXPECT_EQ(GraphPenStyle, 2);
    EXPECT_EQ(AxisResolutionMode, 3);
}

// One damaged number, in either file, takes its start default; every value
// after it is still read (the customised ones below prove it).
TEST_F(StartupGraphSettings, DamagedValueTakesItsDefaultAndTheReadingGoesOn) {
    struct Case {
        bool colourFile;
        const char* section;
        const char* key;
        const char* value;   // null: the key is removed
    };
    // Three kinds of damage: text that is no number, an empty value and a key that is missing
    // altogether. Each case harms one value while the others stay whole.
    constexpr Case cases[] = {
        {false, "Objekt", "HelplineCol", "abc"},
        {false, "Objekt", "HelplineStyle", ""},
        {false, "Graph", "Fontcolor", "black"},
        {true, "BF1", "Color1", nullptr},
        {true, "BF1", "Style2", "x"},
        {true, "U10", "Color5", "abc"},
        {true, "U69", "Fill", "green"},
    };
    // These five values differ from the defaults and are written once, before the loop, so they
    // must come through in every case. Had the reading stopped at a damaged value, those after it
    // would not show these numbers.
    GlobalIni->WriteString(QStringLiteral("Objekt"), QStringLiteral("RefpktCol"), QStringLiteral("4242"));
    GlobalIni->WriteString(QStringLiteral("Graph"), QStringLiteral("XText"), QStringLiteral("MyAxis"));
    GlobalIni->WriteString(QStringLiteral("Graph"), QStringLiteral("Maincolor"), QStringLiteral("12345"));
    ColIni->WriteString(QStringLiteral("U1"), QStringLiteral("Color1"), QStringLiteral("4343"));
    ColIni->WriteString(QStringLiteral("U108"), QStringLiteral("Fill"), QStringLiteral("4444"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key);
        IniFile* ini = c.colourFile ? ColIni.get() : GlobalIni.get();
        const QString section = QString::fromLatin1(c.section);
        const QString key = QString::fromLatin1(c.key);
        // Kept so that the end of the round can put it back.
        const QString before = ini->ReadString(section, key, QString());
        if (c.value) ini->WriteString(section, key, QString::fromLatin1(c.value));
        else ini->DeleteKey(section, key);
        // Each round starts from cleared records and from values the reading must replace, such as
        // 99 for a colour expected to be 0. Otherwise a result of the round before could pass for
        // a fresh one.
        GraphStyles = {};
        FillColours = {};
        HelplineColor = 99;
        HelplinePenStyle = 0;
        GraphFontColor = 99;
        EXPECT_NO_THROW(ReadStartupGraphSettings());

        // The same expectations serve all cases, because the default a damaged value takes equals
        // the one in the default file. U10's Color5 is 128 both when it reads "abc" and when it is
        // left alone.
        EXPECT_EQ(HelplineColor, 0);
        EXPECT_EQ(HelplinePenStyle, 3);                  // stored "2": dash-dot
        EXPECT_EQ(GraphFontColor, 0);
        std::int32_t colour = GraphStyles[53].Colors[0];  // BF1
        EXPECT_EQ(colour, 0);
        EXPECT_EQ(GraphStyles[53].Styles[1], 0);
        colour = GraphStyles[1].Colors[4];                // U10 slot 5
        EXPECT_EQ(colour, 128);
        EXPECT_EQ(FillColours[0], 65280);                 // U69 "Fill"
        // read after the damaged value
        EXPECT_EQ(ReferencePointColor, 4242);
        colour = GraphStyles[0].Colors[0];
        EXPECT_EQ(colour, 4343);
        // One stored value, "Fill" of U108, arrives in two places: entry 46 and the area fill
        // colour.
        EXPECT_EQ(FillColours[46], 4444);
        EXPECT_EQ(GraphFillColor, 4444);
        EXPECT_EQ(GraphXAxisText, QStringLiteral("MyAxis"));
        EXPECT_EQ(GraphMainColor, 12345);
        EXPECT_EQ(AxisResolutionMode, 3);

        // Without this the damage would add up from case to case, and a failure could no longer be
        // put down to the one named in the trace.
        ini->WriteString(section, key, before);
    }
}

TEST_F(StartupGraphSettings, TextsAreCutAndTheResolutionTypeComparedExactly) {
    GlobalIni->WriteString(QStringLiteral("Graph"), QStringLiteral("XText"), QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    struct Case { const char* type; std::uint8_t mode; };
    // The first four types are known and set their mode. The last three differ in case or length,
    // match none of them and leave the mode at the 2 it had before the reading.
    constexpr Case cases[] = {{"LIN", 0}, {"NOTLIN-X", 1}, {"NOTLIN-Y", 2}, {"STANDARD", 3},
                              {"standard", 2}, {"STANDARDXYZ", 2}, {"LIN-X", 2}};
    AxisResolutionMode = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GlobalIni->WriteString(QStringLiteral("Aufloesung"), QStringLiteral("Typ"), QString::fromLatin1(c.type));
        ReadStartupGraphSettings();
        EXPECT_EQ(AxisResolutionMode, c.mode);
        // Back to 2 for the next case: after "STANDARD" the mode is 3, and "standard", which
        // changes nothing, would otherwise be found with 3.
        AxisResolutionMode = 2;
    }
    // The stored text has 25 letters, a to y; the first 20, a to t, remain.
    EXPECT_EQ(GraphXAxisText, QStringLiteral("abcdefghijklmnopqrst"));
}

TEST_F(StartupGraphSettings, StoredStyleOfARecordSlotIsDecoded) {
    ColIni->WriteString(QStringLiteral("U1"), QStringLiteral("Style1"), QStringLiteral("2"));
    ColIni->WriteString(QStringLiteral("U1"), QStringLiteral("Style2"), QStringLiteral("3"));
    ColIni->WriteString(QStringLiteral("U1"), QStringLiteral("Style3"), QStringLiteral("7"));
    // The stored 7 is no known code and must leave the slot alone. The 1 set here, after SetUp has
    // cleared the records, tells an untouched slot from one reset to 0. The codes 2 and 3 change
    // places: 2 is read as 3, and 3 as 2.
    GraphStyles[0].Styles[2] = 1;
    ReadStartupGraphSettings();
    EXPECT_EQ(GraphStyles[0].Styles[0], 3);
    EXPECT_EQ(GraphStyles[0].Styles[1], 2);
    EXPECT_EQ(GraphStyles[0].Styles[2], 1);
}

using MainWindowSettings = MainWindowTest;

TEST_F(MainWindowSettings, LinearScalingFollowsTheResolutionType) {
    Start(false);
    struct Case { const char* type; std::uint8_t linear; };
    // The flag runs against the wording of the types: both NOTLIN types give 1, LIN and STANDARD
    // give 0. The cases with 1 come first, so the later ones also show that the flag is taken
    // back.
    for (const Case& c : {Case{"NOTLIN-X", 1}, Case{"NOTLIN-Y", 1}, Case{"LIN", 0}, Case{"STANDARD", 0}}) {
        SCOPED_TRACE(c.type);
        RestartWith(QStringLiteral("Aufloesung"), QStringLiteral("Typ"), QString::fromLatin1(c.type));
        EXPECT_EQ(LinearScaling, c.linear);
    }
    RestartWith(QStringLiteral("Graph"), QStringLiteral("Zoomexakt"), QStringLiteral("1"));
    EXPECT_EQ(MouseZoomExact, 1);
}

}  // namespace
}  // namespace kv::test
