// "Equations" topic window: Calculate, Graph and the examples.
#include <QPointer>

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/EscapeKey.h"
#include "topics/calculus/EquationScan.h"
#include "topics/calculus/EquationsWindow.h"
#include "topics/calculus/FormulaListGraph.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// Turns the two typed sides into a list of solutions or a graph. Calculating fills an empty side,
// checks both formulas, scans their difference over the range and stores the outcome in
// EquationsResultLists and the list box; graphing puts the chosen formulas into GraphFormulaList.
// The examples fill the controls and then run these same handlers, the calculation before the
// graph. Busy keeps the click handlers from starting again during a scan, in which the user can
// still act and even close the window. FormulaChanged tells the graph step whether the results
// still fit the sides.
constexpr int kMessageInfiniteResults = 99;

// Blanks go first because the edit mask can pad the number with them. Text that is still no
// number, an empty field included, counts as 0.
long double RangeNumber(const MaskEdit* edit) { return StrToFloatDef(StripBlanks(edit->Text()), 0); }

struct EquationExample {
    const char* left;
    const char* right;
    bool numbered;     // "Number results"
    bool markRange;    // "Mark analysis range" (graphic examples)
    bool both;         // "Show both sides of the equation as 1 function"
};

// Example 1 has the roots -2 and 2, since X^2-3 = 1 means X^2 = 4. markRange has no effect in this
// table, as SetExample applies it to graphic examples only.
constexpr EquationExample kNumericExamples[] = {
    {"X^2-3", "1", false, false, false},
    {"X^2+2*X", "COS(X)", false, false, true},
    {"SIN(-5*COS(X^3)/3)+SINH(-(X))/10", "X/3-SIN(X)^3", true, false, false},
};
constexpr EquationExample kGraphicExamples[] = {
    {"x^2-3", "1", true, false, false},
    {"X^2+2*X", "COS(X)", false, true, true},
    {"SIN(-5*COS(X^3)/3)+SINH(-X)/10", "X/3-SIN(X)^3", true, false, false},
};

}  // namespace

void EquationsWindow::FillEmptySide() {
    const bool leftEmpty = Trim(Ed_Gl_Links->Text()).isEmpty();
    const bool rightEmpty = Trim(Ed_Gl_Rechts->Text()).isEmpty();
    // Both sides were read before either is changed, so filling one can't influence the test of
    // the other. "X^2-4" with an empty right side becomes X^2-4 = 0, while two empty sides stay
    // empty for the callers to report.
    if (leftEmpty && !rightEmpty) Ed_Gl_Links->SetText(QStringLiteral("0"));
    if (rightEmpty && !leftEmpty) Ed_Gl_Rechts->SetText(QStringLiteral("0"));
}

bool EquationsWindow::SidesUsable() {
    const QString left = Trim(Ed_Gl_Links->Text());
    const QString right = Trim(Ed_Gl_Rechts->Text());
    // Reached with both sides empty from the graph step only, because the calculation has already
    // stopped at two equal sides.
    if (left.isEmpty() && right.isEmpty()) {
        ShowCatalogueMessage(kMessageNoDisplay, {}, MsgDlgType::Error, 0);
        return false;
    }
    const QStringList letters{QStringLiteral("X")};
    if (!left.isEmpty() && !CheckFormula(letters, left)) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QStringLiteral("Left side of equation"), QString()},
                             MsgDlgType::Error, 0);
        return false;
    }
    if (!right.isEmpty() && !CheckFormula(letters, right)) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QStringLiteral("Right side of equation"), QString()},
                             MsgDlgType::Error, 0);
        return false;
    }
    return true;
}

void EquationsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    FillEmptySide();
    Lb_Schnittpunkte->Clear();
    const QString left = Trim(Ed_Gl_Links->Text());
    const QString right = Trim(Ed_Gl_Rechts->Text());
    // Two equal sides (two empty ones too) hold for every x or none.
    if (left == right) {
        ShowCatalogueMessage(kMessageInfiniteResults, {}, MsgDlgType::Information, 0);
        return;
    }
    if (!SidesUsable()) return;

    // From here on the results belong to the present sides. The early returns above leave the flag
    // as it was.
    FormulaChanged = false;
    SetScreenCursor(CursorShape::HourGlass);
    for (const std::unique_ptr<QStringList>& list : EquationsResultLists) {
        if (list) list->clear();
    }
    GraphFunctionTerm = EquationDifferenceTerm(left, right);
    RadianMode = 1;
    const long double from = RangeNumber(Ed_Von);
    const long double to = RangeNumber(Ed_Bis);
    // Cleared before the scan, so that a stop asked for earlier can't end this one at its first
    // interval.
    StopRequested = false;
    Busy = true;

    // Before every interval the window lets the user act: a key or Close
    // asks to stop, and the range end is read again.
    QPointer<EquationsWindow> self(this);
    const EquationSolutions solutions =
        SolveEquation(GraphFunctionTerm, left, from, to, ScanStep(), [self](long double& end) {
            if (!self) return true;
            const bool stop = self->StopPolled();
            // Polling can let a close through that destroys the window, so self is tested again
            // before Ed_Bis is read.
            if (!self) return true;
            // A new range end typed during the scan moves its limit: if 10 becomes 5 while the
            // scan is at x = 6, it finishes early.
            if (!stop) end = RangeNumber(self->Ed_Bis);
            return stop;
        });
    // Restored before the test of self, so that a window closed during the scan doesn't leave the
    // hourglass on the screen.
    SetScreenCursor(CursorShape::Default);
    if (!self) return;   // the window was closed meanwhile
    Busy = false;
    // FormClose can free the lists while the window object lives on, so each is tested. After an
    // abort they hold the solutions found so far, although Lines then holds just the abort text.
    if (EquationsResultLists[0]) *EquationsResultLists[0] = solutions.X;
    if (EquationsResultLists[1]) *EquationsResultLists[1] = solutions.Y;
    Lb_Schnittpunkte->Items().AddStrings(solutions.Lines);
    SetListBoxScrollWidth(true, {Lb_Schnittpunkte});
}

void EquationsWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    MarkerX1On = MarkerX2On = MarkerRangeXOn = 0;
    FillEmptySide();
    if (!SidesUsable()) return;
    // The listed solutions belong to an older equation.
    if (FormulaChanged) Chb_SP->SetChecked(false);
    if (Chb_Beide->Checked() && !Chb_Li->Checked() && !Chb_Re->Checked()) {
        Chb_SP->SetChecked(false);
        Chb_Pkt->SetChecked(false);
    }
    if (!Chb_Beide->Checked() && !Chb_Li->Checked() && !Chb_Re->Checked()) {
        Chb_Li->SetChecked(true);
        Chb_Re->SetChecked(true);
        Chb_SP->SetChecked(true);
    }
    if (Chb_0->Checked()) {
        MarkerRangeXOn = 1;
        MarkerRangeXFrom = static_cast<double>(RangeNumber(Ed_Von));
        MarkerRangeXTo = static_cast<double>(RangeNumber(Ed_Bis));
    } else {
        MarkerRangeXOn = 0;
    }
    const QString left = Trim(Ed_Gl_Links->Text());
    const QString right = Trim(Ed_Gl_Rechts->Text());
    GraphFormulaList = std::make_unique<QStringList>();
    GraphItemList = std::make_unique<QStringList>();
    if (Chb_Beide->Checked()) {
        // Without the brackets only the first term of the right side would be subtracted: for
        // X/3-SIN(X)^3 the sine term would get the wrong sign.
        GraphFormulaList->append(left + QStringLiteral("-(") + right + u')');
        // The item text names the curve, not its place in the list: with only the right side
        // chosen, the lists hold that formula and "2".
        GraphItemList->append(QStringLiteral("0"));
    }
    if (Chb_Li->Checked()) {
        GraphFormulaList->append(left);
        GraphItemList->append(QStringLiteral("1"));
    }
    if (Chb_Re->Checked()) {
        GraphFormulaList->append(right);
        GraphItemList->append(QStringLiteral("2"));
    }
    ShowFormulaListGraph();
}

// --- examples --------------------------------------------------------------------------

void EquationsWindow::SetExample(int n) {
    // n runs from 1 to 3 for numeric and from 4 to 6 for graphic examples; 5 picks
    // kGraphicExamples[1]. The callers keep it in that range.
    const bool graphic = n > 3;
    const EquationExample& e = graphic ? kGraphicExamples[n - 4] : kNumericExamples[n - 1];
    SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#999999,999;1; "));
    Ed_Von->SetText(QStringLiteral("-10"));
    Ed_Bis->SetText(QStringLiteral("10"));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis});
    Rb_Mittel->SetChecked(true);
    Chb_Li->SetChecked(true);
    Chb_Re->SetChecked(true);
    Ed_Gl_Links->SetText(QString::fromLatin1(e.left));
    Ed_Gl_Rechts->SetText(QString::fromLatin1(e.right));
    Chb_Pkt->SetChecked(e.numbered);
    if (graphic) Chb_0->SetChecked(e.markRange);
    Chb_Beide->SetChecked(e.both);
}

void EquationsWindow::NumericExampleClick(QObject* Sender) {
    if (Busy) return;
    const int n = Sender == Beispiel2numerisch1 ? 2 : Sender == Beispiel3numerisch1 ? 3 : 1;
    SetExample(n);
    Btn_BerechnenClick(Sender);
    // The calculation lets events through, so the window may be closed by now. FormClose clears
    // gEquationsWindow, and this comparison touches no member.
    if (gEquationsWindow != this) return;
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void EquationsWindow::Beispiel3graphisch1Click(QObject* Sender) {
    if (Busy) return;
    // The graph layouts run the third example with their own menu item.
    const int n = Sender == Beispiel1graphisch1 ? 1 : Sender == Beispiel2graphisch1 ? 2 : 3;
    ApplyExampleColours(Sender);
    ExampleRunning = 1;
    if (n != 1) GraphShowText = 1;
    SetExample(n + 3);
    // Calculating first fills the result lists and clears FormulaChanged; with the flag still set,
    // the graph step would switch the result marks off.
    Btn_BerechnenClick(Sender);
    if (gEquationsWindow != this) return;
    Btn_GraphClick(Sender);
    if (n != 1) ExampleRunning = 0;
    RestoreTopicStyle();
    if (gEquationsWindow != this) return;
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
