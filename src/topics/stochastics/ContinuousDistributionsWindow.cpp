// Continuous distributions window: pages, tables, graph and examples.
#include "topics/stochastics/ContinuousDistributionsWindow.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MoreControls.h"
#include "topics/stochastics/ContinuousDistributionMath.h"
#include "topics/stochastics/DistributionGraphValues.h"

namespace kv {

namespace {

constexpr int kMsgStepZero = 84, kMsgLimits = 85, kMsgStepTooWide = 86;

constexpr PrintCommand kPrint91[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportContinuousDistributions, 1}};

constexpr TopicWindowValues kValues91{
    .Unit = 91,
    .Caption = u"Continuous distributions",
    .StatusText = u" Continuous distributions",
    .StatusWritten = TopicStatusMoment::FormCreate,
    .HelpContext = 5720,
    .StyleIndex = kStyleContinuousDistributions,
    .HasBusy = true,
    .LayoutNames = u"",
    .Print = kPrint91,
    .FocusPanel = "Pan_Unten",
    .DefaultCursorAfterBusy = true,
};

constexpr int kWidth = 760;
constexpr int kPageHeight = 520;
constexpr int kTopHeight = kPageHeight + 8;
constexpr int kBottomHeight = 48;
// The room of a page inside the page control, with a few pixels to spare for
// the row of tabs: every page is laid out from the top of this room and its
// bottom rows from its bottom.
constexpr int kPageWidth = kWidth - 12;
// The vertical layout follows from this height of 486: the equation group starts at 428, and the
// choice row at 378 on pages 4 to 6 or at 436 on page 7, which has no equation.
constexpr int kPageRoom = kPageHeight - 34;
constexpr int kContentWidth = kPageWidth - 16;
// The rows of a page: the groups of parameter and range, the lists, the
// "Density"/"Quantiles" choice (pages 4 to 7) and the function equation
// (pages 1 to 6).
constexpr int kListTop = 96;
constexpr int kEquationHeight = 52, kChoiceHeight = 44, kRowGap = 6;
constexpr int kEquationTop = kPageRoom - kEquationHeight - kRowGap;

constexpr const char16_t* kPageCaptions[] = {u"Maxwell distribution",   u"Exponential distribution",
                                             u"Weibull distribution",   u"Gaussian distribution",
                                             u"Chi square distribution", u"Student-t distribution",
                                             u"F-distribution"};

// Number texts in this file are written with a comma and adapted here, so "0,1" becomes "0.1"
// where the decimal separator is a point.
QString Decimal(const char* commaText) {
    QString s = QString::fromLatin1(commaText);
    if (!DecimalComma) s.replace(u',', u'.');
    return s;
}

// An edit that holds no digit (empty, or only its mask's separator) counts as 0.
long double EditValue(const MaskEdit* edit) {
    // The digit test comes first because an edit with nothing but its separator would make
    // StrToFloat raise a ConvertError. Text that has digits but is still no number does raise it,
    // and the click handlers catch it.
    const QString text = StripBlanks(edit->Text());
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) return 0;
    return StrToFloat(text);
}

// Writes the replacement back into the edit, so that the user sees the value the table was made
// with. The mask goes in before the text, the same order as in SetStartTexts.
void SetCorrected(MaskEdit* edit, const char16_t* mask, const char* text) {
    SetEditMasks({edit}, QString::fromUtf16(mask));
    edit->SetText(QString::fromLatin1(text));
    AlignMaskEditNumbers({edit});
}

}  // namespace

ContinuousDistributionsWindow::ContinuousDistributionsWindow(QWidget* parent) : TopicForm(parent, kValues91) {
    setObjectName(QStringLiteral("Form91"));
    BuildMenus();
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kWidth, kTopHeight});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Pan_Oben->SetAlign(Align::Client);
    PageControl* pages = Make<PageControl>(Pan_Oben, "Pg_Cont_1", {4, 4, kWidth - 8, kPageHeight});
    // Set before the pages are built, because BuildPage takes the parent of each sheet from this
    // member.
    Pg_Cont_1 = pages;
    for (int page = 1; page <= 7; ++page) BuildPage(page);
    BuildBottomPanel();
    // Connected last: the handler uses the radio buttons of pages 4 to 7 and the graph button, and
    // these pointers are null until the pages and the bottom panel exist.
    pages->OnChange = [this](QObject* s) { Pg_Cont_1Change(s); };
}

