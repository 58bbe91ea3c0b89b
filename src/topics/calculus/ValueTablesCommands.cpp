// "Value tables": Calculate on the four pages, Graph, saving the last table
// and the examples.
#include <QPointer>
#include <QTabBar>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphState.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/ValueTablesWindow.h"
#include "topics/calculus/ValueTablesCalc.h"
#include "topics/calculus/CalculusMessages.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

namespace {

// Blanks are removed first because the mask and the alignment of the edits can leave some around
// the digits. A text that is still no number ends in the ConvertError that Btn_OkClick catches.
long double EditNumber(const Edit* edit) { return StrToFloat(StripBlanks(edit->Text())); }
long double StepOf(const ComboBox* steps) { return StrToFloat(StripBlanks(steps->Text())); }

// Callers return the result of this void function directly, so refusing and leaving the
// calculation is one statement.
void RefuseFormula(const QString& name) {
    ShowCatalogueMessage(kMessageFormulaIncorrect, {name, QString()}, MsgDlgType::Error);
}

void RefuseLimits(const QString& letter) {
    ShowCatalogueMessage(kMessageBoundsOrder, {letter, letter}, MsgDlgType::Error);
}

}  // namespace

// --- Calculate --------------------------------------------------------------------------------

void ValueTablesWindow::ClearResultLists() {
    // The pointers are null before FormCreate and after FormClose. The lists are emptied, not
    // replaced, because the tables write to them through raw pointers.
    for (auto* list : {&ValueTableX, &ValueTableFx, &ValueTableDerivative})
        if (*list) (*list)->clear();
}

void ValueTablesWindow::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // A running table handles events between its rows, so a second click can arrive here. It must
    // be turned away before the next line, which would empty the columns that the first run is
    // still filling.
    if (Busy) return;
    // Done before any input is checked, so after a refused formula or range the columns no longer
    // hold the previous table.
    ClearResultLists();
    ReuseBracketCount = 0;
    // PlaceHeadings measures the columns with the same width, so the headings and the rows only
    // line up while both use kResultTabWidth.
    for (ListBox* list : {Lb_Werte, Lb_Werte_Param, Lb_Werte_Polar, Lb_Sonderfkt}) list->SetTabWidth(kResultTabWidth);
    // Shared formula state, set at each calculation so that the table does not depend on the value
    // it had before.
    RadianMode = 1;
    // The number edits are read inside the page methods, so one handler here covers an unreadable
    // limit or step on all four pages.
    try {
        switch (ActivePage()) {
        case kPageFunction: CalculateFunction(); break;
        case kPageParametric: CalculateParametric(); break;
        case kPagePolar: CalculatePolar(); break;
        default: CalculateSpecial(); break;
        }
    } catch (const ConvertError& error) {
        // CalculateFunction switches to the hourglass before it reads the step width, so a failure
        // there would otherwise leave that cursor behind.
        SetScreenCursor(CursorShape::Default);
        ShowErrorMessage(error.Message());
    }
}

std::int64_t ValueTablesWindow::StepsOrRefuse(long double from, long double to, long double step) {
    const std::int64_t steps = ValueTableStepCount(from, to, step);
    // The limit counts steps, not rows. From -5 to 5 with step 0.001 there are exactly 10000
    // steps, which is accepted and gives 10001 rows; from -5 to 6 there are 11000 and the message
    // appears.
    if (steps > kMaxValueTableSteps) {
        SetScreenCursor(CursorShape::Default);
        ShowCatalogueMessage(kMessageTooManyValues, {}, MsgDlgType::Information);
        // Callers stop on any negative count, so this value and the negative count of a reversed
        // range are handled alike. Only this one has shown a message.
        return -1;
    }
    return steps;
}

// Runs one table loop while the window stays responsive. The loop gets two callbacks, one that
// polls for a stop and one that adds a list line, and returns false when it was stopped. It runs
// to its end before this method returns, so callers may capture their locals by reference.
template <class Loop>
void ValueTablesWindow::RunBusyTable(ListBox* list, Loop loop) {
    // Polling handles events, and these can destroy the window. The guarded pointer then becomes
    // null, which both callbacks test before they use a member or the list.
    QPointer<ValueTablesWindow> self(this);
    bool done = false;
    {
        // The block ends the busy state before the result is judged below, so the abort line is
        // written when the window is no longer busy.
        const BusyScope busy(*this);
        // The page cannot be changed while the table runs.
        auto* tabs = PageControl1->findChild<QTabBar*>();
        if (tabs) tabs->setEnabled(false);
        // A window that is gone counts as a stop request, which ends the loop before its next row.
        const ValueTableRun run{[self] { return !self || self->StopPolled(); },
                                [self, list](const QString& row) {
                                    if (self) list->Items().Add(row);
                                }};
        done = loop(run);
        // Must come first after the loop: tabs, list and the members all belong to the window and
        // may not be touched once it is gone.
        if (!self) return;
        if (tabs) tabs->setEnabled(true);
    }
    if (!done) {
        // Only the visible list is replaced by the abort text. The result columns keep the rows
        // that were computed before the stop.
        list->Clear();
        list->Items().Add(QString::fromUtf16(kCalculationAborted));
    }
    SetScreenCursor(CursorShape::Default);
}

