// Correlation between measured values window: controls, menus, the editing
// of the pairs, the evaluation of the formulas, the graph hand-off, the files,
// the examples and the print command.
#include "topics/stochastics/CorrelationWindow.h"

#include <algorithm>
#include <span>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "topics/stochastics/CorrelationMath.h"
#include "topics/stochastics/MeasuredValueStatistics.h"

namespace kv {

namespace {

constexpr std::uint16_t kEnter = 13;
constexpr int kMessageNoValues = 78;
constexpr int kMessageFormula = 74;
constexpr char16_t kEditMask[] = u"#9999,999;1; ";

// The same entry serves twice: the form frame gets it through kValues304, and Drucken1Click passes
// it to the preview.
constexpr PrintCommand kPrint304[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportCorrelation, 1}};

constexpr TopicWindowValues kValues304{
    .Unit = 304,
    .Caption = u"Correlation between measured values",
    .StatusText = u" Correlation between measured values",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 25800,
    .StyleIndex = kStyleCorrelation,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3",
    .Print = kPrint304,
};

constexpr int kWidth = 760;
constexpr int kTopHeight = 412;
constexpr int kBottomHeight = 52;

struct Pair {
    double x, y;
};
// Y/X stays near 3 over these pairs: 0.65 / 0.2 = 3.25 at the start, 10.0 / 3.3 = 3.03 at the end.
constexpr Pair kExample1[] = {{0.2, 0.65}, {0.95, 3.0}, {1.7, 5.0}, {1.85, 5.3}, {2.1, 6.0},  {2.4, 7.0},
                              {2.55, 7.2}, {2.7, 8.0},  {2.95, 9.0}, {3.0, 9.1}, {3.1, 9.2}, {3.3, 10.0}};
// Y/SIN(X) stays near 5, as in 4.2 / sin(1) = 4.99, while Y/X^2 varies widely. No pair has x = 0,
// where both formulas of the example would divide by zero.
constexpr Pair kExample2[] = {
    {-10, 2.7},   {-9.5, 0.37}, {-9, -2.1},  {-8.5, -4.0}, {-8, -5.0},  {-7.5, -4.7}, {-7, -3.3},  {-6.5, -1.1},
    {-6, 1.4},    {-5.5, 3.5},  {-5, 4.8},   {-4.5, 4.9},  {-4, 3.8},   {-3.5, 1.8},  {-3, -0.7},  {-2.5, -3.0},
    {-2, -4.5},   {-1.5, -5.0}, {-1, -4.2},  {-0.5, -2.4}, {-0.1, -0.5}, {0.1, 0.5},  {0.5, 2.4},  {1, 4.2},
    {1.5, 5.0},   {2, 4.5},     {2.5, 3.0},  {3, 0.7},     {3.5, -1.8}, {4, -3.8},    {4.5, -4.9}, {5, -4.8},
    {5.5, -3.5},  {6, -1.4},    {6.5, 1.1},  {7, 3.3},     {7.5, 4.7},  {8, 5.0},     {8.5, 4.0},  {9, 2.1},
    {9.5, -0.37}, {10, -2.7}};

// The row format of Lb_Koord. It is also handed to the shared pair routines, so rows that are
// typed, replaced, read from a file or set by an example look alike.
QString Entry(const QString& x, const QString& y) { return u' ' + x + u'\t' + y; }

}  // namespace

