// Parameter form "Intersection of two straight lines" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm253 : public TopicParameterForm {
public:
    explicit TForm253(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form253", QStringLiteral("Intersection of two straight lines")) {}
};

inline constinit TForm253* Form253 = nullptr;

}  // namespace kv
