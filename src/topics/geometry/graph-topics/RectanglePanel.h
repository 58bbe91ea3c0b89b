// "Rectangle": the side panel of the rectangle whose sides the points on the
// half axes place. Its boxes only switch what the figure shows; the figure
// itself changes as its points are dragged.
#pragma once

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "topics/geometry/graph-topics/AxisQuadrilateralFigures.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class RectanglePanel : public TopicSidePanel {
public:
    explicit RectanglePanel(QWidget* parent = nullptr);

    Bevel* Bevel1 = nullptr;
    CheckBox* Chb_Koord = nullptr;    // "Coordinates": the point labels with their coordinates
    CheckBox* Chb_Punkte = nullptr;   // "Points"
    CheckBox* Chb_Fuellen = nullptr;  // "Fill"
    CheckBox* Chb_Seiten = nullptr;   // "Text": diagonals and letters

    // The one handler of the boxes.
    void Chb_PunkteClick(QObject* Sender);
};

inline constinit RectanglePanel* gRectanglePanel = nullptr;

// The panel's boxes at this moment; without the panel, as it starts.
AxisQuadrilateralOptions CurrentRectangleOptions();

}  // namespace kv
