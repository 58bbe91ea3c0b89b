// "Min-Max-Paths": a diamond of random numbers between S and E; every path
// from S to E is walked and the largest and smallest sums are reported.
#pragma once
#include <QStringList>

#include "core/forms/TopicFrame.h"
#include "topics/trainers/MinMaxPaths.h"

namespace kv {

class BitBtn;
class Button;
class CheckBox;
class GroupBox;
class Image;
class Label;
class Panel;
class ScrollBar;
class TrackBar;

class MinMaxPathsWindow : public TopicFrame {
public:
    explicit MinMaxPathsWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Image* StringGrid1 = nullptr;   // the field, drawn cell by cell
    CheckBox* CheckBox1 = nullptr;
    Button* animatebtn = nullptr;
    Label *Label2 = nullptr, *Label9 = nullptr;
    ScrollBar* ScrollBar1 = nullptr;
    TrackBar* speedbar = nullptr;
    BitBtn* BitBtn1 = nullptr;
    Label *Label5 = nullptr, *Label1 = nullptr, *Label8 = nullptr, *Label3 = nullptr, *Label7 = nullptr,
          *Label4 = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    MinMaxGrid Grid;
    MinMaxResult Result;
    QStringList CellTexts;   // row by row, the texts of the field's cells
    bool AnimatePaths = false;
    bool HighlightMode = false;
    bool Walking = false;
    int GridSize = 13;

    void Btn_BerechnenClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void SpeedbarChange(QObject* Sender);
    void animatebtnClick(QObject* Sender);
    void NewGrid();

protected:
    void FormCreate() override;
    bool FormCloseQuery() override;
    void FormClose(CloseAction& action) override;

private:
    void DrawCell(int col, int row);
    void ShowPaths();
    void ClearResults();
    bool closePending_ = false;
};

inline constinit MinMaxPathsWindow* gMinMaxPathsWindow = nullptr;

}  // namespace kv
