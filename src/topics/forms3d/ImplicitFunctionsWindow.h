// "3D - Implicit functions": the part of the plane where f(x,y) >= 0, shown
// filled in the filled surface view or as a lattice model in the 3D window,
// with the stored formula list, examples and layouts.
#pragma once
#include <cstdint>
#include <vector>

#include "topics/forms3d/TopicFrame3D.h"

namespace kv {

class Shape;

class ImplicitFunctionsWindow : public Topic3DForm {
public:
    explicit ImplicitFunctionsWindow(QWidget* parent = nullptr);
    ~ImplicitFunctionsWindow() override;

    // --- menus (the frame holds the standard ones) -----------------------------------------
    MenuItem *BeispielGitter1 = nullptr, *BeispielGitter2 = nullptr, *BeispielGitter3 = nullptr, *N3 = nullptr;
    MenuItem *BeispielGefuellt1 = nullptr, *BeispielGefuellt2 = nullptr, *BeispielGefuellt3 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem* FormelSpeichern2 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *GroupBox1 = nullptr, *GroupBox5 = nullptr, *GroupBox2 = nullptr, *GroupBox4 = nullptr,
             *GroupBox3 = nullptr;
    Label* Lbl_Oben = nullptr;
    Edit* Ed_Formel = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    MaskEdit* Ed_1 = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr, *Rb_4 = nullptr;
    CheckBox* Chb_Einfach = nullptr;
    MaskEdit *Edit3 = nullptr, *Edit2 = nullptr;
    RadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender) override;
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void RangeEditExit(QObject* Sender);
    void Ed_FormelKeyPress(QObject* Sender, char16_t& Key);
    void Lb_FormelnDblClick(QObject* Sender) override;
    void FormelSpeichern1Click(QObject* Sender);
    void FormelLoeschen1Click(QObject* Sender) override;
    void BibliothekSpeichern1Click(QObject* Sender) override;
    void LatticeExampleClick(QObject* Sender);
    void FilledExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender) override;
    void Simulation1Click(QObject* Sender) override;

    // The range edits of the lattice and of the filled view.
    std::vector<MaskEdit*> RangeEdits() const;
    // Runs "Example &1 Lattice model" .. "&3" by its index (0 .. 2).
    void RunLatticeExample(int index);
    // Runs "Example 1 Filled" .. "Example 3 Filled" by its index (0 .. 2).
    void RunFilledExample(int index);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void LoadExampleLibraryList() override;

private:
    void BuildMenus();
    void BuildInputs();
    void BindHandlers();
    void LoadFormulaList();
};

inline constinit ImplicitFunctionsWindow* gImplicitFunctionsWindow = nullptr;

}  // namespace kv
