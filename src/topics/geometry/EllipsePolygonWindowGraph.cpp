// "Ellipse - Regular polygon": "&Delete", the hand-off of the ellipse or the
// polygon to the graph window, the six examples, and the figure as the graph
// window's painter reads it.
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/EllipsePolygonFigure.h"
#include "topics/geometry/EllipsePolygonWindow.h"

namespace kv {

namespace {

// A failed conversion is stored as its message instead of being thrown, so taking the snapshot
// never stops on half-typed input. A null edit is read as an empty text.
TypedNumber ReadTyped(const MaskEdit* edit) {
    TypedNumber number;
    try {
        number.Value = StrToFloat(Trim(edit ? edit->Text() : QString()));
    } catch (const ConvertError& e) {
        number.Error = e.Message();
    }
    return number;
}

}  // namespace

// The stored conversion error surfaces here, when a caller first asks for the number. A caller
// that never uses a half axis is therefore not disturbed by bad text in its edit.
long double TypedNumber::Get() const {
    if (!Error.isEmpty()) throw ConvertError(Error);
    return Value;
}

// Snapshot of the inputs as they stand at the call. Without a window the default figure is
// returned, and Open is set only past that check, so callers can test it first.
EllipsePolygonFigure CurrentEllipsePolygonFigure() {
    EllipsePolygonFigure figure;
    if (!gEllipsePolygonWindow) return figure;
    const EllipsePolygonWindow& f = *gEllipsePolygonWindow;
    figure.Open = true;
    figure.HalfAxisA = ReadTyped(f.Ed_Halb_A);
    figure.HalfAxisB = ReadTyped(f.Ed_Halb_B);
    figure.EllipseFilled = f.Chb_Color && f.Chb_Color->Checked();
    figure.PolygonFilled = f.Chb_Fuell && f.Chb_Fuell->Checked();
    figure.PolygonEdits = f.Ed_Ecken_n && f.Ed_Ru;
    if (figure.PolygonEdits) {
        long double corners = 0, radius = 0;
        // The && stops at the first failure: if the corner count cannot be read, the radius is not
        // parsed and stays 0. Corners and Radius are meaningful only while PolygonValid is true.
        figure.PolygonValid = TryStrToFloat(Trim(f.Ed_Ecken_n->Text()), corners) &&
                              TryStrToFloat(Trim(f.Ed_Ru->Text()), radius);
        figure.Corners = static_cast<double>(corners);
        figure.Radius = static_cast<double>(radius);
    }
    return figure;
}

namespace {

QString TextOf(const MaskEdit* edit) {
    return edit ? edit->Text() : QString();
}

QString TextOf(const Label* label) {
    return label ? label->Caption() : QString();
}

bool IsChecked(const CheckBox* box) {
    return box && box->Checked();
}

}  // namespace

// The legend gets the texts exactly as the window displays them, with no parsing or recalculation.
// Which figure is shown comes from the two global graph flags, not from the radio buttons.
EllipsePolygonLegendValues CurrentEllipsePolygonLegendValues() {
    EllipsePolygonLegendValues v;
    if (!gEllipsePolygonWindow) return v;
    const EllipsePolygonWindow& f = *gEllipsePolygonWindow;
    v.Open = true;
    v.EllipseShown = EllipseGraph != 0;
    v.PolygonShown = RegularPolygonGraph != 0;
    v.EllipseValues = IsChecked(f.Chb_Werte);
    v.PolygonValues = IsChecked(f.Chb_Werte_Vieleck);
    v.Circles = IsChecked(f.Chb_Alles);
    v.EllipseFilled = IsChecked(f.Chb_Color);
    v.PolygonFilled = IsChecked(f.Chb_Fuell);
    v.HalfAxisA = TextOf(f.Ed_Halb_A);
    v.HalfAxisB = TextOf(f.Ed_Halb_B);
    v.LinearEccentricity = TextOf(f.Ed_Lin_Exz);
    v.NumericalEccentricity = TextOf(f.Ed_Num_Exz);
    v.EllipseArea = TextOf(f.Ed_Flaeche_Ellipse);
    v.HalfParameter = TextOf(f.Ed_HalbParam);
    v.EllipsePerimeter = TextOf(f.Lbl_Umfang_Ellipse);
    v.Corners = TextOf(f.Ed_Ecken_n);
    v.Circumradius = TextOf(f.Ed_Ru);
    v.Inradius = TextOf(f.Lbl_ri);
    v.InteriorAngle = TextOf(f.Lbl_Zentri);
    v.PolygonArea = TextOf(f.Lbl_Flaeche);
    v.AngleSum = TextOf(f.LbL_Innenwinkelsumme);
    v.Diagonals = TextOf(f.Lbl_Diag_Zahl);
    v.PolygonPerimeter = TextOf(f.Lbl_Umfang);
    return v;
}

// Also the first step of the examples, which fill in their inputs afterwards; calling it later
// would wipe them.
void EllipsePolygonWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    ClearFields(this, {Ed_Halb_A, Ed_Halb_B, Ed_Lin_Exz, Ed_Num_Exz, Ed_Flaeche_Ellipse, Ed_HalbParam, Ed_Ru,
                       Ed_Ecken_n});
    SetEditMasks(RealignedEdits(), QString());   // the cleared fields end empty, not as the masks' blanks
    ClearEllipsePolygonResults();
    Btn_Graph->SetEnabled(false);
    EllipsePolygonValid = 0;
}

