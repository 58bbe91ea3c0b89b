// "Logical connectives": a connective applied bit by bit to two 8-bit
// numbers whose bits the user clicks.
#pragma once
#include <array>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/BitCellRow.h"

namespace kv {

class LogicalConnectivesWindow : public TopicFrame {
public:
    explicit LogicalConnectivesWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox* GroupBox3 = nullptr;
    Image* Image1 = nullptr;   // the rules under number 2 and the arrows to the result
    // Bit 7 first: Shape1..Shape8 number 1, Shape9..Shape16 number 2,
    // Shape17..Shape24 the result.
    std::array<BitCell, 24> Bits{};
    Label *Label73 = nullptr, *Label74 = nullptr, *Label75 = nullptr;   // "Number 1:", "Number 2:", "Result:"
    Label *Lbl_ErgOben = nullptr, *Lbl_ErgUnten = nullptr, *Lbl_ErgGes = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    Button* Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    // A press on cell k (0..15: the two numbers) turns its bit over; a press
    // on any other label of the rows only recomputes (k < 0).
    void Shape1MouseDown(int k);
    // The result bits of the chosen connective and the three values.
    void Recompute();

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void DrawPicture();
};

inline constinit LogicalConnectivesWindow* gLogicalConnectivesWindow = nullptr;

}  // namespace kv
