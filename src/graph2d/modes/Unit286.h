// Parameter form "Circle sector" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm286 : public TopicParameterForm {
public:
    explicit TForm286(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form286", QStringLiteral("Circle sector")) {}
};

inline constinit TForm286* Form286 = nullptr;

}  // namespace kv
