// Parameter form "Poisson distribution" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm290 : public TopicParameterForm {
public:
    explicit TForm290(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form290", QStringLiteral("Poisson distribution")) {}
};

inline constinit TForm290* Form290 = nullptr;

}  // namespace kv
