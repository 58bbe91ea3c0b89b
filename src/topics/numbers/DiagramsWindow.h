// "Diagrams": the table of values, row and column designations and the
// choice of diagram; in pie mode one row of values for the slices of a pie.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/DiagramTable.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class DiagramsWindow : public TopicWindow {
public:
    explicit DiagramsWindow(QWidget* parent = nullptr);

    MenuItem *Typ1 = nullptr, *M_Torte = nullptr, *M_Balken = nullptr, *M_Flaeche = nullptr, *M_Linie = nullptr,
             *M_Punkt = nullptr, *M_HorizBalken = nullptr;
    MenuItem *Beispiele1 = nullptr, *M_Bsp_Torte = nullptr, *M_Bsp_Balken = nullptr, *M_Bsp_Flaeche = nullptr,
             *M_Bsp_Linie = nullptr, *M_Bsp_Punkt = nullptr, *M_Bsp_HorizBalken = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox6 = nullptr;
    StringGrid *Stringgrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr;   // "Rows:", "Columns:" ("Count:" in pie mode)
    MaskEdit *Ed_Zeile = nullptr, *Ed_Spalte = nullptr;
    Button *Btn_Loeschen = nullptr, *Button3 = nullptr, *Btn_Fertig = nullptr;
    SpeedButton *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr;
    Image* Image3 = nullptr;

    // Reads the table into the shared diagram table and opens the diagram
    // of `kind`; a count or value that is no number shows the conversion
    // message and opens nothing.
    void OpenDiagram(DiagramKind kind);
    // The grid-size rule of the two count edits; false (and the message)
    // when a count is no number.
    bool Ed_ZeileExit(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void ExampleClick(DiagramKind kind);
    // Aligns every value cell.
    void AlignValues();

    int CurrentHelpContext() const override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormPaint() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void SetGridSizes(int rows, int columns);
    bool pie_ = false;
};

inline constinit DiagramsWindow* gDiagramsWindow = nullptr;

}  // namespace kv
