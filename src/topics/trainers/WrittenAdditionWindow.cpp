// "Written addition" / "Written subtraction" trainer window.
#include "topics/trainers/WrittenAdditionWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "topics/trainers/WrittenArithmeticState.h"

namespace kv {

namespace {

// Number of the catalogue message shown when the minuend is smaller than the subtrahend.
constexpr int kMinuendTooSmall = 240;
constexpr int kFirstRowTop = 40;
constexpr int kSecondRowTop = 72;
// Units first, so index k - 1 belongs to column k counted from the right. kCellLefts follows the
// same order.
constexpr int kColumnLefts[] = {272, 232, 192, 152, 108, 60};
// One place more than the operands have, because two six-digit numbers can add up to seven digits.
constexpr int kCellLefts[] = {266, 224, 184, 143, 100, 60, 20};

Label* DigitLabel(QObject* parent, const char* name, int left, int top) {
    auto* label = Make<Label>(parent, name, {left, top, 20, 24});
    label->SetFont(TrainerDigitFont());
    return label;
}

Label* LineLabel(QObject* parent, const char* name, int top) {
    auto* label = Make<Label>(parent, name, {8, top, 360, 14});
    label->SetFont(TrainerLineFont());
    return label;
}

}  // namespace

// WrittenSubtractionMode has to be set before the window is created: the title and the topic
// number are picked once here, whereas Subtraction() reads the mode again at each call.
WrittenAdditionWindow::WrittenAdditionWindow(QWidget* parent)
    : WrittenTrainerForm(parent,
                         WrittenSubtractionMode ? u" Subtraction" : u" Addition",
                         WrittenSubtractionMode ? 30083 : 30082) {
    setObjectName(QStringLiteral("Form354"));
    BuildFrame(564, 424, QStringLiteral("&Examples"));
    BuildTask();
    BuildChoices();
    FinishTrainerGroups(this);
}

void WrittenAdditionWindow::BuildTask() {
    GroupBox4 = MakeTrainerGroup(Panel1, "GroupBox4", {16, 8, 385, 193}, QStringLiteral("Task"));
    static constexpr const char* kFirstNames[] = {"Label2", "Label1", "Label8", "Label9", "Label14", "Label16"};
    static constexpr const char* kSecondNames[] = {"Label4", "Label3", "Label11", "Label10", "Label15", "Label17"};
    // The names do not run in the order of the columns; the array index does. All later code goes
    // by the index.
    for (std::size_t k = 0; k < 6; ++k) {
        FirstDigits[k] = DigitLabel(GroupBox4, kFirstNames[k], kColumnLefts[k], kFirstRowTop);
        SecondDigits[k] = DigitLabel(GroupBox4, kSecondNames[k], kColumnLefts[k], kSecondRowTop);
    }
    static constexpr const char* kCellNames[] = {"Edit3", "Edit2", "Edit1", "Edit4", "Edit5", "Edit6", "Edit7"};
    for (std::size_t k = 0; k < 7; ++k) {
        Cells[k] = MakeAnswerCell(GroupBox4, kCellNames[k], kCellLefts[k], 144);
        BindAnswerCell(Cells[k]);
    }
    Lbl_Art = DigitLabel(GroupBox4, "Lbl_Art", 16, kSecondRowTop);
    // Only the starting place of the bar under the scheme; Button1Click moves and widens it for
    // each task.
    Panel2 = Make<Panel>(GroupBox4, "Panel2", {152, 118, 144, 3});
    Panel2->SetBevelOuter(BevelCut::None);

    GroupBox5 = MakeTrainerGroup(Panel1, "GroupBox5", {408, 8, 137, 193}, QStringLiteral("Number buttons"));
    BuildNumberPad(GroupBox5, 22, 32);

    GroupBox6 = MakeTrainerGroup(Panel1, "GroupBox6", {16, 208, 385, 81}, QStringLiteral("Results"));
    Label20 = LineLabel(GroupBox6, "Label20", 16);
    Label7 = LineLabel(GroupBox6, "Label7", 30);
    Label7->SetFontColor(clBlack);
    Label21 = LineLabel(GroupBox6, "Label21", 44);
    Label18 = LineLabel(GroupBox6, "Label18", 60);
    Label5 = Make<Label>(Pan_Unten, "Label5", {260, 20, 40, 14}, QStringLiteral("Result"));
    Label5->Hide();
    // Hidden, yet needed: its caption holds the expected result, which EnterDigit and Button5Click
    // read back digit by digit.
    Label6 = Make<Label>(Pan_Unten, "Label6", {310, 20, 60, 14});
    Label6->Hide();
}

void WrittenAdditionWindow::BuildChoices() {
    GroupBox3 = MakeTrainerGroup(Panel1, "GroupBox3", {408, 208, 137, 81}, QStringLiteral("Number creation"));
    RadioButton8 = Make<RadioButton>(GroupBox3, "RadioButton8", {12, 22, 115, 20}, QStringLiteral("Randomized"));
    RadioButton8->SetChecked(true);
    RadioButton9 = Make<RadioButton>(GroupBox3, "RadioButton9", {12, 46, 115, 20}, QStringLiteral("Self-defined"));

    GroupBox2 =
        MakeTrainerGroup(Panel1, "GroupBox2", {16, 296, 529, 45}, QStringLiteral("Selection - Number length"));
    RadioButton1 = Make<RadioButton>(GroupBox2, "RadioButton1", {16, 18, 90, 20}, QStringLiteral("2-digit"));
    RadioButton2 = Make<RadioButton>(GroupBox2, "RadioButton2", {116, 18, 90, 20}, QStringLiteral("3-digit"));
    RadioButton3 = Make<RadioButton>(GroupBox2, "RadioButton3", {216, 18, 90, 20}, QStringLiteral("4-digit"));
    RadioButton6 = Make<RadioButton>(GroupBox2, "RadioButton6", {316, 18, 90, 20}, QStringLiteral("5-digit"));
    RadioButton7 = Make<RadioButton>(GroupBox2, "RadioButton7", {416, 18, 90, 20}, QStringLiteral("6-digit"));
    RadioButton2->SetChecked(true);

    // Lies on the same rectangle as GroupBox2, so one of the two has to be hidden. The handlers of
    // RadioButton8 and RadioButton9 swap them.
    GroupBox7 = MakeTrainerGroup(Panel1, "GroupBox7", {16, 296, 529, 45}, QStringLiteral("Number input"));
    GroupBox7->Hide();
    Label19 = Make<Label>(GroupBox7, "Label19", {12, 20, 86, 16});
    Ed_Wert1 = Make<MaskEdit>(GroupBox7, "Ed_Wert1", {100, 16, 85, 22});
    Label22 = Make<Label>(GroupBox7, "Label22", {252, 20, 86, 16});
    Ed_Wert2 = Make<MaskEdit>(GroupBox7, "Ed_Wert2", {340, 16, 85, 22});

    // Attached after the default choices are set, so that setting them does not start a task while
    // controls are still being built.
    for (RadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton6, RadioButton7})
        b->OnClick = [this](QObject* Sender) { RadioButton1Click(Sender); };
    RadioButton8->OnClick = [this](QObject* Sender) { RadioButton8Click(Sender); };
    RadioButton9->OnClick = [this](QObject* Sender) { RadioButton9Click(Sender); };
    BindTaskEdits(QStringLiteral("999999;1; "), QStringLiteral("10"), QStringLiteral("10"));
}

