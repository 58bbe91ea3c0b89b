/*
 * Checks what ApplyGraphLayout does around the run of an example: it finds the topic whose menu
 * item was the sender, writes that layout into the topic's record, runs the example with the
 * layout flags raised, then clears the flags, restores the scaling and reloads the records of open
 * topics from Col.ini. The first group passes a small topic table of its own, whose examples just
 * note the state they see. The other two use real topic windows and look at the graph while it is
 * open. Their layout, saved user style and ini section all differ, so the final record tells which
 * step wrote last.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "../GraphTestState.h"
#include "../../topics/geometry/EllipsePolygonFixture.h"
#include "../../topics/calculus/FunctionsIFixture.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayouts.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/IniFile.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

// --- the walk over the topic table, with three stand-in topics ------------------

struct Run {
    int layout = 0;
    QObject* sender = nullptr;
    // A copy, because the record itself is reloaded before the test gets to look at it.
    TopicGraphStyle record{};
    // The flags as the example saw them; by the time the call returns, the first two are cleared
    // again.
    std::uint8_t applied = 0, linear = 0, showValues = 0;
};
// These live outside the fixture because the table's lambdas have no captures and cannot reach its
// members. SetUp fills them again before each test of the group.
inline constinit std::array<QObject*, 4> ItemsA{}, ItemsB{};
inline constinit int RunsA = 0, RunsB = 0;
inline constinit Run LastRun{};
inline constinit bool ThrowInExample = false;

constexpr std::uint8_t kRecordA = 190, kRecordB = 191, kRecordC = 192;

// Takes the place of a real example. It copies what it can see, then spoils both scaling settings
// so that a missing restore would show. The throw comes last, so a failing run has still been
// recorded.
void RecordRun(int layout, QObject* sender, std::uint8_t record) {
    LastRun = {layout, sender, GraphStyles[record], GraphLayoutApplied, LayoutLinearScaling, GraphShowValues};
    LinearScaling = 1;           // as the graph window does for a linear layout
    AxisResolutionMode = 1;
    if (ThrowInExample) throw std::runtime_error("example failed");
}

// A row gives the getter of the four menu items, the example, the record, the Col.ini section, its
// number of pen slots, its fill keys and the cells of layouts 1 to 4. The third row returns null
// items, as for a window that is not open, and its example fails the test if it is ever run.
constexpr GraphLayoutTopic kStandIns[] = {
    {[] { return TopicItems<4>{ItemsA[0], ItemsA[1], ItemsA[2], ItemsA[3]}; },
     [](int layout, QObject* sender) {
         ++RunsA;
         RecordRun(layout, sender, kRecordA);
     }, kRecordA, u"TA", 1, {},
     {LayoutCell("-"), LayoutCell("-"), LayoutCell("-"), LayoutCell("-")}},
    {[] { return TopicItems<4>{ItemsB[0], ItemsB[1], ItemsB[2], ItemsB[3]}; },
     [](int layout, QObject* sender) {
         ++RunsB;
         RecordRun(layout, sender, kRecordB);
     }, kRecordB, u"TB", 2,
     {{{u"Fill", 70}}},
     {LayoutCell("asLTgFi, axis blue; 1 red"), LayoutCell("ASLTgFi, axis red; 1 green, 2 black dashed; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-2 blue; linear"), LayoutCell("-")}},
    {[] { return TopicItems<4>{}; }, [](int, QObject*) { FAIL() << "a closed window runs no example"; }, kRecordC,
     u"TC", 1, {}, {LayoutCell("-"), LayoutCell("-"), LayoutCell("-"), LayoutCell("-")}},
};

// Gives the table real sender objects and a settings file. The sections hold a maroon first pen
// and an olive axis while the records start with teal and navy, so a reloaded record differs from
// one left alone in both colours.
class LayoutWalk : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        for (std::size_t k = 0; k < 4; ++k) {
            ItemsA[k] = &itemsA_[k];
            ItemsB[k] = &itemsB_[k];
        }
        RunsA = RunsB = 0;
        LastRun = {};
        ThrowInExample = false;
        ColIni = std::make_unique<IniFile>(folder_.Path() + QStringLiteral("/Col.ini"));
        for (const char* section : {"TA", "TB", "TC"}) {
            ColIni->WriteString(QString::fromLatin1(section), QStringLiteral("Color1"), QStringLiteral("128"));
            ColIni->WriteString(QString::fromLatin1(section), QStringLiteral("KoordCol"), QStringLiteral("32896"));
        }
        // The second slot and the fill belong to the row of TB; the two numbers are gray and lime.
        ColIni->WriteString(QStringLiteral("TB"), QStringLiteral("Color2"), QStringLiteral("8421504"));
        ColIni->WriteString(QStringLiteral("TB"), QStringLiteral("Fill"), QStringLiteral("65280"));
        for (std::uint8_t r : {kRecordA, kRecordB, kRecordC}) {
            GraphStyles[r] = {};
            GraphStyles[r].Colors[0] = GraphStyles[r].Colors[1] = clTeal;
            GraphStyles[r].KoordCol = clNavy;
        }
        FillColours[70] = clAqua;
        // 3 and 0 differ from the 1 that RecordRun writes into both settings, so
        // ExpectFlagsCleared can tell a restored value from a spoilt one.
        AxisResolutionMode = 3;
        LinearScaling = 0;
    }
    void TearDown() override {
        // The pointers aim at QObjects inside the fixture, so they are cleared before those
        // objects go.
        ItemsA = ItemsB = {};
        // ColIni is global and outlives the fixture, so it is closed while the folder with its
        // file still exists.
        ColIni.reset();
        for (std::uint8_t r : {kRecordA, kRecordB, kRecordC}) GraphStyles[r] = {};
        FillColours[70] = 0;
        AxisResolutionMode = LinearScaling = 0;
        GraphStateTest::TearDown();
    }
    // colour2 depends on the row: with one slot Color2 is not read and the teal stays, with two
    // slots it comes from the section.
    void ExpectReloaded(std::uint8_t record, TColor colour2) {
        SCOPED_TRACE(record);
        EXPECT_EQ(std::int32_t(GraphStyles[record].Colors[0]), clMaroon);
        EXPECT_EQ(std::int32_t(GraphStyles[record].Colors[1]), colour2);
        EXPECT_EQ(std::int32_t(GraphStyles[record].KoordCol), clOlive);
        EXPECT_EQ(GraphStyles[record].KoordZeig, 0);   // missing flags read false
    }
    // Besides the two layout flags this covers the settings that RecordRun overwrites, which must
    // be back at the values from SetUp.
    void ExpectFlagsCleared() {
        EXPECT_EQ(GraphLayoutApplied, 0);
        EXPECT_EQ(LayoutLinearScaling, 0);
        EXPECT_EQ(AxisResolutionMode, 3);
        EXPECT_EQ(LinearScaling, 0);
    }

    test::TempProgramFolder folder_;
    std::array<QObject, 4> itemsA_, itemsB_;
};

TEST_F(LayoutWalk, OnlyTheSendersTopicRunsItsLayoutAndEveryOpenTopicIsReloaded) {
    // Index 1 is the second menu item, hence layout 2 of the second row: green first pen, black
    // dashed second pen, red axis, values off.
    ApplyGraphLayout(&itemsB_[1], kStandIns);
    EXPECT_EQ(RunsA, 0);
    ASSERT_EQ(RunsB, 1);
    // While the example ran, the record held layout 2 and the flags were up.
    EXPECT_EQ(LastRun.layout, 2);
    EXPECT_EQ(LastRun.sender, &itemsB_[1]);
    EXPECT_EQ(std::int32_t(LastRun.record.Colors[0]), clGreen);
    EXPECT_EQ(std::int32_t(LastRun.record.Colors[1]), clBlack);
    EXPECT_EQ(LastRun.record.Styles[1], 1);
    EXPECT_EQ(std::int32_t(LastRun.record.KoordCol), clRed);
    EXPECT_EQ(LastRun.record.KoordZeig, 1);
    EXPECT_EQ(LastRun.applied, 1);
    EXPECT_EQ(LastRun.linear, 0);
    EXPECT_EQ(LastRun.showValues, 0);
    // Afterwards: both open topics come from their sections, the closed one is
    // left alone; values off outlasts the run; the scaling is back.
    ExpectReloaded(kRecordA, clTeal);   // one slot only
    ExpectReloaded(kRecordB, clGray);
    // The key Fill holds 65280, which is lime, and the row assigns it to element 70.
    EXPECT_EQ(FillColours[70], clLime);
    EXPECT_EQ(std::int32_t(GraphStyles[kRecordC].Colors[0]), clTeal);
    EXPECT_EQ(std::int32_t(GraphStyles[kRecordC].KoordCol), clNavy);
    EXPECT_EQ(GraphShowValues, 0);
    ExpectFlagsCleared();
}

TEST_F(LayoutWalk, ALinearLayoutRaisesItsFlagOnlyWhileItRuns) {
    ApplyGraphLayout(&itemsB_[2], kStandIns);
    ASSERT_EQ(RunsB, 1);
    EXPECT_EQ(LastRun.linear, 1);
    // The cell has no "values off", so the run sees the values on.
    EXPECT_EQ(LastRun.showValues, 1);
    EXPECT_EQ(std::int32_t(LastRun.record.Colors[1]), clBlue);
    ExpectFlagsCleared();
}

// Null is the delicate sender: the items of the closed topic are null too, and a plain pointer
// comparison would match them and run the example that must not run.
TEST_F(LayoutWalk, ASenderOfNoLayoutRunsNothingButStillReloads) {
    QObject stranger;
    for (QObject* sender : {&stranger, static_cast<QObject*>(nullptr)}) {
        SCOPED_TRACE(sender ? "stranger" : "null");
        // Lowered first to show that a call raises it to 1 even when no layout is found. This is
        // also what ends the effect of an earlier "values off".
        GraphShowValues = 0;
        ApplyGraphLayout(sender, kStandIns);
        EXPECT_EQ(RunsA + RunsB, 0);
        ExpectReloaded(kRecordA, clTeal);
        ExpectReloaded(kRecordB, clGray);
        EXPECT_EQ(GraphShowValues, 1);
        ExpectFlagsCleared();
    }
}

// The exception reaches the caller, so flags and scaling have to be put back on the way out of the
// call and not in a step that follows a normal return.
TEST_F(LayoutWalk, AFailingExampleStillClearsTheFlagsAndRestoresTheScaling) {
    ThrowInExample = true;
    EXPECT_THROW(ApplyGraphLayout(&itemsA_[0], kStandIns), std::runtime_error);
    EXPECT_EQ(RunsA, 1);
    EXPECT_EQ(LastRun.applied, 1);
    ExpectFlagsCleared();
}

// --- "Mathematical functions I" ------------------------------------------------------

struct Pen {
    TColor colour;
    std::uint8_t style, bold;
};

// How many pixels of the graph window below its tool bar show exactly this colour.
int PixelsOf(QWidget& graph, TColor colour) {
    // Lets pending events run before the picture is taken.
    QApplication::processEvents();
    const QImage picture = graph.grab(QRect(0, 60, graph.width(), graph.height() - 60)).toImage();
    // TColor has red in the low byte and blue in the third, QRgb the other way round. clBlue,
    // 0xFF0000 as a TColor, becomes red 0, green 0, blue 255.
    const QRgb wanted = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // The mask drops the alpha byte. The match is exact, so pixels blended at the edge of a
        // line do not count.
        for (int x = 0; x < picture.width(); ++x) count += (picture.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
    }
    return count;
}

// Works on record 0 and section U1. The user's look must be in the record before Open(), because
// the window saves it on creation and the menu path later puts that copy back.
class FunctionsILayouts : public test::FunctionsITest {
protected:
    void SetUp() override {
        FunctionsITest::SetUp();
        WriteStore({});
        // The user's style of the topic, saved by the window's creation.
        TopicGraphStyle& user = GraphStyles[0];
        for (int n = 0; n < 24; ++n) {
            user.Colors[n] = clMaroon;
            user.Styles[n] = 2;
            user.Bold[n] = 1;
        }
        user.KoordZeig = user.KoordSkal = user.KoordBeschr = user.TextZeig = user.RasterZeig = user.Koordvorn =
            user.KoordInnen = 1;
        user.KoordCol = clNavy;
        // Kept for the byte comparison after a layout has been shown through the menu.
        userStyle_ = user;
        // Its stored section differs from both.
        ColIni = std::make_unique<IniFile>(folder_->Path() + QStringLiteral("/IniFiles/Col.ini"));
        // The topic reads eight slots. Color8 sets the last of them, and several keys in between
        // are missing on purpose, as is Style8, so that the kept values can be checked.
        const char* keys[][2] = {{"Color1", "65280"}, {"Style1", "1"},    {"Bold1", "0"},       {"Color2", "255"},
                                 {"Color8", "65535"}, {"KoordZeig", "1"}, {"KoordSkal", "0"},   {"KoordBeschr", "1"},
                                 {"TextZeig", "0"},   {"RasterZeig", "1"}, {"Koordvorn", "0"}, {"Koordinnen", "0"},
                                 {"KoordCol", "255"}};
        for (const auto& [key, value] : keys)
            ColIni->WriteString(QStringLiteral("U1"), QString::fromLatin1(key), QString::fromLatin1(value));
        AxisResolutionMode = 3;
        // Starts at 1 so that a layout without "linear" has to switch it off for its run, and the
        // return to 1 can be seen.
        LinearScaling = 1;
        FillColours.fill(clWhite);
    }
    void TearDown() override {
        ColIni.reset();
        AxisResolutionMode = LinearScaling = 0;
        FillColours.fill(0);
        // The backups are emptied along with the live values, or a later restore could bring this
        // look back.
        FillColoursSaved.fill(0);
        GraphStylesSaved[0] = {};
        FunctionsITest::TearDown();
    }
    // Static, like Switches(), so that the modal handlers can call it without capturing the
    // fixture.
    static void ExpectPen(int slot, Pen pen) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(std::int32_t(GraphStyles[0].Colors[slot - 1]), pen.colour);
        EXPECT_EQ(GraphStyles[0].Styles[slot - 1], pen.style);
        EXPECT_EQ(GraphStyles[0].Bold[slot - 1], pen.bold);
    }
    static std::array<int, 7> Switches() {
        const TopicGraphStyle& s = GraphStyles[0];
        return {s.KoordZeig, s.KoordSkal, s.KoordBeschr, s.TextZeig, s.RasterZeig, s.Koordvorn, s.KoordInnen};
    }

    TopicGraphStyle userStyle_{};
};

// Takes the whole menu path four times on one open window. During the run the record shows the
// layout's look; afterwards the user's saved style must be back byte for byte, and not the look of
// the section.
TEST_F(FunctionsILayouts, EachLayoutShowsExampleFiveInItsLookAndLeavesTheUsersStyle) {
    struct Case {
        const char* item;
        std::array<int, 7> switches;   // KoordZeig .. KoordInnen
        TColor axis;
        Pen slot1, slot2, slot4, slot9;
        std::uint8_t showValues, linear;
        bool redCurve;   // the first curve is drawn in red, the third in green
    };
    // Slot 9 keeps this pen in layouts 1, 2 and 4, which do not write that far, while layout 3
    // writes it along with the others.
    const Pen user{clMaroon, 2, 1};
    const Case cases[] = {
        {"M_Layout1", {0, 0, 1, 1, 0, 1, 0}, clBlue, {clRed, 0, 1}, {clBlue, 0, 0}, {clGreen, 0, 0}, user, 1, 0, true},
        {"M_Layout2", {1, 1, 1, 1, 0, 1, 0}, clBlue, {clRed, 0, 1}, {clBlue, 0, 0}, {clGreen, 0, 0}, user, 0, 0, true},
        {"M_Layout3", {1, 0, 1, 1, 1, 1, 0}, clBlue, {clBlue, 0, 0}, {clBlue, 0, 0}, {clBlue, 0, 0}, {clBlue, 0, 0},
         1, 1, false},
        {"M_Layout4", {1, 1, 1, 1, 0, 1, 1}, clBlack, {clRed, 0, 1}, {clBlue, 0, 0}, {clGreen, 0, 0}, user, 1, 0, true},
    };
    FunctionsIWindow& form = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        test::ModalScript modal;
        // This handler runs while the graph is shown, that is inside the Trigger call below. It
        // has to close the graph, or the modal run would not end.
        modal.Expect(QStringLiteral("Form2"), [&c](Form& graph) {
            EXPECT_EQ(GraphLayoutApplied, 1);
            EXPECT_EQ(LayoutLinearScaling, c.linear);
            // SetUp left this at 1, so the 0 expected for layouts 1, 2 and 4 shows that the layout
            // overrides the setting in both directions.
            EXPECT_EQ(LinearScaling, c.linear);   // the graph window takes the layout's scaling
            EXPECT_EQ(GraphShowValues, c.showValues);
            EXPECT_FALSE(static_cast<GraphWindow&>(graph).Optionen1->Enabled());
            EXPECT_EQ(Switches(), c.switches);
            EXPECT_EQ(std::int32_t(GraphStyles[0].KoordCol), c.axis);
            ExpectPen(1, c.slot1);
            ExpectPen(2, c.slot2);
            ExpectPen(4, c.slot4);
            ExpectPen(9, c.slot9);
            // Example 5, without its coordinate values, and the example fills.
            EXPECT_EQ(GraphFormulaList->at(0), QStringLiteral("2*COS(2+COS(X)*SIN(X))-3"));
            EXPECT_EQ(GraphMode, 0);
            EXPECT_EQ(FillColours[0], clLime);
            // The picture itself: the first curve red and the third green, or
            // every curve blue in the plain layout.
            for (TColor colour : {clRed, clGreen}) {
                // One flag settles both colours, since a look with a red first curve also has a
                // green third one. Over 100 exact pixels means a drawn curve; in the plain blue
                // layout not one may appear.
                if (c.redCurve) {
                    EXPECT_GT(PixelsOf(graph, colour), 100) << colour;
                } else {
                    EXPECT_EQ(PixelsOf(graph, colour), 0) << colour;
                }
            }
            test::Snapshot(graph, QString::fromLatin1(c.item));
            graph.Close();
        });
        test::Trigger(form, c.item);
        ASSERT_EQ(modal.Shown().size(), 1u);
        // Carries out deletions the closed graph left for the event loop, before the next pass
        // opens another one.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(GraphLayoutApplied, 0);
        EXPECT_EQ(LayoutLinearScaling, 0);
        EXPECT_EQ(AxisResolutionMode, 3);
        EXPECT_EQ(LinearScaling, 1);
        // This value does not go back after the run: it stays 0 after layout 2. Layout 3 finds 1
        // again because the next call raises it before writing the cell.
        EXPECT_EQ(GraphShowValues, c.showValues);
        EXPECT_EQ(std::memcmp(&GraphStyles[0], &userStyle_, sizeof userStyle_), 0);
        EXPECT_EQ(FillColours[0], clWhite);
    }
}

// Looks at the record as ApplyGraphLayout itself leaves it, made from the section laid over the
// user's style.
TEST_F(FunctionsILayouts, AfterTheExampleTheRecordComesFromTheSectionAndBadKeysAreSkipped) {
    ColIni->WriteString(QStringLiteral("U1"), QStringLiteral("Color2"), QStringLiteral("red"));
    ColIni->DeleteKey(QStringLiteral("U1"), QStringLiteral("KoordCol"));
    FunctionsIWindow& form = Open();
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [](Form& graph) { graph.Close(); });
    ApplyGraphLayout(form.M_Layout4);   // without the menu's own restore
    ASSERT_EQ(modal.Shown().size(), 1u);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(GraphLayoutApplied, 0);
    EXPECT_EQ(AxisResolutionMode, 3);
    EXPECT_EQ(LinearScaling, 1);
    // Straight from the section: Color1=65280 is lime, Style1=1 is dashed and Bold1=0 replaces the
    // user's 1.
    ExpectPen(1, {clLime, 1, 0});
    // Layout 4 had made this pen blue, so maroon means the user's style was back in the record
    // before the section was read. The missing Bold2 reads as 0.
    ExpectPen(2, {clMaroon, 2, 0});    // "red" is no number: the colour is kept
    ExpectPen(8, {clYellow, 2, 0});
    ExpectPen(9, {clMaroon, 2, 1});    // past the section's eight slots
    EXPECT_EQ(Switches(), (std::array<int, 7>{1, 0, 1, 0, 1, 0, 0}));
    // With its key deleted the axis keeps the user's navy and not the black of layout 4.
    EXPECT_EQ(std::int32_t(GraphStyles[0].KoordCol), clNavy);
}

// --- "Ellipse - Regular polygon" --------------------------------------------------------

class EllipsePolygonLayouts : public test::EllipsePolygonTest {
protected:
    void SetUp() override {
        EllipsePolygonTest::SetUp();
        // This topic has record 17 and section U70. The style is set while no window exists yet,
        // since creating the window saves it.
        TopicGraphStyle& user = GraphStyles[17];
        for (int n = 0; n < 24; ++n) {
            user.Colors[n] = clTeal;
            user.Styles[n] = 2;
            user.Bold[n] = 1;
        }
        user.KoordCol = clNavy;
        // Teal marks the two elements that Fill1 and Fill2 replace on the reload.
        FillColours[2] = FillColours[3] = clTeal;
        ColIni = std::make_unique<IniFile>(folder_->Path() + QStringLiteral("/IniFiles/Col.ini"));
        // The section holds red, green and maroon pens, a lime axis, and yellow and purple fills.
        // The third pen alone has style and bold keys.
        const char* keys[][2] = {{"Color1", "255"},     {"Color2", "32768"},   {"Color3", "128"},
                                 {"Style3", "1"},       {"Bold3", "1"},        {"KoordZeig", "1"},
                                 {"RasterZeig", "1"},   {"KoordCol", "65280"}, {"Fill1", "65535"},
                                 {"Fill2", "8388736"}};
        for (const auto& [key, value] : keys)
            ColIni->WriteString(QStringLiteral("U70"), QString::fromLatin1(key), QString::fromLatin1(value));
        AxisResolutionMode = 3;
        LinearScaling = 0;
    }
    void TearDown() override {
        EllipsePolygonTest::TearDown();
        ColIni.reset();
        // The backup is emptied too, because the window's creation filled it with this test's
        // style.
        GraphStyles[17] = GraphStylesSaved[17] = {};
        FillColours.fill(0);
        FillColoursSaved.fill(0);
        AxisResolutionMode = LinearScaling = 0;
        GraphShowValues = 0;
    }
};

TEST_F(EllipsePolygonLayouts, LayoutTwoShowsThePolygonExampleAndTheSectionComesBack) {
    CreateFormIfNeeded(gEllipsePolygonWindow);   // saves the user's style of record 17
    gEllipsePolygonWindow->Show();
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [](Form& graph) {
        const TopicGraphStyle& s = GraphStyles[17];
        EXPECT_EQ(RegularPolygonGraph, 1);   // the polygon example
        EXPECT_EQ(GraphLayoutApplied, 1);
        EXPECT_EQ(GraphShowValues, 0);
        // Layout 2 leaves slot 1 alone, so the user's teal is still there during the run.
        EXPECT_EQ(std::int32_t(s.Colors[0]), clTeal);
        EXPECT_EQ(std::int32_t(s.Colors[1]), clBlack);
        EXPECT_EQ(std::int32_t(s.Colors[2]), clBlue);
        EXPECT_EQ(s.Styles[1], 0);
        EXPECT_EQ(s.Bold[2], 0);
        EXPECT_EQ(std::int32_t(s.KoordCol), clBlue);
        const std::array<int, 7> switches{s.KoordZeig, s.KoordSkal, s.KoordBeschr, s.TextZeig,
                                          s.RasterZeig, s.Koordvorn, s.KoordInnen};
        EXPECT_EQ(switches, (std::array<int, 7>{1, 1, 1, 1, 0, 1, 0}));
        test::Snapshot(graph, QStringLiteral("layout2"));
        graph.Close();
    });
    // Called directly and not through the menu, so the window's own restore does not follow and
    // the section's values stay in the record for the checks below.
    ApplyGraphLayout(gEllipsePolygonWindow->GraphLayout21);
    ASSERT_EQ(modal.Shown().size(), 1u);
    test::ProcessDeferredDeletes();
    const TopicGraphStyle& s = GraphStyles[17];
    EXPECT_EQ(std::int32_t(s.Colors[0]), clRed);
    EXPECT_EQ(std::int32_t(s.Colors[1]), clGreen);
    EXPECT_EQ(std::int32_t(s.Colors[2]), clMaroon);
    EXPECT_EQ(s.Styles[2], 1);
    EXPECT_EQ(s.Bold[2], 1);
    EXPECT_EQ(std::int32_t(s.Colors[3]), clTeal);   // past the section's three slots
    EXPECT_EQ(std::int32_t(s.KoordCol), clLime);
    EXPECT_EQ(FillColours[2], clYellow);
    EXPECT_EQ(FillColours[3], clPurple);
    EXPECT_EQ(GraphLayoutApplied, 0);
    EXPECT_EQ(GraphShowValues, 0);
    EXPECT_EQ(AxisResolutionMode, 3);
    EXPECT_EQ(LinearScaling, 0);
}

// Goes through the menu items, so the window's restore runs after the reload. Slot 2 therefore
// ends as the user's teal and not as the green stored in U70.
TEST_F(EllipsePolygonLayouts, EachLayoutItemDrawsThePolygonExampleInItsPens) {
    struct Case {
        const char* item;
        // The polygon is drawn with slot 2 and the circle with slot 3, read below as Colors[1] and
        // Colors[2].
        TColor polygonPen, circlePen, axis;
        std::uint8_t showValues;
    };
    const Case cases[] = {
        {"GraphLayout11", clBlack, clBlue, clBlue, 1},
        {"GraphLayout21", clBlack, clBlue, clBlue, 0},
        {"GraphLayout31", clBlue, clBlue, clBlue, 1},
        {"GraphLayout41", clGreen, clBlue, clBlack, 1},
    };
    CreateFormIfNeeded(gEllipsePolygonWindow);
    gEllipsePolygonWindow->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&c](Form& graph) {
            const TopicGraphStyle& s = GraphStyles[17];
            EXPECT_EQ(std::int32_t(s.Colors[1]), c.polygonPen);
            EXPECT_EQ(std::int32_t(s.Colors[2]), c.circlePen);
            EXPECT_EQ(std::int32_t(s.KoordCol), c.axis);
            EXPECT_EQ(GraphShowValues, c.showValues);
            // Only the fourth layout draws the polygon's edges in green.
            if (c.polygonPen == clGreen) {
                EXPECT_GT(PixelsOf(graph, clGreen), 100);
            } else {
                EXPECT_EQ(PixelsOf(graph, clGreen), 0);
            }
            test::Snapshot(graph, QString::fromLatin1(c.item));
            graph.Close();
        });
        test::Trigger(*gEllipsePolygonWindow, c.item);
        ASSERT_EQ(modal.Shown().size(), 1u);
        test::ProcessDeferredDeletes();
        // The window's own restore puts the style it saved at creation back.
        EXPECT_EQ(std::int32_t(GraphStyles[17].Colors[1]), clTeal);
        EXPECT_EQ(GraphLayoutApplied, 0);
    }
}

}  // namespace
}  // namespace kv
