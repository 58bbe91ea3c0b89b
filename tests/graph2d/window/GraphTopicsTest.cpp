#include <gtest/gtest.h>

#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "../GraphTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/PainterState.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/TopicForms.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/Error.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Make.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/calculus/CalculusGraphState.h"
#include "topics/stochastics/StochasticsGraphState.h"

namespace kv {
namespace {

bool Listed(std::span<const GraphTopicRecord* const> list, const GraphTopicRecord* topic) {
    return std::find(list.begin(), list.end(), topic) != list.end();
}

// A rule whose record is missing from the list of its cascade is never asked,
// and a record missing from the list of all records never has its window read.
TEST(GraphTopics, EveryRuleIsListedInItsCascade) {
    const auto all = GraphTopics();
    const std::vector<std::span<const GraphTopicRecord* const>> cascades = {
        CaptionTopics(), ViewPresetTopics(ViewPresetStage::Creation),
        ViewPresetTopics(ViewPresetStage::CreationSection), ViewPresetTopics(ViewPresetStage::Reset),
        CurvePenTopics(), StartingPointTopics(), CurveValueTopics()};
    for (const GraphTopicRecord* topic : all) {
        SCOPED_TRACE(topic->Name);
        EXPECT_EQ(std::count(all.begin(), all.end(), topic), 1);
        EXPECT_EQ(topic->Caption != nullptr, Listed(CaptionTopics(), topic));
        EXPECT_EQ(topic->ViewPreset != nullptr, Listed(cascades[1], topic) || Listed(cascades[2], topic) ||
                                                    Listed(cascades[3], topic));
        EXPECT_EQ(topic->CurvePen != nullptr, Listed(CurvePenTopics(), topic));
        EXPECT_EQ(topic->StartingPoints != nullptr, Listed(StartingPointTopics(), topic));
        EXPECT_EQ(topic->CurveValues != nullptr, Listed(CurveValueTopics(), topic));
    }
    for (const auto& cascade : cascades) {
        for (const GraphTopicRecord* topic : cascade) {
            SCOPED_TRACE(topic->Name);
            EXPECT_TRUE(Listed(all, topic));
        }
    }
}

// The help pages, the triangle's pickers and the simulation controls are
// asked through their own lists: a record left out of its list is never
// asked, one listed twice asks twice.
TEST(GraphTopics, EveryHelpPickerAndSimulationRuleIsListedOnce) {
    const auto all = GraphTopics();
    const std::span<const GraphTopicRecord* const> lists[] = {HelpTopics(), TrianglePickerTopics(),
                                                              SimulationTopics()};
    for (const GraphTopicRecord* topic : all) {
        SCOPED_TRACE(topic->Name);
        EXPECT_EQ(std::count(lists[0].begin(), lists[0].end(), topic), topic->HelpContext ? 1 : 0);
        EXPECT_EQ(std::count(lists[1].begin(), lists[1].end(), topic), topic->TrianglePickers ? 1 : 0);
        EXPECT_EQ(std::count(lists[2].begin(), lists[2].end(), topic),
                  topic->SimulationControlOpen || topic->ShowSimulation ? 1 : 0);
    }
    for (const auto& list : lists) {
        for (const GraphTopicRecord* topic : list) {
            SCOPED_TRACE(topic->Name);
            EXPECT_TRUE(Listed(all, topic));
        }
    }
}

// Topic windows opened per case and freed after it, over an empty formula
// store (the windows with lists of stored formulas read it when they open).
class TopicWindows : public test::GraphStateTest {
protected:
    void SetUp() override {
        test::GraphStateTest::SetUp();
        folder_.WriteFile(QStringLiteral("Formulas/fornorm.fxx"), QByteArray());
    }
    void TearDown() override {
        for (auto& free : frees_) free();
        frees_.clear();
        GraphItemList.reset();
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
    void CloseAll() {
        for (auto& free : frees_) free();
        frees_.clear();
        GraphItemList.reset();
        test::ResetGraphState();
    }

    std::vector<std::function<void()>> frees_;
    test::TempProgramFolder folder_;
};

// A page control with pages "TabSheet1" .. "TabSheetN", the given one active.
QTabWidget* Pages(Form& form, int count, int active) {
    auto* pages = new QTabWidget(form.Client());
    for (int i = 1; i <= count; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
        pages->addTab(page, page->objectName());
    }
    pages->setCurrentIndex(active - 1);
    return pages;
}

struct ViewFormCase {
    const char* name;
    std::function<void(TopicWindows&)> open;
    bool ViewPresetForms::*flag;
};

TEST_F(TopicWindows, TheViewPresetSnapshotNamesEachOpenWindow) {
    const std::vector<ViewFormCase> cases = {
        {"measured values", [](TopicWindows& t) { t.Open(Form11); }, &ViewPresetForms::Form11},
        {"rational functions", [](TopicWindows& t) { t.Open(Form22); }, &ViewPresetForms::Form22},
        {"binomial", [](TopicWindows& t) { t.Open(Form26); }, &ViewPresetForms::Form26},
        {"poisson", [](TopicWindows& t) { t.Open(Form28); }, &ViewPresetForms::Form28},
        {"hypergeometric", [](TopicWindows& t) { t.Open(Form29); }, &ViewPresetForms::Form29},
        {"normal distribution", [](TopicWindows& t) { t.Open(Form30); }, &ViewPresetForms::Form30},
        {"sums", [](TopicWindows& t) { t.Open(Form32); }, &ViewPresetForms::Form32},
        {"angles in a circle", [](TopicWindows& t) { t.Open(Form71); }, &ViewPresetForms::Form71},
        {"polynomial division", [](TopicWindows& t) { t.Open(Form87); }, &ViewPresetForms::Form87},
        {"affine maps", [](TopicWindows& t) { t.Open(Form99); }, &ViewPresetForms::Form99},
        {"integral", [](TopicWindows& t) { t.Open(Form108); }, &ViewPresetForms::Form108},
        {"fourier", [](TopicWindows& t) { t.Open(Form115); }, &ViewPresetForms::Form115},
        {"hypothesis test", [](TopicWindows& t) { t.Open(Form220); }, &ViewPresetForms::Form220},
    };
    std::vector<bool ViewPresetForms::*> flags;
    for (const auto& c : cases) flags.push_back(c.flag);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        const ViewPresetForms forms = CurrentViewPresetForms();
        for (auto flag : flags) EXPECT_EQ(forms.*flag, flag == c.flag);
        CloseAll();
    }
    const ViewPresetForms none = CurrentViewPresetForms();
    for (auto flag : flags) EXPECT_FALSE(none.*flag);
}

struct WindowTopicsCase {
    const char* name;
    std::function<void(TopicWindows&)> open;
    std::function<void(WindowTopics&)> expect;   // what differs from the snapshot of no open window
};

CheckBox* Box(Form& form, const char* name, bool checked) {
    auto* box = Make<CheckBox>(&form, name);
    box->SetChecked(checked);
    return box;
}

// What the window's own commands read of the open topic windows: each window
// sets its own facts and no other's, and the derivative, page and picker
// conditions are read from the right controls.
TEST_F(TopicWindows, TheWindowSnapshotTellsTheCommandsWhatTheOpenWindowsAsk) {
    const std::vector<WindowTopicsCase> cases = {
        {"no topic window", [](TopicWindows&) {}, [](WindowTopics&) {}},
        {"parametric with its derivative", [](TopicWindows& t) {
             auto& f = t.Open(Form20);
             f.Chb_Ableit = Box(f, "Chb_Ableit", true);
         },
         [](WindowTopics& w) {
             w.ParametricOpen = true;
             w.ParametricDerivativeOrder = 1;
         }},
        {"parametric without its derivative", [](TopicWindows& t) {
             auto& f = t.Open(Form20);
             f.Chb_Ableit = Box(f, "Chb_Ableit", false);
         },
         [](WindowTopics& w) {
             w.ParametricOpen = true;
             w.ParametricDerivativeOrder = 0;
         }},
        {"parametric without the box",
         [](TopicWindows& t) {
             auto& f = t.Open(Form20);
             f.Chb_Ableit = nullptr;
         },
         [](WindowTopics& w) { w.ParametricOpen = true; }},
        {"curve family", [](TopicWindows& t) { t.Open(Form25); }, [](WindowTopics& w) { w.CurveFamilyOpen = true; }},
        {"angles in a circle", [](TopicWindows& t) { t.Open(Form71); },
         [](WindowTopics& w) { w.CircleAnglesOpen = true; }},
        {"curve discussion", [](TopicWindows& t) { t.Open(Form67); },
         [](WindowTopics& w) { w.CurveDiscussionOpen = true; }},
        {"functions II only with f alone",
         [](TopicWindows& t) {
             t.Open(Form10);
             OnlyFunctionF = 1;
         },
         [](WindowTopics& w) { w.OffersFunctionTakeOver = true; }},
        {"functions II with all functions", [](TopicWindows& t) { t.Open(Form10); }, [](WindowTopics&) {}},
        {"sums", [](TopicWindows& t) { t.Open(Form32); }, [](WindowTopics& w) { w.OffersFunctionTakeOver = true; }},
        {"integral on its explicit page",
         [](TopicWindows& t) {
             auto& f = t.Open(Form108);
             f.PageControl1 = Pages(f, 2, 1);
         },
         [](WindowTopics& w) { w.OffersFunctionTakeOver = true; }},
        {"integral on its polar page",
         [](TopicWindows& t) {
             auto& f = t.Open(Form108);
             f.PageControl1 = Pages(f, 2, 2);
         },
         [](WindowTopics&) {}},
        {"tangent and normal", [](TopicWindows& t) { t.Open(Form55); },
         [](WindowTopics& w) { w.OffersFunctionTakeOver = true; }},
        {"tangent and normal analysing its function",
         [](TopicWindows& t) {
             auto& f = t.Open(Form55);
             f.Rb_Analyse = Make<RadioButton>(&f, "Rb_Analyse");
             f.Rb_Analyse->SetChecked(true);
         },
         [](WindowTopics& w) {
             w.OffersFunctionTakeOver = true;
             w.TangentSecantAnalysis = true;
         }},
        {"tangent and normal with the running point",
         [](TopicWindows& t) {
             t.Open(Form55);
             RunningPointMode = 1;
         },
         [](WindowTopics&) {}},
        {"hypothesis test", [](TopicWindows& t) { t.Open(Form220); },
         [](WindowTopics& w) { w.HypothesisTestOpen = true; }},
        {"general triangle with its bisectors",
         [](TopicWindows& t) {
             auto& f = t.Open(Form69);
             f.Chb_W = Box(f, "Chb_W", true);
         },
         [](WindowTopics& w) { w.GeneralTriangleLinesShown = true; }},
        {"right triangle without lines",
         [](TopicWindows& t) {
             auto& f = t.Open(Form68);
             f.Chb_M = Box(f, "Chb_M", false);
         },
         [](WindowTopics& w) { w.RightTriangleLinesShown = false; }},
        {"pairs as arrows",
         [](TopicWindows& t) {
             auto& f = t.Open(Form129);
             f.Rb_5 = Make<RadioButton>(&f, "Rb_5");
             f.Rb_5->SetChecked(true);
         },
         [](WindowTopics& w) { w.PairsWithArrows = true; }},
        {"pairs as points", [](TopicWindows& t) { t.Open(Form129); }, [](WindowTopics&) {}},
        {"binomial", [](TopicWindows& t) { t.Open(Form26); }, [](WindowTopics& w) { w.DistributionOpen = true; }},
        {"poisson", [](TopicWindows& t) { t.Open(Form28); }, [](WindowTopics& w) { w.DistributionOpen = true; }},
        {"hypergeometric", [](TopicWindows& t) { t.Open(Form29); },
         [](WindowTopics& w) { w.DistributionOpen = true; }},
        {"direction fields", [](TopicWindows& t) { t.Open(Form224); },
         [](WindowTopics& w) { w.DirectionFieldsOpen = true; }},
        {"conics with midpoint formula", [](TopicWindows& t) { t.Open(Form104); },
         [](WindowTopics& w) { w.ConicsOpen = true; }},
        {"axis-parallel conics", [](TopicWindows& t) { t.Open(Form185); },
         [](WindowTopics& w) { w.ConicsOpen = true; }},
        {"ellipse and polygon", [](TopicWindows& t) { t.Open(Form70); },
         [](WindowTopics& w) { w.EllipsePolygonOpen = true; }},
        {"measured values", [](TopicWindows& t) { t.Open(Form11); },
         [](WindowTopics& w) { w.MeasuredValuesOpen = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        WindowTopics expected;
        c.expect(expected);
        EXPECT_TRUE(CurrentWindowTopics() == expected);
        CloseAll();
        OnlyFunctionF = 0;   // the functions II switch is not graph state
    }
}

// The running point's simulation control offers pause and terminate while
// the example runs and terminate alone once a pass has ended; without the
// control the animated pass has nothing to run by.
TEST_F(TopicWindows, TheSimulationControlShowsTheStageOfTheRunningPoint) {
    EXPECT_FALSE(SimulationControlOpen());
    ShowSimulationStage(SimulationStage::PassEnded);   // no control: nothing to show
    auto& control = Open(Form250);
    control.Btn_SimuStop->SetEnabled(false);
    control.Btn_SimEnde->SetEnabled(false);
    EXPECT_TRUE(SimulationControlOpen());
    const struct {
        SimulationStage stage;
        bool pause, terminate;
    } stages[] = {{SimulationStage::ExampleRuns, true, true}, {SimulationStage::PassEnded, false, true}};
    for (const auto& s : stages) {
        SCOPED_TRACE(static_cast<int>(s.stage));
        ShowSimulationStage(s.stage);
        EXPECT_EQ(control.Btn_SimuStop->Enabled(), s.pause);
        EXPECT_EQ(control.Btn_SimEnde->Enabled(), s.terminate);
    }
    CloseAll();
    EXPECT_FALSE(SimulationControlOpen());
}

struct CurveTopicsCase {
    const char* name;
    std::function<void(TopicWindows&)> open;
    std::function<void(const CurveTopics&)> check;
};

// What the plotting loop takes from the snapshot instead of testing the
// windows and the mode at every sample: a record that forgets a flag moves
// or drops that topic's curves.
TEST_F(TopicWindows, TheCurveSnapshotCarriesTheLoopsShiftsPiecesAndOwnCurves) {
    struct LoopCase {
        const char* name;
        std::function<void(TopicWindows&)> open;
        bool shift, kinds, pieces, ownCurves;
    };
    const std::vector<LoopCase> cases = {
        {"no topic", [](TopicWindows&) {}, false, false, false, false},
        {"functions II", [](TopicWindows& t) { t.Open(Form10); }, true, true, false, false},
        {"rational functions", [](TopicWindows& t) { t.Open(Form22); }, true, false, false, false},
        {"tangent and normal", [](TopicWindows& t) { t.Open(Form55); }, true, false, false, false},
        {"derivatives", [](TopicWindows& t) { t.Open(Form111); }, true, false, false, false},
        {"polynomials I", [](TopicWindows& t) { t.Open(Form297); }, true, false, false, false},
        {"measured values", [](TopicWindows& t) { t.Open(Form11); }, false, false, false, false},
        {"piecewise functions of their own", [](TopicWindows& t) { t.Open(Form117); }, false, false, true, false},
        {"piecewise functions mode",
         [](TopicWindows& t) {
             t.Open(Form117);
             GraphMode = kModePiecewiseFunctions;
         },
         false, false, false, true},
        {"integration mode", [](TopicWindows&) { GraphMode = kModeIntegration; }, false, false, false, true},
        {"another topic mode", [](TopicWindows&) { GraphMode = kModeThales; }, false, false, false, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        const CurveTopics t = CurrentCurveTopics();
        EXPECT_EQ(t.DerivativeStepShift, c.shift);
        EXPECT_EQ(t.ItemKindAbscissa, c.kinds);
        EXPECT_EQ(t.PiecewisePieces, c.pieces);
        EXPECT_EQ(t.TopicDrawsCurves, c.ownCurves);
        CloseAll();
        GraphMode = kModeNone;
    }
}

TEST_F(TopicWindows, TheCurveSnapshotTellsThePainterWhatTheOpenTopicsAsk) {
    const std::vector<CurveTopicsCase> cases = {
        {"no topic window", [](TopicWindows&) {},
         [](const CurveTopics& t) {
             EXPECT_FALSE(t.Form10 || t.Form117 || t.SgnLineCurves || t.SgnTermCurve || t.PixelPlotStep ||
                          t.MaroonExtraCurves || t.MeasuredValuesOpen);
             EXPECT_EQ(t.DistributionPage, 0);
             EXPECT_EQ(t.RegressionKind, -1);
             EXPECT_EQ(t.PlotTopShift, 0);
         }},
        {"functions II plot lines with SGN point by point", [](TopicWindows& t) { t.Open(Form10); },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Form10);
             EXPECT_TRUE(t.SgnLineCurves);
             EXPECT_FALSE(t.SgnTermCurve);
         }},
        {"derivatives plot a term with SGN point by point", [](TopicWindows& t) { t.Open(Form111); },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Form111);
             EXPECT_TRUE(t.SgnTermCurve);
             EXPECT_FALSE(t.SgnLineCurves);
         }},
        {"piecewise functions of their own", [](TopicWindows& t) { t.Open(Form117); },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Form117);
             EXPECT_TRUE(t.PixelPlotStep);
             EXPECT_TRUE(t.SgnLineCurves);
         }},
        {"piecewise functions under a topic mode",
         [](TopicWindows& t) {
             t.Open(Form117);
             GraphMode = kModeIntegration;
         },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.PixelPlotStep);
             EXPECT_FALSE(t.SgnLineCurves);
         }},
        {"taylor series", [](TopicWindows& t) { t.Open(Form240); },
         [](const CurveTopics& t) { EXPECT_TRUE(t.MaroonExtraCurves); }},
        {"measured values", [](TopicWindows& t) { t.Open(Form11); },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Form11);
             EXPECT_TRUE(t.MeasuredValuesOpen);
         }},
        {"hypothesis test without its graph", [](TopicWindows& t) { t.Open(Form220); },
         [](const CurveTopics& t) { EXPECT_EQ(t.PlotTopShift, 0); }},
        {"hypothesis test graph",
         [](TopicWindows& t) {
             t.Open(Form220);
             HypothesisTestGraph = 1;
         },
         [](const CurveTopics& t) { EXPECT_EQ(t.PlotTopShift, 35); }},
        {"continuous distribution page",
         [](TopicWindows& t) {
             auto& f = t.Open(Form91);
             f.Pg_Cont_1 = Pages(f, 7, 5);
         },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Form91);
             EXPECT_EQ(t.DistributionPage, 5);
         }},
        {"regression kind",
         [](TopicWindows& t) {
             auto& f = t.Open(Form37);
             f.Lb_Regress_Art = Make<ListBox>(&f, "Lb_Regress_Art");
             f.Lb_Regress_Art->addItems({"linear", "logarithmic", "power"});
             f.Lb_Regress_Art->setCurrentRow(2);
         },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Form37);
             EXPECT_EQ(t.RegressionKind, 2);
         }},
        {"polynomials I: the degree picks the coefficients of the list's first curve",
         [](TopicWindows& t) {
             auto& f = t.Open(Form297);
             f.Spin_Grad = Make<SpinEdit>(&f, "Spin_Grad");
             f.Spin_Grad->SetMinValue(1);
             f.Spin_Grad->SetMaxValue(5);
             f.Spin_Grad->SetValue(2);
             PolyCoefficients = {1, 0, -4, 0, 0, 0};   // x^2 - 4
             GraphFormulaList = std::make_unique<QStringList>(QStringList{"X"});
             GraphFormulaListMode = 1;
         },
         [](const CurveTopics& t) {
             EXPECT_TRUE(t.Form297);
             EXPECT_EQ(t.PolynomialDegree, 2);
             long double y = 999999;
             FormulaListValue(t, 0, 3, y);
             EXPECT_EQ(y, 5);
             PolyCoefficients = {};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        c.check(CurrentCurveTopics());
        CloseAll();
    }
}

