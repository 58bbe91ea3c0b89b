// Sequences of numbers window: controls, menus, the calculation, the graph
// hand-off and the examples, for the explicit and the recursive topic.
#include "topics/numbers/NumberSequencesWindow.h"

#include <QFont>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "topics/numbers/SequenceTerms.h"

namespace kv {

namespace {

constexpr int kWidth = 680;
constexpr int kTopHeight = 478;
// Both masks put a blank in an unfilled place, so these texts go through StripBlanks before they
// are converted. The leading # lets the start value carry a sign; epsilon takes digits alone.
constexpr char16_t kStartValueMask[] = u"#999,999;1; ";
constexpr char16_t kEtaMask[] = u"99999,999;1; ";

constexpr int kMessageNoFunction = 135;    // "Computation without function not possible !"
constexpr int kMessageDefinedWrong = 74;   // "%s is defined incorrectly %s !"
constexpr int kMessagePartialRange = 141;  // "Lower value for partial sum must be smaller than upper value !"

constexpr PrintCommand kPrint124[] = {
    {"Druckvorschau1", u"Print preview", ReportForm::Results, kReportSequences, 1},
};

constexpr TopicWindowValues kValues124{
    .Unit = 124,
    .Caption = u"Sequences of numbers",
    .HelpContext = 20700,
    .StyleIndex = kStyleSequences,
    .HasBusy = true,
    .LayoutMode = 1,
    .LayoutShift = 20,
    .LayoutExtra = 15,
    // Every control outside these moves down by the shift: the group boxes
    // and the table with its headings. The controls inside a group box keep
    // their places in it, the buttons and the help picture theirs in the
    // bottom panel.
    .LayoutNames = u"bsSkinMainMenuBar1 Btn_Graph Btn_Ebene_Berechnen Btn_Fertig Image3 Label1 Label2 Label3 "
                   u"Label4 Label5 Label6 Label7 Label8 Label9 Label13 Label20 Label21 Label22 Ed_A1 Label23 "
                   u"Label24 Label25 Label26 Image1 Lbl_Part Lbl_Lim Chb_Fuell Ed_Formel Ed_Start Ed_Ausg_Max "
                   u"Ed_Von Ed_Bis Ed_Eta Chb_Part",
    .Print = kPrint124,
    .DefaultCursorAfterBusy = true,
};

// "0,1" with the program's decimal separator.
QString DefaultEta() { return QStringLiteral("0") + NumberSeparator() + QStringLiteral("1"); }

// Throws a ConvertError when the trimmed text is no whole number. It relies on
// Btn_Ebene_BerechnenClick to catch that, so a call from another handler needs its own catch.
int WholeNumber(const MaskEdit* edit) { return static_cast<int>(StrToInt(Trim(edit->Text()))); }

}  // namespace

NumberSequencesWindow::NumberSequencesWindow(QWidget* parent)
    : TermTableForm(parent, kValues124,
                    {u"Examples &1 numerically", u"Examples &2 numerically", u"Examples 1 &graphically",
                     u"Examples 2 g&raphically"},
                    {SequenceIndexList, SequenceValueList}, kWidth, kTopHeight) {
    setObjectName(QStringLiteral("Form124"));
    BuildControls();
}

// Builds the same controls for both topics; what differs in the explicit topic is adjusted later
// in FormCreate. Positions are relative to the parent, so a control inside a group box moves with
// it.
void NumberSequencesWindow::BuildControls() {
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 6, 420, 56}, QStringLiteral("Definition"));
    AddLabel(GroupBox3, "Label1", {12, 26, 50, 18}, QStringLiteral("a(k) ="));
    Ed_Formel = Make<Edit>(GroupBox3, "Ed_Formel", {64, 22, 340, 24});
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {436, 6, 236, 56}, QStringLiteral("Start value"));
    AddLabel(GroupBox1, "Label20", {12, 26, 70, 18}, QStringLiteral("A(K-1) ="));
    Ed_A1 = Make<MaskEdit>(GroupBox1, "Ed_A1", {90, 22, 130, 24});

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 68, 260, 260}, QStringLiteral("Terms"));
    AddLabel(GroupBox2, "Label2", {12, 28, 120, 18}, QStringLiteral("1. term:"));
    Ed_Start = Make<MaskEdit>(GroupBox2, "Ed_Start", {150, 24, 96, 24});
    AddLabel(GroupBox2, "Label3", {12, 60, 120, 18}, QStringLiteral("Max. term:"));
    Ed_Ausg_Max = Make<MaskEdit>(GroupBox2, "Ed_Ausg_Max", {150, 56, 96, 24});
    Chb_Part = Make<CheckBox>(GroupBox2, "Chb_Part", {12, 92, 230, 20}, QStringLiteral("Calculate partial sum"));
    AddLabel(GroupBox2, "Label4", {12, 124, 130, 18}, QStringLiteral("Partial sum from:"));
    Ed_Von = Make<MaskEdit>(GroupBox2, "Ed_Von", {150, 120, 96, 24});
    AddLabel(GroupBox2, "Label5", {12, 156, 130, 18}, QStringLiteral("Partial sum to:"));
    Ed_Bis = Make<MaskEdit>(GroupBox2, "Ed_Bis", {150, 152, 96, 24});
    AddLabel(GroupBox2, "Label6", {12, 192, 100, 18}, QStringLiteral("Partial sum:"));
    Lbl_Part = AddLabel(GroupBox2, "Lbl_Part", {110, 192, 140, 18}, {});
    AddLabel(GroupBox2, "Label7", {12, 222, 40, 18}, QStringLiteral("lim a"));
    AddLabel(GroupBox2, "Label8", {14, 238, 60, 16}, QStringLiteral("k->") + QChar(0x221E));
    AddLabel(GroupBox2, "Label9", {60, 222, 14, 18}, QStringLiteral("="));
    Lbl_Lim = AddLabel(GroupBox2, "Lbl_Lim", {80, 222, 170, 18}, {});
    for (Label* l : {Lbl_Part, Lbl_Lim}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    MakeTermTable(Pan_Oben, {280, 92, 392, 376},
                  {{"Label10", "Label11", "Label12"}, {u"Term", u"Value", u"Partial sum"}});

    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {8, 334, 260, 134}, QStringLiteral("Display"));
    AddLabel(GroupBox5, "Label13", {12, 28, 120, 18}, QString(QChar(0x03B5)) + QStringLiteral("- zone:"));
    Ed_Eta = Make<MaskEdit>(GroupBox5, "Ed_Eta", {150, 24, 96, 24});
    AddLabel(GroupBox5, "Label21", {12, 64, 80, 18}, QStringLiteral("Sequence"));
    Image1 = Make<Image>(GroupBox5, "Image1", {100, 62, 60, 20});
    Chb_Fuell = Make<CheckBox>(GroupBox5, "Chb_Fuell", {12, 96, 200, 20}, QStringLiteral("Brush points"));
    Chb_Fuell->SetChecked(true);

    MakeTermButtons();
    // There are no terms to draw yet. Calculate enables the button, and a click into the formula,
    // an index edit or epsilon sets it by whether the list has rows.
    Btn_Graph->SetEnabled(false);

    // Tab order: the formula, the index edits, epsilon, the list, the box.
    QWidget* order[] = {Ed_Formel, Ed_Start, Ed_Ausg_Max, Ed_Von, Ed_Bis, Ed_Eta, Lb_Folgen, Chb_Part};
    // Qt links two widgets per call, so the chain is built pair by pair from the front and the
    // loop stops one short of the end: eight widgets need seven links.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    Ed_Formel->OnKeyPress = [this](QObject* s, char16_t& key) { FormulaEditKeyPress(s, key); };
    Ed_Formel->OnClick = [this](QObject* s) { Ed_FormelClick(s); };
    for (MaskEdit* e : {Ed_Start, Ed_Ausg_Max, Ed_Von, Ed_Bis, Ed_Eta})
        e->OnClick = [this](QObject* s) { Ed_StartClick(s); };
    Ed_Start->OnExit = [this](QObject* s) { Ed_StartExit(s); };
    Ed_Ausg_Max->OnExit = [this](QObject* s) { Ed_Ausg_MaxExit(s); };
    Ed_Von->OnExit = [this](QObject* s) { Ed_VonExit(s); };
    Ed_Bis->OnExit = [this](QObject* s) { Ed_VonExit(s); };
    Ed_Eta->OnExit = [this](QObject* s) { Ed_K_1Exit(s); };
    // The start value selects its text directly instead of going through Ed_StartClick, so a click
    // here leaves the graph button as it is.
    Ed_A1->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
    Ed_A1->OnExit = [this](QObject*) { AlignMaskEditNumbers({Ed_A1}); };
    Ed_A1->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { NumberEditKeyDown(s, key, shift); };
    AddEnterJump(Ed_A1, Ed_Formel);
}

