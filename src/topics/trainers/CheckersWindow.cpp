// "Checker board" window: the board picture, the state line, the level, and
// the turns of the user (dragging a piece) and of the computer (on the next
// tick of the timer).
#include "topics/trainers/CheckersWindow.h"

#include <QDateTime>
#include <QPainter>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/Clock.h"
#include "platform/base/MessageBox.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"

namespace kv {

namespace {

constexpr int kClientWidth = 620;
constexpr int kClientHeight = 470;
constexpr int kBottomHeight = 48;
// Side in pixels of a square and of its picture; the ellipses in PiecePicture are laid out for it.
// Eight squares give the 376 pixel board, and the mouse handlers divide by the same size to find a
// square.
constexpr int kPiece = 47;

constexpr TopicFrameValues kValues346{
    .Unit = 346,
    .Caption = u"Checker board",
    .HelpContext = 27220,
    .LayoutMode = 0,
    .LayoutShift = 0,
    .LayoutExtra = 0,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Groupbox5",
};

// A piece's picture: a disc (two stacked for a king) on black.
QImage PiecePicture(QColor colour, bool king) {
    QImage picture(kPiece, kPiece, QImage::Format_RGB32);
    // Black is both the colour of a dark square and the key by which CheckerBoardDragOver makes
    // the surround of a dragged piece transparent.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(150), 2));
    painter.setBrush(colour);
    if (king) {
        painter.drawEllipse(QRectF(6, 14, 35, 28));
        painter.drawEllipse(QRectF(6, 5, 35, 28));
    } else {
        painter.drawEllipse(QRectF(5, 5, 37, 37));
    }
    return picture;
}

}  // namespace

CheckersWindow::CheckersWindow(QWidget* parent) : TopicFrame(parent, kValues346) {
    setObjectName(QStringLiteral("Form346"));
    BuildFrameMenu();

    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kClientHeight - kBottomHeight, kBottomHeight);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 4, 408, 410}, QStringLiteral("Checker board"));
    CheckerBoard = Make<Image>(GroupBox3, "CheckerBoard", {15, 20, 8 * kPiece, 8 * kPiece});
    CheckerBoard->setCursor(Qt::PointingHandCursor);
    // Press, move and release make up the drag. dragging_ joins them, so a release that follows no
    // press on a user's piece is ignored.
    CheckerBoard->OnMouseDown = [this](QObject*, MouseButton button, ShiftState, int x, int y) {
        if (button == MouseButton::Left) CheckerBoardMouseDown(x, y);
    };
    CheckerBoard->OnMouseMove = [this](QObject*, ShiftState, int x, int y) {
        if (dragging_) CheckerBoardDragOver(x, y);
    };
    CheckerBoard->OnMouseUp = [this](QObject*, MouseButton button, ShiftState, int x, int y) {
        if (button == MouseButton::Left && dragging_) CheckerBoardEndDrag(x, y);
    };

    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {424, 4, 188, 60}, QStringLiteral("State"));
    StaticText1 = Make<Label>(GroupBox4, "StaticText1", {10, 26, 170, 18});
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {424, 70, 188, 80}, QStringLiteral("Kind"));
    rbtnEasy = Make<RadioButton>(GroupBox5, "rbtnEasy", {12, 24, 100, 20}, QStringLiteral("Easy"));
    rbtnHard = Make<RadioButton>(GroupBox5, "rbtnHard", {12, 48, 100, 20}, QStringLiteral("Hard"));
    // The level is preselected before the OnClick handlers are set, so this cannot start a game
    // while the pictures and Random are still missing.
    rbtnHard->SetChecked(true);
    rbtnEasy->OnClick = [this](QObject*) { NewGame(); };
    rbtnHard->OnClick = [this](QObject*) { NewGame(); };

    Button1 = Make<Button>(Pan_Unten, "Button1", {16, 10, 110, 28}, QStringLiteral("St&art"));
    Button1->OnClick = [this](QObject*) { NewGame(); };
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {kClientWidth - 126, 10, 110, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrCancel);
    BindCloseButton(Btn_Fertig);

    Timer1 = Make<Timer>(this, "Timer1");
    Timer1->SetInterval(1000);
    Timer1->OnTimer = [this](QObject*) { Timer1Timer(); };

    using enum CheckerPiece;
    // The array is indexed by the enum value, so a new kind of piece needs its own slot; the slot
    // of Empty holds no picture. The pieces named Blue are painted magenta.
    pictures_[static_cast<int>(Blue)] = PiecePicture(Qt::magenta, false);
    pictures_[static_cast<int>(BlueDouble)] = PiecePicture(Qt::magenta, true);
    pictures_[static_cast<int>(Red)] = PiecePicture(Qt::red, false);
    pictures_[static_cast<int>(RedDouble)] = PiecePicture(Qt::red, true);
    generator_.seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    // count must be at least 1, because 0 to -1 is no valid range for the distribution; UpdateGame
    // asks only about lists that are not empty.
    Random = [this](int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator_); };
}

