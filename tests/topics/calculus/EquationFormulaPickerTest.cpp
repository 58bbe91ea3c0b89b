// The two formula pickers, "Formulae for differential equations" over the
// first-order window and "Formulae for non linear equation systems" over the
// non-linear system window: every line of the caller's file, "&Use" into the
// caller's edit, deleting marked lines and the whole file, and files that are
// missing, damaged or too long.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

#include "core/formula/FormulaState.h"
#include "platform/base/FileReading.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/NonLinearSystemWindow.h"
#include "topics/algebra/OdeFormulaPicker.h"
#include "topics/algebra/NonLinearFormulaPicker.h"

namespace kv {
namespace {

// Copies the items out by index so that a test can compare the whole list, order included, in one
// EXPECT_EQ. An empty list box gives an empty QStringList.
QStringList Lines(ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->Items().Count(); ++i) lines << list->Items()[i];
    return lines;
}

// What differs between the two pickers and their callers.
struct Picker {
    // Serves several uses at once: the modal script waits for a form of this name, ForSystem()
    // chooses the caller by it, and it names the snapshot and the test instance. It therefore has
    // to be unique and made of characters that googletest accepts in a test name.
    const char* name;          // the picker's form name
    const char* caption;
    const char* group;
    const char* hint;
    const char* menu;
    const char* deleteAll;
    // Begins with a slash because File() appends it directly to the folder path.
    const char* file;          // below the program folder
    int printKind;
};

// googletest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Picker. Without it a failing test would print the parameter as raw bytes.
void PrintTo(const Picker& picker, std::ostream* os) { *os << picker.name; }

// The values are matched to the fields of Picker by position, so a new field has to be added at
// the same place in both rows. The two pickers differ even in small wording, such as "formulae"
// against "formulas", which is why the texts are kept per row.
const Picker kPickers[] = {
    {"Form23", "Formulae for differential equations", "Formulas for differential equations",
     "For deletion mark range with Ctrl key", "&Formulae", "Delete all formulae", "/Files/fordgl.fdd", 91},
    {"Form236", "Formulae for non linear equation systems", "Formulas for non linear equation systems",
     "For deletion mark with Ctrl key", "&Formula", "Delete all formulas", "/Files/forglsy.fgs", 102},
};

// Fixture shared by both pickers. A test writes File(), calls Run() with the steps to do inside
// the picker, and then checks the caller's edit, the file and the boxes shown. The caller window
// stays open after Run(), so Target() can still be read; TearDown() frees it.
class EquationFormulaPicker : public testing::TestWithParam<Picker> {
protected:
    void SetUp() override {
        QDir().mkpath(folder_.Path() + QStringLiteral("/Files"));
        // A global setting that other tests may have changed. With 0 the decimal sign is a point,
        // which the expected "1.5*X" in the first test relies on.
        DecimalComma = 0;
    }
    void TearDown() override {
        // Run() leaves its caller open, and a failed test may leave a picker as well, so all four
        // globals are looked at and null ones skipped. The pickers are freed before the windows
        // they were opened from.
        for (Form* form : std::initializer_list<Form*>{gOdeFormulaPicker, gNonLinearFormulaPicker, gFirstOrderOdeWindow, gNonLinearSystemWindow})
            if (form) form->Free();
        // Runs the pending deletes here, so that none is carried over into the next test.
        test::ProcessDeferredDeletes();
    }
    bool ForSystem() const { return QString::fromLatin1(GetParam().name) == u"Form236"; }
    // For the first picker this gives the temporary folder followed by "/Files/fordgl.fdd".
    QString File() const { return folder_.Path() + QString::fromLatin1(GetParam().file); }

