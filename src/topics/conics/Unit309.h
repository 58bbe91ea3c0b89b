// Parameter form "Conic section with midpoint formula" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm309 : public TopicParameterForm {
public:
    explicit TForm309(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form309", QStringLiteral("Conic section with midpoint formula")) {}
};

inline constinit TForm309* Form309 = nullptr;

}  // namespace kv
