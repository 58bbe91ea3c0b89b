// What the graph styles and the scaling settings dialogs learn of the open
// topic windows: each window sets its own facts and no other's, the switches
// come from the right controls, and each layout row finds the items of its
// own window.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "../../topics/calculus/FunctionsIFixture.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopics.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/PolynomialEquationsWindow.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/SecondOrderOdeWindow.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/RationalFunctionsWindow.h"
#include "topics/algebra/DirectionFieldsWindow.h"
#include "topics/algebra/PolynomialsIWindow.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/algebra/NewtonInterpolationWindow.h"
#include "topics/algebra/PolynomialFunctionsWindow.h"
#include "topics/algebra/CramersRuleWindow.h"
#include "topics/calculus/IntegralStyleSwitches.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/FourierSeriesWindow.h"
#include "topics/calculus/PiecewiseFunctionsWindow.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/IntegrationMethodsWindow.h"
#include "topics/calculus/TaylorSeriesWindow.h"
#include "topics/calculus/HarmonicSynthesisWindow.h"
#include "topics/calculus/CurveFamiliesWindow.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/RootFindingWindow.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/calculus/EquationsWindow.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"
#include "topics/conics/CircleLinePointWindow.h"
#include "topics/geometry/EllipsePolygonStyleSwitches.h"
#include "topics/geometry/QuadrilateralStyleSwitches.h"
#include "topics/geometry/TriangleStyleSwitches.h"
#include "topics/geometry/RightTriangleWindow.h"
#include "topics/geometry/GeneralTriangleWindow.h"
#include "topics/geometry/EllipsePolygonWindow.h"
#include "topics/geometry/CircleAnglesWindow.h"
#include "topics/geometry/QuadrilateralWindow.h"
#include "topics/geometry/CircularSectionWindow.h"
#include "topics/geometry/PolygonsWindow.h"
#include "topics/geometry/AffineMapsWindow.h"
#include "topics/numbers/DefinedPairsStyleSwitches.h"
#include "topics/numbers/NumberSequencesWindow.h"
#include "topics/numbers/DefinedPairsDialog.h"
#include "topics/numbers/NumberSeriesWindow.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/MeasurementSeriesWindow.h"
#include "topics/stochastics/HypothesisTestWindow.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/PoissonDistributionWindow.h"
#include "topics/stochastics/HypergeometricDistributionWindow.h"
#include "topics/stochastics/NormalDistributionWindow.h"
#include "topics/stochastics/CorrelationWindow.h"
#include "topics/stochastics/RegressionWindow.h"
#include "topics/stochastics/ContinuousDistributionsWindow.h"

namespace kv {
namespace {

// Topic windows opened per case and freed after it, in a program folder
// that "Mathematical functions I" can open in.
class StyleTopicWindows : public test::FunctionsITest {
protected:
    // Frees what is still open before the base fixture is taken down. This matters when an ASSERT
    // leaves a test body early, because the CloseAll at the end of that round is then skipped.
    void TearDown() override {
        CloseAll();
        FunctionsITest::TearDown();
    }

public:
    // Takes the global form pointer by reference, so that creating the form also sets the global
    // through which the code under test finds the window. It is public because the openers are
    // lambdas and free functions that get the fixture as an argument.
    template <class F>
    F& Open(F*& form) {
        CreateFormIfNeeded(form);
        // The closure keeps its own copy of the pointer, so freeing the form does not depend on
        // what the global holds by then.
        F* made = form;
        frees_.push_back([made] { made->Free(); });
        return *made;
    }
    // Clearing the list makes a second call harmless: TearDown calls this again after a test has
    // already closed its windows, and then finds nothing to free.
    void CloseAll() {
        for (auto& free : frees_) free();
        frees_.clear();
        // Some cases set these two globals by hand, and no form resets them here. Left at 1,
        // EllipseGraph from the ellipse case would turn up as EllipseShown in the polygon case
        // that follows.
        EllipseGraph = RegularPolygonGraph = 0;
    }

