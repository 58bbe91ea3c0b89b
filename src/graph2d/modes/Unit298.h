// Parameter form "Straight line - Point" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm298 : public TopicParameterForm {
public:
    explicit TForm298(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form298", QStringLiteral("Straight line - Point")) {}
};

inline constinit TForm298* Form298 = nullptr;

}  // namespace kv
