// The twelve examples of the "Quadrilateral" window: the values it shows, the
// display switches the graphical ones set, and the corners they hand to the
// graph window. The expected values come from the figures' corners (python3:
// distances, the shoelace area and the angle of the diagonals' directions),
// not from the window's formulas.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <array>
#include <vector>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/forms/FormHelpers.h"
#include "core/forms/NumberFieldText.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/geometry/QuadrilateralWindow.h"

namespace kv {
namespace {

struct Shown {
    const char* control;   // an edit (three decimals) or a result label (five)
    double value;
};

struct Example {
    const char* item;
    int kind;                                       // rectangle, parallelogram, trapezoid, deltoid
    std::vector<Shown> shown;
    std::vector<std::array<double, 2>> corners;     // handed to the graph window; none: no graph
    int showText;                                   // GraphShowText while the graph is open
};

// values, fill, points, diagonals, all
constexpr std::array<bool, 5> kPlain{false, true, true, false, false};
constexpr std::array<bool, 5> kMarked{true, false, false, false, true};

const std::vector<Example>& Examples() {
    static const std::vector<Example> examples = {
        {"Beispiel1", 0, {{"Lbl_Diag_E", 10}, {"Lbl_Diag_F", 10}, {"Lbl_Flaeche", 48}, {"LbL_Umfang", 28}}, {}, 0},
        {"Beispiel3", 0,
         {{"Lbl_Diag_E", 8.94427191}, {"Lbl_Diag_F", 8.94427191}, {"Lbl_Flaeche", 32}, {"LbL_Umfang", 24}},
         {{{0, 0}, {0, 8}, {4, 8}, {4, 0}}}, 0},
        {"Beispiel2Rechteckgraphisch1", 0,
         {{"Lbl_Diag_E", 10}, {"Lbl_Diag_F", 10}, {"Lbl_Flaeche", 48}, {"LbL_Umfang", 28}},
         {{{0, 0}, {0, 6}, {8, 6}, {8, 0}}}, 1},
        {"Beispiel2", 1,
         {{"Ed_3", 5.19615242}, {"Ed_Diag_E", 7.21110255}, {"Ed_Diag_F", 5.29150262}, {"Lbl_Hb", 1.73205081},
          {"Lbl_Flaeche", 10.3923048}, {"LbL_Umfang", 16}, {"Lbl_DiagWinkel", 33.0044916}},
         {}, 0},
        {"Beispiel4", 1,
         {{"Ed_3", 7.51754097}, {"Ed_Diag_E", 14.7892942}, {"Ed_Diag_F", 10.4535533}, {"Lbl_Hb", 9.39692621},
          {"Lbl_Flaeche", 75.1754097}, {"LbL_Umfang", 36}, {"Lbl_DiagWinkel", 76.5346088}},
         {{{0, 0}, {2.73616115, 7.51754097}, {12.7361611, 7.51754097}, {10, 0}}}, 0},
        {"Beispiel2ParallGraph", 1,
         {{"Ed_3", 3.5}, {"Ed_Diag_E", 16.4390862}, {"Ed_Diag_F", 5.26843843}, {"Lbl_Hb", 5}, {"Lbl_Flaeche", 35},
          {"LbL_Umfang", 34}, {"Lbl_DiagWinkel", 53.9239884}},
         {{{0, 0}, {6.06217783, 3.5}, {16.0621778, 3.5}, {10, 0}}}, 1},
        {"BeispielParallelogrammnumerisch1", 2,
         {{"Lbl_Diag_E", 14.1891422}, {"Lbl_Diag_F", 8.40799624}, {"Lbl_Flaeche", 59.5}, {"LbL_Umfang", 34.920899},
          {"Lbl_DiagWinkel", 85.9206482}},
         {}, 0},
        {"BeispielTrapezgraphisch1", 2,
         {{"Lbl_Diag_E", 10.0665255}, {"Lbl_Diag_F", 11.21774}, {"Lbl_Flaeche", 56}, {"LbL_Umfang", 30.6345498},
          {"Lbl_DiagWinkel", 82.6667057}},
         {{{0, 0}, {1.23428886, 7}, {7.23428886, 7}, {10, 0}}}, 0},
        // side c reaches beyond the foot of the leg d
        {"Beispiel2Trapezgraphisch1", 2,
         {{"Lbl_Diag_E", 11.9800399}, {"Lbl_Diag_F", 5.89001844}, {"Lbl_Flaeche", 35}, {"LbL_Umfang", 26.7649502},
          {"Lbl_DiagWinkel", 82.7596343}},
         {{{0, 0}, {2.88675135, 5}, {10.8867513, 5}, {6, 0}}}, 1},
        {"BeispielDrachenvierecknumerisch1", 3,
         {{"Lbl_Diag_E", 17.6946498}, {"Lbl_Diag_F", 3.10582854}, {"Lbl_Flaeche", 27.4782741}, {"LbL_Umfang", 36},
          {"Lbl_DiagWinkel", 90}},
         {}, 0},
        {"BeispielDrachenviereckgraphisch1", 3,
         {{"Lbl_Diag_E", 19.1203265}, {"Lbl_Diag_F", 5}, {"Lbl_Flaeche", 47.8008162}, {"LbL_Umfang", 40},
          {"Lbl_DiagWinkel", 90}},
         {{{0, 0}, {4.33012702, -2.5}, {19.1203265, 0}, {4.33012702, 2.5}}}, 0},
        {"Beispiel2Drachenviereckgraphisch1", 3,
         {{"Lbl_Diag_E", 12.4230497}, {"Lbl_Diag_F", 12.8557522}, {"Lbl_Flaeche", 79.8538242}, {"LbL_Umfang", 36},
          {"Lbl_DiagWinkel", 90}},
         {{{0, 0}, {7.66044443, -6.4278761}, {12.4230497, 0}, {7.66044443, 6.4278761}}}, 1},
    };
    return examples;
}

class QuadrilateralExamples : public test::GraphWindowTest {
protected:
    void TearDown() override {
        if (gQuadrilateralWindow) gQuadrilateralWindow->Free();
        test::ProcessDeferredDeletes();
        ExampleRunning = 0;
        GraphWindowTest::TearDown();
    }
};

TEST_F(QuadrilateralExamples, ShowTheirValuesAndHandTheirCornersToTheGraph) {
    for (const Example& e : Examples()) {
        SCOPED_TRACE(e.item);
        CreateFormIfNeeded(gQuadrilateralWindow);
        gQuadrilateralWindow->Show();
        QuadrilateralWindow& w = *gQuadrilateralWindow;
        const bool graph = !e.corners.empty();
        std::array<double, 4> x{}, y{};
        int showText = -1, graphs = 0;
        test::ModalScript modal;
        if (graph) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                QCoreApplication::processEvents();
                x = QuadrilateralArrayA;
                y = QuadrilateralArrayB;
                showText = GraphShowText;
                ++graphs;
                form.Close();
            });
        }
        test::Trigger(w, e.item);
        test::ProcessDeferredDeletes();
        RadioButton* kinds[] = {w.RG_Rechteck, w.RG_Parallel, w.RG_Trapez, w.RG_Drachen};
        EXPECT_TRUE(kinds[e.kind]->Checked());
        for (const Shown& s : e.shown) {
            SCOPED_TRACE(s.control);
            QWidget* control = w.findChild<QWidget*>(QString::fromLatin1(s.control));
            ASSERT_NE(control, nullptr);
            const auto* edit = qobject_cast<MaskEdit*>(control);
            QString text = edit ? edit->Text() : static_cast<Label*>(control)->Caption();
            text.remove(u'\u00B0');
            long double v = 0;
            ASSERT_TRUE(TryStrToFloat(StripBlanks(text), v)) << text.toStdString();
            // to the last digit shown: three decimals in an edit, five in a label
            EXPECT_NEAR(static_cast<double>(v), s.value, edit ? 5.1e-4 : 5.1e-6) << text.toStdString();
        }
        EXPECT_EQ(graphs, graph ? 1 : 0);
        if (graph) {
            EXPECT_EQ(showText, e.showText);
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_NEAR(x[k], e.corners[k][0], 1e-7) << "corner " << k;
                EXPECT_NEAR(y[k], e.corners[k][1], 1e-7) << "corner " << k;
            }
            const std::array<bool, 5> switches{w.Chb_Werte->Checked(), w.Chb_Color->Checked(), w.Chb_Punkt->Checked(),
                                               w.Chb_Diag->Checked(), w.Chb_Alles->Checked()};
            EXPECT_EQ(switches, e.showText ? kMarked : kPlain);
            EXPECT_EQ(ExampleRunning, 0);   // the graph window clears it
        }
        gQuadrilateralWindow->Free();
        test::ProcessDeferredDeletes();
    }
}

// The numerical parallelogram example turns "Show values" on and leaves the
// example flags set for the next graph window, which it does not open.
TEST_F(QuadrilateralExamples, NumericalParallelogramSetsTheFlags) {
    CreateFormIfNeeded(gQuadrilateralWindow);
    gQuadrilateralWindow->Show();
    gQuadrilateralWindow->Chb_Werte->SetChecked(false);
    ExampleRunning = 0;
    GraphShowText = 0;
    test::Trigger(*gQuadrilateralWindow, "Beispiel2");
    EXPECT_TRUE(gQuadrilateralWindow->Chb_Werte->Checked());
    EXPECT_EQ(ExampleRunning, 1);
    EXPECT_EQ(GraphShowText, 1);
}

}  // namespace
}  // namespace kv