// The order matters: the groups are built into the panels that BuildTopicPanels sets, and
// BindHandlers comes last because it dereferences the finished menu items and controls.
CorrelationWindow::CorrelationWindow(QWidget* parent) : TopicForm(parent, kValues304) {
    setObjectName(QStringLiteral("Form304"));
    BuildMenus();
    BuildTopicPanels(*this, kWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildPairsGroup();
    BuildResultGroups();
    BuildBottomPanel();
    BindHandlers();
}

void CorrelationWindow::BuildMenus() {
    TopicMenuOptions menu;
    menu.CloseItem = false;   // "Close" ends the file menu
    menu.AddMenus = [this](MainMenu* bar) {
        std::tie(Datei1, ffnen1, M_Speichern, N3, Schlieen1) = AddPairFileMenu(bar, "Datei1", "Schlieen1");
    };
    // The odd items calculate only, the even ones also open the graph; RunExample tells them apart
    // by the sender.
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiel1 = Make<MenuItem>(examples, "Beispiel1", {}, QStringLiteral("Example &1 numerically"));
        Beispiel2 = Make<MenuItem>(examples, "Beispiel2", {}, QStringLiteral("Example 1 &graphically"));
        Beispiel3 = Make<MenuItem>(examples, "Beispiel3", {}, QStringLiteral("Example &2 numerically"));
        Beispiel4 = Make<MenuItem>(examples, "Beispiel4", {}, QStringLiteral("Example 2 g&raphically"));
    };
    BuildStandardMenu(menu);
    AddGraphicExampleItems({Beispiel2, Beispiel4});
    // Read only after BuildStandardMenu; index 0 is the single entry of kPrint304.
    Ausdrucken1 = PrintItems[0];
}

void CorrelationWindow::BuildPairsGroup() {
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 6, 500, 400},
                               QStringLiteral("Measured values - Correlation between values"));
    Make<Label>(Groupbox1, "Label1", {12, 28, 20, 16}, QStringLiteral("X:"));
    Ed_X = Make<MaskEdit>(Groupbox1, "Ed_X", {36, 24, 110, 22});
    Make<Label>(Groupbox1, "Label2", {12, 58, 20, 16}, QStringLiteral("Y:"));
    Ed_Y = Make<MaskEdit>(Groupbox1, "Ed_Y", {36, 54, 110, 22});
    Make<Label>(Groupbox1, "Label3", {12, 86, 170, 16}, QStringLiteral("Measured values:"));
    Lb_Koord = Make<ListBox>(Groupbox1, "Lb_Koord", {12, 104, 172, 256});
    Lb_Koord->setUniformItemSizes(true);   // rows of one height
    Make<Label>(Groupbox1, "Label4", {12, 370, 110, 16}, QStringLiteral("Count of values:"));
    Lbl_Anz = Make<Label>(Groupbox1, "Lbl_Anz", {124, 370, 60, 16}, QString());
    Make<Label>(Groupbox1, "Label5", {196, 24, 140, 16}, QStringLiteral("Correlation type 1:"));
    Ed_Formel1 = Make<Edit>(Groupbox1, "Ed_Formel1", {196, 44, 140, 22});
    Chb_Zus2 = Make<CheckBox>(Groupbox1, "Chb_Zus2", {346, 22, 146, 20}, QStringLiteral("Correlation type 2:"));
    Ed_Formel2 = Make<Edit>(Groupbox1, "Ed_Formel2", {346, 44, 140, 22});
    Make<Label>(Groupbox1, "Label6", {196, 86, 140, 16}, QStringLiteral("Values of type 1:"));
    ListBox1 = Make<ListBox>(Groupbox1, "ListBox1", {196, 104, 140, 256});
    ListBox1->setUniformItemSizes(true);   // rows of one height
    Make<Label>(Groupbox1, "Label7", {346, 86, 140, 16}, QStringLiteral("Values of type 2:"));
    ListBox2 = Make<ListBox>(Groupbox1, "ListBox2", {346, 104, 140, 256});
    ListBox2->setUniformItemSizes(true);   // rows of one height
}

