// Parameter form "Statistical analysis of measured values" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm292 : public TopicParameterForm {
public:
    explicit TForm292(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form292", QStringLiteral("Statistical analysis of measured values")) {}
};

inline constinit TForm292* Form292 = nullptr;

}  // namespace kv
