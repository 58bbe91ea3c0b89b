// "Mouse - Pick range": the two variants, OK, Cancel, help and Esc.
#include "graph2d/window/PickRangeDialog.h"

#include <algorithm>

#include "core/forms/TopicFormLayout.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

constexpr int kTriangleHelp = 3700;
constexpr std::uint16_t kKeyEscape = 27;

// Each variant has its own key, so a choice made for triangles does not replace the general one.
QString Key(bool triangle) { return triangle ? QStringLiteral("FangDreieck") : QStringLiteral("FangSchnitt"); }

// The item whose value the stored text names; -1 for a missing text, no
// number or a value the variant does not offer.
template <std::size_t N>
int StoredItem(const std::array<std::int32_t, N>& values, const QString& stored) {
    // Turns a stored pixel value into an item index: "7" gives 1 among the triangle's 4, 7, 10,
    // 15, but -1 among the general 5, 8, 10. With -1 the group shows no item as chosen.
    bool ok = false;
    const int value = stored.trimmed().toInt(&ok);
    if (!ok) return -1;
    const auto it = std::ranges::find(values, value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

}  // namespace

// Builds the controls of both variants; which pair is visible is settled in FormCreate.
PickRangeDialog::PickRangeDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form4"));
    SetCaption(QStringLiteral("Mouse - Pick range"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetPosition(FormPosition::ScreenCenter);
    KeyPreview = true;
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
    QWidget* c = Client();
    // Both groups lie at one place with their titles over them; one pair shows.
    Stat_1 = Make<Label>(c, "Stat_1", {18, 8, 249, 16}, QStringLiteral("Mouse pick range"));
    Rg_Fang = Make<RadioGroup>(c, "Rg_Fang", {18, 28, 249, 113});
    Rg_Fang->SetCaption(QStringLiteral("--"));
    Rg_Fang->SetColumns(2);
    // The items must stay in the order and number of kTrianglePickRanges, since only the index
    // links a caption to its pixels: "Coarse" is item 2, so 10.
    for (const char* item : {"Fine", "Medium", "Coarse", "Very coarse"}) Rg_Fang->Items().Add(QString::fromLatin1(item));
    Stat_2 = Make<Label>(c, "Stat_2", {18, 8, 249, 16}, QStringLiteral("Mouse pick range"));
    Rg_Fang_Schnitt = Make<RadioGroup>(c, "Rg_Fang_Schnitt", {18, 28, 249, 113});
    Rg_Fang_Schnitt->SetCaption(QStringLiteral("-"));
    Rg_Fang_Schnitt->SetColumns(1);
    // Tied in the same way to kGeneralPickRanges, where "Coarse" is item 2 and also means 10.
    for (const char* item : {"Fine", "Medium", "Coarse"}) Rg_Fang_Schnitt->Items().Add(QString::fromLatin1(item));
    BtnOK = Make<Button>(c, "BtnOK", {40, 172, 90, 27}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<Button>(c, "Btn_Abbruch", {150, 172, 90, 27}, QStringLiteral("&Cancel"));
    Btn_Abbruch->SetModalResult(mrCancel);
    SetClientSize(284, 202);
    BtnOK->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

void PickRangeDialog::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Rg_Fang_Schnitt"), QStringLiteral("Rg_Fang"), QStringLiteral("Stat_1"),
                     QStringLiteral("Stat_2")});
    // Kept for the life of the form, so that OK reads the group that is shown and writes the
    // matching key even if TriangleGraph changes meanwhile.
    triangle_ = TriangleGraph != 0;
    Rg_Fang->SetVisible(triangle_);
    Stat_1->SetVisible(triangle_);
    Rg_Fang_Schnitt->SetVisible(!triangle_);
    Stat_2->SetVisible(!triangle_);
    // The preselected item comes from the settings file, not from the SnapRange in use.
    const QString stored = IniReadString(GlobalIni, QStringLiteral("Graph"), Key(triangle_));
    if (triangle_) {
        HelpContext = kTriangleHelp;
        Rg_Fang->SetItemIndex(StoredItem(kTrianglePickRanges, stored));
    } else {
        Rg_Fang_Schnitt->SetItemIndex(StoredItem(kGeneralPickRanges, stored));
    }
}

// Without a chosen item SnapRange stays; its value is written all the same.
void PickRangeDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // Reads the visible group only. Item 3 of the triangle's group sets SnapRange to 15 and stores
    // "15" under FangDreieck; item 0 of the general group gives 5 under FangSchnitt.
    const int item = triangle_ ? Rg_Fang->ItemIndex() : Rg_Fang_Schnitt->ItemIndex();
    if (triangle_ && item >= 0 && item < static_cast<int>(kTrianglePickRanges.size()))
        SnapRange = kTrianglePickRanges[static_cast<std::size_t>(item)];
    if (!triangle_ && item >= 0 && item < static_cast<int>(kGeneralPickRanges.size()))
        SnapRange = kGeneralPickRanges[static_cast<std::size_t>(item)];
    IniWriteString(GlobalIni, QStringLiteral("Graph"), Key(triangle_), IntToStr(SnapRange));
    SetModalResult(mrOk);
}

// Shared by the menu item and the Cancel button. SnapRange and the settings stay as they were,
// since only Btn_OkClick writes them.
void PickRangeDialog::Beenden1Click(QObject* Sender) {
    (void)Sender;
    Close();
}

void PickRangeDialog::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    // The triangle's variant has a page of its own; the other opens the page
    // of the graph it was opened from, as F1 does.
    ShowHelp();
}

void PickRangeDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key == kKeyEscape) Close();
}

void PickRangeDialog::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // The form is freed after closing, so the global must not keep its address. With it cleared,
    // the next OpenPickRangeForm makes a new form, whose FormCreate chooses the variant afresh.
    if (gPickRangeDialog == this) gPickRangeDialog = nullptr;
}

void OpenPickRangeForm() {
    // 1 only if a parameter form was visible; otherwise nothing is shown again at the end.
    const int hidden = ToggleTopicForm(false);
    CreateFormIfNeeded(gPickRangeDialog);
    ShowFormModal(gPickRangeDialog, 1);
    // Runs after OK and Cancel alike. The pickers are drawn with half side SnapRange, so a new
    // range shows only after a repaint.
    if (gGraphWindow) gGraphWindow->PaintGraph(gGraphWindow->Pb_PaintBox1);
    if (hidden) ToggleTopicForm(true);
}

}  // namespace kv