void CorrelationWindow::BuildResultGroups() {
    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {516, 6, 236, 300}, QStringLiteral("Results"));
    Lbl_Zushang1 = Make<Label>(Groupbox2, "Lbl_Zushang1", {10, 24, 216, 16}, QStringLiteral("Correlation :"));
    Lbl_Gleichung1 = Make<Label>(Groupbox2, "Lbl_Gleichung1", {22, 42, 204, 16}, QString());
    Lbl_Zushang2 = Make<Label>(Groupbox2, "Lbl_Zushang2", {10, 66, 216, 16}, QStringLiteral("Correlation 2:"));
    Lbl_Gleichung2 = Make<Label>(Groupbox2, "Lbl_Gleichung2", {22, 84, 204, 16}, QString());
    Lbl_Fehler = Make<Label>(Groupbox2, "Lbl_Fehler", {10, 114, 216, 16}, QStringLiteral("Mean error:"));
    Lbl_Var = Make<Label>(Groupbox2, "Lbl_Var", {22, 132, 204, 16}, QString());
    Lbl_Var2 = Make<Label>(Groupbox2, "Lbl_Var2", {22, 150, 204, 16}, QString());
    Make<Label>(Groupbox2, "Label8", {10, 184, 216, 16}, QStringLiteral("Type of correlation:"));
    Lbl_Zus = Make<Label>(Groupbox2, "Lbl_Zus", {22, 202, 204, 16}, QStringLiteral("Probable correlation"));
    Lbl_Var3 = Make<Label>(Groupbox2, "Lbl_Var3", {22, 220, 204, 16}, QString());
    // Hidden until a calculation has something to show in them. The headings of the first formula
    // and of the mean error stay visible from the start.
    for (Label* l : {Lbl_Gleichung1, Lbl_Zushang2, Lbl_Gleichung2, Lbl_Var, Lbl_Var2, Lbl_Zus, Lbl_Var3})
        l->SetVisible(false);

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {516, 312, 236, 94}, QStringLiteral("Graph - Options"));
    Chb_Linien = Make<CheckBox>(Groupbox3, "Chb_Linien", {10, 24, 200, 18}, QStringLiteral("Connect points"));
    Image1 = Make<Image>(Groupbox3, "Image1", {12, 56, 60, 12});
}

void CorrelationWindow::BuildBottomPanel() {
    // The buttons are passed by the addresses of their members, in the order take over, delete,
    // replace, delete all, calculate, graph. A change of this order would put a button into the
    // wrong member.
    BuildPairEditingButtons(Pan_Unten, kWidth, QStringLiteral("&Calculate"),
                            {&Btn_Uebernehmen, &Btn_Loeschen, &Btn_Ersetzen, &Btn_Alles_Loesch, &Btn_Berechnen,
                             &Btn_Graph},
                            Btn_Fertig, Image3);
}

void CorrelationWindow::BindHandlers() {
    // Both fields share their handlers, which find the field concerned through the sender.
    for (MaskEdit* edit : {Ed_X, Ed_Y}) {
        edit->OnClick = [this](QObject* s) { Ed_XClick(s); };
        edit->OnExit = [this](QObject* s) { Ed_XExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_XKeyDown(s, key, shift); };
    }
    // Formulas are written in capitals, also when code sets them.
    for (Edit* edit : {Ed_Formel1, Ed_Formel2}) {
        // Capitals are required because CorrelationFormulaUsable looks for the letters X and Y in
        // that case only. If SetText raises OnChange again, the second round finds the text
        // unchanged and returns, so the handler doesn't loop. The cursor is put back because
        // setting the text would move it to the end while someone types in the middle.
        edit->OnChange = [edit](QObject*) {
            const QString text = edit->Text();
            const QString upper = UpperCase(text);
            if (upper == text) return;
            const int cursor = edit->cursorPosition();
            edit->SetText(upper);
            edit->setCursorPosition(cursor);
        };
    }
    BindPairEditingButtons(*this);
    ffnen1->OnClick = [this](QObject* s) { ffnen1Click(s); };
    M_Speichern->OnClick = [this](QObject* s) { M_SpeichernClick(s); };
    Schlieen1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    // One handler serves both items of an example, so the sender must be passed on unchanged for
    // the graph to open.
    for (MenuItem* item : {Beispiel1, Beispiel2}) item->OnClick = [this](QObject* s) { Beispiel1Click(s); };
    for (MenuItem* item : {Beispiel3, Beispiel4}) item->OnClick = [this](QObject* s) { Beispiel3Click(s); };
    Ausdrucken1->OnClick = [this](QObject* s) { Drucken1Click(s); };
}

