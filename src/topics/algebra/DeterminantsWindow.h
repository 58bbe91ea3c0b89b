// Determinants window: the value of an n x n determinant (n from 2 to 10)
// typed into a grid, its printout, and .ldt files in the folder Files.
#pragma once
#include <QStringList>
#include <memory>

#include "topics/calculus/CalculusTopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

// The lines of the determinant file last loaded or saved while the window is open.
inline constinit std::unique_ptr<QStringList> DeterminantFileLines{};

class DeterminantsWindow : public CalculusTopicForm {
public:
    explicit DeterminantsWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *Gb_Links = nullptr;
    Label *Label1 = nullptr, *Lbl_Det_Text = nullptr, *Lbl_Det_Text_2 = nullptr, *Lbl_Wert = nullptr;
    SpinEdit* Sp_Anz_Unbekannt = nullptr;
    StringGrid* StGd_Det = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr;
    MenuItem *Datei1 = nullptr, *Laden1 = nullptr, *Speichern1 = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // n, following the order control.
    std::int32_t DeterminantOrder = 3;

    void Sp_Anz_UnbekanntChange(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Laden1Click(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void StGd_Det_oldMouseUp(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void AlignDeterminantGrid();
    // Sets the order first (the order change resizes and clears the grid),
    // writes the rows and calculates.
    void WriteExample(int n, const std::vector<double>& rows);
    std::vector<QStringList> DeterminantCells() const;
};

inline constinit DeterminantsWindow* gDeterminantsWindow = nullptr;

}  // namespace kv
