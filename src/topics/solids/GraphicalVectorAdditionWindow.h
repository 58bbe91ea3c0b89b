// "Graphical vector addition (3D)": up to 100 vectors in space added head to
// tail from the origin; the resultant's length and angles, the numerical
// sum, and the chain of arrows in the 3D window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/ControlClasses.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "topics/solids/VectorAdditionMath.h"

namespace kv {

class GraphicalVectorAdditionWindow : public SpaceTopicForm {
public:
    explicit GraphicalVectorAdditionWindow(QWidget* parent = nullptr);

    static constexpr int kMaxVectors = 100;

    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel3 = nullptr, *Beispiel4 = nullptr;

    Panel* Pan_Oben = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr, *Groupbox7 = nullptr;
    MaskEdit *Ed_X = nullptr, *Ed_Y = nullptr, *Ed_Z = nullptr;
    BitBtn *Btn_Uebernehmen = nullptr, *Btn_Loeschen = nullptr, *Btn_Alles_Loesch = nullptr;
    ListBox* Lb_Werte = nullptr;
    Label* Lbl_Anz = nullptr;
    Label *Lbl_Betrag = nullptr, *Lbl_Res = nullptr, *Lbl_Winkel = nullptr;
    Label *Lbl_alpha = nullptr, *Lbl_beta = nullptr, *Lbl_gamma = nullptr;
    Label *Lbl_Res_Alpha = nullptr, *Lbl_Res_Beta = nullptr, *Lbl_Res_Gamma = nullptr;
    Label *Lbl_Num = nullptr, *Lbl_X = nullptr, *Lbl_Y = nullptr, *Lbl_Z = nullptr;
    Label *Lbl_X_Wert = nullptr, *Lbl_Y_Wert = nullptr, *Lbl_Z_Wert = nullptr;
    std::array<Label*, 3> Lbl_Ges{};        // Lbl_Ges_1 .. 3, "com."
    std::array<Label*, 3> Lbl_Dopp_Pkt{};   // Lbl_Dopp_Pkt_1 .. 3, ":"
    CheckBox* Chb_Rahmen = nullptr;
    CheckBox* Cb_Ursprung = nullptr;        // hidden: the chain always starts at the origin

    std::uint8_t LayoutChoice = 0;
    std::uint8_t BlackBackground = 0;

    // The chain's points, point 0 the origin, point k the sum of the first k
    // vectors; mirrored as texts in VectorComponentsX .. Z for the 3D window.
    const std::vector<VectorPoint>& Chain() const { return chain_; }
    int AddedVectorCount() const { return static_cast<int>(history_.size()); }
    const VectorPoint& VectorSum() const { return sum_; }

    // --- handlers ---------------------------------------------------------------------------
    void Btn_UebernehmenClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_Alles_LoeschClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Beispiel1Click(QObject* Sender);   // "Example &1 numerically"
    void Beispiel3Click(QObject* Sender);   // "Example &2 numerically"
    void Beispiel2Click(QObject* Sender);   // "Example 1 &graphically"
    void Beispiel4Click(QObject* Sender);   // "Example 2 g&raphically"
    void GraphAutosimulation1Click(QObject* Sender);
    void GraphLayoutClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void BindHandlers();
    std::vector<Label*> ResultLabels() const;
    std::vector<MaskEdit*> Edits() const { return {Ed_X, Ed_Y, Ed_Z}; }
    void ShowResults(bool shown);
    void ShowSum(const VectorPoint& sum);
    void ZeroResultTexts();
    void ClearChain();
    void RunNumericExample(const std::array<VectorPoint, 3>& vectors);
    void LoadVectorSettings();

    std::vector<VectorPoint> chain_;
    VectorPoint sum_{};
    // For each vector added: the texts of the length and the three angles after its Add.
    std::vector<std::array<QString, 4>> history_;
};

inline constinit GraphicalVectorAdditionWindow* gGraphicalVectorAdditionWindow = nullptr;

}  // namespace kv
