// "Conic sections in axis-parallel position": the page layouts of the input
// group and the page change.
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "topics/conics/ConicWindowParts.h"
#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {

// Lays the input group out afresh for the active page. The same labels and edits serve all the
// layouts, so everything in the group's equation is hidden first and each branch then rewrites the
// captions of the controls it places. A control left out of a branch, such as Ed_A on the explicit
// parabola page, simply stays hidden. Masks come before texts, and texts before alignment.
void AxisParallelConicWindow::LayOutPage() {
    const QWidget* page = PageControl1->ActivePage();
    std::vector<QWidget*> inputs{Lbl_Klamm1, Lbl_X,  Lbl_Minus1, Lbl_Klamm2, Lbl_X2, Lbl_Add,  Lbl_Klamm3,
                                 Lbl_Y,      Lbl_Minus2, Lbl_Klamm4, Lbl_Y2, Lbl_Gleich, Ed_A, Ed_B,
                                 Ed_Zahl,    Ed_C,   Ed_D,   Image4,     Image16, Rb_Parab1, Rb_Parab2};
    SetControlsVisible(false, inputs);
    // The sheets pair up by kind, not by neighbouring number: 1 and 3 are hyperbolas, 2 and 4
    // ellipses. Parabola is whatever remains, so it covers TabSheet5 and TabSheet6, and would also
    // catch a sheet added later.
    const bool hyperbola = page == TabSheet1 || page == TabSheet3;
    const bool ellipse = page == TabSheet2 || page == TabSheet4;
    const bool parabola = !hyperbola && !ellipse;
    // True only for the two central conics. The explicit parabola has a row of its own and is
    // picked out by the TabSheet5 branch.
    const bool explicitForm = page == TabSheet1 || page == TabSheet2;
    Lbl_Darstell->SetCaption(hyperbola ? QStringLiteral("Hyperbola")
                             : ellipse ? QStringLiteral("Ellipse")
                                       : QStringLiteral("Parabola"));
    if (explicitForm) {
        SetEditMasks({Ed_A, Ed_B}, QStringLiteral("99999,999;1; "));
        // The centre coordinates get a mask with a leading #, which in this mask notation also
        // admits a sign; the masks of Ed_A, Ed_B and Ed_Zahl here take digits only.
        SetEditMasks({Ed_C, Ed_D}, QStringLiteral("#9999,999;1; "));
        SetEditMasks({Ed_Zahl}, QStringLiteral("9999,999;1; "));
        // (X - c)^2 over A, -/+, (Y - d)^2 over B, = Z
        PlaceConicRow(10, 22, {{Lbl_Klamm1, QStringLiteral("(")}, {Lbl_X, QStringLiteral("X")},
                          {Lbl_Minus1, QStringLiteral("-")}, {Ed_C, {}}, {Lbl_Klamm2, QStringLiteral(")")},
                          {Lbl_X2, QStringLiteral("2"), 6}});
        PlaceConicRow(250, 22, {{Lbl_Klamm3, QStringLiteral("(")}, {Lbl_Y, QStringLiteral("Y")},
                           {Lbl_Minus2, QStringLiteral("-")}, {Ed_D, {}}, {Lbl_Klamm4, QStringLiteral(")")},
                           {Lbl_Y2, QStringLiteral("2"), 6}});
        // Each bar lies at y = 50, between the numerator row at 22 and the denominator at 62, and
        // starts at the x of its numerator (10 and 250).
        Image4->setGeometry(10, 50, 150, 6);
        Image16->setGeometry(250, 50, 150, 6);
        Image4->setVisible(true);
        Image16->setVisible(true);
        PlaceConicRow(50, 62, {{Ed_A, {}}});
        PlaceConicRow(290, 62, {{Ed_B, {}}});
        // The sign between the two fractions is the one thing in this branch that depends on the
        // kind of conic.
        PlaceConicRow(200, 46, {{Lbl_Add, hyperbola ? QStringLiteral("-") : QStringLiteral("+")}});
        PlaceConicRow(420, 46, {{Lbl_Gleich, QStringLiteral("=")}});
        Ed_Zahl->move(410, 74);
        Ed_Zahl->setVisible(true);
    } else if (page == TabSheet5) {
        // Ed_C still belongs to X and Ed_D to Y, as on the other pages. Because the Y bracket
        // comes first here, Lbl_Minus1 and the first pair of brackets now surround Ed_D instead of
        // Ed_C.
        SetEditMasks({Ed_A, Ed_B, Ed_C, Ed_D}, QStringLiteral("#99999,999;1; "));
        SetEditMasks({Ed_Zahl}, QStringLiteral("#9999,999;1; "));
        // (Y - c)^2 = 2*p*(X - d), as the page reads
        PlaceConicRow(10, 40, {{Lbl_Klamm1, QStringLiteral("(")}, {Lbl_Y, QStringLiteral("Y")},
                          {Lbl_Minus1, QStringLiteral("-")}, {Ed_D, {}}, {Lbl_Klamm2, QStringLiteral(")")},
                          {Lbl_Y2, QStringLiteral("2"), 6}, {Lbl_Gleich, QStringLiteral("= 2*")}, {Ed_Zahl, {}},
                          {Lbl_Klamm3, QStringLiteral("*(")}, {Lbl_X, QStringLiteral("X")},
                          {Lbl_Minus2, QStringLiteral("-")}, {Ed_C, {}}, {Lbl_Klamm4, QStringLiteral(")")}});
    } else {
        SetEditMasks({Ed_A, Ed_B, Ed_C, Ed_D}, QStringLiteral("#9999,999;1; "));
        SetEditMasks({Ed_Zahl}, QStringLiteral("9999,999;1; "));
        // In the parameter forms Lbl_Gleich serves as the plus sign of the Y row and Lbl_X2 and
        // Lbl_Y2 carry the function of K. Ed_Zahl has no place in them and stays hidden.
        if (hyperbola) {
            PlaceConicRow(10, 28, {{Lbl_X, QStringLiteral("X = +/-")}, {Ed_A, {}}, {Lbl_X2, QStringLiteral("* COSH(K)")},
                              {Lbl_Add, QStringLiteral("+")}, {Ed_C, {}}});
            PlaceConicRow(10, 62, {{Lbl_Y, QStringLiteral("Y = ")}, {Ed_B, {}}, {Lbl_Y2, QStringLiteral("* SINH(K)")},
                              {Lbl_Gleich, QStringLiteral("+")}, {Ed_D, {}}});
        } else if (ellipse) {
            PlaceConicRow(10, 28, {{Lbl_X, QStringLiteral("X = ")}, {Ed_A, {}}, {Lbl_X2, QStringLiteral("* COS(K)")},
                              {Lbl_Add, QStringLiteral("+")}, {Ed_C, {}}});
            PlaceConicRow(10, 62, {{Lbl_Y, QStringLiteral("Y = ")}, {Ed_B, {}}, {Lbl_Y2, QStringLiteral("* SIN(K)")},
                              {Lbl_Gleich, QStringLiteral("+")}, {Ed_D, {}}});
        } else {
            // The sign of K^2 comes from the radio buttons, so their state must be settled before
            // the layout runs. Ed_A is not used on this page.
            PlaceConicRow(10, 28, {{Lbl_X, Rb_Parab2->Checked() ? QStringLiteral("X = -K^2") : QStringLiteral("X = K^2")},
                              {Lbl_Add, QStringLiteral("+")}, {Ed_C, {}}});
            PlaceConicRow(10, 62, {{Lbl_Y, QStringLiteral("Y = ")}, {Ed_B, {}}, {Lbl_Y2, QStringLiteral("*K")},
                              {Lbl_Gleich, QStringLiteral("+")}, {Ed_D, {}}});
            Rb_Parab1->SetCaption(QStringLiteral("X = K^2+c ; Y = t*K+d"));
            Rb_Parab2->SetCaption(QStringLiteral("X = -K^2+c ; Y = t*K+d"));
            Rb_Parab1->setGeometry(330, 30, 160, 20);
            Rb_Parab2->setGeometry(330, 60, 160, 20);
            SetControlsVisible(true, {Rb_Parab1, Rb_Parab2});
        }
    }
    // Zeroing follows the masks set above and discards whatever was typed on the previous page.
    // Ed_P1X is not in the list, so the analysis position survives a page change.
    for (MaskEdit* edit : {Ed_A, Ed_B, Ed_Zahl, Ed_C, Ed_D}) edit->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers({Ed_A, Ed_B, Ed_Zahl, Ed_C, Ed_D});
    SetControlsVisible(!parabola, {Label10, Label16, Label17, Label19, Label20});
    Lbl_Asympt->setVisible(hyperbola);
    // The analysis of an ellipse ends with its area and perimeter.
    SetControlsVisible(ellipse, {Label32, Label33});
    SetControlsVisible(hyperbola, {Chb_Asypmptoten, Image3});
    // With the captions above hidden for a parabola, the parameter row moves from y = 80 up to y =
    // 32. Only the height changes; each label keeps its own x.
    const int paramTop = parabola ? 32 : 80;
    Label18->move(Label18->x(), paramTop);
    Lbl_Param->move(Lbl_Param->x(), paramTop);
    Label18->setVisible(true);
}

