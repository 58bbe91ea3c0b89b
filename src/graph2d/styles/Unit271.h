// Parameter form "Parameters Sine - Cosine" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm271 : public TopicParameterForm {
public:
    explicit TForm271(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form271", QStringLiteral("Parameters Sine - Cosine")) {}
};

inline constinit TForm271* Form271 = nullptr;

}  // namespace kv
