// "Angles and triangles in a circle": the angles around a triangle from two of
// them, the angles over a chord of a circle from one or two of them, and the
// triangle drawn in the 2D graph window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/Controls.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

// 1 exactly while the graph window opened by the window's Graph button shows
// the triangle.
inline constinit std::uint8_t AnglesInCircleGraph = 0;

class CircleAnglesWindow : public PlaneGeometryForm {
public:
    explicit CircleAnglesWindow(QWidget* parent = nullptr);

    // --- menus: the standard items are the frame's; these are the window's own --------
    MenuItem *Beispiell11 = nullptr, *BeispielDreieckgraphisch1 = nullptr, *N1 = nullptr, *Beispiel21 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;
    MenuItem*& Drucken12 = PrintMenu;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;   // display, triangle, circle
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label8 = nullptr;
    RadioButton *Rb_Dreieck = nullptr, *Rb_Kreis = nullptr;
    // the fourteen angles of the triangle page (tags 1 to 14)
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr,
             *Ed_7 = nullptr, *Ed_8 = nullptr, *Ed_9 = nullptr, *Ed_10 = nullptr, *Ed_11 = nullptr, *Ed_12 = nullptr,
             *Ed_13 = nullptr, *Ed_14 = nullptr;
    // the four angles of the circle page (tags 15 to 18)
    MaskEdit *Ed_Kreis_1 = nullptr, *Ed_Kreis_2 = nullptr, *Ed_Kreis_3 = nullptr, *Ed_Kreis_4 = nullptr;
    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Dreieck = nullptr, *Btn_Kreis = nullptr,
           *Btn_Fertig = nullptr;

    // 1 from the start of a triangle computation until it refuses.
    std::uint8_t TriangleComputed = 0;

    // --- handlers ---------------------------------------------------------------------
    void Rb_DreieckClick(QObject* Sender);
    void Rb_KreisClick(QObject* Sender);
    void Ed_1Enter(QObject* Sender);
    void Ed_Kreis_1Enter(QObject* Sender);
    void Ed_1Click(QObject* Sender);
    void Ed_1Exit(QObject* Sender);
    void Ed_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_DreieckClick(QObject* Sender);
    void Btn_KreisClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);                 // "Example &Triangle numerically"
    void BeispielDreieckgraphisch1Click(QObject* Sender);   // "Example T&riangle graphically"; also the layouts
    void Beispiel21Click(QObject* Sender);                  // "Example &Circle"

    // The edits of the triangle page with a text, counted.
    std::uint16_t CountTriangleInputs() const;
    // Realigns every edit and empties the triangle page when one of its
    // three angles is not positive.
    void CheckTriangleResults();
    // The fourteen triangle edits in the order of their tags, the four circle edits likewise.
    std::vector<MaskEdit*> TriangleEdits() const;
    std::vector<MaskEdit*> CircleEdits() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildTrianglePage();
    void BuildCirclePage();
    void BuildDisplayAndButtons();
    void BindHandlers();
    // Empties both pages, the example's last page left selected.
    void ClearBothPages(QObject* Sender, bool endOnCircle);
    void RefuseTriangle(int message);
};

inline constinit CircleAnglesWindow* gCircleAnglesWindow = nullptr;

}  // namespace kv
