// "Statistical analysis of measured values" opened from the main menu and
// driven as a user would: typing values, Calculate, the refusals, the value
// buttons, the files, Esc and a fresh second opening, and the histogram in
// the graph window probed by pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <sys/stat.h>
#include <cmath>
#include <numbers>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ListingReportFixture.h"
#include "core/forms/NumberFields.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"
#include "support/DialogScript.h"
#include "support/ListLines.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/stochastics/MeasuredValuesLegend.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/MeasuredValuesPanel.h"

namespace kv {
namespace {

class MeasuredValuesWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the window from the Stochastics menu, runs `steps` and closes it by Esc.
    void WithWindow(const std::function<void(MeasuredValuesWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form11"), [&](Form& form) {
            steps(static_cast<MeasuredValuesWindow&>(form));
            if (gMeasuredValuesWindow) QTest::keyClick(gMeasuredValuesWindow->Ed_Eingabe, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Statistik");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form11")});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gMeasuredValuesWindow, nullptr);
    }
    static void Type(MeasuredValuesWindow& w, const char* value) {
        w.Ed_Eingabe->SetText(QString::fromLatin1(value));
        QTest::keyClick(w.Ed_Eingabe, Qt::Key_Return);
    }
    std::vector<int> Messages() const { return boxes.Numbers(); }
    test::ScopedDecimalSeparator point_{u'.'};
};

TEST_F(MeasuredValuesWindowTest, TypedValuesAreCalculatedAndASecondOpeningStartsFresh) {
    QString status;
    WithWindow([&](MeasuredValuesWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Statistical analysis of measured values"));
        EXPECT_FALSE(w.Btn_Berechnen->isEnabled());
        Type(w, "1");
        EXPECT_FALSE(w.Btn_Berechnen->isEnabled()) << "one value";
        for (const char* v : {"3", "2", "10"}) Type(w, v);
        EXPECT_EQ(w.Lbl_Anzahl->Caption(), QStringLiteral("4"));
        EXPECT_EQ(w.EnteredValues, (QStringList{"1.000000", "3.000000", "2.000000", "10.000000"}));
        test::Click(w, "Btn_Berechnen");
        EXPECT_TRUE(w.CalculationValid);
        EXPECT_EQ(w.Lbl_Mittel->Caption(), QStringLiteral("4"));
        EXPECT_EQ(w.Lbl_Median->Caption(), QStringLiteral("2.5"));
        EXPECT_EQ(w.Lbl_Varianz->Caption(), QStringLiteral("16.66666667"));
        EXPECT_EQ(w.Lbl_Min->Caption(), QStringLiteral("1"));
        EXPECT_EQ(w.Lbl_Max->Caption(), QStringLiteral("10"));
        EXPECT_TRUE(w.Lbl_Mittel->isVisible());
        EXPECT_EQ(w.SortedValues, (QStringList{"1.000000", "2.000000", "3.000000", "10.000000"}));
        EXPECT_EQ(w.Lb_Ergebnisse->Items()[0], QStringLiteral("Number of values :      4"));
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        status = Panel(1);
        boxes.Answer(mrNo);   // the inputs are not saved
        // leaving the input for the class width keeps the focus there
        w.Ed_Eingabe->setFocus();
        w.Ed_Klasse->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_Klasse);
        // a change of the values hides the results again
        Type(w, "4");
        EXPECT_FALSE(w.Lbl_Mittel->isVisible());
    });
    EXPECT_EQ(status, QStringLiteral(" Statistical analysis of measured values"));
    WithWindow([](MeasuredValuesWindow& w) {
        EXPECT_EQ(w.Lb_Werte->count(), 0);
        EXPECT_EQ(w.Lbl_Anzahl->Caption(), QStringLiteral("0"));
        EXPECT_TRUE(w.EnteredValues.isEmpty());
        EXPECT_EQ(Trim(w.Ed_Klasse->Text()), QStringLiteral("1.000"));
    });
    EXPECT_EQ(Messages(), std::vector<int>{144});
}

