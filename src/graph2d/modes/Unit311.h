// Parameter form "Circle coordinates" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm311 : public TopicParameterForm {
public:
    explicit TForm311(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form311", QStringLiteral("Circle coordinates")) {}
};

inline constinit TForm311* Form311 = nullptr;

}  // namespace kv
