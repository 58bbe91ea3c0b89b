#include "topics/graph-topic-frame/TopicPointsDialog.h"

#include <array>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"
#include "platform/ui/RangeControls.h"
#include "topics/graph-topic-frame/PointCoordinateFields.h"

namespace kv {

namespace {

// The typed points as the OK button reads them: texts without blanks.
struct TypedPoints {
    QString x[5], y[5];   // 1-based
    double X(int k) const { return static_cast<double>(StrToFloat(x[k])); }
    double Y(int k) const { return static_cast<double>(StrToFloat(y[k])); }
};

// What the dialog does for the parameter form of a topic: rows shown, their
// labels, the coordinates the topic fixes and the check on OK.
struct PanelRule {
    std::uint8_t mode;
    int rows;
    const char16_t* labels[4];
    void (*fix)();                              // nullptr: nothing fixed
    const char* fixedEdit;                      // the edit the fixed values disable
    bool (*accepts)(const TypedPoints&, Form& panel);   // nullptr: everything
    std::array<const char*, 2> moreFixedEdits{};   // further edits the fixed values disable
    int (*rowsOf)(Form& panel) = nullptr;           // rows by the panel's choice, instead of rows
    // Why the check refused the points, in the words of the figure: every
    // refusal is told, the dialog then stays open with the user's texts.
    QString (*refusal)(const TypedPoints&, Form& panel) = nullptr;
};

void FootOnAxis() { PointY[1] = 0; }
void ApexOnParallel() { PointY[1] = 8; }
void CentresOnAxis() { PointY[1] = PointY[2] = 0; }

// The foot of the height lies strictly inside the diameter -r .. r.
bool FootInsideDiameter(const TypedPoints& typed, Form& panel) {
    const auto* radius = panel.findChild<ScrollBar*>(QStringLiteral("Scr_Radius"));
    if (!radius) return true;
    return std::fabs(typed.X(1)) < radius->Position() / 10.0;
}
QString FootOutsideDiameter(const TypedPoints&, Form& panel) {
    const auto* radius = panel.findChild<ScrollBar*>(QStringLiteral("Scr_Radius"));
    const QString r = radius ? FloatToStr(radius->Position() / 10.0L) : QStringLiteral("r");
    return QStringLiteral("The point F must lie between A and B: -") + r + QStringLiteral(" < x < ") + r;
}

// The apex of the triangle whose interior angles are shown lies at least 1
// above its base.
bool ApexAboveTheBase(const TypedPoints& typed, Form&) {
    return typed.Y(1) >= 1;
}
QString ApexTooLow(const TypedPoints&, Form&) {
    return QStringLiteral("The point C must lie at least 1 above the base AB: y >= 1");
}

// A on the x axis, B on the y axis.
void PointsOnTheAxes() {
    PointY[1] = 0;
    PointX[2] = 0;
}

// A, T and B of the vectorial relation on the x axis.
void ThreePointsOnTheXAxis() {
    PointY[1] = PointY[2] = PointY[3] = 0;
}

// The intercept form needs A and B not both at the origin.
bool NotBothAtTheOrigin(const TypedPoints& typed, Form&) {
    return !(typed.X(1) == 0 && typed.Y(2) == 0);
}
QString BothAtTheOrigin(const TypedPoints&, Form&) {
    return QStringLiteral("None straight line defined through points A and B");
}

// Two rows are the same point when both their coordinate texts are equal.
bool TwoDifferentPoints(const TypedPoints& typed, Form&) {
    return !(typed.x[1] == typed.x[2] && typed.y[1] == typed.y[2]);
}
QString SameTwoPoints(const TypedPoints&, Form&) {
    return QStringLiteral("None straight line defined through points A and B");
}

// The straight line and a point: the slope line needs P1 and the point, the
// two-point line P1, P2 and the point, with P1 and P2 different.
bool SlopeLineChosen(Form& panel) {
    const auto* slope = panel.findChild<RadioButton*>(QStringLiteral("Rb_Geraden"));
    return slope && slope->Checked();
}
int LinePointRows(Form& panel) {
    return SlopeLineChosen(panel) ? 2 : 3;
}
bool LinePointAccepts(const TypedPoints& typed, Form& panel) {
    return SlopeLineChosen(panel) || TwoDifferentPoints(typed, panel);
}
QString LinePointRefusal(const TypedPoints&, Form&) {
    return QStringLiteral("None straight line defined through points P1 and P2");
}

// Two rows of the typed list are the same point.
bool SamePoint(const TypedPoints& typed, int a, int b) {
    return typed.x[a] == typed.x[b] && typed.y[a] == typed.y[b];
}

// The two straight lines: slope lines need P1 and P2; a two-point line needs
// its two points different.
bool ChosenIn(Form& panel, const char* name) {
    const auto* button = panel.findChild<RadioButton*>(QString::fromLatin1(name));
    return button && button->Checked();
}
int TwoLinesRows(Form& panel) {
    if (ChosenIn(panel, "Rb_Gerade_2P")) return 4;
    return ChosenIn(panel, "Rb_ZweiPunkt_Steig") ? 3 : 2;
}
// The pair of points that defines no line, in the words of the figure.
QString TwoLinesRefusal(const TypedPoints& typed, Form& panel) {
    if (ChosenIn(panel, "Rb_Gerade_2P")) {
        if (SamePoint(typed, 1, 2)) return QStringLiteral("None straight line defined through points P1 and P2");
        if (SamePoint(typed, 3, 4)) return QStringLiteral("None straight line defined through points P3 and P4");
    } else if (ChosenIn(panel, "Rb_ZweiPunkt_Steig") && SamePoint(typed, 2, 3)) {
        return QStringLiteral("None straight line defined through points P2 and P3");
    }
    return {};
}
bool TwoLinesAccept(const TypedPoints& typed, Form& panel) {
    return TwoLinesRefusal(typed, panel).isEmpty();
}

// The two functions of the parabola topic: two points, three with a
// two-point line, four with two of them.
int ParabolaLineRows(Form& panel) {
    if (ChosenIn(panel, "Rb_Gerade_2P")) return 4;
    return ChosenIn(panel, "Rb_Par_Ger_2P") ? 3 : 2;
}

// The parameter point of the cobweb diagram stands at x = 0.5, its height
// p from 0 to below 4.
void ParameterPointColumn() { PointX[1] = 0.5; }
bool ParameterBelowFour(const TypedPoints& typed, Form&) { return typed.Y(1) >= 0 && typed.Y(1) < 4; }
QString ParameterOutOfRange(const TypedPoints&, Form&) {
    return QStringLiteral("The parameter p (the y of P) must lie in 0 <= p < 4");
}

// The integration bounds on the x axis, the lower one left of the upper one.
bool LowerBoundFirst(const TypedPoints& typed, Form&) { return typed.X(1) < typed.X(2); }
QString BoundsReversed(const TypedPoints&, Form&) {
    return QStringLiteral("The lower bound (first point) must lie left of the upper bound (second point)");
}

const PanelRule kRules[] = {
    {kModeThales, 1, {u"F:"}, FootOnAxis, "Ed_P1Y", FootInsideDiameter, {}, nullptr, FootOutsideDiameter},
    {kModePythagoras, 1, {u"F:"}, FootOnAxis, "Ed_P1Y", FootInsideDiameter, {}, nullptr, FootOutsideDiameter},
    {kModeArbelos, 1, {u"F:"}, FootOnAxis, "Ed_P1Y", FootInsideDiameter, {}, nullptr, FootOutsideDiameter},
    {kModeHeightFormula, 1, {u"F:"}, FootOnAxis, "Ed_P1Y", FootInsideDiameter, {}, nullptr, FootOutsideDiameter},
    {kModeEuclid, 1, {u"F:"}, FootOnAxis, "Ed_P1Y", FootInsideDiameter, {}, nullptr, FootOutsideDiameter},
    {kModeArchimedeanCircles, 1, {u"F:"}, FootOnAxis, "Ed_P1Y", FootInsideDiameter, {}, nullptr, FootOutsideDiameter},
    {kModeLuneOfHippocrates, 1, {u"F:"}, FootOnAxis, "Ed_P1Y", FootInsideDiameter, {}, nullptr, FootOutsideDiameter},
    {kModeTriangleAngles, 1, {u"C:"}, nullptr, nullptr, ApexAboveTheBase, {}, nullptr, ApexTooLow},
    {kModeAnglesAndParallels, 1, {u"C:"}, ApexOnParallel, "Ed_P1Y", nullptr},
    {kModeSoddyCircles, 3, {}, nullptr, nullptr, nullptr},
    {kModeVarignonParallelogram, 4, {}, nullptr, nullptr, nullptr},
    {kModeCircleCoordinates, 1, {u"M:"}, nullptr, nullptr, nullptr},
    {kModeCircleTangents, 2, {u"M1:", u"M2:"}, CentresOnAxis, "Ed_P1Y", nullptr, {"Ed_P2Y"}},
    {kModeLineSlopeIntercept, 2, {u"A:", u"B:"}, PointsOnTheAxes, "Ed_P1Y", NotBothAtTheOrigin, {"Ed_P2X"}, nullptr, BothAtTheOrigin},
    {kModeLinePointSlope, 1, {u"A:"}, nullptr, nullptr, nullptr},
    {kModeLineTwoPoint, 2, {u"A:", u"B:"}, nullptr, nullptr, TwoDifferentPoints, {}, nullptr, SameTwoPoints},
    {kModeRectangleShearing, 1, {u"C:"}, nullptr, nullptr, nullptr},
    {kModeLinePerpendicularForm, 1, {u"A:"}, nullptr, nullptr, nullptr},
    {kModeCircleVectorForm, 1, {u"M:"}, nullptr, nullptr, nullptr},
    {kModeVectorialRelation, 4, {}, ThreePointsOnTheXAxis, "Ed_P1Y", nullptr, {"Ed_P2Y", "Ed_P3Y"}},
    {kModeLinePoint, 3, {}, nullptr, nullptr, LinePointAccepts, {}, LinePointRows, LinePointRefusal},
    {kModeParabolaLine, 4, {}, nullptr, nullptr, nullptr, {}, ParabolaLineRows},
    {kModeLineIntersection, 4, {}, nullptr, nullptr, TwoLinesAccept, {}, TwoLinesRows, TwoLinesRefusal},
    {kModeLogisticEquationI, 1, {u"P:"}, ParameterPointColumn, "Ed_P1X", ParameterBelowFour, {}, nullptr, ParameterOutOfRange},
    {kModeIntegration, 2, {}, CentresOnAxis, "Ed_P1Y", LowerBoundFirst, {"Ed_P2Y"}, nullptr, BoundsReversed},
    {kModeResultant, 2, {}, nullptr, nullptr, nullptr},
};

const PanelRule* OpenPanelRule(Form** panel) {
    for (const PanelRule& rule : kRules) {
        if (Form* form = ParameterFormOfMode(rule.mode)) {
            *panel = form;
            return &rule;
        }
    }
    return nullptr;
}

}  // namespace

TopicPointsDialog::TopicPointsDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form325"));
    SetCaption(QStringLiteral("Point coordinates"));
    SetBorderStyle(BorderStyle::Dialog);
    SetStayOnTop(true);
    KeyPreview = true;
    SetClientSize(250, 224);
    Bevel1 = Make<Bevel>(this, "Bevel1", {8, 8, 234, 145});
    Label** rowLabels[] = {&Lbl_A, &Lbl_B, &Lbl_C, &Lbl_D};
    Label** separators[] = {&Label3, &Lbl_Sep3, &Lbl_Sep1, &Lbl_Sep2};
    const char* labelNames[] = {"Lbl_A", "Lbl_B", "Lbl_C", "Lbl_D"};
    const char* separatorNames[] = {"Label3", "Lbl_Sep3", "Lbl_Sep1", "Lbl_Sep2"};
    MaskEdit** xs[] = {&Ed_P1X, &Ed_P2X, &Ed_P3X, &Ed_P4X};
    MaskEdit** ys[] = {&Ed_P1Y, &Ed_P2Y, &Ed_P3Y, &Ed_P4Y};
    const char* xNames[] = {"Ed_P1X", "Ed_P2X", "Ed_P3X", "Ed_P4X"};
    const char* yNames[] = {"Ed_P1Y", "Ed_P2Y", "Ed_P3Y", "Ed_P4Y"};
    for (int row = 0; row < 4; ++row) {
        const int top = 24 + 32 * row;
        *rowLabels[row] = Make<Label>(this, labelNames[row], {20, top + 3, 30, 16},
                                      QStringLiteral("P") + IntToStr(row + 1) + QStringLiteral(":"));
        *xs[row] = Make<MaskEdit>(this, xNames[row], {56, top, 80, 22});
        *separators[row] = Make<Label>(this, separatorNames[row], {140, top + 3, 8, 16}, QStringLiteral(";"));
        *ys[row] = Make<MaskEdit>(this, yNames[row], {152, top, 80, 22});
    }
    BtnOK = Make<Button>(this, "BtnOK", {40, 176, 80, 27}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<Button>(this, "Btn_Abbruch", {130, 176, 80, 27}, QStringLiteral("&Cancel"));
    Btn_Abbruch->SetModalResult(mrCancel);
    BtnOK->OnClick = [this](QObject* s) { BtnOKClick(s); };
    for (MaskEdit* edit : Edits()) {
        edit->OnClick = [this](QObject* s) { Ed_P1XClick(s); };
        edit->OnExit = [this](QObject* s) { Ed_P1XExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_P1XKeyDown(s, key, shift); };
    }
}

std::vector<MaskEdit*> TopicPointsDialog::Edits() const {
    return {Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y, Ed_P3X, Ed_P3Y, Ed_P4X, Ed_P4Y};
}

void TopicPointsDialog::ShowRows(int rows) {
    static constexpr int kBevel[] = {0, 49, 81, 113, 145};
    const std::vector<MaskEdit*> edits = Edits();
    Label* labels[] = {Lbl_A, Lbl_B, Lbl_C, Lbl_D};
    Label* separators[] = {Label3, Lbl_Sep3, Lbl_Sep1, Lbl_Sep2};
    for (int row = 0; row < 4; ++row) {
        const bool shown = row < rows;
        labels[row]->SetVisible(shown);
        separators[row]->SetVisible(shown);
        edits[static_cast<std::size_t>(2 * row)]->SetVisible(shown);
        edits[static_cast<std::size_t>(2 * row + 1)]->SetVisible(shown);
    }
    Bevel1->SetHeight(kBevel[rows]);
    const int buttonTop = kBevel[rows] + 31;
    BtnOK->SetTop(buttonTop);
    Btn_Abbruch->SetTop(buttonTop);
    // The design size with four rows, one row of 32 pixels less for each hidden row.
    SetClientSize(ClientWidth(), kBevel[rows] + 79);
}

void TopicPointsDialog::FormCreate() {
    Form* panel = nullptr;
    const PanelRule* rule = OpenPanelRule(&panel);
    if (rule && rule->fix) {
        rule->fix();
        for (const char* name : {rule->fixedEdit, rule->moreFixedEdits[0], rule->moreFixedEdits[1]}) {
            if (!name) continue;
            if (auto* fixed = findChild<MaskEdit*>(QString::fromLatin1(name))) fixed->SetEnabled(false);
        }
    }
    SetEditMasks(Edits(), QStringLiteral("#99,999;1; "));
    const std::vector<MaskEdit*> edits = Edits();
    // Only the rows shown are written: the points of the others are not the
    // topic's and stay as they are.
    rows_ = rule ? (rule->rowsOf ? rule->rowsOf(*panel) : rule->rows) : 4;
    for (int k = 1; k <= rows_; ++k) {
        shown_.Show(edits[static_cast<std::size_t>(2 * k - 2)], PointX[k]);
        shown_.Show(edits[static_cast<std::size_t>(2 * k - 1)], PointY[k]);
    }
    AlignMaskEditNumbers(edits);
    if (rule) {
        ShowRows(rows_);
        Label* labels[] = {Lbl_A, Lbl_B, Lbl_C, Lbl_D};
        for (int row = 0; row < rows_; ++row) {
            if (rule->labels[row]) labels[row]->SetCaption(QString::fromUtf16(rule->labels[row]));
        }
    }
}

void TopicPointsDialog::BtnOKClick(QObject* Sender) {
    const std::vector<MaskEdit*> edits = Edits();
    TypedPoints typed;
    for (int k = 1; k <= 4; ++k) {
        if (k > rows_) {
            // a row not shown keeps its point
            typed.x[k] = FloatToStr(PointX[k]);
            typed.y[k] = FloatToStr(PointY[k]);
            continue;
        }
        typed.x[k] = shown_.Typed(edits[static_cast<std::size_t>(2 * k - 2)]);
        typed.y[k] = shown_.Typed(edits[static_cast<std::size_t>(2 * k - 1)]);
    }
    Form* panel = nullptr;
    const PanelRule* rule = OpenPanelRule(&panel);
    // Converted in full before anything is stored, so a text that is no
    // number changes nothing: its message shows and the dialog stays open
    // with the user's texts.
    double values[8];
    try {
        // A failed check leaves the dialog open with the user's texts, and
        // says why where the topic names the reason.
        if (rule && rule->accepts && !rule->accepts(typed, *panel)) {
            MessageBoxRequest box;
            box.Text = rule->refusal ? rule->refusal(typed, *panel) : QString();
            if (box.Text.isEmpty()) box.Text = QStringLiteral("These points do not define the figure");
            box.Type = MsgDlgType::Information;
            ShowMessageBox(box);
            return;
        }
        for (int k = 1; k <= 4; ++k) {
            values[2 * k - 2] = k > rows_ ? PointX[k] : shown_.Value(edits[static_cast<std::size_t>(2 * k - 2)]);
            values[2 * k - 1] = k > rows_ ? PointY[k] : shown_.Value(edits[static_cast<std::size_t>(2 * k - 1)]);
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        PointX[k] = values[2 * k - 2];
        PointY[k] = values[2 * k - 1];
    }
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
        PointPickers[k] = QPoint(GuardedPixel(PointX[k] / ViewScaleX + ViewOriginX),
                                 GuardedPixel(ViewOriginY - PointY[k] / ViewScaleY + 5));
    }
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    SetModalResult(mrOk);
}

void TopicPointsDialog::Ed_P1XClick(QObject* Sender) {
    SelectAllMaskEdit(Sender);
}

void TopicPointsDialog::Ed_P1XExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void TopicPointsDialog::Ed_P1XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != VK_RETURN) return;
    SelectNext(qobject_cast<QWidget*>(Sender));
    Key = 0;
}

void TopicPointsDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key == VK_ESCAPE) Close();
}

void TopicPointsDialog::FormClose(CloseAction& action) {
    action = CloseAction::Free;
}

}  // namespace kv
