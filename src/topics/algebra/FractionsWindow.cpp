// Calculation with fractions: controls, operations, taking over, examples.
#include "topics/algebra/FractionsWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/algebra/FractionMath.h"

namespace kv {

namespace {

// 101, 109 and 157 answer the failed outcomes of CalculateFractions; 110 belongs to
// Btn_UebernehmenClick, when a result is too long to be taken over.
constexpr int kMsgNoResult = 101, kMsgDivisionByZero = 109, kMsgTooLong = 110, kMsgTooBig = 157;

constexpr PrintCommand kPrint78[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportFractions, 2}};

constexpr TopicWindowValues kValues78{
    .Unit = 78,
    .Caption = u"Calculation with fractions",
    .StatusText = u" Calculation with fractions",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 4600,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Ed_Zaehl_Li Ed_Zaehl_Re Ed_Nenn_Li Ed_Nenn_Re",
    .Print = kPrint78,
};

constexpr int kWidth = 712, kTopHeight = 250, kBottomHeight = 48;
// The rows of a fraction: the numerators, the bars (where the "=" signs
// stand) and the denominators, as the row captions and the edits stand once
// the layout has moved the edits down under the menu bar; the columns of the
// two results.
constexpr int kNumeratorTop = 78, kBarTop = 102, kDenominatorTop = 130;
// The columns are fitted to each other: the result covers 412 to 482, its "=" 488 to 500, the
// shortened result 506 to 576, the second "=" 582 to 594 and the decimal value 598 to 690, inside
// a group 696 wide. Widening one column means moving those to its right.
constexpr int kResultLeft = 412, kShortenedLeft = 506, kResultWidth = 70;
const QString kBar = QStringLiteral("----------");
// Indexed by operation - 1, so the order has to follow the values of FractionArithmetic.
constexpr const char16_t* kSigns[] = {u"+", u"-", u"*", u"/"};

}  // namespace

