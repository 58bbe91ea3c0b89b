// What the binomial, Poisson and hypergeometric windows share: the display
// group, the three buttons, the examples, the two value lists the graph
// reads, the calculation's flow into the results window and the graph
// button's hand-off to the 2D graph window.
#pragma once
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

// What differs between the three windows besides their inputs.
struct DistributionWindowValues {
    TopicWindowValues Frame;
    std::uint8_t* GraphFlag;               // BinomialGraph, PoissonGraph, HypergeometricGraph
    double* BarShift;                      // their bar shifts
    int FillEntry;                         // the swatch's entry of FillColours
    const char16_t* GroupCaption;
    const char16_t* BarsCaption;
    const char16_t* DensityButton;         // Btn_Graph_Vert
    const char16_t* DistributionButton;    // Btn_Graph_Dichte
    const char16_t* ResultsCaption;        // nullptr: the results window keeps its own
    // The example items in menu order: names and captions.
    const char* ExampleNames[3];
    const char16_t* ExampleCaptions[3];
};

class DistributionWindow : public TopicForm {
public:
    DistributionWindow(QWidget* parent, const DistributionWindowValues& values);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *GroupBox3 = nullptr;
    CheckBox *Chb_Linie = nullptr, *Chb_Text = nullptr, *Chb_Balken = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph_Vert = nullptr, *Btn_Graph_Dichte = nullptr,
           *bsSkinButton2 = nullptr;
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *BeispielDichte1 = nullptr;

    // Set at the start of every calculation, cleared when it refuses its input.
    bool Calculated = false;
    // Entry k: P(X = k) and F(k) as general number texts, over the graph range.
    std::unique_ptr<QStringList> DensityList, DistributionList;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_Graph_VertClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);

protected:
    // Reads the inputs, fills both lists and returns F_0 .. F_m of the
    // results table; nullopt when the input is refused (its message shown).
    virtual std::optional<std::vector<long double>> Compute() = 0;
    // Writes the example's inputs.
    virtual void FillExample() = 0;
    // Whether the graph must not open with the values computed (its message shown).
    virtual bool GraphRefused() { return false; }

    // Makes a labelled input in Groupbox1 on row `row`.
    MaskEdit* AddInput(const char* name, int row, const QString& symbol, const QString& text, const QString& mask);
    // Enter in an edit moves on; from `last` it goes to `first`.
    void BindEnterCycle(std::initializer_list<MaskEdit*> edits, MaskEdit* last, MaskEdit* first);
    // Fills both lists from a table computed over the graph range.
    void StoreGraphValues(const std::vector<long double>& P, const std::vector<long double>& F);
    // Shows message 79 when any of the edits is empty.
    bool InputMissing(std::initializer_list<MaskEdit*> edits) const;

    void FormCreate() override;
    void FormClose(CloseAction& action) override;

    DistributionWindowValues dv_;
};

}  // namespace kv
