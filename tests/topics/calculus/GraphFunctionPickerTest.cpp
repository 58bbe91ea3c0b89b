// "Functions", the graph window's "Get function": which functions it offers
// and where OK, a click, a double click and Cancel write, for "Mathematical
// functions I", "Upper and lower sums" and "Integrals" with two functions;
// the formula store's explicit functions only; the messages of an empty or
// wrong formula.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFields.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Buttons.h"
#include "support/ModalScript.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/TextControls.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/GetFunctionDialog.h"

namespace kv {
namespace {

// Copies the entries into a QStringList, so that a whole list box can be compared in one
// expectation and a failure shows both lists.
QStringList Items(ListBox* list) {
    QStringList items;
    for (int i = 0; i < list->Items().Count(); ++i) items << list->Items()[i];
    return items;
}

class GraphFunctionPicker : public testing::Test {
protected:
    // The dialog lists three of these five lines: A*X+PI, SIN(X) and X^2-1. P*X and K*X^2 are left
    // out, so the item indices in the tests count in the shorter list: 1 is SIN(X) and 2 is X^2-1.
    void SetUp() override {
        folder_.WriteFile(QStringLiteral("Formulas/fornorm.fxx"), QByteArray("A*X+PI\r\nP*X\r\nK*X^2\r\nSIN(X)\r\nX^2-1\r\n"));
    }
    // A test creates only the windows it needs, hence the null checks. The lists, the term and the
    // mode are globals the dialog works with, so they go back to empty and 0, or the next test
    // would start from this one's functions.
    void TearDown() override {
        if (gGetFunctionDialog) gGetFunctionDialog->Free();
        for (Form* f : std::initializer_list<Form*>{gFunctionsIWindow, gUpperLowerSumsWindow, gIntegralsWindow})
            if (f) f->Free();
        GraphFormulaList.reset();
        GraphItemList.reset();
        GraphFunctionTerm.clear();
        GraphFormulaListMode = 0;
    }
    // Creates the dialog without running it modally. The tests call its handlers directly and read
    // ModalResult. The topic window and the graph globals must be set up before this call, because
    // the edit and the radio buttons are expected to be filled when it returns.
    GetFunctionDialog& Open() {
        CreateFormIfNeeded(gGetFunctionDialog);
        return *gGetFunctionDialog;
    }
    test::TempProgramFolder folder_;
};

TEST_F(GraphFunctionPicker, FunctionsIOffersItsShownFunctionsAndWritesTheChosenOne) {
    CreateFormIfNeeded(gFunctionsIWindow);
    gFunctionsIWindow->Ed_1->SetText(QStringLiteral("X^2"));
    gFunctionsIWindow->Ed_3->SetText(QStringLiteral("COS(X)"));
    // The two lists run in parallel: GraphItemList names the functions shown, GraphFormulaList
    // holds their terms. Function 2, which is f3 in Ed_3, therefore has its term at position 1.
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0"), QStringLiteral("2")});
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("X^2"), QStringLiteral("COS(X)")});
    GetFunctionDialog& w = Open();
    EXPECT_EQ(Items(w.Lb_Formeln), (QStringList{QStringLiteral("A*X+PI"), QStringLiteral("SIN(X)"), QStringLiteral("X^2-1")}));
    EXPECT_EQ(w.Edit1->Text(), QStringLiteral("X^2"));
    EXPECT_TRUE(w.RadioButtons[0]->isVisibleTo(&w));
    // The radio buttons are indexed by function number and not by list position, so button 1 stays
    // hidden while 0 and 2 show.
    EXPECT_FALSE(w.RadioButtons[1]->isVisibleTo(&w));
    EXPECT_TRUE(w.RadioButtons[2]->isVisibleTo(&w));
    EXPECT_TRUE(w.RadioButtons[0]->Checked());
    w.RadioButtons[2]->SetChecked(true);
    w.Edit1->SetText(QStringLiteral("  TAN(X) "));
    w.BtnOKClick(nullptr);
    EXPECT_EQ(w.ModalResult(), mrOk);
    // Button 2 leads to list position 1 and to Ed_3. The blanks typed around TAN(X) are gone in
    // both places, and the entry of f1 is untouched.
    EXPECT_EQ(GraphFormulaList->at(1), QStringLiteral("TAN(X)"));
    EXPECT_EQ(GraphFormulaList->at(0), QStringLiteral("X^2"));
    EXPECT_EQ(gFunctionsIWindow->Ed_3->Text(), QStringLiteral("TAN(X)"));
    EXPECT_EQ(gFunctionsIWindow->Ed_1->Text(), QStringLiteral("X^2"));
}