TEST_F(MeasuredValuesWindowTest, TheExampleGivesTheResultsOfItsTable) {
    WithWindow([](MeasuredValuesWindow& w) {
        test::Trigger(w, "Beispiell11");
        const std::pair<Label*, const char*> expected[] = {
            {w.Lbl_Min, "0.4"},
            {w.Lbl_Max, "3.03"},
            {w.Lbl_Mittel, "1.457"},
            {w.Lbl_Median, "1.281"},
            {w.Lbl_Varianz, "0.4612715556"},
            {w.Lbl_Standard, "0.6791697546"},
            {w.Lbl_FehlerMittel, "0.2147723342"},
            {w.LbL_Geom, "1.311520862"},
            {w.LbL_Harmon, "1.141770266"},
            {w.LbL_Quadrat, "1.593108094"},
            {w.LbL_Koeff, "0.4661425907"},
        };
        for (const auto& [label, text] : expected) EXPECT_EQ(label->Caption(), QString::fromLatin1(text)) << text;
        EXPECT_EQ(w.Lbl_Anzahl->Caption(), QStringLiteral("10"));
        EXPECT_EQ(w.Lb_Ergebnisse->count(), 13);
        EXPECT_EQ(Trim(w.Ed_Klasse->Text()), QStringLiteral("0.500"));
        test::Snapshot(w, QStringLiteral("example-1"));
    });
}

TEST_F(MeasuredValuesWindowTest, RefusalsShowTheirMessages) {
    WithWindow([&](MeasuredValuesWindow& w) {
        // zeros alone are no measured values
        Type(w, "0");
        Type(w, "0");
        test::Click(w, "Btn_Berechnen");
        EXPECT_FALSE(w.CalculationValid);
        EXPECT_FALSE(w.Lbl_Mittel->isVisible());
        EXPECT_EQ(w.Lb_Ergebnisse->count(), 0);
        // the 1001st value is refused
        test::Click(w, "Btn_Alles_Loesch");
        for (int k = 0; k < 1000; ++k) AddAlignedNumber(w.Lb_Werte, 0, QStringLiteral("1.5"), 10, 6);
        Type(w, "2");
        EXPECT_EQ(w.Lb_Werte->count(), 1000);
        boxes.Answer(mrNo);
    });
    EXPECT_EQ(Messages(), (std::vector<int>{78, 63, 144}));
}

// The input field lists exactly what it shows: letters and an exponent it
// cannot hold are refused as they are typed, with the text of message 116
// beside the field (no box takes the keys typed after them), and an empty
// field on Add with message 128; nothing is listed in their place.
TEST_F(MeasuredValuesWindowTest, TypedTextTheFieldCannotHoldIsRefusedNotListed) {
    WithWindow([&](MeasuredValuesWindow& w) {
        w.Ed_Eingabe->setFocus();
        w.Ed_Eingabe->SetText(QString());   // emptied by the user
        w.Ed_Eingabe->selectAll();
        QTest::keyClicks(w.Ed_Eingabe, QStringLiteral("abc"));
        EXPECT_EQ(StripBlanks(w.Ed_Eingabe->Text()), QStringLiteral("."));
        EXPECT_EQ(w.Ed_Eingabe->ShownHint(), QStringLiteral("Error in input format \"abc\" !"));
        EXPECT_TRUE(Messages().empty());
        test::Click(w, "Btn_Uebernehmen");
        EXPECT_EQ(w.Lb_Werte->count(), 0);
        EXPECT_TRUE(w.EnteredValues.isEmpty());
        ASSERT_EQ(Messages(), (std::vector<int>{128}));
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Warning);

        // 1E4000: the exponent is refused where it is typed; the field keeps the 1.
        w.Ed_Eingabe->selectAll();
        QTest::keyClicks(w.Ed_Eingabe, QStringLiteral("1E"));
        EXPECT_EQ(StripBlanks(w.Ed_Eingabe->Text()), QStringLiteral("1."));
        EXPECT_EQ(w.Ed_Eingabe->ShownHint(), QStringLiteral("Error in input format \"1E\" !"));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        test::Click(w, "Btn_Uebernehmen");
        EXPECT_EQ(w.EnteredValues, QStringList{QStringLiteral("1.000000")});
        // After Add the field shows 0.000000, and that is what a second Add lists.
        test::Click(w, "Btn_Uebernehmen");
        EXPECT_EQ(w.EnteredValues, (QStringList{QStringLiteral("1.000000"), QStringLiteral("0.000000")}));
        // Replace with an empty field is refused as well.
        w.Ed_Eingabe->SetText(QString());
        test::Click(w, "Btn_Ersetzen");
        EXPECT_EQ(w.EnteredValues, (QStringList{QStringLiteral("1.000000"), QStringLiteral("0.000000")}));
        EXPECT_EQ(Messages().back(), 128);
        // Leaving the emptied field keeps it empty: Add is refused, not given a 0.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
        w.Ed_Eingabe->setFocus();
        w.Ed_Eingabe->SetText(QString());
        w.Btn_Uebernehmen->setFocus();
        ASSERT_FALSE(w.Ed_Eingabe->hasFocus());
        EXPECT_EQ(StripBlanks(w.Ed_Eingabe->Text()), QStringLiteral("."));
        const std::size_t shown = boxes.Shown().size();
        test::Click(w, "Btn_Uebernehmen");
        ASSERT_EQ(boxes.Shown().size(), shown + 1);
        EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 128);
        EXPECT_EQ(w.EnteredValues.size(), 2);
        boxes.Answer(mrNo);
    });
}

