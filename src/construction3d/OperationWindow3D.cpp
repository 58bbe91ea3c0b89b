// The frame of the operation windows of the spatial construction.
#include "construction3d/OperationWindow3D.h"

#include "construction3d/ObjectTransforms.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/TransformDialogs3D.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// The pointer is taken by reference so that creating the form can fill the caller's global
// variable; the dialogs have different types, hence the template.
template <class F>
void OpenTransformation(F*& form) {
    CreateFormIfNeeded(form);
    ShowFormModal(form, 1);
}

}  // namespace

// Assigns the five button members, which are null until then, so OfferOperations may be called
// only afterwards. `spacing` separates the columns, while rows are a fixed 30 pixels apart: with
// 200, column 2 of row 0 lies at (410, 20).
void TOperationWindow3D::MakeOperationButtons(GroupBox* box, int spacing, const QString& similarity,
                                              const QString& stretching) {
    // `button` points to the window's member, so the loop can store each new control in it.
    struct Op {
        SpeedButton** button;
        const char* name;
        int column, row;
        QString caption;
    };
    const Op ops[] = {
        {&Btn_Verschieb, "Btn_Verschieb", 0, 0, QStringLiteral("&Translation")},
        {&Btn_PunktSpiegel, "Btn_PunktSpiegel", 1, 0, QStringLiteral("&Point reflection")},
        {&Btn_DrehStreck, "Btn_DrehStreck", 2, 0, similarity},
        {&Btn_Drehung, "Btn_Drehung", 0, 1, QStringLiteral("&Rotation around origin")},
        {&Btn_Streck, "Btn_Streck", 1, 1, stretching},
    };
    // The click handler captures only the window, not the table entry, because the table is gone
    // once this method returns.
    for (const Op& op : ops) {
        *op.button = Make<SpeedButton>(box, op.name, {10 + op.column * spacing, 20 + op.row * 30, 180, 25}, op.caption);
        (*op.button)->SetFlat(true);
        (*op.button)->setToolButtonStyle(Qt::ToolButtonTextOnly);
        (*op.button)->OnClick = [this](QObject* s) { OperationClick(s); };
    }
}

// Translation and stretching each have a flag of their own; the remaining three operations are
// allowed or refused together.
void TOperationWindow3D::OfferOperations(const QStringList& codes) {
    const OperationsOffered3D offered = OperationsForCodes3D(codes);
    Btn_Verschieb->SetEnabled(offered.Translation);
    Btn_Streck->SetEnabled(offered.Stretching);
    for (SpeedButton* b : {Btn_DrehStreck, Btn_Drehung, Btn_PunktSpiegel}) b->SetEnabled(offered.Others);
}

// The sender is matched against the button members. One that matches none opens no dialog, yet the
// new object index is still initialised and the selection emptied.
void TOperationWindow3D::RunOperation(QObject* Sender) {
    InitNewObjectIndex3D();
    if (Sender == Btn_Verschieb) OpenTransformation(gTranslation3DDialog);
    else if (Sender == Btn_Drehung) OpenTransformation(gRotation3DDialog);
    else if (Sender == Btn_PunktSpiegel) OpenTransformation(gPointReflection3DDialog);
    else if (Sender == Btn_Streck) OpenTransformation(gStretching3DDialog);
    else if (Sender == Btn_DrehStreck) OpenTransformation(gSimilarity3DDialog);
    // Emptied once the dialog call returns, so the next operation does not start with this one's
    // objects.
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
}

// The transformations are already in the store, so accepting them needs no copying; saved_ is
// simply not used.
void TOperationWindow3D::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    EmptySavedObjects3D();
    // The mode is 1 only during the rebuild and back at 0 before the window closes.
    ObjectListChangeMode3D = 1;
    RebuildAndRedrawObjects3D();
    ObjectListChangeMode3D = 0;
    Close();
}

// Every way of cancelling puts the copy back: the transformations made here
// were never shown, and a cancel that kept them would leave the store and
// the picture apart.
void TOperationWindow3D::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    RestoreObjectState3D(saved_);
    Close();
}

void TOperationWindow3D::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    // The key is passed by reference, so clearing it tells the caller that Esc has been dealt
    // with. Other keys go through unchanged.
    key = 0;
    Btn_AbbruchClick(this);
}

// The window is released on closing and saved_ goes with it, so a copy serves a single opening.
void TOperationWindow3D::FormClose(CloseAction& action) { action = CloseAction::Free; }

}  // namespace kv
