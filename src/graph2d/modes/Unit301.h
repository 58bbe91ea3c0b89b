// Parameter form "Decimal fraction" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm301 : public TopicParameterForm {
public:
    explicit TForm301(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form301", QStringLiteral("Decimal fraction")) {}
};

inline constinit TForm301* Form301 = nullptr;

}  // namespace kv
