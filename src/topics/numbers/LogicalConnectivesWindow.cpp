// "Logical connectives" window: number 1 and number 2 as rows of eight bit
// cells, the six connectives, and the result row with the three values.
#include "topics/numbers/LogicalConnectivesWindow.h"

#include <QFont>

#include "core/forms/TopicFormLayout.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/BitCells.h"

namespace kv {

namespace {

constexpr int kClientWidth = 559;
constexpr int kClientHeight = 459;
constexpr int kBottomHeight = 48;
constexpr FrameButton kCloseButton[] = {{"Btn_Fertig", u"&Close", kClientWidth / 2 - 50, 10, 100, 28, mrCancel}};
constexpr FrameHelpPicture kHelpPicture(const char* name) {
    return {.Name = name, .Left = -36, .Top = 13, .Width = 22, .Height = 22, .Hint = true};
}
// Top edges of the three rows of cells: number 1, number 2 and the result. The rules and arrows in
// DrawPicture have fixed heights that fit between the last two, so they have to move along with
// these values.
constexpr int kRowTops[3] = {56, 136, 272};

constexpr TopicFrameValues kValues332{
    .Unit = 332,
    .Caption = u"Logical connectives",
    .StatusText = u" Logical connectives",
    .StatusWritten = StatusMoment::FormCreate,
    .HelpContext = 26600,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"RadioGroup1 Groupbox3",
};

Label* BoldLabel(QWidget* parent, const char* name, QRect bounds, const QString& caption = QString()) {
    Label* label = Make<Label>(parent, name, bounds, caption);
    QFont font = label->Font();
    font.setBold(true);
    label->SetFont(font);
    label->SetAutoSize(true);   // fitted again to the bold text
    return label;
}

}  // namespace

// Builds the controls and binds their handlers; the picture and the first result follow in
// FormCreate. The bits have no storage besides the captions of their labels, which Shape1MouseDown
// changes and Recompute reads back.
LogicalConnectivesWindow::LogicalConnectivesWindow(QWidget* parent) : TopicFrame(parent, kValues332) {
    setObjectName(QStringLiteral("Form332"));
    BuildFrameMenu();

    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kClientHeight - kBottomHeight, kBottomHeight);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 4, 543, 330}, QStringLiteral("Calculation"));
    GroupBox3->SetFontColor(clNavy);
    Image1 = Make<Image>(GroupBox3, "Image1", {0, 0, 543, 330});
    // A new QImage has undefined pixels; DrawPicture fills the whole area before it draws the
    // rules and arrows.
    Image1->SetPicture(QImage(543, 330, QImage::Format_RGB32));
    // The picture's face colour is transparent: the box's caption and frame
    // show through around the rules and arrows.
    Image1->PictureBitmap().Transparent = true;

    // The index -1 stands for no cell, so Shape1MouseDown turns no bit over and goes straight to
    // Recompute.
    const auto recompute = [this](QObject*, MouseButton, ShiftState, int, int) { Shape1MouseDown(-1); };
    for (int k = 0; k < 24; ++k) {
        const int row = k / 8, column = k % 8;
        // Eight cells to a row, highest power on the left. For example k = 9 is row 1, column 1:
        // Shape10 at x = 152, y = 136, with the power 6.
        Bits[static_cast<std::size_t>(k)] =
            MakeBitCell(GroupBox3, k + 1, 1 + 3 * k, 112 + 40 * column, kRowTops[row], 7 - column);
        BitCell& cell = Bits[static_cast<std::size_t>(k)];
        cell.Two->OnMouseDown = recompute;
        cell.Power->OnMouseDown = recompute;
        if (row == 2) continue;   // the result cells do not react
        // Captures k by value, because the loop variable is gone by the time a press arrives. The
        // shape and the digit on it get the same handler, so a press on either turns the bit over.
        const auto press = [this, k](QObject*, MouseButton, ShiftState, int, int) { Shape1MouseDown(k); };
        cell.Cell->OnMouseDown = press;
        cell.Bit->OnMouseDown = press;
    }
    Label73 = BoldLabel(GroupBox3, "Label73", {16, 64, 92, 18}, QStringLiteral("Number 1:"));
    Label74 = BoldLabel(GroupBox3, "Label74", {16, 144, 92, 18}, QStringLiteral("Number 2:"));
    Label75 = BoldLabel(GroupBox3, "Label75", {16, 280, 92, 18}, QStringLiteral("Result:"));
    Lbl_ErgOben = BoldLabel(GroupBox3, "Lbl_ErgOben", {440, 64, 90, 16});
    Lbl_ErgUnten = BoldLabel(GroupBox3, "Lbl_ErgUnten", {440, 144, 90, 16});
    Lbl_ErgGes = BoldLabel(GroupBox3, "Lbl_ErgGes", {440, 280, 90, 16});
    for (Label* label : {Label73, Label74, Label75, Lbl_ErgOben, Lbl_ErgUnten, Lbl_ErgGes}) {
        label->SetFontColor(clNavy);
        label->OnMouseDown = recompute;
    }

    RadioGroup1 = Make<RadioGroup>(Pan_Oben, "RadioGroup1", {8, 340, 543, 56}, QStringLiteral("Logical connective"));
    RadioGroup1->SetColumns(6);
    // Recompute casts the item index to Connective, so these names must stay in the order of that
    // enumeration.
    for (const char* name : {"AND", "OR", "XOR", "NOR", "NAND", "NOTXOR"})
        RadioGroup1->Items().Add(QString::fromLatin1(name));
    RadioGroup1->SetItemIndex(0);
    // Bound after the start selection, so setting that selection cannot reach this handler.
    RadioGroup1->OnClick = [this](QObject*) { Recompute(); };

    Btn_Fertig = BuildPanelButtons(Pan_Unten, kClientWidth, kCloseButton, kHelpPicture("Image3"), &Image3).front();
    BindCloseButton(Btn_Fertig);
}

