// Parameter form "Hypergeometric distribution" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm291 : public TopicParameterForm {
public:
    explicit TForm291(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form291", QStringLiteral("Hypergeometric distribution")) {}
};

inline constinit TForm291* Form291 = nullptr;

}  // namespace kv
