// The "Gaussian algorithm" window opened from the main menu: the examples and
// their step window, a system without exactly one solution, the printout of
// the steps, and its .lga files shared with the linear set of equations.
#include <gtest/gtest.h>

#include "../../app/MainWindowFixture.h"
#include "core/files/ListFiles.h"
#include "platform/base/Strings.h"
#include "platform/print/report/Report.h"
#include "platform/print/report/ReportDocument.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/LinearSystemWindow.h"
#include "topics/algebra/LinearSystemResultsWindow.h"
#include "topics/algebra/GaussianAlgorithmWindow.h"
#include "topics/algebra/GaussianStepsWindow.h"

namespace kv {
namespace {

class GaussWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The expectation is set before the menu command because the window opens, runs the steps and
    // closes while that command is being triggered. Code after WithWindow must not use the window;
    // what it needs has to be copied out in the steps.
    void WithWindow(const std::function<void(GaussianAlgorithmWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form234"), [&](Form& form) {
            steps(static_cast<GaussianAlgorithmWindow&>(form));
            // The steps may have closed the window themselves, so the global pointer is tested
            // before the button is clicked.
            if (gGaussianAlgorithmWindow) test::Click(*gGaussianAlgorithmWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_Gauss");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form234")});
        // Deletions that were put off are carried out here, so that the closed window does not
        // linger into what the test does next.
        test::ProcessDeferredDeletes();
    }
    // What the step window showed for one command.
    struct Steps {
        QStringList items;
        std::vector<bool> labelsVisible;
        int scrollExtent = 0;
    };
    // Runs a command that opens the step window and copies out what it shows. The copy is made
    // inside the handler, before Btn_Ok closes the window, and the size check after the command
    // catches a step window that did not open or opened twice.
    static Steps StepsOf(const std::function<void()>& command) {
        Steps shown;
        test::ModalScript steps;
        steps.Expect(QStringLiteral("Form235"), [&](Form& form) {
            auto& window = static_cast<GaussianStepsWindow&>(form);
            EXPECT_EQ(window.Caption(), QStringLiteral("Gaussian algorithm"));
            for (int k = 0; k < window.ListBox1->Items().Count(); ++k) shown.items << window.ListBox1->Items()[k];
            // isVisibleTo asks whether the label would show if the window did, so the answer does
            // not depend on the window being on screen at that moment.
            for (Label* label : window.UnknownLabels()) shown.labelsVisible.push_back(label->isVisibleTo(&window));
            shown.scrollExtent = window.ListBox1->HorizontalExtent();
            test::Snapshot(window, QStringLiteral("steps%1").arg(window.ListBox1->Items().Count()));
            test::Click(window, "Btn_Ok");
        });
        command();
        EXPECT_EQ(steps.Shown().size(), 1u);
        test::ProcessDeferredDeletes();
        return shown;
    }
};

TEST_F(GaussWindow, ExamplesListEveryStepUnderTheirUnknowns) {
    struct Case {
        const char* item;
        // The order fixes the other numbers: order 3 lists 4 * 9 = 36 items, order 5 lists 6 * 13
        // = 78 and order 8 lists 9 * 19 = 171. Of the three, the widest system alone needs a
        // horizontal scroll range.
        int order;
        int scrollExtent;
    } const cases[] = {{"Beispiell11", 3, 0}, {"Beispiel21", 5, 0}, {"dsafdsgfd1", 8, 750}};
    QString status;
    WithWindow([&](GaussianAlgorithmWindow& w) {
        w.Repaint();
        // The status panel is read while the window is open and compared after it has closed.
        status = Panel(1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            const Steps shown = StepsOf([&] { test::Trigger(w, c.item); });
            // n + 1 steps of three header lines and n rows with an empty line each.
            ASSERT_EQ(shown.items.size(), (c.order + 1) * (3 + 2 * c.order));
            EXPECT_TRUE(shown.items[0].startsWith(QStringLiteral("----------------")));
            // The rule in the window is longer than the 16 hyphens with which the listing itself
            // draws it, so the test compares the beginning and not the whole text.
            EXPECT_GT(shown.items[0].size(), 16);
            EXPECT_EQ(shown.items[1], QStringLiteral("Step 1"));
            for (int k = 0; k < 8; ++k) EXPECT_EQ(shown.labelsVisible[std::size_t(k)], k < c.order) << k;
            EXPECT_EQ(shown.scrollExtent, c.scrollExtent);
            // The last step is the triangle with 1 on the diagonal.
            const int last = c.order * (3 + 2 * c.order);
            EXPECT_EQ(shown.items[last + 1], QStringLiteral("Step %1").arg(c.order + 1));
            // Each row starts with a tab, so field 0 is empty, the coefficients are fields 1 to n
            // and the constant is field n + 1. That makes n + 2 fields: 5 for order 3, where the
            // row is item 27 + 3 + 4 = 34.
            const QStringList lastRow = shown.items[last + 3 + 2 * (c.order - 1)].split(u'\t');
            ASSERT_EQ(lastRow.size(), c.order + 2);
            EXPECT_EQ(lastRow[c.order], QStringLiteral("1"));
            for (int j = 1; j < c.order; ++j) EXPECT_EQ(lastRow[j], QStringLiteral("0")) << j;
            for (const QString& item : shown.items) {
                EXPECT_FALSE(item.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
                EXPECT_FALSE(item.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
            }
        }
        // Example 1: the second step keeps the first row and clears column 1 below it.
        const Steps first = StepsOf([&] { test::Trigger(w, "Beispiell11"); });
        // Item 12 is the first row of step 2: nine lines of step 1, then three header lines.
        EXPECT_EQ(first.items[12], QStringLiteral("\t-3\t-1\t-4\t => 4"));
        EXPECT_TRUE(first.items[14].startsWith(QStringLiteral("\t0\t")));
        EXPECT_TRUE(first.items[16].startsWith(QStringLiteral("\t0\t")));
        test::Snapshot(w, "input");
        // After the step window the input window still shows the system.
        EXPECT_EQ(w.StGd_Links->Cells(1, 1), QStringLiteral("     -3.000000"));
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 3), QStringLiteral("      3.000000"));
    });
    EXPECT_EQ(status, QStringLiteral(" Gaussian algorithm"));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(GaussWindow, ASystemWithoutOneSolutionGivesMessageSeventySevenAndNoSteps) {
    WithWindow([&](GaussianAlgorithmWindow& w) {
        test::Click(w, "Btn_Berechnen");   // all zeros
        // The equations become x + 2y = 1 and 2x + 4y = 0, since the second constant is not
        // entered and keeps its zero. No step window is scripted here, because the message must
        // come instead of one.
        w.Sp_Anz_Unbekannt->SetValue(2);
        w.StGd_Links->SetCells(1, 1, QStringLiteral("1"));
        w.StGd_Links->SetCells(2, 1, QStringLiteral("2"));
        w.StGd_Links->SetCells(1, 2, QStringLiteral("2"));
        w.StGd_Links->SetCells(2, 2, QStringLiteral("4"));
        w.StdG_Rechts->SetCells(0, 1, QStringLiteral("1"));
        test::Click(w, "Btn_Berechnen");   // parallel equations
    });
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const MessageBoxRequest& box : boxes.Shown()) EXPECT_EQ(box.CatalogueIndex, 77);
}

