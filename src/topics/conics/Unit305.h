// Parameter form "Conic sections" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm305 : public TopicParameterForm {
public:
    explicit TForm305(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form305", QStringLiteral("Conic sections")) {}
};

inline constinit TForm305* Form305 = nullptr;

}  // namespace kv
