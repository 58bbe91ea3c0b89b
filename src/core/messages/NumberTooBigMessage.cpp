#include "core/messages/NumberTooBigMessage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "core/messages/MessageCatalogue.h"
#include "platform/base/NumberTooBig.h"

namespace kv {

namespace {

constexpr int kNumberTooBigMessage = 81;

constinit bool toldInCommand = false;
constinit bool boxShowing = false;

// A press of a mouse button or a key outside the box starts a new command.
class NewCommandWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            if (!boxShowing) toldInCommand = false;
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

void WatchForNewCommands() {
    static NewCommandWatch* watch = nullptr;
    if (watch || !QCoreApplication::instance()) return;
    watch = new NewCommandWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

void TellNumberTooBig() {
    if (toldInCommand) return;
    toldInCommand = true;
    WatchForNewCommands();
    boxShowing = true;
    ShowCatalogueMessage(kNumberTooBigMessage, {}, MsgDlgType::Error);
    boxShowing = false;
    // Further fields of the same command stay empty without a box of their
    // own; once the command has returned to the event loop, the next tells.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { EndNumberTooBigCommand(); }, Qt::QueuedConnection);
}

}  // namespace

void InstallNumberTooBigMessage() { SetNumberTooBigHandler(TellNumberTooBig); }

void EndNumberTooBigCommand() { toldInCommand = false; }

}  // namespace kv
