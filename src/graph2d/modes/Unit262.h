// Parameter form "Interior angles of a triangle" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm262 : public TopicParameterForm {
public:
    explicit TForm262(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form262", QStringLiteral("Interior angles of a triangle")) {}
};

inline constinit TForm262* Form262 = nullptr;

}  // namespace kv
