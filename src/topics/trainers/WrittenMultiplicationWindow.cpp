// "Written multiplication" trainer window.
#include "topics/trainers/WrittenMultiplicationWindow.h"

#include <QFontMetrics>

#include "core/forms/FormHelpers.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Catalogue message for a typed factor below 10.
constexpr int kFactorTooSmall = 242;
// Four rows of partial products and the sum row; the wider last gap leaves room for the bar at
// 200.
constexpr int kRowTops[] = {64, 96, 128, 160, 208};
// One grid of columns 32 pixels apart carries the whole scheme: the first
// factor over columns 1 to 4, the sign over column 5, the second factor over
// columns 6 to 9, and the cells of every row beneath them, so that a number
// running under the sign has no empty column inside it.
constexpr int kColumnLefts[] = {40, 72, 104, 136, 168, 200, 232, 264, 296};
constexpr int kCellWidth = 27;
// Also a marker: FinishRow compares Label20 with this text to tell whether the task is solved.
const QString kSolved = QStringLiteral("Successfully solved !");

Label* DigitLabel(QObject* parent, const char* name, int left, int top, const QString& caption = QString()) {
    auto* label = Make<Label>(parent, name, {left, top, 20, 24}, caption);
    label->SetFont(TrainerDigitFont());
    return label;
}

// The left of a digit (or sign) label of the task line whose text stands
// centred over the cells of a grid column.
int OverColumn(int column, QChar text) {
    // A digit 13 pixels wide over column 1 starts at 40 + (27 - 13) / 2 = 47.
    const int width = QFontMetrics(TrainerDigitFont()).horizontalAdvance(text);
    return kColumnLefts[column - 1] + (kCellWidth - width) / 2;
}

// Counts the characters of the text, so a minus sign would count too; the callers pass factors of
// at least 10.
int DigitsOf(std::int32_t v) { return static_cast<int>(IntToStr(v).size()); }

}  // namespace

WrittenMultiplicationWindow::WrittenMultiplicationWindow(QWidget* parent) : WrittenTrainerForm(parent, u" Multiplication", 30084) {
    setObjectName(QStringLiteral("Form356"));
    SetCaption(QStringLiteral("Written multiplication"));
    BuildFrame(496, 471, QStringLiteral("&Example"));
    BuildControls();
    FinishTrainerGroups(this);
}

