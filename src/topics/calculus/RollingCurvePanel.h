// The side panels of the rolling curves ("Cycloid", "Hypocycloid",
// "Epicycloid"): the scroll bars of the radii, the translation of the
// tracing point and the rolling angle, and four display switches. Every
// change redraws the topic; the curve writes the value labels. Esc closes
// the panel and ends the topic, the graph window stays.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/RollingCurves.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class RollingCurvePanel : public TopicSidePanel {
public:
    ScrollBar *Scr_Zykl_Radius = nullptr, *Scr_Rad_innen = nullptr, *Scr_Verschieb = nullptr,
              *Scr_ZyklBewegung = nullptr;   // Scr_Rad_innen: not on the cycloid's panel
    // The scroll bars' captions.
    Label *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    // The values: the (fixed) radius, the rolling radius, the translation and
    // the rolling angle in radians.
    Label *Label1 = nullptr, *Label3 = nullptr, *Label111 = nullptr, *Label2 = nullptr;
    CheckBox *Chb_Punkte = nullptr, *Chb_MP = nullptr, *Chb_Kreiszeigen = nullptr, *Chb_Fuellen = nullptr;

    RollingCurve Kind() const { return kind_; }
    // What the curve reads of the panel now.
    RollingCurveSettings Settings() const;
    // Writes the value labels from the scroll bars.
    void ShowValues();

protected:
    RollingCurvePanel(QWidget* parent, const char* name, const QString& caption, RollingCurve kind);
    // The one handler of the controls: the topic redraw.
    void Scr_ZyklBewegungChange(QObject* Sender);

private:
    RollingCurve kind_;
};

}  // namespace kv
