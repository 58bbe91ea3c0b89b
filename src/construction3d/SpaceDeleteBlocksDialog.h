// "Delete blocks": the blocks of the spatial construction by name, opened by
// the tools window to delete blocks with all their objects, or to dissolve
// them into free objects ("Extract blocks").
#pragma once
#include "construction3d/DialogMenu3D.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class SpaceDeleteBlocksDialog : public Form, public DialogMenu3D {
public:
    explicit SpaceDeleteBlocksDialog(QWidget* parent = nullptr);

    Panel *Panel1 = nullptr, *Panel2 = nullptr;
    GroupBox* GroupBox1 = nullptr;
    CheckListBox* ChLb_Objekte = nullptr;       // the block names
    CheckListBox* ChLb_ObjekteRaum = nullptr;   // hidden: the objects a deletion gathers
    BitBtn *Btn_AlleLoeschen = nullptr, *Btn_AlleLoesen = nullptr, *Btn_Loeschen = nullptr,
           *Btn_Abbruch = nullptr;

    void Btn_LoeschenClick(QObject* Sender);
    void Btn_AlleLoeschenClick(QObject* Sender);
    void Btn_AlleLoesenClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    // Ticks every block and runs OK; false when nothing was done (message 201).
    bool TickAllAndRun();
    void CloseOnce();
    bool closing_ = false;
};

inline constinit SpaceDeleteBlocksDialog* gSpaceDeleteBlocksDialog = nullptr;

}  // namespace kv
