// The diagram windows: their charts built from the shared diagram table,
// the option controls that act on the chart, saving as a metafile and
// printing the chart.
#include "topics/numbers/DiagramWindows.h"
#include "topics/numbers/DiagramDecor.h"
#include "topics/numbers/DiagramState.h"
#include "topics/numbers/DiagramTextOptionsDialog.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QFontInfo>
#include <QGraphicsItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <deque>

#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Screen.h"
#include "platform/gfx/WmfWriter.h"
#include "platform/print/Printer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MoreControls.h"
#include "platform/ui/RangeControls.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 900;
constexpr int kClientHeight = 560;
constexpr int kBottomHeight = 48;
constexpr int kChartWidth = 620;
constexpr int kChartHeight = 470;
constexpr QRgb kChartFace = 0xDEDFDE;

// Category labels must differ for the axis to keep them all: equal
// designations get invisible zero-width marks added.
QStringList DistinctLabels(const QStringList& labels) {
    QStringList out;
    for (const QString& label : labels) {
        QString l = label;
        while (out.contains(l)) l += QChar(0x200B);
        out << l;
    }
    return out;
}

QStringList PointLabels(const DiagramSeries& s) {
    QStringList labels;
    for (const DiagramPoint& p : s.Points) labels << p.Label;
    return labels;
}

// A marker picture of the styles the scatter series lacks.
QImage MarkerImage(PointStyle style, const QColor& colour) {
    QImage image(15, 15, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    switch (style) {
        case PointStyle::DownTriangle: {
            QPainterPath path;
            path.moveTo(1, 2);
            path.lineTo(14, 2);
            path.lineTo(7.5, 14);
            path.closeSubpath();
            p.drawPath(path);
            break;
        }
        case PointStyle::Cross:
            p.setPen(QPen(colour, 3));
            p.drawLine(QPointF(7.5, 1), QPointF(7.5, 14));
            p.drawLine(QPointF(1, 7.5), QPointF(14, 7.5));
            break;
        case PointStyle::DiagonalCross:
            p.setPen(QPen(colour, 3));
            p.drawLine(QPointF(2, 2), QPointF(13, 13));
            p.drawLine(QPointF(13, 2), QPointF(2, 13));
            break;
        default: break;
    }
    return image;
}

QBrush BarBrush(BarStyle style, const QColor& colour, bool horizontal) {
    switch (style) {
        case BarStyle::Rectangle: return QBrush(colour);
        case BarStyle::Gradient: {
            QLinearGradient g(0, 0, horizontal ? 1 : 0, horizontal ? 0 : 1);
            g.setCoordinateMode(QGradient::ObjectMode);
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, colour);
            return QBrush(g);
        }
        case BarStyle::Cylinder: {
            QLinearGradient g(0, 0, horizontal ? 0 : 1, horizontal ? 1 : 0);
            g.setCoordinateMode(QGradient::ObjectMode);
            g.setColorAt(0, colour.darker(160));
            g.setColorAt(0.4, colour.lighter(150));
            g.setColorAt(1, colour.darker(160));
            return QBrush(g);
        }
        case BarStyle::Ellipse: {
            QRadialGradient g(0.5, 0.5, 0.6);
            g.setCoordinateMode(QGradient::ObjectMode);
            g.setColorAt(0, colour.lighter(160));
            g.setColorAt(1, colour.darker(140));
            return QBrush(g);
        }
        case BarStyle::Pyramid:
        case BarStyle::InvertedPyramid: {
            // Light at the tip, dark at the base.
            const bool tipAtEnd = style == BarStyle::Pyramid;
            QLinearGradient g(0, 0, horizontal ? 1 : 0, horizontal ? 0 : 1);
            g.setCoordinateMode(QGradient::ObjectMode);
            const bool lightFirst = horizontal ? !tipAtEnd : tipAtEnd;
            g.setColorAt(0, lightFirst ? colour.lighter(170) : colour.darker(170));
            g.setColorAt(1, lightFirst ? colour.darker(170) : colour.lighter(170));
            return QBrush(g);
        }
        case BarStyle::Arrow: return QBrush(colour, Qt::Dense3Pattern);
    }
    return QBrush(colour);
}

constexpr const char16_t* kBarStyles[] = {u"Rectangle", u"Pyramid 1", u"Pyramid 2", u"Cylinder",
                                          u"Ellipse",   u"Arrow",     u"Gradient"};
constexpr const char16_t* kPointStyles[] = {u"Rectangle", u"Circle",  u"Triangle 1", u"Triangle 2",
                                            u"Cross 1",   u"Cross 2", u"Star"};

QString PercentText(double part, double total) {
    return FormatFloat(QStringLiteral("##0.##"), total != 0 ? part / total * 100 : 0) + QStringLiteral(" %");
}

QString LinesHtml(const QStringList& lines) {
    QStringList escaped;
    for (const QString& line : lines) escaped << line.toHtmlEscaped();
    return escaped.join(QStringLiteral("<br>"));
}

}  // namespace

QString DiagramMarkText(const DiagramSeries& series, std::size_t point, MarksStyle style) {
    if (point >= series.Points.size()) return {};
    const DiagramPoint& p = series.Points[point];
    double total = 0;
    for (const DiagramPoint& q : series.Points) total += q.Value;
    const QString value = FloatToStrF(p.Value, ffGeneral, 15, 0);
    const QString percent = PercentText(p.Value, total);
    const QString ofTotal = percent + QStringLiteral(" of ") + FloatToStrF(total, ffGeneral, 15, 0);
    switch (style) {
        case MarksStyle::Value: return value;
        case MarksStyle::Percent: return percent;
        case MarksStyle::Label:
        case MarksStyle::LegendText: return p.Label;
        case MarksStyle::LabelPercent: return p.Label + QChar(' ') + percent;
        case MarksStyle::LabelValue: return p.Label + QChar(' ') + value;
        case MarksStyle::PercentTotal: return ofTotal;
        case MarksStyle::LabelPercentTotal: return p.Label + QChar(' ') + ofTotal;
    }
    return value;
}

