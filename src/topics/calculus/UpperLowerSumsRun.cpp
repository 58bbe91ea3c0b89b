// "Upper and lower sums" topic window: Calculate, Graph and the examples.
#include <QPointer>
#include <algorithm>
#include <limits>

#include "core/forms/NumberFields.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RangeControls.h"
#include "topics/calculus/IntegralsCalc.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/UpperLowerSums.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// Checks the window's inputs, runs the two calculations and hands the figure to the graph window.
// Calculate fills both result lists and keeps a copy of the sums' lines in SumsResultLines. Graph
// writes the formula, the item list and the mode into the shared graph state, shows the graph
// window modally and then turns the painter's totals into the captions. The examples fill in the
// inputs and call these same two handlers, so they pass the same checks. The window can be
// destroyed during the integration or the modal graph, hence the QPointer tests.
constexpr int kResultTabWidth = 120;

// Throws ConvertError when the stripped text is no number, so a caller needs a try block around
// it. The blanks go first because a masked edit can hold them beside its digits.
long double EditNumber(const Edit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

void RefuseLimits() {
    ShowCatalogueMessage(kMessageBoundsOrder, {QStringLiteral("x"), QStringLiteral("x")}, MsgDlgType::Error);
}
void RefuseFunction() {
    ShowCatalogueMessage(kMessageFormulaIncorrect, {QStringLiteral("Function f(x)"), QString()}, MsgDlgType::Error);
}

QStringList Items(ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->Items().Count(); ++i) lines << list->Items()[i];
    return lines;
}

// The colour of line `line` of GraphItemList in the sums' style record.
TColor ItemColour(qsizetype line) {
    // ShowGraph drops the list once the graph has closed, so a null list is a normal case and
    // gives black.
    if (!GraphItemList || line >= GraphItemList->size()) return clBlack;
    const int slot = StrToIntDef(GraphItemList->at(line), 0);
    if (slot < 0 || slot >= 24) return clBlack;
    return GraphStyles[kStyleUpperLowerSums].Colors[slot];
}

}  // namespace

SumKind DisplayedSumKind(const UpperLowerSumsWindow& form) {
    // The buttons are tested for null, and Upper is what remains when neither of these two is made
    // and checked.
    if (form.Rb_Beide && form.Rb_Beide->Checked()) return SumKind::Both;
    if (form.Rb_Unten && form.Rb_Unten->Checked()) return SumKind::Lower;
    return SumKind::Upper;
}

SumRectangles SumRectanglesOf(const UpperLowerSumsWindow& form, int count, SumKind kind, bool hatched) {
    SumRectangles sums;
    try {
        sums.From = EditNumber(form.Ed_Darst_Von);
        sums.To = EditNumber(form.Ed_Darst_Bis);
    } catch (const ConvertError&) {
        // From may already be set when To fails to convert, so the fields mean nothing until Shown
        // has been looked at.
        return sums;
    }
    sums.Shown = count > 0;
    // The term is the one last passed on by Calculate or Graph, not the present text of Ed_Oben,
    // so typing in the edit does not change the rectangles yet.
    sums.Term = GraphFunctionTerm;
    sums.Count = count;
    sums.Kind = kind;
    sums.Colour1 = ItemColour(1);
    sums.Colour2 = ItemColour(2);
    sums.Hatched = hatched;
    return sums;
}

// --- Calculate --------------------------------------------------------------------------------

void UpperLowerSumsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // A call that arrives while the integration below holds Busy does nothing, so it cannot clear
    // the lists under the running calculation.
    if (Busy) return;
    ReuseBracketCount = 0;
    // Cleared before the checks: a refused input leaves empty lists, not the results of an earlier
    // one.
    Lb_Ausgabe->Clear();
    Lb_Oben->Clear();
    SumsResultLines.clear();
    const QString f = Trim(Ed_Oben->Text());
    if (f.isEmpty()) return ShowCatalogueMessage(kMessageNoDisplay, {}, MsgDlgType::Error);
    if (!CheckFormula({QStringLiteral("X")}, f)) return RefuseFunction();
    QPointer<UpperLowerSumsWindow> self(this);
    try {
        const long double x1 = EditNumber(Ed_Von), x2 = EditNumber(Ed_Bis);
        // Equal limits are refused too: x1 = x2 = 2 is an error here, not an area of 0.
        if (x2 <= x1) return RefuseLimits();
        // The rectangles lie between the range's ends; a range that does not
        // rise is refused, as the graph refuses it.
        if (EditNumber(Ed_Darst_Von) >= EditNumber(Ed_Darst_Bis)) return RefuseLimits();
        {
            const BusyScope busy(*this);
            ReuseBracketCount = 0;
            GraphFormulaListMode = 0;
            SetScreenCursor(CursorShape::HourGlass);
            RadianMode = 1;
            if (!StripBlanks(f).isEmpty()) GraphFunctionTerm = f;
            Lb_Ausgabe->SetTabWidth(kResultTabWidth);
            Lb_Oben->SetTabWidth(kResultTabWidth);
            // With variable steps the graph's panel recalculates at every
            // change: only the sums are formed, not the integral.
            if (Rb_Fix->Checked()) {
                ExplicitIntegrals result;
                // The callback stops the run when the window has gone or when StopPolled reports a
                // request; the result is then false and the list gets the aborted line instead of
                // an area.
                const bool done = IntegrateExplicit(f, QString(), x1, x2, Scr_Bar_Int->Position(),
                                                    [self] { return !self || self->StopPolled(); }, result);
                // The cursor is put back before the two returns below, which would otherwise leave
                // the hourglass standing.
                SetScreenCursor(CursorShape::Default);
                if (!self) return;
                if (!done) {
                    Lb_Ausgabe->Clear();
                    Lb_Ausgabe->Items().Add(IntegrationAbortedLine());
                    return;
                }
                // Across a pole the area grows beyond every bound.
                Lb_Ausgabe->Items().Add(OrientedAreaLine(
                    result.Pole ? std::numeric_limits<long double>::infinity() : result.AreaOriented));
            }
            SetScreenCursor(CursorShape::Default);
        }
        // Read only after the integral is in its list: a count that is no number brings the error
        // message, but the area stays on show.
        const int n = StrToInt(StripBlanks(Ed_Anzahl->Text()));
        const long double a = EditNumber(Ed_Darst_Von), b = EditNumber(Ed_Darst_Bis);
        if (n <= 0) return;   // no rectangles: no sums (leaving the edit puts 50 in)
        RadianMode = 1;
        Lb_Oben->Items().AddStrings(RectangleSumLines(SumRectangleAreas(f, n, a, b)));
        SumsResultLines = Items(Lb_Oben);
    } catch (const ConvertError& error) {
        SetScreenCursor(CursorShape::Default);
        ShowErrorMessage(error.Message());
    }
}

// --- Graph ------------------------------------------------------------------------------------

