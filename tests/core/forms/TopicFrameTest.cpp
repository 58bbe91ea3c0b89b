// The topic window frame driven through small windows described by their
// records: the standard menu as the record names it, the status text at
// its moment, Esc and the stop requests, the focus cycle of the number
// edits, the panel buttons and help picture, and the results file dialog.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "core/forms/TopicFrame.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"
#include "support/BaseScripts.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// The table order is the order of the items in the print menu. The cases below take both entries,
// or the first alone through a span.
constexpr PrintCommand kPrint[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportTangent, 1},
    {"Ausdrucken2", u"Print values", ReportForm::Results, kReportDifferentiationValues, 1},
};

// A window on the frame with a top panel holding three number edits.
class FrameWindow : public TopicFrame {
public:
    // The three edits are created in the order in which Enter is expected to step through them.
    // RunCreate is left to the caller, so that a test can look at the window before and after it.
    explicit FrameWindow(const TopicFrameValues& values, const FrameMenu& menu = {}) : TopicFrame(nullptr, values) {
        BuildFrameMenu(menu);
        SetClientSize(400, 200);
        // The panel covers the upper 150 of the 200 rows; the button test puts its bottom panel
        // into the 50 that remain.
        Pan_Oben = MakeTopicPanel(this, "Pan_Oben", {0, 0, 400, 150});
        Ed_A = Make<MaskEdit>(Pan_Oben, "Ed_A", {10, 10, 100, 22});
        Ed_B = Make<MaskEdit>(Pan_Oben, "Ed_B", {10, 40, 100, 22});
        Ed_C = Make<MaskEdit>(Pan_Oben, "Ed_C", {10, 70, 100, 22});
        // Entering an edit does not select its text here: the Enter jumps show how they set the focus.
        const std::vector<MaskEdit*> edits{Ed_A, Ed_B, Ed_C};
        BindNumberEdits(edits, false);
    }
    using TopicFrame::AddEnterJump;
    using TopicFrame::BuildPanelButtons;

    Panel* Pan_Oben = nullptr;
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr;
};

// Holds one window at a time. A test that opens several must free the old one and run the deferred
// deletes first, because Open overwrites the pointer and TearDown then knows just the last window.
class TopicWindowFrame : public testing::Test {
protected:
    void TearDown() override {
        // A window that closed itself during the test has already set the pointer to null and is
        // not freed a second time.
        if (window_) window_->Free();
        test::ProcessDeferredDeletes();
    }
    FrameWindow& Open(const TopicFrameValues& values, const TopicFrameMenu& menu = {}) {
        window_ = new FrameWindow(values, menu);
        // Creation comes before the first show, and the test goes on once the window is active:
        // the focus checks and the key clicks need a window that really has the focus.
        window_->RunCreate();
        window_->Show();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
        QApplication::processEvents();
        return *window_;
    }
    bool Closed() {
        // Closing deletes the window later, not at once. The pending deletes have to run before
        // the pointer can tell whether the window is gone; without this a closed window would
        // still look open.
        test::ProcessDeferredDeletes();
        return window_.isNull();
    }
    // Lists one level of a menu, either the bar or the items of one menu. Anything else, a null
    // pointer included, gives an empty list. A separator shows up as "-".
    static QStringList Captions(const QObject* menu) {
        QStringList captions;
        if (const auto* bar = qobject_cast<const MainMenu*>(menu)) {
            for (int i = 0; i < bar->Count(); ++i) captions << bar->Items(i)->Caption();
        } else if (const auto* item = qobject_cast<const MenuItem*>(menu)) {
            for (int i = 0; i < item->Count(); ++i) captions << item->Items(i)->Caption();
        }
        return captions;
    }

    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
    // Becomes null by itself when the window is deleted, which both Closed and TearDown rely on.
    QPointer<FrameWindow> window_;
};