    // Opens the caller, then the picker modally from the caller's "Get
    // formula"; `action` works the picker, which is closed afterwards.
    void Run(const std::function<void(FormulaListPicker&)>& action,
             const std::function<void(Form& caller)>& before = {}) {
        // Both windows are handled as a plain Form from here on, so the rest of Run() is the same
        // for the two pickers.
        Form* caller = nullptr;
        // A second Run() in the same test finds the caller of the first one still there and uses
        // it again, so texts left in its edits are still present.
        if (ForSystem()) {
            CreateFormIfNeeded(gNonLinearSystemWindow);
            caller = gNonLinearSystemWindow;
        } else {
            CreateFormIfNeeded(gFirstOrderOdeWindow);
            caller = gFirstOrderOdeWindow;
        }
        caller->Show();
        caller->activateWindow();
        (void)QTest::qWaitForWindowActive(caller, 2000);
        // Comes after the caller has become active and before the picker opens, so a focus change
        // made here is in place when the picker is created.
        if (before) before(*caller);
        test::ModalScript modal;
        // The expectation has to be set before the menu item is triggered: opening a modal form
        // does not return until it is closed, so the steps can run only from inside that call. For
        // the same reason it is enough to capture `action` by reference.
        modal.Expect(QString::fromLatin1(GetParam().name), [&action](Form& form) {
            // The cast is unchecked. It holds because the script was told the form's name and both
            // pickers derive from FormulaListPicker.
            auto& picker = static_cast<FormulaListPicker&>(form);
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            action(picker);
            // "Use" and a double click close the picker themselves. In the other cases it is still
            // visible and must be closed here, or the trigger below would not return.
            if (form.isVisible()) test::Click(form, "Btn_Fertig");
        });
        test::Trigger(*caller, "Formelholen1");
        // One form was shown and it is gone again. Both globals are checked, so a picker opened by
        // the wrong caller would be noticed too.
        EXPECT_EQ(modal.Shown().size(), 1u);
        EXPECT_EQ(gOdeFormulaPicker, nullptr);
        EXPECT_EQ(gNonLinearFormulaPicker, nullptr);
    }
    // The edit "&Use" writes: the first-order formula, or the system's
    // second equation, entered last.
    Edit* Target() const { return ForSystem() ? gNonLinearSystemWindow->Ed_Formel2 : gFirstOrderOdeWindow->Ed_Formel; }
    // Gives the `before` step for Run(). For the system the focus goes to Ed_Formel3 first and
    // then to Ed_Formel2, so that entering Ed_Formel2 is a real change of focus even when it had
    // the focus already. The first-order window needs no step, as a single edit is involved. The
    // returned function holds `this` and must not outlive the fixture.
    std::function<void(Form&)> EnterTarget() const {
        return [this](Form&) {
            if (ForSystem()) {
                gNonLinearSystemWindow->Ed_Formel3->SetFocus();
                gNonLinearSystemWindow->Ed_Formel2->SetFocus();
            }
        };
    }
    static bool CommandsEnabled(FormulaListPicker& p) {
        // The button, delete and print commands are meant to switch together. `all` and `any` are
        // equal only when the four agree: with three enabled and one disabled, `all` is false and
        // `any` is true, so the check below fails and false is returned.
        const bool all = p.Btn_Uebernehmen->Enabled() && p.Btn_Form_Loeschen->Enabled() && p.Lschen1->Enabled() &&
                         p.Drucken12->Enabled();
        const bool any = p.Btn_Uebernehmen->Enabled() || p.Btn_Form_Loeschen->Enabled() || p.Lschen1->Enabled() ||
                         p.Drucken12->Enabled();
        EXPECT_EQ(all, any);
        return all;
    }

