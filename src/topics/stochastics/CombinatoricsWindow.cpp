// Combinatorial analysis window: controls, menus and handlers.
#include "topics/stochastics/CombinatoricsWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Events.h"
#include "topics/stochastics/CombinatoricsMath.h"

namespace kv {

namespace {

constexpr char16_t kCountMask[] = u"999;1; ";
constexpr char16_t kTooHigh[] = u"Values too high for calculation";

constexpr PrintCommand kPrint92[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportCombinatorics, 1}};

constexpr TopicWindowValues kValues92{
    .Unit = 92,
    .Caption = u"Combinatorial analysis",
    .StatusText = u" Combinatorial analysis",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 5900,
    .LayoutNames = u"Groupbox1 Groupbox2 Ed_N_Oben Ed_K Ed_N_Unten Ed_Gruppen Rb_Oben Rb_Unten",
    .Print = kPrint92,
};

constexpr int kWidth = 470;
constexpr int kGroupLeft = 30;        // right of the radio buttons
constexpr int kGroupWidth = 432;
constexpr int kUpperTop = 4;
constexpr int kLowerTop = 236;
constexpr int kEditLeft = kGroupLeft + 250;
constexpr int kTopHeight = 384;
constexpr int kBottomHeight = 48;
constexpr int kValueLeft = 206;       // result values, from the left of their group

}  // namespace

CombinatoricsWindow::CombinatoricsWindow(QWidget* parent) : TopicForm(parent, kValues92) {
    setObjectName(QStringLiteral("Form92"));
    BuildMenus();
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kWidth, kTopHeight});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Pan_Oben->SetAlign(Align::Client);
    BuildUpperGroup();
    BuildLowerGroup();
    BuildBottomPanel();
    QWidget::setTabOrder(Ed_N_Oben, Ed_K);
    QWidget::setTabOrder(Ed_K, Ed_N_Unten);
    QWidget::setTabOrder(Ed_N_Unten, Ed_Gruppen);
    BindHandlers();
}

void CombinatoricsWindow::BuildMenus() {
    TopicMenuOptions menu;
    menu.Examples = false;
    // One examples menu, after "&Close".
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {},
                                     QStringLiteral("Example &1 Permutation / Variation / Combination"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {},
                                    QStringLiteral("Example &2 Permutation / Variation / Combination"));
        N3 = Make<MenuItem>(Beispiele1, "N3", {}, QStringLiteral("-"));
        Beispiel31 = Make<MenuItem>(Beispiele1, "Beispiel31", {}, QStringLiteral("Example 1 &Permutation with repetition"));
        Beispiel2PermutationmitWiederholung1 = Make<MenuItem>(
            Beispiele1, "Beispiel2PermutationmitWiederholung1", {}, QStringLiteral("Example 2 P&ermutation with repetition"));
    };
    BuildStandardMenu(menu);
}

void CombinatoricsWindow::BuildUpperGroup() {
    Rb_Oben = Make<RadioButton>(Pan_Oben, "Rb_Oben", {10, kUpperTop, 18, 18});
    Rb_Oben->SetChecked(true);
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {kGroupLeft, kUpperTop, kGroupWidth, 224},
                               QStringLiteral("Permutation / Variation / Combination"));
    Make<Label>(Groupbox1, "Label1", {10, 26, 230, 16}, QStringLiteral("n  (total number of elements) :"));
    Make<Label>(Groupbox1, "Label2", {10, 56, 230, 16}, QStringLiteral("k (number of selected elements) :"));
    Ed_N_Oben = Make<MaskEdit>(Pan_Oben, "Ed_N_Oben", {kEditLeft, kUpperTop + 22, 50, 22});
    Ed_K = Make<MaskEdit>(Pan_Oben, "Ed_K", {kEditLeft, kUpperTop + 52, 50, 22});

    GroupBox3 = Make<GroupBox>(Groupbox1, "GroupBox3", {8, 86, kGroupWidth - 16, 130}, QStringLiteral("Results"));
    const char16_t* const captions[] = {u"Permutation n! :", u"Variation without repetition :",
                                        u"Variation with repetition :", u"Combination without repetition:",
                                        u"Combination with repetition :"};
    static constexpr const char* kCaptionNames[] = {"Label3", "Label4", "Label5", "Label6", "Label7"};
    Label** values[] = {&Lbl_Fak, &Lbl_Var_Ohne, &Lbl_Var_Mit, &Lbl_Kom_Ohne, &Lbl_Kom_Mit};
    static constexpr const char* kValueNames[] = {"Lbl_Fak", "Lbl_Var_Ohne", "Lbl_Var_Mit", "Lbl_Kom_Ohne",
                                                  "Lbl_Kom_Mit"};
    for (int i = 0; i < 5; ++i) {
        const int top = 22 + 21 * i;
        Make<Label>(GroupBox3, kCaptionNames[i], {10, top, 190, 16}, QString::fromUtf16(captions[i]));
        *values[i] = Make<Label>(GroupBox3, kValueNames[i], {kValueLeft, top, 200, 16});
    }
}

