// "Bit - Byte - Integer": a 16-bit unsigned integer made of two bytes of
// eight bits; the user clicks bits on and off.
#pragma once
#include <array>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/BitCellRow.h"

namespace kv {

class BitByteWindow : public TopicFrame {
public:
    explicit BitByteWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox* GroupBox3 = nullptr;
    Image* Image1 = nullptr;                 // the group box's picture with the line under the sums
    std::array<BitCell, 16> Bits{};          // bit 15 first: Shape1..Shape8 the upper byte
    Label *Lbl_ErgOben = nullptr, *Lbl_ErgUnten = nullptr, *Lbl_ErgGes = nullptr, *Label75 = nullptr;
    Button* Btn_Fertig = nullptr;
    Image* Image9 = nullptr;

    // A press on bit cell k (0: bit 15) or its label turns the bit over.
    void Shape1MouseDown(int k);
    // The three sums from the bits.
    void Recompute();

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
};

inline constinit BitByteWindow* gBitByteWindow = nullptr;

}  // namespace kv
