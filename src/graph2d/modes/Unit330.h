// Parameter form "2D-Vector addition" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm330 : public TopicParameterForm {
public:
    explicit TForm330(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form330", QStringLiteral("2D-Vector addition")) {}
};

inline constinit TForm330* Form330 = nullptr;

}  // namespace kv
