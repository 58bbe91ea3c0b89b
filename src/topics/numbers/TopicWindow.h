// The family of the small topic windows of the number topics and games on
// the topic frame (core/forms/TopicFrame.h): fixed border, centred, key
// preview with Esc closing the window, the menu "&Close", "&Print" (copy to
// clipboard, print window) and "&Help", release on close, and the topic text
// in panel 1 of the main window's status bar, which each window writes when
// its own handlers say.
#pragma once
#include <functional>

#include "core/forms/TopicFormLayout.h"
#include "core/forms/TopicFrame.h"

namespace kv {

class TopicWindow : public TopicFrame {
public:
    TopicWindow(QWidget* parent, int helpContext, const char16_t* statusText);

    MenuItem*& Drucken12 = PrintMenu;

protected:
    // Builds the standard menu with its handlers bound; `afterClose` adds the
    // window's own menus between "&Close" and "&Print", `printItems` its
    // items at the head of "&Print" (no separator follows them).
    void BuildStandardMenu(const std::function<void()>& afterClose = {},
                           const std::function<void(MenuItem* print)>& printItems = {});
};

}  // namespace kv
