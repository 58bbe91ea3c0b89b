// The diagram tool driven from the main menu: the data window's table and
// its size rule, the examples, the six diagram windows' charts and options,
// probed on the drawn chart, printing to PDF and saving as a metafile.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <cmath>
#include <map>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QValueAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "platform/print/Printer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MoreControls.h"
#include "platform/ui/RangeControls.h"
#include "support/ControlGeometry.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/DiagramDecor.h"
#include "topics/numbers/DiagramWindows.h"
#include "topics/numbers/DiagramsWindow.h"
#include "topics/numbers/DiagramTextOptionsDialog.h"

namespace kv {
namespace {

// Drives the diagram tool through its real menus while its modal windows are open. Run registers a
// script for the data window and one for each diagram window expected, then triggers the main menu
// item; the scripts run inside that call. A diagram window opens when the data window's script
// triggers one of its menu items, so its script runs nested in the first and ends before the first
// goes on. Afterwards Run compares the windows shown, by name and order, with those expected and
// checks that the data window is gone.
class DiagramWindows : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the data window from `item` and runs `script` in it; `diagrams`
    // are the diagram windows it must open, each with its action.
    void Run(const char* item, const std::function<void(DiagramsWindow&)>& script,
             const std::vector<std::pair<QString, std::function<void(DiagramWindow&)>>>& diagrams = {}) {
        // The scripts have to stand ready before the menu item is triggered, because that call
        // returns only when the windows are closed again.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form134"), [&](Form& form) {
            // The cast is unchecked and relies on the form name: "Form134" has to be a
            // DiagramsWindow, and the names given in `diagrams` have to belong to a DiagramWindow.
            auto& window = static_cast<DiagramsWindow&>(form);
            QApplication::setActiveWindow(&window);
            // Pending events and a repaint come first, so the script meets a window that has been
            // laid out and drawn.
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            // Escape ends the modal window. An ASSERT that fails in a script returns from that
            // script alone, so this key press is still sent and the test does not hang.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        for (const auto& diagram : diagrams)
            modal.Expect(diagram.first, [action = diagram.second](Form& form) {
                auto& window = static_cast<DiagramWindow&>(form);
                window.resize(window.size());
                QCoreApplication::processEvents();
                // Painting the viewport now brings the chart's geometry up to date before an
                // action measures plot area, title or slices.
                window.ChartView->viewport()->repaint();
                // An empty function is allowed: the window is then merely opened and closed.
                if (action) action(window);
                QTest::keyClick(&window, Qt::Key_Escape);
            });
        test::Trigger(*gMainWindow, item);
        std::vector<QString> expected{QStringLiteral("Form134")};
        for (const auto& d : diagrams) expected.push_back(d.first);
        // Comparing the whole list fails the test for a missing window, an additional one and a
        // wrong order alike.
        EXPECT_EQ(modal.Shown(), expected);
        // Windows released through a deferred delete still exist until those deletes are
        // processed, so this has to come before the pointer is checked.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gDiagramsWindow, nullptr);
    }
};

// The chart as drawn in its window.
QImage Drawn(DiagramWindow& w) {
    w.ChartView->viewport()->repaint();
    // In RGB32 a pixel has full alpha, just as QColor::rgb() gives it, so ExtentOf can compare the
    // two values directly.
    return w.ChartView->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The leftmost and rightmost column holding a pixel of exactly `colour`,
// and how many pixels have it.
struct Extent {
    // When the colour is not found, count is 0 and the edges stay at -1; the edges mean something
    // only after count has been checked.
    int left = -1, right = -1, top = -1, bottom = -1, count = 0;
};
// The comparison is exact, so pixels blended at smoothed edges are not counted and an extent can
// be a pixel or so smaller than the shape. `area` is not clipped and has to lie within the image.
Extent ExtentOf(const QImage& image, QColor colour, QRect area = {}) {
    Extent e;
    const QRgb want = colour.rgb();
    // A default QRect is null and stands for the whole image, which includes the legend.
    if (area.isNull()) area = image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == want) {
                // The first hit sets all four edges. Without this the starting -1 would win every
                // min, and left and top would stay at -1.
                if (e.count++ == 0) e.left = e.right = x, e.top = e.bottom = y;
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

// The chart's plot area in the pixels of the drawn chart.
QRect PlotArea(const DiagramWindow& w) {
    // The plot area is given in the chart's coordinates, so it goes through the scene to the
    // view's pixels, the same ones Drawn grabs. It is then drawn in by one pixel on each side to
    // keep its border out of the counts.
    const QRectF plot = w.Chart1->mapRectToScene(w.Chart1->plotArea());
    return w.ChartView->mapFromScene(plot).boundingRect().adjusted(1, 1, -1, -1);
}

QList<QBarSet*> BarSets(const DiagramWindow& w) {
    // The sets are gathered over all bar series because their number depends on the arrangement:
    // side by side or stacked there is one series with five sets, while Behind makes one series
    // for each set. Series of other kinds are passed over.
    QList<QBarSet*> sets;
    for (QAbstractSeries* s : w.ChartSeries())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s)) sets << bars->barSets();
    return sets;
}

TEST_F(DiagramWindows, DataWindowStartsWithAFiveByFiveTableOfZeros) {
    Run("M_Diagramme", [&](DiagramsWindow& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("Diagrams"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Diagrams"));
        EXPECT_EQ(form.Stringgrid1->RowCount(), 5);
        EXPECT_EQ(form.Stringgrid1->ColCount(), 5);
        // Cells takes the column first and then the row, the reverse of
        // DiagramValues[row][column]. The text is padded to the cell's width, so blanks are
        // stripped before comparing.
        EXPECT_EQ(StripBlanks(form.Stringgrid1->Cells(2, 3)), QStringLiteral("0.000"));
        // The pie's menu item and Button3 belong to the pie mode;
        // PieModeShowsOneRowAndThePieExample checks the opposite of these lines.
        EXPECT_FALSE(form.M_Torte->Visible());
        EXPECT_FALSE(form.Button3->isVisible());
        EXPECT_EQ(form.CurrentHelpContext(), 10000);
        test::Snapshot(form, QStringLiteral("data"));
    });
}

TEST_F(DiagramWindows, CountsFollowTheSizeRule) {
    Run("M_Diagramme", [&](DiagramsWindow& form) {
        form.Ed_Zeile->SetText(QStringLiteral("0"));
        form.Ed_Spalte->SetText(QStringLiteral("250"));
        // Setting the text does not leave the field, so the exit handler is called by hand. Called
        // for the row field, it still takes in both counts: 0 becomes 1 and 250 becomes 100, and
        // the corrected numbers are written back.
        form.Ed_ZeileExit(form.Ed_Zeile);
        EXPECT_EQ(form.Ed_Zeile->Text().trimmed(), QStringLiteral("1"));
        EXPECT_EQ(form.Ed_Spalte->Text().trimmed(), QStringLiteral("100"));
        EXPECT_EQ(form.Stringgrid1->RowCount(), 1);
        EXPECT_EQ(form.Stringgrid1->ColCount(), 100);
        // The side grids keep pace with the table: StringGrid2 has its number of rows and
        // StringGrid3 its number of columns.
        EXPECT_EQ(form.StringGrid2->RowCount(), 1);
        EXPECT_EQ(form.StringGrid3->ColCount(), 100);
        // A blank count: the conversion message, the grids keep their size.
        test::MessageBoxScript messages;
        form.Ed_Zeile->SetText(QString());
        // The false result tells the caller that the input was not accepted.
        EXPECT_FALSE(form.Ed_ZeileExit(form.Ed_Zeile));
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Type, MsgDlgType::Error);
        // 100 is the column count set by the accepted input above; a refused count must not resize
        // anything.
        EXPECT_EQ(form.Stringgrid1->ColCount(), 100);
    });
}

TEST_F(DiagramWindows, ValueThatIsNoNumberOpensNoDiagram) {
    Run("M_Diagramme", [&](DiagramsWindow& form) {
        // A single bad cell in the middle of an otherwise valid table is enough to stop the
        // diagram. The good value at 0, 0 makes the table differ from its starting zeros.
        form.Stringgrid1->SetCells(1, 1, QStringLiteral("abc"));
        form.Stringgrid1->SetCells(0, 0, QStringLiteral("      7.000"));
        test::MessageBoxScript messages;
        test::Trigger(form, "M_Balken");   // an unexpected diagram window fails the test
        // One message for the whole table, not one for each cell read.
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_TRUE(messages.Shown()[0].Text.contains(QStringLiteral("is not a valid floating point value")));
        EXPECT_EQ(StripBlanks(form.Stringgrid1->Cells(1, 1)), QStringLiteral("abc"));   // nothing lost
    });
}

TEST_F(DiagramWindows, BarExampleGivesFiveSeriesLastColumnFirst) {
    Run("M_Diagramme", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_Balken"); },
        {{QStringLiteral("Form203"), [](DiagramWindow& w) {
              EXPECT_EQ(w.Caption(), QStringLiteral("Bar diagrams"));
              const char* names[] = {"5. year", "4. year", "3. year", "2. year", "1. year"};
              ASSERT_EQ(w.ComboBox1->Items().Count(), 5);
              // The pick list, the bar sets and the legend are three separate lists that have to
              // share one order, because the index picked in ComboBox1 is used to address a
              // series.
              const QList<QBarSet*> sets = BarSets(w);
              ASSERT_EQ(sets.size(), 5);
              const auto markers = w.Chart1->legend()->markers();
              ASSERT_EQ(markers.size(), 5);
              for (int i = 0; i < 5; ++i) {
                  EXPECT_EQ(w.ComboBox1->Items()[i], QString::fromLatin1(names[i]));
                  EXPECT_EQ(sets[i]->label(), QString::fromLatin1(names[i]));
                  EXPECT_EQ(markers[i]->label(), QString::fromLatin1(names[i]));
              }
              // The first set is "5. year", with its values in the order of the countries from
              // China to Germany.
              const double first[] = {16, 5, 8, 10, 14};
              for (int r = 0; r < 5; ++r) EXPECT_EQ(sets[0]->at(r), first[r]);
              test::Snapshot(w, QStringLiteral("bar"));
              // Side by side: the first two series' bars stand apart.
              QImage image = Drawn(w);
              // The search is limited to the plot area because the legend shows the same colours
              // and would stretch the extents.
              const Extent red = ExtentOf(image, w.SeriesColour(0), PlotArea(w)),
                           green = ExtentOf(image, w.SeriesColour(1), PlotArea(w));
              // The edges read below are -1 when a colour is missing, so enough pixels have to be
              // found first.
              ASSERT_GT(red.count, 50);
              ASSERT_GT(green.count, 50);
              // The tallest red bar (16) reaches higher than the tallest green one (12),
              // and the two stand apart.
              EXPECT_LT(red.top, green.top);
              // Pixel rows count downwards, hence "less" for the higher bar above; here it simply
              // means further to the left.
              EXPECT_LT(red.left, green.left);
              EXPECT_GT(red.bottom - red.top, 0);
              // "Stacked", set once, stacks all five series.
              w.Arrangement->SetItemIndex(1);
              EXPECT_EQ(w.Bars(), BarArrangement::Stacked);
              // Stacked bars are one series holding five sets, where Behind would need five
              // series.
              ASSERT_EQ(w.ChartSeries().size(), 1);
              EXPECT_EQ(w.ChartSeries()[0]->type(), QAbstractSeries::SeriesTypeStackedBar);
              EXPECT_EQ(BarSets(w).size(), 5);
              image = Drawn(w);
              const Extent redS = ExtentOf(image, w.SeriesColour(0), PlotArea(w)),
                           greenS = ExtentOf(image, w.SeriesColour(1), PlotArea(w));
              // One column for both, the second series on top of the first.
              EXPECT_NEAR(redS.left, greenS.left, 2);
              // The second series starts on top of the first, so its highest pixel lies above the
              // first one's.
              EXPECT_LT(greenS.top, redS.top);
              EXPECT_GT(redS.right - redS.left, red.right - red.left);   // wider than when side by side
              test::Snapshot(w, QStringLiteral("bar-stacked"));
              w.Arrangement->SetItemIndex(2);
              EXPECT_EQ(w.ChartSeries()[0]->type(), QAbstractSeries::SeriesTypePercentBar);
              // The bar style of the picked series; picking shows its style.
              w.ComboBox1->SetItemIndex(2);
              // The style goes to the series picked in ComboBox1, here index 2; the series at
              // index 0 keeps its rectangle.
              w.RadioGroup2->SetItemIndex(3);
              EXPECT_EQ(w.SeriesBarStyle(2), BarStyle::Cylinder);
              EXPECT_EQ(w.SeriesBarStyle(0), BarStyle::Rectangle);
              w.ComboBox1->SetItemIndex(0);
              // Setting the index from code does not stand in for a user's pick, so the handler is
              // called by hand. It brings RadioGroup2 to the style of series 0, which is still
              // item 0.
              if (w.ComboBox1->OnChange) w.ComboBox1->OnChange(w.ComboBox1);
              EXPECT_EQ(w.RadioGroup2->ItemIndex(), 0);
              // Colour of the picked series through the colour dialog.
              test::DialogScript dialogs;
              // The answer is queued before the click, because the colour dialog opens and has to
              // be answered inside Shape1MouseUp.
              dialogs.Color(clBlue);
              w.Shape1MouseUp();
              // The new colour has to reach both the series and the sample field beside it.
              EXPECT_EQ(w.SeriesColour(0), ToQColor(clBlue));
              EXPECT_EQ(w.Shape1->BrushColor(), clBlue);
              // Legend and axes.
              w.CheckBox7->SetChecked(false);
              EXPECT_FALSE(w.Chart1->legend()->isVisible());
              w.CheckBox10->SetChecked(false);
              // The box acts on both axes together, so each axis of the chart is checked.
              for (QAbstractAxis* a : w.Chart1->axes()) EXPECT_FALSE(a->isVisible());
              // The values are marked by the window's own layer, one mark per bar.
              EXPECT_TRUE(w.DescribeDecor().Marks.empty());
              w.CheckBox5->SetChecked(true);
              // Five series of five values give 25 marks. With CheckBox5 off the list is empty, so
              // code that reads its first mark has to turn the marks on before.
              EXPECT_EQ(w.DescribeDecor().Marks.size(), 25u);
              EXPECT_TRUE(w.Btn_Uebernehmen->isEnabled());
          }}});
}

TEST_F(DiagramWindows, LineAreaPointAndHorizontalBarSeriesAreTheRows) {
    // Each pair names the example's menu item and the form its diagram opens in.
    const std::vector<std::pair<const char*, const char*>> kinds = {
        {"M_Bsp_Linie", "Form208"}, {"M_Bsp_Flaeche", "Form207"}, {"M_Bsp_Punkt", "Form206"},
        {"M_Bsp_HorizBalken", "Form209"}};
    for (const auto& [item, window] : kinds) {
        SCOPED_TRACE(item);
        // The init capture copies `item` into a variable of its own, since a structured binding
        // cannot be captured by name before C++20.
        Run("M_Diagramme", [&, item = item](DiagramsWindow& form) { test::Trigger(form, item); },
            {{QString::fromLatin1(window), [&, window = window](DiagramWindow& w) {
                  test::Snapshot(w, QString::fromLatin1(window));
                  ASSERT_EQ(w.ComboBox1->Items().Count(), 5);
                  EXPECT_EQ(w.ComboBox1->Items()[0], QStringLiteral("China"));
                  EXPECT_EQ(w.ComboBox1->Items()[4], QStringLiteral("Germany"));
                  const auto markers = w.Chart1->legend()->markers();
                  ASSERT_EQ(markers.size(), 5);
                  // The legend follows the rows as well: index 3 is the fourth country.
                  EXPECT_EQ(markers[3]->label(), QStringLiteral("France"));
                  // Every series is drawn in its colour.
                  const QImage image = Drawn(w);
                  for (int i = 0; i < 5; ++i) {
                      if (w.Kind() == DiagramKind::Area && i < 4) continue;   // covered by those in front
                      EXPECT_GT(ExtentOf(image, w.SeriesColour(i)).count, 3) << i;
                  }
                  if (w.Kind() == DiagramKind::Line) {
                      auto* china = qobject_cast<QLineSeries*>(w.ChartSeries()[0]);
                      ASSERT_NE(china, nullptr);
                      // China's line runs through its row of the table, one point for each year.
                      const double row[] = {1, 8, 12, 1, 16};
                      for (int c = 0; c < 5; ++c) EXPECT_EQ(china->at(c).y(), row[c]);
                  }
              }}});
    }
}

TEST_F(DiagramWindows, AreaSideToSideStacksAndStackedFillsToHundred) {
    Run("M_Diagramme", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_Flaeche"); },
        {{QStringLiteral("Form207"), [](DiagramWindow& w) {
              auto upper = [&](int series, int position) {
                  // The series is looked up at each call because a new arrangement may replace the
                  // series objects. For anything but an area the result is -1, which matches none
                  // of the expected values.
                  auto* area = qobject_cast<QAreaSeries*>(w.ChartSeries()[series]);
                  return area ? area->upperSeries()->at(position).y() : -1.0;
              };
              // At the start the areas lie behind each other, so Germany's upper edge is its own
              // value of 9.
              EXPECT_EQ(upper(4, 0), 9);
              w.Arrangement->SetItemIndex(1);
              EXPECT_EQ(upper(4, 0), 23);   // 1 + 7 + 4 + 2 + 9
              test::Snapshot(w, QStringLiteral("area-stacked"));
              w.Arrangement->SetItemIndex(2);
              // The topmost area ends at the full 100, whatever the sum of the position was.
              EXPECT_NEAR(upper(4, 0), 100, 1e-9);
              // China's 1 out of 23 becomes about 4.35.
              EXPECT_NEAR(upper(0, 0), 100.0 / 23, 1e-9);
          }}});
}

TEST_F(DiagramWindows, PointStyleOfThePickedSeries) {
    Run("M_Diagramme", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_Punkt"); },
        {{QStringLiteral("Form206"), [](DiagramWindow& w) {
              // The series is fetched afresh on every call, so the shape read is that of the chart
              // as it now stands. The cast is not checked, which holds as long as this window
              // makes scatter series only.
              auto shape = [&](int i) { return qobject_cast<QScatterSeries*>(w.ChartSeries()[i])->markerShape(); };
              EXPECT_EQ(shape(0), QScatterSeries::MarkerShapeRectangle);
              w.ComboBox1->SetItemIndex(1);
              // The pick in ComboBox1 decides which series the style goes to; series 0 is read
              // again afterwards to show that it was left alone.
              w.RadioGroup2->SetItemIndex(1);
              EXPECT_EQ(shape(1), QScatterSeries::MarkerShapeCircle);
              EXPECT_EQ(shape(0), QScatterSeries::MarkerShapeRectangle);
              w.RadioGroup2->SetItemIndex(6);
              EXPECT_EQ(shape(1), QScatterSeries::MarkerShapeStar);
              w.RadioGroup2->SetItemIndex(4);
              // The cross is not among Qt's marker shapes, so it cannot be read through
              // markerShape(). It is drawn as a marker image instead, and a non-null image shows
              // that it is set.
              EXPECT_FALSE(qobject_cast<QScatterSeries*>(w.ChartSeries()[1])->lightMarker().isNull());
              EXPECT_EQ(w.SeriesPointStyle(1), PointStyle::Cross);
          }}});
}

TEST_F(DiagramWindows, HorizontalBarsBehindByDefaultAndTheirWidth) {
    Run("M_Diagramme", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_HorizBalken"); },
        {{QStringLiteral("Form209"), [](DiagramWindow& w) {
              // The chart's own start: side by side, 70 % wide, although
              // "Behind" is shown selected.
              EXPECT_EQ(w.Arrangement->ItemIndex(), 0);
              ASSERT_EQ(w.ChartSeries().size(), 1);
              EXPECT_EQ(w.ChartSeries()[0]->type(), QAbstractSeries::SeriesTypeHorizontalBar);
              EXPECT_DOUBLE_EQ(static_cast<QAbstractBarSeries*>(w.ChartSeries()[0])->barWidth(), 0.7);
              // Item 0 is already selected, so the choice is moved away and back to make it a real
              // change; only then are the bars laid behind each other.
              w.Arrangement->SetItemIndex(1);
              w.Arrangement->SetItemIndex(0);
              EXPECT_EQ(w.ChartSeries().size(), 5);   // one group a series: the bars lie behind each other
              // The field holds percent and the series takes a fraction: 40 becomes 0.4.
              w.SpinEdit1->SetValue(40);
              EXPECT_DOUBLE_EQ(static_cast<QAbstractBarSeries*>(w.ChartSeries()[0])->barWidth(), 0.4);
              // In this window item 2 means stacked, whereas in the window for upright bars item 1
              // does.
              w.Arrangement->SetItemIndex(2);
              ASSERT_EQ(w.ChartSeries().size(), 1);
              EXPECT_EQ(w.ChartSeries()[0]->type(), QAbstractSeries::SeriesTypeHorizontalStackedBar);
              // The width chosen before has to survive the change of arrangement, although the
              // series is now a different one.
              EXPECT_DOUBLE_EQ(static_cast<QAbstractBarSeries*>(w.ChartSeries()[0])->barWidth(), 0.4);
          }}});
}

TEST_F(DiagramWindows, PieModeShowsOneRowAndThePieExample) {
    Run("M_Kreisdiagramm",
        [&](DiagramsWindow& form) {
            EXPECT_EQ(form.Caption(), QStringLiteral("Pie diagram"));
            EXPECT_EQ(Panel(1), QStringLiteral(" Pie Diagram"));
            EXPECT_EQ(form.CurrentHelpContext(), 9000);
            // A pie shows a single row, so the row field and its group are hidden and the table
            // cannot grow downwards.
            EXPECT_EQ(form.Stringgrid1->RowCount(), 1);
            EXPECT_FALSE(form.Ed_Zeile->isVisible());
            EXPECT_FALSE(form.GroupBox6->isVisible());
            EXPECT_TRUE(form.Button3->isVisible());
            // The bar item gives way to the pie item that the other mode hides.
            EXPECT_FALSE(form.M_Balken->Visible());
            test::Snapshot(form, QStringLiteral("pie-data"));
            // The call returns after the pie window's script below has run and that window is
            // closed; the next line then reads what the example left in the table.
            test::Trigger(form, "M_Bsp_Torte");
            // Column 4, row 0: the last value of the example's first row.
            EXPECT_EQ(StripBlanks(form.Stringgrid1->Cells(4, 0)), QStringLiteral("16.000"));
        },
        {{QStringLiteral("Form204"), [](DiagramWindow& w) {
              // value(0) gives null for an empty list and the cast passes null on, so one check
              // covers both a missing series and one of another kind.
              auto* pie = qobject_cast<QPieSeries*>(w.ChartSeries().value(0));
              ASSERT_NE(pie, nullptr);
              ASSERT_EQ(pie->count(), 5);
              const double slices[] = {1, 8, 12, 1, 16};
              for (int i = 0; i < 5; ++i) EXPECT_EQ(pie->slices()[i]->value(), slices[i]);
              // Without marks a slice's label is its column name, the same text the legend shows.
              // With CheckBox5 on the label turns into the mark's text, as TextOptionsOfThePie
              // checks.
              EXPECT_EQ(pie->slices()[0]->label(), QStringLiteral("1. year"));
              EXPECT_EQ(w.Chart1->legend()->markers()[4]->label(), QStringLiteral("5. year"));
              test::Snapshot(w, QStringLiteral("pie"));
              // The largest slice (16 of 38) is drawn with its colour; the
              // smallest (1) far less.
              QImage image = Drawn(w);
              const Extent biggest = ExtentOf(image, w.SeriesColour(4)), small = ExtentOf(image, w.SeriesColour(0));
              // 8 times is asked for although the values stand 16 to 1, because both counts take
              // in the whole drawing and not the slices alone.
              EXPECT_GT(biggest.count, 8 * small.count);
              // Circle off: the pie keeps the chart area's proportions (wider
              // than high); circle on: as wide as high.
              const Extent all = ExtentOf(image, w.SeriesColour(2));
              EXPECT_GT(all.count, 100);
              // Unites the extents of the five slices into the box of the whole pie. Colours
              // without a pixel are left out, as their edges of -1 would pull the box out to the
              // corner.
              auto pieBox = [&](const QImage& drawn) {
                  QRect box;
                  for (int i = 0; i < 5; ++i) {
                      const Extent e = ExtentOf(drawn, w.SeriesColour(i), PlotArea(w));
                      if (e.count) box |= QRect(QPoint(e.left, e.top), QPoint(e.right, e.bottom));
                  }
                  return box;
              };
              const QRect plot = PlotArea(w);
              const QRect oval = pieBox(image);
              // Width over height of the pie against the same ratio of the plot area: the pie is
              // stretched with its surroundings as long as the circle is off.
              EXPECT_NEAR(double(oval.width()) / oval.height(), double(plot.width()) / plot.height(), 0.05);
              // Clearing this box is what makes the pie round; left checked, the pie stays oval.
              w.CheckBox3->SetChecked(false);
              image = Drawn(w);
              {
                  // The edges start at the opposite ends, left at the full width and right at -1,
                  // so the first slice found replaces them.
                  int left = image.width(), right = -1, top = image.height(), bottom = -1;
                  for (int i = 0; i < 5; ++i) {
                      const Extent e = ExtentOf(image, w.SeriesColour(i), PlotArea(w));
                      if (!e.count) continue;
                      left = std::min(left, e.left), right = std::max(right, e.right);
                      top = std::min(top, e.top), bottom = std::max(bottom, e.bottom);
                  }
                  EXPECT_NEAR(right - left, bottom - top, 4);
              }
              // Rotation: 72 turns of 5 degrees return to the start.
              for (int i = 0; i < 72; ++i) w.RotateClick();
              EXPECT_EQ(w.Rotation(), 0);
              // One more turn after the full circle. `pie` is still the series fetched at the top,
              // so turning has to change that object and not put a new one in its place.
              w.RotateClick();
              EXPECT_EQ(pie->pieStartAngle(), 5);
              // Stretching in x: 4 pixels narrower per click.
              const QRect round = pieBox(Drawn(w));
              w.StretchXClick();
              const int first = w.RadiusX();
              // The radius starts from half the width of the pie as drawn and loses 4 pixels. The
              // tolerance covers the smoothed edges that ExtentOf does not count.
              EXPECT_NEAR(first, round.width() / 2 - 4, 2);
              w.StretchXClick();
              EXPECT_EQ(w.RadiusX(), first - 4);
              const QRect narrower = pieBox(Drawn(w));
              EXPECT_NEAR(narrower.width(), round.width() - 16, 3);   // two steps of 4 on each side
              // Stretching in x leaves the height alone, so the pie becomes an upright oval.
              EXPECT_NEAR(narrower.height(), round.height(), 2);
              // The step is still negative: the radius has not come near the lower limit of 30,
              // where NextPieRadius would turn it.
              EXPECT_EQ(w.StretchStepX, -4);
              // Height has a step of its own, 3 pixels instead of 4, which changes its sign
              // independently of the width's.
              w.StretchYClick();
              w.StretchYClick();
              EXPECT_EQ(w.StretchStepY, -3);
              // A clicked slice takes the colour of the colour dialog.
              {
                  test::DialogScript dialogs;
                  dialogs.Color(clFuchsia);
                  // Called with the slice's index, as a click on the third slice would do. In a
                  // pie the colours belong to the slices, so SeriesColour takes the slice's index
                  // too.
                  w.SliceClick(2);
                  EXPECT_EQ(w.SeriesColour(2), ToQColor(clFuchsia));
                  // The series is fetched again, because the earlier pointer need not be the one
                  // on show after a change of colour.
                  auto* again = qobject_cast<QPieSeries*>(w.ChartSeries().value(0));
                  ASSERT_NE(again, nullptr);
                  EXPECT_EQ(again->slices()[2]->brush().color(), ToQColor(clFuchsia));
                  // The chart has to be painted in the new colour, not just hold it; the plot area
                  // keeps the legend out of the count.
                  EXPECT_GT(ExtentOf(Drawn(w), ToQColor(clFuchsia), PlotArea(w)).count, 100);
              }
              // Hatched slices.
              w.CheckBox4->SetChecked(false);
              // Clearing this box switches from filled to hatched slices, hence the true after
              // setting false.
              EXPECT_TRUE(w.HatchedFill());
              EXPECT_NE(qobject_cast<QPieSeries*>(w.ChartSeries()[0])->slices()[0]->brush().style(),
                        Qt::SolidPattern);
          }}});
}

// A pie whose values are all 0 (the table of zeros the window starts with)
// keeps its five slices of 0 but draws none of them: the chart says that
// there is nothing to draw, and the legend shows no empty squares.
TEST_F(DiagramWindows, PieOfZerosSaysThereIsNothingToDraw) {
    // The plain pie item is used, not the example, so the diagram is made from the table of zeros
    // the window starts with.
    Run("M_Kreisdiagramm", [&](DiagramsWindow& form) { test::Trigger(form, "M_Torte"); },
        {{QStringLiteral("Form204"), [](DiagramWindow& w) {
              auto* pie = qobject_cast<QPieSeries*>(w.ChartSeries().value(0));
              // The series itself has to exist: it is hidden, not left out, and therefore keeps
              // its five slices.
              ASSERT_NE(pie, nullptr);
              EXPECT_EQ(pie->count(), 5);
              EXPECT_FALSE(pie->isVisible());
              ASSERT_NE(w.NothingToDrawNote(), nullptr);
              EXPECT_TRUE(w.NothingToDrawNote()->isVisible());
              EXPECT_EQ(w.NothingToDrawNote()->text(),
                        QStringLiteral("No value of the pie is greater than 0: there is nothing to draw."));
              // The note's middle goes from the item through the scene to the view's pixels, to be
              // compared with the plot area in the same coordinates.
              EXPECT_TRUE(PlotArea(w).contains(w.ChartView->mapFromScene(
                  w.NothingToDrawNote()->mapToScene(w.NothingToDrawNote()->boundingRect().center()))));
              // The slices still have their legend markers, so these have to be hidden one by one.
              for (QLegendMarker* marker : w.Chart1->legend()->markers()) EXPECT_FALSE(marker->isVisible());
              const QImage image = Drawn(w);
              // Not a single pixel in a slice's colour may be left in the plot area.
              for (int i = 0; i < 5; ++i) EXPECT_EQ(ExtentOf(image, w.SeriesColour(i), PlotArea(w)).count, 0) << i;
              test::Snapshot(w, QStringLiteral("pie-of-zeros"));
          }}});
}

TEST_F(DiagramWindows, PieOfSevenSlices) {
    Run("M_Kreisdiagramm",
        [&](DiagramsWindow& form) {
            form.Ed_Spalte->SetText(QStringLiteral("7"));
            // The same handler serves the column field; leaving it widens both the table and the
            // grid of column names before the cells are filled.
            form.Ed_ZeileExit(form.Ed_Spalte);
            EXPECT_EQ(form.Stringgrid1->ColCount(), 7);
            EXPECT_EQ(form.StringGrid3->ColCount(), 7);
            // Plain digits without padding or decimals are accepted as cell values as well. Column
            // c gets c + 1, so the slices run from 1 to 7.
            for (int c = 0; c < 7; ++c) form.Stringgrid1->SetCells(c, 0, QString::number(c + 1));
            test::Trigger(form, "M_Torte");
        },
        {{QStringLiteral("Form204"), [](DiagramWindow& w) {
              auto* pie = qobject_cast<QPieSeries*>(w.ChartSeries().value(0));
              ASSERT_NE(pie, nullptr);
              EXPECT_EQ(pie->count(), 7);
              EXPECT_EQ(pie->slices()[6]->value(), 7);
          }}});
}

// Declared here because the definition comes further down, in a namespace block that is opened
// again. Unnamed namespaces within one source file are the same namespace, so the two belong
// together.
void InTextOptions(DiagramWindow& w, const std::function<void(DiagramTextOptionsDialog&)>& action);

// The chart prints with its title above and its foot text below, as shown.
TEST_F(DiagramWindows, ChartPrintsToPdf) {
    // The skip returns from the test before the output hook is set, so there is nothing to
    // restore.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bars.pdf"));
    // With the hook in place printing goes to this file instead of a printer. The hook is global,
    // so the earlier one is kept and put back after the run, or later tests would print to a path
    // that no longer exists.
    const PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
    Run("M_Diagramme", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_Balken"); },
        {{QStringLiteral("Form203"), [](DiagramWindow& w) {
              InTextOptions(w, [&](DiagramTextOptionsDialog& o) {
                  o.Ed_Titel->SetText(QStringLiteral("Harvest"));
                  o.Ed_Fuss->SetText(QStringLiteral("Source: class 7b"));
                  // Closing with this button keeps the texts; leaving through the menu's close
                  // item would undo them before the chart is printed.
                  o.BitBtn1->Click();
              });
              test::Trigger(w, "Drucken1");
              // Printing has to leave the printer in portrait, also for whatever is printed next.
              EXPECT_EQ(ThePrinter().Orientation(), PrinterOrientation::Portrait);
          }}});
    SetPrintOutputHook(previous);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    const QStringList lines = test::PdfPageLines(pdf, 1);
    // The lines are joined into one text, since it is not fixed which line of the page a label
    // falls on. The separator keeps neighbouring lines from running together into a false match.
    const QString page = lines.join(u'|');
    for (const char* text : {"China", "Germany", "5. year", "1. year"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n" << page.toStdString();
    ASSERT_FALSE(lines.isEmpty());
    // Title and foot are checked by their place: the first line has to contain the title, and the
    // last has to be the foot text and nothing else.
    EXPECT_TRUE(lines.front().contains(QStringLiteral("Harvest"))) << page.toStdString();
    EXPECT_EQ(lines.back(), QStringLiteral("Source: class 7b")) << page.toStdString();
}

// The printed page rasterised: how many of its pixels have about `colour`.
int PixelsOf(const QString& pdf, const QColor& colour) {
    // The directory and the picture in it are removed on return, so the page is read into memory
    // before.
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // 200 dots per inch fix the scale, so counts from different pages can be compared. With
    // -singlefile the name gets no page number, and the result is the stem plus ".png".
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, stem});
    // If the picture could not be made the image is null with a height of 0, and the count comes
    // out as 0.
    const QImage page(stem + QStringLiteral(".png"));
    int count = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // A difference of up to 6 in each channel is allowed for colours that shift slightly
            // on the way through PDF. The 3D body stays clearly apart: its red is 170 against 255
            // for the front.
            if (std::abs(c.red() - colour.red()) <= 6 && std::abs(c.green() - colour.green()) <= 6 &&
                std::abs(c.blue() - colour.blue()) <= 6)
                ++count;
        }
    return count;
}

