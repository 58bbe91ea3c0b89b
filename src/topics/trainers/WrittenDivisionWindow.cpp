// "Written division" trainer window.
#include "topics/trainers/WrittenDivisionWindow.h"

#include <algorithm>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Message number shown when typed numbers have a divisor above the dividend or a divisor that is
// not positive.
constexpr int kDivisorTooLarge = 241;

}  // namespace

WrittenDivisionWindow::WrittenDivisionWindow(QWidget* parent) : WrittenTrainerForm(parent, u" Division", 30085) {
    setObjectName(QStringLiteral("Form355"));
    SetCaption(QStringLiteral("Written division"));
    BuildFrame(716, 440, QStringLiteral("&Example"));
    BuildControls();
    FinishTrainerGroups(this);
}

void WrittenDivisionWindow::BuildControls() {
    GroupBox6 = MakeTrainerGroup(Panel1, "GroupBox6", {16, 16, 425, 73}, QStringLiteral("Task"));
    Label18 = Make<Label>(GroupBox6, "Label18", {8, 32, 10, 24});
    Label18->SetFont(TrainerDigitFont());
    Label18->SetAutoSize(true);
    static constexpr const char* kCellNames[] = {"Edit3", "Edit2", "Edit1", "Edit4", "Edit5", "Edit6", "Edit7"};
    for (std::size_t k = 0; k < 7; ++k) {
        // k is the quotient position from the left. The x given here is provisional, because
        // Button1Click moves the cells behind the task text.
        Cells[k] = MakeAnswerCell(GroupBox6, kCellNames[k], 100 + 32 * static_cast<int>(k), 24);
        BindAnswerCell(Cells[k]);
    }
    Lbl_Rest = Make<Label>(GroupBox6, "Lbl_Rest", {352, 32, 70, 14});
    Lbl_Rest->SetFont(TrainerLineFont());

    GroupBox7 = MakeTrainerGroup(Panel1, "GroupBox7", {16, 96, 289, 89}, QStringLiteral("Result"));
    Label7 = Make<Label>(GroupBox7, "Label7", {16, 24, 265, 14});
    Label20 = Make<Label>(GroupBox7, "Label20", {16, 52, 265, 14});
    for (Label* l : {Label7, Label20}) l->SetFont(TrainerLineFont());

    GroupBox1 = MakeTrainerGroup(Panel1, "GroupBox1", {16, 192, 289, 65}, QStringLiteral("Selection"));
    RadioButton1 = Make<RadioButton>(GroupBox1, "RadioButton1", {12, 20, 130, 20}, QStringLiteral("Randomized"));
    RadioButton1->SetChecked(true);
    RadioButton4 = Make<RadioButton>(GroupBox1, "RadioButton4", {12, 40, 130, 20}, QStringLiteral("Self-defined"));

    GroupBox3 = MakeTrainerGroup(Panel1, "GroupBox3", {16, 264, 289, 45}, QStringLiteral("Divisor"));
    RadioButton6 = Make<RadioButton>(GroupBox3, "RadioButton6", {12, 18, 80, 20}, QStringLiteral("2-digit"));
    RadioButton7 = Make<RadioButton>(GroupBox3, "RadioButton7", {100, 18, 80, 20}, QStringLiteral("3-digit"));
    RadioButton8 = Make<RadioButton>(GroupBox3, "RadioButton8", {188, 18, 80, 20}, QStringLiteral("4-digit"));
    RadioButton6->SetChecked(true);
    GroupBox2 = MakeTrainerGroup(Panel1, "GroupBox2", {16, 312, 289, 45}, QStringLiteral("Dividend"));
    RadioButton2 = Make<RadioButton>(GroupBox2, "RadioButton2", {12, 18, 66, 20}, QStringLiteral("5-digit"));
    RadioButton3 = Make<RadioButton>(GroupBox2, "RadioButton3", {80, 18, 66, 20}, QStringLiteral("6-digit"));
    RadioButton9 = Make<RadioButton>(GroupBox2, "RadioButton9", {148, 18, 66, 20}, QStringLiteral("7-digit"));
    RadioButton10 = Make<RadioButton>(GroupBox2, "RadioButton10", {216, 18, 66, 20}, QStringLiteral("8-digit"));
    RadioButton9->SetChecked(true);

    // Covers the same area as the Divisor and Dividend groups together (y 264 to 357), so it must
    // be hidden whenever those two are shown. RadioButton1Click and RadioButton4Click do the swap.
    GroupBox5 = MakeTrainerGroup(Panel1, "GroupBox5", {16, 264, 289, 93}, QStringLiteral("Number input"));
    GroupBox5->Hide();
    Label1 = Make<Label>(GroupBox5, "Label1", {12, 28, 60, 16}, QStringLiteral("Dividend"));
    Ed_Wert1 = Make<MaskEdit>(GroupBox5, "Ed_Wert1", {76, 24, 90, 22});
    Label2 = Make<Label>(GroupBox5, "Label2", {12, 60, 60, 16}, QStringLiteral("Divisor"));
    Ed_Wert2 = Make<MaskEdit>(GroupBox5, "Ed_Wert2", {76, 56, 90, 22});

    GroupBox4 = MakeTrainerGroup(Panel1, "GroupBox4", {312, 96, 129, 161}, QStringLiteral("Number buttons"));
    BuildNumberPad(GroupBox4, 18, 22);

    GroupBox8 = MakeTrainerGroup(Panel1, "GroupBox8", {448, 16, 249, 341}, QStringLiteral("Solution method"));
    PaintBox1 = Make<PaintBox>(GroupBox8, "PaintBox1", {12, 20, 225, 313});
    PaintBox1->OnPaint = [this](QObject* Sender) { PaintBox1Paint(Sender); };

    Label3 = Make<Label>(Pan_Unten, "Label3", {260, 20, 60, 14});
    Label4 = Make<Label>(Pan_Unten, "Label4", {330, 20, 120, 14});
    Label3->Hide();
    Label4->Hide();

    // The handlers are attached only after the default buttons were checked above, so those
    // SetChecked calls cannot start Button1Click while controls are still being built.
    for (RadioButton* b : {RadioButton6, RadioButton7, RadioButton8, RadioButton2, RadioButton3, RadioButton9,
                           RadioButton10})
        b->OnClick = [this](QObject* Sender) { RadioButton3Click(Sender); };
    RadioButton1->OnClick = [this](QObject* Sender) { RadioButton1Click(Sender); };
    RadioButton4->OnClick = [this](QObject* Sender) { RadioButton4Click(Sender); };
    BindTaskEdits(QStringLiteral("999999;1; "), QStringLiteral("100"), QStringLiteral("10"));
}

