// The scaling settings dialogs: which groups, choosers and swatches a topic
// gets. The rules run in a fixed order; a later rule overrides an earlier one.
#include <QTabWidget>
#include <initializer_list>

#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/Unit2.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/TextControls.h"

namespace kv {

namespace {

bool ModeIs(std::initializer_list<int> modes) {
    for (int m : modes)
        if (GraphMode == m) return true;
    return false;
}

bool Checked(const CheckBox* box) { return box && box->Checked(); }

// A representation of the defined pairs that draws points with a brush:
// button 1 (slot 31), 6 or 10 (slot 32).
bool PairsWithPointBrush(const StyleTopics& t) {
    return t.PairsRepresentation[0] || t.PairsRepresentation[5] || t.PairsRepresentation[9];
}

}  // namespace

void ScalingSettingsForm::SetFormHeight(int height) {
    formHeight_ = height;
    SetHeight(height - kFrameAllowance);
    const int top = ClientHeight() - 36;
    Btn_Ok->move(Btn_Ok->x(), top);
    Btn_Abbruch->move(Btn_Abbruch->x(), top);
    Image3->move(Image3->x(), top + 1);
}

void ScalingSettingsForm::LinesOff() {
    GroupBox5->resize(GroupBox5->width(), 0);
    // The line list itself stays: the group of height 0 hides it.
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox1, ListBox2, St_Linie, St_Farbe, St_Text}) w->hide();
}

void ScalingSettingsForm::LinesOn() {
    GroupBox5->resize(GroupBox5->width(), 161);
    ListBox1->show();
    ListBox2->show();
}

void ScalingSettingsForm::BrushRowOn() {
    GroupBox6->resize(GroupBox6->width(), 50);
    GroupBox3->move(GroupBox3->x(), 396);
    SetFormHeight(548);
}

void ScalingSettingsForm::BrushRowOff() {
    GroupBox6->resize(GroupBox6->width(), 0);
    GroupBox3->move(GroupBox3->x(), 345);
    SetFormHeight(498);
}

void ScalingSettingsForm::Compact() {
    LinesOff();
    GroupBox6->resize(GroupBox6->width(), 0);
    GroupBox3->move(GroupBox3->x(), 180);
    SetFormHeight(337);
}

void ScalingSettingsForm::BrushAtTop() {
    LinesOff();
    GroupBox6->setGeometry(GroupBox6->x(), 160, GroupBox6->width(), 50);
    GroupBox3->move(GroupBox3->x(), 237);
    SetFormHeight(394);
    ObjectBrushShown();
}

void ScalingSettingsForm::ObjectBrushShown() {
    Btn_Objekt->show();
    Pan_Objekt->show();
}

void ScalingSettingsForm::FillChooser(const QStringList& entries) {
    Btn_Fuell->move(Btn_Objekt->pos());
    Pan_Fuell->move(Pan_Objekt->pos());
    St_Fuell->move(185, St_Fuell->y());
    Cb_Color->move(240, Cb_Color->y());
    Btn_Objekt->hide();
    Pan_Objekt->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Cb_Color, Pan_Fuell, St_Fuell, Btn_Fuell}) w->show();
    for (const QString& entry : entries) Cb_Color->Items().Add(entry);
    Cb_Color->SetItemIndex(0);
    const int slot = FillSlotOfShownEntry();
    if (slot >= 0) ShowSlot(Pan_Fuell, slot);
}

void ScalingSettingsForm::ShowSlot(Panel* swatch, int slot) {
    swatch->SetFillColor(FillColours[static_cast<std::size_t>(slot)]);
    swatch->update();
}