void ContinuousDistributionsWindow::BuildMenus() {
    TopicMenuOptions menu;
    // The callback fills the four item pointers while the standard menu is being built.
    // AddGraphicExampleItems reads two of them and so has to follow BuildStandardMenu.
    menu.AddExamples = [this](MenuItem* examples, MenuItem*) {
        const auto item = [&](const char* name, const char* caption) {
            MenuItem* it = Make<MenuItem>(examples, name, {}, QString::fromLatin1(caption));
            it->OnClick = [this](QObject* s) { ExampleClick(s); };
            return it;
        };
        Beispiell11 = item("Beispiell11", "Example &1 numerically");
        Beispiel21 = item("Beispiel21", "Example &2 numerically");
        Make<MenuItem>(examples, "N1", {}, QStringLiteral("-"));
        Beispiel1graphisch1 = item("Beispiel1graphisch1", "Example 1 &graphically");
        Beispiel2graphisch1 = item("Beispiel2graphisch1", "Example 2 g&raphically");
    };
    BuildStandardMenu(menu);
    AddGraphicExampleItems({Beispiel1graphisch1, Beispiel2graphisch1});
}

// Builds one sheet for a page number from 1 to 7 and stores its controls in the members and arrays
// that the rest of the window works with. The page decides which parameter edits exist, whether
// there is a second list with its choice buttons, and whether there is an equation group. Object
// names are a stem plus the page number.
void ContinuousDistributionsWindow::BuildPage(int page) {
    const QString n = QString::number(page);
    const auto name = [&n](const char* stem) { return (QByteArray(stem) + n.toLatin1()); };
    auto* sheet = Make<TabSheet>(static_cast<PageControl*>(Pg_Cont_1), name("TabSheet").constData(), {},
                                 QString::fromUtf16(kPageCaptions[page - 1]));
    TabSheets[static_cast<std::size_t>(page - 1)] = sheet;
    const int w = kContentWidth;
    auto* params = Make<GroupBox>(sheet, name("Gb_Param_").constData(), {8, 6, 340, 84}, QStringLiteral("Parameter"));
    // Creates the edit together with its caption, whose object name is "Lbl_" followed by the name
    // of the edit.
    const auto edit = [&](const char* editName, const char* caption, int top) {
        Make<Label>(params, (QByteArray("Lbl_") + editName).constData(), {12, top + 3, 170, 16},
                    QString::fromUtf8(caption));
        return Make<MaskEdit>(params, editName, {190, top, 100, 22});
    };
    switch (page) {
    case 1: Ed_Param_A = edit("Ed_Param_A", "\u03c3 =", 22); break;
    case 2: Ed_Param_Exp = edit("Ed_Param_Exp", "\u03bb =", 22); break;
    case 3:
        Ed_Param_A_Weib = edit("Ed_Param_A_Weib", "Parameter a =", 22);
        Ed_Param_B_Weib = edit("Ed_Param_B_Weib", "Parameter b =", 52);
        break;
    case 4: Ed_Varianz = edit("Ed_Varianz", "Variance \u03c3\u00b2 =", 22); break;
    case 5: Ed_Freiheit_Chr = edit("Ed_Freiheit_Chr", "Degrees of freedom:", 22); break;
    case 6: Ed_Freiheit_Stu = edit("Ed_Freiheit_Stu", "Degrees of freedom:", 22); break;
    case 7:
        Ed_Param_a_F = edit("Ed_Param_a_F", "Degree of freedom a = ", 22);
        Ed_Param_b_F = edit("Ed_Param_b_F", "Degree of freedom b = ", 52);
        break;
    }
    auto* range = Make<GroupBox>(sheet, name("Gb_Range_").constData(), {356, 6, w + 8 - 356, 84},
                                 QStringLiteral("Value range"));
    const std::size_t i = static_cast<std::size_t>(page - 1);
    Make<Label>(range, name("Lbl_Von_").constData(), {12, 25, 72, 16}, QStringLiteral("from x ="));
    Ed_Von[i] = Make<MaskEdit>(range, name("Ed_Von_").constData(), {90, 22, 90, 22});
    Make<Label>(range, name("Lbl_Bis_").constData(), {194, 25, 48, 16}, QStringLiteral("to x ="));
    Ed_Bis[i] = Make<MaskEdit>(range, name("Ed_Bis_").constData(), {248, 22, 90, 22});
    Make<Label>(range, name("Lbl_SW_").constData(), {12, 55, 76, 16}, QStringLiteral("Step width:"));
    // The step edit of page 4 has a capital D in its object name, unlike the other six, so a
    // search by name has to take the exact spelling.
    Ed_SW[i] = Make<MaskEdit>(range, (page == 4 ? QByteArray("ED_SW_4") : name("Ed_SW_")).constData(),
                              {90, 52, 90, 22});

    // The lists fill the page down to the choice or the equation below them.
    const bool quantiles = page >= 4;
    // The list groups are 326 high on pages 1 to 3, 276 on pages 4 to 6, where both the choice and
    // the equation lie below them, and 334 on page 7.
    const int choiceTop = page == 7 ? kPageRoom - kChoiceHeight - kRowGap : kEquationTop - kChoiceHeight - kRowGap;
    const int listGroupHeight = (quantiles ? choiceTop : kEquationTop) - kRowGap - kListTop;
    const int densityWidth = quantiles ? w / 2 - 4 : w;
    auto* densityBox = Make<GroupBox>(sheet, name("Gb_Dichte_").constData(),
                                      {8, kListTop, densityWidth, listGroupHeight}, QStringLiteral("Density function"));
    Make<Label>(densityBox, name("Lbl_X_").constData(), {12, 22, 60, 16}, QStringLiteral("x"));
    Make<Label>(densityBox, name("Lbl_FX_").constData(), {100, 22, 60, 16}, QStringLiteral("f(x)"));
    static const char* const kDensityNames[] = {"Lb_Maxwell",    "Lb_Expo",        "Lb_Weibull", "Lb_Dichte_Gauss",
                                                "Lb_Dichte_Chi", "Lb_Dichte_Stud", "Lb_Dichte_F"};
    ListBox* density =
        Make<ListBox>(densityBox, kDensityNames[i], {8, 40, densityWidth - 16, listGroupHeight - 48});
    density->setUniformItemSizes(true);   // rows of one height
    ListBox* quantile = nullptr;
    RadioButton *rbDensity = nullptr, *rbQuantile = nullptr;
    if (quantiles) {
        auto* qBox = Make<GroupBox>(sheet, name("Gb_Quartile_").constData(),
                                    {w / 2 + 12, kListTop, w / 2 - 4, listGroupHeight},
                                    QStringLiteral("Quantiles of probability of mistake"));
        Make<Label>(qBox, name("Lbl_Irrtum_").constData(), {12, 22, 150, 16}, QStringLiteral("Probability of mistake"));
        Make<Label>(qBox, name("Lbl_Quantil_").constData(), {168, 22, 70, 16}, QStringLiteral("Quantile"));
        static const char* const kQuantileNames[] = {"Lb_Quartile_Gauss", "Lb_Quartile_Chi", "Lb_Quartile_Stud",
                                                     "Lb_Quartile_F"};
        // The quantile arrays begin with page 4, hence i - 3: page 4 has i = 3 and takes the first
        // name.
        quantile = Make<ListBox>(qBox, kQuantileNames[i - 3], {8, 40, w / 2 - 20, listGroupHeight - 48});
        quantile->setUniformItemSizes(true);   // rows of one height
        static const char* const kDensityButtons[] = {"Rb_Dichte_Gauss", "Rb_Dichte_Chi", "Rb_Dichte_Stud",
                                                      "Rb_Dichte_F"};
        static const char* const kQuantileButtons[] = {"Rb_Quartile_Gauss", "Rb_Quartile_Chi", "Rb_Quartile_Stud",
                                                       "Rb_Quartile_F"};
        const int choiceRow = choiceTop + (kChoiceHeight - 20) / 2;
        rbDensity = Make<RadioButton>(sheet, kDensityButtons[i - 3], {20, choiceRow, 120, 20}, QStringLiteral("Density"));
        rbQuantile = Make<RadioButton>(sheet, kQuantileButtons[i - 3], {158, choiceRow, 120, 20},
                                       page == 6 ? QStringLiteral("Quantile") : QStringLiteral("Quantiles"));
        // The window's code sets the density button, while QuantilesChosen reads the other one. It
        // relies on the two buttons of a sheet excluding each other.
        rbDensity->SetChecked(true);
    }
    // Pages 1 to 3 leave the quantile list and both buttons null, which is why those members exist
    // from page 4 on.
    switch (page) {
    case 1: Lb_Maxwell = density; break;
    case 2: Lb_Expo = density; break;
    case 3: Lb_Weibull = density; break;
    case 4: Lb_Dichte_Gauss = density, Lb_Quartile_Gauss = quantile, Rb_Dichte_Gauss = rbDensity, Rb_Quartile_Gauss = rbQuantile; break;
    case 5: Lb_Dichte_Chi = density, Lb_Quartile_Chi = quantile, Rb_Dichte_Chi = rbDensity, Rb_Quartile_Chi = rbQuantile; break;
    case 6: Lb_Dichte_Stud = density, Lb_Quartile_Stud = quantile, Rb_Dichte_Stud = rbDensity, Rb_Quartile_Stud = rbQuantile; break;
    case 7: Lb_Dichte_F = density, Lb_Quartile_F = quantile, Rb_Dichte_F = rbDensity, Rb_Quartile_F = rbQuantile; break;
    }
    // The F page ends here and gets no formula label and no pen picture. FormulaLabel returns null
    // for it, and code that uses the label has to allow for that.
    if (page == 7) return;
    auto* eq = Make<GroupBox>(sheet, name("Gb_Formel_").constData(), {8, kEquationTop, w, kEquationHeight},
                              QStringLiteral("Function equation"));
    Make<Label>(eq, name("Lbl_FText_").constData(), {12, 24, 170, 16}, QStringLiteral("Function equation f(x) = "));
    Label* formula = Make<Label>(eq, name("Lbl_Formel").constData(), {186, 24, w - 186 - 120, 16});
    // Stays hidden until Calculate has completed a table, so no formula stands beside an empty or
    // unfinished list.
    formula->SetVisible(false);
    Image* pen = Make<Image>(eq, name("Img_Pen_").constData(), {w - 112, 26, 42, 12});
    Make<Label>(eq, name("Lbl_Pen_").constData(), {w - 64, 24, 56, 16}, QStringLiteral("Function"));
    FormulaPens[i] = pen;
    Label** labels[] = {&Lbl_Formel1, &Lbl_Formel2, &Lbl_Formel3, &Lbl_Formel4, &Lbl_Formel5, &Lbl_Formel6};
    *labels[i] = formula;
}

