// Creates a control of a form: parent, name (its objectName), bounds and caption.
//   Btn_Calc = Make<Button>(Client(), "Btn_Calc", {16, 320, 90, 25}, "&Calculate");
// A form as parent means its client area (a main menu goes to the form itself);
// non-widgets (menu items, timers) take any QObject parent and ignore the bounds.
#pragma once
#include <QRect>
#include <QString>
#include <type_traits>

#include "platform/ui/Form.h"

namespace kv {

class MainMenu;

template <class T>
T* Make(QObject* parent, const char* name, QRect bounds = QRect(), const QString& caption = QString()) {
    T* control = nullptr;
    if constexpr (std::is_base_of_v<QWidget, T>) {
        auto* host = qobject_cast<QWidget*>(parent);
        if (auto* form = dynamic_cast<Form*>(host); form && !std::is_same_v<T, MainMenu>) host = form->Client();
        control = new T(host);
        if (bounds.isValid()) control->setGeometry(bounds);
    } else {
        control = new T(parent);
    }
    control->setObjectName(QString::fromLatin1(name));
    if (!caption.isNull()) {
        if constexpr (requires { control->SetCaption(caption); })
            control->SetCaption(caption);
        else if constexpr (requires { control->SetText(caption); })
            control->SetText(caption);
    }
    if constexpr (std::is_base_of_v<QWidget, T>) {
        if constexpr (!requires { T::kShownByParent; }) {
            if (!control->isWindow()) control->show();
        }
    }
    return control;
}

}  // namespace kv
