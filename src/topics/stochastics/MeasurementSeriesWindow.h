// Series of measurements window: two series of measured pairs (x, y), the
// descriptive statistics of the x- and the y-values of each, series files
// (*.mwd), the printed pairs and results, and both series as point clouds
// in the 2D graph window.
#pragma once
#include <QStringList>
#include <array>
#include <memory>

#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class MeasurementSeriesWindow : public TopicForm {
public:
    explicit MeasurementSeriesWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr;   // the series the buttons and files work on
    // Series 1 on its panel, series 2 in its group.
    Panel* Panel1 = nullptr;
    GroupBox* Groupbox6 = nullptr;
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr;   // x1, y1, x2, y2
    ListBox *Lb_Koord = nullptr, *Lb_Koord2 = nullptr;   // nine blanks, x, tab, y
    Label *Lbl_Anz_Pkt = nullptr, *Lbl_Anz_Pkt2 = nullptr;
    // The results of the x- and y-values of series 1 and 2.
    GroupBox *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr, *Groupbox5 = nullptr;
    Label *Lbl_Min = nullptr, *Lbl_Max = nullptr, *Lbl_Mittel = nullptr, *Lbl_Median = nullptr,
          *Lbl_Varianz = nullptr, *Lbl_Standard = nullptr, *LbL_Geom = nullptr, *LbL_Harmon = nullptr,
          *LbL_Quadrat = nullptr, *LbL_Koeff = nullptr;
    Label *Lbl_MinY = nullptr, *Lbl_MaxY = nullptr, *Lbl_MittelY = nullptr, *Lbl_MedianY = nullptr,
          *Lbl_VarianzY = nullptr, *Lbl_StandardY = nullptr, *LbL_GeomY = nullptr, *LbL_HarmonY = nullptr,
          *LbL_QuadratY = nullptr, *LbL_KoeffY = nullptr;
    Label *Lbl_MinX2 = nullptr, *Lbl_MaxX2 = nullptr, *Lbl_MittelX2 = nullptr, *Lbl_MedianX2 = nullptr,
          *Lbl_VarianzX2 = nullptr, *Lbl_StandardX2 = nullptr, *LbL_GeomX2 = nullptr, *LbL_HarmonX2 = nullptr,
          *LbL_QuadratX2 = nullptr, *LbL_KoeffX2 = nullptr;
    Label *Lbl_MinY2 = nullptr, *Lbl_MaxY2 = nullptr, *Lbl_MittelY2 = nullptr, *Lbl_MedianY2 = nullptr,
          *Lbl_VarianzY2 = nullptr, *Lbl_StandardY2 = nullptr, *LbL_GeomY2 = nullptr, *LbL_HarmonY2 = nullptr,
          *LbL_QuadratY2 = nullptr, *LbL_KoeffY2 = nullptr;
    ListBox* Lb_Ergebnisse = nullptr;    // the result lines of series 1, hidden
    ListBox* Lb_Ergebnisse2 = nullptr;   // those of series 2
    Image* Image3 = nullptr;
    Button *Btn_Uebernehmen = nullptr, *Btn_Loeschen = nullptr, *Btn_Ersetzen = nullptr,
           *Btn_Alles_Loesch = nullptr, *Btn_Berechnen = nullptr, *Btn_Graph = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    MenuItem *M_Datei = nullptr, *ffnen1 = nullptr, *M_Speichern = nullptr, *N3 = nullptr;
    MenuItem *Beispiel11 = nullptr, *Beispiel2 = nullptr, *N1 = nullptr, *Beispiel1numerisch2 = nullptr,
             *Beispiel1numerisch3 = nullptr;

    // --- handlers ---------------------------------------------------------------------
    void Ed_AClick(QObject* Sender);
    void Ed_AEnter(QObject* Sender);
    void Ed_CEnter(QObject* Sender);
    void Ed_AExit(QObject* Sender);
    void Ed_AKeyDown(QObject* Sender, std::uint16_t& key, ShiftState shift);
    void Btn_UebernehmenClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Btn_ErsetzenClick(QObject* Sender);
    void Btn_Alles_LoeschClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void M_DateiClick(QObject* Sender);
    void ffnen1Click(QObject* Sender);
    void M_SpeichernClick(QObject* Sender);
    void Beispiel11Click(QObject* Sender);
    void Beispiel2Click(QObject* Sender);
    void Beispiel1numerisch2Click(QObject* Sender);
    void Beispiel1numerisch3Click(QObject* Sender);

    // The active series from a file; false when it cannot be read (the
    // series stays empty).
    bool LoadSeriesFile(const QString& FileName);
    void SaveSeriesFile(const QString& FileName);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    // What the buttons and the file items of one series work on.
    struct Series {
        QStringList* X;
        QStringList* Y;
        ListBox* List;
        Label* Count;
        MaskEdit* XEdit;
        MaskEdit* YEdit;
        std::array<Label*, 10> XLabels;
        std::array<Label*, 10> YLabels;
    };
    Series SeriesOf(int number) const;   // 1 or 2
    Series Active() const;
    void BuildMenus();
    void BuildSeriesInputs();
    void BuildResultGroups();
    void BuildBottomPanel();
    void BindHandlers();
    void AlignEdits();
    void SetValueButtons(bool enabled);
    void SetCalculationButtons(bool enabled);
    void UpdateButtonsFor(const Series& series);
    void ShowCount(const Series& series);
    void ComputeSeries(const Series& series, bool second);
    void NumericExample(int number, const std::vector<std::pair<const char*, const char*>>& first,
                        const std::vector<std::pair<const char*, const char*>>& second);
};

inline constinit MeasurementSeriesWindow* gMeasurementSeriesWindow = nullptr;

// The x and y values of the two series; the x and y lists of one series are
// equally long. Created with the window and freed when it closes.
inline constinit std::unique_ptr<QStringList> MeasureSeries1X{}, MeasureSeries1Y{}, MeasureSeries2X{},
    MeasureSeries2Y{};

}  // namespace kv