TEST_F(MeasuredValuesWindowTest, DeletingSelectsTheEntryBefore) {
    WithWindow([this](MeasuredValuesWindow& w) {
        for (const char* v : {"1", "2", "3"}) Type(w, v);
        struct Case {
            int selected, remaining, selectedAfter;
            const char* first;
        } cases[] = {{2, 2, 1, "1.000000"}, {0, 1, 0, "2.000000"}};
        for (const Case& c : cases) {
            w.Lb_Werte->SetItemIndex(c.selected);
            test::Click(w, "Btn_Loeschen");
            EXPECT_EQ(w.Lb_Werte->count(), c.remaining);
            EXPECT_EQ(w.Lb_Werte->ItemIndex(), c.selectedAfter);
            EXPECT_EQ(w.EnteredValues.first(), QString::fromLatin1(c.first));
        }
        EXPECT_FALSE(w.Btn_Berechnen->isEnabled());
        EXPECT_FALSE(w.Btn_Graph->isEnabled());
        EXPECT_TRUE(w.Btn_Loeschen->isEnabled());
        boxes.Answer(mrNo);
    });
}

TEST_F(MeasuredValuesWindowTest, ValuesDeletedOneByOneLeaveTheListShowingTheRest) {
    // More values than the list shows at once, each chosen and deleted in
    // turn until none is left: after every deletion the list holds the values
    // left in their order, its rows stand one under the other, and it scrolls
    // exactly as far as its last row.
    WithWindow([](MeasuredValuesWindow& w) {
        QStringList left;
        for (int k = 1; k <= 40; ++k) {
            Type(w, QString::number(k).toLatin1().constData());
            left << QStringLiteral("%1.000000").arg(k);
        }
        ListBox& list = *w.Lb_Werte;
        const int height = list.visualItemRect(list.item(0)).height();
        ASSERT_GT(height, 0);
        const int shown = list.viewport()->height() / height;
        ASSERT_LT(shown, 40);
        for (int step = 0; !left.isEmpty(); ++step) {
            const int chosen = (step * 7) % static_cast<int>(left.size());
            SCOPED_TRACE(testing::Message() << "deleting " << left[chosen].toStdString());
            test::Choose(w, "Lb_Werte", chosen);
            test::Click(w, "Btn_Loeschen");
            left.removeAt(chosen);
            QStringList listed;
            for (const QString& line : test::Lines(&list)) listed << line.trimmed();
            ASSERT_EQ(listed, left);
            EXPECT_EQ(w.Lbl_Anzahl->Caption(), QString::number(left.size()));
            if (left.isEmpty()) break;
            const int top = list.visualItemRect(list.item(0)).top();
            for (int row = 0; row < list.count(); ++row) {
                const QRect rect = list.visualItemRect(list.item(row));
                EXPECT_EQ(rect.top(), top + row * height) << row;
                EXPECT_EQ(rect.height(), height) << row;
            }
            EXPECT_EQ(list.verticalScrollBar()->maximum(), std::max(0, list.count() - shown));
        }
        EXPECT_FALSE(w.Btn_Loeschen->isEnabled());
    });
}

