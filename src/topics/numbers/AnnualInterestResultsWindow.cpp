// "Results annual interest calculation" window: the report lines in a
// read-only memo and their print preview.
#include "topics/numbers/AnnualInterestResultsWindow.h"

#include <QFont>

#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "topics/numbers/AnnualInterestWindow.h"

namespace kv {

namespace {

constexpr int kClientWidth = 560;
constexpr int kTopHeight = 440;   // 20 more after the topic layout
constexpr int kBottomHeight = 48;

constexpr PrintCommand kPrint226[] = {
    {"Drucken1", u"Print preview", ReportForm::Results, kReportAnnualInterest, 1},
};

const TopicFrameValues kValues226{
    .Unit = 226,
    .Caption = u"Results annual interest calculation",
    .LayoutNames = u"Groupbox1 Memo1",
    .Print = kPrint226,
    .Name = "Form226",
};

}  // namespace

AnnualInterestResultsWindow::AnnualInterestResultsWindow(QWidget* parent) : TopicFrame(parent, kValues226) {
    BuildFrameMenu();
    // The results window has no help of its own.
    Hilfe1->SetVisible(false);
    BuildTopicPanels(*this, kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, kClientWidth - 16, kTopHeight - 36},
                               QStringLiteral("Results"));
    Memo1 = Make<Memo>(Pan_Oben, "Memo1", {18, 30, kClientWidth - 36, kTopHeight - 68});
    QFont font = Memo1->font();
    font.setBold(true);
    Memo1->setFont(font);
    Memo1->SetReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo shows no caret: entering it passes the focus on to the panel.
    Memo1->OnEnter = [this](QObject*) { FocusTopPanel(); };
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {kClientWidth / 2 - 50, 10, 100, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrCancel);
    BindCloseButton(Btn_Fertig);
}

void AnnualInterestResultsWindow::FormCreate() {
    TopicFrame::FormCreate();
    Memo1->Clear();
    // The text as a whole: the report's empty lines stay lines of their own.
    if (AnnualInterestResults) Memo1->SetText(AnnualInterestResults->join(u'\n'));
}

void AnnualInterestResultsWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    if (gAnnualInterestResultsWindow == this) gAnnualInterestResultsWindow = nullptr;
}

}  // namespace kv
