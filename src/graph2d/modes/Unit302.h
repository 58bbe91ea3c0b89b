// Parameter form "Complex primitive root" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm302 : public TopicParameterForm {
public:
    explicit TForm302(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form302", QStringLiteral("Complex primitive root")) {}
};

inline constinit TForm302* Form302 = nullptr;

}  // namespace kv
