// The shared frame of the differential equation windows.
#include "topics/algebra/OdeTopicForm.h"

#include <QCloseEvent>
#include <QPointer>

#include "core/formula/FormulaCheck.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/ExampleMenuItems.h"
#include "topics/algebra/OdeIntegrators.h"
#include "topics/algebra/OdeWindowSupport.h"

namespace kv {

namespace {

// The message number for a range whose end lies below its start; ReadRange shows it.
constexpr int kMessageRangeReversed = 126;
constexpr int kMessageTooManyValues = 96;
constexpr char16_t kRangeMask[] = u"#99999,999;1; ";
// Four digit places admit counts up to 9999, more than the integration keeps, so the mask does not
// replace PointCountAllowed.
constexpr char16_t kStepsMask[] = u"9999;1; ";

}  // namespace

// The formula menu comes from the callback given to the standard menu, so Formel1 and its two
// items are set only once BuildStandardMenu has run. BindFormulaCommands dereferences the menu and
// popup items and therefore has to come after this method.
void OdeFormulaForm::BuildFormulaMenus(
    const std::function<std::array<MenuItem*, 2>(MenuItem* examples)>& addExamples) {
    std::array<MenuItem*, 2> graphic{};
    TopicMenuOptions options;
    options.AddMenus = [this](MainMenu* bar) {
        const FormulaMenuItems formula = AddFormulaMenu(bar);
        Formel1 = formula.Menu;
        Formelholen1 = formula.Get;
        Formelspeichern1 = formula.Save;
    };
    // Both captures refer to locals of this call. The callback has to run inside
    // BuildStandardMenu, because the next step reads the two items it stores in `graphic`.
    options.AddExamples = [&addExamples, &graphic](MenuItem* examples, MenuItem*) { graphic = addExamples(examples); };
    BuildStandardMenu(options);
    AddGraphicExampleItems({graphic[0], graphic[1]});
    const FormulaMenuItems popup = AddFormulaPopup(this, Pop_Speichern);
    Getformula1 = popup.Get;
    Saveformula1 = popup.Save;
}

// Menu and popup items share one handler each. Formelspeichern1Click is pure virtual, so saving
// ends up in the concrete window.
void OdeFormulaForm::BindFormulaCommands() {
    for (MenuItem* item : {Formelholen1, Getformula1})
        item->OnClick = [this](QObject* Sender) { Formelholen1Click(Sender); };
    for (MenuItem* item : {Formelspeichern1, Saveformula1})
        item->OnClick = [this](QObject* Sender) { Formelspeichern1Click(Sender); };
}

// ShowInCapitals takes the OnChange slot of the edit. A window that assigns its own OnChange
// afterwards loses the capitals.
void OdeFormulaForm::BindFormulaEdit(Edit* edit) {
    edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& key, ShiftState shift) {
        NumberEditKeyDown(Sender, key, shift);
    };
    edit->OnKeyPress = [this](QObject* Sender, char16_t& key) { FormulaEditKeyPress(Sender, key); };
    ShowInCapitals(edit);
}

void OdeFormulaForm::Formelholen1Click(QObject* Sender) {
    (void)Sender;
    if (Busy) return;
    OpenDifferentialEquationFormulas();
}

OdeTopicForm::OdeTopicForm(QWidget* parent, const TopicWindowValues& values, std::array<bool, 2> marksRange)
    : OdeFormulaForm(parent, values), marksRange_(marksRange) {}

// The order matters: the menus create the popup that formula edits can be given, the panels must
// exist before BuildTopPanel fills them, and BindHandlers comes last because binding dereferences
// the edits, buttons and menu items made before it.
void OdeTopicForm::BuildOdeWindow(int clientWidth, int topHeight, Image*& picture) {
    BuildOdeMenus();
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, clientWidth, topHeight, kOdeBottomHeight);
    BuildTopPanel();
    BuildBottomButtons(Pan_Unten, clientWidth, Btn_Berechnen, &Btn_Graph, Btn_Fertig, picture);
    BindHandlers();
}

void OdeTopicForm::BuildOdeMenus() {
    BuildFormulaMenus([this](MenuItem* examples) {
        const std::array<MenuItem*, 5> items = AddNumericAndGraphicExamples(
            examples, {"Beispiel1numerisch1", "Beispiel2numerisch1", "Beispiel1graphisch1", "Beispiel2graphisch1"});
        Beispiel1numerisch1 = items[0];
        Beispiel2numerisch1 = items[1];
        N1 = items[2];
        Beispiel1graphisch1 = items[3];
        Beispiel2graphisch1 = items[4];
        return std::array<MenuItem*, 2>{Beispiel1graphisch1, Beispiel2graphisch1};
    });
    Ausdrucken1 = PrintItems.empty() ? nullptr : PrintItems.front();
}

