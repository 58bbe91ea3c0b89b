// Parameter form "Motions in the plane" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm320 : public TopicParameterForm {
public:
    explicit TForm320(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form320", QStringLiteral("Motions in the plane")) {}
};

inline constinit TForm320* Form320 = nullptr;

}  // namespace kv
