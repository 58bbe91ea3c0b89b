// Every window the main menu opens, measured as a user sees it on a screen of
// 1600 x 1000 and of 1024 x 768 pixels, on each of its tab pages: no control
// lies under a control drawn after it, none runs out of its parent or off the
// screen, and no text needs more room than its control gives it.
#include <QApplication>
#include <QScreen>
#include <optional>
#include <set>

#include "MainWindowFixture.h"
#include "app/LayoutCheck.h"
#include "app/ProgramLook.h"
#include "app/MenuCommands.h"
#include "app/WindowSweep.h"
#include "platform/ui/Application.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv::test {
namespace {

// A finding a window shows on purpose (kind and control as the check names
// them; where given, a text its detail holds).
struct OnPurpose {
    const char* window;
    const char* control;
    const char* kind;
    const char* reason;
    const char* detail = "";
};

constexpr OnPurpose kOnPurpose[] = {
    {"Form1", "GroupBox1", "outside",
     "the short window keeps its \"Display\" range below its bottom edge until Options > Show form range shows it"},
    {"Form1", "Pan_Unten", "outside", "the panel of the \"Display\" range, hidden below the short window with it"},
    {"Form10", "GroupBox3", "outside",
     "the short window keeps its \"Display\" range below its bottom edge until Options > Show form range shows it"},
    {"Form2", "Pb_PaintBox1", "outside",
     "on a screen 1024 pixels wide the sine-cosine topic starts its picture 10 pixels left of the window, in the "
     "picture's empty margin", "(-10,"},
};

bool Listed(const OnPurpose& row, const LayoutFinding& f) {
    return f.window == QLatin1String(row.window) && f.control == QLatin1String(row.control) &&
           f.kind == QLatin1String(row.kind);
}

bool Expected(const LayoutFinding& f) {
    for (const OnPurpose& row : kOnPurpose)
        if (Listed(row, f) && f.detail.contains(QLatin1String(row.detail))) return true;
    return false;
}

class LayoutSweep : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        look_.emplace();   // the fonts and colours the program runs with, not the test program's
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        const QSize size = screen->geometry().size();
        if (size != QSize(1600, 1000) && size != QSize(1024, 768))
            GTEST_SKIP() << "runs on the screens of 1600 x 1000 and 1024 x 768 pixels (LayoutScreens.cmake)";
        SetScreen(size.width(), size.height());
        Start(false);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        look_.reset();
    }

private:
    std::optional<ProgramLook> look_;
};

TEST_P(LayoutSweep, WindowsShowEveryControlWhole) {
    const auto commands = WindowCommands(GetParam());
    ASSERT_FALSE(commands.empty());
    for (const MenuCommand* c : commands) {
        SCOPED_TRACE(c->name);
        std::set<std::tuple<QString, QString, QString>> reported;
        QStringList unexpected;
        WindowSweep sweep([&](Form& window, const QString& page) {
            Snapshot(window, QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(c->name), window.objectName(), page));
            for (const LayoutFinding& f : CheckLayout(window)) {
                if (!reported.insert({f.window, f.control, f.kind}).second) continue;
                if (Expected(f)) continue;
                unexpected << QStringLiteral("%1 [%2] %3: %4 %5").arg(f.window, page, f.control, f.kind, f.detail);
            }
        });
        const QStringList windows = sweep.Run(c->name);
        EXPECT_FALSE(windows.isEmpty()) << "no window shown";
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(LayoutSweep, TheMainWindowShowsEveryControlWhole) {
    gMainWindow->Show();   // maximised, as the program shows it
    QCoreApplication::processEvents();
    QStringList unexpected;
    for (const LayoutFinding& f : CheckLayout(*gMainWindow))
        if (!Expected(f)) unexpected << QStringLiteral("%1: %2 %3 %4").arg(f.window, f.control, f.kind, f.detail);
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();
}

// The results window that each linear system opens with its results, shown
// by the system's first example: every control whole, the list of results
// inside its group box "Results" with its lower border and scroll arrow.
TEST_F(LayoutSweep, TheResultsOfTheLinearSystemsShowEveryControlWhole) {
    struct Row {
        const char* item;
        const char* system;
        const char16_t* caption;
    };
    constexpr Row rows[] = {
        {"M_LGS", "Form15", u"Results linear set of equations"},
        {"M_KomplexLGS", "Form202", u"Results - Complex set of equations"},
        {"M_UeberbestLGS", "Form232", u"Results - Overdetermined linear set of equations"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        QStringList unexpected;
        QString caption;
        ModalScript modal;
        modal.Expect(QString::fromLatin1(row.system), [&](Form& system) {
            modal.Expect(QStringLiteral("Form16"), [&](Form& results) {
                caption = results.Caption();
                Snapshot(results, QString::fromLatin1(row.item));
                for (const LayoutFinding& f : CheckLayout(results))
                    if (!Expected(f)) unexpected << QStringLiteral("%1 %2 %3").arg(f.control, f.kind, f.detail);
                Click(results, "Btn_Ok");
            });
            Trigger(system, "Beispiell11");
            ProcessDeferredDeletes();
            system.Close();
        });
        Trigger(*gMainWindow, row.item);
        ProcessDeferredDeletes();
        EXPECT_EQ(caption, QString::fromUtf16(row.caption));
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, LayoutSweep,
                         ::testing::Values("M_Datei", "M_Analysis", "M_Geometrie", "M_Algebra", "M_3D",
                                           "M_Stochastik", "M_Vektor", "M_LinAlg", "M_Extras", "M_Spiele"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace kv::test