void OdeTopicForm::BuildRangeGroup(int left, int top, int width, int height, int firstLabel, const QString& stepsCaption) {
    // The edits stand on the panel over the group: the layout pass moves
    // them by name, with the group.
    const auto label = [firstLabel](int k) { return "Label" + std::to_string(firstLabel + k); };
    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {left, top, width, height}, QStringLiteral("Range"));
    Make<Label>(Groupbox3, label(0).c_str(), {12, 26, 96, 16}, QStringLiteral("Range from x ="));
    // Labels are placed relative to the group, the edits relative to the panel, hence the added
    // `left` and `top`. With left 8 and top 70 this edit stands at 118, 92, which is 110, 22
    // inside the group.
    Ed_Von_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Von_Anz", {left + 110, top + 22, 84, 22});
    Make<Label>(Groupbox3, label(1).c_str(), {206, 26, 44, 16}, QStringLiteral("to x ="));
    Ed_Bis_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Bis_Anz", {left + 256, top + 22, 84, 22});
    Make<Label>(Groupbox3, label(2).c_str(), {12, 54, 110, 16}, stepsCaption);
    Ed_Anz = Make<MaskEdit>(Pan_Oben, "Ed_Anz", {left + 110, top + 50, 50, 22});
    Ed_Anz->SetEditMask(QString::fromUtf16(kStepsMask));
}