DiagramWindow::DiagramWindow(QWidget* parent, DiagramKind kind, const Look& look)
    : TopicWindow(parent, look.Help, nullptr), kind_(kind), look_(look) {
    setObjectName(QString::fromLatin1(look.Name));
    SetCaption(QString::fromUtf16(look.Caption));
    BuildStandardMenu(
        [this] {
            Speichern1 = Make<MenuItem>(MainMenu1, "Speichern1", {}, QStringLiteral("&Save"));
            Speichernwmf1 = Make<MenuItem>(Speichern1, "Speichernwmf1", {}, QString::fromUtf16(look_.SaveCaption));
            Speichernwmf1->OnClick = [this](QObject* s) { Speichernwmf1Click(s); };
        },
        [this](MenuItem* print) {
            Drucken1 = Make<MenuItem>(print, "Drucken1", {}, QStringLiteral("Print"));
            Drucken1->OnClick = [this](QObject* s) { Drucken1Click(s); };
            N1 = Make<MenuItem>(print, "N1", {}, QStringLiteral("-"));
        });
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Diagram files *.wmf|*.wmf");
    SaveDialog1->FileName = QStringLiteral("*.wmf");
    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->Title = QStringLiteral("Colour");

    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten, false);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, kChartWidth + 16, kChartHeight + 28},
                               QStringLiteral("Diagram"));
    Chart1 = new QChart();
    Chart1->setObjectName(QStringLiteral("Chart1"));
    ChartView = new QChartView(Chart1, GroupBox1);
    ChartView->setObjectName(QStringLiteral("ChartView"));
    ChartView->setGeometry(8, 20, kChartWidth, kChartHeight - 20);
    ChartView->setRenderHint(QPainter::Antialiasing);
    Chart1->setBackgroundRoundness(0);
    Chart1->setTitle(QString());
    behind_ = new DiagramDecor(Chart1, false, [this] { return DescribeDecor(); });
    marksLayer_ = new DiagramDecor(Chart1, true, [this] { return DescribeDecor(); });
    FootLine = Make<Label>(GroupBox1, "FootLine", {8, kChartHeight, kChartWidth, 18});
    FootLine->setAlignment(Qt::AlignCenter);

    BuildOptions();

    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {8, 10, 100, 28}, QString::fromUtf16(look.CloseCaption));
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image3);
    Image3->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

DiagramWindow::~DiagramWindow() = default;

void DiagramWindow::BuildOptions() {
    const int left = kChartWidth + 32;
    const int width = kClientWidth - left - 8;
    const bool pie = kind_ == DiagramKind::Pie;
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {left, 8, width, 56}, QStringLiteral("Colors"));
    if (!pie) {
        ComboBox1 = Make<ComboBox>(GroupBox3, "ComboBox1", {8, 22, width - 60, 24});
        ComboBox1->SetStyle(ComboStyle::DropDownList);
        ComboBox1->OnChange = [this](QObject*) { PickedSeriesChanged(); };
    }
    Shape1 = Make<Shape>(GroupBox3, "Shape1", {width - 44, 20, 34, 28});
    Shape1->setToolTip(QStringLiteral("Colors"));
    if (!pie) Shape1->OnMouseUp = [this](QObject*, MouseButton, ShiftState, int, int) { Shape1MouseUp(); };

    // Three rows of switches; the kind's own options below need the room.
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {left, 70, width, 92}, QStringLiteral("Options"));
    CheckBox2 = Make<CheckBox>(GroupBox4, "CheckBox2", {10, 20, 100, 20}, QStringLiteral("&3D"));
    CheckBox8 = Make<CheckBox>(GroupBox4, "CheckBox8", {10, 42, 100, 20}, QStringLiteral("Title"));
    CheckBox9 = Make<CheckBox>(GroupBox4, "CheckBox9", {10, 64, 100, 20}, QString::fromUtf16(look_.FootCaption));
    CheckBox7 = Make<CheckBox>(GroupBox4, "CheckBox7", {120, 20, 100, 20}, QStringLiteral("Legend"));
    if (!pie) CheckBox10 = Make<CheckBox>(GroupBox4, "CheckBox10", {120, 42, 100, 20}, QStringLiteral("Axes"));
    for (CheckBox* c : {CheckBox2, CheckBox8, CheckBox9, CheckBox7, CheckBox10})
        if (c) c->SetChecked(true);
    CheckBox2->OnClick = [this](QObject*) {
        depth_ = CheckBox2->Checked();
        LeaveRoomForMarks();
        UpdateDecor();
    };
    CheckBox8->OnClick = [this](QObject*) {
        titleShown_ = CheckBox8->Checked();
        LeaveRoomForMarks();   // below the title, or below the top edge without one
    };
    CheckBox9->OnClick = [this](QObject*) { FootLine->SetVisible(CheckBox9->Checked()); };
    CheckBox7->OnClick = [this](QObject*) { Chart1->legend()->setVisible(CheckBox7->Checked()); };
    if (CheckBox10)
        CheckBox10->OnClick = [this](QObject*) {
            axes_ = CheckBox10->Checked();
            for (QAbstractAxis* a : Chart1->axes()) a->setVisible(axes_);
        };

    const int legendTop = GroupBox4->y() + GroupBox4->height() + 6;
    RadioGroup1 = Make<RadioGroup>(Pan_Oben, "RadioGroup1", {left, legendTop, width, 62},
                                   QStringLiteral("Legend position"));
    RadioGroup1->SetColumns(2);
    for (const char16_t* s : {u"Left", u"Right", u"Top", u"Bottom"}) RadioGroup1->Items().Add(QString::fromUtf16(s));
    RadioGroup1->SetItemIndex(1);
    RadioGroup1->OnClick = [this](QObject*) {
        static constexpr Qt::Alignment kSides[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignTop, Qt::AlignBottom};
        const int i = RadioGroup1->ItemIndex();
        if (i >= 0 && i < 4) Chart1->legend()->setAlignment(kSides[i]);
    };

    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {left, legendTop + 68, width, 56},
                               QStringLiteral("Values - Text"));
    CheckBox5 = Make<CheckBox>(GroupBox5, "CheckBox5", {10, 24, 90, 20}, QStringLiteral("Values"));
    CheckBox5->OnClick = [this](QObject*) {
        marks_ = CheckBox5->Checked();
        RebuildChart();
    };
    Btn_Uebernehmen = Make<Button>(GroupBox5, "Btn_Uebernehmen", {width - 90, 20, 80, 26}, QStringLiteral("&Text"));
    Btn_Uebernehmen->OnClick = [this](QObject* s) { Btn_UebernehmenClick(s); };

    if (pie)
        BuildPieOptions();
    else
        BuildKindOptions();
}

