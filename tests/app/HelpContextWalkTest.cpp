// Every window the main menu opens, and every window that opens with it,
// asks for help contexts that the table tools/help/contexts.tsv lists, with
// that window's class, caption and menu path in the row. F1 is pressed in
// each window as a user does. With KV_HELP_WALK set to a file name, the walk
// also writes what it saw there, one line per window.
#include <QApplication>
#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cxxabi.h>

#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <typeinfo>

#include "HelpContextScan.h"
#include "MainWindowFixture.h"
#include "app/MenuCommands.h"
#include "app/TopicRegistry.h"
#include "platform/ui/Menus.h"
#include "support/BaseScripts.h"

namespace kv {
namespace {

// What one window asked for.
struct WindowSeen {
    QString Menu;        // "Analysis / Cycloids / Cycloid"
    QString Name;        // objectName
    QString Class;       // without the namespace
    QString Caption;
    int HelpContext = 0;
    std::vector<int> F1;   // the contexts F1 asked for (-1: the contents or the search)
    bool Borrowed = false; // no context of its own: F1 asked for what F1 in its opener (or a window on show with it) asks for
};

QString ClassName(const Form& form) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : typeid(form).name());
    std::free(demangled);
    return name.mid(name.lastIndexOf(QStringLiteral("::")) + (name.contains(QStringLiteral("::")) ? 2 : 0));
}

// A caption as the menu shows it.
QString Shown(const char16_t* caption) {
    QString text = QString::fromUtf16(caption), shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') shown += u'&', ++i;
            continue;
        }
        shown += text[i];
    }
    return shown.trimmed();
}

// The commands of the top-level menu Top that open a window, with their
// menu paths.
std::vector<std::pair<const MenuCommand*, QString>> WindowCommands(const char* top) {
    std::vector<std::pair<const MenuCommand*, QString>> commands;
    std::vector<QString> menus;
    bool inside = false;
    for (const MenuCommand& c : MainMenuCommands()) {
        if (c.kind == CommandKind::Separator) continue;
        if (c.depth == 0) inside = std::strcmp(c.name, top) == 0;
        menus.resize(c.depth);
        if (c.kind == CommandKind::Menu) {
            menus.push_back(Shown(c.caption));
            continue;
        }
        if (!inside) continue;
        const bool window = c.kind == CommandKind::W || c.kind == CommandKind::Wc || c.kind == CommandKind::P ||
                            c.kind == CommandKind::Pn || c.kind == CommandKind::P0 || c.kind == CommandKind::G ||
                            (c.kind == CommandKind::Special && c.handler == &MainWindow::M_RotationsparaboloidClick);
        if (!window) continue;
        QString path;
        for (const QString& m : menus) path += m + QStringLiteral(" / ");
        commands.emplace_back(&c, path + Shown(c.caption));
    }
    return commands;
}

