// Parameter form "Square roots" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm300 : public TopicParameterForm {
public:
    explicit TForm300(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form300", QStringLiteral("Square roots")) {}
};

inline constinit TForm300* Form300 = nullptr;

}  // namespace kv
