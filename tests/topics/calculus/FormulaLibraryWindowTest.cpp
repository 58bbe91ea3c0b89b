// The formula library window opened under a topic window: what it lists for
// the caller's field, "&Use", "&Back", "&Delete", a missing store and the
// example formula library; and how the frame's commands open it.
#include <QDir>
#include <memory>
#include <QPointer>
#include <QTabWidget>

#include "CalculusFrameFixture.h"
#include "core/files/ListFiles.h"
#include "platform/base/NumberText.h"
#include "platform/base/FileSave.h"
#include "support/ModalScript.h"
#include "support/SmallFileSystem.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/FormulaLibraryWindow.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/calculus/RootFindingWindow.h"

namespace kv {
namespace {

// Chosen so that each kind of field accepts a different part. Fields in x take SIN(X)*X and 2*PI,
// the polar field takes 2*PI and 1+COS(W), and P*SIN(X), COS(K) and X*Y are listed for none of the
// callers tested here.
const QStringList kStore = {QStringLiteral("SIN(X)*X"), QStringLiteral("2*PI"),     QStringLiteral("P*SIN(X)"),
                            QStringLiteral("COS(K)"),   QStringLiteral("1+COS(W)"), QStringLiteral("X*Y")};

// An edit of a caller window, made when the window does not build it itself.
Edit* EnsureEdit(Form& form, Edit*& field, const char* name, int top) {
    // The field is passed by reference, so an edit made here is stored in the window's own
    // pointer, where the library looks for it. An edit that exists already is left alone.
    if (!field) field = Make<Edit>(&form, name, {10, top, 200, 22});
    return field;
}

// Fixture for the library window under a caller. A test first opens the caller with OpenZeros() or
// OpenIntegrals(), since the library takes its target field from it, and then calls OpenLibrary()
// with the lines of the store. Store() reads the file back, which shows whether a command changed
// the disk or just the list.
class FormulaLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        // Both folders are made but no files, so each test decides whether a store or an example
        // library is present.
        QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas"));
        QDir().mkpath(folder_.Path() + QStringLiteral("/Examples"));
        // A global setting, put to a known value because it outlasts a single test.
        DecimalComma = 0;
    }
    void TearDown() override {
        // Also called by a test between its cases, so it has to cope with windows that were never
        // opened. The library goes first, before the callers whose edits it works on.
        for (Form* form : std::initializer_list<Form*>{gFormulaLibraryWindow, gRootFindingWindow, gIntegralsWindow, gDifferentiationWindow}) {
            if (form) form->Free();
        }
        test::ProcessDeferredDeletes();
    }
    QString StorePath() const { return folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"); }
    QString ExamplePath() const { return folder_.Path() + QStringLiteral("/Examples/fornorm.bsb"); }
    // Read from disk on each call and not kept, so it shows the state after the latest command.
    QStringList Store() const { return ReadTextLines(StorePath()); }

    // The zeros window with its formula, the caller of the one-row layout.
    Edit& OpenZeros(const QString& formula) {
        CreateFormIfNeeded(gRootFindingWindow);
        Edit* edit = EnsureEdit(*gRootFindingWindow, gRootFindingWindow->Ed_Formel, "Ed_Formel", 10);
        // Set before the library is opened, so that the library meets the caller with its formula
        // already in place.
        edit->SetText(formula);
        gRootFindingWindow->Show();
        return *edit;
    }
    // The integrals window on its explicit page (0) or polar page (1).
    void OpenIntegrals(int page) {
        CreateFormIfNeeded(gIntegralsWindow);
        // Builds the two pages when the window has none, since the page in front decides which
        // field the library serves.
        if (!gIntegralsWindow->PageControl1) {
            gIntegralsWindow->PageControl1 = Make<QTabWidget>(gIntegralsWindow, "PageControl1", {0, 0, 400, 200});
            gIntegralsWindow->PageControl1->addTab(new QWidget, QStringLiteral("Functions in &explicit form"));
            gIntegralsWindow->PageControl1->addTab(new QWidget, QStringLiteral("Functions in &polar form"));
        }
        EnsureEdit(*gIntegralsWindow, gIntegralsWindow->Ed_Oben, "Ed_Oben", 210);
        EnsureEdit(*gIntegralsWindow, gIntegralsWindow->Ed_Unten, "Ed_Unten", 240);
        EnsureEdit(*gIntegralsWindow, gIntegralsWindow->Ed_Polar, "Ed_Polar", 270);
        // The page is chosen before the library is opened: page 0 offers the pair Ed_Oben and
        // Ed_Unten, page 1 the single Ed_Polar.
        gIntegralsWindow->PageControl1->setCurrentIndex(page);
        gIntegralsWindow->Show();
    }
    FormulaLibraryWindow& OpenLibrary(const QStringList& store) {
        // The store is written before the window is shown. Otherwise the window would report it as
        // missing and create an empty one.
        WriteTextLines(StorePath(), store);
        CreateFormIfNeeded(gFormulaLibraryWindow);
        gFormulaLibraryWindow->Show();
        gFormulaLibraryWindow->activateWindow();
        // Waits for the activation and then handles what is still queued, so that the list is
        // filled and the buttons are set before the test looks at them.
        EXPECT_TRUE(QTest::qWaitForWindowActive(gFormulaLibraryWindow));
        QApplication::processEvents();
        return *gFormulaLibraryWindow;
    }

    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
};

TEST_F(FormulaLibraryTest, ListsTheSavedFormulasThatFitTheCallersField) {
    struct Case {
        const char* caller;
        QStringList listed;
        // Whether the two radio buttons for choosing between a pair of edits are offered. This is
        // so for the explicit page alone, which has an upper and a lower function.
        bool choice;
    } cases[] = {
        {"zeros", {"SIN(X)*X", "2*PI"}, false},
        {"differentiation", {"SIN(X)*X", "2*PI"}, false},
        {"integrals explicit", {"SIN(X)*X", "2*PI"}, true},
        {"integrals polar", {"2*PI", "1+COS(W)"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        // Made a std::string so that the comparisons below look at the text and not at the
        // address.
        const std::string caller = c.caller;
        if (caller == "zeros") OpenZeros(QStringLiteral("X^2"));
        // This caller is created but not shown, unlike the other ones; the library must serve it
        // all the same.
        if (caller == "differentiation") {
            CreateFormIfNeeded(gDifferentiationWindow);
            EnsureEdit(*gDifferentiationWindow, gDifferentiationWindow->Ed_Formel, "Ed_Formel", 10);
        }
        if (caller == "integrals explicit") OpenIntegrals(0);
        if (caller == "integrals polar") OpenIntegrals(1);
        FormulaLibraryWindow& library = OpenLibrary(kStore);
        EXPECT_EQ(library.Lb_Formeln->Items().ToStringList(), c.listed);
        EXPECT_EQ(library.Lbl_Anz->Caption(), IntToStr(static_cast<int>(c.listed.size())));
        EXPECT_EQ(library.Rb_Rechts->isVisible(), c.choice);
        EXPECT_TRUE(library.Btn_Uebernehmen->Enabled());
        // Nothing has been written into the caller yet, so there is nothing to go back to.
        EXPECT_FALSE(library.Btn_Zurueck->Enabled());
        if (c.choice) {
            EXPECT_EQ(library.Rb_Links->Caption(), QStringLiteral("Function f1(x)"));
        }
        test::Snapshot(library, QString::fromLatin1(c.caller));
        // Frees the library and the caller, so that the next case has just its own caller open.
        // googletest calls it once more at the end of the test.
        TearDown();
    }
}

TEST_F(FormulaLibraryTest, UseWritesTheChosenFormulaAndBackRestoresTheField) {
    Edit& formula = OpenZeros(QStringLiteral("X^3 "));
    FormulaLibraryWindow& library = OpenLibrary(kStore);
    // Counts in the filtered list, where row 1 is "2*PI".
    library.Lb_Formeln->SetItemIndex(1);
    test::Click(library, "Btn_Uebernehmen");
    EXPECT_EQ(formula.Text(), QStringLiteral("2*PI"));
    EXPECT_TRUE(library.Btn_Zurueck->Enabled());
    test::Click(library, "Btn_Zurueck");
    EXPECT_EQ(formula.Text(), QStringLiteral("X^3"));   // kept trimmed
    EXPECT_FALSE(library.Btn_Zurueck->Enabled());
}

TEST_F(FormulaLibraryTest, UseWritesIntoTheChosenEditOfAPair) {
    OpenIntegrals(0);
    gIntegralsWindow->Ed_Oben->SetText(QStringLiteral("X"));
    gIntegralsWindow->Ed_Unten->SetText(QStringLiteral("X^2"));
    // Must happen before the library is opened, because the focus at that moment decides which
    // radio button is checked.
    gIntegralsWindow->Ed_Unten->setFocus();   // the field with the focus is the one offered
    FormulaLibraryWindow& library = OpenLibrary(kStore);
    EXPECT_TRUE(library.Rb_Rechts->Checked());
    library.Lb_Formeln->SetItemIndex(0);
    test::Click(library, "Btn_Uebernehmen");
    EXPECT_EQ(gIntegralsWindow->Ed_Unten->Text(), QStringLiteral("SIN(X)*X"));
    EXPECT_EQ(gIntegralsWindow->Ed_Oben->Text(), QStringLiteral("X"));
    // "Back" returns the text to the edit that "Use" wrote into, here the lower function.
    test::Click(library, "Btn_Zurueck");
    EXPECT_EQ(gIntegralsWindow->Ed_Unten->Text(), QStringLiteral("X^2"));
}

TEST_F(FormulaLibraryTest, DoubleClickUsesAndCloses) {
    Edit& formula = OpenZeros(QString());
    // A QPointer turns null when its object is destroyed, so the test can ask afterwards whether
    // the window is gone. A plain reference would dangle.
    QPointer<FormulaLibraryWindow> library = &OpenLibrary(kStore);
    library->Lb_Formeln->SetItemIndex(0);
    library->Lb_FormelnDblClick(library->Lb_Formeln);
    // The closed window is deleted here at the latest; the check for null below depends on it.
    test::ProcessDeferredDeletes();
    EXPECT_EQ(formula.Text(), QStringLiteral("SIN(X)*X"));
    EXPECT_TRUE(library.isNull());
    EXPECT_EQ(gFormulaLibraryWindow, nullptr);
}

TEST_F(FormulaLibraryTest, DeleteAsksAndRemovesTheFirstEqualLine) {
    OpenZeros(QString());
    struct Case {
        int answer;
        QStringList store;
        QStringList listed;
    } cases[] = {
        {mrNo, {"SIN(X)*X", "x^2", "X^2"}, {"SIN(X)*X", "x^2", "X^2"}},
        // the first line equal without regard to case goes
        {mrYes, {"SIN(X)*X", "X^2"}, {"SIN(X)*X", "X^2"}},
    };
    for (const Case& c : cases) {
        // A script for each case, so that exactly one question can be expected in both.
        test::MessageBoxScript boxes;
        boxes.Answer(c.answer);
        FormulaLibraryWindow& library = OpenLibrary({QStringLiteral("SIN(X)*X"), QStringLiteral("x^2"), QStringLiteral("X^2")});
        // Row 2 is "X^2", while "x^2" in row 1 is equal to it when case is ignored.
        library.Lb_Formeln->SetItemIndex(2);
        test::Click(library, "Btn_Form_Loeschen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 10);
        // The question quotes the line chosen in the list, in the spelling of that row.
        EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("[ X^2 ]")));
        EXPECT_EQ(Store(), c.store);
        if (c.answer == mrYes) {
            // The list loses the chosen row 2 and the file its first equal line, row 1. Both are
            // left with two lines, but the list ends in "x^2" and the file in "X^2".
            EXPECT_EQ(library.Lb_Formeln->Items().ToStringList(), (QStringList{"SIN(X)*X", "x^2"}));
        }
        // Freed so that the next case starts with a new window and a newly written store.
        library.Free();
    }
}

TEST_F(FormulaLibraryTest, DeletingTheLastFormulaDisablesTheCommands) {
    OpenZeros(QString());
    boxes_.Answer(mrYes);
    FormulaLibraryWindow& library = OpenLibrary({QStringLiteral("X^2")});
    library.Lb_Formeln->SetItemIndex(0);
    // "Use" comes first because it enables "Back". Without it the check that "Back" is disabled
    // after the deletion would prove nothing, as the button starts out disabled.
    test::Click(library, "Btn_Uebernehmen");
    test::Click(library, "Btn_Form_Loeschen");
    EXPECT_TRUE(Store().isEmpty());
    EXPECT_EQ(library.Lbl_Anz->Caption(), QStringLiteral("0"));
    EXPECT_FALSE(library.Btn_Zurueck->Enabled());
    EXPECT_FALSE(library.Btn_Form_Loeschen->Enabled());
    EXPECT_FALSE(library.Btn_Uebernehmen->Enabled());
}

TEST_F(FormulaLibraryTest, AMissingStoreIsReportedAndCreatedEmpty) {
    OpenZeros(QString());
    // Opens the window by hand, because OpenLibrary() would write the store that has to be missing
    // here.
    CreateFormIfNeeded(gFormulaLibraryWindow);
    gFormulaLibraryWindow->Show();
    gFormulaLibraryWindow->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(gFormulaLibraryWindow));
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].Text,
              QStringLiteral("File ") + StorePath() + QStringLiteral(" is missing or damaged !"));
    EXPECT_EQ(gFormulaLibraryWindow->Lb_Formeln->Items().Count(), 0);
    // The message is followed by a new empty file, so the store exists from then on, with no
    // lines.
    EXPECT_TRUE(QFile::exists(StorePath()));
    EXPECT_TRUE(Store().isEmpty());
    EXPECT_FALSE(gFormulaLibraryWindow->Btn_Uebernehmen->Enabled());
    EXPECT_FALSE(gFormulaLibraryWindow->Btn_Form_Loeschen->Enabled());
}