void ContinuousDistributionsWindow::BuildBottomPanel() {
    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kWidth, kBottomHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    // This panel is named as FocusPanel in kValues91, and a plain QWidget doesn't accept the focus
    // unless its policy allows it.
    Pan_Unten->setFocusPolicy(Qt::StrongFocus);
    Btn_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Loeschen", {8, 10, 110, 28}, QStringLiteral("&Delete"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {244, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {362, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Image7 = Make<Image>(Pan_Unten, "Image7", {kWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image7);
    BindHelpPicture(Image7);
    BindCloseButton(Btn_Fertig);
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
}

void ContinuousDistributionsWindow::FormCreate() {
    TopicForm::FormCreate();
    for (Image* pen : FormulaPens) DrawPenPreview(*pen, 1);
    // Masks and texts are in place before the number handling is bound to the edits.
    SetStartTexts();
    std::vector<MaskEdit*> edits{Ed_Param_A, Ed_Param_Exp, Ed_Param_A_Weib, Ed_Param_B_Weib, Ed_Varianz,
                                 Ed_Freiheit_Chr, Ed_Freiheit_Stu, Ed_Param_a_F, Ed_Param_b_F};
    for (std::size_t i = 0; i < 7; ++i) edits.insert(edits.end(), {Ed_Von[i], Ed_Bis[i], Ed_SW[i]});
    BindNumberEdits(std::span<MaskEdit* const>(edits.data(), edits.size()));
    // Assigned after BindNumberEdits, so that nothing set there can replace these two handlers.
    // The Weibull handler calls NumberEditExit itself once it has applied its limit.
    Ed_Param_B_Weib->OnExit = [this](QObject* s) { Ed_Param_B_WeibExit(s); };
    Ed_Freiheit_Stu->OnExit = [this](QObject* s) { Ed_Freiheit_StuExit(s); };
    Pg_Cont_1->setCurrentIndex(0);
}