void ValueTablesWindow::CalculateFunction() {
    const QString formula = Trim(Ed_Formel->Text());
    // X is the only letter allowed here, which matches TabulateFunction, where K is passed as 0.
    if (formula.isEmpty() || !CheckFormula({QStringLiteral("X")}, formula))
        return RefuseFormula(QStringLiteral("Function f(x)"));
    const bool derivative = Chb_Ableit_1->Checked();
    const long double from = EditNumber(Ed_Von), to = EditNumber(Ed_Bis);
    // Equal limits are accepted and give a table of one row.
    if (to < from) {
        Ed_Von->setFocus(Qt::OtherFocusReason);
        Lb_Werte->Clear();
        return RefuseLimits(QStringLiteral("x"));
    }
    SetScreenCursor(CursorShape::HourGlass);
    Lb_Werte->Clear();
    // Set once the formula and the limits are accepted, but before the number of steps is checked,
    // so a table refused for its length still leaves its formula here.
    GraphFunctionTerm = formula;
    const long double step = StepOf(Cb_Schrittweite);
    const std::int64_t steps = StepsOrRefuse(from, to, step);
    if (steps < 0) return;
    const bool showFunction = Chb_Funktion->Checked();
    // The check box states were read before the run, so changing a box while rows are being added
    // does not change the layout of the lines halfway.
    RunBusyTable(Lb_Werte, [&](const ValueTableRun& run) {
        return TabulateFunction(formula, from, step, steps, showFunction, derivative,
                                {ValueTableX.get(), ValueTableFx.get(), ValueTableDerivative.get()}, run);
    });
}

void ValueTablesWindow::CalculateParametric() {
    QString x = Trim(Ed_Formel_X->Text()), y = Trim(Ed_Formel_Y->Text());
    // One missing formula is allowed, two are not. With x empty and y = K the table describes
    // points on the line x = 0.
    if (x.isEmpty() && y.isEmpty()) return RefuseFormula(QStringLiteral("Function f(k) = x"));
    // The 0 goes into the edit as well as into the local text, so the user sees the formula that
    // was calculated.
    if (x.isEmpty()) Ed_Formel_X->SetText(x = QStringLiteral("0"));
    if (y.isEmpty()) Ed_Formel_Y->SetText(y = QStringLiteral("0"));
    // Both letters are allowed because TabulateParametric gives both the value of k.
    const QStringList letters = {QStringLiteral("X"), QStringLiteral("K")};
    if (!CheckFormula(letters, x)) return RefuseFormula(QStringLiteral("Function f(k) = x"));
    if (!CheckFormula(letters, y)) return RefuseFormula(QStringLiteral("Function f(k) = y"));
    const long double from = EditNumber(Ed_PAramK_Von), to = EditNumber(Ed_PAramK_Bis);
    if (to < from) {
        Ed_PAramK_Von->setFocus(Qt::OtherFocusReason);
        Lb_Werte_Param->Clear();
        return RefuseLimits(QStringLiteral("k"));
    }
    Lb_Werte_Param->Clear();
    const long double step = StepOf(Cbb_Param);
    const std::int64_t steps = StepsOrRefuse(from, to, step);
    if (steps < 0) return;
    RunBusyTable(Lb_Werte_Param, [&](const ValueTableRun& run) {
        return TabulateParametric(x, y, from, step, steps,
                                  {ValueTableX.get(), ValueTableFx.get(), ValueTableDerivative.get()}, run);
    });
}