// The 3D view and the bar styles as they come out of the printer: the
// first series (red) of the bar example, its front faces in red and, in 3D,
// the body behind them in the darker red; the styles' areas against the
// rectangle's (a pyramid and an arrow half of it, an ellipse a quarter circle's share).
TEST_F(DiagramWindows, ThreeDViewAndBarStylesInThePrintedChart) {
    // Two tools are needed here: one decides whether pages can be read at all, the other turns
    // them into pictures.
    if (!test::HavePdfToText() || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils are missing: printed pages cannot be read";
    QTemporaryDir dir;
    QString pdf;
    // The path is captured by reference, unlike in ChartPrintsToPdf, so each print can go to a
    // file of its own by changing `pdf` first. The hook has to be removed before `pdf` goes out of
    // scope.
    const PrintOutputHook previous = SetPrintOutputHook([&pdf] { return pdf; });
    // darker(150) divides the brightness by 1.5, which makes 255 into 170.
    const QColor red(0xFF, 0, 0), body = QColor(0xFF, 0, 0).darker(150);
    std::map<std::string, int> front, behind;
    Run("M_Diagramme", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_Balken"); },
        {{QStringLiteral("Form203"), [&](DiagramWindow& w) {
              const auto print = [&](const char* name) {
                  // The path has to be set before the print is triggered, since the hook reads it
                  // at that moment.
                  pdf = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
                  test::Trigger(w, "Drucken1");
                  front[name] = PixelsOf(pdf, red);
                  behind[name] = PixelsOf(pdf, body);
              };
              EXPECT_TRUE(w.CheckBox2->isEnabled());
              EXPECT_TRUE(w.CheckBox2->Checked());
              EXPECT_TRUE(w.Depth());
              // The 3D view is on from the start, so this print needs no setting.
              print("depth");
              w.CheckBox2->SetChecked(false);
              EXPECT_FALSE(w.Depth());
              print("flat");
              // The styles below go to the picked series, which has to be the first one, as its
              // red is what gets counted.
              ASSERT_EQ(w.ComboBox1->ItemIndex(), 0);
              // The styles are printed with the 3D view still off, so their areas compare with the
              // flat rectangle's. The first entry spells out its type so that the others can be
              // written as plain braces.
              for (const auto& [item, name] : {std::pair{1, "pyramid"}, {4, "ellipse"}, {5, "arrow"}}) {
                  w.RadioGroup2->SetItemIndex(item);
                  print(name);
              }
          }}});
    SetPrintOutputHook(previous);
    // The body must be plainly visible, more than a tenth of the front's area; without 3D hardly a
    // pixel of its colour may be left.
    EXPECT_GT(behind["depth"], front["depth"] / 10) << "the 3D body behind the bars";
    EXPECT_LT(behind["flat"], front["flat"] / 50) << "no body without the 3D view";
    // Held as a double so that the ratios below are not cut off by integer division.
    const double rectangle = front["flat"];
    // Guards the divisions below against an empty or unreadable page.
    ASSERT_GT(rectangle, 100);
    // A triangle over the bar's full width and height covers half of the rectangle.
    EXPECT_NEAR(front["pyramid"] / rectangle, 0.5, 0.1);
    EXPECT_NEAR(front["arrow"] / rectangle, 0.5, 0.1);
    // An ellipse that touches all four sides covers pi/4 of its rectangle, about 0.785.
    EXPECT_NEAR(front["ellipse"] / rectangle, M_PI / 4, 0.1);
}

// The front face of each bar style: what it covers of its bar.
TEST(BarOutline, EachStyleCoversItsShapeOfTheBar) {
    // A bar 40 wide growing up 100 from the base line y = 200.
    const QRectF bar(QPointF(0, 100), QPointF(40, 200));
    const auto covers = [&](BarStyle style, QPointF point) {
        // The four values are the bar's rectangle, its colour, the style and whether the bar lies
        // horizontally.
        return BarOutline({bar, Qt::red, style, false}).contains(point);
    };
    // Points one or two units inside the edges, since a point on the outline itself could fall to
    // either side. y grows downwards, so 101 is near the top and 199 near the base.
    const QPointF topCorner(1, 101), baseCorner(1, 199), topMiddle(20, 102), baseMiddle(20, 198);
    EXPECT_TRUE(covers(BarStyle::Rectangle, topCorner));
    EXPECT_FALSE(covers(BarStyle::Pyramid, topCorner));      // its apex is on top
    // One unit above the base the pyramid is still 99 % of the bar's width and starts at x = 0.2,
    // so the point at x = 1 lies inside.
    EXPECT_TRUE(covers(BarStyle::Pyramid, baseCorner));
    EXPECT_TRUE(covers(BarStyle::Pyramid, topMiddle));
    EXPECT_TRUE(covers(BarStyle::InvertedPyramid, topCorner));   // its apex is at the base
    EXPECT_FALSE(covers(BarStyle::InvertedPyramid, baseCorner));
    // Measured from the centre (20, 150), the corner lies 19 of 20 units out across and 49 of 50
    // up, well outside the ellipse.
    EXPECT_FALSE(covers(BarStyle::Ellipse, topCorner));
    EXPECT_TRUE(covers(BarStyle::Ellipse, QPointF(20, 150)));
    EXPECT_FALSE(covers(BarStyle::Cylinder, topCorner));     // rounded ends
    // Half way up, the cylinder has its full width; the rounding is limited to the ends.
    EXPECT_TRUE(covers(BarStyle::Cylinder, QPointF(1, 150)));
    EXPECT_TRUE(covers(BarStyle::Arrow, topMiddle));          // the head's tip
    EXPECT_FALSE(covers(BarStyle::Arrow, QPointF(2, 190)));  // beside the shaft
    EXPECT_TRUE(covers(BarStyle::Arrow, baseMiddle));
    // A bar that grows down has its pyramid's apex at the bottom.
    const QRectF down(QPointF(0, 300), QPointF(40, 200));
    // The rectangle runs from y = 300 to 200 and so has a negative height. Its second corner lies
    // on the base line, as for the bar above, and that is how the direction is told. Normalising
    // the rectangle would lose it and put the apex at the base.
    EXPECT_TRUE(BarOutline({down, Qt::red, BarStyle::Pyramid, false}).contains(QPointF(20, 298)));
    EXPECT_FALSE(BarOutline({down, Qt::red, BarStyle::Pyramid, false}).contains(QPointF(1, 298)));
    // A horizontal bar's arrow points to the right.
    const QRectF right(QPointF(0, 0), QPointF(100, 40));
    // With the last value true the shape is turned to run along x: the tip is at the right end,
    // and a point near the left end beside the shaft is outside.
    EXPECT_TRUE(BarOutline({right, Qt::red, BarStyle::Arrow, true}).contains(QPointF(98, 20)));
    EXPECT_FALSE(BarOutline({right, Qt::red, BarStyle::Arrow, true}).contains(QPointF(10, 2)));
}

TEST_F(DiagramWindows, SavedAsMetafileAndNotOverwrittenOnNo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pie.wmf"));
    Run("M_Kreisdiagramm", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_Torte"); },
        {{QStringLiteral("Form204"), [&](DiagramWindow& w) {
              {
                  // The inner block ends this script before the second one is set up for the next
                  // save.
                  test::DialogScript dialogs;
                  dialogs.Save(path);
                  test::Trigger(w, "Speichernwmf1");
              }
              QFile file(path);
              ASSERT_TRUE(file.open(QIODevice::ReadOnly));
              const QByteArray bytes = file.readAll();
              // The file is closed before it is cut to a new size and offered for saving again.
              file.close();
              // The placeable metafile's key, little-endian.
              ASSERT_GT(bytes.size(), 40);
              EXPECT_EQ(bytes.left(4), QByteArray::fromHex("d7cdc69a"));
              // Cutting the file to 10 bytes marks it: a metafile written again would be longer
              // than 40 bytes, so the size shows whether it was replaced.
              QFile::resize(path, 10);
              test::DialogScript dialogs;
              dialogs.Save(path);
              test::MessageBoxScript messages;
              // The answer No is queued before the save, as the question comes up inside that
              // call.
              messages.Answer(mrNo);
              test::Trigger(w, "Speichernwmf1");
              ASSERT_EQ(messages.Shown().size(), 1u);
              EXPECT_EQ(messages.Shown()[0].CatalogueIndex, 26);
              // QFileInfo reads the size from the disk anew; still 10 bytes means that nothing was
              // written after the No.
              EXPECT_EQ(QFileInfo(path).size(), 10);
          }}});
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Confirms every font dialog with `font` and `colour`.
class FontAnswer {
public:
    // Installing the handler returns the one before, which is kept for the destructor. The handler
    // holds a pointer to this object, so the object must stay where it is while installed.
    // `started_` is declared before `previous_` and is therefore built before the handler can use
    // it.
    FontAnswer(const QFont& font, TColor colour)
        : previous_(SetDialogHandler([this, font, colour](CommonDialog& d) {
              // Other kinds of dialog are declined with false, so a colour dialog is not mistaken
              // for a font dialog by the cast below.
              if (d.Kind() != DialogKind::Font) return false;
              auto& f = static_cast<FontDialog&>(d);
              // The font the dialog opens with is noted before it is overwritten; tests use it to
              // check what was offered for change.
              started_ << f.Font;
              f.Font = font;
              f.FontColor = colour;
              return true;
          })) {}
    // Putting the earlier handler back limits the answers to the block this object lives in.
    ~FontAnswer() { SetDialogHandler(previous_); }
    QList<QFont> started_;

private:
    DialogHandler previous_;
};

// Bold, italic and underline are set together so that one pass through the dialog shows whether
// each of them arrives.
QFont Styled(int size) {
    QFont font(QStringLiteral("DejaVu Serif"), size);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    return font;
}

// Runs `action` in the text options window opened by the diagram's "&Text".
void InTextOptions(DiagramWindow& w, const std::function<void(DiagramTextOptionsDialog&)>& action) {
    test::ModalScript modal;
    // Unlike in Run, no Escape is sent afterwards: the action itself has to close the window, by
    // OK, by the closing button that keeps the changes or by the menu item that undoes them.
    modal.Expect(QStringLiteral("Form205"), [&](Form& form) { action(static_cast<DiagramTextOptionsDialog&>(form)); });
    // The click returns when the window is closed again, so the list of windows shown is complete
    // on the next line.
    w.Btn_Uebernehmen->Click();
    ASSERT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form205")});
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gDiagramTextOptionsDialog, nullptr);
}

QAbstractAxis* LeftAxis(const DiagramWindow& w) {
    // The axes are told apart by where they stand, not by their order in the list. Without an axis
    // on the left the result is null, which callers test before the first use.
    for (QAbstractAxis* a : w.Chart1->axes())
        if (a->alignment() == Qt::AlignLeft) return a;
    return nullptr;
}

TEST(DiagramMarks, TextOfEveryStyle) {
    // Values 16, 5, 8, 10, 14 add up to 53.
    DiagramSeries s{QStringLiteral("5. year"), {}};
    const char* labels[] = {"A", "B", "C", "D", "E"};
    const double values[] = {16, 5, 8, 10, 14};
    for (int i = 0; i < 5; ++i) s.Points.push_back({QString::fromLatin1(labels[i]), values[i]});
    // The percentages are shares of 53, to two decimals: 5 of 53 gives 9.43, 10 of 53 gives 18.87
    // and 16 of 53 gives 30.19. Whole values are written without decimals.
    const struct {
        MarksStyle style;
        std::size_t point;
        const char* text;
    } cases[] = {
        {MarksStyle::Value, 0, "16"},
        {MarksStyle::Percent, 1, "9.43 %"},
        {MarksStyle::Label, 2, "C"},
        {MarksStyle::LabelPercent, 3, "D 18.87 %"},
        {MarksStyle::LabelValue, 4, "E 14"},
        {MarksStyle::PercentTotal, 0, "30.19 % of 53"},
        {MarksStyle::LabelPercentTotal, 1, "B 9.43 % of 53"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiagramMarkText(s, c.point, c.style), QString::fromLatin1(c.text)) << c.text;
    // A series adding up to nothing gives no percent to divide by.
    DiagramSeries zero{QStringLiteral("z"), {{QStringLiteral("A"), 0}, {QStringLiteral("B"), 0}}};
    // With a sum of 0 the share is written as "0 %", without a division and without decimals.
    EXPECT_EQ(DiagramMarkText(zero, 1, MarksStyle::Percent), QStringLiteral("0 %"));
    // Index 5 lies past the two points and yields an empty text instead of a read beyond the end.
    EXPECT_EQ(DiagramMarkText(zero, 5, MarksStyle::Value), QString());
}

TEST_F(DiagramWindows, TextOptionsActOnTheChartAndCloseUndoesThem) {
    Run("M_Diagramme", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_Balken"); },
        {{QStringLiteral("Form203"), [](DiagramWindow& w) {
              // Noted before the options window opens: it is the font the first dialog should
              // offer and the one that undoing has to bring back.
              const QFont titleFont = w.Chart1->titleFont();
              InTextOptions(w, [&](DiagramTextOptionsDialog& o) {
                  EXPECT_EQ(o.Caption(), QStringLiteral("Options text"));
                  EXPECT_EQ(o.CurrentHelpContext(), 10000);
                  EXPECT_TRUE(o.GroupBox3->isVisibleTo(&o));
                  EXPECT_TRUE(o.Shape2->isVisibleTo(&o));
                  // A title not yet set appears as an empty field, although the chart itself then
                  // carries a single blank, as the check after the undo shows.
                  EXPECT_EQ(o.Ed_Titel->Text(), QString());
                  EXPECT_EQ(o.Cb_Ausricht1->Text(), QStringLiteral("Center"));
                  EXPECT_EQ(o.Cb_Ausricht2->Text(), QStringLiteral("Center"));
                  EXPECT_EQ(o.Cb_MarkStil->Text(), QStringLiteral("Value"));
                  EXPECT_TRUE(o.Cb_MarkStil->isEnabled());
                  EXPECT_TRUE(o.BitBtn4->isEnabled());
                  EXPECT_EQ(o.Shape1->BrushColor(), FromQColor(QColor(0xDE, 0xDF, 0xDE)));
                  // Typing acts at once.
                  o.Ed_Titel->SetText(QStringLiteral("Harvest"));
                  EXPECT_EQ(w.Chart1->title(), QStringLiteral("Harvest"));
                  o.Ed_Fuss->SetText(QStringLiteral("in tonnes"));
                  EXPECT_EQ(w.FootLine->text(), QStringLiteral("in tonnes"));
                  o.Ed_Links->SetText(QStringLiteral("Amount"));
                  // The left axis may be missing, so it is checked once before its title is read.
                  ASSERT_NE(LeftAxis(w), nullptr);
                  EXPECT_EQ(LeftAxis(w)->titleText(), QStringLiteral("Amount"));
                  // The title to the left and to the right of the chart's middle.
                  const double middle = w.Chart1->size().width() / 2;
                  o.Cb_Ausricht1->SetItemIndex(0);
                  // Setting the index does not run the handler; calling it does what a user's
                  // choice would.
                  o.Cb_Ausricht1->OnChange(o.Cb_Ausricht1);
                  ASSERT_NE(w.TitleItem(), nullptr);
                  // The right end of the title's item has to lie left of the middle; for the other
                  // side, its left end has to lie right of it.
                  EXPECT_LT(w.TitleItem()->pos().x() + w.TitleItem()->boundingRect().width(), middle);
                  o.Cb_Ausricht1->SetItemIndex(2);
                  o.Cb_Ausricht1->OnChange(o.Cb_Ausricht1);
                  EXPECT_GT(w.TitleItem()->pos().x(), middle);
                  o.Cb_Ausricht2->SetItemIndex(2);
                  o.Cb_Ausricht2->OnChange(o.Cb_Ausricht2);
                  EXPECT_TRUE(w.FootLine->alignment() & Qt::AlignRight);
                  // Fonts: title, foot, axis title, marks of every series.
                  {
                      // While this object lives, the four font dialogs opened below are all
                      // confirmed with the same font and red.
                      FontAnswer fonts(Styled(14), clRed);
                      o.Button4->Click();
                      ASSERT_EQ(fonts.started_.size(), 1);
                      // The first dialog has to open with the title's present font and not with a
                      // default one.
                      EXPECT_EQ(fonts.started_[0], titleFont);
                      o.Button5->Click();
                      o.Button2->Click();
                      o.Button3->Click();
                  }
                  const QFont title = w.Chart1->titleFont();
                  EXPECT_TRUE(title.bold() && title.italic() && title.underline());
                  EXPECT_EQ(title.pointSize(), 14);
                  EXPECT_EQ(w.Chart1->titleBrush().color(), QColor(Qt::red));
                  EXPECT_EQ(w.FootLine->font().pointSize(), 14);
                  EXPECT_EQ(w.FootLine->palette().color(QPalette::WindowText), QColor(Qt::red));
                  EXPECT_EQ(LeftAxis(w)->titleFont().pointSize(), 14);
                  EXPECT_EQ(LeftAxis(w)->titleBrush().color(), QColor(Qt::red));
                  const QList<QBarSet*> sets = BarSets(w);
                  ASSERT_EQ(sets.size(), 5);
                  // The marks' font and colour apply to the series together, not just to the one
                  // picked in ComboBox1.
                  for (QBarSet* set : sets) {
                      EXPECT_EQ(set->labelFont().pointSize(), 14);
                      EXPECT_EQ(set->labelColor(), QColor(Qt::red));
                  }
                  // Background and frame.
                  {
                      test::DialogScript dialogs;
                      // The answers are used up in this order: yellow goes to the first click, the
                      // background, and blue to the second, the frame.
                      dialogs.Color(clYellow).Color(clBlue);
                      o.Shape1MouseUp();
                      o.Shape2MouseUp();
                  }
                  EXPECT_EQ(w.Chart1->backgroundBrush().color(), QColor(Qt::yellow));
                  EXPECT_EQ(o.Shape1->BrushColor(), clYellow);
                  EXPECT_EQ(w.Chart1->backgroundPen().color(), QColor(Qt::blue));
                  EXPECT_EQ(o.Shape2->BrushColor(), clBlue);
                  // The changes stay after the chart is built anew.
                  w.Arrangement->SetItemIndex(1);
                  // The axis and the bar sets are looked up again, since those read before
                  // belonged to the chart as it was before the new arrangement. The texts have to
                  // be applied to the new ones too.
                  EXPECT_EQ(LeftAxis(w)->titleText(), QStringLiteral("Amount"));
                  EXPECT_EQ(BarSets(w)[0]->labelColor(), QColor(Qt::red));
                  const QImage drawn = Drawn(w);
                  // A corner of the chart, outside its plot area.
                  const QPoint corner =
                      w.ChartView->mapFromScene(w.Chart1->mapToScene(QPointF(w.Chart1->size().width() - 16, 16)));
                  // The yellow has to be seen in the drawing, as the brush alone does not show
                  // that the background is painted.
                  EXPECT_EQ(drawn.pixelColor(corner), QColor(Qt::yellow));
                  QCoreApplication::processEvents();
                  test::Snapshot(o, QStringLiteral("text-options"));
                  test::Snapshot(w, QStringLiteral("bar-texts"));
                  // This menu item closes the window and gives back the state from before it was
                  // opened, which the lines after this block check one by one.
                  test::Trigger(o, "Abbrechen1");
              });
              // "&Close" has undone everything.
              EXPECT_EQ(w.Chart1->title(), QStringLiteral(" "));
              // Undoing restores fonts, texts and colours alike, including those that took effect
              // at once while the window was open.
              EXPECT_EQ(w.Chart1->titleFont(), titleFont);
              EXPECT_EQ(w.FootLine->text(), QString());
              EXPECT_EQ(LeftAxis(w)->titleText(), QString());
              EXPECT_EQ(w.Chart1->backgroundBrush().color(), QColor(0xDE, 0xDF, 0xDE));
              EXPECT_EQ(BarSets(w)[0]->labelColor(), QColor(Qt::black));
              EXPECT_TRUE(w.Texts().TitleAlign & Qt::AlignHCenter);
              // "&OK" keeps the edits' texts as the only lines; "Cl&ose" keeps all.
              InTextOptions(w, [&](DiagramTextOptionsDialog& o) {
                  // The window is opened a second time after the undo, so the texts start from
                  // empty again.
                  o.Ed_Titel->SetText(QStringLiteral("Crops"));
                  o.Ed_Fuss->SetText(QStringLiteral("per year"));
                  o.BitBtn1->Click();
              });
              EXPECT_EQ(w.Texts().Title, QStringList{QStringLiteral("Crops")});
              EXPECT_EQ(w.Texts().Foot, QStringList{QStringLiteral("per year")});
              EXPECT_EQ(w.Chart1->title(), QStringLiteral("Crops"));
              InTextOptions(w, [&](DiagramTextOptionsDialog& o) {
                  // Opened anew, the window starts from what was kept before.
                  EXPECT_EQ(o.Ed_Titel->Text(), QStringLiteral("Crops"));
                  o.Ed_Links->SetText(QStringLiteral("t"));
                  // Closes the window with the changes kept, although OK was not used.
                  o.Btn_Fertig->Click();
              });
              EXPECT_EQ(LeftAxis(w)->titleText(), QStringLiteral("t"));
              // The title check box hides the title and shows it again unchanged.
              w.CheckBox8->SetChecked(false);
              // A hidden title is an empty text, while a title not set is a blank. The words have
              // to be kept elsewhere, since the box brings them back.
              EXPECT_EQ(w.Chart1->title(), QString());
              w.CheckBox8->SetChecked(true);
              EXPECT_EQ(w.Chart1->title(), QStringLiteral("Crops"));
          }}});
}

// The marks of a bar chart take the text style and the background colour
// chosen in the text options; the menu's "&Close" gives both back.
TEST_F(DiagramWindows, BarMarksTakeTheirTextStyleAndBackground) {
    Run("M_Diagramme", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_Balken"); },
        {{QStringLiteral("Form203"), [](DiagramWindow& w) {
              // The marks have to be on before the options window is used, as front() on an empty
              // list is undefined.
              w.CheckBox5->SetChecked(true);
              const QColor back = w.Texts().MarksBack;
              InTextOptions(w, [&](DiagramTextOptionsDialog& o) {
                  // The first bar of "5. year" holds 16 of the series' 53.
                  EXPECT_EQ(w.DescribeDecor().Marks.front().Text, QStringLiteral("16"));
                  // Item 1 is the percent style. The handler is called by hand, because setting
                  // the index does not run it.
                  o.Cb_MarkStil->SetItemIndex(1);
                  o.Cb_MarkStil->OnChange(o.Cb_MarkStil);
                  EXPECT_EQ(w.DescribeDecor().Marks.front().Text, QStringLiteral("30.19 %"));
                  {
                      test::DialogScript dialogs;
                      dialogs.Color(clRed);
                      test::Click(o, "BitBtn4");
                  }
                  EXPECT_EQ(w.Texts().MarksBack, QColor(Qt::red));
                  // The colour has to reach both the stored texts and the layer that draws the
                  // marks.
                  EXPECT_EQ(w.DescribeDecor().MarksBack, QColor(Qt::red));
                  test::Trigger(o, "Abbrechen1");
              });
              // Colour and style are undone together: the mark returns from "30.19 %" to "16".
              EXPECT_EQ(w.Texts().MarksBack, back);
              EXPECT_EQ(w.DescribeDecor().Marks.front().Text, QStringLiteral("16"));
          }}});
}

// The texts the chart's scene shows, its title, axis labels and legend.
QStringList SceneTexts(const DiagramWindow& w) {
    // The cast picks out items of exactly the text type and gives null for the rest, so bars,
    // lines and plain shapes are passed over, as are hidden texts.
    QStringList texts;
    for (QGraphicsItem* item : w.ChartView->scene()->items())
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            texts << text->toPlainText();
    return texts;
}

// Bars stacked to 100 % with their values marked under a title of their
// own: the marks of the top bars stand below the title, and every country
// under its column is written whole.
TEST_F(DiagramWindows, StackedToHundredMarksStandBelowTheTitleAndCountriesAreWhole) {
    Run("M_Diagramme", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_Balken"); },
        {{QStringLiteral("Form203"), [](DiagramWindow& w) {
              // A copy of the present texts is changed and handed back whole, so fonts and colours
              // stay as they were and just the title is new.
              DiagramTexts texts = w.Texts();
              texts.Title = {QStringLiteral("Medals per year")};
              w.SetTexts(texts);
              test::Click(w, "CheckBox5");   // "Values"
              test::ProcessDeferredDeletes();   // the event loop's turn between two clicks
              QRadioButton* hundred = w.Arrangement->Buttons(2);
              ASSERT_EQ(hundred->text(), QStringLiteral("Stacked 100%"));
              // A real click near the left edge, where the radio button has its circle, instead of
              // the setter used in other tests, so the change runs through the same events as a
              // user's.
              QTest::mouseClick(hundred, Qt::LeftButton, {}, QPoint(6, hundred->height() / 2));   // "Stacked 100%"
              ASSERT_EQ(w.Bars(), BarArrangement::Stacked100);
              test::ProcessDeferredDeletes();
              // The layout after the new arrangement is finished through pending events; they have
              // to run before positions are read from the drawing.
              QCoreApplication::processEvents();
              test::Snapshot(w, QStringLiteral("bar-stacked-100-values"));
              const QImage image = Drawn(w);
              const QGraphicsTextItem* title = w.TitleItem();
              ASSERT_NE(title, nullptr);
              // the title's line: the top of its item, one line of its font high
              QRect titleBox = w.ChartView->mapFromScene(title->sceneBoundingRect()).boundingRect();
              // The item can be taller than its writing, so the box is cut to one line of the
              // title's font with 4 pixels to spare.
              titleBox.setHeight(QFontMetrics(w.Texts().TitleFont).height() + 4);
              // the title's dark letters
              Extent titleInk;
              // The title's box may reach past the picture, so its edges are limited to valid
              // pixels.
              for (int y = std::max(titleBox.top(), 0); y <= std::min(titleBox.bottom(), image.height() - 1); ++y)
                  for (int x = std::max(titleBox.left(), 0); x <= std::min(titleBox.right(), image.width() - 1); ++x)
                      if (qGray(image.pixel(x, y)) < 96) {
                          // Just the top, the bottom and the count are kept up here; the left and
                          // right edges stay at -1.
                          if (titleInk.count++ == 0) titleInk.top = y;
                          titleInk.bottom = std::max(titleInk.bottom, y);
                      }
              ASSERT_GT(titleInk.count, 20);
              // the value marks on their pale background, 25 of them
              ASSERT_EQ(w.DescribeDecor().Marks.size(), 25u);
              const Extent marks = ExtentOf(image, w.Texts().MarksBack);
              // On average 40 pixels of background for each of the 25 marks, enough to show that
              // the colour found really is that of the marks.
              ASSERT_GT(marks.count, 25 * 40);
              // The highest mark has to leave at least one free row of pixels below the title's
              // lowest dark pixel.
              EXPECT_GT(marks.top, titleInk.bottom + 1);
              // every category whole, none cut short
              const QStringList shown = SceneTexts(w);
              // The list is searched for whole entries, so a name shortened with dots would not be
              // found.
              for (const char* country : {"China", "Japan", "Great Britain", "France", "Germany"})
                  EXPECT_TRUE(shown.contains(QString::fromLatin1(country)))
                      << country << " among " << shown.join(u'|').toStdString();
          }}});
}

// Every option of the six diagram windows stands whole in its group, none
// under another, none cut by its group or the bottom row.
TEST_F(DiagramWindows, EveryOptionStandsWholeInItsGroup) {
    // One entry for each of the six diagrams: the menu that opens the data window, the example's
    // item in it and the form of the diagram.
    const struct {
        const char *menu, *item, *window;
    } kinds[] = {{"M_Diagramme", "M_Bsp_Balken", "Form203"},     {"M_Kreisdiagramm", "M_Bsp_Torte", "Form204"},
                 {"M_Diagramme", "M_Bsp_Punkt", "Form206"},      {"M_Diagramme", "M_Bsp_Flaeche", "Form207"},
                 {"M_Diagramme", "M_Bsp_Linie", "Form208"},      {"M_Diagramme", "M_Bsp_HorizBalken", "Form209"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.item);
        const QString window = QString::fromLatin1(k.window);
        // Set inside the script, so that a window whose checks did not run cannot pass as one
        // without faults.
        bool seen = false;
        Run(k.menu, [&](DiagramsWindow& form) { test::Trigger(form, k.item); },
            {{window, [&](DiagramWindow& w) {
                  seen = true;
                  QStringList hidden;
                  for (QWidget* c : w.Pan_Oben->findChildren<QWidget*>()) {
                      const bool option = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c) ||
                                          qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c) ||
                                          qobject_cast<QGroupBox*>(c);
                      // Left out are controls not on show, whatever lies inside the chart view,
                      // and the foot line, which belongs to the chart and not to the options.
                      if (!option || !c->isVisible() || w.ChartView->isAncestorOf(c) || c == w.FootLine) continue;
                      hidden << test::HiddenParts(*c);
                  }
                  // The findings are gathered first and reported together, so one run names all
                  // the controls concerned.
                  EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QStringLiteral("; ")).toStdString();
              }}});
        EXPECT_TRUE(seen);
    }
}

