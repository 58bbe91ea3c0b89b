// "Piecewise defined functions" topic window: controls, menus, set-up and the
// small handlers of its edits and mode buttons.
#include "topics/calculus/PiecewiseFunctionsWindow.h"


#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/BevelledTopicPanels.h"

namespace kv {

namespace {

constexpr EditMaskRow kMasks117[] = {
    {u"Ed_1_Li Ed_2_Li Ed_3_Li Ed_4_Li Ed_5_Li Ed_1_Re Ed_2_Re Ed_3_Re Ed_4_Re Ed_5_Re", u"#99999,999;1; "}};
constexpr EnterJump kJumps117[] = {{"Ed_5_Re", "Ed_Formel_1"}};
constexpr CalculusWindowValues kValues117{
    {.Unit = 117, .Caption = u"Piecewise defined functions", .StatusText = u" Piecewise defined functions",
     .StatusWritten = StatusMoment::FormCreate, .HelpContext = 2310, .StyleIndex = 3, .LayoutMode = 1,
     .LayoutShift = 25, .LayoutExtra = 15,
     .LayoutNames =
       u"bsSkinMainMenuBar1 Rb_Variabel Chb_Markier RB_Fix Btn_Graph Btn_Fertig Label2 Label7 Label6 Label8 Image1 "
       u"Image2 Image3 Image4 Image5 Image10 Label3 Label4 Label5 Label9 Label10 Label11", .Masks = kMasks117,
     .EnterJumps = kJumps117},
    u"&Formula", true, true, SaveRule::Own, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const CalculusWindowRegistration kValues117Registration{kValues117};

constexpr int kClientWidth = 640;
constexpr int kTopHeight = 292;
constexpr int kBottomHeight = 48;
constexpr int kGroupWidth = kClientWidth - 16;
constexpr int kFirstRow = 40;
constexpr int kRowStep = 29;

}  // namespace

PiecewiseFunctionsWindow::PiecewiseFunctionsWindow(QWidget* parent) : CalculusTopicForm(parent, kValues117) {
    setObjectName(QStringLiteral("Form117"));
    BuildMenus();
    // The layout pass grows the window by its shift and extra height.
    SetClientSize(kClientWidth, kTopHeight + kBottomHeight - Values().LayoutShift - Values().LayoutExtra);
    BuildBevelledTopicPanels(Client(), kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildTopPanel();
    BuildBottomPanel();
    BindHandlers();
}

void PiecewiseFunctionsWindow::BuildMenus() {
    StandardMenuOptions options;
    options.AddExamples = [this](MenuItem* examples, MenuItem*) {
        Beispiell11 = Make<MenuItem>(examples, "Beispiell11", {}, QStringLiteral("Display &1 without parameter"));
        Beispiel21 = Make<MenuItem>(examples, "Beispiel21", {}, QStringLiteral("Display &2 without parameter"));
        Beispiel31 = Make<MenuItem>(examples, "Beispiel31", {}, QStringLiteral("Display 1 &with parameter"));
        Beispiel41 = Make<MenuItem>(examples, "Beispiel41", {}, QStringLiteral("Display 2 with &parameter"));
    };
    BuildStandardMenu(options);
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
}

void PiecewiseFunctionsWindow::BuildTopPanel() {
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, kGroupWidth, 192}, QStringLiteral("Function segments"));
    Make<Label>(Groupbox1, "Label2", {36, 20, 120, 16}, QStringLiteral("Function f(x) ="));
    Make<Label>(Groupbox1, "Label7", {284, 20, 140, 16}, QStringLiteral("Range of definition"));
    Make<Label>(Groupbox1, "Label8", {584, 20, 34, 16}, QStringLiteral("Pen"));
    static constexpr const char* kChoices[] = {"Rb_1", "Rb_2", "Rb_3", "Rb_4", "Rb_5"};
    static constexpr const char* kFormulas[] = {"Ed_Formel_1", "Ed_Formel_2", "Ed_Formel_3", "Ed_Formel_4",
                                                "Ed_Formel_5"};
    static constexpr const char* kLefts[] = {"Ed_1_Li", "Ed_2_Li", "Ed_3_Li", "Ed_4_Li", "Ed_5_Li"};
    static constexpr const char* kRights[] = {"Ed_1_Re", "Ed_2_Re", "Ed_3_Re", "Ed_4_Re", "Ed_5_Re"};
    static constexpr const char* kRangeLabels[] = {"Label3", "Label4", "Label5", "Label9", "Label10"};
    static constexpr const char* kBetweenLabels[] = {"Label12", "Label13", "Label14", "Label15", "Label16"};
    static constexpr const char* kImages[] = {"Image1", "Image2", "Image3", "Image4", "Image5"};
    for (std::size_t n = 0; n < 5; ++n) {
        const int y = kFirstRow + kRowStep * static_cast<int>(n);
        choices_[n] = Make<RadioButton>(Groupbox1, kChoices[n], {12, y + 1, 20, 20});
        formulas_[n] = Make<Edit>(Groupbox1, kFormulas[n], {36, y, 240, 22});
        Make<Label>(Groupbox1, kRangeLabels[n], {284, y + 4, 58, 16},
                    QStringLiteral("Range ") + QChar(u'1' + static_cast<char16_t>(n)) + u':');
        lefts_[n] = Make<MaskEdit>(Groupbox1, kLefts[n], {344, y, 82, 22});
        Make<Label>(Groupbox1, kBetweenLabels[n], {432, y + 4, 62, 16}, QStringLiteral("<= X <="));
        rights_[n] = Make<MaskEdit>(Groupbox1, kRights[n], {496, y, 82, 22});
        Image* sample = Make<Image>(Groupbox1, kImages[n], {588, y + 5, 28, 12});
        Image** images[] = {&Image1, &Image2, &Image3, &Image4, &Image5};
        *images[n] = sample;
    }
    choices_[0]->SetChecked(true);
    Rb_1 = choices_[0], Rb_2 = choices_[1], Rb_3 = choices_[2], Rb_4 = choices_[3], Rb_5 = choices_[4];
    Ed_Formel_1 = formulas_[0], Ed_Formel_2 = formulas_[1], Ed_Formel_3 = formulas_[2], Ed_Formel_4 = formulas_[3],
    Ed_Formel_5 = formulas_[4];
    Ed_1_Li = lefts_[0], Ed_2_Li = lefts_[1], Ed_3_Li = lefts_[2], Ed_4_Li = lefts_[3], Ed_5_Li = lefts_[4];
    Ed_1_Re = rights_[0], Ed_2_Re = rights_[1], Ed_3_Re = rights_[2], Ed_4_Re = rights_[3], Ed_5_Re = rights_[4];

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 200, 300, 86}, QStringLiteral("Display"));
    Chb_Markier = Make<CheckBox>(Groupbox2, "Chb_Markier", {12, 24, 200, 20}, QStringLiteral("Mark ranges"));
    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {316, 200, kGroupWidth - 308, 86}, QStringLiteral("Selection"));
    RB_Fix = Make<RadioButton>(Groupbox3, "RB_Fix", {12, 24, 240, 20}, QStringLiteral("Plot without parameter"));
    Rb_Variabel = Make<RadioButton>(Groupbox3, "Rb_Variabel", {12, 52, 240, 20}, QStringLiteral("Plot with parameter"));
    RB_Fix->SetChecked(true);
}

