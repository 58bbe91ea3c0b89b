// The "Integration methods" window, opened from the main menu: the
// comparison of the three rules on page I, the tables of page II, its
// refusals, the hand-over to the graph window with the strips under the
// function, the variable steps with their panel, and the result file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "topics/calculus/IntegrationMethodsPanel.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/TextFiles.h"
#include "platform/gfx/Color.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/IntegrationMethods.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/IntegrationMethodsWindow.h"

namespace kv {
namespace {

// Drives the real window through its menus, buttons and fields and reads back its lists, message
// boxes and graph. WithWindow carries the tests: it scripts what happens in each modal form, then
// triggers the main menu command, which comes back once the window has closed. The test's action
// therefore runs inside the open window, and steps for a graph opened from there must be queued
// beforehand through the second argument. FirstPage and SecondPage fill in the inputs before a
// button starts the work. Globals such as GraphMode, ExampleRunning and the window pointers are
// checked both during and after the run.
QStringList Lines(const ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// Pixels of the colour in the window's picture.
int CountColour(QWidget& widget, TColor colour) {
    const QImage image = widget.grab().toImage();
    const QRgb wanted = ToQColor(colour).rgb();
    int count = 0;
    // The mask removes the alpha byte, so a pixel counts when its red, green and blue match
    // exactly; blended edge pixels are not counted.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++count;
    return count;
}

// TColor keeps red in the lowest byte, so this is red 255, green 215, blue 0. Read as a Qt RGB
// value it would be a blue, which is why CountColour converts it first.
constexpr TColor kStripColour = 0x0000D7FF;   // a gold no other part of the graph uses

class IntegrationMethodsWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Runs action inside the open window and checks that nothing of the window is left afterwards.
    // The optional more adds expectations for forms that open on top of it; they come after
    // Form223 because they appear in that order.
    void WithWindow(const std::function<void(IntegrationMethodsWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form223"), [&action](Form& form) {
            // Makes the form the active window before keys are sent to it. The result of the wait
            // is dropped on purpose: a desktop that never activates the form costs two seconds but
            // does not fail the test by itself.
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            action(static_cast<IntegrationMethodsWindow&>(form));
            // An action may already have closed the window, so the global pointer is asked before
            // form is used again.
            if (gIntegrationMethodsWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        // Has to come before the trigger, which blocks while the modal window is open;
        // expectations added later would miss the graph.
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_IntMethoden");
        // The closed window is destroyed by a deferred delete. Running these now lets the pointer
        // check below see the final state.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gIntegrationMethodsWindow, nullptr);
    }

    // Selects the page first, since the calculate and graph buttons act on the visible page. The
    // step count goes through the scroll bar and is subject to its rounding, so pass an even
    // number to get exactly that count.
    static void FirstPage(IntegrationMethodsWindow& w, const QString& f, const QString& from, const QString& to, int steps) {
        w.Pagecontrol1->setCurrentIndex(0);
        test::SetText(w, "Ed_Oben", f);
        w.Ed_Darst_Von->SetText(from);
        w.Ed_Darst_Bis->SetText(to);
        AlignMaskEditNumbers({w.Ed_Darst_Von, w.Ed_Darst_Bis});   // as leaving the edits does
        w.Scr_Stellen->SetPosition(steps);
    }

    // The methods are passed as IntegrationTableMethod values and used directly as combo box
    // indexes, so the entries of both boxes must keep the order of the enumeration. The limits are
    // left alone: unless a test sets them, the start range 0 to 2 applies.
    static void SecondPage(IntegrationMethodsWindow& w, const QString& f, int left, int right) {
        w.Pagecontrol1->setCurrentIndex(1);
        test::SetText(w, "Ed_Verfahren", f);
        w.Cbb_Links->SetItemIndex(left);
        w.Cbb_Rechts->SetItemIndex(right);
    }
};

TEST_F(IntegrationMethodsWindowTest, OpensFromTheMenuWithItsStartState) {
    QString status;
    WithWindow([&status, this](IntegrationMethodsWindow& w) {
        // Read while the window is open, because the status text belongs to that time; the
        // comparison follows after closing.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Integration methods"));
        EXPECT_TRUE(w.OnFirstPage());
        // The mask edits pad their text with blanks, so these are removed before comparing.
        EXPECT_EQ(StripBlanks(w.Ed_Darst_Von->Text()), QStringLiteral("0.000"));
        EXPECT_EQ(StripBlanks(w.Ed_Verfahren_Bis->Text()), QStringLiteral("2.000"));
        EXPECT_EQ(w.Scr_Stellen->Position(), 10);
        EXPECT_TRUE(w.Rb_Rechteck->Checked());
        EXPECT_TRUE(w.Rb_Fix->Checked());
        EXPECT_EQ(w.Cbb_Links->Text(), QStringLiteral("Rectangular method (Upper sums)"));
        EXPECT_EQ(w.Cbb_Rechts->Text(), QStringLiteral("Trapezoidal method"));
        EXPECT_EQ(GraphStyleIndex, 49);
        EXPECT_TRUE(w.Verfahren11->Enabled());
        EXPECT_TRUE(w.Verfahren12->Enabled());
        EXPECT_TRUE(w.GraphLayout11->Enabled());
    });
    EXPECT_EQ(status, QStringLiteral(" Integration methods"));
}

TEST_F(IntegrationMethodsWindowTest, TheNumericExampleComparesTheThreeRules) {
    WithWindow([](IntegrationMethodsWindow& w) {
        test::Trigger(w, "M_Beispiel_N");
        test::Snapshot(w, QStringLiteral("numeric-example"));
        // Back at 0 as soon as the trigger returns: the example runs to its end within the menu
        // command and leaves no running state behind.
        EXPECT_EQ(ExampleRunning, 0);
        // The second line is empty while the later separators hold one blank; the comparison keeps
        // that difference. With h = 2 Simpson's rule is exact for a parabola, hence the error of 0
        // %.
        const QStringList expected{
            QStringLiteral(" Interval limit from x1 = 0.000 to x2 = 20.000\tStep count : 10"),
            QString(),
            QStringLiteral(" Integral : \t26.6667"),
            QStringLiteral(" "),
            QStringLiteral(" Simpson method: \t26.6667\t(Rel. error = 0 %)"),
            QStringLiteral(" "),
            QStringLiteral(" Rectangular method: \t22.8000\t(Rel. error = 14.5 %)"),
            QStringLiteral(" "),
            QStringLiteral(" Trapezoidal method : \t26.8000\t(Rel. error = 0.5 %)"),
        };
        // Joined into one string so that a failure prints both listings in full instead of the
        // first differing line.
        EXPECT_EQ(Lines(w.Lb_Ausgabe).join(u'|').toStdString(), expected.join(u'|').toStdString());
        EXPECT_NEAR(static_cast<double>(w.ReferenceIntegral()), 80.0 / 3.0, 1e-9);
    });
}

// A key pressed while the reference runs stops that stage only: the later
// stages still list their lines, measured against no reference yet.
TEST_F(IntegrationMethodsWindowTest, AKeyStopsOnlyTheRunningStage) {
    WithWindow([](IntegrationMethodsWindow& w) {
        FirstPage(w, QStringLiteral("X^2/100"), QStringLiteral("0"), QStringLiteral("20"), 10);
        // Queued before the click because the click returns after the calculation has ended. The
        // timer fires when the running reference stage lets events through, so the key arrives in
        // the middle of that stage.
        QTimer::singleShot(0, &w, [&w] { QTest::keyClick(&w, Qt::Key_Control); });
        test::Click(w, "Btn_Berechnen");
        // The heading with the limits and the integral are missing, as the reference stage was cut
        // short. The later lines have no percentage: without a reference there is nothing to
        // measure against, the same case as MethodLine with a reference of 0.
        const QStringList expected{
            QStringLiteral(" Calculation aborted"),
            QStringLiteral(" "),
            QStringLiteral(" Simpson method: \t26.6667"),
            QStringLiteral(" "),
            QStringLiteral(" Rectangular method: \t22.8000"),
            QStringLiteral(" "),
            QStringLiteral(" Trapezoidal method : \t26.8000"),
        };
        EXPECT_EQ(Lines(w.Lb_Ausgabe).join(u'|').toStdString(), expected.join(u'|').toStdString());
        // An aborted run must release the busy flag too, just like a completed one.
        EXPECT_FALSE(w.Busy);
    });
}

TEST_F(IntegrationMethodsWindowTest, RefusesBadInputsWithItsMessages) {
    struct Case {
        const char* formula;
        const char* from;
        const char* to;
        int page;
        int message;
    };
    // An empty or incomplete formula leads to message 74, a range that is empty or reversed to 85.
    // X-1 starts at -1 and is refused with 214 on the first page.
    const Case cases[] = {
        {"", "0", "2", 0, 74},     {"X+", "0", "2", 0, 74},  {"X", "2", "2", 0, 85},
        {"X-1", "0", "2", 0, 214}, {"", "0", "2", 1, 74},    {"X", "3", "2", 1, 85},
    };
    WithWindow([&](IntegrationMethodsWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.formula);
            if (c.page == 0) {
                FirstPage(w, QString::fromLatin1(c.formula), QString::fromLatin1(c.from), QString::fromLatin1(c.to), 10);
                // A leftover line from an earlier result. The count of 0 after the click then
                // proves that the refusal cleared the list, not merely that nothing was added.
                w.Lb_Ausgabe->Items().Add(QStringLiteral("old"));
            } else {
                SecondPage(w, QString::fromLatin1(c.formula), kUpperSums, kLowerSums);
                w.Ed_Verfahren_Von->SetText(QString::fromLatin1(c.from));
                w.Ed_Verfahren_Bis->SetText(QString::fromLatin1(c.to));
            }
            const std::size_t before = boxes.Shown().size();
            test::Click(w, "Btn_Berechnen");
            // Guards the back() below. A failed assertion leaves just this lambda, so WithWindow
            // still closes the form.
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.message);
            // A refused calculation lists nothing.
            EXPECT_EQ(w.Lb_Ausgabe->count() + w.Lb_Links->count() + w.Lb_Rechts->count(), 0);
        }
    });
}

TEST_F(IntegrationMethodsWindowTest, TheStepCountStaysEven) {
    WithWindow([](IntegrationMethodsWindow& w) {
        // The window rounds an odd position up, 11 to 12 and 99 to 100, whereas EvenStepCount and
        // the panel beside the graph round down. The bar itself is corrected along with the label,
        // so both agree on the count used.
        for (const auto& [moved, shown] : {std::pair{11, 12}, std::pair{99, 100}, std::pair{100, 100}, std::pair{2, 2}}) {
            w.Scr_Stellen->SetPosition(moved);
            EXPECT_EQ(w.Scr_Stellen->Position(), shown);
            EXPECT_EQ(w.Lbl_Anz2->Caption(), QString::number(shown));
        }
    });
}

TEST_F(IntegrationMethodsWindowTest, PageTwoTabulatesBothChosenMethods) {
    WithWindow([](IntegrationMethodsWindow& w) {
        SecondPage(w, QStringLiteral("COS(X)-X^2"), kUpperSums, kTrapezoidTable);
        test::Click(w, "Btn_Berechnen");
        test::Snapshot(w, QStringLiteral("page-two"));
        const QStringList left = Lines(w.Lb_Links), right = Lines(w.Lb_Rechts);
        ASSERT_EQ(left.size(), 10);
        ASSERT_EQ(right.size(), 10);
        // h (f(1) + f(2)) and h (f(0)/2 + f(1) + f(2)/2) with h = 1; h = 0.4 over five right ends.
        EXPECT_EQ(left[0], QStringLiteral("2\t-4.875845"));
        // The five right ends 0.4 to 2.0 add up to about -7.265221, and 0.4 times that is the
        // value here.
        EXPECT_EQ(left[1], QStringLiteral("5\t-2.906088"));
        // With f(0) = 1, f(1) = -0.459698 and f(2) = -4.416147 this is 0.5 - 0.459698 - 2.208073.
        EXPECT_EQ(right[0], QStringLiteral("2\t-2.167771"));
        // With 2000 steps the trapezoids come close to sin 2 - 8/3 = -1.757369.
        // Upper sums of a falling function lie below by about h (f(2) - f(0)) / 2 = -0.002708.
        EXPECT_TRUE(left[9].startsWith(QStringLiteral("2000\t-1.7600"))) << left[9].toStdString();
        // The trapezoids still miss the integral by about 4e-7, enough to turn the sixth decimal
        // from 9 to 10, so a prefix with four decimals is compared. Simpson's value below is close
        // enough for all six.
        EXPECT_TRUE(right[9].startsWith(QStringLiteral("2000\t-1.7573"))) << right[9].toStdString();
        // Choosing the same method on both sides lists it twice.
        SecondPage(w, QStringLiteral("COS(X)-X^2"), kSimpsonTable, kSimpsonTable);
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Lines(w.Lb_Links), Lines(w.Lb_Rechts));
        EXPECT_EQ(w.Lb_Links->item(9)->text(), QStringLiteral("2000\t-1.757369"));
    });
}

