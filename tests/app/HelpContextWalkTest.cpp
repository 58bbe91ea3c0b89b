// Every window the main menu opens, every window that opens with it, and
// every window reached by the ways the table tools/help/contexts.tsv gives
// (a button by its caption or a menu path, after " > ") asks for help
// contexts that the table lists, with that window's class, caption and way in
// the row. F1 is pressed in each window as a user does, and the window's own
// Help commands (its menu command and its help glyph) must open the page F1
// opens; a window is filled from its first example when a way fails in it
// empty (Graph refuses an empty window). With KV_HELP_WALK set to a file name, the walk also writes what it
// saw there, one line per window, then the ways reached and not reached (with
// why not). Beside it, F1 in a modal dialog, a message box and a file dialog
// of windows of each area, with the help window itself (HelpInDialogs).
#include <QApplication>
#include <QDir>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cxxabi.h>

#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <regex>
#include <typeinfo>

#include "HelpContextScan.h"
#include "MainWindowFixture.h"
#include "app/MenuCommands.h"
#include "app/TopicRegistry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/print/Printer.h"
#include "platform/ui/Application.h"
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
    QStringList Texts;     // what it shows: its title, the captions of its controls, its menu paths
    bool Generic = false;  // reached by a way of every graph or 3D window ("any graph window > ...")
    // The window's own Help commands (a menu command "Help", a help glyph
    // by its hint), each with the contexts it asked for.
    std::vector<std::pair<QString, std::vector<int>>> HelpCommands;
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

// The names a class goes by in the sources: its own, and for an instance of
// a template the aliases declared for it ("using LinearScalingDialog =
// ScalingSettingsDialog<true>;").
QStringList ClassNames(const QString& name) {
    QStringList names{name};
    if (!name.contains(u'<')) return names;
    static const std::multimap<QString, QString> aliases = [] {
        std::multimap<QString, QString> found;
        static const std::regex alias("\\busing\\s+(\\w+)\\s*=\\s*(\\w+\\s*<[^;>]*>)\\s*;");
        for (const auto& [path, text] : help_contexts::ReadProgramSources(KV_TESTS_SOURCE_DIR "/.."))
            for (auto it = std::sregex_iterator(text.begin(), text.end(), alias); it != std::sregex_iterator(); ++it)
                found.emplace(QString::fromStdString((*it)[2].str()).remove(u' '), QString::fromStdString((*it)[1].str()));
        return found;
    }();
    const auto [from, to] = aliases.equal_range(QString(name).remove(u' '));
    for (auto it = from; it != to; ++it) names << it->second;
    return names;
}

// Whether the caption cell lists the caption, where "…" at the end of a cell
// stands for the formula the caption goes on with; blanks run together.
bool ListsCaption(const std::string& cell, const QString& caption) {
    const QString shown = caption.simplified();
    for (const std::string& part : help_contexts::SplitCell(cell)) {
        const QString listed = QString::fromStdString(part).simplified();
        if (listed == shown) return true;
        if (listed.endsWith(u'\u2026') && shown.startsWith(listed.chopped(1).trimmed())) return true;
    }
    return false;
}

// The page the viewer would show for a context (the contents for -1).
bool PageExists(int context) {
    const QString name = context < 0 ? QStringLiteral("index") : QString::number(context);
    return QFileInfo(QStringLiteral(KV_TESTS_SOURCE_DIR "/../data/Help/KVHelp/") + name + QStringLiteral(".html")).isFile();
}

void WriteWalk(const std::vector<WindowSeen>& seen, const QStringList& reached, const QStringList& notReached) {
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
    for (const QString& route : reached) out.write((QStringLiteral("reached\t") + route + u'\n').toUtf8());
    for (const QString& route : notReached) out.write((QStringLiteral("not reached\t") + route + u'\n').toUtf8());
}

