// Parameter form "Binomial distribution" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm289 : public TopicParameterForm {
public:
    explicit TForm289(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form289", QStringLiteral("Binomial distribution")) {}
};

inline constinit TForm289* Form289 = nullptr;

}  // namespace kv
