// Parameter form "Polygon" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm279 : public TopicParameterForm {
public:
    explicit TForm279(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form279", QStringLiteral("Polygon")) {}
};

inline constinit TForm279* Form279 = nullptr;

}  // namespace kv
