// The side panel of the figures whose shape changes only as their points are
// dragged (trapezoid, parallelogram, circle segment, circle sector, deltoid,
// rectangle): four
// boxes that switch what the figure shows, and "&Hide".
#pragma once

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "topics/geometry/graph-topics/AxisQuadrilateralFigures.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

struct FigureSwitchesDesign {
    const char* name;               // "Form281"
    const char16_t* caption;
    const char16_t* points;         // caption of Chb_Punkte
    bool fillChecked;               // Chb_Fuellen at the start
    const char* textName;           // object name of the "Text" box
    bool pointsChecked = false;     // Chb_Punkte at the start
};

class FigureSwitchesPanel : public TopicSidePanel {
public:
    Bevel* Bevel1 = nullptr;
    CheckBox* Chb_Koord = nullptr;    // "Coordinates": the point labels with their coordinates
    CheckBox* Chb_Punkte = nullptr;   // the point labels
    CheckBox* Chb_Fuellen = nullptr;  // "Fill"

    // The one handler of the boxes: redraws the figure.
    void Chb_PunkteClick(QObject* Sender);

    // The boxes at this moment.
    AxisQuadrilateralOptions Options() const;

protected:
    FigureSwitchesPanel(QWidget* parent, const FigureSwitchesDesign& design);
    CheckBox* text_ = nullptr;        // "Text": letters, auxiliary lines and wedges
};

}  // namespace kv
