// The fonts, colours and style sheet the program runs with, for the tests
// that look at windows as the program shows them; the test program's own
// come back when it goes.
#pragma once
#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QString>

#include "platform/ui/Application.h"

namespace kv::test {

class ProgramLook {
public:
    ProgramLook() : font_(QApplication::font()), palette_(QApplication::palette()), styleSheet_(qApp->styleSheet()) {
        ApplyProgramLook(*qApp);
    }
    ~ProgramLook() {
        qApp->setStyleSheet(styleSheet_);
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }
    ProgramLook(const ProgramLook&) = delete;
    ProgramLook& operator=(const ProgramLook&) = delete;

private:
    QFont font_;
    QPalette palette_;
    QString styleSheet_;
};

}  // namespace kv::test