void WrittenMultiplicationWindow::BuildControls() {
    GroupBox4 = MakeTrainerGroup(Panel1, "GroupBox4", {8, 8, 337, 257}, QStringLiteral("Task"));
    for (int n = 1; n <= 45; ++n) {
        const std::string name = "Ed_" + std::to_string(n);
        // Cells are numbered row by row from 1, as ProductCellNumber expects: Ed_16 gets column 7
        // and the second row, left 232 and top 96, the units cell of the second partial product.
        Edit* cell = MakeAnswerCell(GroupBox4, name.c_str(), kColumnLefts[(n - 1) % 9], kRowTops[(n - 1) / 9]);
        cell->SetWidth(kCellWidth);
        BindAnswerCell(cell);
        Cells[static_cast<std::size_t>(n - 1)] = cell;
    }
    static constexpr const char* kFirstNames[] = {"Label2", "Label3", "Label4", "Label5"};
    static constexpr const char* kSecondNames[] = {"Label6", "Label7", "Label8", "Label9"};
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The digits are not known yet, so the width of "0" stands for them; later tasks change
        // the captions but not the places.
        FirstDigitLabels[k] = DigitLabel(GroupBox4, kFirstNames[k], OverColumn(1 + i, u'0'), 24);
        SecondDigitLabels[k] = DigitLabel(GroupBox4, kSecondNames[k], OverColumn(6 + i, u'0'), 24);
    }
    Label1 = DigitLabel(GroupBox4, "Label1", 32, 24);
    Label1->Hide();
    Label44 = DigitLabel(GroupBox4, "Label44", OverColumn(5, u'*'), 24, QStringLiteral("*"));
    // These four labels stand at the tops of rows 2 to 5. FinishRow puts a plus before rows 2 to 4
    // as they open, and the equals sign before the sum.
    Label10 = DigitLabel(GroupBox4, "Label10", 8, 96);
    Label13 = DigitLabel(GroupBox4, "Label13", 8, 128);
    Label14 = DigitLabel(GroupBox4, "Label14", 8, 160);
    Label15 = DigitLabel(GroupBox4, "Label15", 8, 208);
    Panel2 = Make<Panel>(GroupBox4, "Panel2", {48, 200, 235, 3});
    Panel2->SetBevelOuter(BevelCut::None);

    GroupBox5 = MakeTrainerGroup(Panel1, "GroupBox5", {352, 8, 129, 161}, QStringLiteral("Number buttons"));
    BuildNumberPad(GroupBox5, 18, 22);

    GroupBox6 = MakeTrainerGroup(Panel1, "GroupBox6", {8, 272, 233, 73}, QStringLiteral("Result"));
    Label20 = Make<Label>(GroupBox6, "Label20", {8, 18, 220, 14});
    Label21 = Make<Label>(GroupBox6, "Label21", {8, 34, 220, 14});
    Label16 = Make<Label>(GroupBox6, "Label16", {8, 50, 220, 14});
    for (Label* l : {Label20, Label21, Label16}) l->SetFont(TrainerLineFont());

    GroupBox1 = MakeTrainerGroup(Panel1, "GroupBox1", {248, 272, 233, 73}, QStringLiteral("Selection"));
    RadioButton1 = Make<RadioButton>(GroupBox1, "RadioButton1", {12, 22, 130, 20}, QStringLiteral("Randomized"));
    RadioButton1->SetChecked(true);
    RadioButton4 = Make<RadioButton>(GroupBox1, "RadioButton4", {12, 44, 130, 20}, QStringLiteral("Self-defined"));

    GroupBox2 = MakeTrainerGroup(Panel1, "GroupBox2", {8, 349, 233, 45}, QStringLiteral("1. Factor"));
    RadioButton2 = Make<RadioButton>(GroupBox2, "RadioButton2", {10, 18, 70, 20}, QStringLiteral("2-digit"));
    RadioButton3 = Make<RadioButton>(GroupBox2, "RadioButton3", {82, 18, 70, 20}, QStringLiteral("3-digit"));
    RadioButton9 = Make<RadioButton>(GroupBox2, "RadioButton9", {154, 18, 70, 20}, QStringLiteral("4-digit"));
    RadioButton9->SetChecked(true);
    GroupBox3 = MakeTrainerGroup(Panel1, "GroupBox3", {248, 349, 233, 45}, QStringLiteral("2. Factor"));
    RadioButton6 = Make<RadioButton>(GroupBox3, "RadioButton6", {10, 18, 70, 20}, QStringLiteral("2-digit"));
    RadioButton7 = Make<RadioButton>(GroupBox3, "RadioButton7", {82, 18, 70, 20}, QStringLiteral("3-digit"));
    RadioButton8 = Make<RadioButton>(GroupBox3, "RadioButton8", {154, 18, 70, 20}, QStringLiteral("4-digit"));
    RadioButton7->SetChecked(true);

    // Covers the same area as GroupBox2 and GroupBox3 together, so the RadioButton handlers show
    // either this group or those two.
    GroupBox7 = MakeTrainerGroup(Panel1, "GroupBox7", {8, 349, 473, 45}, QStringLiteral("Factors"));
    GroupBox7->Hide();
    Label11 = Make<Label>(GroupBox7, "Label11", {8, 20, 66, 16}, QStringLiteral("1st factor"));
    Ed_Wert1 = Make<MaskEdit>(GroupBox7, "Ed_Wert1", {76, 16, 70, 22});
    Label12 = Make<Label>(GroupBox7, "Label12", {168, 20, 66, 16}, QStringLiteral("2nd factor"));
    Ed_Wert2 = Make<MaskEdit>(GroupBox7, "Ed_Wert2", {236, 16, 70, 22});

    // Hidden list that Button1Click fills with the partial products, an empty line and the
    // product.
    Memo1 = Make<Memo>(Pan_Unten, "Memo1", {260, 4, 60, 40});
    Memo1->Hide();

    RadioButton1->OnClick = [this](QObject* Sender) { RadioButton1Click(Sender); };
    RadioButton4->OnClick = [this](QObject* Sender) { RadioButton4Click(Sender); };
    // The defaults 10 and 20 are both large enough to pass the check for factors below 10.
    BindTaskEdits(QStringLiteral("9999;1; "), QStringLiteral("10"), QStringLiteral("20"));
}

void WrittenMultiplicationWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6"),
                     QStringLiteral("Groupbox7")});
    Panel2->SetColor(clBlack);
    SetEditMasks({Ed_Wert1, Ed_Wert2}, QStringLiteral("9999;1; "));
    Ed_Wert1->SetText(QStringLiteral("123"));
    Ed_Wert2->SetText(QStringLiteral("456"));
    AlignMaskEditNumbers({Ed_Wert1, Ed_Wert2});
    // The list must exist before Button1Click, which clears it through the pointer without a test.
    PartialProducts = std::make_unique<QStringList>();
    SumPhase = 0;
    ProductRows = 3;
    Button1Click(nullptr);
}

void WrittenMultiplicationWindow::FormClose(CloseAction& action) {
    // EnterDigit and Button5Click test this pointer, so a digit or a request for the solution
    // after closing does nothing.
    PartialProducts.reset();
    WrittenTrainerForm::FormClose(action);
    if (gWrittenMultiplicationWindow == this) gWrittenMultiplicationWindow = nullptr;
}

// Starts a task in two stages: first it resets carries, captions, cells and the list, then it
// determines the factors and fills in the scheme. A refused pair ends between the two, leaving an
// empty scheme.
void WrittenMultiplicationWindow::Button1Click(QObject* Sender) {
    (void)Sender;
    Memo1->Clear();
    SumPhase = 0;
    RowCarry = QStringLiteral("-1");
    SumCarry = 0;
    for (Label* l : {Label20, Label21, Label16, Label10, Label13, Label14, Label15}) l->SetCaption(QString());
    for (Edit* cell : Cells) {
        cell->Hide();
        cell->SetText(QString());
    }
    for (Label* l : FirstDigitLabels) l->Hide();
    for (Label* l : SecondDigitLabels) l->Hide();
    Label1->Hide();
    CurrentRow = 1;
    // Cell 6 is ProductCellNumber(1, 1), the units cell of the first row. The other cells stay
    // hidden until the entry reaches them, and OpenPosition relies on that.
    Cell(6)->Show();
    // Has to happen before the factors are checked: after a refusal the list stays empty, which
    // EnterDigit takes as having no task.
    PartialProducts->clear();

    Randomize();
    const int firstDigits = RadioButton2->Checked() ? 2 : RadioButton3->Checked() ? 3 : 4;
    const int secondDigits = RadioButton6->Checked() ? 2 : RadioButton7->Checked() ? 3 : 4;
    // Drawn in both modes; the self-defined mode then replaces the two factors with the typed
    // ones.
    const MultiplicationTask drawn = DrawMultiplicationTask(FactorBound(firstDigits), FactorBound(secondDigits));
    FirstFactor = drawn.First;
    SecondFactor = drawn.Second;
    if (RadioButton4->Checked()) {
        FirstFactor = ReadNumberEdit(Ed_Wert1);
        SecondFactor = ReadNumberEdit(Ed_Wert2);
        if (FirstFactor < 10 || SecondFactor < 10) {
            ShowCatalogueMessage(kFactorTooSmall, {}, MsgDlgType::Information);
            return;
        }
        // The digit choices follow the typed factors, so a later random task has the same lengths.
        RadioButton2->SetChecked(DigitsOf(FirstFactor) == 2);
        RadioButton3->SetChecked(DigitsOf(FirstFactor) == 3);
        RadioButton9->SetChecked(DigitsOf(FirstFactor) == 4);
        RadioButton6->SetChecked(DigitsOf(SecondFactor) == 2);
        RadioButton7->SetChecked(DigitsOf(SecondFactor) == 3);
        RadioButton8->SetChecked(DigitsOf(SecondFactor) == 4);
    }
    FirstFactorText = IntToStr(FirstFactor);
    SecondFactorText = IntToStr(SecondFactor);
    const int f = static_cast<int>(FirstFactorText.size()), s = static_cast<int>(SecondFactorText.size());
    for (int i = 0; i < f && i < 4; ++i) {
        // The first factor is right-aligned against the sign: 123 fills columns 2 to 4, and the
        // label of column 1 stays hidden.
        Label* l = FirstDigitLabels[static_cast<std::size_t>(3 - i)];
        l->Show();
        l->SetCaption(QString(DigitFromRight(FirstFactorText, i + 1)));
    }
    for (int i = 0; i < s && i < 4; ++i) {
        // The second factor is left-aligned from column 6. Its r-th digit thus stands over column
        // 5 + r, the units column of partial product r.
        Label* l = SecondDigitLabels[static_cast<std::size_t>(i)];
        l->Show();
        l->SetCaption(QString(SecondFactorText.at(i)));
    }
    Product = static_cast<std::int64_t>(FirstFactor) * SecondFactor;
    // One row per digit of the second factor, zeros included. More than four would run into the
    // cells of the sum row.
    ProductRows = static_cast<std::uint8_t>(s);
    *PartialProducts = kv::PartialProducts(Task());
    for (const QString& p : *PartialProducts) Memo1->Lines().Add(p);
    // Only the left edge and the width follow the task; top and height are kept.
    const MultiplicationBar bar = MultiplicationBarPlace(f, s);
    Panel2->SetBounds(bar.Left, Panel2->Top(), bar.Width, Panel2->Height());
    Memo1->Lines().Add(QString());
    Memo1->Lines().Add(IntToStr(Product));
}

