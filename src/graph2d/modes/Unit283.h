// Parameter form "Deltoid" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm283 : public TopicParameterForm {
public:
    explicit TForm283(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form283", QStringLiteral("Deltoid")) {}
};

inline constinit TForm283* Form283 = nullptr;

}  // namespace kv
