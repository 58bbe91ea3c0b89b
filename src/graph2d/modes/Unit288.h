// Parameter form "Normal distribution" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm288 : public TopicParameterForm {
public:
    explicit TForm288(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form288", QStringLiteral("Normal distribution")) {}
};

inline constinit TForm288* Form288 = nullptr;

}  // namespace kv
