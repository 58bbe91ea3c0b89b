// Parameter form "Tangent - Secant" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm252 : public TopicParameterForm {
public:
    explicit TForm252(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form252", QStringLiteral("Tangent - Secant")) {}
};

inline constinit TForm252* Form252 = nullptr;

}  // namespace kv
