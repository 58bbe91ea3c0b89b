// "Intersection of two straight lines": the parameter form of the two lines,
// each through a point with a slope or through two points: the kind of the
// pair, the two slopes, the marks of zeros and intersection points and the
// point labels.
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"
#include "topics/algebra/TwoLinesMath.h"

namespace kv {

class LineIntersectionPanel : public PointsParameterForm {
public:
    explicit LineIntersectionPanel(QWidget* parent = nullptr);

    RadioButton *Rb_Geraden = nullptr, *Rb_Gerade_2P = nullptr, *Rb_ZweiPunkt_Steig = nullptr;
    Label *Label118 = nullptr, *Label2 = nullptr;     // "Slope 1:", "Slope 2:"
    Label *Label1 = nullptr, *Label3 = nullptr;       // the slopes, written by the figure
    ScrollBar *Scr_Parab_Streck = nullptr, *Scr_Parab_Streck2 = nullptr;   // a hundred times the slopes
    CheckBox* Chb_Bez = nullptr;                      // "Text": marks of zeros and intersections

    // The one change handler: shows the slope controls the chosen pair
    // needs, then redraws.
    void Scr_Parab_StreckChange(QObject* Sender);

    TwoLinesVariant Variant() const;

protected:
    void FormCreate() override;
    void Changed(QObject* Sender) override { Scr_Parab_StreckChange(Sender); }
};

inline constinit LineIntersectionPanel* gLineIntersectionPanel = nullptr;

}  // namespace kv
