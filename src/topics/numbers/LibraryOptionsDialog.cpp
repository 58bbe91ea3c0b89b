// "Options formula library" dialog.
#include "topics/numbers/LibraryOptionsDialog.h"

#include "core/settings/SettingsFiles.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"

namespace kv {

namespace {

// The position in this list is the layout number that is stored in the settings and passed to
// ApplyLayout. Reordering the texts would change the meaning of settings already saved, and a new
// entry also needs the upper bound 6 in FormCreate raised.
constexpr const char16_t* kLayoutOptions[] = {
    u"Formulae",
    u"Formulae - Formula texts",
    u"Formulae - Variables",
    u"Formulae - Formula texts - Variables",
    u"Formulae - Formula texts - Variables - Variable values",
    u"Formulae - Formula texts - Variables - Variable texts",
    u"Formulae - Variables - Variable values",
};

}  // namespace

LibraryOptionsDialog::LibraryOptionsDialog(QWidget* parent)
    : FormulaLibraryDialog(parent, "Form128", QStringLiteral("Options formula library"), 373, 354,
                           QStringLiteral("&OK")) {
    StaticText1 = Make<Label>(Pan_Oben, "StaticText1", {16, 10, 120, 16}, QStringLiteral("Show"));
    QFont bold = StaticText1->font();
    bold.setBold(true);
    StaticText1->setFont(bold);
    Rg_Einstellung = Make<RadioGroup>(Pan_Oben, "Rg_Einstellung", {16, 30, 341, 262}, QStringLiteral("--"));
    for (const char16_t* option : kLayoutOptions) Rg_Einstellung->Items().Add(QString::fromUtf16(option));
    Btn_Uebernehmen->OnClick = [this](QObject* s) { Btn_OkClick(s); };
}

void LibraryOptionsDialog::FormCreate() {
    LayoutDialog({QStringLiteral("Rg_Einstellung"), QStringLiteral("StaticText1")});
    std::int32_t layout = -1;
    const bool number = TryStrToInt(
        Trim(IniReadString(GlobalIni, QStringLiteral("Formeleditor"), QStringLiteral("Darstellung"))), layout);
    // A missing, non-numeric or out-of-range setting selects nothing: "3" picks "Formulae -
    // Formula texts - Variables", while "7" gives -1.
    Rg_Einstellung->SetItemIndex(number && layout >= 0 && layout <= 6 ? layout : -1);
}

// With no option selected the dialog closes without touching the window or the setting. Otherwise
// an open library window changes at once, and the number is saved whether or not that window
// exists.
void LibraryOptionsDialog::Btn_OkClick(QObject*) {
    const int layout = Rg_Einstellung->ItemIndex();
    if (layout >= 0) {
        if (gSelfDefinedLibraryWindow) gSelfDefinedLibraryWindow->ApplyLayout(layout);
        IniWriteString(GlobalIni, QStringLiteral("Formeleditor"), QStringLiteral("Darstellung"), IntToStr(layout));
    }
    Accept();
}

}  // namespace kv
