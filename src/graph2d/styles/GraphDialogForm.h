// The frame of the small dialogs of the 2D graph window (pen style, point
// inscription): a dialog border without border icons on the topic window
// set-up, a menu bar with one item that closes the dialog, Esc closes it
// too, and it frees itself when closed. Its buttons stand on a bottom panel.
#pragma once
#include <QString>

#include "platform/ui/Form.h"

namespace kv {

class MainMenu;
class MenuItem;
class Panel;

class GraphDialogForm : public Form {
public:
    // Names the dialog, gives it its caption, client size and the menu bar
    // "MainMenu1" with the item `closeItemName` "&Cancel".
    GraphDialogForm(QWidget* parent, const char* name, const QString& caption, int width, int height,
                    const char* closeItemName);

    MainMenu* MainMenu1 = nullptr;

protected:
    // The menu item that closes the dialog.
    MenuItem* CloseItem() const { return closeItem_; }
    // "Pan_Unten" without bevel from `top` to the foot of the client area,
    // aligned to the bottom so that it stays there when the layout grows the
    // window.
    Panel* BuildBottomPanel(int top, int height);

    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    MenuItem* closeItem_ = nullptr;
};

}  // namespace kv