// Fills the number edits, then draws the first task before the bitmap exists. NoBitmapYet is 1
// during that call so that Button1Click leaves out its drawing. The bitmap takes its size from
// PaintBox1, hence it is created after the layout, and it stays blank until something is drawn
// into it.
void WrittenDivisionWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6"),
                     QStringLiteral("Groupbox7"), QStringLiteral("Groupbox8")});
    Ed_Wert1->SetEditMask(MaskForSeparator(QStringLiteral("9999999;1; ")));
    Ed_Wert1->SetText(QStringLiteral("123456"));
    Ed_Wert2->SetEditMask(MaskForSeparator(QStringLiteral("99;1; ")));
    Ed_Wert2->SetText(QStringLiteral("123"));   // the two-digit mask keeps "12"
    AlignMaskEditNumbers({Ed_Wert1, Ed_Wert2});
    NoBitmapYet = 1;
    RemainderText.clear();
    Button1Click(nullptr);
    SolutionBitmap = std::make_unique<Bitmap>(PaintBox1->Width(), PaintBox1->Height());
    ClearSolutionBitmap();
}

// With the bitmap released first, a late paint or DrawDivisionSteps call returns at its null
// check. The global pointer is cleared only if it refers to this window, so another instance
// registered there is kept.
void WrittenDivisionWindow::FormClose(CloseAction& action) {
    SolutionBitmap.reset();
    WrittenTrainerForm::FormClose(action);
    if (gWrittenDivisionWindow == this) gWrittenDivisionWindow = nullptr;
}

