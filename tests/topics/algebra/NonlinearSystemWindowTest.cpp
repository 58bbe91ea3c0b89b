// "Non-linear equation system": its solutions checked by putting them back
// into the equations, the rows without a solution, the refusals with their
// messages, the equation file of "Save formula", and both decimal
// separators. No command of the main menu opens the window; it is opened
// here as its caller would.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <cmath>
#include <numbers>

#include "../../app/MainWindowFixture.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/NonLinearSystemWindow.h"

namespace kv {
namespace {

// All tests but the first run inside WithWindow, which answers the modal form with a script, lets
// the test act on it and checks that closing it clears the global pointer. Solve types three
// equations, presses the compute button and reads the result list back through Lines. The window
// is gone when WithWindow returns, so an action copies what it needs into locals that are compared
// afterwards. Which equation the save and fetch commands work on depends on the field that had the
// focus last, so tests set the focus before triggering them.
QStringList Lines(ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->Items().Count(); ++i) lines << list->Items()[i];
    return lines;
}

class NonlinearSystemWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // ShowFormModal blocks until the form closes, so the action has to be queued before the call.
    // A test whose action opens a further dialog queues the handler for it through more; exactly
    // one such dialog is then expected.
    void WithWindow(const std::function<void(NonLinearSystemWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form233"), [&action](Form& form) {
            // The tests move the focus and send keys, and both need an active window. The wait
            // ends after two seconds at the latest and its result is ignored.
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            action(static_cast<NonLinearSystemWindow&>(form));
            // The pointer is null if the action has already closed the form; otherwise Escape ends
            // the modal loop.
            if (gNonLinearSystemWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        if (more) more(modal);
        CreateFormIfNeeded(gNonLinearSystemWindow);
        ShowFormModal(gNonLinearSystemWindow, 1);
        // Objects waiting for a deferred delete are destroyed here, before the pointer is checked
        // and the next window is opened.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), more ? 2u : 1u);
        EXPECT_EQ(gNonLinearSystemWindow, nullptr);
    }
    // All three fields are set on each call, so an empty text also clears an equation left by an
    // earlier run in the same window. After a refusal the result is whatever the list holds then,
    // which may be its old rows.
    static QStringList Solve(NonLinearSystemWindow& w, const char* f1, const char* f2, const char* f3) {
        w.Ed_Formel1->SetText(QString::fromLatin1(f1));
        w.Ed_Formel2->SetText(QString::fromLatin1(f2));
        w.Ed_Formel3->SetText(QString::fromLatin1(f3));
        test::Click(w, "Btn_Berechnen");
        return Lines(w.Lb_Ausgabe);
    }
    QString EquationFile() const { return folder.Path() + QStringLiteral("/Files/forglsy.fgs"); }
};

TEST_F(NonlinearSystemWindow, NoMenuCommandOpensIt) {
    // The mnemonic marks are taken out first, since a text such as "&Non-linear equation system"
    // would otherwise slip past the comparison. text() returns a copy, so the menu keeps its
    // marks.
    for (const QAction* action : gMainWindow->findChildren<QAction*>())
        EXPECT_NE(action->text().remove(u'&'), QStringLiteral("Non-linear equation system"));
}

TEST_F(NonlinearSystemWindow, ItsFrameAndTheEquationMarkers) {
    WithWindow([&](NonLinearSystemWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Non-linear equation system"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Non-linear equation system"));
        EXPECT_EQ(w.HelpContext, 4550);
        // The three buttons are hidden and serve only as state: the checked one tells which
        // equation was entered last.
        for (RadioButton* marker : {w.Rb_1, w.Rb_2, w.Rb_3}) EXPECT_FALSE(marker->Visible());
        EXPECT_TRUE(w.Rb_1->Checked());
        // Entering an equation marks it.
        const struct {
            Edit* edit;
            RadioButton* marker;
        } steps[] = {{w.Ed_Formel3, w.Rb_3}, {w.Ed_Formel2, w.Rb_2}, {w.Ed_Formel1, w.Rb_1}};
        // The steps begin with the third field because the first marker is checked at the start;
        // this way each step has to move the mark. They end in the first field, which is typed
        // into next.
        for (const auto& step : steps) {
            step.edit->SetFocus();
            EXPECT_TRUE(step.marker->Checked()) << step.edit->objectName().toStdString();
            EXPECT_EQ(w.MarkedFormulaEdit(), step.edit);
        }
        // Real key presses are sent here instead of SetText, to show that typed small letters
        // arrive as capitals.
        QTest::keyClicks(w.Ed_Formel1, QStringLiteral("sin(u)"));
        EXPECT_EQ(w.Ed_Formel1->Text(), QStringLiteral("SIN(U)"));
        test::Snapshot(w, QStringLiteral("empty"));
    });
}

