// Hypothesis test window: pages, the test, the table of the error of the
// second kind, the graph and the examples.
#include "topics/stochastics/HypothesisTestWindow.h"

#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MoreControls.h"
#include "topics/stochastics/HypothesisTestMath.h"

namespace kv {

namespace {

constexpr int kMsgInputsMissing = 79, kMsgCountAboveSample = 80;

constexpr TopicWindowValues kValues220{
    .Unit = 220,
    .Caption = u"Hypothesis test",
    .StatusText = u" Hypothesis test",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 5901,
    .StyleIndex = kStyleHypothesisTest,
    .LayoutNames = u"",
};

constexpr int kWidth = 600, kTopHeight = 48, kPageHeight = 420;
constexpr char16_t kMaskP[] = u"\\0,9999;1; ", kMaskAlpha[] = u"99,999;1; ";

// Blanks are stripped before the conversion, and text that is no number reads as 0. The input
// checks build on this: a 0 for p or alpha counts as not entered.
long double FloatOfEdit(const MaskEdit* e) { return StrToFloatDef(StripBlanks(e->Text()), 0); }

// Left-sided is the fallback, so a kind is returned even if no button is checked.
HypothesisTestKind KindOf(const HypothesisTestWindow& w) {
    if (w.Rb_Rechts->Checked()) return HypothesisTestKind::Right;
    if (w.Rb_Beide->Checked()) return HypothesisTestKind::Both;
    return HypothesisTestKind::Left;
}

}  // namespace

// Builds the widgets only; masks, start values, previews and the two text lists follow in
// FormCreate. Several handlers use widgets of both pages, so both pages have to be built before
// any of them runs.
HypothesisTestWindow::HypothesisTestWindow(QWidget* parent) : TopicForm(parent, kValues220) {
    setObjectName(QStringLiteral("Form220"));
    BuildMenus();
    SetClientSize(kWidth, kTopHeight + kPageHeight);
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kWidth, kTopHeight});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    Btn_Graph = Make<BitBtn>(Pan_Oben, "Btn_Graph", {76, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Num = Make<BitBtn>(Pan_Oben, "Btn_Num", {209, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Oben, "Btn_Fertig", {342, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image4 = Make<Image>(Pan_Oben, "Image4", {kWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image4);
    BindHelpPicture(Image4);
    BindCloseButton(Btn_Fertig);
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Btn_Num->OnClick = [this](QObject* s) { BitBtn1Click(s); };

    auto* pages = Make<PageControl>(this, "PageControl1", {4, kTopHeight, kWidth - 8, kPageHeight - 4});
    // The field has the Qt base type, while SetActivePageIndex belongs to PageControl. The casts
    // elsewhere in the class are valid because this is the object stored here.
    PageControl1 = pages;
    TabSheet1 = Make<TabSheet>(pages, "TabSheet1", {}, QStringLiteral("Risk First Kind"));
    TabSheet2 = Make<TabSheet>(pages, "TabSheet2", {}, QStringLiteral("Risk Second Kind"));
    BuildFirstPage();
    BuildSecondPage();
    // Attached last, so adding and filling the tabs cannot reach PageControl1Change while widgets
    // are still being created.
    pages->OnChange = [this](QObject* s) { PageControl1Change(s); };
}

// Numerical and graphical variants of an example share one handler. The handlers tell them apart
// by comparing Sender with the menu item pointers stored here, so an item whose pointer is not
// kept would run as the default variant.
void HypothesisTestWindow::BuildMenus() {
    TopicMenuOptions menu;
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        const auto item = [&](const char* name, const char* caption, void (HypothesisTestWindow::*handler)(QObject*)) {
            MenuItem* it = Make<MenuItem>(examples, name, {}, QString::fromLatin1(caption));
            // The click handler captures the member pointer by value, since it outlives both the
            // helper and its parameters.
            it->OnClick = [this, handler](QObject* s) { (this->*handler)(s); };
            return it;
        };
        Beispiel1 = item("Beispiel1", "Example Error first kind - left sided test numerically", &HypothesisTestWindow::Beispiel1Click);
        Beispiel3 = item("Beispiel3", "Example Error first kind - both sided test numerically", &HypothesisTestWindow::Beispiel3Click);
        Make<MenuItem>(examples, "N3", {}, QStringLiteral("-"));
        Beispiel2 = item("Beispiel2", "Example Error second kind - right sided test numerically",
                         &HypothesisTestWindow::Beispiel2Click);
        // The name speaks of a left-sided test, but the item starts the both-sided example:
        // Beispiel2Click compares Sender with this pointer and then selects Rb_Beide.
        BeispielRisiko2ArtlinksseitigerTestnumerisch1 =
            item("BeispielRisiko2ArtlinksseitigerTestnumerisch1",
                 "Example Error second kind - both sided test numerically",
                 &HypothesisTestWindow::BeispielRisiko2ArtlinksseitigerTestnumerisch1Click);
        Make<MenuItem>(examples, "N4", {}, QStringLiteral("-"));
        Beispiel4 = item("Beispiel4", "Example Error first kind - left sided test graphically", &HypothesisTestWindow::Beispiel1Click);
        Beispiel6 = item("Beispiel6", "Example Error first kind - both sided test graphically", &HypothesisTestWindow::Beispiel3Click);
        Make<MenuItem>(examples, "N5", {}, QStringLiteral("-"));
        Beispiel5 = item("Beispiel5", "Example Error second kind - right sided test graphically",
                         &HypothesisTestWindow::Beispiel2Click);
        Beispiel7 = item("Beispiel7", "Example Error second kind - both sided test graphically",
                         &HypothesisTestWindow::BeispielRisiko2ArtlinksseitigerTestnumerisch1Click);
    };
    BuildStandardMenu(menu);
    // The four pointers are assigned inside the AddExamples callback, so this has to come after
    // the call that receives the callback; before it they are still null.
    AddGraphicExampleItems({Beispiel4, Beispiel6, Beispiel5, Beispiel7});
}

void HypothesisTestWindow::BuildFirstPage() {
    auto* kind = Make<GroupBox>(TabSheet1, "GroupBox1", {8, 8, 200, 110}, QStringLiteral("Kind of test"));
    Rb_Links = Make<RadioButton>(kind, "Rb_Links", {12, 24, 180, 20}, QStringLiteral("Left-sided test"));
    Rb_Rechts = Make<RadioButton>(kind, "Rb_Rechts", {12, 50, 180, 20}, QStringLiteral("Right-sided test"));
    Rb_Beide = Make<RadioButton>(kind, "Rb_Beide", {12, 76, 180, 20}, QStringLiteral("Both-sided test"));
    // Checked before the click handlers are attached, because Rb_LinksClick writes to Lbl_Test,
    // which BuildSecondPage has yet to create. That label starts with the left-sided caption and
    // so agrees with this choice.
    Rb_Links->SetChecked(true);
    for (RadioButton* rb : {Rb_Links, Rb_Rechts, Rb_Beide}) rb->OnClick = [this](QObject* s) { Rb_LinksClick(s); };

    auto* values = Make<GroupBox>(TabSheet1, "GroupBox2", {216, 8, kWidth - 236, 150}, QStringLiteral("Values"));
    // Creates a caption and its edit field in one row and returns only the edit. The joined label
    // name is a temporary that lives until the end of the Make call, long enough for the pointer
    // passed in.
    const auto edit = [&](const char* name, const QString& caption, int top) {
        Make<Label>(values, (QByteArray("Lbl_") + name).constData(), {12, top + 3, 250, 16}, caption);
        return Make<MaskEdit>(values, name, {270, top, 70, 22});
    };
    Ed_x = edit("Ed_x", QStringLiteral("Number of objects with the characteristic k:"), 22);
    Ed_n = edit("Ed_n", QStringLiteral("Extent of the sample n:"), 52);
    Ed_p = edit("Ed_p", QStringLiteral("Probability p\u2080"), 82);
    Ed_Signifikanz = edit("Ed_Signifikanz", QStringLiteral("Probability of mistake \u03b1 in % :"), 112);

    auto* result = Make<GroupBox>(TabSheet1, "GroupBox3", {8, 166, kWidth - 28, 96}, QStringLiteral("Result"));
    Make<Label>(result, "Label5", {12, 24, 310, 16}, QStringLiteral("Null hypothesis can be accepted within the range:"));
    Lbl_Von = Make<Label>(result, "Lbl_Von", {330, 24, 40, 16});
    Make<Label>(result, "Label6", {374, 24, 20, 16}, QStringLiteral("to"));
    Lbl_Bis = Make<Label>(result, "Lbl_Bis", {398, 24, 40, 16});
    Make<Label>(result, "Label7", {12, 56, 200, 16}, QStringLiteral("Result:  Null hypothesis can"));
    Lbl_Annahme = Make<Label>(result, "Lbl_Annahme", {216, 56, 200, 16}, QStringLiteral("??????"));

    auto* display = Make<GroupBox>(TabSheet1, "GroupBox4", {8, 270, kWidth - 28, 80}, QStringLiteral("Display"));
    Chb_Linie = Make<CheckBox>(display, "Chb_Linie", {12, 24, 90, 20}, QStringLiteral("Contour"));
    Chb_Text = Make<CheckBox>(display, "Chb_Text", {12, 48, 90, 20}, QStringLiteral("Text"));
    Chb_Balken = Make<CheckBox>(display, "Chb_Balken", {120, 24, 90, 20}, QStringLiteral("Bars"));
    for (CheckBox* c : {Chb_Linie, Chb_Text, Chb_Balken}) c->SetChecked(true);
    // The three images are left empty here; FormCreate draws the pen preview and the two colour
    // samples into them.
    Image2 = Make<Image>(display, "Image2", {230, 30, 60, 12});
    Make<Label>(display, "Label8", {300, 26, 80, 16}, QStringLiteral("Accepted"));
    Image1 = Make<Image>(display, "Image1", {390, 26, 20, 20});
    Make<Label>(display, "Label9", {300, 50, 80, 16}, QStringLiteral("Rejected"));
    Image3 = Make<Image>(display, "Image3", {390, 50, 20, 20});
}

// Shows the first page's inputs and results as plain labels, so there is nothing to edit here.
// CopyToSecondPage fills most of them, Rb_LinksClick sets the kind of test and ComputeRiskAtP0 the
// risk.
void HypothesisTestWindow::BuildSecondPage() {
    auto* values = Make<GroupBox>(TabSheet2, "GroupBox5", {8, 8, 300, 160}, QStringLiteral("Values"));
    values->SetFont(QFont(values->font().family(), 8));
    // Returns the value label on the right; the caption on the left is owned by the group and
    // needs no pointer.
    const auto row = [&](const char* name, const QString& caption, int top) {
        Make<Label>(values, (QByteArray("Cap_") + name).constData(), {12, top, 250, 16}, caption);
        return Make<Label>(values, name, {264, top, 32, 16});
    };
    Label27 = row("Label27", QStringLiteral("Number of objects with the characteristic k:"), 24);
    Label24 = row("Label24", QStringLiteral("Extent of the sample n:"), 48);
    Label26 = row("Label26", QStringLiteral("Probability p\u2080"), 72);
    Label28 = row("Label28", QStringLiteral("Probability of mistake \u03b1 in % :"), 96);
    Make<Label>(values, "Cap_Test", {12, 124, 90, 16}, QStringLiteral("Kind of test"));
    Lbl_Test = Make<Label>(values, "Lbl_Test", {106, 124, 180, 16}, QStringLiteral("Left-sided test"));

    auto* table = Make<GroupBox>(TabSheet2, "GroupBox6", {316, 8, kWidth - 336, 340}, QStringLiteral("Table"));
    Lb_Werte = Make<ListBox>(table, "Lb_Werte", {8, 20, kWidth - 352, 312});
    Lb_Werte->setUniformItemSizes(true);   // rows of one height
    // Button1Click separates p and its probability with a tab character, which this width turns
    // into two columns.
    Lb_Werte->SetTabWidth(70);

    auto* display = Make<GroupBox>(TabSheet2, "GroupBox7", {8, 176, 300, 48}, QStringLiteral("Display"));
    Chb_Text2 = Make<CheckBox>(display, "Chb_Text2", {12, 20, 90, 20}, QStringLiteral("Text"));
    Chb_Text2->SetChecked(true);

    auto* result = Make<GroupBox>(TabSheet2, "GroupBox8", {8, 232, 300, 116}, QStringLiteral("Result"));
    Make<Label>(result, "Label30", {12, 22, 200, 16}, QStringLiteral("Null hypothesis can be accepted"));
    Make<Label>(result, "Label31", {12, 40, 90, 16}, QStringLiteral("within the range:"));
    Lbl_Von2 = Make<Label>(result, "Lbl_Von2", {124, 40, 34, 16});
    Make<Label>(result, "Label32", {162, 40, 20, 16}, QStringLiteral("to"));
    Lbl_Bis2 = Make<Label>(result, "Lbl_Bis2", {186, 40, 40, 16});
    Make<Label>(result, "Label33", {12, 62, 186, 16}, QStringLiteral("Result:  Null hypothesis can"));
    Lbl_Annahme2 = Make<Label>(result, "Lbl_Annahme2", {198, 62, 100, 16});
    Make<Label>(result, "Label34", {12, 86, 120, 16}, QStringLiteral("Error second kind:"));
    Lbl_Risiko = Make<Label>(result, "Lbl_Risiko", {136, 86, 150, 16});
}

// Creates the lists that Btn_BerechnenClick dereferences without a null check, so a calculation is
// only possible between this call and FormClose.
void HypothesisTestWindow::FormCreate() {
    TopicForm::FormCreate();
    DensityList = std::make_unique<QStringList>();
    DistributionList = std::make_unique<QStringList>();
    PageControl1->setCurrentIndex(0);
    // lastPage_ has to agree with the page shown, since PageControl1Change uses it to find out
    // which page is being left.
    lastPage_ = 0;
    DrawPenPreview(*Image2, 1);
    // Entry 33 is the colour beside "Accepted" and entry 34 the one beside "Rejected".
    for (auto [image, entry] : {std::pair{Image1, 33}, std::pair{Image3, 34}}) {
        image->Canvas().FillSolid(0, 0, image->Width(), image->Height(), static_cast<TColor>(FillColours[entry]));
        image->update();
    }
    SetEditMasks({Ed_p}, QString::fromUtf16(kMaskP));
    SetEditMasks({Ed_Signifikanz}, QString::fromUtf16(kMaskAlpha));
    SetEditMasks({Ed_x, Ed_n}, QStringLiteral("999;0; "));
    // Alpha is entered in percent: 5 becomes 0.05 in BitBtn1Click.
    Ed_Signifikanz->SetText(QStringLiteral("5"));
    AlignMaskEditNumbers({Ed_p, Ed_Signifikanz});
    BindNumberEdits({Ed_n, Ed_x, Ed_p, Ed_Signifikanz});
    AddEnterJump(Ed_Signifikanz, Ed_n);
}

// Clears the shared graph flag and releases both lists before the base class closes the form. A
// calculation after this point would dereference null until FormCreate has run again.
void HypothesisTestWindow::FormClose(CloseAction& action) {
    HypothesisTestGraph = 0;
    DensityList.reset();
    DistributionList.reset();
    TopicForm::FormClose(action);
}

// Serves all three radio buttons and carries the chosen caption over to the second page. A sender
// of another type leaves the label as it is.
void HypothesisTestWindow::Rb_LinksClick(QObject* Sender) {
    if (auto* rb = qobject_cast<RadioButton*>(Sender)) Lbl_Test->SetCaption(rb->Caption());
}

// --- the calculations -----------------------------------------------------------------------

bool HypothesisTestWindow::InputsComplete() const {
    // Accepts exactly the inputs that BitBtn1Click accepts, but without a message, so the
    // follow-up calculations can stop quietly after a refusal. A k equal to n passes, while n = 20
    // with k = 21 fails. Change both checks together, or one calculation may run on inputs that
    // another has refused.
    return FloatOfEdit(Ed_p) != 0 && FloatOfEdit(Ed_Signifikanz) != 0 && !StripBlanks(Ed_x->Text()).isEmpty() &&
           !StripBlanks(Ed_n->Text()).isEmpty() &&
           StrToIntDef(Trim(Ed_n->Text()), 0) >= StrToIntDef(Trim(Ed_x->Text()), 0);
}

// Does not check the inputs; BitBtn1Click does that before calling. Entry k of each list belongs
// to the count k, an order the table already has.
void HypothesisTestWindow::Btn_BerechnenClick(QObject*) {
    Calculated = true;
    // The lists are appended to below, so without clearing them a second calculation would add its
    // entries behind the old ones and break the match between index and count.
    DensityList->clear();
    DistributionList->clear();
    AlignMaskEditNumbers({Ed_p});
    const BinomialUnderHypothesis table =
        BinomialDistributionUnder(StrToIntDef(Trim(Ed_n->Text()), 0), FloatOfEdit(Ed_p));
    for (std::size_t k = 0; k < table.Density.size(); ++k) {
        DensityList->append(FloatToStr(table.Density[k]));
        DistributionList->append(FloatToStr(table.Distribution[k]));
    }
}

// Checks the inputs, refreshes the text lists, then finds the range and writes it to the labels.
// Those labels are also the source from which Button1Click and ComputeRiskAtP0 read the bounds, so
// this has to run before them. On refusal the method returns before touching labels or lists,
// which keep their earlier contents.
void HypothesisTestWindow::BitBtn1Click(QObject*) {
    Calculated = true;
    const bool missing = FloatOfEdit(Ed_p) == 0 || FloatOfEdit(Ed_Signifikanz) == 0 ||
                         StripBlanks(Ed_x->Text()).isEmpty() || StripBlanks(Ed_n->Text()).isEmpty();
    if (missing) {
        // Callers learn of the refusal only through this flag; LeaveFirstPage and Btn_GraphClick
        // read it after the call.
        Calculated = false;
        ShowCatalogueMessage(kMsgInputsMissing, {}, MsgDlgType::Error);
        return;
    }
    const std::int32_t x = StrToIntDef(Trim(Ed_x->Text()), 0), n = StrToIntDef(Trim(Ed_n->Text()), 0);
    if (n < x) {
        Calculated = false;
        // After a tab change the second page is already in front and this field is hidden, hence
        // the test before moving the focus.
        if (Ed_x->isVisible() && Ed_x->isEnabled()) Ed_x->SetFocus();
        ShowCatalogueMessage(kMsgCountAboveSample, {}, MsgDlgType::Error);
        return;
    }
    Btn_BerechnenClick(this);
    // Both bounds are reset first, because a one-sided test sets just one of them further down and
    // the other would keep its value from the previous test.
    HypothesisRangeLow = 0;
    HypothesisRangeHigh = 0;
    // Percent to fraction, rounded to double before it is widened again, so the sums are compared
    // with the double nearest to the quotient.
    const long double alpha = static_cast<double>(FloatOfEdit(Ed_Signifikanz) / 100);
    for (Label* l : {Lbl_Von, Lbl_Bis, Lbl_Annahme}) l->SetVisible(true);
    // The range is found on the distribution at full precision, not on its texts.
    const BinomialUnderHypothesis table = BinomialDistributionUnder(n, FloatOfEdit(Ed_p));
    const HypothesisTestKind kind = KindOf(*this);
    const AcceptanceRange range = AcceptanceRangeOf(kind, table, n, x, alpha);
    Lbl_Von->SetCaption(IntToStr(range.From));
    Lbl_Bis->SetCaption(IntToStr(range.To));
    // The shared bounds keep 0 for the side that a one-sided test leaves open, unlike the labels.
    // For a left-sided range 3 .. 20 the labels show 3 and 20, while low is 3 and high stays 0;
    // for a right-sided range 0 .. 9 low is 0 and high is 9.
    if (kind != HypothesisTestKind::Right) HypothesisRangeLow = range.From;
    if (kind != HypothesisTestKind::Left) HypothesisRangeHigh = range.To;
    Lbl_Annahme->SetCaption(range.Accepted ? QStringLiteral("be accepted") : QStringLiteral("not be accepted"));
}

// Takes the bounds from the first page's labels, not from a new search, so BitBtn1Click must have
// run for the current inputs. A label without a number reads as 0. Refused inputs leave the old
// table standing.
void HypothesisTestWindow::Button1Click(QObject*) {
    if (!InputsComplete()) {
        Calculated = false;
        return;
    }
    Lb_Werte->Clear();
    AlignMaskEditNumbers({Ed_p});
    const std::int32_t n = StrToIntDef(Trim(Ed_n->Text()), 0);
    const std::int32_t from = StrToIntDef(Trim(Lbl_Von->Caption()), 0), to = StrToIntDef(Trim(Lbl_Bis->Caption()), 0);
    const HypothesisTestKind kind = KindOf(*this);
    // Gives up to 101 rows. Dividing an integer counter avoids the drift of adding 0.01 repeatedly
    // and makes the last p exactly 1. At the ends one term remains: for a right-sided range 0 .. 9
    // with n = 20, p = 0 puts all weight on count 0 and gives 1, while p = 1 puts it on count 20
    // and gives 0.
    for (int c = 0; c <= 100; ++c) {
        const long double p = static_cast<long double>(c) / 100;
        const long double beta = AcceptanceProbability(kind, from, to, n, p);
        // A value that is not finite loses its row, and the table goes on with the next p.
        if (!std::isfinite(beta)) continue;
        Lb_Werte->Items().Add(FormatResultNumber(true, p) + u'\t' + FloatToStrF(beta, ffFixed, 12, 5));
    }
}

// Evaluates the acceptance probability at the entered p0 instead of over the whole scale, using
// the bounds in the labels just as Button1Click does. With n = 20, p0 = 0.3 and the range 0 .. 9
// the sum is about 0.952, shown as a percentage.
void HypothesisTestWindow::ComputeRiskAtP0() {
    if (!InputsComplete()) {
        Calculated = false;
        return;
    }
    AlignMaskEditNumbers({Ed_p});
    const std::int32_t n = StrToIntDef(Trim(Ed_n->Text()), 0);
    const std::int32_t from = StrToIntDef(Trim(Lbl_Von->Caption()), 0), to = StrToIntDef(Trim(Lbl_Bis->Caption()), 0);
    const long double beta = AcceptanceProbability(KindOf(*this), from, to, n, FloatOfEdit(Ed_p));
    // A result that is not finite leaves the previous caption in place.
    if (std::isfinite(beta)) Lbl_Risiko->SetCaption(FormatResultNumber(true, beta * 100) + QStringLiteral(" %"));
}

// --- pages ----------------------------------------------------------------------------------

void HypothesisTestWindow::MoveButtons(bool secondPage) {
    // Without Btn_Num the other two buttons move together: 148 plus the width 110 ends at 258, and
    // the next one starts at 287.
    Btn_Graph->SetLeft(secondPage ? 148 : 76);
    Btn_Fertig->SetLeft(secondPage ? 287 : 342);
    Btn_Num->SetVisible(!secondPage);
}

// Copies finished results and calculates nothing, so the first page must be up to date before the
// call.
void HypothesisTestWindow::CopyToSecondPage() {
    Lbl_Annahme2->SetCaption(Lbl_Annahme->Caption());
    Lbl_Von2->SetCaption(Lbl_Von->Caption());
    Lbl_Bis2->SetCaption(Lbl_Bis->Caption());
    const std::pair<Label*, MaskEdit*> copies[] = {{Label24, Ed_n}, {Label27, Ed_x}, {Label26, Ed_p}, {Label28, Ed_Signifikanz}};
    // Passing the text through a number drops the blanks of the edit masks; an empty field would
    // show as 0.
    for (auto [label, edit] : copies)
        label->SetCaption(FormatResultNumber(true, StrToFloatDef(StripBlanks(edit->Text()), 0)));
}

// The order matters: BitBtn1Click writes the bounds that the other two read. If it refuses, they
// fail the same conditions in InputsComplete and return silently, so the user sees a single
// message and Calculated stays false.
bool HypothesisTestWindow::LeaveFirstPage() {
    BitBtn1Click(this);
    Button1Click(this);
    ComputeRiskAtP0();
    return Calculated;
}

// Runs when the new tab is already current, so the page being left is known only from lastPage_.
void HypothesisTestWindow::PageControl1Change(QObject*) {
    // While the window is hidden a change is merely recorded; no calculation starts and no message
    // appears.
    if (!isVisible()) {
        lastPage_ = PageControl1->currentIndex();
        return;
    }
    const bool leavingFirst = lastPage_ == 0;
    // Refused inputs send the user back to the first page. lastPage_ is still 0 then, so the next
    // attempt is checked again.
    if (leavingFirst && !LeaveFirstPage()) {
        static_cast<PageControl*>(PageControl1)->SetActivePageIndex(0);
        return;
    }
    // There are two pages, so leaving the first means the second is now showing, and the flag
    // doubles as the argument.
    MoveButtons(leavingFirst);
    CopyToSecondPage();
    lastPage_ = PageControl1->currentIndex();
}

// --- the graph ------------------------------------------------------------------------------

void HypothesisTestWindow::Btn_GraphClick(QObject*) {
    // The page in front decides what is drawn: the error curve from the second, the distribution
    // from the first. Nothing happens until a calculation has been accepted.
    if (!Calculated) return;
    GraphFormulaListMode = 0;
    RadianMode = 1;
    // Cleared up front, so the flag is also 0 on the distribution path and when the recalculation
    // below is refused.
    HypothesisTestGraph = 0;
    if (PageControl1->currentIndex() == 1) {
        GraphShowText = Chb_Text2->Checked() ? 1 : 0;
        Button1Click(this);
        HypothesisTestGraph = 1;
        LinearScaling = 1;
    } else {
        // Recalculates because the fields may have been edited since the last calculation; the
        // graph then matches what they show now.
        BitBtn1Click(this);
        if (!Calculated) return;
        HypothesisBarShift = -0.5;
        // With neither bars nor contour selected, the bars are switched on so that one of the two
        // is there to draw.
        if (!Chb_Balken->Checked() && !Chb_Linie->Checked()) Chb_Balken->SetChecked(true);
    }
    ShowInGraphWindow(GraphHandOff{});
    // The flag is set only for the duration of the hand-off, so a later graph from elsewhere does
    // not find it set.
    HypothesisTestGraph = 0;
}

// --- examples -------------------------------------------------------------------------------

void HypothesisTestWindow::FillExample(RadioButton* kind, const char* n, const char* x, const char* p0) {
    // Only set here; the calling example handler has to clear it once it has finished.
    ExampleRunning = 1;
    GraphShowText = 1;
    Chb_Text->SetChecked(true);
    kind->SetChecked(true);
    // Called directly so that Lbl_Test gets its caption even if the button was already checked.
    Rb_LinksClick(kind);
    SetEditMasks({Ed_p}, QString::fromUtf16(kMaskP));
    SetEditMasks({Ed_Signifikanz}, QString::fromUtf16(kMaskAlpha));
    Ed_n->SetText(QString::fromLatin1(n));
    Ed_x->SetText(QString::fromLatin1(x));
    Ed_Signifikanz->SetText(QStringLiteral("5"));
    QString p = QString::fromLatin1(p0);
    // The examples are written with a decimal point. With a decimal comma in use, 0.3 has to
    // become 0,3 before it goes into the field and is read back.
    if (DecimalComma) p.replace(u'.', u',');
    Ed_p->SetText(p);
    AlignMaskEditNumbers({Ed_p, Ed_Signifikanz});
}

// Serves the four examples of the first kind. Page, buttons and lastPage_ are set together before
// the calculation, because Btn_GraphClick chooses its graph by the current page and
// PageControl1Change relies on lastPage_.
void HypothesisTestWindow::Beispiel1Click(QObject* Sender) {
    if (Busy) return;
    ApplyExampleColours(Sender);
    static_cast<PageControl*>(PageControl1)->SetActivePageIndex(0);
    MoveButtons(false);
    lastPage_ = 0;
    // n = 20, k = 3 and p0 = 0.3 at 5 percent give 3 .. 20 for the left-sided test and 2 .. 10 for
    // the both-sided one, so k is accepted in both.
    FillExample(Sender == Beispiel3 || Sender == Beispiel6 ? Rb_Beide : Rb_Links, "20", "3", "0.3");
    BitBtn1Click(Sender);
    if (Sender == Beispiel4 || Sender == Beispiel6) Btn_GraphClick(Sender);
    ExampleRunning = 0;
    RestoreTopicStyle();
    FocusTopPanel();
}

// Passes Sender on unchanged, since Beispiel1Click picks the both-sided test from it.
void HypothesisTestWindow::Beispiel3Click(QObject* Sender) { Beispiel1Click(Sender); }

// Serves the four examples of the second kind. It runs the same three calculations in the same
// order as LeaveFirstPage and fills the second page before bringing it to the front.
void HypothesisTestWindow::Beispiel2Click(QObject* Sender) {
    if (Busy) return;
    const bool both = Sender == BeispielRisiko2ArtlinksseitigerTestnumerisch1 || Sender == Beispiel7;
    // The both-sided example gives the range 4 .. 10, so k = 1 is rejected; the right-sided one
    // gives 0 .. 9, so k = 3 is accepted.
    if (both) FillExample(Rb_Beide, "12", "1", "0.6");
    else FillExample(Rb_Rechts, "20", "3", "0.3");
    BitBtn1Click(Sender);
    Button1Click(Sender);
    ComputeRiskAtP0();
    MoveButtons(true);
    CopyToSecondPage();
    static_cast<PageControl*>(PageControl1)->SetActivePageIndex(1);
    lastPage_ = 1;
    // Needs the second page to be current already, otherwise Btn_GraphClick would draw the
    // distribution instead of the error curve.
    if (Sender == Beispiel5 || Sender == Beispiel7) Btn_GraphClick(Sender);
    ExampleRunning = 0;
    FocusTopPanel();
}

// Sender again decides between the variants, here for the numerical and the graphical both-sided
// item.
void HypothesisTestWindow::BeispielRisiko2ArtlinksseitigerTestnumerisch1Click(QObject* Sender) { Beispiel2Click(Sender); }

}  // namespace kv
