// Parameter form "Irrational numbers" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm277 : public TopicParameterForm {
public:
    explicit TForm277(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form277", QStringLiteral("Irrational numbers")) {}
};

inline constinit TForm277* Form277 = nullptr;

}  // namespace kv