// The standard menu carries the names the record gives, the print commands
// before the separator and the separator only where the record wants one.
TEST_F(TopicWindowFrame, TheMenuFollowsTheRecord) {
    // The expected print list contains the separator as "-". Comparing "none" with "head item
    // only" shows that the separator needs an item above it: with no print commands and no added
    // item it is left out, although the record does not switch it off.
    struct Case {
        const char* what;
        TopicFrameValues values;
        bool headItem;
        QStringList bar, print;
        const char *closeName, *copyName;
    } cases[] = {
        {"print commands", {.Print = kPrint}, false,
         {"&Close", "&Print", "&Help"}, {"Print preview", "Print values", "-", "Copy to clipboard", "Print window"},
         "Beenden1", "InZwischenablagekopieren1"},
        {"none", {}, false, {"&Close", "&Print", "&Help"}, {"Copy to clipboard", "Print window"},
         "Beenden1", "InZwischenablagekopieren1"},
        {"head item only", {}, true,
         {"&Close", "&Examples", "&Print", "&Help"}, {"Print preview", "-", "Copy to clipboard", "Print window"},
         "Beenden1", "InZwischenablagekopieren1"},
        {"no separator, other names",
         {.Print = std::span(kPrint, 1),
          .Menu = {.Close = "Schliessen1", .Print = "Drucken1", .Copy = "Kopieren1", .PrintWindow = "Fensterdrucken1"},
          .PrintSeparator = false},
         false, {"&Close", "&Print", "&Help"}, {"Print preview", "Copy to clipboard", "Print window"},
         "Schliessen1", "Kopieren1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TopicFrameMenu menu;
        if (c.headItem) {
            // The added menu must land between Close and Print, and the added print item above the
            // separator.
            menu.AddMenus = [](MainMenu* bar) { Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples")); };
            menu.AddPrintItems = [](MenuItem* print) {
                Make<MenuItem>(print, "Ausdrucken1", {}, QStringLiteral("Print preview"))->SetEnabled(false);
            };
        }
        FrameWindow& form = Open(c.values, menu);
        EXPECT_EQ(Captions(form.MainMenu1), c.bar);
        EXPECT_EQ(Captions(form.PrintMenu), c.print);
        EXPECT_EQ(form.Beenden1->objectName(), QString::fromLatin1(c.closeName));
        EXPECT_EQ(form.InZwischenablagekopieren1->objectName(), QString::fromLatin1(c.copyName));
        // PrintItems holds the commands of the record alone. In the "head item only" case the menu
        // shows a "Print preview" item, yet the expected size is 0, since that item came from the
        // hook.
        EXPECT_EQ(form.PrintItems.size(), c.values.Print.size());
        // No report engine stands behind the core forms: every print command stays disabled.
        for (MenuItem* item : form.PrintItems) EXPECT_FALSE(item->Enabled());
        // The next Open replaces window_, so this window has to be gone before the next case
        // starts.
        window_->Free();
        test::ProcessDeferredDeletes();
    }
    TopicFrameMenu withoutClose;
    withoutClose.CloseItem = false;
    FrameWindow& form = Open({}, withoutClose);
    // Without a close item the member stays null, so code that uses Beenden1 has to allow for
    // that.
    EXPECT_EQ(form.Beenden1, nullptr);
    EXPECT_EQ(Captions(form.MainMenu1), (QStringList{"&Print", "&Help"}));
}

TEST_F(TopicWindowFrame, TheStatusTextIsWrittenAtTheMomentOfTheRecord) {
    struct Case {
        StatusMoment moment;
        bool atCreate, atActivate, atPaint;
    } cases[] = {
        {StatusMoment::Never, false, false, false},
        {StatusMoment::FormCreate, true, false, false},
        {StatusMoment::FormActivate, false, true, false},
        {StatusMoment::FormPaint, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.moment));
        QStringList texts;
        // The handler writes into the local list by reference, so the previous handler must be
        // back in place before the list goes out of scope at the end of the loop body.
        const TopicStatusHandler previous = SetTopicStatusHandler([&texts](const QString& t) { texts << t; });
        // Built by hand instead of through Open, because the texts have to be looked at between
        // RunCreate and Show.
        auto* form = new FrameWindow({.StatusText = u" Frame window", .StatusWritten = c.moment});
        window_ = form;
        form->RunCreate();
        EXPECT_EQ(texts.size(), c.atCreate ? 1 : 0);
        // Emptied before each step, so that a text found afterwards can only come from that step.
        texts.clear();
        form->Show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        QApplication::processEvents();
        // From here on presence is checked and not a count, since showing a window may paint it
        // more than once.
        const bool activated = texts.contains(QStringLiteral(" Frame window"));
        texts.clear();
        // Forces a paint without a new activation, which separates FormPaint from FormActivate:
        // both write during the first show, but FormPaint alone writes here.
        form->Repaint();
        const bool painted = texts.contains(QStringLiteral(" Frame window"));
        SetTopicStatusHandler(previous);
        EXPECT_EQ(activated, c.atActivate || c.atPaint);   // the first show paints too
        EXPECT_EQ(painted, c.atPaint);
        form->Free();
        test::ProcessDeferredDeletes();
    }
}

// Any key requests the stop of a running calculation only in a window with
// long calculations; Esc closes an idle window and leaves a busy one open.
TEST_F(TopicWindowFrame, KeysAndCloseCommandsRequestAStopOnlyWhereTheWindowHasLongCalculations) {
    for (bool hasBusy : {false, true}) {
        SCOPED_TRACE(hasBusy ? "long calculations" : "none");
        FrameWindow& form = Open({.HasBusy = hasBusy});
        // Set by hand in place of a running calculation. Busy tells that one is running now;
        // HasBusy in the record tells that the window has long calculations at all.
        form.Busy = true;
        QTest::keyClick(form.Ed_A, Qt::Key_A);
        EXPECT_EQ(form.StopRequested, hasBusy);
        // Neither Esc nor the close command may close the window while Busy is set, and that holds
        // for both values of HasBusy.
        QTest::keyClick(form.Ed_A, Qt::Key_Escape);
        test::Trigger(form, "Beenden1");
        EXPECT_FALSE(Closed());
        form.Busy = false;
        QTest::keyClick(form.Ed_A, Qt::Key_Escape);
        // Closed also carries out the deletion, so the reference form is dead after this line and
        // the next round can open a new window.
        EXPECT_TRUE(Closed());
    }
}

TEST_F(TopicWindowFrame, AnActivationClearsTheFlagsOfALongCalculation) {
    FrameWindow& form = Open({.HasBusy = true});
    form.Busy = true;
    form.StopRequested = true;
    // The event is sent directly and handled before sendEvent returns, so the test does not depend
    // on the window system switching windows.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    EXPECT_FALSE(form.Busy);
    EXPECT_FALSE(form.StopRequested);
    // The activation also moves the focus to the top panel, not to one of the edits.
    EXPECT_EQ(QApplication::focusWidget(), form.Pan_Oben);
}

TEST_F(TopicWindowFrame, TheBusyScopeGivesTheDefaultCursorBackWhereTheRecordSaysSo) {
    for (bool cursorBack : {false, true}) {
        SCOPED_TRACE(cursorBack ? "cursor back" : "cursor kept");
        FrameWindow& form = Open({.HasBusy = true, .DefaultCursorAfterBusy = cursorBack});
        // A request left from an earlier calculation must not carry over into the new one; the
        // scope has to clear it when it starts.
        form.StopRequested = true;
        {
            // The scope works through its lifetime: its start sets Busy and the hourglass, and the
            // end of this block clears Busy. The cursor goes back at that point only if the record
            // asks for it.
            TopicFrame::BusyScope busy(form, true);
            EXPECT_TRUE(form.Busy);
            EXPECT_FALSE(form.StopRequested);
            EXPECT_EQ(ScreenCursor(), CursorShape::HourGlass);
        }
        EXPECT_FALSE(form.Busy);
        EXPECT_EQ(ScreenCursor(), cursorBack ? CursorShape::Default : CursorShape::HourGlass);
        // The screen cursor belongs to the whole program, so the round that keeps the hourglass
        // has to put it back for whatever runs next.
        SetScreenCursor(CursorShape::Default);
        window_->Free();
        test::ProcessDeferredDeletes();
    }
}

// Enter moves on in tab order, or to the target of a jump: a jump of the
// record as the Tab key does (the target's text selected), a jump added by
// the window plainly.
TEST_F(TopicWindowFrame, EnterFollowsTheJumpsOfTheRecordAndOfTheWindow) {
    // The jump leads backwards, against the tab order, so reaching Ed_A from Ed_B cannot be
    // mistaken for an ordinary step to the next edit.
    constexpr EnterJump kJumps[] = {{"Ed_B", "Ed_A"}};
    FrameWindow& form = Open({.EnterJumps = kJumps});
    form.AddEnterJump(form.Ed_C, form.Ed_B);
    // The edits need some text, because an empty one could not show whether its text was selected.
    for (MaskEdit* edit : {form.Ed_A, form.Ed_B, form.Ed_C}) edit->SetText(QStringLiteral("12"));
    form.Ed_A->setFocus();
    // Ed_A has no jump of its own and goes on to Ed_B in tab order.
    QTest::keyClick(form.Ed_A, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Ed_B);
    QTest::keyClick(form.Ed_B, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Ed_A);
    EXPECT_EQ(form.Ed_A->selectedText(), QStringLiteral("12"));
    form.Ed_C->setFocus(Qt::OtherFocusReason);
    // Takes away any selection left in Ed_B by the earlier steps. Only then does the empty
    // selection at the end show that the window's own jump sets the focus without selecting.
    form.Ed_B->deselect();
    QTest::keyClick(form.Ed_C, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Ed_B);
    EXPECT_TRUE(form.Ed_B->selectedText().isEmpty());
}

// A negative left edge counts from the panel's right edge; the help picture
// shows the window's help.
TEST_F(TopicWindowFrame, PanelButtonsStandWhereTheTableSaysAndThePictureShowsTheHelp) {
    // The first button counts from the left edge, the second from the right: 400 - 150 = 250. A
    // row without a modal result gives mrNone.
    static constexpr FrameButton kButtons[] = {
        {"Btn_Graph", u"&Graph", 8, 10, 110, 28},
        {"Btn_Fertig", u"Cl&ose", -150, 10, 110, 28, mrCancel},
    };
    FrameWindow& form = Open({.HelpContext = 5310});
    Panel* bottom = MakeTopicPanel(&form, "Pan_Unten", {0, 150, 400, 50}, Align::None);
    Image* help = nullptr;
    // The width 400 passed here is what negative left edges are added to, so the picture stands at
    // 400 - 32 = 368.
    const std::vector<BitBtn*> buttons =
        form.BuildPanelButtons(bottom, 400, kButtons, {"Image3", -32, 13, 22, 22, true}, &help);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->geometry(), QRect(8, 10, 110, 28));
    EXPECT_EQ(buttons[1]->geometry(), QRect(250, 10, 110, 28));
    EXPECT_EQ(buttons[1]->Caption(), QStringLiteral("Cl&ose"));
    EXPECT_EQ(buttons[1]->ModalResult(), mrCancel);
    EXPECT_EQ(buttons[0]->ModalResult(), mrNone);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->geometry(), QRect(368, 13, 22, 22));
    EXPECT_EQ(help->Hint(), QStringLiteral("Help"));
    EXPECT_EQ(bottom->Color(), 0xDEDFDE);
    // Has to exist before the click. The picture and the menu command each send one request, and
    // both must carry the context of the record.
    test::HelpRecorder requests;
    QTest::mouseClick(help, Qt::LeftButton);
    test::Trigger(form, "Hilfe1");
    ASSERT_EQ(requests.Requests().size(), 2u);
    EXPECT_EQ(requests.Requests()[0].Context, 5310);
    EXPECT_EQ(requests.Requests()[1].Context, 5310);
}

