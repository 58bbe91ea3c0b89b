// Parameter form "Parabola through three points" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm347 : public TopicParameterForm {
public:
    explicit TForm347(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form347", QStringLiteral("Parabola through three points")) {}
};

inline constinit TForm347* Form347 = nullptr;

}  // namespace kv
