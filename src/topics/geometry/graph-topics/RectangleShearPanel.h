// "Sharing of a rectangle": the parameter form of the rectangle sheared into
// a parallelogram: the number of strips that fill it, the point labels and
// their coordinates; "&Point" for a typed corner C.
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

struct ShearingFigureOptions {
    int strips = 3;
    bool points = true;        // "Points"
    bool coordinates = false;  // "Coordinates"
};

class RectangleShearPanel : public PointsParameterForm {
public:
    explicit RectangleShearPanel(QWidget* parent = nullptr);

    Label* Label143 = nullptr;          // "Quantity:"
    Label* Label1 = nullptr;            // the number of strips
    ScrollBar* Scr_Rechteck = nullptr;  // 1 to 200 strips

    void Scr_RechteckChange(QObject* Sender);
    // The number of strips as Label1 shows it.
    QString StripsText() const;

protected:
    void Changed(QObject* Sender) override { Scr_RechteckChange(Sender); }
};

inline constinit RectangleShearPanel* gRectangleShearPanel = nullptr;

// The form's controls at this moment; without the form, as it starts.
ShearingFigureOptions CurrentShearingOptions();

}  // namespace kv