void LogicalConnectivesWindow::FormCreate() {
    TopicFrame::FormCreate();
    DrawPicture();
    Recompute();
}

// Clears the global pointer only if it still refers to this window, so that closing one instance
// does not drop another.
void LogicalConnectivesWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    if (gLogicalConnectivesWindow == this) gLogicalConnectivesWindow = nullptr;
}

void LogicalConnectivesWindow::DrawPicture() {
    kv::Canvas& canvas = Image1->Canvas();
    canvas.Brush.SetColor(kFaceColor);
    canvas.FillRect(0, 0, Image1->width(), Image1->height());
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 2;
    // The rules under number 2, and an arrow down from each column to the result.
    canvas.MoveTo(112, 170);
    canvas.LineTo(421, 170);
    canvas.MoveTo(112, 175);
    canvas.LineTo(421, 175);
    // One arrow per column, 40 apart like the cells: x runs from 126 to 406. The shaft ends at y =
    // 210, and the second MoveTo returns to that tip because drawing the left half of the head has
    // moved the pen away.
    for (int k = 0; k < 8; ++k) {
        const int x = 126 + 40 * k;
        canvas.MoveTo(x, 190);
        canvas.LineTo(x, 210);
        canvas.LineTo(x - 5, 201);
        canvas.MoveTo(x, 210);
        canvas.LineTo(x + 5, 201);
    }
    Image1->update();
}

void LogicalConnectivesWindow::Shape1MouseDown(int k) {
    // Indices from 16 up are result cells, whose bits are computed and must not be turned by hand.
    if (k >= 0 && k < 16) ToggleBit(*Bits[static_cast<std::size_t>(k)].Bit);
    Recompute();
}

// Reads both numbers from the captions, combines them column by column and writes the result bits
// and the three values. With 00001100 (12) and 00001010 (10), XOR gives 00000110, so the labels
// show = 12, = 10 and = 6.
void LogicalConnectivesWindow::Recompute() {
    const int chosen = RadioGroup1->ItemIndex();
    // With no item selected the index is -1; that and an index past the last connective fall back
    // to the first one.
    const auto connective = static_cast<Connective>(chosen >= 0 && chosen < kConnectiveCount ? chosen : 0);
    std::array<int, 8> first{}, second{}, result{};
    for (std::size_t k = 0; k < 8; ++k) {
        first[k] = CaptionBit(Bits[k].Bit->Caption());
        // Index k is the same column in all three rows: number 2 lies 8 cells further on and the
        // result 16.
        second[k] = CaptionBit(Bits[k + 8].Bit->Caption());
        result[k] = ConnectiveBit(connective, first[k], second[k]);
        Bits[k + 16].Bit->SetCaption(QString::number(result[k]));
    }
    Lbl_ErgOben->SetCaption(QStringLiteral("= ") + QString::number(BitsValue(first)));
    Lbl_ErgUnten->SetCaption(QStringLiteral("= ") + QString::number(BitsValue(second)));
    Lbl_ErgGes->SetCaption(QStringLiteral("= ") + QString::number(BitsValue(result)));
}

}  // namespace kv
