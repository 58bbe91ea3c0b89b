// Parameter form "Ellipse" of the 2D graph window's topic.
#pragma once

#include "graph2d/modes/TopicParameterForm.h"

namespace kv {

class TForm280 : public TopicParameterForm {
public:
    explicit TForm280(QWidget* parent = nullptr)
        : TopicParameterForm(parent, "Form280", QStringLiteral("Ellipse")) {}
};

inline constinit TForm280* Form280 = nullptr;

}  // namespace kv