    // One closure for each call of Open. Closures are stored because the forms have different
    // types and share this list.
    std::vector<std::function<void()>> frees_;
};

using Opener = std::function<void(StyleTopicWindows&)>;

// Captures the global pointer itself and not its value: while a case table is being built the
// window does not exist yet, and the pointer is filled only when the opener runs.
template <class F>
Opener Opens(F*& form) {
    return [&form](StyleTopicWindows& t) { t.Open(form); };
}

// One row of the table below: how to open a window, and the registered record that has to report
// it as open.
struct OpenFlagCase {
    const char* name;
    Opener open;
    const char* record;   // the name of the window's record
};

// The registered record of that name.
const GraphTopicRecord& Record(const char* name) {
    // Compares the characters, since two equal literals from different source files need not share
    // an address.
    for (const GraphTopicRecord* record : RegisteredGraphTopics())
        if (std::string_view(record->Name) == name) return *record;
    // ADD_FAILURE marks the test as failed but does not leave the function, so some record must
    // still be returned. The first one serves for that, which presupposes that at least one record
    // is registered.
    ADD_FAILURE() << "no record " << name;
    return *RegisteredGraphTopics().front();
}

TEST_F(StyleTopicWindows, EachOpenWindowSetsOnlyItsOwnFlag) {
    // The record names must match the registered ones character by character, otherwise Record
    // reports a failure. The shared record "Triangle graph (Form68, Form69)" has no row here: it
    // is open for either triangle window and would break the rule of one flag for one window. The
    // switch test below covers it.
    const std::vector<OpenFlagCase> cases = {
        {"functions I", Opens(gFunctionsIWindow), "Functions I (Form1)"},
        {"polynomials I", Opens(gPolynomialsIWindow), "Polynomials I (Form297)"},
        {"newton", Opens(gNewtonInterpolationWindow), "Newton interpolation (Form86)"},
        {"polynomial division", Opens(gPolynomialFunctionsWindow), "Polynomial division (Form87)"},
        {"linear systems", Opens(gCramersRuleWindow), "Linear systems (Form94)"},
        {"differential equation", Opens(gFirstOrderOdeWindow), "Differential equation (Form116)"},
        {"second order", Opens(gSecondOrderOdeWindow), "Differential equation 2nd order (Form132)"},
        {"equation system", Opens(gOdeSystemWindow), "Differential equation system (Form133)"},
        {"rational functions", Opens(gRationalFunctionsWindow), "Rational functions (Form22)"},
        {"direction fields", Opens(gDirectionFieldsWindow), "Direction fields (Form224)"},
        {"equations", Opens(gPolynomialEquationsWindow), "Equations of 2nd to 4th degree (Form107)"},
        {"parabola and line", Opens(gParabolaLineWindow), "Parabola - Straight line (Form80)"},
        {"functions II", Opens(gFunctionsIIWindow), "Functions II (Form10)"},
        {"parametric", Opens(gParametricFunctionsWindow), "Parametric and polar functions (Form20)"},
        {"derivatives", Opens(gDifferentiationWindow), "Derivatives (Form111)"},
        {"integral", Opens(gIntegralsWindow), "Integral (Form108)"},
        {"tangent and normal", Opens(gTangentNormalWindow), "Tangent and normal (Form55)"},
        {"intersection", Opens(gEquationsWindow), "Intersection of functions (Form75)"},
        {"zeros", Opens(gRootFindingWindow), "Zero analysis (Form39)"},
        {"fourier", Opens(gFourierSeriesWindow), "Fourier series (Form115)"},
        {"harmonic synthesis", Opens(gHarmonicSynthesisWindow), "Harmonic synthesis (Form241)"},
        {"taylor", Opens(gTaylorSeriesWindow), "Taylor series (Form240)"},
        {"sums", Opens(gUpperLowerSumsWindow), "Upper and lower sums (Form32)"},
        {"integration methods", Opens(gIntegrationMethodsWindow), "Integration methods (Form223)"},
        {"curve family", Opens(gCurveFamiliesWindow), "Curve family (Form25)"},
        {"piecewise", Opens(gPiecewiseFunctionsWindow), "Piecewise defined functions (Form117)"},
        {"circle, line and point", Opens(gCircleLinePointWindow), "Circle - Straight line - Point (Form97)"},
        {"conics with midpoint formula", Opens(gMidpointConicWindow), "Conic sections with midpoint formula (Form104)"},
        {"axis-parallel conics", Opens(gAxisParallelConicWindow), "Conic sections in axis-parallel position (Form185)"},
        {"angles in a circle", Opens(gCircleAnglesWindow), "Angles and triangles in a circle (Form71)"},
        {"right triangle", Opens(gRightTriangleWindow), "Right-angled triangle (Form68)"},
        {"general triangle", Opens(gGeneralTriangleWindow), "General triangle (Form69)"},
        {"ellipse and polygon", Opens(gEllipsePolygonWindow), "Ellipse - Regular polygon (Form70)"},
        {"circle section", Opens(gCircularSectionWindow), "Circular section and segment (Form76)"},
        {"quadrilaterals", Opens(gQuadrilateralWindow), "Quadrilaterals (Form74)"},
        {"polygons", Opens(gPolygonsWindow), "Polygons (Form96)"},
        {"affine maps", Opens(gAffineMapsWindow), "Affine maps (Form99)"},
        {"defined pairs", Opens(gDefinedPairsDialog), "Defined pairs (Form129)"},
        {"sequences", Opens(gNumberSequencesWindow), "Sequences of numbers (Form124)"},
        {"series", Opens(gNumberSeriesWindow), "Series (Form222)"},
        {"measured values", Opens(gMeasuredValuesWindow), "Measured values (Form11)"},
        {"measured values II", Opens(gCorrelationWindow), "Statistical analysis of measured values (Form304)"},
        {"series of measurements", Opens(gMeasurementSeriesWindow), "Series of measurements (Form179)"},
        {"binomial", Opens(gBinomialDistributionWindow), "Binomial distribution (Form26)"},
        {"poisson", Opens(gPoissonDistributionWindow), "Poisson distribution (Form28)"},
        {"hypergeometric", Opens(gHypergeometricDistributionWindow), "Hypergeometric distribution (Form29)"},
        {"hypothesis test", Opens(gHypothesisTestWindow), "Hypothesis test (Form220)"},
        {"normal distribution", Opens(gNormalDistributionWindow), "Normal distribution (Form30)"},
        {"regression", Opens(gRegressionWindow), "Regression (Form37)"},
        {"distribution functions", Opens(gContinuousDistributionsWindow), "Distribution functions (Form91)"},
    };
    // Collected before any window opens, so that each window is checked against the records of all
    // the rows and not just against its own.
    std::vector<const GraphTopicRecord*> flags;
    for (const auto& c : cases) flags.push_back(&Record(c.record));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        // The snapshot has to be taken anew after each opening, as it describes the windows open
        // at the moment of the call.
        const StyleTopics topics = CurrentStyleTopics();
        // Records are told apart by address. That works because Record hands out the registered
        // object itself, so the same name leads to the same address each time.
        for (const GraphTopicRecord* flag : flags) EXPECT_EQ(topics.Topics.Open(*flag), flag == &Record(c.record));
        // Keeps one window open at a time; a window left over from the round before would show up
        // as a second open flag.
        CloseAll();
    }
    // Here all registered records are asked, including those without a row in the table, to see
    // that closing takes every flag back.
    const StyleTopics none = CurrentStyleTopics();
    for (const GraphTopicRecord* record : RegisteredGraphTopics())
        EXPECT_FALSE(none.Topics.Open(*record)) << "no window open: " << record->Name;
}

// Makes a control of the wanted type on the form and sets its state. The cases store the result in
// the window's own member, so the snapshot, which reads the switches through that member, sees
// exactly the state chosen here.
template <class B>
B* Control(Form& form, const char* name, bool checked) {
    auto* control = Make<B>(&form, name);
    control->SetChecked(checked);
    return control;
}

// A page control with two pages, the given one (1 or 2) active.
QTabWidget* Pages(Form& form, int active) {
    // The page control gets the form's client area as its parent, and Qt deletes a child widget
    // together with its parent. No case has to free it.
    auto* pages = new QTabWidget(form.Client());
    for (int i = 1; i <= 2; ++i) pages->addTab(new QWidget, QStringLiteral("TabSheet%1").arg(i));
    // Callers count pages from 1, Qt counts them from 0: page 2 becomes index 1.
    pages->setCurrentIndex(active - 1);
    return pages;
}

// One situation of the switch test: what is opened and set, which records must then count as open,
// and a check of the switch values.
struct SwitchCase {
    const char* name;
    Opener open;
    std::vector<const char*> openRecords;   // the records whose window counts as open
    // Checks the switches the window's record put into the snapshot.
    std::function<void(const StyleTopics&)> expect;
};

// These names serve twice, to look up a record and to list the records expected to be open, so
// both uses stay in step.
constexpr const char* kIntegral = "Integral (Form108)";
constexpr const char* kRightTriangle = "Right-angled triangle (Form68)";
constexpr const char* kGeneralTriangle = "General triangle (Form69)";
// A record that two windows share. Each triangle case therefore expects two open records, the
// window's own and this one.
constexpr const char* kTriangleGraph = "Triangle graph (Form68, Form69)";
constexpr const char* kEllipsePolygon = "Ellipse - Regular polygon (Form70)";
constexpr const char* kQuadrilaterals = "Quadrilaterals (Form74)";
constexpr const char* kDefinedPairs = "Defined pairs (Form129)";

// Builds the check for one case. The type of the expected values also selects which switches Find
// looks for, so passing the wrong struct type looks for the wrong switches. The values are copied
// into the closure and outlive the call.
template <class T>
std::function<void(const StyleTopics&)> Expect(const char* record, T values) {
    return [record, values](const StyleTopics& t) {
        const T* put = t.Topics.Find<T>(Record(record));
        // Guards the dereference below. The ASSERT leaves just this lambda, so the loop over the
        // cases goes on and still closes the windows.
        ASSERT_NE(put, nullptr);
        // Compares the whole struct: a switch that a case does not name has to be at its default,
        // so one that is wrongly on is noticed as well.
        EXPECT_TRUE(*put == values);
    };
}

// Buttons count from 1 and the entries from 0, so button 6 sets entry 5. A button of 0 must not be
// passed, since the unsigned subtraction would wrap round to a huge index.
DefinedPairsStyleSwitches Representation(std::size_t button) {
    DefinedPairsStyleSwitches v;
    v.Representation[button - 1] = true;
    return v;
}

// The switches are read from the controls that choose them, and only while
// their window is open.
TEST_F(StyleTopicWindows, TheSwitchesComeFromTheirWindowsControls) {
    // The expected structs name just the switches that are on; the others keep their defaults. The
    // cases mostly come in pairs with opposite settings, so that a switch stuck at one value fails
    // in one of them.
    const std::vector<SwitchCase> cases = {
        {"integral on its explicit page",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(gIntegralsWindow);
             // The member is replaced after the window has opened and before the snapshot is
             // taken, so the snapshot reads the page chosen here.
             f.PageControl1 = Pages(f, 1);
         },
         {kIntegral}, Expect(kIntegral, IntegralStyleSwitches{.ExplicitPage = true})},
        {"integral on its polar page",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(gIntegralsWindow);
             // With the second page active ExplicitPage is off, which leaves the struct entirely
             // at its defaults.
             f.PageControl1 = Pages(f, 2);
         },
         {kIntegral}, Expect(kIntegral, IntegralStyleSwitches{})},
        {"filled right triangle",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(gRightTriangleWindow);
             f.Chb_Color = Control<CheckBox>(f, "Chb_Color", true);
         },
         {kRightTriangle, kTriangleGraph}, Expect(kRightTriangle, TriangleStyleSwitches{.Filled = true})},
        {"general triangle without fill",
         [](StyleTopicWindows& t) {
             // The box is unchecked, yet the switches must still be found: an open window without
             // fill gives a struct of defaults, whereas a closed one gives no struct at all.
             auto& f = t.Open(gGeneralTriangleWindow);
             f.Chb_Color = Control<CheckBox>(f, "Chb_Color", false);
         },
         {kGeneralTriangle, kTriangleGraph}, Expect(kGeneralTriangle, TriangleStyleSwitches{})},
        {"filled general triangle",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(gGeneralTriangleWindow);
             f.Chb_Color = Control<CheckBox>(f, "Chb_Color", true);
         },
         {kGeneralTriangle, kTriangleGraph}, Expect(kGeneralTriangle, TriangleStyleSwitches{.Filled = true})},
        {"ellipse shown, polygon fill on",
         [](StyleTopicWindows& t) {
             // Three sources meet here: the radio buttons give the chosen figure, the check boxes
             // the fills, and the globals what is shown. Chb_Color belongs to the ellipse and
             // Chb_Fuell to the polygon, so with the ellipse chosen just PolygonFilled is on among
             // the fills.
             auto& f = t.Open(gEllipsePolygonWindow);
             f.Rb_Ellipse = Control<RadioButton>(f, "Rb_Ellipse", true);
             f.Rb_N_Eck = Control<RadioButton>(f, "Rb_N_Eck", false);
             f.Chb_Color = Control<CheckBox>(f, "Chb_Color", false);
             f.Chb_Fuell = Control<CheckBox>(f, "Chb_Fuell", true);
             EllipseGraph = 1;
         },
         {kEllipsePolygon},
         Expect(kEllipsePolygon,
                EllipsePolygonStyleSwitches{.EllipseChosen = true, .PolygonFilled = true, .EllipseShown = true})},
        {"polygon shown, ellipse fill on",
         [](StyleTopicWindows& t) {
             // The mirror image of the case before, with each control and global the other way
             // round. Mixing up the two check boxes or the two globals would fail in both cases.
             auto& f = t.Open(gEllipsePolygonWindow);
             f.Rb_Ellipse = Control<RadioButton>(f, "Rb_Ellipse", false);
             f.Rb_N_Eck = Control<RadioButton>(f, "Rb_N_Eck", true);
             f.Chb_Color = Control<CheckBox>(f, "Chb_Color", true);
             f.Chb_Fuell = Control<CheckBox>(f, "Chb_Fuell", false);
             RegularPolygonGraph = 1;
         },
         {kEllipsePolygon},
         Expect(kEllipsePolygon,
                EllipsePolygonStyleSwitches{.PolygonChosen = true, .EllipseFilled = true, .PolygonShown = true})},
        {"ellipse graph without its window",
         [](StyleTopicWindows&) { EllipseGraph = RegularPolygonGraph = 1; }, {},
         [](const StyleTopics& t) {
             // Both globals are 1 but no window is open, so no switches may be found: the globals
             // count only together with their window.
             EXPECT_EQ(t.Topics.Find<EllipsePolygonStyleSwitches>(Record(kEllipsePolygon)), nullptr);
         }},
        {"trapezoid",
         [](StyleTopicWindows& t) {
             // Filled is expected although the case touches no fill control; it comes from the
             // state in which the window opens.
             auto& f = t.Open(gQuadrilateralWindow);
             f.RG_Trapez->SetChecked(true);   // the window's own button: the rectangle's goes off
         },
         {kQuadrilaterals}, Expect(kQuadrilaterals, QuadrilateralStyleSwitches{.TrapezoidChosen = true, .Filled = true})},
        {"deltoid beside an unchecked rectangle",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(gQuadrilateralWindow);
             // The rectangle is the choice the window opens with, so it is set off explicitly.
             // Otherwise the deltoid would not be the one kind of quadrilateral chosen.
             f.RG_Rechteck = Control<RadioButton>(f, "RG_Rechteck", false);
             f.RG_Drachen = Control<RadioButton>(f, "RG_Drachen", true);
         },
         {kQuadrilaterals}, Expect(kQuadrilaterals, QuadrilateralStyleSwitches{.DeltoidChosen = true, .Filled = true})},
        {"pairs by their sixth representation",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(gDefinedPairsDialog);
             // Set off explicitly, because the expected value has a single entry on, entry 5 for
             // the sixth button.
             f.Rb_1 = Control<RadioButton>(f, "Rb_1", false);
             f.Rb_6 = Control<RadioButton>(f, "Rb_6", true);
         },
         {kDefinedPairs}, Expect(kDefinedPairs, Representation(6))},
        {"pairs by their tenth representation",
         [](StyleTopicWindows& t) {
             // The highest number tried, and the one button here with two digits in its name:
             // button 10 must lead to entry 9.
             auto& f = t.Open(gDefinedPairsDialog);
             f.Rb_1 = Control<RadioButton>(f, "Rb_1", false);
             f.Rb_10 = Control<RadioButton>(f, "Rb_10", true);
         },
         {kDefinedPairs}, Expect(kDefinedPairs, Representation(10))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        const StyleTopics topics = CurrentStyleTopics();
        // Goes through all registered records, so a window that opens a record its case does not
        // list fails too. For the case with an empty list this means that nothing at all may be
        // open.
        for (const GraphTopicRecord* record : RegisteredGraphTopics()) {
            // An empty list makes any_of false, which is just what the case without a window
            // needs.
            const bool expected = std::any_of(c.openRecords.begin(), c.openRecords.end(),
                                              [&](const char* name) { return std::string_view(name) == record->Name; });
            EXPECT_EQ(topics.Topics.Open(*record), expected) << record->Name;
        }
        c.expect(topics);
        CloseAll();
    }
}

