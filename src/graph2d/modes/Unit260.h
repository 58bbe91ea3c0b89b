// Parameter form "Lune of Hippocrates" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm260 : public TopicParameterForm {
public:
    explicit TForm260(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form260", QStringLiteral("Lune of Hippocrates")) {}
};

inline constinit TForm260* Form260 = nullptr;

}  // namespace kv