// --- form events ------------------------------------------------------------------------

void CorrelationWindow::FormCreate() {
    TopicForm::FormCreate();
    // The lists are shared globals that the editing, calculating and saving handlers dereference,
    // so they must exist before the first of these runs.
    for (auto* list : {&CorrelationX, &CorrelationY, &CorrelationResult}) *list = std::make_unique<QStringList>();
    DrawPenPreview(*Image1, 1);
    SetEditMasks({Ed_X, Ed_Y}, QString::fromUtf16(kEditMask));
    AlignEdits();
    Lbl_Anz->SetCaption(QString());
    Lbl_Zushang1->SetCaption(QStringLiteral("Correlation :"));
    // An empty list offers no row to delete or replace.
    SetEditButtons(false);
    Btn_Alles_Loesch->SetEnabled(false);
    M_Speichern->SetEnabled(false);
}

void CorrelationWindow::FormClose(CloseAction& action) {
    // The pointers are null from here on; code that reads the pairs must not run again until
    // FormCreate has made new lists.
    for (auto* list : {&CorrelationX, &CorrelationY, &CorrelationResult}) list->reset();
    TopicForm::FormClose(action);
}

// --- the pairs --------------------------------------------------------------------------

void CorrelationWindow::AlignEdits() { AlignTypedNumberFields({Ed_X, Ed_Y}); }

// Delete and Replace both work on a listed row, so they are switched together: on with the first
// pair, off when the list becomes empty.
void CorrelationWindow::SetEditButtons(bool enabled) {
    Btn_Loeschen->SetEnabled(enabled);
    Btn_Ersetzen->SetEnabled(enabled);
}

void CorrelationWindow::ShowCount() { Lbl_Anz->SetCaption(IntToStr(Lb_Koord->count())); }

void CorrelationWindow::Ed_XClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

// Aligns just the field that was left; AlignEdits does both.
void CorrelationWindow::Ed_XExit(QObject* Sender) { AlignTypedNumberFields({qobject_cast<MaskEdit*>(Sender)}); }

// Enter moves back and forth between X and Y, so pairs can be typed without the mouse. Setting the
// key to 0 marks it as used up, and other keys pass through untouched.
void CorrelationWindow::Ed_XKeyDown(QObject* Sender, std::uint16_t& key, ShiftState) {
    if (key != kEnter) return;
    key = 0;
    (Sender == Ed_Y ? Ed_X : Ed_Y)->SetFocus();
}

void CorrelationWindow::Btn_UebernehmenClick(QObject*) {
    // A pair with an empty field is not listed (aligned, it would read as 0).
    if (!NumberFieldsFilled({Ed_X, Ed_Y})) return;
    // Must follow the test for empty fields, since aligning fills them.
    AlignEdits();
    Lb_Koord->SetFocus();
    // Checked before anything is added, so at the limit the list, both text lists and the count
    // stay as they are.
    if (Lb_Koord->count() >= kMaxCorrelationPairs) {
        ShowCatalogueMessage(kMessageTooManyPairs, {IntToStr(kMaxCorrelationPairs)}, MsgDlgType::Information);
        return;
    }
    SetEditButtons(true);
    Btn_Alles_Loesch->SetEnabled(true);
    // Aligned fields carry padding blanks; they are stripped so that the stored texts hold the
    // bare numbers that later go into the formulas. The row and both texts are added in one call,
    // which keeps row k, CorrelationX[k] and CorrelationY[k] the same pair.
    AddListedPair(*Lb_Koord, *CorrelationX, *CorrelationY, StripBlanks(Ed_X->Text()), StripBlanks(Ed_Y->Text()),
                  Entry);
    ShowCount();
    FocusTopPanel();
}

