// "Chinese Solitaire" window: the board picture, the seven start layouts, the
// delay of the replay, the move list, and the search with its replay. While a
// search or replay runs, the window's commands only ask it to stop; what they
// stand for runs once it has returned.
#include "topics/trainers/PegSolitaireWindow.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <QWidget>

#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"

namespace kv {

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 430;
constexpr int kBottomHeight = 48;
constexpr int kImageSize = 300;
constexpr int kMessageNoMoreMoves = 236;

constexpr TopicFrameValues kValues345{
    .Unit = 345,
    .Caption = u"Chinese Solitaire",
    .HelpContext = 27210,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4",
};

// Turns 49 digits, row by row, into cells. The digits are the values of Hole, Peg and NoHole, so
// '1' - '0' gives Peg. The string must hold at least 49 characters.
constexpr PegLayout Layout(const char* rows) {
    PegLayout layout{};
    for (std::size_t i = 0; i < layout.size(); ++i) layout[i] = static_cast<std::uint8_t>(rows[i] - '0');
    return layout;
}

constexpr PegLayout kLayouts[] = {
    Layout("2200022" "2201022" "0011100" "0001000" "0001000" "2200022" "2200022"),   // Cross
    Layout("2200022" "2201022" "0001000" "0111110" "0001000" "2201022" "2200022"),   // Plus
    Layout("2211122" "2211122" "0011100" "0010100" "0000000" "2200022" "2200022"),   // Fireplace
    Layout("2201022" "2211122" "0111110" "0001000" "0001000" "2211122" "2211122"),   // Up arrow
    Layout("2201022" "2211122" "0111110" "1110111" "0111110" "2211122" "2201022"),   // Diamond
    Layout("2200022" "2201022" "0011100" "0111110" "1111111" "2200022" "2200022"),   // Pyramid
    Layout("2211122" "2211122" "1111111" "1110111" "1111111" "2211122" "2211122"),   // Solitaire
};
constexpr const char* kLayoutNames[] = {"Cross", "Plus", "Fireplace", "Up arrow", "Diamond", "Pyramid", "Solitaire"};

// Relies on TargetPegs 1 and CentreRule as NewBoard sets them: a single peg earns the
// congratulations only in the centre cell and gets the last text elsewhere.
QString Verdict(const TBoard& board) {
    if (board.PegsLeft >= 4) return QStringLiteral(" Very bad !");
    if (board.PegsLeft >= 2) return QStringLiteral(" Not bad !");
    return board.GoalReached() ? QStringLiteral("Congratulations !") : QStringLiteral(" Almost made it !");
}

}  // namespace

const PegLayout& SolitaireLayout(int index) {
    const int last = static_cast<int>(std::size(kLayouts)) - 1;
    // Clamping keeps the lookup in range: an index of -1 gives Cross, an index of 7 gives
    // Solitaire.
    return kLayouts[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

PegSolitaireWindow::PegSolitaireWindow(QWidget* parent) : TopicFrame(parent, kValues345) {
    setObjectName(QStringLiteral("Form345"));
    BuildFrameMenu();

    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kClientHeight - kBottomHeight, kBottomHeight);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, 332, 336}, QStringLiteral("Graph"));
    Image1 = Make<Image>(GroupBox1, "Image1", {16, 24, kImageSize, kImageSize});
    Image1->setCursor(Qt::OpenHandCursor);
    Image1->OnMouseDown = [this](QObject*, MouseButton button, ShiftState, int x, int y) {
        if (button == MouseButton::Left) Image1StartDrag(x, y);
    };
    Image1->OnMouseMove = [this](QObject*, ShiftState, int x, int y) {
        if (!dragging_) return;
        // The signs are tested before dividing, since integer division cuts toward zero: x = -5
        // with 42-pixel cells would give column 0.
        const bool accepted = x >= 0 && y >= 0 && AcceptsDrop(x / CellWidth, y / CellHeight);
        Image1->setCursor(accepted ? Qt::ClosedHandCursor : Qt::ForbiddenCursor);
    };
    Image1->OnMouseUp = [this](QObject*, MouseButton button, ShiftState, int x, int y) {
        if (button == MouseButton::Left) Image1DragDrop(x, y);
    };

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {348, 4, 284, 112}, QStringLiteral("Selection"));
    Boardgrp = Make<RadioGroup>(GroupBox2, "Boardgrp", {8, 18, 268, 88}, QStringLiteral("Board"));
    Boardgrp->SetColumns(2);
    for (const char* name : kLayoutNames) Boardgrp->Items().Add(QString::fromLatin1(name));
    Boardgrp->SetItemIndex(0);
    Boardgrp->OnClick = [this](QObject* s) { BoardgrpClick(s); };

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {348, 120, 284, 52}, QStringLiteral("Options"));
    Label2 = Make<Label>(GroupBox3, "Label2", {10, 24, 50, 16}, QStringLiteral("Delay:"));
    ScrollBar1 = Make<ScrollBar>(GroupBox3, "ScrollBar1", {64, 22, 208, 18});
    ScrollBar1->SetVertical(false);
    ScrollBar1->SetParams(150, 0, 200);

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {348, 176, 284, 164}, QStringLiteral("Results"));
    ListBox1 = Make<ListBox>(GroupBox4, "ListBox1", {8, 18, 268, 116});
    Label1 = Make<Label>(GroupBox4, "Label1", {8, 140, 268, 16}, QStringLiteral("         "));

    SolveBtn = Make<Button>(Pan_Unten, "SolveBtn", {16, 10, 110, 28}, QStringLiteral("&Auto-solve"));
    SolveBtn->OnClick = [this](QObject* s) { SolveBtnClick(s); };
    ResetBtn = Make<Button>(Pan_Unten, "ResetBtn", {136, 10, 110, 28}, QStringLiteral("&New start"));
    ResetBtn->OnClick = [this](QObject* s) { ResetBtnClick(s); };
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {kClientWidth - 126, 10, 110, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrCancel);
    BindCloseButton(Btn_Fertig);
}

