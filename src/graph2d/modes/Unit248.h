// Parameter form "Straight line and vectors" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm248 : public TopicParameterForm {
public:
    explicit TForm248(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form248", QStringLiteral("Straight line and vectors")) {}
};

inline constinit TForm248* Form248 = nullptr;

}  // namespace kv