// Builds the menu, the panels with their controls, and the handlers. Edit masks, empty entries and
// the hidden state of the results are left to FormCreate.
FractionsWindow::FractionsWindow(QWidget* parent) : TopicForm(parent, kValues78) {
    setObjectName(QStringLiteral("Form78"));
    TopicMenuOptions menu;
    menu.ExamplesCaption = QStringLiteral("&Examples");
    menu.GraphLayouts = false;
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        const auto item = [&](const char* name, const char* caption) {
            MenuItem* it = Make<MenuItem>(examples, name, {}, QString::fromLatin1(caption));
            // Captures this alone, because the handler outlives the call that builds the menu and
            // with it the local names `examples` and `item`.
            it->OnClick = [this](QObject* s) { ExampleClick(s); };
            return it;
        };
        // The four pointers are kept because ExampleClick tells the operation by comparing its
        // sender with them.
        Beispiel1 = item("Beispiel1", "Example &Addition");
        Beispiel2 = item("Beispiel2", "Example &Subtraction");
        Beispiel3 = item("Beispiel3", "Example &Multiplication");
        Beispiel4 = item("Beispiel4", "Example &Division");
    };
    BuildStandardMenu(menu);
    if (BeispieleII1) BeispieleII1->SetVisible(false);
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kWidth, kTopHeight});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    // The top panel takes the space that the bottom panel, aligned to the lower edge, leaves over.
    Pan_Oben->SetAlign(Align::Client);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 6, kWidth - 16, kTopHeight - 12},
                               QStringLiteral("Calculation with fractions"));
    Make<Label>(Groupbox1, "Label1", {12, 78, 90, 16}, QStringLiteral("Numerator:"));
    Make<Label>(Groupbox1, "Label2", {12, 130, 90, 16}, QStringLiteral("Denominator:"));
    Make<Label>(Groupbox1, "Label3", {104, 28, 100, 16}, QStringLiteral("First fraction"));
    Make<Label>(Groupbox1, "Label4", {300, 28, 110, 16}, QStringLiteral("Second fraction"));
    Ed_Zaehl_Li = Make<MaskEdit>(Groupbox1, "Ed_Zaehl_Li", {104, 54, 80, 22});
    Ed_Nenn_Li = Make<MaskEdit>(Groupbox1, "Ed_Nenn_Li", {104, 106, 80, 22});
    Ed_Zaehl_Re = Make<MaskEdit>(Groupbox1, "Ed_Zaehl_Re", {300, 54, 80, 22});
    Ed_Nenn_Re = Make<MaskEdit>(Groupbox1, "Ed_Nenn_Re", {300, 106, 80, 22});
    Make<Label>(Groupbox1, "Label5", {104, kBarTop, 80, 16}, kBar);
    Make<Label>(Groupbox1, "Label6", {300, kBarTop, 80, 16}, kBar);
    Make<Label>(Groupbox1, "Label7", {196, 28, 90, 16}, QStringLiteral("Operation"));
    Btn_Addi = Make<Button>(Groupbox1, "Btn_Addi", {196, 50, 40, 26}, QStringLiteral("+"));
    Btn_Sub = Make<Button>(Groupbox1, "Btn_Sub", {242, 50, 40, 26}, QStringLiteral("-"));
    bsSkinSpeedButton3 = Make<Button>(Groupbox1, "bsSkinSpeedButton3", {196, 82, 40, 26}, QStringLiteral("*"));
    Btn_Divi = Make<Button>(Groupbox1, "Btn_Divi", {242, 82, 40, 26}, QStringLiteral("/"));
    Lbl_Op = Make<Label>(Groupbox1, "Lbl_Op", {232, 116, 20, 16});
    // Stays hidden until Calculate has an operation sign to show.
    Lbl_Op->SetVisible(false);
    // The results in one row behind the second fraction: the unreduced
    // result over its bar, "=", the shortened result over its bar, "=" and
    // the decimal value, the signs on the height of the bars.
    Make<Label>(Groupbox1, "Label8", {kResultLeft, 28, kResultWidth, 16}, QStringLiteral("Result"));
    Lbl_Erg_Zaehler_un =
        Make<Label>(Groupbox1, "Lbl_Erg_Zaehler_un", {kResultLeft, kNumeratorTop, kResultWidth, 16});
    Lbl_Bruch_un = Make<Label>(Groupbox1, "Lbl_Bruch_un", {kResultLeft, kBarTop, kResultWidth, 16}, kBar);
    Lbl_Erg_Nenner_un =
        Make<Label>(Groupbox1, "Lbl_Erg_Nenner_un", {kResultLeft, kDenominatorTop, kResultWidth, 16});
    Lbl_Gleich = Make<Label>(Groupbox1, "Lbl_Gleich", {kResultLeft + kResultWidth + 6, kBarTop, 12, 16},
                             QStringLiteral("="));
    Make<Label>(Groupbox1, "Label9", {kShortenedLeft, 28, 120, 16}, QStringLiteral("Shortened result"));
    // This caption marks that no result has been calculated yet: Btn_UebernehmenClick compares
    // with exactly this text, so both places have to change together. It is not seen, since
    // FormCreate hides the label.
    Lbl_Erg_Zaehler = Make<Label>(Groupbox1, "Lbl_Erg_Zaehler", {kShortenedLeft, kNumeratorTop, kResultWidth, 16},
                                  QStringLiteral("Lbl_Erg_Zaehler"));
    Label10 = Make<Label>(Groupbox1, "Label10", {kShortenedLeft, kBarTop, kResultWidth, 16}, kBar);
    Lbl_Erg_Nenner = Make<Label>(Groupbox1, "Lbl_Erg_Nenner", {kShortenedLeft, kDenominatorTop, kResultWidth, 16});
    Label11 = Make<Label>(Groupbox1, "Label11", {kShortenedLeft + kResultWidth + 6, kBarTop, 12, 16},
                          QStringLiteral("="));
    Lbl_Erg_Num = Make<Label>(Groupbox1, "Lbl_Erg_Num", {kShortenedLeft + kResultWidth + 22, kBarTop, 92, 16});
    // Numbers and bars keep their width, so each number stands centred over
    // or under its bar.
    for (Label* l : {Lbl_Erg_Zaehler_un, Lbl_Bruch_un, Lbl_Erg_Nenner_un, Lbl_Erg_Zaehler, Label10, Lbl_Erg_Nenner}) {
        const QRect bounds = l->geometry();
        // Switched off before the geometry is set, so that a later caption does not resize the
        // label. Position and height are kept, and only the width is replaced.
        l->SetAutoSize(false);
        l->setGeometry(bounds.left(), bounds.top(), kResultWidth, bounds.height());
        l->SetAlignment(Qt::AlignHCenter);
    }

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kWidth, kBottomHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Loeschen = Make<Button>(Pan_Unten, "Btn_Loeschen", {8, 10, 110, 28}, QStringLiteral("&Delete all"));
    Btn_Uebernehmen = Make<Button>(Pan_Unten, "Btn_Uebernehmen", {126, 10, 110, 28}, QStringLiteral("&Use result"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {244, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image2 = Make<Image>(Pan_Unten, "Image2", {kWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image2);
    BindHelpPicture(Image2);
    BindCloseButton(Btn_Fertig);
    // The order of the buttons fixes the operation: index 0 to 3 becomes 1 to 4, the values of
    // FractionArithmetic. k is captured by value because the loop variable is gone when a button
    // is clicked.
    Button* ops[] = {Btn_Addi, Btn_Sub, bsSkinSpeedButton3, Btn_Divi};
    for (int k = 0; k < 4; ++k) ops[k]->OnClick = [this, k](QObject*) { Calculate(k + 1); };
    Btn_Uebernehmen->OnClick = [this](QObject* s) { Btn_UebernehmenClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    BindNumberEdits({Ed_Zaehl_Li, Ed_Nenn_Li, Ed_Zaehl_Re, Ed_Nenn_Re});
    AddEnterJump(Ed_Nenn_Re, Ed_Zaehl_Li);
}

void FractionsWindow::FormCreate() {
    TopicForm::FormCreate();
    // 0 stands for no operation yet and keeps the printed sheet from showing a sign or a result.
    FractionOperation = 0;
    for (MaskEdit* e : {Ed_Zaehl_Li, Ed_Nenn_Li, Ed_Zaehl_Re, Ed_Nenn_Re}) {
        e->SetEditMask(QStringLiteral("#99999;1; "));
        e->SetText(QString());
    }
    ShowResults(false);
}

// Changes visibility only. The captions survive hiding, and Btn_UebernehmenClick relies on that
// when it reads the denominator after the results are hidden.
void FractionsWindow::ShowResults(bool shown) {
    SetControlsVisible(shown, {Lbl_Erg_Zaehler_un, Lbl_Erg_Nenner_un, Lbl_Erg_Zaehler, Lbl_Gleich, Lbl_Erg_Nenner,
                               Lbl_Erg_Num});
    // The bars and the second "=" belong to the results they join.
    SetControlsVisible(shown, {Lbl_Bruch_un, Label10, Label11});
}

// Takes an operation from 1 to 4. An empty entry ends it silently; an entry that is no number, a
// zero denominator or too big a value ends it with a message. In all these cases the last result,
// its sign and FractionOperation stay as they were.
void FractionsWindow::Calculate(int operation) {
    const QString texts[] = {Trim(Ed_Zaehl_Li->Text()), Trim(Ed_Nenn_Li->Text()), Trim(Ed_Zaehl_Re->Text()),
                             Trim(Ed_Nenn_Re->Text())};
    for (const QString& t : texts)
        if (t.isEmpty()) return;
    std::int32_t v[4];
    try {
        // Trim takes blanks off the ends only, so a gap left inside a masked entry is removed here
        // before the conversion. A failed conversion leaves the rest of v unset, which is why the
        // handler returns.
        for (int k = 0; k < 4; ++k) v[k] = StrToInt(StripBlanks(texts[k]));
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        return;
    }
    const FractionOutcome out = CalculateFractions(static_cast<FractionArithmetic>(operation), v[0], v[1], v[2], v[3]);
    switch (out.Kind) {
    case FractionOutcomeKind::TooBig: return ShowCatalogueMessage(kMsgTooBig, {}, MsgDlgType::Information);
    case FractionOutcomeKind::ZeroDenominator:
        return ShowCatalogueMessage(kMsgDivisionByZero, {}, MsgDlgType::Information);
    // Result and NoResult both go on, since the sign and the operation are recorded for either.
    default: break;
    }
    Lbl_Op->SetCaption(QString::fromUtf16(kSigns[operation - 1]));
    Lbl_Op->SetVisible(true);
    FractionOperation = operation;
    // Tested before the captions are written, because without a result the short parts and the
    // value hold only their defaults.
    if (out.Kind == FractionOutcomeKind::NoResult) {
        ShowResults(false);
        return ShowCatalogueMessage(kMsgNoResult, {}, MsgDlgType::Information);
    }
    // For 5/14 + 12/9 the unreduced result is 213/126, the shortened one 71/42 and the decimal
    // value 1.690476.
    Lbl_Erg_Zaehler->SetCaption(IntToStr(out.ShortNumerator));
    Lbl_Erg_Nenner->SetCaption(IntToStr(out.ShortDenominator));
    Lbl_Erg_Num->SetCaption(FloatToStrF(out.Value, ffFixed, 8, 6));
    Lbl_Erg_Zaehler_un->SetCaption(IntToStr(out.Numerator));
    Lbl_Erg_Nenner_un->SetCaption(IntToStr(out.Denominator));
    ShowResults(true);
    FocusTopPanel();
}

// Makes the shortened result the first fraction and empties the second, so that a calculation can
// be carried on: after 71/42 only the next fraction has to be entered.
void FractionsWindow::Btn_UebernehmenClick(QObject*) {
    const QString n = Lbl_Erg_Zaehler->Caption();
    // The caption is empty after Btn_LoeschenClick and still the marker text before the first
    // calculation; neither is a number to take over.
    if (n.isEmpty() || n == QStringLiteral("Lbl_Erg_Zaehler")) return;
    const std::int32_t num = StrToIntDef(n, 0), den = StrToIntDef(Lbl_Erg_Nenner->Caption(), 0);
    // The bounds admit at most four characters, sign included: 9999 and -999 pass, 10000 and -1000
    // are refused. The test comes before any change, so a refusal leaves entries and results as
    // they are.
    if (num > 9999 || num < -999 || den > 9999 || den < -999)
        return ShowCatalogueMessage(kMsgTooLong, {}, MsgDlgType::Information);
    ShowResults(false);
    Ed_Zaehl_Li->SetText(n);
    Ed_Nenn_Li->SetText(Lbl_Erg_Nenner->Caption());
    Ed_Zaehl_Re->SetText(QString());
    Ed_Nenn_Re->SetText(QString());
}

// Emptying the numerator's caption also makes Btn_UebernehmenClick do nothing until the next
// calculation.
void FractionsWindow::Btn_LoeschenClick(QObject*) {
    for (MaskEdit* e : {Ed_Zaehl_Re, Ed_Nenn_Re, Ed_Zaehl_Li, Ed_Nenn_Li}) e->SetText(QString());
    for (Label* l : {Lbl_Erg_Zaehler, Lbl_Erg_Nenner, Lbl_Erg_Num, Lbl_Op, Lbl_Erg_Zaehler_un, Lbl_Erg_Nenner_un})
        l->SetCaption(QString());
}

void FractionsWindow::ExampleClick(QObject* Sender) {
    // Any sender other than the second, third or fourth item counts as addition.
    const int operation = Sender == Beispiel2 ? 2 : Sender == Beispiel3 ? 3 : Sender == Beispiel4 ? 4 : 1;
    // All four examples use 5/14 and 12/9 and differ only in the operation: the shortened results
    // are 71/42, -41/42, 10/21 and 15/56. The old entries and captions are cleared before the new
    // ones are set, and Calculate comes last because it reads the edits.
    RunNumericExample([this, operation] {
        Btn_LoeschenClick(Btn_Loeschen);
        Ed_Zaehl_Li->SetText(QStringLiteral("5"));
        Ed_Zaehl_Re->SetText(QStringLiteral("12"));
        Ed_Nenn_Li->SetText(QStringLiteral("14"));
        Ed_Nenn_Re->SetText(QStringLiteral("9"));
        Calculate(operation);
    });
}

}  // namespace kv