PegSolitaireWindow::~PegSolitaireWindow() = default;

void PegSolitaireWindow::FormCreate() {
    opening_ = true;
    TopicFrame::FormCreate();
    Image1->setGeometry(16, 24, kImageSize, kImageSize);
    NewBoard();
    CellWidth = Image1->width() / 7;
    CellHeight = Image1->height() / 7;
    RunState = 0;
    BoardgrpClick(nullptr);
    opening_ = false;
}

// Refuses the close while a search or replay is on the stack, because that code still uses the
// window and the board. RunSearch calls Close again when it has finished, and by then RunState is
// 0.
bool PegSolitaireWindow::FormCloseQuery() {
    if (RunState == 0) return true;
    // The board is busy: ask it to stop and close once it has returned.
    if (CurrentBoard) CurrentBoard->StopRequested = true;
    pending_ = Pending::Close;
    return false;
}

void PegSolitaireWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    SetScreenCursor(CursorShape::Default);
    if (gPegSolitaireWindow == this) gPegSolitaireWindow = nullptr;
}

// Reads the file anew on each call and keeps the result in picture_, from which PaintHoleCell cuts
// its background. After a failure picture_ is empty, and the callers give up before they paint.
bool PegSolitaireWindow::LoadPicture() {
    // Read through the bitmap reader, which takes only a plain file within
    // the picture limits: a pipe in the picture's place is refused unopened.
    const QString path = ProgramFolder + QStringLiteral("/Examples/Solitaire.bmp");
    Bitmap picture;
    try {
        picture.LoadFromFile(path);
    } catch (const InOutError& failure) {
        picture_ = QImage();
        if (!opening_ || !pictureFailureTold_) ShowMessage(failure.Message());
        pictureFailureTold_ = true;
        return false;
    }
    picture_ = picture.Image().convertToFormat(QImage::Format_RGB32);
    return true;
}

// Replaces the board, which destroys the old one, so it must not run while FindSolution of the old
// board is on the stack; the command handlers see to this by testing RunState. The new TBoard
// starts with StopRequested set, no moves and a count of 0.
void PegSolitaireWindow::NewBoard() {
    CurrentBoard = std::make_unique<TBoard>();
    CurrentBoard->OnProgress = [this] { ShowTriedMoves(); };
    CurrentBoard->ProcessMessages = [] { ProcessMessages(); };
    CurrentBoard->TargetPegs = 1;
    CurrentBoard->CentreRule = true;
    // The further right the bar stands, the shorter the delay: position 150 of 200 gives 50 ms a
    // step. The bar is read only here, so a change takes effect with the next new board.
    StepDelay = ScrollBar1->Max() - ScrollBar1->Position();
    CurrentBoard->LoadLayout(SolitaireLayout(Boardgrp->ItemIndex()));
    if (LoadPicture()) PaintBoard();
}

