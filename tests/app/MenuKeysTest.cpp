// The keys of the menus of every window: within one menu no two items share
// an access key (the "&" letter of their captions), else the key picks one of
// them by turns; and within one window no two items share a shortcut, else
// the key runs the first of them and never the other.
#include <QKeySequence>
#include <map>
#include <set>

#include "MainWindowFixture.h"
#include "app/MenuCommands.h"
#include "app/WindowSweep.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Menus.h"

namespace kv::test {
namespace {

// The letter after a single "&" of a caption, upper case; empty when none.
QString AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption.mid(i + 1, 1).toUpper();
    }
    return {};
}

TEST(MenuKeyLetters, AccessKeyIsTheLetterAfterASingleAmpersand) {
    struct Case { const char16_t* caption; const char16_t* key; };
    constexpr Case cases[] = {{u"&File", u"F"},       {u"Alge&bra", u"B"},      {u"Fish && &chips", u"C"},
                              {u"Fish && chips", u""}, {u"No key", u""},         {u"End &", u""}};
    for (const Case& c : cases) EXPECT_EQ(AccessKey(QString::fromUtf16(c.caption)), QString::fromUtf16(c.key));
}

// A conflict of keys: the window, the menu (the item above the items, or
// the menu bar or popup menu), the key and the items that share it.
struct Conflict {
    QString window, menu, key;
    QStringList items;
};

bool Shown(const MenuItem* item) { return item->Caption() != QLatin1String("-") && item->Visible(); }

void AccessKeysOf(const QString& window, const QString& menu, const std::vector<MenuItem*>& items,
                  std::vector<Conflict>& found) {
    std::map<QString, QStringList> byKey;
    for (MenuItem* item : items) {
        if (!Shown(item)) continue;
        const QString key = AccessKey(item->Caption());
        if (!key.isEmpty()) byKey[key] << item->Name();
        std::vector<MenuItem*> below;
        for (int i = 0; i < item->Count(); ++i) below.push_back(item->Items(i));
        if (!below.empty()) AccessKeysOf(window, item->Name(), below, found);
    }
    for (const auto& [key, names] : byKey)
        if (names.size() > 1) found.push_back({window, menu, QStringLiteral("&") + key, names});
}

// Shortcuts of the items a user can reach.
void ShortcutsOf(const MenuItem* item, std::map<QString, QStringList>& byKey) {
    if (!Shown(item) || !item->Enabled()) return;
    // (a shortcut of no key shows as an empty text)
    if (const QString key = item->ShortCut().toString(); !key.isEmpty()) byKey[key] << item->Name();
    for (int i = 0; i < item->Count(); ++i) ShortcutsOf(item->Items(i), byKey);
}

std::vector<Conflict> KeyConflicts(Form& window) {
    std::vector<Conflict> found;
    const QString name = window.objectName();
    for (MainMenu* bar : window.findChildren<MainMenu*>()) {
        if (bar->window() != &window) continue;   // the menu of a window made by this one
        std::vector<MenuItem*> items;
        for (int i = 0; i < bar->Count(); ++i) items.push_back(bar->Items(i));
        AccessKeysOf(name, bar->objectName(), items, found);
        std::map<QString, QStringList> byKey;
        for (MenuItem* item : items) ShortcutsOf(item, byKey);
        for (const auto& [key, names] : byKey)
            if (names.size() > 1) found.push_back({name, bar->objectName(), key, names});
    }
    for (PopupMenu* popup : window.findChildren<PopupMenu*>()) {
        if (!popup->parentWidget() || popup->parentWidget()->window() != &window) continue;
        std::vector<MenuItem*> items;
        for (int i = 0; i < popup->Count(); ++i) items.push_back(popup->Items(i));
        AccessKeysOf(name, popup->objectName(), items, found);
    }
    return found;
}

QStringList Lines(const std::vector<Conflict>& conflicts) {
    QStringList lines;
    for (const Conflict& c : conflicts)
        lines << QStringLiteral("%1 %2: %3 on %4").arg(c.window, c.menu, c.key, c.items.join(u' '));
    return lines;
}

class MenuKeys : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(MenuKeys, TheMainWindowsMenusGiveEachKeyOnce) {
    const QStringList unexpected = Lines(KeyConflicts(*gMainWindow));
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(u'\n').toStdString();
}

// The captions a command switches an item to keep their keys apart too: the
// check runs again in each state the command leaves.
TEST_F(MenuKeys, TheCaptionsACommandSwitchesToGiveEachKeyOnce) {
    // File > "Show &background image" and "&Hide background image", both ways.
    for (int k = 0; k < 2; ++k) {
        Trigger(*gMainWindow, "M_Hintergrund");
        const QString caption = Caption(*gMainWindow, "M_Hintergrund");
        SCOPED_TRACE(caption.toStdString());
        const QStringList unexpected = Lines(KeyConflicts(*gMainWindow));
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(u'\n').toStdString();
    }
    // The graph window's "Op&tion" becomes "&Block" once a block is loaded
    // or saved.
    bool checked = false;
    RunGraphCommand("M_Konstruktion1", [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        graph.ShowBlockMenu();
        EXPECT_EQ(graph.M_Optionen->Caption(), QStringLiteral("&Block"));
        const QStringList unexpected = Lines(KeyConflicts(graph));
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(u'\n').toStdString();
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_P(MenuKeys, EveryWindowsMenusGiveEachKeyOnce) {
    const auto commands = WindowCommands(GetParam());
    ASSERT_FALSE(commands.empty());
    for (const MenuCommand* c : commands) {
        SCOPED_TRACE(c->name);
        QStringList unexpected;
        std::set<QString> reported;
        WindowSweep sweep([&](Form& window, const QString&) {
            for (const QString& line : Lines(KeyConflicts(window)))
                if (reported.insert(line).second) unexpected << line;
        });
        EXPECT_FALSE(sweep.Run(c->name).isEmpty()) << "no window shown";
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuKeys,
                         ::testing::Values("M_Datei", "M_Analysis", "M_Geometrie", "M_Algebra", "M_3D",
                                           "M_Stochastik", "M_Vektor", "M_LinAlg", "M_Extras", "M_Spiele"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace kv::test