void CombinatoricsWindow::BuildLowerGroup() {
    Rb_Unten = Make<RadioButton>(Pan_Oben, "Rb_Unten", {10, kLowerTop, 18, 18});
    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {kGroupLeft, kLowerTop, kGroupWidth, 140},
                               QStringLiteral("Permutation with repetition"));
    Make<Label>(Groupbox2, "Label8", {10, 26, 230, 16}, QStringLiteral("Total number of elements n:"));
    Make<Label>(Groupbox2, "Label9", {10, 56, 170, 16}, QStringLiteral("Groups of same elements:"));
    Ed_N_Unten = Make<MaskEdit>(Pan_Oben, "Ed_N_Unten", {kEditLeft, kLowerTop + 22, 50, 22});
    Ed_Gruppen = Make<Edit>(Pan_Oben, "Ed_Gruppen", {kGroupLeft + 180, kLowerTop + 52, 240, 22});
    Ed_Gruppen->SetHint(QStringLiteral("(Separate values with semicolons)"));

    GroupBox4 = Make<GroupBox>(Groupbox2, "GroupBox4", {8, 86, kGroupWidth - 16, 46}, QStringLiteral("Result"));
    Make<Label>(GroupBox4, "Label10", {10, 22, 190, 16}, QStringLiteral("Permutation with repetition :"));
    Lbl_Per_Unten = Make<Label>(GroupBox4, "Lbl_Per_Unten", {kValueLeft, 22, 200, 16});
}

void CombinatoricsWindow::BuildBottomPanel() {
    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kWidth, kBottomHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Loeschen = Make<Button>(Pan_Unten, "Btn_Loeschen", {8, 10, 110, 28}, QStringLiteral("&Delete"));
    Btn_Berechnen = Make<Button>(Pan_Unten, "Btn_Berechnen", {126, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {244, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrAbort);
    Image2 = Make<Image>(Pan_Unten, "Image2", {kWidth - 40, 10, 28, 28});
    Image2->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image2);
}

void CombinatoricsWindow::BindHandlers() {
    for (MaskEdit* edit : {Ed_N_Oben, Ed_K}) {
        edit->OnClick = [this](QObject* s) { Ed_N_ObenClick(s); };
        edit->OnEnter = [this](QObject* s) { Ed_N_ObenEnter(s); };
    }
    Ed_N_Unten->OnEnter = [this](QObject* s) { Ed_N_UntenEnter(s); };
    Ed_N_Unten->OnClick = [this](QObject* s) { Ed_N_UntenClick(s); };
    Ed_Gruppen->OnClick = [this](QObject* s) { Ed_GruppenClick(s); };
    for (Edit* edit : {static_cast<Edit*>(Ed_N_Oben), static_cast<Edit*>(Ed_K), static_cast<Edit*>(Ed_N_Unten), Ed_Gruppen})
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_N_ObenKeyDown(s, key, shift); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
    Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    Beispiel31->OnClick = [this](QObject* s) { Beispiel31Click(s); };
    Beispiel2PermutationmitWiederholung1->OnClick = [this](QObject* s) {
        Beispiel2PermutationmitWiederholung1Click(s);
    };
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image2);
}

void CombinatoricsWindow::FormCreate() {
    TopicForm::FormCreate();
    for (MaskEdit* edit : {Ed_N_Oben, Ed_K, Ed_N_Unten}) edit->SetEditMask(QString::fromUtf16(kCountMask));
    ClearFields(this, {Ed_N_Oben, Ed_K, Ed_N_Unten, Ed_Gruppen, Lbl_Fak, Lbl_Var_Ohne, Lbl_Var_Mit, Lbl_Kom_Ohne,
                       Lbl_Kom_Mit, Lbl_Per_Unten});
}

// --- the edits --------------------------------------------------------------------------------

void CombinatoricsWindow::Ed_N_ObenClick(QObject* Sender) {
    Rb_Oben->SetChecked(true);
    SelectAllMaskEdit(Sender);
}

void CombinatoricsWindow::Ed_N_ObenEnter(QObject* Sender) { Ed_N_ObenClick(Sender); }

void CombinatoricsWindow::Ed_N_UntenEnter(QObject* Sender) {
    Rb_Unten->SetChecked(true);
    SelectAllMaskEdit(Sender);
}

void CombinatoricsWindow::Ed_N_UntenClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void CombinatoricsWindow::Ed_GruppenClick(QObject*) { Rb_Unten->SetChecked(true); }

void CombinatoricsWindow::Ed_N_ObenKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState) {
    if (Key != VK_RETURN) return;
    Key = 0;
    // Enter runs round the inputs of the chosen group. The group is taken
    // before the focus moves: entering an edit of the other group chooses it.
    if (Rb_Oben->Checked() && Sender == Ed_K) Ed_N_Oben->SetFocus();
    else if (Rb_Unten->Checked() && Sender == Ed_Gruppen) Ed_N_Unten->SetFocus();
    else if (auto* from = qobject_cast<QWidget*>(Sender)) SelectNext(from);
}

