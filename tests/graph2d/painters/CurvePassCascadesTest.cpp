// The cascades of the curve pass: the marks drawn before each curve and the
// figures of the curve loop run their records in the order the painter has
// always drawn them (later marks and figures draw over earlier ones and take
// the pen and brush they leave), and the topics that ask for the graph
// window's marker lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../GraphTestState.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "graph2d/painters/CurvePainter.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/painters/GraphMarks.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "platform/ui/Make.h"
#include "support/TestHooks.h"
#include "topics/algebra/RationalFunctionsWindow.h"
#include "topics/algebra/NewtonInterpolationWindow.h"
#include "topics/calculus/PiecewiseState.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/FourierSeriesWindow.h"
#include "topics/calculus/PiecewiseFunctionsWindow.h"
#include "topics/calculus/RootFindingWindow.h"
#include "topics/calculus/EquationsWindow.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {
namespace {

struct CascadeOrder {
    const char* cascade;
    GraphTopicPlaceOf placeOf;
    std::vector<std::string> names;
};

std::vector<std::string> NamesAt(GraphTopicPlaceOf placeOf) {
    std::vector<std::string> names;
    for (const GraphTopicRecord* topic : GraphTopicsAt(placeOf)) names.emplace_back(topic->Name);
    return names;
}

const std::vector<CascadeOrder>& CurvePassCascades() {
    static const std::vector<CascadeOrder> cascades = {
        {"Marks", &MarksPlaceOf, {
            "Piecewise defined functions (Form117)",
            "Tangent and normal (Form55)",
            "Equations of 2nd to 4th degree (Form107)",
            "Linear systems (Form94)",
            "Parabola - Straight line (Form80)",
            "Zero analysis (Form39)",
            "Intersection of functions (Form75)",
            "Marker lines and points of the graph window",
            "Rational functions (Form22)",
            "Newton interpolation (Form86)",
            "Derivatives (Form111)",
            "Polynomials I (Form297)",
        }},
        // A step that finishes the paint or ends the loop stops the later
        // ones: the first figure shown wins.
        {"Figure", &FigurePlaceOf, {
            "Series of measurements (Form179)",
            "Angles and triangles in a circle (Form71)",
            "Straight lines and vectors",
            "Vectorial linear combination",
            "Slope of a straight line",
            "Defined pairs (Form129)",
            "Tangent - Cotangent",
            "Sequences of numbers (Form124)",
            "Series (Form222)",
            "Calculation marks of the graph window",
            "Construction with objects and auxiliary lines",
            "Upper and lower sums (Form32)",
            "Circle - Straight line - Point (Form97)",
            "Integration methods (Form223)",
            "Direction fields (Form224)",
            "Circular section and segment (Form76)",
            "Ellipse - Regular polygon (Form70)",
            "Law of great numbers",
            "Regression (Form37)",
            "Quadrilaterals (Form74)",
            "Statistical analysis of measured values (Form304)",
            "Triangle graph (Form68, Form69)",
            "Sine - Cosine graphically",
            "Measured values (Form11)",
            "Binomial distribution (Form26)",
            "Hypergeometric distribution (Form29)",
            "Hypothesis test (Form220)",
            "Poisson distribution (Form28)",
            "Ellipse - Regular polygon (Form70): the polygon",
            "Pickers of the interactive modes",
            "Section Plane - Pyramid",
            "Section Plane - Cone",
            "Differential equation (Form116)",
            "Differential equation 2nd order (Form132)",
            "Differential equation system (Form133)",
            "Polygons (Form96)",
            "Affine maps (Form99)",
        }},
        {"ParameterCurves", &ParameterCurvesPlaceOf, {
            "Parametric and polar functions (Form20)",
            "Curve family (Form25)",
            "Conic sections: the curves (Form104, Form185, Form105)",
            "Conic sections: the overlays of the curve painter (Form104, Form185)",
        }},
    };
    return cascades;
}

TEST(CurvePassCascades, EachRunsItsRecordsInTheirFixedOrder) {
    for (const CascadeOrder& c : CurvePassCascades()) {
        SCOPED_TRACE(c.cascade);
        EXPECT_EQ(NamesAt(c.placeOf), c.names);
    }
}

// Two records at one place would run in the order they happen to register.
TEST(CurvePassCascades, NoTwoRecordsShareAPlace) {
    for (const CascadeOrder& c : CurvePassCascades()) {
        SCOPED_TRACE(c.cascade);
        std::vector<int> taken;
        for (const GraphTopicRecord* topic : RegisteredGraphTopics()) {
            const int at = c.placeOf(*topic);
            if (at == 0) continue;
            SCOPED_TRACE(topic->Name);
            EXPECT_EQ(std::count(taken.begin(), taken.end(), at), 0);
            taken.push_back(at);
        }
    }
}

// A routine without a place is never run, and a place without a routine runs nothing.
TEST(CurvePassCascades, EveryRoutineHasAPlace) {
    for (const GraphTopicRecord* topic : RegisteredGraphTopics()) {
        SCOPED_TRACE(topic->Name);
        EXPECT_EQ(topic->Marks.Draw != nullptr, topic->Marks.Place != 0);
        EXPECT_EQ(topic->Figure.Paint != nullptr, topic->Figure.Place != 0);
        EXPECT_EQ(topic->ParameterCurves.Paint != nullptr, topic->ParameterCurves.Place != 0);
    }
}

// Topic windows opened per case and freed after it, over an empty formula
// store (the windows with lists of stored formulas read it when they open).
class CurveTopicWindows : public test::GraphStateTest {
protected:
    void SetUp() override {
        test::GraphStateTest::SetUp();
        folder_.WriteFile(QStringLiteral("Formulas/fornorm.fxx"), QByteArray());
    }
    void TearDown() override {
        for (auto& free : frees_) free();
        frees_.clear();
        GraphStateTest::TearDown();
    }

public:
    template <class F>
    F& Open(F*& form) {
        CreateFormIfNeeded(form);
        F* made = form;
        frees_.push_back([made] { made->Free(); });
        return *made;
    }
    std::vector<std::function<void()>> frees_;
    test::TempProgramFolder folder_;
};

// Which open windows ask for the graph window's marker lines and points:
// the vertical lines for the function discussions, the horizontal lines and
// the points for the two function plotting windows.
TEST_F(CurveTopicWindows, TheOpenWindowsAskForTheirMarkerLines) {
    struct Case {
        const char* name;
        std::function<void(CurveTopicWindows&)> open;
        bool vertical, horizontal, p1, p2;
    };
    const std::vector<Case> cases = {
        {"no topic", [](CurveTopicWindows&) {}, false, false, false, false},
        {"functions I with point P2",
         [](CurveTopicWindows& t) {
             auto& f = t.Open(gFunctionsIWindow);
             f.Chb_P1->SetChecked(false);
             f.Chb_P2->SetChecked(true);
         },
         true, true, false, true},
        {"functions II", [](CurveTopicWindows& t) { t.Open(gFunctionsIIWindow); }, true, true, false, false},
        {"derivatives", [](CurveTopicWindows& t) { t.Open(gDifferentiationWindow); }, true, false, false, false},
        {"integral", [](CurveTopicWindows& t) { t.Open(gIntegralsWindow); }, true, false, false, false},
        {"integral in its mode",
         [](CurveTopicWindows& t) {
             t.Open(gIntegralsWindow);
             GraphMode = kModeIntegration;
         },
         false, false, false, false},
        {"intersection of functions", [](CurveTopicWindows& t) { t.Open(gEquationsWindow); }, true, false, false, false},
        {"zeros", [](CurveTopicWindows& t) { t.Open(gRootFindingWindow); }, true, false, false, false},
        {"rational functions", [](CurveTopicWindows& t) { t.Open(gRationalFunctionsWindow); }, true, false, false, false},
        {"newton interpolation", [](CurveTopicWindows& t) { t.Open(gNewtonInterpolationWindow); }, true, false, false, false},
        {"fourier synthesis",
         [](CurveTopicWindows& t) {
             auto& f = t.Open(gFourierSeriesWindow);
             f.Rb_Analyse = Make<RadioButton>(&f, "Rb_Analyse");
             f.Rb_Analyse->SetChecked(false);
         },
         false, false, false, false},
        {"fourier analysis",
         [](CurveTopicWindows& t) {
             auto& f = t.Open(gFourierSeriesWindow);
             f.Rb_Analyse = Make<RadioButton>(&f, "Rb_Analyse");
             f.Rb_Analyse->SetChecked(true);
         },
         true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        const CurveTopics t = CurrentCurveTopics();
        EXPECT_EQ(t.VerticalMarkerLines, c.vertical);
        EXPECT_EQ(t.HorizontalMarkerLines, c.horizontal);
        EXPECT_EQ(t.NamedPointP1, c.p1);
        EXPECT_EQ(t.NamedPointP2, c.p2);
        for (auto& free : frees_) free();
        frees_.clear();
        test::ResetGraphState();
    }
}

// The piecewise window hands the bounds of its pieces to the plotting loop
// in the plain graph mode, and the test's operating characteristic asks for
// its probability axes.
TEST_F(CurveTopicWindows, TheSnapshotCarriesThePiecesBoundsAndTheProbabilityAxes) {
    Open(gPiecewiseFunctionsWindow);
    PiecewiseLeftBounds = std::make_unique<QStringList>(QStringList{QStringLiteral("-1"), QStringLiteral("2")});
    PiecewiseRightBounds = std::make_unique<QStringList>(QStringList{QStringLiteral("1"), QStringLiteral("3")});
    CurveTopics t = CurrentCurveTopics();
    EXPECT_TRUE(t.PiecewisePieces);
    EXPECT_EQ(t.PieceLeftBounds, (QStringList{QStringLiteral("-1"), QStringLiteral("2")}));
    EXPECT_EQ(t.PieceRightBounds, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    GraphMode = kModePiecewiseFunctions;   // the mode draws the pieces itself
    t = CurrentCurveTopics();
    EXPECT_FALSE(t.PiecewisePieces);
    EXPECT_TRUE(t.PieceLeftBounds.isEmpty());
    PiecewiseLeftBounds.reset();
    PiecewiseRightBounds.reset();

    EXPECT_FALSE(CurrentCurveTopics().PercentAxes);
    HypothesisTestGraph = 1;
    EXPECT_TRUE(CurrentCurveTopics().PercentAxes);
}

}  // namespace
}  // namespace kv
