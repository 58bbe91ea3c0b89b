// Parameter form "Varignon Parallelogram" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm265 : public TopicParameterForm {
public:
    explicit TForm265(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form265", QStringLiteral("Varignon Parallelogram")) {}
};

inline constinit TForm265* Form265 = nullptr;

}  // namespace kv
