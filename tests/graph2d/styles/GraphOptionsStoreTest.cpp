/*
 * Checks StoreGraphOptions, which carries the choices of the two scaling dialogs into the current
 * style record and its backup, into Col.ini and into the variables the graph is drawn from. The
 * tests build a GraphOptionsChoice, call the function and compare its outcome with the globals,
 * the file and the message boxes. The style part is stored before the limits are judged, so a
 * refused range still changes the record but leaves the view and the graph's switches alone. The
 * last group repeats this with a real function window and graph window, to see swatches, button
 * and plot size follow.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "../../topics/calculus/FunctionsIFixture.h"
#include "../GraphTestState.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/IniFile.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Containers.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"
#include "topics/calculus/TangentNormalWindow.h"

namespace kv {
namespace {

// Index of the record under test; its section in Col.ini is U28.
constexpr std::uint8_t kRecord = 28;

// A working copy with distinct pens: slot 1 red dotted bold, slot 2 green
// dash-dot, slot 3 blue dashed, the rest maroon solid.
TopicGraphStyle Working() {
    TopicGraphStyle w{};
    for (int n = 0; n < 24; ++n) w.Colors[n] = clMaroon;
    w.Colors[0] = clRed;
    w.Styles[0] = 2;
    w.Bold[0] = 1;
    w.Colors[1] = clGreen;
    w.Styles[1] = 3;
    w.Colors[2] = clBlue;
    w.Styles[2] = 1;
    // Set so that the expected switches show this one coming through from the working copy.
    w.TextZeig = 1;
    return w;
}

// A choice that the linear dialog accepts. There, at axis resolutions 0, 1 and 3, edLi holds the
// upper x limit and edRe the lower one, so 5 and -5 mean -5 to 5. In the non-linear dialog the two
// change places, and edOb and edUnt give the upper and lower y limits.
GraphOptionsChoice Choice() {
    GraphOptionsChoice c;
    c.working = Working();
    // Two distinct colours show which one was taken: teal when the axes are drawn inside, purple
    // otherwise.
    c.rememberedAxisColour = clPurple;
    c.insideAxisColour = clTeal;
    c.showAxes = c.mark = true;
    c.edLi = QStringLiteral("5");
    c.edRe = QStringLiteral("-5");
    c.edPar = QStringLiteral("4");
    c.edOb = QStringLiteral("3");
    c.edUnt = QStringLiteral("-3");
    return c;
}

class GraphOptionsStoreTest : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        iniPath_ = folder_.Path() + QStringLiteral("/Col.ini");
        // An entry of another topic, written before the file is opened. It shows whether a save
        // leaves foreign sections alone.
        folder_.WriteFile(QStringLiteral("Col.ini"), QByteArray("[U1]\r\nColor1=7\r\n"));
        ColIni = std::make_unique<IniFile>(iniPath_);
        GraphStyleIndex = kRecord;
        GraphStyles[kRecord] = GraphStylesSaved[kRecord] = {};
        FillColours.fill(0);
        FillColoursSaved.fill(0);
        // These fills hold 1000 plus their index, so a stored 1038 proves that element 38 was
        // written.
        for (int i = 36; i <= 46; ++i) FillColours[static_cast<std::size_t>(i)] = 1000 + i;
        AxisResolutionMode = 3;
        PlotWidth = PlotHeight = 500;
    }
    void TearDown() override {
        ColIni.reset();
        GraphStyles[kRecord] = GraphStylesSaved[kRecord] = {};
        FillColours.fill(0);
        FillColoursSaved.fill(0);
        GraphStyleIndex = 0;
        TangentNormalGraph = 0;
        GraphStateTest::TearDown();
    }
    QByteArray FileBytes() const { return folder_.ReadFile(QStringLiteral("Col.ini")); }
    // Opens the file anew, so it sees what has reached the disk and not what ColIni may hold in
    // memory. The default text tells a missing key from an empty value.
    QString Key(const char* section, const char* key) const {
        return IniFile(iniPath_).ReadString(QString::fromLatin1(section), QString::fromLatin1(key),
                                            QStringLiteral("<none>"));
    }

    test::TempProgramFolder folder_;
    QString iniPath_;
};

// The function corrects the choice it is given. A scale brings the axes with it, so the second row
// asks for no axes and still gets KoordZeig 1; inside axes bring axes, scale and marks together.
TEST_F(GraphOptionsStoreTest, TheDialogsSwitchesReachTheRecordItsBackupAndTheGraph) {
    struct Case {
        const char* name;
        bool showAxes, scale, mark, inside;
        std::array<int, 7> stored;   // KoordZeig .. KoordInnen
        TColor axis;
        bool showAxesAfter, scaleAfter, markAfter;
    };
    const Case cases[] = {
        {"plain", false, false, true, false, {0, 0, 1, 1, 0, 0, 0}, clPurple, false, false, true},
        {"scale needs axes", false, true, false, false, {1, 1, 0, 1, 0, 0, 0}, clPurple, true, true, false},
        {"inside", false, false, false, true, {1, 1, 1, 1, 0, 0, 1}, clTeal, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphOptionsChoice choice = Choice();
        choice.showAxes = c.showAxes;
        choice.scale = c.scale;
        choice.mark = c.mark;
        choice.inside = c.inside;
        ASSERT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::Stored);
        EXPECT_EQ(choice.showAxes, c.showAxesAfter);
        EXPECT_EQ(choice.scale, c.scaleAfter);
        EXPECT_EQ(choice.mark, c.markAfter);
        // The backup has to match the record, or a later restore would bring the old style back.
        for (const TopicGraphStyle* s : {&GraphStyles[kRecord], &GraphStylesSaved[kRecord]}) {
            const std::array<int, 7> switches{s->KoordZeig, s->KoordSkal, s->KoordBeschr, s->TextZeig,
                                              s->RasterZeig, s->Koordvorn, s->KoordInnen};
            EXPECT_EQ(switches, c.stored);
            EXPECT_EQ(test::Copied(s->KoordCol), test::Copied(c.axis));
            EXPECT_EQ(s->Colors[1], clGreen);
            EXPECT_EQ(s->Styles[1], 3);
        }
        EXPECT_EQ(GraphShowAxes, c.showAxesAfter ? 1 : 0);
        EXPECT_EQ(GraphShowScale, c.scaleAfter ? 1 : 0);
        EXPECT_EQ(GraphShowAxisLabels, c.markAfter ? 1 : 0);
        // The fills are copied to their backup as a whole, including those the dialog did not
        // touch.
        EXPECT_EQ(FillColoursSaved, FillColours);
    }
}

TEST_F(GraphOptionsStoreTest, ASavedSectionHoldsTheKeysInTheStoredFormat) {
    GraphMode = 39;   // Poisson distribution: its own section and its topic's
    GraphOptionsChoice choice = Choice();
    choice.savePermanently = true;
    choice.grid = true;
    ASSERT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::Stored);
    const QByteArray bytes = FileBytes();
    // Compared as one block, so the order of the keys and the line ends count as well. Pen style 2
    // is written as 3 and 3 as 2, the swap that the reload undoes. This mode stores three slots.
    const QByteArray bf39 =
        "[BF39]\r\nColor1=255\r\nStyle1=3\r\nBold1=1\r\nColor2=32768\r\nStyle2=2\r\nBold2=0\r\n"
        "Color3=16711680\r\nStyle3=1\r\nBold3=0\r\nKoordZeig=1\r\nKoordSkal=0\r\nKoordBeschr=1\r\nTextZeig=1\r\n"
        "RasterZeig=1\r\nKoordvorn=0\r\nKoordInnen=0\r\nKoordCol=8388736\r\n";
    EXPECT_TRUE(bytes.contains(bf39)) << bytes.toStdString();
    EXPECT_EQ(Key("BF39", "Color4"), QStringLiteral("<none>"));
    EXPECT_EQ(Key("U28", "Color1"), QStringLiteral("255"));
    EXPECT_EQ(Key("U28", "Color2"), QStringLiteral("<none>"));   // one slot
    // Taken from a fill that SetUp left at 0.
    EXPECT_EQ(Key("U28", "Fill"), QStringLiteral("0"));
    EXPECT_EQ(Key("U1", "Color1"), QStringLiteral("7"));          // no window of U1 open
}

// The mode picks the section. Modes 22, 23, 24 and 66 store their fills even without
// savePermanently, but no pens, and mode 66 stores nothing in BF66 from the non-linear dialog.
// Modes 73 and 75 write to BF67 and BF68, modes 35 and 5 have no BF section, and mode 70 writes
// U99 from the linear dialog but not from the other.
TEST_F(GraphOptionsStoreTest, WhichSectionsAModeWrites) {
    struct Case {
        int mode;
        bool save;
        ScalingDialogKind dialog;
        std::vector<std::array<const char*, 3>> present;   // section, key, value
        std::vector<std::array<const char*, 2>> absent;
    };
    const auto L = ScalingDialogKind::Linear, N = ScalingDialogKind::NonLinear;
    const Case cases[] = {
        {22, false, L, {{"BF22", "Fill", "1038"}}, {{"BF22", "Color1"}}},
        {23, false, N, {{"BF23", "Fill1", "1039"}, {"BF23", "Fill2", "1040"}}, {{"BF23", "KoordCol"}}},
        {24, false, L, {{"BF24", "Fill1", "1041"}, {"BF24", "Fill2", "1042"}}, {}},
        {66, false, L, {{"BF66", "Fill", "1045"}}, {{"BF66", "Color1"}}},
        {66, true, N, {}, {{"BF66", "Fill"}, {"BF66", "Color1"}}},
        {73, true, L, {{"BF67", "Color1", "255"}}, {{"BF73", "Color1"}}},
        {75, true, L, {{"BF68", "KoordCol", "8388736"}}, {{"BF75", "Color1"}}},
        {35, true, L, {}, {{"BF35", "Color1"}}},
        {5, false, L, {}, {{"BF5", "Color1"}}},
        {70, true, L, {{"U99", "Color15", "8388736"}, {"U99", "Fill13", "0"}}, {{"BF70", "Color1"}}},
        {70, true, N, {}, {{"U99", "Color1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(c.save);
        // Each pass starts from the same bytes, so a section written by an earlier row cannot be
        // taken for a result of this one.
        folder_.WriteFile(QStringLiteral("Col.ini"), QByteArray("[U1]\r\nColor1=7\r\n"));
        GraphMode = static_cast<std::uint8_t>(c.mode);
        GraphOptionsChoice choice = Choice();
        choice.dialog = c.dialog;
        // The limits from Choice() are in the linear order; left as they are, 5 to -5 would be
        // refused here.
        if (c.dialog == N) std::swap(choice.edLi, choice.edRe);   // left and right limits
        choice.savePermanently = c.save;
        // This is slot 15, read back as Color15=8388736 in the row for U99.
        choice.working.Colors[14] = clPurple;
        StoreGraphOptions(choice);
        for (const auto& [section, key, value] : c.present) EXPECT_EQ(Key(section, key), QString::fromLatin1(value));
        for (const auto& [section, key] : c.absent) EXPECT_EQ(Key(section, key), QStringLiteral("<none>"));
    }
}

TEST_F(GraphOptionsStoreTest, WithoutSavingTheFileKeepsItsBytes) {
    GraphMode = 5;
    // With this flag set, the save below goes to the section OBO.
    ObjectConstructionMode = 1;
    const QByteArray before = FileBytes();
    GraphOptionsChoice choice = Choice();
    ASSERT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::Stored);
    EXPECT_EQ(FileBytes(), before);
    // The same choice again, now saved; 8388736 is the purple of the remembered axis colour.
    choice.savePermanently = true;
    ASSERT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::Stored);
    EXPECT_EQ(Key("OBO", "KoordCol"), QStringLiteral("8388736"));
    EXPECT_EQ(Key("OBO", "Color1"), QStringLiteral("<none>"));   // the construction keeps no pens here
}

TEST_F(GraphOptionsStoreTest, AFailedSaveKeepsTheOldFile) {
    GraphMode = 5;
    const QByteArray before = FileBytes();
    GraphOptionsChoice choice = Choice();
    choice.savePermanently = true;
    {
        // The script and the size limit end with this block, before the file is read again.
        test::MessageBoxScript boxes;
        // The file has 16 bytes, 6 for the section line and 10 for the key line, so a limit of 20
        // leaves no room for the sections to be added.
        test::ScopedFileSizeLimit limit(before.size() + 4);
        EXPECT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::Stored);   // the write error is reported once
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_TRUE(boxes.Shown()[0].Text.startsWith(QStringLiteral("The settings file\r\n") + ColIni->FileName()));
    }
    // The old bytes survive whole, so the save must not start by emptying the existing file.
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(GraphStyles[kRecord].Colors[0], clRed);   // the options still hold for this run
}

// At resolutions 0, 1 and 3 edPar is the top of the y range, and y spans as much as x: 5, -5 and 4
// give a bottom of 4 - 10 = -6. The tangent graph at resolution 0 gets one unit more below, -7. At
// resolution 2 the grid step moves from x to y. Blanks around a number are accepted.
TEST_F(GraphOptionsStoreTest, TheLinearDialogSetsTheRangeByTheAxisResolution) {
    struct Case {
        int resolution;
        const char *li, *re, *par;
        bool tangent;
        double xMin, xMax, yMin, yMax, gridX, gridY;
    };
    const Case cases[] = {
        {0, "5", "-5", "4", false, -5, 5, -6, 4, 1, 0},
        {0, " 5 ", "-5", "4", true, -5, 5, -7, 4, 1, 0},
        {1, "5", "-5", "4", true, -5, 5, -6, 4, 1, 0},
        {3, "10", "0", "2", false, 0, 10, -8, 2, 1, 0},
        {2, "10", "4", "0", false, 0, 10, 0, 10, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        SCOPED_TRACE(c.tangent);
        test::ResetGraphState();
        // The settings of a row follow the reset, so they do not depend on the row before.
        GraphStyleIndex = kRecord;
        AxisResolutionMode = static_cast<std::uint8_t>(c.resolution);
        TangentNormalGraph = c.tangent ? 1 : 0;
        TangentNormalWindow tangentWindow(nullptr);
        // Points at a local object, so it is set back to null at the end of the pass, before that
        // window is destroyed.
        gTangentNormalWindow = c.tangent ? &tangentWindow : nullptr;
        PlotWidth = PlotHeight = 100;
        GraphOptionsChoice choice = Choice();
        choice.edLi = QString::fromLatin1(c.li);
        choice.edRe = QString::fromLatin1(c.re);
        choice.edPar = QString::fromLatin1(c.par);
        ASSERT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::Stored);
        EXPECT_DOUBLE_EQ(ViewXMin, c.xMin);
        EXPECT_DOUBLE_EQ(ViewXMax, c.xMax);
        EXPECT_DOUBLE_EQ(ViewYMin, c.yMin);
        EXPECT_DOUBLE_EQ(ViewYMax, c.yMax);
        EXPECT_DOUBLE_EQ(GridStepX, c.gridX);
        EXPECT_DOUBLE_EQ(GridStepY, c.gridY);
        EXPECT_DOUBLE_EQ(SavedViewYMin, c.yMin);
        EXPECT_DOUBLE_EQ(ViewYTop, c.yMax);
        // The scale is units per pixel: a span of 10 over 100 pixels is 0.1.
        EXPECT_DOUBLE_EQ(ViewScaleX, (c.xMax - c.xMin) / 100);
        gTangentNormalWindow = nullptr;
    }
}

// The upper limit must be greater than the lower, and equal limits are refused too. At resolution
// 2 the same two edits limit y, so the message names YB and not XL. The linear rows leave edOb and
// edUnt empty and are still judged by the other two edits.
TEST_F(GraphOptionsStoreTest, ARefusedRangeKeepsTheViewButNotTheStyle) {
    struct Case {
        ScalingDialogKind dialog;
        int resolution;
        const char *li, *re, *ob, *unt;
        const char* args;   // the limits the message names
    };
    const auto L = ScalingDialogKind::Linear, N = ScalingDialogKind::NonLinear;
    const Case cases[] = {
        {L, 0, "5", "5", "", "", "XL"},     {L, 1, "-5", "5", "", "", "XL"}, {L, 2, "4", "10", "", "", "YB"},
        {N, 0, "2", "1", "3", "-3", "XL"},  {N, 0, "-1", "1", "3", "3", "YB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.li);
        test::ResetGraphState();
        GraphStyleIndex = kRecord;
        GraphStyles[kRecord] = {};
        AxisResolutionMode = static_cast<std::uint8_t>(c.resolution);
        // Recognisable limits, so that a view changed in spite of the refusal would show.
        ViewXMin = -1, ViewXMax = 1, ViewYMin = -2, ViewYMax = 2;
        GraphShowGrid = 0;
        GraphOptionsChoice choice = Choice();
        choice.dialog = c.dialog;
        choice.grid = true;
        choice.edLi = QString::fromLatin1(c.li);
        choice.edRe = QString::fromLatin1(c.re);
        choice.edOb = QString::fromLatin1(c.ob);
        choice.edUnt = QString::fromLatin1(c.unt);
        test::MessageBoxScript boxes;
        EXPECT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::RangeRefused);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 85);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        EXPECT_TRUE(boxes.Shown()[0].Text.contains(QString::fromLatin1(c.args)));
        EXPECT_EQ(ViewXMin, -1);
        EXPECT_EQ(ViewYMax, 2);
        EXPECT_EQ(GraphShowGrid, 0);                     // the switches wait for a good range
        EXPECT_EQ(GraphStyles[kRecord].RasterZeig, 1);   // the style part is stored
    }
}

TEST_F(GraphOptionsStoreTest, TheNonLinearDialogTakesTheFourLimitsAndARangeThatIsNoNumberIsRefused) {
    // Unequal sides, because this dialog does not make the plot square: 8 units over 200 pixels
    // give 0.04 across, 10 units over 100 pixels give 0.1 upwards.
    PlotWidth = 200;
    PlotHeight = 100;
    GraphOptionsChoice choice = Choice();
    choice.dialog = ScalingDialogKind::NonLinear;
    choice.edLi = QStringLiteral("-2");
    choice.edRe = QStringLiteral("6");
    choice.edUnt = QStringLiteral("-1");
    choice.edOb = QStringLiteral("9");
    ASSERT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::Stored);
    EXPECT_DOUBLE_EQ(ViewXMin, -2);
    EXPECT_DOUBLE_EQ(ViewXMax, 6);
    EXPECT_DOUBLE_EQ(ViewYMin, -1);
    EXPECT_DOUBLE_EQ(ViewYMax, 9);
    EXPECT_DOUBLE_EQ(ViewScaleX, 8.0 / 200);
    EXPECT_DOUBLE_EQ(ViewScaleY, 10.0 / 100);
    EXPECT_EQ(PlotWidth, 200);   // the plot area is left as it is

    // One bad limit is enough for a refusal; the other three are still good, and the top of 9 from
    // the first call stays.
    choice.edOb = QStringLiteral("x");
    test::MessageBoxScript boxes;
    EXPECT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::NotANumber);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_DOUBLE_EQ(ViewYMax, 9);
}

// --- with the function window open ------------------------------------------------

class GraphOptionsWithFunctionsI : public test::FunctionsITest {
protected:
    void SetUp() override {
        FunctionsITest::SetUp();
        WriteStore({});
        ColIni = std::make_unique<IniFile>(folder_->Path() + QStringLiteral("/IniFiles/Col.ini"));
    }
    void TearDown() override {
        ColIni.reset();
        // The store writes both the record and its backup, so both are emptied.
        GraphStyles[0] = GraphStylesSaved[0] = {};
        FunctionsITest::TearDown();
    }
    // How many pixels of a swatch show exactly this colour.
    static int PixelsOf(Image& image, TColor colour) {
        const QImage picture = image.PictureBitmap().Image();
        // Red moves from the low byte of the TColor to the third byte of the QRgb, and alpha is
        // masked off here and in the comparison.
        const QRgb wanted = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF) & 0xFFFFFF;
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) count += (picture.pixel(x, y) & 0xFFFFFF) == wanted;
        }
        return count;
    }
};

TEST_F(GraphOptionsWithFunctionsI, TheWindowsSwatchesShowTheStoredPensAndItsSectionIsSaved) {
    FunctionsIWindow& form = Open();
    // Record 0 belongs to the open function window, so this store has to repaint its swatches and
    // save section U1.
    GraphStyleIndex = 0;
    GraphOptionsChoice choice = Choice();
    // The last slot this topic stores; a Color9 must not appear in the section.
    choice.working.Colors[7] = clFuchsia;   // slot 8
    choice.savePermanently = true;
    ASSERT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::Stored);
    EXPECT_GT(PixelsOf(*form.Image1, clRed), 10);
    EXPECT_GT(PixelsOf(*form.Image8, clFuchsia), 10);
    // Working() had slot 8 in maroon, so no maroon pixel may be left once the swatch shows the
    // changed pen.
    EXPECT_EQ(PixelsOf(*form.Image8, clMaroon), 0);
    // A fresh reader on the same file, so the checks see what was written to it.
    const IniFile ini(folder_->Path() + QStringLiteral("/IniFiles/Col.ini"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("U1"), QStringLiteral("Color8"), {}), QStringLiteral("16711935"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("U1"), QStringLiteral("Style1"), {}), QStringLiteral("3"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("U1"), QStringLiteral("Color9")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("U70")));   // that window is closed
}

TEST_F(GraphOptionsWithFunctionsI, OnTheGraphWindowTheViewResetIsOfferedAndThePlotIsSquare) {
    RunGraphWindow([](GraphWindow& graph) {
        // Disabled first, so that finding it enabled can be put down to the store.
        graph.Sp_Btn_Zoom_Ursprung->SetEnabled(false);
        AxisResolutionMode = 0;
        TopicLayout = 0;
        GraphOptionsChoice choice = Choice();
        choice.grid = true;
        ASSERT_EQ(StoreGraphOptions(choice), GraphOptionsOutcome::Stored);
        EXPECT_TRUE(graph.Sp_Btn_Zoom_Ursprung->Enabled());
        // With a graph window open the plot width comes from its paint box and no longer from
        // earlier values, and the height follows the width.
        EXPECT_EQ(PlotWidth, graph.Pb_PaintBox1->Width() - 67 - PaintBoxReserve);
        EXPECT_EQ(PlotHeight, PlotWidth);
        // Both spans are 10: x runs from -5 to 5 and y from 4 - 10 = -6 to 4.
        EXPECT_DOUBLE_EQ(ViewScaleX, 10.0 / PlotWidth);
        EXPECT_DOUBLE_EQ(ViewScaleY, 10.0 / PlotHeight);
        EXPECT_EQ(GraphShowGrid, 1);
    });
}

}  // namespace
}  // namespace kv