TEST_F(DiagramWindows, TextOptionsOfThePie) {
    Run("M_Kreisdiagramm", [&](DiagramsWindow& form) { test::Trigger(form, "M_Bsp_Torte"); },
        {{QStringLiteral("Form204"), [](DiagramWindow& w) {
              // With the marks on, a slice's label is the text of its mark, which the style checks
              // below read.
              w.CheckBox5->SetChecked(true);
              InTextOptions(w, [&](DiagramTextOptionsDialog& o) {
                  EXPECT_EQ(o.CurrentHelpContext(), 9000);
                  EXPECT_EQ(o.height(), 350);
                  // A pie has no axes and no frame colour to set, so those parts are hidden and
                  // the window is lower than for the other diagrams.
                  EXPECT_FALSE(o.GroupBox3->isVisibleTo(&o));
                  EXPECT_FALSE(o.Shape2->isVisibleTo(&o));
                  EXPECT_FALSE(o.Label6->isVisibleTo(&o));
                  EXPECT_EQ(o.GroupBox2->height(), 95);
                  EXPECT_EQ(o.GroupBox5->height(), 95);
                  EXPECT_TRUE(o.Cb_MarkStil->isEnabled());
                  // The colour is checked only where the gradient is on show; the field then
                  // stands for the gradient's end colour.
                  if (w.GradientShown()) {
                      EXPECT_EQ(o.Shape1->BrushColor(), FromQColor(QColor(0x40, 0x40, 0x80)));
                  }
                  auto* pie = qobject_cast<QPieSeries*>(w.ChartSeries().value(0));
                  ASSERT_NE(pie, nullptr);
                  EXPECT_EQ(pie->slices()[2]->label(), QStringLiteral("12"));
                  // Slice 3 holds 12 of 38.
                  const struct {
                      // `item` is the index in the list of styles. The percentage is 12 of 38, or
                      // 31.58, and the last entry returns to the plain value.
                      int item;
                      const char* text;
                  } styles[] = {{1, "31.58 %"},           {2, "3. year"},         {3, "3. year 31.58 %"},
                                {4, "3. year 12"},        {5, "31.58 % of 38"},   {6, "3. year 31.58 % of 38"},
                                {0, "12"}};
                  for (const auto& s : styles) {
                      o.Cb_MarkStil->SetItemIndex(s.item);
                      o.Cb_MarkStil->OnChange(o.Cb_MarkStil);
                      // The pie is fetched again after each change of style, in case the series
                      // was replaced.
                      pie = qobject_cast<QPieSeries*>(w.ChartSeries().value(0));
                      EXPECT_EQ(pie->slices()[2]->label(), QString::fromLatin1(s.text)) << s.item;
                  }
                  // The style is left on the column name, so closing has something to undo: the
                  // label must go back from "3. year" to "12".
                  o.Cb_MarkStil->SetItemIndex(2);
                  o.Cb_MarkStil->OnChange(o.Cb_MarkStil);
                  {
                      test::DialogScript dialogs;
                      dialogs.Color(clRed);
                      o.Shape1MouseUp();
                  }
                  EXPECT_EQ(w.Texts().Background, QColor(Qt::red));
                  // One click on the field sets the background and the gradient's end together;
                  // the two part again when the window is closed through the menu.
                  EXPECT_EQ(w.GradientEnd(), QColor(Qt::red));
                  test::Snapshot(o, QStringLiteral("pie-text-options"));
                  test::Trigger(o, "Abbrechen1");
              });
              // Restored marks; the gradient's end colour stays as chosen.
              auto* pie = qobject_cast<QPieSeries*>(w.ChartSeries().value(0));
              EXPECT_EQ(pie->slices()[2]->label(), QStringLiteral("12"));
              EXPECT_EQ(w.GradientEnd(), QColor(Qt::red));
              // The background is part of the texts that are restored, while the gradient's end is
              // not among them.
              EXPECT_EQ(w.Texts().Background, QColor(0xDE, 0xDF, 0xDE));
          }}});
}

}  // namespace
}  // namespace kv
