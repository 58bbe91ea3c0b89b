// Parameter form "Logistic equation II" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm313 : public TopicParameterForm {
public:
    explicit TForm313(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form313", QStringLiteral("Logistic equation II")) {}
};

inline constinit TForm313* Form313 = nullptr;

}  // namespace kv
