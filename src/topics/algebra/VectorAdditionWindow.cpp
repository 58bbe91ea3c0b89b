// Numerical vector addition window: the inputs, the calculation, taking the
// result over, the examples.
#include "topics/algebra/VectorAdditionWindow.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/algebra/VectorAdditionMath.h"

namespace kv {

namespace {

constexpr int kMsgResultOutOfRange = 46;
constexpr char16_t kMask[] = u"#999999,999;1; ";

constexpr PrintCommand kPrint17[] = {{"Ausdrucken1", u"Print preview", ReportForm::Results, kReportVectorAddition, 2}};

constexpr TopicWindowValues kValues17{
    .Unit = 17,
    .Caption = u"Numerical vector addition",
    .StatusText = u" Numerical vector addition",
    .StatusWritten = TopicStatusMoment::FormActivate,
    .HelpContext = 6000,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Ed_1 Ed_2 Ed_3 Ed_4 Ed_5 Ed_6 Ed_7 Ed_8",
    .Print = kPrint17,
};

constexpr int kWidth = 560, kTopHeight = 330, kBottomHeight = 48;

// The design caption of a label: its own name.
Label* MakeNamedLabel(QWidget* parent, const char* name, QRect bounds) {
    return Make<Label>(parent, name, bounds, QString::fromLatin1(name));
}

// An edit that holds no digit (empty, or only its mask's separator) reads as 0.
long double ValueOf(const MaskEdit* edit) {
    const QString text = Trim(edit->Text());
    // A masked edit can hold its separator without a digit, which would not convert. Text with at
    // least one digit goes to StrToFloat, whose ConvertError is left to Btn_BerechnenClick.
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) return 0;
    return StrToFloat(text);
}

}  // namespace

