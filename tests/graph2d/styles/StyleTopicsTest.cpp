// What the graph styles and the scaling settings dialogs learn of the open
// topic windows: each window sets its own facts and no other's, the switches
// come from the right controls, and each layout row finds the items of its
// own window.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <functional>
#include <vector>

#include "../../topics/calculus/FunctionsIFixture.h"
#include "topics/calculus/Unit1.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/StyleTopics.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/Unit107.h"
#include "topics/algebra/Unit116.h"
#include "topics/algebra/Unit132.h"
#include "topics/algebra/Unit133.h"
#include "topics/algebra/Unit22.h"
#include "topics/algebra/Unit224.h"
#include "topics/algebra/Unit297.h"
#include "topics/algebra/Unit80.h"
#include "topics/algebra/Unit86.h"
#include "topics/algebra/Unit87.h"
#include "topics/algebra/Unit94.h"
#include "topics/calculus/Unit10.h"
#include "topics/calculus/Unit108.h"
#include "topics/calculus/Unit111.h"
#include "topics/calculus/Unit115.h"
#include "topics/calculus/Unit117.h"
#include "topics/calculus/Unit20.h"
#include "topics/calculus/Unit223.h"
#include "topics/calculus/Unit240.h"
#include "topics/calculus/Unit241.h"
#include "topics/calculus/Unit25.h"
#include "topics/calculus/Unit32.h"
#include "topics/calculus/Unit39.h"
#include "topics/calculus/Unit55.h"
#include "topics/calculus/Unit75.h"
#include "topics/conics/Unit104.h"
#include "topics/conics/Unit185.h"
#include "topics/conics/Unit97.h"
#include "topics/geometry/Unit68.h"
#include "topics/geometry/Unit69.h"
#include "topics/geometry/Unit70.h"
#include "topics/geometry/Unit71.h"
#include "topics/geometry/Unit74.h"
#include "topics/geometry/Unit76.h"
#include "topics/geometry/Unit96.h"
#include "topics/geometry/Unit99.h"
#include "topics/numbers/Unit124.h"
#include "topics/numbers/Unit129.h"
#include "topics/numbers/Unit222.h"
#include "topics/stochastics/Unit11.h"
#include "topics/stochastics/Unit179.h"
#include "topics/stochastics/Unit220.h"
#include "topics/stochastics/Unit26.h"
#include "topics/stochastics/Unit28.h"
#include "topics/stochastics/Unit29.h"
#include "topics/stochastics/Unit30.h"
#include "topics/stochastics/Unit304.h"
#include "topics/stochastics/Unit37.h"
#include "topics/stochastics/Unit91.h"

namespace kv {
namespace {

// Topic windows opened per case and freed after it, in a program folder
// that "Mathematical functions I" can open in.
class StyleTopicWindows : public test::FunctionsITest {
protected:
    void TearDown() override {
        CloseAll();
        FunctionsITest::TearDown();
    }

public:
    template <class F>
    F& Open(F*& form) {
        CreateFormIfNeeded(form);
        F* made = form;
        frees_.push_back([made] { made->Free(); });
        return *made;
    }
    void CloseAll() {
        for (auto& free : frees_) free();
        frees_.clear();
        EllipseGraph = RegularPolygonGraph = 0;
    }