TEST_F(MeasuredValuesWindowTest, SavedValuesOpenAgainAsTyped) {
    const QString file = folder.Path() + QStringLiteral("/Files/values.anf");
    WithWindow([&](MeasuredValuesWindow& w) {
        for (const char* v : {"1.25", "-3", "7.5"}) Type(w, v);
        test::DialogScript dialogs;
        dialogs.Save(file);
        test::Trigger(w, "Speichernunter1");
        EXPECT_FALSE(w.Modified);
        EXPECT_TRUE(w.Caption().endsWith(QStringLiteral("[ values.anf ]")));
    });
    EXPECT_EQ(ReadTextLines(file), (QStringList{"1.250000", "-3.000000", "7.500000"}));
    WithWindow([&](MeasuredValuesWindow& w) {
        EXPECT_EQ(w.RecentFiles[0], file);
        test::DialogScript dialogs;
        dialogs.Open(file);
        test::Trigger(w, "ffnen1");
        EXPECT_EQ(w.Lb_Werte->count(), 3);
        EXPECT_EQ(w.EnteredValues, (QStringList{"1.250000", "-3.000000", "7.500000"}));
        EXPECT_TRUE(w.Btn_Berechnen->isEnabled());
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lbl_Mittel->Caption(), QStringLiteral("1.916666667"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// A file the window cannot list (missing, a folder, a pipe, a damaged
// byte, integers without the separator, more values than the window holds,
// a line longer than any value) is refused with a message and leaves the
// typed values, the count and the caption as they were.
TEST_F(MeasuredValuesWindowTest, ARefusedFileLeavesTheValuesAsTheyWere) {
    const QString files = folder.Path() + QStringLiteral("/Files/");
    QByteArray many;
    for (int k = 0; k <= 1000; ++k) many += "1.500000\r\n";
    folder.WriteFile(QStringLiteral("Files/bad-value.anf"), "1.234\xCF" "00\r\n1.756000\r\n1.141000\r\n");
    folder.WriteFile(QStringLiteral("Files/integers.anf"), "1\r\n2\r\n3\r\n");
    folder.WriteFile(QStringLiteral("Files/signed-decimals.anf"), "0.5\r\n1.-2\r\n");
    folder.WriteFile(QStringLiteral("Files/many.anf"), many);
    folder.WriteFile(QStringLiteral("Files/long.anf"), "1.5\r\n" + QByteArray(2 * 1024 * 1024, '7') + ".5\r\n");
    ASSERT_TRUE(QDir(files).mkdir(QStringLiteral("folder.anf")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(files + QStringLiteral("pipe.anf")).constData(), 0600), 0);
    struct Case {
        const char* name;
        int catalogueIndex;   // -1: the plain message of a file that cannot be read
    };
    const Case cases[] = {{"missing.anf", -1}, {"folder.anf", -1},  {"pipe.anf", -1}, {"bad-value.anf", -1},
                          {"integers.anf", -1}, {"signed-decimals.anf", -1}, {"long.anf", -1},
                          {"many.anf", 63}};
    WithWindow([&](MeasuredValuesWindow& w) {
        for (const char* v : {"1.25", "-3", "7.5"}) Type(w, v);
        const QStringList entries = w.Lb_Werte->Items().ToStringList();
        const QString caption = w.Caption();
        boxes.Answer(mrNo);   // the typed values are not saved first
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const QString path = files + QString::fromLatin1(c.name);
            const std::size_t before = boxes.Shown().size();
            test::DialogScript dialogs;
            dialogs.Open(path);
            test::Trigger(w, "ffnen1");
            ASSERT_EQ(boxes.Shown().size(), before + 1 + (before == 0 ? 1 : 0));
            const MessageBoxRequest& shown = boxes.Shown().back();
            EXPECT_EQ(shown.CatalogueIndex, c.catalogueIndex);
            if (c.catalogueIndex < 0) {
                EXPECT_EQ(shown.Text, "File " + path + " is missing or damaged !");
            }
            EXPECT_EQ(w.Lb_Werte->Items().ToStringList(), entries);
            EXPECT_EQ(w.EnteredValues, (QStringList{"1.250000", "-3.000000", "7.500000"}));
            EXPECT_EQ(w.Lbl_Anzahl->Caption(), QStringLiteral("3"));
            EXPECT_EQ(w.Caption(), caption);
            EXPECT_TRUE(w.Btn_Berechnen->isEnabled());
        }
    });
    EXPECT_EQ(Messages().front(), 144);
}

// Example 2 with the class width 1: classes [0.5, 1.5) with 4 values and
// [1.5, 2.5) with 1; the bars are probed inside and above their heights.
TEST_F(MeasuredValuesWindowTest, HistogramBarsHaveTheClassFrequencies) {
    const auto savedFills = FillColours;
    FillColours[26] = 0x00C08040;
    int probed = 0;
    WithWindow([&](MeasuredValuesWindow& w) {
        test::Trigger(w, "Beispiel21");
        w.Chb_Werte->SetChecked(true);
        w.Chb_Normalverteil->SetChecked(false);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            auto& graph = static_cast<GraphWindow&>(form);
            EXPECT_EQ(MeasuredValuesGraph, 1);
            EXPECT_EQ(graph.Caption(), QStringLiteral("Statistical analysis of measured values"));
            struct Probe {
                double x, y;
                bool bar;
            } probes[] = {{1.0, 3.5, true}, {1.0, 4.5, false}, {2.0, 0.5, true}, {2.0, 1.5, false},
                          {0.3, 0.5, false}, {2.7, 0.5, false}};
            for (const Probe& p : probes) {
                SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
                const TColor c = graph.PaintBox2Canvas().Pixel(WorldToPlotX(p.x), WorldToPlotY(p.y));
                EXPECT_EQ(c == FillColours[26], p.bar) << std::hex << c;
                ++probed;
            }
            const std::vector<LegendItem> legend = CollectLegendItems();
            ASSERT_GE(legend.size(), 3u);
            EXPECT_EQ(legend[0].Text, QStringLiteral("Class width = 1"));
            EXPECT_EQ(legend[1].Text, QStringLiteral("Count of values:: 5"));
            EXPECT_EQ(legend[2].Text, QStringLiteral("Minimum : 1"));
            EXPECT_EQ(legend.back().Text, QStringLiteral("Mean error of mean value : 0.08602325267"));
            test::Snapshot(graph, QStringLiteral("histogram"));
            graph.Close();
        });
        test::Click(w, "Btn_Graph");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(w.ClassUpperBounds, (QStringList{"1.5", "2.5"}));
        EXPECT_EQ(w.ClassCounts, (QStringList{"4", "1"}));
        EXPECT_EQ(MeasuredValuesGraph, 0);
        EXPECT_EQ(GraphItemList, nullptr);
    });
    FillColours = savedFills;
    EXPECT_EQ(probed, 6);
}

// The graphic example and the graph layouts, which run it: the normal curve
// over the bars, the results written, the topic's style restored afterwards.
TEST_F(MeasuredValuesWindowTest, GraphicExampleAndLayoutsShowBarsCurveAndLegend) {
    for (const char* item : {"Beispiel31", "GraphLayout11"}) {
        SCOPED_TRACE(item);
        WithWindow([&](MeasuredValuesWindow& w) {
            ASSERT_TRUE(w.GraphLayouts[0]->Enabled());
            int legendLines = 0;
            std::uint8_t normal = 9, example = 9;
            test::ModalScript modal;
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                normal = NormalCurveShown;
                example = ExampleRunning;
                legendLines = static_cast<int>(CollectLegendItems().size());
                test::Snapshot(graph, QString::fromLatin1(item));
                graph.Close();
            });
            test::Trigger(w, item);
            test::ProcessDeferredDeletes();
            EXPECT_EQ(normal, 1);
            EXPECT_EQ(example, 1);
            EXPECT_EQ(legendLines, 14);   // width, curve key, count and eleven results
            EXPECT_EQ(w.ClassCounts, (QStringList{"1", "2", "4", "2", "0", "1"}));
            EXPECT_EQ(GraphStyleIndex, 33);
            EXPECT_EQ(ExampleRunning, 0);
        });
    }
}