// The masks and start texts of every edit.
void ContinuousDistributionsWindow::SetStartTexts() {
    // The # in the mask admits a sign. The Gaussian and Student-t pages need it because their
    // densities also cover negative x; the ranges of the other pages accept digits alone.
    SetEditMasks({Ed_Von[3], Ed_Bis[3], Ed_Von[5], Ed_Bis[5]}, QStringLiteral("#99999,999;1; "));
    SetEditMasks({Ed_Param_A, Ed_Varianz, Ed_Von[0], Ed_Von[1], Ed_Von[2], Ed_Von[4], Ed_Von[6], Ed_Bis[0], Ed_Bis[1],
                  Ed_Bis[2], Ed_Bis[4], Ed_Bis[6]},
                 QStringLiteral("99999,999;1; "));
    SetEditMasks({Ed_Param_Exp, Ed_Param_A_Weib, Ed_Param_B_Weib}, QStringLiteral("99,999;1; "));
    SetEditMasks({Ed_SW.begin(), Ed_SW.end()}, QStringLiteral("999,999;1; "));
    SetEditMasks({Ed_Freiheit_Stu, Ed_Param_a_F, Ed_Param_b_F}, QStringLiteral("9999;1; "));
    SetEditMasks({Ed_Freiheit_Chr}, QStringLiteral("99;1; "));
    for (std::size_t i = 0; i < 7; ++i) {
        // The start of the Maxwell range is left empty, which EditValue reads as 0.
        Ed_Von[i]->SetText(i == 0 ? QString() : QStringLiteral("0"));
        Ed_Bis[i]->SetText(QStringLiteral("1"));
        Ed_SW[i]->SetText(Decimal("0,1"));
    }
    for (MaskEdit* e : {Ed_Param_A, Ed_Param_Exp, Ed_Param_A_Weib, Ed_Param_B_Weib, Ed_Varianz})
        e->SetText(QStringLiteral("1"));
    // The degrees of freedom are whole numbers and are left out of the decimal alignment below.
    for (MaskEdit* e : {Ed_Freiheit_Chr, Ed_Freiheit_Stu, Ed_Param_a_F, Ed_Param_b_F}) e->SetText(QStringLiteral("3"));
    std::vector<MaskEdit*> decimals{Ed_Param_A, Ed_Param_Exp, Ed_Param_A_Weib, Ed_Param_B_Weib, Ed_Varianz};
    for (std::size_t i = 0; i < 7; ++i) decimals.insert(decimals.end(), {Ed_Von[i], Ed_Bis[i], Ed_SW[i]});
    AlignMaskEditNumbersOrClear(decimals);
}

