// Object palette of the construction with objects: the 2D graph window
// creates it in that topic and places and shows it with the parameter forms.
#pragma once

#include "platform/ui/Form.h"

namespace kv {

class TForm249 : public Form {
public:
    explicit TForm249(QWidget* parent = nullptr) : Form(parent) {
        setObjectName(QStringLiteral("Form249"));
        SetCaption(QStringLiteral("Objects"));
        SetBorderStyle(BorderStyle::ToolWindow);
        resize(260, 200);
    }
};

inline constinit TForm249* Form249 = nullptr;

}  // namespace kv