// With KV_HELP_WALK_RECORD set to a folder, the record of the windows seen
// in the top-level menu Menu, and the main window (way ""), that the check of
// the help pages reads (kv_help_pages --check): <folder>/<Menu>.tsv, a line
// per window (its way,
// class, the contexts F1 asked for and its own), each followed by the texts
// it shows, one a line after a tab.
void WriteRecord(const std::vector<WindowSeen>& seen, const WindowSeen& main, const char* menu) {
    const QByteArray folder = qgetenv("KV_HELP_WALK_RECORD");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QFile out(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(menu) + QStringLiteral(".tsv"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) << out.fileName().toStdString();
    std::vector<WindowSeen> windows{main};
    windows.insert(windows.end(), seen.begin(), seen.end());
    for (const WindowSeen& w : windows) {
        QStringList f1;
        for (int c : w.F1) f1 << QString::number(c);
        QString lines = QStringList{QStringLiteral("window"), w.Menu, w.Class, f1.join(u','), QString::number(w.HelpContext)}
                            .join(u'\t') + u'\n';
        for (const QString& text : w.Texts) lines += u'\t' + text + u'\n';
        out.write(lines.toUtf8());
    }
    ASSERT_TRUE(out.flush()) << out.fileName().toStdString();
}

// A caption without the & of its access key.
QString Plain(const QString& caption) { return Shown(reinterpret_cast<const char16_t*>(caption.utf16())); }

// What a window shows a user to find a control by: its title, the captions
// (and hints) of its buttons, labels, panels, group boxes and tabs, the items
// of its lists, combo boxes and radio groups, the fixed cells of its grids, and every
// command of its menus as the path from its menu down to it (" > " between).
QStringList WindowTexts(const Form& form) {
    QStringList texts{form.Caption()};
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->window() != &form) continue;
        if (const auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text() << b->toolTip();
        else if (const auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        else if (const auto* p = dynamic_cast<Panel*>(w)) texts << p->Caption();
        else if (const auto* g = dynamic_cast<GroupBox*>(w)) texts << g->Caption();
        else if (const auto* t = dynamic_cast<TabSheet*>(w)) texts << t->Caption();
        else if (const auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        else if (const auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        else if (const auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        else if (const auto* grid = dynamic_cast<StringGrid*>(w)) {
            for (int r = 0; r < grid->RowCount(); ++r)
                for (int c = 0; c < grid->ColCount(); ++c)
                    if (r < grid->FixedRows() || c < grid->FixedCols()) texts << grid->Cells(c, r);
        }
        if (const auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
    }
    for (const MenuItem* item : form.findChildren<MenuItem*>()) {
        if (item->Caption() == QStringLiteral("-")) continue;
        QStringList path;
        for (const MenuItem* up = item; up; up = up->ParentItem()) path.prepend(Plain(up->Caption()));
        texts << path.join(QStringLiteral(" > "));
    }
    QStringList shown;
    for (const QString& t : texts) {
        const QString plain = Plain(t).simplified();
        if (!plain.isEmpty() && !shown.contains(plain)) shown << plain;
    }
    return shown;
}

// The form a menu item or control belongs to: the first form above it.
const Form* OwnerForm(const QObject* object) {
    for (const QObject* up = object ? object->parent() : nullptr; up; up = up->parent())
        if (const auto* form = dynamic_cast<const Form*>(up)) return form;
    return nullptr;
}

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

// The ways the table gives for every window of a class ("any graph window >
// Settings > Local settings (linear scaling on)" for GraphWindow, "any 3D
// window > Options" for View3DWindow), without the note in brackets at the end.
std::vector<QStringList> GenericRoutes(const std::vector<help_contexts::ContextRow>& table, const QString& windowClass) {
    static const std::map<QString, QString> kAny{{QStringLiteral("GraphWindow"), QStringLiteral("any graph window")},
                                                 {QStringLiteral("View3DWindow"), QStringLiteral("any 3D window")}};
    const auto any = kAny.find(windowClass);
    if (any == kAny.end()) return {};
    std::vector<QStringList> routes = RoutesFrom(table, any->second);
    for (QStringList& steps : routes) {
        QString& last = steps.last();
        if (last.endsWith(u')') && last.contains(QStringLiteral(" ("))) last = last.left(last.lastIndexOf(QStringLiteral(" (")));
    }
    std::vector<QStringList> unique;
    for (const QStringList& steps : routes)
        if (std::find(unique.begin(), unique.end(), steps) == unique.end()) unique.push_back(steps);
    return unique;
}

// The menu item of the form at the end of the menu path Steps[from..], the
// longest path first; Used is the number of steps it takes. With Reachable
// false, also an item that is hidden or disabled.
MenuItem* FindMenuPath(const Form& form, const QStringList& steps, qsizetype from, qsizetype& used,
                       bool reachable = true) {
    for (qsizetype n = steps.size() - from; n >= 1; --n) {
        for (MenuItem* item : form.findChildren<MenuItem*>()) {
            if ((reachable && !item->Reachable()) || item->Count() > 0 || item->Caption() == QStringLiteral("-")) continue;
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

// A shown (and enabled) button of the form (not of a window inside it) with
// that caption; a push button before a check box or radio button of the same
// caption ("Points" opens the points while the check box "Points" marks them).
QAbstractButton* FindButton(const Form& form, const QString& caption, bool enabled = true) {
    QAbstractButton* checkable = nullptr;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        if (b->window() != &form || !b->isVisible() || (!b->isEnabled() && enabled) || Plain(b->text()).trimmed() != caption)
            continue;
        if (!b->isCheckable()) return b;
        if (!checkable) checkable = b;
    }
    return checkable;
}

class HelpContextWalk : public test::MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The example constructions that the examples of the construction
        // windows load, as the program folder holds them.
        for (const char* dir : {"Graphics", "Graph3D"})
            for (const QString& file :
                 QDir(QStringLiteral(KV_TESTS_SOURCE_DIR "/../data/") + QLatin1String(dir)).entryList(QDir::Files))
                ASSERT_TRUE(folder.CopyData(QLatin1String(dir) + u'/' + file)) << file.toStdString();
        Start(false);
        table_ = Table();
        // What F1 in the main window asks for: the windows it opens without
        // a page of their own ask for the same.
        gMainWindow->Show();
        QApplication::setActiveWindow(gMainWindow);
        mainF1_ = PressF1(*gMainWindow);
        f1Of_.emplace_back(gMainWindow, mainF1_);
    }

    std::vector<int> PressF1(Form& form) {
        const std::size_t before = help_.Requests().size();
        QWidget* focus = form.focusWidget() ? form.focusWidget() : &form;
        QTest::keyClick(focus, Qt::Key_F1);
        return RequestsSince(before);
    }

    // The contexts asked for since the Before-th request (-1: the contents
    // or the search).
    std::vector<int> RequestsSince(std::size_t before) const {
        std::vector<int> asked;
        for (std::size_t i = before; i < help_.Requests().size(); ++i) {
            const HelpRequest& r = help_.Requests()[i];
            asked.push_back(r.What == HelpRequest::Kind::Context ? r.Context : -1);
        }
        return asked;
    }

    // Runs each Help command the window offers a user, as the user does: its
    // menu command "Help" and a help glyph (a control whose hint is "Help"),
    // and notes what each asked for.
    static std::vector<std::pair<QString, QObject*>> HelpCommandsOf(Form& form) {
        std::vector<std::pair<QString, QObject*>> commands;
        for (MenuItem* item : form.findChildren<MenuItem*>()) {
            if (OwnerForm(item) != &form || !item->Reachable() || item->Count() > 0 ||
                Plain(item->Caption()) != QStringLiteral("Help"))
                continue;
            QStringList path;
            for (const MenuItem* up = item; up; up = up->ParentItem()) path.prepend(Plain(up->Caption()));
            commands.emplace_back(QStringLiteral("menu ") + path.join(QStringLiteral(" > ")), item);
        }
        for (QWidget* w : form.findChildren<QWidget*>())
            if (w->window() == &form && w->isVisible() && w->isEnabled() && w->toolTip() == QStringLiteral("Help"))
                commands.emplace_back(QStringLiteral("the help glyph ") + w->objectName(), w);
        return commands;
    }
    void PressHelpCommands(Form& form, WindowSeen& w) {
        QPointer<Form> guard(&form);
        for (const auto& [name, command] : HelpCommandsOf(form)) {
            const std::size_t before = help_.Requests().size();
            if (auto* item = qobject_cast<MenuItem*>(command)) item->Action()->trigger();
            else if (auto* glyph = qobject_cast<QWidget*>(command))
                QTest::mouseClick(glyph, Qt::LeftButton, Qt::NoModifier, glyph->rect().center());
            QCoreApplication::processEvents();
            w.HelpCommands.emplace_back(name, RequestsSince(before));
            if (!guard) return;
        }
    }

    // Presses F1 in the window reached by Menu and notes what it asked for,
    // once per window and way.
    void Look(Form& form, const QString& menu) {
        QPointer<Form> guard(&form);
        pressed_.push_back(&form);
        const QString key = menu + u'\n' + form.objectName();
        if (looked_.contains(key)) return;
        looked_ << key;
        WindowSeen w{menu, form.objectName(), ClassName(form), form.Caption().trimmed(), form.HelpContext, {}, false, {}, false, {}};
        for (const QString& generic : genericWays_)
            w.Generic = w.Generic || menu == generic || menu.startsWith(generic + QStringLiteral(" > "));
        w.Texts = WindowTexts(form);
        w.F1 = PressF1(form);
        if (!guard) return;
        PressHelpCommands(form, w);
        if (!guard) return;
        f1Of_.emplace_back(&form, w.F1);
        // A window without a context of its own that asks for what its
        // opener asks for has borrowed its opener's page.
        if (form.HelpContext == 0 && form.Opener()) {
            for (const auto& [opener, f1] : f1Of_)
                if (opener && opener == form.Opener()) w.Borrowed = f1 == w.F1;
        }
        seen_.push_back(w);
    }

    // Under a window manager a window shows only once the manager has
    // mapped it and the server has exposed it, and it paints then (the 3D
    // picture builds its scene, and sets its caption, in its first paint):
    // the walk looks at the windows on show as the user sees them. An
    // offscreen window is exposed as it is shown.
    static void WaitUntilShown() {
        std::vector<QPointer<Form>> forms(LiveForms().begin(), LiveForms().end());
        for (const QPointer<Form>& f : forms)
            if (f && f->isWindow() && f->isVisible() && f->windowHandle() && !f->windowHandle()->isExposed())
                (void)QTest::qWaitForWindowExposed(f, 2000);
        QCoreApplication::processEvents();
    }

    // Presses F1 in the window reached by Menu and in every other window
    // shown beside it (the panels of a graph, the picture of a 3D scene),
    // then follows the Routes from there (a window of the main menu every way
    // of the table that starts from it, each from the start). A window in
    // which a way fails is filled from its first example, and the way tried
    // again: an empty window refuses its graph.
    void Visit(Form& form, const QString& menu, const std::vector<QStringList>& routes) {
        QCoreApplication::processEvents();
        WaitUntilShown();
        ++visits_;
        QPointer<Form> guard(&form);
        Look(form, menu);
        std::vector<QPointer<Form>> windows{guard};
        for (Form* other : std::vector<Form*>(LiveForms())) {
            if (!guard) return;
            if (other == gMainWindow || other == &form || !other->isWindow() || !other->isVisible() || other->Modal())
                continue;
            if (std::find(pressed_.begin(), pressed_.end(), other) == pressed_.end()) Look(*other, menu);
            windows.emplace_back(other);
        }
        bool filled = false;
        for (const QStringList& route : routes) {
            const QString whole = menu + QStringLiteral(" > ") + route.join(QStringLiteral(" > "));
            if (!guard || !guard->isVisible()) {
                notReached_ << whole + QStringLiteral("\tthe window closed on an earlier way");
                continue;
            }
            QString reason = Follow(windows, menu, route);
            // An empty window refuses its graph: fill it from its first example
            // and try again.
            if (!reason.isEmpty() && !filled && guard && guard->isVisible()) {
                filled = true;
                if (FillFromExample(*guard) && guard && guard->isVisible()) reason = Follow(windows, menu, route);
            }
            if (!reason.isEmpty()) notReached_ << whole + u'\t' + reason;
        }
        // At the end of its way, a graph or 3D window also opens the dialogs
        // every such window has (those it hides it does not offer).
        if (!routes.empty() || !guard) return;
        for (const QStringList& route : GenericRoutes(table_, ClassName(*guard))) {
            if (!guard || !guard->isVisible()) return;
            const QString way = menu + QStringLiteral(" > ") + route.join(QStringLiteral(" > "));
            if (!genericWays_.contains(way)) genericWays_ << way;
            Follow(windows, menu, route);
        }
    }

    // Clicks the button or triggers the menu item that the first steps of
    // the route name; the window that opens is visited with its way as menu
    // path and follows the rest of the route from there. A step that opens
    // nothing and says nothing (a radio button, "Select all objects") sets
    // the window up for the next step. Returns why the route could not be
    // followed, or nothing.
    QString Follow(const std::vector<QPointer<Form>>& windows, const QString& menu, const QStringList& route) {
        // A button first, of a window beside it first (the panel of a graph
        // has the buttons the table names; "Point" there is not the graph
        // window's menu command "Objects I > Point"), then a menu path.
        qsizetype used = 0;
        MenuItem* item = nullptr;
        QAbstractButton* button = nullptr;
        for (auto w = windows.rbegin(); w != windows.rend(); ++w)
            if (*w && !button) button = FindButton(**w, route.front());
        QWidget* holder = nullptr;   // the window of the menu item
        for (const QPointer<Form>& w : windows)
            if (w && !item && !button && (item = FindMenuPath(*w, route, 0, used))) holder = w;
        if (!item && !button) return WhyNotFound(windows, route);
        const qsizetype taken = button ? 1 : used;
        const QString way = menu + QStringLiteral(" > ") + route.mid(0, taken).join(QStringLiteral(" > "));
        const QStringList rest = route.mid(taken);
        const int visitsBefore = visits_;
        const std::size_t boxesBefore = boxes.Shown().size();
        std::vector<QPointer<Form>> before;
        for (Form* f : LiveForms())
            if (f->isVisible()) before.emplace_back(f);
        next_.push_back({way, rest});
        // The user's click makes the window clicked in the active one: a
        // window opened from there takes it as its opener, whose page F1
        // opens where the new window has none of its own.
        QWidget* clicked = button ? button->window() : holder;
        if (clicked && clicked->isVisible() && QApplication::activeWindow() != clicked) {
            clicked->activateWindow();
            QApplication::setActiveWindow(clicked);
        }
        if (button) QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        else item->Action()->trigger();
        QCoreApplication::processEvents();
        // A window freed on closing goes now, as it does when the user's
        // click returns to the event loop: the next way opens it anew.
        test::ProcessDeferredDeletes();
        // A window shown without a modal loop of its own (the tools of the 3D
        // construction and their dialogs) is visited here, then closed.
        for (Form* f : std::vector<Form*>(LiveForms())) {
            if (f == gMainWindow || !f->isWindow() || !f->isVisible() || f->Modal() ||
                std::find(before.begin(), before.end(), f) != before.end() ||
                std::find(pressed_.begin(), pressed_.end(), f) != pressed_.end())
                continue;
            QPointer<Form> opened(f);
            Visit(*f, way, rest.isEmpty() ? std::vector<QStringList>{} : std::vector<QStringList>{rest});
            if (opened && opened->isVisible()) opened->Close();
            QCoreApplication::processEvents();
            test::ProcessDeferredDeletes();
        }
        next_.pop_back();
        if (visits_ > visitsBefore) return {};
        if (!rest.isEmpty() && boxes.Shown().size() == boxesBefore) return Follow(windows, way, rest);
        if (boxes.Shown().size() > boxesBefore)
            return QStringLiteral("no window opened; the message \"%1\"").arg(boxes.Shown()[boxesBefore].Text.simplified());
        return QStringLiteral("no window opened");
    }

    // Why no control of the windows takes the first steps of the route.
    static QString WhyNotFound(const std::vector<QPointer<Form>>& windows, const QStringList& route) {
        for (const QPointer<Form>& w : windows) {
            qsizetype used = 0;
            if (!w) continue;
            if (const MenuItem* item = FindMenuPath(*w, route, 0, used, false)) {
                bool hidden = false;
                for (const MenuItem* up = item; up; up = up->ParentItem()) hidden = hidden || !up->Visible();
                return QStringLiteral("the menu item \"%1\" is %2")
                    .arg(route.mid(0, used).join(QStringLiteral(" > ")),
                         hidden ? QStringLiteral("hidden") : QStringLiteral("disabled"));
            }
            if (FindButton(*w, route.front(), false)) return QStringLiteral("the button \"%1\" is disabled").arg(route.front());
        }
        return QStringLiteral("no button or menu item \"%1\"").arg(route.front());
    }

    // Fills the window from its first example, as a user tries a window
    // before asking for its graph: the first item of its examples menu, else
    // its first example button. The windows the example opens are closed
    // unseen. Whether there was an example.
    bool FillFromExample(Form& form) {
        MenuItem* first = nullptr;
        for (MainMenu* bar : form.findChildren<MainMenu*>()) {
            for (int k = 0; k < bar->Count() && !first; ++k) {
                MenuItem* top = bar->Items(k);
                if (!Plain(top->Caption()).startsWith(QStringLiteral("Example")) || !top->Reachable()) continue;
                first = FirstLeaf(top);
            }
        }
        QAbstractButton* button = nullptr;
        if (!first) {
            for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
                if (b->window() == &form && b->isVisible() && b->isEnabled() &&
                    Plain(b->text()).startsWith(QStringLiteral("Example"))) {
                    button = b;
                    break;
                }
        }
        if (!first && !button) return false;
        std::vector<QPointer<Form>> before;
        for (Form* f : LiveForms()) before.emplace_back(f);
        ++filling_;
        if (first) first->Action()->trigger();
        else QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QCoreApplication::processEvents();
        --filling_;
        // The windows the example left on show beside it (the picture of a
        // 3D scene) go too.
        for (Form* f : std::vector<Form*>(LiveForms()))
            if (f != &form && f->isVisible() && std::find(before.begin(), before.end(), f) == before.end()) f->Close();
        QCoreApplication::processEvents();
        test::ProcessDeferredDeletes();
        return true;
    }

    // The first item below Menu that runs a command.
    static MenuItem* FirstLeaf(MenuItem* menu) {
        for (int k = 0; k < menu->Count(); ++k) {
            MenuItem* item = menu->Items(k);
            if (!item->Reachable() || item->Caption() == QStringLiteral("-")) continue;
            if (item->Count() == 0) return item;
            if (MenuItem* leaf = FirstLeaf(item)) return leaf;
        }
        return nullptr;
    }

    // Runs the command; every window it opens is looked at and closed, and
    // the window of the command follows the Routes.
    void Walk(const MenuCommand& command, const QString& menu, const std::vector<QStringList>& routes) {
        pressed_.clear();
        const ModalHook previous = SetModalHook([&](Form& form) {
            QPointer<Form> guard(&form);
            if (filling_) {
                // A window an example opens on the way: not part of the walk.
                QTimer::singleShot(0, guard, [guard] {
                    if (guard && guard->Modal() && guard->ModalResult() == mrNone) guard->Close();
                });
                if (guard && guard->Modal()) guard->Close();
                return;
            }
            // The window a command of the main menu opens follows the table's
            // ways from it; one that a way opens, the rest of that way; the
            // windows opened from it without a way of their own, none.
            const bool top = next_.empty();
            const Next next = top ? Next{menu, {}} : next_.back();
            next_.push_back({next.Way, {}});
            Visit(form, next.Way,
                  top ? routes
                      : next.Rest.isEmpty() ? std::vector<QStringList>{} : std::vector<QStringList>{next.Rest});
            next_.pop_back();
            if (guard && guard->Modal()) guard->Close();
            if (guard) QTimer::singleShot(0, guard, [guard] {
                if (guard && guard->Modal() && guard->ModalResult() == mrNone) guard->Close();
            });
        });
        test::Trigger(*gMainWindow, command.name);
        test::ProcessDeferredDeletes();
        SetModalHook(previous);
    }

    // A window without a context of its own may also answer F1 with the
    // page of another window on show with it (the 3D picture with that of its
    // control panel): it borrowed that window's page. First: the first window
    // the command showed.
    void MarkBorrowed(std::size_t first) {
        for (std::size_t i = first; i < seen_.size(); ++i) {
            WindowSeen& w = seen_[i];
            if (w.Borrowed || w.HelpContext != 0 || w.F1.empty()) continue;
            for (std::size_t k = first; k < seen_.size() && !w.Borrowed; ++k)
                w.Borrowed = k != i && seen_[k].HelpContext != 0 && seen_[k].F1 == w.F1;
        }
    }

    test::HelpRecorder help_;
    std::vector<help_contexts::ContextRow> table_;
    // What F1 asked for in each window, and the windows pressed while the
    // command runs; a window gone is null here (its address may come again).
    std::vector<std::pair<QPointer<Form>, std::vector<int>>> f1Of_;
    std::vector<QPointer<Form>> pressed_;
    std::vector<int> mainF1_;   // what F1 in the main window asks for (its page, 1800)
    std::vector<WindowSeen> seen_;
    // The way by which the next window opens, and the rest of its route.
    struct Next {
        QString Way;
        QStringList Rest;
    };
    std::vector<Next> next_;
    QStringList looked_;   // the windows pressed, by way and name
    QStringList genericWays_;   // the ways followed for every graph or 3D window
    int visits_ = 0;
    QStringList reached_, notReached_;   // the ways of the table, with why not
    int filling_ = 0;   // an example is filling a window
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
    // A dialog of every graph or 3D window: its row gives the way in words.
    if (w.HelpContext) contexts.push_back(w.HelpContext);
    for (int context : contexts) {
        if (context < 0) continue;   // the contents or the search
        const auto row = rows.find(context);
        if (row == rows.end()) {
            ADD_FAILURE() << "context " << context << " has no row";
            continue;
        }
        EXPECT_TRUE(w.Generic || Lists(row->second->Menus, w.Menu))
            << "context " << context << ": menu cell lacks " << w.Menu.toStdString();
        const QStringList names = ClassNames(w.Class);
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString& n) { return Lists(row->second->Windows, n); }))
            << "context " << context << ": window cell lacks " << w.Class.toStdString();
        EXPECT_TRUE(ListsCaption(row->second->Captions, w.Caption))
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
                             gMainWindow->Caption().trimmed(), 0, {r.Context}, false, {}, false, {}});
    }
}

