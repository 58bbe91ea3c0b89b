// The main window's menu as a table: every item with its caption, shortcut
// and the command it runs. Most commands open a topic window by one of a few
// patterns; the rest are handlers of the main window.
#pragma once
#include <cstdint>
#include <span>

namespace kv {

class MainWindow;

enum class CommandKind : std::uint8_t {
    Menu,        // a top-level menu or a submenu: opens the items below it
    Separator,
    W,           // open the topic window modally, then clear the topic status text
    Wc,          // W, then clear the construction objects
    P,           // W with the pickers on and the margin layout while it is open, then clear the objects
    Pn,          // P without clearing the objects
    P0,          // P without the margin layout
    G,           // an interactive graph topic in the shared graph window
    Special,     // a handler of the main window
};

struct MenuCommand {
    std::uint8_t depth;                    // 0 a top-level menu, 1 its items, 2 the items of a submenu
    const char* name;                      // the item's name; separators get theirs from their place
    const char16_t* caption;               // "-" for a separator
    int shortcut;                          // key with modifiers (Qt key combination), 0 none
    CommandKind kind;
    int form = 0;                          // the topic window's number for W .. P0
    const char16_t* status = nullptr;      // topic status text set before the window opens
    void (*before)() = nullptr;            // sets the shared switches the window reads
    void (*after)() = nullptr;             // runs after the window has closed
    void (MainWindow::*handler)() = nullptr; // the handler of a special command; none: disabled
};

// The whole menu, top-level menus in order, each followed by its items.
std::span<const MenuCommand> MainMenuCommands();
// The entry of the named item, or nullptr.
const MenuCommand* FindMenuCommand(const char* name);

// One button of the tool bar, or a separator (hint null).
struct ToolbarButton {
    const char* name;
    const char16_t* hint;
    int glyph;                       // picture number, see ToolbarGlyphs.h
    const char* command;             // the menu item it runs, or null for an own command
    int form = 0;                    // own command: the topic window opened plainly (W)
};
std::span<const ToolbarButton> ToolbarButtons();

}  // namespace kv
