// "Tools": the command bar of the spatial construction beside the 3D window.
// Its upper row opens the object dialogs, its lower row holds the commands on
// existing objects, on blocks and on files, and hides the window.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class SpaceToolsWindow : public Form {
public:
    explicit SpaceToolsWindow(QWidget* parent = nullptr);

    Panel *Panel1 = nullptr, *Panel2 = nullptr;
    SpeedButton *BitBtn5 = nullptr, *BitBtn1 = nullptr, *BitBtn7 = nullptr, *BitBtn6 = nullptr, *BitBtn2 = nullptr,
                *BitBtn4 = nullptr, *BitBtn9 = nullptr, *BitBtn12 = nullptr, *BitBtn11 = nullptr,
                *bsSkinSpeedButton1 = nullptr, *BitBtn10 = nullptr, *BitBtn3 = nullptr;
    SpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *Btn_Analyse = nullptr, *Btn_Loeschen = nullptr,
                *Btn_Aendern = nullptr, *Btn_Op = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *Btn_Blockloesen = nullptr, *Btn_BlockLoeschen = nullptr, *Btn_BlockOP = nullptr,
                *BitBtn13 = nullptr, *Sp_Btn_Hilfe = nullptr;
    OpenDialog *OpenDialog1 = nullptr, *OpenDialog2 = nullptr;
    SaveDialog *SaveDialog1 = nullptr, *SaveDialog2 = nullptr;

    // Enables the object and block commands from the objects present.
    void Aktivieren();

    void ObjectButtonClick(QObject* Sender);
    void Btn_AnalyseClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_AendernClick(QObject* Sender);
    void Btn_OpClick(QObject* Sender);
    void Btn_BlockloesenClick(QObject* Sender);     // extract blocks
    void Btn_BlockLoeschenClick(QObject* Sender);   // delete blocks
    void Btn_BlockOPClick(QObject* Sender);         // operations with blocks
    void SpeedButton1Click(QObject* Sender);   // load object file
    void SpeedButton2Click(QObject* Sender);   // save object file
    void SpeedButton3Click(QObject* Sender);   // load block
    void SpeedButton4Click(QObject* Sender);   // save objects as block
    void BitBtn13Click(QObject* Sender);       // hide the tools

    // Loads construction example n (1..3) from the Graph3D folder, as the
    // picture window's first paint does; a missing file is skipped, a
    // damaged one refused with its message.
    void LoadConstructionExample(int n);

    // Closed by the 3D window: released without the closing steps.
    bool ReleasedBy3DWindow = false;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
};

inline constinit SpaceToolsWindow* gSpaceToolsWindow = nullptr;

// The caption of the 3D picture window for the objects scene.
void SetObjectsSceneCaption();

}  // namespace kv