// Example 1: every solution lies near (k*pi, 0, 0); example 2 has the
// solutions (0, 0, 0) and (2^(1/3), -2^(1/3), -2^(2/3)). Rows are put back
// into the equations.
TEST_F(NonlinearSystemWindow, TheExamplesListSolutionsOfTheirEquations) {
    QStringList one, two;
    QStringList typed;
    WithWindow([&](NonLinearSystemWindow& w) {
        test::Trigger(w, "Beispiel1");
        one = Lines(w.Lb_Ausgabe);
        test::Snapshot(w, QStringLiteral("example1"));
        test::Trigger(w, "Beispiel2");
        two = Lines(w.Lb_Ausgabe);
        typed = {w.Ed_Formel1->Text(), w.Ed_Formel2->Text(), w.Ed_Formel3->Text()};
    });
    // The second solution can be traced through these texts: u = 1.2599 and v = -u give w = u^2 -
    // 2u^2 = -1.5874, and w^2 = 2.5198 = 2u.
    EXPECT_EQ(typed, (QStringList{"U^2+2*U*V-W", "W^2-2*U", "U+V"}));
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(one.isEmpty());
    for (const QString& row : one) {
        SCOPED_TRACE(row.toStdString());
        const QStringList p = row.split(u'\t');
        ASSERT_EQ(p.size(), 3);
        const long double u = StrToFloat(p[0]), v = StrToFloat(p[1]), w = StrToFloat(p[2]);
        // Each shown value is off by up to 0.00005 from rounding to four decimals. That alone can
        // move sin(u + w) - v by about 0.00015, so the limit of 0.0005 leaves some room.
        EXPECT_NEAR(static_cast<double>(std::sin(u + w) - v), 0, 5e-4);
        EXPECT_NEAR(static_cast<double>(w + v * v), 0, 5e-4);
        EXPECT_NEAR(static_cast<double>(v * v - 2 * w), 0, 5e-4);
    }
    ASSERT_FALSE(two.isEmpty());
    for (const QString& row : two) {
        SCOPED_TRACE(row.toStdString());
        // Both solutions are allowed, but the test does not ask that both be found or that they
        // come in a certain order.
        EXPECT_TRUE(row == QStringLiteral("0.0000\t0.0000\t0.0000") ||
                    row == QStringLiteral("1.2599\t-1.2599\t-1.5874"));
    }
}

