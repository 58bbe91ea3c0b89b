/*
 * Builds six rows of edits and then fits them to whichever side panel is open. FormCreate fills
 * the edits from the shared arrays PointX and PointY, relabels the rows and hides the surplus
 * ones; OK checks and converts the texts, writes the same arrays and has the graph window redraw.
 * Both steps ask the panel globals afresh which topic is open, so the panel must exist before
 * FormCreate and stay the same until OK. Rows count from 1, as the point arrays do, while the
 * label arrays count from 0.
 */
#include "topics/calculus/CurvePointsDialog.h"

#include <QFont>
#include <QStringList>
#include <algorithm>

#include "core/forms/NumberFields.h"
#include "topics/graph-topic-frame/PointPanelRules.h"
#include "topics/calculus/CircleLinePointPanel.h"
#include "topics/calculus/PolynomialsIIPanel.h"
#include "topics/calculus/PiecewisePanel.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

// The text of a masked edit can hold blanks, so Btn_OKClick strips them before it compares or
// converts.
const QString kMask = QStringLiteral("#99,999;1; ");
constexpr int kRanges = 5;   // the piecewise topic's pieces
// The caption bar the window heights include.
constexpr int kCaptionBar = 30;
constexpr int kButtonPanel = 44;

// The number of pieces entered in the piecewise topic, 0 while there is no list. It decides how
// many ranges are shown and which one OK tests.
int FormulaLines() {
    return GraphFormulaList ? static_cast<int>(GraphFormulaList->size()) : 0;
}

}  // namespace

CurvePointsDialog::CurvePointsDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form326"));
    SetCaption(QStringLiteral("Point coordinates"));
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(false, false, false);
    SetPosition(FormPosition::ScreenCenter);
    SetStayOnTop(true);
    // Lets FormKeyDown see Escape while one of the edits has the focus.
    KeyPreview = true;
    SetClientSize(260, kPointListDesigned.windowHeight - kCaptionBar);
    // Made before the edits' panel, so that the bottom panel takes its place
    // first and the edits' panel fills the rest.
    Panel2 = Make<Panel>(this, "Panel2", {0, ClientHeight() - kButtonPanel, ClientWidth(), kButtonPanel});
    Panel2->SetAlign(Align::Bottom);
    Panel1 = Make<Panel>(this, "Panel1", {0, 0, ClientWidth(), ClientHeight() - kButtonPanel});
    Panel1->SetAlign(Align::Client);
    Panel1->SetColor(0xDEDFDE);
    Bevel1 = Make<Bevel>(Panel1, "Bevel1", {8, 8, 244, kPointListDesigned.bevelHeight});
    // Addresses of the named members, so that the loop can create the edits and still store each
    // one under its own name.
    MaskEdit** xs[] = {&Ed_P1X, &Ed_P2X, &Ed_P3X, &Ed_P4X, &Ed_P5X, &Ed_P6X};
    MaskEdit** ys[] = {&Ed_P1Y, &Ed_P2Y, &Ed_P3Y, &Ed_P4Y, &Ed_P5Y, &Ed_P6Y};
    for (int row = 0; row < kRows; ++row) {
        // Rows are 32 pixels apart: the first at 21, the sixth at 181.
        const int top = 21 + 32 * row;
        const QString n = QString::number(row + 1);
        RowLabels[row] = Make<Label>(Panel1, qPrintable(QStringLiteral("Lbl_P") + n), {18, top + 3, 60, 16},
                                     QStringLiteral("P") + n + QStringLiteral(":"));
        *xs[row] = Make<MaskEdit>(Panel1, qPrintable(QStringLiteral("Ed_P") + n + QStringLiteral("X")), {60, top, 86, 22});
        Separators[row] =
            Make<Label>(Panel1, qPrintable(QStringLiteral("Lbl_Sep") + n), {150, top + 3, 50, 16}, QStringLiteral(";"));
        *ys[row] = Make<MaskEdit>(Panel1, qPrintable(QStringLiteral("Ed_P") + n + QStringLiteral("Y")), {160, top, 86, 22});
    }
    // The tab order runs x1, y1, x2, y2 .. as the edits were made; the
    // buttons follow.
    Btn_OK = Make<Button>(Panel2, "Btn_OK", {40, 9, 86, 27}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<Button>(Panel2, "Btn_Abbruch", {134, 9, 86, 27}, QStringLiteral("&Cancel"));
    // Cancel needs no handler, as the modal result alone ends the dialog. OK has none set here
    // because Btn_OKClick may refuse the input.
    Btn_Abbruch->SetModalResult(mrCancel);
    Btn_OK->OnClick = [this](QObject* s) { Btn_OKClick(s); };
    for (MaskEdit* edit : Edits()) {
        edit->OnClick = [this](QObject* s) { Ed_P1XClick(s); };
        edit->OnExit = [this](QObject* s) { Ed_P1XExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_P1XKeyDown(s, key, shift); };
    }
}

