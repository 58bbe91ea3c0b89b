// "Operations with blocks": lists the blocks of the spatial construction and
// hands every member of the chosen block to one of the five transformation
// dialogs, which change the members in place. It takes a copy of the
// construction when it opens: OK keeps the changes and redraws the scene,
// cancelling restores the copy.
#pragma once
#include "construction3d/ObjectStore.h"
#include "platform/ui/Form.h"

namespace kv {

class BitBtn;
class GroupBox;
class ListBox;
class MainMenu;
class MenuItem;
class Panel;
class SpeedButton;

class TForm218 : public Form {
public:
    explicit TForm218(QWidget* parent = nullptr);

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    ListBox* ChLb_Objekte = nullptr;   // the block names
    ListBox* Lb_Ident = nullptr;       // hidden: the first member of each block
    ListBox* Lb_Pruef = nullptr;       // hidden: the members of the selected block
    SpeedButton *Btn_Verschieb = nullptr, *Btn_PunktSpiegel = nullptr, *Btn_DrehStreck = nullptr,
                *Btn_Drehung = nullptr, *Btn_Streck = nullptr;
    Panel* Panel1 = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Abbrechen1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;

    void ChLb_ObjekteClick(QObject* Sender);
    void Btn_VerschiebClick(QObject* Sender);   // every operation button
    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    ObjectSnapshot3D saved_;
};

inline constinit TForm218* Form218 = nullptr;

}  // namespace kv
