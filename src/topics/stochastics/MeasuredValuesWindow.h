// "Statistical analysis of measured values": up to 1000 measured values,
// their descriptive statistics, measured values files (*.anf) with the four
// most recent files, the printed values and results, and the class
// histogram (optionally with the normal curve) in the 2D graph window.
#pragma once
#include <QStringList>
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Controls.h"
#include "topics/stochastics/MeasuredValueStatistics.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class MeasuredValuesWindow : public TopicForm {
public:
    explicit MeasuredValuesWindow(QWidget* parent = nullptr);

    // --- menus --------------------------------------------------------------------------
    MenuItem *M_Datei = nullptr, *M_Neu = nullptr, *ffnen1 = nullptr, *Speichern1 = nullptr,
             *Speichernunter1 = nullptr, *N3 = nullptr;
    std::vector<MenuItem*> RecentItems;        // the recent files, the separator and "&Close" after them
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *N1 = nullptr, *Beispiel31 = nullptr,
             *Beispiel41 = nullptr, *Beispiel_Var = nullptr;
    MenuItem *Kennzahlendrucken1 = nullptr, *Ergebnissedrucken1 = nullptr;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr;   // input, results, display
    MaskEdit* Ed_Eingabe = nullptr;
    ListBox* Lb_Werte = nullptr;        // the measured values, one an item
    ListBox* Lb_Ergebnisse = nullptr;   // the result lines, hidden; printed as the results
    Label* Lbl_Anzahl = nullptr;
    Label *Lbl_Min = nullptr, *Lbl_Max = nullptr, *Lbl_Mittel = nullptr, *Lbl_Median = nullptr,
          *Lbl_Varianz = nullptr, *Lbl_Standard = nullptr, *Lbl_FehlerMittel = nullptr, *LbL_Geom = nullptr,
          *LbL_Harmon = nullptr, *LbL_Quadrat = nullptr, *LbL_Koeff = nullptr;
    MaskEdit* Ed_Klasse = nullptr;
    CheckBox *Chb_Werte = nullptr, *Chb_Bedien = nullptr, *Chb_Normalverteil = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    BitBtn *Btn_Uebernehmen = nullptr, *Btn_Loeschen = nullptr, *Btn_Ersetzen = nullptr,
           *Btn_Alles_Loesch = nullptr, *Btn_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;

    // --- fields -------------------------------------------------------------------------
    bool CalculationValid = false;
    bool ShowResultLabels = true;
    QString CurrentFile;
    bool Modified = false;
    bool FileKnown = false;
    std::array<QString, 4> RecentFiles;
    QStringList SortedValues;      // the value texts sorted ascending by value
    QStringList EnteredValues;     // the values as typed: what a file stores
    QStringList LoadedValues;      // the current file's lines as last loaded
    QStringList ClassUpperBounds, ClassCounts;   // the histogram classes the painter reads
    double VariableWidthMinimum = 0;
    ValueStatistics Statistics;    // the results of the last calculation

    // --- handlers -----------------------------------------------------------------------
    void Btn_UebernehmenClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_ErsetzenClick(QObject* Sender);
    void Btn_Alles_LoeschClick(QObject* Sender);
    void Lb_WerteClick(QObject* Sender);
    void Lb_WerteDblClick(QObject* Sender);
    void Chb_WerteClick(QObject* Sender);
    void Chb_BedienClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void M_NeuClick(QObject* Sender);
    void ffnen1Click(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void Speichernunter1Click(QObject* Sender);
    void RecentFileClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Beispiel31Click(QObject* Sender);
    void Beispiel41Click(QObject* Sender);
    void Beispiel_VarClick(QObject* Sender);
    void Ergebnissedrucken1Click(QObject* Sender);

    bool LoadMeasuredValuesFile(const QString& FileName);
    // Saves the values; a save that fails is shown and leaves the values
    // marked as changed. False then.
    bool SaveMeasuredValuesFile(const QString& FileName);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenus();
    void BuildControls();
    void RewriteLoadedFile(const QString& FileName);
    void AddRecentFile(const QString& FileName);
    void LoadRecentFiles();
    void RebuildRecentItems();
    void ClearMeasuredValues();
    void UpdateValueButtons();
    void HideResultLabels();
    void ClearResultLabels();
    void ResetInputEdit();
    void SetFileCaption(const QString& FileName, bool newFile = false);
    // Question 143 or 144 before the values are left; false when the values
    // were to be saved and the save failed.
    bool LeaveCurrentValues();
    // "Save" and "Save as ...": false only when a save failed (a cancelled
    // dialog saves nothing and is no failure).
    bool SaveValues();
    bool SaveValuesAs();
    void NumericExample(const std::vector<const char*>& values, const char* width);
    std::vector<double> ListedValues() const;
    std::array<Label*, 11> ResultLabels() const;
};

inline constinit MeasuredValuesWindow* gMeasuredValuesWindow = nullptr;

}  // namespace kv
