// Parameter form "Point slope form" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm274 : public TopicParameterForm {
public:
    explicit TForm274(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form274", QStringLiteral("Point slope form")) {}
};

inline constinit TForm274* Form274 = nullptr;

}  // namespace kv