TEST_F(IntegrationMethodsWindowTest, SavesTheTablesOfPageTwo) {
    const QString before = folder.Path() + QStringLiteral("/before.txt");
    const QString after = folder.Path() + QStringLiteral("/after.txt");
    test::DialogScript dialogs;
    // The answers are used up in this order: the first save gets the file without results, the
    // second the one with the tables.
    dialogs.Save(before).Save(after);
    WithWindow([&](IntegrationMethodsWindow& w) {
        SecondPage(w, QStringLiteral("X"), kLowerSums, kSimpsonTable);
        test::Trigger(w, "Speichern1");
        // Thirteen blanks separate the columns in the file. The blank lines are not empty either:
        // they hold 2 + 13 + 1 = 16 blanks.
        const QString gap(13, u' ');
        const QString empty = QStringLiteral("  ") + gap + u' ';
        // Nine lines, written even when nothing has been calculated. Each method's heading ends
        // with one blank line, and its rows are inserted behind that line.
        const QStringList heading{QStringLiteral(" f(x) = X") + gap + u' ', empty,
                                  QStringLiteral(" Analysis section from x = 0.000 to x = 2.000") + gap, empty,
                                  QStringLiteral(" Rectangular method (Lower sums)") + gap + u' ', empty, empty,
                                  QStringLiteral(" Simpson's method") + gap + u' ', empty};
        EXPECT_EQ(ReadTextLines(before).join(u'|').toStdString(), heading.join(u'|').toStdString());

        test::Click(w, "Btn_Berechnen");
        test::Trigger(w, "Speichern1");
        const QStringList saved = ReadTextLines(after);
        ASSERT_EQ(saved.size(), heading.size() + 20);
        EXPECT_EQ(saved[6], QStringLiteral(" 2   ") + gap + QStringLiteral("1.000000"));
        // The lower sums of X with h = 0.001 are 0.001^2 * (0 + 1 + ... + 1999) = 1.999, one
        // step's half short of the integral 2.
        EXPECT_EQ(saved[15], QStringLiteral(" 2000") + gap + QStringLiteral("1.999000"));
        EXPECT_EQ(saved.last(), QStringLiteral(" 2000") + gap + QStringLiteral("2.000000"));
    });
    // Both saves must have asked for a name, including the one before any calculation. The size is
    // asserted first because the entries are read by index.
    ASSERT_EQ(dialogs.ShownDialogs().size(), 2u);
    EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
    EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, ProgramFolder + QStringLiteral("/Files"));
}

