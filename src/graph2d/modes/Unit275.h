// Parameter form "Two point form" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm275 : public TopicParameterForm {
public:
    explicit TForm275(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form275", QStringLiteral("Two point form")) {}
};

inline constinit TForm275* Form275 = nullptr;

}  // namespace kv
