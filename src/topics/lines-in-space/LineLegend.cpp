#include "topics/lines-in-space/LineLegend.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/LineRelationDialog.h"
#include "topics/lines-in-space/LineSceneTexts.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLineTwoPointWindow.h"
#include "topics/lines-in-space/SecondLineDialog.h"
#include "topics/lines-in-space/PlaneLinePointDirectionWindow.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/LegendColumns.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr TColor kWhite = 0xFFFFFF;
using namespace legend_columns;

CoordinateTexts PointOf(const PointLineDistanceDialog& dialog) {
    return {dialog.Ed_1->Text(), dialog.Ed_2->Text(), dialog.Ed_3->Text()};
}

// The details column of a line window: the line alone, followed by the point
// when the point dialog is open (no sheet, no block).
void WriteLineDetails(SceneLegendPage& page, bool withPoint) {
    if (gLineDetailsWindow) WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line:"), 73, QStringLiteral("s: "), 25);
    if (!withPoint) return;
    Canvas& c = page.Canvas();
    c.Font.Color = kWhite;
    const int B = 25;
    page.WriteUnderlinedHeader(10, B + 270, QStringLiteral("Point:"), 32);
    c.TextOut(10, B + 285, PointLegendText(QStringLiteral("P("), PointOf(*gPointLineDistanceDialog)));
}

// The two lines of a second-line dialog: the first from the sheet made before
// the dialog opened, the second from the sheet its Graph button made.
void WriteTwoLineDetails(SceneLegendPage& page) {
    if (gFirstLineDetailsWindow) WriteLineBlock(page, *gFirstLineDetailsWindow, QStringLiteral("Straight line 1:"), 82, QStringLiteral("s1: "), 25);
    if (gLineDetailsWindow) WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line 2:"), 82, QStringLiteral("s2: "), 300);
}

void WriteSummary(SceneLegendPage& page, TColor color, const QString& text, int offset) {
    page.Canvas().Font.Color = color;
    page.WriteCentred(text, offset);
}

// The summary lines and the details column of a line window with the dialogs
// open beside it; each open dialog writes its own lines, and a window with no
// dialog shows the details of its line alone.
void WriteLineWindow(SceneLegendPage& page, const LineFrame& window, bool two) {
    const std::vector<MaskEdit*> e = window.LineEdits();
    const CoordinateTexts first{e[0]->Text(), e[1]->Text(), e[2]->Text()};
    const CoordinateTexts second{e[3]->Text(), e[4]->Text(), e[5]->Text()};
    auto line = [&](const QString& prefix) {
        return two ? TwoPointLineLegend(prefix, first, second) : PointDirectionLineLegend(prefix, first, second);
    };
    if (!gPointLineDistanceDialog && !gPlaneLineTwoPointWindow && !gSecondLineDialog) WriteLineDetails(page, false);
    if (gPointLineDistanceDialog) {
        WriteSummary(page, Graph3DObjectColor1, line(two ? QStringLiteral("s:  P1 (") : QStringLiteral("s: P1 (")), 210);
        WriteSummary(page, Graph3DObjectColor2, PointLegendText(QStringLiteral("P ("), PointOf(*gPointLineDistanceDialog)), 225);
        WriteSummary(page, kWhite, Trim(gPointLineDistanceDialog->Lbl_Wert->Caption()), 240);
        WriteLineDetails(page, true);
    }
    if (gPlaneLineTwoPointWindow) {
        const std::vector<MaskEdit*> s = gPlaneLineTwoPointWindow->LineEdits();
        WriteSummary(page, Graph3DObjectColor2, line(QStringLiteral("s1:  P1 (")), 210);
        WriteSummary(page, Graph3DObjectColor4,
                     TwoPointLineLegend(QStringLiteral("s2:  P1 ("), {s[0]->Text(), s[1]->Text(), s[2]->Text()},
                                        {s[3]->Text(), s[4]->Text(), s[5]->Text()}),
                     225);
        WriteSummary(page, kWhite, CrossingLegend(gPlaneLineTwoPointWindow->Lbl_SP->Caption(), gPlaneLineTwoPointWindow->Lbl_SW->Caption()), 240);
        WriteTwoLineDetails(page);
    }
    if (gSecondLineDialog) {
        WriteSummary(page, Graph3DObjectColor1, line(QStringLiteral("s1:  P1 (")), 210);
        WriteSummary(page, Graph3DObjectColor3,
                     PointDirectionLineLegend(QStringLiteral("s2:  P1 ("),
                                              {gSecondLineDialog->Ed_1->Text(), gSecondLineDialog->Ed_2->Text(), gSecondLineDialog->Ed_3->Text()},
                                              {gSecondLineDialog->Ed_4->Text(), gSecondLineDialog->Ed_5->Text(), gSecondLineDialog->Ed_6->Text()}),
                     225);
        WriteSummary(page, kWhite, CrossingLegend(gSecondLineDialog->Lbl_SP->Caption(), gSecondLineDialog->Lbl_SW->Caption()), 240);
        WriteTwoLineDetails(page);
    }
}