TEST_F(IntegrationMethodsWindowTest, TheGraphShowsTheStripsAndThenTheComparison) {
    struct Case {
        const char* radio;
        bool analysing;
        const char* formula;
    };
    const Case cases[] = {{"Rb_Rechteck", false, "X^2/4+1"},
                          {"Rb_Trapez", false, "X^2/4+1"},
                          {"Rb_Simpson", false, "X^2/4+1"},
                          // Analysing a function that is negative: no check, no strips, no results.
                          {"Rb_Rechteck", true, "X-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.radio) + (c.analysing ? " analysing" : ""));
        // Neither a pixel count nor zero: if the graph never opened, both the check for strips and
        // the check for their absence would fail.
        int stripPixels = -1;
        QString term;
        QStringList listed;
        WithWindow(
            [&](IntegrationMethodsWindow& w) {
                FirstPage(w, QString::fromLatin1(c.formula), QStringLiteral("0"), QStringLiteral("2"), 10);
                test::Click(w, c.radio);
                w.Chb_Kontrolle->SetChecked(c.analysing);
                // Set before the graph opens, since the strips are painted with this entry of the
                // fill colours. The special colour lets them be counted apart from curve, axes and
                // background.
                FillColours[35] = kStripColour;
                test::Click(w, "Btn_Graph");
                // The click returns after the graph has closed, so this reads what the window
                // lists once the user is back from the graph.
                listed = Lines(w.Lb_Ausgabe);
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                    term = GraphFunctionTerm;
                    // Lets pending paint events run, so that the picture taken next is complete.
                    QApplication::processEvents();
                    stripPixels = CountColour(graph, kStripColour);
                    test::Snapshot(graph, QString::fromLatin1(c.radio) + (c.analysing ? "-analysing" : ""));
                    graph.Close();
                });
            });
        EXPECT_EQ(term, QString::fromLatin1(c.formula));
        // Holds for the negative X-1 as well: while analysing it is drawn without the message 214
        // that a calculation would bring.
        EXPECT_TRUE(boxes.Shown().empty());
        if (c.analysing) {
            EXPECT_EQ(stripPixels, 0);
            EXPECT_TRUE(listed.isEmpty());
        } else {
            // A rough lower bound, because the exact area depends on the size and scale of the
            // graph.
            EXPECT_GT(stripPixels, 100);
            ASSERT_EQ(listed.size(), 9);
            // The integral of x^2/4 + 1 from 0 to 2 is 8/12 + 2 = 2.6667. The trapezoids with h =
            // 0.2 lie above the convex curve by 0.2^2 / 12 * (f'(2) - f'(0)) = 0.0033, which gives
            // 2.6700.
            EXPECT_EQ(listed[2], QStringLiteral(" Integral : \t2.6667"));
            EXPECT_TRUE(listed[8].startsWith(QStringLiteral(" Trapezoidal method : \t2.6700")));
        }
    }
}

