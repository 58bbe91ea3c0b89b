/*
 * Hands the window's settings and menu callbacks on to TopicFrame, which builds the actual menu.
 */
#include "topics/numbers/TopicWindow.h"

namespace kv {

TopicWindow::TopicWindow(QWidget* parent, int helpContext, const char16_t* statusText)
    : TopicFrame(parent,
                 {.StatusText = statusText, .HelpContext = helpContext, .FocusPanel = nullptr, .PrintSeparator = false}) {}

void TopicWindow::BuildStandardMenu(const std::function<void()>& afterClose,
                                    const std::function<void(MenuItem* print)>& printItems) {
    FrameMenu menu;
    // The wrapper drops the menu argument and holds `afterClose` by reference, so it may run only
    // during this call.
    if (afterClose) menu.AddMenus = [&afterClose](MainMenu*) { afterClose(); };
    menu.AddPrintItems = printItems;
    BuildFrameMenu(menu);
}

}  // namespace kv