// The constructor's values carry the recursive topic's number, 20700; FormCreate replaces it with
// this result, which gives the explicit topic 2800.
int NumberSequencesWindow::CurrentHelpContext() const { return RecursiveSequenceMode ? 20700 : 2800; }

// Sets masks, default texts and the layout of the topic. Masks go in before the texts and the
// alignment comes last, an order ResetEta and LoadNumericExample keep too. RecursiveSequenceMode
// has to be set before this runs: the layout is chosen here once, while the calculation, the graph
// and the examples read the mode afresh.
void NumberSequencesWindow::FormCreate() {
    TermTableForm::FormCreate();
    GraphStyleIndex = kStyleSequences;
    DrawPenPreview(*Image1, 1);
    SetEditMasks({Ed_Start, Ed_Ausg_Max, Ed_Von, Ed_Bis}, QString::fromUtf16(kTermIndexMask));
    Ed_Start->SetMaxLength(6);
    SetEditMasks({Ed_Eta}, QString::fromUtf16(kEtaMask));
    SetEditMasks({Ed_A1}, QString::fromUtf16(kStartValueMask));
    Ed_Start->SetText(QStringLiteral("1"));
    Ed_Ausg_Max->SetText(QStringLiteral("100"));
    Ed_Von->SetText(QStringLiteral("1"));
    Ed_Bis->SetText(QStringLiteral("100"));
    Ed_Eta->SetText(DefaultEta());
    Lbl_Part->SetCaption({});
    Lbl_Lim->SetCaption({});
    AlignMaskEditNumbers({Ed_Eta, Ed_A1});
    if (RecursiveSequenceMode) {
        SetCaption(QStringLiteral("Recursive sequences of numbers"));
    } else {
        // An explicit sequence needs no start value, so that box is hidden and the definition box
        // takes over its room: from x = 8 it now reaches 665, where the hidden box ended at 672.
        // The edit, 577 wide from x = 64, ends at 641 and stays inside it.
        Ed_Formel->setGeometry(Ed_Formel->x(), Ed_Formel->y(), 577, Ed_Formel->height());
        GroupBox1->SetVisible(false);
        GroupBox3->setGeometry(GroupBox3->x(), GroupBox3->y(), 657, GroupBox3->height());
        Ed_Formel->setGeometry(Ed_Formel->x(), Ed_Formel->y(), 577, Ed_Formel->height());
    }
    HelpContext = CurrentHelpContext();
}

