// Parameter form "Arbelos' theorem" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm256 : public TopicParameterForm {
public:
    explicit TForm256(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form256", QStringLiteral("Arbelos' theorem")) {}
};

inline constinit TForm256* Form256 = nullptr;

}  // namespace kv
