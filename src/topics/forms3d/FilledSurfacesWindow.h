// "3D- Surfaces in explicit form" (filled): one formula z = f(x,y) and two
// coordinate ranges, shown as a filled, colour-coded mesh in the filled
// surface view instead of the 3D window, with the stored formula list and
// examples.
#pragma once
#include <cstdint>
#include <vector>

#include "topics/forms3d/TopicFrame3D.h"

namespace kv {

class Shape;

inline constinit std::uint8_t FilledSurfaceLayout = 0;   // the layout item running now (1..4, 5 the simulation), else 0

class FilledSurfacesWindow : public Topic3DForm {
public:
    explicit FilledSurfacesWindow(QWidget* parent = nullptr);

    // --- menus (the frame holds the standard ones) -----------------------------------------
    MenuItem *N3 = nullptr, *AlleFormelnLoeschen1 = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel3 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem* FormelSpeichern2 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Edit* Ed_Formel = nullptr;
    MaskEdit *Edit3 = nullptr, *Edit2 = nullptr;
    Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender) override;
    void RangeEditExit(QObject* Sender);
    void Lb_FormelnDblClick(QObject* Sender) override;
    void FormelSpeichern1Click(QObject* Sender);
    void FormelLoeschen1Click(QObject* Sender) override;
    void AlleFormelnLoeschen1Click(QObject* Sender);
    void BibliothekLaden1Click(QObject* Sender) override;
    void BibliothekSpeichern1Click(QObject* Sender) override;
    void ExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender) override;
    void Simulation1Click(QObject* Sender) override;

    std::vector<MaskEdit*> RangeEdits() const { return {Edit3, Edit2}; }
    // Runs "Example &1" .. "&3" by its index (0 .. 2).
    void RunExample(int index);
    // Runs "Graph - Layout &1" .. "&4" (1 .. 4) or "Graph - &Simulation" (5).
    void RunLayout(int number);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void LoadExampleLibraryList() override;

private:
    // The formula with both ranges 3 and the example colours, shown at once.
    void ShowPreset(const char16_t* formula);
    void BuildMenus();
    void BuildInputs();
    void BindHandlers();
};

inline constinit FilledSurfacesWindow* gFilledSurfacesWindow = nullptr;

}  // namespace kv