void PegSolitaireWindow::PaintHoleCell(int col, int row) {
    kv::Canvas& canvas = Image1->Canvas();
    const int left = col * CellWidth, top = row * CellHeight;
    canvas.Brush.SetColor(clBtnFace);
    canvas.Pen = CanvasPen{};
    canvas.Rectangle(left, top, left + CellWidth, top + CellHeight);
    canvas.Draw(left + 1, top + 1, picture_.copy(0, 0, CellWidth - 2, CellHeight - 2));
    if (CurrentBoard->At(col + 2, row + 2) == Hole) {
        canvas.Brush.SetColor(clBlack);
        canvas.Ellipse(left + 8, top + 8, left + CellWidth - 8, top + CellHeight - 8);
    }
}

// A peg is drawn over whatever the cell shows, without a background, which is why PaintBoard calls
// PaintHoleCell first. The peg is inset by 4 pixels and the hole by 8, so in a 42-pixel cell the
// peg, 34 wide, covers a hole 26 wide.
void PegSolitaireWindow::PaintCell(int col, int row) {
    const std::uint8_t cell = CurrentBoard->At(col + 2, row + 2);
    if (cell == Peg) {
        kv::Canvas& canvas = Image1->Canvas();
        const int left = col * CellWidth, top = row * CellHeight;
        canvas.Brush.SetColor(clRed);
        canvas.Pen = CanvasPen{};
        canvas.Ellipse(left + 4, top + 4, left + CellWidth - 4, top + CellHeight - 4);
    } else {
        PaintHoleCell(col, row);
    }
    Image1->update();
}

void PegSolitaireWindow::PaintBoard() {
    // The image is cut down to a whole number of cells: 300 / 7 gives 42, so it shrinks to 294,
    // and later calls get 42 again.
    CellWidth = Image1->width() / 7;
    CellHeight = Image1->height() / 7;
    QImage board(7 * CellWidth, 7 * CellHeight, QImage::Format_RGB32);
    board.fill(Qt::white);
    Image1->SetPicture(board);
    Image1->resize(7 * CellWidth, 7 * CellHeight);
    for (int col = 0; col < 7; ++col) {
        for (int row = 0; row < 7; ++row) {
            PaintHoleCell(col, row);
            if (CurrentBoard->At(col + 2, row + 2) == Peg) PaintCell(col, row);
        }
    }
    Image1->update();
    ProcessMessages();
}

// Shifts grid coordinates 2..8 to 1..7 for display, so the centre (5, 5) reads (4,4). Both callers
// number the moves from 0.
QString PegSolitaireWindow::MoveLine(int n, const TPegMove& move) const {
    return QStringLiteral("Move %1 from (%2,%3) to (%4,%5)")
        .arg(n)
        .arg(move.FromX - 1)
        .arg(move.FromY - 1)
        .arg(move.ToX - 1)
        .arg(move.ToY - 1);
}

void PegSolitaireWindow::ShowTriedMoves() {
    Label1->SetCaption(QStringLiteral("Tried moves: ") + IntToStr(CurrentBoard->TriedMoves));
}

void PegSolitaireWindow::BoardgrpClick(QObject*) {
    if (RunState != 0) {
        // The click arrives while the search or replay is still on the stack, so the board must
        // not be replaced here. RunPending calls this handler again once that work has returned.
        CurrentBoard->StopRequested = true;
        pending_ = Pending::Layout;
        return;
    }
    ListBox1->Clear();
    NewBoard();
}

void PegSolitaireWindow::ResetBtnClick(QObject*) {
    if (RunState != 0) {
        CurrentBoard->StopRequested = true;
        pending_ = Pending::NewStart;
        return;
    }
    RunState = 0;
    SolveBtn->SetCaption(QStringLiteral("Solve"));
    NewBoard();
    Label1->SetCaption(QString());
    ListBox1->Clear();
}

void PegSolitaireWindow::RunPending() {
    // A close waits for the end of RunSearch; a new start or another layout
    // runs now, and the search finishes its listing on the new board.
    if (pending_ != Pending::NewStart && pending_ != Pending::Layout) return;
    // The request is taken out and RunState set to 0 before the handler is called; otherwise the
    // handler would find the window busy and file the request again.
    const Pending pending = std::exchange(pending_, Pending::None);
    RunState = 0;
    if (pending == Pending::NewStart) ResetBtnClick(nullptr);
    else BoardgrpClick(nullptr);
}

void PegSolitaireWindow::SolveBtnClick(QObject*) {
    if (RunState != 0) {
        CurrentBoard->StopRequested = true;
        return;
    }
    // After a replay the cells are back at the start but PegsLeft is still 1, so a solved board is
    // replaced here. In other cases the search goes on from the current position, and jumps
    // already dragged stay at the head of MoveList.
    if (CurrentBoard->PegsLeft <= 1) NewBoard();
    // With the flag still set, as it is on a new board, FindSolution would return at once.
    CurrentBoard->StopRequested = false;
    ListBox1->Clear();
    CurrentBoard->TargetPegs = 1;
    CurrentBoard->CentreRule = true;
    RunSearch();
}

