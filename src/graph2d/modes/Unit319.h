// Parameter form "Function parameters" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm319 : public TopicParameterForm {
public:
    explicit TForm319(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form319", QStringLiteral("Function parameters")) {}
};

inline constinit TForm319* Form319 = nullptr;

}  // namespace kv
