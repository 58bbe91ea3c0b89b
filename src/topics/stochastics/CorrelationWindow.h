// Correlation between measured values window: measured pairs (x, y) and one
// or two correlation formulas in X and Y, each constant where its relation
// holds; every formula is evaluated at every pair, its values are listed with
// their mean error, and with two formulas the one of the smaller mean error
// is named. The pairs are kept in series files (*.mwd), printed and plotted.
#pragma once
#include <QStringList>
#include <memory>

#include "core/forms/ReportKind.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

// The most pairs the window takes.
inline constexpr int kMaxCorrelationPairs = kMaxListedPairs;

class CorrelationWindow : public TopicForm {
public:
    explicit CorrelationWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr;
    MaskEdit *Ed_X = nullptr, *Ed_Y = nullptr;
    ListBox* Lb_Koord = nullptr;   // " " x, tab, y
    Label* Lbl_Anz = nullptr;
    Edit *Ed_Formel1 = nullptr, *Ed_Formel2 = nullptr;
    CheckBox* Chb_Zus2 = nullptr;   // the second formula is used
    ListBox *ListBox1 = nullptr, *ListBox2 = nullptr;   // the values of formula 1 and 2
    Label *Lbl_Zushang1 = nullptr, *Lbl_Gleichung1 = nullptr, *Lbl_Zushang2 = nullptr, *Lbl_Gleichung2 = nullptr,
          *Lbl_Fehler = nullptr, *Lbl_Var = nullptr, *Lbl_Var2 = nullptr, *Lbl_Zus = nullptr, *Lbl_Var3 = nullptr;
    CheckBox* Chb_Linien = nullptr;   // the points are joined in the graph
    Image *Image1 = nullptr, *Image3 = nullptr;
    Button *Btn_Uebernehmen = nullptr, *Btn_Loeschen = nullptr, *Btn_Ersetzen = nullptr,
           *Btn_Alles_Loesch = nullptr, *Btn_Berechnen = nullptr, *Btn_Graph = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    MenuItem *Datei1 = nullptr, *ffnen1 = nullptr, *M_Speichern = nullptr, *N3 = nullptr, *Schlieen1 = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel3 = nullptr, *Beispiel4 = nullptr;
    MenuItem* Ausdrucken1 = nullptr;   // "Print preview"

    // --- handlers ---------------------------------------------------------------------
    void Btn_UebernehmenClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_ErsetzenClick(QObject* Sender);
    void Btn_Alles_LoeschClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Ed_XClick(QObject* Sender);
    void Ed_XExit(QObject* Sender);
    void Ed_XKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    void ffnen1Click(QObject* Sender);
    void M_SpeichernClick(QObject* Sender);
    void Beispiel1Click(QObject* Sender);
    void Beispiel3Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildPairsGroup();
    void BuildResultGroups();
    void BuildBottomPanel();
    void BindHandlers();
    void AlignEdits();
    void SetEditButtons(bool enabled);
    void ShowCount();
    void RunExample(QObject* Sender, int number);
};

inline constinit CorrelationWindow* gCorrelationWindow = nullptr;

// The x and y texts of the pairs in entry order, and after a calculation one
// flag per pair and formula ("1" defined, "0" undefined): those of formula 1,
// then, with the second formula used, those of formula 2. Created with the
// window and freed when it closes.
inline constinit std::unique_ptr<QStringList> CorrelationX{}, CorrelationY{}, CorrelationResult{};

}  // namespace kv
