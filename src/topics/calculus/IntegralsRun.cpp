// "Integrals": the commands Calculate and Graph on both pages, and the
// examples that fill the window and run them.
#include <QPointer>
#include <functional>

#include "core/forms/FormHelpers.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MaskEdit.h"
#include "topics/calculus/IntegralsCalc.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

constexpr int kMsgOutsideRange = 218;  // "Representation range is outside of the integration range. Show ?"
constexpr int kResultTabWidth = 180;   // the values of the result lines stand in one column

long double EditNumber(const Edit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

void Refuse(const IntegralRefusal& refusal) {
    ShowCatalogueMessage(refusal.Message, refusal.Args, MsgDlgType::Error);
}

void ShowLines(ListBox* list, const QStringList& lines) {
    for (const QString& line : lines) list->Items().Add(line);
}

// One integration of a page: its result list cleared, the input read and
// checked by `check` (a refusal, or a text that is no number, shows its
// message and stops there), then `integrate` runs while the window is busy
// under the hour-glass cursor, polling `stop`. The list then shows the lines
// of the result, or the line of an aborted run; nothing more happens when
// the window was closed meanwhile.
template <class Result>
void RunPageIntegration(IntegralsWindow& form, ListBox* list, const std::function<IntegralRefusal()>& check,
                        const std::function<bool(const std::function<bool()>& stop, Result& result)>& integrate,
                        const std::function<QStringList(const Result&)>& lines) {
    list->Clear();
    list->SetTabWidth(kResultTabWidth);
    IntegralRefusal refusal;
    try {
        refusal = check();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    if (refusal.Message) return Refuse(refusal);

    QPointer<IntegralsWindow> self(&form);
    bool done = false;
    Result result;
    {
        const TopicFrame::BusyScope busy(form);
        ReuseBracketCount = 0;
        SetScreenCursor(CursorShape::HourGlass);
        RadianMode = 1;
        done = integrate([self] { return !self || self->StopPolled(); }, result);
        SetScreenCursor(CursorShape::Default);
        if (!self) return;
    }
    list->Clear();
    if (!done) {
        list->Items().Add(IntegrationAbortedLine());
        return;
    }
    ShowLines(list, lines(result));
}

// Shows the graph window modally with the item codes; frees the lists after.
// The window is created first: creating it clears the single function term,
// which `term` then sets when it is not null.
void ShowIntegralGraph(const QStringList& items, const QString& term = QString()) {
    GraphItemList = std::make_unique<QStringList>(items);
    CreateFormIfNeeded(gGraphWindow);
    if (!term.isNull()) GraphFunctionTerm = term;
    ShowFormModal(gGraphWindow, 1);
    GraphItemList.reset();
    GraphFormulaList.reset();
}

}  // namespace

// --- Calculate --------------------------------------------------------------------------------

void IntegralsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    if (OnPolarPage())
        CalculatePolar();
    else
        CalculateExplicit();
}

void IntegralsWindow::CalculateExplicit() {
    const QString f1 = Ed_Oben->Text().trimmed();
    const QString f2 = Ed_Unten->Text().trimmed();
    long double x1 = 0, x2 = 0;
    RunPageIntegration<ExplicitIntegrals>(
        *this, Lb_Ausgabe,
        [&] { return CheckExplicitIntegralInput(f1, f2, Ed_Von->Text(), Ed_Bis->Text(), x1, x2); },
        [&](const std::function<bool()>& stop, ExplicitIntegrals& result) {
            GraphFormulaListMode = !f1.isEmpty() && !f2.isEmpty() ? 1 : 0;
            if (!StripBlanks(f1).isEmpty()) GraphFunctionTerm = f1;
            if (!StripBlanks(f2).isEmpty()) GraphFunctionTerm = f2;
            return IntegrateExplicit(f1, f2, x1, x2, Scr_Bar_Int->Position(), stop, result);
        },
        [this](const ExplicitIntegrals& result) {
            return ExplicitIntegralLines(result, Ed_Von->Text(), Ed_Bis->Text());
        });
}

