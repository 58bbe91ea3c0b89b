// Series of measurements window: the fields the 2D graph window and the
// listing report read.
#pragma once
#include <QStringList>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm179 : public Form {
public:
    using Form::Form;

    ListBox* Lb_Ergebnisse = nullptr;    // the results of series 1, one an item
    ListBox* Lb_Ergebnisse2 = nullptr;   // the results of series 2
};

inline constinit TForm179* Form179 = nullptr;

// The x and y values of the two series; the x and y lists of one series are
// equally long.
inline constinit std::unique_ptr<QStringList> MeasureSeries1X{}, MeasureSeries1Y{}, MeasureSeries2X{},
    MeasureSeries2Y{};

}  // namespace kv
