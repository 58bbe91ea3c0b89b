// Parameter form "Vectorial linear combination" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm251 : public TopicParameterForm {
public:
    explicit TForm251(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form251", QStringLiteral("Vectorial linear combination")) {}
};

inline constinit TForm251* Form251 = nullptr;

}  // namespace kv
