// The two line operation windows, twins that take one straight line in space
// in point-direction form or through two points, on the topic frame
// (core/forms/TopicFrame.h), which gives them the window shape, "&Close",
// "&Print" with "Copy to clipboard" and "Print window", "&Help", Esc, the
// status text and the number edits.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"
#include "topics/lines-in-space/LineRelationState.h"

namespace kv {

// Which relation a dialog computes for the window that opens it.
inline constinit std::int32_t RelationCase = 0;

struct LineMember {
    const char* FormName;
    bool TwoPoints;              // the line through P1 and P2, else point and direction
    const char16_t* Caption;
    const char16_t* StatusText;
    int HelpContext;
};

class LineFrame : public TopicFrame {
public:
    LineFrame(const LineMember& member, QWidget* parent);

    MenuItem *Beispiele1 = nullptr, *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr,
             *BeispielDetails1 = nullptr, *BeispielGraph1 = nullptr;
    MenuItem* BeispieleII1 = nullptr;
    std::vector<MenuItem*> SecondExamples;   // the simulation and the eight layouts
    MenuItem*& Drucken12 = PrintMenu;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr;
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr,
             *Ed_7 = nullptr, *Ed_8 = nullptr, *Ed_9 = nullptr;
    BitBtn *Btn_Abst_P_G = nullptr, *Btn_Abst_G_G = nullptr;
    RadioGroup* Rg_Form = nullptr;
    CheckBox *Chb_Werte = nullptr, *Chb_Vektoren = nullptr;
    Image* Image3 = nullptr;
    BitBtn *Btn_Sonstiges = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    std::uint8_t SubDialogExample = 0;
    std::uint8_t LayoutColoursSet = 0;
    std::uint8_t BlackBackground = 0;

    // The six edits of the line in tab order: down the left column, then the right.
    std::vector<MaskEdit*> LineEdits() const;
    // Aligns the edits and tests the line; message 60 when it is not defined,
    // the conversion message when a direction is no number (false both ways).
    bool LineDefined();

    // "&2. Line": the dialog of a second line in point-direction form.
    void Btn_Abst_G_GClick(QObject* Sender);
    // "Example - Second line in P-D-Form".
    void Beispiel21Click(QObject* Sender);
    // "Example - Second line in 2-P-Form".
    void Beispiel31Click(QObject* Sender);

    // "&Details": the details sheet of the line, modal.
    void Btn_SonstigesClick(QObject* Sender);
    void BeispielDetails1Click(QObject* Sender);
    // "&Graph": the line in the 3D window, with the details sheet made unseen for its captions.
    void Btn_GraphClick(QObject* Sender);
    // "Example &Graph", the simulation and "Graph - Layout 1" to "8" (index 0 to 7).
    void BeispielGraph1Click(QObject* Sender);
    void SimulationClick(QObject* Sender);
    void GraphLayoutClick(QObject* Sender, int index);

protected:
    bool TwoPoints() const { return member_.TwoPoints; }
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    virtual void ResetFormVariable() = 0;

private:
    void BuildMenus();
    void BuildControls();
    // The six edits read as numbers (throws ConvertError).
    std::array<double, 6> LineNumbers() const;
    void WriteExampleLine(const char* const (&texts)[6]);
    void LoadLineColours();
    // "&2. Line" with "2 P- Form": the dialog of a second line through two points.
    void OpenTwoPointLineDialog(QObject* Sender);
    // The two second-line examples: the window's line, the form chosen, the
    // dialog's scene at once and then the dialog with its result.
    void RunSecondLineExample(QObject* Sender, bool twoPointLine);
    const LineMember& member_;
};

}  // namespace kv