void NumberSequencesWindow::FormPaint() {
    TopicForm::FormPaint();
    ShowTopicStatus(RecursiveSequenceMode ? QStringLiteral(" Recursive number sequences")
                                          : QStringLiteral(" Sequences of numbers"));
}

// --- edits ------------------------------------------------------------------------------

void NumberSequencesWindow::Ed_StartClick(QObject* Sender) {
    SelectAllMaskEdit(Sender);
    // The button follows the rows in the list, not the edits: terms already listed can still be
    // drawn while the user changes a field.
    Btn_Graph->SetEnabled(Lb_Folgen->count() > 0);
}

void NumberSequencesWindow::Ed_FormelClick(QObject*) { Btn_Graph->SetEnabled(Lb_Folgen->count() > 0); }

void NumberSequencesWindow::Ed_StartExit(QObject*) {
    // Fills in a blank field only, as a blank would fail to convert in WholeNumber. Other texts
    // are left for Calculate to judge.
    if (Trim(Ed_Start->Text()).isEmpty()) Ed_Start->SetText(QStringLiteral("1"));
}

void NumberSequencesWindow::Ed_Ausg_MaxExit(QObject*) {
    // A maximum below the first term is not corrected here but in Calculate, where both numbers
    // are known.
    if (Trim(Ed_Ausg_Max->Text()).isEmpty()) Ed_Ausg_Max->SetText(QStringLiteral("100"));
}

