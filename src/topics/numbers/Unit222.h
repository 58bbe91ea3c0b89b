// Arithmetic and geometric series window: three of the five quantities of a
// series given, the other two computed, the term formula, the table of the
// terms with their running sums, a partial sum, the report of the table and
// the terms as points in the 2D graph window.
#pragma once
#include <QStringList>
#include <cstdint>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class BitBtn;
class CheckBox;
class GroupBox;
class Image;
class ListBox;
class MaskEdit;
class Panel;

// The window's style record (section "U222").
inline constexpr std::uint8_t kStyleSeries = 48;

// What the graph window draws: k and a(k) of every defined term below 100000.
inline std::unique_ptr<QStringList> SeriesIndexList, SeriesValueList;
// 1 while the report prints a table that was empty.
inline constinit std::uint8_t SeriesPrintFlag = 0;

class TForm222 : public TopicForm {
public:
    explicit TForm222(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox5 = nullptr,
             *GroupBox6 = nullptr;
    RadioButton* Rb_1 = nullptr;
    RadioButton* Rb_2 = nullptr;
    MaskEdit *Ed_A1 = nullptr, *Ed_An = nullptr, *Ed_n = nullptr, *Ed_d = nullptr, *Ed_Sn = nullptr;
    MaskEdit *Ed_A1_Geom = nullptr, *Ed_An_Geom = nullptr, *Ed_N_Geom = nullptr, *Ed_Q = nullptr,
             *Ed_Sn_Geom = nullptr;
    MaskEdit *Ed_Ausg_Max = nullptr, *Ed_Von = nullptr, *Ed_Bis = nullptr;
    Label *Lbl_Folge = nullptr, *Lbl_Gleichung = nullptr, *Lbl_ZweitLsg = nullptr, *Lbl_ZweitLsg_Ausg = nullptr,
          *Lbl_Part = nullptr;
    ListBox* Lb_Folgen = nullptr;
    CheckBox *Chb_Tabelle = nullptr, *Chb_Part = nullptr, *Chb_Fuell = nullptr;
    Image *Image1 = nullptr, *Image3 = nullptr;
    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Ebene_Berechnen = nullptr, *Btn_Fertig = nullptr;
    MenuItem *M_Bsp1_Num = nullptr, *M_Bsp2_Num = nullptr, *N1 = nullptr, *Beispiel1graphisch1 = nullptr,
             *Beispiel2graphisch1 = nullptr;

    void Btn_Ebene_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void M_Bsp1_NumClick(QObject* Sender);
    void M_Bsp2_NumClick(QObject* Sender);
    void Beispiel1graphisch1Click(QObject* Sender);
    void Beispiel2graphisch1Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void Ed_A1Enter(QObject* Sender);
    void Ed_A1Exit(QObject* Sender);
    void Ed_VonExit(QObject* Sender);
    void Ed_Ausg_MaxExit(QObject* Sender);
    // The term table of the formula in Lbl_Gleichung.
    void FillSeriesTable();

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void Calculate(QObject* Sender);
    void LoadNumericExample(int number);
    std::array<MaskEdit*, 5> Block(bool geometric) const;
    bool FormulaShown() const;
};

inline constinit TForm222* Form222 = nullptr;

}  // namespace kv