// "Save" of results: the dialog opens in the "Files" folder; an existing
// file is only taken after question 26 is answered Yes.
TEST_F(TopicWindowFrame, TheResultsFileIsChosenInTheFilesFolderAndOverwrittenOnlyWhenConfirmed) {
    const QString existing = ProgramFolder + QStringLiteral("/Files/zeros.txt");
    // The file must really exist, since its presence is what brings up the overwrite question.
    folder_.WriteFile(QStringLiteral("Files/zeros.txt"), "old\r\n");
    struct Case {
        const char* what;
        bool cancel;
        QString path;
        int answer;   // mrNone: no question expected
        bool chosen;
    } cases[] = {
        {"cancelled", true, QString(), mrNone, false},
        {"new file", false, ProgramFolder + QStringLiteral("/Files/new.txt"), mrNone, true},
        {"overwrite declined", false, existing, mrNo, false},
        {"overwrite confirmed", false, existing, mrYes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New scripts for each case let the counts below start at zero.
        test::DialogScript dialogs;
        if (c.cancel) {
            dialogs.Cancel();
        } else {
            dialogs.Save(c.path);
        }
        test::MessageBoxScript boxes;
        // An answer is prepared just where a question is expected; the count of shown boxes then
        // proves that the other cases asked nothing.
        if (c.answer != mrNone) boxes.Answer(c.answer);
        SaveDialog dialog(nullptr);
        QString file;
        EXPECT_EQ(ChooseResultsFile(dialog, file, MsgDlgType::Warning), c.chosen);
        // Asserted rather than expected, because the next line reads the first entry.
        ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
        EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, ProgramFolder + QStringLiteral("/Files"));
        ASSERT_EQ(boxes.Shown().size(), c.answer != mrNone ? 1u : 0u);
        if (c.answer != mrNone) {
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Warning);
        }
        // The file name is compared for accepted choices only; after a cancel or a No the test
        // leaves its content open.
        if (c.chosen) {
            EXPECT_EQ(file, c.path);
        }
    }
}

}  // namespace
}  // namespace kv