// The normal curve stands at the scale of the bars: for Example 1
// graphically (10 values, classes of 0.5, mean 1.457, variance 0.4612715556)
// a class of width 0.5 about the mean would hold 10 * 0.5 / sqrt(2 pi v) =
// 2.937 values, where the bar holds 4; the density alone, 0.587, would lie
// far below the bars it is laid over.
TEST_F(MeasuredValuesWindowTest, TheNormalCurveStandsAtTheScaleOfTheBars) {
    WithWindow([&](MeasuredValuesWindow& w) {
        bool atScale = false, atDensity = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            auto& graph = static_cast<GraphWindow&>(form);
            graph.Repaint();
            const Canvas& canvas = graph.PaintBox2Canvas();
            const TColor pen = GraphStyles[33].Colors[0];
            const long double mean = 1.457L, variance = 0.4612715556L;
            const long double density = 1 / std::sqrt(2 * std::numbers::pi_v<long double> * variance);
            const auto penNear = [&](long double x, long double y) {
                const int px = WorldToPlotX(x), py = WorldToPlotY(y);
                for (int dy = -3; dy <= 3; ++dy)
                    if (canvas.Pixel(px, py + dy) == pen) return true;
                return false;
            };
            atScale = penNear(mean, 10 * 0.5L * density);
            atDensity = penNear(mean, density);
            // One sigma off the mean the curve has e^(-1/2) of its top.
            EXPECT_TRUE(penNear(mean + std::sqrt(variance), 10 * 0.5L * density * std::exp(-0.5L)));
            test::Snapshot(graph, QStringLiteral("normal-curve"));
            graph.Close();
        });
        test::Trigger(w, "Beispiel31");
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(atScale);
        EXPECT_FALSE(atDensity);
    });
}