std::vector<help_contexts::ContextRow> Table() {
    std::ifstream in(KV_TESTS_SOURCE_DIR "/../tools/help/contexts.tsv", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> problems;
    auto rows = help_contexts::ParseContextTable(text, problems);
    for (const std::string& p : problems) ADD_FAILURE() << "contexts.tsv: " << p;
    return rows;
}

bool Lists(const std::string& cell, const QString& value) {
    for (const std::string& part : help_contexts::SplitCell(cell))
        if (QString::fromStdString(part) == value) return true;
    return false;
}

// The page the viewer would show for a context (the contents for -1).
bool PageExists(int context) {
    const QString name = context < 0 ? QStringLiteral("index") : QString::number(context);
    return QFileInfo(QStringLiteral(KV_TESTS_SOURCE_DIR "/../data/Help/KVHelp/") + name + QStringLiteral(".html")).isFile();
}

void WriteWalk(const std::vector<WindowSeen>& seen, const QStringList& notReached) {
    const QByteArray path = qgetenv("KV_HELP_WALK");
    if (path.isEmpty()) return;
    QFile out(QString::fromLocal8Bit(path));
    if (!out.open(QIODevice::Append | QIODevice::Text)) return;
    for (const WindowSeen& w : seen) {
        QStringList f1;
        for (int c : w.F1) f1 << QString::number(c);
        out.write((QStringList{w.Menu, w.Name, w.Class, w.Caption, QString::number(w.HelpContext), f1.join(u','),
                               w.Borrowed ? QStringLiteral("borrowed") : QString()}
                       .join(u'\t') + u'\n')
                      .toUtf8());
    }
    for (const QString& route : notReached) out.write((QStringLiteral("not reached\t") + route + u'\n').toUtf8());
}

// A caption without the & of its access key.
QString Plain(const QString& caption) { return Shown(reinterpret_cast<const char16_t*>(caption.utf16())); }

// The ways to further windows that the table gives for the window reached by
// Menu: the steps after "Menu > ", each a button or a menu path of that window.
std::vector<QStringList> RoutesFrom(const std::vector<help_contexts::ContextRow>& table, const QString& menu) {
    std::vector<QStringList> routes;
    const QString prefix = menu + QStringLiteral(" > ");
    for (const auto& row : table) {
        for (const std::string& cell : help_contexts::SplitCell(row.Menus)) {
            const QString route = QString::fromStdString(cell);
            if (!route.startsWith(prefix)) continue;
            const QStringList steps = route.mid(prefix.size()).split(QStringLiteral(" > "));
            if (std::find(routes.begin(), routes.end(), steps) == routes.end()) routes.push_back(steps);
        }
    }
    return routes;
}

// The menu item of the form at the end of the menu path Steps[from..], the
// longest path first; Used is the number of steps it takes.
MenuItem* FindMenuPath(const Form& form, const QStringList& steps, qsizetype from, qsizetype& used) {
    for (qsizetype n = steps.size() - from; n >= 1; --n) {
        for (MenuItem* item : form.findChildren<MenuItem*>()) {
            if (!item->Reachable() || item->Count() > 0) continue;
            const MenuItem* up = item;
            bool matches = true;
            for (qsizetype k = from + n - 1; k >= from; --k, up = up ? up->ParentItem() : nullptr)
                matches = matches && up && Plain(up->Caption()) == steps[k];
            if (!matches) continue;
            used = n;
            return item;
        }
    }
    return nullptr;
}

// A shown, enabled button of the form (not of a window inside it) with that caption.
QAbstractButton* FindButton(const Form& form, const QString& caption) {
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
        if (b->window() == &form && b->isVisible() && b->isEnabled() && Plain(b->text()).trimmed() == caption) return b;
    return nullptr;
}

class HelpContextWalk : public test::MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        table_ = Table();
        // What F1 in the main window asks for: the windows it opens without
        // a page of their own ask for the same.
        gMainWindow->Show();
        QApplication::setActiveWindow(gMainWindow);
        f1Of_[gMainWindow] = PressF1(*gMainWindow);
    }

    std::vector<int> PressF1(Form& form) {
        const std::size_t before = help_.Requests().size();
        QWidget* focus = form.focusWidget() ? form.focusWidget() : &form;
        QTest::keyClick(focus, Qt::Key_F1);
        std::vector<int> f1;
        for (std::size_t i = before; i < help_.Requests().size(); ++i) {
            const HelpRequest& r = help_.Requests()[i];
            f1.push_back(r.What == HelpRequest::Kind::Context ? r.Context : -1);
        }
        return f1;
    }

    // Presses F1 in the window reached by Menu and notes what it asked for.
    void Look(Form& form, const QString& menu) {
        QPointer<Form> guard(&form);
        WindowSeen w{menu, form.objectName(), ClassName(form), form.Caption().trimmed(), form.HelpContext, {}, false};
        w.F1 = PressF1(form);
        if (!guard) return;
        f1Of_[&form] = w.F1;
        // A window without a context of its own that asks for what its
        // opener asks for has borrowed its opener's page.
        if (form.HelpContext == 0 && form.Opener()) {
            const auto opener = f1Of_.find(form.Opener());
            w.Borrowed = opener != f1Of_.end() && opener->second == w.F1;
        }
        pressed_.push_back(&form);
        seen_.push_back(w);
    }

    // Presses F1 in the modal window and in every other window shown beside
    // it (the panels of a graph, the picture of a 3D scene), then follows the
    // table's ways from it to further windows.
    void Visit(Form& form, const QString& menu) {
        QCoreApplication::processEvents();
        QPointer<Form> guard(&form);
        Look(form, menu);
        for (Form* other : std::vector<Form*>(LiveForms())) {
            if (!guard) return;
            if (other == gMainWindow || other == &form || !other->isWindow() || !other->isVisible() || other->Modal() ||
                std::find(pressed_.begin(), pressed_.end(), other) != pressed_.end())
                continue;
            Look(*other, menu);
        }
        QStringList done;
        for (const QStringList& route : RoutesFrom(table_, menu)) {
            if (!guard || !guard->isVisible()) return;
            Follow(*guard, menu, route, done);
        }
    }

    // Clicks the button or triggers the menu item the first steps of the
    // route name, once per window; the window that opens is visited with its
    // way as menu path, and follows the rest of the route from there.
    void Follow(Form& form, const QString& menu, const QStringList& route, QStringList& done) {
        qsizetype used = 0;
        MenuItem* item = FindMenuPath(form, route, 0, used);
        QAbstractButton* button = item ? nullptr : FindButton(form, route.front());
        const QString whole = menu + QStringLiteral(" > ") + route.join(QStringLiteral(" > "));
        if (!item && !button) {
            notReached_ << whole;
            return;
        }
        const QString way = menu + QStringLiteral(" > ") + route.mid(0, button ? 1 : used).join(QStringLiteral(" > "));
        if (done.contains(way)) return;
        done << way;
        const std::size_t visitsBefore = seen_.size();
        nextMenu_.push_back(way);
        if (button) QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        else item->Action()->trigger();
        nextMenu_.pop_back();
        QCoreApplication::processEvents();
        if (seen_.size() == visitsBefore) notReached_ << whole;
    }

    // Runs the command; every window it opens is looked at and closed.
    void Walk(const MenuCommand& command, const QString& menu) {
        pressed_.clear();
        const ModalHook previous = SetModalHook([&](Form& form) {
            QPointer<Form> guard(&form);
            const QString way = nextMenu_.empty() ? menu : nextMenu_.back();
            // The windows opened from this one are reached by their own ways.
            nextMenu_.push_back(way);
            Visit(form, way);
            nextMenu_.pop_back();
            if (guard && guard->Modal()) guard->Close();
            if (guard) QTimer::singleShot(0, guard, [guard] {
                if (guard && guard->Modal() && guard->ModalResult() == mrNone) guard->Close();
            });
        });
        const std::size_t first = seen_.size();
        test::Trigger(*gMainWindow, command.name);
        test::ProcessDeferredDeletes();
        SetModalHook(previous);
        // A window without a context of its own may also answer F1 with the
        // page of another window on show with it (the 3D picture with that
        // of its control panel): it borrowed that window's page.
        for (std::size_t i = first; i < seen_.size(); ++i) {
            WindowSeen& w = seen_[i];
            if (w.Borrowed || w.HelpContext != 0 || w.F1.empty()) continue;
            for (std::size_t k = first; k < seen_.size() && !w.Borrowed; ++k)
                w.Borrowed = k != i && seen_[k].HelpContext != 0 && seen_[k].F1 == w.F1;
        }
    }

    test::HelpRecorder help_;
    std::vector<help_contexts::ContextRow> table_;
    std::map<const Form*, std::vector<int>> f1Of_;
    std::vector<const Form*> pressed_;
    std::vector<WindowSeen> seen_;
    std::vector<QString> nextMenu_;
    QStringList notReached_;
};

