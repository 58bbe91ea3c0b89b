// The frame of the small topic windows of the number topics and games: fixed
// border, centred, key preview with Esc closing the window, the menu "&Close",
// "&Print" (copy to clipboard, print window) and "&Help", release on close,
// and the topic text in panel 1 of the main window's status bar.
#pragma once
#include <QString>
#include <functional>

#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Form.h"

namespace kv {

class MainMenu;
class MenuItem;
class Image;

class TopicWindow : public Form {
public:
    TopicWindow(QWidget* parent, int helpContext, const char16_t* statusText);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken12 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;

    void Beenden1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void InZwischenablagekopieren1Click(QObject* Sender);
    void Fensterausdrucken1Click(QObject* Sender);

    // Writes the window's topic text into panel 1 of the main window's status bar.
    void WriteStatusText() const;

protected:
    // Builds the standard menu with its handlers bound; `afterClose` adds the
    // window's own menus between "&Close" and "&Print".
    void BuildStandardMenu(const std::function<void()>& afterClose = {});
    // Esc closes the window.
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    QString statusText_;
};

}  // namespace kv
