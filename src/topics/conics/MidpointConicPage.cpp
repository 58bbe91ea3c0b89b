// "Conic sections with midpoint formula": the page layouts of the input
// group, the page change and the parabola's orientation.
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/GraphState.h"
#include "topics/conics/MidpointConicWindow.h"

namespace kv {

namespace {

struct Placed {
    QWidget* Widget;
    int Left, Top;
    const char16_t* Text = nullptr;   // a caption's text; null for an edit or picture
};

// Moves each widget within its parent and makes it visible, so listing a widget here is also what
// shows it. Text is applied to labels only, and the label is then resized to fit the new caption.
void Place(std::initializer_list<Placed> items) {
    for (const Placed& p : items) {
        if (auto* label = qobject_cast<Label*>(p.Widget); label && p.Text) {
            label->SetCaption(QString::fromUtf16(p.Text));
            label->adjustSize();
        }
        p.Widget->move(p.Left, p.Top);
        p.Widget->setVisible(true);
    }
}

}  // namespace

// Rebuilds the input group for the active page: hide everything that depends on the page, show
// what this page needs, then reset the numbers and result rows. It reads the checked orientation
// button through RelabelParabola, so that button must be settled before the call.
void MidpointConicWindow::LayOutPage() {
    const QWidget* page = PageControl1->ActivePage();
    // The branches below only show widgets. Without this step, controls of the previous page would
    // remain on top of the new layout.
    SetControlsVisible(false, {Lbl_X, Lbl_X2, Lbl_Add, Lbl_Y, Lbl_Y2, Lbl_Gleich, Lbl_Ellipse, Ed_A, Ed_B, Ed_Zahl,
                               Image4, Image16, Rb_Parab1, Rb_Parab2, Rb_Parab3, Rb_Parab4});
    // Parabola is whatever is neither hyperbola nor ellipse, so a page unknown to both tests is
    // treated as a parabola page.
    const bool hyperbola = HyperbolaPage(), ellipse = EllipsePage(), parabola = !hyperbola && !ellipse;
    GroupBox2->SetCaption(parabola ? QStringLiteral("Inputs - Vertex equation")
                                   : QStringLiteral("Inputs - Midpoint formula"));
    Lbl_Darstell->SetCaption(hyperbola ? QStringLiteral("Hyperbola")
                             : ellipse ? QStringLiteral("Ellipse")
                                       : QStringLiteral("Parabola"));
    if (page == TabSheet1 || page == TabSheet2) {
        SetEditMasks({Ed_A, Ed_B}, QStringLiteral("99999,999;1; "));
        SetEditMasks({Ed_Zahl}, QStringLiteral("9999,999;1; "));
        // X^2 over A, -/+, Y^2 over B, = Z
        Place({{Lbl_X, 48, 24, u"X"}, {Lbl_X2, 64, 16, u"2"}, {Lbl_Y, 184, 24, u"Y"}, {Lbl_Y2, 200, 16, u"2"},
               {Image4, 16, 52}, {Image16, 152, 52}, {Ed_A, 24, 64}, {Ed_B, 160, 64},
               {Lbl_Add, 124, 46, hyperbola ? u"-" : u"+"}, {Lbl_Gleich, 256, 46, u"="}, {Ed_Zahl, 280, 44}});
    } else if (page == TabSheet3 || page == TabSheet4) {
        // The leading # in the mask leaves room for a sign, so the factors A and B can be negative
        // here, unlike the denominators on the first two pages.
        SetEditMasks({Ed_A, Ed_B}, QStringLiteral("#9999,999;1; "));
        SetEditMasks({Ed_Zahl}, QStringLiteral("9999,999;1; "));
        // COSH(K) is never below 1, so a single sign would describe only one branch of the
        // hyperbola; +/- covers both. The ellipse needs no such sign because COS(K) takes both
        // signs itself.
        if (hyperbola)
            Place({{Lbl_X, 28, 31, u"X = +/-"}, {Ed_A, 75, 29}, {Lbl_X2, 154, 31, u"* COSH(K)"},
                   {Lbl_Y, 28, 61, u"Y = "}, {Ed_B, 75, 58}, {Lbl_Y2, 154, 61, u"* SINH(K)"}});
        else
            Place({{Lbl_X, 28, 31, u"X = "}, {Ed_A, 65, 29}, {Lbl_X2, 144, 31, u"* COS(K)"}, {Lbl_Y, 28, 61, u"Y = "},
                   {Ed_B, 65, 59}, {Lbl_Y2, 144, 61, u"* SIN(K)"}});
    } else if (page == TabSheet5) {
        SetEditMasks({Ed_A, Ed_B}, QStringLiteral("99999,999;1; "));
        SetEditMasks({Ed_Zahl}, QStringLiteral("#9999,999;1; "));
        const std::pair<RadioButton*, const char16_t*> buttons[] = {
            {Rb_Parab1, u"Y^2 = 2*p*X"}, {Rb_Parab2, u"Y^2 = -2*p*X"}, {Rb_Parab3, u"X^2 = 2*p*Y"},
            {Rb_Parab4, u"X^2 = -2*p*Y"}};
        for (const auto& [rb, text] : buttons) rb->SetCaption(QString::fromUtf16(text));
        Place({{Ed_Zahl, 80, 42}});
        // All four captions are set, but at most buttons 1 and 3 appear on this page, and only in
        // variant 0. The signed mask of Ed_Zahl still allows a negative number.
        if (ConicSectionVariant == 0) SetControlsVisible(true, {Rb_Parab1, Rb_Parab3});
    } else {
        SetEditMasks({Ed_A, Ed_B}, QStringLiteral("#9999,999;1; "));
        SetEditMasks({Ed_Zahl}, QStringLiteral("9999,999;1; "));
        const std::pair<RadioButton*, const char16_t*> buttons[] = {
            {Rb_Parab1, u"X = K^2 ; Y = t*K"}, {Rb_Parab2, u"X = -K^2 ; Y = t*K"}, {Rb_Parab3, u"X = t*K ; Y = K^2"},
            {Rb_Parab4, u"X = t*K ; Y = -K^2"}};
        for (const auto& [rb, text] : buttons) rb->SetCaption(QString::fromUtf16(text));
        SetControlsVisible(true, {Rb_Parab1, Rb_Parab2});
        if (ConicSectionVariant == 0) SetControlsVisible(true, {Rb_Parab3, Rb_Parab4});
    }
    // Parabola pages get their equation labels here, and TabSheet6 its only edit field, Ed_B. It
    // has to run after the hiding at the top, which would otherwise remove them again.
    if (parabola) RelabelParabola();
    // Numbers typed on the previous page are dropped. The zeros are written after the masks, so
    // they are entered under the format of the new page.
    for (MaskEdit* edit : {Ed_A, Ed_B, Ed_Zahl}) edit->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers({Ed_A, Ed_B, Ed_Zahl});
    SetControlsVisible(false, {Lbl_Halb_a, Lbl_Halb_b, Lbl_Param, Lbl_Exz, Lbl_Num_Exz, Lbl_Asympt_1, Lbl_Asympt_2});
    SetControlsVisible(!parabola, {Label10, Label16, Label17, Label19, Label20});
    SetControlsVisible(hyperbola, {Lbl_Asympt, Chb_Asypmptoten, Image3});
    SetControlsVisible(false, {Value(46), Value(47)});
    SetControlsVisible(ellipse && ConicSectionVariant == 1, {Label32, Label33});
    // The rows above the parameter are hidden for a parabola, so its row moves up from 80 to 32;
    // the horizontal position is kept.
    const int paramTop = parabola ? 32 : 80;
    Label18->move(Label18->x(), paramTop);
    Lbl_Param->move(Lbl_Param->x(), paramTop);
}

void MidpointConicWindow::PageControl1Change(QObject* Sender) {
    (void)Sender;
    // The mouse-driven topics change the page of the hidden window: nothing else changes.
    if (!isVisible()) return;
    if (Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
    // The fixed result labels and every entry of Values are hidden together, so no result of the
    // previous page stays beside the new equation.
    std::vector<QWidget*> hidden{Lbl_Ellipse,  Lbl_Halb_a, Lbl_Halb_b, Lbl_Param, Lbl_Exz, Lbl_Num_Exz,
                                 Lbl_Asympt_1, Lbl_Asympt_2, Lbl_Punkt1, Lbl_Punkt2, Label32,  Label33};
    hidden.insert(hidden.end(), Values.begin(), Values.end());
    SetControlsVisible(false, hidden);
    if (ConicSectionVariant == 1) Label50->setVisible(true);
    ClearFields(this, {Lbl_Halb_a, Lbl_Halb_b, Lbl_Param, Lbl_Exz, Lbl_Num_Exz, Lbl_Asympt_1, Lbl_Asympt_2,
                       Lbl_Schnittp_1, Lbl_Schnittp_2});
    // Must precede LayOutPage, since RelabelParabola picks the equation text from the checked
    // button.
    Rb_Parab1->SetChecked(true);
    LayOutPage();
}

void MidpointConicWindow::RelabelParabola() {
    const QWidget* page = PageControl1->ActivePage();
    // Button 1 is the fallback and also applies when none is checked. Values 1 and 2 open along
    // the X axis, 3 and 4 along the Y axis.
    const int which = Rb_Parab2->Checked() ? 2 : Rb_Parab3->Checked() ? 3 : Rb_Parab4->Checked() ? 4 : 1;
    // The pieces form one equation around Ed_Zahl. For which = 4 they read "X = -2", a raised "2"
    // after the X, "*", the edit field and "*Y", that is X^2 = -2 * number * Y.
    if (page == TabSheet5) {
        static const char16_t* const kFirst[4] = {u"Y = 2", u"Y = -2", u"X = 2", u"X = -2"};
        Place({{Lbl_X, 28, 44, kFirst[which - 1]}, {Lbl_Y, 38, 34, u"2"}, {Lbl_X2, 68, 47, u"*"},
               {Lbl_Y2, 156, 44, which <= 2 ? u"*X" : u"*Y"}});
    } else if (page == TabSheet6) {
        // Label names do not match their text here: Lbl_Y carries the X row at the top and Lbl_X
        // the Y row below. Ed_B and "*K" sit in the row of the linear coordinate, so they move
        // from the lower row to the upper one when the parabola turns vertical.
        if (which <= 2)
            Place({{Lbl_X, 28, 62, u"Y = "}, {Lbl_Y, 28, 25, which == 1 ? u"X = K^2" : u"X = -K^2"},
                   {Lbl_Y2, 130, 62, u"*K"}, {Ed_B, 59, 58}});
        else
            Place({{Lbl_Y, 28, 25, u"X = "}, {Lbl_X, 28, 62, which == 3 ? u"Y = K^2" : u"Y = -K^2"},
                   {Lbl_Y2, 130, 25, u"*K"}, {Ed_B, 59, 25}});
    }
}

// The others are unchecked before relabelling because RelabelParabola tests button 2 before 3 and
// 4: with 2 still checked, a click on 3 would keep the old equation. The typed number survives a
// change of orientation, unlike a page change.
void MidpointConicWindow::Rb_ParabClick(QObject* Sender) {
    // The four orientations are one choice.
    for (RadioButton* rb : {Rb_Parab1, Rb_Parab2, Rb_Parab3, Rb_Parab4})
        if (rb != Sender && rb->Checked()) rb->SetChecked(false);
    const QWidget* page = PageControl1->ActivePage();
    if (page == TabSheet5 || page == TabSheet6) RelabelParabola();
}

}  // namespace kv