// k must lie in 1 to 6; it is not checked and would read outside the array.
MaskEdit* CurvePointsDialog::XEdit(int k) const {
    MaskEdit* const xs[] = {Ed_P1X, Ed_P2X, Ed_P3X, Ed_P4X, Ed_P5X, Ed_P6X};
    return xs[k - 1];
}

MaskEdit* CurvePointsDialog::YEdit(int k) const {
    MaskEdit* const ys[] = {Ed_P1Y, Ed_P2Y, Ed_P3Y, Ed_P4Y, Ed_P5Y, Ed_P6Y};
    return ys[k - 1];
}

// The order x, y, row by row, is relied on in Btn_OKClick: row k is at indexes 2k - 2 and 2k - 1.
std::vector<MaskEdit*> CurvePointsDialog::Edits() const {
    std::vector<MaskEdit*> edits;
    for (int k = 1; k <= kRows; ++k) {
        edits.push_back(XEdit(k));
        edits.push_back(YEdit(k));
    }
    return edits;
}

// Hides the rows after the given one and shrinks window and frame to fit. Hidden edits keep their
// texts, and outside the piecewise topic OK still converts and stores them, so FormCreate must
// have filled them.
void CurvePointsDialog::ShowRows(int rows) {
    rowsShown_ = rows;
    for (int k = 1; k <= kRows; ++k) {
        const bool shown = k <= rows;
        for (QWidget* w : std::initializer_list<QWidget*>{XEdit(k), YEdit(k), Separators[k - 1], RowLabels[k - 1]})
            w->setVisible(shown);
    }
    const PointListFrame frame = PointListFrameFor(rows);
    SetClientHeight(frame.windowHeight - kCaptionBar);
    Bevel1->SetHeight(frame.bevelHeight);
}

void CurvePointsDialog::FormCreate() {
    // The piecewise topic keeps both ends of a range in PointX, so PointY[1] to PointY[10] are
    // zeroed. The fill starts at 1 because the points count from 1.
    if (gPiecewisePanel) std::fill(PointY.begin() + 1, PointY.begin() + 1 + 2 * kRanges, 0.0);
    const std::vector<MaskEdit*> edits = Edits();
    SetEditMasks(edits, kMask);
    if (gPiecewisePanel) {
        // Range k is PointX[2k - 1] to PointX[2k]; there are five ranges.
        for (int k = 1; k <= kRanges; ++k) {
            // Row 3, for example, shows PointX[5] and PointX[6]. The sixth row gets no text here;
            // it stays hidden, as at most five ranges are shown.
            XEdit(k)->SetText(FloatToStr(PointX[2 * k - 1]));
            YEdit(k)->SetText(FloatToStr(PointX[2 * k]));
        }
    } else {
        for (int k = 1; k <= kRows; ++k) {
            XEdit(k)->SetText(FloatToStr(PointX[k]));
            YEdit(k)->SetText(FloatToStr(PointY[k]));
        }
    }
    AlignMaskEditNumbers(edits);

    if (gPiecewisePanel) {
        for (int k = 1; k <= kRows; ++k) {
            RowLabels[k - 1]->SetCaption(QStringLiteral("Range %1:").arg(k));
            Separators[k - 1]->SetCaption(QStringLiteral("<= x <= "));
            // The text has 50 pixels between the edits.
            QFont font = Separators[k - 1]->Font();
            font.setPixelSize(10);
            Separators[k - 1]->SetFont(font);
            Separators[k - 1]->SetWidth(50);
            // The longer "Range n:" labels and the "<= x <=" between the edits need more room, so
            // edits, frame, window and buttons are all moved or widened together.
            XEdit(k)->SetLeft(88);
            YEdit(k)->SetLeft(234);
            Separators[k - 1]->SetLeft(184);
        }
        Bevel1->SetWidth(329);
        SetClientWidth(355 - 10);
        Btn_OK->SetLeft(63);
        Btn_Abbruch->SetLeft(188);
        // No formula still gives one row, and more than five formulas give five.
        ShowRows(std::clamp(FormulaLines(), 1, kRanges));
    } else if (gCircleLinePointPanel) {
        // The number of labels is also the number of rows shown, and their order says which point
        // each row edits. Btn_OKClick relies on it: the line's points P1 and P2 are rows 2 and 3
        // for CircleTwoPointLine, rows 4 and 5 for All.
        const struct {
            CircleFigure figure;
            std::initializer_list<const char16_t*> labels;
        } layouts[] = {
            {CircleFigure::CirclePoint, {u"MP:", u"P:"}},
            {CircleFigure::CircleCircle, {u"MP1:", u"MP2:"}},
            {CircleFigure::CircleTwoPointLine, {u"MP:", u"P1:", u"P2:"}},
            {CircleFigure::CircleInterceptLine, {u"MP:", u"P:"}},
            {CircleFigure::All, {u"MP1:", u"P:", u"MP2:", u"P1:", u"P2:"}},
        };
        for (const auto& layout : layouts) {
            if (layout.figure != gCircleLinePointPanel->Figure()) continue;
            int k = 0;
            for (const char16_t* label : layout.labels) RowLabels[k++]->SetCaption(QString::fromUtf16(label));
            ShowRows(k);
        }
    } else if (gPolynomialsIIPanel) {
        // Order 5 keeps all six rows.
        ShowRows(gPolynomialsIIPanel->Spin_Grad->Value() + 1);
    }
}

