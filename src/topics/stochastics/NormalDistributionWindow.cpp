// Normal distribution window: controls, the two modes, the table run with its
// abort, the individual value analysis, the graph hand-off, the examples and
// the print command of the mode.
#include "topics/stochastics/NormalDistributionWindow.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/window/GraphHandOff.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Controls.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "topics/stochastics/NormalDistributionMath.h"

namespace kv {

namespace {

constexpr std::uint16_t kEnter = 13;
constexpr int kTabWidth = 80;

constexpr int kMessageSigmaZero = 54;
constexpr int kMessageMinimumAboveMaximum = 49;
constexpr int kMessageMeanOutside = 53;
constexpr int kMessageVariance = 83;
constexpr int kMessageStepZero = 84;
constexpr int kMessageLimits = 85;
constexpr int kMessageStepTooWide = 86;

// The leading # gives room for a sign, which the mean and the limits of the table need, as in the
// start value -2. The variance and the step width use the mask without it.
constexpr char16_t kSignedMask[] = u"#9999,999;1; ";
constexpr char16_t kUnsignedMask[] = u"9999,999;1; ";
constexpr char16_t kIndividualMask[] = u"9999,99999;1; ";

// The order counts: Drucken1Click takes entry 0 for the table and entry 1 for the individual value
// analysis.
constexpr PrintCommand kPrint30[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportNormalTable, 3},
    {"Ausdrucken2", u"Print preview", ReportForm::Results, kReportNormalIndividual, 3},
};

constexpr TopicWindowValues kValues30{
    .Unit = 30,
    .Caption = u"Normal distribution",
    .StatusText = u" Normal distribution",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 5710,
    .StyleIndex = kStyleNormalDistribution,
    .HasBusy = true,
    .LayoutNames = u"Groupbox1 Ed_My_Oben Groupbox3 Groupbox5 Ed_Sigma_Oben Ed_Von_Oben Ed_Bis_Oben "
                   u"Ed_Schrittweite Lb_Dichte_Gauss Lb_Quartile_Gauss Rb_Oben Rb_Unten",
    // One menu item prints the report of the mode; the frame lists the first.
    .Print = std::span<const PrintCommand>(kPrint30, 1),
};

constexpr int kWidth = 720;
constexpr int kTopHeight = 440;
constexpr int kBottomHeight = 52;

QString Decimal(const char* pointText) { return DecimalToLocale(QString::fromLatin1(pointText)); }

// The number of an edit as the locale reads it, blanks removed; a text that is
// no number throws ConvertError.
long double EditValue(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

}  // namespace

// The order of the steps matters. The panels have to exist before the parts that are placed on
// them, and BindHandlers comes last because it dereferences the controls built before it. Until
// then the radio buttons have no click handler, so checking Rb_Oben during the build cannot reach
// the graph button, which is made later.
NormalDistributionWindow::NormalDistributionWindow(QWidget* parent) : TopicForm(parent, kValues30) {
    setObjectName(QStringLiteral("Form30"));
    BuildMenus();
    BuildTopicPanels(*this, kWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildTablePart();
    BuildIndividualPart();
    BuildBottomPanel();
    BindHandlers();
}

void NormalDistributionWindow::BuildMenus() {
    TopicMenuOptions menu;
    // Runs inside BuildStandardMenu and fills the three item pointers that BindHandlers uses
    // later.
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiell11 = Make<MenuItem>(examples, "Beispiell11", {},
                                     QStringLiteral("Example &Density / Distribution numerically"));
        Beispiel21 = Make<MenuItem>(examples, "Beispiel21", {},
                                    QStringLiteral("Example D&ensity / Distribution graphically"));
        BeispielDichte1 = Make<MenuItem>(examples, "BeispielDichte1", {}, QStringLiteral("Example Individual value"));
    };
    BuildStandardMenu(menu);
    // Beispiel21 gets its value in the callback above, so this call has to follow
    // BuildStandardMenu.
    AddGraphicExampleItems({Beispiel21});
    Ausdrucken1 = PrintItems[0];
}

void NormalDistributionWindow::BuildTablePart() {
    Rb_Oben = Make<RadioButton>(Pan_Oben, "Rb_Oben", {16, 6, 300, 18},
                                QStringLiteral("Density and distribution function"));
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 26, 704, 224}, QStringLiteral("Normal distribution"));
    const QString sigmaSquared = SymbolToUnicode(QStringLiteral("s")) + QChar(0x00B2) + QStringLiteral(" =");
    // Each entry holds the address of the member that receives the new edit, so one loop can
    // create the controls and fill the members.
    const struct {
        const char* label;
        QString caption;
        MaskEdit** edit;
        const char* name;
    } inputs[] = {
        {"Label1", SymbolToUnicode(QStringLiteral("m =")), &Ed_My_Oben, "Ed_My_Oben"},
        {"Label2", sigmaSquared, &Ed_Sigma_Oben, "Ed_Sigma_Oben"},
        {"Label3", QStringLiteral("Interval from x ="), &Ed_Von_Oben, "Ed_Von_Oben"},
        {"Label4", QStringLiteral("to x ="), &Ed_Bis_Oben, "Ed_Bis_Oben"},
        {"Label5", QStringLiteral("Step width:"), &Ed_Schrittweite, "Ed_Schrittweite"},
    };
    // The labels lie in the group box but the edits on the panel, so the edits add the box's own
    // top of 26. The first label stands at 28 within the box and its edit at 26 + 28 - 4 = 50 on
    // the panel.
    int top = 28;
    for (const auto& input : inputs) {
        Make<Label>(Groupbox1, input.label, {12, top, 118, 16}, input.caption);
        *input.edit = Make<MaskEdit>(Pan_Oben, input.name, {140, 26 + top - 4, 96, 22});
        top += 36;
    }
    Make<Label>(Groupbox1, "Label6", {240, 22, 224, 16}, QStringLiteral("Density function f(x)"));
    Make<Label>(Groupbox1, "Label7", {472, 22, 224, 16}, QStringLiteral("Distribution function F(x)"));
    Lb_Dichte_Gauss = Make<ListBox>(Pan_Oben, "Lb_Dichte_Gauss", {248, 66, 224, 176});
    Lb_Dichte_Gauss->setUniformItemSizes(true);   // rows of one height
    Lb_Quartile_Gauss = Make<ListBox>(Pan_Oben, "Lb_Quartile_Gauss", {480, 66, 224, 176});
    Lb_Quartile_Gauss->setUniformItemSizes(true);   // rows of one height
    Rb_Oben->SetChecked(true);
}

