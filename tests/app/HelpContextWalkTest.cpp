// Every window the main menu opens, and every window that opens with it,
// asks for help contexts that the table tools/help/contexts.tsv lists, with
// that window's class, caption and menu path in the row. F1 is pressed in
// each window as a user does. With KV_HELP_WALK set to a file name, the walk
// also writes what it saw there, one line per window.
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cxxabi.h>

#include <fstream>
#include <iterator>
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
    std::vector<int> F1;   // the contexts F1 asked for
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
                            (c.kind == CommandKind::Special && c.handler == &TForm106::M_RotationsparaboloidClick);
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

void WriteWalk(const std::vector<WindowSeen>& seen) {
    const QByteArray path = qgetenv("KV_HELP_WALK");
    if (path.isEmpty()) return;
    QFile out(QString::fromLocal8Bit(path));
    if (!out.open(QIODevice::Append | QIODevice::Text)) return;
    for (const WindowSeen& w : seen) {
        QStringList f1;
        for (int c : w.F1) f1 << QString::number(c);
        out.write((QStringList{w.Menu, w.Name, w.Class, w.Caption, QString::number(w.HelpContext), f1.join(u',')}
                       .join(u'\t') + u'\n')
                      .toUtf8());
    }
}

class HelpContextWalk : public test::MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Runs the command; every modal window it opens is looked at, F1 is
    // pressed in it, and it is closed.
    std::vector<WindowSeen> Walk(const MenuCommand& command, const QString& menu) {
        std::vector<WindowSeen> seen;
        test::HelpRecorder help;
        const ModalHook previous = SetModalHook([&](Form& form) {
            QCoreApplication::processEvents();
            QPointer<Form> guard(&form);
            WindowSeen w{menu, form.objectName(), ClassName(form), form.Caption().trimmed(), form.HelpContext, {}};
            const std::size_t before = help.Requests().size();
            QWidget* focus = form.focusWidget() ? form.focusWidget() : &form;
            QTest::keyClick(focus, Qt::Key_F1);
            for (std::size_t i = before; i < help.Requests().size(); ++i) {
                const HelpRequest& r = help.Requests()[i];
                w.F1.push_back(r.What == HelpRequest::Kind::Context ? r.Context : -1);
            }
            seen.push_back(w);
            if (guard && guard->Modal()) guard->Close();
            if (guard) QTimer::singleShot(0, guard, [guard] {
                if (guard && guard->Modal() && guard->ModalResult() == mrNone) guard->Close();
            });
        });
        test::Trigger(*Form106, command.name);
        test::ProcessDeferredDeletes();
        SetModalHook(previous);
        return seen;
    }
};

// The row of each context the window asked for names its menu path, class
// and caption.
void ExpectRows(const std::vector<help_contexts::ContextRow>& table, const WindowSeen& w) {
    std::map<int, const help_contexts::ContextRow*> rows;
    for (const auto& row : table) rows[row.Context] = &row;
    SCOPED_TRACE(w.Name.toStdString());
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
    Form106->Show();
    QApplication::setActiveWindow(Form106);
    test::HelpRecorder help;
    QTest::keyClick(Form106, Qt::Key_F1);
    test::Trigger(*Form106, "M_Inhalt");
    ASSERT_EQ(help.Requests().size(), 2u);
    for (const HelpRequest& r : help.Requests()) {
        EXPECT_EQ(r.What, HelpRequest::Kind::Context);
        ExpectRows(Table(), {QStringLiteral("Help / Content"), Form106->objectName(), ClassName(*Form106),
                             Form106->Caption().trimmed(), 0, {r.Context}});
    }
}

TEST_P(HelpContextWalk, EveryWindowOfTheMenuAsksForAContextOfTheTable) {
    const std::vector<help_contexts::ContextRow> table = Table();
    std::vector<WindowSeen> all;
    for (const auto& [command, menu] : WindowCommands(GetParam())) {
        if (!Form106->Item(command->name)->Enabled()) continue;
        SCOPED_TRACE(menu.toStdString());
        const std::vector<WindowSeen> seen = Walk(*command, menu);
        EXPECT_FALSE(seen.empty()) << "no window opened";
        for (const WindowSeen& w : seen) ExpectRows(table, w);
        all.insert(all.end(), seen.begin(), seen.end());
    }
    WriteWalk(all);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, HelpContextWalk,
                         ::testing::Values("M_Datei", "M_Analysis", "M_Geometrie", "M_Algebra", "M_3D", "M_Stochastik",
                                           "M_Vektor", "M_LinAlg", "M_Extras", "M_Spiele"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param + 2); });

}  // namespace
}  // namespace kv
