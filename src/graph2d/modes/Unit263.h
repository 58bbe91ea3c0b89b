// Parameter form "Angles and parallels" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm263 : public TopicParameterForm {
public:
    explicit TForm263(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form263", QStringLiteral("Angles and parallels")) {}
};

inline constinit TForm263* Form263 = nullptr;

}  // namespace kv