void ContinuousDistributionsWindow::FormActivate() {
    TopicForm::FormActivate();
    // Keeps lastPage_ in line with the shown page from the start, since a page change during a run
    // goes back to it.
    lastPage_ = Page();
}

void ContinuousDistributionsWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) { TopicForm::FormKeyDown(key, shift); }

// Counts from 1, in the order of ContinuousPage, so the result can be cast to that type. Before
// the page control exists the answer is 1.
int ContinuousDistributionsWindow::Page() const { return Pg_Cont_1 ? Pg_Cont_1->currentIndex() + 1 : 1; }

bool ContinuousDistributionsWindow::QuantilesChosen() const {
    const RadioButton* buttons[] = {Rb_Quartile_Gauss, Rb_Quartile_Chi, Rb_Quartile_Stud, Rb_Quartile_F};
    const int page = Page();
    // The page test has to stand first: on pages 1 to 3 the index would be negative.
    return page >= 4 && buttons[page - 4]->Checked();
}

// Calculate, the delete button and the printed table share this choice, so they work on the list
// the user has selected. Pages 1 to 3 never reach the quantile array, because QuantilesChosen is
// false there.
ListBox* ContinuousDistributionsWindow::ShownList() const {
    ListBox* density[] = {Lb_Maxwell, Lb_Expo, Lb_Weibull, Lb_Dichte_Gauss, Lb_Dichte_Chi, Lb_Dichte_Stud, Lb_Dichte_F};
    ListBox* quantile[] = {Lb_Quartile_Gauss, Lb_Quartile_Chi, Lb_Quartile_Stud, Lb_Quartile_F};
    const int page = Page();
    return QuantilesChosen() ? quantile[page - 4] : density[page - 1];
}

Label* ContinuousDistributionsWindow::FormulaLabel(int page) const {
    Label* labels[] = {Lbl_Formel1, Lbl_Formel2, Lbl_Formel3, Lbl_Formel4, Lbl_Formel5, Lbl_Formel6};
    return page >= 1 && page <= 6 ? labels[page - 1] : nullptr;
}

void ContinuousDistributionsWindow::Pg_Cont_1Change(QObject*) {
    // No page change while a table runs.
    if (Busy) {
        // Going back triggers this handler once more while Busy is still set. That second call
        // asks for the index already shown, so it changes nothing and the recursion ends.
        Pg_Cont_1->setCurrentIndex(lastPage_ - 1);
        return;
    }
    lastPage_ = Page();
    // The F page has no formula text, and the graph is drawn from that text.
    Btn_Graph->SetVisible(Page() != 7);
    // A page change returns the choice to density on all four pages, not just on the one being
    // opened.
    for (RadioButton* b : {Rb_Dichte_Gauss, Rb_Dichte_Chi, Rb_Dichte_Stud, Rb_Dichte_F}) b->SetChecked(true);
    FocusTopPanel();
}

