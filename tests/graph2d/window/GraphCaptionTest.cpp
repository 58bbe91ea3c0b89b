/*
 * Checks the caption the graph window gives itself from whatever topic forms are open and from the
 * global graph state. A table of cases drives it: each case opens the forms it needs, fills in
 * controls and globals, and names the expected text. CaptionAfter runs one case, going from a
 * neutral caption through the case's set-up to UpdateGraphCaption, then frees the forms and resets
 * the state, so that cases can follow one another in a single test. Small helpers build the
 * controls and formula lists that the caption is read from. A separate test covers a coefficient
 * that cannot be read as a number.
 */
#include <gtest/gtest.h>

#include <QTabWidget>
#include <functional>
#include <vector>

#include "GraphWindowFixture.h"
#include "core/forms/NumberFields.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/ui/MaskEdit.h"
#include "support/FormDriver.h"
#include "topics/algebra/PolynomialEquationsWindow.h"
#include "topics/algebra/SecondOrderOdeWindow.h"
#include "topics/algebra/RationalFunctionsWindow.h"
#include "topics/algebra/CramersRuleWindow.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/CurveFamiliesWindow.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/EquationsWindow.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/geometry/GeneralTriangleWindow.h"
#include "topics/numbers/NumberSequencesWindow.h"
#include "topics/numbers/DefinedPairsDialog.h"
#include "topics/numbers/NumberSeriesWindow.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/CorrelationWindow.h"
#include "topics/stochastics/RegressionWindow.h"
#include "topics/stochastics/ContinuousDistributionsWindow.h"

namespace kv {
namespace {

// The graph window, made but not shown, with topic forms opened per case.
class GraphCaption : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        // The graph window is not entered in cleanups_, so it outlives CloseForms and serves all
        // the cases of a test.
        CreateFormIfNeeded(gGraphWindow);
    }
    void TearDown() override {
        // Topic forms go before the base class tears down. After a normal CaptionAfter the list is
        // already empty and this call frees nothing; it matters when a case was left early.
        CloseForms();
        GraphWindowTest::TearDown();
    }

public:
    // Makes a topic form through its global pointer and notes it for CloseForms. It has to be
    // public: the set-ups call it through a GraphCaption reference, and the class that TEST_F
    // derives could not reach a protected member that way.
    template <class F>
    F& Open(F*& form) {
        CreateFormIfNeeded(form);
        // The lambda keeps a copy of the pointer, so the form made here is the one freed, whatever
        // the global holds by then.
        F* made = form;
        cleanups_.push_back([made] { made->Free(); });
        return *made;
    }
    // Frees the forms in the order they were opened. Clearing the list afterwards keeps a second
    // call, as from TearDown, from freeing a form twice.
    void CloseForms() {
        for (auto& c : cleanups_) c();
        cleanups_.clear();
        // The formula list and the item kinds are globals that the set-ups fill. Left standing,
        // the formulas of one case would still be there for the next.
        GraphFormulaList.reset();
        GraphItemKinds.reset();
    }
    // Runs one case from start to end and returns the resulting caption. The set-up must do all
    // its work before it returns, because the caption is computed straight after it.
    QString CaptionAfter(const std::function<void(GraphCaption&)>& setUp) {
        // A known starting text shows when no rule applied: the cases "nothing open" and Cramer
        // expect exactly "Graph" back.
        gGraphWindow->SetCaption(QStringLiteral("Graph"));
        setUp(*this);
        gGraphWindow->UpdateGraphCaption();
        // Read before the clean-up, while the forms that gave the text still exist.
        const QString caption = gGraphWindow->Caption();
        CloseForms();
        // Set-ups assign globals such as GraphMode or RecursiveSequenceMode and do not set them
        // back, so the next case relies on this reset.
        test::ResetGraphState();
        return caption;
    }

    // One entry for each Open call since the last CloseForms.
    std::vector<std::function<void()>> cleanups_;
};

// Makes a control on the form with an empty rectangle, as position and size play no part in a
// caption. It only returns the pointer; the caller must store it in the form's field, where the
// form's code can find it.
template <class C>
C* Add(Form& form, const char* name, const QString& text = QString()) {
    return Make<C>(&form, name, QRect(), text);
}

