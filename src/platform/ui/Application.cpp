#include "platform/ui/Application.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QPalette>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleFactory>

#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/FontSubstitutions.h"
#include "platform/ui/Form.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/Skin.h"

namespace kv {

namespace {
Application* gApplication = nullptr;

// A carriage return, a line feed or a CR/LF pair each make one line break.
QString NormalizeLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

int ShowQtMessageBox(const MessageBoxRequest& request) {
    // Over the window that asked: F1 in the box opens the box's own page,
    // else that window's help.
    QMessageBox box(DialogParent());
    SetDialogHelpContext(box, request.HelpContext);
    KeepWithOwnerOf(box, box.parentWidget());
    box.setWindowTitle(request.Caption.isEmpty() ? DefaultCaption(request.Type) : request.Caption);
    box.setText(NormalizeLineBreaks(request.Text));
    box.setTextFormat(Qt::PlainText);
    QFont textFont(QStringLiteral("Arial"));
    textFont.setPixelSize(14);
    textFont.setBold(!request.Plain);
    box.setFont(textFont);
    if (!request.Plain) {
        switch (request.Type) {
        case MsgDlgType::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgDlgType::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgDlgType::Information: box.setIcon(QMessageBox::Information); break;
        case MsgDlgType::Confirmation: box.setIcon(QMessageBox::Question); break;
        case MsgDlgType::Custom: break;
        }
    }
    struct ButtonResult { std::uint16_t flag; const char* caption; int result; QMessageBox::ButtonRole role; };
    static const ButtonResult kButtons[] = {
        {mbYes, "&Yes", mrYes, QMessageBox::YesRole},
        {mbNo, "&No", mrNo, QMessageBox::NoRole},
        {mbOK, "OK", mrOk, QMessageBox::AcceptRole},
        {mbCancel, "Cancel", mrCancel, QMessageBox::RejectRole},
        {mbAbort, "&Abort", mrAbort, QMessageBox::RejectRole},
        {mbRetry, "&Retry", mrRetry, QMessageBox::AcceptRole},
        {mbIgnore, "&Ignore", mrIgnore, QMessageBox::AcceptRole},
        {mbAll, "&All", mrAll, QMessageBox::AcceptRole},
        {mbNoToAll, "N&o to All", mrNoToAll, QMessageBox::NoRole},
        {mbYesToAll, "Yes to &All", mrYesToAll, QMessageBox::YesRole},
    };
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPixelSize(14);
    std::vector<std::pair<QAbstractButton*, int>> results;
    const std::uint16_t buttons = request.Buttons ? request.Buttons : static_cast<std::uint16_t>(mbOK);
    for (const ButtonResult& b : kButtons) {
        if (!(buttons & b.flag)) continue;
        QPushButton* button = box.addButton(QString::fromLatin1(b.caption), b.role);
        button->setFont(buttonFont);
        results.emplace_back(button, b.result);
        if (results.size() == 1) box.setDefaultButton(button);
    }
    // The window manager writes the caption into the title bar beside its
    // icon and its three buttons; a box only as wide as a short text ("No
    // result !") leaves too little room and the caption is cut ("In... n").
    // A spacer across the box's grid keeps it wide enough for the caption in
    // a bold 14-pixel face plus about 140 pixels of title-bar decoration.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont(QStringLiteral("Arial"));
        titleFont.setPixelSize(14);
        titleFont.setBold(true);
        constexpr int kTitleBarDecoration = 140;
        const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarDecoration;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
    for (const auto& [button, result] : results) {
        if (box.clickedButton() == button) return result;
    }
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    return results.empty() ? mrOk : results.front().second;
}
}  // namespace

void InstallDefaultMessageBox() { SetMessageBoxHandler(ShowQtMessageBox); }

void ApplyProgramLook(QApplication& application) {
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = application.style()->standardPalette();
    palette.setColor(QPalette::Window, ToQColor(kFaceColor));
    palette.setColor(QPalette::Button, ToQColor(kFaceColor));
    application.setPalette(palette);
    InstallFontSubstitutions();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    application.setFont(font);
    ApplySkin(application);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    gApplication = this;
    // The program's folder is the one that holds its executable, from
    // wherever it is started (a launcher, a terminal in the home folder):
    // made the current directory before anything reads a path, every path
    // the program builds from the current directory (settings, working
    // folders, help, pictures) lies in its own folder. None of the programs
    // takes a file on its command line, so no argument changes its meaning.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    setQuitOnLastWindowClosed(false);
    ApplyProgramLook(*this);
    InitFormatSettingsFromLocale();
    InstallDefaultMessageBox();
}

Application::~Application() {
    ReleaseLiveForms();
    SetMessageBoxHandler(nullptr);
    gApplication = nullptr;
}

void Application::ProcessMessages() { QCoreApplication::processEvents(); }

void ReleaseLiveForms() {
    // Top-level forms take their child forms with them.
    std::vector<QPointer<Form>> forms;
    for (Form* f : LiveForms()) {
        if (!dynamic_cast<Form*>(f->parentWidget())) forms.emplace_back(f);
    }
    for (const QPointer<Form>& f : forms) {
        if (f) f->Free();
    }
}

Application* App() { return gApplication; }

}  // namespace kv
