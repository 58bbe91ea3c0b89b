// Plane details sheet: the creation, which tests the plane windows in their
// fixed order and fills the visible panel (pass 1) and the hidden value
// panels (pass 2) from the edits of the open one.
#include <exception>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/MaskEdit.h"
#include "topics/plane-details/PlaneDetailsFill.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/Unit47.h"
#include "topics/planes/Unit48.h"
#include "topics/planes/Unit56.h"
#include "topics/planes/TwoPlaneForm.h"
#include "topics/planes/Unit64.h"
#include "topics/solids/Unit101.h"
#include "topics/solids/Unit120.h"
#include "view3d/builders/PlanePolygon.h"

namespace kv {

namespace {

EditTriple Texts(const MaskEdit* x, const MaskEdit* y, const MaskEdit* z) { return {x->Text(), y->Text(), z->Text()}; }

std::array<QString, 9> Nine(const OnePlaneFrame& f) {
    return {f.Ed_1->Text(), f.Ed_2->Text(), f.Ed_3->Text(), f.Ed_4->Text(), f.Ed_5->Text(),
            f.Ed_6->Text(), f.Ed_7->Text(), f.Ed_8->Text(), f.Ed_9->Text()};
}

double Number(const MaskEdit* e) { return static_cast<double>(EditNumber(e->Text())); }

// The single-plane callers, rows 1-5 (visible) and 20-24 (Panel1). Form47's
// hidden numbers are read with every blank removed.
void FillSinglePlanes(PlanePanel& panel) {
    const bool hidden = panel.Kind == PlanePanelKind::Hidden;
    if (Form47)
        FillFromPointDirection(panel, Texts(Form47->Ed_1, Form47->Ed_2, Form47->Ed_3),
                               Texts(Form47->Ed_4, Form47->Ed_5, Form47->Ed_6),
                               Texts(Form47->Ed_7, Form47->Ed_8, Form47->Ed_9), hidden);
    if (Form48)
        FillFromThreePoints(panel, Texts(Form48->Ed_1, Form48->Ed_2, Form48->Ed_3),
                            Texts(Form48->Ed_4, Form48->Ed_5, Form48->Ed_6),
                            Texts(Form48->Ed_7, Form48->Ed_8, Form48->Ed_9));
    if (Form56)
        FillFromNormalForm(panel, Texts(Form56->Ed_1, Form56->Ed_2, Form56->Ed_3),
                           Texts(Form56->Ed_4, Form56->Ed_5, Form56->Ed_6));
    if (Form64)
        FillFromCoordinateForm(panel, Number(Form64->Ed_1), Number(Form64->Ed_2), Number(Form64->Ed_3),
                               Number(Form64->Ed_4));
    // the plane of "Sphere - Plane": its normal vector and point
    if (Form101)
        FillFromNormalForm(panel, Texts(Form101->PlaneEdits[0], Form101->PlaneEdits[1], Form101->PlaneEdits[2]),
                           Texts(Form101->PlaneEdits[3], Form101->PlaneEdits[4], Form101->PlaneEdits[5]));
}

// Plane 1 or 2 of the open two-plane window, by the form it was typed in.
void FillPairPlane(PlanePanel& panel, int plane) {
    const TwoPlaneForm& f = *OpenPlanePair;
    const PairPlaneInput& input = f.PlaneInput(plane);
    auto texts = [&](int slot) {
        const auto e = [&](int k) { return f.Ed(input.Edits[static_cast<std::size_t>(slot + k)]); };
        return Texts(e(0), e(1), e(2));
    };
    switch (input.Form) {
    case PairPlaneForm::Normal:
        FillFromNormalForm(panel, texts(0), texts(3));
        return;
    case PairPlaneForm::PointDirection:
        FillFromPointDirection(panel, texts(0), texts(3), texts(6));
        return;
    case PairPlaneForm::Coordinate:
        break;
    }
    const auto n = [&](int slot) { return Number(f.Ed(input.Edits[static_cast<std::size_t>(slot)])); };
    FillFromCoordinateForm(panel, n(0), n(1), n(2), n(3));
}

void FillPairPlane1(PlanePanel& panel) { FillPairPlane(panel, 1); }
void FillPairPlane2(PlanePanel& panel) { FillPairPlane(panel, 2); }

// The plane of the intersection circle of the two spheres, last caller of each pass.
void FillSphereCutPlane(PlanePanel& panel) {
    FillFromCoordinateForm(panel, SphereSphereCutPlane.A, SphereSphereCutPlane.B, SphereSphereCutPlane.C,
                           SphereSphereCutPlane.D);
}

// A failure outside the guards leaves the creation; the sheet shows what was
// written so far, and the failure is reported as an error.
void ReportCreationFailure(const std::exception& e) {
    MessageBoxRequest request;
    request.Text = QString::fromUtf8(e.what());
    request.Type = MsgDlgType::Error;
    request.Buttons = mbOK;
    ShowMessageBox(request);
}

}  // namespace

void PlaneDetailsWindow::FormCreate() {
    // The menu bar lies above the client area here, so the group boxes keep
    // their places: the layout only gives the controls the topic look.
    LayoutTopicForm(this, 0, 0, 0,
                    {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox6", "Groupbox7", "Groupbox5"});
    PlanePanel visible(PlanePanelKind::Visible, QString());
    try {
        // Pass 1: the visible panel.
        try {
            FillSinglePlanes(visible);   // guard A: any failure ends these rows silently
        } catch (const std::exception&) {
        }
        if (OpenPlanePair && DetailsFirstPlane != 0) FillPairPlane1(visible);
        if (OpenPlanePair && DetailsFirstPlane == 0) FillPairPlane2(visible);
        if (Form120) FillSphereCutPlane(visible);
        const std::array<QString, 9> typed = Form48 ? Nine(*Form48) : std::array<QString, 9>{};
        CloseFirstPanel(visible, Form48 ? &typed : nullptr);
        ShowVisible(visible);

        // Pass 2: the hidden panels.
        try {
            FillSinglePlanes(panel1_);   // guard B
        } catch (const std::exception&) {
        }
        if (OpenPlanePair && DetailsFirstPlane != 0) FillPairPlane1(panel1_);
        if (OpenPlanePair && DetailsFirstPlane == 0) FillPairPlane2(panel1_);
        if (Form120) FillSphereCutPlane(panel1_);
        {
            // Panel2 always shows the second plane; PlaneCoordForm keeps the plane of Panel1.
            const auto kept = PlaneCoordForm;
            if (OpenPlanePair) FillPairPlane2(panel2_);
            PlaneCoordForm = kept;
        }
        CloseFirstPanel(panel1_, Form48 ? &typed : nullptr);
        if (OpenPlanePair) CloseSecondPanel(panel2_);
    } catch (const std::exception& e) {
        ShowVisible(visible);
        ReportCreationFailure(e);
    }
}

}  // namespace kv