void DiagramWindow::BuildKindOptions() {
    const int left = kChartWidth + 32;
    const int width = kClientWidth - left - 8;
    int top = GroupBox5->y() + GroupBox5->height() + 6;
    auto styleGroup = [&](const char* name, const char16_t* caption, const char16_t* const* items, int height) {
        RadioGroup* g = Make<RadioGroup>(Pan_Oben, name, {left, top, width, height}, QString::fromUtf16(caption));
        g->SetColumns(2);
        for (int i = 0; i < 7; ++i) g->Items().Add(QString::fromUtf16(items[i]));
        g->SetItemIndex(0);
        top += height + 6;
        return g;
    };
    switch (kind_) {
        case DiagramKind::Bar:
            Arrangement = Make<RadioGroup>(Pan_Oben, "GroupBox2", {left, top, width, 70},
                                           QStringLiteral("Bar position"));
            for (const char16_t* s : {u"Side to side", u"Stacked", u"Stacked 100%"})
                Arrangement->Items().Add(QString::fromUtf16(s));
            Arrangement->SetItemIndex(0);
            Arrangement->OnClick = [this](QObject*) {
                bars_ = static_cast<BarArrangement>(Arrangement->ItemIndex() + 1);
                RebuildChart();
            };
            top += 76;
            RadioGroup2 = styleGroup("RadioGroup2", u"Bar style", kBarStyles, 100);
            RadioGroup2->OnClick = [this](QObject*) {
                const int i = ComboBox1->ItemIndex();
                if (i < 0 || RadioGroup2->ItemIndex() < 0) return;
                barStyles_[static_cast<std::size_t>(i)] = static_cast<BarStyle>(RadioGroup2->ItemIndex());
                ApplyBarStyle(i);
            };
            break;
        case DiagramKind::HorizontalBar:
            Arrangement = Make<RadioGroup>(Pan_Oben, "RadioGroup3", {left, top, width, 62}, QStringLiteral("Style"));
            Arrangement->SetColumns(2);
            for (const char16_t* s : {u"Behind", u"Side by side", u"Stacked", u"Stacked 100%"})
                Arrangement->Items().Add(QString::fromUtf16(s));
            Arrangement->SetItemIndex(0);
            Arrangement->OnClick = [this](QObject*) {
                bars_ = static_cast<BarArrangement>(Arrangement->ItemIndex());
                RebuildChart();
            };
            top += 68;
            RadioGroup2 = styleGroup("RadioGroup2", u"Kind", kBarStyles, 100);
            RadioGroup2->OnClick = [this](QObject*) {
                const int i = ComboBox1->ItemIndex();
                if (i < 0 || RadioGroup2->ItemIndex() < 0) return;
                barStyles_[static_cast<std::size_t>(i)] = static_cast<BarStyle>(RadioGroup2->ItemIndex());
                ApplyBarStyle(i);
            };
            Make<Label>(Pan_Oben, "Label1", {left + 4, top + 4, 70, 18}, QStringLiteral("Bar width:"));
            SpinEdit1 = Make<SpinEdit>(Pan_Oben, "SpinEdit1", {left + 80, top, 70, 24});
            SpinEdit1->SetMinValue(5);
            SpinEdit1->SetMaxValue(100);
            SpinEdit1->SetIncrement(1);
            SpinEdit1->SetValue(60);
            SpinEdit1->OnChange = [this](QObject*) {
                barWidth_ = SpinEdit1->Value();
                RebuildChart();
            };
            break;
        case DiagramKind::Point:
            RadioGroup2 = styleGroup("RadioGroup2", u"Point style", kPointStyles, 100);
            RadioGroup2->OnClick = [this](QObject*) {
                const int i = ComboBox1->ItemIndex();
                if (i < 0 || RadioGroup2->ItemIndex() < 0) return;
                pointStyles_[static_cast<std::size_t>(i)] = static_cast<PointStyle>(RadioGroup2->ItemIndex());
                ApplyPointStyle(i);
            };
            break;
        case DiagramKind::Area:
            Arrangement = Make<RadioGroup>(Pan_Oben, "RadioGroup2", {left, top, width, 62}, QStringLiteral("Style"));
            Arrangement->SetColumns(2);
            for (const char16_t* s : {u"Behind", u"Side to side", u"Stacked"})
                Arrangement->Items().Add(QString::fromUtf16(s));
            Arrangement->SetItemIndex(0);
            Arrangement->OnClick = [this](QObject*) {
                areas_ = static_cast<AreaArrangement>(Arrangement->ItemIndex());
                RebuildChart();
            };
            break;
        default: break;
    }
}

void DiagramWindow::BuildPieOptions() {
    const int left = kChartWidth + 32;
    const int width = kClientWidth - left - 8;
    int top = GroupBox5->y() + GroupBox5->height() + 6;
    GroupBox* effects = Make<GroupBox>(Pan_Oben, "RadioGroup2", {left, top, width, 50}, QStringLiteral("Effects"));
    CheckBox3 = Make<CheckBox>(effects, "CheckBox3", {10, 22, 90, 20}, QStringLiteral("Circle"));
    CheckBox4 = Make<CheckBox>(effects, "CheckBox4", {110, 22, 90, 20}, QStringLiteral("Fill"));
    CheckBox3->SetChecked(true);
    CheckBox4->SetChecked(true);
    CheckBox3->OnClick = [this](QObject*) {
        circled_ = !CheckBox3->Checked();
        radiusX_ = radiusY_ = 0;
        ApplyPieGeometry();
    };
    CheckBox4->OnClick = [this](QObject*) {
        hatched_ = !CheckBox4->Checked();
        RebuildChart();
    };
    top += 56;
    GroupBox* rotation = Make<GroupBox>(Pan_Oben, "GroupBox2", {left, top, width, 120},
                                        QStringLiteral("Rotation - Stretching"));
    Button4 = Make<Button>(rotation, "Button4", {10, 20, width - 20, 26}, QStringLiteral("&Rotate"));
    Button3 = Make<Button>(rotation, "Button3", {10, 52, width - 20, 26}, QStringLiteral("Stretch in &x-pos."));
    Button2 = Make<Button>(rotation, "Button2", {10, 84, width - 20, 26}, QStringLiteral("Stretch in &y-pos."));
    Button4->OnClick = [this](QObject*) { RotateClick(); };
    Button3->OnClick = [this](QObject*) { StretchXClick(); };
    Button2->OnClick = [this](QObject*) { StretchYClick(); };
}

void DiagramWindow::FormCreate() {
    TopicWindow::FormCreate();
    QStringList names;
    for (QObject* o : Pan_Oben->children())
        if (qobject_cast<GroupBox*>(o) || qobject_cast<RadioGroup*>(o)) names << o->objectName();
    // The bar width row moves down with the groups above it.
    if (SpinEdit1) names << QStringLiteral("Label1") << SpinEdit1->objectName();
    LayoutTopicForm(this, 0, 20, 0, names);
    series_ = DiagramSeriesOf(kind_);
    const std::size_t count = kind_ == DiagramKind::Pie ? series_.front().Points.size() : series_.size();
    // The chart's default colours, one after the other.
    static const QColor kPalette[] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00),
                                      QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0x80, 0x40), QColor(0x80, 0x80, 0x80),
                                      QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0x80, 0x80), QColor(0x00, 0x00, 0x80),
                                      QColor(0x80, 0x00, 0x00), QColor(0x00, 0xFF, 0x00), QColor(0x80, 0x80, 0x00),
                                      QColor(0x80, 0x00, 0x80), QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0xFF, 0xFF)};
    for (std::size_t i = 0; i < count; ++i) colours_.push_back(kPalette[i % std::size(kPalette)]);
    barStyles_.assign(count, BarStyle::Rectangle);
    pointStyles_.assign(count, PointStyle::Rectangle);
    Chart1->setPlotAreaBackgroundBrush(Qt::white);
    Chart1->setPlotAreaBackgroundVisible(kind_ != DiagramKind::Pie);
    Chart1->legend()->setAlignment(Qt::AlignRight);
    texts_.Background = QColor(kChartFace);
    defaultFrame_ = Chart1->backgroundPen();
    chartMargins_ = Chart1->margins();
    texts_.Frame = defaultFrame_.color();
    texts_.TitleFont = Chart1->titleFont();
    texts_.FootFont = FootLine->font();
    texts_.MarksFont = Chart1->titleFont();
    texts_.MarksFont.setPointSize(8);
    texts_.AxisFont = Chart1->titleFont();
    // The chart redoes its layout on every change of its texts and puts
    // the title back in the middle: the title's alignment follows it.
    QObject::connect(Chart1, &QChart::plotAreaChanged, this, [this] { AlignTitle(); });
    if (kind_ == DiagramKind::Pie) {
        gradient_ = ScreenColourDepth() >= 15;
        texts_.TitleColour = gradient_ ? QColor(Qt::white) : QColor(Qt::blue);
        // The pie's radii follow the chart area whenever it is laid out anew.
        QObject::connect(Chart1, &QChart::plotAreaChanged, this, [this] { ApplyPieGeometry(); });
    }
    if (ComboBox1) {
        ComboBox1->Clear();
        for (const DiagramSeries& s : series_) ComboBox1->Items().Add(s.Name);
        ComboBox1->SetItemIndex(series_.empty() ? -1 : 0);
    }
    ApplyBackground();
    ApplyTitle();
    ApplyFoot();
    RebuildChart();
    ShowSeriesColour();
}

