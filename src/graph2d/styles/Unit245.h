// Parameter form "Triangle graphically" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm245 : public TopicParameterForm {
public:
    explicit TForm245(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form245", QStringLiteral("Triangle graphically")) {}
};

inline constinit TForm245* Form245 = nullptr;

}  // namespace kv
