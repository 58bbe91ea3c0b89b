// "Straight line - Point": the parameter form of the line through P1 (with a
// set slope, or through P2) and its distance from a point: the kind of line,
// the slope, the dashed perpendicular and the point labels.
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class LinePointPanel : public PointsParameterForm {
public:
    explicit LinePointPanel(QWidget* parent = nullptr);

    RadioButton *Rb_Geraden = nullptr, *Rb_Gerade_2P = nullptr;
    Label* Label118 = nullptr;               // "Slope" while the slope line is chosen
    Label* Label1 = nullptr;                 // the slope, written by the figure
    ScrollBar* Scr_Parab_Streck = nullptr;   // a hundred times the slope, -500 to 500
    CheckBox* Chb_Hilfslinie = nullptr;      // "Auxiliary line"

    // The one change handler: shows the slope controls for the slope line,
    // hides them for the two-point line, then redraws.
    void Scr_Parab_StreckChange(QObject* Sender);

protected:
    void Changed(QObject* Sender) override { Scr_Parab_StreckChange(Sender); }
};

inline constinit LinePointPanel* gLinePointPanel = nullptr;

}  // namespace kv