void UpperLowerSumsWindow::Btn_GraphClick(QObject* Sender) {
    // With fixed steps the whole showing happens here, and the lines after it only settle the
    // buttons.
    if (Rb_Fix->Checked()) ShowGraph();
    // ExampleClick passes its own Sender on, so a menu item can arrive here. Bsp_Variabel is not
    // among the items tested, because it has to go on to the variable part below.
    const bool fixedItem = Sender && (Sender == Bsp_Numerisch || Sender == Bsp_Ober || Sender == Bsp_Unter ||
                                      Sender == Bsp_Beide || std::ranges::count(GraphLayouts, Sender) > 0);
    if (fixedItem) {
        Rb_Fix->SetChecked(true);
        return;
    }
    if (!Rb_Var->Checked()) return;
    try {
        // Converted before any shared graph flag is set, so a bad count returns with the mode and
        // the flags as they were.
        SumIntervals = StrToInt(StripBlanks(Ed_Anzahl->Text()));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    PickersEnabled = 1;
    GraphMarginLayout = 1;
    GraphShowText = 0;
    TopicRedrawByMausOperation = 0;
    TopicFormOpen = 1;
    GraphMode = kModeUpperLowerSums;   // the graph window opens the sums' panel
    ShowGraph();
    // ShowGraph comes back when the modal graph has closed or a check has refused the inputs, so
    // the mode holds for this one showing.
    GraphMode = kModeNone;
}

void UpperLowerSumsWindow::ShowGraph() {
    if (Busy) return;
    ReuseBracketCount = 0;
    const QString f = Trim(Ed_Oben->Text());
    try {
        const long double x1 = EditNumber(Ed_Von), x2 = EditNumber(Ed_Bis);
        // Both edits must convert before either limit is stored, but the order is checked later,
        // so a refused range still replaces the stored limits.
        SumsIntegralFrom = static_cast<double>(x1);
        SumsIntegralTo = static_cast<double>(x2);
        if (f.isEmpty()) return ShowCatalogueMessage(kMessageNoDisplay, {}, MsgDlgType::Error);
        if (x1 >= x2) return RefuseLimits();
        if (EditNumber(Ed_Darst_Von) >= EditNumber(Ed_Darst_Bis)) return RefuseLimits();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    if (!CheckFormula({QStringLiteral("X")}, f)) return RefuseFunction();
    QStringList items{QStringLiteral("0")};
    // Upper and lower together give "0", "1", "2"; the lower sum alone gives "0", "2". ItemColour
    // reads these numbers as colour slots.
    if (Rb_Oben->Checked() || Rb_Beide->Checked()) items << QStringLiteral("1");
    if (Rb_Unten->Checked() || Rb_Beide->Checked()) items << QStringLiteral("2");
    GraphItemList = std::make_unique<QStringList>(items);
    RadianMode = 1;
    CreateFormIfNeeded(gGraphWindow);
    GraphFormulaListMode = 0;
    GraphFunctionTerm = f;
    QPointer<UpperLowerSumsWindow> self(this);
    ShowFormModal(gGraphWindow, 1);
    // The list is shared state, so it goes before the test of self and does not stay behind when
    // this window was destroyed meanwhile.
    GraphItemList.reset();
    if (!self) return;
    // The painter adds up the heights; the sums are the areas.
    const long double upper = UpperSumTotal * SumRectangleWidth;
    // With the range 0 to 2 and 4 rectangles the width is 0.5, so heights adding up to 6 give an
    // area of 3.
    const long double lower = LowerSumTotal * SumRectangleWidth;
    Lbl_Osum->SetCaption(QStringLiteral("Upper sum O = ") + FloatToStr(upper));
    Lbl_Usum->SetCaption(QStringLiteral("Lower sum U = ") + FloatToStr(lower));
    Lbl_Intervall->SetCaption(QStringLiteral("Error interval D = O - U = ") + FloatToStr(upper - lower));
}

// --- examples ---------------------------------------------------------------------------------

void UpperLowerSumsWindow::ExampleClick(QObject* Sender) {
    struct Example {
        MenuItem* item;
        bool variable;
        RadioButton* UpperLowerSumsWindow::*display;
        const char16_t* f;
        bool graph;
        bool showText;
    };
    const Example examples[] = {
        {Bsp_Numerisch, false, &UpperLowerSumsWindow::Rb_Beide, u"SIN(X)*X", false, false},
        {Bsp_Ober, false, &UpperLowerSumsWindow::Rb_Oben, u"SIN(X)", true, true},
        {Bsp_Unter, false, &UpperLowerSumsWindow::Rb_Unten, u"X*SIN(X-1)^3/2", true, true},
        {Bsp_Beide, false, &UpperLowerSumsWindow::Rb_Beide, u"SIN(X)*X", true, false},
        {Bsp_Variabel, true, &UpperLowerSumsWindow::Rb_Beide, u"SIN(X)*X", true, false},
    };
    // The graph layouts show "Example Upper and lower sum graphically".
    const bool layout = Sender && std::ranges::count(GraphLayouts, Sender) > 0;
    // A layout item stands in no row of the table, so it starts from row 3, the row of Bsp_Beide;
    // the loop below changes the choice only for a row's own item.
    const Example* example = layout ? &examples[3] : nullptr;
    for (const Example& e : examples) {
        if (Sender && Sender == e.item) example = &e;
    }
    if (!example || Busy) return;
    QPointer<UpperLowerSumsWindow> self(this);
    (example->variable ? Rb_Var : Rb_Fix)->SetChecked(true);
    // The variable example needs no reset here, since Btn_GraphClick sets the mode and clears it
    // again around its showing.
    if (!example->variable) GraphMode = kModeNone;
    ExampleGraphView = 1;
    ExampleRunning = 1;   // the graph window clears it when it closes
    (this->*example->display)->SetChecked(true);
    // The masks are set before the texts go in, and once more after them so that the new numbers
    // are aligned.
    SetRangeMasks();
    // Over the range -5 to 5 this makes rectangles 0.2 wide.
    Ed_Anzahl->SetText(QStringLiteral("50"));
    Ed_Oben->SetText(QString::fromUtf16(example->f));
    for (MaskEdit* edit : {Ed_Von, Ed_Darst_Von}) edit->SetText(QStringLiteral("-5"));
    for (MaskEdit* edit : {Ed_Bis, Ed_Darst_Bis}) edit->SetText(QStringLiteral("5"));
    Scr_Bar_Int->SetPosition(250);
    SetRangeMasks();
    Btn_BerechnenClick(Sender);
    if (self && example->graph) {
        // Only fixed-step rows ask for the text; the variable path of Btn_GraphClick would put the
        // flag back to 0.
        if (example->showText) GraphShowText = 1;
        Btn_GraphClick(Sender);
    }
    if (!self) return;
    Pan_Oben->setFocus(Qt::OtherFocusReason);
    ExampleGraphView = 0;
}

}  // namespace kv
