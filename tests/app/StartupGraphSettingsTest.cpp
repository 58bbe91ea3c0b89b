// The graph settings and style records read at start: the complete read of
// the default files, the stored pen style codes of a record slot, and where a
// damaged value stops the reading.
#include <gtest/gtest.h>

#include "app/MainWindowFixture.h"
#include "app/StartupGraphSettings.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/styles/GraphOptionsState.h"
#include "graph2d/window/GraphAppearance.h"
#include "graph2d/window/GraphState.h"
#include "objects2d/management/ConstructionOptions.h"

namespace kv::test {
namespace {

// The settings files of a first start, with the records and values cleared.
class StartupGraphSettings : public ::testing::Test {
protected:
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
    void Read() {
        try {
            ReadStartupGraphSettings();
        } catch (...) {
        }
    }
    TempProgramFolder folder;
};

TEST_F(StartupGraphSettings, DefaultFilesFillEveryRecordAndColour) {
    ReadStartupGraphSettings();   // nothing fails
    // U10, record 1: all 24 slots
    const TopicGraphStyle& u10 = GraphStyles[1];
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
    EXPECT_EQ(GraphFontSize, 8);
    EXPECT_EQ(GraphPenStyle, 2);
    EXPECT_EQ(AxisResolutionMode, 3);
}

TEST_F(StartupGraphSettings, FirstDamagedValueEndsTheReading) {
    ColIni->WriteString(QStringLiteral("U10"), QStringLiteral("Color5"), QStringLiteral("abc"));
    GraphStyles[1].Colors[4] = 77;
    GraphStyles[1].Colors[5] = 78;
    GraphStyles[2].Colors[0] = 79;
    Read();
    EXPECT_EQ(std::int32_t(GraphStyles[1].Colors[3]), 32896);   // slots before the damaged one are read
    EXPECT_EQ(std::int32_t(GraphStyles[1].Colors[4]), 77);
    EXPECT_EQ(std::int32_t(GraphStyles[1].Colors[5]), 78);
    EXPECT_EQ(std::int32_t(GraphStyles[2].Colors[0]), 79);
    EXPECT_EQ(std::int32_t(GraphStyles[0].Colors[0]), 16711680);   // U1 comes before U10
    EXPECT_EQ(std::int32_t(GraphStyles[53].Colors[1]), 16711680);   // BF1 .. BF68 come first
    EXPECT_EQ(FillColours[0], 0);
    EXPECT_EQ(GraphFillColor, 0);
    EXPECT_EQ(GraphXAxisText, QString());
    EXPECT_EQ(GraphFontSize, 0);
    EXPECT_EQ(GraphFontName, QString());
    EXPECT_EQ(GraphFontColor, 0);
    EXPECT_EQ(GraphPenColor, 0);
    EXPECT_EQ(AxisResolutionMode, 0);
}

TEST_F(StartupGraphSettings, TextsAreCutAndTheResolutionTypeComparedExactly) {
    GlobalIni->WriteString(QStringLiteral("Graph"), QStringLiteral("XText"), QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    struct Case { const char* type; std::uint8_t mode; };
    constexpr Case cases[] = {{"LIN", 0}, {"NOTLIN-X", 1}, {"NOTLIN-Y", 2}, {"STANDARD", 3},
                              {"standard", 2}, {"STANDARDXYZ", 2}, {"LIN-X", 2}};
    AxisResolutionMode = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GlobalIni->WriteString(QStringLiteral("Aufloesung"), QStringLiteral("Typ"), QString::fromLatin1(c.type));
        ReadStartupGraphSettings();
        EXPECT_EQ(AxisResolutionMode, c.mode);
        AxisResolutionMode = 2;
    }
    EXPECT_EQ(GraphXAxisText, QStringLiteral("abcdefghijklmnopqrst"));
}

TEST_F(StartupGraphSettings, StoredStyleOfARecordSlotIsDecoded) {
    ColIni->WriteString(QStringLiteral("U1"), QStringLiteral("Style1"), QStringLiteral("2"));
    ColIni->WriteString(QStringLiteral("U1"), QStringLiteral("Style2"), QStringLiteral("3"));
    ColIni->WriteString(QStringLiteral("U1"), QStringLiteral("Style3"), QStringLiteral("7"));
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