// --- calculation ------------------------------------------------------------------------------

void CombinatoricsWindow::Btn_BerechnenClick(QObject*) {
    if (Trim(Ed_N_Oben->Text()).isEmpty()) Ed_N_Oben->SetText(QStringLiteral("1"));
    if (Trim(Ed_K->Text()).isEmpty()) Ed_K->SetText(QStringLiteral("0"));
    if (Rb_Oben->Checked()) CountArrangementsShown();
    else if (Rb_Unten->Checked()) CountPermutationsWithRepetitionShown();
}

void CombinatoricsWindow::CountArrangementsShown() {
    Label* const labels[] = {Lbl_Fak, Lbl_Var_Ohne, Lbl_Var_Mit, Lbl_Kom_Ohne, Lbl_Kom_Mit};
    const ArrangementCounts counts = CountArrangements(Trim(Ed_N_Oben->Text()), Trim(Ed_K->Text()));
    switch (counts.Outcome) {
    case ArrangementOutcome::NoResult:
        for (Label* label : labels) label->SetCaption(QString());
        ShowCatalogueMessage(kMsgArrangementNoResult, {}, MsgDlgType::Information);
        return;
    case ArrangementOutcome::TooHigh:
        for (Label* label : labels) label->SetCaption(QString::fromUtf16(kTooHigh));
        return;
    case ArrangementOutcome::Counted: break;
    }
    Lbl_Fak->SetCaption(counts.Permutations);
    Lbl_Var_Ohne->SetCaption(counts.VariationsWithout);
    Lbl_Var_Mit->SetCaption(counts.VariationsWith);
    Lbl_Kom_Mit->SetCaption(counts.CombinationsWith);
    Lbl_Kom_Ohne->SetCaption(counts.CombinationsWithout);
}

void CombinatoricsWindow::CountPermutationsWithRepetitionShown() {
    if (Trim(Ed_N_Unten->Text()).isEmpty()) Ed_N_Unten->SetText(QStringLiteral("0"));
    if (Trim(Ed_Gruppen->Text()).isEmpty()) Ed_Gruppen->SetText(QStringLiteral("0"));
    const MultinomialCount count =
        CountPermutationsWithRepetition(Trim(Ed_N_Unten->Text()), Trim(Ed_Gruppen->Text()));
    switch (count.Outcome) {
    case MultinomialOutcome::FormatError:
        Lbl_Per_Unten->SetCaption(QString());
        ShowCatalogueMessage(kMsgGroupListFormat, {QString()}, MsgDlgType::Error);
        return;
    case MultinomialOutcome::Failed:
        Lbl_Per_Unten->SetCaption(QString());
        ShowCatalogueMessage(kMsgGroupListFormat, {QStringLiteral("or overflow")}, MsgDlgType::Error);
        return;
    case MultinomialOutcome::Counted: break;
    }
    Lbl_Per_Unten->SetCaption(count.Text);
}

void CombinatoricsWindow::Btn_LoeschenClick(QObject*) {
    if (Rb_Oben->Checked())
        ClearFields(this, {Ed_N_Oben, Ed_K, Lbl_Fak, Lbl_Var_Ohne, Lbl_Var_Mit, Lbl_Kom_Ohne, Lbl_Kom_Mit});
    else if (Rb_Unten->Checked())
        ClearFields(this, {Lbl_Per_Unten, Ed_N_Unten, Ed_Gruppen});
}

// --- examples ---------------------------------------------------------------------------------

void CombinatoricsWindow::RunUpperExample(const char* n, const char* k) {
    RunNumericExample([this, n, k] {
        Btn_LoeschenClick(this);
        Rb_Oben->SetChecked(true);
        Ed_N_Oben->SetText(QString::fromLatin1(n));
        Ed_K->SetText(QString::fromLatin1(k));
        Btn_BerechnenClick(this);
    });
}

void CombinatoricsWindow::RunLowerExample(const char* n, const char* groups) {
    RunNumericExample([this, n, groups] {
        Rb_Unten->SetChecked(true);
        Ed_N_Unten->SetText(QString::fromLatin1(n));
        Ed_Gruppen->SetText(QString::fromLatin1(groups));
        Btn_BerechnenClick(this);
    });
}

void CombinatoricsWindow::Beispiell11Click(QObject*) { RunUpperExample("5", "3"); }
void CombinatoricsWindow::Beispiel21Click(QObject*) { RunUpperExample("8", "5"); }
void CombinatoricsWindow::Beispiel31Click(QObject*) { RunLowerExample("8", "2;3;4"); }
void CombinatoricsWindow::Beispiel2PermutationmitWiederholung1Click(QObject*) { RunLowerExample("15", "10;2"); }

}  // namespace kv
