// Parameter form "Quadrilateral graphically" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm246 : public TopicParameterForm {
public:
    explicit TForm246(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form246", QStringLiteral("Quadrilateral graphically")) {}
};

inline constinit TForm246* Form246 = nullptr;

}  // namespace kv