bool WrittenAdditionWindow::Subtraction() const { return WrittenSubtractionMode != 0; }

void WrittenAdditionWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox3"), QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5"),
                     QStringLiteral("Groupbox6"), QStringLiteral("Groupbox7"), QStringLiteral("Groupbox2")});
    Panel2->SetColor(clBlack);
    // The mask comes before the texts, which fill its four places.
    SetEditMasks({Ed_Wert1, Ed_Wert2}, QStringLiteral("9999;1; "));
    Ed_Wert1->SetText(QStringLiteral("4569"));
    Ed_Wert2->SetText(QStringLiteral("2097"));
    AlignMaskEditNumbers({Ed_Wert1, Ed_Wert2});
    if (Subtraction()) {
        SetCaption(QStringLiteral("Written subtraction"));
        Label19->SetCaption(QStringLiteral("Minuend"));
        Label22->SetCaption(QStringLiteral("Subtrahend"));
    } else {
        SetCaption(QStringLiteral("Written addition"));
        Label19->SetCaption(QStringLiteral("Upper number"));
        Label22->SetCaption(QStringLiteral("Lower number"));
    }
    // Puts the first task on the board, so the window does not open with an empty scheme. The
    // sender is not used, hence the null.
    Button1Click(nullptr);
    HelpContext = Subtraction() ? 30083 : 30082;
}

