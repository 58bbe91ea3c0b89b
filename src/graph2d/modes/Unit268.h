// Parameter form "Epicycloid" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm268 : public TopicParameterForm {
public:
    explicit TForm268(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form268", QStringLiteral("Epicycloid")) {}
};

inline constinit TForm268* Form268 = nullptr;

}  // namespace kv
