/*
 * Checks the "Mathematical functions I" form without plotting anything: which store lines its list
 * shows, how formulas are saved, deleted and taken over, the example library, the display range,
 * the focus and the keys. A test writes the store file first and then calls Open, because the form
 * fills its list from the file as it opens. After each action the visible list, the file and the
 * recorded message boxes are compared. The list is a filtered view of the file, so the two often
 * differ on purpose.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "FunctionsIFixture.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphState.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

using test::FunctionsITest;

TEST_F(FunctionsITest, TheListShowsOnlyExplicitFunctionsOfTheStore) {
    // Lines with K, W, Y or another unknown name such as P or XP are left out. PI counts as a
    // number and not as P, and 2*PI stays although it has no X.
    WriteStore({"SIN(X)", "P*X", "PI*Y", "PI*X", "2*PI", "SIN(K)", "COS(W)", "X^2+XP"});
    FunctionsIWindow& form = Open();
    EXPECT_EQ(Listed(), (QStringList{"SIN(X)", "PI*X", "2*PI"}));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(form.Caption(), QStringLiteral("Mathematical functions I"));
    EXPECT_EQ(GraphStyleIndex, 0);
    EXPECT_EQ(PointLabel1, QStringLiteral("P1"));
}

TEST_F(FunctionsITest, AMissingStoreIsReportedAndCreatedEmpty) {
    // The fixture may have provided a store, so it is removed before the form reads it.
    QFile::remove(StorePath());
    Open();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, QStringLiteral("File ") + StorePath() + QStringLiteral(" is missing or damaged !"));
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(StorePath()));
    EXPECT_TRUE(Store().isEmpty());
}

TEST_F(FunctionsITest, AStoreThatCannotBeReadStaysAsItIs) {
    // A folder in the place of the store: it cannot be read, and nothing may replace it.
    QFile::remove(StorePath());
    QDir().mkpath(StorePath());
    Open();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_TRUE(QFileInfo(StorePath()).isDir());
}

TEST_F(FunctionsITest, SavingInTheThreeForms) {
    WriteStore({"COS(X)"});
    FunctionsIWindow& form = Open();
    form.Ed_1->SetText(QStringLiteral("SIN(X)"));
    test::Trigger(form, "M_Speichern_Polar");
    // The polar form writes W in place of X. The file gains SIN(W), but the list does not, since
    // it shows functions of X only.
    EXPECT_EQ(Store(), (QStringList{"COS(X)", "SIN(W)"}));
    EXPECT_EQ(Listed(), QStringList{"COS(X)"});
    // SIN(W) is already stored, so the second attempt brings message 75 and adds no line.
    test::Trigger(form, "Pop_Speichern_Polar");   // the popup of the edits does the same
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 75);
    test::Trigger(form, "M_Speichern_Parameter");
    test::Trigger(form, "M_Speichern_Aktuell");
    EXPECT_EQ(Store(), (QStringList{"COS(X)", "SIN(W)", "SIN(K)", "SIN(X)"}));
    EXPECT_EQ(Listed(), (QStringList{"COS(X)", "SIN(X)"}));
    // The formula just saved becomes the chosen entry.
    EXPECT_EQ(form.Lb_Formeln->ItemIndex(), 1);
}

TEST_F(FunctionsITest, SavingAnInvalidOrEmptyFormulaIsRefused) {
    WriteStore({});
    FunctionsIWindow& form = Open();
    // Index 2 selects Ed_3. Ed_1 holds a valid formula, so a save that took the wrong field would
    // succeed and show up in the store.
    form.Rg_Auswahl->SetItemIndex(2);
    form.Ed_1->SetText(QStringLiteral("SIN(X)"));   // not the selected edit
    form.Ed_3->SetText(QStringLiteral("SIN(X"));
    test::Trigger(form, "M_Speichern_Aktuell");
    form.Ed_3->SetText(QString());
    test::Trigger(form, "M_Speichern_Aktuell");
    ASSERT_EQ(Boxes().size(), 2u);
    for (const MessageBoxRequest& box : Boxes()) {
        EXPECT_EQ(box.CatalogueIndex, 74);
        EXPECT_EQ(box.Type, MsgDlgType::Error);
        EXPECT_EQ(box.Text, QStringLiteral("\rFunction is defined incorrectly . This formula cannot be saved !"));
    }
    EXPECT_TRUE(Store().isEmpty());
}

TEST_F(FunctionsITest, DeletingKeepsTheLinesTheListDoesNotShow) {
    WriteStore({"SIN(K)", "X^2", "PI*Y", "COS(X)", "SIN(W)"});
    FunctionsIWindow& form = Open();
    form.Lb_Formeln->SetItemIndex(1);
    // The answer is queued before the trigger, as the question is asked during it. With No both
    // list entries must remain.
    boxes_->Answer(mrNo);
    test::Trigger(form, "M_Form_Loeschen");
    EXPECT_EQ(Listed(), (QStringList{"X^2", "COS(X)"}));
    EXPECT_EQ(form.Lb_Formeln->ItemIndex(), 0);   // the first entry is chosen again
    form.Lb_Formeln->SetItemIndex(1);
    boxes_->Answer(mrYes);
    test::Trigger(form, "Pop_Loeschen");
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].CatalogueIndex, 10);
    EXPECT_TRUE(Boxes()[1].Text.contains(QStringLiteral("[ COS(X) ]")));
    EXPECT_EQ(Listed(), QStringList{"X^2"});
    EXPECT_EQ(Store(), (QStringList{"SIN(K)", "X^2", "PI*Y", "SIN(W)"}));
    EXPECT_EQ(form.Lb_Formeln->ItemIndex(), 0);
}

TEST_F(FunctionsITest, UseFormulaFillsTheSelectedEdit) {
    WriteStore({"X^3", "TANH(X)"});
    FunctionsIWindow& form = Open();
    QTest::mouseClick(form.Ed_6, Qt::LeftButton);   // clicking an edit selects its line
    EXPECT_EQ(form.Rg_Auswahl->ItemIndex(), 5);
    form.Lb_Formeln->SetItemIndex(1);
    test::Trigger(form, "Pop_Verwenden");
    EXPECT_EQ(form.Ed_6->Text(), QStringLiteral("TANH(X)"));
}

TEST_F(FunctionsITest, FormulasAreTypedInCapitals) {
    WriteStore({});
    FunctionsIWindow& form = Open();
    form.Ed_2->setFocus();
    // Real key strokes are needed, since the change to capitals and of the decimal comma to a
    // point is tested as typing.
    QTest::keyClicks(form.Ed_2, QStringLiteral("sin(x)+2,5"));
    EXPECT_EQ(form.Ed_2->Text(), QStringLiteral("SIN(X)+2.5"));
}

TEST_F(FunctionsITest, TheExampleLibraryReplacesTheList) {
    WriteStore({"X^2"});
    WriteTextLines(folder_->Path() + QStringLiteral("/Examples/fornorm.bsb"), {"SIN(X)", "COS(K)", "X/2"});
    FunctionsIWindow& form = Open();
    boxes_->Answer(mrYes);
    test::Trigger(form, "BspBib_Laden");
    EXPECT_EQ(Boxes().back().CatalogueIndex, 160);
    EXPECT_EQ(Listed(), (QStringList{"SIN(X)", "X/2"}));
    EXPECT_TRUE(form.ExampleLibraryShown());
    EXPECT_FALSE(form.M_Formel->Enabled());
    EXPECT_FALSE(form.BspBib_Laden->Enabled());
    // Loading changes only what is shown. The user's own store stays untouched until the second
    // menu item writes the library over it.
    EXPECT_EQ(Store(), QStringList{"X^2"});

    boxes_->Answer(mrYes);
    test::Trigger(form, "BspBib_LadenSpeichern");
    EXPECT_EQ(Boxes().back().CatalogueIndex, 161);
    EXPECT_TRUE(form.M_Formel->Enabled());
    EXPECT_FALSE(form.BspBib_Laden->Enabled());
    // The whole library is stored, including COS(K), which the list leaves out.
    EXPECT_EQ(Store(), (QStringList{"SIN(X)", "COS(K)", "X/2"}));
}

TEST_F(FunctionsITest, TheDisplayRangeIsShownAndHidden) {
    WriteStore({});
    FunctionsIWindow& form = Open();
    EXPECT_EQ(form.GroupBox1->Top(), 316);
    EXPECT_TRUE(form.M_Darst->Caption().startsWith(QStringLiteral("Hide form range ")));
    // Both boxes are checked first, to show that hiding the range also clears them. Otherwise a
    // marker the user can no longer see would still be drawn.
    form.Chb_Ger1->SetChecked(true);
    form.Chb_P2->SetChecked(true);
    test::Trigger(form, "M_Darst");
    EXPECT_EQ(ShowAllFunctionsI, 0);
    EXPECT_EQ(form.GroupBox1->Top(), 364);
    EXPECT_GT(form.GroupBox1->Top(), form.ClientHeight());   // below the visible area
    EXPECT_EQ(form.M_Darst->Caption(), QStringLiteral("Show form range \"Display\""));
    EXPECT_FALSE(form.Chb_Ger1->Checked());
    EXPECT_FALSE(form.Chb_P2->Checked());
    // The choice is written to the settings at once, not when the form closes.
    EXPECT_FALSE(IniReadBool(GlobalIni, QStringLiteral("MFI"), QStringLiteral("All")));
    test::Trigger(form, "M_Darst");
    EXPECT_EQ(form.GroupBox1->Top(), 316);
    EXPECT_LT(form.GroupBox1->Top() + form.GroupBox1->Height(), form.ClientHeight() + 1);
    EXPECT_TRUE(IniReadBool(GlobalIni, QStringLiteral("MFI"), QStringLiteral("All")));
}

TEST_F(FunctionsITest, EscClosesTheWindowAndClearsTheXMarkers) {
    WriteStore({});
    FunctionsIWindow& form = Open();
    MarkerX1On = MarkerRangeXOn = MarkerY1On = 1;
    // The key goes to the edit that has the input, not to the form, and must still close the
    // window.
    QTest::keyClick(form.Ed_1, Qt::Key_Escape);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gFunctionsIWindow, nullptr);
    EXPECT_EQ(MarkerX1On, 0);
    EXPECT_EQ(MarkerRangeXOn, 0);
    EXPECT_EQ(MarkerY1On, 1);   // the y markers stay
}

TEST_F(FunctionsITest, TheFirstFormulaFieldHasTheFocusWhenTheWindowOpens) {
    WriteStore({"X^2"});
    FunctionsIWindow& form = Open();
    QApplication::setActiveWindow(&form);
    // Without an active window Qt reports no focus widget, and the key clicks below would go to a
    // null pointer. The test therefore stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.Ed_1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x+1"));
    EXPECT_EQ(form.Ed_1->Text(), QStringLiteral("X+1"));
}

TEST_F(FunctionsITest, EnterMovesThroughTheEdits) {
    WriteStore({});
    FunctionsIWindow& form = Open();
    QApplication::setActiveWindow(&form);
    form.Ed_1->setFocus();
    QTest::keyClick(form.Ed_1, Qt::Key_Return);
    EXPECT_TRUE(form.Ed_2->hasFocus());
    // Ed_Hor4 is the end of the chain, from which Enter returns to the first formula.
    form.Ed_Hor4->setFocus();
    QTest::keyClick(form.Ed_Hor4, Qt::Key_Return);
    EXPECT_TRUE(form.Ed_1->hasFocus());
}

}  // namespace
}  // namespace kv
