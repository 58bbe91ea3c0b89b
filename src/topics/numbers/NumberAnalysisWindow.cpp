// "Number analysis" window: two pages, the examples and the results report.
#include "topics/numbers/NumberAnalysisWindow.h"

#include <QFont>
#include <string>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/NumberAnalysis.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 560;
constexpr int kClientHeight = 440;
constexpr int kBottomHeight = 48;
constexpr char16_t kNumberMask[] = u"9999999;1; ";
constexpr int kMessageNoInteger = 112;
constexpr int kMessageFirstLarger = 113;

constexpr PrintCommand kPrint81[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportNumberAnalysis, 1},
};

constexpr TopicFrameValues kValues81{
    .Unit = 81,
    .Caption = u"Number analysis",
    .StatusText = u" Number analysis",
    .StatusWritten = StatusMoment::FormPaint,
    .HelpContext = 4800,
    .LayoutMode = 0,
    .LayoutShift = 0,
    .LayoutExtra = 0,
    .Print = kPrint81,
    .Menu = {.Print = "M_Drucken"},
};

// The whole number of a mask edit, false when its trimmed text is none.
bool WholeNumber(const MaskEdit* edit, std::int32_t& value) {
    const QString text = Trim(edit->Text());
    return !text.isEmpty() && TryStrToInt(text, value) && value >= 0;
}

}  // namespace

NumberAnalysisWindow::NumberAnalysisWindow(QWidget* parent) : TopicFrame(parent, kValues81) {
    setObjectName(QStringLiteral("Form81"));
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        AddMenuEntries(bar, {{&Beispiele1, "Beispiele1", u"&Examples"}});
        AddMenuEntries(Beispiele1, {
            {&Beispiel11, "Beispiel11", u"Example &1", [this](QObject*) { RunExample(0, u"7", u"368"); }},
            {&Beispiel21, "Beispiel21", u"Example &2", [this](QObject*) { RunExample(0, u"222", u"1065"); }},
            {&Beispiel31, "Beispiel31", u"Example &3", [this](QObject*) { RunExample(1, u"666", nullptr); }},
        });
    };
    BuildFrameMenu(menu);

    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    PageControl1 = Make<PageControl>(Pan_Oben, "PageControl1", {4, 4, kClientWidth - 8, kClientHeight - kBottomHeight - 8});
    TabSheet1 = Make<TabSheet>(PageControl1, "TabSheet1", {}, QStringLiteral("Number analysis I"));
    TabSheet2 = Make<TabSheet>(PageControl1, "TabSheet2", {}, QStringLiteral("Number analysis II"));

    GroupBox1 = Make<GroupBox>(TabSheet1, "GroupBox1", {8, 6, 530, 56}, QStringLiteral("Numbers to analyse"));
    Make<Label>(GroupBox1, "Label1", {12, 26, 90, 16}, QStringLiteral("First number"));
    Ed_Von = Make<MaskEdit>(GroupBox1, "Ed_Von", {104, 22, 100, 22});
    Make<Label>(GroupBox1, "Label2", {270, 26, 100, 16}, QStringLiteral("Second number"));
    Ed_Bis = Make<MaskEdit>(GroupBox1, "Ed_Bis", {376, 22, 100, 22});

    GroupBox2 = Make<GroupBox>(TabSheet1, "GroupBox2", {8, 68, 344, 270}, QStringLiteral("Result divisors"));
    Make<Label>(GroupBox2, "Label3", {12, 20, 160, 16}, QStringLiteral("Divisors of first number"));
    Make<Label>(GroupBox2, "Label4", {178, 20, 160, 16}, QStringLiteral("Divisors of second number"));
    Lb_Zahl_1 = Make<ListBox>(GroupBox2, "Lb_Zahl_1", {12, 40, 154, 184});
    Lb_Zahl_1->setUniformItemSizes(true);   // rows of one height
    Lb_Zahl_2 = Make<ListBox>(GroupBox2, "Lb_Zahl_2", {178, 40, 154, 184});
    Lb_Zahl_2->setUniformItemSizes(true);   // rows of one height
    LbL_Teiler1 = Make<Label>(GroupBox2, "LbL_Teiler1", {12, 230, 320, 16});
    LbL_Teiler2 = Make<Label>(GroupBox2, "LbL_Teiler2", {12, 248, 320, 16});

    GroupBox3 = Make<GroupBox>(TabSheet1, "GroupBox3", {360, 68, 178, 270}, QStringLiteral("Complete results"));
    const char16_t* captions[5] = {u"Sum:", u"Product:", u"Quotient:", u"G.C.D:", u"L.C.M:"};
    Label** results[5] = {&Lbl_Summe, &Lbl_Produkt, &Lbl_Quotient, &Lbl_ggT, &Lbl_kGV};
    const char* names[5] = {"Lbl_Summe", "Lbl_Produkt", "Lbl_Quotient", "Lbl_ggT", "Lbl_kGV"};
    for (int k = 0; k < 5; ++k) {
        Make<Label>(GroupBox3, ("Label" + std::to_string(5 + k)).c_str(), {10, 28 + 44 * k, 60, 16},
                    QString::fromUtf16(captions[k]));
        *results[k] = Make<Label>(GroupBox3, names[k], {70, 28 + 44 * k, 104, 16});
        QFont f = (*results[k])->font();
        f.setBold(true);
        (*results[k])->setFont(f);
    }

    GroupBox4 = Make<GroupBox>(TabSheet2, "GroupBox4", {8, 6, 530, 120}, QStringLiteral("Factors"));
    Make<Label>(GroupBox4, "Label10", {12, 30, 60, 16}, QStringLiteral("Number"));
    Ed_Zahl = Make<MaskEdit>(GroupBox4, "Ed_Zahl", {80, 26, 100, 22});
    Lbl_Faktoren = Make<Label>(GroupBox4, "Lbl_Faktoren", {12, 70, 500, 18});
    QFont bold = Lbl_Faktoren->font();
    bold.setBold(true);
    Lbl_Faktoren->setFont(bold);
    Lbl_Faktoren->setVisible(false);

    SetUpMaskedNumberEdits(*this, {Ed_Von, Ed_Bis, Ed_Zahl}, QString::fromUtf16(kNumberMask));
    AddEnterJump(Ed_Bis, Ed_Von);

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image2",
                                            .Calculate = [this](QObject* s) { Btn_BerechnenClick(s); }});
    Btn_Berechnen = foot.Calculate;
    Btn_Fertig = foot.Close;
    Image2 = foot.Help;
}