// Solutions at a multiple root, where the residuals stay below the run's
// tolerance far from the root: each row is the exact solution to the four
// decimals shown. Example 1 has only the solutions (k pi, 0, 0) (w = -v^2 and
// v^2 = 2w give v = w = 0, then sin u = 0); (u - 1)^2 = 0 and (u - 1)^3 = 0
// have u = 1; u^2 = v^2 with u + v = 2 has (1, 1).
TEST_F(NonlinearSystemWindow, RowsAtAMultipleRootAreExactToTheirDecimals) {
    constexpr long double pi = std::numbers::pi_v<long double>;
    QStringList one;
    const struct {
        const char *f1, *f2, *f3;
        QStringList rows;
    } cases[] = {
        {"(U-1)^2", "", "", {"1.0000"}},
        {"(U-1)^3", "", "", {"1.0000"}},
        {"(U-V)^2", "U+V-2", "", {"1.0000\t1.0000"}},
    };
    WithWindow([&](NonLinearSystemWindow& w) {
        test::Trigger(w, "Beispiel1");
        one = Lines(w.Lb_Ausgabe);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.f1);
            // The whole list is compared, so a second row close to the root, such as 1.0001, fails
            // as well as a wrong one. A row has one column for each unknown in use.
            EXPECT_EQ(Solve(w, c.f1, c.f2, c.f3), c.rows);
        }
    });
    ASSERT_FALSE(one.isEmpty());
    for (const QString& row : one) {
        SCOPED_TRACE(row.toStdString());
        const QStringList p = row.split(u'\t');
        ASSERT_EQ(p.size(), 3);
        // k is recovered from the shown value and the text is built anew from it: "3.1416" gives k
        // = 1 and again "3.1416". A row of "3.1400" also gives k = 1 but differs from that text,
        // so it fails.
        const long double k = std::round(StrToFloat(p[0]) / pi);
        EXPECT_EQ(p[0], FloatToStrF(k * pi, ffFixed, 10, 4));
        // Comparing texts also rules out "-0.0000", which a comparison of numbers would accept.
        EXPECT_EQ(p[1], QStringLiteral("0.0000"));
        EXPECT_EQ(p[2], QStringLiteral("0.0000"));
    }
}

TEST_F(NonlinearSystemWindow, RowsAndRefusals) {
    // An empty rows list means that the run cleared the list before it refused. Message 216 covers
    // three equations in two unknowns as well as an empty equation between two filled ones. A
    // constant other than zero and the constant zero end in different texts.
    struct Case {
        const char *f1, *f2, *f3;
        QStringList rows;
        int message;   // catalogue index; -1 none; -2 the platform's error box
    } cases[] = {
        {"U-1", "", "", {"1.0000"}, -1},
        {"V^2-4", "", "", {"-2.0000", "2.0000"}, -1},
        {"U+V-3", "U-V-1", "", {"2.0000\t1.0000"}, -1},
        {"5", "", "", {"None results were found"}, -1},
        {"0", "", "", {"No solution found"}, -1},
        {"", "", "", {"No solution found"}, -1},
        {"U+V", "U-V", "U*V-1", {}, 216},
        {"U+V", "", "U-V-1", {}, 216},
        {"2*3", "", "", {}, -2},
        {"U+*V", "", "", {"before"}, 74},   // the check comes first: the list stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.f1) + " / " + c.f2 + " / " + c.f3);
        // A new script for each case makes the count of boxes start at zero.
        test::MessageBoxScript shown;
        QStringList rows;
        WithWindow([&](NonLinearSystemWindow& w) {
            // This row shows whether the run cleared the list: it survives only the formula check.
            w.Lb_Ausgabe->Items().Add(QStringLiteral("before"));
            rows = Solve(w, c.f1, c.f2, c.f3);
        });
        QStringList sorted = rows;
        // The two roots of V^2-4 may be listed in either order, so they are sorted by value before
        // the comparison.
        if (c.rows.size() == 2) {
            std::sort(sorted.begin(), sorted.end(),
                      [](const QString& a, const QString& b) { return StrToFloat(a) < StrToFloat(b); });
        }
        EXPECT_EQ(sorted, c.rows);
        if (c.message == -1) {
            EXPECT_TRUE(shown.Shown().empty());
        } else {
            ASSERT_EQ(shown.Shown().size(), 1u);
            // The platform's box has no catalogue index and reports -1. The table needs -2 for it
            // because -1 already stands for no box.
            EXPECT_EQ(shown.Shown()[0].CatalogueIndex, c.message == -2 ? -1 : c.message);
        }
        if (c.message == 74) {
            EXPECT_EQ(shown.Shown()[0].Text, QStringLiteral("\rFunction f(u,v,w) is defined incorrectly  !"));
        }
    }
}

