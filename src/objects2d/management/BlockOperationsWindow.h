// "Operations with blocks": lists the blocks of the plane construction, lets
// the user tick them and hands every object of the ticked blocks to one of
// the eight plane transformations at once, as often as wanted while it is
// open. Only the operations that suit every object of the ticked blocks are
// offered. "C&ancel" puts the construction back as it was at the opening;
// "&OK", Esc and the menu's "&Cancel" keep what the operations did.
#pragma once
#include <array>

#include "objects2d/management/BlockRules.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

inline constexpr int kBlockOperationsHelpContext = 11160;

// The operations in the order of the buttons.
enum BlockOperation : int {
    kBlockTranslation, kBlockRotation, kBlockPointReflection, kBlockLineReflection, kBlockStretching,
    kBlockSimilarity, kBlockShearingX, kBlockShearingY,
};
inline constexpr int kBlockOperationCount = 8;

class BlockOperationsWindow : public Form {
public:
    explicit BlockOperationsWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Abbrechen1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    CheckListBox* ChLb_Objekte = nullptr;
    ListBox *Lb_Pruef = nullptr, *Lb_Ident = nullptr;
    SpeedButton *Btn_Verschieb = nullptr, *Btn_Drehung = nullptr, *Btn_PunktSpiegel = nullptr,
                *Btn_Ger_Spiegel = nullptr, *Btn_Streck = nullptr, *Btn_DrehStreck = nullptr, *Btn_ScherX = nullptr,
                *Btn_ScherY = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;

    // ObjectNames as the window opened.
    BlockOperationSnapshot Snapshot;

    // The buttons in the order of BlockOperation.
    std::array<SpeedButton*, kBlockOperationCount> Buttons() const;

    void ChLb_ObjekteClick(QObject* Sender);
    // Every operation button; the sender tells which.
    void Btn_VerschiebClick(QObject* Sender);
    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Abbrechen1Click(QObject* Sender);

    void SaveBlockOperationState();
    void RestoreBlockOperationState();
    // NewObjectIndex := the last index of the kind in SelectedObjectKind.
    void PresetNewObjectIndex();

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    QStringList TickedBlocks() const;
    void RunOperation(int operation);
};

inline constinit BlockOperationsWindow* gBlockOperationsWindow = nullptr;

}  // namespace kv
