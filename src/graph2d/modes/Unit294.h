// Parameter form "Integration methods" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm294 : public TopicParameterForm {
public:
    explicit TForm294(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form294", QStringLiteral("Integration methods")) {}
};

inline constinit TForm294* Form294 = nullptr;

}  // namespace kv
