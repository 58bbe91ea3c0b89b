// The "General triangle" window opened from the main menu and driven as a
// user would: the examples, both input modes, the refusals, Delete, and the
// Graph with its figure probed by pixel and its value list read.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "ResultCaptions.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Bitmap.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/GeneralTriangleWindow.h"

namespace kv {
namespace {

constexpr TColor kPens[8] = {0x000001, 0x0000C0, 0x00C000, 0xC00000, 0xC0C000, 0x00C0C0, 0xC000C0, 0x808000};

bool ColourNear(const Canvas& canvas, double x, double y, TColor colour) {
    const int px = WorldToPlotX(x), py = WorldToPlotY(y);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (canvas.Pixel(px + dx, py + dy) == colour) return true;
    return false;
}

class GeneralTriangleWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        GeneralTriangleStored = {};
        saved_ = GraphStyles[15];
        for (int k = 0; k < 8; ++k) {
            GraphStyles[15].Colors[k] = kPens[k];
            GraphStyles[15].Styles[k] = 0;
            GraphStyles[15].Bold[k] = 0;
        }
    }
    void TearDown() override {
        GraphStyles[15] = saved_;
        MainWindowTest::TearDown();
    }
    // Opens the window from the Geometry menu, runs `steps`, closes it; a
    // graph window shown on the way goes to `graph`.
    void WithWindow(const std::function<void(GeneralTriangleWindow&)>& steps,
                    const std::function<void(GraphWindow&)>& graph = nullptr) {
        test::ModalScript modal;
        std::vector<QString> expected{QStringLiteral("Form69")};
        modal.Expect(QStringLiteral("Form69"), [&](Form& form) {
            steps(static_cast<GeneralTriangleWindow&>(form));
            if (gGeneralTriangleWindow) test::Click(*gGeneralTriangleWindow, "Btn_Fertig");
        });
        if (graph) {
            expected.push_back(QStringLiteral("Form2"));
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                EXPECT_EQ(TriangleGraph, 1);
                auto& g = static_cast<GraphWindow&>(form);
                g.Repaint();
                graph(g);
                g.Close();
            });
        }
        test::Trigger(*gMainWindow, "M_AllgDreieck");
        EXPECT_EQ(modal.Shown(), expected);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(TriangleGraph, 0);
        EXPECT_EQ(gGeneralTriangleWindow, nullptr);
    }
    std::vector<int> Messages() const { return boxes.Numbers(); }
    static QStringList LegendTexts() {
        QStringList lines;
        for (const LegendItem& item : CollectLegendItems()) lines << QString::number(item.Line) + u' ' + item.Text;
        return lines;
    }
    TopicGraphStyle saved_{};
};

// Every result label of the window.
std::vector<Label*> Results(const GeneralTriangleWindow& w) {
    return {w.Lbl_Umfang, w.Lbl_Flaeche, w.Lbl_Inkreis, w.Lbl_Umkreis, w.Lbl_MP_In, w.Lbl_MP_UM,
            w.Lbl_WH_A, w.Lbl_WH_B, w.Lbl_WH_C, w.Lbl_SH_A, w.Lbl_SH_B, w.Lbl_SH_C,
            w.Lbl_Ankr_A, w.Lbl_Ankr_B, w.Lbl_Ankr_C, w.Lbl_Ankr_AMP, w.Lbl_Ankr_BMP, w.Lbl_Ankr_CMP,
            w.Lbl_Hoehe_A, w.Lbl_Hoehe_B, w.Lbl_Hoehe_C};
}

// A result label's number (the tests run with a decimal point).
double Value(const Label* label) {
    bool ok = false;
    const double value = label->Caption().toDouble(&ok);
    EXPECT_TRUE(ok) << label->Caption().toStdString();
    return value;
}

