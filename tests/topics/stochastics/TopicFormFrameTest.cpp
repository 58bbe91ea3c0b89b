// The stochastics and algebra topic frame driven through a small window:
// Esc and the close commands with and without a running calculation, the
// abort flag, help, status text, print commands, examples and number inputs.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpSystem.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/stochastics/TopicFormFrame.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

// The first command names a report the program knows. The second has the unknown kind 250, and the
// menu test expects its item to be disabled.
constexpr PrintCommand kPrint[] = {
    {"Ausdrucken1", u"Print measured values", ReportForm::Listing, 13, 1},
    {"Ausdrucken2", u"Print nothing known", ReportForm::Results, 250, 1},
};

// The tests below rely on these values: caption and status text, help context 5310, style 33, and
// the status text being written when the form paints.
constexpr TopicWindowValues kValues{.Unit = 901,
                                    .Caption = u"Frame window",
                                    .StatusText = u" Frame window",
                                    .StatusWritten = TopicStatusMoment::FormPaint,
                                    .HelpContext = 5310,
                                    .StyleIndex = 33,
                                    .HasBusy = true,
                                    .Print = kPrint};

// The smallest window that still uses the whole frame: one numeric and one graphic example, two
// number inputs and a close button.
class FrameWindow : public TopicForm {
public:
    FrameWindow() : TopicForm(nullptr, kValues) {
        setObjectName(QStringLiteral("FrameWindow"));
        TopicMenuOptions menu;
        // Runs while the standard menu is being built and stores the two items in the window's
        // fields, hence the captured this.
        menu.AddExamples = [this](MenuItem* examples, MenuItem* examplesII) {
            Beispiel1 = Make<MenuItem>(examples, "Beispiel1", {}, QStringLiteral("Example &1 numerically"));
            Beispiel2 = Make<MenuItem>(examplesII, "Beispiel2", {}, QStringLiteral("Example &1 graphically"));
        };
        BuildStandardMenu(menu);
        // Has to follow BuildStandardMenu: Beispiel2 is null until the callback above has made it.
        AddGraphicExampleItems({Beispiel2});
        SetClientSize(400, 200);
        Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, 400, 150});
        Ed_A = Make<MaskEdit>(Pan_Oben, "Ed_A", {10, 10, 100, 22});
        Ed_B = Make<MaskEdit>(Pan_Oben, "Ed_B", {10, 40, 100, 22});
        Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, 150, 400, 50});
        Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {10, 10, 100, 28}, QStringLiteral("Cl&ose"));
        // The inputs have to exist before they are bound. The last test checks that Enter leads
        // from the first to the second.
        BindNumberEdits({Ed_A, Ed_B});
        BindCloseButton(Btn_Fertig);
    }

    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr;
    BitBtn* Btn_Fertig = nullptr;
};

class TopicFrameTest : public testing::Test {
protected:
    // window_ is a QPointer and turns null when the window is deleted, so a window that a test has
    // already closed is not freed a second time.
    void TearDown() override {
        if (window_) window_->Free();
        test::ProcessDeferredDeletes();
    }
    // Opens a fresh window the way the program does, creation step before showing. It waits until
    // the window is active, as the key and focus tests depend on it.
    FrameWindow& Open() {
        window_ = new FrameWindow;
        window_->RunCreate();
        window_->Show();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
        QApplication::processEvents();
        return *window_;
    }
    // Closing only queues the delete, so the queue is run first; without that a closed window
    // would still count as open.
    bool Closed() {
        test::ProcessDeferredDeletes();
        return window_.isNull();
    }

    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
    QPointer<FrameWindow> window_;
};

