#include "topics/numbers/TopicWindow.h"

namespace kv {

TopicWindow::TopicWindow(QWidget* parent, int helpContext, const char16_t* statusText)
    : TopicFrame(parent, {.StatusText = statusText, .HelpContext = helpContext, .FocusPanel = nullptr}) {}

void TopicWindow::BuildStandardMenu(const std::function<void()>& afterClose) {
    FrameMenu menu;
    if (afterClose) menu.AddMenus = [&afterClose](MainMenu*) { afterClose(); };
    BuildFrameMenu(menu);
}

}  // namespace kv
