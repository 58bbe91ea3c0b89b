// Parameter form "Conic sections with midpoint formula - Straight line" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm308 : public TopicParameterForm {
public:
    explicit TForm308(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form308", QStringLiteral("Conic sections with midpoint formula - Straight line")) {}
};

inline constinit TForm308* Form308 = nullptr;

}  // namespace kv
