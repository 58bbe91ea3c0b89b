// Parameter form "Vectorial relation" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm270 : public TopicParameterForm {
public:
    explicit TForm270(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form270", QStringLiteral("Vectorial relation")) {}
};

inline constinit TForm270* Form270 = nullptr;

}  // namespace kv