void DiagramWindow::SetTexts(const DiagramTexts& texts) {
    texts_ = texts;
    ApplyBackground();
    ApplyTitle();
    ApplyFoot();
    ApplyMarksAndAxis();
}

void DiagramWindow::ApplyMarksAndAxis() {
    // The chart keeps its series and axes: only their texts change.
    for (QAbstractSeries* series : Chart1->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                set->setLabelFont(texts_.MarksFont);
                set->setLabelColor(texts_.MarksColour);
            }
        } else if (auto* xy = qobject_cast<QXYSeries*>(series)) {
            xy->setPointLabelsFont(texts_.MarksFont);
            xy->setPointLabelsColor(texts_.MarksColour);
        } else if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            area->setPointLabelsFont(texts_.MarksFont);
            area->setPointLabelsColor(texts_.MarksColour);
        } else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            const DiagramSeries& s = series_.front();
            const QList<QPieSlice*> slices = pie->slices();
            for (qsizetype p = 0; p < slices.size() && p < static_cast<qsizetype>(s.Points.size()); ++p) {
                const auto point = static_cast<std::size_t>(p);
                slices[p]->setLabel(marks_ ? DiagramMarkText(s, point, texts_.Marks) : s.Points[point].Label);
                slices[p]->setLabelFont(texts_.MarksFont);
                slices[p]->setLabelColor(texts_.MarksColour);
            }
        }
    }
    for (QAbstractAxis* a : Chart1->axes())
        if (a->alignment() == Qt::AlignLeft) {
            a->setTitleText(texts_.AxisTitle);
            a->setTitleFont(texts_.AxisFont);
            a->setTitleBrush(texts_.AxisColour);
        }
    LeaveRoomForMarks();
    UpdateDecor();
}

void DiagramWindow::SetGradientEnd(const QColor& colour) {
    gradientEnd_ = colour;
    ApplyBackground();
}

void DiagramWindow::ApplyBackground() {
    if (gradient_) {
        QLinearGradient g(0, 0, 0, 1);
        g.setCoordinateMode(QGradient::ObjectMode);
        g.setColorAt(0, QColor(kChartFace));
        g.setColorAt(1, gradientEnd_);
        Chart1->setBackgroundBrush(g);
    } else {
        Chart1->setBackgroundBrush(texts_.Background);
    }
    // The chart's own frame until a frame colour is chosen.
    if (texts_.Frame != defaultFrame_.color())
        Chart1->setBackgroundPen(QPen(texts_.Frame, 1));
    else
        Chart1->setBackgroundPen(defaultFrame_);
}

void DiagramWindow::ApplyTitle() {
    // An empty title keeps its line: one blank.
    QString html = LinesHtml(texts_.Title);
    if (html.isEmpty() && !texts_.Title.isEmpty()) html = QStringLiteral(" ");
    // The room for the value marks, as an empty block below the title's lines.
    if (!html.isEmpty() && marksRoom_ > 0)
        html += QStringLiteral("<div style=\"font-size:1px; margin-top:%1px\">&nbsp;</div>").arg(marksRoom_);
    Chart1->setTitle(titleShown_ ? html : QString());
    Chart1->setTitleFont(texts_.TitleFont);
    Chart1->setTitleBrush(texts_.TitleColour);
    Chart1->layout()->invalidate();
    Chart1->layout()->activate();
    AlignTitle();
    // The chart may lay itself out once more before it paints.
    QTimer::singleShot(0, this, [this] { AlignTitle(); });
}

const QGraphicsTextItem* DiagramWindow::TitleItem() const {
    if (Chart1->title().isEmpty()) return nullptr;
    for (QGraphicsItem* item : Chart1->childItems())
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item)) return text;
    return nullptr;
}

void DiagramWindow::AlignTitle() {
    auto* item = const_cast<QGraphicsTextItem*>(TitleItem());
    if (!item) return;
    const double width = item->boundingRect().width();
    const double left = Chart1->margins().left();
    const double right = Chart1->size().width() - Chart1->margins().right() - width;
    double x = (Chart1->size().width() - width) / 2;
    if (texts_.TitleAlign & Qt::AlignLeft) x = left;
    if (texts_.TitleAlign & Qt::AlignRight) x = right;
    item->setPos(x, item->pos().y());
}

void DiagramWindow::ApplyFoot() {
    FootLine->setText(texts_.Foot.join(QChar('\n')));
    FootLine->setFont(texts_.FootFont);
    QPalette palette = FootLine->palette();
    palette.setColor(QPalette::WindowText, texts_.FootColour);
    FootLine->setPalette(palette);
    FootLine->setAlignment(texts_.FootAlign | Qt::AlignVCenter);
}

QRect DiagramWindow::ChartArea() const {
    QRect area = ChartView->geometry();
    if (FootLine->isVisibleTo(GroupBox1) && !FootLine->text().isEmpty()) area = area.united(FootLine->geometry());
    return area;
}

void DiagramWindow::PaintChart(QPainter& painter, const QRectF& target) const {
    const QRect area = ChartArea();
    const double scale = std::min(target.width() / area.width(), target.height() / area.height());
    const auto placed = [&](const QRect& r) {
        return QRectF(target.left() + (r.x() - area.x()) * scale, target.top() + (r.y() - area.y()) * scale,
                      r.width() * scale, r.height() * scale);
    };
    ChartView->render(&painter, placed(ChartView->geometry()), ChartView->viewport()->rect());
    if (!area.contains(FootLine->geometry())) return;
    // The foot is a label below the chart view: it is written in its font,
    // colour and alignment, scaled as the chart is.
    painter.save();
    QFont font = FootLine->font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(QFontInfo(FootLine->font()).pixelSize() * scale))));
    painter.setFont(font);
    painter.setPen(FootLine->palette().color(QPalette::WindowText));
    painter.drawText(placed(FootLine->geometry()), static_cast<int>(FootLine->alignment()), FootLine->text());
    painter.restore();
}