// Runs search, listing and replay in one call and serves a request that came in meanwhile: a new
// start or layout right after the stage it stopped, a close at the very end.
void PegSolitaireWindow::RunSearch() {
    RunState = 1;
    SolveBtn->SetCaption(QStringLiteral("Stop"));
    SetScreenCursor(CursorShape::HourGlass);
    const bool found = CurrentBoard->FindSolution();
    SetScreenCursor(CursorShape::Default);
    RunPending();
    // FindSolution also gives true when it was stopped, so found alone is not enough. If
    // RunPending has just made a new board, its StopRequested is true from the start, which skips
    // the listing and the replay.
    if (!found || CurrentBoard->StopRequested) {
        ListBox1->Items().Add(QStringLiteral("No solution found"));
    } else {
        ListBox1->Clear();
        int n = 0;
        for (const TPegMove& move : CurrentBoard->MoveList) ListBox1->Items().Add(MoveLine(n++, move));
        RunState = 0;
        ReplayBtnClick(nullptr);
        RunPending();
    }
    ShowTriedMoves();
    RunState = 0;
    SolveBtn->SetCaption(QStringLiteral("Solve"));
    // The close comes last, when RunState is 0, so that FormCloseQuery lets it through.
    if (pending_ == Pending::Close) {
        pending_ = Pending::None;
        Close();
    }
}

void PegSolitaireWindow::ReplayBtnClick(QObject*) {
    if (RunState == 2 || CurrentBoard->MoveList.empty()) return;
    RunState = 2;
    if (!LoadPicture()) {
        RunState = 0;
        return;
    }
    RewindMoves();
    // RewindMoves handles messages, so a close, new start or layout may have been asked for by
    // now. It waits in pending_ and keeps the loop from playing any jump; without one the flag is
    // cleared for the replay.
    CurrentBoard->StopRequested = pending_ != Pending::None;
    SolveBtn->SetCaption(QStringLiteral("Stop"));
    ProcessMessages();
    const std::vector<TPegMove> moves = CurrentBoard->MoveList;
    for (const TPegMove& move : moves) {
        if (CurrentBoard->StopRequested) break;
        AnimateJump(move);
    }
    RunState = 0;
    SolveBtn->SetCaption(QStringLiteral("Solve"));
}

// Puts cells and picture back to the start layout by undoing the moves from last to first; the
// order matters because a later jump may have used a cell of an earlier one. MoveList and PegsLeft
// stay as they are, so the same list can then be replayed.
void PegSolitaireWindow::RewindMoves() {
    for (int col = 0; col < 7; ++col) {
        for (int row = 0; row < 7; ++row) {
            PaintCell(col, row);
            ProcessMessages();
        }
    }
    TBoard& board = *CurrentBoard;
    for (auto it = board.MoveList.rbegin(); it != board.MoveList.rend(); ++it) {
        const int overX = (it->FromX + it->ToX) / 2, overY = (it->FromY + it->ToY) / 2;
        board.Set(it->FromX, it->FromY, Peg);
        board.Set(it->ToX, it->ToY, Hole);
        board.Set(overX, overY, Peg);
        PaintCell(it->FromX - 2, it->FromY - 2);
        PaintCell(it->ToX - 2, it->ToY - 2);
        PaintCell(overX - 2, overY - 2);
        ProcessMessages();
    }
    Sleep(1000);
}

