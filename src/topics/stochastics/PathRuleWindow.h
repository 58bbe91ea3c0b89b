// Path rule window: a two-way experiment (red with probability p, green
// with 1 - p) repeated 1 to 4 times, drawn as a tree with the probability of
// every path at its node and listed; every change of the options redraws.
#pragma once
#include <QPoint>
#include <array>

#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class PaintBox;
class ScrollBar;

class PathRuleWindow : public TopicForm {
public:
    explicit PathRuleWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *GroupBox2 = nullptr, *Groupbox3 = nullptr;
    ScrollBar *Scr_P = nullptr, *Scr_Tiefe = nullptr;
    Label *Lbl_P = nullptr, *Lbl_Tiefe = nullptr, *Label33 = nullptr;
    CheckBox* Chb_Werte = nullptr;
    PaintBox* PaintBox1 = nullptr;
    ListBox* ListBox1 = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    // The node labels in the order of their paths: level 1 (Label29, Label30),
    // level 2 (Label25 .. Label28), level 3 (Label17 .. Label24), level 4
    // (Label1 .. Label16).
    std::array<Label*, 30> NodeLabels{};

    void Scr_TiefeChange(QObject* Sender);
    void Scr_PChange(QObject* Sender);
    void Chb_WerteClick(QObject* Sender);
    void UpdatePathTexts();
    // The tree of the current depth on the paint box.
    void DrawTree();

protected:
    void FormCreate() override;
    void FormPaint() override;

private:
    void BuildNodeLabels();
    long double P() const;
    int Depth() const;
    // From the tree's coordinates to those of the paint box.
    QPoint treeShift_;
};

inline constinit PathRuleWindow* gPathRuleWindow = nullptr;

}  // namespace kv
