/*
 * Runs a modal list of stored formulas and writes the chosen one into whichever 3D topic window is
 * open. FormCreate saves the topic's current formulas in the RestoreText fields and fills the
 * list; a click goes through TakeOver, which updates the edit field and the state behind it and
 * then redraws the scene. OK applies the selection once more and closes, while Cancel writes the
 * saved formulas back. These steps test the topic windows in the same order, which must stay so,
 * because the meaning of the RestoreText fields depends on it.
 */
#include "topics/forms3d/Functions3DPicker.h"

#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "platform/base/Paths.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/ExplicitSurfaceScene.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/FunctionPickerEntries.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/ParamCurveScene.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

constexpr TColor kPanelColour = 14606302;
// With its top at 8 the full list ends at 217 and would overlap the radio buttons at 198; the
// short one ends at 193.
constexpr int kListHeight = 209, kShortListHeight = 185;

QString CurveListPath() { return ProgramFolder + QStringLiteral("/Formulas/fornorm.fxx"); }
QString SurfaceListPath() { return ProgramFolder + QStringLiteral("/Files/forxy.fdd"); }

// The stored formulas. A missing store is made, empty; one that is there but
// cannot be read is reported and left as it is, so that nothing in it is lost.
QStringList StoredFormulas(const QString& path) {
    QStringList lines;
    if (LoadListFile(path, lines)) return lines;
    // Cleared so that the store made next is empty and the caller does not get part of a list
    // whose loading failed.
    lines.clear();
    if (!QFileInfo::exists(ExistingPath(path))) SaveListFileChecked(path, lines);
    return lines;
}

// 3D integrals with two targets: the parametric form's x(k) and y(k).
bool IntegralsTwoTargets() { return IntegralKind3D == 2; }

// The integrals keep parametric formulas in X while the edits show them in K, so K^2 is stored as
// X^2. Offered parametric entries contain no X, so the swap can be undone.
QString KAsX(QString formula) { return formula.replace(u'K', u'X'); }
QString XAsK(QString formula) { return formula.replace(u'X', u'K'); }

void RedrawScene() {
    if (gView3DWindow) gView3DWindow->Button1Click(gView3DWindow->Button1);
}

}  // namespace

