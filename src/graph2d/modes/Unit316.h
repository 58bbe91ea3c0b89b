// Parameter form "Star curves" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm316 : public TopicParameterForm {
public:
    explicit TForm316(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form316", QStringLiteral("Star curves")) {}
};

inline constinit TForm316* Form316 = nullptr;

}  // namespace kv