// Builds the menu, the three group boxes and the button row, then connects the handlers. The edits
// must exist before EditsInOrder is called near the end, since it copies the member pointers as
// they are at that moment.
VectorAdditionWindow::VectorAdditionWindow(QWidget* parent) : TopicForm(parent, kValues17) {
    setObjectName(QStringLiteral("Form17"));
    TopicMenuOptions menu;
    menu.ExamplesCaption = QStringLiteral("&Examples");
    menu.GraphLayouts = false;
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiell11 = Make<MenuItem>(examples, "Beispiell11", {}, QStringLiteral("Example &1"));
        Beispiel21 = Make<MenuItem>(examples, "Beispiel21", {}, QStringLiteral("Example &2"));
        Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
        Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    };
    BuildStandardMenu(menu);
    // Both examples hang in the first examples menu, so the second one, where it exists, is
    // hidden.
    if (BeispieleII1) BeispieleII1->SetVisible(false);
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kWidth, kTopHeight});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Pan_Oben->SetAlign(Align::Client);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);

    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 6, kWidth - 16, 50}, QStringLiteral("Operation"));
    Make<Label>(Groupbox1, "Label1", {12, 22, 300, 18},
                QStringLiteral("c = \u03bb1 * a  \u00b1  \u03bb2 * b"));
    Cb_Addi = Make<ComboBox>(Groupbox1, "Cb_Addi", {330, 18, 60, 24});
    Cb_Addi->Items().Add(QStringLiteral("+"));
    Cb_Addi->Items().Add(QStringLiteral("-"));
    Cb_Addi->SetItemIndex(0);

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 62, kWidth - 16, 150}, QStringLiteral("Factors - Vectors"));
    const auto edit = [&](const char* name, int left, int top) {
        return Make<MaskEdit>(Groupbox2, name, {left, top, 96, 22});
    };
    // A factor and its vector, `left` the factor's column: the factor's edit
    // and label, "*", the vector's letter over its three component edits.
    // The labels are numbered from `firstLabel`, the edits named by `names`.
    const auto factorTimesVector = [&](int left, int firstLabel, const QString& factor, const QString& vector,
                                       const std::array<const char*, 4>& names, std::array<MaskEdit**, 4> edits) {
        // Numbers run on across the two calls: 2 gives Label2 to Label4 and 5 gives Label5 to
        // Label7, so the result group continues with Label8. The temporary string lives until the
        // Make call that uses its c_str() has ended.
        const auto label = [firstLabel](int k) { return "Label" + std::to_string(firstLabel + k); };
        Make<Label>(Groupbox2, label(0).c_str(), {left, 26, 40, 16}, factor);
        *edits[0] = edit(names[0], left, 70);
        Make<Label>(Groupbox2, label(1).c_str(), {left + 100, 72, 12, 16}, QStringLiteral("*"));
        Make<Label>(Groupbox2, label(2).c_str(), {left + 118, 22, 40, 16}, vector);
        // The tops come out as 40, 70 and 100, which puts the middle component level with the
        // factor's edit at 70.
        for (int i = 1; i < 4; ++i) *edits[i] = edit(names[i], left + 118, 10 + 30 * i);
    };
    // The first name and the first pointer belong to the factor, the other three to the
    // components; both arrays must keep the same order, because the call stores each new edit
    // through the pointer at the same index.
    factorTimesVector(12, 2, QStringLiteral("\u03bb1"), QStringLiteral("a"), {"Ed_7", "Ed_1", "Ed_2", "Ed_3"},
                      {&Ed_7, &Ed_1, &Ed_2, &Ed_3});
    factorTimesVector(236, 5, QStringLiteral("\u03bb2"), QStringLiteral("b"), {"Ed_8", "Ed_4", "Ed_5", "Ed_6"},
                      {&Ed_8, &Ed_4, &Ed_5, &Ed_6});

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {8, 218, kWidth - 16, 106}, QStringLiteral("Result"));
    Make<Label>(Groupbox3, "Label8", {12, 22, 30, 16}, QStringLiteral("c ="));
    Lbl_X = MakeNamedLabel(Groupbox3, "Lbl_X", {46, 22, 180, 16});
    Lbl_Y = MakeNamedLabel(Groupbox3, "Lbl_Y", {46, 46, 180, 16});
    Lbl_Z = MakeNamedLabel(Groupbox3, "Lbl_Z", {46, 70, 180, 16});
    auto* absolute = Make<GroupBox>(Groupbox3, "Groupbox4", {250, 10, 280, 90}, QStringLiteral("Absolute values"));
    Make<Label>(absolute, "Label9", {12, 20, 50, 16}, QStringLiteral("| a | ="));
    Make<Label>(absolute, "Label10", {12, 42, 50, 16}, QStringLiteral("| b | ="));
    Make<Label>(absolute, "Label11", {12, 64, 50, 16}, QStringLiteral("| c | ="));
    Lbl_Betrag1 = MakeNamedLabel(absolute, "Lbl_Betrag1", {66, 20, 200, 16});
    Lbl_Betrag2 = MakeNamedLabel(absolute, "Lbl_Betrag2", {66, 42, 200, 16});
    Lbl_BetragGes = MakeNamedLabel(absolute, "Lbl_BetragGes", {66, 64, 200, 16});
    // Until the first calculation these labels carry only their own names as captions, so they
    // stay hidden; Btn_BerechnenClick shows them.
    for (Label* l : {Lbl_Betrag1, Lbl_Betrag2, Lbl_BetragGes}) l->SetVisible(false);

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kWidth, kBottomHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Berechnen = Make<Button>(Pan_Unten, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Ergebnis = Make<Button>(Pan_Unten, "Btn_Ergebnis", {126, 10, 110, 28}, QStringLiteral("&Use result"));
    Btn_Alles_Loesch = Make<Button>(Pan_Unten, "Btn_Alles_Loesch", {244, 10, 110, 28}, QStringLiteral("&Delete all"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {362, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image3);
    BindHelpPicture(Image3);
    BindCloseButton(Btn_Fertig);
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Ergebnis->OnClick = [this](QObject* s) { Btn_ErgebnisClick(s); };
    Btn_Alles_Loesch->OnClick = [this](QObject* s) { Btn_Alles_LoeschClick(s); };
    Cb_Addi->OnChange = [this](QObject* s) { Cb_AddiChange(s); };
    // Picking an operator moves the focus to the calculate button, so the new result is one key
    // press away.
    Cb_Addi->OnSelect = [this](QObject*) { Btn_Berechnen->SetFocus(); };
    // Kept in a local variable because the span needs address and size of one and the same vector;
    // two calls of EditsInOrder would give two different ones.
    const std::vector<MaskEdit*> edits = EditsInOrder();
    BindNumberEdits(std::span<MaskEdit* const>(edits.data(), edits.size()));
    AddEnterJump(Ed_6, Ed_7);
}

// Components of a, components of b, then the two factors. Beispiel21Click assigns its eight texts
// by this order, so a change here must be made there too.
std::vector<MaskEdit*> VectorAdditionWindow::EditsInOrder() const { return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6, Ed_7, Ed_8}; }

void VectorAdditionWindow::SetMasks() { SetEditMasks(EditsInOrder(), QString::fromUtf16(kMask)); }

// Masks are set before the texts, so the starting values are entered under them. Factors of 1 and
// zero vectors make the first operation a plain a + b, and the component labels lose the names
// they were made with.
void VectorAdditionWindow::FormCreate() {
    TopicForm::FormCreate();
    SetMasks();
    for (MaskEdit* e : {Ed_7, Ed_8}) e->SetText(QStringLiteral("1"));
    for (MaskEdit* e : {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6}) e->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers(EditsInOrder());
    for (Label* l : {Lbl_X, Lbl_Y, Lbl_Z}) l->SetCaption(QString());
}

void VectorAdditionWindow::FormActivate() {
    TopicForm::FormActivate();
    // Each activation puts the operator back to plus, whereas the vectors and factors are only
    // aligned again.
    Cb_Addi->SetItemIndex(0);
    AlignMaskEditNumbers(EditsInOrder());
}

// Reads the eight edits, lets AddVectors do the arithmetic and writes c and the three lengths.
// With a = (5, -1, 6), b = (3, 2, -6), factors 5 and 1 and plus, c is (28, -3, 24) and its length
// 37.
void VectorAdditionWindow::Btn_BerechnenClick(QObject*) {
    AlignMaskEditNumbers(EditsInOrder());
    for (Label* l : {Lbl_Betrag1, Lbl_Betrag2, Lbl_BetragGes}) l->SetVisible(true);
    VectorAdditionOutcome out;
    try {
        // The operator is compared by its text, so everything except "-" adds. A ConvertError from
        // one of the edits ends the click before a result label is written.
        out = AddVectors(ValueOf(Ed_7), {ValueOf(Ed_1), ValueOf(Ed_2), ValueOf(Ed_3)}, ValueOf(Ed_8),
                         {ValueOf(Ed_4), ValueOf(Ed_5), ValueOf(Ed_6)}, Cb_Addi->Text() == QStringLiteral("-"));
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        return;
    }
    // The components are written without fixed decimals because Btn_ErgebnisClick reads them back
    // from these captions; the lengths are only for display and are cut to three decimals.
    Lbl_X->SetCaption(FloatToStr(out.C[0]));
    Lbl_Y->SetCaption(FloatToStr(out.C[1]));
    Lbl_Z->SetCaption(FloatToStr(out.C[2]));
    Btn_Ergebnis->SetEnabled(true);
    Lbl_Betrag1->SetCaption(FloatToStrF(out.LengthA, ffFixed, 10, 3));
    Lbl_Betrag2->SetCaption(FloatToStrF(out.LengthB, ffFixed, 10, 3));
    Lbl_BetragGes->SetCaption(FloatToStrF(out.LengthC, ffFixed, 10, 3));
}

// Makes c the new vector a while b and the factors stay, so calculating and taking over in turn
// builds up a chain: with factors of 1 and plus, a + b is followed by a + 2b.
void VectorAdditionWindow::Btn_ErgebnisClick(QObject*) {
    long double c[3];
    try {
        const Label* labels[] = {Lbl_X, Lbl_Y, Lbl_Z};
        // All three captions are converted before an edit is touched, so one that fails leaves
        // vector a as it was.
        for (int i = 0; i < 3; ++i) c[i] = StrToFloat(Trim(labels[i]->Caption()));
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        return;
    }
    // The bounds fit the seven places the mask has before its separator: seven digits, or a sign
    // and six digits. All components are tested for the upper bound first, so c = (-2000000, 0,
    // 10000000) is reported as "too high".
    for (long double v : c)
        if (v > 9999999)
            return ShowCatalogueMessage(kMsgResultOutOfRange, {QString(), QStringLiteral("too high")},
                                        MsgDlgType::Information);
    for (long double v : c)
        if (v < -999999)
            return ShowCatalogueMessage(kMsgResultOutOfRange, {QString(), QStringLiteral("too low")},
                                        MsgDlgType::Information);
    Ed_1->SetText(Lbl_X->Caption());
    Ed_2->SetText(Lbl_Y->Caption());
    Ed_3->SetText(Lbl_Z->Caption());
    AlignMaskEditNumbers({Ed_1, Ed_2, Ed_3});
    // The result has been used up; clearing it and disabling the button means that a new
    // calculation has to come before the next transfer.
    Btn_Ergebnis->SetEnabled(false);
    for (Label* l : {Lbl_X, Lbl_Y, Lbl_Z}) l->SetCaption(QString());
}

// Restores the starting values of the edits but leaves the operator as chosen. Unlike after
// FormCreate, the component labels show "0" here instead of being empty.
void VectorAdditionWindow::Btn_Alles_LoeschClick(QObject*) {
    for (Label* l : {Lbl_Betrag1, Lbl_Betrag2, Lbl_BetragGes}) l->SetVisible(false);
    SetMasks();
    for (MaskEdit* e : {Ed_7, Ed_8}) e->SetText(QStringLiteral("1"));
    for (MaskEdit* e : {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6}) e->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers(EditsInOrder());
    for (Label* l : {Lbl_Betrag1, Lbl_Betrag2, Lbl_BetragGes}) l->SetCaption(QString());
    for (Label* l : {Lbl_X, Lbl_Y, Lbl_Z}) l->SetCaption(QStringLiteral("0"));
    Btn_Ergebnis->SetEnabled(false);
}

void VectorAdditionWindow::Cb_AddiChange(QObject*) {
    // The components shown belong to the previous operator, so they are cleared and can no longer
    // be taken over until the next calculation.
    for (Label* l : {Lbl_X, Lbl_Y, Lbl_Z}) l->SetCaption(QString());
    Btn_Ergebnis->SetEnabled(false);
}

void VectorAdditionWindow::Beispiell11Click(QObject*) {
    RunNumericExample([this] {
        SetMasks();
        // Only the six components are given; factors and operator are not set here. With both
        // factors 1 and plus, c is (-2, 5, -1), and the lengths are 3.000 for a, 4.359 for b and
        // 5.477 for c.
        const char* texts[] = {"-1", "2", "2", "-1", "3", "-3"};
        MaskEdit* edits[] = {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6};
        for (int i = 0; i < 6; ++i) edits[i]->SetText(QString::fromLatin1(texts[i]));
        AlignMaskEditNumbers(EditsInOrder());
        Btn_BerechnenClick(Btn_Berechnen);
    });
}

void VectorAdditionWindow::Beispiel21Click(QObject*) {
    RunNumericExample([this] {
        SetMasks();
        // In the order of EditsInOrder, so the last two texts are the factors 5 and 1. The
        // operator is again the one chosen in the window: minus gives c = (22, -7, 36).
        const char* texts[] = {"5", "-1", "6", "3", "2", "-6", "5", "1"};
        const std::vector<MaskEdit*> edits = EditsInOrder();
        for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(QString::fromLatin1(texts[i]));
        AlignMaskEditNumbers(edits);
        Btn_BerechnenClick(Btn_Berechnen);
    });
}

}  // namespace kv