CheckBox* Checked(Form& form, const char* name) {
    auto* box = Add<CheckBox>(form, name);
    box->SetChecked(true);
    return box;
}

RadioButton* Chosen(Form& form, const char* name, const QString& caption = QString()) {
    auto* button = Add<RadioButton>(form, name, caption);
    button->SetChecked(true);
    return button;
}

// Types the coefficients of the equations window and leaves the edits, which
// aligns their numbers.
void EnterCoefficients(PolynomialEquationsWindow& form, std::array<const char*, 5> texts) {
    // Highest power first: the texts "0", "0", "1", "-3", "2" stand for X^2-3X+2.
    MaskEdit* edits[] = {form.Ed_4, form.Ed_3, form.Ed_2, form.Ed_1, form.Ed_0};
    for (int i = 0; i < 5; ++i) edits[i]->SetText(QString::fromLatin1(texts[static_cast<std::size_t>(i)]));
    AlignMaskEditNumbers({form.Ed_4, form.Ed_3, form.Ed_2, form.Ed_1, form.Ed_0});
}

// A page control with pages "TabSheet1" .. "TabSheetN", the given one active.
QTabWidget* Pages(Form& form, int count, int active) {
    auto* pages = new QTabWidget(form.Client());
    for (int i = 1; i <= count; ++i) {
        // Made without a parent, since addTab hands the page over to the tab widget, which then
        // owns it.
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
        pages->addTab(page, page->objectName());
    }
    // Pages are counted from 1 here and from 0 in Qt, so active = 2 selects TabSheet2 at index 1.
    // The pages must already be in, as an index out of range is ignored.
    pages->setCurrentIndex(active - 1);
    return pages;
}

// Replaces the whole global list, so a case sees just the formulas it names. CloseForms drops the
// list again.
void Formulas(std::initializer_list<const char*> lines) {
    GraphFormulaList = std::make_unique<QStringList>();
    for (const char* l : lines) GraphFormulaList->append(QString::fromLatin1(l));
}

// The name only labels a failure. The expected text is read as UTF-8, which the accents in the
// second order equation case need.
struct CaptionCase {
    const char* name;
    std::function<void(GraphCaption&)> setUp;
    const char* expected;
};