TEST_P(HelpContextWalk, EveryWindowOfTheMenuAsksForAPageThatExists) {
    for (const auto& [command, menu] : WindowCommands(GetParam())) {
        if (!gMainWindow->Item(command->name)->Enabled()) continue;
        SCOPED_TRACE(menu.toStdString());
        const std::size_t before = seen_.size();
        Walk(*command, menu, {});
        EXPECT_GT(seen_.size(), before) << "no window opened";
        // Each way of the table from the command's window, from a window
        // just opened (a way that hides or deletes leaves the next alone).
        for (const QStringList& route : RoutesFrom(table_, menu)) {
            const qsizetype failed = notReached_.size();
            const int visits = visits_;
            Walk(*command, menu, {route});
            // Reached: the command's window and the windows of the way opened.
            if (notReached_.size() == failed && visits_ >= visits + 2)
                reached_ << menu + QStringLiteral(" > ") + route.join(QStringLiteral(" > "));
            else if (notReached_.size() == failed)
                notReached_ << menu + QStringLiteral(" > ") + route.join(QStringLiteral(" > ")) +
                                   QStringLiteral("\tthe command opened no window");
        }
        MarkBorrowed(before);
    }
    for (const WindowSeen& w : seen_) {
        ExpectRows(table_, w);
        // The window's own Help command opens the page F1 opens there.
        for (const auto& [command, asked] : w.HelpCommands)
            EXPECT_EQ(asked, w.F1) << w.Menu.toStdString() << ": " << w.Class.toStdString() << " (" << w.Name.toStdString()
                                   << "): " << command.toStdString() << " asks for other pages than F1";
        // The main window's page tells of the main window: a window that
        // falls back on it has no page of its own.
        if (w.HelpContext == 0 && w.F1 == mainF1_)
            ADD_FAILURE() << w.Menu.toStdString() << ": " << w.Class.toStdString() << " (" << w.Name.toStdString()
                          << ") has no help context of its own; F1 shows the main window's page";
    }
    WriteWalk(seen_, reached_, notReached_);
    // The main window too: its page tells of its menu.
    WriteRecord(seen_,
                {QString(), gMainWindow->objectName(), ClassName(*gMainWindow), gMainWindow->Caption(), 0, mainF1_, false,
                 WindowTexts(*gMainWindow), false, {}},
                GetParam());
}