void CheckersWindow::FormCreate() {
    TopicFrame::FormCreate();
    PlayerWins = ComputerWins = 0;
    SquareWidth = SquareHeight = kPiece;
    CheckerBoard->setGeometry(15, 20, 8 * SquareWidth, 8 * SquareHeight);
    CheckerBoard->SetPicture(QImage(8 * SquareWidth, 8 * SquareHeight, QImage::Format_RGB32));
    NewGame();
}

// The timer stops first, so that no further tick plays a move in a window that is going away.
void CheckersWindow::FormClose(CloseAction& action) {
    Timer1->SetEnabled(false);
    TopicFrame::FormClose(action);
    if (gCheckersWindow == this) gCheckersWindow = nullptr;
}

const QImage& CheckersWindow::PictureOf(CheckerPiece piece) const { return pictures_[static_cast<int>(piece)]; }

// The user has the first turn. UpdateGame must run here because CheckerBoardEndDrag accepts a drop
// only if it is in the lists of moves and jumps.
void CheckersWindow::NewGame() {
    ComputerToMove = false;
    InJumpSequence = false;
    dragging_ = false;
    Board.StartPosition();
    Timer1->SetEnabled(true);
    UpdateGame();
    DrawBoard();
}

void CheckersWindow::DrawSquare(int col, int row) {
    kv::Canvas& canvas = CheckerBoard->Canvas();
    const TColor colour = CheckerBoardModel::IsDark(col, row) ? clBlack : clWhite;
    canvas.Brush.SetColor(colour);
    canvas.Pen.Color = colour;
    canvas.Rectangle(col * SquareWidth, row * SquareHeight, (col + 1) * SquareWidth, (row + 1) * SquareHeight);
    // Drawing changes the board as well: a man on his far row becomes a king here, before the
    // piece is read for its picture. Leaving out a redraw after a move would therefore also leave
    // out the crowning.
    Board.Crown(col, row);
    const CheckerPiece piece = Board.At(col, row);
    if (piece != CheckerPiece::Empty) canvas.Draw(col * SquareWidth, row * SquareHeight, PictureOf(piece));
}

void CheckersWindow::DrawBoard() {
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) DrawSquare(col, row);
    }
    // Kept as the background from which CheckerBoardDragOver builds its picture.
    board_ = CheckerBoard->Picture();
    CheckerBoard->update();
}

