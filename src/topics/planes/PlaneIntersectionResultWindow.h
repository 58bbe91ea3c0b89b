// "Angle of intersection / Line of intersection of two planes": the result box
// of the two-plane windows, and the value store of the 3D description while
// the 3D window shows two planes.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class PlaneIntersectionResultWindow : public Form {
public:
    explicit PlaneIntersectionResultWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken12 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Label *Lbl_X1 = nullptr, *Lbl_Y1 = nullptr, *Lbl_Z1 = nullptr, *Lbl_X2 = nullptr, *Lbl_Y2 = nullptr,
          *Lbl_Z2 = nullptr, *Lbl_Winkel = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn* Btn_Fertig = nullptr;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
};

inline constinit PlaneIntersectionResultWindow* gPlaneIntersectionResultWindow = nullptr;

// Releases a result box that the Graph button created unseen; gPlaneIntersectionResultWindow := nil.
void ReleasePlaneResultBox();

}  // namespace kv
