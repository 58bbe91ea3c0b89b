// The listing of all saved formulae: every stored line, deleting the marked
// ones or all after the question, a missing store, and the refresh of the
// formula list of "Mathematical functions I" while it is open.
#include <QDir>

#include "CalculusFrameFixture.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/FileSave.h"
#include "support/ModalScript.h"
#include "support/SmallFileSystem.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DWindow.h"

namespace kv {
namespace {

// Runs the listing window against a real store file in a temporary program folder and compares the
// file, the list box and the count label after a command. Open writes the store and then shows the
// window; a test marks rows, queues the answer to the question and triggers a button or menu item
// by its name. Answers have to be queued first, since the question comes up while the command
// runs. The windows live in global pointers shared by the tests, so TearDown frees whatever is
// still open. The last tests keep a second window open and check that its own list follows a
// deletion.
class SavedFormulaeListingTest : public testing::Test {
protected:
    // The folder is made here but not the store: Open can write the file at once, and a test that
    // skips Open meets a folder without a store.
    void SetUp() override {
        QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas"));
        DecimalComma = 0;
    }
    // Each pointer is tested first, because a test creates just the windows it needs and some are
    // freed before the test ends. A window left over would be taken up by the next test through
    // CreateFormIfNeeded.
    void TearDown() override {
        if (gFormulaListingWindow) gFormulaListingWindow->Free();
        if (gFunctionsIWindow) gFunctionsIWindow->Free();
        if (gIntegrals3DWindow) gIntegrals3DWindow->Free();
        test::ProcessDeferredDeletes();
    }
    QString StorePath() const { return folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"); }
    QStringList Store() const { return ReadTextLines(StorePath()); }
    // The store has to be on disk before the window is shown, so that the window finds these
    // lines. A window still open is reused, so tests that loop free theirs before the next call.
    FormulaListingWindow& Open(const QStringList& store) {
        WriteTextLines(StorePath(), store);
        CreateFormIfNeeded(gFormulaListingWindow);
        gFormulaListingWindow->Show();
        gFormulaListingWindow->activateWindow();
        // An EXPECT, as the ASSERT macros return without a value and cannot stand in a function
        // that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(gFormulaListingWindow));
        QApplication::processEvents();
        return *gFormulaListingWindow;
    }
    // The five commands are expected to switch together. With four enabled and one disabled, all
    // is false and any is true, so the comparison fails even when the caller expects false.
    bool CommandsEnabled(FormulaListingWindow& form) {
        const bool all = form.Btn_Bereich->Enabled() && form.Btn_Form_Loeschen->Enabled() &&
                         form.M_Loeschen->Enabled() && form.M_Alle->Enabled() && form.Drucken12->Enabled();
        const bool any = form.Btn_Bereich->Enabled() || form.Btn_Form_Loeschen->Enabled() ||
                         form.M_Loeschen->Enabled() || form.M_Alle->Enabled() || form.Drucken12->Enabled();
        EXPECT_EQ(all, any);
        return all;
    }

    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
};

TEST_F(SavedFormulaeListingTest, ListsEveryStoredLineInFileOrder) {
    const QStringList store{QStringLiteral("SIN(X)*X"), QStringLiteral("COS(K)"), QStringLiteral("P*W"),
                            QStringLiteral("X*Y")};
    FormulaListingWindow& form = Open(store);
    EXPECT_EQ(form.Caption(), QStringLiteral("Listing of all saved formulae"));
    EXPECT_EQ(form.Lb_Formeln->Items().ToStringList(), store);
    EXPECT_EQ(form.Lbl_Anzahl->Caption(), QStringLiteral("4"));
    EXPECT_TRUE(form.Lb_Formeln->MultiSelect());
    EXPECT_TRUE(CommandsEnabled(form));
    test::Snapshot(form, "four");
}

// One marked line brings message 73, two bring 72 with their count. Rows count from 0, but lines
// are removed by their text: marking 1 and 3 picks X^2 and the second A*X, yet the first A*X goes,
// which leaves X^3, A*X, X^4. Removing the marked copy would leave A*X, X^3, X^4.
TEST_F(SavedFormulaeListingTest, DeletingMarkedLinesAsksByTheirCount) {
    struct Case {
        std::vector<int> marked;
        int answer;
        int message;
        QStringList args;
        QStringList left;
    } cases[] = {
        {{1, 3}, mrYes, 72, {"2"}, {"X^3", "A*X", "X^4"}},
        {{1, 3}, mrNo, 72, {"2"}, {"A*X", "X^2", "X^3", "A*X", "X^4"}},
        {{0}, mrYes, 73, {"1"}, {"X^2", "X^3", "A*X", "X^4"}},
        // of a formula stored twice only the first copy goes
        {{3}, mrYes, 73, {"1"}, {"X^2", "X^3", "A*X", "X^4"}},
    };
    for (const Case& c : cases) {
        test::MessageBoxScript boxes;
        boxes.Answer(c.answer);
        FormulaListingWindow& form =
            Open({QStringLiteral("A*X"), QStringLiteral("X^2"), QStringLiteral("X^3"), QStringLiteral("A*X"),
                  QStringLiteral("X^4")});
        for (int row : c.marked) form.Lb_Formeln->SetSelected(row, true);
        test::Click(form, "Btn_Bereich");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
        if (c.message == 72) {
            EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("\rDo you really want to delete these 2 formulae?"));
        }
        EXPECT_EQ(Store(), c.left);
        EXPECT_EQ(form.Lb_Formeln->Items().ToStringList(), c.left);
        EXPECT_EQ(form.Lbl_Anzahl->Caption(), IntToStr(static_cast<int>(c.left.size())));
        form.Free();
    }
}

TEST_F(SavedFormulaeListingTest, DeleteWithoutMarkedLinesAsksNothing) {
    FormulaListingWindow& form = Open({QStringLiteral("X^2")});
    // Unmarked explicitly, so that the test does not depend on what the window marks when it
    // opens.
    form.Lb_Formeln->SetSelected(0, false);
    test::Trigger(form, "M_Bereich");
    EXPECT_TRUE(boxes_.Shown().empty());
    EXPECT_EQ(Store(), QStringList{QStringLiteral("X^2")});
}

TEST_F(SavedFormulaeListingTest, DeleteAllOnlyOnYes) {
    struct Case {
        int answer;
        QStringList left;
    } cases[] = {{mrNo, {"X^2", "COS(K)"}}, {mrYes, {}}};
    for (const Case& c : cases) {
        test::MessageBoxScript boxes;
        boxes.Answer(c.answer);
        FormulaListingWindow& form = Open({QStringLiteral("X^2"), QStringLiteral("COS(K)")});
        test::Trigger(form, "M_Alle");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 71);
        // Deleting all empties the store but keeps the file, so a later opening does not find it
        // missing.
        EXPECT_TRUE(QFile::exists(StorePath()));
        EXPECT_EQ(Store(), c.left);
        EXPECT_EQ(form.Lb_Formeln->Items().ToStringList(), c.left);
        EXPECT_EQ(form.Lbl_Anzahl->Caption(), IntToStr(static_cast<int>(c.left.size())));
        EXPECT_EQ(CommandsEnabled(form), !c.left.isEmpty());
        form.Free();
    }
}

// A store in a read-only folder: "Delete all" says why it cannot, and the
// formulas stay in the store and in the list.
TEST_F(SavedFormulaeListingTest, DeleteAllThatCannotWriteTheStoreKeepsTheFormulas) {
    const QStringList store{QStringLiteral("X^2"), QStringLiteral("COS(K)")};
    FormulaListingWindow& form = Open(store);
    boxes_.Answer(mrYes);
    {
        // The guard covers the command alone: Open had to write the store before it, and it ends
        // with the block, before the results are checked.
        test::ScopedReadOnlyFolder readOnly(folder_.Path() + QStringLiteral("/Formulas"));
        test::Trigger(form, "M_Alle");
    }
    ASSERT_EQ(boxes_.Shown().size(), 2u);
    EXPECT_EQ(boxes_.Shown()[0].CatalogueIndex, 71);
    EXPECT_EQ(boxes_.Shown()[1].Text, SaveFailureText(StorePath(), QStringLiteral("Permission denied")));
    EXPECT_EQ(Store(), store);
    EXPECT_EQ(form.Lb_Formeln->Items().ToStringList(), store);
    EXPECT_EQ(form.Lbl_Anzahl->Caption(), QStringLiteral("2"));
    EXPECT_TRUE(CommandsEnabled(form));
}

TEST_F(SavedFormulaeListingTest, AMissingStoreIsReportedCreatedEmptyAndNothingCanBeDeleted) {
    // Open would write a store, so the window is brought up by hand here.
    CreateFormIfNeeded(gFormulaListingWindow);
    gFormulaListingWindow->Show();
    gFormulaListingWindow->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(gFormulaListingWindow));
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].Text,
              QStringLiteral("File ") + StorePath() + QStringLiteral(" is missing or damaged !"));
    EXPECT_TRUE(QFile::exists(StorePath()));
    EXPECT_EQ(gFormulaListingWindow->Lb_Formeln->Items().Count(), 0);
    EXPECT_FALSE(CommandsEnabled(*gFormulaListingWindow));
}

