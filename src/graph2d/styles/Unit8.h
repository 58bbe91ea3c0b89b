// "Pen style": chooses the pen style of the 2D graph's grid lines. "&Use"
// applies the chosen row at once and leaves the window open; "&Cancel", the
// menu and Esc close it.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class Button;
class Label;
class MainMenu;
class MenuItem;
class RadioGroup;

class TForm8 : public Form {
public:
    explicit TForm8(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem* Abbrechen1 = nullptr;
    RadioGroup* Rg = nullptr;
    Label* StaticText1 = nullptr;
    Button *BtnOK = nullptr, *Btn_Abbruch = nullptr;

    void BtnOKClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;
};

inline constinit TForm8* Form8 = nullptr;

}  // namespace kv