    // Both members are destroyed after TearDown() has run, so the folder still exists and boxes
    // are still caught while the windows are being freed.
    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
};

TEST_P(EquationFormulaPicker, ListsEveryLineUnmarked) {
    // The lines use variables such as U, W, k and p side by side. All of them must be listed,
    // whatever the caller's equation looks like.
    const QStringList lines{QStringLiteral("X*Y"), QStringLiteral("SIN(U+W)-V"), QStringLiteral("k*p"),
                            QStringLiteral("1,5*X")};
    WriteTextLines(File(), lines);
    Run([&](FormulaListPicker& p) {
        const Picker& c = GetParam();
        EXPECT_EQ(p.Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(p.Groupbox1->Caption(), QString::fromLatin1(c.group));
        EXPECT_EQ(p.Label3->Caption(), QString::fromLatin1(c.hint));
        EXPECT_EQ(p.Lschen1->Caption(), QString::fromLatin1(c.menu));
        EXPECT_EQ(p.M_Alle->Caption(), QString::fromLatin1(c.deleteAll));
        EXPECT_EQ(p.Beenden1->Caption(), QStringLiteral("&Cancel"));
        EXPECT_EQ(p.HelpContext, 1006);
        // Unfiltered, in file order; a comma read as a point while the locale writes one.
        EXPECT_EQ(Lines(p.Lb_Formeln), (QStringList{"X*Y", "SIN(U+W)-V", "k*p", "1.5*X"}));
        // The list allows several marks, yet none is set on opening. The commands are enabled
        // nonetheless, since they depend on there being lines and not on a mark.
        EXPECT_EQ(p.Lb_Formeln->SelCount(), 0);
        EXPECT_TRUE(p.Lb_Formeln->MultiSelect());
        EXPECT_TRUE(CommandsEnabled(p));
        test::Snapshot(p, QString::fromLatin1(c.name));
    });
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_P(EquationFormulaPicker, UseWritesTheMarkedLineIntoTheCallersEdit) {
    WriteTextLines(File(), {QStringLiteral("U-1"), QStringLiteral("V*W+1"), QStringLiteral("W^2")});
    // Four ways to the same command; each gets its own Run() and must give the same result.
    struct Case {
        const char* how;
        std::function<void(FormulaListPicker&)> use;
    } cases[] = {
        {"button", [](FormulaListPicker& p) { test::Click(p, "Btn_Uebernehmen"); }},
        {"menu", [](FormulaListPicker& p) { test::Trigger(p, "Formelholen1"); }},
        {"popup", [](FormulaListPicker& p) { test::Trigger(p, "Formelholen2"); }},
        {"double click", [](FormulaListPicker& p) {
             // visualItemRect() answers in coordinates of the viewport, so the double click has to
             // be sent to the viewport and not to the list box itself.
             const QRect row = p.Lb_Formeln->visualItemRect(p.Lb_Formeln->item(1));
             QTest::mouseDClick(p.Lb_Formeln->viewport(), Qt::LeftButton, {}, row.center());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        bool closed = false;
        Run(
            [&](FormulaListPicker& p) {
                p.Lb_Formeln->SetSelected(1, true);
                c.use(p);
                // Read inside the steps because the picker no longer exists once Run() has
                // returned. Anything but mrNone means that the command has asked the modal form to
                // close.
                closed = p.ModalResult() != mrNone;
            },
            EnterTarget());
        EXPECT_TRUE(closed);
        EXPECT_EQ(Target()->Text(), QStringLiteral("V*W+1"));
        // The formula goes to the one edit that was entered last; the two other equations must
        // stay empty.
        if (ForSystem()) {
            EXPECT_TRUE(gNonLinearSystemWindow->Ed_Formel1->Text().isEmpty());
            EXPECT_TRUE(gNonLinearSystemWindow->Ed_Formel3->Text().isEmpty());
        }
        // The caller is used again by the next case. Without clearing the edit, a command that
        // wrote nothing would still find "V*W+1" there and pass.
        Target()->SetText(QString());
    }
}

TEST_P(EquationFormulaPicker, UseWithoutAMarkedLineDoesNothing) {
    WriteTextLines(File(), {QStringLiteral("X+Y")});
    Run([&](FormulaListPicker& p) {
        test::Click(p, "Btn_Uebernehmen");
        // mrNone shows that the picker stays open, which also allows the delete button to be tried
        // next. With nothing marked that one must not even ask, hence the check for no boxes
        // below.
        EXPECT_EQ(p.ModalResult(), mrNone);
        test::Click(p, "Btn_Form_Loeschen");
    });
    EXPECT_TRUE(Target()->Text().isEmpty());
    EXPECT_TRUE(boxes_.Shown().empty());
    EXPECT_EQ(ReadTextLines(File()), QStringList{QStringLiteral("X+Y")});
}

TEST_P(EquationFormulaPicker, DeletingMarkedLinesAsksByTheirCount) {
    struct Case {
        // Row numbers counted from 0 in the list as written to the file below.
        std::vector<int> marked;
        int answer;
        int message;
        QString text;
        // Expected both in the file and in the list. For rows 0 and 2 answered with yes, "X+Y" and
        // "x*y" go and {"X^2", "X+Y", "X^3"} remain. For row 3 alone, the equal "X+Y" in row 0
        // goes instead.
        QStringList left;
    } cases[] = {
        {{0, 2}, mrYes, 72, QStringLiteral("\rDo you really want to delete these 2 formulae?"), {"X^2", "X+Y", "X^3"}},
        {{0, 2}, mrNo, 72, QStringLiteral("\rDo you really want to delete these 2 formulae?"),
         {"X+Y", "X^2", "x*y", "X+Y", "X^3"}},
        // one line: of a formula stored twice, the first copy goes (case ignored)
        {{3}, mrYes, 73, QStringLiteral("\rDo you really want to delete this formula?"), {"X^2", "x*y", "X+Y", "X^3"}},
    };
    for (const Case& c : cases) {
        // A script per case, so that its count starts at 0 and exactly one question can be
        // expected.
        test::MessageBoxScript boxes;
        boxes.Answer(c.answer);
        // Written anew each time, because a case answered with yes has shortened the file.
        WriteTextLines(File(), {QStringLiteral("X+Y"), QStringLiteral("X^2"), QStringLiteral("x*y"),
                                QStringLiteral("X+Y"), QStringLiteral("X^3")});
        QStringList listed;
        bool enabled = false;
        Run([&](FormulaListPicker& p) {
            for (int row : c.marked) p.Lb_Formeln->SetSelected(row, true);
            test::Click(p, "Btn_Form_Loeschen");
            listed = Lines(p.Lb_Formeln);
            enabled = CommandsEnabled(p);
        });
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
        EXPECT_EQ(boxes.Shown()[0].Text, c.text);
        EXPECT_EQ(ReadTextLines(File()), c.left);
        EXPECT_EQ(listed, c.left);
        EXPECT_TRUE(enabled);
    }
}

TEST_P(EquationFormulaPicker, DeletingTheLastLineDisablesTheCommands) {
    WriteTextLines(File(), {QStringLiteral("X+Y")});
    boxes_.Answer(mrYes);
    // Starts as true, so the test fails if the steps are not run at all.
    bool enabled = true;
    Run([&](FormulaListPicker& p) {
        p.Lb_Formeln->SetSelected(0, true);
        test::Trigger(p, "M_Bereich2");   // the list's popup item
        enabled = CommandsEnabled(p);
    });
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(ReadTextLines(File()).isEmpty());
}

// "Delete all" removes the file; the next opening says it is missing, once,
// shows an empty list and leaves an empty file behind.
TEST_P(EquationFormulaPicker, DeleteAllRemovesTheFileAndTheNextOpeningMakesItAnew) {
    WriteTextLines(File(), {QStringLiteral("X+Y"), QStringLiteral("X^2")});
    // The answers are used up in this order: the first "Delete all" is refused and must change
    // nothing, the second is confirmed.
    boxes_.Answer(mrNo).Answer(mrYes);
    Run([&](FormulaListPicker& p) {
        test::Trigger(p, "M_Alle");
        EXPECT_EQ(Lines(p.Lb_Formeln).size(), 2);
        EXPECT_TRUE(CommandsEnabled(p));
        test::Trigger(p, "M_Alle");
        EXPECT_TRUE(Lines(p.Lb_Formeln).isEmpty());
        EXPECT_FALSE(CommandsEnabled(p));
    });
    ASSERT_EQ(boxes_.Shown().size(), 2u);
    for (const MessageBoxRequest& box : boxes_.Shown()) EXPECT_EQ(box.CatalogueIndex, 150);
    EXPECT_FALSE(QFile::exists(File()));

    Run([&](FormulaListPicker& p) {
        EXPECT_TRUE(Lines(p.Lb_Formeln).isEmpty());
        EXPECT_FALSE(CommandsEnabled(p));
    });
    // The two questions from before plus one message from this opening.
    ASSERT_EQ(boxes_.Shown().size(), 3u);
    EXPECT_EQ(boxes_.Shown()[2].Text,
              QStringLiteral("File ") + File() + QStringLiteral(" is missing or damaged !"));
    EXPECT_TRUE(QFile::exists(File()));
    EXPECT_TRUE(ReadTextLines(File()).isEmpty());
}

// Bytes that are no UTF-8 are read as Windows-1252. A line far longer than
// any formula, or two formulae joined by a damaged line break, refuses the
// whole file: the message names the file and the line, the list is empty,
// the caller's "Save formula" adds nothing to it, and the file stays as it
// is. A path that cannot be read as a file is reported and left as it is.
TEST_P(EquationFormulaPicker, DamagedFilesAreRefusedWithTheirLineAndLeftAsTheyAre) {
    // The byte B2 without a lead byte before it is not valid UTF-8. In Windows-1252 it is the
    // superscript two, which the list must show as U+00B2.
    WriteFileBytes(File(), "X+Y\r\nSIN(X)\xB2\r\n");
    Run([&](FormulaListPicker& p) {
        EXPECT_EQ(Lines(p.Lb_Formeln), (QStringList{QStringLiteral("X+Y"), QStringLiteral("SIN(X)\u00B2")}));
    });
    EXPECT_TRUE(boxes_.Shown().empty());

    const struct {
        const char* what;
        QByteArray bytes;
        const char* line;
    } cases[] = {
        {"a line of 1 MiB", "X+Y\r\n" + QByteArray(1024 * 1024, 'X') + "\r\nSIN(X)\r\n",
         "Line 2 is longer than 32767 characters."},
        {"a damaged line break", "X+Y\r\nX*Y\r\xF5SIN(X)\r\n", "Line 2 holds a damaged line break."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(File(), c.bytes);
        const QString refused = QStringLiteral("File ") + File() + QStringLiteral(" is missing or damaged !\r\n") +
                                QString::fromLatin1(c.line);
        // boxes_ collects over the whole test, so each case counts from where the one before it
        // ended.
        const std::size_t before = boxes_.Shown().size();
        Run([&](FormulaListPicker& p) {
            EXPECT_TRUE(Lines(p.Lb_Formeln).isEmpty());
            EXPECT_FALSE(CommandsEnabled(p));
        });
        ASSERT_EQ(boxes_.Shown().size(), before + 1);
        EXPECT_EQ(boxes_.Shown().back().Text, refused);
        // "Save formula" reads the list first: refused again, nothing appended.
        Form& caller = ForSystem() ? static_cast<Form&>(*gNonLinearSystemWindow) : *gFirstOrderOdeWindow;
        Target()->SetText(QStringLiteral("X*X"));
        if (ForSystem()) gNonLinearSystemWindow->Rb_2->SetChecked(true);
        test::Trigger(caller, "Formelspeichern1");
        ASSERT_EQ(boxes_.Shown().size(), before + 2);
        EXPECT_EQ(boxes_.Shown().back().Text, refused);
        // Compared as bytes, since comparing lines could hide a changed line break.
        EXPECT_EQ(ReadFileBytes(File()), c.bytes);
    }

    // The file has to go first, because a folder cannot be made under a name that a file holds.
    // The path then exists but cannot be opened as a file.
    QFile::remove(File());
    ASSERT_TRUE(QDir().mkpath(File()));
    const std::size_t before = boxes_.Shown().size();
    Run([&](FormulaListPicker& p) {
        EXPECT_TRUE(Lines(p.Lb_Formeln).isEmpty());
        EXPECT_FALSE(CommandsEnabled(p));
    });
    ASSERT_EQ(boxes_.Shown().size(), before + 1);
    EXPECT_TRUE(QFileInfo(File()).isDir());
}

// Runs each test once per row of kPickers. The generator replaces the running number by the form
// name, so a test instance ends in "/Form23" or "/Form236".
INSTANTIATE_TEST_SUITE_P(Pickers, EquationFormulaPicker, testing::ValuesIn(kPickers),
                         [](const testing::TestParamInfo<Picker>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