void NormalDistributionWindow::BuildIndividualPart() {
    Rb_Unten = Make<RadioButton>(Pan_Oben, "Rb_Unten", {16, 258, 300, 18}, QStringLiteral("Individual value analysis"));
    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {8, 278, 464, 156}, QStringLiteral("Individual value analysis"));
    const struct {
        const char* label;
        const char* caption;
        MaskEdit** edit;
        const char* name;
    } inputs[] = {
        {"Label8", "Mean value", &Ed_my, "Ed_my"},
        {"Label9", "Standard dev.", &Ed_Sigma, "Ed_Sigma"},
        {"Label10", "Minimum", &Ed_Von, "Ed_Von"},
        {"Label11", "Maximum", &Ed_Bis, "Ed_Bis"},
    };
    int top = 28;
    for (const auto& input : inputs) {
        Make<Label>(Groupbox3, input.label, {12, top, 90, 16}, QString::fromLatin1(input.caption));
        *input.edit = Make<MaskEdit>(Groupbox3, input.name, {104, top - 4, 96, 22});
        top += 30;
    }
    Groupbox4 = Make<GroupBox>(Groupbox3, "Groupbox4", {216, 16, 240, 132}, QStringLiteral("Results"));
    // The order of the captions follows the label numbers: Lbl_1 is the share below the minimum,
    // Lbl_2 the share above the maximum and Lbl_3 the share between. The printed analysis relies
    // on the same assignment.
    const struct {
        const char* label;
        const char* caption;
        Label** value;
        const char* name;
    } shares[] = {
        {"Label12", "Quant.< x low:", &Lbl_1, "Lbl_1"},
        {"Label13", "Quant. > x high:", &Lbl_2, "Lbl_2"},
        {"Label14", "x low <= Quant. <= x high:", &Lbl_3, "Lbl_3"},
    };
    top = 20;
    for (const auto& share : shares) {
        Make<Label>(Groupbox4, share.label, {10, top, 222, 16}, QString::fromLatin1(share.caption));
        *share.value = Make<Label>(Groupbox4, share.name, {24, top + 16, 200, 16}, QString::fromLatin1(share.name));
        top += 36;
    }
    // The result labels still carry their own names as captions at this point, so they stay hidden
    // until an analysis has something to show.
    ShowShares(false);

    // Image1 next to the density and Image2 next to the distribution function are drawn with pens
    // 1 and 2 in FormCreate and again when the styles are redrawn.
    Groupbox5 = Make<GroupBox>(Pan_Oben, "Groupbox5", {480, 278, 232, 156}, QStringLiteral("Display"));
    Make<Label>(Groupbox5, "Label15", {12, 30, 80, 16}, QStringLiteral("Density"));
    Image1 = Make<Image>(Groupbox5, "Image1", {100, 32, 60, 12});
    Make<Label>(Groupbox5, "Label16", {12, 62, 80, 16}, QStringLiteral("Distribution"));
    Image2 = Make<Image>(Groupbox5, "Image2", {100, 64, 60, 12});
}