// Drops the results of the page being left and then lays out the new one. LayOutPage has to come
// last: it shows Label32 and Label33 again for an ellipse after they were hidden here, and it
// reads the radio buttons reset just before it.
void AxisParallelConicWindow::PageControl1Change(QObject* Sender) {
    (void)Sender;
    // A hidden window is left untouched, so code that turns its page has to call LayOutPage
    // itself, as FormCreate does.
    if (!isVisible()) return;
    if (Pan_oben->isEnabled()) Pan_oben->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> values{Lbl_Ellipse, Lbl_Halb_a, Lbl_Halb_b, Lbl_Param, Lbl_Exz, Lbl_Num_Exz,
                                 Lbl_Asympt_1, Lbl_Asympt_2};
    SetControlsVisible(false, values);
    std::vector<QWidget*> analysis(Values.begin(), Values.end());
    analysis.insert(analysis.end(), {Lbl_Punkt1, Lbl_Punkt2, Label32, Label33});
    SetControlsVisible(false, analysis);
    Label50->setVisible(true);
    // Lbl_Ellipse is hidden with the others but not cleared, because its text is a fixed range of
    // k and not a result.
    ClearFields(this, {Lbl_Halb_a, Lbl_Halb_b, Lbl_Param, Lbl_Exz, Lbl_Num_Exz, Lbl_Asympt_1, Lbl_Asympt_2});
    Rb_Parab1->SetChecked(true);
    LayOutPage();
}

// Serves both radio buttons. It changes the caption in place instead of calling LayOutPage, which
// would set the entered numbers back to 0. On the other pages Lbl_X holds different text, hence
// the check for TabSheet6.
void AxisParallelConicWindow::Rb_Parab1Click(QObject* Sender) {
    (void)Sender;
    if (PageControl1->ActivePage() != TabSheet6) return;
    Lbl_X->SetCaption(Rb_Parab2->Checked() ? QStringLiteral("X = -K^2") : QStringLiteral("X = K^2"));
}

}  // namespace kv
