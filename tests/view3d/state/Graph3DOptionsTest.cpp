// The 3D options: the object colours offered per scene, the copy "Cancel"
// puts back, "Save" and the two resets in Graph.ini, and a damaged section.
#include <gtest/gtest.h>

#include "core/settings/Graph3DDefaults.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/IniFile.h"
#include "support/TestHooks.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/state/Graph3DOptions.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {
namespace {

// Every display variable the options touch, set to distinct colours.
void SetDistinctColours() {
    // The order fixes the values: the frame colour gets 1001, object colour 1 gets 1008 and the
    // last of the 17 gets 1017. The save test relies on 1001 for RahmenColor.
    TColor* const colours[] = {&Graph3DFrameColor,   &Graph3DFrameColor2,  &Graph3DScaleColor,
                               &Graph3DBackColor1,   &Graph3DBackColor2,   &Graph3DFrameFillColor,
                               &Graph3DTextColor,    &Graph3DObjectColor1, &Graph3DObjectColor2,
                               &Graph3DObjectColor3, &Graph3DObjectColor4, &Graph3DObjectColor5,
                               &Graph3DObjectColor6, &Graph3DFillColor,    &Graph3DFillLineColor,
                               &Graph3DFillColor2,   &Graph3DFillLineColor2};
    TColor value = 1001;
    // No two variables share a value, so a colour saved or restored into the wrong variable shows.
    for (TColor* c : colours) *c = value++;
}

// One expected button. The colour is compared as an address: the button must point at the right
// display variable, whatever value that holds.
struct Button {
    const char* caption;   // nullptr: hidden
    TColor* colour;
};

// One scene with the colour group expected for it. When visible is false, the hatch, width and
// buttons of the row are not compared and merely fill the place.
struct LayoutCase {
    const char* name;
    TSceneKind kind;
    SceneOptionsTopic topic;
    bool fill;   // Graph3DFill
    bool visible, hatch;
    int width;
    std::array<Button, 6> buttons;   // "" is a visible button without caption
};

TEST(Graph3DOptionColours, GroupFollowsTheSceneAndTheTopicWindow) {
    SceneOptionsTopic filled;
    filled.Filled = true;
    SceneOptionsTopic fourBodies;   // tetrahedron, hexahedron, icosahedron, dodecahedron
    // The octahedron, second in the order, is left out. The buttons close up, but each body keeps
    // its colour: the hexahedron moves to button 2 and still uses object colour 3.
    fourBodies.Bodies = {true, false, true, true, true};
    SceneOptionsTopic twoFunctions;
    // 3 stands for both functions and 1 for the first alone, as the captions in the cases show.
    twoFunctions.Choice = 3;
    SceneOptionsTopic firstFunction;
    firstFunction.Choice = 1;
    // Copied after Filled is set, so this topic and the next are filled ones with a mark added.
    SceneOptionsTopic filledExternalPoint = filled;
    filledExternalPoint.Marks = {false, false, true};
    SceneOptionsTopic filledPoints = filled;
    filledPoints.Marks[0] = true;
    const Button none{nullptr, nullptr};
    // Filling reaches the function in two ways: through topic.Filled, and in the row "integrals
    // filled" through Graph3DFill alone. In the filled rows with a visible group, the first button
    // edits Graph3DFillLineColor.
    const LayoutCase cases[] = {
        {"construction", kSceneObjects, {}, false, false, false, 241,
         {{{"", &Graph3DObjectColor1}, {"", &Graph3DObjectColor2}, {"", &Graph3DObjectColor3},
           {"", &Graph3DObjectColor4}, {"", &Graph3DObjectColor5}, {"", &Graph3DFillColor}}}},
        {"polyhedron filled", kSceneRegularPolyhedra, filled, false, false, false, 241,
         {{{"", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr}, {"", &Graph3DFillColor}}}},
        {"four polyhedra", kSceneRegularPolyhedra, fourBodies, false, true, false, 265,
         {{{"Tetrahedron", &Graph3DObjectColor1}, {"Hexahedron", &Graph3DObjectColor3},
           {"Icosahedron", &Graph3DObjectColor4}, {"Dodecahedron", &Graph3DObjectColor5}, none,
           {"", &Graph3DFillColor}}}},
        {"two lines", kSceneSecondLineTwoPoints, {}, false, true, false, 265,
         {{{"Line 1", &Graph3DObjectColor1}, {"Points s1", &Graph3DObjectColor2}, {"Line 2", &Graph3DObjectColor3},
           {"Points s2", &Graph3DObjectColor4}, none, {"", &Graph3DFillColor}}}},
        {"plane", kScenePlaneNormal, {}, false, true, true, 265,
         {{{"Plane", &Graph3DObjectColor1}, none, none, none, none, none}}},
        {"pyramid", kScenePyramid, {}, false, true, false, 129,
         {{{"Pyramid", &Graph3DObjectColor2}, none, none, none, none, {"", &Graph3DFillColor}}}},
        {"cube filled", kSceneCube, filled, false, true, false, 129,
         {{{"Line colour", &Graph3DFillLineColor}, {"Brush colour", &Graph3DFillColor}, none, none, none,
           {"", &Graph3DFillColor}}}},
        {"integrals, both functions", kSceneIntegrals, twoFunctions, false, true, false, 129,
         {{{"Function 1", &Graph3DObjectColor1}, {"Function 2", &Graph3DObjectColor2}, none, none, none,
           {"", &Graph3DFillColor}}}},
        {"integrals filled", kSceneIntegrals, firstFunction, true, true, false, 129,
         {{{"Function", &Graph3DFillLineColor}, {"Brush colour", &Graph3DFillColor}, none, none, none,
           {"", &Graph3DFillColor}}}},
        {"sphere and plane filled, external point", kSceneSpherePlane, filledExternalPoint, false, true, true, 265,
         {{{"Sphere", &Graph3DFillLineColor}, {"Plane", &Graph3DObjectColor2}, none, none,
           {"Ext. point", &Graph3DObjectColor5}, {"Brush col.", &Graph3DFillColor}}}},
        {"sphere and line filled, points", kSceneSphereLine, filledPoints, false, true, false, 241,
         {{{"Sphere", &Graph3DFillLineColor}, {"Line", &Graph3DObjectColor2}, {"Points", &Graph3DObjectColor3},
           none, none, {"Brush col.", &Graph3DFillColor}}}},
        {"two spheres filled", kSceneSphereSphere, filled, false, true, false, 265,
         {{{"Sphere 1", &Graph3DFillLineColor}, {"Sphere 2", &Graph3DFillLineColor2},
           {"Brush col. 1", &Graph3DFillColor}, {"Brush col. 2", &Graph3DFillColor2}, none,
           {"", &Graph3DFillColor}}}},
        {"special polyhedra", kSceneSpecialPolyhedra, {}, false, true, false, 241,
         {{{"Triangles", &Graph3DObjectColor1}, {"Squares", &Graph3DObjectColor2},
           {"Pentagons", &Graph3DObjectColor3}, {"Hexagons", &Graph3DObjectColor4},
           {"Octagons", &Graph3DObjectColor5}, {"Decagons", &Graph3DObjectColor6}}}},
        {"space grids", kSceneSpaceGrids, {}, false, true, false, 241,
         {{{"Lines", &Graph3DObjectColor1}, none, none, none, none, none}}},
        {"a kind without options", 999, {}, false, true, true, 241,
         {{{"", &Graph3DObjectColor1}, {"", &Graph3DObjectColor2}, {"", &Graph3DObjectColor3},
           {"", &Graph3DObjectColor4}, {"", &Graph3DObjectColor5}, {"", &Graph3DFillColor}}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for each case, since a 1 left by the row "integrals filled" would carry over to
        // the scenes after it.
        Graph3DFill = c.fill ? 1 : 0;
        const OptionColourGroup group = Graph3DOptionColours(c.kind, c.topic);
        EXPECT_EQ(group.Visible, c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(group.Hatch, c.hatch);
        EXPECT_EQ(group.Width, c.width);
        for (std::size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i + 1);
            const Button& expected = c.buttons[i];
            EXPECT_EQ(group.Buttons[i].Visible, expected.caption != nullptr);
            if (!expected.caption) continue;
            EXPECT_EQ(group.Buttons[i].Caption, QString::fromLatin1(expected.caption));
            EXPECT_EQ(group.Buttons[i].Colour, expected.colour);
        }
    }
    // Put back, as the variable outlives this test.
    Graph3DFill = 0;
    // Swatch 6 shows only where button 6 has a colour of its own to show.
    EXPECT_FALSE(Graph3DOptionColours(kSceneSecondLineTwoPoints, {}).Buttons[5].SwatchVisible);
    // Button 6 is visible in both scenes. With two lines its caption is empty and the swatch is
    // off; with the special polyhedra it is "Decagons" with object colour 6.
    EXPECT_TRUE(Graph3DOptionColours(kSceneSpecialPolyhedra, {}).Buttons[5].SwatchVisible);
    EXPECT_TRUE(Graph3DOptionColours(kSceneSphereLine, filledPoints).SixthAtFirst);
}

TEST(Graph3DOptionColours, ExplicitSurfaceOffersTheSecondFunctionWithTwoSurfaces) {
    // This choice comes from a variable of the surface scene and not from the topic, which is
    // empty in both calls.
    SurfaceTwoSurfaces = 1;
    EXPECT_EQ(Graph3DOptionColours(kSceneExplicitSurface, {}).Buttons[1].Caption, QStringLiteral("Function 2"));
    SurfaceTwoSurfaces = 0;
    EXPECT_FALSE(Graph3DOptionColours(kSceneExplicitSurface, {}).Buttons[1].Visible);
}

TEST(Graph3DOptionsCopy, CancelPutsBackAllButColourSixTheSecondFillAndTheHatching) {
    SetDistinctColours();
    Graph3DFrameStyle = 3;
    Graph3DFrameOn = 1;
    Graph3DShowMainAxes = 1;
    Graph3DPlaneHatched = 0;
    // The copy is made and put back with the same kind and topic; the integrals case below shows
    // that these change what is copied.
    const Graph3DOptionsCopy copy = TakeGraph3DOptionsCopy(kSceneSpecialPolyhedra, {});
    const TColor back1 = Graph3DBackColor1, object5 = Graph3DObjectColor5;
    // 7 lies outside 1001 to 1017, so a variable that was put back cannot be confused with one
    // still overwritten.
    Graph3DBackColor1 = 7;
    Graph3DObjectColor5 = 7;
    Graph3DObjectColor6 = 7;
    Graph3DFillColor2 = 7;
    Graph3DPlaneHatched = 1;
    Graph3DFrameStyle = 0;
    Graph3DFrameOn = 0;
    Graph3DShowMainAxes = 0;
    RestoreGraph3DOptionsCopy(copy, kSceneSpecialPolyhedra, {});
    EXPECT_EQ(Graph3DBackColor1, back1);
    EXPECT_EQ(Graph3DObjectColor5, object5);
    EXPECT_EQ(Graph3DFrameStyle, 3);
    EXPECT_EQ(Graph3DFrameOn, 1);
    EXPECT_EQ(Graph3DShowMainAxes, 1);
    EXPECT_EQ(Graph3DObjectColor6, 7);
    EXPECT_EQ(Graph3DFillColor2, 7);
    EXPECT_EQ(Graph3DPlaneHatched, 1);

    // The solids of rotation with one function: the brush comes back as the
    // copy of the second function's colour, which held the brush when filled.
    SceneOptionsTopic filledOne;
    filledOne.Filled = true;
    filledOne.Choice = 1;
    // Set before the copy is taken. The restore brings 4242 back over the 1, and object colour 2,
    // given 1009 at the start, ends with 4242 as well, since one entry of the copy serves both.
    Graph3DFillColor = 4242;
    const Graph3DOptionsCopy integrals = TakeGraph3DOptionsCopy(kSceneIntegrals, filledOne);
    Graph3DFillColor = 1;
    RestoreGraph3DOptionsCopy(integrals, kSceneIntegrals, filledOne);
    EXPECT_EQ(Graph3DFillColor, 4242);
    EXPECT_EQ(Graph3DObjectColor2, 4242);
}

// Tests that read and write a real Graph.ini in a temporary folder, through the shared GraphIni
// pointer the options code uses.
class Graph3DOptionsFile : public ::testing::Test {
protected:
    void SetUp() override {
        GraphIni = std::make_unique<IniFile>(folder.Path() + QStringLiteral("/Graph.ini"));
        HighColourDisplay = 1;
        // Starts each test from a file with the installation values, so a key can be checked as
        // changed or left alone.
        WriteGraphIniDefaults(*GraphIni, true);
    }
    // Runs before the folder member is destroyed, so the file object is gone while its folder
    // still exists.
    void TearDown() override { GraphIni.reset(); }
    // A missing key reads as a dash, which sets it apart from a key that is present but empty.
    QString Read(const char* section, const char* key) const {
        return GraphIni->ReadString(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("-"));
    }

    test::TempProgramFolder folder;
};

TEST_F(Graph3DOptionsFile, SaveWritesTheKindsKeysAndReadsBackTheSame) {
    struct Case {
        TSceneKind kind;
        bool filled;
        const char* section;
        QStringList present, absent;
    };
    // The cube saves into Pyra, so the section cannot be told from the kind's name. Its brush keys
    // are expected even though filled is false.
    const Case cases[] = {
        {kSceneSecondLineTwoPoints, false, "Vek_Zweif",
         {"ObjektColor1", "ObjektColor2", "ObjektColor3", "ObjektColor4"}, {"FillColor", "Raster"}},
        {kSceneSpecialPolyhedra, false, "PolySpez",
         {"ObjektColor1", "ObjektColor2", "ObjektColor3", "ObjektColor4", "ObjektColor5", "ObjektColor6"},
         {"FillColor"}},
        {kSceneSphereSphere, true, "Kugel_Kugel",
         {"ObjektColor1", "ObjektColor2", "FillColor", "FillColorLinie", "FillColor2", "FillColorLinie2"}, {}},
        {kSceneCube, false, "Pyra", {"ObjektColor1", "ObjektColor2", "FillColor", "FillColorLinie"}, {}},
        {kScenePlaneThreePoints, false, "Ebene_Einf", {"ObjektColor1", "Raster"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        // A section without the keys the save must add.
        GraphIni->EraseSection(QString::fromLatin1(c.section));
        SetDistinctColours();
        SceneOptionsTopic topic;
        topic.Filled = c.filled;
        // Scal is expected as 0 although .Scaling is true; the scaling choice goes to Textshow,
        // which reads 1.
        SaveGraph3DOptions(c.kind, topic, {.MainAxes = true, .CoordAxes = false, .Scaling = true, .Hatched = false,
                                           .FrameStyle = 1});
        for (const QString& key : c.present) EXPECT_TRUE(GraphIni->ValueExists(QString::fromLatin1(c.section), key)) << key.toStdString();
        for (const QString& key : c.absent) EXPECT_FALSE(GraphIni->ValueExists(QString::fromLatin1(c.section), key)) << key.toStdString();
        EXPECT_EQ(Read(c.section, "HA"), QStringLiteral("1"));
        EXPECT_EQ(Read(c.section, "Scal"), QStringLiteral("0"));
        EXPECT_EQ(Read(c.section, "Textshow"), QStringLiteral("1"));
        EXPECT_EQ(Read(c.section, "Rahmenart"), QStringLiteral("1"));
        EXPECT_EQ(Read(c.section, "RahmenColor"), QStringLiteral("1001"));
        EXPECT_FALSE(GraphIni->ValueExists(QString::fromLatin1(c.section), QStringLiteral("Speed")));

        // Loading the section again gives every saved colour back.
        const TColor object1 = Graph3DObjectColor1, back2 = Graph3DBackColor2, frameFill = Graph3DFrameFillColor;
        // Cleared first, so the values kept above can come back only from the file; the main axes
        // switch is treated the same way.
        Graph3DObjectColor1 = Graph3DBackColor2 = Graph3DFrameFillColor = 0;
        Graph3DShowMainAxes = 0;
        LoadGraph3DSettings(QString::fromLatin1(c.section), Graph3DReloadKeys(QString::fromLatin1(c.section)));
        EXPECT_EQ(Graph3DObjectColor1, object1);
        EXPECT_EQ(Graph3DBackColor2, back2);
        EXPECT_EQ(Graph3DFrameFillColor, frameFill);
        EXPECT_EQ(Graph3DShowMainAxes, 1);
        EXPECT_EQ(Graph3DFrameStyle, 1);
    }
    // The plane scenes keep their hatching also for the planes with a point.
    EXPECT_EQ(Read("Ebene_Einf", "Raster"), QStringLiteral("0"));
    EXPECT_EQ(Read("Ebene_Pkt", "Raster"), QStringLiteral("0"));
}

TEST_F(Graph3DOptionsFile, SaveOfTheConstructionWritesNoObjectColourAndItsResetTakesKrumms) {
    // 4711 differs from the 1008 that SetDistinctColours gives object colour 1, so finding it
    // later proves that the reload took it from Krumm.
    GraphIni->WriteString(QStringLiteral("Krumm"), QStringLiteral("ObjektColor1"), QStringLiteral("4711"));
    SetDistinctColours();
    SaveGraph3DOptions(kSceneObjects, {}, {.FrameStyle = 2});
    // The dash means that the key does not exist; the frame colour checked next shows that the
    // section itself was saved.
    EXPECT_EQ(Read("Self_Objekt", "ObjektColor1"), QStringLiteral("-"));
    EXPECT_EQ(Read("Self_Objekt", "RahmenColor"), QStringLiteral("1001"));
    // An empty string is the answer of a reload without trouble. Object colour 1 comes from Krumm,
    // while the frame style 2 is the one saved in this section.
    EXPECT_EQ(ReloadGraph3DSection(QStringLiteral("Self_Objekt"), true), QString());
    EXPECT_EQ(Graph3DObjectColor1, 4711);
    EXPECT_EQ(Graph3DFrameStyle, 2);
}

// The values expected are those of a new file (by hand from the table of
// installation values) with the changes of each reset.
TEST_F(Graph3DOptionsFile, GlobalResetWritesItsSectionsAndLeavesTheOthers) {
    // 5 marks the sections before the reset: PolySpez, Flaech and Poly must lose it, Gitter must
    // keep it.
    for (const char* section : {"PolySpez", "Flaech", "Integ", "Gitter", "Poly"})
        GraphIni->WriteString(QString::fromLatin1(section), QStringLiteral("RahmenFillColor"), QStringLiteral("5"));
    // Taken out to show that the reset does not write this key: it still reads as a dash
    // afterwards.
    GraphIni->DeleteKey(QStringLiteral("Integ"), QStringLiteral("FillColorLinie"));
    WriteGlobalGraph3DReset();
    EXPECT_EQ(Read("PolySpez", "ObjektColor5"), QStringLiteral("12615935"));
    EXPECT_EQ(Read("PolySpez", "ObjektColor6"), QStringLiteral("12615935"));
    EXPECT_EQ(Read("PolySpez", "RahmenFillColor"), QStringLiteral("8421440"));
    EXPECT_EQ(Read("Flaech", "RahmenFillColor"), QStringLiteral("8388608"));
    EXPECT_EQ(Read("Poly", "RahmenFillColor"), QStringLiteral("12615680"));
    EXPECT_EQ(Read("Poly", "Speed"), QStringLiteral("1"));
    EXPECT_EQ(Read("Integ", "FillColorLinie"), QStringLiteral("-"));
    EXPECT_EQ(Read("Gitter", "RahmenFillColor"), QStringLiteral("5"));   // not a section of the global reset
}

TEST_F(Graph3DOptionsFile, LocalResetWritesTheOpenTopicsSectionWithItsOwnValues) {
    struct Case {
        const char* section;
        bool high;
        const char* key;
        const char* value;
    };
    // Self shows the display at work: 12615680 with high colour and 16711680 without, while Gitter
    // gets 32768 in both. A row that expects "keep" names a key the reset must not write.
    const Case cases[] = {
        {"Pyra", true, "RahmenColor", "16711680"},       {"Pyra", true, "FillColorLinie", "0"},
        {"Gitter", true, "RahmenFillColor", "32768"},    {"Gitter", false, "RahmenFillColor", "32768"},
        {"Self", false, "RahmenFillColor", "16711680"},  {"Self", true, "RahmenFillColor", "12615680"},
        {"Vek_Zweif", true, "ObjektColor3", "65280"},    {"Gerade_Pkt", true, "ObjektColor1", "65280"},
        {"Kugel_Ebene", true, "TextColor", "8421504"},   {"Self_Objekt", true, "HintergrundColor1", "16744448"},
        {"Self_Objekt", false, "HintergrundColor1", "8388608"}, {"Ebene_Gerade", true, "Textshow", "0"},
        {"Ebene_Einf", true, "Raster", "keep"},          {"Kugel_Ebene", true, "Speed", "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key);
        // Set before the reset, which picks some of its values by it.
        HighColourDisplay = c.high ? 1 : 0;
        // Overwrites the key first, so an expected value can come from nowhere but the reset, and
        // an untouched key still reads "keep".
        GraphIni->WriteString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QStringLiteral("keep"));
        SceneOptionsTopic topic;
        // Decides the Textshow that is written: false gives the 0 expected for Ebene_Gerade.
        topic.LocalResetShowsScaling = false;
        WriteLocalGraph3DReset(QString::fromLatin1(c.section), topic);
        EXPECT_EQ(Read(c.section, c.key), QString::fromLatin1(c.value));
    }
}

TEST_F(Graph3DOptionsFile, DamagedSectionFallsBackToTheValuesOfANewFileWithTheMessage) {
    struct Case {
        const char* name;
        const char* text;   // nullptr: the section removed
        // An empty value and a missing section give the same message, since both are read as an
        // empty text.
        const char* message;
    };
    const Case cases[] = {
        {"letters", "blue", "'blue' is not a valid integer value"},
        {"empty", "", "'' is not a valid integer value"},
        {"missing section", nullptr, "'' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Renews the file for each case, as the one before has damaged or removed the section.
        WriteGraphIniDefaults(*GraphIni, true);
        if (c.text) GraphIni->WriteString(QStringLiteral("Flaech"), QStringLiteral("ObjektColor2"), QString::fromLatin1(c.text));
        else GraphIni->EraseSection(QStringLiteral("Flaech"));
        // None of the colours expected below lies between 1001 and 1017, so a variable the reload
        // fails to set is noticed.
        SetDistinctColours();
        // The message is returned and the variables are set all the same, even when the whole
        // section is missing. The checks go beyond the damaged ObjektColor2 to other values of the
        // section.
        EXPECT_EQ(ReloadGraph3DSection(QStringLiteral("Flaech"), false), QString::fromLatin1(c.message));
        // Flaech of a new file on a high-colour display.
        EXPECT_EQ(Graph3DObjectColor1, 16777215);
        EXPECT_EQ(Graph3DObjectColor2, 16777215);
        EXPECT_EQ(Graph3DFrameFillColor, 8421376);
        EXPECT_EQ(Graph3DBackColor1, 16744448);
        EXPECT_EQ(Graph3DScaleColor, 12632256);
        EXPECT_EQ(Graph3DFrameStyle, 3);
    }
    // A sound section reads as it stands and gives no message.
    WriteGraphIniDefaults(*GraphIni, true);
    // 255 is not the new file's 16777215, so the result shows that the stored value was read and
    // not replaced.
    GraphIni->WriteString(QStringLiteral("Flaech"), QStringLiteral("ObjektColor2"), QStringLiteral("255"));
    EXPECT_EQ(ReloadGraph3DSection(QStringLiteral("Flaech"), false), QString());
    EXPECT_EQ(Graph3DObjectColor2, 255);
}

}  // namespace
}  // namespace kv