TEST_F(FormulaLibraryTest, ShowingTheExampleLibraryKeepsTheStore) {
    OpenZeros(QString());
    // COS(K) does not fit the caller's field in x, so the example library is filtered like the
    // store and two of the three lines are listed.
    WriteTextLines(ExamplePath(), {QStringLiteral("X^2-1"), QStringLiteral("COS(K)"), QStringLiteral("LN(X)")});
    boxes_.Answer(mrYes);
    FormulaLibraryWindow& library = OpenLibrary({QStringLiteral("SIN(X)")});
    test::Trigger(library, "BspBib_Laden");
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].CatalogueIndex, 160);
    EXPECT_EQ(library.Lb_Formeln->Items().ToStringList(), (QStringList{"X^2-1", "LN(X)"}));
    EXPECT_FALSE(library.BspBib_Laden->Enabled());
    // The list now shows the examples and not the store, so deleting is switched off while "Use"
    // stays available.
    EXPECT_FALSE(library.Btn_Form_Loeschen->Enabled());
    EXPECT_TRUE(library.Btn_Uebernehmen->Enabled());
    EXPECT_FALSE(library.Lbl_Anz->isVisible());
    // Showing the examples changes the list alone; the user's own file keeps its line.
    EXPECT_EQ(Store(), QStringList{QStringLiteral("SIN(X)")});
    // activating the window again keeps the example library undeletable
    library.activateWindow();
    // Lets the activation be handled, since that is the moment at which the buttons could be
    // enabled again.
    QApplication::processEvents();
    EXPECT_FALSE(library.Btn_Form_Loeschen->Enabled());
}

