// Parameter form "Angles in a circle" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm287 : public TopicParameterForm {
public:
    explicit TForm287(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form287", QStringLiteral("Angles in a circle")) {}
};

inline constinit TForm287* Form287 = nullptr;

}  // namespace kv
