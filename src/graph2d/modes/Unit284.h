// Parameter form "Rectangle" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm284 : public TopicParameterForm {
public:
    explicit TForm284(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form284", QStringLiteral("Rectangle")) {}
};

inline constinit TForm284* Form284 = nullptr;

}  // namespace kv
