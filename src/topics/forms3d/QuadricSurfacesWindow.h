// "3D - Second order surfaces": the denominators of X^2/a + Y^2/b + Z^2/c = d
// or X^2/e + Y^2/f + Z/g = h, the name of the surface they describe, and the
// surface in the 3D window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class QuadricSurfacesWindow : public TopicFrame {
public:
    explicit QuadricSurfacesWindow(QWidget* parent = nullptr);
    ~QuadricSurfacesWindow() override;

    // --- menus (the frame holds "&Close", "&Print" and "&Help") ----------------------------
    MenuItem *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr,
             *Beispiel41 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *Simulation1 = nullptr;
    std::vector<MenuItem*> GraphLayouts;   // "Graph - Layout &1" .. "&8"

    // --- controls ---------------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    RadioButton *Rb_Oben = nullptr, *Rb_Unten = nullptr;
    MaskEdit *Ed_X_1 = nullptr, *Ed_Y_1 = nullptr, *Ed_Z_1 = nullptr, *Ed_Num_1 = nullptr;
    MaskEdit *Ed_X_2 = nullptr, *Ed_Y_2 = nullptr, *Ed_Z_2 = nullptr, *Ed_Num_2 = nullptr;
    Label* Lbl_Typ = nullptr;
    MaskEdit* Ed_Auslenk = nullptr;
    CheckBox* Chb_Aufloes = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image9 = nullptr;

    std::uint8_t QuadricDrawable = 0;   // 1: the last classification can be drawn
    std::uint8_t BlackBackground = 0;
    std::uint8_t ExampleScaling = 0;
    std::uint8_t LayoutVariant = 0;     // 1 .. 4 while a layout runs

    // --- handlers ---------------------------------------------------------------------------
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void CoefficientEditExit(QObject* Sender);
    void CoefficientEditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void ExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender);
    void Simulation1Click(QObject* Sender);

    // The eight coefficient edits in edit order: a, b, c, d, e, f, g, h.
    std::array<MaskEdit*, 8> CoefficientEdits() const;
    // Runs "Example &1" .. "&4" by its index (0 .. 3).
    void RunExample(int index);
    // The classification of Calculate; false when a text is no number (its
    // conversion error shown, the label as it was).
    bool Classify();

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    void BuildMenus();
    void BuildControls();
    void BindHandlers();
};

inline constinit QuadricSurfacesWindow* gQuadricSurfacesWindow = nullptr;

}  // namespace kv
