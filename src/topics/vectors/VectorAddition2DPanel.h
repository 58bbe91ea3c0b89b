// "2D-Vector addition" and "Resultant": the parameter forms of the vector
// chain (auxiliary lines, point labels, their coordinates) and of the sum of
// two vectors (point labels and their coordinates). Every click redraws.
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class VectorAddition2DPanel : public PointsParameterForm {
public:
    explicit VectorAddition2DPanel(QWidget* parent = nullptr);

    CheckBox* Chb_Hilfslinien = nullptr;   // "Aux. lines"

protected:
    // Redraws with the graph window's object-layer paint box as the Sender.
    void Changed(QObject* Sender) override;
};

class ResultantPanel : public PointsParameterForm {
public:
    explicit ResultantPanel(QWidget* parent = nullptr);
};

inline constinit VectorAddition2DPanel* gVectorAddition2DPanel = nullptr;
inline constinit ResultantPanel* gResultantPanel = nullptr;

}  // namespace kv
