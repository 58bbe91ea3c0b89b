// "Long arithmetics" window: two operand edits, the operation, digit,
// memory and delete keys, and the result with the remainder of a division.
#include "topics/numbers/LongArithmeticWindow.h"

#include <QFont>

#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/LongArithmetic.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 424;
constexpr int kBottomHeight = 48;
constexpr int kMessageFactorialTooLarge = 233;
constexpr int kMessageNotInteger = 234;
constexpr int kMessageValuesMissing = 128;

// This number exceeds the 64-bit integer range, so the examples show arithmetic that built-in
// types cannot do.
const char16_t kExampleNumber1[] = u"53440771211213411245";
const char16_t kExampleNumber2[] = u"1234577891";

}  // namespace

// The menu items are created inside the callback given to BuildStandardMenu, and their handlers
// are bound after it returns, when the pointers are set.
LongArithmeticWindow::LongArithmeticWindow(QWidget* parent) : TopicWindow(parent, 26700, u" Long arithmetics") {
    setObjectName(QStringLiteral("Form339"));
    SetCaption(QStringLiteral("Long arithmetics"));
    KeyPreview = true;
    BuildStandardMenu([this] {
        Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &Addition"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &Division"));
    });
    Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
    Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    BuildControls();
}

void LongArithmeticWindow::BuildControls() {
    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten, false);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 624, 84}, QStringLiteral("Operands"));
    Label1 = Make<Label>(GroupBox1, "Label1", {12, 26, 74, 16}, QStringLiteral("Number 1:"));
    Edit5 = Make<Edit>(GroupBox1, "Edit5", {90, 22, 522, 22});
    Label2 = Make<Label>(GroupBox1, "Label2", {12, 54, 74, 16}, QStringLiteral("Number 2:"));
    Edit6 = Make<Edit>(GroupBox1, "Edit6", {90, 50, 522, 22});
    // Number 1 counts as the last operand until an edit has been entered. From then on OnEnter
    // keeps lastOperand_ current, as FocusOperand does for focus changes made by the code.
    lastOperand_ = Edit5;
    for (Edit* edit : {Edit5, Edit6}) edit->OnEnter = [this, edit](QObject*) { lastOperand_ = edit; };

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 100, 624, 80}, QStringLiteral("Result"));
    Label3 = Make<Label>(GroupBox3, "Label3", {12, 32, 74, 16}, QStringLiteral("Result:"));
    Edit1 = Make<Edit>(GroupBox3, "Edit1", {90, 28, 522, 22});
    Lbl_Rest = Make<Label>(GroupBox3, "Lbl_Rest", {12, 52, 74, 16}, QStringLiteral("Remainder:"));
    Ed_Rest = Make<Edit>(GroupBox3, "Ed_Rest", {90, 48, 522, 22});
    for (Edit* edit : {Edit1, Ed_Rest}) edit->SetReadOnly(true);
    // Comes after both result edits and their labels are made, since it moves or hides all four.
    ShowRemainder(false);

    const QFont keyFont = BoldLarger(font(), 2);
    // Makes one key and stores it in the member passed by reference. The key never takes the
    // focus: the handlers ask which operand edit has it, and a key that took it on a click would
    // lose that answer.
    auto key = [&](QWidget* parent, SpeedButton*& button, const char* name, QRect bounds, const QString& caption,
                   void (LongArithmeticWindow::*handler)(QObject*)) {
        button = Make<SpeedButton>(parent, name, bounds, caption);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(keyFont);
        // Copies the method pointer into the closure, as the parameter ends with this call. The
        // sender is passed on because several keys share one handler and are told apart by it.
        button->OnClick = [this, handler](QObject* s) { (this->*handler)(s); };
    };
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 188, 304, 100}, QStringLiteral("Operation"));
    // Grid of four columns and two rows: column 3, row 1 lies at x = 226, y = 58.
    const auto operation = [](int column, int row) { return QRect(10 + column * 72, 22 + row * 36, 68, 32); };
    key(GroupBox2, Btn_Addi, "Btn_Addi", operation(0, 0), QStringLiteral("+"), &LongArithmeticWindow::Btn_AddiClick);
    key(GroupBox2, Btn_Sub, "Btn_Sub", operation(1, 0), QString(QChar(0x2212)), &LongArithmeticWindow::Btn_AddiClick);
    key(GroupBox2, Btn_Multi, "Btn_Multi", operation(2, 0), QString(QChar(0x00D7)), &LongArithmeticWindow::Btn_AddiClick);
    key(GroupBox2, Btn_Div, "Btn_Div", operation(3, 0), QString(QChar(0x00F7)), &LongArithmeticWindow::Btn_AddiClick);
    key(GroupBox2, Btn_Quadrat, "Btn_Quadrat", operation(0, 1), QStringLiteral("x%1").arg(QChar(0x00B2)),
        &LongArithmeticWindow::Btn_AddiClick);
    key(GroupBox2, Btn_Fak, "Btn_Fak", operation(1, 1), QStringLiteral("!"), &LongArithmeticWindow::Btn_AddiClick);
    key(GroupBox2, Btn_ggT, "Btn_ggT", operation(2, 1), QStringLiteral("G.C.F"), &LongArithmeticWindow::Btn_AddiClick);
    key(GroupBox2, Btn_kgV, "Btn_kgV", operation(3, 1), QStringLiteral("L.C.M"), &LongArithmeticWindow::Btn_AddiClick);

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {320, 188, 312, 100}, QStringLiteral("Number"));
    for (int d = 0; d < 10; ++d) {
        // Two rows of five keys. The digit 6 has place 5 and starts the second row at x = 10; 0
        // has place 9 and ends it at x = 242.
        const int place = d == 0 ? 9 : d - 1;   // 1 .. 9, then 0
        const QByteArray name = "Btn_Zahl_" + QByteArray::number(d);
        key(GroupBox4, Btn_Zahl[d], name.constData(), QRect(10 + (place % 5) * 58, 22 + (place / 5) * 36, 54, 32),
            QString(QChar(u'0' + d)), &LongArithmeticWindow::Btn_Zahl_7Click);
    }

    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {8, 296, 304, 64}, QStringLiteral("Memory"));
    key(GroupBox5, Btn_Mem_In, "Btn_Mem_In", {10, 22, 90, 32}, QStringLiteral("M in"), &LongArithmeticWindow::Btn_Mem_InClick);
    key(GroupBox5, Btn_Mem_R, "Btn_Mem_R", {106, 22, 90, 32}, QStringLiteral("MR"), &LongArithmeticWindow::Btn_Mem_RClick);
    key(GroupBox5, Btn_Mem_Clear, "Btn_Mem_Clear", {202, 22, 90, 32}, QStringLiteral("MC"),
        &LongArithmeticWindow::Btn_Mem_ClearClick);

    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {320, 296, 312, 64}, QStringLiteral("Delete"));
    // C and CE share a handler, which compares the sender to decide whether the memory goes too.
    key(GroupBox6, Btn_Loesch_Alles, "Btn_Loesch_Alles", {10, 22, 140, 32}, QStringLiteral("C"),
        &LongArithmeticWindow::Btn_Loesch_AllesClick);
    key(GroupBox6, Btn_Loesch_Eingabe, "Btn_Loesch_Eingabe", {160, 22, 140, 32}, QStringLiteral("CE"),
        &LongArithmeticWindow::Btn_Loesch_AllesClick);

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image3",
                                            .Close = CloseClick::UnlessModal});
    Btn_Fertig = foot.Close;
    Image3 = foot.Help;
}

void LongArithmeticWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6")});
    // The memory starts empty each time the form is created.
    LongMemory.clear();
}

// Releases the global pointer only while it refers to this window.
void LongArithmeticWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    if (gLongArithmeticWindow == this) gLongArithmeticWindow = nullptr;
}

// Makes the edit the current operand and puts the cursor behind its last character, so that typing
// continues the number.
void LongArithmeticWindow::FocusOperand(Edit* edit) {
    lastOperand_ = edit;
    edit->SetFocus();
    edit->setCursorPosition(static_cast<int>(edit->Text().size()));
}

// Shows or hides the remainder row and shifts the result to make room. At top 28 and 22 high, the
// result edit would reach down to 50 and overlap the remainder edit at 48; moved up to 18 it ends
// at 40.
void LongArithmeticWindow::ShowRemainder(bool shown) {
    Lbl_Rest->SetVisible(shown);
    Ed_Rest->SetVisible(shown);
    Label3->SetTop(shown ? 24 : 32);
    Edit1->SetTop(shown ? 18 : 28);
}

// Serves all eight operation keys: finds the operation by the sender, computes, then either
// reports the refusal or shows the result. The old result is cleared before the calculation, so
// after a refusal none is left that could be taken for the new one.
void LongArithmeticWindow::Btn_AddiClick(QObject* Sender) {
    struct Binding {
        SpeedButton* button;
        LongOperation op;
    };
    const Binding bindings[] = {
        {Btn_Addi, LongOperation::Add},       {Btn_Sub, LongOperation::Subtract}, {Btn_Multi, LongOperation::Multiply},
        {Btn_Div, LongOperation::Divide},     {Btn_Quadrat, LongOperation::Square},
        {Btn_Fak, LongOperation::Factorial},  {Btn_ggT, LongOperation::Gcd},      {Btn_kgV, LongOperation::Lcm},
    };
    const Binding* found = nullptr;
    for (const Binding& b : bindings)
        if (b.button == Sender) found = &b;
    // A sender that is not in the table changes nothing, not even the old result.
    if (!found) return;
    const LongOperation op = found->op;
    const QString a = Edit5->Text().trimmed(), b = Edit6->Text().trimmed();
    Edit1->Clear();
    Ed_Rest->Clear();

    // Fetched once before the focus is moved, so that the factorial's input, clearing and result
    // all concern the same edit.
    Edit* operand = FocusedOperand();
    const LongOutcome outcome =
        op == LongOperation::Factorial ? RunLongOperation(op, operand->Text().trimmed(), QString())
                                       : RunLongOperation(op, a, b);
    if (op == LongOperation::Factorial) {
        // An operand too long for the factorial is discarded; other refused operands stay for
        // correction. The focus returns to the edit before the message appears.
        if (outcome.State == LongOutcome::Status::TooLong) operand->Clear();
        FocusOperand(operand);
    }
    switch (outcome.State) {
    case LongOutcome::Status::Silent: return;
    case LongOutcome::Status::Missing: ShowCatalogueMessage(kMessageValuesMissing, {}, MsgDlgType::Error); return;
    case LongOutcome::Status::TooLong: ShowCatalogueMessage(kMessageFactorialTooLarge, {}, MsgDlgType::Error); return;
    case LongOutcome::Status::NotInteger: ShowCatalogueMessage(kMessageNotInteger, {}, MsgDlgType::Error); return;
    case LongOutcome::Status::Done: break;
    }
    const bool arithmetic = op == LongOperation::Add || op == LongOperation::Subtract ||
                            op == LongOperation::Multiply || op == LongOperation::Divide;
    // After one of the four basic operations started from number 1, the focus goes on to number 2;
    // the other operations leave it in place.
    if (arithmetic && Edit5->hasFocus()) FocusOperand(Edit6);
    if (op == LongOperation::Factorial) {
        // The factorial replaces its own operand instead of filling the result edit. So 5 becomes
        // 120, a second press gives the 199 digits of 120!, and a third is refused as too long and
        // clears the edit.
        operand->SetText(outcome.Result);
        FocusOperand(operand);
    } else {
        Edit1->SetText(outcome.Result);
        // The remainder text is empty except after a division, and the row is shown for a division
        // alone.
        Ed_Rest->SetText(outcome.Remainder);
    }
    ShowRemainder(op == LongOperation::Divide);
}

