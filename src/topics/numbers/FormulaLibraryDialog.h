// The frame of the formula library's three dialogs: fixed border, centred,
// key preview with Esc closing, help context 2830, a menu with "&Cancel" and
// "&Help", an upper panel and a bottom panel with an accepting button and
// "&Cancel"; the dialog is released when it closes.
#pragma once
#include <QStringList>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class FormulaLibraryDialog : public Form {
public:
    FormulaLibraryDialog(QWidget* parent, const char* name, const QString& caption, int width, int height,
                         const QString& acceptCaption);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Abbrechen1 = nullptr, *Hilfe1 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    Button *Btn_Uebernehmen = nullptr, *Btn_Fertig = nullptr;

protected:
    // The topic layout: 20 pixels more, the named controls 20 pixels lower.
    void LayoutDialog(const QStringList& names);
    // Closes the dialog with the OK result.
    void Accept();
    void FocusUpperPanel();
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;
};

}  // namespace kv
