// Parameter form "Circle segment" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm285 : public TopicParameterForm {
public:
    explicit TForm285(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form285", QStringLiteral("Circle segment")) {}
};

inline constinit TForm285* Form285 = nullptr;

}  // namespace kv
