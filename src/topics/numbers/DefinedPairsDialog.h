// "Defined pairs": up to twenty pairs of a base and a goal quantity, one of
// ten displays and three options; "&Graph" shows them in the graph window.
#pragma once
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/DefinedPairs.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class DefinedPairsDialog : public TopicWindow {
public:
    explicit DefinedPairsDialog(QWidget* parent = nullptr);

    RadioButton* Rb_1 = nullptr;
    RadioButton* Rb_2 = nullptr;
    RadioButton* Rb_3 = nullptr;
    RadioButton* Rb_4 = nullptr;
    RadioButton* Rb_5 = nullptr;
    RadioButton* Rb_6 = nullptr;
    RadioButton* Rb_7 = nullptr;
    RadioButton* Rb_8 = nullptr;
    RadioButton* Rb_9 = nullptr;
    RadioButton* Rb_10 = nullptr;

    CheckBox *Chb_Text = nullptr, *Chb_Mittel = nullptr, *Chb_Werte = nullptr;
    MenuItem *Beispiele1 = nullptr, *Beispiele11 = nullptr, *Beispiele21 = nullptr, *Beispiele31 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr,
             *GraphLayout41 = nullptr;
    MenuItem *Datei1 = nullptr, *ffnen1 = nullptr, *Speichern1 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    std::array<MaskEdit*, kPairCount> Ed_X{}, Ed_Y{};
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr;
    Button *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Abbruch = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // The display chosen by the ten buttons.
    PairDisplay Display() const;
    // The forty edits in the order X1, Y1, X2, Y2, ... X20, Y20.
    std::array<MaskEdit*, kPairEditCount> PairEdits() const;

    void Ed_X1Exit(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void ExampleClick(QObject* Sender);
    void GraphLayout11Click(QObject* Sender);
    void ffnen1Click(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    // The option boxes follow the display.
    void DisplayChanged();
    // Fills the four swatches from the style record and the fill colours.
    void DrawSwatches();

protected:
    void FormCreate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
};

inline constinit DefinedPairsDialog* gDefinedPairsDialog = nullptr;

}  // namespace kv