void DiagramWindow::Btn_UebernehmenClick(QObject*) {
    OptionsSeriesCount = kind_ == DiagramKind::Pie ? 1 : static_cast<std::int32_t>(series_.size());
    OptionsChart = this;
    CreateFormIfNeeded(gDiagramTextOptionsDialog);
    ShowFormModal(gDiagramTextOptionsDialog, 1);
}

void DiagramWindow::FormClose(CloseAction& action) {
    Chart1->removeAllSeries();
    // The series is gone with the others: a layout of the chart still to
    // come must not turn a pie that no longer exists.
    pie_ = nullptr;
    TopicWindow::FormClose(action);
}

QList<QAbstractSeries*> DiagramWindow::ChartSeries() const { return Chart1->series(); }

QColor DiagramWindow::SeriesColour(int i) const { return colours_.at(static_cast<std::size_t>(i)); }

void DiagramWindow::SetSeriesColour(int i, const QColor& colour) {
    colours_.at(static_cast<std::size_t>(i)) = colour;
    RebuildChart();
    ShowSeriesColour();
}

void DiagramWindow::RebuildChart() {
    Chart1->removeAllSeries();
    for (QAbstractAxis* a : Chart1->axes()) {
        Chart1->removeAxis(a);
        delete a;
    }
    const bool horizontal = kind_ == DiagramKind::HorizontalBar;
    if (kind_ == DiagramKind::Pie) {
        pie_ = new QPieSeries();
        pie_->setObjectName(QStringLiteral("PieSeries1"));
        const DiagramSeries& s = series_.front();
        for (std::size_t p = 0; p < s.Points.size(); ++p) {
            QPieSlice* slice = pie_->append(s.Points[p].Label, std::max(0.0, s.Points[p].Value));
            QBrush brush(colours_[p], hatched_ ? static_cast<Qt::BrushStyle>(Qt::HorPattern + static_cast<int>(p % 6)) : Qt::SolidPattern);
            slice->setBrush(brush);
            slice->setLabelVisible(false);   // the marks are the window's own
            slice->setLabel(marks_ ? DiagramMarkText(s, p, texts_.Marks) : s.Points[p].Label);
            slice->setLabelFont(texts_.MarksFont);
            slice->setLabelColor(texts_.MarksColour);
            slice->setLabelArmLengthFactor(0.08);
            QObject::connect(slice, &QPieSlice::hovered, Shape1, [this, p](bool on) {
                Shape1->SetVisible(on);
                if (on) Shape1->SetBrushColor(FromQColor(colours_[p]));
            });
            QObject::connect(slice, &QPieSlice::clicked, this, [this, p] { SliceClick(static_cast<int>(p)); });
        }
        // The legend names the slices even while the marks show values.
        Chart1->addSeries(pie_);
        const auto markers = Chart1->legend()->markers(pie_);
        for (std::size_t p = 0; p < s.Points.size() && p < static_cast<std::size_t>(markers.size()); ++p)
            markers[static_cast<qsizetype>(p)]->setLabel(s.Points[p].Label);
        // Slices of 0 make no pie: the chart says so instead of drawing
        // their borders and legend squares.
        const bool nothing = std::none_of(s.Points.begin(), s.Points.end(),
                                          [](const DiagramPoint& point) { return point.Value > 0; });
        pie_->setVisible(!nothing);
        for (QLegendMarker* marker : markers) marker->setVisible(!nothing);
        if (nothing && !nothingNote_) {
            nothingNote_ = new QGraphicsSimpleTextItem(
                QStringLiteral("No value of the pie is greater than 0: there is nothing to draw."), Chart1);
            QFont font = Chart1->titleFont();
            font.setPointSize(11);
            nothingNote_->setFont(font);
            nothingNote_->setZValue(10);
        }
        Chart1->setBackgroundVisible(true);
        if (hatched_) Chart1->setPlotAreaBackgroundBrush(Qt::white);
        Chart1->setPlotAreaBackgroundVisible(hatched_);
        ApplyPieGeometry();
        return;
    }
    QStringList categories;
    if (!series_.empty()) categories = DistinctLabels(PointLabels(series_.front()));
    if (kind_ == DiagramKind::Bar || horizontal) {
        QList<QAbstractBarSeries*> groups;
        auto makeSeries = [&]() -> QAbstractBarSeries* {
            switch (bars_) {
                case BarArrangement::Behind:
                case BarArrangement::SideBySide:
                    return horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries())
                                      : new QBarSeries();
                case BarArrangement::Stacked:
                    return horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries())
                                      : new QStackedBarSeries();
                case BarArrangement::Stacked100:
                    return horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalPercentBarSeries())
                                      : new QPercentBarSeries();
            }
            return new QBarSeries();
        };
        for (std::size_t i = 0; i < series_.size(); ++i) {
            if (groups.isEmpty() || bars_ == BarArrangement::Behind) groups << makeSeries();
            auto* set = new QBarSet(series_[i].Name);
            for (const DiagramPoint& p : series_[i].Points) *set << p.Value;
            // The window's layer draws the bars in their styles; the set only
            // lays out the axes and names the legend.
            set->setBrush(Qt::NoBrush);
            set->setPen(Qt::NoPen);
            set->setLabelFont(texts_.MarksFont);
            set->setLabelColor(texts_.MarksColour);
            groups.back()->append(set);
        }
        auto* categoryAxis = new QBarCategoryAxis();
        categoryAxis->append(categories);
        auto* valueAxis = new QValueAxis();
        Chart1->addAxis(categoryAxis, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
        Chart1->addAxis(valueAxis, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
        double low = 0, high = 0;
        std::size_t setIndex = 0;
        for (QAbstractBarSeries* g : groups) {
            g->setBarWidth(barWidth_ / 100.0);
            g->setLabelsVisible(false);   // the marks are the window's own
            Chart1->addSeries(g);
            g->attachAxis(categoryAxis);
            g->attachAxis(valueAxis);
            for (QLegendMarker* marker : Chart1->legend()->markers(g)) {
                if (setIndex >= series_.size()) break;
                marker->setBrush(BarBrush(barStyles_[setIndex], colours_[setIndex], horizontal));
                marker->setPen(QPen(Qt::black, 1));
                ++setIndex;
            }
        }
        // One value axis for all groups, from the lowest to the highest bar.
        if (bars_ == BarArrangement::Stacked100) {
            high = 100;
        } else {
            const std::size_t points = series_.empty() ? 0 : series_.front().Points.size();
            for (std::size_t p = 0; p < points; ++p) {
                double up = 0, down = 0;
                for (const DiagramSeries& s : series_) {
                    const double v = s.Points[p].Value;
                    if (bars_ == BarArrangement::Stacked) {
                        (v >= 0 ? up : down) += v;
                    } else {
                        up = std::max(up, v);
                        down = std::min(down, v);
                    }
                }
                high = std::max(high, up);
                low = std::min(low, down);
            }
        }
        if (high == low) high = low + 1;
        valueAxis->setRange(low, high);
        valueAxis->applyNiceNumbers();
    } else {
        auto* categoryAxis = new QBarCategoryAxis();
        categoryAxis->append(categories);
        auto* valueAxis = new QValueAxis();
        Chart1->addAxis(categoryAxis, Qt::AlignBottom);
        Chart1->addAxis(valueAxis, Qt::AlignLeft);
        double low = 0, high = 0;
        areaBands_ = kind_ == DiagramKind::Area ? AreaBands(series_, areas_) : std::vector<AreaBand>{};
        const std::vector<AreaBand>& bands = areaBands_;
        for (std::size_t i = 0; i < series_.size(); ++i) {
            const DiagramSeries& s = series_[i];
            QAbstractSeries* made = nullptr;
            if (kind_ == DiagramKind::Area) {
                auto* upper = new QLineSeries();
                auto* lower = new QLineSeries();
                for (std::size_t p = 0; p < s.Points.size(); ++p) {
                    upper->append(static_cast<double>(p), bands[i].Upper[p]);
                    lower->append(static_cast<double>(p), bands[i].Lower[p]);
                    high = std::max(high, bands[i].Upper[p]);
                    low = std::min(low, bands[i].Lower[p]);
                    low = std::min(low, bands[i].Upper[p]);
                }
                auto* area = new QAreaSeries(upper, lower);
                // The area does not own its two bounding lines; they go with it.
                upper->setParent(area);
                lower->setParent(area);
                area->setBrush(colours_[i]);
                area->setPen(QPen(colours_[i].darker(150), 1));
                area->setPointLabelsVisible(false);
                area->setPointLabelsFormat(QStringLiteral("@yPoint"));
                area->setPointLabelsFont(texts_.MarksFont);
                area->setPointLabelsColor(texts_.MarksColour);
                made = area;
            } else {
                QXYSeries* xy = kind_ == DiagramKind::Line ? static_cast<QXYSeries*>(new QLineSeries())
                                                           : new QScatterSeries();
                for (std::size_t p = 0; p < s.Points.size(); ++p) {
                    xy->append(static_cast<double>(p), s.Points[p].Value);
                    high = std::max(high, s.Points[p].Value);
                    low = std::min(low, s.Points[p].Value);
                }
                xy->setColor(colours_[i]);
                if (kind_ == DiagramKind::Line) xy->setPen(QPen(colours_[i], 2));
                xy->setPointLabelsVisible(false);
                xy->setPointLabelsFormat(QStringLiteral("@yPoint"));
                xy->setPointLabelsFont(texts_.MarksFont);
                xy->setPointLabelsColor(texts_.MarksColour);
                made = xy;
            }
            made->setName(s.Name);
            Chart1->addSeries(made);
            made->attachAxis(valueAxis);
            // The points stand at the category centres 0, 1, ...
            auto* positions = new QValueAxis();
            positions->setRange(-0.5, static_cast<double>(std::max<std::size_t>(s.Points.size(), 1)) - 0.5);
            positions->setVisible(false);
            Chart1->addAxis(positions, Qt::AlignTop);
            made->attachAxis(positions);
            if (kind_ == DiagramKind::Point) ApplyPointStyle(static_cast<int>(i));
        }
        if (high == low) high = low + 1;
        const double margin = kind_ == DiagramKind::Area ? 0 : (high - low) * 0.05;
        valueAxis->setRange(low - (low < 0 ? margin : 0), high + margin);
        if (kind_ != DiagramKind::Area) valueAxis->applyNiceNumbers();
    }
    for (QAbstractAxis* a : Chart1->axes()) {
        if (a->alignment() != Qt::AlignTop) a->setVisible(axes_);
        if (a->alignment() == Qt::AlignLeft) {
            a->setTitleText(texts_.AxisTitle);
            a->setTitleFont(texts_.AxisFont);
            a->setTitleBrush(texts_.AxisColour);
        }
        // The category names are written whole, never cut short.
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(a)) categories->setTruncateLabels(false);
    }
    LeaveRoomForMarks();
    UpdateDecor();
}

