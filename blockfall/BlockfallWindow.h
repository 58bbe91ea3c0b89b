// Falling-blocks game window: the board, the next-piece preview, level and
// score, the game buttons and the keys.
#pragma once
#include <cstdint>

#include "blockfall/BlockfallPainter.h"
#include "blockfall/BlockfallRules.h"
#include "platform/ui/Form.h"

namespace kv {

class Bevel;
class Label;
class SpeedButton;
class Timer;

namespace blockfall {

class BlockfallWindow : public Form, public BlockfallView {
public:
    explicit BlockfallWindow(QWidget* parent = nullptr);

    Bevel* Bevel1 = nullptr;
    Bevel* Bevel2 = nullptr;
    Bevel* Bevel3 = nullptr;
    Bevel* Bevel4 = nullptr;
    SpeedButton* SpeedButton1 = nullptr;   // move left
    SpeedButton* SpeedButton2 = nullptr;   // turn
    SpeedButton* SpeedButton3 = nullptr;   // move right
    SpeedButton* SpeedButton4 = nullptr;   // drop ("Set")
    SpeedButton* SpeedButton5 = nullptr;   // start
    SpeedButton* SpeedButton6 = nullptr;   // pause / go on
    SpeedButton* SpeedButton7 = nullptr;   // reset
    SpeedButton* SpeedButton8 = nullptr;   // exit
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;               // the level
    Label* Label4 = nullptr;               // the score
    Timer* Timer1 = nullptr;               // the fall clock

    BlockfallGame Game;
    bool RepaintAll = true;
    int PreviewLeft = 0;
    int PreviewTop = 0;
    PaintedCells PaintedBoard{};

    void Timer1Timer(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);
    void SpeedButton8Click(QObject* Sender);

    // BlockfallView: what the rules ask of the window.
    void PaintChangedCells() override;
    void MarkAllCellsForRepaint() override;
    void StopFallTimer() override;
    void StartFallTimer() override;
    void SetFallInterval(int milliseconds) override;
    void ShowLevelAndScore() override;
    void ShowButtonsBeforeGame() override;

protected:
    void FormCreate() override;
    void FormPaint() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void LayOut();
    void SetPieceButtonsEnabled(bool enabled);
};

inline constinit BlockfallWindow* gBlockfallWindow = nullptr;

}  // namespace blockfall
}  // namespace kv
