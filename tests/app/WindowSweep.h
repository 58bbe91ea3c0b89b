// Opens windows from the main window's menu as a user does and shows each of
// them, on each of its tab pages, to a visitor: the topic window, the graph
// window with its floating parameter panels, the 3D window with its panels.
// Every box is answered (No where it asks, so that nothing is saved), every
// file dialog cancelled, every modal window closed after its visit.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace kv {
class Form;
struct MenuCommand;
}  // namespace kv

namespace kv::test {

// The commands of the main menu that open a window, below the top-level menu
// with the given item name ("M_Analysis"), in menu order.
std::vector<const MenuCommand*> WindowCommands(const char* topMenu);

class WindowSweep {
public:
    // window: a shown window; page: the captions of the tab pages switched to
    // ("" as the window opened).
    using Visitor = std::function<void(Form& window, const QString& page)>;
    explicit WindowSweep(Visitor visitor);
    ~WindowSweep();
    WindowSweep(const WindowSweep&) = delete;
    WindowSweep& operator=(const WindowSweep&) = delete;

    // Triggers the menu item of the main window and visits what it shows.
    // Returns the object names of the windows visited.
    QStringList Run(const char* item);
    // Visits a window that is shown now, page by page.
    void Visit(Form& window);

private:
    struct Hooks;
    std::unique_ptr<Hooks> hooks_;
    Visitor visitor_;
    QStringList visited_;
};

}  // namespace kv::test