// SolutionBitmap must exist, since it is used here without a check. The brush is left solid, which
// is why callers switch it to Clear before writing text.
void WrittenDivisionWindow::ClearSolutionBitmap() {
    Canvas& canvas = SolutionBitmap->Canvas();
    canvas.Brush.SetColor(kTopicFaceColor);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillRect(0, 0, SolutionBitmap->Width(), SolutionBitmap->Height());
    canvas.End();
}

// Copies the prepared bitmap to the paint box and computes nothing itself. Besides serving as the
// paint handler, it is called directly after each change to the bitmap.
void WrittenDivisionWindow::PaintBox1Paint(QObject* Sender) {
    (void)Sender;
    if (!SolutionBitmap) return;
    Canvas& canvas = PaintBox1->Canvas();
    canvas.Draw(0, 0, *SolutionBitmap);
    PaintBox1->EndCanvas();
}

// Starts a task from the current radio buttons: clears the previous answer, sets Dividend, Divisor
// and Quotient, and puts the header into the solution picture. EnterDigit and DrawDivisionSteps
// work from these fields afterwards.
void WrittenDivisionWindow::Button1Click(QObject* Sender) {
    (void)Sender;
    Lbl_Rest->SetCaption(QString());
    Label20->SetCaption(QString());
    FullSolution = 0;
    for (Edit* cell : Cells) {
        cell->SetText(QString());
        cell->Hide();
    }
    // EnterDigit takes the last visible cell as the current one, so hiding all but the first
    // restarts the entry at the first quotient digit.
    Cells[0]->Show();
    Label7->SetCaption(QString());
    EnteredDigits.clear();

    Randomize();
    int dividendDigits = 7, divisorDigits = 2;
    if (RadioButton2->Checked()) dividendDigits = 5;
    else if (RadioButton3->Checked()) dividendDigits = 6;
    else if (RadioButton10->Checked()) dividendDigits = 8;
    if (RadioButton7->Checked()) divisorDigits = 3;
    else if (RadioButton8->Checked()) divisorDigits = 4;
    // With the default lengths 7 and 2 this draws a dividend below 1000000 and a divisor below
    // 100. The draw also happens for self-defined numbers, which then replace it.
    DivisionTask task = DrawDivisionTask(DividendBound(dividendDigits), DivisorBound(divisorDigits));
    if (RadioButton4->Checked()) {
        task = {ReadNumberEdit(Ed_Wert1), ReadNumberEdit(Ed_Wert2)};
        Dividend = task.Dividend;
        Divisor = task.Divisor;
        // Equal numbers are accepted here, unlike in the random draw, and give the quotient 1. The
        // return also keeps a divisor of 0 away from the divisions below.
        if (Divisor > Dividend || Divisor <= 0) {
            ShowCatalogueMessage(kDivisorTooLarge, {}, MsgDlgType::Information);
            return;
        }
    }
    Dividend = task.Dividend;
    Divisor = task.Divisor;
    Quotient = Dividend / Divisor;

    Label18->SetCaption(IntToStr(Dividend) + QStringLiteral(" : ") + IntToStr(Divisor) + QStringLiteral(" = "));
    // Label18 sizes itself to its caption, so its width is usable only after the caption was set.
    // The cells then follow 10 pixels to its right at steps of 32.
    const int first = Label18->Left() + Label18->Width() + 10;
    for (std::size_t k = 0; k < Cells.size(); ++k) Cells[k]->SetLeft(first + 32 * static_cast<int>(k));

    Label3->SetCaption(IntToStr(Quotient));
    Label4->SetCaption(QStringLiteral("Remainder ") + IntToStr(Dividend % Divisor));
    RemainderText = IntToStr(Dividend % Divisor);

    if (NoBitmapYet != 1 && SolutionBitmap) {
        ClearSolutionBitmap();
        Canvas& canvas = SolutionBitmap->Canvas();
        canvas.Font.Style = fsBold;
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.TextOut(5, 0, DivisionHeader(Task(), QString(), false));
        canvas.End();
        PaintBox1Paint(PaintBox1);
        PaintBox1->PixelsChanged();
    }
    NoBitmapYet = 0;
}

