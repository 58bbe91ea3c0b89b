// The regression window driven by its controls and menus: value editing, the
// fit of the chosen kind and its messages, the graph with the measured points
// under the fitted curve, and the way there from the main menu.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "../../app/MainWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "topics/stochastics/RegressionLegend.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "topics/stochastics/RegressionWindow.h"

// Readable failure output for texts.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class RegressionWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void TearDown() override {
        if (gRegressionWindow) gRegressionWindow->Free();
        test::ProcessDeferredDeletes();
        MainWindowTest::TearDown();
    }
    // The window as the main menu creates it, shown without its modal loop.
    RegressionWindow& Open() {
        CreateFormIfNeeded(gRegressionWindow);
        gRegressionWindow->Show();
        return *gRegressionWindow;
    }
    // Types a value into the chosen side's edit and adds it.
    static void Add(RegressionWindow& w, int side, const QString& value) {
        w.Rg_Werte->SetItemIndex(side);
        (side ? w.Ed_EingabeY : w.Ed_EingabeX)->SetText(value);
        test::Click(w, "Btn_Uebernehmen");
    }
    static void AddPairs(RegressionWindow& w, const std::vector<std::pair<const char*, const char*>>& pairs) {
        for (const auto& [x, y] : pairs) {
            Add(w, 0, QString::fromLatin1(x));
            Add(w, 1, QString::fromLatin1(y));
        }
    }
    // The catalogue numbers of the boxes shown since the last call.
    std::vector<int> Messages() {
        std::vector<int> shown;
        for (std::size_t k = seen_; k < boxes.Shown().size(); ++k) shown.push_back(boxes.Shown()[k].CatalogueIndex);
        seen_ = boxes.Shown().size();
        return shown;
    }
    std::size_t seen_ = 0;
};

TEST_F(RegressionWindowTest, StartsWithNothingToCalculate) {
    RegressionWindow& w = Open();
    EXPECT_EQ(w.Caption(), QStringLiteral(" Regression"));
    EXPECT_EQ(w.Lb_Regress_Art->ItemIndex(), 0);
    EXPECT_EQ(w.Lb_Regress_Art->Items()[0], QStringLiteral("Y = M*X+N            linear"));
    for (const char* name : {"Btn_Berechnen", "Btn_Graph", "Btn_Alles_Loesch", "Btn_Loeschen", "Btn_Ersetzen"})
        EXPECT_FALSE(test::FindControl(w, name)->isEnabled()) << name;
    EXPECT_FALSE(w.Lbl_Regress->Visible());
    EXPECT_FALSE(w.Lbl_Koeff->Visible());
    // "&New" waits for a file loaded or saved; the other file commands are there.
    EXPECT_FALSE(w.M_Neu->Enabled());
    for (MenuItem* item : {w.ffnen1, w.Speichern1, w.Speichernunter1}) EXPECT_TRUE(item->Enabled());
    EXPECT_TRUE(w.PrintItems.at(0)->Enabled());
}