void DiagramWindow::LeaveRoomForMarks() {
    // A mark stands 6 pixels above its bar or point, in a box 2 pixels higher
    // than its text, and above the depth of the 3D view: while the values are
    // marked, the plot keeps that much room below the title (or the chart's
    // top edge without one), so that the marks of the highest values do not
    // run into it.
    marksRoom_ = 0;
    if (marks_ && kind_ != DiagramKind::Pie)
        marksRoom_ = static_cast<int>(std::ceil(QFontMetricsF(texts_.MarksFont).height() + 2 + 6 + (depth_ ? -kDepthY : 0)));
    QMargins margins = chartMargins_;
    if (!titleShown_) margins.setTop(margins.top() + marksRoom_);
    Chart1->setMargins(margins);
    ApplyTitle();
}

void DiagramWindow::ApplyBarStyle(int) { RebuildChart(); }

void DiagramWindow::ApplyPointStyle(int i) {
    const QList<QAbstractSeries*> all = Chart1->series();
    if (i < 0 || i >= all.size()) return;
    auto* scatter = qobject_cast<QScatterSeries*>(all[i]);
    if (!scatter) return;
    const QColor colour = colours_[static_cast<std::size_t>(i)];
    scatter->setMarkerSize(11);
    scatter->setLightMarker(QImage());
    switch (pointStyles_[static_cast<std::size_t>(i)]) {
        case PointStyle::Rectangle: scatter->setMarkerShape(QScatterSeries::MarkerShapeRectangle); break;
        case PointStyle::Circle: scatter->setMarkerShape(QScatterSeries::MarkerShapeCircle); break;
        case PointStyle::Triangle: scatter->setMarkerShape(QScatterSeries::MarkerShapeTriangle); break;
        case PointStyle::Star: scatter->setMarkerShape(QScatterSeries::MarkerShapeStar); break;
        case PointStyle::DownTriangle:
        case PointStyle::Cross:
        case PointStyle::DiagonalCross:
            scatter->setMarkerSize(15);
            scatter->setLightMarker(MarkerImage(pointStyles_[static_cast<std::size_t>(i)], colour));
            break;
    }
}

void DiagramWindow::PickedSeriesChanged() {
    ShowSeriesColour();
    // The bar window shows the picked series' bar style; the others keep
    // their group as it stands.
    if (kind_ == DiagramKind::Bar && RadioGroup2 && ComboBox1->ItemIndex() >= 0) {
        const auto saved = RadioGroup2->OnClick;
        RadioGroup2->OnClick = nullptr;
        RadioGroup2->SetItemIndex(static_cast<int>(barStyles_[static_cast<std::size_t>(ComboBox1->ItemIndex())]));
        RadioGroup2->OnClick = saved;
    }
}

