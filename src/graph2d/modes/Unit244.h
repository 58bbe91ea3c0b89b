// Parameter form "Tangent - Cotangent" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm244 : public TopicParameterForm {
public:
    explicit TForm244(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form244", QStringLiteral("Tangent - Cotangent")) {}
};

inline constinit TForm244* Form244 = nullptr;

}  // namespace kv