void CorrelationWindow::Btn_LoeschenClick(QObject*) {
    AlignEdits();
    Lb_Koord->SetFocus();
    // Asked before the deletion: a count of 1 means that the last row is about to go, and the
    // buttons that need a row go off with it.
    if (Lb_Koord->count() == 1) {
        SetEditButtons(false);
        Btn_Alles_Loesch->SetEnabled(false);
    }
    // Takes the row list and both text lists together, because the calculation reads the texts and
    // not the rows.
    DeleteListedPair(*Lb_Koord, *CorrelationX, *CorrelationY);
    ShowCount();
    FocusTopPanel();
}

// Needs both fields filled, as taking over does. The number of pairs doesn't change, so neither
// the count nor the buttons are updated.
void CorrelationWindow::Btn_ErsetzenClick(QObject*) {
    if (!NumberFieldsFilled({Ed_X, Ed_Y})) return;
    ReplaceListedPair(*Lb_Koord, *CorrelationX, *CorrelationY, StripBlanks(Ed_X->Text()), StripBlanks(Ed_Y->Text()),
                      Entry);
    FocusTopPanel();
}

// Empties the pairs and the value lists and hides results, but leaves the formulas and the two
// entry fields. Opening a file and running an example call it too, and both must do so before they
// fill in new pairs.
void CorrelationWindow::Btn_Alles_LoeschClick(QObject*) {
    AlignEdits();
    for (Label* l : {Lbl_Var, Lbl_Var2, Lbl_Gleichung1, Lbl_Gleichung2, Lbl_Var3}) l->SetVisible(false);
    CorrelationX->clear();
    CorrelationY->clear();
    Lb_Koord->Clear();
    ListBox1->Clear();
    ListBox2->Clear();
    SetEditButtons(false);
    Btn_Alles_Loesch->SetEnabled(false);
    Lbl_Anz->SetCaption(QStringLiteral("0"));
    FocusTopPanel();
}

// --- calculation and graph --------------------------------------------------------------