void DiagramWindow::ShowSeriesColour() {
    if (kind_ == DiagramKind::Pie) {
        // Every slice has its colour: the swatch shows the one under the mouse.
        Shape1->SetVisible(false);
        return;
    }
    const int i = ComboBox1 ? ComboBox1->ItemIndex() : -1;
    Shape1->SetVisible(i >= 0);
    if (i >= 0) Shape1->SetBrushColor(FromQColor(colours_[static_cast<std::size_t>(i)]));
}

void DiagramWindow::Shape1MouseUp() {
    const int i = ComboBox1 ? ComboBox1->ItemIndex() : -1;
    if (i < 0) return;
    if (!ColorDialog1->Execute()) return;
    SetSeriesColour(i, ToQColor(ColorDialog1->Color));
}

void DiagramWindow::SliceClick(int slice) {
    if (slice < 0 || slice >= static_cast<int>(colours_.size())) return;
    if (!ColorDialog1->Execute()) return;
    colours_[static_cast<std::size_t>(slice)] = ToQColor(ColorDialog1->Color);
    RebuildChart();
}

void DiagramWindow::ApplyPieGeometry() {
    if (!pie_) return;
    if (nothingNote_) {
        Chart1->layout()->activate();
        // in the middle of the chart: the hidden legend keeps its room beside the plot area
        const QRectF note = nothingNote_->boundingRect();
        nothingNote_->setPos(Chart1->size().width() / 2 - note.width() / 2,
                             Chart1->plotArea().center().y() - note.height() / 2);
    }
    pie_->setPieStartAngle(rotation_);
    pie_->setPieEndAngle(rotation_ + 360);
    pie_->setPieSize(0.7);
    // The pie's graphic is drawn as a circle and scaled to the radii: those
    // set by the stretch buttons, else the chart area's proportions (circle
    // off) or a circle.
    Chart1->layout()->activate();
    const QRectF plot = Chart1->plotArea();
    const double r0 = std::min(plot.width(), plot.height()) / 2 * pie_->pieSize();
    if (r0 <= 0) return;
    double rx = r0, ry = r0;
    if (radiusX_ > 0 || radiusY_ > 0) {
        rx = radiusX_ > 0 ? radiusX_ : r0;
        ry = radiusY_ > 0 ? radiusY_ : r0;
    } else if (!circled_) {
        rx = plot.width() / 2 * pie_->pieSize();
        ry = plot.height() / 2 * pie_->pieSize();
    }
    const QPointF c = plot.center();
    pieCentre_ = c;
    pieRx_ = rx;
    pieRy_ = ry;
    UpdateDecor();
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(rx / r0, ry / r0);
    t.translate(-c.x(), -c.y());
    // The series' item is the nearest one below the chart (beside the
    // legend) whose children are the slices.
    std::deque<QGraphicsItem*> open{Chart1};
    while (!open.empty() && pie_->count() > 0) {
        QGraphicsItem* item = open.front();
        open.pop_front();
        if (item == Chart1->legend()) continue;
        if (item != Chart1 && item->childItems().size() == pie_->count()) {
            item->setTransform(t);
            break;
        }
        for (QGraphicsItem* child : item->childItems()) open.push_back(child);
    }
}

void DiagramWindow::RotateClick() {
    rotation_ = NextPieRotation(rotation_);
    ApplyPieGeometry();
}

void DiagramWindow::StretchXClick() {
    if (!pie_) return;
    const QRectF plot = Chart1->plotArea();
    const int current = radiusX_ > 0 ? radiusX_
                                     : static_cast<int>(std::lround((circled_ ? std::min(plot.width(), plot.height())
                                                                              : plot.width()) /
                                                                    2 * pie_->pieSize()));
    if (radiusY_ == 0)
        radiusY_ = static_cast<int>(std::lround(
            (circled_ ? std::min(plot.width(), plot.height()) : plot.height()) / 2 * pie_->pieSize()));
    radiusX_ = NextPieRadius(StretchStepX, current, static_cast<int>(Chart1->size().width()));
    ApplyPieGeometry();
}

void DiagramWindow::StretchYClick() {
    if (!pie_) return;
    const QRectF plot = Chart1->plotArea();
    const int current = radiusY_ > 0 ? radiusY_
                                     : static_cast<int>(std::lround((circled_ ? std::min(plot.width(), plot.height())
                                                                              : plot.height()) /
                                                                    2 * pie_->pieSize()));
    if (radiusX_ == 0)
        radiusX_ = static_cast<int>(std::lround(
            (circled_ ? std::min(plot.width(), plot.height()) : plot.width()) / 2 * pie_->pieSize()));
    radiusY_ = NextPieRadius(StretchStepY, current, static_cast<int>(Chart1->size().height()));
    ApplyPieGeometry();
}

void DiagramWindow::Speichernwmf1Click(QObject*) {
    if (!SaveDialog1->Execute()) return;
    const QString path = SaveDialog1->FileName;
    if (QFileInfo::exists(path) &&
        AskCatalogueMessage(26, {path}, MsgDlgType::Warning, mbYes | mbNo) != mrYes)
        return;
    try {
        QImage picture(ChartArea().size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(GroupBox1->palette().color(QPalette::Window));
        QPainter painter(&picture);
        PaintChart(painter, picture.rect());
        painter.end();
        WmfWriter::Save(picture, path);
    } catch (const InOutError& error) {
        ShowErrorMessage(error.Message());
    }
}

void DiagramWindow::Drucken1Click(QObject*) {
    Printer& printer = ThePrinter();
    const PrinterOrientation before = printer.Orientation();
    printer.SetOrientation(PrinterOrientation::Landscape);
    try {
        printer.Title = Caption();
        printer.BeginDoc();
        if (QPainter* painter = printer.Canvas().Painter()) {
            // The chart keeps its proportions on the page.
            PaintChart(*painter, QRectF(0, 0, printer.PageWidth(), printer.PageHeight()));
        }
        printer.EndDoc();
    } catch (const PrinterError& error) {
        ShowErrorMessage(error.Message());
    }
    printer.SetOrientation(before);
}

namespace {

constexpr DiagramWindow::Look kBarLook{"Form203", u"Bar diagrams", u"&Close", u"Foot text", u"&Save as *.wmf", 10000};
constexpr DiagramWindow::Look kPieLook{"Form204", u"Pie diagram", u"Cl&ose", u"Foot text", u"&Save *.wmf", 9000};
constexpr DiagramWindow::Look kPointLook{"Form206", u"Point diagram", u"Cl&ose", u"Foot text", u"&Save as *.wmf",
                                         10000};
constexpr DiagramWindow::Look kAreaLook{"Form207", u"Area diagram", u"&Close", u"Foot line", u"&Save as *.wmf",
                                        10000};
constexpr DiagramWindow::Look kLineLook{"Form208", u"Line diagram", u"Cl&ose", u"Foot line", u"&Save as *.wmf",
                                        10000};
constexpr DiagramWindow::Look kHorizLook{"Form209", u"Horizontal bar diagram", u"Cl&ose", u"Foot text",
                                         u"&Save as *.wmf", 10000};

}  // namespace

BarDiagramWindow::BarDiagramWindow(QWidget* parent) : DiagramWindow(parent, DiagramKind::Bar, kBarLook) {}
PieDiagramWindow::PieDiagramWindow(QWidget* parent) : DiagramWindow(parent, DiagramKind::Pie, kPieLook) {}
PointDiagramWindow::PointDiagramWindow(QWidget* parent) : DiagramWindow(parent, DiagramKind::Point, kPointLook) {}
AreaDiagramWindow::AreaDiagramWindow(QWidget* parent) : DiagramWindow(parent, DiagramKind::Area, kAreaLook) {}
LineDiagramWindow::LineDiagramWindow(QWidget* parent) : DiagramWindow(parent, DiagramKind::Line, kLineLook) {}
HorizontalBarDiagramWindow::HorizontalBarDiagramWindow(QWidget* parent) : DiagramWindow(parent, DiagramKind::HorizontalBar, kHorizLook) {}

}  // namespace kv