void ValueTablesWindow::CalculatePolar() {
    // The text is kept in two forms: the trimmed one is tested, the typed one goes to the table,
    // where TabulatePolar puts it in brackets.
    const QString typed = Ed_Formel_Polar->Text();
    const QString formula = Trim(typed);
    if (formula.isEmpty()) return RefuseFormula(QStringLiteral("Function f(w)"));
    // The limits are checked before the formula here, so when both are wrong the message about the
    // limits appears.
    const long double from = EditNumber(Ed_PolarK_Von), to = EditNumber(Ed_PolarK_Bis);
    if (to < from) {
        Ed_PolarK_Von->setFocus(Qt::OtherFocusReason);
        Lb_Werte_Polar->Clear();
        return RefuseLimits(QStringLiteral("w"));
    }
    // W and X both mean the angle. They are turned into one letter in a copy, so that the check
    // needs to allow only K: W-COS(W)^2 is checked as K-COS(K)^2.
    QString asK = formula;
    asK.replace(u'W', u'K').replace(u'X', u'K');
    // A K typed by the user has to be looked for in the original formula, since in asK it can no
    // longer be told from the angle.
    if (formula.contains(u'K') || !CheckFormula({QStringLiteral("K")}, asK))
        return RefuseFormula(QStringLiteral("Function f(w)"));
    Lb_Werte_Polar->Clear();
    const long double step = StepOf(Cbb_Polar);
    const std::int64_t steps = StepsOrRefuse(from, to, step);
    if (steps < 0) return;
    RunBusyTable(Lb_Werte_Polar, [&](const ValueTableRun& run) {
        return TabulatePolar(typed, from, step, steps,
                             {ValueTableX.get(), ValueTableFx.get(), ValueTableDerivative.get()}, run);
    });
}

void ValueTablesWindow::CalculateSpecial() {
    Lb_Sonderfkt->Clear();
    const long double from = EditNumber(Ed_Sonder_Von), to = EditNumber(Ed_Sonder_Bis);
    const long double step = StepOf(Cbb_Sonder);
    // The order of the limits has no message of its own on this page. From 1 to 0 with step 0.1
    // the count is -10, and the method leaves with the list already cleared.
    const std::int64_t steps = StepsOrRefuse(from, to, step);
    if (steps < 0) return;
    // An edit without a readable number counts as 2, the same order that FormCreate and Ed_NExit
    // put in.
    const auto n = static_cast<std::int32_t>(StrToIntDef(Trim(Ed_N->Text()), 2));
    // The rows are added directly and not through RunBusyTable, so no events are polled between
    // them and the guarded pointer is not needed.
    TabulateSpecial(Cbb_Sonderfkt->ItemIndex(), n, from, step, steps,
                    {ValueTableX.get(), ValueTableFx.get(), ValueTableDerivative.get()},
                    [this](const QString& row) { Lb_Sonderfkt->Items().Add(row); });
}

// --- Graph ------------------------------------------------------------------------------------

void ValueTablesWindow::Btn_GraphClick(QObject* Sender) {
    // The plotting windows draw the function, never shown themselves; the
    // button is hidden on the special functions page.
    if (ActivePage() == kPageFunction) {
        CreateFormIfNeeded(gFunctionsIWindow);
        gFunctionsIWindow->Ed_1->SetText(Trim(Ed_Formel->Text()));
        gFunctionsIWindow->Btn_DarstellenClick(Sender);
        // The pointer is tested again because the plotting call before it may have ended with the
        // window closed.
        if (gFunctionsIWindow) gFunctionsIWindow->Free();
        // Cleared so that the next click does not find a pointer to a freed window.
        gFunctionsIWindow = nullptr;
        return;
    }
    if (ActivePage() != kPageParametric && ActivePage() != kPagePolar) return;
    const bool polar = ActivePage() == kPagePolar;
    CreateFormIfNeeded(gParametricFunctionsWindow);
    if (polar) {
        // The radio button tells the plotting window which formula edit counts, so it is set
        // together with the matching text.
        gParametricFunctionsWindow->Rb_Polar->SetChecked(true);
        gParametricFunctionsWindow->Ed_Polar->SetText(Trim(Ed_Formel_Polar->Text()));
    } else {
        gParametricFunctionsWindow->Rb_Param->SetChecked(true);
        gParametricFunctionsWindow->Ed_X->SetText(Trim(Ed_Formel_X->Text()));
        gParametricFunctionsWindow->Ed_Y->SetText(Trim(Ed_Formel_Y->Text()));
    }
    // The limits are copied as text, not as numbers, so nothing is converted here. The step width
    // is not handed over.
    gParametricFunctionsWindow->Ed_Von->SetText(Trim((polar ? Ed_PolarK_Von : Ed_PAramK_Von)->Text()));
    gParametricFunctionsWindow->Ed_Bis->SetText(Trim((polar ? Ed_PolarK_Bis : Ed_PAramK_Bis)->Text()));
    // SetText puts in the trimmed text, so the numbers are aligned in their masks before the plot
    // reads them.
    AlignMaskEditNumbers({gParametricFunctionsWindow->Ed_Von, gParametricFunctionsWindow->Ed_Bis});
    gParametricFunctionsWindow->Btn_DarstellenClick(gParametricFunctionsWindow->Btn_Darstellen);
    if (gParametricFunctionsWindow) gParametricFunctionsWindow->Free();
    gParametricFunctionsWindow = nullptr;
}

