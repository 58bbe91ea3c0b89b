// "Straight line and vectors": the side panel of the line with its support,
// direction and position vectors. Five scroll bars set the line's slope and
// segment and the x of the three vectors' points; every change repaints the
// figure with the moved scroll bar, which chooses the picture. The labels
// show the line's numbers and the vectors' coordinates. Esc closes the graph
// window, which releases the panel.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/vectors/LinesVectorsFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class LineVectorsPanel : public TopicSidePanel {
public:
    explicit LineVectorsPanel(QWidget* parent = nullptr);

    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    ScrollBar* Scr_gerade1 = nullptr;    // slope m, tenths
    ScrollBar* Scr_gerade2 = nullptr;    // y-axis segment b, whole units
    ScrollBar* Scr_Stuetz = nullptr;     // x of the support point (vector a)
    ScrollBar* Scr_Richtung = nullptr;   // x reached by the direction vector b
    ScrollBar* Scr_Ort = nullptr;        // x of the position vector's point (vector c)
    Label *Lbl_Y = nullptr, *Lbl_M = nullptr;
    Label *Lbl_Ax = nullptr, *Lbl_Ay = nullptr, *Lbl_Bx = nullptr, *Lbl_By = nullptr, *Lbl_Cx = nullptr,
          *Lbl_Cy = nullptr;

    // The one handler of the five scroll bars: the figure is painted anew.
    void Scr_StuetzChange(QObject* Sender);

    LinesVectorsSettings Settings() const;
    // Which of the panel's controls Sender is (the graph window for a plain repaint).
    LinesVectorsControl ControlOf(const QObject* sender) const;
    LinesVectorsLabels Labels() const;
    void SetLabels(const LinesVectorsLabels& labels);
};

inline constinit LineVectorsPanel* gLineVectorsPanel = nullptr;

}  // namespace kv