namespace kv {

void DiagramWindow::UpdateDecor() {
    if (behind_) behind_->update();
    if (marksLayer_) marksLayer_->update();
}

DecorScene DiagramWindow::DescribeDecor() const {
    DecorScene scene;
    scene.Depth = depth_;
    scene.MarksFont = texts_.MarksFont;
    scene.MarksColour = texts_.MarksColour;
    scene.MarksBack = texts_.MarksBack;
    const QList<QAbstractSeries*> all = Chart1->series();
    if (all.isEmpty() || series_.empty()) return scene;
    if (kind_ == DiagramKind::Pie) {
        if (!pie_ || !pie_->isVisible() || pieRx_ <= 0 || pieRy_ <= 0) return scene;
        const QRectF ellipse(pieCentre_.x() - pieRx_, pieCentre_.y() - pieRy_, 2 * pieRx_, 2 * pieRy_);
        const QList<QPieSlice*> slices = pie_->slices();
        const DiagramSeries& s = series_.front();
        for (qsizetype p = 0; p < slices.size() && p < static_cast<qsizetype>(colours_.size()); ++p) {
            const auto point = static_cast<std::size_t>(p);
            scene.Slices.push_back({ellipse, slices[p]->startAngle(), slices[p]->angleSpan(), colours_[point]});
            if (!marks_ || point >= s.Points.size()) continue;
            // The mark stands outside the middle of its slice.
            const double middle = (slices[p]->startAngle() + slices[p]->angleSpan() / 2) * M_PI / 180;
            const QPointF at(pieCentre_.x() + std::sin(middle) * pieRx_ * 1.15,
                             pieCentre_.y() - std::cos(middle) * pieRy_ * 1.15 + 10);
            scene.Marks.push_back({at, DiagramMarkText(s, point, texts_.Marks)});
        }
        return scene;
    }
    const std::size_t points = series_.front().Points.size();
    if (kind_ == DiagramKind::Bar || kind_ == DiagramKind::HorizontalBar) {
        const bool horizontal = kind_ == DiagramKind::HorizontalBar;
        QAbstractSeries* reference = all.front();
        const auto at = [&](double category, double value) {
            return horizontal ? Chart1->mapToPosition(QPointF(value, category), reference)
                              : Chart1->mapToPosition(QPointF(category, value), reference);
        };
        const std::size_t n = series_.size();
        const double width = barWidth_ / 100.0;
        for (std::size_t k = 0; k < points; ++k) {
            double up = 0, down = 0, total = 0;
            for (const DiagramSeries& s : series_) total += std::abs(s.Points[k].Value);
            for (std::size_t j = 0; j < n; ++j) {
                // Bars behind each other are drawn from the last series to the first.
                const std::size_t i = bars_ == BarArrangement::Behind ? n - 1 - j : j;
                double value = series_[i].Points[k].Value;
                const double centre = static_cast<double>(k);
                double from = centre - width / 2, to = centre + width / 2, base = 0, end = value;
                switch (bars_) {
                    case BarArrangement::SideBySide:
                        from = centre - width / 2 + width * static_cast<double>(i) / static_cast<double>(n);
                        to = from + width / static_cast<double>(n);
                        break;
                    case BarArrangement::Behind: break;
                    case BarArrangement::Stacked100:
                        value = total != 0 ? value / total * 100 : 0;
                        [[fallthrough]];
                    case BarArrangement::Stacked:
                        base = value >= 0 ? up : down;
                        end = base + value;
                        (value >= 0 ? up : down) = end;
                        break;
                }
                const QPointF a = at(from, base), b = at(to, end);
                // From the base to the end: the height (the width of a
                // horizontal bar) is negative for a bar that grows the other way.
                DecorBar bar{QRectF(QPointF(a.x(), b.y()), QPointF(b.x(), a.y())), colours_[i], barStyles_[i],
                             horizontal};
                if (depth_ && bars_ == BarArrangement::Behind)
                    bar.Front.translate(kDepthX * static_cast<double>(i), kDepthY * static_cast<double>(i));
                scene.Bars.push_back(bar);
                if (marks_) {
                    const QRectF r = bar.Front.normalized();
                    const QPointF mark = horizontal ? QPointF(value >= 0 ? r.right() : r.left(), r.top())
                                                    : QPointF(r.center().x(), value >= 0 ? r.top() : r.bottom() + 20);
                    scene.Marks.push_back({mark, DiagramMarkText(series_[i], k, texts_.Marks)});
                }
            }
        }
        return scene;
    }
    scene.Kind = kind_ == DiagramKind::Line    ? DecorScene::SeriesKind::Line
                 : kind_ == DiagramKind::Area  ? DecorScene::SeriesKind::Area
                 : kind_ == DiagramKind::Point ? DecorScene::SeriesKind::Point
                                               : DecorScene::SeriesKind::None;
    for (std::size_t i = 0; i < series_.size() && i < static_cast<std::size_t>(all.size()); ++i) {
        DecorSeries drawn;
        drawn.Colour = colours_[i];
        QAbstractSeries* series = all[static_cast<qsizetype>(i)];
        for (std::size_t p = 0; p < points; ++p) {
            const bool area = kind_ == DiagramKind::Area && i < areaBands_.size();
            const double upper = area ? areaBands_[i].Upper[p] : series_[i].Points[p].Value;
            drawn.Points.push_back(Chart1->mapToPosition(QPointF(static_cast<double>(p), upper), series));
            if (area) drawn.Lower.push_back(Chart1->mapToPosition(QPointF(static_cast<double>(p), areaBands_[i].Lower[p]), series));
            if (marks_) scene.Marks.push_back({drawn.Points.back(), DiagramMarkText(series_[i], p, texts_.Marks)});
        }
        scene.Series.push_back(std::move(drawn));
    }
    return scene;
}

}  // namespace kv
