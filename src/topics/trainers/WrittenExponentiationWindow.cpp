// "Written exponentiation" trainer window.
#include "topics/trainers/WrittenExponentiationWindow.h"

#include <QFontMetrics>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "topics/trainers/WrittenExponentiationMath.h"
#include "topics/trainers/WrittenTrainerMath.h"

namespace kv {

namespace {

// Catalogue message for a typed base or exponent above kLargest.
constexpr int kAboveThirteen = 243;
// Serves as the exclusive bound of the random draw and as the highest typed value accepted, which
// keeps the power within PowerText's exact range.
constexpr std::int32_t kLargest = 13;

Label* LineLabel(QObject* parent, const char* name, int top) {
    auto* label = Make<Label>(parent, name, {8, top, 275, 14});
    label->SetFont(TrainerLineFont());
    return label;
}

}  // namespace

WrittenExponentiationWindow::WrittenExponentiationWindow(QWidget* parent) : WrittenTrainerForm(parent, u" Exponentiation", 30086) {
    setObjectName(QStringLiteral("Form357"));
    SetCaption(QStringLiteral("Written exponentiation"));
    BuildFrame(458, 325, QStringLiteral("&Examples"));

    GroupBox3 = MakeTrainerGroup(Panel1, "GroupBox3", {16, 8, 289, 65}, QStringLiteral("Task"));
    Label18 = Make<Label>(GroupBox3, "Label18", {24, 28, 24, 24});
    // Eight pixels higher than the base label, so that the number reads as an exponent.
    Label19 = Make<Label>(GroupBox3, "Label19", {48, 20, 24, 24});
    Label14 = Make<Label>(GroupBox3, "Label14", {80, 28, 16, 24}, QStringLiteral("="));
    for (Label* l : {Label18, Label19, Label14}) l->SetFont(TrainerDigitFont());
    Edit1 = MakeAnswerCell(GroupBox3, "Edit1", 104, 20);
    // One cell takes the whole answer, up to 15 digits for 13^13. It is left-aligned because the
    // entry grows from the leading digit.
    Edit1->SetWidth(177);
    Edit1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    BindAnswerCell(Edit1);

    GroupBox4 = MakeTrainerGroup(Panel1, "GroupBox4", {16, 80, 289, 81}, QStringLiteral("Result"));
    Label21 = LineLabel(GroupBox4, "Label21", 20);
    Label7 = LineLabel(GroupBox4, "Label7", 40);
    Label3 = LineLabel(GroupBox4, "Label3", 60);

    GroupBox1 = MakeTrainerGroup(Panel1, "GroupBox1", {16, 168, 169, 81}, QStringLiteral("Selection"));
    RadioButton1 = Make<RadioButton>(GroupBox1, "RadioButton1", {12, 22, 140, 20}, QStringLiteral("Randomized"));
    RadioButton1->SetChecked(true);
    RadioButton4 = Make<RadioButton>(GroupBox1, "RadioButton4", {12, 46, 140, 20}, QStringLiteral("Self-defined"));

    GroupBox2 = MakeTrainerGroup(Panel1, "GroupBox2", {312, 8, 130, 161}, QStringLiteral("Number buttons"));
    BuildNumberPad(GroupBox2, 18, 22);

    GroupBox5 = MakeTrainerGroup(Panel1, "GroupBox5", {192, 168, 250, 81}, QStringLiteral("Base - Exponent"));
    // Hidden to match RadioButton1, which starts checked; RadioButton4Click shows the group.
    GroupBox5->Hide();
    Label1 = Make<Label>(GroupBox5, "Label1", {8, 32, 40, 16}, QStringLiteral("Base"));
    Ed_Wert1 = Make<MaskEdit>(GroupBox5, "Ed_Wert1", {52, 28, 40, 22});
    Label2 = Make<Label>(GroupBox5, "Label2", {112, 32, 64, 16}, QStringLiteral("Exponent"));
    Ed_Wert2 = Make<MaskEdit>(GroupBox5, "Ed_Wert2", {180, 28, 40, 22});

    RadioButton1->OnClick = [this](QObject* Sender) { RadioButton1Click(Sender); };
    RadioButton4->OnClick = [this](QObject* Sender) { RadioButton4Click(Sender); };
    BindTaskEdits(QStringLiteral("99;1; "), QStringLiteral("1"), QStringLiteral("1"));
    FinishTrainerGroups(this);
}

void WrittenExponentiationWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5")});
    Label21->SetCaption(QString());
    Label7->SetCaption(QString());
    SetEditMasks({Ed_Wert1, Ed_Wert2}, QStringLiteral("9;1; "));
    // 3 and 6 wait in the edits until the self-defined mode is chosen. The first task, started
    // below, is a random one because RadioButton1 is checked.
    Ed_Wert1->SetText(QStringLiteral("3"));
    Ed_Wert2->SetText(QStringLiteral("6"));
    AlignMaskEditNumbers({Ed_Wert1, Ed_Wert2});
    Button1Click(nullptr);
}

void WrittenExponentiationWindow::FormClose(CloseAction& action) {
    WrittenTrainerForm::FormClose(action);
    // The global pointer is cleared only if it refers to this window, so closing one instance does
    // not drop the entry of another.
    if (gWrittenExponentiationWindow == this) gWrittenExponentiationWindow = nullptr;
}