TEST_F(GeneralTriangleWindowTest, TheNumericExamplesFillTheEditsAndResults) {
    QString status;
    WithWindow([&](GeneralTriangleWindow& w) {
        w.Repaint();
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("General triangle"));
        EXPECT_EQ(GraphStyleIndex, 15);
        EXPECT_TRUE(w.Rg_Linie_Winkel->Checked());
        EXPECT_FALSE(w.Btn_Punkte->Enabled());
        EXPECT_FALSE(w.Btn_Graph->Enabled());
        EXPECT_TRUE(w.Ausdrucken1->Enabled());

        // a = 5, c = 15, beta = 30: b = 10.9588 from the law of cosines,
        // alpha = 13.1869, gamma = 136.8131; the edits round them to three decimals.
        test::Trigger(w, "Beispiel1");
        const double b = std::sqrt(25.0 + 225 - 75 * std::sqrt(3.0));
        const double area = 5 * 15 * 0.5 / 2;
        EXPECT_EQ(Trim(w.Ed_b->Text()), QStringLiteral("10.959"));
        EXPECT_EQ(Trim(w.Ed_alpha->Text()), QStringLiteral("13.187"));
        EXPECT_EQ(Trim(w.Ed_Gamma->Text()), QStringLiteral("136.813"));
        EXPECT_NEAR(Value(w.Lbl_Flaeche), area, 1e-4);
        EXPECT_NEAR(Value(w.Lbl_Umfang), 20 + b, 1e-4);
        EXPECT_NEAR(Value(w.Lbl_Hoehe_A), 2 * area / 5, 1e-4);
        EXPECT_TRUE(w.Btn_Graph->Enabled());
        for (const Label* label : Results(w)) EXPECT_FALSE(label->Caption().isEmpty()) << label->objectName().toStdString();
        test::Snapshot(w, QStringLiteral("general-triangle-example-1"));

        // The points (-6|8), (10|0.5), (-1|0.5): base 11 on y = 0.5, height 7.5.
        test::Trigger(w, "Beispiel2");
        EXPECT_TRUE(w.Rg_Drei_Punkte->Checked());
        EXPECT_TRUE(w.Btn_Punkte->Enabled());
        EXPECT_FALSE(w.Btn_Linie->Enabled());
        EXPECT_TRUE(w.Ed_a->Text().isEmpty());
        EXPECT_EQ(Trim(w.Ed_B_Y->Text()), QStringLiteral("0.500"));
        EXPECT_NEAR(Value(w.Lbl_Flaeche), 41.25, 1e-4);
        EXPECT_NEAR(Value(w.Lbl_Hoehe_A), 2 * 41.25 / 11, 1e-4);   // onto a = BC

        test::Click(w, "Btn_Loeschen");
        for (const Label* label : Results(w)) EXPECT_TRUE(label->Caption().isEmpty());
        EXPECT_TRUE(w.Ed_A_X->Text().isEmpty());
    });
    EXPECT_EQ(status, QStringLiteral(" General triangle"));
    EXPECT_TRUE(boxes.Shown().empty());
}

