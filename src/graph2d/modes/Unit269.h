// Parameter form "Circle in vector form" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm269 : public TopicParameterForm {
public:
    explicit TForm269(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form269", QStringLiteral("Circle in vector form")) {}
};

inline constinit TForm269* Form269 = nullptr;

}  // namespace kv
