// Listing of all saved formulae: every line of the formula store, unfiltered,
// with the commands that delete the marked lines or all of them. After a
// deletion the formula lists of the other open windows are rebuilt, so that
// no deleted formula stays on offer there.
#pragma once
#include <span>
#include <vector>

#include "topics/calculus/CalculusTopicFrame.h"
#include "topics/calculus/FormulaStore.h"

namespace kv {

class BitBtn;
class GroupBox;
class Label;
class ListBox;
class MenuItem;
class Panel;
class PopupMenu;

// An open window that lists saved formulas in a list box of its own.
struct StoreListWindow {
    ListBox* (*List)();                   // its list box; nullptr while the window is closed
    bool (*Lines)(FormulaLineClass& lineClass);   // the lines it lists now; false: none
};

// The windows in the order they are refreshed: those of the calculus windows,
// then those the windows of other topics registered.
std::span<const StoreListWindow> StoreListWindows();

// A window of another topic that lists saved formulas adds itself to the
// refresh with a namespace-scope object of this type.
struct StoreListWindowRegistration {
    explicit StoreListWindowRegistration(StoreListWindow window);
};
// Rebuilds each open window's list from the store with that window's filter.
void RefreshStoreListWindows();

class FormulaListingWindow : public CalculusTopicForm {
public:
    explicit FormulaListingWindow(QWidget* parent);

    MenuItem *M_Loeschen = nullptr, *M_Bereich = nullptr, *M_Alle = nullptr;
    PopupMenu* PopupMenu2 = nullptr;
    MenuItem* M_Normal2 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    ListBox* Lb_Formeln = nullptr;
    Label *Label2 = nullptr, *Label1 = nullptr, *Lbl_Anzahl = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Form_Loeschen = nullptr, *Btn_Bereich = nullptr, *Btn_Fertig = nullptr;

    void Btn_Form_LoeschenClick(QObject* Sender);
    void Btn_BereichClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    void FillFromStore();
    void EnableCommands();
};

inline constinit FormulaListingWindow* gFormulaListingWindow = nullptr;

}  // namespace kv
