// Parameter form "Addition - Subtraction" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm276 : public TopicParameterForm {
public:
    explicit TForm276(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form276", QStringLiteral("Addition - Subtraction")) {}
};

inline constinit TForm276* Form276 = nullptr;

}  // namespace kv
