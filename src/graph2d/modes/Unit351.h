// Parameter form "Resultand" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm351 : public TopicParameterForm {
public:
    explicit TForm351(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form351", QStringLiteral("Resultand")) {}
};

inline constinit TForm351* Form351 = nullptr;

}  // namespace kv
