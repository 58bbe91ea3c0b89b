// Parameter form "Interest - Compounded interest" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm299 : public TopicParameterForm {
public:
    explicit TForm299(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form299", QStringLiteral("Interest - Compounded interest")) {}
};

inline constinit TForm299* Form299 = nullptr;

}  // namespace kv