TEST(TopicFrameNumbers, ReadsTextsWithTheProgramsSeparator) {
    // Blanks are ignored even inside a number, so " - 3 . 25" is -3.25. A lone sign counts as
    // missing input, not as a wrong one, and 1e999 is invalid because it exceeds the range of a
    // double.
    struct Case {
        QChar separator;
        const char* text;
        NumberInputState state;
        double value;
    } cases[] = {
        {u'.', "  12.5 ", NumberInputState::Valid, 12.5},
        {u'.', " - 3 . 25", NumberInputState::Valid, -3.25},
        {u',', "1,5", NumberInputState::Valid, 1.5},
        {u',', "1.5", NumberInputState::Invalid, 0},
        {u'.', "", NumberInputState::Missing, 0},
        {u'.', "   ", NumberInputState::Missing, 0},
        {u'.', " - ", NumberInputState::Missing, 0},
        {u'.', "+", NumberInputState::Missing, 0},
        {u'.', "1e999", NumberInputState::Invalid, 0},
        {u'.', "abc", NumberInputState::Invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set anew for each case and put back at its end, so "1.5" can be tried as wrong input
        // under a decimal comma.
        test::ScopedDecimalSeparator separator(c.separator);
        const NumberInput input = ReadNumberText(QString::fromLatin1(c.text));
        EXPECT_EQ(input.State, c.state);
        // The value is 0 whenever the text was not a valid number.
        EXPECT_DOUBLE_EQ(input.Value, c.value);
    }
}

TEST_F(TopicFrameTest, EscClosesOnlyAnIdleWindow) {
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy" : "idle");
        FrameWindow& form = Open();
        form.Busy = busy;
        // The key goes to an input field, not to the window, so this also shows that the frame
        // sees keys before its controls do.
        QTest::keyClick(form.Ed_A, Qt::Key_Escape);
        EXPECT_EQ(Closed(), !busy);
        if (busy) {
            EXPECT_TRUE(window_->AbortRequested);
            // The busy window refused to close, so the test frees it itself.
            window_->Free();
        }
    }
}

