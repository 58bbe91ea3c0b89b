// The floating parameter forms of the interactive topics, opened from the
// main menu: each is wide enough for its title. A title bar holds the
// caption in the title font, centred between the window's icon and its
// buttons, which take up to twice the title bar's height on either side.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include "app/MainWindowFixture.h"
#include "app/MenuCommands.h"
#include "app/TopicRegistry.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"

namespace kv {
namespace {

class PanelTitle : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(PanelTitle, EveryParameterFormHasRoomForItsTitle) {
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    int forms = 0;
    for (const MenuCommand& c : MainMenuCommands()) {
        if (c.kind != CommandKind::G || !c.name || !FindGraphCommand(c.name)) continue;
        SCOPED_TRACE(c.name);
        RunGraphCommand(c.name, [&](Form&) {
            QCoreApplication::processEvents();
            for (Form* form : ParameterFormsInLayoutOrder()) {
                if (!form->isVisible()) continue;
                ++forms;
                const int bar = form->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form);
                const int needed = title.horizontalAdvance(form->Caption()) + 4 * bar;
                EXPECT_GE(form->frameGeometry().width(), needed)
                    << form->objectName().toStdString() << " \"" << form->Caption().toStdString() << "\"";
            }
        });
    }
    EXPECT_GT(forms, 0);
}

// The panels that were narrower than their titles keep every caption whole
// and every control within its parent after they have been widened.
TEST_F(PanelTitle, TheWidenedPanelsKeepTheirCaptionsWhole) {
    for (const char* item : {"M_KSGeradeMaus", "M_KSAchseMaus", "M_KomplexFormen", "M_ViereckMaus", "M_GeradenSchnitt",
                             "M_ZinsenGraph", "M_Logarithmus", "M_GeradenVektoren"}) {
        SCOPED_TRACE(item);
        RunGraphCommand(item, [&](Form&) {
            QCoreApplication::processEvents();
            const std::vector<Form*> forms = ParameterFormsInLayoutOrder();
            ASSERT_FALSE(forms.empty());
            for (Form* form : forms) {
                for (QWidget* w : form->findChildren<QWidget*>()) {
                    if (!w->isVisible()) continue;
                    SCOPED_TRACE(w->objectName().toStdString());
                    const QWidget* parent = w->parentWidget();
                    EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(w->geometry()));
                    QString text;
                    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
                    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
                    if (!text.isEmpty()) {
                        EXPECT_GE(w->width(), w->sizeHint().width()) << text.toStdString();
                    }
                }
            }
        });
    }
}

}  // namespace
}  // namespace kv
