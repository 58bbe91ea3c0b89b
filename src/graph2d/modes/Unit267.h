// Parameter form "Hypocycloid" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm267 : public TopicParameterForm {
public:
    explicit TForm267(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form267", QStringLiteral("Hypocycloid")) {}
};

inline constinit TForm267* Form267 = nullptr;

}  // namespace kv
