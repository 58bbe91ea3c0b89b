// The window shape the square linear system windows share: the order
// control, the coefficient and constant grids, "&Calculate" and "Cl&ose",
// the examples, and the system file loaded and saved through the "&File"
// menu. A window gives its order range, examples and calculation; a window
// whose grids are not square gives its grids, order change, examples and
// file lines too.
#pragma once
#include <memory>
#include <QStringList>
#include <vector>

#include "topics/calculus/CalculusTopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

// An example: its menu item, order, and each equation's coefficients
// followed by its constant.
struct SystemExample {
    const char* Item;
    const char16_t* Caption;
    int Order;
    std::vector<double> Rows;
};

class SquareSystemForm : public CalculusTopicForm {
public:
    // `values` are the window's frame values; the order runs from 2 to maxOrder.
    SquareSystemForm(QWidget* parent, const CalculusWindowValues& values, int maxOrder,
                     const QString& groupCaption, std::vector<SystemExample> examples, const QString& saveCaption);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *Gb_Links = nullptr, *Gb_Rechts = nullptr;
    Label *Label1 = nullptr, *Lbl_Gleich = nullptr, *Label2 = nullptr;
    SpinEdit* Sp_Anz_Unbekannt = nullptr;
    StringGrid *StGd_Links = nullptr, *StdG_Rechts = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    MenuItem* Beispiele = nullptr;
    std::vector<MenuItem*> ExampleItems;   // in the order of the examples
    MenuItem *Datei1 = nullptr, *Laden1 = nullptr, *Speichern1 = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // "&Calculate".
    virtual void BitBtn1Click(QObject* Sender) = 0;
    virtual void Sp_Anz_UnbekanntChange(QObject* Sender);
    void ExampleClick(QObject* Sender);
    void Laden1Click(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void StGd_Links_oldMouseUp(QObject* Sender);

    // Sizes, headers and empty cells of both grids for LinSysSize.
    virtual void BuildSystemGrids();
    void ClearSystemCells();
    // The cells into LinSysMatrix and LinSysRhs.
    void ReadSystemGrids();
    // The grids aligned and read, the system solved into LinSysSolution;
    // false after message 77 when it has no single solution.
    bool SolveGridSystem();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    // Whether "&Load" puts the lines of the last file into the grids again
    // when the user cancels the open dialog.
    virtual bool ReloadsOnCancel() const { return false; }
    // Whether the Up and Down keys realign the grids.
    virtual bool AlignsOnUpDown() const { return true; }
    // Sets the example's order and writes its cells.
    virtual void PutExampleIntoGrids(const SystemExample& example);
    // The lines "&Save" writes.
    virtual QStringList SystemFileLines() const;
    // Puts the lines of a file read by "&Load" into the grids; false when
    // the file was refused (its message shown, the grids unchanged).
    virtual bool PutFileIntoGrids(const QString& fileName, const QStringList& lines);

    // The lines of the file last loaded or saved while the window is open.
    std::unique_ptr<QStringList> fileLines_;

private:
    int maxOrder_;
    std::vector<SystemExample> examples_;
    bool shown_ = false;
};

}  // namespace kv