TEST_F(SavedFormulaeListingTest, DeletingRefreshesTheListOfAnOpenFunctionsWindow) {
    const QStringList store{QStringLiteral("X^2"), QStringLiteral("COS(K)"), QStringLiteral("X^3")};
    WriteTextLines(StorePath(), store);
    CreateFormIfNeeded(gFunctionsIWindow);
    gFunctionsIWindow->Show();
    // Of this store the functions window lists just the two formulae in X, so its rows differ from
    // those of the listing, where COS(K) is row 1 and X^3 is row 2.
    ASSERT_EQ(gFunctionsIWindow->Lb_Formeln->Items().ToStringList(), (QStringList{"X^2", "X^3"}));
    boxes_.Answer(mrYes);
    FormulaListingWindow& form = Open(store);
    form.Lb_Formeln->SetSelected(0, true);
    test::Click(form, "Btn_Bereich");
    EXPECT_EQ(gFunctionsIWindow->Lb_Formeln->Items().ToStringList(), QStringList{QStringLiteral("X^3")});
    boxes_.Answer(mrYes);
    test::Click(form, "Btn_Form_Loeschen");
    EXPECT_EQ(gFunctionsIWindow->Lb_Formeln->Items().Count(), 0);
}

TEST_F(SavedFormulaeListingTest, TheFunctionsWindowOpensTheListingFromItsFormulaMenu) {
    const QStringList store{QStringLiteral("X^2"), QStringLiteral("COS(K)"), QStringLiteral("X^3")};
    WriteTextLines(StorePath(), store);
    CreateFormIfNeeded(gFunctionsIWindow);
    gFunctionsIWindow->Show();
    ASSERT_TRUE(gFunctionsIWindow->M_AlleFormeln->Enabled());
    boxes_.Answer(mrYes);
    test::ModalScript modal;
    // Registered before the trigger, because the menu item shows the listing modally and the
    // handler works inside that call. It deletes row 2, X^3, and then closes the listing so that
    // the trigger can return.
    modal.Expect(QStringLiteral("Form14"), [&store](Form& listing) {
        auto& form = static_cast<FormulaListingWindow&>(listing);
        EXPECT_EQ(form.Lb_Formeln->Items().ToStringList(), store);
        form.Lb_Formeln->SetSelected(2, true);
        test::Click(form, "Btn_Bereich");
        listing.Close();
    });
    test::Trigger(*gFunctionsIWindow, "M_AlleFormeln");
    ASSERT_EQ(modal.Shown().size(), 1u);
    EXPECT_EQ(Store(), (QStringList{"X^2", "COS(K)"}));
    EXPECT_EQ(gFunctionsIWindow->Lb_Formeln->Items().ToStringList(), QStringList{QStringLiteral("X^2")});
}