// Appends the key's digit at the end of the focused operand, wherever the cursor stands, or to
// number 1 if neither operand has the focus.
void LongArithmeticWindow::Btn_Zahl_7Click(QObject* Sender) {
    auto* button = qobject_cast<SpeedButton*>(Sender);
    if (!button) return;
    Edit* edit = Edit5->hasFocus() || Edit6->hasFocus() ? FocusedOperand() : Edit5;
    const QString digit = button->Caption();
    // A 0 is not entered into an empty edit, so the keys cannot begin a number with a zero.
    if (!(digit == QStringLiteral("0") && edit->Text().isEmpty())) edit->SetText(edit->Text() + digit);
    FocusOperand(edit);
}

// Stores the displayed result, not the operand that has the focus.
void LongArithmeticWindow::Btn_Mem_InClick(QObject*) { LongMemory = Edit1->Text().trimmed(); }

// Replaces the whole text of the chosen operand with the memory; an empty memory therefore empties
// the edit.
void LongArithmeticWindow::Btn_Mem_RClick(QObject*) {
    Edit* edit = Edit5->hasFocus() || Edit6->hasFocus() ? FocusedOperand() : Edit5;
    FocusOperand(edit);
    edit->SetText(LongMemory);
}

void LongArithmeticWindow::Btn_Mem_ClearClick(QObject*) { LongMemory.clear(); }

// Both keys clear the operands and results; C also clears the memory, which CE keeps.
void LongArithmeticWindow::Btn_Loesch_AllesClick(QObject* Sender) {
    for (Edit* edit : {Edit5, Edit6, Edit1, Ed_Rest}) edit->Clear();
    if (Sender == Btn_Loesch_Alles) LongMemory.clear();
}

void LongArithmeticWindow::RunExample(SpeedButton* operation) {
    // Passing the C key as the sender clears the memory as well, so an example starts from an
    // empty window.
    Btn_Loesch_AllesClick(Btn_Loesch_Alles);
    Edit5->SetText(QString::fromUtf16(kExampleNumber1));
    Edit6->SetText(QString::fromUtf16(kExampleNumber2));
    // Goes through the key itself, so that the handler finds the operation by its sender just as
    // after a real press.
    operation->Click();
}

// The sum shown is 53440771212447989136.
void LongArithmeticWindow::Beispiell11Click(QObject*) { RunExample(Btn_Addi); }
void LongArithmeticWindow::Beispiel21Click(QObject*) { RunExample(Btn_Div); }

}  // namespace kv