    std::vector<std::function<void()>> frees_;
};

using Opener = std::function<void(StyleTopicWindows&)>;

template <class F>
Opener Opens(F*& form) {
    return [&form](StyleTopicWindows& t) { t.Open(form); };
}

struct OpenFlagCase {
    const char* name;
    Opener open;
    bool StyleTopics::*flag;
};

TEST_F(StyleTopicWindows, EachOpenWindowSetsOnlyItsOwnFlag) {
    using S = StyleTopics;
    const std::vector<OpenFlagCase> cases = {
        {"functions I", Opens(Form1), &S::FunctionsI},
        {"polynomials I", Opens(Form297), &S::PolynomialsI},
        {"newton", Opens(Form86), &S::Newton},
        {"polynomial division", Opens(Form87), &S::PolynomialDivision},
        {"linear systems", Opens(Form94), &S::LinearSystems},
        {"differential equation", Opens(Form116), &S::FirstOrderEquation},
        {"second order", Opens(Form132), &S::SecondOrderEquation},
        {"equation system", Opens(Form133), &S::EquationSystem},
        {"rational functions", Opens(Form22), &S::RationalFunctions},
        {"direction fields", Opens(Form224), &S::DirectionFields},
        {"equations", Opens(Form107), &S::Equations},
        {"parabola and line", Opens(Form80), &S::ParabolaLine},
        {"functions II", Opens(Form10), &S::FunctionsII},
        {"parametric", Opens(Form20), &S::Parametric},
        {"derivatives", Opens(Form111), &S::Derivatives},
        {"integral", Opens(Form108), &S::Integral},
        {"tangent and normal", Opens(Form55), &S::TangentNormal},
        {"intersection", Opens(Form75), &S::Intersection},
        {"zeros", Opens(Form39), &S::Zeros},
        {"fourier", Opens(Form115), &S::Fourier},
        {"harmonic synthesis", Opens(Form241), &S::HarmonicSynthesis},
        {"taylor", Opens(Form240), &S::Taylor},
        {"sums", Opens(Form32), &S::Sums},
        {"integration methods", Opens(Form223), &S::IntegrationMethods},
        {"curve family", Opens(Form25), &S::CurveFamily},
        {"piecewise", Opens(Form117), &S::Piecewise},
        {"circle, line and point", Opens(Form97), &S::CircleLinePoint},
        {"conics with midpoint formula", Opens(Form104), &S::MidpointConics},
        {"axis-parallel conics", Opens(Form185), &S::AxisParallelConics},
        {"angles in a circle", Opens(Form71), &S::CircleAngles},
        {"right triangle", Opens(Form68), &S::RightTriangle},
        {"general triangle", Opens(Form69), &S::GeneralTriangle},
        {"ellipse and polygon", Opens(Form70), &S::EllipsePolygon},
        {"circle section", Opens(Form76), &S::CircleSection},
        {"quadrilaterals", Opens(Form74), &S::Quadrilaterals},
        {"polygons", Opens(Form96), &S::Polygons},
        {"affine maps", Opens(Form99), &S::AffineMaps},
        {"defined pairs", Opens(Form129), &S::DefinedPairs},
        {"sequences", Opens(Form124), &S::Sequences},
        {"series", Opens(Form222), &S::Series},
        {"measured values", Opens(Form11), &S::MeasuredValues},
        {"measured values II", Opens(Form304), &S::MeasuredValuesII},
        {"series of measurements", Opens(Form179), &S::MeasurementSeries},
        {"binomial", Opens(Form26), &S::Binomial},
        {"poisson", Opens(Form28), &S::Poisson},
        {"hypergeometric", Opens(Form29), &S::Hypergeometric},
        {"hypothesis test", Opens(Form220), &S::HypothesisTest},
        {"normal distribution", Opens(Form30), &S::NormalDistribution},
        {"regression", Opens(Form37), &S::Regression},
        {"distribution functions", Opens(Form91), &S::DistributionFunctions},
    };
    std::vector<bool S::*> flags;
    for (const auto& c : cases) flags.push_back(c.flag);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        const StyleTopics topics = CurrentStyleTopics();
        for (auto flag : flags) EXPECT_EQ(topics.*flag, flag == c.flag);
        CloseAll();
    }
    EXPECT_TRUE(CurrentStyleTopics() == StyleTopics{}) << "no window open";
}

template <class B>
B* Control(Form& form, const char* name, bool checked) {
    auto* control = Make<B>(&form, name);
    control->SetChecked(checked);
    return control;
}

// A page control with two pages, the given one (1 or 2) active.
QTabWidget* Pages(Form& form, int active) {
    auto* pages = new QTabWidget(form.Client());
    for (int i = 1; i <= 2; ++i) pages->addTab(new QWidget, QStringLiteral("TabSheet%1").arg(i));
    pages->setCurrentIndex(active - 1);
    return pages;
}

struct SwitchCase {
    const char* name;
    Opener open;
    std::function<void(StyleTopics&)> expect;   // besides the window's open flag
    bool StyleTopics::*flag;
};

// The switches are read from the controls that choose them, and only while
// their window is open.
TEST_F(StyleTopicWindows, TheSwitchesComeFromTheirWindowsControls) {
    using S = StyleTopics;
    const std::vector<SwitchCase> cases = {
        {"integral on its explicit page",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form108);
             f.PageControl1 = Pages(f, 1);
         },
         [](S& s) { s.IntegralExplicitPage = true; }, &S::Integral},
        {"integral on its polar page",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form108);
             f.PageControl1 = Pages(f, 2);
         },
         [](S&) {}, &S::Integral},
        {"filled right triangle",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form68);
             f.Chb_Color = Control<CheckBox>(f, "Chb_Color", true);
         },
         [](S& s) { s.RightTriangleFilled = true; }, &S::RightTriangle},
        {"general triangle without fill",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form69);
             f.Chb_Color = Control<CheckBox>(f, "Chb_Color", false);
         },
         [](S&) {}, &S::GeneralTriangle},
        {"filled general triangle",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form69);
             f.Chb_Color = Control<CheckBox>(f, "Chb_Color", true);
         },
         [](S& s) { s.GeneralTriangleFilled = true; }, &S::GeneralTriangle},
        {"ellipse shown, polygon fill on",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form70);
             f.Rb_Ellipse = Control<RadioButton>(f, "Rb_Ellipse", true);
             f.Rb_N_Eck = Control<RadioButton>(f, "Rb_N_Eck", false);
             f.Chb_Color = Control<CheckBox>(f, "Chb_Color", false);
             f.Chb_Fuell = Control<CheckBox>(f, "Chb_Fuell", true);
             EllipseGraph = 1;
         },
         [](S& s) {
             s.EllipseChosen = s.PolygonFilled = s.EllipseShown = true;
         },
         &S::EllipsePolygon},
        {"polygon shown, ellipse fill on",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form70);
             f.Rb_Ellipse = Control<RadioButton>(f, "Rb_Ellipse", false);
             f.Rb_N_Eck = Control<RadioButton>(f, "Rb_N_Eck", true);
             f.Chb_Color = Control<CheckBox>(f, "Chb_Color", true);
             f.Chb_Fuell = Control<CheckBox>(f, "Chb_Fuell", false);
             RegularPolygonGraph = 1;
         },
         [](S& s) { s.PolygonChosen = s.EllipseFilled = s.PolygonShown = true; }, &S::EllipsePolygon},
        {"ellipse graph without its window",
         [](StyleTopicWindows&) { EllipseGraph = RegularPolygonGraph = 1; }, [](S&) {}, nullptr},
        {"trapezoid",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form74);
             f.RG_Trapez = Control<RadioButton>(f, "RG_Trapez", true);
         },
         [](S& s) { s.TrapezoidChosen = true; }, &S::Quadrilaterals},
        {"deltoid beside an unchecked rectangle",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form74);
             f.RG_Rechteck = Control<RadioButton>(f, "RG_Rechteck", false);
             f.RG_Drachen = Control<RadioButton>(f, "RG_Drachen", true);
         },
         [](S& s) { s.DeltoidChosen = true; }, &S::Quadrilaterals},
        {"pairs by their sixth representation",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form129);
             f.Rb_1 = Control<RadioButton>(f, "Rb_1", false);
             f.Rb_6 = Control<RadioButton>(f, "Rb_6", true);
         },
         [](S& s) { s.PairsRepresentation[5] = true; }, &S::DefinedPairs},
        {"pairs by their tenth representation",
         [](StyleTopicWindows& t) {
             auto& f = t.Open(Form129);
             f.Rb_10 = Control<RadioButton>(f, "Rb_10", true);
         },
         [](S& s) { s.PairsRepresentation[9] = true; }, &S::DefinedPairs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        StyleTopics expected;
        if (c.flag) expected.*c.flag = true;
        c.expect(expected);
        EXPECT_TRUE(CurrentStyleTopics() == expected);
        CloseAll();
    }
}