TEST_F(TopicFrameTest, AnyKeyAbortsARunningCalculationAndTheScopeEndsItOnEveryWayOut) {
    FrameWindow& form = Open();
    {
        // The scope sets Busy for as long as it lives; with true passed, the hourglass cursor is
        // expected as well.
        TopicForm::BusyScope busy(form, true);
        EXPECT_TRUE(form.Busy);
        EXPECT_FALSE(form.AbortRequested);
        EXPECT_EQ(ScreenCursor(), CursorShape::HourGlass);
        // An ordinary letter, to show that the abort does not depend on Esc.
        QTest::keyClick(form.Ed_A, Qt::Key_A);
        EXPECT_TRUE(form.AbortPolled());
    }
    // Leaving the block ends the calculation: Busy is off and the cursor is back to normal.
    EXPECT_FALSE(form.Busy);
    EXPECT_EQ(ScreenCursor(), CursorShape::Default);
    try {
        TopicForm::BusyScope busy(form);
        // The exception leaves the block early, and the scope's destructor still has to clear
        // Busy, or the window could never be closed again.
        throw std::runtime_error("a failed step");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(form.Busy);
}

TEST_F(TopicFrameTest, CloseButtonAndCloseItemOnlyAbortWhileBusy) {
    for (const char* command : {"Btn_Fertig", "Beenden1"}) {
        SCOPED_TRACE(command);
        // The button is clicked and the menu item triggered, but both must behave alike.
        const bool button = std::string(command) == "Btn_Fertig";
        FrameWindow& form = Open();
        form.Busy = true;
        button ? test::Click(form, command) : test::Trigger(form, command);
        EXPECT_FALSE(Closed());
        EXPECT_TRUE(form.AbortRequested);
        // The same window is used again: once idle it closes at the next command, even though an
        // abort had been requested before.
        form.Busy = false;
        button ? test::Click(form, command) : test::Trigger(form, command);
        EXPECT_TRUE(Closed());
    }
}

TEST_F(TopicFrameTest, HelpShowsTheWindowsContextUnlessBusy) {
    FrameWindow& form = Open();
    std::vector<int> contexts;
    // The hook writes into a local list, so the previous one has to be put back before the test
    // returns.
    const HelpHook previous = SetHelpHook([&contexts](const HelpRequest& r) { contexts.push_back(r.Context); });
    form.Busy = true;
    // Calls the handler directly while the window is busy. Only the second request, made when
    // idle, may reach the list.
    form.Hilfe1Click(form.Hilfe1);
    form.Busy = false;
    test::Trigger(form, "Hilfe1");
    SetHelpHook(previous);
    EXPECT_EQ(contexts, std::vector<int>{5310});
}

TEST_F(TopicFrameTest, StatusTextIsWrittenWhenTheWindowPaints) {
    QStringList texts;
    const TopicStatusHandler previous = SetTopicStatusHandler([&texts](const QString& t) { texts << t; });
    FrameWindow& form = Open();
    // Forces a paint, the moment at which this window writes its status text.
    form.Repaint();
    SetTopicStatusHandler(previous);
    ASSERT_FALSE(texts.isEmpty());
    // The number of paints is not fixed, so only the last text is compared.
    EXPECT_EQ(texts.last(), QStringLiteral(" Frame window"));
}

TEST_F(TopicFrameTest, MenuHoldsTheCommandsAndAnUnknownReportKindStaysDisabled) {
    FrameWindow& form = Open();
    EXPECT_EQ(form.Caption(), QStringLiteral("Frame window"));
    EXPECT_TRUE(form.KeyPreview);
    ASSERT_EQ(form.PrintItems.size(), 2u);
    EXPECT_TRUE(form.PrintItems[0]->Enabled());
    EXPECT_FALSE(form.PrintItems[1]->Enabled());
    // the layout table does not know this window: its layouts stay disabled, never inert
    for (MenuItem* item : form.GraphLayouts) EXPECT_FALSE(item->Enabled());
    EXPECT_EQ(form.GraphLayouts[0]->Caption(), QStringLiteral("Graph - Layout &1"));
    // Graphic examples and graph layouts count as graphic senders, the numeric example does not.
    EXPECT_TRUE(form.IsGraphicExampleSender(form.Beispiel2));
    EXPECT_TRUE(form.IsGraphicExampleSender(form.GraphLayouts[2]));
    EXPECT_FALSE(form.IsGraphicExampleSender(form.Beispiel1));
}

TEST_F(TopicFrameTest, GraphicExamplesRunFlaggedAndRestoreTheTopicStyle) {
    FrameWindow& form = Open();
    // RunCreate has made style 33 the current one, as kValues asks.
    ASSERT_EQ(GraphStyleIndex, 33);   // saved at creation
    const std::int32_t colour = GraphStyles.at(33).Colors[0];
    // Starts from 0 so that the 1 seen during the example must come from the call.
    GraphShowText = 0;
    int during = -1, text = -1;
    form.RunGraphicExample(form.Beispiel2, true, [&] {
        during = ExampleRunning;
        text = GraphShowText;
        // Changes the style while the example runs; the check after it shows that the old colour
        // is back.
        GraphStyles.at(33).Colors[0] = colour + 1;   // as the graph window's style changes would
    });
    EXPECT_EQ(during, 1);
    EXPECT_EQ(text, 1);
    EXPECT_EQ(ExampleRunning, 0);
    EXPECT_EQ(test::Copied(GraphStyles.at(33).Colors[0]), colour);
    // a busy window runs no example
    form.Busy = true;
    bool ran = false;
    form.RunNumericExample([&ran] { ran = true; });
    form.RunGraphicExample(form.Beispiel2, false, [&ran] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(TopicFrameTest, EnterInANumberInputMovesOn) {
    FrameWindow& form = Open();
    // Sets the starting point explicitly, so the focus found on Ed_B can only come from the Enter
    // key.
    form.Ed_A->setFocus();
    QTest::keyClick(form.Ed_A, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Ed_B);
}

}  // namespace
}  // namespace kv