void WrittenAdditionWindow::FormClose(CloseAction& action) {
    WrittenTrainerForm::FormClose(action);
    if (gWrittenAdditionWindow == this) gWrittenAdditionWindow = nullptr;
}

void WrittenAdditionWindow::ReadEdits() {
    FirstNumber = ReadNumberEdit(Ed_Wert1);
    SecondNumber = ReadNumberEdit(Ed_Wert2);
}

void WrittenAdditionWindow::Button1Click(QObject* Sender) {
    (void)Sender;
    // The user's own numbers are checked before anything is cleared, so a refused pair leaves the
    // scheme on screen. FirstNumber and SecondNumber do hold the refused pair from then on. Equal
    // numbers pass and give 0.
    if (RadioButton9->Checked()) {
        ReadEdits();
        if (Subtraction() && FirstNumber < SecondNumber) {
            ShowCatalogueMessage(kMinuendTooSmall, {}, MsgDlgType::Information);
            return;
        }
    }
    Carry = 0;
    for (Label* line : {Label7, Label20, Label21, Label18}) line->SetCaption(QString());
    for (Edit* cell : Cells) cell->SetText(QString());
    for (std::size_t k = 0; k < 6; ++k) {
        FirstDigits[k]->SetCaption(QString());
        SecondDigits[k]->SetCaption(QString());
    }
    Lbl_Art->SetCaption(Subtraction() ? QStringLiteral("-") : QStringLiteral("+"));
    // The visible cells record the progress: EnterDigit takes the leftmost visible one as the
    // current column. A new task must therefore start with the units cell alone.
    for (std::size_t k = 1; k < Cells.size(); ++k) Cells[k]->Hide();
    Cells[0]->Show();

    Randomize();
    // Stands for RadioButton7, which is the choice left when none of the others is checked.
    int digits = 6;
    if (RadioButton1->Checked()) digits = 2;
    else if (RadioButton2->Checked()) digits = 3;
    else if (RadioButton3->Checked()) digits = 4;
    else if (RadioButton6->Checked()) digits = 5;
    const AdditionTask drawn = DrawAdditionTask(Subtraction(), AdditionRandomBound(digits));
    FirstNumber = drawn.First;
    SecondNumber = drawn.Second;
    // The draw above runs in both modes and has overwritten the user's numbers, so they are read
    // again.
    if (RadioButton9->Checked()) ReadEdits();

    const QString first = IntToStr(FirstNumber), second = IntToStr(SecondNumber);
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Columns beyond the number's length stay blank, as they were cleared above: 57 fills the
        // first two labels.
        if (k <= first.size()) FirstDigits[i]->SetCaption(QString(DigitFromRight(first, k)));
        if (k <= second.size()) SecondDigits[i]->SetCaption(QString(DigitFromRight(second, k)));
    }
    ResultValue = AdditionResult(Subtraction(), {FirstNumber, SecondNumber});
    const QString result = IntToStr(ResultValue);
    Label6->SetCaption(result);
    // The widest number may be the result: 999 + 1 = 1000 needs a bar for four digits.
    const BarPlace bar =
        AdditionBarPlace(static_cast<int>(std::max({first.size(), second.size(), result.size()})));
    Panel2->SetBounds(bar.Left, Panel2->Top(), bar.Width, Panel2->Height());
}

