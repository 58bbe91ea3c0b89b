// "Parabola - Straight line": the parameter form of the two functions shaped
// with the mouse: the pair (parabolas, a parabola and a line, two lines, in
// slope or two-point form), the two stretch or slope sliders, the marks of
// zeros and intersection points and the point labels.
#pragma once
#include "topics/algebra/ParabolaLineFigureMath.h"
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class ParabolaLinePanel : public PointsParameterForm {
public:
    explicit ParabolaLinePanel(QWidget* parent = nullptr);

    RadioButton *Rb_Parabeln = nullptr, *Rb_Par_Ger = nullptr, *Rb_Geraden = nullptr, *Rb_Par_Ger_2P = nullptr,
                *Rb_Gerade_2P = nullptr;
    Label *Label118 = nullptr, *Label2 = nullptr;     // the captions of the sliders
    Label *Label1 = nullptr, *Label3 = nullptr;       // their values, written by the figure
    ScrollBar *Scr_Parab_Streck = nullptr, *Scr_Parab_Streck2 = nullptr;   // a hundred times s1 and s2
    CheckBox* Chb_Bez = nullptr;                      // "Text": marks of zeros and intersections

    // The one change handler: captions and sliders for the chosen pair, then
    // the redraw.
    void Scr_Parab_Streck_xChange(QObject* Sender);

    ParabolaLineVariant Variant() const;

protected:
    void Changed(QObject* Sender) override { Scr_Parab_Streck_xChange(Sender); }
};

inline constinit ParabolaLinePanel* gParabolaLinePanel = nullptr;

}  // namespace kv
