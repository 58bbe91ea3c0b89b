// "Value tables": tables of an explicit function (with its rounded first
// derivative), of a curve in parametric or polar form and of fifteen special
// functions over a range with a chosen step; the last table is saved as a
// text file or printed, and the function goes to the plotting windows.
#pragma once
#include <cstdint>

#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class BitBtn;
class CheckBox;
class ComboBox;
class GroupBox;
class Image;
class Label;
class ListBox;
class MaskEdit;
class MenuItem;
class PageControl;
class Panel;
class RadioButton;
class SaveDialog;
class TabSheet;

class ValueTablesWindow : public CalculusTopicForm {
public:
    explicit ValueTablesWindow(QWidget* parent = nullptr);

    // --- fields the report reads -----------------------------------------------------
    PageControl* PageControl1 = nullptr;
    TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    Edit* Ed_Formel = nullptr;          // f(x)
    Edit* Ed_Formel_X = nullptr;        // x = f(k)
    Edit* Ed_Formel_Y = nullptr;        // y = f(k)
    Edit* Ed_Formel_Polar = nullptr;    // r = f(w)
    ComboBox* Cbb_Sonderfkt = nullptr;  // the special function

    // --- controls ---------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    ComboBox* Cb_Schrittweite = nullptr;
    CheckBox *Chb_Funktion = nullptr, *Chb_Ableit_1 = nullptr;
    ListBox* Lb_Werte = nullptr;
    RadioButton *Rb_X = nullptr, *Rb_Y = nullptr;
    MaskEdit *Ed_PAramK_Von = nullptr, *Ed_PAramK_Bis = nullptr;
    ComboBox* Cbb_Param = nullptr;
    ListBox* Lb_Werte_Param = nullptr;
    MaskEdit *Ed_PolarK_Von = nullptr, *Ed_PolarK_Bis = nullptr;
    ComboBox* Cbb_Polar = nullptr;
    ListBox* Lb_Werte_Polar = nullptr;
    MaskEdit *Ed_Sonder_Von = nullptr, *Ed_Sonder_Bis = nullptr, *Ed_N = nullptr;
    ComboBox* Cbb_Sonder = nullptr;
    Label* Lbl_N = nullptr;
    ListBox* Lb_Sonderfkt = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // --- menus beyond the frame's ---------------------------------------------------
    MenuItem *Datei1 = nullptr, *Speichern1 = nullptr;
    MenuItem *Beispielfunktion1 = nullptr, *BeispielParam1 = nullptr, *BeispielPolar1 = nullptr,
             *BeispielSonder1 = nullptr;

    // --- handlers ---------------------------------------------------------------------
    void Btn_OkClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void PopupMenu1Popup(QObject* Sender);
    void PageControl1Change(QObject* Sender);
    void Cbb_SonderfktChange(QObject* Sender);
    void Ed_NExit(QObject* Sender);
    void Ed_VonExit(QObject* Sender);
    void Ed_Formel_XClick(QObject* Sender);
    void Ed_Formel_YClick(QObject* Sender);
    void ExampleClick(QObject* Sender);

    // The tab width of the result lists, in dialog units.
    static constexpr int kResultTabWidth = 100;
    // The pages in their order.
    enum Page : int { kPageFunction, kPageParametric, kPagePolar, kPageSpecial };
    int ActivePage() const;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    void SaveFormula(SaveItem item) override;

private:
    void BuildMenus();
    void BuildFunctionPage();
    void BuildParametricPage();
    void BuildPolarPage();
    void BuildSpecialPage();
    void BuildBottomPanel();
    void BindHandlers();
    void ClearResultLists();
    void CalculateFunction();
    void CalculateParametric();
    void CalculatePolar();
    void CalculateSpecial();
    // Steps from `from` to `to` by the step of `steps`; -1 (after message 185)
    // when the table would be too long.
    std::int64_t StepsOrRefuse(long double from, long double to, long double step);
    // The row loop of a busy table: the list gets its rows as they come, or
    // "Calculation aborted" when a stop was requested.
    template <class Loop>
    void RunBusyTable(ListBox* list, Loop loop);
    void SetSaveCaptions();
    void AlignRangeEdits();
    void PlaceHeadings();
};

inline constinit ValueTablesWindow* gValueTablesWindow = nullptr;

}  // namespace kv
