// Parameter form "Bell-shaped curve" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm306 : public TopicParameterForm {
public:
    explicit TForm306(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form306", QStringLiteral("Bell-shaped curve ")) {}
};

inline constinit TForm306* Form306 = nullptr;

}  // namespace kv