TEST_F(RegressionWindowTest, EditingTheListsFollowsTheCounts) {
    RegressionWindow& w = Open();
    AddPairs(w, {{"1.5", "2"}, {"2", "3"}});
    EXPECT_EQ(w.Lbl_Links->Caption(), QStringLiteral("2"));
    EXPECT_EQ(w.Lbl_Rechts->Caption(), QStringLiteral("2"));
    EXPECT_EQ(w.EnteredX.join(u'|').toStdString(), "1.500000|2.000000");
    // Two pairs are not enough for the buttons; the third one is.
    EXPECT_FALSE(w.Btn_Berechnen->isEnabled());
    AddPairs(w, {{"4", "5"}});
    EXPECT_TRUE(w.Btn_Berechnen->isEnabled());
    EXPECT_TRUE(w.Btn_Graph->isEnabled());
    EXPECT_EQ(Trim(w.Lb_XWerte->Items()[0]).toStdString(), "1.500000");
    EXPECT_EQ(StripBlanks(w.Ed_EingabeX->Text()).toStdString(), "0.000000");

    // Replace the selected y-value, delete the second x-value.
    w.Rg_Werte->SetItemIndex(1);
    w.Lb_YWerte->SetItemIndex(0);
    w.Ed_EingabeY->SetText(QStringLiteral("7.25"));
    test::Click(w, "Btn_Ersetzen");
    EXPECT_EQ(w.EnteredY.join(u'|').toStdString(), "7.25|3.000000|5.000000");
    w.Rg_Werte->SetItemIndex(0);
    w.Lb_XWerte->SetItemIndex(1);
    test::Click(w, "Btn_Loeschen");
    EXPECT_EQ(w.EnteredX.join(u'|').toStdString(), "1.500000|4.000000");
    EXPECT_EQ(w.Lb_XWerte->ItemIndex(), 0);
    EXPECT_EQ(w.Lbl_Links->Caption(), QStringLiteral("2"));
    EXPECT_FALSE(w.Btn_Berechnen->isEnabled()) << "unequal counts";

    test::Click(w, "Btn_Alles_Loesch");
    EXPECT_TRUE(w.EnteredX.isEmpty());
    EXPECT_TRUE(w.EnteredY.isEmpty());
    EXPECT_EQ(w.Lb_XWerte->Items().Count(), 0);
    EXPECT_EQ(w.Lbl_Rechts->Caption(), QStringLiteral("0"));
    EXPECT_FALSE(w.Btn_Alles_Loesch->isEnabled());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RegressionWindowTest, TheBuiltInExampleOfEachKind) {
    struct Case {
        const char* item;
        int kind;
        const char* function;
        const char* correlation;
    };
    // References: the centred least-squares formulas on the transformed pairs.
    const Case cases[] = {
        {"Beispiell11", 0, "Y = -0.893617*X+5.764539", "-0.381655"},
        {"Beispiel21", 3, "Y = 3.843146/X+1.583502", "0.360982"},
        {"Beispiel31", 5, "Y = 1.400367*SIN(X)+3.185715", "0.371235"},
    };
    RegressionWindow& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        test::Trigger(w, c.item);
        EXPECT_EQ(w.Lb_Regress_Art->ItemIndex(), c.kind);
        EXPECT_TRUE(w.Lbl_Regress->Visible());
        EXPECT_EQ(w.Lbl_Regress->Caption(), QString::fromLatin1(c.function));
        EXPECT_EQ(w.Lbl_Koeff->Caption(), QString::fromLatin1(c.correlation));
        EXPECT_EQ(w.Lbl_Links->Caption(), QStringLiteral("6"));
        EXPECT_EQ(w.EnteredX.size(), 6);
        EXPECT_EQ(w.EnteredX.first(), QStringLiteral("4.1"));
    }
    {
        test::ScopedDecimalSeparator comma(',');
        test::Trigger(w, "Beispiell11");
        EXPECT_EQ(w.Lbl_Regress->Caption(), QStringLiteral("Y = -0,893617*X+5,764539"));
        EXPECT_EQ(w.EnteredY.first(), QStringLiteral("2,1"));
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RegressionWindowTest, RefusedInputGivesItsMessageAndNoResult) {
    struct Case {
        const char* name;
        int kind;
        std::vector<std::pair<const char*, const char*>> pairs;
        int message;
    };
    const Case cases[] = {
        {"all x equal", 0, {{"2", "1"}, {"2", "2"}, {"2", "3"}}, 92},
        {"all y equal", 0, {{"1", "4"}, {"2", "4"}, {"3", "4"}}, 92},
        {"logarithmic with x = 0", 1, {{"1", "1"}, {"0", "2"}, {"2", "3"}}, 88},
        {"geometric with y < 0", 2, {{"1", "1"}, {"2", "-2"}, {"3", "3"}}, 89},
        {"reciprocal with x = 0", 3, {{"0", "1"}, {"2", "2"}, {"3", "3"}}, 90},
        {"exponential with y = 0", 4, {{"1", "0"}, {"2", "2"}, {"3", "3"}}, 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegressionWindow& w = Open();
        AddPairs(w, c.pairs);
        w.Lb_Regress_Art->SetItemIndex(c.kind);
        Messages();
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Messages(), std::vector<int>{c.message});
        EXPECT_FALSE(w.Lbl_Regress->Visible());
        EXPECT_FALSE(w.Lbl_Koeff->Visible());
        // The graph command meets the same input: one message, no graph window
        // (an unexpected modal window fails the test).
        test::Click(w, "Btn_Graph");
        EXPECT_EQ(Messages(), std::vector<int>{c.message});
        EXPECT_EQ(RegressionGraph, 0);
        w.Free();
        test::ProcessDeferredDeletes();
    }
}

// An empty field on Add or Replace is refused with message 128; the list
// gets no 0 in its place.
TEST_F(RegressionWindowTest, AnEmptyFieldIsRefusedOnAddAndReplace) {
    RegressionWindow& w = Open();
    Add(w, 0, QStringLiteral("2"));
    Add(w, 1, QString());
    Add(w, 0, QString());
    w.Lb_XWerte->SetItemIndex(0);
    w.Rg_Werte->SetItemIndex(0);
    w.Ed_EingabeX->SetText(QString());
    test::Click(w, "Btn_Ersetzen");
    EXPECT_EQ(Messages(), (std::vector<int>{128, 128, 128}));
    EXPECT_EQ(w.EnteredX, QStringList{QStringLiteral("2.000000")});
    EXPECT_TRUE(w.EnteredY.isEmpty());
    EXPECT_EQ(w.Lb_YWerte->count(), 0);
}

TEST_F(RegressionWindowTest, UnequalCountsGiveTheCountMessage) {
    RegressionWindow& w = Open();
    AddPairs(w, {{"1", "1"}, {"2", "2"}, {"3", "3"}});
    Add(w, 0, QStringLiteral("4"));
    w.ComputeRegression(false);
    EXPECT_EQ(Messages(), std::vector<int>{56});
    EXPECT_FALSE(w.Calculated);
    EXPECT_FALSE(w.Lbl_Regress->Visible());
}

