// Parameter form "Cycloid" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm266 : public TopicParameterForm {
public:
    explicit TForm266(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form266", QStringLiteral("Cycloid")) {}
};

inline constinit TForm266* Form266 = nullptr;

}  // namespace kv
