// Start and end of the main program.
#include "app/ProgramStart.h"

#include <QCoreApplication>

#include "app/MainWindow.h"
#include "core/forms/Meldung.h"
#include "core/formula/FormulaState.h"
#include "core/messages/NumberTooBigMessage.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Processes.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Application.h"

namespace kv {

// Sets the engine's start values and brings the main program up and into its event loop.
// RunKalvoria takes the instance mark, has StartKalvoria test the screen and create the forms, and
// then shows the window that step left in gMainWindow.
void SetStartValues() {
    RadianMode = 0;
    ReuseBracketCount = 0;
    DecimalComma = 1;
    long double probe = 0;
    // Only success or failure counts here; the parsed number is dropped.
    if (!TryStrToFloat(QStringLiteral("1,5"), probe)) DecimalComma = 0;
}

bool StartKalvoria() {
    if (ScreenWidth() < 800) {
        MessageBoxRequest request;
        request.Text = QStringLiteral("KALVORIA needs a 800 x 600 pixel resolution or higher !");
        request.Type = MsgDlgType::Information;
        request.Buttons = mbOK;
        ShowMessageBox(request);
        return false;
    }
    InstallNumberTooBigMessage();
    CreateFormIfNeeded(gMainWindow);
    CreateFormIfNeeded(FoMeldung);
    if (Application* app = App()) app->Title = QStringLiteral("KALVORIA");
    return true;
}

int RunKalvoria() {
    // Marks the running program; a second instance finds it taken and runs all the same.
    InstanceLock mutex(QStringLiteral("Kalvoria"));
    // A refused start still ends with exit code 0. Returning here keeps gMainWindow untouched, as
    // no form was created.
    if (!StartKalvoria()) return 0;
    gMainWindow->Show();
    return QCoreApplication::exec();
}

}  // namespace kv
