// "3D - Second order surfaces" topic window: controls, menus, keys and the
// classification of Calculate.
#include "topics/forms3d/QuadricSurfacesWindow.h"

#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Events.h"
#include "platform/ui/MoreControls.h"
#include "topics/forms3d/QuadricClassification.h"
#include "topics/forms3d/QuadricScene.h"
#include "topics/forms3d/QuadricState.h"

namespace kv {

namespace {

// Builds the input window for the two quadric forms and classifies what is typed into it. The
// constructor creates menus, then controls, then binds handlers, an order the handlers need
// because they dereference both. Calculate and the Graph command meet in Classify, which reads the
// edits and leaves its findings in QuadricCoefficients, QuadricVariant and QuadricDrawable.
// CoefficientEdits fixes the edit order that the handlers, Classify, the Graph command and the
// legend index by. An edit without a number counts as 0, a missing term.
constexpr TopicFrameValues kValues{.Unit = 36,
                                   .Caption = u"3D - Second order surfaces",
                                   .StatusText = u" 3D - Second order surfaces",
                                   .StatusWritten = StatusMoment::FormActivate,
                                   .HelpContext = 5200,
                                   .FocusPanel = "Pan_Oben",
                                   .Name = "Form36"};

// BuildControls assigns the created buttons by position, so a changed order here needs the same
// change there.
constexpr FrameButton kButtons[] = {
    {"Btn_Berechnen", u"&Calculate", 8, 10, 110, 28},
    {"Btn_Graph", u"&Graph", 126, 10, 110, 28},
    {"Btn_Fertig", u"Cl&ose", 244, 10, 110, 28, mrAbort},
};

constexpr int kWidth = 560, kTopHeight = 236, kBottomHeight = 48;

// Empty, or only the decimal separator.
bool NoNumber(const QString& stripped) {
    return stripped.isEmpty() || stripped == QStringLiteral(",") || stripped == QStringLiteral(".");
}

}  // namespace

QuadricSurfacesWindow::QuadricSurfacesWindow(QWidget* parent) : TopicFrame(parent, kValues) {
    BuildMenus();
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    BuildControls();
    BindHandlers();
    // Comes last, as the legend writer reads the radio buttons and edits created above; the
    // destructor takes the writer out again.
    SetQuadricLegend(true);
}

QuadricSurfacesWindow::~QuadricSurfacesWindow() { SetQuadricLegend(false); }

void QuadricSurfacesWindow::BuildMenus() {
    FrameMenu menu;
    // The lambda runs from BuildFrameMenu, so the menu item members are null until that call and
    // BindHandlers must come later.
    menu.AddMenus = [this](MainMenu* bar) {
        std::tie(Beispiele1, BeispieleII1) = AddExampleMenus(bar);
        Beispiel11 = Make<MenuItem>(Beispiele1, "Beispiel11", {}, QStringLiteral("Example &1"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2"));
        Beispiel31 = Make<MenuItem>(Beispiele1, "Beispiel31", {}, QStringLiteral("Example &3"));
        Beispiel41 = Make<MenuItem>(Beispiele1, "Beispiel41", {}, QStringLiteral("Example &4"));
        Simulation1 = Make<MenuItem>(BeispieleII1, "Simulation1", {}, QStringLiteral("Graph - &Simulation"));
        // LayoutClick finds its table entry by the position in this list.
        GraphLayouts = AddLayoutItems(BeispieleII1, kSceneLayoutItemNames);
    };
    BuildFrameMenu(menu);
}

void QuadricSurfacesWindow::BuildControls() {
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kWidth, kTopHeight, kBottomHeight);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, 544, 140}, QStringLiteral("Second order surfaces"));
    // One row of fractions: the term above its bar, the denominator below it,
    // "+" between the terms and "=" before the number.
    const auto row = [this](int top, const char* radio, const QString& caption, const char* prefix,
                            std::array<MaskEdit**, 4> edits, std::array<const char*, 4> names,
                            std::array<const char16_t*, 3> terms) {
        RadioButton* rb = Make<RadioButton>(GroupBox1, radio, {10, top + 22, 76, 20}, caption);
        for (int k = 0; k < 3; ++k) {
            // Terms start at 96, 206 and 316 and are 70 wide, so the last ends at 386, ahead of
            // the "=" at 426.
            const int left = 96 + 110 * k;
            // Form digit and term index together keep the object names distinct: the second term
            // of form 1 gets 11, that of form 2 gets 21.
            const QByteArray n = QByteArray(prefix) + QByteArray::number(k);
            Make<Label>(GroupBox1, ("Lbl_Term" + n).constData(), {left, top, 70, 16}, QString::fromUtf16(terms[k]))
                ->setAlignment(Qt::AlignHCenter);
            Shape* bar = Make<Shape>(GroupBox1, ("Shape" + n).constData(), {left, top + 18, 70, 2});
            bar->SetBrushColor(clBlack);
            *edits[static_cast<std::size_t>(k)] =
                Make<MaskEdit>(GroupBox1, names[static_cast<std::size_t>(k)], {left, top + 24, 70, 22});
            if (k < 2)
                Make<Label>(GroupBox1, ("Lbl_Plus" + n).constData(), {left + 82, top + 16, 16, 16},
                            QStringLiteral("+"));
        }
        Make<Label>(GroupBox1, (QByteArray("Lbl_Gleich") + prefix).constData(), {426, top + 16, 16, 16},
                    QStringLiteral("="));
        *edits[3] = Make<MaskEdit>(GroupBox1, names[3], {446, top + 12, 80, 22});
        return rb;
    };
    Rb_Oben = row(20, "Rb_Oben", QStringLiteral("1. Form"), "1", {&Ed_X_1, &Ed_Y_1, &Ed_Z_1, &Ed_Num_1},
                  {"Ed_X_1", "Ed_Y_1", "Ed_Z_1", "Ed_Num_1"}, {u"X^2", u"Y^2", u"Z^2"});
    Rb_Unten = row(78, "Rb_Unten", QStringLiteral("2. Form"), "2", {&Ed_X_2, &Ed_Y_2, &Ed_Z_2, &Ed_Num_2},
                   {"Ed_X_2", "Ed_Y_2", "Ed_Z_2", "Ed_Num_2"}, {u"X^2", u"Y^2", u"Z"});
    // One form has to be selected from the start, because Classify takes an unchecked Rb_Oben to
    // mean form 2.
    Rb_Oben->SetChecked(true);

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 150, 300, 80}, QStringLiteral("Result"));
    Make<Label>(GroupBox2, "Label1", {10, 34, 40, 16}, QStringLiteral("Type:"));
    // The caption is a placeholder, hidden until Classify writes the first result.
    Lbl_Typ = Make<Label>(GroupBox2, "Lbl_Typ", {54, 34, 240, 16}, QStringLiteral("Lbl_Typ"));
    Lbl_Typ->SetVisible(false);

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {316, 150, 236, 80}, QStringLiteral("Display"));
    Make<Label>(GroupBox3, "Label2", {10, 24, 116, 16}, QStringLiteral("Coordinate range:"));
    Ed_Auslenk = Make<MaskEdit>(GroupBox3, "Ed_Auslenk", {130, 20, 80, 22});
    Ed_Auslenk->SetText(QStringLiteral("2"));
    Chb_Aufloes = Make<CheckBox>(GroupBox3, "Chb_Aufloes", {10, 52, 160, 20}, QStringLiteral("Resolution fine"));

    const std::vector<BitBtn*> buttons =
        BuildPanelButtons(Pan_Unten, kWidth, kButtons, {.Name = "Image9", .Left = -40, .Top = 10, .Width = 28,
                                                        .Height = 28}, &Image9);
    Btn_Berechnen = buttons[0];
    Btn_Graph = buttons[1];
    Btn_Fertig = buttons[2];
}

