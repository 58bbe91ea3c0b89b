// Parameter form "Perpendicular form" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm264 : public TopicParameterForm {
public:
    explicit TForm264(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form264", QStringLiteral("Perpendicular form")) {}
};

inline constinit TForm264* Form264 = nullptr;

}  // namespace kv
