#include "app/ProgramStart.h"

#include <QDir>
#include <QMainWindow>

#include "core/formula/FormulaState.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Application.h"

namespace kv {

void SetStartValues() {
    ProgramFolder = QDir::currentPath();
    RadianMode = 0;
    ReuseBracketCount = 0;
    // The decimal comma is in use exactly when the locale's conversion reads "1,5".
    DecimalComma = 1;
    long double probe = 0;
    if (!TryStrToFloat(QStringLiteral("1,5"), probe)) DecimalComma = 0;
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
