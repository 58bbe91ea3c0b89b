// Parameter form "Thales's theorem" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm254 : public TopicParameterForm {
public:
    explicit TForm254(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form254", QStringLiteral("Thales's theorem")) {}
};

inline constinit TForm254* Form254 = nullptr;

}  // namespace kv
