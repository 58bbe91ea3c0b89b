// "Circular segment - Circular section": the circular section (sector) and
// the circular segment from two of their measures, and the hand-off of the
// figure to the 2D graph window.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Controls.h"
#include "topics/geometry/CircularSectionMath.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

// 1 exactly while the graph window shows the section, or the segment, of the window.
inline constinit std::uint8_t CircleSectorGraph = 0;
inline constinit std::uint8_t CircleSegmentGraph = 0;
// The values of the last calculation that the figures read (the central
// angle is SegmentAngle of PlaneGeometryState.h).
inline constinit double SegmentRadius = 0, SegmentCircleArea = 0, SegmentHeight = 0, SegmentArcShare = 0;

class CircularSectionWindow : public PlaneGeometryForm {
public:
    explicit CircularSectionWindow(QWidget* parent = nullptr);

    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *BeispielKreissegmentgraphisch1 = nullptr, *N1 = nullptr,
             *Beispiel2 = nullptr, *Beispiel4 = nullptr, *BeispielKreissegmentgraphisch2 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;   // section
    GroupBox *GroupBox6 = nullptr, *GroupBox5 = nullptr, *GroupBox8 = nullptr, *GroupBox7 = nullptr;   // segment
    GroupBox* GroupBox9 = nullptr;                                                                     // display
    RadioButton* Rb_Ausschnitt = nullptr;
    RadioButton* Rb_Segment = nullptr;
    // section (tags 1 to 5) and segment (tags 6 to 9) inputs
    MaskEdit *Ed_Radius_Ausschn = nullptr, *Ed_Flaeche_Ausschn = nullptr, *Ed_Umfang_Kreis = nullptr,
             *Ed_Winkel_Ausschn = nullptr, *Ed_Bogen_Ausschn = nullptr;
    MaskEdit *Ed_Radius_Seg = nullptr, *Ed_Flaeche_Seg = nullptr, *Ed_Hoehe_Seg = nullptr, *Ed_Winkel_Seg = nullptr;
    Label *Lbl_Kreis_Ges = nullptr, *Lbl_AB = nullptr, *Lbl_Sehne = nullptr;
    Label *Lbl_Bogen = nullptr, *Lbl_Kreis_Ges_2 = nullptr, *Lbl_AB_2 = nullptr, *Lbl_Sehne_2 = nullptr,
          *Lbl_Umfang = nullptr;
    Image *Image30 = nullptr, *Image10 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    CheckBox *Chb_Linien = nullptr, *Chb_Color = nullptr, *Chb_Text = nullptr, *Chb_Werte = nullptr;
    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Ausschnitt = nullptr, *Btn_Segment = nullptr,
           *Btn_Fertig = nullptr;
    Image* Img_Hilfe = nullptr;

    // --- handlers ---------------------------------------------------------------------
    void Rb_AusschnittClick(QObject* Sender);
    void Rb_SegmentClick(QObject* Sender);
    void Ed_Radius_AusschnEnter(QObject* Sender);
    void Ed_Radius_AusschnExit(QObject* Sender);
    void Ed_Radius_AusschnClick(QObject* Sender);
    void Ed_Radius_SegClick(QObject* Sender);
    void Ed_Radius_AusschnKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Ed_Radius_SegKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_AusschnittClick(QObject* Sender);
    void Btn_SegmentClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Beispiel1Click(QObject* Sender);
    void Beispiel3Click(QObject* Sender);   // also the layouts
    void BeispielKreissegmentgraphisch1Click(QObject* Sender);
    void Beispiel2Click(QObject* Sender);
    void Beispiel4Click(QObject* Sender);
    void BeispielKreissegmentgraphisch2Click(QObject* Sender);

    std::uint16_t CountSectionInputs() const;
    std::uint16_t CountSegmentInputs() const;
    void ClearCircleResults();
    std::vector<MaskEdit*> SectionEdits() const;   // r, A, u, alpha, b
    std::vector<MaskEdit*> SegmentEdits() const;   // r, A, h, alpha

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildSection();
    void BuildSegment();
    void BuildDisplay();
    void BuildMenus();
    void BindHandlers();
    void LinesBoxFor(bool segment);
    void Refuse(int message, const QString& argument = QString());
    // Reads a part's edits and solves the part; shows the conversion error or
    // refuses what gives no part. When it is solved: the graph enabled, the
    // values the figures read stored, and the part's measures.
    template <class Part, std::size_t N>
    std::optional<Part> SolvePart(const std::vector<MaskEdit*>& edits,
                                    CirclePartResult<Part> (*solve)(const std::array<std::optional<long double>, N>&));
    // The completed inputs of a part written into its edits; the edits of
    // both parts masked and aligned.
    void ShowPartInputs(const std::vector<MaskEdit*>& edits, std::initializer_list<long double> inputs);
    struct GraphExample {
        bool segment;
        bool shown;                 // values, inscription, fill and lines
        const char *first, *second;
    };
    void RunGraphExample(QObject* Sender, const GraphExample& example);
};

inline constinit CircularSectionWindow* gCircularSectionWindow = nullptr;

}  // namespace kv
