// The application object of every program: Qt application, style, skin, fonts,
// number format and the default message box. It makes the folder that holds
// the executable the current directory, so that a program started from any
// folder works in its own.
#pragma once
#include <QApplication>
#include <QString>

namespace kv {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    QString Title;
    QString HelpFile;
    QWidget* MainForm = nullptr;   // the first form created; closing it ends the program

    static void ProcessMessages();
};

// The running application object, or nullptr in programs without one (tests).
Application* App();

// Destroys the forms still alive (each runs its destroy handler first); the
// application does this when it ends.
void ReleaseLiveForms();

// Installs the default message box handler (a QMessageBox).
void InstallDefaultMessageBox();

// Gives an application the programs' look: the style, the face-colour
// palette, the fonts and the skin (the application object does this at start).
void ApplyProgramLook(QApplication& application);

}  // namespace kv
