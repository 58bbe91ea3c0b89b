// Parameter form "Integration" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm323 : public TopicParameterForm {
public:
    explicit TForm323(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form323", QStringLiteral("Integration")) {}
};

inline constinit TForm323* Form323 = nullptr;

}  // namespace kv
