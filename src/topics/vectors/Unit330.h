// "2D-Vector addition" and "Resultand": the parameter forms of the vector
// chain (auxiliary lines, point labels, their coordinates) and of the sum of
// two vectors (point labels and their coordinates). Every click redraws.
#pragma once
#include "topics/graph-topic-frame/PointsParameterForm.h"

namespace kv {

class TForm330 : public PointsParameterForm {
public:
    explicit TForm330(QWidget* parent = nullptr);

    CheckBox* Chb_Hilfslinien = nullptr;   // "Aux. lines"

protected:
    // Redraws with the graph window's object-layer paint box as the Sender.
    void Changed(QObject* Sender) override;
};

class TForm351 : public PointsParameterForm {
public:
    explicit TForm351(QWidget* parent = nullptr);
};

inline constinit TForm330* Form330 = nullptr;
inline constinit TForm351* Form351 = nullptr;

}  // namespace kv