void NumberSequencesWindow::ResetEta() {
    SetEditMasks({Ed_Eta}, QString::fromUtf16(kEtaMask));
    Ed_Eta->SetText(DefaultEta());
    AlignMaskEditNumbers({Ed_Eta});
}

void NumberSequencesWindow::Ed_K_1Exit(QObject*) {
    AlignMaskEditNumbers({Ed_Eta});
    long double eta = 0;
    // Only a text that reads as zero is replaced, "0,0" becoming "0,1", because a zero epsilon
    // would make the upper and lower limit of the band coincide. A text that does not convert
    // stays for the user to correct.
    if (TryStrToFloat(StripBlanks(Ed_Eta->Text()), eta) && eta == 0) ResetEta();
}

// --- the calculation ----------------------------------------------------------------------

void NumberSequencesWindow::Btn_Ebene_BerechnenClick(QObject*) {
    // A click during a running calculation is dropped, since a second run would clear the list and
    // the points that the first is about to fill.
    if (Busy) return;
    try {
        Calculate();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

// Works in stages: read and correct the fields, check the formula, empty the old results, compute,
// then show. Each failed check returns before the emptying, so the previous table stays visible
// beside the error message.
void NumberSequencesWindow::Calculate() {
    ReuseBracketCount = 0;
    RadianMode = 1;
    const QString formula = Trim(Ed_Formel->Text());
    if (formula.isEmpty()) {
        ShowCatalogueMessage(kMessageNoFunction, {}, MsgDlgType::Error);
        return;
    }
    // Every number is read before anything changes: a field that holds no
    // number stops the calculation with its conversion message.
    const bool recursive = RecursiveSequenceMode != 0;
    // Read in the recursive topic alone: the field is hidden in the explicit one, where its
    // content must not be able to stop the calculation.
    const long double startValue = recursive ? StrToFloat(StripBlanks(Ed_A1->Text())) : 0.0L;
    const int start = WholeNumber(Ed_Start);
    // A first term of 150 with a maximum of 100 moves the maximum to 250. Equal values are
    // accepted. The edit itself is changed, so the user sees the range that is used.
    if (WholeNumber(Ed_Ausg_Max) < start) Ed_Ausg_Max->SetText(IntToStr(start + 100));
    const int max = WholeNumber(Ed_Ausg_Max);
    if (Chb_Part->Checked()) {
        // The comparison uses the limits as typed, before they are fitted to the terms, and it is
        // strict: a sum from 5 to 5 is refused.
        if (WholeNumber(Ed_Bis) <= WholeNumber(Ed_Von)) {
            ShowCatalogueMessage(kMessagePartialRange, {}, MsgDlgType::Error);
            return;
        }
        const int from = WholeNumber(Ed_Von);
        // The lower limit is fitted first because the upper one is then tested against the
        // corrected field. With terms 10 to 20 and a sum from 1 to 5, the lower limit becomes 10;
        // 5 now lies below it, so the upper limit becomes 20.
        if (from < start || from > max) Ed_Von->SetText(Ed_Start->Text());
        const int to = WholeNumber(Ed_Bis);
        if (to > max || to < WholeNumber(Ed_Von)) Ed_Bis->SetText(Ed_Ausg_Max->Text());
    }
    // Read again to pick up the corrections above. This also happens with the partial sum switched
    // off, so both fields must hold a number in either case.
    const int from = WholeNumber(Ed_Von), to = WholeNumber(Ed_Bis);
    Btn_Graph->SetEnabled(true);
    GraphFunctionTerm = formula;
    if (!SequenceFormulaValid(formula, recursive)) {
        ShowCatalogueMessage(kMessageDefinedWrong, {QStringLiteral("Function a(k)"), QString()}, MsgDlgType::Error);
        return;
    }
    GraphFunctionTerm = SequenceTermText(formula, recursive);
    // Provisional values for the run: the outcome overwrites this flag and the last term below,
    // unless the run is aborted.
    SequenceComputed = 1;
    ClearTermPoints();
    Lb_Folgen->Clear();
    SequenceLastTerm = 0;

    const SequenceInput input{.Formula = formula, .Recursive = recursive, .StartValue = startValue,
                              .Start = start, .Max = max, .From = from, .To = to,
                              .PartialSum = Chb_Part->Checked()};
    SequenceOutcome out;
    {
        // The inner block ends the busy state before the table is filled, and its destructor ends
        // it as well when ComputeSequence throws. The outcome is declared outside so that it
        // outlives the block.
        BusyScope busy(*this, true);
        out = ComputeSequence(input, [this] { return AbortPolled(); });
    }
    SetTermPoints(out.Indices, out.Values);
    ListTermRows(out.Rows);
    // An aborted run still lists the rows it returned, but skips the last term, the partial sum
    // and the limit, which belong to a finished run.
    if (out.Aborted) return;
    GraphFunctionTerm = out.LastTermText;
    SequenceLastTerm = out.LastTerm;
    SequenceComputed = out.Computed ? 1 : 0;
    Lbl_Part->SetCaption(out.PartialSumText);
    Lbl_Lim->SetCaption(out.LimitText);
}

// Draws the terms of the last calculation without computing them again; from the edits it takes
// just the formula text and epsilon.
void NumberSequencesWindow::Btn_GraphClick(QObject*) {
    if (Busy) return;
    long double eta = 0;
    if (TryStrToFloat(StripBlanks(Ed_Eta->Text()), eta) && eta == 0) ResetEta();
    const QString formula = Trim(Ed_Formel->Text());
    if (formula.isEmpty()) {
        ShowCatalogueMessage(kMessageNoFunction, {}, MsgDlgType::Error);
        return;
    }
    GraphFunctionTerm = formula;
    // The explicit formula is checked again because it may have been edited since the calculation;
    // a recursive one is checked in Calculate alone.
    if (!RecursiveSequenceMode && !SequenceFormulaValid(formula, false)) {
        ShowCatalogueMessage(kMessageDefinedWrong, {QStringLiteral("Function a(k)"), QString()}, MsgDlgType::Error);
        return;
    }
    // Epsilon is read a second time since ResetEta may have changed the field: after "0,0" the
    // variable still holds 0, while the text now says 0,1.
    if (!TryStrToFloat(StripBlanks(Ed_Eta->Text()), eta)) {
        ShowErrorMessage(QStringLiteral("'%1' is not a valid floating point value").arg(StripBlanks(Ed_Eta->Text())));
        return;
    }
    // The band lies symmetrically around the last term: a last term of 2 with an epsilon of 0.1
    // gives the limits 2.1 and 1.9.
    SequenceBandHigh = eta + SequenceLastTerm;
    SequenceBandLow = SequenceLastTerm - eta;
    ShowTermsInGraph();
}

// --- examples ---------------------------------------------------------------------------

void NumberSequencesWindow::LoadNumericExample(int number) {
    Chb_Part->SetChecked(false);
    SetEditMasks({Ed_Eta}, QString::fromUtf16(kEtaMask));
    SetEditMasks({Ed_A1}, QString::fromUtf16(kStartValueMask));
    Ed_Start->SetText(QStringLiteral("1"));
    Ed_Von->SetText(QStringLiteral("1"));
    Ed_Bis->SetText(QStringLiteral("100"));
    Ed_Ausg_Max->SetText(QStringLiteral("100"));
    Ed_Eta->SetText(DefaultEta());
    Lbl_Part->SetCaption({});
    Lbl_Lim->SetCaption({});
    Ed_A1->SetText(number == 1 ? QStringLiteral("1") : QStringLiteral("2"));
    AlignMaskEditNumbers({Ed_Eta, Ed_A1});
    // Rows are the examples, columns the explicit and the recursive topic. Example 2 in the
    // recursive topic takes A(K-1)+SIN(K) with the start value 2; the explicit example 1, K/(K+1),
    // tends to 1.
    static const char16_t* const kFormulas[2][2] = {{u"K/(K+1)", u"A(K-1)+1"},
                                                    {u"-(2*K-1)/(K+1)", u"A(K-1)+SIN(K)"}};
    Ed_Formel->SetText(QString::fromUtf16(kFormulas[number - 1][RecursiveSequenceMode ? 1 : 0]));
    // Goes through the button's handler rather than Calculate, so that the busy check and the
    // conversion messages apply to examples too.
    Btn_Ebene_BerechnenClick(Btn_Ebene_Berechnen);
}

}  // namespace kv
