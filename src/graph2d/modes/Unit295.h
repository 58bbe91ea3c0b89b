// Parameter form "Parabola - Straight line" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm295 : public TopicParameterForm {
public:
    explicit TForm295(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form295", QStringLiteral("Parabola - Straight line")) {}
};

inline constinit TForm295* Form295 = nullptr;

}  // namespace kv