// The 3-4-5 triangle: the centres and exradii as the window writes them.
TEST_F(GeneralTriangleWindowTest, CentresAndExradiiOfTheThreeFourFiveTriangle) {
    WithWindow([&](GeneralTriangleWindow& w) {
        w.Ed_a->SetText(QStringLiteral("3"));
        w.Ed_b->SetText(QStringLiteral("4"));
        w.Ed_c->SetText(QStringLiteral("5"));
        test::Click(w, "Btn_Linie");
        EXPECT_EQ(w.Lbl_MP_In->Caption(), QStringLiteral("(3.000/1.000)"));
        EXPECT_EQ(w.Lbl_MP_UM->Caption(), QStringLiteral("(2.500/0.000)"));
        EXPECT_EQ(w.Lbl_Ankr_AMP->Caption(), QStringLiteral("(6.000/2.000)"));
        EXPECT_EQ(w.Lbl_Ankr_BMP->Caption(), QStringLiteral("(-1.000/3.000)"));
        EXPECT_EQ(w.Lbl_Ankr_CMP->Caption(), QStringLiteral("(2.000/-6.000)"));
        EXPECT_EQ(w.Lbl_Ankr_A->Caption(), QStringLiteral("2.000"));
        EXPECT_EQ(w.Lbl_Ankr_B->Caption(), QStringLiteral("3.000"));
        EXPECT_EQ(w.Lbl_Ankr_C->Caption(), QStringLiteral("6.000"));
        EXPECT_EQ(Trim(w.Ed_Gamma->Text()), QStringLiteral("90.000"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// Every result of the 3-4-5 triangle under the captions a user reads beside
// it. By hand, with A(0|0), B(5|0), C(3.2|2.4) and the right angle at C:
// incentre (a·A + b·B + c·C)/(a + b + c) = (3|1); circumcentre the middle of
// the hypotenuse (2.5|0); excentres (6|2), (-1|3), (2|-6) opposite A, B, C;
// bisectors on a, b, c: sqrt(bc((b+c)^2 - a^2))/(b+c) = 4.21637 and likewise
// 3.35410, 2.42437; medians on a, b, c: sqrt(2b^2 + 2c^2 - a^2)/2 = 4.27200,
// 3.60555, 2.5; altitudes 2·6/a = 4, 2·6/b = 3, 2·6/c = 2.4; exradii
// 6/(s - a) = 2, 6/(s - b) = 3, 6/(s - c) = 6.
TEST_F(GeneralTriangleWindowTest, EachValueStandsUnderTheCaptionsThatNameIt) {
    WithWindow([&](GeneralTriangleWindow& w) {
        w.Ed_a->SetText(QStringLiteral("3"));
        w.Ed_b->SetText(QStringLiteral("4"));
        w.Ed_c->SetText(QStringLiteral("5"));
        test::Click(w, "Btn_Linie");
        test::Snapshot(w, QStringLiteral("three-four-five"));
        const struct {
            const Label* label;
            const char* row;
            const char* column;
            double value;       // a number within 5e-4, or
            const char* text;   // a point as written
        } cases[] = {
            {w.Lbl_Umfang, "Perimeter p:", "", 12, nullptr},
            {w.Lbl_Flaeche, "Area A:", "", 6, nullptr},
            {w.Lbl_Inkreis, "Inradius r:", "", 1, nullptr},
            {w.Lbl_Umkreis, "Circumradius R:", "", 2.5, nullptr},
            {w.Lbl_MP_In, "Incentre I:", "", 0, "(3.000/1.000)"},
            {w.Lbl_MP_UM, "Circumcentre O:", "", 0, "(2.500/0.000)"},
            {w.Lbl_WH_A, "Bisectors:", "of side a", 4.21637, nullptr},
            {w.Lbl_WH_B, "Bisectors:", "of side b", 3.35410, nullptr},
            {w.Lbl_WH_C, "Bisectors:", "of side c", 2.42437, nullptr},
            {w.Lbl_SH_A, "Medians:", "of side a", 4.27200, nullptr},
            {w.Lbl_SH_B, "Medians:", "of side b", 3.60555, nullptr},
            {w.Lbl_SH_C, "Medians:", "of side c", 2.5, nullptr},
            {w.Lbl_Ankr_A, "Exradius:", "of side a", 2, nullptr},
            {w.Lbl_Ankr_B, "Exradius:", "of side b", 3, nullptr},
            {w.Lbl_Ankr_C, "Exradius:", "of side c", 6, nullptr},
            {w.Lbl_Ankr_AMP, "Excentres:", "of side a", 0, "(6.000/2.000)"},
            {w.Lbl_Ankr_BMP, "Excentres:", "of side b", 0, "(-1.000/3.000)"},
            {w.Lbl_Ankr_CMP, "Excentres:", "of side c", 0, "(2.000/-6.000)"},
            {w.Lbl_Hoehe_A, "Altitudes:", "of side a", 4, nullptr},
            {w.Lbl_Hoehe_B, "Altitudes:", "of side b", 3, nullptr},
            {w.Lbl_Hoehe_C, "Altitudes:", "of side c", 2.4, nullptr},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label->objectName().toStdString());
            EXPECT_EQ(test::RowCaption(*c.label), QString::fromLatin1(c.row));
            EXPECT_EQ(test::ColumnCaption(*c.label), QString::fromLatin1(c.column));
            if (c.text) EXPECT_EQ(c.label->Caption(), QString::fromLatin1(c.text));
            else EXPECT_NEAR(static_cast<double>(StrToFloat(Trim(c.label->Caption()))), c.value, 5e-4);
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(GeneralTriangleWindowTest, RefusalsShowTheirMessagesAndNeverANumberThatIsNone) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> edits;
        bool points;
        int message;
    };
    const Case cases[] = {
        {{{"Ed_a", "3"}, {"Ed_b", "4"}}, false, 95},
        {{{"Ed_a", "3"}, {"Ed_b", "4"}, {"Ed_c", "5"}, {"Ed_alpha", "30"}}, false, 96},
        {{{"Ed_alpha", "100"}, {"Ed_Beta", "81"}, {"Ed_a", "3"}}, false, 97},
        {{{"Ed_alpha", "60"}, {"Ed_Beta", "60"}, {"Ed_Gamma", "60"}}, false, 98},
        {{{"Ed_a", "1"}, {"Ed_b", "1"}, {"Ed_c", "5"}}, false, 99},
        {{{"Ed_a", "1"}, {"Ed_b", "5"}, {"Ed_alpha", "30"}}, false, 99},
        {{{"Ed_A_X", "0"}, {"Ed_A_Y", "0"}, {"Ed_B_X", "1"}, {"Ed_B_Y", "0"}, {"Ed_C_X", "2"}, {"Ed_C_Y", "0"}}, true, 100},
        {{{"Ed_A_X", "1"}, {"Ed_A_Y", "1"}, {"Ed_B_X", "1"}, {"Ed_B_Y", "1"}, {"Ed_C_X", "4"}, {"Ed_C_Y", "2"}}, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::size_t before = boxes.Shown().size();
        WithWindow([&](GeneralTriangleWindow& w) {
            // A solved triangle first: each refusal clears its results.
            test::Trigger(w, "Beispiel1");
            if (c.points) w.Rg_Drei_Punkte->SetChecked(true);
            test::Click(w, "Btn_Loeschen");
            for (const auto& [name, text] : c.edits)
                w.findChild<MaskEdit*>(QString::fromLatin1(name))->SetText(QString::fromLatin1(text));
            test::Click(w, c.points ? "Btn_Punkte" : "Btn_Linie");
            EXPECT_FALSE(w.ComputationValid);
            for (const Label* label : Results(w)) EXPECT_TRUE(label->Caption().isEmpty());
            EXPECT_FALSE(w.Btn_Graph->Enabled());
            // The edits keep what was typed.
            for (const auto& [name, text] : c.edits)
                EXPECT_EQ(w.findChild<MaskEdit*>(QString::fromLatin1(name))->Text(), QString::fromLatin1(text));
        });
        const std::vector<int> shown = Messages();
        EXPECT_EQ(std::vector<int>(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end()),
                  std::vector<int>{c.message});
    }
}

TEST_F(GeneralTriangleWindowTest, ModesSwitchWithTheEditsAndAnEmptyCoordinateIsZero) {
    WithWindow([&](GeneralTriangleWindow& w) {
        test::Trigger(w, "Beispiel1");
        // A click into a point edit switches to the points and empties the elements.
        test::Click(w, "Ed_A_X");
        EXPECT_TRUE(w.Rg_Drei_Punkte->Checked());
        EXPECT_TRUE(w.Ed_a->Text().isEmpty());
        EXPECT_TRUE(w.Lbl_Umfang->Caption().isEmpty());
        EXPECT_FALSE(w.Btn_Graph->Enabled());
        EXPECT_FALSE(w.Btn_Linie->Enabled());
        // A(0|0) left empty, B(4|0), C(0|3).
        w.Ed_B_X->SetText(QStringLiteral("4"));
        w.Ed_C_Y->SetText(QStringLiteral("3"));
        test::Click(w, "Btn_Punkte");
        EXPECT_EQ(Trim(w.Ed_A_X->Text()), QStringLiteral("0.000"));
        EXPECT_EQ(Trim(w.Ed_B_Y->Text()), QStringLiteral("0.000"));
        EXPECT_NEAR(Value(w.Lbl_Inkreis), 1, 1e-9);
        EXPECT_TRUE(w.Btn_Graph->Enabled());
        // A click into an element edit switches back and empties the points.
        test::Click(w, "Ed_b");
        EXPECT_TRUE(w.Rg_Linie_Winkel->Checked());
        EXPECT_TRUE(w.Ed_B_X->Text().isEmpty());

        test::Click(w, "Chb_Ankreise");
        EXPECT_FALSE(w.Chb_HL->isHidden());
        test::Click(w, "Chb_HL");
        test::Click(w, "Chb_Ankreise");
        EXPECT_TRUE(w.Chb_HL->isHidden());
        EXPECT_FALSE(w.Chb_HL->Checked());
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// Enter walks through the twelve edits; leaving the elements for the points
// and coming back switches the mode.
TEST_F(GeneralTriangleWindowTest, EnterMovesOnAndSwitchesTheMode) {
    WithWindow([&](GeneralTriangleWindow& w) {
        w.Ed_a->SetText(QStringLiteral("3"));
        w.Ed_Gamma->setFocus();
        QTest::keyClick(w.Ed_Gamma, Qt::Key_Return);
        EXPECT_TRUE(w.Rg_Drei_Punkte->Checked());
        EXPECT_TRUE(w.Btn_Punkte->Enabled());
        EXPECT_FALSE(w.Ed_a->Text().isEmpty());   // the elements stay
        w.Ed_C_X->SetText(QStringLiteral("5"));
        w.Ed_C_Y->setFocus();
        QTest::keyClick(w.Ed_C_Y, Qt::Key_Return);
        EXPECT_TRUE(w.Rg_Linie_Winkel->Checked());
        EXPECT_TRUE(w.Ed_C_X->Text().isEmpty());
    });
}

// The layouts of "Examples II" show the first graphical example.
TEST_F(GeneralTriangleWindowTest, AGraphLayoutShowsTheFirstGraphicalExample) {
    QStringList items;
    WithWindow([&](GeneralTriangleWindow& w) {
                   EXPECT_TRUE(w.GraphLayout21->Enabled());
                   test::Trigger(w, "GraphLayout21");
               },
               [&](GraphWindow&) { items = *GraphItemList; });
    EXPECT_EQ(items, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_DOUBLE_EQ(GeneralTriangleX[1], 12);
}

// The 3-4-5 triangle A(0|0), B(5|0), C(3.2|2.4) with every special line on.
TEST_F(GeneralTriangleWindowTest, EverySpecialLineOn) {
    QStringList items;
    WithWindow([&](GeneralTriangleWindow& w) {
                   const std::pair<MaskEdit*, const char*> edits[] = {{w.Ed_a, "3"}, {w.Ed_b, "4"}, {w.Ed_c, "5"}};
                   for (const auto& [edit, text] : edits) edit->SetText(QString::fromLatin1(text));
                   test::Click(w, "Btn_Linie");
                   for (const char* box : {"Chb_W", "Chb_S", "Chb_In", "Chb_Um", "Chb_H", "Chb_M", "Chb_Ankreise"})
                       test::Click(w, box);
                   test::Click(w, "Btn_Graph");
               },
               [&](GraphWindow& graph) {
                   items = *GraphItemList;
                   const Canvas& canvas = graph.PaintBox2Canvas();
                   EXPECT_TRUE(ColourNear(canvas, 2.5, 2.5, kPens[4]));   // top of the circumcircle
                   EXPECT_TRUE(ColourNear(canvas, 3.2, 1.2, kPens[5]));   // altitude from C
                   EXPECT_TRUE(ColourNear(canvas, 8, 2, kPens[7]));       // excircle opposite A, centre (6|2)
                   test::Snapshot(graph, QStringLiteral("general-triangle-all-lines"));
               });
    EXPECT_EQ(items.size(), 8);
}

// With a decimal comma the point example is typed and shown with commas.
TEST_F(GeneralTriangleWindowTest, TheDecimalCommaIsUsedThroughout) {
    test::ScopedDecimalSeparator comma(u',');
    WithWindow([&](GeneralTriangleWindow& w) {
        test::Trigger(w, "Beispiel2");
        EXPECT_EQ(Trim(w.Ed_B_Y->Text()), QStringLiteral("0,500"));
        EXPECT_EQ(w.Lbl_Flaeche->Caption(), QStringLiteral("41,25"));
        EXPECT_TRUE(w.Lbl_MP_In->Caption().contains(u','));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// Example 1 graphically: a = 8, c = 12, beta = 80 with bisectors, medians and
// the incircle: A(0|0), B(12|0), C above AB.
TEST_F(GeneralTriangleWindowTest, TheFirstGraphicalExampleDrawsItsLinesAndCircle) {
    const double pi = std::acos(-1.0);
    const double b = std::sqrt(64.0 + 144 - 192 * std::cos(80 * pi / 180));
    const double alpha = std::acos((b * b + 144 - 64) / (24 * b));
    const double cx = b * std::cos(alpha), cy = b * std::sin(alpha);
    const double s = (8 + b + 12) / 2, r = 12 * cy / 2 / s;
    const double ix = (8 * 0 + b * 12 + 12 * cx) / (2 * s);
    QStringList items;
    WithWindow([&](GeneralTriangleWindow& w) { test::Trigger(w, "Beispiel3"); },
               [&](GraphWindow& graph) {
                   items = *GraphItemList;
                   EXPECT_DOUBLE_EQ(GeneralTriangleX[1], 12);
                   EXPECT_NEAR(GeneralTriangleX[2], cx, 1e-9);
                   EXPECT_NEAR(GeneralTriangleY[2], cy, 1e-9);
                   const Canvas& canvas = graph.PaintBox2Canvas();
                   EXPECT_TRUE(ColourNear(canvas, 6, 0, kPens[0]));             // side c
                   EXPECT_TRUE(ColourNear(canvas, ix, r + r, kPens[3]));       // top of the incircle
                   EXPECT_TRUE(ColourNear(canvas, (6 + cx) / 2, cy / 2, kPens[2]));   // median from C
                   EXPECT_FALSE(ColourNear(canvas, cx, cy / 2, kPens[5]));      // no altitudes
                   test::Snapshot(graph, QStringLiteral("general-triangle-graph"));
               });
    EXPECT_EQ(items, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

// Example 3 graphically shows the values of the points mode in the legend.
TEST_F(GeneralTriangleWindowTest, TheLegendListsTheWindowsValues) {
    QStringList lines;
    QString area;
    WithWindow([&](GeneralTriangleWindow& w) {
                   test::Trigger(w, "Beispiel4");
                   area = w.Lbl_Flaeche->Caption();
               },
               [&](GraphWindow&) { lines = LegendTexts(); });
    for (const char* key : {"0 Triangle", "1 Bisectors", "2 Medians", "3 Incircle", "4 Circumcircle",
                            "5 Point A (-4.000/6.000)", "6 Point B (6.000/1.000)", "7 Point C (-1.000/-4.000)"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(key))) << key;
    // Twice the area of (-4|6), (6|1), (-1|-4) by the cross product is 85.
    EXPECT_TRUE(area.startsWith(QStringLiteral("42.5")));
    EXPECT_TRUE(lines.contains(QStringLiteral("20 Area A = ") + area));
}

// Example 4 graphically keeps the zero of A and draws the excircles.
TEST_F(GeneralTriangleWindowTest, TheFourthGraphicalExampleKeepsTheZeroAndDrawsTheExcircles) {
    QStringList items;
    QString ax;
    WithWindow([&](GeneralTriangleWindow& w) {
                   test::Trigger(w, "Beispiel6");
                   ax = Trim(w.Ed_A_X->Text());
                   EXPECT_FALSE(w.Chb_HL->isHidden());
               },
               [&](GraphWindow&) { items = *GraphItemList; });
    EXPECT_EQ(ax, QStringLiteral("0.000"));
    EXPECT_EQ(items, (QStringList{QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7")}));
}

// The print preview of each input mode: the inputs it was given by, then the
// results as the window shows them, one page under the title.
struct PrintedExample {
    const char* Example;
    std::vector<const char*> Inputs;   // the lines of the inputs, in order
    std::vector<const char*> Absent;   // lines of the other input mode
};

const PrintedExample kPrintedExamples[] = {
    {"Beispiel1",
     {"Side a: 5.000", "Side b: 10.959", "Side c: 15.000", "Angle alpha: 13.187\u00B0", "Angle beta: 30.000\u00B0",
      "Angle gamma: 136.813\u00B0"},
     {"Point A : ("}},
    {"Beispiel2", {"Point A : (-6.000/8.000)", "Point B : (10.000/0.500)", "Point C : (-1.000/0.500)"},
     {"Side a: ", "Angle alpha: "}},
};

// a = b = 600000 and gamma = 120 typed as a user types them: c = a sqrt 3 =
// 1039230.485 needs seven places where its field has six, so the field
// stays empty (message 81) beside alpha = beta = 30 and the perimeter label
// 2a + c = 2239230.48454; the printout prints the side so, and a Calculate
// from c, alpha and beta finds two values, not a side of 103923.485.
TEST_F(GeneralTriangleWindowTest, ASideTheFieldCannotHoldIsShownNowhere) {
    WithWindow([&](GeneralTriangleWindow& w) {
        test::TypeInto(w, "Ed_a", QStringLiteral("600000"));
        test::TypeInto(w, "Ed_b", QStringLiteral("600000"));
        test::TypeInto(w, "Ed_Gamma", QStringLiteral("120"));
        test::Click(w, "Btn_Linie");
        EXPECT_EQ(Messages(), std::vector<int>{81});
        const std::pair<const MaskEdit*, const char*> shown[] = {
            {w.Ed_a, "600000.000"}, {w.Ed_b, "600000.000"}, {w.Ed_c, ""},
            {w.Ed_alpha, "30.000"},  {w.Ed_Beta, "30.000"},   {w.Ed_Gamma, "120.000"},
        };
        for (const auto& [edit, text] : shown)
            EXPECT_EQ(Trim(edit->Text()), QString::fromLatin1(text)) << edit->objectName().toStdString();
        EXPECT_EQ(w.Lbl_Umfang->Caption(), QStringLiteral("2239230.48454"));
        EXPECT_TRUE(w.Btn_Graph->Enabled());

        test::PreviewCapture capture;
        test::Trigger(w, "Ausdrucken1");
        ASSERT_EQ(capture.documents.size(), 1u);
        test::ExpectInOrder(capture.documents[0].TextsOf(QStringLiteral("QRLabel2")),
                            {QStringLiteral(" Side a: 600000.000"), QStringLiteral(" Side c: "),
                             QStringLiteral(" Angle gamma: 120.000\u00B0"),
                             QStringLiteral(" Perimeter p: 2239230.48454")});

        for (const char* name : {"Ed_a", "Ed_b", "Ed_Gamma"}) test::TypeInto(w, name, QString());
        test::Click(w, "Btn_Linie");
        EXPECT_EQ(Messages(), (std::vector<int>{81, 95}));
        EXPECT_EQ(w.Ed_c->Text(), QString());
        EXPECT_EQ(w.Lbl_Umfang->Caption(), QString());
        EXPECT_FALSE(w.Btn_Graph->Enabled());
    });
}

TEST_F(GeneralTriangleWindowTest, PrintPreviewListsTheInputsAndResultsOfEachInputMode) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    for (const PrintedExample& c : kPrintedExamples) {
        SCOPED_TRACE(c.Example);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("triangle.pdf"));
        test::PreviewShown shown;
        QStringList expected;
        for (const char* line : c.Inputs) expected << QString::fromUtf8(line);
        WithWindow([&](GeneralTriangleWindow& w) {
            test::Trigger(w, c.Example);
            // Results are copied as the labels show them.
            const std::pair<const char*, const Label*> results[] = {
                {"Area A: ", w.Lbl_Flaeche},          {"Perimeter p: ", w.Lbl_Umfang},
                {"Inradius r: ", w.Lbl_Inkreis},      {"Circumradius R: ", w.Lbl_Umkreis},
                {"Incentre I", w.Lbl_MP_In},          {"Circumcentre O", w.Lbl_MP_UM},
                {"Bisector on side a ba: ", w.Lbl_WH_A}, {"Bisector on side c bc: ", w.Lbl_WH_C},
                {"Median on side a ma: ", w.Lbl_SH_A},  {"Median on side b mb: ", w.Lbl_SH_B},
                {"Altitude on a ha: ", w.Lbl_Hoehe_A}, {"Altitude on c hc: ", w.Lbl_Hoehe_C},
            };
            for (const auto& [name, label] : results) {
                ASSERT_FALSE(label->Caption().isEmpty()) << name;
                expected << (QString::fromLatin1(name) + label->Caption()).simplified() +
                                (label == w.Lbl_Flaeche ? QStringLiteral(" SU") : QString());
            }
            shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                            QStringLiteral("preview-") + QLatin1String(c.Example));
        });
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 1);
        const QStringList lines = test::PdfPageLines(pdf, 1);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), QStringLiteral("General triangle"));
        qsizetype at = 0;
        for (const QString& line : expected) {
            const qsizetype found = lines.indexOf(line, at);
            EXPECT_GE(found, at) << line.toStdString();
            if (found >= 0) at = found;
        }
        for (const char* absent : c.Absent)
            for (const QString& line : lines) EXPECT_FALSE(line.startsWith(QString::fromUtf8(absent))) << line.toStdString();
        EXPECT_EQ(lines.last(), QStringLiteral("Page : 1"));
    }
}

}  // namespace
}  // namespace kv
