// Every control a user can click in a topic window lies on top at its own
// centre: no label, frame or picture placed over it takes its clicks.
#include <QApplication>

#include "MainWindowFixture.h"
#include "app/TopicRegistry.h"
#include "platform/ui/Controls.h"

namespace kv {
namespace {

class ControlReach : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

// The interactive controls of a window that are shown and enabled, and what
// a click at their centre would reach instead of them.
QStringList Covered(QWidget& window) {
    QStringList found;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool interactive = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                                 qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                                 qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w);
        if (!interactive || w->objectName().isEmpty() || !w->isVisibleTo(&window) || !w->isEnabled()) continue;
        if (w->window() != &window) continue;
        const QPoint centre = w->mapTo(&window, w->rect().center());
        QWidget* hit = window.childAt(centre);
        if (!hit || hit == w || w->isAncestorOf(hit)) continue;
        found << w->objectName() + QStringLiteral(" under ") + hit->objectName() + QStringLiteral(" (") +
                     QString::fromLatin1(hit->metaObject()->className()) + QStringLiteral(")");
    }
    return found;
}

TEST_F(ControlReach, NoControlOfATopicWindowIsCoveredByAnother) {
    for (int n = 1; n < 400; ++n) {
        TopicOpener open = FindTopicOpener(n);
        if (!open) continue;
        SCOPED_TRACE(n);
        QStringList covered;
        bool shown = false;
        test::ModalScript modal;
        // The 3D construction opens in the 3D window, whose panel is the modal form.
        const QString name = n == 186 ? QStringLiteral("Form42") : QStringLiteral("Form%1").arg(n);
        modal.Expect(name, [&](Form& form) {
            shown = true;
            QCoreApplication::processEvents();
            covered = Covered(form);
            form.Close();
        });
        open();
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(covered.isEmpty()) << name.toStdString() << ": " << covered.join(QStringLiteral("; ")).toStdString();
    }
}

TEST_F(ControlReach, NoControlOfTheGraphWindowIsCoveredByAnother) {
    for (const char* item : {"M_Konstruktion1", "M_DreieckMaus", "M_KegelschnittGraph"}) {
        SCOPED_TRACE(item);
        QStringList covered;
        RunGraphCommand(item, [&covered](Form& graph) { covered = Covered(graph); });
        EXPECT_TRUE(covered.isEmpty()) << covered.join(QStringLiteral("; ")).toStdString();
    }
}

}  // namespace
}  // namespace kv
