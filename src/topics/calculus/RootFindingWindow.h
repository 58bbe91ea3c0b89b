// "Calculation of zeros" topic window: two root-finding methods on one
// function over a range, their steps listed side by side, the points of the
// steps handed to the 2D graph window, and the results saved as a text file.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"
#include "topics/calculus/RootFinding.h"

namespace kv {

class BitBtn;
class Image;
class Label;
class MaskEdit;
class MenuItem;
class SaveDialog;

class RootFindingWindow : public CalculusTopicForm {
public:
    explicit RootFindingWindow(QWidget* parent = nullptr);

    Edit* Ed_Formel = nullptr;

    // --- menus (the standard ones come from the frame) -----------------------------------
    MenuItem *Bsp1_Num = nullptr, *Bsp2_Num = nullptr, *Bsp3_Num = nullptr, *N1 = nullptr;
    MenuItem *Bsp1_Graph = nullptr, *Bsp2_Graph = nullptr, *Bsp3_Graph = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr,
             *GraphLayout41 = nullptr;
    MenuItem *Datei1 = nullptr, *Speichern1 = nullptr;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr, *ED_Anzahl = nullptr;
    ComboBox *Cbb_Links = nullptr, *Cbb_Rechts = nullptr;
    ListBox *Lb_Links = nullptr, *Lb_Rechts = nullptr;
    CheckBox* Chb_Bereich = nullptr;
    CheckBox *Chb_Pkt_Zeigen1 = nullptr, *Chb_Pkt_Text1 = nullptr;
    CheckBox *Chb_Pkt_Zeigen2 = nullptr, *Chb_Pkt_Text2 = nullptr;
    Image* Image1 = nullptr;   // pen sample of the function's style slot
    Image* Image3 = nullptr;   // help picture
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // --- handlers -----------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void Bsp1_NumClick(QObject* Sender);
    void Bsp2_NumClick(QObject* Sender);
    void Bsp3_NumClick(QObject* Sender);
    void Bsp1_GraphClick(QObject* Sender);
    void Bsp2_GraphClick(QObject* Sender);
    void Bsp3_GraphClick(QObject* Sender);
    void Cbb_LinksClick(QObject* Sender);
    void ED_AnzahlExit(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildTopPanel();
    void BuildBottomPanel();
    void BindHandlers();
    // One result list: the method of `methods` run into `list`.
    void RunSlot(const ComboBox* methods, ListBox* list);
    // Fills the controls of numeric example `n` (1..3) and calculates.
    void RunNumericExample(int n);
    void RunGraphicExample(int n, QObject* Sender);
};

inline constinit RootFindingWindow* gRootFindingWindow = nullptr;

}  // namespace kv
