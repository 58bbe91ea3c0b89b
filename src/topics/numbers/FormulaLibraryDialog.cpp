/*
 * Builds the common frame of a small dialog and settles how it closes. The constructor makes the
 * menu, the two panels and the buttons; a derived class adds its fields to Pan_Oben and sets the
 * accepting button's handler, which ends in Accept. Closing depends on whether the dialog runs
 * modally, and FormClose then has the form released, so a pointer to it must not be used
 * afterwards.
 */
#include "topics/numbers/FormulaLibraryDialog.h"

#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

constexpr int kHelpContext = 2830;
constexpr int kBottomHeight = 48;

}  // namespace

FormulaLibraryDialog::FormulaLibraryDialog(QWidget* parent, const char* name, const QString& caption, int width,
                                           int height, const QString& acceptCaption)
    : Form(parent) {
    setObjectName(QString::fromLatin1(name));
    SetCaption(caption);
    SetUpTopicWindow(*this, kHelpContext);
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Abbrechen1 = Make<MenuItem>(MainMenu1, "Abbrechen1", {}, QStringLiteral("&Cancel"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    Abbrechen1->OnClick = [this](QObject*) { Close(); };
    Hilfe1->OnClick = [this](QObject*) { HelpSystem::ShowContext(HelpContext); };
    // The given height covers both panels: 159 leaves 111 for the upper one.
    BuildTopicPanels(*this, width, height - kBottomHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    Btn_Uebernehmen = Make<Button>(Pan_Unten, "Btn_Uebernehmen", {width / 2 - 100, 10, 90, 28}, acceptCaption);
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {width / 2 + 10, 10, 90, 28}, QStringLiteral("&Cancel"));
    Btn_Fertig->SetModalResult(mrCancel);
    // In a modal run the button's result mrCancel ends the dialog; otherwise nothing would close
    // it but this call.
    Btn_Fertig->OnClick = [this](QObject*) {
        if (!Modal()) Close();
    };
}

void FormulaLibraryDialog::LayoutDialog(const QStringList& names) { LayoutTopicForm(this, 0, 20, 0, names); }

void FormulaLibraryDialog::Accept() {
    if (Modal()) SetModalResult(mrOk);
    else Close();
}

void FormulaLibraryDialog::FocusUpperPanel() {
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void FormulaLibraryDialog::FormKeyDown(std::uint16_t& key, ShiftState) {
    if (key != 27) return;
    // A zeroed key counts as handled.
    key = 0;
    Close();
}

void FormulaLibraryDialog::FormClose(CloseAction& action) { action = CloseAction::Free; }

}  // namespace kv
