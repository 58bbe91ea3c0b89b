// Parameter form "Height formula" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm257 : public TopicParameterForm {
public:
    explicit TForm257(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form257", QStringLiteral("Height formula")) {}
};

inline constinit TForm257* Form257 = nullptr;

}  // namespace kv
