// "Integration methods" topic window: Calculate, Graph, Save and the examples.

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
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
#include "platform/ui/Dialogs.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MoreControls.h"
#include "topics/calculus/IntegrationMethods.h"
#include "topics/calculus/MethodComparisonFile.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/IntegrationMethodsWindow.h"

namespace kv {

namespace {

constexpr int kReferenceSteps = 5000;
constexpr char16_t kNumberMask[] = u"#99999,999;1; ";
constexpr char16_t kGraphExample[] = u"(COS(X)-(X/10)^2)/3+3";

// The text is stripped of blanks first, since a masked field can hold them between or around the
// digits.
long double EditNumber(const Edit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

void ShowInvalidFunction(const QString& name) {
    ShowCatalogueMessage(74, {name, QString()}, MsgDlgType::Error);
}

void ShowLimitsReversed() {
    ShowCatalogueMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgDlgType::Error);
}

bool FormulaRefused(const QString& formula) {
    return formula.isEmpty() || !CheckFormula({QStringLiteral("X")}, formula);
}

}  // namespace

// --- page I -------------------------------------------------------------------------------

void IntegrationMethodsWindow::SimpsonRun(int StepCount, bool CheckOnly) {
    if (Busy) return;
    // Cleared before the checks, so a run that stops at an empty formula or reversed limits does
    // not leave an old refusal for the caller to find.
    invalidFunction_ = false;
    ReuseBracketCount = 0;
    const QString formula = Trim(Ed_Oben->Text());
    if (formula.isEmpty()) {
        ShowCatalogueMessage(76, {}, MsgDlgType::Error);
        return;
    }
    if (!CheckFormula({QStringLiteral("X")}, formula)) {
        ShowInvalidFunction(QStringLiteral("Function f(x)"));
        return;
    }
    const long double x1 = EditNumber(Ed_Darst_Von);
    const long double x2 = EditNumber(Ed_Darst_Bis);
    // Equal limits are refused too, because the step width would be zero.
    if (x1 >= x2) {
        ShowLimitsReversed();
        return;
    }
    // Taken after the checks and held until the method returns. The callers take no scope of their
    // own, since the guard at the top would then turn this run away.
    BusyScope busy(*this);
    GraphFormulaListMode = 0;
    RadianMode = 1;
    // RectangleRun and TrapezoidRun integrate this global instead of reading the formula field, so
    // they depend on this assignment having been made.
    GraphFunctionTerm = formula;
    SetScreenCursor(CursorShape::HourGlass);
    // An odd step count is lowered here, before the rule runs, because SimpsonRule relies on an
    // even one.
    const int n = EvenStepCount(StepCount);
    const SimpsonOutcome outcome = SimpsonRule(formula, x1, x2, n, CheckOnly, [this] { return StopPolled(); });
    SetScreenCursor(CursorShape::Default);
    if (outcome.Aborted) {
        Lb_Ausgabe->Clear();
        Lb_Ausgabe->Items().Add(QStringLiteral(" Calculation aborted"));
        return;
    }
    if (outcome.Invalid) {
        // Nothing is printed for a refused function. The flag is the answer to the caller, which
        // clears the output and shows message 214.
        invalidFunction_ = true;
        return;
    }
    // The 5000 step run stores the reference that later method lines are measured against. Its
    // magnitude is enough, because that run refuses negative samples.
    if (n > 1000) referenceIntegral_ = std::fabs(outcome.Integral);
    Strings& lines = Lb_Ausgabe->Items();
    if (n >= 1000) {
        // The line shows the step count chosen for the comparison, not the 5000 steps of the
        // reference run.
        lines.Add(IntervalLine(Ed_Darst_Von->Text(), Ed_Darst_Bis->Text(), Scr_Stellen->Position()));
        lines.Add(QString());
        lines.Add(ReferenceLine(outcome.Integral));
    } else {
        lines.Add(MethodLine(QStringLiteral(" Simpson method: "), outcome.Integral, referenceIntegral_));
    }
}

void IntegrationMethodsWindow::RectangleRun() {
    if (Busy) return;
    BusyScope busy(*this);
    const int n = EvenStepCount(Scr_Stellen->Position());
    // Uses the formula left in GraphFunctionTerm by SimpsonRun, but reads the limits from the
    // fields again.
    const RuleOutcome outcome = RectangleRule(GraphFunctionTerm, EditNumber(Ed_Darst_Von), EditNumber(Ed_Darst_Bis), n,
                                              [this] { return StopPolled(); });
    if (outcome.Aborted) {
        Lb_Ausgabe->Clear();
        Lb_Ausgabe->Items().Add(QStringLiteral(" Calculation aborted"));
        return;
    }
    Lb_Ausgabe->Items().Add(MethodLine(QStringLiteral(" Rectangular method: "), outcome.Value, referenceIntegral_));
}

void IntegrationMethodsWindow::TrapezoidRun() {
    if (Busy) return;
    BusyScope busy(*this);
    const int n = EvenStepCount(Scr_Stellen->Position());
    // Has the same dependence on GraphFunctionTerm as RectangleRun; the rules differ in the end
    // points and their weights.
    const RuleOutcome outcome = TrapezoidRule(GraphFunctionTerm, EditNumber(Ed_Darst_Von), EditNumber(Ed_Darst_Bis), n,
                                              [this] { return StopPolled(); });
    if (outcome.Aborted) {
        Lb_Ausgabe->Clear();
        Lb_Ausgabe->Items().Add(QStringLiteral(" Calculation aborted"));
        return;
    }
    Lb_Ausgabe->Items().Add(MethodLine(QStringLiteral(" Trapezoidal method : "), outcome.Value, referenceIntegral_));
}

void IntegrationMethodsWindow::AppendComparison() {
    Strings& lines = Lb_Ausgabe->Items();
    lines.Add(QStringLiteral(" "));
    SimpsonRun(Scr_Stellen->Position(), false);
    lines.Add(QStringLiteral(" "));
    RectangleRun();
    lines.Add(QStringLiteral(" "));
    TrapezoidRun();
}

void IntegrationMethodsWindow::CalculateFirstPage() {
    Lb_Ausgabe->Clear();
    if (FormulaRefused(Trim(Ed_Oben->Text()))) {
        ShowInvalidFunction(QStringLiteral("Function f(x) "));
        return;
    }
    // The limits are checked here as well as in SimpsonRun, which reports nothing back when it
    // refuses them; otherwise the comparison would still be started.
    if (EditNumber(Ed_Darst_Von) >= EditNumber(Ed_Darst_Bis)) {
        ShowLimitsReversed();
        return;
    }
    // Must run before AppendComparison, which needs the reference integral and the verdict on the
    // function.
    SimpsonRun(kReferenceSteps, true);
    if (invalidFunction_) {
        Lb_Ausgabe->Clear();
        ShowCatalogueMessage(214, {}, MsgDlgType::Error);
        return;
    }
    AppendComparison();
}

// --- page II ------------------------------------------------------------------------------

void IntegrationMethodsWindow::RunTable(int method, ListBox* list) {
    // An index outside the four methods, such as -1 for a box without a selection, is dropped
    // here. Past this point it is cast to the enum and used as an array index.
    if (Busy || method < 0 || method >= kTableMethodCount) return;
    GraphFunctionTerm = Trim(Ed_Verfahren->Text());
    BusyScope busy(*this);
    SetScreenCursor(CursorShape::HourGlass);
    const TableOutcome outcome =
        MethodTable(static_cast<IntegrationTableMethod>(method), GraphFunctionTerm, EditNumber(Ed_Verfahren_Von),
                    EditNumber(Ed_Verfahren_Bis), [this] { return StopPolled(); });
    SetScreenCursor(CursorShape::Default);
    list->Clear();
    if (outcome.Aborted) {
        list->Items().Add(QStringLiteral(" Calculation aborted"));
        return;
    }
    // An aborted run never gets here, so the box shows either the ten rows or the abort line, not
    // a partial table.
    list->Items().AddStrings(outcome.Rows);
}

// These four fix the method by name, while CalculateSecondPage passes the box index straight on.
// The entries of the boxes must therefore stay in the order of IntegrationTableMethod.
void IntegrationMethodsWindow::TableUpperSums(ListBox* ListBox) { RunTable(kUpperSums, ListBox); }
void IntegrationMethodsWindow::TableLowerSums(ListBox* ListBox) { RunTable(kLowerSums, ListBox); }
void IntegrationMethodsWindow::TableTrapezoid(ListBox* ListBox) { RunTable(kTrapezoidTable, ListBox); }
void IntegrationMethodsWindow::TableSimpson(ListBox* ListBox) { RunTable(kSimpsonTable, ListBox); }

void IntegrationMethodsWindow::CalculateSecondPage() {
    // MethodTable appends only while a list has fewer than ten entries. Without this clearing the
    // columns of the previous calculation would stay and be saved with the new one. A null entry
    // is skipped.
    for (const std::unique_ptr<QStringList>& list : IntegrationTableLists) {
        if (list) list->clear();
    }
    Lb_Links->Clear();
    Lb_Rechts->Clear();
    if (FormulaRefused(Trim(Ed_Verfahren->Text()))) {
        ShowInvalidFunction(QStringLiteral("Function f(x) "));
        return;
    }
    if (EditNumber(Ed_Verfahren_Von) >= EditNumber(Ed_Verfahren_Bis)) {
        ShowLimitsReversed();
        return;
    }
    ReuseBracketCount = 0;
    // RunTable does not set the evaluation modes itself, so they must be in place before the first
    // table.
    RadianMode = 1;
    GraphFormulaListMode = 0;
    RunTable(Cbb_Links->ItemIndex(), Lb_Links);
    // If both boxes name the same method, both list boxes are filled, but the stored columns come
    // from the left run.
    RunTable(Cbb_Rechts->ItemIndex(), Lb_Rechts);
}

void IntegrationMethodsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    // A ConvertError from anywhere in the calculation ends it here and is shown as a message.
    try {
        if (OnFirstPage()) CalculateFirstPage();
        else CalculateSecondPage();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

// --- graph ----------------------------------------------------------------------------------

void IntegrationMethodsWindow::Btn_GraphClick(QObject* Sender) {
    // The graph examples and the layout items belong to the fixed step count; the flag also puts
    // the choice back to fixed at the end.
    const bool fixedSender = Sender == M_Beispiel_N || Sender == M_Beispiel1_Graph || Sender == M_Beispiel2_Graph ||
                             Sender == M_Beispiel3_Graph || std::find(GraphLayouts.begin(), GraphLayouts.end(),
                                                                      Sender) != GraphLayouts.end();
    try {
        if (Rb_Fix->Checked()) {
            FixedGraph(Sender);
        } else if (fixedSender) {
            Rb_Fix->SetChecked(true);
        } else {
            // Variable steps: the graph window's panel varies the step count.
            Chb_Kontrolle->SetChecked(false);
            PickersEnabled = 1;
            GraphMarginLayout = 1;
            GraphShowText = 0;
            TopicRedrawByMausOperation = 0;
            TopicFormOpen = 1;
            // The mode has to be set before the graph window opens. On page I FixedGraph returns
            // after the modal window has closed, so the reset below does not disturb the drawing.
            GraphMode = kModeIntegrationMethods;
            FixedGraph(Sender);
            GraphMode = kModeNone;
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
    if (fixedSender) Rb_Fix->SetChecked(true);
}

void IntegrationMethodsWindow::FixedGraph(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    if (OnFirstPage()) GraphFirstPage();
    else GraphSecondPage();
}

void IntegrationMethodsWindow::GraphFirstPage() {
    ReuseBracketCount = 0;
    const QString formula = Trim(Ed_Oben->Text());
    if (formula.isEmpty()) {
        ShowCatalogueMessage(76, {}, MsgDlgType::Error);
        return;
    }
    if (EditNumber(Ed_Darst_Von) >= EditNumber(Ed_Darst_Bis)) {
        ShowLimitsReversed();
        return;
    }
    if (!CheckFormula({QStringLiteral("X")}, formula)) {
        ShowInvalidFunction(QStringLiteral("Function f(x)"));
        return;
    }
    // Read once into a local, because it is needed again after the modal window, when this window
    // may be gone. When checked, neither the integral check nor the comparison runs, so a function
    // with negative values can be drawn too.
    const bool analysing = Chb_Kontrolle->Checked();
    if (!analysing) {
        Lb_Ausgabe->Clear();
        SimpsonRun(kReferenceSteps, true);
        if (invalidFunction_) {
            Lb_Ausgabe->Clear();
            ShowCatalogueMessage(214, {}, MsgDlgType::Error);
            return;
        }
    }
    // The list exists for the time of the modal window and is released right after it.
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    ReuseBracketCount = 0;
    RadianMode = 1;
    CreateFormIfNeeded(gGraphWindow);
    GraphFormulaListMode = 0;
    // Set here too, since SimpsonRun, which would otherwise set it, is skipped while the box is
    // checked.
    GraphFunctionTerm = formula;
    ShowFormModal(gGraphWindow, 1);
    GraphItemList.reset();
    // This window can be closed while the graph is open. The pointer comparison comes before any
    // member is touched, so a closed window is not written to.
    if (!analysing && gIntegrationMethodsWindow == this) AppendComparison();
}

// Page II has no drawing of its own. It fills the integrals window with the formula and limits,
// sets a fixed display range of -10 to 10 and triggers that window's graph handler.
void IntegrationMethodsWindow::GraphSecondPage() {
    CreateFormIfNeeded(gIntegralsWindow);
    IntegralsWindow* integrals = gIntegralsWindow;
    integrals->Ed_Oben->SetText(Trim(Ed_Verfahren->Text()));
    IntegralsWindow::NumberEdit(integrals->Ed_Von)->SetText(Trim(Ed_Verfahren_Von->Text()));
    IntegralsWindow::NumberEdit(integrals->Ed_Bis)->SetText(Trim(Ed_Verfahren_Bis->Text()));
    IntegralsWindow::NumberEdit(integrals->Ed_Darst_Von)->SetText(QStringLiteral("-10"));
    IntegralsWindow::NumberEdit(integrals->Ed_Darst_Bis)->SetText(QStringLiteral("10"));
    AlignMaskEditNumbers({IntegralsWindow::NumberEdit(integrals->Ed_Von), IntegralsWindow::NumberEdit(integrals->Ed_Bis),
                          IntegralsWindow::NumberEdit(integrals->Ed_Darst_Von), IntegralsWindow::NumberEdit(integrals->Ed_Darst_Bis)});
    integrals->Btn_GraphClick(Btn_Graph);
    // The handler may already have released the window, so it is released here only if the global
    // still points to it. Clearing the global makes the next call create a new one.
    if (gIntegralsWindow == integrals) {
        integrals->Release();
        gIntegralsWindow = nullptr;
    }
}

// --- result file ----------------------------------------------------------------------------

void IntegrationMethodsWindow::Speichern1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    QString fileName;
    // Leaving the dialog without a file ends the command before anything is written.
    if (!ChooseResultsFile(*SaveDialog1, fileName, MsgDlgType::Warning, true)) return;
    SaveMethodComparisonFile(
        fileName, Trim(Ed_Verfahren->Text()),
        QStringLiteral("Analysis section from x = ") + Trim(Ed_Verfahren_Von->Text()) + QStringLiteral(" to x = ") +
            Trim(Ed_Verfahren_Bis->Text()),
        Cbb_Links, Cbb_Rechts, [](int method) -> std::pair<const QStringList*, const QStringList*> {
            // The file writer looks up a method's columns through this function; an index out of
            // range yields two null pointers instead of a read past the array.
            if (method < 0 || method >= kTableMethodCount) return {};
            const int index = TableListIndex(static_cast<IntegrationTableMethod>(method));
            return {IntegrationTableLists[static_cast<std::size_t>(index)].get(),
                    IntegrationTableLists[static_cast<std::size_t>(index + 1)].get()};
        });
}

// --- examples -------------------------------------------------------------------------------

void IntegrationMethodsWindow::RunFirstPageExample(QObject* Sender, bool variable) {
    if (Busy) return;
    RunExample(Sender, true, [this, Sender, variable] {
        (variable ? Rb_Var : Rb_Fix)->SetChecked(true);
        GraphMode = kModeNone;
        GraphShowText = 1;
        ExampleGraphView = 1;
        Pagecontrol1->setCurrentWidget(TabSheet1);
        // The masks are set before the texts are entered, and the numbers are aligned once the
        // texts are in.
        SetEditMasks({Ed_Darst_Von, Ed_Darst_Bis}, QString::fromUtf16(kNumberMask));
        const bool numeric = Sender == M_Beispiel_N;
        Ed_Oben->SetText(numeric ? QStringLiteral("X^2/100") : QString::fromUtf16(kGraphExample));
        Ed_Darst_Von->SetText(QStringLiteral("0"));
        Ed_Darst_Bis->SetText(QStringLiteral("20"));
        AlignMaskEditNumbers({Ed_Darst_Von, Ed_Darst_Bis});
        Scr_Stellen->SetPosition(10);
        Chb_Kontrolle->SetChecked(false);
        // The graph reads the rule from these buttons when it draws, so the choice must be made
        // before the click below.
        if (Sender == M_Beispiel2_Graph) Rb_Trapez->SetChecked(true);
        else if (Sender == M_Beispiel3_Graph || std::find(GraphLayouts.begin(), GraphLayouts.end(), Sender) !=
                                                    GraphLayouts.end())
            Rb_Simpson->SetChecked(true);
        else Rb_Rechteck->SetChecked(true);
        if (numeric) Btn_BerechnenClick(Btn_Berechnen);
        else Btn_GraphClick(Sender);
        // The flags hold for this example alone. The button handlers catch a ConvertError
        // themselves, so it does not keep these resets from running.
        ExampleGraphView = 0;
        GraphShowText = 0;
    });
}

// Handles more than its own item: RunFirstPageExample chooses the rule from the sender, and a
// layout item gets Simpson.
void IntegrationMethodsWindow::M_Beispiel3_GraphClick(QObject* Sender) { RunFirstPageExample(Sender, false); }

void IntegrationMethodsWindow::Beispiel1Variabel1Click(QObject* Sender) { RunFirstPageExample(Sender, true); }

// Fills the second page, not the first. Beispielgraphisch1 leads to the graph, any other sender to
// the tables of the methods currently chosen in the boxes.
void IntegrationMethodsWindow::M_Beispiel_NClick(QObject* Sender) {
    if (Busy) return;
    RunExample(Sender, true, [this, Sender] {
        Rb_Fix->SetChecked(true);
        Pagecontrol1->setCurrentWidget(TabSheet2);
        SetEditMasks({Ed_Verfahren_Von, Ed_Verfahren_Bis}, QString::fromUtf16(kNumberMask));
        Ed_Verfahren->SetText(QStringLiteral("COS(X)-X^2"));
        Ed_Verfahren_Von->SetText(QStringLiteral("0"));
        Ed_Verfahren_Bis->SetText(QStringLiteral("2"));
        AlignMaskEditNumbers({Ed_Verfahren_Von, Ed_Verfahren_Bis});
        if (Sender == Beispielgraphisch1) Btn_GraphClick(Btn_Graph);
        else Btn_BerechnenClick(Btn_Berechnen);
    });
}

}  // namespace kv