TEST_F(GraphFunctionPicker, AnEmptyOrWrongFormulaKeepsTheDialogOpen) {
    CreateFormIfNeeded(gUpperLowerSumsWindow);
    gUpperLowerSumsWindow->Ed_Oben->SetText(QStringLiteral("X^3"));
    GraphFunctionTerm = QStringLiteral("X^3");
    GetFunctionDialog& w = Open();
    EXPECT_EQ(w.Edit1->Text(), QStringLiteral("X^3"));
    test::MessageBoxScript boxes;
    w.Edit1->SetText(QStringLiteral("   "));
    w.BtnOKClick(nullptr);
    w.Edit1->SetText(QStringLiteral("SIN(Y)"));
    w.BtnOKClick(nullptr);
    // An assertion, because the next two lines index the recorded messages. Blanks alone give
    // message 133, the foreign letter Y gives 74.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 133);
    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 74);
    EXPECT_EQ(w.ModalResult(), mrNone);
    // The refused text stays in the edit for correction, while the graph's own term keeps its last
    // valid value.
    EXPECT_EQ(w.Edit1->Text(), QStringLiteral("SIN(Y)"));
    EXPECT_EQ(GraphFunctionTerm, QStringLiteral("X^3"));
    // A click writes the edit only; a double click hands the term over too.
    w.Lb_Formeln->SetItemIndex(1);
    w.Lb_FormelnClick(nullptr);
    EXPECT_EQ(gUpperLowerSumsWindow->Ed_Oben->Text(), QStringLiteral("SIN(X)"));
    EXPECT_EQ(GraphFunctionTerm, QStringLiteral("X^3"));
    w.Lb_FormelnDblClick(nullptr);
    EXPECT_EQ(GraphFunctionTerm, QStringLiteral("SIN(X)"));
}

TEST_F(GraphFunctionPicker, IntegralsWithTwoFunctionsAndCancelAfterTwoDoubleClicks) {
    CreateFormIfNeeded(gIntegralsWindow);
    gIntegralsWindow->Ed_Oben->SetText(QStringLiteral("X^2"));
    gIntegralsWindow->Ed_Unten->SetText(QStringLiteral("X"));
    // With mode 1 the formula list holds the upper function at 0 and the lower one at 1. No
    // GraphItemList is needed for both buttons to show.
    GraphFormulaListMode = 1;
    GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("X^2"), QStringLiteral("X")});
    GetFunctionDialog& w = Open();
    EXPECT_EQ(w.Edit1->Text(), QStringLiteral("X^2"));
    EXPECT_TRUE(w.RadioButtons[0]->isVisibleTo(&w));
    EXPECT_TRUE(w.RadioButtons[1]->isVisibleTo(&w));
    EXPECT_TRUE(w.RadioButtons[0]->Checked());
    w.Lb_Formeln->SetItemIndex(0);
    w.Lb_FormelnDblClick(nullptr);
    w.RadioButtons[1]->SetChecked(true);
    w.Lb_Formeln->SetItemIndex(2);
    // The first double click replaced function 0 and this one replaces function 1. Cancel must
    // then bring back both edits, not just the one written last.
    w.Lb_FormelnDblClick(nullptr);
    EXPECT_EQ(GraphFormulaList->at(0), QStringLiteral("A*X+PI"));
    EXPECT_EQ(GraphFormulaList->at(1), QStringLiteral("X^2-1"));
    EXPECT_EQ(gIntegralsWindow->Ed_Unten->Text(), QStringLiteral("X^2-1"));
    w.Btn_AbbruchClick(nullptr);
    EXPECT_EQ(w.ModalResult(), mrCancel);
    EXPECT_EQ(gIntegralsWindow->Ed_Oben->Text(), QStringLiteral("X^2"));
    EXPECT_EQ(gIntegralsWindow->Ed_Unten->Text(), QStringLiteral("X"));
}

