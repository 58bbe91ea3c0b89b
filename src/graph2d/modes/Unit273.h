// Parameter form "Slope intersection form" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm273 : public TopicParameterForm {
public:
    explicit TForm273(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form273", QStringLiteral("Slope intersection form ")) {}
};

inline constinit TForm273* Form273 = nullptr;

}  // namespace kv