// Indexes 0 to 3 are form 1 and 4 to 7 form 2, each as X, Y, Z, number. Callers add 0 or 4 to
// reach a form, and the Graph command maps these positions to the builders' slots, so a reordering
// has to be carried through to all of them.
std::array<MaskEdit*, 8> QuadricSurfacesWindow::CoefficientEdits() const {
    return {Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_Num_1, Ed_X_2, Ed_Y_2, Ed_Z_2, Ed_Num_2};
}

void QuadricSurfacesWindow::BindHandlers() {
    const std::array<MaskEdit*, 8> edits = CoefficientEdits();
    for (std::size_t k = 0; k < edits.size(); ++k) {
        MaskEdit* e = edits[k];
        RadioButton* form = k < 4 ? Rb_Oben : Rb_Unten;
        // Leaving an empty edit removes its mask, so a click puts it back first and selects
        // afterwards, when the text has its final shape. The click also picks the form the edit
        // belongs to.
        e->OnClick = [e, form](QObject* s) {
            SetEditMasks({e}, QStringLiteral("#99999,999;1; "));
            SelectAllMaskEdit(s);
            form->SetChecked(true);
        };
        e->OnExit = [this](QObject* s) { CoefficientEditExit(s); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState sh) { CoefficientEditKeyDown(s, key, sh); };
        if (k >= 4) e->OnEnter = [this](QObject*) { Rb_Unten->SetChecked(true); };
    }
    // In form 1 the first and the last edit switch the form on focus; Y and Z switch it on a
    // click.
    for (MaskEdit* e : {Ed_X_1, Ed_Num_1}) e->OnEnter = [this](QObject*) { Rb_Oben->SetChecked(true); };
    Ed_Auslenk->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
    // Unlike the coefficient edits, the range keeps its mask when it is left, even when empty.
    Ed_Auslenk->OnExit = [this](QObject*) { AlignMaskEditNumbers({Ed_Auslenk}); };
    Ed_Auslenk->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState sh) { NumberEditKeyDown(s, key, sh); };
    AddEnterJump(Ed_Auslenk, Ed_X_1);

    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    BindCloseButton(Btn_Fertig);
    for (MenuItem* item : {Beispiel11, Beispiel21, Beispiel31, Beispiel41})
        item->OnClick = [this](QObject* s) { ExampleClick(s); };
    Simulation1->OnClick = [this](QObject* s) { Simulation1Click(s); };
    for (MenuItem* item : GraphLayouts) item->OnClick = [this](QObject* s) { LayoutClick(s); };
}

