// The details sheets of the space geometry topics ("Details Straight line",
// "Details of plane"): a window of fixed size in the screen centre that lists
// every representation of one figure. The sheet gives them its menu bar
// ("&Close"; "&Print" with "Print preview", a separator, "Copy to clipboard"
// and "Print window"), the top panel for the groups of values in bold, the
// bottom panel with "&OK" in its middle, and Esc, which closes the sheet.
// "Print preview" is left to the sheet that has a report.
#pragma once
#include <QString>
#include <cstdint>

#include "platform/ui/Form.h"

namespace kv {

class BitBtn;
class MainMenu;
class MenuItem;
class Panel;

class DetailsSheet : public Form {
public:
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken12 = nullptr, *Ausdrucken1 = nullptr, *N1 = nullptr,
             *InZwischenablagekopieren1 = nullptr, *Fensterausdrucken1 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    BitBtn* Btn_Fertig = nullptr;

    void Beenden1Click(QObject* Sender);
    void InZwischenablagekopieren1Click(QObject* Sender);
    void Fensterausdrucken1Click(QObject* Sender);

protected:
    // The client area is `width` wide: the top panel `topHeight` high, the
    // bottom panel 55 below it.
    DetailsSheet(QWidget* parent, const QString& name, const QString& caption, int width, int topHeight);

    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

    // The bracket of a column vector of three rows, 24 pixels apart, from
    // `top` down at `x`: the left one or the right one.
    static void BracketColumn(QWidget* parent, int x, int top, bool left);
};

}  // namespace kv
