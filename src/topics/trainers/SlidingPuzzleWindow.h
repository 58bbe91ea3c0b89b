// "Puzzle 15": the sliding-tile puzzle window and its board of tile panels.
#pragma once
#include <memory>
#include <vector>

#include "platform/ui/Containers.h"
#include "platform/ui/Events.h"
#include "topics/numbers/TopicWindow.h"
#include "topics/trainers/SlidingPuzzleBoard.h"

namespace kv {

class BitBtn;
class Button;
class GroupBox;
class Image;
class Label;
class Memo;
class RadioGroup;

// The board: a panel in place of a placeholder panel, one tile panel per tile.
class TSliderBoard : public Panel {
public:
    TSliderBoard(Panel& placeholder, int rows, int cols);

    SliderBoardModel Model;
    std::vector<Panel*> Tiles;        // by tile number; entry 0 holds no tile
    int TileSize = 0;
    bool Sliding = false;             // a tile is sliding: tile clicks are ignored
    bool NoAnimation = false;         // moves jump (set while scrambling)
    NotifyEvent OnMove;               // at every move, before the tile moves

    void SetToGoal();
    void MoveTile(int cell);
    void TileClick(QObject* tile);
    void BeginScramble() { NoAnimation = true; }
    void EndScramble();

private:
    void PlaceTile(int tile, int cell);
};

class SlidingPuzzleWindow : public TopicWindow {
public:
    explicit SlidingPuzzleWindow(QWidget* parent = nullptr);

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    Panel *Panel1 = nullptr, *Pan_Unten = nullptr;
    RadioGroup* SizeGrp = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr;
    Memo* Memo1 = nullptr;
    BitBtn *BitBtn4 = nullptr, *BitBtn3 = nullptr;
    Button* Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    TSliderBoard* Board = nullptr;

    void SizeGrpClick(QObject* Sender);
    void PlayBtnClick(QObject* Sender);   // "&Scramble"
    void StopBtnClick(QObject* Sender);   // "S&olution"
    void Memo1Enter(QObject* Sender);

protected:
    void FormCreate() override;
    bool FormCloseQuery() override;
    void FormClose(CloseAction& action) override;
};

inline constinit SlidingPuzzleWindow* gSlidingPuzzleWindow = nullptr;

}  // namespace kv
