// "Bit - Byte - Integer" window: two rows of eight bit cells, the upper
// byte times 256, the lower byte and their sum.
#include "topics/numbers/BitByteWindow.h"

#include <QFont>

#include "core/forms/TopicFormLayout.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/BitCells.h"

namespace kv {

namespace {

constexpr int kClientWidth = 660;
constexpr int kClientHeight = 336;
constexpr int kBottomHeight = 48;

constexpr TopicFrameValues kValues333{
    .Unit = 333,
    .Caption = u"Bit - Byte - Integer",
    .StatusText = u" Bit - Byte - Integer",
    .StatusWritten = StatusMoment::FormCreate,
    .HelpContext = 26610,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"Groupbox3",
};

// Makes a label for one of the three sums, in the same 19 pixel size as the digits in the bit
// cells.
Label* ResultLabel(QWidget* parent, const char* name, QRect bounds) {
    Label* label = Make<Label>(parent, name, bounds);
    QFont font = label->Font();
    font.setPixelSize(19);
    label->SetFont(font);
    return label;
}

}  // namespace

BitByteWindow::BitByteWindow(QWidget* parent) : TopicFrame(parent, kValues333) {
    setObjectName(QStringLiteral("Form333"));
    BuildFrameMenu();

    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kClientHeight - kBottomHeight, kBottomHeight);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 4, 644, 260}, QStringLiteral("Bit - Byte - Integer"));
    Image1 = Make<Image>(GroupBox3, "Image1", {2, 16, 640, 240});
    // A new QImage has undefined pixels, so the picture is filled with the face colour before
    // anything is drawn on it.
    Image1->SetPicture(QImage(640, 240, QImage::Format_RGB32));
    Image1->Canvas().Brush.SetColor(kFaceColor);
    Image1->Canvas().FillRect(0, 0, 640, 240);

    // Cell k stands for the bit of value 2 to the power 15 - k and uses three consecutive label
    // numbers. Cell 0 is Shape1 with Label1 to Label3 and exponent 15; cell 8 opens the lower row
    // with Shape9, Label25 to Label27 and exponent 7.
    for (int k = 0; k < 16; ++k) {
        const int row = k / 8, column = k % 8;
        Bits[static_cast<std::size_t>(k)] =
            MakeBitCell(GroupBox3, k + 1, 1 + 3 * k, 72 + 56 * column, row == 0 ? 56 : 144, 15 - k);
        BitCell& cell = Bits[static_cast<std::size_t>(k)];
        // The digit lies on top of the square, so both get the same handler; otherwise a press on
        // the digit would not reach the square's. The index is captured by value because the loop
        // variable is gone when the press comes.
        const auto press = [this, k](QObject*, MouseButton, ShiftState, int, int) { Shape1MouseDown(k); };
        cell.Cell->OnMouseDown = press;
        cell.Bit->OnMouseDown = press;
    }
    Lbl_ErgOben = ResultLabel(GroupBox3, "Lbl_ErgOben", {512, 60, 120, 24});
    Lbl_ErgUnten = ResultLabel(GroupBox3, "Lbl_ErgUnten", {512, 148, 120, 24});
    Lbl_ErgGes = ResultLabel(GroupBox3, "Lbl_ErgGes", {512, 212, 120, 24});
    Label75 = Make<Label>(GroupBox3, "Label75", {452, 217, 56, 16}, QStringLiteral("Result:"));

    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {kClientWidth / 2 - 50, 10, 100, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    BindCloseButton(Btn_Fertig);
    Image9 = Make<Image>(Pan_Unten, "Image9", {kClientWidth - 36, 13, 22, 22});
    DrawTopicHelpGlyph(*Image9);
    BindHelpPicture(Image9);
}

void BitByteWindow::FormCreate() {
    TopicFrame::FormCreate();
    Recompute();
    // The navy line under the two summands, in the group box's coordinates.
    kv::Canvas& canvas = Image1->Canvas();
    canvas.Pen.Color = clNavy;
    canvas.Pen.Width = 2;
    // The line is given in group box coordinates and the canvas counts from the picture's corner.
    // With the picture at (2, 16) the line runs from (510, 174) to (590, 174).
    const QPoint origin = Image1->pos();
    canvas.MoveTo(512 - origin.x(), 190 - origin.y());
    canvas.LineTo(592 - origin.x(), 190 - origin.y());
    Image1->update();
}

void BitByteWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    if (gBitByteWindow == this) gBitByteWindow = nullptr;
}

void BitByteWindow::Shape1MouseDown(int k) {
    // An index outside the 16 cells is ignored, as the array access below has no check of its own.
    if (k < 0 || k >= 16) return;
    ToggleBit(*Bits[static_cast<std::size_t>(k)].Bit);
    Recompute();
}

// Reads the bits back from the digit captions, which are the only place they are kept, so it has
// to run after each change. With only cells 7 and 15 set, the upper byte gives 1 times 256, the
// lower byte 1 and the sum 257.
void BitByteWindow::Recompute() {
    std::array<int, 16> bits{};
    for (std::size_t k = 0; k < bits.size(); ++k) bits[k] = CaptionBit(Bits[k].Bit->Caption());
    const QStringList texts = BitByteTexts(bits);
    Lbl_ErgOben->SetCaption(texts[0]);
    Lbl_ErgUnten->SetCaption(texts[1]);
    Lbl_ErgGes->SetCaption(texts[2]);
}

}  // namespace kv
