// "Varignon Parallelogram": the parameter form of the dragged quadrilateral
// and the parallelogram of its side midpoints: for each figure its labels and
// its fill, for the midpoints their marks; "&Points" for typed corners.
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

struct VarignonFigureOptions {
    bool cornerLabels = false;        // "Mark points" of the quadrilateral
    bool coordinates = false;         // "Coordinates"
    bool fillQuadrilateral = false;   // "Fill" of the quadrilateral
    bool midpointMarks = true;        // "Show points"
    bool midpointLabels = true;       // "Mark points" of the parallelogram
    bool fillParallelogram = true;    // "Fill" of the parallelogram
};

class VarignonPanel : public PointsParameterForm {
public:
    explicit VarignonPanel(QWidget* parent = nullptr);

    Label *Label1 = nullptr, *Label2 = nullptr;   // "Quadrilateral:", "Parallelogram:"
    CheckBox* Chb_Fuellen_Viereck = nullptr;
    CheckBox* Chb_Parallel = nullptr;
    CheckBox* Chb_Punkte_Beschriften = nullptr;
    CheckBox* Chb_Fuellen = nullptr;

    // The one handler of the six boxes: redraws the figure.
    void Chb_PunkteClick(QObject* Sender) { Changed(Sender); }
};

inline constinit VarignonPanel* gVarignonPanel = nullptr;

// The form's boxes at this moment; without the form, as it starts.
VarignonFigureOptions CurrentVarignonOptions();

}  // namespace kv
