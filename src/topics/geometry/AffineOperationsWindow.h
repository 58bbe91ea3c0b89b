// "Operations with affine maps": composes two maps T1 and T2 into T1*T2 (T2
// acts first), applies it to the figure of the "Affine maps" window and
// repeats this up to ten times on the figure each step produced; "back" and
// "forward" choose how many steps the graph window shows. Opened by that
// window's "Multiple transformation" only.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/forms/TopicFrame.h"
#include "platform/ui/Controls.h"
#include "topics/geometry/AffineMapMath.h"

namespace kv {

class AffineOperationsWindow : public TopicFrame {
public:
    explicit AffineOperationsWindow(QWidget* parent = nullptr);

    MenuItem *Beispiele1 = nullptr, *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr,
             *N1 = nullptr, *Beispiel1graphisch1 = nullptr, *Beispiel1graphisch2 = nullptr,
             *Beispiel3graphisch1 = nullptr, *cc1 = nullptr;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    // T1 (the "_Un" edits) and T2 (the "_Ob" edits), row by row: A1, B1, C1, A2, B2, C2.
    MaskEdit *Ed_Matrix_A1_Un = nullptr, *Ed_Matrix_B1_Un = nullptr, *Ed_Vektor_C1_Un = nullptr,
             *Ed_Matrix_A2_Un = nullptr, *Ed_Matrix_B2_Un = nullptr, *Ed_Vektor_C2_Un = nullptr;
    MaskEdit *Ed_Matrix_A1_Ob = nullptr, *Ed_Matrix_B1_Ob = nullptr, *Ed_Vektor_C1_Ob = nullptr,
             *Ed_Matrix_A2_Ob = nullptr, *Ed_Matrix_B2_Ob = nullptr, *Ed_Vektor_C2_Ob = nullptr;
    ListBox *Lb_Verknuepf = nullptr, *Lb_Koord = nullptr;
    Label *Lbl_Trans_Nr = nullptr, *Lbl_Temp = nullptr;
    BitBtn *Btn_Zurueck = nullptr, *Btn_Vor = nullptr;
    Image* Image1 = nullptr;
    CheckBox *Chb_Hilfslinie = nullptr, *Chb_Punkt = nullptr, *Chb_Fuell = nullptr, *Chb_Kontur = nullptr;
    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Trans = nullptr, *Btn_Fertig = nullptr;
    Image* Img_Hilfe = nullptr;

    void Btn_TransClick(QObject* Sender);
    void Button1Click(QObject* Sender);   // "&back"
    void Button2Click(QObject* Sender);   // "&forward"
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Chb_KonturClick(QObject* Sender);
    void EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Beispiel31Click(QObject* Sender);
    void Beispiel1graphisch1Click(QObject* Sender);
    void Beispiel1graphisch2Click(QObject* Sender);
    void Beispiel3graphisch1Click(QObject* Sender);
    void cc1Click(QObject* Sender);

    // T1's edits then T2's, each row by row.
    std::vector<MaskEdit*> MapEdits() const;
    // Writes the two maps' texts, T = [[A1, B1], [A2, B2]] + (C1, C2), and aligns them.
    void SetMaps(const std::array<const char*, 6>& t1, const std::array<const char*, 6>& t2);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildMaps();
    void BuildLists();
    void BuildDisplay();
    void BuildBottomPanel();
    void BindHandlers();
    void PaintSwatch();
    void RunGraphExample(QObject* Sender, int numeric, bool labelsOff);
    void StartExample();
    void RunSteps(const std::array<const char*, 6>& t1, const std::array<const char*, 6>& t2, int times);
};

inline constinit AffineOperationsWindow* gAffineOperationsWindow = nullptr;

}  // namespace kv