// The pens of the topics in the pen cascade: each record its own colour.
class CurvePens : public TopicWindows {
protected:
    void SetUp() override {
        TopicWindows::SetUp();
        saved_ = GraphStyles;
        for (auto [record, entry, colour, bold] : {std::tuple{1, 2, clGreen, 0},     // functions II, item 2
                                                   std::tuple{3, 1, clPurple, 0},    // piecewise functions, item 1
                                                   std::tuple{33, 0, clTeal, 1},     // measured values
                                                   std::tuple{41, 0, clOlive, 0}}) {  // integral graphs
            GraphStyles[record].Colors[entry] = colour;
            GraphStyles[record].Styles[entry] = 0;
            GraphStyles[record].Bold[entry] = static_cast<std::uint8_t>(bold);
        }
    }
    void TearDown() override {
        GraphStyles = saved_;
        PlotStep = 1;
        GraphFunctionTerm.clear();
        TopicWindows::TearDown();
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

struct PenCase {
    const char* name;
    std::function<void(TopicWindows&)> open;
    TColor colour;
    int width;
    double step;            // PlotStep afterwards (1 before)
    std::uint8_t dotMode;
};

TEST_F(CurvePens, ALaterTopicInTheCascadeWins) {
    const std::vector<PenCase> cases = {
        {"no topic keeps the pen", [](TopicWindows&) {}, clRed, 1, 1, 0},
        {"functions II by the item of the curve", [](TopicWindows& t) { t.Open(Form10); }, clGreen, 1, 1, 0},
        {"measured values win over functions II",
         [](TopicWindows& t) {
             t.Open(Form10);
             t.Open(Form11);
         },
         clTeal, 2, 1, 0},
        {"piecewise functions of their own", [](TopicWindows& t) { t.Open(Form117); }, clPurple, 1, 1, 0},
        {"piecewise functions under a topic mode keep the pen",
         [](TopicWindows& t) {
             t.Open(Form117);
             GraphMode = kModePiecewiseFunctions;
         },
         clRed, 1, 1, 0},
        {"integral graph", [](TopicWindows&) { IntegralGraph = 1; }, clOlive, 1, 1.0, 0},
        {"integral of a sign function",
         [](TopicWindows& t) {
             t.Open(Form108);
             GraphFunctionTerm = QStringLiteral("SGN(X)");
         },
         clRed, 1, 0.4, 1},
        {"functions II after the integral graph",
         [](TopicWindows& t) {
             IntegralGraph = 1;
             t.Open(Form10);
         },
         clGreen, 1, 1.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*this);
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("2"), QStringLiteral("1")});
        if (Form117) (*GraphItemList)[0] = QStringLiteral("1");
        PlotStep = 1;
        Bitmap layer(4, 4);
        Canvas& canvas = layer.Canvas();
        canvas.Pen.Color = clRed;
        canvas.Pen.Width = 1;
        std::uint8_t dotMode = 0;
        ApplyCurvePen(canvas, 0, dotMode);
        EXPECT_EQ(canvas.Pen.Color, c.colour);
        EXPECT_EQ(canvas.Pen.Width, c.width);
        EXPECT_EQ(PlotStep, c.step);
        EXPECT_EQ(dotMode, c.dotMode);
        canvas.End();
        CloseAll();
    }
}

TEST_F(CurvePens, AnItemThatIsNoNumberIsAConversionError) {
    Open(Form10);
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("x")});
    Bitmap layer(4, 4);
    std::uint8_t dotMode = 0;
    EXPECT_THROW(ApplyCurvePen(layer.Canvas(), 0, dotMode), ConvertError);
    layer.Canvas().End();
}

}  // namespace
}  // namespace kv
