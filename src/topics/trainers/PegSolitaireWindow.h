// "Chinese Solitaire": peg solitaire on seven start layouts of the 33-hole
// cross, played by dragging pegs or solved and replayed by the computer.
#pragma once
#include <QImage>
#include <memory>

#include "core/forms/TopicFrame.h"
#include "topics/trainers/PegBoard.h"

namespace kv {

class Button;
class GroupBox;
class Image;
class Label;
class ListBox;
class Panel;
class RadioGroup;
class ScrollBar;
class Shape;

// The seven start layouts of the radio group "Board", in its order.
const PegLayout& SolitaireLayout(int index);

class PegSolitaireWindow : public TopicFrame {
public:
    explicit PegSolitaireWindow(QWidget* parent = nullptr);
    ~PegSolitaireWindow() override;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    Image* Image1 = nullptr;
    RadioGroup* Boardgrp = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr;
    ScrollBar* ScrollBar1 = nullptr;
    ListBox* ListBox1 = nullptr;
    Button *SolveBtn = nullptr, *ResetBtn = nullptr, *Btn_Fertig = nullptr;

    std::unique_ptr<TBoard> CurrentBoard;
    int RunState = 0;   // 0 idle, 1 searching, 2 replaying
    int CellWidth = 42, CellHeight = 42;
    int DragCol = -1, DragRow = -1;
    int StepDelay = 50;   // milliseconds between two steps of a jump

    void BoardgrpClick(QObject* Sender);
    void SolveBtnClick(QObject* Sender);
    void ResetBtnClick(QObject* Sender);
    // A drag from cell (DragCol, DragRow) may end on cell (col, row).
    bool AcceptsDrop(int col, int row) const;
    void Image1StartDrag(int x, int y);
    void Image1DragDrop(int x, int y);
    void ReplayBtnClick(QObject* Sender);

protected:
    void FormCreate() override;
    bool FormCloseQuery() override;
    void FormClose(CloseAction& action) override;

private:
    enum class Pending { None, NewStart, Layout, Close };
    void NewBoard();
    void RunSearch();
    void ShowTriedMoves();
    bool LoadPicture();
    void PaintBoard();
    void PaintCell(int col, int row);
    void PaintHoleCell(int col, int row);
    void AnimateJump(const TPegMove& move);
    void RewindMoves();
    void RunPending();
    QString MoveLine(int n, const TPegMove& move) const;

    QImage picture_;
    // Opening reads the board picture twice (the first board, then the one
    // chosen): while it opens, a failure told once is not told again. Each
    // later command that reads the picture tells its own failure.
    bool opening_ = false;
    bool pictureFailureTold_ = false;
    Pending pending_ = Pending::None;
    bool dragging_ = false;
};

inline constinit PegSolitaireWindow* gPegSolitaireWindow = nullptr;

}  // namespace kv
