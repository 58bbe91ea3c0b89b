// "Checker board": checkers on 8 x 8 squares, the user against the computer
// at the level "Easy" or "Hard".
#pragma once
#include <QImage>
#include <random>

#include "core/forms/TopicFrame.h"
#include "topics/trainers/CheckerBoard.h"

namespace kv {

class Button;
class GroupBox;
class Image;
class Label;
class Panel;
class RadioButton;
class Timer;

class CheckersWindow : public TopicFrame {
public:
    explicit CheckersWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox3 = nullptr, *GroupBox4 = nullptr, *GroupBox5 = nullptr;
    Image* CheckerBoard = nullptr;
    Label* StaticText1 = nullptr;
    RadioButton *rbtnEasy = nullptr, *rbtnHard = nullptr;
    Button *Button1 = nullptr, *Btn_Fertig = nullptr;
    Timer* Timer1 = nullptr;

    CheckerBoardModel Board;
    int SquareWidth = 47, SquareHeight = 47;
    bool ComputerToMove = false;
    bool InJumpSequence = false;
    int TicksSinceJump = 0;
    bool EasyLevel = false;
    int LastDropCol = 0, LastDropRow = 0;
    int DragCol = -1, DragRow = -1;
    int PlayerWins = 0, ComputerWins = 0;
    // A uniform choice of 0 .. count - 1; tests put their own in.
    CheckerRandom Random;

    void NewGame();
    void UpdateGame();
    void DrawBoard();
    void Timer1Timer();
    void CheckerBoardMouseDown(int x, int y);
    void CheckerBoardDragOver(int x, int y);
    void CheckerBoardEndDrag(int x, int y);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void DrawSquare(int col, int row);
    void AniMove(int toCol, int toRow, int fromCol, int fromRow, CheckerPiece piece);
    const QImage& PictureOf(CheckerPiece piece) const;

    std::mt19937 generator_;
    QImage pictures_[5];
    QImage board_;       // the board without the dragged piece
    bool dragging_ = false;
    int grabX_ = 0, grabY_ = 0;
};

inline constinit CheckersWindow* gCheckersWindow = nullptr;

}  // namespace kv