TEST_F(NonlinearSystemWindow, RowsWithTheDecimalComma) {
    // The separator is changed before the window opens. The equation itself has no decimals, so
    // only the output is tested.
    test::ScopedDecimalSeparator comma(u',');
    QStringList rows;
    WithWindow([&](NonLinearSystemWindow& w) { rows = Solve(w, "2*U-1", "", ""); });
    EXPECT_EQ(rows, QStringList{QStringLiteral("0,5000")});
}

TEST_F(NonlinearSystemWindow, SaveFormulaStoresTheMarkedEquationOnce) {
    // One line is already there, which shows that saving appends to the file and keeps what it
    // holds.
    WriteTextLines(EquationFile(), {QStringLiteral("U-1")});
    WithWindow([&](NonLinearSystemWindow& w) {
        w.Ed_Formel1->SetText(QStringLiteral("U+V"));
        w.Ed_Formel2->SetText(QStringLiteral(" W^2-V "));
        // The focus picks the equation to save; the first field is filled too but must not be
        // stored yet.
        w.Ed_Formel2->SetFocus();
        test::Trigger(w, "Formelspeichern1");   // the second: stored trimmed
        test::Trigger(w, "Saveformula1");       // again: already saved
        w.Ed_Formel3->SetFocus();
        test::Trigger(w, "Formelspeichern1");   // empty
        w.Ed_Formel3->SetText(QStringLiteral("U+"));
        test::Trigger(w, "Formelspeichern1");   // no formula
        w.Ed_Formel1->SetFocus();
        test::Trigger(w, "Formelspeichern1");
    });
    // The lines stand in the order of saving: U+V was typed first but saved last.
    EXPECT_EQ(ReadTextLines(EquationFile()), (QStringList{"U-1", "W^2-V", "U+V"}));
    // The two successful saves show no box. The three boxes belong to the repeated equation, the
    // empty field and "U+", in that order.
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 75);
    EXPECT_EQ(boxes.Shown()[1].Text, QStringLiteral("\rEquation  is defined incorrectly  !"));
    EXPECT_EQ(boxes.Shown()[2].Text, QStringLiteral("\rFunction f(u,v,w) is defined incorrectly  !"));
}

// A saved equation comes back through "Get formula" into the equation
// entered last.
TEST_F(NonlinearSystemWindow, ASavedEquationIsOfferedByGetFormula) {
    // The file starts empty, so the equation saved below is row 0 of the picker.
    WriteTextLines(EquationFile(), {});
    QString third;
    QStringList listed;
    const auto picker = [&](test::ModalScript& modal) {
        modal.Expect(QStringLiteral("Form236"), [&](Form& form) {
            auto* list = form.findChild<ListBox*>(QStringLiteral("Lb_Formeln"));
            listed = Lines(list);
            list->SetSelected(0, true);
            test::Click(form, "Btn_Uebernehmen");
        });
    };
    WithWindow(
        [&](NonLinearSystemWindow& w) {
            w.Ed_Formel1->SetText(QStringLiteral("U*V-2"));
            w.Ed_Formel1->SetFocus();
            test::Trigger(w, "Saveformula1");
            // The focus moves away from the field that was saved, so the text can reach the third
            // field only through the picker.
            w.Ed_Formel3->SetFocus();
            test::Trigger(w, "Formelholen1");
            // The picker is modal, so it has closed and handed over its choice by the time the
            // command returns.
            third = w.Ed_Formel3->Text();
        },
        picker);
    EXPECT_EQ(listed, QStringList{QStringLiteral("U*V-2")});
    EXPECT_EQ(third, QStringLiteral("U*V-2"));
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
