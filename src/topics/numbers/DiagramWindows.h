// The six diagram windows: bar, horizontal bar, point, area, line and pie
// diagram of the shared diagram table, each a chart with option controls
// around it. The five multi-series windows are one family that differs in
// the kind of series and its own option group.
#pragma once
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPen>
#include <QStringList>
#include <vector>

#include "platform/ui/ControlClasses.h"
#include "topics/numbers/DiagramTable.h"
#include "topics/numbers/TopicWindow.h"

QT_BEGIN_NAMESPACE
class QAbstractSeries;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QGraphicsTextItem;
class QPieSeries;
QT_END_NAMESPACE

namespace kv {

class DiagramDecor;
struct DecorScene;

// Shading of a bar: rectangle, pyramid, inverted pyramid, cylinder,
// ellipse, arrow, rectangle with gradient (the items of "Bar style").
enum class BarStyle : std::uint8_t { Rectangle, Pyramid, InvertedPyramid, Cylinder, Ellipse, Arrow, Gradient };
// Point styles: rectangle, circle, triangle, downward triangle, upright
// cross, diagonal cross, star (the items of "Point style").
enum class PointStyle : std::uint8_t { Rectangle, Circle, Triangle, DownTriangle, Cross, DiagonalCross, Star };
// How the bars of several series stand: behind each other, side by side,
// stacked, stacked to 100 %.
enum class BarArrangement : std::uint8_t { Behind, SideBySide, Stacked, Stacked100 };

// Marks styles of the value marks: the value, percent of the series total,
// the point's label, label and percent, label and value, the legend text (not
// offered), percent with the total, label with percent and total.
enum class MarksStyle : std::uint8_t {
    Value = 0, Percent = 1, Label = 2, LabelPercent = 3, LabelValue = 4, LegendText = 5, PercentTotal = 6,
    LabelPercentTotal = 7
};

// The texts of a diagram's chart and their looks: title, foot, left axis
// title and value marks, with the chart's background and frame colours.
struct DiagramTexts {
    QStringList Title{QString()};   // the title's lines: one empty line at first
    QStringList Foot;               // the foot's lines
    QString AxisTitle;              // title of the left axis
    QFont TitleFont, FootFont, AxisFont, MarksFont;
    QColor TitleColour{Qt::black}, FootColour{Qt::black}, AxisColour{Qt::black}, MarksColour{Qt::black};
    Qt::Alignment TitleAlign = Qt::AlignHCenter, FootAlign = Qt::AlignHCenter;
    MarksStyle Marks = MarksStyle::Value;
    QColor MarksBack{0xFF, 0xFF, 0xE1};
    QColor Background, Frame{Qt::black};
};

// The text of the value mark of point `point` of `series` in `style`.
QString DiagramMarkText(const DiagramSeries& series, std::size_t point, MarksStyle style);

class DiagramWindow : public TopicWindow {
public:
    struct Look {
        const char* Name;
        const char16_t* Caption;
        const char16_t* CloseCaption;
        const char16_t* FootCaption;
        const char16_t* SaveCaption;
        int Help;
    };
    DiagramWindow(QWidget* parent, DiagramKind kind, const Look& look);
    ~DiagramWindow() override;

    DiagramKind Kind() const { return kind_; }

    MenuItem *Speichern1 = nullptr, *Speichernwmf1 = nullptr, *Drucken1 = nullptr, *N1 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr, *GroupBox5 = nullptr;
    QChartView* ChartView = nullptr;
    QChart* Chart1 = nullptr;
    Label* FootLine = nullptr;     // the chart's foot, below it
    ComboBox* ComboBox1 = nullptr;   // series picker (not in the pie window)
    Shape* Shape1 = nullptr;
    CheckBox *CheckBox2 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr, *CheckBox10 = nullptr,
             *CheckBox7 = nullptr, *CheckBox5 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;   // legend position
    Button *Btn_Uebernehmen = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    // Kind-specific: bar arrangement, bar or point or area style, bar width.
    RadioGroup *Arrangement = nullptr, *RadioGroup2 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    // Pie window.
    Button *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    CheckBox *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;
    ColorDialog* ColorDialog1 = nullptr;

    // The series as built from the table, in chart order (the pie: one).
    const std::vector<DiagramSeries>& Series() const { return series_; }
    // Colour of series i (pie: of slice i).
    QColor SeriesColour(int i) const;
    void SetSeriesColour(int i, const QColor& colour);
    BarStyle SeriesBarStyle(int i) const { return barStyles_.at(static_cast<std::size_t>(i)); }
    PointStyle SeriesPointStyle(int i) const { return pointStyles_.at(static_cast<std::size_t>(i)); }
    BarArrangement Bars() const { return bars_; }
    AreaArrangement Areas() const { return areas_; }
    int BarWidthPercent() const { return barWidth_; }
    // The chart's series objects, in chart order.
    QList<QAbstractSeries*> ChartSeries() const;

    // Pie: rotation in degrees, the two radii in pixels and their steps.
    int Rotation() const { return rotation_; }
    int RadiusX() const { return radiusX_; }
    int RadiusY() const { return radiusY_; }
    int StretchStepX = -4;
    int StretchStepY = -3;
    bool Circled() const { return circled_; }
    bool HatchedFill() const { return hatched_; }