// On the user's turn this just lists what may be played and reports a loss if there is nothing. On
// the computer's turn it chooses and plays a complete turn, blocking until the animation and all
// follow-up jumps are done.
void CheckersWindow::UpdateGame() {
    Board.Moves.clear();
    Board.Jumps.clear();
    if (!ComputerToMove) {
        StaticText1->SetCaption(QStringLiteral("Your Turn !"));
        Board.ListMoves(true);
        if (Board.Moves.empty() && Board.Jumps.empty()) {
            ShowMessage(EasyLevel ? QStringLiteral("You lost at level Easy...Moron!")
                                  : QStringLiteral("Good game but you lost!"));
            ++ComputerWins;
        }
        if (!Board.Jumps.empty()) StaticText1->SetCaption(QStringLiteral("You have to make a jump !"));
        return;
    }
    StaticText1->SetCaption(QStringLiteral("I think ..."));
    // Off while the computer plays, so that no tick can start another turn during the animation or
    // a message; the end of the method switches it on again.
    Timer1->SetEnabled(false);
    Board.ListMoves(false);
    if (!Board.Jumps.empty()) {
        const int index = EasyLevel ? Random(static_cast<int>(Board.Jumps.size())) : Board.FindBestJump(Random);
        // A copy, because the loop below clears Jumps while this jump's target is still needed.
        TCheckerJump jump = Board.Jumps[static_cast<std::size_t>(index)];
        ComputerToMove = false;
        AniMove(jump.ToCol, jump.ToRow, jump.FromCol, jump.FromRow, jump.Piece);
        Board.Set(jump.CapturedCol, jump.CapturedRow, CheckerPiece::Empty);
        DrawBoard();
        // The same piece jumps on while it can; a man crowned on row 7 by
        // the drawing goes on as a king.
        for (;;) {
            // Emptied first, so that front() is a jump from the square just reached and not one
            // left from the earlier listing. Follow-up jumps take the first entry at both levels.
            Board.Jumps.clear();
            Sleep(500);
            if (!Board.CheckForMoreJumps(jump.ToCol, jump.ToRow)) break;
            jump = Board.Jumps.front();
            AniMove(jump.ToCol, jump.ToRow, jump.FromCol, jump.FromRow, jump.Piece);
            Board.Set(jump.CapturedCol, jump.CapturedRow, CheckerPiece::Empty);
            DrawBoard();
        }
    } else if (!Board.Moves.empty()) {
        const int index = EasyLevel ? Random(static_cast<int>(Board.Moves.size()))
                                    : Board.FindBestMove(LastDropCol, LastDropRow, Random);
        const TCheckerMove move = Board.Moves[static_cast<std::size_t>(index)];
        ComputerToMove = false;
        AniMove(move.ToCol, move.ToRow, move.FromCol, move.FromRow, move.Piece);
    } else {
        Timer1->SetEnabled(false);
        ShowMessage(EasyLevel ? QStringLiteral("You got lucky, now try level hard") : QStringLiteral("Very good !"));
        ++PlayerWins;
    }
    Timer1->SetEnabled(true);
}

// Shows the piece on its target, back on its start and on the target again, 400 ms for each of the
// first two. A captured piece stays on the board; the caller removes it.
void CheckersWindow::AniMove(int toCol, int toRow, int fromCol, int fromRow, CheckerPiece piece) {
    // The piece blinks between its squares before it stays on the target.
    Board.Set(toCol, toRow, piece);
    Board.Set(fromCol, fromRow, CheckerPiece::Empty);
    DrawBoard();
    // DrawBoard only schedules a paint, which would wait until after the Sleep; repaint shows the
    // position at once.
    CheckerBoard->repaint();
    Sleep(400);
    // The blinking alters the real board. A man crowned by the first drawing goes back as the man
    // he was, since piece is unchanged, and the last drawing crowns him again.
    Board.Set(toCol, toRow, CheckerPiece::Empty);
    Board.Set(fromCol, fromRow, piece);
    DrawBoard();
    CheckerBoard->repaint();
    Sleep(400);
    Board.Set(toCol, toRow, piece);
    Board.Set(fromCol, fromRow, CheckerPiece::Empty);
    ComputerToMove = false;
    DrawBoard();
    CheckerBoard->repaint();
}

