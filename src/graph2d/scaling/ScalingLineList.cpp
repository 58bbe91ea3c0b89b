// The scaling settings dialogs' line list with its colour and line type
// lists, and the brush and fill colour choosers.
#include <QPainter>
#include <initializer_list>

#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/styles/GraphOptionsState.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"

namespace kv {

namespace {

Qt::PenStyle LinePenStyle(std::uint8_t style) {
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    default: return Qt::SolidLine;
    }
}

// The captions of one topic's items, by item number; an empty text: none.
QString Nth(std::initializer_list<const char16_t*> texts, int item) {
    if (item < 0 || item >= static_cast<int>(texts.size())) return {};
    return QString::fromUtf16(*(texts.begin() + item));
}

// A fill chooser's entries and the FillColours slot of each (-1: none).
struct FillEntry {
    QString text;
    int slot;
};

std::vector<FillEntry> FillEntries(const StyleTopics& t, bool linear) {
    std::vector<FillEntry> entries;
    auto add = [&](const QString& text, int slot) { entries.push_back({text, slot}); };
    if (linear && GraphMode == kModePlaneMotions) {
        add(QStringLiteral("Origin"), 19);
        add(QStringLiteral("Map "), 24);
    }
    if (t.AffineMaps || (linear && GraphMode == kModeAffineMaps)) {
        add(QStringLiteral("Origin"), 6);
        add(QStringLiteral("Transf. object"), 7);
    }
    if (GraphMode == kModeHypocycloid) {
        add(QStringLiteral("Extern circle"), 39);
        add(QStringLiteral("Intern circle"), 40);
    }
    if (GraphMode == kModeEpicycloid) {
        add(QStringLiteral("Extern circle"), 41);
        add(QStringLiteral("Intern circle"), 42);
    }
    if (linear && GraphMode == kModeCircleLinePoint) {
        add(QStringLiteral("1st circle"), 44);
        add(QStringLiteral("2nd circle"), 43);
    }
    return entries;
}

}  // namespace

int ScalingSettingsForm::SelectedItemNumber() const {
    if (!GraphItemList || selectedLine_ < 0 || selectedLine_ >= GraphItemList->size()) return -1;
    bool ok = false;
    const int n = GraphItemList->at(selectedLine_).trimmed().toInt(&ok);
    return ok && n >= 0 && n < 24 ? n : -1;
}

void ScalingSettingsForm::RebuildLineList() {
    Lb_Linie->Clear();
    if (!GraphItemList) return;
    for (qsizetype i = 0; i < GraphItemList->size(); ++i) Lb_Linie->Items().Add(QString());
}

