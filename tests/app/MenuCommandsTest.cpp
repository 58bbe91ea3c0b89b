// The menu and tool bar of the main window: captions and keys, the commands
// whose targets are not built shown disabled, the topic window patterns and
// the commands with handlers of their own.
#include <QKeySequence>
#include <QApplication>
#include <QPrinter>
#include <QTextBrowser>

#include "app/Companions.h"
#include "app/MainWindowFixture.h"
#include "app/MenuCommands.h"
#include "app/TopicRegistry.h"
#include "core/settings/StartupSettings.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/print/Printer.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "support/BaseScripts.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/numbers/DiagramState.h"
#include "topics/numbers/NumberSequencesWindow.h"
#include "topics/trainers/WrittenArithmeticState.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv::test {
namespace {

// What a topic window saw while it was open.
struct Opened {
    // The number last asked of the topic lookup, which tells which window the command wanted.
    int form = 0;
    QString status;
    int pickers = 0, margin = 0, recursive = 0, addition = 0, subtraction = 0, pie = 0, conic = 0;
    int integral = 0, selfbuild = 0, formulaListMode = 0;
    // The length of the object list while the window was open, or -1 when there was no list.
    qsizetype objects = 0;
};
// An opener takes no argument, so the form number travels from the lookup to RecordOpen through
// this global. It is right only as long as no other lookup comes between finding an opener and
// running it.
inline constinit int gLookedUp = 0;
std::vector<Opened>* gOpened = nullptr;

// Runs in place of a topic window, at the moment the command has set its switches. The values are
// copied because a command may reset the globals as soon as the opener returns.
void RecordOpen() {
    Opened o;
    o.form = gLookedUp;
    o.status = gMainWindow->TopicStatus();
    o.pickers = PickersEnabled;
    o.margin = GraphMarginLayout;
    o.recursive = RecursiveSequenceMode;
    o.addition = WrittenAdditionMode;
    o.subtraction = WrittenSubtractionMode;
    o.pie = PieDiagramMode;
    o.conic = ConicSectionVariant;
    o.integral = IntegralKind3D;
    o.selfbuild = SelfbuildPoints3D;
    o.formulaListMode = GraphFormulaListMode;
    o.objects = ObjectNames ? ObjectNames->size() : -1;
    gOpened->push_back(o);
}

// Every topic window counts as built; opening one records what it saw.
class MenuCommands : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // RecordOpen writes through this pointer without a check, so it is set before the lookup
        // that hands out RecordOpen.
        gOpened = &opened;
        // The lookup is replaced before a test calls Start(), so the main window already finds an
        // opener for each form when it is created. The earlier lookup is kept for TearDown().
        previous_ = SetTopicLookup([](int form) -> TopicOpener {
            gLookedUp = form;
            return &RecordOpen;
        });
    }
    void TearDown() override {
        // The base class takes its things down while the replaced lookup is still in place. The
        // pointer is cleared last, when RecordOpen can no longer be found through the lookup.
        MainWindowTest::TearDown();
        SetTopicLookup(previous_);
        gOpened = nullptr;
    }
    // Runs the item with a construction object in place; returns what its window saw.
    Opened Run(const char* item) {
        // Old records go first, so that exactly one record afterwards means that this item opened
        // one window. The object added next shows whether a command clears the list, and when.
        // Run() does not remove it: a test that counts objects over several runs has to empty the
        // list itself.
        opened.clear();
        ObjectNames->append(QStringLiteral("KRE-0"));
        Trigger(*gMainWindow, item);
        // An ASSERT cannot stand in a function that returns a value, so the next line guards
        // against back() on an empty vector and returns a record of zeros instead.
        EXPECT_EQ(opened.size(), 1u);
        return opened.empty() ? Opened{} : opened.back();
    }
    std::vector<Opened> opened;

private:
    TopicLookup previous_;
};