void ContinuousDistributionsWindow::Ed_Param_B_WeibExit(QObject* Sender) {
    long double b = 0;
    // A typed 12 becomes 10 before NumberEditExit handles the text. Unreadable text passes this
    // test unchanged.
    if (TryStrToFloat(StripBlanks(Ed_Param_B_Weib->Text()), b) && b > 10) Ed_Param_B_Weib->SetText(QStringLiteral("10"));
    NumberEditExit(Sender);
}

// Handles the empty field and the upper limit. A number that is too small, such as 2, stays in the
// field until Calculate raises it to 3.
void ContinuousDistributionsWindow::Ed_Freiheit_StuExit(QObject*) {
    const QString text = StripBlanks(Ed_Freiheit_Stu->Text());
    if (text.isEmpty()) Ed_Freiheit_Stu->SetText(QStringLiteral("3"));
    else if (StrToIntDef(text, 0) > 2500) Ed_Freiheit_Stu->SetText(QStringLiteral("2500"));
}

void ContinuousDistributionsWindow::Btn_BerechnenClick(QObject*) {
    // Events are processed while a table runs, so a second click can arrive in the middle of one.
    if (Busy) return;
    try {
        Calculate();
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
    }
}

// Runs in fixed stages: align the edits, clear the list, check the range, read and correct the
// parameters, make the table, then act on how it ended. The early returns come before the busy
// scope, so a refused input leaves no busy state behind.
void ContinuousDistributionsWindow::Calculate() {
    std::vector<MaskEdit*> decimals{Ed_Param_A, Ed_Param_Exp, Ed_Param_A_Weib, Ed_Param_B_Weib, Ed_Varianz};
    for (std::size_t i = 0; i < 7; ++i) decimals.insert(decimals.end(), {Ed_Von[i], Ed_Bis[i], Ed_SW[i]});
    AlignMaskEditNumbers(decimals);
    for (ListBox* l : {Lb_Maxwell, Lb_Expo, Lb_Weibull, Lb_Dichte_Gauss, Lb_Dichte_Chi, Lb_Dichte_Stud, Lb_Dichte_F})
        l->SetTabWidth(60);
    for (ListBox* l : {Lb_Quartile_Gauss, Lb_Quartile_Chi, Lb_Quartile_Stud, Lb_Quartile_F}) l->SetTabWidth(100);
    const int page = Page();
    const std::size_t i = static_cast<std::size_t>(page - 1);
    const bool quantiles = QuantilesChosen();
    // Taken once at the start. Rows keep going to this list even if the density or quantile choice
    // changes while the table runs.
    ListBox* list = ShownList();
    list->Clear();
    ContinuousRange range;
    range.From = EditValue(Ed_Von[i]);
    range.To = EditValue(Ed_Bis[i]);
    range.Step = EditValue(Ed_SW[i]);
    // The range is checked for quantile tables too, although these don't use it. Written as a
    // negation, the test also refuses equal limits.
    if (!(range.From < range.To))
        return ShowCatalogueMessage(kMsgLimits, {QStringLiteral("x"), QStringLiteral("x")}, MsgDlgType::Error);
    if (range.Step == 0) return ShowCatalogueMessage(kMsgStepZero, {}, MsgDlgType::Error);
    // A step as wide as the range is accepted: from 0 to 1 in steps of 1 gives the single row for
    // x = 0.
    if (range.Step > std::fabs(range.From - range.To))
        return ShowCatalogueMessage(kMsgStepTooWide, {}, MsgDlgType::Error);

    Label* formula = FormulaLabel(page);
    ContinuousParameters p;
    // An empty field counts as 0, which the tests below then replace by the smallest usable value
    // instead of failing in StrToInt.
    const auto integerOf = [](MaskEdit* e) { return StripBlanks(e->Text()).isEmpty() ? 0 : StrToInt(StripBlanks(e->Text())); };
    // Builds the caption from the edit texts at the moment of the call. On page 7 there is no
    // label and nothing happens.
    const auto setFormula = [&](MaskEdit* a, MaskEdit* b) {
        if (formula) formula->SetCaption(ContinuousFormulaText(static_cast<ContinuousPage>(page), a->Text(),
                                                               b ? b->Text() : QString()));
    };
    switch (page) {
    case 1:
        // Any value below 1 is raised to 1, so a typed 0,5 is calculated as 1.
        if (EditValue(Ed_Param_A) < 1) SetCorrected(Ed_Param_A, u"99999,999;1; ", "1");
        p.A = EditValue(Ed_Param_A);
        setFormula(Ed_Param_A, nullptr);
        break;
    case 2:
        if (EditValue(Ed_Param_Exp) == 0) SetCorrected(Ed_Param_Exp, u"99,999;1; ", "1");
        p.A = EditValue(Ed_Param_Exp);
        setFormula(Ed_Param_Exp, nullptr);
        break;
    case 3:
        setFormula(Ed_Param_A_Weib, Ed_Param_B_Weib);
        if (EditValue(Ed_Param_A_Weib) <= 0) SetCorrected(Ed_Param_A_Weib, u"99,999;1; ", "1");
        if (EditValue(Ed_Param_B_Weib) <= 0) SetCorrected(Ed_Param_B_Weib, u"99,999;1; ", "1");
        p = {EditValue(Ed_Param_A_Weib), EditValue(Ed_Param_B_Weib)};
        break;
    case 4:
        setFormula(Ed_Varianz, nullptr);
        if (EditValue(Ed_Varianz) == 0) SetCorrected(Ed_Varianz, u"99999,999;1; ", "1");
        p.A = EditValue(Ed_Varianz);
        break;
    case 5:
        // The corrected number goes into the edit before it is read again, so the edit, the
        // formula and the table agree. A typed 1 becomes 3, while 2 is kept.
        if (integerOf(Ed_Freiheit_Chr) < 2) Ed_Freiheit_Chr->SetText(QStringLiteral("3"));
        p.A = integerOf(Ed_Freiheit_Chr);
        setFormula(Ed_Freiheit_Chr, nullptr);
        break;
    case 6:
        if (integerOf(Ed_Freiheit_Stu) < 3) Ed_Freiheit_Stu->SetText(QStringLiteral("3"));
        // Repeats the limit of Ed_Freiheit_StuExit, because a calculation can start without the
        // focus having left the field.
        if (integerOf(Ed_Freiheit_Stu) > 2500) Ed_Freiheit_Stu->SetText(QStringLiteral("2500"));
        p.A = integerOf(Ed_Freiheit_Stu);
        setFormula(Ed_Freiheit_Stu, nullptr);
        break;
    case 7:
        for (MaskEdit* e : {Ed_Param_a_F, Ed_Param_b_F}) {
            const long double v = StripBlanks(e->Text()).isEmpty() ? 0 : EditValue(e);
            // The lower bound depends on the table: with 2 degrees of freedom the density table
            // uses 2, while the quantile table raises it to 3.
            if (quantiles ? v < 3 : v == 0) SetCorrected(e, u"99999,999;1; ", quantiles ? "3" : "1");
        }
        p = {EditValue(Ed_Param_a_F), EditValue(Ed_Param_b_F)};
        break;
    }
    // Hidden for the length of the run and shown again when the table completes; after an abort or
    // a failure it stays hidden.
    if (formula) formula->SetVisible(false);
    TableEnd end = TableEnd::Completed;
    {
        BusyScope busy(*this, page >= 5);
        const TableCallbacks callbacks{[list](const QString& row) {
                                           list->Items().Add(row);
                                           list->update();
                                       },
                                       [this] { return AbortPolled(); }};
        end = quantiles ? RunQuantileTable(static_cast<ContinuousPage>(page), p, callbacks)
                        : RunDensityTable(static_cast<ContinuousPage>(page), p, range, callbacks);
    }
    switch (end) {
    case TableEnd::Completed:
        if (formula) formula->SetVisible(true);
        break;
    case TableEnd::Aborted:
        // The partial table is dropped and replaced by one row without a tab, a case the printed
        // table allows for.
        list->Clear();
        list->Items().Add(QStringLiteral(" Calculation aborted"));
        break;
    // The rows made before the failing value stay in the list.
    case TableEnd::Failed: ShowErrorMessage(QStringLiteral("Floating point overflow")); break;
    }
}