// "Print results" calculates first, also for a single value; without valid
// values it prints nothing.
TEST_F(MeasuredValuesWindowTest, PrintCommandsListValuesAndResults) {
    WithWindow([this](MeasuredValuesWindow& w) {
        test::ListingCapture capture;
        Type(w, "2.5");
        test::Trigger(w, "Kennzahlendrucken1");
        test::Trigger(w, "Ergebnissedrucken1");
        ASSERT_EQ(capture.documents.size(), 2u);
        EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel2")), QStringList{QStringLiteral(" 2.500000")});
        EXPECT_EQ(capture.documents[1].TextsOf(QStringLiteral("QRLabel1")),
                  QStringList{QStringLiteral("Statistical analysis of measured values")});
        const QStringList results = capture.documents[1].TextsOf(QStringLiteral("QRLabel2"));
        ASSERT_EQ(results.size(), 13);
        EXPECT_EQ(results[0], QStringLiteral(" Number of values :      1"));
        EXPECT_EQ(results[4], QStringLiteral(" Mean :   2.5"));
        EXPECT_EQ(results[12], QStringLiteral(" Coefficient of variation :   -----------"));
        // a zero alone: message 78 and no report
        test::Click(w, "Btn_Alles_Loesch");
        Type(w, "0");
        test::Trigger(w, "Ergebnissedrucken1");
        EXPECT_EQ(capture.documents.size(), 2u);
        boxes.Answer(mrNo);
    });
    EXPECT_EQ(Messages(), (std::vector<int>{78, 144}));
}

