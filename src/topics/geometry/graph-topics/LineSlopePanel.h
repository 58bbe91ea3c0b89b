// "Slope of a straight line": the side panel of the line with its slope
// triangle. Its scroll bars set slope and intercept in tenths, the x of the
// slope triangle's corner P1 and of the point P; the check box shows the
// point and its scroll bar; "&Origin state" sets the line back to y = x + 1.
// Every change repaints the figure. Esc closes the graph window, which
// releases the panel.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/geometry/graph-topics/LineSlopeFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class LineSlopePanel : public TopicSidePanel {
public:
    explicit LineSlopePanel(QWidget* parent = nullptr);

    Label *Lbl_Steig = nullptr, *Lbl_Abschn = nullptr;
    ScrollBar* Scr_Steig = nullptr;     // slope m, tenths
    ScrollBar* Scr_Abschn = nullptr;    // intercept b, tenths
    Label* Label91 = nullptr;           // "Transform slope triangle"
    ScrollBar* Scr_Dreieck = nullptr;   // x of P1, tenths
    CheckBox* Chb_Pkt = nullptr;        // "Show point"
    Label* Label92 = nullptr;           // "Transform point in x-position", shown with the point
    ScrollBar* Scr_Schieb = nullptr;    // x of P, tenths
    Label* Label93 = nullptr;           // "Equation of straight line:"
    Label *Lbl_Gleichung = nullptr, *Lbl_Pkt = nullptr;
    SpeedButton* bsSkinSpeedButton1 = nullptr;   // "&Origin state"

    // The four scroll bars: the figure is painted anew with the moved one.
    void Scr_SchiebChange(QObject* Sender);
    // "Show point": painted anew (with the slope's and then the intercept's
    // scroll bar as the control); the point's caption follows the box.
    void Chb_PktClick(QObject* Sender);
    // "&Origin state": slope 1, intercept 1, the point at 0.
    void SpeedButton2Click(QObject* Sender);

    LineSlopeSettings Settings() const;
};

inline constinit LineSlopePanel* gLineSlopePanel = nullptr;

}  // namespace kv
