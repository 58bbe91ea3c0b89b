// Parameter form "Soddy circles" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm261 : public TopicParameterForm {
public:
    explicit TForm261(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form261", QStringLiteral("Soddy circles")) {}
};

inline constinit TForm261* Form261 = nullptr;

}  // namespace kv
