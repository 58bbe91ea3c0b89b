// "Piecewise defined functions" topic window: up to five pieces, each a
// formula on its own x range, plotted together in the 2D graph window; in the
// plain mode the ranges can be marked, in the parameter mode the pieces may
// hold a parameter P that the graph window's piecewise panel moves.
#pragma once
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class BitBtn;
class Image;
class Label;
class MenuItem;
struct PiecewiseExample;

class PiecewiseFunctionsWindow : public CalculusTopicForm {
public:
    explicit PiecewiseFunctionsWindow(QWidget* parent = nullptr);

    // Read by the graph window: "Mark ranges" and the pieces.
    CheckBox* Chb_Markier = nullptr;
    Edit *Ed_Formel_1 = nullptr, *Ed_Formel_2 = nullptr, *Ed_Formel_3 = nullptr, *Ed_Formel_4 = nullptr,
         *Ed_Formel_5 = nullptr;
    MaskEdit *Ed_1_Li = nullptr, *Ed_2_Li = nullptr, *Ed_3_Li = nullptr, *Ed_4_Li = nullptr, *Ed_5_Li = nullptr;
    MaskEdit *Ed_1_Re = nullptr, *Ed_2_Re = nullptr, *Ed_3_Re = nullptr, *Ed_4_Re = nullptr, *Ed_5_Re = nullptr;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr;
    // The piece that "Get formula" and "Save formula" act on.
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr, *Rb_4 = nullptr, *Rb_5 = nullptr;
    // The pen samples of graph slots 1 to 5.
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr;
    RadioButton *RB_Fix = nullptr, *Rb_Variabel = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image6 = nullptr;   // the help picture

    // --- menus (the standard ones come from the frame) -----------------------------------
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr, *Beispiel41 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr,
             *GraphLayout41 = nullptr;

    // The controls of piece n (0..4).
    Edit* Formula(int n) const { return formulas_[static_cast<std::size_t>(n)]; }
    MaskEdit* Left(int n) const { return lefts_[static_cast<std::size_t>(n)]; }
    MaskEdit* Right(int n) const { return rights_[static_cast<std::size_t>(n)]; }
    RadioButton* Choice(int n) const { return choices_[static_cast<std::size_t>(n)]; }
    // The formula edit of the piece whose radio button is checked; the first
    // piece's while none is.
    Edit* ChosenFormula() const;

    // --- handlers -----------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender);
    void Ed_Formel_1Click(QObject* Sender);   // any piece's formula edit: its radio button
    void Ed_1_LiChange(QObject* Sender);
    void RB_FixClick(QObject* Sender);
    void Rb_VariabelClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);   // "Display &1 without parameter"
    void Beispiel21Click(QObject* Sender);    // "Display &2 without parameter"
    void Beispiel31Click(QObject* Sender);    // "Display 1 &with parameter"
    void Beispiel41Click(QObject* Sender);    // "Display 2 with &parameter"

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void SaveFormula(SaveItem item) override;
    void BeforeGraphLayout() override;

private:
    void BuildMenus();
    void BuildTopPanel();
    void BuildBottomPanel();
    void BindHandlers();
    void RunPieceExample(QObject* Sender, const PiecewiseExample& example);
    // Empties the fifteen edits.
    void ClearFields();

    std::array<Edit*, 5> formulas_{};
    std::array<MaskEdit*, 5> lefts_{}, rights_{};
    std::array<RadioButton*, 5> choices_{};
};

inline constinit PiecewiseFunctionsWindow* gPiecewiseFunctionsWindow = nullptr;

}  // namespace kv