TEST(MenuTable, TopLevelMenusAndKeys) {
    // This test reads the command table alone and needs no window. Depth 0 marks the entries of
    // the menu bar, and their order counts as well as their captions.
    QStringList top;
    for (const MenuCommand& c : MainMenuCommands())
        if (c.depth == 0) top << QString::fromUtf16(c.caption);
    EXPECT_EQ(top, QStringList({"&File", "&Analysis", "Ge&ometry", "Alge&bra", "3D-&Mathematics", "&Stochastics",
                                "&Vector algebra", "&Linear Algebra", "&Extras", "&Games", "&Help"}));

    struct Key { const char* item; const char* keys; };
    constexpr Key keys[] = {
        {"M_Texteditor", "Shift+F1"}, {"M_Begriffe", "Shift+F2"}, {"M_Druckereinrichtung", "Shift+F3"},
        {"M_Beenden", "Alt+X"}, {"M_MathFunk1", "F3"}, {"M_ParamPolar", "F4"}, {"M_Stueckweise", "F5"},
        {"M_Integrale", "F6"}, {"M_PolyFunk", "F7"}, {"M_Ober_Unter", "F8"}, {"M_Nullstellen", "F9"},
        {"M_Fourier", "F10"}, {"M_Wertetabellen", "F11"}, {"M_Affin", "Ctrl+A"}, {"M_Polygone", "Ctrl+B"},
        {"M_KegelKugel", "Ctrl+D"}, {"M_Gleichungen", "Ctrl+E"}, {"M_Zahlanalyse", "Ctrl+F"},
        {"M_Rechner", "Ctrl+G"}, {"M_Zahlen", "Ctrl+H"}, {"M_3DIntExplizit", "Ctrl+I"},
        {"M_Rotationsparaboloid", "Ctrl+J"}, {"M_3DParamKurven", "Ctrl+K"}, {"M_3DFlaechen2", "Ctrl+L"},
        {"M_Statistik", "Ctrl+M"}, {"M_Regression", "Ctrl+N"}, {"M_Hypothesentest", "Ctrl+O"},
        {"M_Vektorprodukt", "Ctrl+P"}, {"M_GeradenVektoren", "Ctrl+Q"}, {"M_VektorAddition", "Ctrl+R"},
        {"M_GeradePD", "Ctrl+S"}, {"M_KugelGerade", "Ctrl+T"}, {"M_Matrizen", "Ctrl+U"}, {"M_LGS", "Ctrl+W"},
        {"M_KomplexLGS", "Ctrl+X"}, {"M_Logik", "Ctrl+Y"}, {"M_Zahlentypen", "Ctrl+Z"}, {"M_Zinsen", "Ctrl+F1"},
        {"M_Physik", "Ctrl+F2"}, {"M_Fraktale", "Ctrl+F3"}, {"M_Raumgitter", "Ctrl+F4"},
        {"M_Kryptographie", "Ctrl+F5"}, {"M_Tangram", "Ctrl+F6"}, {"M_Puzzle15", "Ctrl+F7"},
        {"M_Inhalt", "F1"}, {"M_Suchen", "F2"},
    };
    // The rows above are checked one by one below, which would miss a shortcut added to the table
    // without a row here. Comparing the counts closes that gap.
    int withKeys = 0;
    for (const MenuCommand& c : MainMenuCommands()) withKeys += c.shortcut != 0;
    EXPECT_EQ(withKeys, static_cast<int>(std::size(keys)));
    for (const Key& k : keys) {
        SCOPED_TRACE(k.item);
        const MenuCommand* c = FindMenuCommand(k.item);
        ASSERT_NE(c, nullptr);
        // toString() gives the portable text by default, so the names of the keys do not change
        // with the platform or the language.
        EXPECT_EQ(QKeySequence(c->shortcut).toString(), QString::fromLatin1(k.keys));
    }
    // Every item name is unique.
    QSet<QString> names;
    for (const MenuCommand& c : MainMenuCommands()) {
        // Entries without a name cannot be looked up, so several of them may stand in the table.
        if (!c.name) continue;
        EXPECT_FALSE(names.contains(QString::fromLatin1(c.name))) << c.name;
        names.insert(QString::fromLatin1(c.name));
    }
}

