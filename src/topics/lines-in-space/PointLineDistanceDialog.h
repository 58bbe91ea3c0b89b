// The point distance dialog: the distance of a point P from the straight line
// of the line window or the plane of the plane window that opened it, with
// its 3D scene and its sheet. The line or plane is not entered here: every
// calculation reads the opener's edits.
#pragma once
#include <cstdint>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/lines-in-space/PointLineDistance.h"

namespace kv {

class PointLineDistanceDialog : public TopicFrame {
public:
    explicit PointLineDistanceDialog(QWidget* parent = nullptr);

    MenuItem *Drucken12 = nullptr, *Ausdrucken1 = nullptr, *N1 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr;
    Label *Lbl_Ergebnis = nullptr, *Lbl_Wert = nullptr;
    CheckBox *Chb_Hilfslinien = nullptr, *Chb_Werte = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // The distance of P from the opener's line or plane into the two result labels;
    // nothing changes when a number does not convert or the opener is gone.
    void Btn_BerechnenClick(QObject* Sender);
    // The calculation, then the scene of the point and the line or plane in the 3D window.
    void Btn_GraphClick(QObject* Sender);
    // Writes the state of "Show values" to the open line and plane windows.
    void Chb_WerteClick(QObject* Sender);

    // P from the three edits; throws ConvertError.
    SpacePoint PointP() const;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
};

inline constinit PointLineDistanceDialog* gPointLineDistanceDialog = nullptr;
// While 1, each activation of the dialog empties its two result labels.
inline constinit std::uint8_t ClearResultOnActivate = 0;

// The line of the open line window as a point and a direction (the window in
// two-point form gives P1 and P2 - P1); false when no line window is open.
// Throws ConvertError for an edit that holds no number.
bool OpenerLine(SpacePoint& point, SpacePoint& direction);

}  // namespace kv
