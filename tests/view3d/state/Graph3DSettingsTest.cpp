// The 3D settings in Graph.ini: sections of the scene kinds, the key lists,
// loading into the display variables and saving them back.
#include <gtest/gtest.h>

#include <QFile>

#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/base/IniFile.h"
#include "support/TestHooks.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {
namespace {

// Checks how the 3D display variables travel between global state and Graph.ini, and which keys
// and sections are used on the way. Each fixture test gets its own temporary folder and a new
// global GraphIni on the file inside it. Write puts the text there after GraphIni has been
// created, then LoadGraph3DSettings copies the listed keys of one section into the Graph3D
// variables, and SaveGraph3DSettings goes the other way. Those variables are globals that the
// fixture does not reset, so a test must first give a known value to whatever it wants to see
// changed.
class Graph3DSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.Path() + QStringLiteral("/Graph.ini");
        GraphIni = std::make_unique<IniFile>(path);
    }
    // TearDown runs before the fixture's members are destroyed, so the ini object is gone while
    // its folder still exists, and no later test finds an old GraphIni.
    void TearDown() override { GraphIni.reset(); }
    void Write(const char* text) { folder.WriteFile(QStringLiteral("Graph.ini"), QByteArray(text)); }

    test::TempProgramFolder folder;
    QString path;
};

TEST(Graph3DSections, SectionOfTheSceneKinds) {
    struct Case {
        int kind;
        const char* section;
    };
    // Several kinds can share one section: 1 and 2 both give VektAdd, 4 and 302 both give Pyra.
    // The four rows at the end pin the other rule, that a kind without a section gives an empty
    // string and not some default section.
    constexpr Case kCases[] = {
        {1, "VektAdd"},      {2, "VektAdd"},      {4, "Pyra"},        {302, "Pyra"},       {9, "Vek_Einf"},
        {10, "Gerade_Pkt"},  {12, "Vek_Zweif"},   {25, "Ebene_Einf"}, {26, "Ebene_Pkt"},   {34, "Ebene_Mehrf"},
        {282, "Ebene_Gerade"}, {100, "Integ"},    {101, "Flaech"},    {102, "Param"},      {306, "FlaechParam"},
        {103, "Kugel_Ebene"}, {104, "Kugel_Gerade"}, {105, "Kugel_Kugel"}, {106, "Poly"},   {108, "Self"},
        {109, "Krumm"},      {110, "FlaechOrd"},  {111, "Implizit"},  {112, "PolySpez"},   {113, "Gitter"},
        {114, "IntPrinzip"}, {305, "Self_Objekt"}, {15, ""},          {28, ""},            {0, ""},
        {150, ""},
    };
    for (const Case& c : kCases) EXPECT_EQ(Graph3DSection(c.kind), QString::fromLatin1(c.section)) << c.kind;
}

TEST(Graph3DSections, KeyListsOfTheTopicsAndTheReload) {
    // The further object colours are put in directly behind ObjektColor1, so this one entry shows
    // up between ObjektColor1 and HA in the first list.
    const QStringList further{QStringLiteral("ObjektColor2")};
    EXPECT_EQ(Graph3DTopicKeys(further, false, false, false).join(u','),
              QStringLiteral("RahmenColor,RahmenColor2,RahmenFillColor,TextColor,Textshow,SkalColor,"
                             "HintergrundColor1,HintergrundColor2,ObjektColor1,ObjektColor2,HA,Scal,Rahmenart"));
    EXPECT_EQ(Graph3DTopicKeys(further, true, false, true).join(u','),
              QStringLiteral("RahmenColor,RahmenColor2,RahmenFillColor,TextColor,Textshow,SkalColor,"
                             "HintergrundColor1,HintergrundColor2,ObjektColor1,ObjektColor2"));
    // With the second flag set the list ends at Textshow, and even the further colour passed in is
    // left out.
    EXPECT_EQ(Graph3DTopicKeys(further, true, true, false).join(u','),
              QStringLiteral("RahmenColor,RahmenColor2,RahmenFillColor,TextColor,Textshow"));
    // Raster comes last when only the first flag is set; the same flag together with the third
    // one, as above, gives neither Raster nor HA, Scal and Rahmenart.
    EXPECT_EQ(Graph3DTopicKeys({}, true, false, false).last(), QStringLiteral("Raster"));

    // Joining the list pins the order as well as the content. Order matters because a load stops
    // at the first colour it can't read, so moving a key changes which variables are already set
    // by then.
    EXPECT_EQ(Graph3DReloadKeys(QStringLiteral("Kugel_Kugel")).join(u','),
              QStringLiteral("RahmenColor,SkalColor,HintergrundColor1,HintergrundColor2,ObjektColor1,ObjektColor2,"
                             "RahmenColor2,RahmenFillColor,TextColor,Textshow,FillColor,FillColorLinie,FillColor2,"
                             "FillColorLinie2,HA,Scal,Rahmenart"));
    EXPECT_EQ(Graph3DReloadKeys(QStringLiteral("Ebene_Einf")).join(u','),
              QStringLiteral("RahmenColor,SkalColor,HintergrundColor1,HintergrundColor2,ObjektColor1,"
                             "RahmenColor2,RahmenFillColor,TextColor,Textshow,HA,Scal,Rahmenart,Raster"));
    EXPECT_EQ(Graph3DKeysOf(QStringLiteral("Integ")).FillKeys.join(u','),
              QStringLiteral("Fill,FillColor,FillColorLinie"));
    EXPECT_EQ(Graph3DKeysOf(QStringLiteral("PolySpez")).ObjectKeys.size(), 6);
}

