// "Number line": three number cards dragged with the mouse into three boxes
// in ascending order, judged after every drop.
#pragma once
#include <array>
#include <cstdint>

#include "platform/ui/Controls.h"
#include "topics/trainers/WrittenTrainerFrame.h"

namespace kv {

class NumberLineTrainerWindow : public TrainerForm {
public:
    explicit NumberLineTrainerWindow(QWidget* parent = nullptr);

    // One flag serves all three cards; which of them moves is decided by the Sender of the mouse
    // event.
    bool Dragging = false;
    // Grip point set by Panel1MouseDown; it has meaning only while Dragging is true.
    std::int32_t GrabX = 0, GrabY = 0;
    // Filled once in FormCreate, after the layout pass, and read by PutCardsHome.
    std::array<std::int32_t, 3> CardHomeLeft{}, CardHomeTop{};

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    Panel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;
    Image* Image1 = nullptr;
    Memo* Memo1 = nullptr;
    Label* Label1 = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *BitBtn1 = nullptr, *Btn_Fertig = nullptr;

    // Lets loops address the cards by index, in the same order as the home positions. The array is
    // built anew on each call and holds null pointers until BuildControls has run.
    std::array<Panel*, 3> Cards() const { return {Panel1, Panel2, Panel3}; }

    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Panel1MouseDown(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y);
    void Panel1MouseMove(QObject* Sender, ShiftState Shift, int X, int Y);
    void Panel1MouseUp(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void DrawNumberLine();
    void PutCardsHome();
};

// A plain pointer that owns nothing; FormClose resets it when it refers to the closing window, so
// test it for null before use.
inline constinit NumberLineTrainerWindow* gNumberLineTrainerWindow = nullptr;

}  // namespace kv
