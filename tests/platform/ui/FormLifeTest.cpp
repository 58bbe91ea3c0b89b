// Creation on demand, modal and modeless showing, closing and release of forms.
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

// Drives real forms through creation, showing, closing and deferred deletion, and checks the order
// of events by the text each probe form appends to its log. CreateFormIfNeeded fills the variables
// below, and a form's deletion sets its variable back to null, so the pointers themselves show
// whether a form is alive. Modal tests queue steps in a ModalScript before the modal call, because
// that call returns only after the steps have run inside its loop. What a step sees is therefore
// kept in locals and checked afterwards.
class TProbeForm;
inline constinit TProbeForm* ProbeForm = nullptr;
inline constinit TProbeForm* ProbeChild = nullptr;

// A form that records its events.
class TProbeForm : public Form {
public:
    explicit TProbeForm(QWidget* parent) : Form(parent) {
        setObjectName(QStringLiteral("ProbeForm"));
        SetClientSize(200, 120);
        Btn_Ok = Make<BitBtn>(this, "Btn_Ok", {10, 80, 75, 25});
        Btn_Ok->SetKind(BitBtnKind::OK);
        // Logs the modal result as it stands while the handler runs; a 0 here means the button's
        // own result has not been set yet.
        Btn_Ok->OnClick = [this](QObject*) { log += QStringLiteral("click(%1) ").arg(ModalResult()); };
    }
    BitBtn* Btn_Ok;
    QString log;
    bool variableSetAtCreate = false;
    bool allowClose = true;
    int refuseQueries = 0;   // close queries refused before one is allowed
    CloseAction closeAction = CloseAction::Hide;
    // Static so that it can be read after the form is gone. It runs on from test to test, so
    // compare it with a value taken beforehand.
    static inline int destroyed = 0;

protected:
    void FormCreate() override {
        // Noted here because only this moment tells whether the variable was set before the
        // handler ran; a later look would find it set either way.
        variableSetAtCreate = ProbeForm == this;
        log += QStringLiteral("create ");
    }
    void FormShow() override { log += QStringLiteral("show "); }
    bool FormCloseQuery() override {
        log += QStringLiteral("query ");
        // Uses up one refusal and answers false. With refuseQueries at 1 the first query lowers it
        // to 0 and refuses, and the second falls through to allowClose.
        if (refuseQueries > 0) return --refuseQueries, false;
        return allowClose;
    }
    void FormClose(CloseAction& action) override {
        log += QStringLiteral("close ");
        action = closeAction;
    }
    void FormDestroy() override { ++destroyed; }
};

class FormLife : public ::testing::Test {
protected:
    void TearDown() override {
        // Does nothing when the test has already freed the form. Otherwise the deletion must null
        // the variable, since CreateFormIfNeeded keeps a form it finds there and the next test
        // would get a dead one.
        delete ProbeForm;
        test::ProcessDeferredDeletes();
    }
};

TEST_F(FormLife, CreateSetsTheVariableFirstAndOnlyOnce) {
    CreateFormIfNeeded(ProbeForm);
    ASSERT_NE(ProbeForm, nullptr);
    TProbeForm* first = ProbeForm;
    EXPECT_TRUE(first->variableSetAtCreate);
    CreateFormIfNeeded(ProbeForm);
    EXPECT_EQ(ProbeForm, first);
    EXPECT_EQ(first->log, QStringLiteral("create "));
}

TEST_F(FormLife, ReleasedFormResetsItsVariableAndRunsItsDestroyHandler) {
    CreateFormIfNeeded(ProbeForm);
    ProbeForm->closeAction = CloseAction::Free;
    const int destroyedBefore = TProbeForm::destroyed;
    ProbeForm->Show();
    ProbeForm->Close();
    EXPECT_NE(ProbeForm, nullptr);   // freed only when control returns to the loop
    test::ProcessDeferredDeletes();
    EXPECT_EQ(ProbeForm, nullptr);
    EXPECT_EQ(TProbeForm::destroyed, destroyedBefore + 1);
}

TEST_F(FormLife, ShowFormModalIsModalOnlyForModeOne) {
    ShowFormModal(nullptr, 1);   // nothing happens
    CreateFormIfNeeded(ProbeForm);
    // Both ends of the byte's range and the neighbour of 1: anything but 1 shows the form
    // modeless.
    for (std::uint8_t mode : {0, 2, 255}) {
        SCOPED_TRACE(mode);
        ShowFormModal(ProbeForm, mode);
        EXPECT_TRUE(ProbeForm->isVisible());
        EXPECT_FALSE(ProbeForm->Modal());
        // Each pass has to start hidden, or the visibility check would pass on the form left by
        // the pass before.
        ProbeForm->Hide();
    }
    bool wasModal = false;
    test::ModalScript modal;
    // Read inside the loop, as the form is hidden again once ShowFormModal returns. The step does
    // not close the form; the script does that after it.
    modal.Expect(QStringLiteral("ProbeForm"), [&wasModal](Form& f) { wasModal = f.Modal() && f.isVisible(); });
    ShowFormModal(ProbeForm, 1);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(ProbeForm->isVisible());
}