void NormalDistributionWindow::BuildBottomPanel() {
    Btn_Berechnen = Make<Button>(Pan_Unten, "Btn_Berechnen", {8, 12, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Graph_Verteil = Make<Button>(Pan_Unten, "Btn_Graph_Verteil", {126, 12, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {244, 12, 110, 28}, QStringLiteral("Cl&ose"));
    Image3 = Make<Image>(Pan_Unten, "Image3", {kWidth - 40, 12, 28, 28});
    DrawTopicHelpGlyph(*Image3);
}

void NormalDistributionWindow::BindHandlers() {
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Graph_Verteil->OnClick = [this](QObject* s) { Btn_Graph_VertClick(s); };
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
    Rb_Oben->OnClick = [this](QObject* s) { Rb_ObenClick(s); };
    Rb_Unten->OnClick = [this](QObject* s) { Rb_UntenClick(s); };
    // One key handler serves the inputs of both modes and finds out from the sender which ring of
    // fields applies.
    const auto keyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_myKeyDown(s, key, shift); };
    for (MaskEdit* edit : {Ed_My_Oben, Ed_Sigma_Oben, Ed_Von_Oben, Ed_Bis_Oben, Ed_Schrittweite}) {
        // A click into an input of the table also chooses the table mode, so that Calculate works
        // on the part the user is editing.
        edit->OnClick = [this](QObject* s) {
            SelectAllMaskEdit(s);
            Rb_Oben->SetChecked(true);
        };
        edit->OnExit = [](QObject* s) { AlignMaskEditNumbers({qobject_cast<MaskEdit*>(s)}); };
        edit->OnKeyDown = keyDown;
    }
    // Among the table's inputs this first one also switches the mode when it merely receives the
    // focus, for instance by a key. The others do so on a click.
    Ed_My_Oben->OnEnter = [this](QObject*) { Rb_Oben->SetChecked(true); };
    for (ListBox* list : {Lb_Dichte_Gauss, Lb_Quartile_Gauss})
        list->OnClick = [this](QObject*) { Rb_Oben->SetChecked(true); };
    for (MaskEdit* edit : {Ed_my, Ed_Sigma, Ed_Von, Ed_Bis}) {
        edit->OnClick = [this](QObject* s) {
            AlignMaskEditNumbers({qobject_cast<MaskEdit*>(s)});
            SelectAllMaskEdit(s);
            Rb_Unten->SetChecked(true);
        };
        // Copies the handler assigned just above, so the order of the two assignments matters.
        // Leaving one of these fields therefore aligns its number and also chooses the individual
        // value analysis.
        edit->OnExit = edit->OnClick;
        edit->OnKeyDown = keyDown;
    }
    Ed_my->OnEnter = [this](QObject*) { Rb_Unten->SetChecked(true); };
    Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
    Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    BeispielDichte1->OnClick = [this](QObject* s) { BeispielDichte1Click(s); };
    Ausdrucken1->OnClick = [this](QObject* s) { Drucken1Click(s); };
}

// --- form events ------------------------------------------------------------------------

void NormalDistributionWindow::FormCreate() {
    TopicForm::FormCreate();
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image2, 2);
    // Fills the inputs of the table alone. The four fields of the analysis start empty, so a
    // calculation in that mode first needs the user's numbers or the example.
    SetStartValues();
    for (MaskEdit* edit : {Ed_my, Ed_Sigma, Ed_Von, Ed_Bis}) edit->SetText(QString());
    SetEditMasks({Ed_my, Ed_Sigma, Ed_Von, Ed_Bis}, QString::fromUtf16(kIndividualMask));
    AlignAllEdits();
    Busy = false;
    AbortRequested = false;
}

bool NormalDistributionWindow::FormCloseQuery() {
    // A running table only stops: the window closes once it is idle.
    if (!Busy) return true;
    // The window must not go away while ComputeTable is still running, because the run's callbacks
    // go on using its list boxes. The close is refused and the flag asks the run to stop.
    AbortRequested = true;
    return false;
}

// Touches the inputs of the table alone, so BeispielDichte1Click can call it after filling the
// fields of the analysis without losing them. The texts are not aligned here; the callers follow
// up with AlignAllEdits.
void NormalDistributionWindow::SetStartValues() {
    SetEditMasks({Ed_My_Oben, Ed_Von_Oben, Ed_Bis_Oben}, QString::fromUtf16(kSignedMask));
    SetEditMasks({Ed_Sigma_Oben, Ed_Schrittweite}, QString::fromUtf16(kUnsignedMask));
    Ed_My_Oben->SetText(QStringLiteral("0"));
    Ed_Sigma_Oben->SetText(QStringLiteral("1"));
    Ed_Von_Oben->SetText(QStringLiteral("-2"));
    Ed_Bis_Oben->SetText(QStringLiteral("2"));
    // The text goes through Decimal because EditValue later reads it with the separator of the
    // locale.
    Ed_Schrittweite->SetText(Decimal("0.1"));
}

void NormalDistributionWindow::AlignAllEdits() {
    AlignMaskEditNumbers(
        {Ed_My_Oben, Ed_Sigma_Oben, Ed_Von_Oben, Ed_Bis_Oben, Ed_Schrittweite, Ed_my, Ed_Sigma, Ed_Von, Ed_Bis});
}

void NormalDistributionWindow::ShowShares(bool shown) {
    for (Label* label : {Lbl_1, Lbl_2, Lbl_3}) label->SetVisible(shown);
}

// --- modes and keys ---------------------------------------------------------------------

void NormalDistributionWindow::Rb_ObenClick(QObject*) { Btn_Graph_Verteil->SetEnabled(true); }

void NormalDistributionWindow::Rb_UntenClick(QObject*) { Btn_Graph_Verteil->SetEnabled(false); }

void NormalDistributionWindow::Ed_myKeyDown(QObject* Sender, std::uint16_t& key, ShiftState) {
    if (key != kEnter) return;
    // Setting the referenced key to 0 marks it as used up, so that Enter is not handled a second
    // time.
    key = 0;
    // Each mode's inputs in a ring: Enter in the last one goes back to the first.
    const std::initializer_list<MaskEdit*> rings[] = {
        {Ed_My_Oben, Ed_Sigma_Oben, Ed_Von_Oben, Ed_Bis_Oben, Ed_Schrittweite},
        {Ed_my, Ed_Sigma, Ed_Von, Ed_Bis},
    };
    for (const auto& ring : rings) {
        // The sender is compared by address. If it stands in neither ring, the loop ends and the
        // focus stays where it is.
        const auto at = std::find(ring.begin(), ring.end(), Sender);
        if (at == ring.end()) continue;
        MaskEdit* next = at + 1 == ring.end() ? *ring.begin() : *(at + 1);
        next->SetFocus();
        return;
    }
}

// --- the calculations -------------------------------------------------------------------

bool NormalDistributionWindow::AnalyseIndividualValues(QObject* Sender) {
    // The four fields are read before the first check. A text that is no number throws
    // ConvertError, which the click handlers report, and the shares shown so far remain as they
    // are.
    const long double low = EditValue(Ed_Von);
    const long double high = EditValue(Ed_Bis);
    const long double mean = EditValue(Ed_my);
    const long double sigma = EditValue(Ed_Sigma);
    // Reports the problem and puts the cursor into the field to be corrected, with its text
    // selected for overwriting. It returns false so that a check can end the function in one
    // statement.
    const auto refuse = [](int message, MaskEdit* edit) {
        ShowCatalogueMessage(message, {}, MsgDlgType::Error);
        edit->SetFocus();
        edit->selectAll();
        return false;
    };
    if (sigma == 0) return refuse(kMessageSigmaZero, Ed_Sigma);
    // Equal limits are refused as well, while the next check lets the mean coincide with either
    // limit.
    if (!(low < high)) return refuse(kMessageMinimumAboveMaximum, Ed_Bis);
    if (mean < low || mean > high) return refuse(kMessageMeanOutside, Ed_my);
    ShowShares(true);
    try {
        const NormalShares shares = ComputeNormalShares(mean, sigma, low, high);
        // When the graph button is the sender the shares are computed without rewriting the
        // captions. This is why the handlers pass a sender along.
        if (Sender != Btn_Graph_Verteil) {
            Lbl_1->SetCaption(FloatToStrF(shares.Below, ffFixed, 8, 5));
            Lbl_2->SetCaption(FloatToStrF(shares.Above, ffFixed, 8, 5));
            Lbl_3->SetCaption(FloatToStrF(shares.Between, ffFixed, 8, 5));
        }
    } catch (const MathError&) {
        // Without this the labels would go on showing the captions of an earlier analysis for
        // inputs that gave no result.
        ShowShares(false);
    }
    return true;
}

void NormalDistributionWindow::ComputeTable() {
    // The lists are emptied before the inputs are read. A refused or unreadable input thus leaves
    // them empty and not with the rows of an earlier calculation.
    Lb_Dichte_Gauss->Clear();
    Lb_Quartile_Gauss->Clear();
    const long double mean = EditValue(Ed_My_Oben);
    const long double variance = EditValue(Ed_Sigma_Oben);
    const long double from = EditValue(Ed_Von_Oben);
    const long double to = EditValue(Ed_Bis_Oben);
    const long double step = EditValue(Ed_Schrittweite);
    if (!(variance > 0)) return ShowCatalogueMessage(kMessageVariance, {}, MsgDlgType::Error);
    // Comes before the check of the step width, which compares the step with the length of the
    // interval. A step as long as the interval is accepted: -2 to 2 by 4 gives the two rows -2 and
    // 2.
    if (!(from < to))
        return ShowCatalogueMessage(kMessageLimits, {QStringLiteral("x"), QStringLiteral("x")}, MsgDlgType::Error);
    if (step == 0) return ShowCatalogueMessage(kMessageStepZero, {}, MsgDlgType::Error);
    if (step > std::fabs(to - from)) return ShowCatalogueMessage(kMessageStepTooWide, {}, MsgDlgType::Error);

    // Set up after the checks, so that refused inputs do not mark the window as busy. The run
    // takes window messages while it computes, and the click handlers for calculating, graph and
    // printing return at once while Busy is set, so none of them can start in the middle of it.
    BusyScope busy(*this);
    Lb_Dichte_Gauss->SetTabWidth(kTabWidth);
    Lb_Quartile_Gauss->SetTabWidth(kTabWidth);
    // The rows are listed as they are computed; every point of the
    // integration first lets the window take its messages.
    const auto rows = ComputeNormalTable(
        mean, variance, from, to, step, [this] { return AbortPolled(); },
        [this](const NormalTableRow& row) {
            Lb_Quartile_Gauss->Items().Add(NormalDistributionLine(row));
            Lb_Dichte_Gauss->Items().Add(NormalDensityLine(row));
        });
    // The callback has already listed the rows, so their number and contents are not needed here.
    // An empty result means that the run was aborted, and the rows listed until then are replaced
    // by the notice.
    if (rows) return;
    for (ListBox* list : {Lb_Dichte_Gauss, Lb_Quartile_Gauss}) {
        list->Clear();
        list->Items().Add(QStringLiteral("Calculation aborted"));
    }
}

void NormalDistributionWindow::Btn_BerechnenClick(QObject* Sender) {
    if (Busy) return;
    try {
        // The radio button decides which part is calculated. The sender goes along so that the
        // analysis can tell this button from the graph button.
        if (Rb_Unten->Checked()) AnalyseIndividualValues(Sender);
        if (Rb_Oben->Checked()) ComputeTable();
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
    }
}

void NormalDistributionWindow::Btn_Graph_VertClick(QObject*) {
    if (Busy) return;
    ReuseBracketCount = 0;
    try {
        if (Rb_Unten->Checked()) {
            AnalyseIndividualValues(Btn_Graph_Verteil);
            const long double sigma = EditValue(Ed_Sigma);
            // The graph works with the variance, the analysis with the standard deviation, so
            // sigma is squared: 1.5811 becomes about 2.5. Both branches store the variance first
            // and the mean second, as NormalDistributionValue reads them.
            NormalDistValues = {static_cast<double>(sigma * sigma), static_cast<double>(EditValue(Ed_my))};
        } else {
            NormalDistValues = {static_cast<double>(EditValue(Ed_Sigma_Oben)),
                                static_cast<double>(EditValue(Ed_My_Oben))};
        }
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        // Ends before the hand-off, so that an unreadable input does not open the graph with the
        // parameters of an earlier call.
        return;
    }
    // The graph draws the distribution function as its first curve and the
    // density as its second; the items give the density the pen of the first
    // slot and the distribution function that of the second, as the window's
    // pen samples and the graph's legend name them.
    GraphHandOff handOff;
    handOff.Items = {QStringLiteral("1"), QStringLiteral("0")};
    // One entry for each item above. The curve values come from NormalDistributionValue, which the
    // graph topic supplies for the formula list.
    handOff.Formulas = QStringList{QString(), QString()};
    handOff.FormulaListMode = 1;
    handOff.Radian = 1;
    ShowInGraphWindow(handOff);
}

// --- examples and print -----------------------------------------------------------------

void NormalDistributionWindow::Beispiell11Click(QObject*) {
    RunNumericExample([this] {
        // The mode has to be chosen first, since the calculation started at the end goes by the
        // radio buttons.
        Rb_Oben->SetChecked(true);
        for (MaskEdit* edit : {Ed_my, Ed_Sigma, Ed_Von, Ed_Bis}) edit->SetText(QString());
        SetStartValues();
        AlignAllEdits();
        Btn_BerechnenClick(Btn_Berechnen);
    });
}

void NormalDistributionWindow::Beispiel21Click(QObject* Sender) {
    RunGraphicExample(Sender, true, [this, Sender] {
        // The numeric example comes first because it fills the inputs from which the graph handler
        // takes mean and variance. With the start values the graph receives variance 1 and mean 0.
        Beispiell11Click(Sender);
        Btn_Graph_VertClick(Sender);
    });
}

void NormalDistributionWindow::BeispielDichte1Click(QObject*) {
    RunNumericExample([this] {
        Rb_Unten->SetChecked(true);
        SetEditMasks({Ed_my, Ed_Sigma, Ed_Von, Ed_Bis}, QString::fromUtf16(kIndividualMask));
        // The values pass the checks of the analysis: sigma is not 0, 1.8 lies below 2.3 and the
        // mean 2 lies between them. The square of 1.5811 is about 2.5, the variance of the
        // example.
        Ed_Sigma->SetText(Decimal("1.5811"));
        Ed_Von->SetText(Decimal("1.8"));
        Ed_my->SetText(QStringLiteral("2"));
        Ed_Bis->SetText(Decimal("2.3"));
        SetStartValues();
        AlignAllEdits();
        Btn_BerechnenClick(Btn_Berechnen);
    });
}

void NormalDistributionWindow::Drucken1Click(QObject*) {
    if (Busy) return;
    // The menu holds a single print item, so the mode at the time of the click decides which of
    // the two reports is previewed.
    PreviewPrintCommand(Rb_Oben->Checked() ? kPrint30[0] : kPrint30[1]);
}

}  // namespace kv