TEST_F(IntegrationMethodsWindowTest, PageTwoGraphsThroughTheIntegralsWindowAndLeavesNoneBehind) {
    QString term;
    WithWindow(
        [](IntegrationMethodsWindow& w) {
            SecondPage(w, QStringLiteral("COS(X)-X^2"), kUpperSums, kTrapezoidTable);
            test::Click(w, "Btn_Graph");
            // The integrals window goes by a deferred delete, so its pointer can be expected to be
            // null only after these have run.
            test::ProcessDeferredDeletes();
            EXPECT_EQ(gIntegralsWindow, nullptr);
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                term = GraphFunctionTerm;
                // The integrals window has to live for as long as the graph is open; the
                // counterpart in the action above checks that it is gone afterwards.
                EXPECT_NE(gIntegralsWindow, nullptr);
                graph.Close();
            });
        });
    EXPECT_EQ(term, QStringLiteral("COS(X)-X^2"));
}

TEST_F(IntegrationMethodsWindowTest, VariableStepsOpenThePanelThatKeepsTheCountEven) {
    std::uint8_t mode = 0;
    QString label;
    int position = 0;
    WithWindow(
        [](IntegrationMethodsWindow& w) {
            test::Trigger(w, "Beispiel1Variabel1");
            // Runs after the graph has closed: the mode seen while it was open must have been
            // taken back, or the next graph would start with the panel's mode.
            EXPECT_EQ(GraphMode, kModeNone);
            EXPECT_EQ(ExampleRunning, 0);
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                mode = GraphMode;
                QApplication::processEvents();
                ASSERT_NE(gIntegrationMethodsPanel, nullptr);
                // An odd position on purpose. The panel corrects it to 30, rounding down where the
                // scroll bar of the main form would go up to 32.
                gIntegrationMethodsPanel->Scr_Stellen->SetPosition(31);
                position = gIntegrationMethodsPanel->Scr_Stellen->Position();
                // The position is corrected at once and read before this call; the label is read
                // after it, when pending events have been handled.
                QApplication::processEvents();
                label = gIntegrationMethodsPanel->Label1->Caption();
                // Switches the rule while the graph is open, with the changed step count still in
                // place, so the picture taken next has both changes.
                test::Click(*gIntegrationMethodsPanel, "Rb_Simpson");
                test::Snapshot(graph, QStringLiteral("variable-simpson"));
                graph.Close();
            });
        });
    EXPECT_EQ(mode, kModeIntegrationMethods);
    EXPECT_EQ(position, 30);
    EXPECT_EQ(label, QStringLiteral("30"));
}

}  // namespace
}  // namespace kv
