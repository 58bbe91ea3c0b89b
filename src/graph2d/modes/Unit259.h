// Parameter form "Archimedes' circles" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm259 : public TopicParameterForm {
public:
    explicit TForm259(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form259", QStringLiteral("Archimedes' circles")) {}
};

inline constinit TForm259* Form259 = nullptr;

}  // namespace kv
