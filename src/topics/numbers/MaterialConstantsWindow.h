// "Material constants": a reference table of physical material constants.
// The user picks a physical quantity and sees its materials with their
// values; materials are added to and deleted from the list file.
#pragma once
#include <QString>
#include <QStringList>

#include "core/forms/TopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class MaterialConstantsWindow : public TopicFrame {
public:
    explicit MaterialConstantsWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Lbl_Wert = nullptr, *Lbl_Einheit = nullptr;
    Label *Label3 = nullptr, *Label4 = nullptr;   // "Designation:", "Value:"
    ListBox *Lb_Links = nullptr, *Lb_Rechts = nullptr;
    Edit* Edit1 = nullptr;
    MaskEdit* Ed_Wert = nullptr;
    Button *Btn_Uebernehmen = nullptr, *Btn_Loeschen = nullptr, *Btn_Fertig = nullptr;
    Image* Image9 = nullptr;

    // The list file of the materials.
    QString ListFilePath;

    // Shows the materials and the unit of the quantity selected in Lb_Links.
    void Lb_LinksClick(QObject* Sender);
    // "&Add": the designation and value as a new material of the quantity.
    void Button1Click(QObject* Sender);
    // "&Delete": the selected material out of the list file.
    void Button2Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    // The whole list file unscrambled for a change, or false (after the
    // message of a damaged file) when it must not be rewritten.
    bool ReadWholeFile(QStringList& lines) const;
    void ShowDamagedFile() const;
};

inline constinit MaterialConstantsWindow* gMaterialConstantsWindow = nullptr;

}  // namespace kv
