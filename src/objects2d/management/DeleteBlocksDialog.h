// "Delete blocks": the graph window's block form. Lists the blocks of the
// plane construction in a check list and, on OK, deletes every member of
// the checked blocks (BlockExtractMode 0) or frees them from their blocks
// ("Extract blocks", BlockExtractMode 1). Nothing changes before OK, so
// Cancel and Esc have nothing to put back.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

inline constexpr int kExtractBlocksHelpContext = 11170;
inline constexpr int kDeleteBlocksHelpContext = 11180;

class DeleteBlocksDialog : public Form {
public:
    explicit DeleteBlocksDialog(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Abbrechen1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    GroupBox* GroupBox1 = nullptr;
    CheckListBox *ChLb_Objekte = nullptr, *ChLb_ObjekteBlock = nullptr;
    BitBtn *Btn_Loeschen = nullptr, *Btn_Abbruch = nullptr, *Btn_AlleLoeschen = nullptr, *Btn_AlleLoesen = nullptr;

    void Btn_LoeschenClick(QObject* Sender);
    void Btn_AlleLoeschenClick(QObject* Sender);
    void Btn_AlleLoesenClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    // F1 asks for the page of the mode (extracting or deleting blocks), as
    // the Help menu does.
    void ShowHelp() override;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    // The OK step; false when no block was checked (the form stays open).
    bool ActOnCheckedBlocks();
    void CheckAllBlocks();
    void Finish(int result);
};

inline constinit DeleteBlocksDialog* gDeleteBlocksDialog = nullptr;

}  // namespace kv