// Accepts a digit only if it is the next one of the quotient. With quotient 8822 and two cells
// visible, k is 2 and only 8 is taken; it fills cell 2 and reveals cell 3. The digit that
// completes the quotient calls ShowSolved instead of revealing a cell. Seven cells are enough, as
// the dividends drawn have at most seven digits.
void WrittenDivisionWindow::EnterDigit(int Digit) {
    int k = 1;
    for (int c = 1; c <= 7; ++c) {
        if (Cells[static_cast<std::size_t>(c - 1)]->Visible()) k = c;
    }
    const QString quotient = IntToStr(Quotient);
    // A wrong digit is dropped without a message and changes neither cells nor picture. The
    // divisor test blocks entry after typed numbers with a divisor of 0 were refused.
    if (Divisor <= 0 || k > quotient.size() || quotient.at(k - 1) != QChar(u'0' + Digit)) return;
    Cells[static_cast<std::size_t>(k - 1)]->SetText(QString(QChar(u'0' + Digit)));
    EnteredDigits += QChar(u'0' + Digit);
    if (quotient.size() <= k) ShowSolved();
    else if (k < 7) Cells[static_cast<std::size_t>(k)]->Show();
    DrawDivisionSteps();
}

void WrittenDivisionWindow::ShowSolved() {
    if (FullSolution != 1) Label7->SetCaption(QStringLiteral("Successfully solved !"));
    Label20->SetCaption(DivisionEquation(Task()));
    Lbl_Rest->SetCaption(QStringLiteral("Rem. ") + RemainderText);
}

// Redraws the whole picture from Dividend, Divisor and the digits entered so far, so no earlier
// drawing has to be corrected. It runs after each accepted digit, and once with FullSolution set
// to show everything.
void WrittenDivisionWindow::DrawDivisionSteps() {
    if (!SolutionBitmap) return;
    ClearSolutionBitmap();
    Canvas& canvas = SolutionBitmap->Canvas();
    canvas.Brush.SetStyle(BrushStyle::Clear);
    const QString dividendText = IntToStr(Dividend);
    const bool solved = FullSolution == 1 || EnteredDigits.size() >= IntToStr(Quotient).size();
    // widths in the window's own font, texts drawn bold
    auto width = [&canvas](const QString& text) {
        // Measuring changes the canvas font, so the bold style is restored before returning. Text
        // written after a call is therefore bold again without further setup.
        canvas.Font.Style = 0;
        canvas.Font.SetSize(8);
        const int w = canvas.TextWidth(text);
        canvas.Font.Style = fsBold;
        return w;
    };
    canvas.Font.Color = clBlack;
    canvas.Font.SetSize(8);
    canvas.Font.Style = fsBold;
    canvas.TextOut(5, 0, DivisionHeader(Task(), EnteredDigits, solved));

    const std::vector<DivisionRow> rows = DivisionRows(Task());
    // Each entered digit uncovers its subtracted multiple and the line below it. After two digits
    // of 573491 : 65 these are "-520", "534", "-520" and "149". The minimum keeps the index within
    // the rows.
    const std::size_t shown = FullSolution == 1 ? rows.size()
                                                : std::min(rows.size(), static_cast<std::size_t>(2 * EnteredDigits.size()));
    int lastTextX = 0, underlineX = 0;
    QString lastText;
    for (std::size_t i = 0; i < shown; ++i) {
        const int r = static_cast<int>(i) + 1;
        const QString& t = rows[i].Text;
        // rows are right-aligned under the last dividend digit they use
        int rightEdge = width(dividendText.left(rows[i].AlignDigits));
        // Odd rows are subtracted multiples. lastTextX still belongs to the row above at this
        // point, so underlineX remembers where the number being subtracted from begins.
        if (r % 2 == 1) {
            underlineX = lastTextX;
        } else {
            const int previousEdge = width(dividendText.left(rows[i - 1].AlignDigits));
            canvas.Pen.Color = clBlack;
            // The line is drawn 4 pixels above an even row, thus under the multiple. The first one
            // is placed from the digit edge of row 1, as no remainder row precedes it. Later ones
            // start at the remainder above: for "149" the line begins at the x of "534" and is as
            // wide as "-520".
            if (r == 2) {
                const int x0 = previousEdge + 5 - width(t);
                canvas.MoveTo(x0, 20 * r - 4);
                canvas.LineTo(x0 + width(t) + 5, 20 * r - 4);
            } else {
                canvas.MoveTo(underlineX, 20 * r - 4);
                canvas.LineTo(underlineX + width(lastText), 20 * r - 4);
            }
        }
        // The 5 matches the x at which the header, and with it the dividend, is written. "-520"
        // with AlignDigits 3 thus ends at 5 plus the measured width of "573".
        const int x = rightEdge + 5 - width(t);
        canvas.TextOut(x, 20 * r, t);
        lastTextX = x;
        lastText = t;
    }
    canvas.End();
    PaintBox1Paint(PaintBox1);
    PaintBox1->PixelsChanged();
}

