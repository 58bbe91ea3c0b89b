// Parameter form "Polynomials II" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm307 : public TopicParameterForm {
public:
    explicit TForm307(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form307", QStringLiteral("Polynomials II")) {}
};

inline constinit TForm307* Form307 = nullptr;

}  // namespace kv