TEST_F(MainWindowTest, CommandsWithoutTheirTargetAreDisabled) {
    // This test uses the plain fixture, not MenuCommands: with the replaced lookup every topic
    // would count as built and no item could show up as disabled.
    Start();
    for (const MenuCommand& c : MainMenuCommands()) {
        if (!c.name) continue;
        SCOPED_TRACE(c.name);
        MenuItem* item = gMainWindow->Item(c.name);
        ASSERT_NE(item, nullptr);
        // (the background item's caption follows the setting, see the main window tests)
        if (c.handler != &MainWindow::M_HintergrundClick) {
            EXPECT_EQ(item->Caption(), QString::fromUtf16(c.caption));
        }
        // The expected state comes from the place that knows the target of each kind, not from a
        // fixed list, so the test stays right when further windows are built. Items of the kind
        // Special have no common rule and are checked by name after the loop, as far as they have
        // one.
        switch (c.kind) {
        case CommandKind::Menu:
        case CommandKind::Separator: EXPECT_TRUE(item->Enabled()); break;
        case CommandKind::G: EXPECT_EQ(item->Enabled(), FindGraphCommand(c.name) != nullptr); break;
        case CommandKind::Special: break;
        default: EXPECT_EQ(item->Enabled(), FindTopicOpener(c.form) != nullptr); break;
        }
    }
    for (const char* own : {"M_Beenden", "M_Druckereinrichtung", "M_Hintergrund"})
        EXPECT_TRUE(gMainWindow->Item(own)->Enabled()) << own;
    for (const char* own : {"M_Inhalt", "M_Suchen"}) EXPECT_TRUE(gMainWindow->Item(own)->Enabled()) << own;
    // The companion programs depend on the build, so their items are compared with
    // CompanionBuilt() and not with a fixed value.
    EXPECT_EQ(gMainWindow->Item("M_Blockfall")->Enabled(), CompanionBuilt(Companion::Blockfall));
    EXPECT_EQ(gMainWindow->Item("M_Malprogramm")->Enabled(), CompanionBuilt(Companion::PaintProgram));
    EXPECT_EQ(gMainWindow->Item("M_Texteditor")->Enabled(), CompanionBuilt(Companion::TextEditor));
    // A tool bar button is usable exactly when its command is.
    for (const ToolbarButton& b : ToolbarButtons()) {
        // Entries without a hint are skipped, as there is no button to compare for them.
        if (!b.hint) continue;
        SCOPED_TRACE(b.name);
        auto* button = gMainWindow->findChild<SpeedButton*>(QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Hint(), QString::fromUtf16(b.hint));
        // A button that names a command follows the state of that menu item. One without a command
        // carries a form number of its own and depends on the opener for it.
        EXPECT_EQ(button->Enabled(), b.command ? gMainWindow->Item(b.command)->Enabled() : FindTopicOpener(b.form) != nullptr);
    }
}

TEST_F(MenuCommands, PatternsSetTheirSwitchesOnlyWhileTheWindowIsOpen) {
    Start();
    // The columns pickers and margin hold what the window sees while it is open; clears tells
    // whether the object list is empty afterwards. For M_Integrale the window sees 1, 1 and one
    // object, and after it both switches are 0 and the list is empty.
    struct Case { const char* item; int form; int pickers; int margin; bool clears; };
    constexpr Case cases[] = {
        {"M_Wertetabellen", 67, 0, 0, false},   // W
        {"M_Strahlensatz", 95, 0, 0, true},     // Wc
        {"M_Integrale", 108, 1, 1, true},       // P
        {"M_Polynome1", 297, 1, 1, false},      // Pn
        {"M_ParamPolar", 20, 1, 0, true},       // P0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const Opened o = Run(c.item);
        EXPECT_EQ(o.form, c.form);
        EXPECT_EQ(o.pickers, c.pickers);
        EXPECT_EQ(o.margin, c.margin);
        // The object is still there even for the commands that clear the list, so they do it after
        // the window and not before it.
        EXPECT_EQ(o.objects, 1);
        EXPECT_EQ(ObjectNames->isEmpty(), c.clears);
        EXPECT_EQ(PickersEnabled, 0);
        EXPECT_EQ(GraphMarginLayout, 0);
        EXPECT_EQ(Panel(1), QString());
        // The commands that keep the objects would otherwise hand theirs to the next case, whose
        // window would then see two instead of one.
        ObjectNames->clear();
    }
}