void CorrelationWindow::Btn_BerechnenClick(QObject*) {
    // The trimmed texts are written back, so the fields show exactly what is checked and
    // evaluated.
    const QString formula1 = Trim(Ed_Formel1->Text());
    const QString formula2 = Trim(Ed_Formel2->Text());
    Ed_Formel1->SetText(formula1);
    Ed_Formel2->SetText(formula2);
    const bool second = Chb_Zus2->Checked();
    Lbl_Fehler->SetCaption(QStringLiteral("Mean errors:"));
    // The view for one formula is set before the checks, so it also holds when the calculation is
    // refused. The labels of a second formula appear only after both formulas have passed.
    if (!second) {
        Lbl_Gleichung2->SetCaption(formula2);
        for (Label* l : {Lbl_Zus, Lbl_Zushang2, Lbl_Gleichung2, Lbl_Var3, Lbl_Var2}) l->SetVisible(false);
        Lbl_Zushang1->SetCaption(QStringLiteral("Correlation :"));
        Lbl_Fehler->SetCaption(QStringLiteral("Mean error:"));
    }
    // The sample variance divides by the number of pairs less one, so two pairs are the least that
    // give a mean error.
    if (Lb_Koord->count() < 2) {
        ShowCatalogueMessage(kMessageNoValues, {}, MsgDlgType::Information);
        return;
    }
    // Both formulas are checked before the old values are cleared; a refused formula therefore
    // leaves the listed values and CorrelationResult in place.
    if (!CorrelationFormulaUsable(formula1)) {
        ShowCatalogueMessage(kMessageFormula, {QStringLiteral("Function f1(x)"), QString()}, MsgDlgType::Error);
        return;
    }
    if (second && !CorrelationFormulaUsable(formula2)) {
        ShowCatalogueMessage(kMessageFormula, {QStringLiteral("Function f2(x)"), QString()}, MsgDlgType::Error);
        return;
    }
    if (second)
        for (Label* l : {Lbl_Var3, Lbl_Var2, Lbl_Gleichung2}) l->SetVisible(true);
    Lbl_Gleichung1->SetVisible(true);
    Lbl_Zushang1->SetCaption(QStringLiteral("Correlation:"));
    ListBox1->Clear();
    ListBox2->Clear();
    // Flags are appended below, so those of the previous calculation have to go first.
    CorrelationResult->clear();

    // Gives one line and one flag per pair, in the order of the pairs, so row k of ListBox1
    // belongs to row k of Lb_Koord.
    const CorrelationValues first = EvaluateCorrelation(formula1, *CorrelationX, *CorrelationY);
    ListBox1->Items().AddStrings(first.Lines);
    *CorrelationResult << first.Flags;
    Lbl_Var->SetVisible(true);
    Lbl_Var->SetCaption(GeneralNumberText(static_cast<double>(first.MeanError)));
    Lbl_Gleichung1->SetCaption(formula1);
    Lbl_Gleichung2->SetCaption(formula2);
    if (!second) return;
    // The flags of formula 2 go behind those of formula 1. With 12 pairs the list holds 24 flags,
    // and pair k, counted from 0, has its second flag at 12 + k.
    const CorrelationValues other = EvaluateCorrelation(formula2, *CorrelationX, *CorrelationY);
    ListBox2->Items().AddStrings(other.Lines);
    *CorrelationResult << other.Flags;
    Lbl_Var2->SetCaption(GeneralNumberText(static_cast<double>(other.MeanError)));
    Lbl_Zus->SetVisible(true);
    Lbl_Zushang2->SetVisible(true);
    Lbl_Zushang1->SetCaption(QStringLiteral("Correlation 1:"));
    // A tie goes to the second formula.
    Lbl_Var3->SetCaption(other.MeanError <= first.MeanError ? formula2 : formula1);
}

void CorrelationWindow::Btn_GraphClick(QObject* Sender) {
    // The calculation makes the same test, but it returns nothing to its caller; testing here
    // stops the graph from opening and shows the message just once.
    if (Lb_Koord->count() < 2) {
        ShowCatalogueMessage(kMessageNoValues, {}, MsgDlgType::Information);
        return;
    }
    // Calculates afresh, so that the flags match the pairs and formulas as they stand now.
    Btn_BerechnenClick(Sender);
    SetLinearScalingForGraph();
    ShowInGraphWindow(GraphHandOff{});
    // Comes after the hand-off, so the change doesn't affect the settings with which the graph
    // window was called. In the other modes LinearScaling is left alone.
    if (AxisResolutionMode == 1 || AxisResolutionMode == 3) LinearScaling = 0;
}

// --- files ------------------------------------------------------------------------------

void CorrelationWindow::ffnen1Click(QObject*) {
    QString file;
    if (!ExecuteOpenFileDialog(QStringLiteral("Open file"), QStringLiteral("Files *.mwd|*.mwd"), file)) return;
    // "Delete all" runs only for a file that is taken: a refused one leaves
    // the pairs and the results as they were.
    ListedPairs pairs;
    if (!ReadListedPairs(file, Entry, pairs)) return;
    // Has to stand between reading and showing, as it would wipe the new pairs if it ran later.
    Btn_Alles_LoeschClick(ffnen1);
    // The pairs are moved out, so the local list must not be used after this call.
    ShowListedPairs(std::move(pairs), *Lb_Koord, *CorrelationX, *CorrelationY, *Ed_X);
    // A file without pairs leaves the editing buttons off, as deleting all has set them.
    if (Lb_Koord->count() > 0) {
        SetEditButtons(true);
        Btn_Alles_Loesch->SetEnabled(true);
        M_Speichern->SetEnabled(true);
        Btn_Berechnen->SetEnabled(true);
        Btn_Graph->SetEnabled(true);
    }
    ShowCount();
}

