// Parameter form "Parallelogram" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm282 : public TopicParameterForm {
public:
    explicit TForm282(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form282", QStringLiteral("Parallelogram")) {}
};

inline constinit TForm282* Form282 = nullptr;

}  // namespace kv
