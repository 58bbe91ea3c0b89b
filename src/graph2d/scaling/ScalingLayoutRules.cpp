// The scaling settings dialogs: which groups, choosers and swatches a topic
// gets. The rules run in a fixed order; a later rule overrides an earlier one.
#include <QTabWidget>
#include <initializer_list>

#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/TopicForms.h"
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
bool Checked(const RadioButton* button) { return button && button->Checked(); }

// "Integrals" with its first page ("Functions in explicit form") active.
bool IntegralsExplicitPage() {
    return Form108 && Form108->PageControl1 && Form108->PageControl1->currentIndex() == 0;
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
    // 1: topics without lines of their own to style.
    const bool formsWithoutLines = Form108 || AuxConstructionMode || ObjectConstructionMode || Form179 || Form241 ||
                                   Form240;
    const bool modeWithoutLines =
        GraphMode != kModeNone &&
        !ModeIs({kModeCycloids, kModeHypocycloid, kModeEpicycloid, kModeParabolaLine, kModeSineCosineParameters,
                 kModeLogarithmicFunction, kModeBinomialDistribution, kModeTriangleGraphically,
                 kModeQuadrilateralGraphically, kModeCircleLinePoint, kModeBellCurve, kModePolynomialsII,
                 kModeStarCurves, kModeCircleTangents, kModePiecewiseFunctions, kModeParabolaThreePoints});
    if (formsWithoutLines || (lin && modeWithoutLines)) Compact();
    // 2: integrals.
    if (GraphMode == kModeIntegration || IntegralsExplicitPage()) {
        LinesOn();
        ObjectBrushShown();
        BrushRowOn();
        ShowSlot(Pan_Objekt, 46);
    }
    if (lin && GraphMode == kModeStarCurves) {   // 3
        St_Text->hide();
        ListBox2->hide();
    }
    if (Form115 && Form240) Compact();   // 4
    // 5 needs the "Multi-coloured" switch of the curve families window,
    // which that window does not have yet: it counts as unchecked.
    if (Form129) {   // 6
        Btn_Objekt->SetCaption(lin ? QStringLiteral("Brush color points") : QStringLiteral("Brush color of points"));
        if (Checked(Form129->Rb_1) || Checked(Form129->Rb_6) || Checked(Form129->Rb_10)) {
            BrushAtTop();
            ShowSlot(Pan_Objekt, Checked(Form129->Rb_1) ? 31 : 32);
        }
    }
    // 7, 8: the distributions' and the hypothesis test's "Contour" switch
    // does not exist yet; it counts as unchecked.
    if (Form26 || Form28 || Form29) {
        BrushAtTop();
        ShowSlot(Pan_Objekt, Form26 ? 27 : Form28 ? 28 : 29);
    }
    if (Form220) {
        BrushAtTop();
        Btn_Fuell->show();
        Pan_Fuell->show();
        ShowSlot(Pan_Objekt, 33);
        ShowSlot(Pan_Fuell, 34);
    }
    // 9 to 11: polygons and affine maps, whose fill switches count as
    // unchecked until their windows have them.
    if (Form96) BrushRowOff();
    if (Form99) BrushRowOff();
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
    const bool pairsWithoutKind =
        Form129 && !Checked(Form129->Rb_1) && !Checked(Form129->Rb_6) && !Checked(Form129->Rb_10);
    const bool objectBrush = Form69 || Form68 || Form70 || Form76 || Form74 || (Form223 && !Form108) ||
                             ConicSectionMode || PyramidSectionMode || Form97 || Form224 || Form11 || Form37 ||
                             distributionMode || pairsWithoutKind;
    if (!objectBrush) return ApplyListRules();
    ObjectBrushShown();
    BrushRowOn();
    if (Form129) ShowSlot(Pan_Objekt, 31);   // 18a
    if (Form26 || GraphMode == kModeBinomialDistribution) ShowSlot(Pan_Objekt, 27);   // 18b
    if (Form28 || GraphMode == kModePoissonDistribution) ShowSlot(Pan_Objekt, 28);
    if (Form29 || GraphMode == kModeHypergeometricDistribution) ShowSlot(Pan_Objekt, 29);
    if (Form37) ShowSlot(Pan_Objekt, 30);   // 18d
    if (Form11) ShowSlot(Pan_Objekt, 26);
    if (!lin && Form97) BrushRowOff();
    if (Form224) {   // 18e
        St_Text->hide();
        BrushRowOff();
    }
    if (lin && Form97 && GraphMode == kModeNone) BrushRowOff();   // 18f (the side panel's switches are not built)
    if (Form69) Checked(Form69->Chb_Color) ? ShowSlot(Pan_Objekt, 0) : BrushRowOff();   // 18h
    if (ConicSectionMode || PyramidSectionMode) {   // 18i
        const bool filled = Form2 && Checked(Form2->Chb_Fuell);
        filled ? ShowSlot(Pan_Objekt, ConicSectionMode ? 24 : 25) : BrushRowOff();
    }
    if (Form68) Checked(Form68->Chb_Color) ? ShowSlot(Pan_Objekt, 1) : BrushRowOff();   // 18j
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
    if (Form70) {   // 18o
        if (Checked(Form70->Rb_Ellipse)) Checked(Form70->Chb_Color) ? ShowSlot(Pan_Objekt, 2) : BrushRowOff();
        if (Checked(Form70->Rb_N_Eck)) Checked(Form70->Chb_Fuell) ? ShowSlot(Pan_Objekt, 3) : BrushRowOff();
    }
    // 18p: the fill switches of these two windows are not built yet.
    if (Form76 || Form74) BrushRowOff();
    if (Form223) ShowSlot(Pan_Objekt, 35);   // 18q
    if (Form71) BrushRowOff();
    if (!lin && GraphMode == kModeNormalDistribution) {   // 18l of the non-linear dialog
        LinesOn();
        BrushRowOff();
    }
    ApplyListRules();
}

void ScalingSettingsForm::ApplyListRules() {
    if (Form25) {   // 19: "Multi-coloured" counts as unchecked
        ListBox1->show();
        St_Farbe->show();
    }
    if (Form124 || Form32 || Form222) {   // 20
        ListBox2->hide();
        St_Text->hide();
    }
}

}  // namespace kv
