// Conditional probability window: controls, menus and handlers.
#include "topics/stochastics/ConditionalProbabilityWindow.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/stochastics/ConditionalProbability.h"

namespace kv {

namespace {

constexpr char16_t kCountMask[] = u"99999;1; ";
constexpr int kReportTabWidth = 100;

constexpr PrintCommand kPrint227[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportConditionalProbability, 1}};

constexpr TopicWindowValues kValues227{
    .Unit = 227,
    .Caption = u"Conditional probability",
    .StatusText = u" Conditional probability",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 5910,
    .LayoutNames = u"Groupbox1 Groupbox2",
    .Print = kPrint227,
};

constexpr int kWidth = 470;
constexpr int kTableHeight = 176;
constexpr int kListHeight = 214;
constexpr int kTopHeight = 8 + kTableHeight + 6 + kListHeight + 6;
constexpr int kBottomHeight = 48;
// The table's columns (A, ~A, sums) and rows (B, ~B, sums) in the group.
constexpr int kColumnA = 150, kColumnNotA = 250, kColumnSum = 360;
constexpr int kRowB = 64, kRowNotB = 100, kRowSum = 146;
constexpr int kEditWidth = 70;

}  // namespace

ConditionalProbabilityWindow::ConditionalProbabilityWindow(QWidget* parent) : TopicForm(parent, kValues227) {
    setObjectName(QStringLiteral("Form227"));
    BuildMenus();
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kWidth, kTopHeight});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Pan_Oben->SetAlign(Align::Client);
    BuildTable();
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8 + kTableHeight + 6, kWidth - 16, kListHeight},
                               QStringLiteral("Probabilities"));
    ListBox1 = Make<ListBox>(GroupBox1, "ListBox1", {10, 22, kWidth - 36, kListHeight - 32});
    ListBox2 = Make<ListBox>(GroupBox1, "ListBox2", {10, 22, kWidth - 36, kListHeight - 32});
    ListBox2->SetVisible(false);
    ListBox2->SetTabWidth(kReportTabWidth);
    BuildBottomPanel();
    QWidget::setTabOrder(Ed_1, Ed_2);
    QWidget::setTabOrder(Ed_2, Ed_3);
    QWidget::setTabOrder(Ed_3, Ed_4);
}

void ConditionalProbabilityWindow::BuildMenus() {
    TopicMenuOptions menu;
    menu.Examples = false;
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiel11 = Make<MenuItem>(Beispiele1, "Beispiel11", {}, QStringLiteral("Example &1"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2"));
        Beispiel11->OnClick = [this](QObject* s) { Beispiel11Click(s); };
        Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    };
    BuildStandardMenu(menu);
}

void ConditionalProbabilityWindow::BuildTable() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 8, kWidth - 16, kTableHeight}, QStringLiteral("Events"));
    Label8 = Make<Label>(GroupBox2, "Label8", {kColumnA, 22, 90, 16}, QStringLiteral("Event A"));
    Label9 = Make<Label>(GroupBox2, "Label9", {kColumnNotA, 22, 100, 16}, QStringLiteral("Contra event"));
    Label2 = Make<Label>(GroupBox2, "Label2", {kColumnNotA, 38, 100, 16}, QStringLiteral("on A (~A)"));
    Label10 = Make<Label>(GroupBox2, "Label10", {kColumnSum, 22, 60, 16}, QStringLiteral("Sum"));
    Label6 = Make<Label>(GroupBox2, "Label6", {12, kRowB + 3, 110, 16}, QStringLiteral("Event B"));
    Label7 = Make<Label>(GroupBox2, "Label7", {12, kRowNotB - 5, 110, 16}, QStringLiteral("Contra event"));
    Label1 = Make<Label>(GroupBox2, "Label1", {12, kRowNotB + 11, 110, 16}, QStringLiteral("on B (~B)"));
    Label11 = Make<Label>(GroupBox2, "Label11", {12, kRowSum, 110, 16}, QStringLiteral("Sum"));

    Ed_1 = Make<MaskEdit>(GroupBox2, "Ed_1", {kColumnA, kRowB, kEditWidth, 22});
    Ed_2 = Make<MaskEdit>(GroupBox2, "Ed_2", {kColumnNotA, kRowB, kEditWidth, 22});
    Ed_3 = Make<MaskEdit>(GroupBox2, "Ed_3", {kColumnA, kRowNotB, kEditWidth, 22});
    Ed_4 = Make<MaskEdit>(GroupBox2, "Ed_4", {kColumnNotA, kRowNotB, kEditWidth, 22});
    for (MaskEdit* edit : {Ed_1, Ed_2, Ed_3, Ed_4}) edit->OnClick = [this](QObject* s) { Ed_1Click(s); };

    Lbl_5 = Make<Label>(GroupBox2, "Lbl_5", {kColumnSum, kRowB + 3, 80, 16});
    Lbl_4 = Make<Label>(GroupBox2, "Lbl_4", {kColumnSum, kRowNotB + 3, 80, 16});
    Lbl_1 = Make<Label>(GroupBox2, "Lbl_1", {kColumnA, kRowSum, 80, 16});
    Lbl_2 = Make<Label>(GroupBox2, "Lbl_2", {kColumnNotA, kRowSum, 80, 16});
    Lbl_3 = Make<Label>(GroupBox2, "Lbl_3", {kColumnSum, kRowSum, 80, 16});

    // The lines of the table: under the headings, above the sums, before
    // the first column and before the sums.
    Panel1 = Make<Panel>(GroupBox2, "Panel1", {8, 58, kWidth - 32, 1});
    Panel2 = Make<Panel>(GroupBox2, "Panel2", {8, kRowSum - 8, kWidth - 32, 1});
    Panel3 = Make<Panel>(GroupBox2, "Panel3", {kColumnA - 10, 18, 1, kTableHeight - 26});
    Panel4 = Make<Panel>(GroupBox2, "Panel4", {kColumnSum - 10, 18, 1, kTableHeight - 26});
    for (Panel* line : {Panel1, Panel2, Panel3, Panel4}) line->SetBevelOuter(BevelCut::None);
}

