// "3D - Surfaces in explicit form": one or two surfaces z = f(x,y), or one
// surface z = f(p,x,y) with a parameter, shown as a lattice model in the 3D
// window, with the stored formula list, examples and layouts.
#pragma once
#include <cstdint>
#include <vector>

#include "topics/forms3d/SurfaceFormChecks.h"
#include "topics/forms3d/TopicFrame3D.h"

namespace kv {

inline constinit std::uint8_t SurfaceValueExample = 0;   // 1 while an example opens the value table

struct ExplicitSurfaceScene;

class ExplicitSurfacesWindow : public Topic3DForm {
public:
    explicit ExplicitSurfacesWindow(QWidget* parent = nullptr);
    ~ExplicitSurfacesWindow() override;

    // --- menus (the frame holds the standard ones) -----------------------------------------
    MenuItem* AlleFormelnLoeschen1 = nullptr;
    MenuItem* M_Werte = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel3 = nullptr, *BeispielZwei1 = nullptr,
             *BeispielZwei2 = nullptr, *BeispielSegment1 = nullptr, *BeispielSegment2 = nullptr,
             *BeispielParameter1 = nullptr, *BeispielParameter2 = nullptr, *BeispielWerte = nullptr;
    MenuItem* RelRotation1 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem* FormelSpeichern2 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr;
    Label *Lbl_Oben = nullptr, *Lbl_Unten = nullptr;
    Edit *Ed_Formel = nullptr, *Ed_Formel2 = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr;
    MaskEdit* Ed_1 = nullptr;
    RadioButton *Rb_Grob = nullptr, *Rb_Mittel = nullptr, *Rb_Fein = nullptr;
    CheckBox* Chb_ZweiEb = nullptr;
    MaskEdit *Ed_X_Von = nullptr, *Ed_X_Bis = nullptr, *Ed_Y_Von = nullptr, *Ed_Y_Bis = nullptr,
             *Ed_Z_Von = nullptr, *Ed_Z_Bis = nullptr;
    CheckBox *Chb_1 = nullptr, *Chb_2 = nullptr, *Chb_Seg = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    MaskEdit *Ed_Von_Par = nullptr, *Ed_Bis_Par = nullptr, *Ed_Sw = nullptr;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender) override;
    void RadioButton1Click(QObject* Sender);
    // "F&unction values" and its example: the value table of z = f(x,y).
    void M_WerteClick(QObject* Sender);
    void BeispielWerteClick(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void Chb_ZweiEbClick(QObject* Sender);
    void Rb_GrobClick(QObject* Sender);
    void Rb_FeinClick(QObject* Sender);
    void Chb_1Click(QObject* Sender);
    void Chb_2Click(QObject* Sender);
    void Ed_1Exit(QObject* Sender);
    void Lb_FormelnDblClick(QObject* Sender) override;
    void FormelSpeichern1Click(QObject* Sender);
    void FormelLoeschen1Click(QObject* Sender) override;
    void AlleFormelnLoeschen1Click(QObject* Sender);
    void BibliothekLaden1Click(QObject* Sender) override;
    void BibliothekSpeichern1Click(QObject* Sender) override;
    void ExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender) override;
    void Simulation1Click(QObject* Sender) override;
    void RelRotation1Click(QObject* Sender);

    // The numeric edits in the order the window aligns them.
    std::vector<MaskEdit*> NumberEdits() const;
    // The inputs of the Graph command as the checks read them.
    SurfaceFormInput Input() const;
    // What the 3D window builds and lays out the surfaces from, as the Graph
    // command hands it over. A number text that is no number throws ConvertError.
    ExplicitSurfaceScene SceneOfWindow() const;
    // One surface or two: the captions, the second formula row and what goes with it.
    void ShowTwoSurfaces(bool two);
    // Runs one example of the table by its index.
    void RunExample(int index);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void LoadExampleLibraryList() override;

private:
    void BuildMenus();
    void BuildInputs();
    void BindHandlers();
    void LoadFormulaList();
    // The library commands first set the range to 5 and clear the segment switches.
    void ResetForLibrary();
};

inline constinit ExplicitSurfacesWindow* gExplicitSurfacesWindow = nullptr;

}  // namespace kv