TEST_F(MeasuredValuesWindowTest, AClassWidthOfZeroOpensNoGraph) {
    WithWindow([](MeasuredValuesWindow& w) {
        test::Trigger(w, "Beispiel21");
        w.Ed_Klasse->SetText(QStringLiteral("0.000"));
        test::ModalScript modal;   // no graph window is expected
        test::Click(w, "Btn_Graph");
        EXPECT_TRUE(modal.Shown().empty());
        EXPECT_TRUE(w.Lbl_Mittel->Caption().isEmpty());
    });
}

// Example 1 counted class by class: how many values lie in
// [low + k w, low + (k + 1) w), for classes until one reaches past 3.03.
std::vector<int> ExampleOneCounts(double w) {
    const double values[] = {1.234, 1.756, 1.141, 1.244, 3.03, 1.822, 1.514, 1.318, 1.111, 0.4};
    const double low = 0.4 - w / 2;
    std::vector<int> counts;
    for (int k = 0; low + k * w <= 3.03; ++k) {
        int n = 0;
        for (double v : values)
            if (v >= low + k * w && v < low + (k + 1) * w) ++n;
        counts.push_back(n);
    }
    return counts;
}

// The variable class width: "Class width variable" is ticked when the window
// opens; Graph opens the class-width panel, whose scroll bar recounts and
// redraws the bars, whose boxes mark the bars and write the results, and
// whose Esc closes it and ends the mode.
TEST_F(MeasuredValuesWindowTest, TheClassWidthPanelRecountsAndRedrawsTheBars) {
    const auto savedFills = FillColours;
    FillColours[26] = 0x00C08040;
    bool shown = false;
    WithWindow([&](MeasuredValuesWindow& w) {
        EXPECT_TRUE(w.Chb_Bedien->isEnabled());
        EXPECT_TRUE(w.Chb_Bedien->Checked());
        test::Trigger(w, "Beispiell11");
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            shown = true;
            QCoreApplication::processEvents();
            auto& graph = static_cast<GraphWindow&>(form);
            ASSERT_NE(gMeasuredValuesPanel, nullptr);
            MeasuredValuesPanel& panel = *gMeasuredValuesPanel;
            EXPECT_TRUE(panel.isVisible());
            EXPECT_EQ(GraphMode, kModeMeasuredValues);
            EXPECT_EQ(TopicFormOpen, 1);
            EXPECT_EQ(panel.Label1->Caption(), QStringLiteral("0.50"));
            EXPECT_EQ(w.ClassCounts, (QStringList{"1", "2", "4", "2", "0", "1"}));
            auto pixel = [&](double x, double y) {
                return graph.PaintBox2Canvas().Pixel(WorldToPlotX(x), WorldToPlotY(y));
            };
            for (const int position : {100, 200, 150}) {
                const double width = position / 100.0;
                SCOPED_TRACE(width);
                panel.Scr_Klassenbreite->SetPosition(position);
                EXPECT_EQ(panel.Label1->Caption(), QString::number(width, 'f', 2));
                const std::vector<int> counts = ExampleOneCounts(width);
                QStringList texts;
                for (int n : counts) texts << QString::number(n);
                EXPECT_EQ(w.ClassCounts, texts);
                // Inside each bar half a unit below its top, and half a unit above it.
                for (std::size_t k = 0; k < counts.size(); ++k) {
                    const double centre = 0.4 - width / 2 + (k + 0.5) * width;
                    SCOPED_TRACE(k);
                    // A bar higher than the view shows only its part inside.
                    const double inside = std::min(counts[k] - 0.5, ViewYMax - 0.5);
                    if (counts[k] > 0) {
                        EXPECT_EQ(pixel(centre, inside), FillColours[26]);
                    }
                    if (counts[k] + 0.5 < ViewYMax) {
                        EXPECT_NE(pixel(centre, counts[k] + 0.5), FillColours[26]);
                    }
                }
            }
            // "Mark bars": the mark of the mean below the x axis.
            const double mean = w.Statistics.Mean;
            const int markX = WorldToPlotX(mean), markY = WorldToPlotY(0) + 5;
            EXPECT_NE(graph.PaintBox2Canvas().Pixel(markX, markY), clBlack);
            QTest::mouseClick(panel.Chb_Werte, Qt::LeftButton);
            EXPECT_EQ(graph.PaintBox2Canvas().Pixel(markX, markY), clBlack);
            // "Show values": the results at the upper left of the figure.
            auto inkInTextBand = [] {
                int ink = 0;
                for (int x = 20; x < 160; ++x)
                    for (int y = 20; y < 60; ++y)
                        if (GraphObjectLayer->Canvas().Pixel(x, y) == clBlack) ++ink;
                return ink;
            };
            EXPECT_EQ(GraphShowText, 0);
            const int before = inkInTextBand();
            QTest::mouseClick(panel.CheckBox1, Qt::LeftButton);
            EXPECT_EQ(GraphShowText, 1);
            EXPECT_GT(inkInTextBand(), before + 50);
            test::Snapshot(graph, QStringLiteral("variable-class-width"));
            test::Snapshot(panel, QStringLiteral("class-width-panel"));
            // "&Hide" hides the panel; the graph window's button shows it again.
            QTest::mouseClick(panel.Btn_Hide, Qt::LeftButton);
            EXPECT_FALSE(panel.isVisible());
            EXPECT_EQ(GraphMode, kModeMeasuredValues);
            ASSERT_TRUE(graph.Btn_Operationsformular->isEnabled());
            QTest::mouseClick(graph.Btn_Operationsformular, Qt::LeftButton);
            EXPECT_TRUE(panel.isVisible());
            QTest::keyClick(&panel, Qt::Key_Escape);
            test::ProcessDeferredDeletes();
            EXPECT_EQ(gMeasuredValuesPanel, nullptr);
            EXPECT_EQ(GraphMode, kModeNone);
            EXPECT_EQ(TopicFormOpen, 0);
            graph.Close();
        });
        test::Click(w, "Btn_Graph");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(MeasuredValuesGraph, 0);
    });
    FillColours = savedFills;
    EXPECT_TRUE(shown);
}

