// "Delete objects": the list of the free objects of the spatial construction,
// opened by the tools window to delete objects, or to change one in its
// dialog ("Changing properties of objects").
#pragma once
#include "construction3d/DialogMenu3D.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class SpaceDeleteObjectsDialog : public Form, public DialogMenu3D {
public:
    explicit SpaceDeleteObjectsDialog(QWidget* parent = nullptr);

    Panel *Panel1 = nullptr, *Panel2 = nullptr;
    GroupBox* GroupBox1 = nullptr;
    CheckListBox* ChLb_Objekte = nullptr;
    ListBox* Lb_Objekte = nullptr;
    BitBtn *Btn_AlleLoeschen = nullptr, *Btn_Loeschen = nullptr, *Btn_Eigenschaft = nullptr,
           *Btn_Abbruch = nullptr;

    void Btn_LoeschenClick(QObject* Sender);
    void Btn_AlleLoeschenClick(QObject* Sender);
    void Btn_EigenschaftClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
};

inline constinit SpaceDeleteObjectsDialog* gSpaceDeleteObjectsDialog = nullptr;

}  // namespace kv
