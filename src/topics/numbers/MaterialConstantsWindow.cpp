// "Material constants" window: the quantity list, the table of the chosen
// quantity's materials with its unit, and the designation and value of a
// material to add.
#include "topics/numbers/MaterialConstantsWindow.h"

#include <QFileInfo>

#include "core/files/LineScrambler.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Events.h"
#include "topics/numbers/MaterialConstants.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 600;
constexpr int kClientHeight = 440;
constexpr int kBottomHeight = 48;
constexpr int kMaterialTabStop = 120;
constexpr int kMessageBothFieldsNeeded = 229;

constexpr PrintCommand kPrint331[] = {
    {"Ausdrucken1", u"Print values", ReportForm::Results, kReportMaterialConstants, 1},
};

constexpr TopicFrameValues kValues331{
    .Unit = 331,
    .Caption = u"Material constants",
    .StatusText = u"Material constants",
    .StatusWritten = StatusMoment::FormCreate,
    .HelpContext = 26500,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Lb_Links Lb_Rechts",
    .Print = kPrint331,
};

}  // namespace

MaterialConstantsWindow::MaterialConstantsWindow(QWidget* parent) : TopicFrame(parent, kValues331) {
    setObjectName(QStringLiteral("Form331"));
    BuildFrameMenu();

    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    // The captions over the two lists; the lists stand on the panel below it.
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 4, 584, 44}, QStringLiteral("Material constants"));
    Label1 = Make<Label>(GroupBox2, "Label1", {12, 20, 150, 16}, QStringLiteral("Physical quantity"));
    Label2 = Make<Label>(GroupBox2, "Label2", {224, 20, 100, 16}, QStringLiteral("Material"));
    Lbl_Wert = Make<Label>(GroupBox2, "Lbl_Wert", {400, 20, 40, 16}, QStringLiteral("Value"));
    Lbl_Einheit = Make<Label>(GroupBox2, "Lbl_Einheit", {444, 20, 136, 16});

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 50, 584, 240});
    Lb_Links = Make<ListBox>(Pan_Oben, "Lb_Links", {16, 60, 200, 222});
    Lb_Rechts = Make<ListBox>(Pan_Oben, "Lb_Rechts", {224, 60, 360, 222});
    Lb_Rechts->SetTabWidth(kMaterialTabStop);
    for (const MaterialQuantity& quantity : MaterialQuantities()) Lb_Links->Items().Add(QString::fromUtf16(quantity.Name));
    Lb_Links->OnClick = [this](QObject* s) { Lb_LinksClick(s); };

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 298, 584, 88}, QStringLiteral("Option"));
    Label3 = Make<Label>(GroupBox3, "Label3", {12, 24, 80, 16}, QStringLiteral("Designation:"));
    Edit1 = Make<Edit>(GroupBox3, "Edit1", {100, 20, 200, 22});
    Label4 = Make<Label>(GroupBox3, "Label4", {12, 56, 80, 16}, QStringLiteral("Value:"));
    Ed_Wert = Make<MaskEdit>(GroupBox3, "Ed_Wert", {100, 52, 200, 22});
    Ed_Wert->OnKeyDown = [this](QObject*, std::uint16_t& key, ShiftState) {
        if (key != VK_RETURN) return;
        key = 0;
        Edit1->setFocus(Qt::OtherFocusReason);
    };
    Btn_Uebernehmen = Make<Button>(GroupBox3, "Btn_Uebernehmen", {360, 20, 100, 26}, QStringLiteral("&Add"));
    Btn_Uebernehmen->OnClick = [this](QObject* s) { Button1Click(s); };
    Btn_Loeschen = Make<Button>(GroupBox3, "Btn_Loeschen", {360, 52, 100, 26}, QStringLiteral("&Delete"));
    Btn_Loeschen->OnClick = [this](QObject* s) { Button2Click(s); };

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image9",
                                            .CloseCaption = u"&Close"});
    Btn_Fertig = foot.Close;
    Image9 = foot.Help;
}

void MaterialConstantsWindow::FormCreate() {
    TopicFrame::FormCreate();
    ListFilePath = ProgramFolder + QStringLiteral("/Lists/Matconst.emm");
    Lb_Links->SetItemIndex(0);
    Lb_LinksClick(nullptr);
}

void MaterialConstantsWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    if (gMaterialConstantsWindow == this) gMaterialConstantsWindow = nullptr;
}

void MaterialConstantsWindow::ShowDamagedFile() const {
    ShowMessage(QStringLiteral("File ") + ListFilePath + QStringLiteral(" is missing or damaged !"));
}

void MaterialConstantsWindow::Lb_LinksClick(QObject*) {
    Lb_Rechts->Clear();
    const int k = Lb_Links->ItemIndex();
    if (k < 0 || k >= kMaterialQuantityCount) {
        Lbl_Einheit->SetCaption(QString());
        return;
    }
    Lbl_Einheit->SetCaption(QString::fromUtf16(MaterialQuantities()[static_cast<std::size_t>(k)].Unit));
    // A missing list gives an empty table; one that is there and cannot be
    // read (a folder, a pipe, a file without read permission or beyond the
    // readers' limit), or is read but not whole, is refused with the message.
    QStringList whole;
    if (!LoadScrambledListFile(ListFilePath, whole)) {
        if (QFileInfo::exists(ExistingPath(ListFilePath))) ShowDamagedFile();
        return;
    }
    if (!MaterialFileIsWhole(whole)) {
        ShowDamagedFile();
        return;
    }
    QStringList section;
    if (!LoadScrambledSection(ListFilePath, section, k + 1)) return;
    for (const QString& row : MaterialRows(section)) Lb_Rechts->Items().Add(row);
}

bool MaterialConstantsWindow::ReadWholeFile(QStringList& lines) const {
    if (LoadScrambledListFile(ListFilePath, lines) && MaterialFileIsWhole(lines)) return true;
    ShowDamagedFile();
    return false;
}

void MaterialConstantsWindow::Button1Click(QObject*) {
    const QString value = Trim(Ed_Wert->Text()), name = Trim(Edit1->Text());
    if (value.isEmpty() || name.isEmpty()) {
        ShowCatalogueMessage(kMessageBothFieldsNeeded, {}, MsgDlgType::Information);
        return;
    }
    const int k = Lb_Links->ItemIndex();
    if (k < 0) return;
    QStringList lines;
    if (!ReadWholeFile(lines)) return;
    AddMaterialLines(lines, k, name, value);
    SaveScrambledListFileChecked(ListFilePath, lines);
    Lb_LinksClick(nullptr);
}

void MaterialConstantsWindow::Button2Click(QObject*) {
    // Nothing to delete without a table; a table without a chosen row is
    // told which row Delete takes, and the file stays as it is.
    const int k = Lb_Links->ItemIndex(), row = Lb_Rechts->ItemIndex();
    if (Lb_Rechts->Items().Count() == 0 || k < 0) return;
    if (row < 0) {
        MessageBoxRequest request;
        request.Text = QStringLiteral("To delete a material constant it must be selected !");
        request.Type = MsgDlgType::Information;
        request.Buttons = mbOK;
        ShowMessageBox(request);
        return;
    }
    QStringList lines;
    if (!ReadWholeFile(lines)) return;
    if (DeleteMaterialLines(lines, k, Lb_Rechts->Items()[row])) SaveScrambledListFileChecked(ListFilePath, lines);
    Lb_LinksClick(nullptr);
}

}  // namespace kv
