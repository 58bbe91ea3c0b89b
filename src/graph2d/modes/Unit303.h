// Parameter form "Display formats of complex numbers" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm303 : public TopicParameterForm {
public:
    explicit TForm303(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form303", QStringLiteral("Display formats of complex numbers")) {}
};

inline constinit TForm303* Form303 = nullptr;

}  // namespace kv