void WrittenAdditionWindow::EnterDigit(int Digit) {
    int k = 1;
    for (int c = 1; c <= 7; ++c) {
        // Cells open from right to left, so the last visible one found is the column now being
        // answered.
        if (Cells[static_cast<std::size_t>(c - 1)]->Visible()) k = c;
    }
    const QString result = Label6->Caption();
    // A wrong digit is ignored without a message, and the cell and the explanation stay as they
    // are.
    if (DigitFromRight(result, k) != QChar(u'0' + Digit)) return;
    Cells[static_cast<std::size_t>(k - 1)]->SetText(QString(QChar(u'0' + Digit)));
    ExplainColumn(k);
    // The task ends with the digits of the result, not of the operands: 532 - 521 = 11 is solved
    // after two cells. ShowSolved then wipes the lines that ExplainColumn has just written.
    if (result.size() <= k) ShowSolved();
    else if (k < 7) Cells[static_cast<std::size_t>(k)]->Show();
}

void WrittenAdditionWindow::ExplainColumn(int k) {
    // Filled from the captions because ExplainAdditionColumn leaves some lines untouched; starting
    // empty would blank them on screen. The order is computation, carry, write, as in the lines
    // that store them back.
    TrainerLines lines{Label20->Caption(), Label21->Caption(), Label18->Caption()};
    ExplainAdditionColumn(Subtraction(), {FirstNumber, SecondNumber}, k, Carry, lines);
    Label20->SetCaption(lines.Computation);
    Label21->SetCaption(lines.Carry);
    Label18->SetCaption(lines.Write);
}

void WrittenAdditionWindow::ShowSolved() {
    Label7->SetCaption(AdditionSuccessText(Subtraction(), {FirstNumber, SecondNumber}));
    for (Label* line : {Label20, Label21, Label18}) line->SetCaption(QString());
}

void WrittenAdditionWindow::Button5Click(QObject* Sender) {
    (void)Sender;
    // Button1Click may have refused a pair and left it in the two members, in which case there is
    // nothing to solve.
    if (Subtraction() && FirstNumber < SecondNumber) {
        for (Label* line : {Label20, Label21, Label7, Label18}) line->SetCaption(QString());
        ShowCatalogueMessage(kMinuendTooSmall, {}, MsgDlgType::Information);
        return;
    }
    const QString result = Label6->Caption();
    // Goes from the units leftwards, the order in which the cells open: 358 presses 8, then 5,
    // then 3.
    for (auto i = result.size(); i > 0; --i) {
        const int digit = result.at(i - 1).digitValue();
        // digitValue() is -1 for a character that is no digit, which must not become an index.
        if (digit >= 0) Btn_Zahl_7Click(Btn_Zahl[static_cast<std::size_t>(digit)]);
    }
    for (Label* line : {Label21, Label20, Label18}) line->SetCaption(QString());
    // Set here in any case, so the success line stands even if no press above has led to it.
    Label7->SetCaption(AdditionSuccessText(Subtraction(), {FirstNumber, SecondNumber}));
}

void WrittenAdditionWindow::RadioButton1Click(QObject* Sender) { Button1Click(Sender); }

void WrittenAdditionWindow::RadioButton8Click(QObject* Sender) {
    Button1Click(Sender);
    BitBtn1->SetCaption(QStringLiteral("New task"));
    GroupBox2->Show();
    GroupBox7->Hide();
}

void WrittenAdditionWindow::RadioButton9Click(QObject* Sender) {
    // The choice is already made, so this reads the edits. If the pair is refused, the code still
    // goes on and shows the input fields, where the user can correct it.
    Button1Click(Sender);
    BitBtn1->SetCaption(QStringLiteral("Use numbers"));
    GroupBox2->Hide();
    GroupBox7->Show();
}

void WrittenAdditionWindow::Beispiel11Click(QObject* Sender) {
    RadioButton2->SetChecked(true);
    RadioButton8->SetChecked(true);
    Button1Click(Sender);
}

void WrittenAdditionWindow::Beispiel21Click(QObject* Sender) {
    RadioButton9->SetChecked(true);
    // The addition example carries in three columns, 2345 + 5689 = 8034, while the subtraction
    // 7763 - 2311 = 5452 needs no borrow.
    WriteNumberEdit(Ed_Wert1, Subtraction() ? QStringLiteral("7763") : QStringLiteral("2345"));
    WriteNumberEdit(Ed_Wert2, Subtraction() ? QStringLiteral("2311") : QStringLiteral("5689"));
    // Needed after the edits are filled, since it is this call that takes the numbers over into
    // the task.
    Button1Click(Sender);
}

}  // namespace kv