TEST_F(GraphFunctionPicker, AnUnreadableStoreGivesItsMessageAndAnEmptyList) {
    // The fixture has already written the store, so it is removed again here.
    QFile::remove(folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"));
    CreateFormIfNeeded(gUpperLowerSumsWindow);
    // Must exist before Open(), since the message already appears while the dialog is being
    // created.
    test::MessageBoxScript boxes;
    GetFunctionDialog& w = Open();
    EXPECT_EQ(w.Lb_Formeln->Items().Count(), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("is missing or damaged")));
}

// "Get function" in the graph of "Upper and lower sums": the chooser opens
// from the graph window, and its OK hands the new function to the graph and
// to the window's edit.
class GraphFunctionPickerRoad : public GraphFunctionPicker {
protected:
    void SetUp() override {
        GraphFunctionPicker::SetUp();
        GraphMode = 0;
        ExampleRunning = 0;
        CreateGraphPictureLayers();
    }
    // The order matters: the windows are freed first, then the deferred deletes run, and only then
    // do the picture layers go. A window still waiting for its deletion is thus destroyed while
    // the layers exist.
    void TearDown() override {
        GraphFunctionPicker::TearDown();
        test::ProcessDeferredDeletes();
        FreeGraphPictureLayers();
        ResetGraphWindowState();
    }
};

TEST_F(GraphFunctionPickerRoad, GetFunctionReplacesTheFunctionOfTheSums) {
    CreateFormIfNeeded(gUpperLowerSumsWindow);
    gUpperLowerSumsWindow->Show();
    QApplication::processEvents();
    test::SetText(*gUpperLowerSumsWindow, "Ed_Oben", QStringLiteral("X^2"));
    bool picked = false;
    // Both handlers are registered before anything opens. The click on Btn_Graph at the end starts
    // the chain: it opens Form2, whose handler triggers M_Funktionholen, which opens Form328
    // inside that call. When the trigger returns, the chooser is already closed, so picked and the
    // new term can be checked at once.
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
        auto& window = static_cast<GraphWindow&>(graph);
        QApplication::processEvents();
        EXPECT_EQ(GraphFunctionTerm, QStringLiteral("X^2"));
        ASSERT_TRUE(window.M_Funktionholen->Reachable());
        test::Trigger(window, "M_Funktionholen");
        EXPECT_TRUE(picked);
        EXPECT_EQ(GraphFunctionTerm, QStringLiteral("X^2-1"));
        graph.Close();
    });
    modal.Expect(QStringLiteral("Form328"), [&](Form& dialog) {
        picked = true;
        auto& w = static_cast<GetFunctionDialog&>(dialog);
        EXPECT_EQ(w.Edit1->Text(), QStringLiteral("X^2"));
        test::Snapshot(w, QStringLiteral("functions"));
        w.Edit1->SetText(QStringLiteral("X^2-1"));
        test::Click(w, "BtnOK");
    });
    test::Click(*gUpperLowerSumsWindow, "Btn_Graph");
    // Catches a run in which no window opened at all: the expectations inside the handlers would
    // then never have been evaluated.
    EXPECT_TRUE(picked);
    EXPECT_EQ(gUpperLowerSumsWindow->Ed_Oben->Text(), QStringLiteral("X^2-1"));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The graph window's File > "Get function" for "Mathematical functions I"
