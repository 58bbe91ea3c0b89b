// Parameter form "Trapezoid" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm281 : public TopicParameterForm {
public:
    explicit TForm281(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form281", QStringLiteral("Trapezoid")) {}
};

inline constinit TForm281* Form281 = nullptr;

}  // namespace kv
