// "Ellipse": the side panel of the ellipse about the origin. Its boxes only
// switch what the figure shows; the ellipse itself changes as its vertices
// are dragged.
#pragma once

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "topics/geometry/graph-topics/EllipseFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class EllipsePanel : public TopicSidePanel {
public:
    explicit EllipsePanel(QWidget* parent = nullptr);

    Bevel* Bevel1 = nullptr;
    CheckBox* Chb_Koord = nullptr;    // "Coordinates": the point labels with their coordinates
    CheckBox* Chb_Punkte = nullptr;   // "Points": the vertices and the centre labelled
    CheckBox* Chb_Fuellen = nullptr;  // "Fill"
    CheckBox* Chb_Brenn = nullptr;    // "Focuses": the foci with their lines to D
    CheckBox* Chb_Seiten = nullptr;   // "Axes": the two axes and their letters

    // The one handler of the boxes.
    void Chb_PunkteClick(QObject* Sender);
};

inline constinit EllipsePanel* gEllipsePanel = nullptr;

// The panel's boxes at this moment; without the panel, as it starts.
EllipseFigureOptions CurrentEllipseFigureOptions();

}  // namespace kv
