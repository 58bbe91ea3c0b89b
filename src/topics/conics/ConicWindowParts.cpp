/*
 * Supplies the pieces a conic window is assembled from: result labels, fraction bars, equation
 * rows, the tail of the menu and the curve's parameter range. Result labels start hidden;
 * ShowConicAnalysis fills them and reveals those its case needs. MarkMissingSecondPoint belongs
 * after it and puts dashes where no second point was shown.
 */
#include "topics/conics/ConicWindowParts.h"

#include <QFont>
#include <QFontMetrics>

#include <cmath>
#include <numbers>

#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/GraphLayouts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Make.h"
#include "platform/ui/TextControls.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/ConicSectionTexts.h"

namespace kv {

Label* ConicValueLabel(QWidget* parent, const char* name, QRect bounds) {
    Label* label = Make<Label>(parent, name, bounds);
    // With automatic sizing off, the label keeps the given bounds however long its later text is.
    label->SetAutoSize(false);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setVisible(false);
    return label;
}

void DrawConicFractionBar(Image& image) {
    Canvas& canvas = image.Canvas();
    // The whole image is filled first, so drawing again leaves nothing of an earlier bar.
    canvas.Brush.SetColor(kTopicFaceColor);
    canvas.FillRect(0, 0, image.Width(), image.Height());
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.MoveTo(0, image.Height() / 2);
    canvas.LineTo(image.Width(), image.Height() / 2);
    canvas.End();
}

// Lays the items out from left to right. Labels are resized to their text, other widgets keep
// their size, and both leave 4 pixels before the next item. Widgets not in the list keep their
// place and visibility, so a caller switching between equation forms has to hide the unused ones.
void PlaceConicRow(int left, int top, const std::vector<ConicRowItem>& items) {
    int x = left;
    for (const ConicRowItem& item : items) {
        if (auto* label = qobject_cast<Label*>(item.Widget)) {
            label->SetCaption(item.Text);
            // Measured with the label's own font, so a font change must come before the row is
            // placed.
            const int width = QFontMetrics(label->font()).horizontalAdvance(item.Text) + 4;
            // Raise lifts a label for an exponent: with Raise 6 it sits at top - 3 instead of top
            // + 3.
            label->setGeometry(x, top + 3 - item.Raise, width, 16);
            x += width;
        } else {
            item.Widget->move(x, top);
            x += item.Widget->width() + 4;
        }
        item.Widget->setVisible(true);
    }
}

// Writes the analysis into labels addressed by their numbers 36 to 47. x0 and cy serve only the
// vertex case, cx only the case of vertical normals. Hiding happens only in the vertex case;
// elsewhere a label that is already visible stays so, which is why the labels should be hidden
// before a new analysis.
void ShowConicAnalysis(const ConicAnalysisLabels& labels, const ConicAnalysis& an, double x0, double cx, double cy,
                       bool ellipse) {
    // Number 36 is element 0 and 47 is element 11; a number outside that range would index past
    // the labels.
    auto value = [&](int number) { return labels.Values[static_cast<std::size_t>(number - 36)]; };
    auto set = [&](int number, const QString& text) { value(number)->SetCaption(text); };
    auto show = [&](std::initializer_list<int> numbers) {
        for (int n : numbers) value(n)->setVisible(true);
    };
    set(44, ConicNumber(an.CurvatureRadius));
    set(45, QStringLiteral("Cc (") + ConicNumber(an.CurvatureCentre.X) + u'/' + ConicNumber(an.CurvatureCentre.Y) +
                u')');
    if (ellipse) {
        set(46, ConicNumber(an.Area));
        set(47, ConicNumber(an.Perimeter));
    }
    if (an.Case == AnalysisCase::Regular) {
        const ConicLine lines[4] = {an.Tangent1, an.Tangent2, an.Normal1, an.Normal2};
        // Labels 36 and 37 take the tangents, 38 and 39 the normals, in the order of the array.
        for (int k = 0; k < 4; ++k) set(36 + k, ConicLineText(lines[k]));
        set(40, ConicNumber(an.TangentLength));
        set(41, ConicNumber(an.NormalLength));
        set(42, ConicNumber(an.Subnormal));
        set(43, ConicNumber(an.Subtangent));
        show({36, 37, 38, 39, 40, 41, 42, 43, 44, 45});
    } else if (an.Case == AnalysisCase::Vertex) {
        // At a vertex the two points fall together: one vertical tangent X = x0 and one horizontal
        // normal Y = cy remain, so the labels of the second tangent, normal and point are hidden.
        for (QWidget* w : {static_cast<QWidget*>(value(37)), static_cast<QWidget*>(value(39)),
                           static_cast<QWidget*>(labels.Point2)})
            w->setVisible(false);
        set(36, QStringLiteral("X = ") + ConicNumber(x0));
        set(40, ConicInfinityText());
        set(41, ConicInfinityText());
        set(42, QStringLiteral("0"));
        set(43, QStringLiteral("0"));
        set(38, QStringLiteral("Y = ") + ConicNumber(cy));
        show({36, 38, 40, 41, 42, 43, 44, 45});
    } else {
        set(36, QStringLiteral("Y = ") + ConicNumber(an.Tangent1.Intercept));
        set(37, QStringLiteral("Y = ") + ConicNumber(an.Tangent2.Intercept));
        set(40, ConicInfinityText());
        set(41, ConicInfinityText());
        // Both normals are the same vertical line X = cx, written once in label 38. Label 39 and
        // the two segments on the x axis get dashes.
        for (int n : {39, 42, 43}) set(n, QStringLiteral("------"));
        set(38, QStringLiteral("X = ") + ConicNumber(cx));
        show({36, 37, 38, 39, 40, 41, 42, 43, 44, 45});
    }
    if (ellipse) show({46, 47});
    labels.Point1->SetCaption(ConicPointText("IP1 (", an.Point1));
    labels.Point1->setVisible(true);
    // An exact comparison: points (2/3) and (2/-3) fill both labels, while equal Y values leave
    // Point2 untouched.
    if (an.Point1.Y != an.Point2.Y) {
        labels.Point2->SetCaption(ConicPointText("IP2 (", an.Point2));
        labels.Point2->setVisible(true);
    }
}

// Does nothing when the second point is shown, or when the first caption holds no "IP" because no
// analysis has been written. Otherwise elements 1 and 3, the second tangent and normal, get dashes
// together with the point. Point2 is visible afterwards, so a repeated call changes nothing.
void MarkMissingSecondPoint(const ConicAnalysisLabels& labels) {
    if (labels.Point2->Visible() || !labels.Point1->Caption().contains(QStringLiteral("IP"))) return;
    for (Label* label : {labels.Point2, labels.Values[1], labels.Values[3]}) {
        label->SetCaption(QStringLiteral("-----"));
        label->setVisible(true);
    }
}

namespace {

// The conic-section sheet of both windows.
constexpr ReportRequest kConicSheet{ReportForm::Results, kReportConicSection, 2};

}  // namespace

// The copy and print handlers keep a reference to form, so the form must outlive the menu items.
ConicMenuTail AddConicMenuTail(Form& form, MainMenu* menu, const QString& layoutsCaption,
                               std::function<void(QObject*)> help) {
    ConicMenuTail t;
    t.Layouts = Make<MenuItem>(menu, "BeispieleII1", {}, layoutsCaption);
    t.Layout1 = Make<MenuItem>(t.Layouts, "GraphLayout11", {}, QStringLiteral("Graph - Layout &1"));
    t.Layout2 = Make<MenuItem>(t.Layouts, "GraphLayout21", {}, QStringLiteral("Graph - Layout &2"));
    t.Layout3 = Make<MenuItem>(t.Layouts, "GraphLayout31", {}, QStringLiteral("Graph - Layout &3"));
    t.Layout4 = Make<MenuItem>(t.Layouts, "GraphLayout41", {}, QStringLiteral("Graph - Layout &4"));
    t.Print = Make<MenuItem>(menu, "Drucken", {}, QStringLiteral("&Print"));
    t.Preview = Make<MenuItem>(t.Print, "Drucken1", {}, QStringLiteral("Print preview"));
    Make<MenuItem>(t.Print, "N9", {}, QStringLiteral("-"));
    t.Copy = Make<MenuItem>(t.Print, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    t.PrintWindow = Make<MenuItem>(t.Print, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    t.Help = Make<MenuItem>(menu, "Hilfe1", {}, QStringLiteral("&Help"));
    // One handler serves all four layouts, as ApplyGraphLayout gets the clicked item.
    // RestoreTopicStyle has to follow it, so that the topic's saved style is put back after the
    // layout is applied.
    for (MenuItem* item : {t.Layout1, t.Layout2, t.Layout3, t.Layout4})
        item->OnClick = [](QObject* Sender) {
            ApplyGraphLayout(Sender);
            RestoreTopicStyle();
        };
    // The enabled state is settled once, while the menu is built; the click asks ReportBuilt again
    // before printing.
    t.Preview->SetEnabled(ReportBuilt(kConicSheet));
    t.Preview->OnClick = [](QObject*) {
        if (ReportBuilt(kConicSheet)) PrintReport(kConicSheet);
    };
    t.Copy->OnClick = [&form](QObject*) { CopyWindowToClipboard(form); };
    t.PrintWindow->OnClick = [&form](QObject*) { PrintWindow(form); };
    t.Help->OnClick = std::move(help);
    return t;
}

void SetConicParameterRange() {
    ParametricCurveMode = 1;
    CurveParamFrom = -std::numbers::pi;
    CurveParamTo = std::numbers::pi;
    // Both ends are pi in magnitude, so this gives (pi + pi) / pi = 2. Adding magnitudes yields
    // the length of the range only while the start is not positive and the end not negative.
    ParameterRangeOverPi = (std::fabs(CurveParamFrom) + std::fabs(CurveParamTo)) / std::numbers::pi;
}

}  // namespace kv