// The one deletion takes X^2 and COS(K), one formula of each form, so either kind must lose its
// first row and keep the other.
TEST_F(SavedFormulaeListingTest, DeletingRefreshesThe3DIntegralsWindowInItsOwnForm) {
    const QStringList store{QStringLiteral("X^2"), QStringLiteral("COS(K)"), QStringLiteral("SIN(K)"),
                            QStringLiteral("X^3")};
    struct Case {
        std::uint8_t kind;
        QStringList before, after;
    };
    const Case cases[] = {
        {1, {"X^2", "X^3"}, {"X^3"}},
        {2, {"COS(K)", "SIN(K)"}, {"SIN(K)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        WriteTextLines(StorePath(), store);
        // Set before the window is created, since the kind decides which formulae its list takes.
        IntegralKind3D = c.kind;
        CreateFormIfNeeded(gIntegrals3DWindow);
        gIntegrals3DWindow->Show();
        ASSERT_EQ(gIntegrals3DWindow->Lb_Formeln->Items().ToStringList(), c.before);
        boxes_.Answer(mrYes);
        FormulaListingWindow& form = Open(store);
        form.Lb_Formeln->SetSelected(0, true);   // X^2
        form.Lb_Formeln->SetSelected(1, true);   // COS(K)
        test::Click(form, "Btn_Bereich");
        EXPECT_EQ(gIntegrals3DWindow->Lb_Formeln->Items().ToStringList(), c.after);
        // Both windows go before the next case, together with their deferred deletions, so that
        // the 3D window is created anew for the other kind.
        gFormulaListingWindow->Free();
        gIntegrals3DWindow->Free();
        test::ProcessDeferredDeletes();
    }
}

}  // namespace
}  // namespace kv