TEST_F(GaussWindow, TheStepsPrintInNineColumns) {
    WithWindow([&](GaussianAlgorithmWindow& w) {
        std::vector<QStringList> printed;
        // The hook has to be in place before the example runs, as the print command is given from
        // inside the step window. It collects two columns of the report, the first and the ninth.
        const ReportPreviewHook previous = SetReportPreviewHook([&](Report& report, const ReportDocument& document) {
            EXPECT_EQ(report.objectName(), QStringLiteral("Rep2"));
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel26")));
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel34")));
        });
        test::ModalScript steps;
        steps.Expect(QStringLiteral("Form235"), [&](Form& form) {
            test::Trigger(form, "Ausdrucken1");
            test::Click(form, "Btn_Ok");
        });
        test::Trigger(w, "Beispiel21");
        // The hook holds a reference to the local list, so the previous one is put back before the
        // list goes out of scope, and ahead of the ASSERT, which would leave the lambda early on
        // failure.
        SetReportPreviewHook(previous);
        ASSERT_EQ(printed.size(), 2u);
        // Per step: rule, "Step k", the emptied title, rule, then n rows each with an empty row.
        ASSERT_EQ(printed[0].size(), 6 * (4 + 2 * 5));
        EXPECT_EQ(printed[0][1], QStringLiteral(" Step 1"));
        EXPECT_EQ(printed[0][4], QStringLiteral(" 2"));
        EXPECT_EQ(printed[0][14 + 1], QStringLiteral(" Step 2"));
        EXPECT_EQ(printed[1][4], QStringLiteral("  => 4"));   // the constant stands in column 9
        EXPECT_EQ(printed[1][2], QStringLiteral(" "));        // the step title is emptied there
    });
}

TEST_F(GaussWindow, ItsFilesAreTheLinearSystemFiles) {
    const QString path = folder.Path() + QStringLiteral("/gauss.lga");
    WithWindow([&](GaussianAlgorithmWindow& w) {
        StepsOf([&] { test::Trigger(w, "Beispiell11"); });
        {
            test::DialogScript dialogs;
            dialogs.Save(path);
            test::Trigger(w, "Speichern1");
        }
        // The order is changed after saving, so that the 3 found below can't simply be left over
        // from the example.
        w.Sp_Anz_Unbekannt->SetValue(2);
        // Cancelling the open dialog puts the file last saved back.
        {
            test::DialogScript dialogs;
            dialogs.Cancel();
            test::Trigger(w, "Laden1");
        }
        EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 3);
        EXPECT_EQ(w.StGd_Links->Cells(3, 3), QStringLiteral("      5.000000"));
    });
    QStringList lines;
    ASSERT_TRUE(LoadListFileQuiet(path, lines));
    // Two lines with the order, nine coefficients and three constants.
    EXPECT_EQ(lines.size(), 14);

    // The linear set of equations loads and solves it.
    QStringList results;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form15"), [&](Form& form) {
        test::DialogScript dialogs;
        dialogs.Open(path);
        test::Trigger(form, "Laden1");
        test::ModalScript shown;
        // The results window opens from within the handler of the input window, so it gets its own
        // script, set before the button is clicked. The list is read before the window closes.
        shown.Expect(QStringLiteral("Form16"), [&](Form& r) {
            auto& window = static_cast<LinearSystemResultsWindow&>(r);
            for (int k = 0; k < window.Lb_Varwerte->Items().Count(); ++k) results << window.Lb_Varwerte->Items()[k];
            r.Close();
        });
        test::Click(form, "Btn_Berechnen");
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_LGS");
    // Back substitution in the last elimination step gives the same values: X 3 = 3.75, X 2 = 2 +
    // 3.75 = 5.75 and X 1 = (4 + 5.75 + 4 * 3.75) / -3 = -8.25.
    EXPECT_EQ(results, (QStringList{" X 1  =  -8.250000", " ", " X 2  =  5.750000", " ", " X 3  =  3.750000"}));
}

}  // namespace
}  // namespace kv
