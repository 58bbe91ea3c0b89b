// Parameter form "Logistic equation I" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm312 : public TopicParameterForm {
public:
    explicit TForm312(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form312", QStringLiteral("Logistic equation I")) {}
};

inline constinit TForm312* Form312 = nullptr;

}  // namespace kv
