// Parameter form "Piecewise defined functions" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm322 : public TopicParameterForm {
public:
    explicit TForm322(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form322", QStringLiteral("Piecewise defined functions")) {}
};

inline constinit TForm322* Form322 = nullptr;

}  // namespace kv