INSTANTIATE_TEST_SUITE_P(MainMenu, HelpContextWalk,
                         ::testing::Values("M_Datei", "M_Analysis", "M_Geometrie", "M_Algebra", "M_3D", "M_Stochastik",
                                           "M_Vektor", "M_LinAlg", "M_Extras", "M_Spiele"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param + 2); });

// F1 in a modal dialog, a message box and a file (or print) dialog of the
// windows of each area of the main menu, pressed as the window system
// delivers it, with the help window as the user sees it: the page of the
// dialog, or of the window that asked, opens whole on the screen, and the
// help stays open once the dialog has closed. The dialogs are reached as a
// user reaches them (the buttons and menu paths of Route, " > " between, from
// the window the command opens). With KV_HELP_WALK set, a line per dialog
// is added to that file; with KV_SHOTS set, the screen is taken with the
// help over the dialog and after the dialog has closed.
enum class Asks : std::uint8_t { Dialog, Box, FileDialog };

struct DialogCase {
    const char* area;      // the top-level menu
    const char* command;   // the main-menu item
    const char* route;     // from the window the command opens; "" for the command itself
    Asks asks;             // what opens at the end of the route
    int context;           // the page F1 opens there
};

// Areas without a file dialog (File, Games) have the print dialog of
// "Print window", which asks where to print on a machine without a printer.
// Games have no modal dialog.
constexpr DialogCase kDialogCases[] = {
    {"M_Datei", "M_Einstellungen", "Pen style", Asks::Dialog, 1950},
    {"M_Datei", "M_Einstellungen", "Original state", Asks::Box, 1950},
    {"M_Datei", "M_Druckereinrichtung", "", Asks::FileDialog, 1800},
    {"M_Analysis", "M_Integrale", "Examples I > Example 1 explicit numerically > Primitive", Asks::Dialog, 10100},
    {"M_Analysis", "M_Integrale", "Graph", Asks::Box, 2400},
    {"M_Analysis", "M_Integrale", "Examples I > Example 1 explicit graphically > File > Save image > Complete",
     Asks::FileDialog, 1004},
    {"M_Geometrie", "M_Affin", "Examples I > Example 1 numerically > Multiple transformation", Asks::Dialog, 3400},
    {"M_Geometrie", "M_Affin", "Graph", Asks::Box, 3400},
    {"M_Geometrie", "M_Affin", "File > Open", Asks::FileDialog, 3400},
    {"M_Algebra", "M_Gleichungen", "Formula > Get formula", Asks::Dialog, 1500},
    {"M_Algebra", "M_Gleichungen", "Calculate", Asks::Box, 4400},
    {"M_Algebra", "M_Gleichungen", "Examples I > Example 1 graphically > File > Save image > Complete",
     Asks::FileDialog, 1017},
    {"M_3D", "M_3DSelbstLinien", "Examples I > Example 1 > Options", Asks::Dialog, 2010},
    {"M_3D", "M_3DSelbstLinien", "Graph", Asks::Box, 5300},
    {"M_3D", "M_3DSelbstLinien", "File > Open", Asks::FileDialog, 5300},
    {"M_Stochastik", "M_Statistik", "Examples I > Example 1 graphically > Settings > Local settings", Asks::Dialog,
     1949},
    {"M_Stochastik", "M_Korrelation", "Calculate", Asks::Box, 25800},
    {"M_Stochastik", "M_Statistik", "File > Open", Asks::FileDialog, 5310},
    {"M_Vektor", "M_EbeneEbene", "Next", Asks::Dialog, 7300},
    {"M_Vektor", "M_VektorAddition", "Graph", Asks::Box, 6100},
    {"M_Vektor", "M_VektorAddition", "Examples I > Example 1 graphically > Save graphic", Asks::FileDialog, 6100},
    {"M_LinAlg", "M_Matrizen", "Calculate", Asks::Dialog, 7400},
    {"M_LinAlg", "M_Matrizen", "Inverse Matrix", Asks::Box, 7400},
    {"M_LinAlg", "M_Matrizen", "File > Load Matrix A", Asks::FileDialog, 7400},
    {"M_Extras", "M_Formelbibliothek", "Variable > Define variable", Asks::Dialog, 2830},
    {"M_Extras", "M_Formelbibliothek", "Calculate", Asks::Box, 2830},
    {"M_Extras", "M_Formelbibliothek", "File > Open", Asks::FileDialog, 2830},
    {"M_Spiele", "M_Tangram", "Print > Print window", Asks::FileDialog, 27200},
    {"M_Spiele", "M_Tangram", "Print > Print window", Asks::Box, 27200},
};