// The graph of example 1: the six measured points as dots of the points
// colour, and the fitted line through the view in the pen of the topic.
TEST_F(RegressionWindowTest, TheGraphShowsThePointsUnderTheFittedLine) {
    RegressionWindow& w = Open();
    test::Trigger(w, "Beispiell11");
    FillColours[kFillRegressionPoints] = clLime;
    GraphStyles[kStyleRegression].Colors[0] = clRed;
    // The points inside the view (y up to 5) that lie off the line; (4.1, 2.1)
    // lies on it and is covered by the curve.
    const double x[] = {1.3, 1.2, 2.2}, y[] = {2.4, 1.6, 3.4};
    int probedPoints = 0, probedCurve = 0;
    double coefA = 0, coefB = 0;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        coefA = RegressionCoefA;
        coefB = RegressionCoefB;
        EXPECT_EQ(RegressionGraph, 1);
        EXPECT_EQ(graph.Caption().left(27).toStdString(), "Linear regression : f(x) = ");
        test::Snapshot(graph, QStringLiteral("graph"));
        Canvas& canvas = graph.PaintBox2Canvas();
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(canvas.Pixel(WorldToPlotX(x[k]), WorldToPlotY(y[k])), clLime);
            EXPECT_NE(canvas.Pixel(WorldToPlotX(x[k]) + 8, WorldToPlotY(y[k])), clLime) << "a dot of 6 pixels";
            ++probedPoints;
        }
        // The line y = -0.893617 x + 5.764539; it falls about five rows a column.
        for (double cx : {3.0, 6.0, 8.0, 10.0}) {
            SCOPED_TRACE(cx);
            const double cy = -0.893617 * cx + 5.764539;
            const int px = WorldToPlotX(cx), py = WorldToPlotY(cy);
            bool found = false;
            for (int dy = -4; dy <= 4; ++dy) found = found || canvas.Pixel(px, py + dy) == clRed;
            EXPECT_TRUE(found);
            // Nothing red far above or below the line.
            EXPECT_NE(canvas.Pixel(px, py - 20), clRed);
            EXPECT_NE(canvas.Pixel(px, py + 20), clRed);
            ++probedCurve;
        }
        graph.Close();
    });
    test::Click(w, "Btn_Graph");
    EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form2")});
    EXPECT_EQ(probedPoints, 3);
    EXPECT_EQ(probedCurve, 4);
    EXPECT_NEAR(coefA, -0.893617, 1e-6);
    EXPECT_NEAR(coefB, 5.764539, 1e-6);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(RegressionGraph, 0);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

// The exponential fit of the six example pairs, y = A*B^X: the caption of the
// graph window writes the model as the legend does. Reference from the
// least-squares line through (x, ln y): A = e^c = 4.890179, B = e^m = 0.824800.
TEST_F(RegressionWindowTest, TheExponentialCaptionWritesTheModelAsTheLegendDoes) {
    RegressionWindow& w = Open();
    test::Trigger(w, "Beispiell11");
    w.Lb_Regress_Art->SetItemIndex(4);
    QString caption, legend;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
        caption = graph.Caption();
        legend = RegressionLegendFunction(4, RegressionCoefA, RegressionCoefB);
        test::Snapshot(graph, QStringLiteral("exponential"));
        graph.Close();
    });
    test::Click(w, "Btn_Graph");
    EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form2")});
    EXPECT_EQ(caption, QStringLiteral("Exponential regression : f(x) = 4.89018*0.82480^X"));
    EXPECT_EQ(legend, QStringLiteral("4.89018*0.82480^X"));
    EXPECT_EQ(w.Lbl_Regress->Caption(), QStringLiteral("Y = 4.890179*0.824800^X"));
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RegressionWindowTest, FromTheMainMenuToTheGraphicExampleAndBack) {
    QString status;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form37"), [&](Form& form) {
        auto& w = static_cast<RegressionWindow&>(form);
        form.Repaint();
        status = Panel(1);
        test::Snapshot(w, QStringLiteral("topic-empty"));
        test::Trigger(w, "Beispiel32");
        test::Snapshot(w, QStringLiteral("topic-example3"));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    modal.Expect(QStringLiteral("Form2"), [](Form& graph) {
        EXPECT_EQ(RegressionGraph, 1);
        EXPECT_EQ(RadianMode, 1);
        EXPECT_EQ(graph.Caption().left(36), QStringLiteral("Trigonometrical regression : f(x) = "));
        test::Snapshot(graph, QStringLiteral("graph-example3"));
        graph.Close();
    });
    test::Trigger(*gMainWindow, "M_Regression");
    EXPECT_EQ(modal.Shown(), (std::vector<QString>{QStringLiteral("Form37"), QStringLiteral("Form2")}));
    EXPECT_EQ(status, QStringLiteral(" Regression"));
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gRegressionWindow, nullptr);
    EXPECT_EQ(RegressionGraph, 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
