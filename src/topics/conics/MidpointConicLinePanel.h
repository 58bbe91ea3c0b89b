// "Conic sections with midpoint formula - Straight line": the side panel of
// the conic about the origin cut by a straight line. P1 and P2 carry the
// ellipse or hyperbola (P1 alone the parabola), the next points the line:
// through two points, or through one with the slope of the bar.
#pragma once
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "topics/conics/ConicModePanels.h"

namespace kv {

class MidpointConicLinePanel : public ConicModePanel {
public:
    explicit MidpointConicLinePanel(QWidget* parent = nullptr);
    ~MidpointConicLinePanel() override;

    Label *Label1 = nullptr, *Label2 = nullptr;   // "Straight line:", "Conic section:"
    RadioButton *Rb_Ellipse = nullptr, *Rb_Hyperbel = nullptr, *Rb_Parabel = nullptr, *Rb_Parabel_Vert = nullptr;
    CheckBox *Chb_Brennpunkte = nullptr;   // "Foci"
    CheckBox *Chb_Asymptoten = nullptr;    // "Asymptotes", shown with the hyperbola
    Panel* Panel2 = nullptr;
    RadioButton *Rb_2P = nullptr, *Rb_PR = nullptr;   // "2-Point-Form", "Slope-Form"
    ScrollBar* Scr_Steigung = nullptr;                // the slope in hundredths
    Label *Label3 = nullptr, *Label4 = nullptr;       // "m =" and the slope

    // The one handler of every control of the panel.
    void Chb_PunkteClick(QObject* Sender);

    // The slope of the line in the slope form.
    double Slope() const { return Scr_Steigung->Position() / 100.0; }
};

inline constinit MidpointConicLinePanel* gMidpointConicLinePanel = nullptr;

}  // namespace kv
