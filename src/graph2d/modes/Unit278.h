// Parameter form "Sharing of a rectangle" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm278 : public TopicParameterForm {
public:
    explicit TForm278(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form278", QStringLiteral("Sharing of a rectangle")) {}
};

inline constinit TForm278* Form278 = nullptr;

}  // namespace kv
