// What the two conic-section windows share: their bold value labels, the
// fraction bars of the equations, the rows of captions and edits that form an
// equation, and the labels of the analysis at a position.
#pragma once
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/ui/Make.h"
#include "platform/ui/TextControls.h"
#include "topics/conics/ConicSectionMath.h"
#include "platform/ui/ControlClasses.h"

class QWidget;

namespace kv {

// A hidden bold label for a result.
Label* ConicValueLabel(QWidget* parent, const char* name, QRect bounds);

// A horizontal line across the image on the face colour.
void DrawConicFractionBar(Image& image);

// One element of an equation row: a caption (with its text) or an edit.
struct ConicRowItem {
    QWidget* Widget;
    QString Text;    // a caption's text; empty for an edit
    int Raise = 0;   // exponents stand a little higher
};

// Places the items left to right at the given top and shows them.
void PlaceConicRow(int left, int top, const std::vector<ConicRowItem>& items);

// The result labels of the analysis: Label36 .. Label47 (tangents, normals,
// lengths, curvature, area, perimeter) and the two curve points.
struct ConicAnalysisLabels {
    const std::array<Label*, 12>& Values;
    Label* Point1;
    Label* Point2;
};

// Writes and shows the labels of an analysis that found a curve point
// (Regular, Vertex or VerticalNormal): the lines, lengths, curvature, the
// ellipse's area and perimeter, and the points "IP1 (" and "IP2 (" (the
// second only where it differs from the first). cx, cy: the centre.
void ShowConicAnalysis(const ConicAnalysisLabels& labels, const ConicAnalysis& analysis, double x0, double cx,
                       double cy, bool ellipse);

// Where the second point is hidden while the first is a point: point 2,
// tangent 2 and normal 2 show "-----".
void MarkMissingSecondPoint(const ConicAnalysisLabels& labels);

// The menus both conic windows end with: the layouts menu (its caption
// given) with "Graph - Layout &1" .. "&4", "&Print" with "Print preview",
// "Copy to clipboard" and "Print window", and "&Help".
struct ConicMenuTail {
    MenuItem *Layouts = nullptr, *Layout1 = nullptr, *Layout2 = nullptr, *Layout3 = nullptr, *Layout4 = nullptr;
    MenuItem *Print = nullptr, *Preview = nullptr, *Copy = nullptr, *PrintWindow = nullptr, *Help = nullptr;
    auto Items() const {
        return std::tuple(Layouts, Layout1, Layout2, Layout3, Layout4, Print, Preview, Copy, PrintWindow, Help);
    }
};

// Appends those menus to the form's menu and binds them: a layout applies
// itself and puts the window's style back, the preview (enabled while the
// conic-section sheet is registered) prints the sheet, the copy and print
// commands take the form, and help runs `help`.
ConicMenuTail AddConicMenuTail(Form& form, MainMenu* menu, const QString& layoutsCaption,
                               std::function<void(QObject*)> help);

// The curve parameter K of the handed-over conic runs from -pi to pi through
// the curve painter of parameter curves.
void SetConicParameterRange();

// Where the result labels of the two conic windows differ.
struct ConicResultPlaces {
    int AsymptoteTop;                  // the caption "Asymptotes:"
    QRect Asymptote1, Asymptote2;      // their two equations
    int Point1Top, Point2Top;          // "Point 1:", "Point 2:" and their values
    const char16_t* CurvatureRadius;   // the captions of the curvature radius and centre
    const char16_t* CurvatureCentre;
};

// The results group of a conic window: the captions and hidden bold value
// labels of the characteristics, the curve points, and the analysis at a
// position (Label1 .. Label31 hidden, Label32 "Area A:", Label33 "Perimeter
// p:", the values Label36 .. Label47).
template <class Window>
void BuildConicResults(Window& w, QWidget* box, const ConicResultPlaces& at) {
    auto caption = [box](const char* name, QRect r, const QString& text) { return Make<Label>(box, name, r, text); };
    w.Label16 = caption("Label16", {10, 32, 100, 16}, QStringLiteral("Half-axis a:"));
    w.Label17 = caption("Label17", {10, 56, 100, 16}, QStringLiteral("Half-axis b:"));
    w.Label18 = caption("Label18", {10, 80, 100, 16}, QStringLiteral("Parameter 2p:"));
    w.Label19 = caption("Label19", {10, 104, 100, 16}, QStringLiteral("Eccentricity e:"));
    w.Label20 = caption("Label20", {10, 128, 84, 16}, QStringLiteral("Num. Eccentr."));
    w.Label10 = caption("Label10", {94, 128, 20, 16}, QString(QChar(0x03B5)) + u':');
    w.Lbl_Asympt = caption("Lbl_Asympt", {10, at.AsymptoteTop, 100, 16}, QStringLiteral("Asymptotes:"));
    w.Lbl_Halb_a = ConicValueLabel(box, "Lbl_Halb_a", {120, 32, 200, 16});
    w.Lbl_Halb_b = ConicValueLabel(box, "Lbl_Halb_b", {120, 56, 200, 16});
    w.Lbl_Param = ConicValueLabel(box, "Lbl_Param", {120, 80, 200, 16});
    w.Lbl_Exz = ConicValueLabel(box, "Lbl_Exz", {120, 104, 200, 16});
    w.Lbl_Num_Exz = ConicValueLabel(box, "Lbl_Num_Exz", {120, 128, 200, 16});
    w.Lbl_Asympt_1 = ConicValueLabel(box, "Lbl_Asympt_1", at.Asymptote1);
    w.Lbl_Asympt_2 = ConicValueLabel(box, "Lbl_Asympt_2", at.Asymptote2);
    w.Label49 = caption("Label49", {10, at.Point1Top, 100, 16}, QStringLiteral("Point 1:"));
    w.Label50 = caption("Label50", {10, at.Point2Top, 100, 16}, QStringLiteral("Point 2:"));
    w.Lbl_Punkt1 = ConicValueLabel(box, "Lbl_Punkt1", {120, at.Point1Top, 230, 16});
    w.Lbl_Punkt2 = ConicValueLabel(box, "Lbl_Punkt2", {120, at.Point2Top, 230, 16});
    static const char* const kCaptionNames[10] = {"Label1",  "Label3",  "Label4",  "Label5",  "Label6",
                                                  "Label13", "Label29", "Label15", "Label30", "Label31"};
    const char16_t* const captions[10] = {u"Tangent 1:",      u"Tangent 2:",       u"Normal 1:",
                                          u"Normal 2:",       u"Tangent length t:", u"Normal length n:",
                                          u"Subnormal sn:",   u"Subtangent st:",   at.CurvatureRadius,
                                          at.CurvatureCentre};
    for (int k = 0; k < 10; ++k) {
        w.AnalysisCaptions[k] =
            caption(kCaptionNames[k], {360, 18 + 18 * k, 130, 16}, QString::fromUtf16(captions[k]));
        w.AnalysisCaptions[k]->setVisible(false);
    }
    // rho: the radius of curvature
    Label* rho = caption("Label34", {490, 18 + 18 * 8, 10, 16}, QString(QChar(0x03C1)));
    Label* colon = caption("Label35", {500, 18 + 18 * 8, 6, 16}, QStringLiteral(":"));
    if constexpr (requires { w.Label34 = rho; w.Label35 = colon; }) {
        w.Label34 = rho;
        w.Label35 = colon;
    }
    w.Label32 = caption("Label32", {360, 198, 130, 16}, QStringLiteral("Area A:"));
    w.Label33 = caption("Label33", {360, 216, 130, 16}, QStringLiteral("Perimeter p:"));
    for (int k = 0; k < 12; ++k) {
        const QByteArray name = QStringLiteral("Label%1").arg(36 + k).toLatin1();
        const int top = k < 10 ? 18 + 18 * k : (k == 10 ? 198 : 216);
        w.Values[k] = ConicValueLabel(box, name.constData(), {512, top, 210, 16});
    }
}

}  // namespace kv