QStringList ScalingSettingsForm::LineCaptions(int row, int n) const {
    const bool lin = linear_;
    const StyleTopics& t = topics_;
    QStringList out;
    auto put = [&](const QString& text) {
        if (!text.isEmpty()) out << text;
    };
    if (t.FunctionsI) put(QStringLiteral("Function f%1(x)").arg(n + 1));
    if (t.FunctionsII)
        put(Nth({u"Function f(x) ", u"1st derivative of f(x) ", u"2nd derivative of f(x) ", u"Inverse function of f(x) ",
                 u"Curvature function of f(x) ", u"f(-x) of f(x) ", u"-f(-x) of f(x) ", u"-f(x) of f(x) ",
                 u"f(f(x)) of f(x) ", u"Function g(x) ", u"1st derivative of g(x) ", u"2nd derivative of g(x) ",
                 u"Inverse function of g(x ", u"Curvature function of g(x) ", u"g(-x) of g(x) ", u"-g(-x) of g(x) ",
                 u"-g(x) of g(x) ", u"g(g(x)) of g(x) ", u"f(x) + g(x) ", u"f(x) - g(x) ", u"f(x) * g(x) ",
                 u"f(x) / g(x) ", u"Primitive F(x) of f(x) ", u"Primitive G(x) of g(x) "},
                n));
    if (t.Parametric) put(Nth({u"Function f(k) ", u"1st derivative of f(k) "}, n));
    if (t.Piecewise && n >= 0 && n <= 4) put(QStringLiteral("Function f%1(x) ").arg(n + 1));
    if (t.Derivatives)
        put(Nth({u"Function ", u"1st derivative ", u"2nd derivative ", u"3rd derivative ", u"Poles "}, n));
    if (t.PolynomialsI) put(Nth({u"Function ", u"1st derivative ", u"2nd derivative "}, n));
    if (t.MeasuredValuesII) put(Nth({u"Connecting line "}, n));
    if (!lin && GraphMode == kModeNormalDistribution)
        put(Nth({u"Normal distribution curve ", u"Density function "}, n));
    if (lin) {
        if (GraphMode == kModeParabolaLine || GraphMode == kModeParabolaThreePoints)
            put(Nth({u"Function 1 ", u"Function 2 "}, n));
        if (GraphMode == kModeSineCosineParameters) {
            if (t.SineChosen) put(QStringLiteral("Sine "));
            if (t.CosineChosen) put(QStringLiteral("Cosine "));
            if (t.BothChosen) put(Nth({u"Sine ", u"Cosine "}, n));
        }
        if (GraphMode == kModeCircleLinePoint)
            put(Nth({u"1. circle ", u"2. circle ", u"Straight line ", u"Point/Tangents ", u"Chordale "}, n));
    }
    if (GraphMode == kModeIntegration || t.Integral)
        put(Nth({GraphFormulaListMode ? u"Function 1 " : u"Function ", u"Function 2 "}, n));
    if (lin) {
        if (GraphMode == kModeBellCurve) put(Nth({u"Bell-shaped curve "}, n));
        if (GraphMode == kModeStarCurves) put(QStringLiteral("Star curve "));
        if (GraphMode == kModeCircleTangents) put(Nth({u"Circles ", u"Tangents "}, n));
        if (GraphMode == kModePolynomialsII) put(Nth({u"Function "}, n));
        if (GraphMode == kModeLogarithmicFunction) put(Nth({u"Logarithmic function "}, n));
    }
    if (t.ParabolaLine) put(Nth({u"Function 1 ", u"Function 2 "}, n));
    if (t.RationalFunctions)
        put(Nth({u"Function ", u"1st derivative ", u"2nd derivative ", u"Asymptote ", u"Pole line ", u"f1(x) ",
                 u"f2(x) "},
                n));
    if (t.PolynomialDivision)
        put(Nth({u"Polynomial 1 ", u"Polynomial 2 ", u"Product ", u"Quotient ", u"Remainder ", u"Sum "}, n));
    if (t.Newton) put(Nth({u"Function "}, n));
    if (t.TangentNormal) put(Nth({u"Function ", u"Tangent ", u"Normal ", u"1st derivative "}, n));
    if (t.Fourier) put(Nth({u"Function ", u"Serie "}, n));
    if (t.Sequences || t.Series) put(QStringLiteral("Points "));
    if (t.Sums) put(Nth({u"Function ", u"Upper sums ", u"Lower sums "}, n));
    if (t.Zeros) put(QStringLiteral("Function "));
    if (t.RightTriangle || t.GeneralTriangle)
        put(Nth({u"Triangle ", u"Bisectors ", u"Medians ", u"Inscribed circle ", u"Circumscribed circle ",
                 u"Altitudes ", u"Perpendiculars ", u"Excircles "},
                n));
    if (t.EllipsePolygon) {
        if (t.PolygonShown) put(Nth({u"", u"Polygon ", u"Circles "}, n));
        if (t.EllipseShown) put(QStringLiteral("Ellipse "));
    }
    if (t.CircleSection) put(Nth({u"Circle ", u"", lin ? u"Line segment " : u"Line "}, n));
    if (t.Quadrilaterals) {
        if (n == 0) {
            if (t.RectangleChosen) put(QStringLiteral("Rectangle "));
            if (t.ParallelogramChosen) put(QStringLiteral("Parallelogram "));
            if (t.TrapezoidChosen) put(QStringLiteral("Trapezoid "));
            if (t.DeltoidChosen) put(QStringLiteral("Deltoid "));
        }
    }
    if (t.CircleAngles) put(QStringLiteral("Triangle "));
    if (t.AffineMaps) put(Nth({u"Origin ", u"Auxiliary line ", u"Transf. object "}, n));
    if (lin && GraphMode == kModeAffineMaps) put(QStringLiteral("Auxiliary line "));
    if (GraphMode == kModeCycloids) put(Nth({lin ? u"Circle " : u"Circle", u"Curve "}, n));
    if (GraphMode == kModeHypocycloid || GraphMode == kModeEpicycloid) put(Nth({u"Circle 1", u"Circle 2", u"Curve "}, n));
    if (t.Polygons) {
        if (n == 0) put(QStringLiteral("Origin "));
        if (n == 1) put(QStringLiteral("Auxiliary line "));
        if (n > 1) put(QStringLiteral("Map ") + QString::number(row - 1));
    }
    if (lin && GraphMode == kModePlaneMotions && n == 1) put(QStringLiteral("Auxiliary line "));
    if (PickersEnabled && GraphMode == kModeTriangleGraphically)
        put(Nth({u"Triangle ", u"Medians ", u"Bisectors ", u"Circles ", u"Altitudes ", u"Perpendiculars ",
                 u"Excircles "},
                n));
    if (PickersEnabled && GraphMode == kModeQuadrilateralGraphically) put(Nth({u"Quadrilateral ", u"Diagonals "}, n));
    if (ConicSectionMode)
        put(Nth({u"Cone ", u"Intersection line ", u"Auxiliary lines ", u"Ellipse ", u"Segment ", u"Hyperbola "}, n));
    if (PyramidSectionMode)
        put(Nth({u"Pyramid ", u"Intersection line ", u"Auxiliary lines ", u"Intersection 1 ", u"Intersection 2 "}, n));
    if (t.CircleLinePoint && (!lin || GraphMode != kModeCircleTangents))
        put(Nth({u"1. Circle ", u"2. Circle ", u"Straight line ", u"Point/Tangents ", u"Chordale "}, n));
    if (t.MidpointConics)
        put(Nth({lin ? u"Conic section " : u"Cone section ", u"Straight line ", u"Asymptotes "}, n));
    if (t.AxisParallelConics) put(Nth({u"Cone section ", u"Straight lines ", u"Asymptotes "}, n));
    if (t.Equations) put(QStringLiteral("Function "));
    if (t.Intersection) put(Nth({u"Complete equation ", u"Left function ", u"Right function "}, n));
    if (t.LinearSystems) put(Nth({u"Straight line 1 ", u"Straight line 2 "}, n));
    if (t.FirstOrderEquation) put(QStringLiteral("Solution curve "));
    if (t.SecondOrderEquation) put(Nth({u"Solution curve "}, n));
    if (t.IntegrationMethods) put(Nth({u"Function "}, n));
    if (t.DirectionFields) put(Nth({u"Solution curves "}, n));
    if (t.EquationSystem) put(Nth({u"Solution curve 1 ", u"Solution curve 2 ", u"Solution curve 3 "}, n));
    if (t.MeasuredValues) put(QStringLiteral("Normal distribution "));
    if (t.Binomial || t.Poisson || t.Hypergeometric || t.HypothesisTest ||
        GraphMode == kModeBinomialDistribution || GraphMode == kModePoissonDistribution ||
        GraphMode == kModeHypergeometricDistribution)
        put(QStringLiteral("Contour "));
    if (t.NormalDistribution) put(Nth({u"Density ", u"Distribution "}, n));
    if (lin && GraphMode == kModeNormalDistribution)
        put(Nth({u"Normal distribution curve ", u"Density function "}, n));
    if (t.DistributionFunctions) put(lin ? QStringLiteral("Density ") : QStringLiteral("Distribution "));
    if (t.Regression) put(QStringLiteral("Function "));
    if (t.DefinedPairs) put(Nth({u"Line ", u"Arrow "}, n));
    return out;
}

