// Parameter form "Conic sections in axis-parallel position" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm310 : public TopicParameterForm {
public:
    explicit TForm310(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form310", QStringLiteral("Conic sections in axis-parallel position")) {}
};

inline constinit TForm310* Form310 = nullptr;

}  // namespace kv
