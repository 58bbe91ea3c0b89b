// "Calculation of zeros" topic window: Calculate, Graph, Save and the examples.

#include "core/files/ListFiles.h"
#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MaskEdit.h"
#include "topics/calculus/MethodComparisonFile.h"
#include "topics/calculus/RootFindingWindow.h"

namespace kv {

namespace {

// Fills the first place of message 74, which Calculate shows for an empty or rejected formula and
// Graph for a rejected one.
constexpr char16_t kFunctionName[] = u"Function f(x)";

// Blanks go out before the conversion, since a masked edit can hold them. Text that is no number
// ends in ConvertError, so each call runs under the try block of a button handler.
long double EditNumber(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

// The numeric examples: formula, range, methods and which boxes are ticked.
struct ZeroExample {
    // Goes into Ed_Formel as it stands, without the DecimalToLocale step that the two bounds get.
    const char16_t* formula;
    const char16_t* from;     // written with a point
    const char16_t* to;
    // The enum values double as positions in the method boxes, so SetItemIndex takes them
    // directly.
    ZeroMethod left, right;
    bool markLeft, markRight;
};

// Example n uses row n - 1, so the row order is tied to the menu items. Each range encloses a
// zero: row one has -1.414 between -2 and -0.5, row three has 10/e, about 3.68, between 0.5 and 6.
constexpr ZeroExample kExamples[] = {
    {u"X^2-2", u"-2", u"-0.5", kZeroBrent, kZeroBisection, true, false},
    {u"3*SIN(X)-0.3", u"-1", u"1", kZeroNewton, kZeroRegulaFalsi, true, false},
    {u"2+LN(0.1*X)-1", u"0.5", u"6", kZeroSecant, kZeroBisection, false, true},
};

}  // namespace

void RootFindingWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    Lb_Links->Clear();
    Lb_Rechts->Clear();
    const QString formula = Trim(Ed_Formel->Text());
    const QStringList letters{QStringLiteral("X")};
    // An empty formula skips this check and is reported only after the stored points are cleared.
    // A rejected one returns here, with the list boxes emptied but the stored points untouched.
    if (!formula.isEmpty() && !CheckFormula(letters, formula)) {
        ShowCatalogueMessage(74, {QString::fromUtf16(kFunctionName), QString()}, MsgDlgType::Error);
        return;
    }
    // An entry is null until FormCreate fills it and again after FormClose, hence the test.
    for (const std::unique_ptr<QStringList>& list : ZeroSearchLists) {
        if (list) list->clear();
    }
    if (formula.isEmpty()) {
        ShowCatalogueMessage(74, {QString::fromUtf16(kFunctionName), QString()}, MsgDlgType::Error);
        return;
    }
    try {
        // The negated comparison also refuses equal bounds: -2 to -0.5 passes, 1 to 1 does not.
        if (!(EditNumber(Ed_Bis) > EditNumber(Ed_Von))) {
            ShowCatalogueMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgDlgType::Error);
            return;
        }
        // The left slot finishes before the right one starts. A ConvertError in either, say from
        // an unreadable step count, skips the rest and ends in the message below.
        RunSlot(Cbb_Links, Lb_Links);
        RunSlot(Cbb_Rechts, Lb_Rechts);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

void RootFindingWindow::RunSlot(const ComboBox* methods, ListBox* list) {
    const int index = methods->ItemIndex();
    // Without a selection the index is negative and the list stays empty. The upper limit keeps
    // the cast within the known methods.
    if (index < 0 || index >= kZeroMethodCount) return;
    const auto method = static_cast<ZeroMethod>(index);
    ZeroSearchRun run;
    run.MaxIterations = StrToInt(StripBlanks(ED_Anzahl->Text()));
    // These are globals that other code can change between two runs, so each slot sets them again
    // before the formula is evaluated.
    ReuseBracketCount = 0;
    RadianMode = 1;
    GraphFunctionTerm = Trim(Ed_Formel->Text());
    run.Formula = GraphFunctionTerm;
    list->Clear();
    run.X1 = EditNumber(Ed_Von);
    run.X2 = EditNumber(Ed_Bis);
    // The run only borrows the lists; ZeroSearchLists keeps owning them. Lists 2m and 2m + 1
    // belong to method m, for example 6 and 7 to method 3, and Speichern1Click relies on the same
    // pairing.
    for (int k = 0; k < 2 * kZeroMethodCount; ++k) run.PointLists[k] = ZeroSearchLists[k].get();
    // Bisection reports every value it cannot compute with an empty box and goes on.
    run.OnBisectionEvaluationError = [] { ShowMessage(QString()); };
    list->Items().AddStrings(ZeroSlotLines(method, run));
}

// Takes formula and range from the edits and starts no calculation of its own.
void RootFindingWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    ReuseBracketCount = 0;
    RadianMode = 1;
    const QString formula = Trim(Ed_Formel->Text());
    if (formula.isEmpty()) {
        ShowCatalogueMessage(76, {}, MsgDlgType::Error);
        return;
    }
    if (!CheckFormula({QStringLiteral("X")}, formula)) {
        ShowCatalogueMessage(74, {QString::fromUtf16(kFunctionName), QString()}, MsgDlgType::Error);
        return;
    }
    try {
        // Both bounds are converted even with the box off, so unreadable text in either one keeps
        // the graph from opening. The box decides only whether the markers are switched on.
        MarkerX1On = Chb_Bereich->Checked() ? 1 : 0;
        MarkerX1 = static_cast<double>(EditNumber(Ed_Von));
        MarkerX2On = Chb_Bereich->Checked() ? 1 : 0;
        MarkerX2 = static_cast<double>(EditNumber(Ed_Bis));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // This list exists just for the modal call: it is set up before the window opens and released
    // when the call returns.
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    GraphFormulaListMode = 0;
    CreateFormIfNeeded(gGraphWindow);
    GraphFunctionTerm = formula;
    ShowFormModal(gGraphWindow, 1);
    GraphItemList.reset();
}

void RootFindingWindow::Speichern1Click(QObject* Sender) {
    (void)Sender;
    QString fileName;
    if (!ChooseResultsFile(*SaveDialog1, fileName, MsgDlgType::Warning, true)) return;
    SaveMethodComparisonFile(fileName, Trim(Ed_Formel->Text()),
                             QStringLiteral("Section interval from x = ") + Trim(Ed_Von->Text()) +
                                 QStringLiteral(" to x = ") + Trim(Ed_Bis->Text()),
                             Cbb_Links, Cbb_Rechts,
                             [](int method) -> std::pair<const QStringList*, const QStringList*> {
                                 // An index outside the methods, such as -1, gives two null
                                 // pointers. Otherwise the caller gets a view of the method's two
                                 // lists, not ownership.
                                 if (method < 0 || method >= kZeroMethodCount) return {};
                                 return {ZeroSearchLists[2 * method].get(), ZeroSearchLists[2 * method + 1].get()};
                             });
}

// --- examples ---------------------------------------------------------------------------

void RootFindingWindow::RunNumericExample(int n) {
    const ZeroExample& e = kExamples[n - 1];
    Ed_Formel->SetText(QString::fromUtf16(e.formula));
    SetEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#99999,999;1; "));
    SetEditMasks({ED_Anzahl}, QStringLiteral("999;1; "));
    ED_Anzahl->SetText(QStringLiteral("100"));
    // The table writes its bounds with a point, so they are turned into the locale's form before
    // EditNumber reads them back during the calculation.
    Ed_Von->SetText(DecimalToLocale(QString::fromUtf16(e.from)));
    Ed_Bis->SetText(DecimalToLocale(QString::fromUtf16(e.to)));
    AlignMaskEditNumbers({Ed_Von, Ed_Bis});
    // The boxes must be set before the calculation starts, because RunSlot takes its method from
    // them.
    Cbb_Links->SetItemIndex(e.left);
    Cbb_Rechts->SetItemIndex(e.right);
    Chb_Bereich->SetChecked(true);
    Chb_Pkt_Zeigen1->SetChecked(e.markLeft);
    Chb_Pkt_Text1->SetChecked(false);
    Chb_Pkt_Zeigen2->SetChecked(e.markRight);
    Chb_Pkt_Text2->SetChecked(false);
    Btn_BerechnenClick(Btn_Berechnen);
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// The order matters: colours are set before the graph opens, and the numeric example fills the
// edits and the range box that Btn_GraphClick reads. The topic's own style returns after the modal
// graph window has closed.
void RootFindingWindow::RunGraphicExample(int n, QObject* Sender) {
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    if (n != 1) GraphShowText = 1;
    RunNumericExample(n);
    Btn_GraphClick(Btn_Graph);
    if (n != 1) ExampleRunning = 0;
    RestoreTopicStyle();
}

void RootFindingWindow::Bsp1_NumClick(QObject* Sender) {
    (void)Sender;
    RunNumericExample(1);
}

void RootFindingWindow::Bsp2_NumClick(QObject* Sender) {
    (void)Sender;
    RunNumericExample(2);
}

void RootFindingWindow::Bsp3_NumClick(QObject* Sender) {
    (void)Sender;
    RunNumericExample(3);
}

void RootFindingWindow::Bsp1_GraphClick(QObject* Sender) { RunGraphicExample(1, Sender); }
void RootFindingWindow::Bsp2_GraphClick(QObject* Sender) { RunGraphicExample(2, Sender); }
void RootFindingWindow::Bsp3_GraphClick(QObject* Sender) { RunGraphicExample(3, Sender); }

}  // namespace kv
