// "Fourier Series": the harmonic analysis of f(x) over 0 .. 2 pi, the list of
// its coefficients, and the graph of f with its Fourier partial sum.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

class BitBtn;
class Image;
class MenuItem;

class FourierSeriesWindow : public CalculusTopicForm {
public:
    explicit FourierSeriesWindow(QWidget* parent = nullptr);

    // --- fields the graph window and the report read ---------------------------------
    Edit* Ed_Analyse = nullptr;
    RadioButton* Rb_Analyse = nullptr;   // "Harmonic analysis (Fourier series)"
    MaskEdit* Ed_Absziss = nullptr;      // count of abscissas
    CheckBox* Chb_Bereich = nullptr;     // only the section from 0 to 2 pi
    CheckBox* Chb_Mark = nullptr;        // mark the range
    ListBox* Lb_Ausgabe = nullptr;       // the coefficients

    // --- controls and menus ------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel21 = nullptr,
             *Beispiel3HarmonischeAnalysegraphisch1 = nullptr;

    // --- handlers ----------------------------------------------------------------------
    // "&Calculate"; with the Graph button as Sender the graph follows.
    void Button1Click(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Ed_AnalyseClick(QObject* Sender);
    // The examples; a graph layout item runs "Example 1 &graphically".
    void ExampleClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildTopPanel();
    void BindHandlers();
    void ShowGraph();
};

inline constinit FourierSeriesWindow* gFourierSeriesWindow = nullptr;

}  // namespace kv