void IntegralsWindow::CalculatePolar() {
    long double w1 = 0, w2 = 0;
    QString term;
    RunPageIntegration<PolarIntegrals>(
        *this, Lb_Polar,
        [&] {
            return CheckPolarIntegralInput(Ed_Polar->Text(), Ed_Von_Polar->Text(), Ed_Bis_Polar->Text(), w1, w2, term);
        },
        [&](const std::function<bool()>& stop, PolarIntegrals& result) {
            GraphFormulaListMode = 0;
            const QString typed = Ed_Polar->Text().trimmed();
            if (!StripBlanks(typed).isEmpty()) GraphFunctionTerm = typed;
            return IntegratePolar(term, w1, w2, Scr_bar_Polar->Position(), stop, result);
        },
        [this](const PolarIntegrals& result) {
            return PolarIntegralLines(result, Ed_Von_Polar->Text(), Ed_Bis_Polar->Text());
        });
}

// --- Graph ------------------------------------------------------------------------------------

void IntegralsWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    if (RadioButton2->Checked()) {
        GraphMode = kModeIntegration;   // its parameter panel moves the limits
        TopicFormOpen = 1;
        TopicRedrawByMausOperation = 0;
        GraphShowText = 1;
    } else {
        GraphMode = kModeNone;
        TopicFormOpen = 0;
        TopicRedrawByMausOperation = 0;
    }
    if (OnPolarPage()) {
        GraphMarginLayout = 0;
    } else {
        GraphMarginLayout = 1;
        PickersEnabled = 1;
    }
    if (Busy) return;
    ReuseBracketCount = 0;
    try {
        if (OnPolarPage())
            GraphPolar();
        else
            GraphExplicit();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

void IntegralsWindow::GraphExplicit() {
    const long double x1 = EditNumber(Ed_Von), x2 = EditNumber(Ed_Bis);
    IntegralFrom = static_cast<double>(x1);
    IntegralTo = static_cast<double>(x2);
    MarkerX1On = 0;
    MarkerX2On = 0;
    MarkerRangeXOn = 0;
    const QString f1 = Ed_Oben->Text().trimmed();
    const QString f2 = Ed_Unten->Text().trimmed();
    if (f1.isEmpty() && f2.isEmpty()) return ShowCatalogueMessage(kMessageNoDisplay, {}, MsgDlgType::Error);
    const long double d1 = EditNumber(Ed_Darst_Von), d2 = EditNumber(Ed_Darst_Bis);
    if (x2 <= x1 || d2 <= d1) return Refuse({kMessageBoundsOrder, {QStringLiteral("x"), QStringLiteral("x")}});
    const QStringList varX = {QStringLiteral("X")};
    if (!f1.isEmpty() && !CheckFormula(varX, f1))
        return Refuse({kMessageFormulaIncorrect, {QStringLiteral("Function f1(x)"), QString()}});
    if (!f2.isEmpty() && !CheckFormula(varX, f2))
        return Refuse({kMessageFormulaIncorrect, {QStringLiteral("Function f2(x)"), QString()}});

    // A sign function has no meaningful area outside the range: show it whole.
    if (f1.contains(QStringLiteral("SGN(")) || f2.contains(QStringLiteral("SGN("))) Chb_NurBereich->SetChecked(false);
    if (Chb_0->Checked()) {
        MarkerX1On = 1;
        MarkerX2On = 1;
        MarkerX1 = static_cast<double>(x1);
        MarkerX2 = static_cast<double>(x2);
    }
    MarkerRangeXOn = 0;
    IntegralAreaMode = 1;
    IntegralOnlyRange = Chb_NurBereich->Checked() ? 1 : 0;
    IntegralGraph = 1;
    const bool two = !f1.isEmpty() && !f2.isEmpty();
    GraphFormulaListMode = two ? 1 : 0;
    RadianMode = 1;
    if (GraphMode == kModeIntegration) LinearScaling = 1;
    if (two) {
        GraphFormulaList = std::make_unique<QStringList>(QStringList{f1, f2});
        ShowIntegralGraph({QStringLiteral("0"), QStringLiteral("1")});
    } else {
        ShowIntegralGraph({QStringLiteral("0")}, f1.isEmpty() ? f2 : f1);
    }
    IntegralGraph = 0;
}

void IntegralsWindow::GraphPolar() {
    const QString formula = Ed_Polar->Text().trimmed();
    if (formula.isEmpty()) return ShowCatalogueMessage(kMessageNoDisplay, {}, MsgDlgType::Error);
    const long double w1 = EditNumber(Ed_Von_Polar), w2 = EditNumber(Ed_Bis_Polar);
    const long double d1 = EditNumber(Ed_Darst_Von_Polar), d2 = EditNumber(Ed_Darst_Bis_Polar);
    const auto ask = [] {
        return AskCatalogueMessage(kMsgOutsideRange, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
    };
    if (w1 < d1 && !ask()) return;
    if (w2 > d2 && !ask()) return;
    if (w2 <= w1 || d2 <= d1) return Refuse({kMessageBoundsOrder, {QStringLiteral("w"), QStringLiteral("w")}});
    const IntegralRefusal incorrect{kMessageFormulaIncorrect, {QStringLiteral("Function f(w)"), QString()}};
    if (formula.contains(u'K')) return Refuse(incorrect);
    QString inK = formula;
    inK.replace(u'W', u'K').replace(u'X', u'K');
    if (!CheckFormula({QStringLiteral("K")}, inK)) return Refuse(incorrect);

    ParametricCurveMode = 1;
    GraphFormulaList = std::make_unique<QStringList>(QStringList{u'(' + formula + u')', QString()});
    RadianMode = 1;
    if (AxisResolutionMode == 1 || AxisResolutionMode == 3 || GraphMode == kModeIntegration) LinearScaling = 1;
    ShowIntegralGraph({QStringLiteral("0"), QStringLiteral("1")});
    ParametricCurveMode = 0;
}

// --- examples ---------------------------------------------------------------------------------

void IntegralsWindow::FillExplicitExample(const QString& f1, const QString& f2, const QString& x1, const QString& x2,
                                   const QString& d1, const QString& d2, bool mark, bool onlyRange) {
    PageControl1->setCurrentWidget(TabSheet1);
    ShowPageMenus();
    Chb_0->SetChecked(mark);
    Chb_NurBereich->SetChecked(onlyRange);
    Ed_Oben->SetText(f1);
    Ed_Unten->SetText(f2);
    Ed_Von->SetText(x1);
    Ed_Bis->SetText(x2);
    Ed_Darst_Von->SetText(d1);
    Ed_Darst_Bis->SetText(d2);
    Scr_Bar_Int->SetPosition(250);
    SetExplicitMasks();
}

void IntegralsWindow::ExplicitExampleClick(QObject* Sender) {
    struct Example {
        MenuItem* numeric;
        MenuItem* graphic;
        bool variable;
        bool onlyRange;
        const char16_t *f1, *f2;
        int x, d;   // integration limits -x..x, display -d..d
    };
    const bool comma = DecimalComma != 0;
    const Example examples[] = {
        {Beispiel1numerisch1, Beispiel1graphisch1, false, true, u"3*SIN(X)", u"", 3, 4},
        {Beispiel2numerisch1, Beispiel2graphisch1, false, false, comma ? u"COS(X-X^2)+1,4" : u"COS(X-X^2)+1.4",
         u"2*E^SIN(X)-2", 5, 6},
        {Beispiel3numerisch1, Beispiel3graphisch1, false, true, u"COS(X^2)+SIN(X-PI)", u"", 3, 4},
        {nullptr, Beispiel1variabel1, true, true, u"3*SIN(X)+X", u"", 3, 4},
        {nullptr, Beispiel2variabel1, true, false, u"X^2/5", u"2", 5, 6},
    };
    const Example* example = nullptr;
    for (const Example& e : examples) {
        if (Sender && (Sender == e.numeric || Sender == e.graphic)) example = &e;
    }
    if (!example) return;
    // The graphical items open the graph; ApplyGraphLayout runs this handler
    // with a graphical item as Sender for the same reason.
    const bool graph = Sender == example->graphic;
    QPointer<IntegralsWindow> self(this);
    (example->variable ? RadioButton2 : RadioButton1)->SetChecked(true);
    if (!Busy) {
        ExampleRunning = 1;
        const auto num = [](int v) { return IntToStr(v); };
        FillExplicitExample(QString::fromUtf16(example->f1), QString::fromUtf16(example->f2), num(-example->x),
                            num(example->x), num(-example->d), num(example->d), true, example->onlyRange);
        if (Sender == Beispiel3graphisch1) GraphShowText = 1;
        Btn_BerechnenClick(Sender);
        if (self && graph) Btn_GraphClick(Sender);
        if (self) Pan_Oben->setFocus(Qt::OtherFocusReason);
        ExampleRunning = 0;
    }
}

void IntegralsWindow::GraphicalExampleClick(QObject* Sender) {
    ApplyExampleColours(Sender);
    ExplicitExampleClick(Sender);
    RestoreTopicStyle();
}

void IntegralsWindow::RunIntegralExample3(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    QPointer<IntegralsWindow> self(this);
    ExampleRunning = 1;
    FillExplicitExample(DecimalComma ? QStringLiteral("COS(X-X^2)+1,4") : QStringLiteral("COS(X-X^2)+1.4"),
                        QStringLiteral("2*E^SIN(X)-2"), QStringLiteral("-5"), QStringLiteral("5"), QStringLiteral("-6"),
                        QStringLiteral("6"), false, true);
    Btn_BerechnenClick(Beispiel3numerisch1);
    if (self) Btn_GraphClick(Beispiel3numerisch1);
    if (self) Pan_Oben->setFocus(Qt::OtherFocusReason);
    ExampleRunning = 0;
}

// "P&rimitive": the function of the checked radio button goes to the
// symbolic window, which opens in its primitive mode; with neither checked it
// opens with its own formula.
void IntegralsWindow::Stammfunktion1Click(QObject*) {
    QString formula;
    bool chosen = false;
    const std::pair<RadioButton*, std::pair<Edit*, const char16_t*>> sides[] = {
        {Rb_Oben, {Ed_Oben, u"Function f1(x)"}}, {Rb_Unten, {Ed_Unten, u"Function f2(x)"}}};
    for (const auto& [button, side] : sides) {
        if (!button || !button->Checked()) continue;
        formula = Trim(side.first->Text());
        if (formula.isEmpty() || !CheckFormula({QStringLiteral("X")}, formula)) {
            ShowCatalogueMessage(74, {QString::fromUtf16(side.second), QStringLiteral(". This formula cannot be saved")},
                                 MsgDlgType::Error, 0);
            return;
        }
        chosen = true;
    }
    CreateFormIfNeeded(gSymbolicDerivativeWindow);
    if (!gSymbolicDerivativeWindow) return;
    if (chosen) gSymbolicDerivativeWindow->Ed_Formel->SetText(formula);
    ShowFormModal(gSymbolicDerivativeWindow, 1);
}

// "Example Primitive": the explicit page with its example function, its
// integrals, then the symbolic window, which takes f1 and works at once.
void IntegralsWindow::BeispielStammfunktion1Click(QObject*) {
    if (Busy) return;
    QPointer<IntegralsWindow> self(this);
    FillExplicitExample(QStringLiteral("COS(X)+X^2-3*SIN(X)"), QString(), QStringLiteral("-3"), QStringLiteral("3"),
                        QStringLiteral("-4"), QStringLiteral("4"), true, true);
    Btn_BerechnenClick(BeispielStammfunktion1);
    if (!self) return;
    PrimitiveExampleRunning = 1;
    Stammfunktion1Click(BeispielStammfunktion1);
    PrimitiveExampleRunning = 0;
}

void IntegralsWindow::PolarExampleClick(QObject* Sender) {
    const bool first = Sender == Beispiel1Polarnumerisch1 || Sender == Beispiel1Polargraphisch1;
    const bool graph = Sender == Beispiel1Polargraphisch1 || Sender == Beispiel2Polargraphisch1;
    QPointer<IntegralsWindow> self(this);
    ApplyExampleColours(Sender);
    RadioButton1->SetChecked(true);
    if (!Busy) {
        ExampleRunning = 1;
        PageControl1->setCurrentWidget(TabSheet2);
        ShowPageMenus();
        Chb_Linien->SetChecked(false);
        Ed_Polar->SetText(first ? QStringLiteral("2*(1+COS(W))") : QStringLiteral("15*SIN(W-1)*COS(1-W)"));
        constexpr long double kBound = 3.14159L;
        Ed_Von_Polar->SetText(first ? FloatToStr(-1) : FloatToStr(-kBound));
        Ed_Bis_Polar->SetText(FloatToStr(kBound));
        Ed_Darst_Von_Polar->SetText(FloatToStr(-kBound));
        Ed_Darst_Bis_Polar->SetText(FloatToStr(kBound));
        Scr_bar_Polar->SetPosition(500);
        SetPolarMasks();
        Btn_BerechnenClick(Sender);
        if (self && graph) Btn_GraphClick(Sender);
        if (self) Pan_Oben->setFocus(Qt::OtherFocusReason);
        ExampleRunning = 0;
    }
    RestoreTopicStyle();
}

}  // namespace kv
