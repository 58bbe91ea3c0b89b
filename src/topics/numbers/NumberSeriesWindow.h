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
#include "topics/numbers/TermTableForm.h"

namespace kv {

class GroupBox;

// The window's style record (section "U222").
inline constexpr std::uint8_t kStyleSeries = 48;

// What the graph window draws: k and a(k) of every defined term below 100000.
inline std::unique_ptr<QStringList> SeriesIndexList, SeriesValueList;
// 1 while the report prints a table that was empty.
inline constinit std::uint8_t SeriesPrintFlag = 0;

class NumberSeriesWindow : public TermTableForm {
public:
    explicit NumberSeriesWindow(QWidget* parent = nullptr);

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox5 = nullptr,
             *GroupBox6 = nullptr;
    RadioButton* Rb_1 = nullptr;
    RadioButton* Rb_2 = nullptr;
    MaskEdit *Ed_A1 = nullptr, *Ed_An = nullptr, *Ed_n = nullptr, *Ed_d = nullptr, *Ed_Sn = nullptr;
    MaskEdit *Ed_A1_Geom = nullptr, *Ed_An_Geom = nullptr, *Ed_N_Geom = nullptr, *Ed_Q = nullptr,
             *Ed_Sn_Geom = nullptr;
    Label *Lbl_Folge = nullptr, *Lbl_Gleichung = nullptr, *Lbl_ZweitLsg = nullptr, *Lbl_ZweitLsg_Ausg = nullptr;
    CheckBox* Chb_Tabelle = nullptr;
    BitBtn* Btn_Loeschen = nullptr;

    void Btn_Ebene_BerechnenClick(QObject* Sender) override;
    void Btn_GraphClick(QObject* Sender) override;
    void Btn_LoeschenClick(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void Ed_A1Enter(QObject* Sender);
    void Ed_A1Exit(QObject* Sender);
    void Ed_Ausg_MaxExit(QObject* Sender);
    // The term table of the formula in Lbl_Gleichung.
    void FillSeriesTable();

protected:
    void FormCreate() override;
    void LoadNumericExample(int number) override;
    bool FocusAfterNumericExample() const override { return true; }
    // The graphic examples list the table even where "List in table" was unchecked.
    void PrepareGraphicExample() override;

private:
    void BuildControls();
    void Calculate(QObject* Sender);
    std::array<MaskEdit*, 5> Block(bool geometric) const;
    bool FormulaShown() const;
};

inline constinit NumberSeriesWindow* gNumberSeriesWindow = nullptr;

}  // namespace kv