// A plane window with the dialog of a line beside it: the plane equation,
// the line and the result below the middle, and the line below the plane in
// the details column (the plane windows write the plane block themselves).
void WritePlaneWithLine(SceneLegendPage& page, const LineRelationDialog& dialog) {
    const std::vector<MaskEdit*> e = dialog.LineEdits();
    const CoordinateTexts first{e[0]->Text(), e[1]->Text(), e[2]->Text()};
    const CoordinateTexts second{e[3]->Text(), e[4]->Text(), e[5]->Text()};
    WriteSummary(page, Graph3DObjectColor1, QStringLiteral("P: ") + gPlaneDetailsWindow->Panel1()[PlaneLabel::Formel], 210);
    WriteSummary(page, Graph3DObjectColor2,
                 dialog.TwoPoints() ? TwoPointLineLegend(QStringLiteral("s:  P1 ("), first, second)
                                    : PointDirectionLineLegend(QStringLiteral("s:  P1 ("), first, second),
                 230);
    WriteSummary(page, kWhite,
                 PlaneLineResultLegend(RelationCase, dialog.Lbl_Ergebnis->Caption(), dialog.Lbl_SP->Caption(),
                                       dialog.Lbl_SW->Caption()),
                 250);
    if (gLineDetailsWindow) WriteLineBlock(page, *gLineDetailsWindow, QStringLiteral("Straight line:"), 73, QStringLiteral("s: "), 345);
}

bool PlaneWindowOpen() { return (gPlanePointDirectionWindow || gPlaneThreePointWindow || gPlaneNormalWindow || gPlaneCoordinateWindow) && gPlaneDetailsWindow; }

// A coordinate edit that holds no number ends the description where it stands.
bool Guarded(SceneLegendPage& page, const std::function<void(SceneLegendPage&)>& write) {
    try {
        write(page);
    } catch (const ConvertError&) {
        return false;
    }
    return true;
}

}  // namespace

void WriteLineBlock(SceneLegendPage& page, const LineDetailsWindow& sheet, const QString& header, int underline,
                    const QString& name, int base) {
    using L = LineLabel;
    const LineTexts& t = sheet.Hidden();
    Canvas& c = page.Canvas();
    c.Font.Color = kWhite;
    const int B = base;
    page.WriteUnderlinedHeader(10, B, header, underline);
    c.TextOut(10, B + 25, name);
    const bool single = name == QLatin1String("s: ");
    const int wm = SignWidth(c, kMu);
    const int x1 = single ? 30 : 35;
    const int w1 = WriteColumn(c, x1, B + 10, {t[L::X1], t[L::Y1], t[L::Z1]});
    WriteSign(c, x1 + w1 + 8, B + 20, kLambda);
    WriteColumn(c, 30 + w1 + wm + 15, B + 10, {t[L::X2], t[L::Y2], t[L::Z2]});
    const QString prefix = name.trimmed() + QStringLiteral("  P1 (");
    c.TextOut(10, B + 70,
              prefix + t[L::A_X] + u'/' + t[L::A_Y] + u'/' + t[L::A_Z] + QStringLiteral(")   P2 (") + t[L::B_X] +
                  u'/' + t[L::B_Y] + u'/' + t[L::B_Z] + u')');
    static constexpr const char16_t* kAngles[] = {u"\u03B1 = ", u"\u03B2 = ", u"\u03B3 = "};
    const L angles[] = {L::Alpha, L::Beta, L::Gamma};
    for (int k = 0; k < 3; ++k) {
        WriteSign(c, 10, B + 96 + 15 * k, QString::fromUtf16(kAngles[k]));
        c.TextOut(40, B + 100 + 15 * k, Trim(t[angles[k]]));
    }
    c.TextOut(10, B + 160, QStringLiteral("Sx ") + t[L::SX]);
    c.TextOut(10, B + 175, QStringLiteral("Sy ") + t[L::SY]);
    c.TextOut(10, B + 190, QStringLiteral("Sz ") + t[L::SZ]);
    c.TextOut(10, B + 220, Trim(t[L::Ursprung]));
}

namespace {

// Every edit a number within the range of a double, as the sheet reads them.
bool LineReadable(const std::vector<MaskEdit*>& edits) {
    for (const MaskEdit* e : edits) {
        long double v = 0;
        if (!TryStrToFloat(Trim(e->Text()), v) || !std::isfinite(static_cast<double>(v))) return false;
    }
    return true;
}

}  // namespace

void MakeUnseenLineSheet(const std::vector<MaskEdit*>& lineEdits) {
    if (LineReadable(lineEdits)) CreateFormIfNeeded(gLineDetailsWindow);
}

void MakeUnseenFirstLineSheet(const std::vector<MaskEdit*>& lineEdits) {
    if (LineReadable(lineEdits)) CreateFormIfNeeded(gFirstLineDetailsWindow);
}

void RegisterLineLegends() {
    SetSceneLegendWriter(SceneLegendSlot::LinesTwoPoint, [](SceneLegendPage& page) {
        return !gLineTwoPointWindow || Guarded(page, [](SceneLegendPage& p) { WriteLineWindow(p, *gLineTwoPointWindow, true); });
    });
    // The point-direction window, then a line beside the plane of a plane
    // window: the plane windows' own slot writes their plane block.
    SetSceneLegendWriter(SceneLegendSlot::LinesPointDirection, [](SceneLegendPage& page) {
        return Guarded(page, [](SceneLegendPage& p) {
            if (gLinePointDirectionWindow) WriteLineWindow(p, *gLinePointDirectionWindow, false);
            if (!PlaneWindowOpen()) return;
            if (gPlaneLineTwoPointWindow) WritePlaneWithLine(p, *gPlaneLineTwoPointWindow);
            if (gPlaneLinePointDirectionWindow) WritePlaneWithLine(p, *gPlaneLinePointDirectionWindow);
        });
    });
}

}  // namespace kv
