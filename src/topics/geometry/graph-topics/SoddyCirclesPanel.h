// "Soddy circles": the parameter form of the three mutually touching circles
// about the corners of the dragged triangle: the point labels, their
// coordinates and whether the circles are filled; "&Points" for typed
// corners. No scroll bar.
#pragma once
#include "topics/geometry/graph-topics/LuneSoddyFigure.h"
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class SoddyCirclesPanel : public PointsParameterForm {
public:
    explicit SoddyCirclesPanel(QWidget* parent = nullptr);

    CheckBox* Chb_Fuellen = nullptr;   // "Fill circles"

    // The one handler of the three boxes: redraws the figure.
    void Chb_PunkteClick(QObject* Sender) { Changed(Sender); }
};

inline constinit SoddyCirclesPanel* gSoddyCirclesPanel = nullptr;

// The form's boxes at this moment; without the form, as it starts.
SoddyFigureOptions CurrentSoddyFigureOptions();

}  // namespace kv
