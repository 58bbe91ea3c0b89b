// The OK of the stretching, similarity and shearing dialogs.
#include "objects2d/transform/AffineDialog.h"

#include <cmath>

#include "core/messages/MessageCatalogue.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/AffineImages.h"
#include "objects2d/transform/TransformSelection.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"

namespace kv {

double TAffineDialog::ParameterValue(const MaskEdit* edit) const {
    const double v = EditValue(edit);
    // An infinite or NaN value counts as unreadable input; the exception carries the trimmed text
    // for the message RunAffineOk shows.
    if (!std::isfinite(v))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(edit->Text().trimmed()));
    return v;
}

// All checks come before RunOk, so a refused input leaves the objects as they were and the dialog
// open.
void TAffineDialog::RunAffineOk(const std::function<AffineMap()>& read) {
    AffineMap map;
    try {
        map = read();
    } catch (const ConvertError& e) {
        // A text that is no number: nothing changes, the input stays.
        ShowMessage(QString::fromUtf8(e.what()));
        KeepOpen();
        return;
    }
    // An empty text means the map is usable; any other text is the reason, inserted into the
    // catalogue message.
    if (const QString refused = AffineMapRefusal(map); !refused.isEmpty()) {
        ShowCatalogueMessage(176, {refused}, MsgDlgType::Error);
        KeepOpen();
        return;
    }
    // One selected kind without image steps refuses the whole selection, so no part of it is
    // mapped alone.
    if (const QStringList missing = UnmappableKinds(ObjectSelectionKinds); !missing.isEmpty()) {
        ShowMessage(QStringLiteral("%1: objects of the kind %2 cannot be mapped yet.")
                        .arg(Caption(), missing.join(QStringLiteral(", "))));
        KeepOpen();
        return;
    }
    const bool images = Chb_Objekt_Neu->Checked();
    OperationProvenance op;
    // Number and code come from the same map that is applied, so the recorded operation matches
    // the images.
    op.Number = OperationNumberOf(map);
    op.Code = OperationCodeOf(map);
    // Map and checkbox state are captured by value, but SelectedObjectIndex is read at each call.
    RunOk(
        [map, images](int kind, std::int32_t index) { MapObjectImage(kind, SelectedObjectIndex, index, images, map); },
        op, false);
}

}  // namespace kv