// Shows one jump as a moving disc and changes only the picture: the cells keep the start position
// throughout the replay.
void PegSolitaireWindow::AnimateJump(const TPegMove& move) {
    const int c0 = move.FromX - 2, r0 = move.FromY - 2, c1 = move.ToX - 2, r1 = move.ToY - 2;
    const int dx = (c1 - c0) * CellWidth, dy = (r1 - r0) * CellHeight;
    // The from-cell as an empty hole: the cells still hold the start position.
    const auto paintEmpty = [this](int col, int row) {
        const std::uint8_t kept = CurrentBoard->At(col + 2, row + 2);
        // PaintHoleCell goes by the cell's value, so Hole is put in for the call and the kept
        // value is restored afterwards.
        CurrentBoard->Set(col + 2, row + 2, Hole);
        PaintHoleCell(col, row);
        CurrentBoard->Set(col + 2, row + 2, kept);
        Image1->update();
    };
    paintEmpty(c0, r0);
    // The disc lies in the group box beside the image, hence the image's offset in its position.
    // It is raised to the front and deleted below, whether or not the jump was stopped.
    Shape* circle = Make<Shape>(GroupBox1, "JumpingPeg",
                                {Image1->x() + 4 + c0 * CellWidth, Image1->y() + 4 + r0 * CellHeight, CellWidth - 8,
                                 CellHeight - 8});
    circle->SetKind(ShapeType::Circle);
    circle->SetBrushColor(clRed);
    circle->raise();
    const int hop = CellWidth / 8;
    bool stopped = false;
    // A jump spans two cells, 84 pixels at 42 a cell, so twelve steps of 7 land exactly. Steps 1
    // to 4 lift the disc by 42 / 8 = 5 pixels each and steps 9 to 12 bring it back; a vertical
    // jump bows to the right instead.
    for (int step = 1; step <= 12; ++step) {
        int x = circle->x(), y = circle->y();
        if (dy == 0) {
            x += dx / 12;
            if (step <= 4) y -= hop;
            if (step >= 9) y += hop;
        } else {
            y += dy / 12;
            if (step <= 4) x += hop;
            if (step >= 9) x -= hop;
        }
        circle->move(x, y);
        GroupBox1->repaint();
        if (CurrentBoard->StopRequested) {
            stopped = true;
            break;
        }
        Sleep(StepDelay);
    }
    if (!stopped) {
        paintEmpty((move.FromX + move.ToX) / 2 - 2, (move.FromY + move.ToY) / 2 - 2);
        kv::Canvas& canvas = Image1->Canvas();
        canvas.Brush.SetColor(clRed);
        canvas.Pen = CanvasPen{};
        // Drawn directly, with PaintCell's inset, since PaintCell would go by the cells, which
        // still hold the start position.
        canvas.Ellipse(c1 * CellWidth + 4, r1 * CellHeight + 4, (c1 + 1) * CellWidth - 4, (r1 + 1) * CellHeight - 4);
        Image1->update();
    }
    delete circle;
    ProcessMessages();
    Sleep(4 * StepDelay);
}

bool PegSolitaireWindow::AcceptsDrop(int col, int row) const {
    if (RunState != 0 || !CurrentBoard) return false;
    // DragCol and DragRow are -1 until the first press, and a press or release may lie beyond the
    // last cell.
    if (DragCol < 0 || DragCol > 6 || DragRow < 0 || DragRow > 6 || col < 0 || col > 6 || row < 0 || row > 6)
        return false;
    const TBoard& board = *CurrentBoard;
    if (board.At(DragCol + 2, DragRow + 2) != Peg || board.At(col + 2, row + 2) != Hole) return false;
    const bool vertical = col == DragCol && std::abs(row - DragRow) == 2;
    const bool horizontal = row == DragRow && std::abs(col - DragCol) == 2;
    if (!vertical && !horizontal) return false;
    // The jumped cell is the midpoint, shifted to the grid: a drag from column 2 to column 4 tests
    // grid column (2 + 4) / 2 + 2 = 5.
    return board.At((DragCol + col) / 2 + 2, (DragRow + row) / 2 + 2) == Peg;
}

void PegSolitaireWindow::Image1StartDrag(int x, int y) {
    DragCol = x / CellWidth;
    DragRow = y / CellHeight;
    dragging_ = true;
}

void PegSolitaireWindow::Image1DragDrop(int x, int y) {
    if (!dragging_) return;
    dragging_ = false;
    Image1->setCursor(Qt::OpenHandCursor);
    if (x < 0 || y < 0) return;
    const int col = x / CellWidth, row = y / CellHeight;
    if (!AcceptsDrop(col, row)) return;
    // The picture is read before the jump is made, so a failure leaves the board and the move list
    // unchanged.
    if (!LoadPicture()) return;
    const PegCell from{DragCol + 2, DragRow + 2}, over{(DragCol + col) / 2 + 2, (DragRow + row) / 2 + 2},
        to{col + 2, row + 2};
    CurrentBoard->MakeMove(from, over, to);
    PaintCell(col, row);
    PaintCell(DragCol, DragRow);
    PaintCell(over.X - 2, over.Y - 2);
    // The count before adding is the new line's number, 0 for the first, which matches the
    // numbering in RunSearch.
    ListBox1->Items().Add(MoveLine(ListBox1->Items().Count(), CurrentBoard->MoveList.back()));
    if (CurrentBoard->CanMove()) return;
    const int left = CurrentBoard->PegsLeft;
    ShowCatalogueMessage(kMessageNoMoreMoves,
                         {IntToStr(left), left == 1 ? QStringLiteral("stone") : QStringLiteral("stones"),
                          Verdict(*CurrentBoard)},
                         MsgDlgType::Information);
}

}  // namespace kv