// Position, counted from the units, of the cell waiting for a digit. Cells open one by one to the
// left, so the number of visible cells in an unbroken run is that position: with cells 6 and 5
// visible the result is 2. A hidden units cell gives 0.
int WrittenMultiplicationWindow::OpenPosition(int unitsCell) const {
    int k = 0;
    while (unitsCell - k >= 1 && Cell(unitsCell - k)->Visible()) ++k;
    return k;
}

// Checks one digit against the open cell, first through the partial products and then, once
// SumPhase is 1, through the sum. A digit that does not match is ignored; a match is written,
// explained and followed by the next cell to the left or by FinishRow.
void WrittenMultiplicationWindow::EnterDigit(int Digit) {
    if (!PartialProducts || PartialProducts->isEmpty()) return;   // no valid task drawn
    const QChar d(u'0' + Digit);
    if (SumPhase == 0) {
        const int r = CurrentRow;
        const QString p = PartialProducts->at(r - 1);
        const int units = ProductCellNumber(r, 1);
        const int k = OpenPosition(units);
        if (DigitFromRight(p, k) != d) return;
        Cell(units - (k - 1))->SetText(QString(d));
        // Starts from the captions on screen because the explaining function may return without
        // changing them. In 56 * 78 the final 3 of 392 thus leaves "Write 39" in place.
        TrainerLines lines{Label20->Caption(), Label21->Caption(), Label16->Caption()};
        ExplainProductColumn(Task(), k, r, RowCarry, lines);
        Label20->SetCaption(lines.Computation);
        Label21->SetCaption(lines.Carry);
        Label16->SetCaption(lines.Write);
        // p.size() <= k means that the leading digit has just been written. Otherwise units - k is
        // the cell left of the current one.
        if (p.size() <= k) FinishRow();
        else Cell(units - k)->Show();
        return;
    }
    const QString product = IntToStr(Product);
    // The sum row has its own units cell, placed by the number of rows; from here the steps match
    // those for a partial product.
    const int units = SumCellNumber(ProductRows, 1);
    const int k = OpenPosition(units);
    if (DigitFromRight(product, k) != d) return;
    Cell(units - (k - 1))->SetText(QString(d));
    TrainerLines lines{Label20->Caption(), Label21->Caption(), Label16->Caption()};
    ExplainSumColumn(*PartialProducts, k, SumCarry, lines);
    Label20->SetCaption(lines.Computation);
    Label21->SetCaption(lines.Carry);
    Label16->SetCaption(lines.Write);
    if (product.size() <= k) FinishRow();
    else Cell(units - k)->Show();
}