TEST_F(FormLife, ModalResultOfAButtonEndsTheLoopAfterItsHandler) {
    CreateFormIfNeeded(ProbeForm);
    test::ModalScript modal;
    modal.Expect(QStringLiteral("ProbeForm"), [](Form& f) { test::Click(f, "Btn_Ok"); });
    EXPECT_EQ(ProbeForm->ShowModal(), mrOk);
    // the handler ran before the result was set; then the close handlers ran
    EXPECT_EQ(ProbeForm->log, QStringLiteral("create show click(0) query close "));
}

TEST_F(FormLife, ClosingAModalFormGivesCancelAndCloseQueryCanRefuse) {
    CreateFormIfNeeded(ProbeForm);
    // One refusal gives two queries but a single close in the log, because FormClose runs only
    // after a query is allowed.
    ProbeForm->refuseQueries = 1;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("ProbeForm"), [](Form& f) { f.Close(); });
    // the first close is refused and the loop goes on; the script closes it again
    EXPECT_EQ(ProbeForm->ShowModal(), mrCancel);
    EXPECT_EQ(ProbeForm->log, QStringLiteral("create show query query close "));
}

TEST_F(FormLife, FreeActionOfAModalFormReleasesIt) {
    CreateFormIfNeeded(ProbeForm);
    ProbeForm->closeAction = CloseAction::Free;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("ProbeForm"), [](Form& f) { f.Close(); });
    ShowFormModal(ProbeForm, 1);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(ProbeForm, nullptr);
}

TEST_F(FormLife, ModelessCloseFollowsTheChosenAction) {
    CreateFormIfNeeded(ProbeForm);
    struct Case { CloseAction action; bool allow; bool visibleAfter; };
    // The last two cases differ only in the query's answer: a refusal leaves the form visible
    // although its action is Hide. Free has no place here, since all passes share one form.
    constexpr Case kCases[] = {
        {CloseAction::None, true, true},
        {CloseAction::Hide, true, false},
        {CloseAction::Hide, false, true},
    };
    for (const Case& c : kCases) {
        // Keeps the two Hide cases apart in a failure message: they differ in the last digit, 1
        // for allowed and 0 for refused.
        SCOPED_TRACE(static_cast<int>(c.action) * 10 + c.allow);
        ProbeForm->closeAction = c.action;
        ProbeForm->allowClose = c.allow;
        ProbeForm->Show();
        ProbeForm->Close();
        EXPECT_EQ(ProbeForm->isVisible(), c.visibleAfter);
    }
}

TEST_F(FormLife, AFormMadeDuringAModalFormIsItsChildAndDiesWithIt) {
    CreateFormIfNeeded(ProbeForm);
    ProbeForm->closeAction = CloseAction::Free;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("ProbeForm"), [](Form& f) {
        EXPECT_EQ(ParentForNewForm(), &f);
        CreateFormIfNeeded(ProbeChild);
        // The constructor names every probe form ProbeForm, so the child gets a name that differs
        // from its parent's.
        ProbeChild->setObjectName(QStringLiteral("ProbeChild"));
        EXPECT_EQ(ProbeChild->parentWidget(), &f);
        ProbeChild->Show();
        f.Close();
    });
    ShowFormModal(ProbeForm, 1);
    EXPECT_EQ(ParentForNewForm(), nullptr);
    // Only the outer form was closed with Free. The child goes as its Qt child, and its own
    // variable must be reset on that path too.
    test::ProcessDeferredDeletes();
    EXPECT_EQ(ProbeForm, nullptr);
    EXPECT_EQ(ProbeChild, nullptr);
}

TEST_F(FormLife, NestedModalFormsReturnInnermostFirst) {
    CreateFormIfNeeded(ProbeForm);
    Form* inner = nullptr;
    int innerResult = -1;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("ProbeForm"), [&](Form& outer) {
        inner = new Form(ParentForNewForm());
        inner->setObjectName(QStringLiteral("Inner"));
        // Runs a second loop inside the outer form's step, so the lines below wait until the Inner
        // step has set mrNo.
        innerResult = inner->ShowModal();
        EXPECT_TRUE(outer.Modal());
        outer.SetModalResult(mrYes);
    });
    // Queued before ShowModal, which would otherwise reach the inner form with no step waiting for
    // it.
    modal.Expect(QStringLiteral("Inner"), [](Form& f) { f.SetModalResult(mrNo); });
    EXPECT_EQ(ProbeForm->ShowModal(), mrYes);
    EXPECT_EQ(innerResult, mrNo);
    // Lists the forms in the order they opened, the reverse of the order in which they return.
    EXPECT_EQ(modal.Shown(), (std::vector<QString>{QStringLiteral("ProbeForm"), QStringLiteral("Inner")}));
}