struct LayoutRowCase {
    const char16_t* section;   // the row's Col.ini section
    Opener open;
    std::function<const QObject*()> firstItem;   // the open window's "Graph - Layout 1"
};

// Each row of the layout table hands over the items of its own window while
// it is open, and no row hands over a closed window's.
TEST_F(StyleTopicWindows, EachLayoutRowFindsTheItemsOfItsOwnWindow) {
    const std::vector<LayoutRowCase> cases = {
        {u"U1", Opens(Form1), [] { return Form1->M_Layout1; }},
        {u"U39", Opens(Form39), [] { return Form39->GraphLayout11; }},
        {u"UKD", Opens(Form111), [] { return Form111->GraphLayouts[0]; }},
        {u"U68", Opens(Form68), [] { return Form68->GraphLayout11; }},
        {u"U70", Opens(Form70), [] { return Form70->GraphLayout11; }},
        {u"U108", Opens(Form108), [] { return Form108->GraphLayouts[0]; }},
        {u"U75", Opens(Form75), [] { return Form75->GraphLayout11; }},
        {u"U11", Opens(Form11), [] { return Form11->GraphLayouts[0]; }},
        {u"U26", Opens(Form26), [] { return Form26->GraphLayouts[0]; }},
        {u"U28", Opens(Form28), [] { return Form28->GraphLayouts[0]; }},
        {u"U29", Opens(Form29), [] { return Form29->GraphLayouts[0]; }},
        {u"U37", Opens(Form37), [] { return Form37->GraphLayouts[0]; }},
        {u"U107", Opens(Form107), [] { return Form107->GraphLayouts[0]; }},
    };
    for (const GraphLayoutTopic& row : GraphLayoutTopics()) EXPECT_EQ(row.items()[0], nullptr);
    for (const auto& c : cases) {
        const QString section = QString::fromUtf16(c.section);
        SCOPED_TRACE(section.toStdString());
        c.open(*this);
        ASSERT_NE(c.firstItem(), nullptr);
        int found = 0;
        for (const GraphLayoutTopic& row : GraphLayoutTopics()) {
            const TopicItems<4> items = row.items();
            if (QString::fromUtf16(row.section) != section) {
                EXPECT_EQ(items[0], nullptr) << QString::fromUtf16(row.section).toStdString();
                continue;
            }
            ++found;
            EXPECT_EQ(items[0], c.firstItem());
            for (const QObject* item : items) EXPECT_NE(item, nullptr);
        }
        EXPECT_EQ(found, 1);
        CloseAll();
    }
}

}  // namespace
}  // namespace kv
