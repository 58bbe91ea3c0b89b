// Simulation control of the running-point topics: the 2D graph window places
// it like a parameter form and enables its two buttons while the running-point
// example runs.
#pragma once

#include "graph2d/window/TopicParameterForm.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"

namespace kv {

class TForm250 : public TopicParameterForm {
public:
    explicit TForm250(QWidget* parent = nullptr) : TopicParameterForm(parent, "Form250", QString()) {
        Btn_SimuStop = Make<Button>(this, "Btn_SimuStop", {10, 10, 90, 25}, QStringLiteral("&Pause"));
        Btn_SimEnde = Make<Button>(this, "Btn_SimEnde", {110, 10, 90, 25}, QStringLiteral("&Terminate"));
    }

    Button* Btn_SimuStop = nullptr;
    Button* Btn_SimEnde = nullptr;
};

inline constinit TForm250* Form250 = nullptr;

}  // namespace kv