// The flag is raised before the calculation and tested after it, so a refused calculation leaves
// the graph window unopened. The calculation handlers are called directly, which recalculates from
// the current edits on every press.
void EllipsePolygonWindow::Btn_GraphClick(QObject* Sender) {
    EllipsePolygonValid = 1;
    SetLinearScalingForGraph();
    if (Rb_Ellipse->Checked()) {
        Btn_EllipseClick(Sender);
        if (EllipsePolygonValid == 1) ShowFigureInGraphWindow(EllipseGraph, {QStringLiteral("0")});
    }
    if (Rb_N_Eck->Checked()) {
        SetLinearScalingForGraph();
        Btn_VieleckClick(Sender);
        // Set before the figure is handed over, so that the flag and the item list below agree
        // about the circles.
        PolygonCirclesShown = Chb_Alles->Checked() ? 1 : 0;
        if (EllipsePolygonValid == 1) {
            // Item 0 is the ellipse, 1 the polygon and 2 its circles. With the circles checked the
            // list is "1", "2", otherwise just "1".
            QStringList items{QStringLiteral("1")};
            if (Chb_Alles->Checked()) items.append(QStringLiteral("2"));
            ShowFigureInGraphWindow(RegularPolygonGraph, items);
        }
        Ed_Ecken_n->SetFocus();
    }
    // The flag holds only within this call; the next press has to earn it again.
    EllipsePolygonValid = 0;
}

// --- examples --------------------------------------------------------------------------

void EllipsePolygonWindow::Beispiel1Click(QObject* Sender) {
    Rb_Ellipse->SetChecked(true);
    Btn_LoeschenClick(Sender);
    Ed_Halb_A->SetText(QStringLiteral("8"));
    Ed_Halb_B->SetText(QStringLiteral("3"));
    Btn_EllipseClick(Sender);
    FocusTopPanel();
}

// Order matters: the side is selected first because Graph follows the radio buttons, the old
// inputs are cleared before the new ones are set, and the topic's style is restored only after the
// graph has been requested.
void EllipsePolygonWindow::RunGraphExample(QObject* Sender, const GraphExample& example) {
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    GraphShowText = example.showText ? 1 : 0;
    (example.ellipse ? Chb_Werte : Chb_Werte_Vieleck)->SetChecked(example.values);
    (example.ellipse ? Rb_Ellipse : Rb_N_Eck)->SetChecked(true);
    (example.ellipse ? Chb_Color : Chb_Fuell)->SetChecked(example.fill);
    Btn_LoeschenClick(Sender);
    if (!example.ellipse) Chb_Alles->SetChecked(example.circles);
    QString second = QString::fromLatin1(example.second);
    // The edits are parsed with the current decimal sign, so "4.5" becomes "4,5" where a comma is
    // in use. Only the second value is converted; the first must be a whole number.
    if (DecimalComma) second.replace(u'.', u',');
    (example.ellipse ? Ed_Halb_A : Ed_Ecken_n)->SetText(QString::fromLatin1(example.first));
    (example.ellipse ? Ed_Halb_B : Ed_Ru)->SetText(second);
    Btn_GraphClick(Sender);
    FocusTopPanel();
    RestoreTopicStyle();
}

void EllipsePolygonWindow::Beispiel3Click(QObject* Sender) {
    RunGraphExample(Sender, {true, true, true, true, false, "10", "5"});
}

void EllipsePolygonWindow::Beispiel2Ellipsegraphisch1Click(QObject* Sender) {
    RunGraphExample(Sender, {true, false, false, false, false, "12", "4.5"});
}

// With n = 5 and R = 5 the side is 10 sin 36°, about 5.878, the inradius about 4.045, the angle
// sum 540° and the number of diagonals 5.
void EllipsePolygonWindow::Beispiel2Click(QObject* Sender) {
    Rb_N_Eck->SetChecked(true);
    Btn_LoeschenClick(Sender);
    Ed_Ecken_n->SetText(QStringLiteral("5"));
    Ed_Ru->SetText(QStringLiteral("5"));
    Btn_VieleckClick(Sender);
    FocusTopPanel();
}

void EllipsePolygonWindow::Beispiel4Click(QObject* Sender) {
    RunGraphExample(Sender, {false, true, true, true, true, "8", "5"});
}

// The circles are off here, so only item "1" is handed over, unlike the octagon example above,
// which passes "1" and "2".
void EllipsePolygonWindow::Beispiel2Vieleckgraphisch1Click(QObject* Sender) {
    RunGraphExample(Sender, {false, true, false, false, false, "10", "7"});
}

}  // namespace kv