// --- Save -------------------------------------------------------------------------------------

void ValueTablesWindow::Speichern1Click(QObject* Sender) {
    (void)Sender;
    // Set before each use, so the dialog starts with the pattern and not with the name chosen last
    // time.
    SaveDialog1->FileName = QStringLiteral("*.txt");
    QString fileName;
    if (!ChooseResultsFile(*SaveDialog1, fileName)) return;
    // Tested after the dialog, directly before the lists are used, because they exist only from
    // FormCreate to FormClose.
    if (!ValueTableX || !ValueTableFx || !ValueTableDerivative) return;
    SaveAlignedColumnFileChecked(ValueTableFileMode(*ValueTableFx, *ValueTableDerivative), fileName,
                                 {ValueTableX.get(), ValueTableFx.get(), ValueTableDerivative.get()});
}

// --- examples ---------------------------------------------------------------------------------

void ValueTablesWindow::ExampleClick(QObject* Sender) {
    // An example changes the page and the edits and starts a calculation, none of which may happen
    // under a running table.
    if (Busy) return;
    // The literal has a decimal point and is converted to the decimal sign in force, because
    // Btn_OkClick reads the edits back with StrToFloat.
    const QString pi = DecimalToLocale(QStringLiteral("3.141593"));
    if (Sender == Beispielfunktion1) {
        // The page has to be switched first, since Btn_OkClick chooses the calculation by the
        // active page.
        PageControl1->SetActivePageIndex(kPageFunction);
        Chb_Funktion->SetChecked(true);
        Chb_Ableit_1->SetChecked(false);
        Ed_Formel->SetText(QStringLiteral("SIN(X)"));
        // The mask is set before the text, so that the new number is laid out in it.
        SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#99999,999;1; "));
        Ed_Von->SetText(QStringLiteral("-2"));
        Ed_Bis->SetText(QStringLiteral("3"));
        // Index 2 is the step 0.1: from -2 to 3 this makes 50 steps and 51 rows.
        Cb_Schrittweite->SetItemIndex(2);
    } else if (Sender == BeispielParam1 || Sender == BeispielPolar1) {
        const bool polar = Sender == BeispielPolar1;
        PageControl1->SetActivePageIndex(polar ? kPagePolar : kPageParametric);
        if (polar) {
            // At w = 0 this formula gives r = 0 - 1 = -1, so the row shows the point x = -1, y =
            // 0.
            Ed_Formel_Polar->SetText(QStringLiteral("W-COS(W)^2"));
        } else {
            Ed_Formel_X->SetText(QStringLiteral("COS(K+1)"));
            Ed_Formel_Y->SetText(QStringLiteral("1+SIN(K-1)"));
        }
        MaskEdit* from = polar ? Ed_PolarK_Von : Ed_PAramK_Von;
        MaskEdit* to = polar ? Ed_PolarK_Bis : Ed_PAramK_Bis;
        SetEditMasks({from, to}, QStringLiteral("#99999,999999;1; "));
        from->SetText(QStringLiteral("-") + pi);
        to->SetText(pi);
        Cb_Schrittweite->SetItemIndex(1);
    } else if (Sender == BeispielSonder1) {
        PageControl1->SetActivePageIndex(kPageSpecial);
        Cbb_Sonderfkt->SetItemIndex(kSpecialGamma);
        // Called directly so that label and edit for n follow the new selection. The gamma
        // function takes no n, so both are hidden.
        Cbb_SonderfktChange(Cbb_Sonderfkt);
        SetEditMasks({Ed_Sonder_Von, Ed_Sonder_Bis}, QStringLiteral("999,999;1; "));
        // The first row is x = 0, where SpecialFunctionText writes "not defined" without calling
        // the gamma function.
        Ed_Sonder_Von->SetText(QStringLiteral("0"));
        Ed_Sonder_Bis->SetText(QStringLiteral("1"));
        Cb_Schrittweite->SetItemIndex(1);
    } else {
        // An unknown sender leaves before the common part below, so nothing is calculated.
        return;
    }
    // All range edits are aligned in one go after the texts are set, whichever example was chosen.
    AlignRangeEdits();
    Btn_OkClick(Btn_Berechnen);
    // The calculation handles events while it runs, so the window may have been closed in the
    // meantime. No member may be used before this test.
    if (!gValueTablesWindow) return;
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
    // Brings the buttons and the save captions in line with the page the example switched to.
    PageControl1Change(PageControl1);
}

}  // namespace kv
