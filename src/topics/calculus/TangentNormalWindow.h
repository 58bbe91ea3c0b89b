// "Tangent - Normal - Secant": the value, slope, slope angles and the
// equations of the tangent and the normal of a function at one position, the
// graph of the function with these lines and its derivative, and the
// interactive tangent and secant of the graph window.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/CalculusTopicFrame.h"
#include "topics/calculus/TangentTopicState.h"

namespace kv {

class BitBtn;
class Image;
class MenuItem;

class TangentNormalWindow : public CalculusTopicForm {
public:
    explicit TangentNormalWindow(QWidget* parent = nullptr);

    // --- controls read by the graph window and the report -------------------------------
    Edit* Ed_Formel = nullptr;          // the function term
    MaskEdit* Ed_X = nullptr;           // the analysis position x0
    RadioButton* Rb_Tangente = nullptr; // "Tangent / Normal"
    RadioButton* Rb_Analyse = nullptr;  // "Tangent / Secant"
    CheckBox* Cb_Tangente = nullptr;    // "Tangent"
    CheckBox* Cb_Normale = nullptr;     // "Normal"
    CheckBox* Chb_Pkt = nullptr;        // "Point at analysis position"
    CheckBox* Chb_Ableit = nullptr;     // "1st derivative"
    CheckBox* Chb_Stelle_X = nullptr;   // "Mark analysis position"
    CheckBox* Chb_Werte = nullptr;      // "Show values"
    CheckBox* Chb_PunktLauf = nullptr;  // "Tangent line / Normal line" (running point)
    kv::Memo* Memo = nullptr;           // the result lines

    // --- the other controls -------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr,
             *Groupbox5 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;   // pen samples
    Image* Image5 = nullptr;                                                            // help picture
    BitBtn *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    // --- menus (the standard ones come from the frame) -----------------------------------
    MenuItem* Ableitunganalytisch1 = nullptr;   // "&Analytical determination"
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *N3 = nullptr, *Beispiel2 = nullptr,
             *Beispiel4 = nullptr, *M_Verlauf = nullptr, *N4 = nullptr, *Beispiel5 = nullptr, *N7 = nullptr,
             *Beispiel6 = nullptr, *Beispiel7 = nullptr;

    // --- state --------------------------------------------------------------------------
    QString TangentTerm;            // right-hand sides of the last calculated lines
    QString NormalTerm;
    std::uint8_t NormalValid = 0;   // the normal may be drawn
    bool TangentValid = true;       // false after a calculation at a kink: no tangent to draw

    // --- handlers -----------------------------------------------------------------------
    void Btn_OkClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Ableitunganalytisch1Click(QObject* Sender);
    void Rb_AnalyseClick(QObject* Sender);
    void Rb_TangenteClick(QObject* Sender);
    void RunningPointExampleClick(QObject* Sender);   // the running point along the graph
    void Chb_PunktLaufClick(QObject* Sender);
    void NumericExampleClick(QObject* Sender);
    void GraphicExampleClick(QObject* Sender);
    void AnalyticExampleClick(QObject* Sender);
    void SecantExampleClick(QObject* Sender);

    // The analysis position the edit holds (0 when it holds no number).
    long double Position() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void BeforeGraphLayout() override;

private:
    void BuildMenus();
    void BuildTopPanel();
    void BuildBottomPanel();
    void BindHandlers();
    // Writes the function and position of an example into the edits.
    void SetExample(const QString& formula, const QString& position);
    // The controls "Tangent / Secant" switches off.
    std::vector<QWidget*> NormalAnalysisControls() const;
};

inline constinit TangentNormalWindow* gTangentNormalWindow = nullptr;

}  // namespace kv