TEST_F(MenuCommands, CommandsSetTheSwitchesOfTheirWindow) {
    Start();
    Opened o = Run("M_RekFolgen");
    EXPECT_EQ(o.form, 124);
    EXPECT_EQ(o.recursive, 1);
    EXPECT_EQ(RecursiveSequenceMode, 0);
    // Both commands open form 124 and differ in this switch alone. It is set by hand here, so the
    // 0 below shows that M_Zahlenfolgen clears it itself and does not rely on the command before
    // it.
    RecursiveSequenceMode = 1;
    o = Run("M_Zahlenfolgen");
    EXPECT_EQ(o.form, 124);
    EXPECT_EQ(o.recursive, 0);
    EXPECT_EQ(RecursiveSequenceMode, 0);

    // Subtraction and addition share form 354. Running one after the other shows that each sets
    // its own switch and that the switch of the other does not stay on.
    o = Run("M_SchriftlSub");
    EXPECT_EQ(o.form, 354);
    EXPECT_EQ(o.subtraction, 1);
    EXPECT_EQ(o.addition, 0);
    o = Run("M_SchriftlAdd");
    EXPECT_EQ(o.form, 354);
    EXPECT_EQ(o.subtraction, 0);
    EXPECT_EQ(o.addition, 1);

    // The pie command runs first, so a switch left at 1 would show up in the plain diagrams after
    // it.
    EXPECT_EQ(Run("M_Kreisdiagramm").pie, 1);
    EXPECT_EQ(Run("M_Diagramme").pie, 0);

    struct Conic { const char* item; int form; int variant; };
    // The variant 0 comes last, after 1 and 2, so it has to be set or reset and cannot pass as the
    // initial value. Form 104 serves two of the variants, which only this number tells apart.
    for (const Conic& c : {Conic{"M_KSMittel", 104, 1}, Conic{"M_KSAchse", 185, 2}, Conic{"M_KSGerade", 104, 0}}) {
        SCOPED_TRACE(c.item);
        o = Run(c.item);
        EXPECT_EQ(o.form, c.form);
        EXPECT_EQ(o.conic, c.variant);
    }
    EXPECT_EQ(Run("M_3DIntExplizit").integral, 1);
    EXPECT_EQ(Run("M_3DIntParam").integral, 2);
    // Here too the command that expects 1 runs before the one that expects 0.
    EXPECT_EQ(Run("M_3DSelbstPunkte").selfbuild, 1);
    EXPECT_EQ(Run("M_3DSelbstLinien").selfbuild, 0);
    // The mode is switched on by hand; the window has to find it off, so the command resets it
    // before it opens the window.
    GraphFormulaListMode = 1;
    EXPECT_EQ(Run("M_AllgDreieck").formulaListMode, 0);
}

TEST_F(MenuCommands, TopicStatusTextDuringAndAfterTheWindow) {
    Start();
    // The column during is the status text the window sees, after is what the panel shows when the
    // window has closed. M_MathFunk1 leaves a single blank behind and M_MathFunk2 nothing, a
    // difference that is easy to lose.
    struct Case { const char* item; const char16_t* during; const char16_t* after; };
    constexpr Case cases[] = {
        {"M_MathFunk1", u"", u" "},
        {"M_MathFunk2", u"", u""},
        {"M_Archimedisch", u"Archimedean solids", u""},
        {"M_Begriffe", u" Mathematical terms German - English", u""},
        {"M_Kettenbruch", u" Fraction - Decimal number - Continued fraction", u""},
        {"M_Binomialkoeff", u" Binomial coefficients", u""},
        {"M_Hanoi", u" Towers of Hanoi", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The blank that M_MathFunk1 leaves would otherwise still stand in the panel when the next
        // case begins.
        gMainWindow->SetTopicStatus(QString());
        // The record holds the text copied while the window was open, whereas the panel is read
        // after it. Qt treats a null string and an empty one as equal, so u"" matches both.
        EXPECT_EQ(Run(c.item).status, QString::fromUtf16(c.during));
        EXPECT_EQ(Panel(1), QString::fromUtf16(c.after));
    }
}

TEST_F(MenuCommands, ToolbarButtonsRunTheirCommands) {
    Start();
    gMainWindow->Show();
    // Run() triggers menu items only, so its steps are done by hand for a click on a button.
    opened.clear();
    ObjectNames->append(QStringLiteral("KRE-0"));
    Click(*gMainWindow, "Sp_Btn_Integrale");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].form, 108);
    EXPECT_EQ(opened[0].pickers, 1);
    // The button does the same as the menu item M_Integrale: form 108 with pickers, and the list
    // is cleared after the window.
    EXPECT_TRUE(ObjectNames->isEmpty());

    // The binomial button opens its window plainly: no pickers, objects kept.
    opened.clear();
    ObjectNames->append(QStringLiteral("KRE-0"));
    Click(*gMainWindow, "Sp_Btn_Binomial");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].form, 26);
    EXPECT_EQ(opened[0].pickers, 0);
    EXPECT_EQ(opened[0].margin, 0);
    EXPECT_EQ(ObjectNames->size(), 1);

    opened.clear();
    // The switch is set before the click and the window still sees 1, so this button does not
    // force it to 0 as M_3DSelbstLinien does.
    SelfbuildPoints3D = 1;
    Click(*gMainWindow, "Sp_Btn_3DSelbstbau");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].form, 3);
    EXPECT_EQ(opened[0].selfbuild, 1);
}

