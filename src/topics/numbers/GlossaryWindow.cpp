// "Terms English - German" window: the term pairs of the chosen direction,
// their count and the number of the selected pair.
#include "topics/numbers/GlossaryWindow.h"

#include "core/files/LineScrambler.h"
#include "core/files/ListFiles.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/GlossaryTerms.h"

namespace kv {

namespace {

constexpr int kClientWidth = 560;
constexpr int kClientHeight = 470;
constexpr int kBottomHeight = 48;
constexpr FrameButton kCloseButton[] = {{"Btn_Fertig", u"&Close", kClientWidth / 2 - 50, 10, 100, 28, mrCancel}};
constexpr FrameHelpPicture kHelpPicture(const char* name) {
    return {.Name = name, .Left = -36, .Top = 13, .Width = 22, .Height = 22, .Hint = true};
}
// Each item holds its term, a tab and its translation, so this stop sets where the translation
// column begins.
constexpr int kTermTabStop = 200;

constexpr PrintCommand kPrint336[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportGlossary, 1},
};

constexpr TopicFrameValues kValues336{
    .Unit = 336,
    .Caption = u"Terms English - German",
    .HelpContext = 30066,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"Groupbox1 Groupbox3 Label1 Label2 Label3 Label4",
    .Print = kPrint336,
};

// The file is named after the language whose terms come first: true gives German.ems, false
// English.ems, both in the Lists folder under ProgramFolder.
QString GlossaryPath(bool germanFirst) {
    return ProgramFolder + (germanFirst ? QStringLiteral("/Lists/German.ems") : QStringLiteral("/Lists/English.ems"));
}

}  // namespace

// Only builds the controls. The list is read later, in FormCreate, once ListFilePath has been set.
GlossaryWindow::GlossaryWindow(QWidget* parent) : TopicFrame(parent, kValues336) {
    setObjectName(QStringLiteral("Form336"));
    BuildFrameMenu();

    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kClientHeight - kBottomHeight, kBottomHeight);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 4, 544, 330}, QStringLiteral("Terms"));
    ListBox1 = Make<ListBox>(GroupBox3, "ListBox1", {10, 20, 524, 300});
    ListBox1->SetTabWidth(kTermTabStop);
    ListBox1->OnClick = [this](QObject* s) { ListBox1Click(s); };

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 340, 300, 64}, QStringLiteral("Selection"));
    RadioButton1 = Make<RadioButton>(GroupBox1, "RadioButton1", {12, 26, 136, 20}, QStringLiteral("German - English"));
    RadioButton2 = Make<RadioButton>(GroupBox1, "RadioButton2", {152, 26, 140, 20}, QStringLiteral("English - German"));
    // Checked before the click handlers are attached, so this cannot start a load. The choice must
    // agree with the GlossaryPath(false) that FormCreate opens first.
    RadioButton2->SetChecked(true);
    // Both buttons share one handler, which looks at the state of RadioButton1 and not at the
    // sender.
    RadioButton1->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](QObject* s) { RadioButton1Click(s); };

    Label1 = Make<Label>(Pan_Oben, "Label1", {330, 352, 70, 16}, QStringLiteral("Count:"));
    Label2 = Make<Label>(Pan_Oben, "Label2", {410, 352, 80, 16}, QStringLiteral("0"));
    Label3 = Make<Label>(Pan_Oben, "Label3", {330, 380, 70, 16}, QStringLiteral("Item No.:"));
    Label4 = Make<Label>(Pan_Oben, "Label4", {410, 380, 80, 16}, QStringLiteral("0"));

    Btn_Fertig = BuildPanelButtons(Pan_Unten, kClientWidth, kCloseButton, kHelpPicture("Image9"), &Image9).front();
    BindCloseButton(Btn_Fertig);
}

// The base class goes first, then the path, because LoadList reads whatever ListFilePath holds.
void GlossaryWindow::FormCreate() {
    TopicFrame::FormCreate();
    ListFilePath = GlossaryPath(false);
    LoadList();
    // The handler ignores its sender, so a null one will do to bring Label4 in line with the fresh
    // list.
    ListBox1Click(nullptr);
}

void GlossaryWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    // The comparison keeps a closing window from clearing the pointer when it belongs to another
    // instance. The glossary report reads its rows through this same pointer.
    if (gGlossaryWindow == this) gGlossaryWindow = nullptr;
}

// Replaces the whole list with the file at ListFilePath. Clearing comes first, so that a failed
// read cannot leave pairs of the other direction on show.
void GlossaryWindow::LoadList() {
    ListBox1->Clear();
    // A missing or unreadable list shows the reader's message and leaves the
    // list empty; so does a list that gives no term (empty, damaged or of
    // another kind), which is no glossary the program delivers.
    QStringList lines;
    if (LoadScrambledListFileChecked(ListFilePath, lines)) {
        const QStringList items = GlossaryItems(lines);
        if (items.isEmpty()) ShowListFileDefect(ListFilePath);
        for (const QString& item : items) ListBox1->Items().Add(item);
    }
    // Stands outside the branch and counts the list box itself, so a failed load shows 0 and not
    // the count of the list before it.
    Label2->SetCaption(IntToStr(ListBox1->Items().Count()));
}

// Sets the path before the load, since LoadList takes no argument and depends on it.
void GlossaryWindow::RadioButton1Click(QObject*) {
    ListFilePath = GlossaryPath(RadioButton1->Checked());
    LoadList();
}

// ItemIndex counts from zero, the label from one: index 0 shows as 1, and an index of -1 would
// show as 0.
void GlossaryWindow::ListBox1Click(QObject*) { Label4->SetCaption(IntToStr(ListBox1->ItemIndex() + 1)); }

}  // namespace kv