// A modal window opened from a panel made over the modal window (a tool
// window kept on top, as the graph topics' panels are) stands above the
// panel: the window manager keeps a window above the one it is transient
// for, and that is the panel, not the window both were made over. Opened
// from the outer window itself, a modal window stands above that one.
TEST_F(FormLife, AModalWindowStandsAboveTheWindowThatOpenedIt) {
    CreateFormIfNeeded(ProbeForm);
    const QWindow *panelWindow = nullptr, *outerWindow = nullptr;
    std::vector<const QWindow*> above;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("ProbeForm"), [&](Form& outer) {
        outerWindow = outer.windowHandle();
        auto* panel = new Form(ParentForNewForm());
        panel->SetBorderStyle(BorderStyle::ToolWindow);
        panel->SetStayOnTop(true);
        auto* points = Make<Button>(panel->Client(), "Btn_Points", {8, 8, 80, 25}, QStringLiteral("&Points"));
        // Asks for the parent at each call, so the same code gives a different parent depending on
        // where the user is working.
        const auto openDialog = [] {
            auto* dialog = new Form(ParentForNewForm());
            dialog->setObjectName(QStringLiteral("Dialog"));
            dialog->ShowModal();
            dialog->Release();
        };
        // Holds openDialog by reference, so the button may be clicked only while this step is
        // running.
        points->OnClick = [&](QObject*) { openDialog(); };
        panel->Show();
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
        panelWindow = panel->windowHandle();
        QTest::mouseClick(points, Qt::LeftButton);   // the user works in the panel
        // Moves the user back to the outer window, so that the second dialog is opened from there
        // and not from the panel.
        outer.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&outer));
        openDialog();
        outer.Close();
    });
    // The dialog opens twice, once from the panel and once from the outer window, and each opening
    // uses up one step.
    for (int k = 0; k < 2; ++k)
        modal.Expect(QStringLiteral("Dialog"), [&](Form& dialog) {
            above.push_back(dialog.windowHandle()->transientParent());
            dialog.Close();
        });
    ProbeForm->ShowModal();
    // A failed ASSERT inside a step leaves only that step. The pointer is then still null if the
    // panel never became active, and the test stops here.
    ASSERT_NE(panelWindow, nullptr);
    EXPECT_EQ(above, (std::vector<const QWindow*>{panelWindow, outerWindow}));
}

// The user clicks the panel's button while the outer window is still the
// active one (the window manager has not activated the panel yet, as on a
// loaded machine): the modal window it opens stands above the panel, the
// window the click was in.
TEST_F(FormLife, AModalWindowStandsAboveTheWindowClickedBeforeItIsActive) {
    CreateFormIfNeeded(ProbeForm);
    const QWindow* panelWindow = nullptr;
    const QWindow* above = nullptr;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("ProbeForm"), [&](Form& outer) {
        auto* panel = new Form(ParentForNewForm());
        panel->SetBorderStyle(BorderStyle::ToolWindow);
        auto* points = Make<Button>(panel->Client(), "Btn_Points", {8, 8, 80, 25}, QStringLiteral("&Points"));
        points->OnClick = [](QObject*) {
            auto* dialog = new Form(ParentForNewForm());
            dialog->setObjectName(QStringLiteral("Dialog"));
            dialog->ShowModal();
            dialog->Release();
        };
        panel->show();
        // Makes the outer window active on purpose: going by the active window alone would then
        // choose the wrong parent for the dialog.
        outer.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&outer));
        panelWindow = panel->windowHandle();
        QTest::mouseClick(points, Qt::LeftButton);
        outer.Close();
    });
    modal.Expect(QStringLiteral("Dialog"), [&](Form& dialog) {
        above = dialog.windowHandle()->transientParent();
        dialog.Close();
    });
    ProbeForm->ShowModal();
    ASSERT_NE(panelWindow, nullptr);
    EXPECT_EQ(above, panelWindow);
}

TEST_F(FormLife, AnUnexpectedModalFormFailsTheTestAndIsClosed) {
    CreateFormIfNeeded(ProbeForm);
    int result = -1;
    // No script is set up here, so the form is unexpected. The macro takes the reported failure as
    // the wanted outcome, and ShowModal must still return instead of waiting for a user.
    EXPECT_NONFATAL_FAILURE(result = ProbeForm->ShowModal(), "unexpected modal form ProbeForm");
    EXPECT_EQ(result, mrCancel);
}

TEST_F(FormLife, ClientAreaLiesBelowTheMenu) {
    CreateFormIfNeeded(ProbeForm);
    auto* menu = Make<MainMenu>(ProbeForm, "MainMenu1");
    Make<MenuItem>(menu, "M_File", {}, QStringLiteral("&File"));
    EXPECT_EQ(ProbeForm->Menu(), menu);
    // The size is that of the area without the menu: the client keeps its full 200 pixels of
    // height and starts at the menu's lower edge.
    ProbeForm->SetClientSize(300, 200);
    ProbeForm->Show();
    EXPECT_EQ(ProbeForm->ClientWidth(), 300);
    EXPECT_EQ(ProbeForm->ClientHeight(), 200);
    EXPECT_EQ(ProbeForm->Client()->y(), menu->height());
    EXPECT_GT(menu->height(), 0);
    // The button was made with the form as its parent but sits in the client area, so its top of
    // 80 counts from below the menu.
    EXPECT_EQ(ProbeForm->Btn_Ok->parentWidget(), ProbeForm->Client());
}

}  // namespace
}  // namespace kv