void ConditionalProbabilityWindow::BuildBottomPanel() {
    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kWidth, kBottomHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Berechnen = Make<Button>(Pan_Unten, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {126, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrAbort);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kWidth - 40, 10, 28, 28});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
}

void ConditionalProbabilityWindow::FormCreate() {
    TopicForm::FormCreate();
    for (Panel* line : {Panel1, Panel2, Panel3, Panel4}) line->SetColor(clBlack);
    SetEditMasks({Ed_1, Ed_2, Ed_3, Ed_4}, QString::fromUtf16(kCountMask));
    ListBox1->Clear();
    ClearSums();
}

void ConditionalProbabilityWindow::ClearSums() {
    for (Label* sum : {Lbl_1, Lbl_2, Lbl_3, Lbl_4, Lbl_5}) sum->SetCaption(QString());
}

void ConditionalProbabilityWindow::Ed_1Click(QObject* Sender) { SelectAllMaskEdit(Sender); }

void ConditionalProbabilityWindow::Btn_BerechnenClick(QObject*) {
    ListBox2->Clear();
    ListBox2->SetTabWidth(kReportTabWidth);
    ListBox1->Clear();
    ClearSums();
    FourFieldCounts counts;
    try {
        std::int64_t* const cells[] = {&counts.AB, &counts.NotAB, &counts.ANotB, &counts.NotANotB};
        MaskEdit* const edits[] = {Ed_1, Ed_2, Ed_3, Ed_4};
        for (int i = 0; i < 4; ++i) {
            if (Trim(edits[i]->Text()).isEmpty()) edits[i]->SetText(QStringLiteral("0"));
            *cells[i] = StrToInt(Trim(edits[i]->Text()));
        }
    } catch (const ConvertError& e) {
        // A blank between two digits: the count is no number.
        ShowErrorMessage(e.Message());
        return;
    }
    const FourFieldSums sums = SumsOf(counts);
    Lbl_5->SetCaption(IntToStr(sums.RowB));
    Lbl_4->SetCaption(IntToStr(sums.RowNotB));
    Lbl_1->SetCaption(IntToStr(sums.ColumnA));
    Lbl_2->SetCaption(IntToStr(sums.ColumnNotA));
    Lbl_3->SetCaption(IntToStr(sums.Total));
    const std::optional<ProbabilityRows> rows = ConditionalProbabilityRows(counts);
    if (!rows) {
        ListBox1->Clear();
        ClearSums();
        ShowCatalogueMessage(kMsgConditionalNoResult, {}, MsgDlgType::Information);
        return;
    }
    for (const QString& row : rows->Shown) ListBox1->Items().Add(row);
    for (const QString& row : rows->Printed) ListBox2->Items().Add(row);
}

void ConditionalProbabilityWindow::RunExample(const char* a, const char* b, const char* c, const char* d) {
    RunNumericExample([=, this] {
        Ed_1->SetText(QString::fromLatin1(a));
        Ed_2->SetText(QString::fromLatin1(b));
        Ed_3->SetText(QString::fromLatin1(c));
        Ed_4->SetText(QString::fromLatin1(d));
        Btn_BerechnenClick(this);
    });
}

void ConditionalProbabilityWindow::Beispiel11Click(QObject*) { RunExample("10", "4", "15", "23"); }
void ConditionalProbabilityWindow::Beispiel21Click(QObject*) { RunExample("33", "14", "5", "77"); }

}  // namespace kv