void NumberAnalysisWindow::FormCreate() {
    TopicFrame::FormCreate();
    LayoutTopicForm(this, 0, 0, 0, {});
    PageControl1->SetActivePage(TabSheet1);
    ClearFields(this, {Lbl_Summe, Lbl_Produkt, Lbl_Quotient, Lbl_ggT, Lbl_kGV, LbL_Teiler1, LbL_Teiler2});
    SetControlsVisible(false, {Lbl_Summe, Lbl_Produkt, Lbl_Quotient, Lbl_ggT, Lbl_kGV, LbL_Teiler1, LbL_Teiler2});
}

void NumberAnalysisWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    if (gNumberAnalysisWindow == this) gNumberAnalysisWindow = nullptr;
}

void NumberAnalysisWindow::RunExample(int page, const char16_t* first, const char16_t* second) {
    PageControl1->SetActivePageIndex(page);
    if (page == 0) {
        Ed_Von->SetText(QString::fromUtf16(first));
        Ed_Bis->SetText(QString::fromUtf16(second));
    } else {
        Ed_Zahl->SetText(QString::fromUtf16(first));
    }
    if (PrintMenu) PrintMenu->SetEnabled(page == 0);
    Btn_BerechnenClick(nullptr);
    FocusTopPanel();
}

void NumberAnalysisWindow::Btn_BerechnenClick(QObject*) {
    if (PageControl1->ActivePageIndex() == 0) AnalysePair();
    else Factorise();
}

void NumberAnalysisWindow::AnalysePair() {
    Lb_Zahl_1->Clear();
    Lb_Zahl_2->Clear();
    std::int32_t a = 0, b = 0;
    // 0 has every number as divisor and no least common multiple: it is refused as no whole number.
    if (!WholeNumber(Ed_Von, a) || !WholeNumber(Ed_Bis, b) || a == 0) {
        ShowCatalogueMessage(kMessageNoInteger, {}, MsgDlgType::Error);
        return;
    }
    if (b < a) {
        ShowCatalogueMessage(kMessageFirstLarger, {}, MsgDlgType::Error);
        return;
    }
    const NumberPairAnalysis r = AnalyseNumberPair(a, b);
    for (const QString& d : r.Divisors1) Lb_Zahl_1->Items().Add(d);
    for (const QString& d : r.Divisors2) Lb_Zahl_2->Items().Add(d);
    SetControlsVisible(true, {Lbl_Summe, Lbl_Produkt, Lbl_Quotient, Lbl_ggT, Lbl_kGV, LbL_Teiler1, LbL_Teiler2});
    Lbl_Summe->SetCaption(IntToStr(r.Sum));
    Lbl_Produkt->SetCaption(IntToStr(r.Product));
    Lbl_Quotient->SetCaption(r.QuotientText);
    Lbl_ggT->SetCaption(IntToStr(r.Gcd));
    Lbl_kGV->SetCaption(IntToStr(r.Lcm));
    LbL_Teiler1->SetCaption(QStringLiteral("First number has ") + IntToStr(Lb_Zahl_1->count()) +
                            QStringLiteral(" divisors"));
    LbL_Teiler2->SetCaption(QStringLiteral("Second number has ") + IntToStr(Lb_Zahl_2->count()) +
                            QStringLiteral(" divisors"));
}

void NumberAnalysisWindow::Factorise() {
    Lbl_Faktoren->setVisible(false);
    std::int32_t n = 0;
    // 0 has no factorisation (halving it never ends).
    if (!WholeNumber(Ed_Zahl, n) || n == 0) {
        ShowCatalogueMessage(kMessageNoInteger, {}, MsgDlgType::Error);
        return;
    }
    Lbl_Faktoren->SetCaption(Trim(Ed_Zahl->Text()) + QStringLiteral(" =  ") + FactorisationText(n));
    Lbl_Faktoren->setVisible(true);
}

}  // namespace kv
