/*
 * Works the program's windows without a user. PrepareProgramFolder sets up a temporary program
 * folder once and installs handlers that answer message boxes, file dialogs and modal windows from
 * the variables below. A target stores its answers first and then triggers a menu item or button,
 * because the handlers run inside that trigger. A control that does not exist ends the process,
 * while one that is merely hidden or disabled makes the call return false.
 */
#include "FuzzWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

#include "core/formula/FormulaState.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/RegistryIniFile.h"
#include "platform/gfx/FontSubstitutions.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace kv::fuzz {

namespace {

QTemporaryDir* folder = nullptr;   // removed when the process ends
QString openPath;
QString savePath;
int questionAnswer = mrNo;

struct Steps {
    QString formName;
    std::function<void(Form&)> run;
};
// Steps waiting for a modal window of their name. Each entry serves one window, and with equal
// names the oldest goes first.
std::deque<Steps> pendingSteps;

// The shipped data folder: the test environment names it, a fuzzing run
// started by hand finds the source tree's.
QString DataFolder() {
    const QString named = qEnvironmentVariable("KV_DATA_DIR");
    return named.isEmpty() ? QStringLiteral(KV_FUZZ_DATA_DIR) : named;
}

// KV_FUZZ_TRACE set: the boxes, the commands that could not be reached and
// the modal windows are written to stderr, to see what a run did.
const bool kTrace = qEnvironmentVariableIsSet("KV_FUZZ_TRACE");

void Trace(const QString& text) {
    if (kTrace) std::fprintf(stderr, "[fuzz] %s\n", qPrintable(text));
}

int AnswerBox(const MessageBoxRequest& request) {
    Trace(QStringLiteral("box %1: %2").arg(request.CatalogueIndex).arg(request.Text));
    // Any button besides OK makes the box a question. A box with mbOK alone leaves no bits after
    // the mask and gets mrOk, whatever AnswerQuestions has set.
    const bool question = (request.Buttons & ~static_cast<std::uint16_t>(mbOK)) != 0;
    return question ? questionAnswer : mrOk;
}

bool AnswerDialog(CommonDialog& dialog) {
    const bool open = dialog.Kind() == DialogKind::Open;
    const QString& path = open ? openPath : savePath;
    // Dialogs other than open and save, and those with no path chosen, are left untouched and
    // answered with false.
    if ((!open && dialog.Kind() != DialogKind::Save) || path.isEmpty()) return false;
    auto& file = static_cast<FileDialog&>(dialog);
    file.FileName = path;
    file.Files = QStringList{path};
    return true;
}

void CloseIfOpen(const QPointer<Form>& form) {
    // The steps may have destroyed the form, which empties the QPointer, or already set a modal
    // result; in both cases there is nothing left to close.
    if (form && form->Modal() && form->ModalResult() == mrNone) form->Close();
}

// Runs inside every modal loop, right after it has started.
void OnModal(Form& form) {
    Trace(QStringLiteral("modal window ") + form.objectName());
    QPointer<Form> guard(&form);
    for (auto it = pendingSteps.begin(); it != pendingSteps.end(); ++it) {
        if (it->formName != form.objectName()) continue;
        // Moved out and erased before it runs, since the steps may open another modal window: that
        // enters OnModal again and changes the queue, which would invalidate the iterator. The
        // break afterwards is needed for the same reason.
        const std::function<void(Form&)> run = std::move(it->run);
        pendingSteps.erase(it);
        run(form);
        break;
    }
    CloseIfOpen(guard);
}

void CopyDataFile(const char* relative) {
    const QString name = QString::fromLatin1(relative);
    const QString target = folder->filePath(name);
    // A file already there is kept, including whatever earlier runs wrote into it.
    if (QFileInfo::exists(target)) return;
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFile::copy(DataFolder() + u'/' + name, target)) SetupFailed(relative);
}

}  // namespace

void SetupFailed(const char* what) {
    std::fprintf(stderr, "fuzz setup failed: %s\n", what);
    // Ends at once, even deep inside a modal loop, without running atexit handlers or static
    // destructors.
    std::_Exit(2);
}

void PrepareProgramFolder(std::initializer_list<const char*> dataFiles) {
    if (!folder) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) SetupFailed("no application object");
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        InstallFontSubstitutions();
        FormatSettings = TFormatSettings{};
        folder = new QTemporaryDir();
        if (!folder->isValid()) SetupFailed("no temporary folder");
        std::atexit([] {
            delete folder;   // removes the folder and what the run left in it
            folder = nullptr;
        });
        QDir::setCurrent(folder->path());
        // Read back from the current directory, so setCurrent has to come first.
        ProgramFolder = QDir::currentPath();
        SetRegistryFile(folder->filePath(QStringLiteral("registry.ini")));
        SetScreenOverride(ScreenMetrics{1024, 768, 32, 96});
        SetMessageBoxHandler(AnswerBox);
        SetDialogHandler(AnswerDialog);
        SetModalHook(OnModal);
    }
    for (const char* f : dataFiles) CopyDataFile(f);
}