Functions3DPicker::Functions3DPicker(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form324"));
    SetCaption(QStringLiteral("Functions"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetPosition(FormPosition::ScreenCenter);
    SetClientSize(232, 288);
    Panel1 = Make<Panel>(Client(), "Panel1", {0, 0, 232, 288});
    Panel1->SetColor(kPanelColour);
    Lb_Formeln = Make<ListBox>(Panel1, "Lb_Formeln", {8, 8, 216, kListHeight});
    RadioButton1 = Make<RadioButton>(Panel1, "RadioButton1", {8, 198, 72, 20}, QStringLiteral("x = f(k)"));
    RadioButton2 = Make<RadioButton>(Panel1, "RadioButton2", {80, 198, 72, 20}, QStringLiteral("y = f(k)"));
    RadioButton3 = Make<RadioButton>(Panel1, "RadioButton3", {152, 198, 72, 20}, QStringLiteral("z= f(k)"));
    // The first target is the default, and TakeOver falls back to it when neither of the others is
    // checked.
    RadioButton1->SetChecked(true);
    for (RadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) r->Hide();
    Chb_Titel = Make<CheckBox>(Panel1, "Chb_Titel", {8, 224, 110, 20}, QStringLiteral("Show formula"));
    Chb_Titel->SetChecked(true);
    Chb_Fuellen = Make<CheckBox>(Panel1, "Chb_Fuellen", {128, 224, 96, 20}, QStringLiteral("Fill"));
    Chb_Fuellen->SetChecked(true);
    BtnOK = Make<BitBtn>(Panel1, "BtnOK", {8, 252, 104, 28}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(Panel1, "Btn_Abbruch", {120, 252, 104, 28}, QStringLiteral("&Cancel"));

    Lb_Formeln->OnClick = [this](QObject* s) { Lb_FormelnClick(s); };
    Lb_Formeln->OnDblClick = [this](QObject* s) { Button1Click(s); };
    BtnOK->OnClick = [this](QObject* s) { Button1Click(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
}

void Functions3DPicker::ShowTargets(int count) {
    RadioButton* targets[] = {RadioButton1, RadioButton2, RadioButton3};
    // The count may be at most 3, the size of the array. Without this call the buttons stay hidden
    // and the list keeps its full height.
    for (int k = 0; k < count; ++k) targets[k]->Show();
    Lb_Formeln->SetHeight(kShortListHeight);
}

void Functions3DPicker::FormCreate() {
    QStringList entries;
    if (gParametricCurvesWindow) {
        Chb_Fuellen->Hide();
        RestoreText1 = gParametricCurvesWindow->Ed_X->Text().trimmed();
        RestoreText2 = gParametricCurvesWindow->Ed_Y->Text().trimmed();
        RestoreText3 = gParametricCurvesWindow->Ed_z->Text().trimmed();
        // This is the curves window's own RadioButton2, not the picker's target button of the same
        // name; when checked, it lets formulas with a free P into the list.
        const bool parameter = gParametricCurvesWindow->RadioButton2->Checked();
        entries = PickerEntries(StoredFormulas(CurveListPath()),
                                parameter ? PickerFormulas::CurvesWithParameter : PickerFormulas::Curves);
        ShowTargets(3);
    } else if (gIntegrals3DWindow) {
        // Taken from the stored state and not from the edits, so in the parametric form these
        // texts are in X and Cancel has to turn them into K for display.
        RestoreText1 = IntegralFormula1;
        RestoreText2 = IntegralFormula2;
        Chb_Fuellen->SetChecked(Graph3DFill != 0);
        Chb_Titel->SetChecked(true);
        if (IntegralsTwoTargets()) ShowTargets(2);
        const PickerFormulas kind = IntegralKind3D == 2   ? PickerFormulas::IntegralsParametric
                                    : IntegralKind3D == 3 ? PickerFormulas::IntegralsPolar
                                                          : PickerFormulas::IntegralsExplicit;
        entries = PickerEntries(StoredFormulas(CurveListPath()), kind);
    } else if (gExplicitSurfacesWindow) {
        Chb_Fuellen->Hide();
        RestoreText1 = GraphFunctionTerm;
        entries = PickerEntries(StoredFormulas(SurfaceListPath()), PickerFormulas::Surfaces);
    }
    Lb_Formeln->Items().Clear();
    for (const QString& entry : entries) Lb_Formeln->Items().Add(entry);
    // With the first entry preselected, OK works without a click in the list: Button1Click then
    // takes entry 0.
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
    SetListBoxScrollWidth(true, {Lb_Formeln});
    // Every check box change from here on is the user's.
    Chb_Fuellen->OnClick = [this](QObject* s) { Chb_FuellenClick(s); };
}

void Functions3DPicker::TakeOver(const QString& formula) {
    if (gParametricCurvesWindow) {
        Edit* target = RadioButton2->Checked()   ? gParametricCurvesWindow->Ed_Y
                       : RadioButton3->Checked() ? gParametricCurvesWindow->Ed_z
                                                 : gParametricCurvesWindow->Ed_X;
        target->SetText(formula);
        // The snapshot is chosen by the edit picked above and not by the buttons a second time, so
        // edit and scene input receive the same coordinate.
        QString* snapshot = target == gParametricCurvesWindow->Ed_X   ? &ParamCurveSceneInput.Curve.X
                            : target == gParametricCurvesWindow->Ed_Y ? &ParamCurveSceneInput.Curve.Y
                                                      : &ParamCurveSceneInput.Curve.Z;
        *snapshot = formula;
    } else if (gIntegrals3DWindow) {
        // The second target exists in the parametric form alone. The lower edit shows the formula
        // as listed and the stored copy is converted: SIN(K) is shown, SIN(X) is kept.
        if (IntegralsTwoTargets() && RadioButton2->Checked()) {
            IntegralFormula2 = KAsX(formula);
            gIntegrals3DWindow->Ed_Unten->SetText(formula);
        } else {
            // Forms with a single target store the formula unchanged, so a polar formula keeps its
            // W.
            IntegralFormula1 = IntegralsTwoTargets() ? KAsX(formula) : formula;
            gIntegrals3DWindow->Ed_Oben->SetText(formula);
        }
    } else if (gExplicitSurfacesWindow) {
        GraphFunctionTerm = formula;
        gExplicitSurfacesWindow->Ed_Formel->SetText(formula);
        ExplicitSurfaceSceneInput.Surface.Formula = formula;
    }
    // Set before the redraw so that the new picture follows the check box. Chb_Titel has no click
    // handler here; its state is read at this point and in Chb_FuellenClick.
    Graph3DShowFunctionTerm = Chb_Titel->Checked() ? 1 : 0;
    RedrawScene();
}

void Functions3DPicker::Lb_FormelnClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    // With nothing selected the topic stays as it is and the scene is not redrawn.
    if (index < 0) return;
    TakeOver(Lb_Formeln->Items()[index].trimmed());
}

void Functions3DPicker::Button1Click(QObject* Sender) {
    Lb_FormelnClick(Sender);
    Close();
}

void Functions3DPicker::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    // Every target is restored, not just the last one changed, because the user may have gone
    // through several with the radio buttons. The scene input goes back together with the edits.
    if (gParametricCurvesWindow) {
        gParametricCurvesWindow->Ed_X->SetText(RestoreText1);
        gParametricCurvesWindow->Ed_Y->SetText(RestoreText2);
        gParametricCurvesWindow->Ed_z->SetText(RestoreText3);
        ParamCurveSceneInput.Curve.X = RestoreText1;
        ParamCurveSceneInput.Curve.Y = RestoreText2;
        ParamCurveSceneInput.Curve.Z = RestoreText3;
    } else if (gIntegrals3DWindow) {
        IntegralFormula1 = RestoreText1;
        IntegralFormula2 = RestoreText2;
        // The parametric form's edits show the formulas in K.
        gIntegrals3DWindow->Ed_Oben->SetText(IntegralsTwoTargets() ? XAsK(RestoreText1) : RestoreText1);
        gIntegrals3DWindow->Ed_Unten->SetText(IntegralsTwoTargets() ? XAsK(RestoreText2) : RestoreText2);
    } else if (gExplicitSurfacesWindow) {
        GraphFunctionTerm = RestoreText1;
        gExplicitSurfacesWindow->Ed_Formel->SetText(RestoreText1);
        ExplicitSurfaceSceneInput.Surface.Formula = RestoreText1;
    }
    RedrawScene();
    Close();
}

void Functions3DPicker::Chb_FuellenClick(QObject* Sender) {
    (void)Sender;
    Graph3DFill = Chb_Fuellen->Checked() ? 1 : 0;
    Graph3DShowFunctionTerm = Chb_Titel->Checked() ? 1 : 0;
    RedrawScene();
}

// The form is freed on closing, so the next opening builds a new one, whose FormCreate reads the
// topic's formulas afresh.
void Functions3DPicker::FormClose(CloseAction& action) { action = CloseAction::Free; }

void OpenFunctionPicker() {
    if (gFunctions3DPicker) return;
    CreateFormIfNeeded(gFunctions3DPicker);
    ShowFormModal(gFunctions3DPicker, 0);
}

void CloseFunctionPicker() {
    if (gFunctions3DPicker) gFunctions3DPicker->Close();
}

}  // namespace kv