// Clears the list that is currently chosen. On pages 4 to 7 the other list of the page keeps its
// rows.
void ContinuousDistributionsWindow::Btn_LoeschenClick(QObject*) {
    if (Busy) return;
    const int page = Page();
    if (page <= 3 || page == 7) {
        ShownList()->Clear();
    } else {
        const ListBox* density[] = {Lb_Dichte_Gauss, Lb_Dichte_Chi, Lb_Dichte_Stud};
        const ListBox* quantile[] = {Lb_Quartile_Gauss, Lb_Quartile_Chi, Lb_Quartile_Stud};
        const_cast<ListBox*>(QuantilesChosen() ? quantile[page - 4] : density[page - 4])->Clear();
    }
    if (Label* formula = FormulaLabel(page)) formula->SetVisible(false);
}

void ContinuousDistributionsWindow::Btn_GraphClick(QObject*) {
    // The F page has to be refused here, because the array of edits below has six entries and
    // FormulaLabel would give null.
    if (Busy || Page() == 7) return;
    const int page = Page();
    QString text;
    try {
        switch (page) {
        // The three numbers have a different meaning and order on each page. For 3 degrees of
        // freedom, chi-square passes {3, 0.886, 0} and Student-t passes {1, 0.886, 3}, with n
        // last.
        case 1: DistributionValues = {EditValue(Ed_Param_A), 0, 0}; break;
        case 2: DistributionValues = {EditValue(Ed_Param_Exp), 0, 0}; break;
        case 3: DistributionValues = {EditValue(Ed_Param_A_Weib), EditValue(Ed_Param_B_Weib), 0}; break;
        case 4: DistributionValues = {EditValue(Ed_Varianz), 0, 0}; break;
        case 5: {
            const long double n = EditValue(Ed_Freiheit_Chr);
            DistributionValues = {n, GammaProduct(n / 2), 0};
            break;
        }
        case 6: {
            const long double n = EditValue(Ed_Freiheit_Stu);
            DistributionValues = {std::tgamma((n + 1) / 2), std::tgamma(n / 2), n};
            break;
        }
        }
    } catch (const ConvertError& e) {
        ShowErrorMessage(e.Message());
        // The earlier DistributionValues and graph term remain in force, because a failed
        // conversion happens before anything is assigned.
        return;
    }
    // In page order, so page - 1 finds the first parameter. The Weibull page is the one that
    // passes a second.
    const MaskEdit* a[] = {Ed_Param_A, Ed_Param_Exp, Ed_Param_A_Weib, Ed_Varianz, Ed_Freiheit_Chr, Ed_Freiheit_Stu};
    text = ContinuousFormulaText(static_cast<ContinuousPage>(page), a[page - 1]->Text(),
                                 page == 3 ? Ed_Param_B_Weib->Text() : QString(), true);
    FormulaLabel(page)->SetCaption(text);
    // These shared values describe the curve and are set before the graph window is called up.
    GraphFunctionTerm = text;
    DistributionFormulaText = text;
    ResetLinearScalingAfterGraph();
    ShowInGraphWindow(GraphHandOff{});
}