void QuadricSurfacesWindow::FormCreate() {
    TopicFrame::FormCreate();
    // The groups sit below the menu bar already; the layout gives the topic look.
    LayoutTopicForm(this, 0, 0, 0,
                    {"Groupbox1", "Groupbox2", "Groupbox3", "Ed_X_1", "Ed_Y_1", "Ed_Z_1", "Ed_Num_1", "Ed_X_2",
                     "Ed_Y_2", "Ed_Z_2", "Ed_Num_2", "Ed_Auslenk", "Rb_Oben", "Rb_Unten"});
    // The three flags are shared with the 3D side, so a new window clears what an earlier run may
    // have left.
    BlackBackground = ExampleScaling = LayoutVariant = 0;
    // The range mask has no leading #, the position that admits a sign in the coefficient masks.
    SetEditMasks({Ed_Auslenk}, QStringLiteral("9999,999;1; "));
    AlignMaskEditNumbers({Ed_Auslenk});
}

void QuadricSurfacesWindow::FormActivate() {
    // Repeated on each activation, so the range is masked and aligned again when the user comes
    // back to this window.
    SetEditMasks({Ed_Auslenk}, QStringLiteral("9999,999;1; "));
    AlignMaskEditNumbers({Ed_Auslenk});
    TopicFrame::FormActivate();
}

void QuadricSurfacesWindow::CoefficientEditExit(QObject* Sender) {
    auto* e = qobject_cast<MaskEdit*>(Sender);
    if (!e) return;
    // A lone separator counts as empty too. Such an edit loses its mask before its text, so that
    // no mask characters remain and Classify finds an empty string, which it reads as a missing
    // term.
    if (NoNumber(StripBlanks(e->Text()))) {
        e->SetEditMask(QString());
        e->SetText(QString());
        return;
    }
    SetEditMasks({e}, QStringLiteral("#99999,999;1; "));
    AlignFilledMaskEditNumbers({e});
}