TEST_F(FormulaLibraryTest, InstallingTheExampleLibraryReplacesTheStoreOnlyOnYes) {
    OpenZeros(QString());
    const QStringList examples{QStringLiteral("X^2-1"), QStringLiteral("COS(K)")};
    WriteTextLines(ExamplePath(), examples);
    struct Case {
        int answer;
        // The file takes over both example lines, but the list shows "X^2-1" alone, because COS(K)
        // does not fit the caller's field.
        QStringList store;
        QStringList listed;
    } cases[] = {
        {mrNo, {"SIN(X)"}, {"SIN(X)"}},
        {mrYes, {"X^2-1", "COS(K)"}, {"X^2-1"}},
    };
    for (const Case& c : cases) {
        test::MessageBoxScript boxes;
        boxes.Answer(c.answer);
        // Writes "SIN(X)" again, so the second case does not depend on what the first one left.
        FormulaLibraryWindow& library = OpenLibrary({QStringLiteral("SIN(X)")});
        test::Trigger(library, "BspBib_Speichern");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 161);
        EXPECT_EQ(Store(), c.store);
        EXPECT_EQ(library.Lb_Formeln->Items().ToStringList(), c.listed);
        // Deleting stays possible in both cases, since the list still shows the store. This
        // differs from merely showing the examples.
        EXPECT_TRUE(library.Btn_Form_Loeschen->Enabled());
        EXPECT_TRUE(library.Btn_Uebernehmen->Enabled());
        library.Free();
    }
}

