// "Pen style": chooses the pen style of the 2D graph's grid lines. "&Use"
// applies the chosen row at once and leaves the window open; "&Cancel", the
// menu and Esc close it.
#pragma once
#include "graph2d/styles/GraphDialogForm.h"

namespace kv {

class Button;
class Label;
class RadioGroup;

class PenStyleDialog : public GraphDialogForm {
public:
    explicit PenStyleDialog(QWidget* parent = nullptr);

    MenuItem* Abbrechen1 = nullptr;
    RadioGroup* Rg = nullptr;
    Label* StaticText1 = nullptr;
    Button *BtnOK = nullptr, *Btn_Abbruch = nullptr;

    void BtnOKClick(QObject* Sender);

protected:
    void FormCreate() override;
};

inline constinit PenStyleDialog* gPenStyleDialog = nullptr;

}  // namespace kv
