// Translation dialog "Translation".
#include "objects2d/transform/TranslationDialog.h"

#include "core/messages/MessageCatalogue.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/Translation.h"
#include "objects2d/transform/TransformSelection.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

// The values follow the field order of TransformDialogVariant. The groups are stacked without
// overlap within the height of 308: the first from 8 to 70, the third from 74 to 187, the second
// from 192 to 241.
const TransformDialogVariant kTranslation = {
    "Form166", QStringLiteral("Translation"), 1074, 414, 308, 8, 62, 74, 113, 192, 49, 0, 0,
    QStringLiteral("Colours"), 50, 6,
};

}  // namespace

TranslationDialog::TranslationDialog(QWidget* parent) : TTransformDialog(parent, kTranslation) {
    // Delta x and delta y, the Greek capital delta written out.
    Lbl_Deltax = AddText("Lbl_Deltax", {24, 29, 12, 16}, QStringLiteral("\u0394"));
    Lbl_X = AddText("Lbl_X", {36, 29, 24, 16}, QStringLiteral("x ="));
    Ed_A = AddEdit("Ed_A", {64, 25, 110, 21});
    Lbl_DeltaY = AddText("Lbl_DeltaY", {214, 29, 12, 16}, QStringLiteral("\u0394"));
    Lbl_Y = AddText("Lbl_Y", {226, 29, 24, 16}, QStringLiteral("y ="));
    Ed_B = AddEdit("Ed_B", {254, 25, 110, 21});
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    // The style group comes before the offsets in the keyboard's order.
    QWidget::setTabOrder(Chb_Objekt_Neu, Ed_A);
    // Each call puts its second widget directly behind its first, so the chain is built from front
    // to back.
    QWidget::setTabOrder(Ed_A, Ed_B);
}

// Hides the component that does not shift the line or range itself but only its pickers. The
// choice rests on the one current object; for the other kinds both edits stay visible.
void TranslationDialog::HideEditsForKind() {
    const int kind = ObjectKindOfCode(SelectedObjectKind);
    if (kind == kKindGHE || kind == kKindBHO)
        for (QWidget* w : std::initializer_list<QWidget*>{Ed_A, Lbl_Deltax, Lbl_X}) w->setVisible(false);
    if (kind == kKindGVE || kind == kKindBVE)
        for (QWidget* w : std::initializer_list<QWidget*>{Ed_B, Lbl_DeltaY, Lbl_Y}) w->setVisible(false);
}

void TranslationDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    double dx = 0, dy = 0;
    try {
        // Both edits are read before any object is touched, a hidden one included, so a failure in
        // the second leaves the selection unchanged too.
        dx = EditValue(Ed_A);
        dy = EditValue(Ed_B);
    } catch (const ConvertError& e) {
        // A text the mask let through that is no number: nothing changes.
        ShowMessage(QString::fromUtf8(e.what()));
        KeepOpen();
        return;
    }
    // Tested before RunOk, which would otherwise walk the selection and close the dialog for a
    // move without effect.
    if (TranslationRefused(dx, dy)) {
        ShowCatalogueMessage(176, {QStringLiteral("translation")}, MsgDlgType::Error);
        KeepOpen();
        return;
    }
    // The offsets are captured by value, so every object of the walk gets the same vector, and the
    // provenance is formed from the same two numbers.
    RunOk([dx, dy](int kind, std::int32_t index) { TranslateObject(kind, index, dx, dy); },
          TranslationProvenance(dx, dy));
}

}  // namespace kv