// F1 asks for pages that exist; the row of each context a window asks for of
// its own names its menu path, class and caption.
void ExpectRows(const std::vector<help_contexts::ContextRow>& table, const WindowSeen& w) {
    std::map<int, const help_contexts::ContextRow*> rows;
    for (const auto& row : table) rows[row.Context] = &row;
    SCOPED_TRACE(w.Menu.toStdString() + ": " + w.Name.toStdString());
    EXPECT_FALSE(w.F1.empty()) << "F1 asks for no page";
    for (int context : w.F1) EXPECT_TRUE(PageExists(context)) << "F1 asks for context " << context << ", which has no page";
    if (w.Borrowed) return;
    std::vector<int> contexts = w.F1;
    if (w.HelpContext) contexts.push_back(w.HelpContext);
    for (int context : contexts) {
        if (context < 0) continue;   // the contents or the search
        const auto row = rows.find(context);
        if (row == rows.end()) {
            ADD_FAILURE() << "context " << context << " has no row";
            continue;
        }
        EXPECT_TRUE(Lists(row->second->Menus, w.Menu)) << "context " << context << ": menu cell lacks " << w.Menu.toStdString();
        EXPECT_TRUE(Lists(row->second->Windows, w.Class)) << "context " << context << ": window cell lacks " << w.Class.toStdString();
        EXPECT_TRUE(Lists(row->second->Captions, w.Caption))
            << "context " << context << ": caption cell lacks " << w.Caption.toStdString();
    }
}

class MainWindowHelp : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(MainWindowHelp, F1AndHelpContentAskForAContextOfTheTable) {
    gMainWindow->Show();
    QApplication::setActiveWindow(gMainWindow);
    test::HelpRecorder help;
    QTest::keyClick(gMainWindow, Qt::Key_F1);
    test::Trigger(*gMainWindow, "M_Inhalt");
    ASSERT_EQ(help.Requests().size(), 2u);
    for (const HelpRequest& r : help.Requests()) {
        EXPECT_EQ(r.What, HelpRequest::Kind::Context);
        ExpectRows(Table(), {QStringLiteral("Help / Content"), gMainWindow->objectName(), ClassName(*gMainWindow),
                             gMainWindow->Caption().trimmed(), 0, {r.Context}, false});
    }
}

TEST_P(HelpContextWalk, EveryWindowOfTheMenuAsksForAPageThatExists) {
    for (const auto& [command, menu] : WindowCommands(GetParam())) {
        if (!gMainWindow->Item(command->name)->Enabled()) continue;
        SCOPED_TRACE(menu.toStdString());
        const std::size_t before = seen_.size();
        Walk(*command, menu);
        EXPECT_GT(seen_.size(), before) << "no window opened";
    }
    for (const WindowSeen& w : seen_) ExpectRows(table_, w);
    WriteWalk(seen_, notReached_);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, HelpContextWalk,
                         ::testing::Values("M_Datei", "M_Analysis", "M_Geometrie", "M_Algebra", "M_3D", "M_Stochastik",
                                           "M_Vektor", "M_LinAlg", "M_Extras", "M_Spiele"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param + 2); });

}  // namespace
}  // namespace kv
