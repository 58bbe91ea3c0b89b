// Parameter form "Slope of a straight line" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm247 : public TopicParameterForm {
public:
    explicit TForm247(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form247", QStringLiteral("Slope of a straight line")) {}
};

inline constinit TForm247* Form247 = nullptr;

}  // namespace kv