void ScalingSettingsForm::ApplyLayoutRules() {
    const bool lin = linear_;
    const StyleTopics& t = topics_;
    // 1: topics without lines of their own to style.
    const bool formsWithoutLines = t.Integral || AuxConstructionMode || ObjectConstructionMode ||
                                   t.MeasurementSeries || t.HarmonicSynthesis || t.Taylor;
    const bool modeWithoutLines =
        GraphMode != kModeNone &&
        !ModeIs({kModeCycloids, kModeHypocycloid, kModeEpicycloid, kModeParabolaLine, kModeSineCosineParameters,
                 kModeLogarithmicFunction, kModeBinomialDistribution, kModeTriangleGraphically,
                 kModeQuadrilateralGraphically, kModeCircleLinePoint, kModeBellCurve, kModePolynomialsII,
                 kModeStarCurves, kModeCircleTangents, kModePiecewiseFunctions, kModeParabolaThreePoints});
    if (formsWithoutLines || (lin && modeWithoutLines)) Compact();
    // 2: integrals.
    if (GraphMode == kModeIntegration || t.IntegralExplicitPage) {
        LinesOn();
        ObjectBrushShown();
        BrushRowOn();
        ShowSlot(Pan_Objekt, 46);
    }
    if (lin && GraphMode == kModeStarCurves) {   // 3
        St_Text->hide();
        ListBox2->hide();
    }
    if (t.Fourier && t.Taylor) Compact();   // 4
    // 5 needs the "Multi-coloured" switch of the curve families window,
    // which that window does not have yet: it counts as unchecked.
    if (t.DefinedPairs) {   // 6
        Btn_Objekt->SetCaption(lin ? QStringLiteral("Brush color points") : QStringLiteral("Brush color of points"));
        if (PairsWithPointBrush(t)) {
            BrushAtTop();
            ShowSlot(Pan_Objekt, t.PairsRepresentation[0] ? 31 : 32);
        }
    }
    // 7, 8: the distributions' and the hypothesis test's "Contour" switch
    // does not exist yet; it counts as unchecked.
    if (t.Binomial || t.Poisson || t.Hypergeometric) {
        BrushAtTop();
        ShowSlot(Pan_Objekt, t.Binomial ? 27 : t.Poisson ? 28 : 29);
    }
    if (t.HypothesisTest) {
        BrushAtTop();
        Btn_Fuell->show();
        Pan_Fuell->show();
        ShowSlot(Pan_Objekt, 33);
        ShowSlot(Pan_Fuell, 34);
    }
    // 9 to 11: polygons and affine maps, whose fill switches count as
    // unchecked until their windows have them.
    if (t.Polygons) BrushRowOff();
    if (t.AffineMaps) BrushRowOff();
    if (lin && GraphMode == kModeCycloids) {   // 12
        ObjectBrushShown();
        BrushRowOn();
        ShowSlot(Pan_Objekt, 38);
    }
    if (lin && (GraphMode == kModeHypocycloid || GraphMode == kModeEpicycloid)) {   // 13
        BrushRowOn();
        FillChooser({QStringLiteral("Extern circle"), QStringLiteral("Intern circle")});
    }
    if (lin && GraphMode == kModeAffineMaps) {   // 16
        LinesOn();
        BrushRowOn();
        FillChooser({QStringLiteral("Origin"), QStringLiteral("Transf. object")});
    }
    if (lin && GraphMode == kModePlaneMotions) {   // 17
        GroupBox5->resize(GroupBox5->width(), 161);
        ListBox1->show();
        BrushRowOn();
        FillChooser({QStringLiteral("Origin"), QStringLiteral("Map ")});
    }
    // 18: topics with a filled figure.
    const bool distributionMode = ModeIs({kModeBinomialDistribution, kModePoissonDistribution,
                                          kModeHypergeometricDistribution, kModeNormalDistribution});
    const bool pairsWithoutKind = t.DefinedPairs && !PairsWithPointBrush(t);
    const bool objectBrush = t.GeneralTriangle || t.RightTriangle || t.EllipsePolygon || t.CircleSection ||
                             t.Quadrilaterals || (t.IntegrationMethods && !t.Integral) || ConicSectionMode ||
                             PyramidSectionMode || t.CircleLinePoint || t.DirectionFields || t.MeasuredValues ||
                             t.Regression || distributionMode || pairsWithoutKind;
    if (!objectBrush) return ApplyListRules();
    ObjectBrushShown();
    BrushRowOn();
    if (t.DefinedPairs) ShowSlot(Pan_Objekt, 31);   // 18a
    if (t.Binomial || GraphMode == kModeBinomialDistribution) ShowSlot(Pan_Objekt, 27);   // 18b
    if (t.Poisson || GraphMode == kModePoissonDistribution) ShowSlot(Pan_Objekt, 28);
    if (t.Hypergeometric || GraphMode == kModeHypergeometricDistribution) ShowSlot(Pan_Objekt, 29);
    if (t.Regression) ShowSlot(Pan_Objekt, 30);   // 18d
    if (t.MeasuredValues) ShowSlot(Pan_Objekt, 26);
    if (!lin && t.CircleLinePoint) BrushRowOff();
    if (t.DirectionFields) {   // 18e
        St_Text->hide();
        BrushRowOff();
    }
    if (lin && t.CircleLinePoint && GraphMode == kModeNone) BrushRowOff();   // 18f
    if (lin && t.CircleLinePoint && GraphMode == kModeCircleLinePoint) {
        if (!t.CirclesFilled) BrushRowOff();
        else if (t.TwoCirclesChosen) FillChooser({QStringLiteral("1st circle"), QStringLiteral("2nd circle")});
        else ShowSlot(Pan_Objekt, 44);
    }
    if (t.GeneralTriangle) t.GeneralTriangleFilled ? ShowSlot(Pan_Objekt, 0) : BrushRowOff();   // 18h
    if (ConicSectionMode || PyramidSectionMode) {   // 18i
        const bool filled = Form2 && Checked(Form2->Chb_Fuell);
        filled ? ShowSlot(Pan_Objekt, ConicSectionMode ? 24 : 25) : BrushRowOff();
    }
    if (t.RightTriangle) t.RightTriangleFilled ? ShowSlot(Pan_Objekt, 1) : BrushRowOff();   // 18j
    if (lin && distributionMode) LinesOn();   // 18k
    if (lin && GraphMode == kModeNormalDistribution) {   // 18l
        LinesOn();
        BrushRowOff();
    }
    if (lin && GraphMode == kModeCircleTangents) {   // 18m
        LinesOn();
        ObjectBrushShown();
        BrushRowOn();
        ShowSlot(Pan_Objekt, 45);
    }
    if (t.EllipsePolygon) {   // 18o
        if (t.EllipseChosen) t.EllipseFilled ? ShowSlot(Pan_Objekt, 2) : BrushRowOff();
        if (t.PolygonChosen) t.PolygonFilled ? ShowSlot(Pan_Objekt, 3) : BrushRowOff();
    }
    // 18p: the fill switches of these two windows are not built yet.
    if (t.CircleSection || t.Quadrilaterals) BrushRowOff();
    if (t.IntegrationMethods) ShowSlot(Pan_Objekt, 35);   // 18q
    if (t.CircleAngles) BrushRowOff();
    if (!lin && GraphMode == kModeNormalDistribution) {   // 18l of the non-linear dialog
        LinesOn();
        BrushRowOff();
    }
    ApplyListRules();
}

void ScalingSettingsForm::ApplyListRules() {
    const StyleTopics& t = topics_;
    if (t.CurveFamily) {   // 19: "Multi-coloured" counts as unchecked
        ListBox1->show();
        St_Farbe->show();
    }
    if (t.Sequences || t.Sums || t.Series) {   // 20
        ListBox2->hide();
        St_Text->hide();
    }
}

}  // namespace kv