// Ties a section name to the window whose menu items the row with that section must deliver.
struct LayoutRowCase {
    const char16_t* section;   // the row's Col.ini section
    Opener open;
    // A function and not a pointer, because the window's global is still null while the table is
    // built; reading its member at that time would go through a null pointer. It is called only
    // after the window has been opened.
    std::function<const QObject*()> firstItem;   // the open window's "Graph - Layout 1"
};

// Each row of the layout table hands over the items of its own window while
// it is open, and no row hands over a closed window's.
TEST_F(StyleTopicWindows, EachLayoutRowFindsTheItemsOfItsOwnWindow) {
    // The windows keep their layout items in different ways, some in single members such as
    // GraphLayout11 and others in the array GraphLayouts. Each row names the member that holds the
    // first item, so the test does not depend on the layout table for it.
    const std::vector<LayoutRowCase> cases = {
        {u"U1", Opens(gFunctionsIWindow), [] { return gFunctionsIWindow->M_Layout1; }},
        {u"U39", Opens(gRootFindingWindow), [] { return gRootFindingWindow->GraphLayout11; }},
        {u"UKD", Opens(gDifferentiationWindow), [] { return gDifferentiationWindow->GraphLayouts[0]; }},
        {u"U68", Opens(gRightTriangleWindow), [] { return gRightTriangleWindow->GraphLayout11; }},
        {u"U70", Opens(gEllipsePolygonWindow), [] { return gEllipsePolygonWindow->GraphLayout11; }},
        {u"U108", Opens(gIntegralsWindow), [] { return gIntegralsWindow->GraphLayouts[0]; }},
        {u"U75", Opens(gEquationsWindow), [] { return gEquationsWindow->GraphLayout11; }},
        {u"U11", Opens(gMeasuredValuesWindow), [] { return gMeasuredValuesWindow->GraphLayouts[0]; }},
        {u"U26", Opens(gBinomialDistributionWindow), [] { return gBinomialDistributionWindow->GraphLayouts[0]; }},
        {u"U28", Opens(gPoissonDistributionWindow), [] { return gPoissonDistributionWindow->GraphLayouts[0]; }},
        {u"U29", Opens(gHypergeometricDistributionWindow), [] { return gHypergeometricDistributionWindow->GraphLayouts[0]; }},
        {u"U37", Opens(gRegressionWindow), [] { return gRegressionWindow->GraphLayouts[0]; }},
        {u"U91", Opens(gContinuousDistributionsWindow), [] { return gContinuousDistributionsWindow->GraphLayouts[0]; }},
        {u"U220", Opens(gHypothesisTestWindow), [] { return gHypothesisTestWindow->GraphLayouts[0]; }},
        {u"U107", Opens(gPolynomialEquationsWindow), [] { return gPolynomialEquationsWindow->GraphLayouts[0]; }},
    };
    // With no window open each row must answer with null items. The call has to cope with a null
    // form pointer, and the result is worked out anew at each call.
    for (const GraphLayoutTopic& row : GraphLayoutTopics()) EXPECT_EQ(row.items()[0], nullptr);
    for (const auto& c : cases) {
        // Turned into a QString so that sections are compared by their text; comparing the
        // char16_t pointers would compare addresses.
        const QString section = QString::fromUtf16(c.section);
        SCOPED_TRACE(section.toStdString());
        c.open(*this);
        // Fixes the reference first: were it null, the comparison with the row's first item could
        // succeed on two null pointers.
        ASSERT_NE(c.firstItem(), nullptr);
        int found = 0;
        for (const GraphLayoutTopic& row : GraphLayoutTopics()) {
            const TopicItems<4> items = row.items();
            // Rows of other sections must not deliver anything while this window is open. Their
            // first item stands for all four, and continue keeps them out of the count.
            if (QString::fromUtf16(row.section) != section) {
                EXPECT_EQ(items[0], nullptr) << QString::fromUtf16(row.section).toStdString();
                continue;
            }
            // Counts the rows with this section. Without the count, a section missing from the
            // table would pass unnoticed, as none of the checks below would run for it.
            ++found;
            // Compares addresses: the row has to hand over the open window's own menu item, not
            // one that merely looks the same.
            EXPECT_EQ(items[0], c.firstItem());
            // All four layout items must be there, so a row that fills just its first entry fails
            // here.
            for (const QObject* item : items) EXPECT_NE(item, nullptr);
        }
        // 0 would mean that the section has no row, 2 that it is listed twice.
        EXPECT_EQ(found, 1);
        // Closes this window before the next one opens, since the next round expects null from
        // this window's row.
        CloseAll();
    }
}

}  // namespace
}  // namespace kv
