#include "app/ProgramStart.h"

#include <QDir>
#include <QMainWindow>

#include "core/formula/FormulaState.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/FormatSettings.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Application.h"

namespace kv {

void SetStartValues() {
    ProgramFolder = QDir::currentPath();
    RadianMode = 0;
    ReuseBracketCount = 0;
    DecimalComma = FormatSettings.DecimalSeparator == u',' ? 1 : 0;
}

int RunKalvoria() {
    SetStartValues();
    ScreenColourDepthSource = &ScreenColourDepth;
    LoadGlobalSettings();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kalvoria"));
    window.resize(800, 600);
    if (App()) {
        App()->Title = QStringLiteral("Kalvoria");
        App()->MainForm = &window;
    }
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    window.show();
    return QCoreApplication::exec();
}

}  // namespace kv
