// "Parabola through three points": the parameter form that chooses the
// parabola alone or with a straight line in slope form (its slope on the
// scroll bar) or through two points, and the marks and labels. Every change
// redraws the topic.
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class ThreePointParabolaPanel : public PointsParameterForm {
public:
    explicit ThreePointParabolaPanel(QWidget* parent = nullptr);
    ~ThreePointParabolaPanel() override;

    RadioButton *Rb_Parabeln = nullptr, *Rb_Par_Ger = nullptr, *Rb_Par_Ger_2P = nullptr;
    Label* Label118 = nullptr;              // "Slope m:"
    Label* Label1 = nullptr;                // the slope
    ScrollBar* Scr_Parab_Streck = nullptr;  // a hundred times the slope, -500..500
    CheckBox* Chb_Bez = nullptr;            // "Text": the marks of zeros and intersection points

    void Scr_Parab_StreckChange(QObject* Sender);

protected:
    void FormCreate() override;
    void Changed(QObject* Sender) override { Scr_Parab_StreckChange(Sender); }

private:
    bool ownsCalculation_ = false;
};

inline constinit ThreePointParabolaPanel* gThreePointParabolaPanel = nullptr;

}  // namespace kv