QString ProgramPath(const QString& relative) { return ProgramFolder + u'/' + relative; }

QString WriteProgramFile(const QString& relative, const QByteArray& bytes) {
    const QString path = ProgramPath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        SetupFailed("cannot write the input file");
    return path;
}

QByteArray InputBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Cuts the input at lines that hold just the marker and returns exactly `parts` pieces for parts
// of 1 or more. With parts 2, "a\n--8<--\nb" gives "a\n" and "b"; with parts 3 an empty piece
// follows. Once parts - 1 cuts are made, further markers stay in the last piece as ordinary text.
QList<QByteArray> InputParts(const QByteArray& input, int parts) {
    QList<QByteArray> pieces;
    qsizetype pieceStart = 0, lineStart = 0;
    while (lineStart < input.size() && pieces.size() < parts - 1) {
        qsizetype end = input.indexOf('\n', lineStart);
        const qsizetype next = end < 0 ? input.size() : end + 1;
        if (end < 0) end = input.size();
        // A carriage return is left out of the comparison only, not out of the pieces. The test
        // end > lineStart keeps an empty line from reading the byte before it, which at the start
        // of the input would be index -1.
        const qsizetype length = end - lineStart - (end > lineStart && input.at(end - 1) == '\r' ? 1 : 0);
        if (QByteArrayView(input).sliced(lineStart, length) == "--8<--") {
            pieces.append(input.mid(pieceStart, lineStart - pieceStart));
            pieceStart = next;
        }
        lineStart = next;
    }
    pieces.append(input.mid(pieceStart));
    while (pieces.size() < parts) pieces.append(QByteArray());
    return pieces;
}

// One comma anywhere in the input selects the decimal comma. Both settings are changed together so
// that they agree.
void UseSeparatorFor(const QByteArray& input) {
    DecimalComma = input.contains(',') ? 1 : 0;
    FormatSettings.DecimalSeparator = DecimalComma ? u',' : u'.';
}

void ChooseInOpenDialogs(const QString& path) { openPath = path; }

void ChooseInSaveDialogs(const QString& path) { savePath = path; }

void AnswerQuestions(int modalResult) { questionAnswer = modalResult; }

void WhenShown(const QString& formName, std::function<void(Form&)> steps) {
    pendingSteps.push_back({formName, std::move(steps)});
}

bool StepsPending() { return !pendingSteps.empty(); }

bool TriggerWithSteps(QObject& root, const char* item, const QString& formName, std::function<void(Form&)> steps) {
    auto* menuItem = root.findChild<MenuItem*>(QString::fromLatin1(item));
    if (!menuItem) SetupFailed(item);
    // Checked before the steps are queued, so an unreachable item leaves none behind for a later
    // window.
    if (!menuItem->Reachable()) {
        Trace(QStringLiteral("menu item not reachable: ") + menuItem->objectName());
        return false;
    }
    WhenShown(formName, std::move(steps));
    // The modal loop runs inside this call, so by the time it returns the steps have run and the
    // window is closed.
    menuItem->Action()->trigger();
    ProcessEvents();
    // Looks at the whole queue, so steps left over from an earlier WhenShown end the process here
    // too.
    if (StepsPending()) SetupFailed("the window did not open");
    return true;
}

bool Trigger(QObject& root, const char* name) {
    auto* item = root.findChild<MenuItem*>(QString::fromLatin1(name));
    if (!item) SetupFailed(name);
    return TriggerItem(item);
}

bool TriggerItem(MenuItem* item) {
    if (!item->Reachable()) {
        Trace(QStringLiteral("menu item not reachable: ") + item->objectName());
        return false;
    }
    item->Action()->trigger();
    return true;
}

bool Click(QObject& root, const char* name) {
    auto* button = root.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button) SetupFailed(name);
    if (!button->isVisible() || !button->isEnabled()) {
        Trace(QStringLiteral("button not reachable: ") + button->objectName());
        return false;
    }
    button->click();
    return true;
}

bool ChooseListRow(QObject& root, const char* name, int row) {
    auto* list = root.findChild<QListWidget*>(QString::fromLatin1(name));
    if (!list) SetupFailed(name);
    if (row < 0 || row >= list->count() || !list->isVisible() || !list->isEnabled()) return false;
    // Clearing the selection first makes the next call a real change even when the row was already
    // current; otherwise the list would send no change signal.
    list->setCurrentRow(-1);
    list->setCurrentRow(row);
    return true;
}

void ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    // The plain call above does not deliver deleteLater requests made at the current event loop
    // level, so they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace kv::fuzz
