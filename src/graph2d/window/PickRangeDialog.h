// "Mouse - Pick range": how near a press must come to a draggable point of
// the graph to catch it (SnapRange, in pixels), stored in Global.ini. While a
// triangle topic shows its graph the form offers the triangle's four steps
// ("FangDreieck"), otherwise the three general steps ("FangSchnitt").
#pragma once
#include <array>
#include <cstdint>

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/TextControls.h"

namespace kv {

// The pick ranges of the items of both groups, in pixels.
inline constexpr std::array<std::int32_t, 4> kTrianglePickRanges{4, 7, 10, 15};
inline constexpr std::array<std::int32_t, 3> kGeneralPickRanges{5, 8, 10};

class PickRangeDialog : public Form {
public:
    explicit PickRangeDialog(QWidget* parent = nullptr);

    RadioGroup *Rg_Fang = nullptr, *Rg_Fang_Schnitt = nullptr;
    Label *Stat_1 = nullptr, *Stat_2 = nullptr;
    Button *BtnOK = nullptr, *Btn_Abbruch = nullptr;
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Hilfe1 = nullptr;

    void Btn_OkClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    bool triangle_ = false;   // the variant chosen when the form was made
};

inline constinit PickRangeDialog* gPickRangeDialog = nullptr;

// The graph window's "&Mouse - Pick range": hides the parameter forms, shows
// the form modally, repaints the graph and shows the forms again.
void OpenPickRangeForm();

}  // namespace kv