// Shows the complete working and then enters the quotient through the number buttons, so the cells
// are filled by the same code as a typed answer.
void WrittenDivisionWindow::Button5Click(QObject* Sender) {
    (void)Sender;
    if (RadioButton4->Checked()) {
        Dividend = ReadNumberEdit(Ed_Wert1);
        Divisor = ReadNumberEdit(Ed_Wert2);
        if (Dividend < Divisor || Divisor <= 0) {
            Label20->SetCaption(QString());
            Label7->SetCaption(QString());
            ShowCatalogueMessage(kDivisorTooLarge, {}, MsgDlgType::Information);
            return;
        }
    }
    // The flag is set for this one drawing only. It makes DrawDivisionSteps show all rows and the
    // finished header regardless of EnteredDigits.
    FullSolution = 1;
    DrawDivisionSteps();
    FullSolution = 0;
    const QString quotient = IntToStr(Quotient);
    // Btn_Zahl is indexed by digit value: 8822 presses button 8 twice, then button 2 twice. The
    // order from the left is the one EnterDigit expects.
    for (QChar c : quotient) Btn_Zahl_7Click(Btn_Zahl[static_cast<std::size_t>(c.digitValue())]);
    Lbl_Rest->SetCaption(QStringLiteral("Rem. ") + RemainderText);
}

void WrittenDivisionWindow::RadioButton3Click(QObject* Sender) { Button1Click(Sender); }

void WrittenDivisionWindow::RadioButton1Click(QObject* Sender) {
    Button1Click(Sender);
    BitBtn1->SetCaption(QStringLiteral("New task"));
    GroupBox2->Show();
    GroupBox3->Show();
    GroupBox5->Hide();
}

// Button1Click sees RadioButton4 checked and reads the edits at once. The groups are swapped even
// if it refuses the numbers, so the edits are visible for correcting them.
void WrittenDivisionWindow::RadioButton4Click(QObject* Sender) {
    Button1Click(Sender);
    BitBtn1->SetCaption(QStringLiteral("Use numbers"));
    GroupBox2->Hide();
    GroupBox3->Hide();
    GroupBox5->Show();
}

// The buttons are set before Button1Click because it reads the lengths and the source of the
// numbers from them.
void WrittenDivisionWindow::Beispiel11Click(QObject* Sender) {
    RadioButton9->SetChecked(true);
    RadioButton6->SetChecked(true);
    RadioButton1->SetChecked(true);
    Button1Click(Sender);
}

// RadioButton4 has to be checked and both edits filled before the final Button1Click, which
// otherwise would use a random task or the previous numbers.
void WrittenDivisionWindow::Beispiel21Click(QObject* Sender) {
    RadioButton4->SetChecked(true);
    WriteNumberEdit(Ed_Wert1, QStringLiteral("5689"));
    WriteNumberEdit(Ed_Wert2, QStringLiteral("1211"));
    Button1Click(Sender);
}

}  // namespace kv