void ScalingSettingsForm::PaintLineRow(QPainter& painter, int row, const QRect& rect, bool selected) const {
    if (!GraphItemList || row >= GraphItemList->size()) return;
    painter.fillRect(rect, selected ? palette().highlight() : palette().base());
    bool ok = false;
    const int n = GraphItemList->at(row).trimmed().toInt(&ok);
    if (ok && n >= 0 && n < 24) {
        const TopicGraphStyle& w = Working();
        QPen pen(ToQColor(w.Colors[n]));
        pen.setStyle(LinePenStyle(w.Styles[n]));
        pen.setWidth(w.Bold[n] ? 2 : 1);
        painter.setPen(pen);
        painter.drawLine(rect.left() + 6, rect.top() + 7, rect.left() + 50, rect.top() + 7);
    }
    painter.setPen(Qt::black);
    const QRect text = rect.adjusted(75, 0, 0, 0);
    for (const QString& caption : LineCaptions(row, ok ? n : -1))
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

void ScalingSettingsForm::PaintColourRow(QPainter& painter, int row, const QRect& rect) const {
    painter.fillRect(rect, ToQColor(kLinePalette[row & 15]));
    painter.setPen(Qt::white);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void ScalingSettingsForm::PaintLineTypeRow(QPainter& painter, int row, const QRect& rect) const {
    painter.fillRect(rect, Qt::white);
    const int x1 = 6, x2 = ListBox2->width() - 10;
    if (row == 4) {
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        for (int dy : {8, 9, 10}) painter.drawLine(x1, rect.top() + dy, x2, rect.top() + dy);
        return;
    }
    const LineTypeChoice choice = LineTypeOfRow(row);
    painter.setPen(QPen(Qt::black, 1, LinePenStyle(choice.style)));
    for (int dy : {8, 9}) painter.drawLine(x1, rect.top() + dy, x2, rect.top() + dy);
}

void ScalingSettingsForm::Lb_LinieClick(QObject* Sender) {
    (void)Sender;
    selectedLine_ = Lb_Linie->ItemIndex();
}

void ScalingSettingsForm::ListBox1Click(QObject* Sender) {
    (void)Sender;
    const int n = SelectedItemNumber();
    const int row = ListBox1->ItemIndex();
    if (n < 0 || row < 0 || row > 14) return;
    Working().Colors[n] = kLinePalette[row];
    RebuildLineList();
}

void ScalingSettingsForm::ListBox2Click(QObject* Sender) {
    (void)Sender;
    const int n = SelectedItemNumber();
    const int row = ListBox2->ItemIndex();
    if (n < 0 || row < 0 || row > 4) return;
    const LineTypeChoice choice = LineTypeOfRow(row);
    Working().Styles[n] = choice.style;
    Working().Bold[n] = choice.bold;
    RebuildLineList();
}

void ScalingSettingsForm::Btn_ObjektClick(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;
    const std::int32_t c = ColorDialog1->Color;
    auto put = [c](int slot) { FillColours[static_cast<std::size_t>(slot)] = c; };
    const bool lin = linear_;
    const StyleTopics& t = topics_;
    if (PickersEnabled && GraphMode == kModeTriangleGraphically) put(36);
    if (PickersEnabled && GraphMode == kModeQuadrilateralGraphically) put(37);
    if (GraphMode == kModeCycloids) put(38);
    if (lin && GraphMode == kModeCircleTangents) put(45);
    if (lin && GraphMode == kModeCircleLinePoint) put(44);
    if (GraphMode == kModeIntegration || t.Integral) {
        put(46);
        GraphFillColor = c;
    }
    if (t.GeneralTriangle) put(0);
    if (t.RightTriangle) put(1);
    if (t.EllipsePolygon) put(t.EllipseShown ? 2 : 3);
    if (t.CircleSection) put(4);
    if (t.Quadrilaterals) put(5);
    if (t.IntegrationMethods) put(35);
    if (ConicSectionMode) put(24);
    if (PyramidSectionMode) put(25);
    if (t.MeasuredValues) put(26);
    if (t.Binomial || GraphMode == kModeBinomialDistribution) put(27);
    if (t.Poisson || GraphMode == kModePoissonDistribution) put(28);
    if (t.Hypergeometric || GraphMode == kModeHypergeometricDistribution) put(29);
    if (t.HypothesisTest) put(33);
    if (t.Regression) put(30);
    if (t.DefinedPairs) put(t.PairsRepresentation[5] || t.PairsRepresentation[9] ? 32 : 31);
    Pan_Objekt->SetFillColor(c);
    Pan_Objekt->update();
}

int ScalingSettingsForm::FillSlotOfShownEntry() const {
    const QString shown = Cb_Color->Text();
    int slot = -1;
    for (const FillEntry& e : FillEntries(topics_, linear_))
        if (e.text == shown && e.slot >= 0) slot = e.slot;
    return slot;
}

void ScalingSettingsForm::Btn_FuellClick(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;   // the swatch keeps its colour
    const std::int32_t c = ColorDialog1->Color;
    if (topics_.HypothesisTest) FillColours[34] = c;
    const QString shown = Cb_Color->Text();
    for (const FillEntry& e : FillEntries(topics_, linear_))
        if (e.slot >= 0 && e.text == shown) FillColours[static_cast<std::size_t>(e.slot)] = c;
    Pan_Fuell->SetFillColor(c);
    Pan_Fuell->update();
}

void ScalingSettingsForm::Cb_ColorChange(QObject* Sender) {
    (void)Sender;
    const int slot = FillSlotOfShownEntry();
    if (slot >= 0) ShowSlot(Pan_Fuell, slot);
}

}  // namespace kv
