// "Tangent - Cotangent": the side panel of the unit circle with tangent and
// cotangent. Its scroll bar sets the angle in whole degrees, its radio
// buttons the unit of the texts, its check box the cotangent; every change
// repaints the figure. Esc closes the graph window, which releases the panel.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/geometry/graph-topics/TangentCotangentFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class TangentCotangentPanel : public TopicSidePanel {
public:
    explicit TangentCotangentPanel(QWidget* parent = nullptr);

    Label* Label103 = nullptr;            // "Angle:"
    Label* Lbl_Winkel_Tagnes = nullptr;   // the angle, written by the figure
    ScrollBar* Scr_Tangens = nullptr;     // the angle, 0 .. 360 degrees
    GroupBox* GroupBox1 = nullptr;        // "Display"
    RadioButton *Rb_Grad = nullptr, *Rb_Bogen = nullptr;
    CheckBox* Chb_Cotan = nullptr;

    // The one handler of every control: the figure is painted anew.
    void Chb_CotanClick(QObject* Sender);

    // What the figure reads of the panel now.
    TangentCotangentSettings Settings() const;
};

inline constinit TangentCotangentPanel* gTangentCotangentPanel = nullptr;

}  // namespace kv