TEST_F(MainWindowTest, CompanionProgramsStartFromTheProgramFolder) {
    Start();
    struct Case { const char* item; Companion companion; const char* program; };
    constexpr Case cases[] = {{"M_Texteditor", Companion::TextEditor, "KVText"},
                              {"M_Malprogramm", Companion::PaintProgram, "KVPaint"},
                              {"M_Blockfall", Companion::Blockfall, "KVBlockfall"}};
    // Counts the cases that really ran, because a build without any companion would skip them all
    // and leave the test with nothing checked.
    int built = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The item of a companion that is not built is disabled, so triggering it could not start
        // anything.
        if (!CompanionBuilt(c.companion)) continue;
        ++built;
        // A new recorder for each case, so the single entry expected below belongs to this item.
        StartedPrograms started;
        Trigger(*gMainWindow, c.item);
        ASSERT_EQ(started.Started().size(), 1u);
        // The first part of the record is the full path of the program, the second the folder it
        // is started in. Both come from the test's own program folder.
        EXPECT_EQ(started.Started()[0].first, folder.Path() + u'/' + QString::fromLatin1(c.program));
        EXPECT_EQ(started.Started()[0].second, folder.Path());
    }
    EXPECT_GE(built, 1);   // the falling-blocks game is built with the program
}

TEST_F(MainWindowTest, HelpCommandsAskForTheMainWindowPageAndTheSearch) {
    Start();
    gMainWindow->Show();
    // The recorder is in place before the first command and keeps the requests in the order they
    // are made, so the indices below follow the three calls.
    HelpRecorder help;
    Trigger(*gMainWindow, "M_Inhalt");
    Trigger(*gMainWindow, "M_Suchen");
    Click(*gMainWindow, "Sp_Btn_Hilfe");
    ASSERT_EQ(help.Requests().size(), 3u);
    const QString helpFile = folder.Path() + QStringLiteral("/Help/KVHelp.hlp");
    EXPECT_EQ(help.Requests()[0].What, HelpRequest::Kind::Context);
    EXPECT_EQ(help.Requests()[0].Context, 1800);
    EXPECT_EQ(help.Requests()[0].HelpFile, helpFile);
    EXPECT_EQ(help.Requests()[1].What, HelpRequest::Kind::Search);
    // The search starts without a keyword, so the user enters the first one.
    EXPECT_EQ(help.Requests()[1].Keyword, QString());
    EXPECT_EQ(help.Requests()[1].HelpFile, helpFile);
    EXPECT_EQ(help.Requests()[2].What, HelpRequest::Kind::Context);
    // The help button asks for the same page as the menu item M_Inhalt.
    EXPECT_EQ(help.Requests()[2].Context, 1800);
}

