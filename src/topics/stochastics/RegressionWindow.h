// Regression window: up to 1000 x- and y-values, one of six regression
// functions fitted to the pairs by least squares on transformed values, the
// fitted function and the correlation coefficient, and the points with the
// fitted curve in the graph window.
#pragma once
#include <QStringList>
#include <array>
#include <vector>

#include "core/forms/ReportKind.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class RadioGroup;

// The fill colour entry of the measured points.
inline constexpr int kFillRegressionPoints = 30;
// The most values a list takes.
inline constexpr int kMaxRegressionValues = 1000;

// A list entry: the value right-aligned in this many integer places, with
// this many decimals.
inline constexpr int kRegressionAlignWidth = 10;
inline constexpr int kRegressionAlignDecimals = 6;

// Catalogue messages of the value editing.
inline constexpr int kMsgRegressionTooManyValues = 63;

class RegressionWindow : public TopicForm {
public:
    explicit RegressionWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr;
    RadioGroup* Rg_Werte = nullptr;     // which list the buttons work on
    MaskEdit *Ed_EingabeX = nullptr, *Ed_EingabeY = nullptr;
    ListBox* Lb_XWerte = nullptr;       // the x-values, aligned
    ListBox* Lb_YWerte = nullptr;       // the y-values, aligned
    ListBox* Lb_Regress_Art = nullptr;  // the regression kind, item index 0..5
    Label* Lbl_Links = nullptr;         // count of x-values
    Label* Lbl_Rechts = nullptr;        // count of y-values
    Label* Lbl_Regress = nullptr;       // "Y = " + the fitted term
    Label* Lbl_Koeff = nullptr;         // the correlation coefficient
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    Button *Btn_Uebernehmen = nullptr, *Btn_Loeschen = nullptr, *Btn_Ersetzen = nullptr,
           *Btn_Alles_Loesch = nullptr, *Btn_Berechnen = nullptr, *Btn_Graph = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    // "&File": the regression files; the recent files, a separator and
    // "Close" follow "Save as..." and its separator.
    MenuItem *Datei1 = nullptr, *M_Neu = nullptr, *ffnen1 = nullptr, *Speichern1 = nullptr,
             *Speichernunter1 = nullptr, *N7 = nullptr, *Schlieen1 = nullptr;
    std::vector<MenuItem*> RecentItems;   // the recent files, their separator and "Close"
    MenuItem *Beispiell11 = nullptr, *Beispiel12 = nullptr, *Beispiel21 = nullptr, *Beispiel22 = nullptr,
             *Beispiel31 = nullptr, *Beispiel32 = nullptr;

    // The coefficients of the last fit, back-transformed after the output step.
    long double FitSlope = 0, FitIntercept = 0;
    bool Calculated = false;   // set at the start of every fit, cleared when it fails
    bool QuietRun = false;     // the fit shows no messages for rejected input
    QString CurrentFile;
    bool Modified = false;
    bool FileKnown = false;
    // The trimmed x and y texts of all pairs as read by the last fit.
    QStringList GraphXValues, GraphYValues;
    // The values as typed, blanks removed, in list order.
    QStringList EnteredX, EnteredY;
    // The values as the current file was read.
    QStringList LoadedX, LoadedY;
    // The four most recent regression files, the newest first.
    std::array<QString, 4> RecentFiles;

    // --- handlers ---------------------------------------------------------------------
    void Btn_UebernehmenClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_ErsetzenClick(QObject* Sender);
    void Btn_Alles_LoeschClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Rg_WerteClick(QObject* Sender);
    void Ed_EingabeXClick(QObject* Sender);
    void Ed_EingabeYClick(QObject* Sender);
    void Ed_EingabeXExit(QObject* Sender);
    void Lb_XWerteDblClick(QObject* Sender);
    void Lb_YWerteDblClick(QObject* Sender);
    // "Example &1 numerically", and the other five examples and the graph layouts.
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);

    // --- regression files ---------------------------------------------------------------
    void M_NeuClick(QObject* Sender);
    void ffnen1Click(QObject* Sender);
    void Speichern1Click(QObject* Sender);
    void Speichernunter1Click(QObject* Sender);
    void RecentFileClick(QObject* Sender);
    // Reads a regression file in place of the values; a file that cannot be
    // read, or holds what is no value, leaves them as they were (false,
    // after its message).
    bool LoadRegressionFile(const QString& FileName);
    // The values to the file; false, after the message, when it cannot be
    // written (the file keeps what it held).
    bool SaveRegressionFile(const QString& FileName);
    void RewriteLoadedFile(const QString& FileName);
    void AddRecentFile(const QString& FileName);
    void LoadRecentFiles();
    void ClearRegression();

    // The fit of the chosen kind and its output: the labels, or the graph.
    void ComputeRegression(bool ShowGraph);
    void UpdateCalcButtons();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    void RebuildRecentItems();
    void SetFileCaption(const QString& FileName);
    // The questions before the values are left; false when values that were
    // to be saved could not be.
    bool LeaveCurrentValues();
    bool SaveValuesAs();
    // The buttons by the counts of the lists, as after Open.
    void ButtonsByCounts();
    void BuildMenus();
    void BuildTopPanel();
    void BuildBottomPanel();
    void BindHandlers();
    // The list and edit the buttons work on, by Rg_Werte.
    ListBox* ChosenList() const;
    MaskEdit* ChosenEdit() const;
    QStringList& ChosenEntered();
    void ResetEdit(MaskEdit* edit);
    void ShowCounts();
    void HideResults();
    void SetEditButtons(bool enabled);
    void SelectSide(int side);
};

inline constinit RegressionWindow* gRegressionWindow = nullptr;

}  // namespace kv
