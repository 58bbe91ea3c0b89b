// Parameter form "Circles - Tangents" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm317 : public TopicParameterForm {
public:
    explicit TForm317(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form317", QStringLiteral("Circles - Tangents")) {}
};

inline constinit TForm317* Form317 = nullptr;

}  // namespace kv