TEST_F(MainWindowTest, HelpViewerShowsTheShippedMainWindowPage) {
    // The page is copied into the test's program folder before the start, since the help is looked
    // for there.
    ASSERT_TRUE(folder.CopyData(QStringLiteral("Help/KVHelp/1800.html")));
    Start();
    Trigger(*gMainWindow, "M_Inhalt");
    QTextBrowser* browser = nullptr;
    // The viewer is a window of its own and need not be a child of the main window, so the search
    // goes through all top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = w->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"))) browser = b;
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("The main window leads to every topic")));
    // The viewer is closed here so that it does not stay open into the tests that follow.
    browser->window()->close();
}

TEST_F(MainWindowTest, PrinterSetupRunsTheDialogUnderItsStatusText) {
    Start();
    QString statusDuring;
    int dialogs = 0;
    // The handler takes the place of the print dialog, which would otherwise wait for a user. The
    // status text has to be read inside it, because the panel is empty again once the command
    // returns.
    const PrintDialogHandler previous = SetPrintDialogHandler([&](QPrinter&) {
        ++dialogs;
        statusDuring = Panel(1);
        return false;
    });
    Trigger(*gMainWindow, "M_Druckereinrichtung");
    // The handler refers to local variables of this test, so it is taken out before they go out of
    // scope and before a check can end the test.
    SetPrintDialogHandler(previous);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(statusDuring, QStringLiteral("Printer setup "));
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(MenuCommands, RotationParaboloidReadsItsColoursOrTakesTheDefaults) {
    Start();
    HighColourDisplay = 1;
    // A new Graph.ini holds the section: its values are read.
    GraphIni->WriteString(QStringLiteral("IntPrinzip"), QStringLiteral("RahmenColor"), QStringLiteral("123"));
    GraphIni->WriteString(QStringLiteral("IntPrinzip"), QStringLiteral("Rahmenart"), QStringLiteral("0"));
    opened.clear();
    Trigger(*gMainWindow, "M_Rotationsparaboloid");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].form, 42);
    EXPECT_EQ(Graph3DFrameColor, 123);
    EXPECT_EQ(Graph3DFrameStyle, 0);
    // The frame switch follows the style read from the file: style 0 turns it off, and the default
    // style 3 further down turns it on.
    EXPECT_EQ(Graph3DFrameOn, 0);
    EXPECT_EQ(Graph3DFill, 1);
    EXPECT_EQ(SceneKind, 114);
    EXPECT_EQ(AxisLabelRange, 1.0);
    EXPECT_EQ(SceneScaleBase, 2.0);
    EXPECT_EQ(AxisExtent, 1.0);
    EXPECT_EQ(SceneScale, 2.0);

    // A damaged value: the defaults instead.
    GraphIni->WriteString(QStringLiteral("IntPrinzip"), QStringLiteral("SkalColor"), QStringLiteral("grey"));
    Graph3DShowScaling = 7;
    // The record of the first run has to go, else the size below would be 2.
    opened.clear();
    Trigger(*gMainWindow, "M_Rotationsparaboloid");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Graph3DScaleColor, 0xC0C0C0);
    EXPECT_EQ(Graph3DBackColor1, 0xFF8000);
    EXPECT_EQ(Graph3DBackColor2, 0);
    // The file still holds 123 for this colour and 0 for the frame style. One value that is not a
    // number is enough to drop the readable ones too, and the defaults take their place.
    EXPECT_EQ(Graph3DFrameColor, 0x808000);
    EXPECT_EQ(Graph3DFrameFillColor, 0xFF0000);
    EXPECT_EQ(Graph3DObjectColor1, 0xFFFFFF);
    EXPECT_EQ(Graph3DObjectColor3, 0xFFFFFF);
    EXPECT_EQ(Graph3DTextColor, 0xFFFFFF);
    EXPECT_EQ(Graph3DFrameStyle, 3);
    EXPECT_EQ(Graph3DFrameOn, 1);
    EXPECT_EQ(Graph3DShowMainAxes, 0);
    EXPECT_EQ(Graph3DShowCoordAxes, 1);
    // read before the damaged key, and not among the defaults
    EXPECT_NE(Graph3DShowScaling, 7);
}

}  // namespace
}  // namespace kv::test