void QuadricSurfacesWindow::CoefficientEditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    // Enter in the last edit of one form selects the other form, before the shared handler deals
    // with the key.
    if (Key == VK_RETURN) {
        if (Sender == Ed_Num_1) Rb_Unten->SetChecked(true);
        else if (Sender == Ed_Num_2) Rb_Oben->SetChecked(true);
    }
    NumberEditKeyDown(Sender, Key, Shift);
}

void QuadricSurfacesWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    // The result can be dropped: Classify has shown either the type or an error message.
    Classify();
}

// True means that the numbers could be read, not that the surface can be drawn; that is in
// QuadricDrawable. All eight edits are read, so a bad text in the form not selected also gives
// false. In that case the variant is 0, the coefficients may be partly filled, and the type label
// and QuadricDrawable keep their former values.
bool QuadricSurfacesWindow::Classify() {
    QuadricVariant = 0;
    // Edits skipped as empty below rely on this 0.
    QuadricCoefficients.fill(0);
    const std::array<MaskEdit*, 8> edits = CoefficientEdits();
    try {
        for (std::size_t k = 0; k < edits.size(); ++k) {
            const QString text = StripBlanks(edits[k]->Text());
            if (text.isEmpty()) continue;
            const auto value = static_cast<double>(StrToFloat(text));
            // A number beyond the doubles cannot be drawn or compared.
            if (!std::isfinite(value))
                throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
            QuadricCoefficients[k] = value;
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
    const auto zeroNumber = [](MaskEdit* e) {
        SetEditMasks({e}, QStringLiteral("#99999,999;1; "));
        e->SetText(QStringLiteral("0"));
        AlignMaskEditNumbers({e});
    };
    // Display only: the coefficient is already 0. An empty right-hand side of the selected form is
    // written out as 0, so the user sees what was classified.
    if (Rb_Oben->Checked() && StripBlanks(Ed_Num_1->Text()).isEmpty()) zeroNumber(Ed_Num_1);
    if (Rb_Unten->Checked() && StripBlanks(Ed_Num_2->Text()).isEmpty()) zeroNumber(Ed_Num_2);
    // The slots are in edit order, so 4 and 5 are e and f. A typed 0 in an X or Y edit is blanked,
    // since a zero denominator means that the term is absent. Z edits are not in the list and keep
    // their text.
    const std::pair<std::size_t, MaskEdit*> terms[] = {{0, Ed_X_1}, {1, Ed_Y_1}, {4, Ed_X_2}, {5, Ed_Y_2}};
    for (const auto& [slot, e] : terms) {
        if (QuadricCoefficients[slot] != 0) continue;
        SetEditMasks({e}, QString());
        ClearFields(this, {e});
    }
    QuadricDrawable = 0;
    Lbl_Typ->SetCaption(QStringLiteral("None result"));
    Lbl_Typ->SetVisible(true);
    const int form = Rb_Oben->Checked() ? 1 : 2;
    const std::size_t first = form == 1 ? 0 : 4;
    // For form 1 with a = 4, b empty, c = -1 and d = 1 the signs are 1, 0, -1, 1. With b missing,
    // a and c go to TwoTerms, where they differ and d is positive: a drawable hyperbolic cylinder
    // of variant 3.
    const QuadricClass result =
        ClassifyQuadric(form, {QuadricCoefficients[first], QuadricCoefficients[first + 1],
                               QuadricCoefficients[first + 2], QuadricCoefficients[first + 3]});
    Lbl_Typ->SetCaption(result.Name);
    // The Graph command reads both values right after this returns, the variant also to decide on
    // its sign change.
    QuadricVariant = result.Variant;
    QuadricDrawable = result.Drawable ? 1 : 0;
    return true;
}

}  // namespace kv