void CorrelationWindow::M_SpeichernClick(QObject*) {
    QString file;
    // A cancelled dialog writes nothing. The columns come from the two text lists, x first, and
    // not from the rows of the list box.
    if (ExecuteSaveFileDialog(QStringLiteral("Save file"), QStringLiteral("Files *.mwd|*.mwd"), file))
        SaveColumnFile4Checked(file, {CorrelationX.get(), CorrelationY.get()});
}

// --- examples and print -----------------------------------------------------------------

void CorrelationWindow::RunExample(QObject* Sender, int number) {
    const bool second = number == 2;
    // The calculation reads this box to decide whether formula 2 counts, so it is set before
    // Btn_BerechnenClick runs.
    Chb_Zus2->SetChecked(second);
    Chb_Linien->SetChecked(second);
    // Changes the style for the time of the example; RestoreTopicStyle below is its counterpart
    // and has to follow the graph call.
    ApplyExampleColours(Sender);
    Lb_Koord->Clear();
    ListBox1->Clear();
    ListBox2->Clear();
    SetEditMasks({Ed_X, Ed_Y}, QString::fromUtf16(kEditMask));
    Ed_X->SetText(QStringLiteral("0"));
    Ed_Y->SetText(QStringLiteral("0"));
    AlignEdits();
    Ed_Formel1->SetText(second ? QStringLiteral("Y/SIN(X)") : QStringLiteral("Y/X"));
    Ed_Formel2->SetText(second ? QStringLiteral("Y/X^2") : QString());
    // Clears CorrelationX and CorrelationY, which the clearing of the list box above doesn't
    // touch. It also switches the editing buttons off, hence the switching on right after it.
    Btn_Alles_LoeschClick(Sender);
    SetEditButtons(true);
    Btn_Alles_Loesch->SetEnabled(true);
    // A span lets one loop run over both tables, which differ in length: 12 pairs and 42.
    const std::span<const Pair> pairs = second ? std::span<const Pair>(kExample2) : std::span<const Pair>(kExample1);
    for (const Pair& p : pairs) {
        // The texts get three decimals, and the same texts go to the lists and the row, so what is
        // shown is what is evaluated.
        const QString x = FloatToStrF(p.x, ffFixed, 12, 3), y = FloatToStrF(p.y, ffFixed, 12, 3);
        CorrelationX->append(x);
        CorrelationY->append(y);
        Lb_Koord->Items().Add(Entry(x, y));
    }
    Lb_Koord->SetItemIndex(0);
    // Stays set through the calculation and the graph call and is cleared at the very end; an
    // early return added in between would leave it set.
    ExampleRunning = 1;
    Btn_BerechnenClick(Sender);
    // Example 2 is also what the graph layouts show.
    const bool layout = std::find(GraphLayouts.begin(), GraphLayouts.end(), Sender) != GraphLayouts.end();
    // Example 1 opens the graph for Beispiel2 only; example 2 does so for Beispiel4 and for a
    // graph layout. Beispiel1 and Beispiel3 end with the listed values.
    if (second ? Sender == Beispiel4 || layout : Sender == Beispiel2) Btn_GraphClick(Sender);
    RestoreTopicStyle();
    ShowCount();
    ExampleRunning = 0;
}

void CorrelationWindow::Beispiel1Click(QObject* Sender) { RunExample(Sender, 1); }

void CorrelationWindow::Beispiel3Click(QObject* Sender) { RunExample(Sender, 2); }

void CorrelationWindow::Drucken1Click(QObject* Sender) {
    // A print command that arrives while the window is busy is dropped, not queued.
    if (Busy) return;
    // The results are brought up to date before the preview is made from them.
    Btn_BerechnenClick(Sender);
    PreviewPrintCommand(kPrint304[0]);
}

}  // namespace kv