// Moves on after a completed row: to the next partial product, from the last one to the sum, or
// from the sum to the solved message.
void WrittenMultiplicationWindow::FinishRow() {
    // finishing the sum means the product is complete
    if (SumPhase == 1) {
        // There is no return after this block. CurrentRow still equals ProductRows, so the next
        // block runs too, and its test for kSolved keeps these two captions from being cleared.
        Label20->SetCaption(kSolved);
        Label21->SetCaption(FirstFactorText + QStringLiteral(" * ") + SecondFactorText + QStringLiteral(" = ") +
                            IntToStr(Product));
    }
    if (CurrentRow == ProductRows) {
        SumPhase = 1;
        Label16->SetCaption(QString());
        Label15->SetCaption(QStringLiteral("="));
        if (Label20->Caption() != kSolved) {
            for (Label* l : {Label20, Label21, Label16}) l->SetCaption(QString());
        }
        // Opens the sum at its units; EnterDigit works in this row from now on.
        Cell(SumCellNumber(ProductRows, 1))->Show();
        return;
    }
    // Needed because a leading column that writes a two-digit result leaves its old carry behind,
    // which would be added to the units of the next row.
    RowCarry = QStringLiteral("-1");
    for (Label* l : {Label20, Label21, Label16}) l->SetCaption(QString());
    // Must follow the clearing above. In 123 * 406, completing the second row shows "123 * 0 = 0";
    // a zero in the last place returns earlier and gets no such line.
    if (SecondFactorText.at(CurrentRow - 1) == u'0')
        Label20->SetCaption(FirstFactorText + QStringLiteral(" * 0 = 0"));
    Label* signs[] = {Label10, Label13, Label14};
    // The index belongs to the finished row, but the label stands before the next one: Label10, at
    // top 96, is set when row 1 ends. The return above keeps the index at 2 or less.
    signs[CurrentRow - 1]->SetCaption(QStringLiteral("+"));
    ++CurrentRow;
    Cell(ProductCellNumber(CurrentRow, 1))->Show();
}

// Solves the task by sending its digits through the click handler of the number pad, so they take
// the same way as digits clicked by hand.
void WrittenMultiplicationWindow::Button5Click(QObject* Sender) {
    (void)Sender;
    if (RadioButton4->Checked()) {
        FirstFactor = ReadNumberEdit(Ed_Wert1);
        SecondFactor = ReadNumberEdit(Ed_Wert2);
        if (FirstFactor < 10 || SecondFactor < 10) {
            for (Label* l : {Label20, Label21, Label16}) l->SetCaption(QString());
            ShowCatalogueMessage(kFactorTooSmall, {}, MsgDlgType::Information);
            return;
        }
    }
    auto feed = [this](const QString& digits) {
        // Units first, the order in which EnterDigit expects the digits. A partly filled scheme
        // works as well, because mismatches are skipped: with the 2 of 492 already entered, the
        // repeated 2 is ignored, then 9 and 4 are taken.
        for (auto i = digits.size(); i > 0; --i) {
            const int d = digits.at(i - 1).digitValue();
            // digitValue gives -1 for a character that is no digit, which must not become an
            // index.
            if (d >= 0) Btn_Zahl_7Click(Btn_Zahl[static_cast<std::size_t>(d)]);
        }
    };
    if (!PartialProducts) return;
    // A copy, so that the loop does not depend on the member list staying unchanged while the
    // click handlers run.
    const QStringList partials = *PartialProducts;
    for (const QString& p : partials) feed(p);
    feed(IntToStr(Product));
}

// The group changes also happen when Button1Click refuses the factors, since it returns normally.
void WrittenMultiplicationWindow::RadioButton1Click(QObject* Sender) {
    Button1Click(Sender);
    BitBtn1->SetCaption(QStringLiteral("New task"));
    GroupBox2->Show();
    GroupBox3->Show();
    GroupBox7->Hide();
}

void WrittenMultiplicationWindow::RadioButton4Click(QObject* Sender) {
    Button1Click(Sender);
    // In this mode the button takes over the typed factors instead of drawing new ones, and its
    // caption says so.
    BitBtn1->SetCaption(QStringLiteral("Use numbers"));
    GroupBox2->Hide();
    GroupBox3->Hide();
    GroupBox7->Show();
}

void WrittenMultiplicationWindow::Beispiel11Click(QObject* Sender) {
    // Lengths and mode are set before Button1Click reads them; the result is a random task of four
    // by three digits.
    RadioButton9->SetChecked(true);
    RadioButton7->SetChecked(true);
    RadioButton1->SetChecked(true);
    Button1Click(Sender);
}

void WrittenMultiplicationWindow::Beispiel21Click(QObject* Sender) {
    // Without this selection Button1Click would ignore the edits. The example 5689 * 1211 has the
    // rows 5689, 11378, 5689 and 5689 and the product 6889379.
    RadioButton4->SetChecked(true);
    WriteNumberEdit(Ed_Wert1, QStringLiteral("5689"));
    WriteNumberEdit(Ed_Wert2, QStringLiteral("1211"));
    Button1Click(Sender);
}

}  // namespace kv