// A missing or empty example library, and a store in a read-only folder:
// the command says so and leaves the store and the list as they were.
TEST_F(FormulaLibraryTest, AnExampleLibraryThatCannotBeInstalledLeavesTheStoreAlone) {
    OpenZeros(QString());
    const QString defect = QStringLiteral("File ") + ExamplePath() + QStringLiteral(" is missing or damaged !");
    struct Case {
        const char* what;
        // An empty string makes an empty file, a null pointer makes none; the command must give
        // the same message for both.
        const char* library;   // nullptr: none
        bool readOnlyStore;
        QString told;
    } cases[] = {
        {"missing", nullptr, false, defect},
        {"empty", "", false, defect},
        {"read-only store", "X^2-1\r\n", true,
         SaveFailureText(StorePath(), QStringLiteral("Permission denied"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the file of the case before, so that "missing" and "empty" do not depend on
        // the order of the cases.
        QFile::remove(ExamplePath());
        if (c.library) folder_.WriteFile(QStringLiteral("Examples/fornorm.bsb"), c.library);
        test::MessageBoxScript boxes;
        boxes.Answer(mrYes);
        FormulaLibraryWindow& library = OpenLibrary({QStringLiteral("SIN(X)")});
        {
            // The folder is read-only just within this block. The library is opened before it,
            // since OpenLibrary() has to write the store, and the folder is writable again when
            // the next case starts.
            std::unique_ptr<test::ScopedReadOnlyFolder> readOnly;
            if (c.readOnlyStore)
                readOnly = std::make_unique<test::ScopedReadOnlyFolder>(folder_.Path() + QStringLiteral("/Formulas"));
            test::Trigger(library, "BspBib_Speichern");
        }
        // First the question, answered with yes, then the message that tells why nothing was
        // installed.
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 161);
        EXPECT_EQ(boxes.Shown()[1].Text, c.told);
        EXPECT_EQ(library.Lb_Formeln->Items().ToStringList(), QStringList{QStringLiteral("SIN(X)")});
        EXPECT_EQ(Store(), QStringList{QStringLiteral("SIN(X)")});
        // Unlike a missing store, a missing example library is not created by the command.
        EXPECT_EQ(QFile::exists(ExamplePath()), c.library != nullptr);
        library.Free();
    }
}

TEST_F(FormulaLibraryTest, TheFrameCommandsOpenTheStoreWindowsUnlessBusy) {
    WriteTextLines(StorePath(), kStore);
    // Held by a plain pointer and released with Free() at the end of the test, as TearDown() does
    // not know this window.
    auto* window = new test::FrameTestWindow(39);
    window->RunCreate();
    window->Show();
    for (const char* command : {"Formelholen1", "AlleFormeln1", "Formelholen2"}) {
        SCOPED_TRACE(command);
        // "AlleFormeln1" opens the listing of all formulas, the two other commands open the
        // library.
        const QString expected = std::string(command) == "AlleFormeln1" ? QStringLiteral("Form14")
                                                                         : QStringLiteral("Form113");
        {
            test::ModalScript modal;
            modal.Expect(expected, [](Form& form) { form.Close(); });
            // Set back in each round, because the round before ended with Busy on.
            window->Busy = false;
            if (std::string(command) == "Formelholen2") window->Formelholen1Click(window->Formelholen2);
            else test::Trigger(*window, command);
            EXPECT_EQ(modal.Shown(), std::vector<QString>{expected});
        }
        // Removes the form just closed before the busy check begins.
        test::ProcessDeferredDeletes();
        // No form is expected by this script, so its list must stay empty: with Busy set, both
        // handlers have to return without opening a window. They are called directly, which tests
        // the check in the handlers whatever the state of the menu items.
        test::ModalScript none;
        window->Busy = true;
        window->Formelholen1Click(nullptr);
        window->AlleFormeln1Click(nullptr);
        EXPECT_TRUE(none.Shown().empty());
    }
    window->Free();
}

}  // namespace
}  // namespace kv
