// Parameter form "Circle-Straight line-Point" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm296 : public TopicParameterForm {
public:
    explicit TForm296(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form296", QStringLiteral("Circle-Straight line-Point")) {}
};

inline constinit TForm296* Form296 = nullptr;

}  // namespace kv