class HelpInDialogs : public test::MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The program lays its windows out for the screen it runs on.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        SetScreen(screen.width(), screen.height());
        // The help pages and their pictures, as the program folder holds them.
        for (const char* dir : {"Help/KVHelp", "Help/KVHelp/pictures", "Lists", "Graphics", "Graph3D"})
            for (const QString& file :
                 QDir(QStringLiteral(KV_TESTS_SOURCE_DIR "/../data/") + QLatin1String(dir)).entryList(QDir::Files))
                ASSERT_TRUE(folder.CopyData(QLatin1String(dir) + u'/' + file)) << file.toStdString();
        Start(false);
        boxes_ = SetMessageBoxHandler(nullptr);
        InstallDefaultMessageBox();
        dialogs_ = SetDialogHandler(nullptr);
        printDialogs_ = SetPrintDialogHandler(nullptr);
        gMainWindow->Show();
        QApplication::setActiveWindow(gMainWindow);
        catcher_.setInterval(20);
        QObject::connect(&catcher_, &QTimer::timeout, [this] { CatchDialog(); });
    }
    void TearDown() override {
        catcher_.stop();
        CloseViewer();
        SetPrintDialogHandler(printDialogs_);
        SetDialogHandler(dialogs_);
        SetMessageBoxHandler(boxes_);
        MainWindowTest::TearDown();
    }

    static QWidget* Viewer() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("HelpViewer") && w->isVisible()) return w;
        return nullptr;
    }
    static void CloseViewer() {
        if (QWidget* viewer = Viewer()) viewer->close();
        test::ProcessDeferredDeletes();
    }
    static void WaitShown(QWidget& window) {
        QPointer<QWidget> guard(&window);
        if (window.windowHandle() && !window.windowHandle()->isExposed()) (void)QTest::qWaitForWindowExposed(&window, 2000);
        if (guard && QApplication::activeWindow() != guard) {
            guard->activateWindow();
            (void)QTest::qWaitForWindowActive(guard, 2000);
        }
        QCoreApplication::processEvents();
    }

    // The whole screen, as the user sees it, for the people who look.
    void Shot(const char* moment) {
        if (qEnvironmentVariableIsEmpty("KV_SHOTS")) return;
        QCoreApplication::processEvents();
        QTest::qWait(100);
        static const char* const kShown[] = {"dialog", "box", "file"};
        const QString name = QStringLiteral("%1-%2-%3")
                                 .arg(QLatin1String(case_->command), QLatin1String(kShown[static_cast<int>(case_->asks)]),
                                      QLatin1String(moment));
        test::Snapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), name);
    }

    // The help window shows the case's page, whole on the screen.
    void ExpectPage(const char* moment) {
        QWidget* viewer = Viewer();
        ASSERT_NE(viewer, nullptr) << moment << ": no help window";
        WaitShown(*viewer);
        auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        ASSERT_NE(browser, nullptr);
        const QString page = browser->source().fileName();
        const QRect frame = viewer->frameGeometry(), area = viewer->screen()->availableGeometry();
        EXPECT_EQ(page, QString::number(case_->context) + QStringLiteral(".html")) << moment;
        EXPECT_TRUE(area.contains(frame)) << moment << ": the help window " << frame.x() << "," << frame.y() << " "
                                          << frame.width() << " x " << frame.height() << " is not whole on the screen";
        seen_ << QStringLiteral("%1 %2 \"%3\" at %4,%5 %6x%7")
                     .arg(QLatin1String(moment), page, browser->documentTitle())
                     .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    }

    // F1 in the window the route ends in, through the window system.
    void PressF1(QWidget& window) {
        QPointer<QWidget> guard(&window);
        WaitShown(window);
        if (!guard) return;
        shownClass_ = QString::fromLatin1(window.metaObject()->className());
        if (auto* form = dynamic_cast<Form*>(&window)) shownClass_ = ClassName(*form);
        shownCaption_ = window.windowTitle();
        QTest::keyClick(window.windowHandle(), Qt::Key_F1);
        QCoreApplication::processEvents();
        pressed_ = true;
        ExpectPage("over the dialog");
        Shot("over");
    }

    // A message box, file or print dialog: F1 in the one the route ends in;
    // the print dialog before the message that nothing was printed is
    // cancelled, any other fails the case.
    void CatchDialog() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dynamic_cast<Form*>(dialog) || !dialog->isVisible()) return;
        const bool box = qobject_cast<QMessageBox*>(dialog) != nullptr;
        const bool wanted = rest_.isEmpty() && !pressed_ && box == (case_->asks == Asks::Box) &&
                            case_->asks != Asks::Dialog;
        if (wanted) {
            PressF1(*dialog);
        } else if (!pressed_ && (box || case_->asks != Asks::Box)) {
            const auto* message = qobject_cast<QMessageBox*>(dialog);
            ADD_FAILURE() << "a " << dialog->metaObject()->className() << " came: "
                          << (message ? message->text() : dialog->windowTitle()).toStdString();
        }
        dialog->reject();
    }

    // After the dialog has closed, the help is still open.
    void ExpectStillOpen() {
        QCoreApplication::processEvents();
        QTest::qWait(50);
        ExpectPage("after it closed");
        Shot("after");
    }

    // Takes the next steps of the route in the window (or a window beside
    // it); the windows they open go on with the rest.
    void Step(Form& form) {
        std::vector<QPointer<Form>> windows{&form};
        for (Form* other : LiveForms())
            if (other != &form && other != gMainWindow && other->isWindow() && other->isVisible() && !other->Modal())
                windows.emplace_back(other);
        qsizetype used = 0;
        QAbstractButton* button = nullptr;
        MenuItem* item = nullptr;
        QWidget* holder = nullptr;
        for (const QPointer<Form>& w : windows)
            if (w && !button && (button = FindButton(*w, rest_.front()))) holder = w;
        for (const QPointer<Form>& w : windows)
            if (w && !button && !item && (item = FindMenuPath(*w, rest_, 0, used))) holder = w;
        if (!button && !item) {
            ADD_FAILURE() << "no button or menu item \"" << rest_.join(QStringLiteral(" > ")).toStdString() << "\" in "
                          << form.Caption().toStdString();
            rest_.clear();
            return;
        }
        QPointer<Form> guard(&form);
        if (qEnvironmentVariableIsSet("KV_DIALOG_TRACE"))
            qInfo() << "step" << rest_ << "in" << form.Caption() << (button ? "button" : "menu") << (button ? 1 : used);
        rest_ = rest_.mid(button ? 1 : used);
        const bool last = rest_.isEmpty();
        const qsizetype left = rest_.size();
        std::vector<QPointer<Form>> before;
        for (Form* f : LiveForms())
            if (f->isVisible()) before.emplace_back(f);
        holder->activateWindow();
        QApplication::setActiveWindow(holder);
        if (button) QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        else item->Action()->trigger();
        QCoreApplication::processEvents();
        // A window shown without a modal loop of its own goes on here.
        for (Form* f : std::vector<Form*>(LiveForms())) {
            if (pressed_ || f == gMainWindow || !f->isWindow() || !f->isVisible() || f->Modal() ||
                std::find(before.begin(), before.end(), f) != before.end())
                continue;
            QPointer<Form> opened(f);
            Opened(*f);
            if (opened && opened->isVisible()) opened->Close();
            QCoreApplication::processEvents();
        }
        if (last && pressed_ && !checkedAfter_) {
            checkedAfter_ = true;
            ExpectStillOpen();
        }
        // A step that opened nothing (an example filling the window) leaves
        // the rest to the window itself.
        if (!rest_.isEmpty() && rest_.size() == left && guard && guard->isVisible()) Step(*guard);
    }

    // A window the command or a step opened.
    void Opened(Form& form) {
        QPointer<Form> guard(&form);
        WaitShown(form);
        if (!guard) return;
        if (rest_.isEmpty()) {
            if (case_->asks == Asks::Dialog && !pressed_) PressF1(form);
            return;
        }
        Step(form);
    }

    void Run(const DialogCase& c) {
        case_ = &c;
        rest_ = QString::fromLatin1(c.route).split(QStringLiteral(" > "), Qt::SkipEmptyParts);
        pressed_ = checkedAfter_ = false;
        seen_.clear();
        shownClass_.clear();
        shownCaption_.clear();
        CloseViewer();
        const ModalHook previous = SetModalHook([this](Form& form) {
            QPointer<Form> guard(&form);
            Opened(form);
            if (guard && guard->Modal()) guard->Close();
            if (guard) QTimer::singleShot(0, guard, [guard] {
                if (guard && guard->Modal() && guard->ModalResult() == mrNone) guard->Close();
            });
        });
        gMainWindow->activateWindow();
        QApplication::setActiveWindow(gMainWindow);
        catcher_.start();
        test::Trigger(*gMainWindow, c.command);
        test::ProcessDeferredDeletes();
        catcher_.stop();
        SetModalHook(previous);
        if (rest_.isEmpty() && pressed_ && !checkedAfter_) {
            checkedAfter_ = true;
            ExpectStillOpen();
        }
        EXPECT_TRUE(pressed_) << "the route ended in no " << (c.asks == Asks::Box ? "message box" : "dialog");
        WriteDialogLine(c);
        CloseViewer();
    }

    void WriteDialogLine(const DialogCase& c) {
        const QByteArray path = qgetenv("KV_HELP_WALK");
        if (path.isEmpty()) return;
        QString menu = QLatin1String(c.command);
        for (const auto& [command, shown] : WindowCommands(c.area))
            if (std::strcmp(command->name, c.command) == 0) menu = shown;
        if (menu == QLatin1String(c.command))
            for (const MenuCommand& m : MainMenuCommands())
                if (m.name && m.caption && std::strcmp(m.name, c.command) == 0) menu = Shown(m.caption);
        QFile out(QString::fromLocal8Bit(path));
        if (!out.open(QIODevice::Append | QIODevice::Text)) return;
        static const char* const kAsks[] = {"dialog", "message box", "file dialog"};
        const QStringList fields{QStringLiteral("asked in"), QLatin1String(kAsks[static_cast<int>(c.asks)]),
                                 menu + (*c.route ? QStringLiteral(" > ") + QLatin1String(c.route) : QString()),
                                 shownClass_, shownCaption_, QString::number(c.context)};
        out.write(((fields + seen_).join(u'\t') + u'\n').toUtf8());
    }

    const DialogCase* case_ = nullptr;
    QStringList rest_;
    bool pressed_ = false, checkedAfter_ = false;
    QStringList seen_;
    QString shownClass_, shownCaption_;
    QTimer catcher_;
    MessageBoxHandler boxes_;
    DialogHandler dialogs_;
    PrintDialogHandler printDialogs_;
};

TEST_P(HelpInDialogs, F1OpensThePageOfTheDialogOrItsWindowWholeOnTheScreenAndTheHelpStays) {
    // With a printer, "Print window" prints at once: no dialog, no message.
    const bool printer = !QPrinterInfo::availablePrinterNames().isEmpty();
    for (const DialogCase& c : kDialogCases) {
        if (std::strcmp(c.area, GetParam()) != 0) continue;
        if (printer && std::strstr(c.route, "Print window")) continue;
        SCOPED_TRACE(std::string(c.command) + " > " + c.route);
        Run(c);
    }
}

INSTANTIATE_TEST_SUITE_P(MainMenu, HelpInDialogs,
                         ::testing::Values("M_Datei", "M_Analysis", "M_Geometrie", "M_Algebra", "M_3D", "M_Stochastik",
                                           "M_Vektor", "M_LinAlg", "M_Extras", "M_Spiele"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param + 2); });

}  // namespace
}  // namespace kv
