// Parameter form "Affine maps" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm321 : public TopicParameterForm {
public:
    explicit TForm321(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form321", QStringLiteral("Affine maps")) {}
};

inline constinit TForm321* Form321 = nullptr;

}  // namespace kv
