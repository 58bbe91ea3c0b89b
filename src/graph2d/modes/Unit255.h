// Parameter form "Theorem of Pythagoras" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm255 : public TopicParameterForm {
public:
    explicit TForm255(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form255", QStringLiteral("Theorem of Pythagoras")) {}
};

inline constinit TForm255* Form255 = nullptr;

}  // namespace kv