void PiecewiseFunctionsWindow::BuildBottomPanel() {
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {8, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {490, 10, 110, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image6 = Make<Image>(Pan_Unten, "Image6", {608, 13, 22, 22});
    Image6->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image6);
}

void PiecewiseFunctionsWindow::BindHandlers() {
    BindFormulaEdits({Ed_Formel_1, Ed_Formel_2, Ed_Formel_3, Ed_Formel_4, Ed_Formel_5});
    BindNumberEdits({Ed_1_Li, Ed_1_Re, Ed_2_Li, Ed_2_Re, Ed_3_Li, Ed_3_Re, Ed_4_Li, Ed_4_Re, Ed_5_Li, Ed_5_Re});
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image6);
    for (Edit* edit : formulas_) {
        // Clicking, entering or changing a piece's formula chooses the piece.
        edit->OnClick = [this](QObject* Sender) { Ed_Formel_1Click(Sender); };
        edit->OnEnter = [this](QObject* Sender) { Ed_Formel_1Click(Sender); };
        const NotifyEvent upperCase = edit->OnChange;
        edit->OnChange = [this, upperCase](QObject* Sender) {
            if (upperCase) upperCase(Sender);
            Ed_Formel_1Click(Sender);
        };
    }
    for (MaskEdit* edit : {Ed_1_Li, Ed_1_Re}) edit->OnChange = [this](QObject* Sender) { Ed_1_LiChange(Sender); };
    RB_Fix->OnClick = [this](QObject* Sender) { RB_FixClick(Sender); };
    Rb_Variabel->OnClick = [this](QObject* Sender) { Rb_VariabelClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
    Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
    Beispiel31->OnClick = [this](QObject* Sender) { Beispiel31Click(Sender); };
    Beispiel41->OnClick = [this](QObject* Sender) { Beispiel41Click(Sender); };
}

void PiecewiseFunctionsWindow::FormCreate() {
    RaiseNestedControlsBeforeLayout();
    CalculusTopicForm::FormCreate();
    Image* samples[] = {Image1, Image2, Image3, Image4, Image5};
    for (std::uint8_t slot = 1; slot <= 5; ++slot) DrawPenPreview(*samples[slot - 1], slot);
}

void PiecewiseFunctionsWindow::FormClose(CloseAction& action) {
    CalculusTopicForm::FormClose(action);
    // The graph window and the formula library test the variable for an open window.
    if (gPiecewiseFunctionsWindow == this) gPiecewiseFunctionsWindow = nullptr;
}

Edit* PiecewiseFunctionsWindow::ChosenFormula() const {
    for (std::size_t n = 0; n < choices_.size(); ++n) {
        if (choices_[n]->Checked()) return formulas_[n];
    }
    return formulas_[0];
}

void PiecewiseFunctionsWindow::Ed_Formel_1Click(QObject* Sender) {
    for (std::size_t n = 0; n < formulas_.size(); ++n) {
        if (formulas_[n] == Sender) choices_[n]->SetChecked(true);
    }
}

void PiecewiseFunctionsWindow::Ed_1_LiChange(QObject* Sender) {
    (void)Sender;
    Rb_1->SetChecked(true);
}

void PiecewiseFunctionsWindow::RB_FixClick(QObject* Sender) {
    (void)Sender;
    Chb_Markier->SetEnabled(true);
}

void PiecewiseFunctionsWindow::Rb_VariabelClick(QObject* Sender) {
    (void)Sender;
    Chb_Markier->SetEnabled(false);
}

void PiecewiseFunctionsWindow::BeforeGraphLayout() {
    // The layouts always show the plain mode.
    Rb_Variabel->SetChecked(false);
    RB_Fix->SetChecked(true);
}

void PiecewiseFunctionsWindow::SaveFormula(SaveItem item) {
    const StoreReader store = ReadFormulaStore;
    RunSavePlan(PlanSaveSingle(ChosenFormula()->Text(), {QStringLiteral("X")}, QStringLiteral("function segment"),
                               SingleTarget(item), store));
}

void PiecewiseFunctionsWindow::ClearFields() {
    for (std::size_t n = 0; n < formulas_.size(); ++n) {
        formulas_[n]->SetText(QString());
        lefts_[n]->SetText(QString());
        rights_[n]->SetText(QString());
    }
}

}  // namespace kv