TEST_F(Graph3DSettingsTest, SwitchesReadOnOnlyForPositiveIntegers) {
    struct Case {
        const char* text;
        std::uint8_t on;
    };
    // The switch is normalised, not copied: "2" gives 1. Text that is no integer, and an empty
    // value, count as off and raise no error, unlike a missing colour.
    constexpr Case kCases[] = {{"2", 1}, {"1", 1}, {"-1", 0}, {"0", 0}, {"yes", 0}, {"", 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        Write((QByteArray("[Ebene_Einf]\r\nRaster=") + c.text + "\r\n").constData());
        // 7 is a value the load can't produce, so a load that skipped the key would fail both the
        // rows expecting 0 and those expecting 1.
        Graph3DPlaneHatched = 7;
        LoadGraph3DSettings(QStringLiteral("Ebene_Einf"), {QStringLiteral("Raster")});
        EXPECT_EQ(Graph3DPlaneHatched, c.on);
    }
}

TEST_F(Graph3DSettingsTest, FrameStyleSetsTheFrameSwitch) {
    struct Case {
        const char* text;
        std::uint8_t style, on;
    };
    // One key sets two variables: the style keeps the number itself, while the switch only tells
    // whether it is above zero. Rahmenart=2 gives style 2 and switch 1; Rahmenart=0 gives 0 for
    // both.
    constexpr Case kCases[] = {{"0", 0, 0}, {"2", 2, 1}, {"3", 3, 1}};
    for (const Case& c : kCases) {
        Write((QByteArray("[Flaech]\r\nRahmenart=") + c.text + "\r\n").constData());
        LoadGraph3DSettings(QStringLiteral("Flaech"), {QStringLiteral("Rahmenart")});
        EXPECT_EQ(Graph3DFrameStyle, c.style);
        EXPECT_EQ(Graph3DFrameOn, c.on);
    }
}

TEST_F(Graph3DSettingsTest, SectionNamesIgnoreCase) {
    // The defaults writer puts part of the section under "Vektadd".
    Write("[VektAdd]\r\nObjektColor1=255\r\n");
    // The spelling differs from the section in the file, yet the key must join that section. A
    // second section would split the colours, and the load below would miss ObjektColor2.
    IniWriteString(GraphIni, QStringLiteral("Vektadd"), QStringLiteral("ObjektColor2"), QStringLiteral("65280"));
    EXPECT_FALSE(folder.ReadFile(QStringLiteral("Graph.ini")).contains("[Vektadd]"));
    LoadGraph3DSettings(QStringLiteral("VektAdd"), {QStringLiteral("ObjektColor1"), QStringLiteral("ObjektColor2")});
    EXPECT_EQ(Graph3DObjectColor1, 255);
    EXPECT_EQ(Graph3DObjectColor2, 65280);
}

TEST_F(Graph3DSettingsTest, AMissingColourStopsTheLoadAtThatKey) {
    Write("[Flaech]\r\nRahmenColor=1\r\nObjektColor1=16777215\r\nHA=1\r\n");
    Graph3DFrameColor = 0;
    Graph3DObjectColor1 = 0;
    Graph3DShowMainAxes = 0;
    // ObjektColor2 is not in the file and stands between keys that are. The two colours before it
    // are already stored when the exception comes and are not rolled back, while HA=1 behind it
    // never reaches its variable.
    const QStringList keys{QStringLiteral("RahmenColor"), QStringLiteral("ObjektColor1"),
                           QStringLiteral("ObjektColor2"), QStringLiteral("HA")};
    EXPECT_THROW(LoadGraph3DSettings(QStringLiteral("Flaech"), keys), ConvertError);
    EXPECT_EQ(Graph3DFrameColor, 1);
    EXPECT_EQ(Graph3DObjectColor1, 16777215);
    EXPECT_EQ(Graph3DShowMainAxes, 0);   // after the failing key: not read
    // In a section that doesn't exist the very first colour is missing, so the load throws at once
    // and doesn't fall back to defaults.
    EXPECT_THROW(LoadGraph3DSettings(QStringLiteral("NoSuchSection"), keys), ConvertError);
}

TEST_F(Graph3DSettingsTest, SaveWritesTheVariablesAndLoadReadsThemBack) {
    // Nothing below sets a variable for Speed, so finding it still at 1 after the save shows that
    // the section is updated key by key and not rewritten.
    Write("[Flaech]\r\nSpeed=1\r\n");
    const QStringList keys = Graph3DReloadKeys(QStringLiteral("Flaech"));
    // The colours all differ, so two keys bound to each other's variables would be noticed.
    Graph3DFrameColor = 1, Graph3DScaleColor = 2, Graph3DBackColor1 = 3, Graph3DBackColor2 = 4;
    Graph3DObjectColor1 = 5, Graph3DObjectColor2 = 6, Graph3DFrameColor2 = 7, Graph3DFrameFillColor = 8;
    Graph3DTextColor = 16777215, Graph3DShowScaling = 1, Graph3DShowMainAxes = 0, Graph3DShowCoordAxes = 1;
    Graph3DFrameStyle = 2;
    SaveGraph3DSettings(QStringLiteral("Flaech"), keys);
    EXPECT_EQ(IniReadString(GraphIni, QStringLiteral("Flaech"), QStringLiteral("TextColor")), QStringLiteral("16777215"));
    EXPECT_EQ(IniReadString(GraphIni, QStringLiteral("Flaech"), QStringLiteral("Textshow")), QStringLiteral("1"));
    EXPECT_EQ(IniReadString(GraphIni, QStringLiteral("Flaech"), QStringLiteral("Speed")), QStringLiteral("1"));

    // Every saved value is overwritten with a different one, so the checks below can only pass
    // through the load. The main axes were saved as 0 and are therefore set to 1 here.
    Graph3DFrameColor = Graph3DScaleColor = Graph3DBackColor1 = Graph3DBackColor2 = 0;
    Graph3DObjectColor1 = Graph3DObjectColor2 = Graph3DFrameColor2 = Graph3DFrameFillColor = Graph3DTextColor = 0;
    Graph3DShowScaling = Graph3DShowCoordAxes = Graph3DFrameStyle = Graph3DFrameOn = 0;
    Graph3DShowMainAxes = 1;
    LoadGraph3DSettings(QStringLiteral("Flaech"), keys);
    EXPECT_EQ(Graph3DFrameColor, 1);
    EXPECT_EQ(Graph3DScaleColor, 2);
    EXPECT_EQ(Graph3DBackColor1, 3);
    EXPECT_EQ(Graph3DBackColor2, 4);
    EXPECT_EQ(Graph3DObjectColor1, 5);
    EXPECT_EQ(Graph3DObjectColor2, 6);
    EXPECT_EQ(Graph3DFrameColor2, 7);
    EXPECT_EQ(Graph3DFrameFillColor, 8);
    EXPECT_EQ(Graph3DTextColor, 16777215);
    EXPECT_EQ(Graph3DShowScaling, 1);
    EXPECT_EQ(Graph3DShowMainAxes, 0);
    EXPECT_EQ(Graph3DShowCoordAxes, 1);
    EXPECT_EQ(Graph3DFrameStyle, 2);
    // This switch was never set to 1 by hand; it follows from the loaded frame style 2.
    EXPECT_EQ(Graph3DFrameOn, 1);
}

// A failed save leaves the old file, says so once, and the run goes on with
// the values it saved in memory.
TEST_F(Graph3DSettingsTest, AFailedSaveKeepsTheOldFileAndTheValuesOfTheRun) {
    const QByteArray old("[Flaech]\r\nObjektColor1=255\r\n");
    Write(old.constData());
    Graph3DObjectColor1 = 65280;
    test::MessageBoxScript boxes;
    {
        // A limit of zero bytes makes writing the file fail. The inner scope lifts it again before
        // the file is read back and compared.
        test::ScopedFileSizeLimit limit(0);
        SaveGraph3DSettings(QStringLiteral("Flaech"), Graph3DReloadKeys(QStringLiteral("Flaech")));
        // The second failing save must stay silent, which is why exactly one box is expected
        // below.
        SaveGraph3DSettings(QStringLiteral("Flaech"), Graph3DReloadKeys(QStringLiteral("Flaech")));
    }
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Graph.ini")), old);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].Text.startsWith(QStringLiteral("The settings file\r\n") + GraphIni->FileName()));
    Graph3DObjectColor1 = 0;
    // The file still says 255, so 65280 can only come from the values GraphIni holds in memory.
    LoadGraph3DSettings(QStringLiteral("Flaech"), {QStringLiteral("ObjektColor1")});
    EXPECT_EQ(Graph3DObjectColor1, 65280);
}

}  // namespace
}  // namespace kv
