// "Space grid structures": one of the 14 space lattice types chosen from a
// list, its lattice points listed with their coordinates and its unit cell
// shown in the 3D window.
#pragma once
#include <cstdint>
#include <vector>

#include "core/forms/TopicFrame.h"

namespace kv {

class BitBtn;
class CheckBox;
class GroupBox;
class Image;
class ListBox;
class MenuItem;
class PaintBox;
class Panel;

class SpaceGridWindow : public TopicFrame {
public:
    explicit SpaceGridWindow(QWidget* parent = nullptr);

    // --- menus (the frame holds "&Close", "&Print" and "&Help") ----------------------------
    MenuItem *Beispiele1 = nullptr, *Beispiel11 = nullptr, *Beispiel21 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *Simulation1 = nullptr;
    std::vector<MenuItem*> GraphLayouts;   // "Graph - Layout &1" .. "&8"

    // --- controls ---------------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox3 = nullptr;
    ListBox *ListBox1 = nullptr, *ListBox2 = nullptr;
    PaintBox* PaintBox1 = nullptr;
    CheckBox* Chb_Text = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    std::uint8_t LayoutVariant = 0;   // 3 while a layout item runs

    // --- handlers ---------------------------------------------------------------------------
    void ListGridPoints();            // a click on the list of types
    void Btn_GraphClick(QObject* Sender);
    void ExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender);
    void Simulation1Click(QObject* Sender);

protected:
    void FormCreate() override;

private:
    void BuildMenus();
    void BuildControls();
    void BindHandlers();
    void RunExample(int index);
};

inline constinit SpaceGridWindow* gSpaceGridWindow = nullptr;

}  // namespace kv