// Works in the order check, convert, store, redraw, close. The modal result is set last, so each
// early return leaves the dialog open with the points as they were.
void CurvePointsDialog::Btn_OKClick(QObject* Sender) {
    // Refused input keeps the dialog open without a message and writes nothing.
    if (gPiecewisePanel) {
        // Only the range of the last piece is tested.
        for (int k = 1; k <= kRanges; ++k) {
            long double lower = 0, upper = 0;
            const bool numbers = TryStrToFloat(StripBlanks(XEdit(k)->Text()), lower) &&
                                 TryStrToFloat(StripBlanks(YEdit(k)->Text()), upper);
            // With three formulas, row 3 is tested, and a range from 2 to 2 is refused like one
            // from 3 to 2. Texts that are no numbers pass here and are stopped by the conversion
            // below.
            if (numbers && lower >= upper && FormulaLines() == k) return;
        }
    } else if (gCircleLinePointPanel) {
        const CircleFigure figure = gCircleLinePointPanel->Figure();
        const auto sameTexts = [this](int i, int j) {
            return StripBlanks(XEdit(i)->Text()) == StripBlanks(XEdit(j)->Text()) &&
                   StripBlanks(YEdit(i)->Text()) == StripBlanks(YEdit(j)->Text());
        };
        // Two equal points do not determine a line.
        if (figure == CircleFigure::CircleTwoPointLine && sameTexts(2, 3)) return;
        if (figure == CircleFigure::All && sameTexts(4, 5)) return;
    }
    // Every text is converted before a point is stored: an edit emptied by
    // the user keeps the dialog open and changes nothing.
    const std::vector<MaskEdit*> edits = Edits();
    // The piecewise topic reads the ten edits of rows 1 to 5; row 6 was left without a number and
    // would make the conversion fail.
    const std::size_t read = gPiecewisePanel ? 2 * kRanges : edits.size();
    std::array<long double, 2 * kRows> values{};
    for (std::size_t i = 0; i < read; ++i)
        if (!TryStrToFloat(StripBlanks(edits[i]->Text()), values[i])) return;
    if (gPiecewisePanel) {
        // The edits run lower, upper, lower, upper, the order of PointX, so values[0] goes to
        // PointX[1] and values[9] to PointX[10].
        for (int i = 1; i <= 2 * kRanges; ++i) PointX[i] = static_cast<double>(values[static_cast<std::size_t>(i - 1)]);
    } else {
        for (int k = 1; k <= kRows; ++k) {
            // Row 3, for example, takes values[4] as x and values[5] as y.
            PointX[k] = static_cast<double>(values[static_cast<std::size_t>(2 * k - 2)]);
            PointY[k] = static_cast<double>(values[static_cast<std::size_t>(2 * k - 1)]);
        }
    }
    // Follows the store, so that the pickers and then the graph work from the new points.
    RecomputePointPickers();
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    SetModalResult(mrOk);
}

void CurvePointsDialog::Ed_P1XClick(QObject* Sender) {
    SelectAllMaskEdit(Sender);
}

void CurvePointsDialog::Ed_P1XExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

// Enter moves on like Tab, and from the last edit back to the first. Zeroing the key marks it as
// handled.
void CurvePointsDialog::Ed_P1XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != VK_RETURN) return;
    if (Sender == Ed_P6Y) Ed_P1X->setFocus();
    else SelectNext(qobject_cast<QWidget*>(Sender));
    Key = 0;
}

void CurvePointsDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // Closing this way bypasses Btn_OKClick, so typed values are dropped.
    if (key == VK_ESCAPE) Close();
}

void CurvePointsDialog::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // Gone for the panels at once, though the window goes only when control
    // returns to the event loop: the next points button makes a fresh list.
    gCurvePointsDialog = nullptr;
}

}  // namespace kv