void OdeTopicForm::BindOdeCommands() {
    Ed_Anz->OnExit = [this](QObject* Sender) { Ed_AnzExit(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    BindFormulaCommands();
    Beispiel1numerisch1->OnClick = [this](QObject* Sender) { Beispiel1numerisch1Click(Sender); };
    Beispiel2numerisch1->OnClick = [this](QObject* Sender) { Beispiel2numerisch1Click(Sender); };
    Beispiel1graphisch1->OnClick = [this](QObject* Sender) { Beispiel1graphisch1Click(Sender); };
    Beispiel2graphisch1->OnClick = [this](QObject* Sender) { Beispiel2graphisch1Click(Sender); };
}

// StartEdits is answered by the concrete window, so its initial value edits must have been created
// before this is called.
void OdeTopicForm::SetNumberMasks() {
    std::vector<MaskEdit*> edits{Ed_Von_Anz, Ed_Bis_Anz};
    for (MaskEdit* edit : StartEdits()) edits.push_back(edit);
    SetEditMasks(edits, QString::fromUtf16(kRangeMask));
}

void OdeTopicForm::SetRangeTexts(const QString& from, const QString& to, const QString& steps) {
    Ed_Von_Anz->SetText(from);
    Ed_Bis_Anz->SetText(to);
    Ed_Anz->SetText(steps);
    std::vector<MaskEdit*> edits{Ed_Von_Anz, Ed_Bis_Anz};
    for (MaskEdit* edit : StartEdits()) edits.push_back(edit);
    // The alignment takes in the initial value edits too, so their texts should be filled in
    // before SetRangeTexts is called.
    AlignMaskEditNumbers(edits);
}

void OdeTopicForm::FormCreate() {
    TopicForm::FormCreate();
    GraphAllowed = 0;
    Busy = false;
    AbortRequested = false;
}

void OdeTopicForm::Ed_AnzExit(QObject* Sender) {
    (void)Sender;
    const QString text = StripBlanks(Ed_Anz->Text());
    // The default of -1 keeps text that is no number apart from a real zero. "0" and an empty edit
    // become "10", "25" stays, and unreadable text is left for ReadRange to refuse.
    if (text.isEmpty() || StrToIntDef(text, -1) == 0) Ed_Anz->SetText(QStringLiteral("10"));
}

// The results are written as they are read, so after false some may already be changed and none
// should be used. Equal ends pass: 3 to 3 is accepted, 5 to 2 is refused.
bool OdeTopicForm::ReadRange(long double& from, long double& to, int& steps,
                             const std::function<void()>& readStarts) {
    try {
        from = FieldNumber(Ed_Von_Anz);
        to = FieldNumber(Ed_Bis_Anz);
        if (to < from) {
            ShowCatalogueMessage(kMessageRangeReversed, {}, MsgDlgType::Error);
            GraphAllowed = 0;
            return false;
        }
        steps = StrToInt(StripBlanks(Ed_Anz->Text()));
        // Called inside the try block, so an initial value that cannot be converted is reported
        // and refused just like a bad range end.
        readStarts();
    } catch (const Error& error) {
        GraphAllowed = 0;
        ShowErrorMessage(error.Message());
        return false;
    }
    return true;
}

bool OdeTopicForm::PointCountAllowed(int steps) {
    // The integration keeps at most 2048 points; more would compute nothing.
    if (steps <= kOdeMostPoints) return true;
    ShowCatalogueMessage(kMessageTooManyValues, {IntToStr(kOdeMostPoints)}, MsgDlgType::Error);
    GraphAllowed = 0;
    return false;
}

// Being static, this cannot clear GraphAllowed as the other checks do; that is left to the caller.
bool OdeTopicForm::FormulaGiven(const QString& formula, const QString& name) {
    if (!StripBlanks(formula).isEmpty()) return true;
    ShowCatalogueMessage(kMessageFormulaIncorrect, {name, QString()}, MsgDlgType::Error);
    return false;
}

// Each call needs a matching EndRun, since Busy blocks the graph command and the formula picker
// until then. AbortRequested is reset here so that a stop asked for in an earlier run does not end
// the new one.
void OdeTopicForm::BeginRun() {
    Lb_Ausgabe->SetTabWidth(kOdeResultTabWidth);
    SetScreenCursor(CursorShape::HourGlass);
    AbortRequested = false;
    Busy = true;
    // While the run goes on, "Cl&ose" only stops it.
    Btn_Fertig->SetModalResult(mrNone);
}

// AbortRequested is left as it is, so the caller can still tell a stopped run from a finished one.
void OdeTopicForm::EndRun() {
    SetScreenCursor(CursorShape::Default);
    Btn_Fertig->SetModalResult(mrCancel);
    Busy = false;
}

void OdeTopicForm::Btn_GraphClick(QObject* Sender) {
    if (Busy || !GraphInputGiven()) return;
    // Set before calculating, because a refusal in ReadRange or PointCountAllowed clears it again;
    // the test after the calculation relies on that.
    GraphAllowed = 1;
    // The window may be destroyed while the calculation runs. The guarded pointer is then null,
    // and it is tested before GraphAllowed so that no member of a dead window is read.
    const QPointer<OdeTopicForm> self(this);
    if (!IsGraphicExampleSender(Sender)) Btn_BerechnenClick(Btn_Berechnen);
    if (!self || GraphAllowed != 1) return;
    if (AxisResolutionMode == 0 || AxisResolutionMode == 3) LinearScaling = 0;
    // The markers take the range stored by the calculation, not the texts now standing in the
    // edits.
    MarkerX1 = rangeStart_;
    MarkerX2 = rangeEnd_;
    GraphHandOff handOff;
    handOff.FormulaListMode = 0;
    CompleteGraphHandOff(handOff);
    ShowInGraphWindow(handOff);
}

// A run is only asked to stop through AbortRequested; the calculation has to look at the flag
// itself. The event goes on to the base class in either case.
void OdeTopicForm::closeEvent(QCloseEvent* event) {
    if (Busy) {
        AbortRequested = true;
        SetScreenCursor(CursorShape::Default);
    }
    TopicForm::closeEvent(event);
}

void OdeTopicForm::Beispiel1numerisch1Click(QObject* Sender) {
    (void)Sender;
    RunNumericExample([this] { FillExample(1); });
}

void OdeTopicForm::Beispiel2numerisch1Click(QObject* Sender) {
    (void)Sender;
    RunNumericExample([this] { FillExample(2); });
}

void OdeTopicForm::Beispiel1graphisch1Click(QObject* Sender) { RunGraphicOdeExample(Sender, 1); }

void OdeTopicForm::Beispiel2graphisch1Click(QObject* Sender) { RunGraphicOdeExample(Sender, 2); }

// FillExample has already calculated when the graph command is called. Passing the original Sender
// on lets Btn_GraphClick recognise the example and skip a second calculation.
void OdeTopicForm::RunGraphicOdeExample(QObject* Sender, int n) {
    RunGraphicExample(Sender, true, [this, Sender, n] {
        FillExample(n);
        // Examples count from 1 and the array from 0, so example 2 reads entry 1; n must be 1 or
        // 2. Windows without the check box leave the pointer null.
        if (Chb_Bereich) Chb_Bereich->SetChecked(marksRange_[static_cast<std::size_t>(n - 1)]);
        Btn_GraphClick(Sender);
    });
}

}  // namespace kv
