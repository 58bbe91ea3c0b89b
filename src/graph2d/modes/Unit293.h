// Parameter form "Upper and lower sums" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm293 : public TopicParameterForm {
public:
    explicit TForm293(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form293", QStringLiteral("Upper and lower sums")) {}
};

inline constinit TForm293* Form293 = nullptr;

}  // namespace kv