// Several rules can hold at once, for instance a topic mode together with an open form, and the
// later one must win. Blanks in the expected texts count, including doubled and trailing ones.
TEST_F(GraphCaption, TheLastRuleThatHoldsDecides) {
    const std::vector<CaptionCase> cases = {
        {"nothing open", [](GraphCaption&) {}, "Graph"},
        {"topic mode", [](GraphCaption&) { GraphMode = 29; }, "Logarithmic function"},
        {"statistics form after the topic mode",
         [](GraphCaption& t) {
             // A topic mode and an open form compete here, and the form's text is expected.
             GraphMode = 1;
             t.Open(gCorrelationWindow);
         },
         "Statistical analysis of measured values"},
        {"statistics with variable class width",
         [](GraphCaption& t) {
             GraphMode = 41;
             t.Open(gMeasuredValuesWindow);
         },
         "Statistical analysis of measured values"},
        {"defined pairs",
         [](GraphCaption& t) {
             auto& f = t.Open(gDefinedPairsDialog);
             // Two buttons with different captions, of which only the second is chosen, show that
             // the caption takes the text of the chosen one.
             f.Rb_1 = Add<RadioButton>(f, "Rb_1", "Points");
             f.Rb_3 = Chosen(f, "Rb_3", "Arrows");
         },
         "Defined pairs - Arrows"},
        {"construction with a file",
         [](GraphCaption&) {
             ObjectConstructionMode = 1;
             // Only the last part of the path appears in the brackets, without the folders.
             ObjectFileName = QStringLiteral("/data/objects/Example1.obo");
         },
         "Construction with objects [Example1.obo]"},
        {"sequence",
         [](GraphCaption& t) {
             auto& f = t.Open(gNumberSequencesWindow);
             // The blanks around the formula are dropped: "  2*K+1  " appears as "2*K+1".
             f.Ed_Formel = Add<Edit>(f, "Ed_Formel", "  2*K+1  ");
         },
         "Sequences of numbers     a(K) = 2*K+1"},
        {"recursive sequence",
         [](GraphCaption& t) {
             RecursiveSequenceMode = 1;
             auto& f = t.Open(gNumberSequencesWindow);
             f.Ed_Formel = Add<Edit>(f, "Ed_Formel", "A+1");
         },
         "Recursive sequences of numbers   a(K) = A+1"},
        {"geometric series",
         [](GraphCaption& t) {
             auto& f = t.Open(gNumberSeriesWindow);
             f.Rb_2 = Chosen(f, "Rb_2");
             f.Lbl_Gleichung = Add<Label>(f, "Lbl_Gleichung", " 2^K ");
         },
         "Geometric series    a(K) = 2^K"},
        {"second function form, f",
         [](GraphCaption& t) {
             auto& f = t.Open(gFunctionsIIWindow);
             // The box decides the function's letter: checked gives f(x), and the next case, with
             // the box unchecked, gives g(x). The item kind "1" stands behind "1st derivative" in
             // both.
             f.Chb_2 = Checked(f, "Chb_2");
             Formulas({"(X^2)"});
             GraphItemKinds = std::make_unique<QStringList>(QStringList{"1"});
         },
         "Representation of 1st derivative of function f(x) = (X^2)"},
        {"second function form, g",
         [](GraphCaption& t) {
             auto& f = t.Open(gFunctionsIIWindow);
             f.Chb_2 = Add<CheckBox>(f, "Chb_2");
             Formulas({"(X^2)"});
             GraphItemKinds = std::make_unique<QStringList>(QStringList{"1"});
         },
         "Representation of 1st derivative of function g(x) = (X^2)"},
        {"second function form, three formulas",
         [](GraphCaption& t) {
             t.Open(gFunctionsIIWindow);
             // With several formulas the caption gives their number instead of their text. The
             // first function form, in the next case, says "different functions" for the same
             // list.
             Formulas({"(X)", "(X^2)", "(1)"});
         },
         "Representation of 3 mathematical functions "},
        {"first function form, three formulas",
         [](GraphCaption& t) {
             t.Open(gFunctionsIWindow);
             Formulas({"(X)", "(X^2)", "(1)"});
         },
         "Representation of different functions"},
        {"parametric with derivative",
         [](GraphCaption& t) {
             auto& f = t.Open(gParametricFunctionsWindow);
             f.Rb_Param = Chosen(f, "Rb_Param");
             f.Chb_Ableit = Checked(f, "Chb_Ableit");
             f.Ed_X = Add<Edit>(f, "Ed_X", "COS(K)");
             f.Ed_Y = Add<Edit>(f, "Ed_Y", " SIN(K)");
         },
         "Representation of 1st derivative of parametric functions X(k) = COS(K) ; Y(k) = SIN(K)"},
        {"differentiation, 1st and 3rd",
         [](GraphCaption& t) {
             auto& f = t.Open(gDifferentiationWindow);
             // Boxes 2 and 4 give the 1st and 3rd derivative, so the order named is one less than
             // the box's number.
             f.Chb_2 = Checked(f, "Chb_2");
             f.Chb_4 = Checked(f, "Chb_4");
             f.Ed_Formel = Add<Edit>(f, "Ed_Formel", "X^3");
         },
         "Representation of function and 1st and 3rd derivative : f(x) = X^3"},
        {"integral of two functions",
         [](GraphCaption& t) {
             auto& f = t.Open(gIntegralsWindow);
             f.PageControl1 = Pages(f, 2, 1);
             // In this mode both functions come from the formula list; the later integral cases
             // leave it unset and read the edits of the active page.
             GraphFormulaListMode = 1;
             Formulas({"(X)", "(X^2)"});
         },
         "Representation of the integral of functions f1(x) = (X)  and  f2(x) = (X^2)"},
        {"equations, two sides",
         [](GraphCaption& t) {
             auto& f = t.Open(gEquationsWindow);
             f.Chb_Li = Checked(f, "Chb_Li");
             f.Chb_Re = Checked(f, "Chb_Re");
             Formulas({"(X)", "(2)"});
         },
         "Representation of the functions f1(x) = (X)  and  f2(x) = (2)"},
        {"Cramer without a non-zero function", [](GraphCaption& t) { t.Open(gCramersRuleWindow); }, "Graph"},
        {"differential equation of second order",
         [](GraphCaption& t) {
             auto& f = t.Open(gSecondOrderOdeWindow);
             // Only the right-hand side is typed; the caption itself puts y with two accents in
             // front.
             f.Ed_Formel1 = Add<Edit>(f, "Ed_Formel1", "-Y");
         },
         "Representation of the results of differential equation y\u00B4\u00B4 = -Y"},
        {"triangle graph after the triangle form",
         [](GraphCaption& t) {
             TriangleGraph = 1;
             t.Open(gGeneralTriangleWindow);
         },
         "General triangle"},
        {"conic sections with midpoint formula",
         [](GraphCaption& t) {
             ConicSectionVariant = 1;
             auto& f = t.Open(gMidpointConicWindow);
             f.PageControl1->SetActivePage(f.TabSheet4);
         },
         "Conic sections - Ellipse with midpoint formula (parametric form)"},
        {"equation polynomial",
         [](GraphCaption& t) {
             auto& f = t.Open(gPolynomialEquationsWindow);
             // Zero coefficients leave no term, while a factor of 1 is still written out, hence
             // "1*X^2-3*X+2".
             EnterCoefficients(f, {"0", "0", "1", "-3", "2"});
         },
         "Representation of function f(x) = 1*X^2-3*X+2"},
        {"upper and lower sums",
         [](GraphCaption& t) {
             auto& f = t.Open(gUpperLowerSumsWindow);
             f.Rb_Beide = Chosen(f, "Rb_Beide");
             f.Ed_Oben = Add<Edit>(f, "Ed_Oben", "X^2");
         },
         "Upper and lower sums f(x) = X^2"},
        {"linear regression",
         [](GraphCaption& t) {
             auto& f = t.Open(gRegressionWindow);
             f.Lb_Regress_Art = Add<ListBox>(f, "Lb_Regress_Art");
             f.Lb_Regress_Art->addItems({"linear", "logarithmic"});
             f.Lb_Regress_Art->setCurrentRow(0);
             // The coefficient is shown with five decimals, 2 becoming "2.00000", and no constant
             // term follows.
             RegressionCoefA = 2;
         },
         "Linear regression : f(x) = 2.00000*X"},
        {"continuous distribution",
         [](GraphCaption& t) {
             auto& f = t.Open(gContinuousDistributionsWindow);
             f.Pg_Cont_1 = Pages(f, 6, 2);
             // The label's leading blank is kept here, unlike in the sequence cases, which is why
             // two blanks follow the equals sign.
             f.Lbl_Formel2 = Add<Label>(f, "Lbl_Formel2", " l*EXP(-l*X)");
         },
         "Representation of the distribution function  f(x) =  l*EXP(-l*X)"},
        {"curve family of mode 67",
         [](GraphCaption& t) {
             GraphMode = 67;
             auto& f = t.Open(gCurveFamiliesWindow);
             f.Rb_Param = Chosen(f, "Rb_Param");
             f.Ed_X = Add<Edit>(f, "Ed_X", "P*COS(K)");
             f.Ed_Y = Add<Edit>(f, "Ed_Y", "SIN(K)");
         },
         "Representation of the functions x = f(k,p) = P*COS(K)  and  y = f(k,p) = SIN(K)"},
        {"integral of the upper function, blanks removed",
         [](GraphCaption& t) {
             auto& f = t.Open(gIntegralsWindow);
             f.PageControl1 = Pages(f, 2, 1);
             f.Ed_Oben = Add<Edit>(f, "Ed_Oben", " X ^ 2 ");
             // An edit holding nothing but blanks does not count as a second function, so the
             // caption speaks of one function only.
             f.Ed_Unten = Add<Edit>(f, "Ed_Unten", "   ");
         },
         "Representation of the integral of function f(x) = X^2"},
        {"integral in polar form",
         [](GraphCaption& t) {
             auto& f = t.Open(gIntegralsWindow);
             f.PageControl1 = Pages(f, 2, 2);
             f.Ed_Polar = Add<Edit>(f, "Ed_Polar", "1 + W");
         },
         "Representation of the integral of function r = f(w) = 1+W"},
        {"rational function",
         [](GraphCaption& t) {
             auto& f = t.Open(gRationalFunctionsWindow);
             // The six edits run from X^5 down to the constant. The "1" in fourth place is
             // therefore X^2 and the "-4" in last place the constant, giving 1*X^2-4. Empty or
             // blank edits give no term, and "2.50" loses its trailing zero.
             const char* numerator[] = {"", " ", "", "1", "", "-4"};
             const char* denominator[] = {"", "", "", "", "1", "2.50"};
             MaskEdit** a[] = {&f.Ed_A_1, &f.Ed_A_2, &f.Ed_A_3, &f.Ed_A_4, &f.Ed_A_5, &f.Ed_A_6};
             MaskEdit** b[] = {&f.Ed_B_1, &f.Ed_B_2, &f.Ed_B_3, &f.Ed_B_4, &f.Ed_B_5, &f.Ed_B_6};
             for (int i = 0; i < 6; ++i) {
                 *a[i] = Add<MaskEdit>(f, "Ed_A", numerator[i]);
                 *b[i] = Add<MaskEdit>(f, "Ed_B", denominator[i]);
             }
             f.Chb_Funktion = Checked(f, "Chb_Funktion");
         },
         "Representation of function f(x) = (1*X^2-4)/(1*X+2.5)"},
        {"rational function with two boxes checked",
         [](GraphCaption& t) {
             auto& f = t.Open(gRationalFunctionsWindow);
             // With more than one box checked no single formula fits, so the general title is
             // expected and the coefficient edits need not be filled.
             f.Chb_Funktion = Checked(f, "Chb_Funktion");
             f.Chb_Pol = Checked(f, "Chb_Pol");
         },
         "Rational functions"},
        {"equation polynomial with trailing zeros",
         [](GraphCaption& t) {
             auto& f = t.Open(gPolynomialEquationsWindow);
             // The edits' three decimals are shortened and the zero for X^2 is left out: 2.500, 0,
             // -1.000 and 0.250 become 2.5*X^3-1*X+0.25.
             EnterCoefficients(f, {"0.000", "2.500", "0", "-1.000", "0.250"});
         },
         "Representation of function f(x) = 2.5*X^3-1*X+0.25"},
        {"binomial density", [](GraphCaption& t) { ShowDensity = 1; t.Open(gBinomialDistributionWindow); },
         "Binomial distribution - Density "},
    };
    for (const auto& c : cases) {
        // All cases share one test, so the trace tells which of them failed. EXPECT lets the
        // remaining ones run on.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CaptionAfter(c.setUp), QString::fromUtf8(c.expected));
    }
}

// An error partway keeps the caption set by an earlier rule: the correlation window's text stays
// although the equations window is open too.
TEST_F(GraphCaption, ACoefficientThatIsNoNumberEndsTheCascadeWithAMessage) {
    // Must exist before the caption is computed, so that it catches the message box and records it
    // for the checks below.
    test::MessageBoxScript boxes;
    const QString caption = CaptionAfter([](GraphCaption& t) {
        t.Open(gCorrelationWindow);
        auto& f = t.Open(gPolynomialEquationsWindow);
        EnterCoefficients(f, {"1", "1", "1", "1", "1"});
        // Emptied after EnterCoefficients, so the alignment there no longer touches this edit and
        // the text that reaches the caption code is truly empty.
        f.Ed_2->SetText(QString());
    });
    EXPECT_EQ(caption, QStringLiteral("Statistical analysis of measured values"));
    // ASSERT stops here if no box came up, since the next line reads the first entry.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
}

}  // namespace
}  // namespace kv