    // The chart's texts; setting them redraws the chart at once.
    const DiagramTexts& Texts() const { return texts_; }
    void SetTexts(const DiagramTexts& texts);
    // The pie window's background gradient: whether it is shown, its end colour.
    bool GradientShown() const { return gradient_; }
    QColor GradientEnd() const { return gradientEnd_; }
    void SetGradientEnd(const QColor& colour);
    // The title's text item as the chart draws it (nullptr while hidden).
    const QGraphicsTextItem* TitleItem() const;
    // The note the pie shows in place of slices when no value is above 0
    // (nullptr while there are slices to draw).
    const QGraphicsSimpleTextItem* NothingToDrawNote() const { return nothingNote_; }

    // The 3D view ("&3D", on at start).
    bool Depth() const { return depth_; }
    // What the window's own layers draw over and under the chart's series:
    // the bars in their styles, the depth of the 3D view and the value marks.
    DecorScene DescribeDecor() const;

    void ShowSeriesColour();
    void Shape1MouseUp();
    // "&Text": the text options window for this chart.
    void Btn_UebernehmenClick(QObject* Sender);
    void Speichernwmf1Click(QObject* Sender);
    // "Print": the chart alone, landscape, on one page.
    void Drucken1Click(QObject* Sender);
    void RotateClick();
    void StretchXClick();
    void StretchYClick();
    void SliceClick(int slice);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildOptions();
    void BuildKindOptions();
    void BuildPieOptions();
    void RebuildChart();
    void ApplyBarStyle(int i);
    void ApplyPointStyle(int i);
    void ApplyPieGeometry();
    void PickedSeriesChanged();
    void ApplyTitle();
    void AlignTitle();
    void ApplyFoot();
    // The chart as the window shows it: the chart view and, below it, the
    // foot text while that is shown (in the coordinates of GroupBox1).
    QRect ChartArea() const;
    // Paints ChartArea() into `target`, scaled to fit with its proportions.
    void PaintChart(QPainter& painter, const QRectF& target) const;
    void ApplyBackground();
    void ApplyMarksAndAxis();
    void LeaveRoomForMarks();

    DiagramKind kind_;
    Look look_;
    std::vector<DiagramSeries> series_;
    std::vector<QColor> colours_;
    std::vector<BarStyle> barStyles_;
    std::vector<PointStyle> pointStyles_;
    BarArrangement bars_ = BarArrangement::SideBySide;
    AreaArrangement areas_ = AreaArrangement::Behind;
    int barWidth_ = 70;
    bool marks_ = false;
    bool axes_ = true;
    int rotation_ = 0;
    int radiusX_ = 0, radiusY_ = 0;   // 0: not set by the stretch buttons
    bool circled_ = false;
    bool hatched_ = false;
    bool gradient_ = false;
    QPieSeries* pie_ = nullptr;
    QGraphicsSimpleTextItem* nothingNote_ = nullptr;
    DiagramTexts texts_;
    QColor gradientEnd_{0x40, 0x40, 0x80};
    bool titleShown_ = true;
    QPen defaultFrame_;
    QMargins chartMargins_;   // the chart's own margins, without the room for the marks
    int marksRoom_ = 0;       // pixels kept free above the plot for the value marks
    bool depth_ = true;
    std::vector<AreaBand> areaBands_;
    QPointF pieCentre_;
    double pieRx_ = 0, pieRy_ = 0;
    DiagramDecor *behind_ = nullptr, *marksLayer_ = nullptr;
    void UpdateDecor();
};

// The chart the text options window edits and its number of series, set by
// the diagram window just before it opens that window.
inline constinit DiagramWindow* OptionsChart = nullptr;
inline constinit std::int32_t OptionsSeriesCount = 0;

class BarDiagramWindow : public DiagramWindow {
public:
    explicit BarDiagramWindow(QWidget* parent = nullptr);
};
class PieDiagramWindow : public DiagramWindow {
public:
    explicit PieDiagramWindow(QWidget* parent = nullptr);
};
class PointDiagramWindow : public DiagramWindow {
public:
    explicit PointDiagramWindow(QWidget* parent = nullptr);
};
class AreaDiagramWindow : public DiagramWindow {
public:
    explicit AreaDiagramWindow(QWidget* parent = nullptr);
};
class LineDiagramWindow : public DiagramWindow {
public:
    explicit LineDiagramWindow(QWidget* parent = nullptr);
};
class HorizontalBarDiagramWindow : public DiagramWindow {
public:
    explicit HorizontalBarDiagramWindow(QWidget* parent = nullptr);
};

inline constinit BarDiagramWindow* gBarDiagramWindow = nullptr;
inline constinit PieDiagramWindow* gPieDiagramWindow = nullptr;
inline constinit PointDiagramWindow* gPointDiagramWindow = nullptr;
inline constinit AreaDiagramWindow* gAreaDiagramWindow = nullptr;
inline constinit LineDiagramWindow* gLineDiagramWindow = nullptr;
inline constinit HorizontalBarDiagramWindow* gHorizontalBarDiagramWindow = nullptr;

}  // namespace kv
