// Parameter form "Logarithmic functions" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm272 : public TopicParameterForm {
public:
    explicit TForm272(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form272", QStringLiteral("Logarithmic functions")) {}
};

inline constinit TForm272* Form272 = nullptr;

}  // namespace kv