// with all eight functions, and for "Integrals" with two: each radio button
// shown has room for its caption ("f1(x)" .. "f8(x)") within the dialog,
// beside its neighbours.
class GetFunctionRadios : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Gathers the visible buttons in index order, so that k and k + 1 are neighbours on the dialog
    // even when hidden ones lie between them. A wrong count ends only this helper; the caller goes
    // on and closes the dialog, which the modal chain needs in order to finish.
    static void ExpectRoomForEveryCaption(GetFunctionDialog& dialog, int shown) {
        std::vector<RadioButton*> buttons;
        for (RadioButton* b : dialog.RadioButtons)
            if (b->isVisibleTo(&dialog)) buttons.push_back(b);
        ASSERT_EQ(static_cast<int>(buttons.size()), shown);
        const QRect client(QPoint(0, 0), QSize(dialog.ClientWidth(), dialog.ClientHeight()));
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            RadioButton* b = buttons[k];
            SCOPED_TRACE(b->Caption().toStdString());
            // The size hint is the room Qt asks for with the current caption and font. A smaller
            // button would cut its caption off.
            EXPECT_GE(b->width(), b->sizeHint().width());
            EXPECT_GE(b->height(), b->sizeHint().height());
            EXPECT_TRUE(client.contains(b->geometry())) << b->x() << "," << b->y() << " " << b->width() << "x"
                                                         << b->height();
            if (k + 1 < buttons.size()) {
                EXPECT_FALSE(b->geometry().intersects(buttons[k + 1]->geometry()));
            }
        }
    }
};

TEST_F(GetFunctionRadios, EveryCaptionHasRoom) {
    struct Case {
        const char* menu;
        const char* topic;
        int shown;
        std::function<void(Form&)> fill;   // the topic's functions, then its Graph
    };
    const Case cases[] = {
        {"M_MathFunk1", "Form1", 8,
         [](Form& form) {
             auto& topic = static_cast<FunctionsIWindow&>(form);
             // Fills all eight edits, with X+0 up to X+7, so that no function is missing and the
             // picker has to show eight buttons.
             for (int k = 0; k < 8; ++k)
                 topic.FormulaEdit(k)->SetText(QStringLiteral("X+") + QString::number(k));
             // Returns only after the graph window has closed, so the topic window is closed last.
             test::Click(topic, "Btn_Graph");
             form.Close();
         }},
        {"M_Integrale", "Form108", 2,
         [](Form& form) {
             auto& topic = static_cast<IntegralsWindow&>(form);
             topic.Ed_Oben->SetText(QStringLiteral("X^2"));
             topic.Ed_Unten->SetText(QStringLiteral("X"));
             topic.Ed_Von->SetText(QStringLiteral("0"));
             topic.Ed_Bis->SetText(QStringLiteral("1"));
             test::Click(topic, "Btn_Graph");
             form.Close();
         }},
    };
    // The windows open in the order of the three expectations, each from within the handler before
    // it, and close in reverse: picker, graph, topic.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        bool checked = false;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.topic), c.fill);
        modal.Expect(QStringLiteral("Form2"), [](Form& graph) {
            test::Trigger(graph, "M_Funktionholen");
            graph.Close();
        });
        modal.Expect(QStringLiteral("Form328"), [&](Form& dialog) {
            checked = true;
            ExpectRoomForEveryCaption(static_cast<GetFunctionDialog&>(dialog), c.shown);
            test::Snapshot(dialog, QString::fromLatin1(c.topic));
            dialog.Close();
        });
        test::Trigger(*gMainWindow, c.menu);
        // Removes the closed windows of this case before the next case opens its own graph and
        // picker.
        test::ProcessDeferredDeletes();
        // Stays false if the picker never opened, in which case the room for the captions was not
        // measured at all.
        EXPECT_TRUE(checked);
    }
}

}  // namespace
}  // namespace kv
