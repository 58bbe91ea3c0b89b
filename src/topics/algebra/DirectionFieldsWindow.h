// "Direction fields of differential equations" topic window: the slope field
// of y' = f(x, y) in rows of constant y, drawn by the graph window from the
// window's inputs; the formulas are kept with those of the first-order
// window in "\Files\fordgl.fdd".
#pragma once
#include <cstdint>

#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/algebra/OdeTopicForm.h"

namespace kv {

struct DirectionFieldInput;

class DirectionFieldsWindow : public OdeFormulaForm {
public:
    explicit DirectionFieldsWindow(QWidget* parent);

    MenuItem *M_Beispiel1 = nullptr, *M_Beispiel2 = nullptr;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox4 = nullptr;
    Edit* Ed_Formel = nullptr;
    MaskEdit* Ed_Von_Anz = nullptr;   // the lowest row y1
    MaskEdit* Ed_Bis_Anz = nullptr;   // the highest row y2
    MaskEdit* Ed_Hypo = nullptr;      // half the length of an element
    ScrollBar* Scr_Schritte = nullptr;   // the row intervals, 10 to 500
    Label* Lbl_Anz = nullptr;
    Image *Image1 = nullptr, *Image3 = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    // What the graph window draws now; false when a field cannot be read.
    bool FieldInput(DirectionFieldInput& field) const;

    void Btn_GraphClick(QObject* Sender);
    void Formelspeichern1Click(QObject* Sender) override;
    void Ed_HypoExit(QObject* Sender);
    void Scr_SchritteChange(QObject* Sender);
    void M_Beispiel1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildPanels();
    void BindHandlers();
    void SetNumberMasks();
};

inline constinit DirectionFieldsWindow* gDirectionFieldsWindow = nullptr;

}  // namespace kv