void CheckersWindow::CheckerBoardMouseDown(int x, int y) {
    const int col = x / SquareWidth, row = y / SquareHeight;
    // The level is read at a press on the board, so the computer's next reply already follows it.
    EasyLevel = rbtnEasy->Checked();
    // x and y are tested themselves because integer division cuts towards zero: -10 / 47 is 0,
    // which would pass as column 0.
    if (ComputerToMove || x < 0 || y < 0 || !CheckerBoardModel::Inbounds(col, row)) return;
    if (!CheckerBoardModel::IsUsers(Board.At(col, row))) return;
    DragCol = col;
    DragRow = row;
    // Distance from the mouse to the corner of the square, so the piece does not leap when
    // grabbed. At x = 100 the column is 2 and grabX_ is 94 - 100 = -6; with the mouse at 150 the
    // piece is drawn at 144.
    grabX_ = col * SquareWidth - x;
    grabY_ = row * SquareHeight - y;
    dragging_ = true;
}

void CheckersWindow::CheckerBoardDragOver(int x, int y) {
    // Ends the time limit in Timer1Timer, so the turn does not pass to the computer while the user
    // is dragging the piece to its next jump.
    InJumpSequence = false;
    // The board with the piece's own square black, and the piece at the mouse.
    QImage picture = board_;
    QPainter painter(&picture);
    painter.fillRect(DragCol * SquareWidth, DragRow * SquareHeight, SquareWidth, SquareHeight, Qt::black);
    const QImage& piece = PictureOf(Board.At(DragCol, DragRow));
    QImage sprite = piece.convertToFormat(QImage::Format_ARGB32);
    for (int py = 0; py < sprite.height(); ++py) {
        for (int px = 0; px < sprite.width(); ++px) {
            // Near black becomes transparent. An edge pixel with red 23 has grey 7 and vanishes,
            // one with red 24 has grey 8 and stays.
            if (qGray(sprite.pixel(px, py)) < 8) sprite.setPixel(px, py, qRgba(0, 0, 0, 0));
        }
    }
    painter.drawImage(x + grabX_, y + grabY_, sprite);
    painter.end();
    CheckerBoard->SetPicture(picture);
}

void CheckersWindow::CheckerBoardEndDrag(int x, int y) {
    dragging_ = false;
    // A negative position becomes -1, which matches no target; plain division would turn a drop
    // just outside the board into column or row 0.
    const int col = x < 0 ? -1 : x / SquareWidth, row = y < 0 ? -1 : y / SquareHeight;
    LastDropCol = col;
    LastDropRow = row;
    // While a jump is listed, plain moves are not even looked at, which is what makes jumping
    // compulsory.
    if (!Board.Jumps.empty()) {
        for (const TCheckerJump& jump : Board.Jumps) {
            if (jump.FromCol != DragCol || jump.FromRow != DragRow || jump.ToCol != col || jump.ToRow != row) continue;
            Board.Play(jump);
            TicksSinceJump = 0;
            InJumpSequence = true;
            // This destroys the element that jump refers to, so from here on col and row are used
            // and the loop has to be left by the break.
            Board.Jumps.clear();
            if (Board.CheckForMoreJumps(col, row)) {
                ComputerToMove = false;   // only jumps of this piece are accepted now
                Board.Moves.clear();
            } else {
                InJumpSequence = false;
                ComputerToMove = true;
            }
            break;
        }
    } else {
        for (const TCheckerMove& move : Board.Moves) {
            if (move.FromCol != DragCol || move.FromRow != DragRow || move.ToCol != col || move.ToRow != row) continue;
            Board.Play(move);
            ComputerToMove = true;
            break;
        }
    }
    // Also needed after a refused drop: it replaces the drag picture and puts the piece back on
    // its square.
    DrawBoard();
}

void CheckersWindow::Timer1Timer() {
    ++TicksSinceJump;
    // A further jump is optional after a while: at the third tick without a new drag the turn goes
    // to the computer.
    if (TicksSinceJump > 2 && !ComputerToMove && InJumpSequence) {
        ComputerToMove = true;
        InJumpSequence = false;
    }
    if (!ComputerToMove) return;
    UpdateGame();
    // When the computer had no move, UpdateGame left this flag true; without the reset the second
    // call would take the computer's turn again instead of listing the user's moves.
    ComputerToMove = false;
    UpdateGame();
}

}  // namespace kv