void ContinuousDistributionsWindow::ExampleClick(QObject* Sender) {
    const bool second = Sender == Beispiel21 || Sender == Beispiel2graphisch1;
    const auto numeric = [this, second] {
        // Resets the edits of all pages first, so an example gives the same result whatever was
        // typed before.
        SetStartTexts();
        for (std::size_t i = 0; i < 7; ++i) Ed_SW[i]->SetText(Decimal("0,1"));
        if (second) {
            Ed_Varianz->SetText(Decimal("0,2"));
            Ed_Von[3]->SetText(QStringLiteral("0"));
            Ed_Bis[3]->SetText(QStringLiteral("1"));
            // Without this, a quantile choice left on the page would make the example list
            // quantiles instead of densities.
            Rb_Dichte_Gauss->SetChecked(true);
            Pg_Cont_1->setCurrentIndex(3);
        } else {
            Ed_Param_Exp->SetText(Decimal("0,4"));
            Ed_Von[1]->SetText(QStringLiteral("0"));
            Ed_Bis[1]->SetText(QStringLiteral("1"));
            Pg_Cont_1->setCurrentIndex(1);
        }
        // If the example's page is already shown, setting the index changes nothing and
        // Pg_Cont_1Change doesn't run, so its bookkeeping is repeated here.
        lastPage_ = Page();
        Btn_Graph->SetVisible(true);
        // Runs the same path as a click. The first rows are x = 0 with 0.400000 in example 1 and x
        // = 0 with 0.89206 in example 2.
        Btn_BerechnenClick(Btn_Berechnen);
    };
    if (IsGraphicExampleSender(Sender))
        RunGraphicExample(Sender, true, [this, numeric] {
            // The numeric part has to run first, because it selects the page and fills the edits
            // that Btn_GraphClick reads.
            numeric();
            Btn_GraphClick(Btn_Graph);
        });
    else
        RunNumericExample(numeric);
}

}  // namespace kv
