// Parameter form "Euclid's theorem" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm258 : public TopicParameterForm {
public:
    explicit TForm258(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form258", QStringLiteral("Euclid's theorem")) {}
};

inline constinit TForm258* Form258 = nullptr;

}  // namespace kv
