// Plane details sheet: the creation, which tests the plane windows in their
// fixed order and fills the visible panel (pass 1) and the hidden value
// panels (pass 2) from the edits of the open one.
#include <exception>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/MaskEdit.h"
#include "topics/plane-details/PlaneDetailsFill.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/TwoPlaneForm.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "topics/solids/SpherePlaneWindow.h"
#include "topics/solids/SphereSphereWindow.h"
#include "view3d/builders/PlanePolygon.h"

namespace kv {

namespace {

EditTriple Texts(const MaskEdit* x, const MaskEdit* y, const MaskEdit* z) { return {x->Text(), y->Text(), z->Text()}; }

std::array<QString, 9> Nine(const OnePlaneFrame& f) {
    return {f.Ed_1->Text(), f.Ed_2->Text(), f.Ed_3->Text(), f.Ed_4->Text(), f.Ed_5->Text(),
            f.Ed_6->Text(), f.Ed_7->Text(), f.Ed_8->Text(), f.Ed_9->Text()};
}

double Number(const MaskEdit* e) { return static_cast<double>(EditNumber(e->Text())); }

// The single-plane callers, rows 1-5 (visible) and 20-24 (Panel1). gPlanePointDirectionWindow's
// hidden numbers are read with every blank removed.
void FillSinglePlanes(PlanePanel& panel) {
    const bool hidden = panel.Kind == PlanePanelKind::Hidden;
    if (gPlanePointDirectionWindow)
        FillFromPointDirection(panel, Texts(gPlanePointDirectionWindow->Ed_1, gPlanePointDirectionWindow->Ed_2, gPlanePointDirectionWindow->Ed_3),
                               Texts(gPlanePointDirectionWindow->Ed_4, gPlanePointDirectionWindow->Ed_5, gPlanePointDirectionWindow->Ed_6),
                               Texts(gPlanePointDirectionWindow->Ed_7, gPlanePointDirectionWindow->Ed_8, gPlanePointDirectionWindow->Ed_9), hidden);
    if (gPlaneThreePointWindow)
        FillFromThreePoints(panel, Texts(gPlaneThreePointWindow->Ed_1, gPlaneThreePointWindow->Ed_2, gPlaneThreePointWindow->Ed_3),
                            Texts(gPlaneThreePointWindow->Ed_4, gPlaneThreePointWindow->Ed_5, gPlaneThreePointWindow->Ed_6),
                            Texts(gPlaneThreePointWindow->Ed_7, gPlaneThreePointWindow->Ed_8, gPlaneThreePointWindow->Ed_9));
    if (gPlaneNormalWindow)
        FillFromNormalForm(panel, Texts(gPlaneNormalWindow->Ed_1, gPlaneNormalWindow->Ed_2, gPlaneNormalWindow->Ed_3),
                           Texts(gPlaneNormalWindow->Ed_4, gPlaneNormalWindow->Ed_5, gPlaneNormalWindow->Ed_6));
    if (gPlaneCoordinateWindow)
        FillFromCoordinateForm(panel, Number(gPlaneCoordinateWindow->Ed_1), Number(gPlaneCoordinateWindow->Ed_2), Number(gPlaneCoordinateWindow->Ed_3),
                               Number(gPlaneCoordinateWindow->Ed_4));
    // the plane of "Sphere - Plane": its point r1 (the second three plane edits) and its
    // normal vector n (the first three), the normal's texts trimmed
    if (gSpherePlaneWindow)
        FillFromNormalForm(panel, Texts(gSpherePlaneWindow->PlaneEdits[3], gSpherePlaneWindow->PlaneEdits[4], gSpherePlaneWindow->PlaneEdits[5]),
                           Texts(gSpherePlaneWindow->PlaneEdits[0], gSpherePlaneWindow->PlaneEdits[1], gSpherePlaneWindow->PlaneEdits[2]),
                           true);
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
    // The rows of one pass that fill the sheet's plane into `panel`; false
    // when the single-plane rows failed on an edit text and no later row
    // filled the panel: its closing step would then derive points and a
    // normal vector from texts never written, so it is left out and those
    // values stay empty.
    const auto fillPass = [](PlanePanel& panel) {
        bool filled = true;
        try {
            FillSinglePlanes(panel);   // guards A and B: a failure ends these rows silently
        } catch (const std::exception&) {
            filled = false;
        }
        if (OpenPlanePair) {
            FillPairPlane(panel, DetailsFirstPlane != 0 ? 1 : 2);
            filled = true;
        }
        if (gSphereSphereWindow) {
            FillSphereCutPlane(panel);
            filled = true;
        }
        return filled;
    };
    try {
        // Pass 1: the visible panel.
        const std::array<QString, 9> typed = gPlaneThreePointWindow ? Nine(*gPlaneThreePointWindow) : std::array<QString, 9>{};
        if (fillPass(visible)) CloseFirstPanel(visible, gPlaneThreePointWindow ? &typed : nullptr);
        ShowVisible(visible);

        // Pass 2: the hidden panels.
        const bool filled = fillPass(panel1_);
        {
            // Panel2 always shows the second plane; PlaneCoordForm keeps the plane of Panel1.
            const auto kept = PlaneCoordForm;
            if (OpenPlanePair) FillPairPlane2(panel2_);
            PlaneCoordForm = kept;
        }
        if (filled) CloseFirstPanel(panel1_, gPlaneThreePointWindow ? &typed : nullptr);
        if (OpenPlanePair) CloseSecondPanel(panel2_);
    } catch (const std::exception& e) {
        ShowVisible(visible);
        ReportCreationFailure(e);
    }
}

}  // namespace kv
