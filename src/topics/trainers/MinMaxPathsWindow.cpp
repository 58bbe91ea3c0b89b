// "Min-Max-Paths" window: the field, the walk with its optional display of
// the visited path, and the largest and smallest path sums.
#include "topics/trainers/MinMaxPathsWindow.h"

#include <QFont>
#include <QRandomGenerator>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"

namespace kv {

namespace {

constexpr int kClientWidth = 700;
constexpr int kClientHeight = 470;
constexpr int kBottomHeight = 48;
// Edge of a cell in pixels; a field of 13 cells is drawn as a 286 pixel square.
constexpr int kCell = 22;

constexpr TopicFrameValues kValues344{
    .Unit = 344,
    .Caption = u"Min-Max-Paths",
    .HelpContext = 27230,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3",
};

struct Place {
    int size, left, top, width, height;
};
// Picture position inside the group box for each odd grid size. The track bar's range of 4 to 9
// leads to exactly these sizes, 5 to 15; widening that range needs new rows here, since NewGrid
// leaves the geometry as it was when no row matches.
constexpr Place kPlaces[] = {{5, 129, 131, 200, 205},  {7, 105, 107, 250, 255}, {9, 81, 83, 250, 255},
                             {11, 57, 59, 300, 305}, {13, 33, 35, 300, 305}, {15, 13, 15, 345, 350}};

}  // namespace

MinMaxPathsWindow::MinMaxPathsWindow(QWidget* parent) : TopicFrame(parent, kValues344) {
    setObjectName(QStringLiteral("Form344"));
    BuildFrameMenu();

    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kClientHeight - kBottomHeight, kBottomHeight);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 4, 376, 384}, QStringLiteral("Scheme"));
    StringGrid1 = Make<Image>(GroupBox2, "StringGrid1", {33, 35, 300, 305});

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {392, 4, 300, 200}, QStringLiteral("Options"));
    CheckBox1 = Make<CheckBox>(GroupBox1, "CheckBox1", {12, 22, 120, 20}, QStringLiteral("Show paths"));
    // Shares its handler with the stop button; the handler tells them apart by Sender.
    CheckBox1->OnClick = [this](QObject* s) { animatebtnClick(s); };
    animatebtn = Make<Button>(GroupBox1, "animatebtn", {180, 20, 100, 24}, QStringLiteral("St&op"));
    animatebtn->OnClick = [this](QObject* s) { animatebtnClick(s); };
    animatebtn->hide();
    Label2 = Make<Label>(GroupBox1, "Label2", {12, 56, 50, 16}, QStringLiteral("Delay:"));
    Label2->hide();
    ScrollBar1 = Make<ScrollBar>(GroupBox1, "ScrollBar1", {64, 54, 220, 18});
    ScrollBar1->SetVertical(false);
    ScrollBar1->SetParams(50, 0, 200);
    ScrollBar1->hide();
    Label9 = Make<Label>(GroupBox1, "Label9", {12, 88, 270, 16});
    speedbar = Make<TrackBar>(GroupBox1, "speedbar", {12, 108, 270, 30});
    speedbar->SetVertical(false);
    speedbar->SetMin(4);
    speedbar->SetMax(9);
    speedbar->SetPosition(8);
    // Attached after the range and position are set, so those calls cannot reach SpeedbarChange
    // and build a grid while the window is still under construction.
    speedbar->OnChange = [this](QObject* s) { SpeedbarChange(s); };
    BitBtn1 = Make<BitBtn>(GroupBox1, "BitBtn1", {12, 150, 270, 28}, QStringLiteral("& New random board"));
    BitBtn1->OnClick = [this](QObject* s) { BitBtn1Click(s); };

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {392, 210, 300, 178}, QStringLiteral("Results"));
    Label5 = Make<Label>(GroupBox3, "Label5", {12, 24, 90, 16}, QStringLiteral("Tried paths:"));
    Label1 = Make<Label>(GroupBox3, "Label1", {110, 24, 180, 16});
    Label8 = Make<Label>(GroupBox3, "Label8", {12, 56, 90, 16}, QStringLiteral("Max. path:"));
    Label3 = Make<Label>(GroupBox3, "Label3", {12, 76, 280, 32});
    Label3->SetAutoSize(false);
    Label3->SetWordWrap(true);
    Label7 = Make<Label>(GroupBox3, "Label7", {12, 116, 90, 16}, QStringLiteral("Min path:"));
    Label4 = Make<Label>(GroupBox3, "Label4", {12, 136, 280, 32});
    Label4->SetAutoSize(false);
    Label4->SetWordWrap(true);

    Btn_Berechnen = Make<Button>(Pan_Unten, "Btn_Berechnen", {16, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {kClientWidth - 126, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    BindCloseButton(Btn_Fertig);
}

void MinMaxPathsWindow::FormCreate() {
    TopicFrame::FormCreate();
    ClearResults();
    // Matches the track bar's start position, 2 * 8 - 4 = 12; NewGrid raises it to 13.
    GridSize = 12;
    NewGrid();
    Label9->SetCaption(QStringLiteral("Number of grids : ") + IntToStr(2 * speedbar->Position() - 4));
}

// A close request can arrive in the middle of a walk because the hooks process messages. Refusing
// it keeps the window, and with it the Grid and Result the walk refers to, alive until the
// recursion has returned; Btn_BerechnenClick then closes it.
bool MinMaxPathsWindow::FormCloseQuery() {
    if (!Walking) return true;
    closePending_ = true;   // closed once the walk has ended
    return false;
}

void MinMaxPathsWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    SetScreenCursor(CursorShape::Default);
    // Cleared only when it points to this window, so closing one instance does not drop the
    // pointer to another.
    if (gMinMaxPathsWindow == this) gMinMaxPathsWindow = nullptr;
}

void MinMaxPathsWindow::ClearResults() {
    Label1->SetCaption(QString());
    Label3->SetCaption(QString());
    Label4->SetCaption(QString());
}

// Replaces the field and redraws it completely. It must not run during a walk, which holds a
// reference to Grid; the handlers that call it return early while Walking is set.
void MinMaxPathsWindow::NewGrid() {
    if (GridSize % 2 == 0) ++GridSize;
    for (const Place& place : kPlaces) {
        if (place.size == GridSize) StringGrid1->setGeometry(place.left, place.top, place.width, place.height);
    }
    // The upper bound of bounded() is exclusive, so the numbers are 1 to 24. None can be 0, which
    // would read as a cell outside the diamond.
    Grid = NewMinMaxGrid(GridSize, [] { return static_cast<int>(QRandomGenerator::global()->bounded(1, 25)); });
    GridSize = Grid.Size;
    QImage field(GridSize * kCell, GridSize * kCell, QImage::Format_RGB32);
    field.fill(QColor(0xDE, 0xDF, 0xDE));
    StringGrid1->SetPicture(field);
    // The texts must be complete before the drawing loop below, because DrawCell takes its text
    // from this list and not from Grid.
    CellTexts.clear();
    for (int j = 1; j <= GridSize; ++j) {
        for (int i = 1; i <= GridSize; ++i) CellTexts << CellText(Grid.At(i, j));
    }
    for (int j = 1; j <= GridSize; ++j) {
        for (int i = 1; i <= GridSize; ++i) DrawCell(i - 1, j - 1);
    }
    StringGrid1->update();
}

// Takes zero-based positions, while the grid and the walk hooks count from 1, so callers subtract
// 1. The list is stored row by row: with GridSize 13, column 2 of row 1 is entry 15.
void MinMaxPathsWindow::DrawCell(int col, int row) {
    const QString text = CellTexts.value(row * GridSize + col);
    kv::Canvas& canvas = StringGrid1->Canvas();
    const int left = col * kCell, top = row * kCell;
    canvas.Brush.SetColor(HighlightMode ? clBlue : clWhite);
    canvas.FillRect(left, top, left + kCell - 1, top + kCell - 1);
    canvas.Font.Style = fsBold;
    canvas.Font.Color = HighlightMode ? clWhite : clBlack;
    // S and E share the value 999 and differ only by column: S is in the first, E in the last. A
    // text of "00" is a cell outside the diamond and stays blank.
    if (text == QStringLiteral("999")) {
        canvas.TextOut(left + 6, top + 3, col == 0 ? QStringLiteral("S") : QStringLiteral("E"));
    } else if (text != QStringLiteral("00")) {
        canvas.TextOut(left + 3, top + 3, text);
    }
}

void MinMaxPathsWindow::ShowPaths() {
    Label3->SetCaption(PathText(Result.MaxPath, GridSize));
    const QString minimum = PathText(Result.MinPath, GridSize);
    // A minimum not found yet still consists of 999 in each place. Real numbers end at 24, so this
    // prefix cannot belong to a walked path.
    if (!minimum.trimmed().startsWith(QStringLiteral("999 999"))) Label4->SetCaption(minimum);
    ProcessMessages();
}

void MinMaxPathsWindow::Btn_BerechnenClick(QObject*) {
    // The walk runs inside this handler and processes messages, so a second click can arrive
    // before the first has finished. Without this guard it would start a nested walk that resets
    // the same Result.
    if (Walking) return;
    Walking = true;
    SetScreenCursor(CursorShape::HourGlass);
    ClearResults();
    MinMaxWalkHooks hooks;
    // Read afresh at each query, so the check box and the stop button take effect in the middle of
    // a walk.
    hooks.Animating = [this] { return AnimatePaths; };
    hooks.Enter = [this](int col, int row) {
        HighlightMode = true;
        DrawCell(col - 1, row - 1);
        // repaint() draws at once; update() would only queue the drawing, and the highlight would
        // not show before the pause.
        StringGrid1->repaint();
        Sleep(ScrollBar1->Position());
    };
    hooks.Leave = [this](int col, int row) {
        HighlightMode = false;
        DrawCell(col - 1, row - 1);
        StringGrid1->repaint();
        Sleep(ScrollBar1->Position());
        // Lets clicks on the stop button, changes of the delay and close requests through between
        // steps.
        ProcessMessages();
    };
    hooks.Progress = [this](std::int64_t paths) {
        Label1->SetCaption(IntToStr(paths));
        ProcessMessages();
    };
    hooks.BestChanged = [this] { ShowPaths(); };
    WalkMinMaxPaths(Grid, Result, hooks);
    SetScreenCursor(CursorShape::Default);
    // Progress reports only multiples of 1000 when nothing is animated. A field of 13 has 73789
    // paths, so the label would otherwise stay at 73000.
    Label1->SetCaption(IntToStr(Result.PathCount));
    ShowPaths();
    // Must be reset before Close() below, or FormCloseQuery would refuse the close again.
    Walking = false;
    AnimatePaths = CheckBox1->Checked();   // the next walk as the check box says
    if (closePending_) {
        closePending_ = false;
        Close();
    }
}

void MinMaxPathsWindow::BitBtn1Click(QObject*) {
    if (Walking) return;
    ClearResults();
    // May be even; NewGrid makes it odd, so position 4 gives 4 and then a field of 5.
    GridSize = 2 * speedbar->Position() - 4;
    NewGrid();
}

void MinMaxPathsWindow::SpeedbarChange(QObject*) {
    // A move during a walk leaves the field alone; the new position is read when the next board is
    // made.
    if (Walking) return;
    if (CheckBox1->Checked()) CheckBox1->SetChecked(false);
    ClearResults();
    GridSize = 2 * speedbar->Position() - 4;
    NewGrid();
    Label9->SetCaption(QStringLiteral("Number of grids : ") + IntToStr(2 * speedbar->Position() - 4));
}

void MinMaxPathsWindow::animatebtnClick(QObject* Sender) {
    // "Show paths" animates every walk while it is checked; "Stop" ends the
    // animation of the running walk, which then finishes at full speed.
    if (Sender == animatebtn) {
        // The check box stays checked, so the delay controls remain visible and Btn_BerechnenClick
        // turns the animation on again for the next walk.
        AnimatePaths = false;
    } else {
        AnimatePaths = CheckBox1->Checked();
        if (AnimatePaths) animatebtn->SetCaption(QStringLiteral("Stop"));
    }
    const bool shown = CheckBox1->Checked();
    animatebtn->setVisible(shown);
    Label2->setVisible(shown);
    ScrollBar1->setVisible(shown);
    ProcessMessages();
}

}  // namespace kv