// The example ticks the variable class width again after "Show results" and
// opens the panel at its starting width.
TEST_F(MeasuredValuesWindowTest, TheVariableWidthExampleOpensThePanel) {
    WithWindow([](MeasuredValuesWindow& w) {
        ASSERT_TRUE(w.Beispiel_Var->Enabled());
        QString width;
        std::uint8_t mode = 0;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
            mode = GraphMode;
            if (gMeasuredValuesPanel) width = gMeasuredValuesPanel->Label1->Caption();
            graph.Close();
        });
        test::Trigger(w, "Beispiel_Var");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form2")});
        EXPECT_EQ(mode, kModeMeasuredValues);
        EXPECT_EQ(width, QStringLiteral("0.50"));
        EXPECT_TRUE(w.Chb_Bedien->Checked());
        EXPECT_FALSE(w.Chb_Werte->Checked());
        EXPECT_EQ(w.ClassCounts, (QStringList{"1", "2", "4", "2", "0", "1"}));
        EXPECT_EQ(gMeasuredValuesPanel, nullptr);
        EXPECT_EQ(GraphStyleIndex, 33);
    });
}

TEST(MeasuredValuesLegend, TheNormalCurveKeyMovesTheCountDown) {
    MeasuredValuesLegendValues v;
    v.Open = true;
    v.ClassWidth = QStringLiteral("  0.500");
    v.Count = QStringLiteral("10");
    v.NormalCurve = true;
    std::vector<LegendItem> items;
    AddMeasuredValuesLegend(items, v);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Text, QStringLiteral("Class width = 0.5"));
    EXPECT_EQ(items[1].Text, QStringLiteral("Normal distribution"));
    EXPECT_EQ(items[1].Record, 33);
    EXPECT_EQ(items[2].Line, 2);
    EXPECT_EQ(items[2].Text, QStringLiteral("Count of values:: 10"));
    // the variable class width writes no block
    v.VariableWidth = true;
    items.clear();
    AddMeasuredValuesLegend(items, v);
    EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace kv