// Starts a task: draws or reads base and exponent, puts them on the labels, stores the expected
// answer in PowerText and empties the answer and result lines.
void WrittenExponentiationWindow::Button1Click(QObject* Sender) {
    (void)Sender;
    Randomize();
    // Drawn in the self-defined mode too, because the values serve there as a fallback for an
    // unreadable entry.
    Base = Random(kLargest);
    Exponent = Random(kLargest);
    if (RadioButton4->Checked()) {
        // a text that is no number leaves the value drawn before
        std::int32_t value = 0;
        if (TryStrToInt(StripBlanks(Ed_Wert1->Text()), value)) Base = value;
        if (TryStrToInt(StripBlanks(Ed_Wert2->Text()), value)) Exponent = value;
        // A refusal returns before the labels, PowerText or the shown values change. If 3^6 is on
        // screen and 14 is typed as the base, Base becomes 14, but the task to be solved is still
        // 3^6 = 729.
        if (Base > kLargest || Exponent > kLargest) {
            ShowCatalogueMessage(kAboveThirteen, {}, MsgDlgType::Information);
            return;
        }
    }
    // Kept apart from Base and Exponent, which a refused entry has already overwritten;
    // Button5Click writes out these two.
    shownBase_ = Base;
    shownExponent_ = Exponent;
    Label18->SetCaption(IntToStr(Base));
    Label19->SetCaption(IntToStr(Exponent));
    Label3->SetCaption(QString());
    // The qualifier is needed: inside the class the plain name finds the QString member, not the
    // free function.
    PowerText = kv::PowerText(Base, Exponent);
    PowerValue = static_cast<long double>(StrToFloat(PowerText));
    Edit1->SetText(QString());
    Label7->SetCaption(QString());
    Label21->SetCaption(QString());
}

// Takes a digit only if it is the next one of PowerText, counted from the left; a wrong digit
// changes nothing. For 3^6 = 729 with "7" entered, 2 is accepted and 9 is ignored.
void WrittenExponentiationWindow::EnterDigit(int Digit) {
    const QString entered = Edit1->Text();
    // Keeps the index in the next line within PowerText, both when the answer is complete and when
    // no task has been set and the text is empty.
    if (entered.size() >= PowerText.size()) return;
    if (PowerText.at(entered.size()) != QChar(u'0' + Digit)) return;
    Edit1->SetText(entered + QChar(u'0' + Digit));
    if (Edit1->Text().size() == PowerText.size()) {
        Label21->SetCaption(QStringLiteral("Successfully solved !"));
        // The last correct digit also writes out the product, the same way as the button does.
        Button5Click(nullptr);
    }
}

// Writes out the shown power, from the last digit of EnterDigit or from the button. The answer
// cell is left as it is.
void WrittenExponentiationWindow::Button5Click(QObject* Sender) {
    (void)Sender;
    // The task on screen, also after a refused self-defined one.
    const std::int32_t base = shownBase_, exponent = shownExponent_;
    if (exponent >= 1) {
        const QString chain = PowerChain(base, exponent);
        const QString full = chain + QStringLiteral(" = ") + PowerText;
        // Chain and value share one line if they fit the group with 30 pixels to spare, as in "5*5
        // = 25"; otherwise the value moves to Label3 below the chain.
        if (QFontMetrics(font()).horizontalAdvance(full) < GroupBox4->Width() - 30) {
            Label7->SetCaption(full);
            Label3->SetCaption(QString());
        } else {
            Label7->SetCaption(chain);
            Label3->SetCaption(QStringLiteral(" = ") + PowerText);
        }
    } else {
        // Exponent 0 has no chain, so 7^0 gives "7^0 = 1".
        Label7->SetCaption(PowerLine(base, 0));
        Label3->SetCaption(QString());
    }
    Label21->SetCaption(QStringLiteral("Successfully solved !"));
}

void WrittenExponentiationWindow::RadioButton1Click(QObject* Sender) {
    Button1Click(Sender);
    GroupBox5->Hide();
}

// A refused entry makes Button1Click return normally, so the edits are shown in that case too and
// the numbers can be changed.
void WrittenExponentiationWindow::RadioButton4Click(QObject* Sender) {
    Button1Click(Sender);
    GroupBox5->Show();
}

void WrittenExponentiationWindow::NormalizeTaskEdit(MaskEdit* edit, const QString& defaultText) {
    QString digits = StripBlanks(edit->Text());
    // StrToIntDef turns unreadable text into 0, so such an entry gets the default as well as an
    // empty or zero one.
    if (digits.isEmpty() || StrToIntDef(digits, 0) == 0) digits = defaultText;
    // The mask is sized before the text is set, so that the text meets a mask with room for its
    // digits.
    edit->SetEditMask(DigitCountMask(static_cast<int>(digits.size())));
    edit->SetText(NormalizeTrainerNumber(digits, defaultText));
    AlignMaskEditNumbers({edit});
}

void WrittenExponentiationWindow::Beispiel11Click(QObject* Sender) {
    (void)Sender;
    RadioButton1->SetChecked(true);
}

void WrittenExponentiationWindow::Beispiel21Click(QObject* Sender) {
    (void)Sender;
    // The selection comes before Button1Click, which reads the edits only while RadioButton4 is
    // checked. The example is 5^2 = 25.
    RadioButton4->SetChecked(true);
    WriteNumberEdit(Ed_Wert1, QStringLiteral("5"));
    WriteNumberEdit(Ed_Wert2, QStringLiteral("2"));
    Button1Click(Sender);
}

}  // namespace kv
