/*
 * Builds and runs the dialog that edits the program-wide look of the 2D graph. Colour and font
 * choices go straight into the shared Graph* globals, while the range, step width, axis texts and
 * bold tick stay in their controls until OK. The constructor creates the controls and binds the
 * handlers; FormCreate then collapses the range group, snapshots the globals in saved_ and fills
 * the controls. BtnOKClick collects the controls through Entries() and passes them to
 * StoreGlobalGraphEntries, which can refuse a range and so keep the window open. Btn_AbbruchClick
 * writes the snapshot back to the globals.
 */
#include "graph2d/styles/GlobalGraphSettingsDialog.h"

#include <QLineEdit>

#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/GlobalGraphSettings.h"
#include "graph2d/styles/InstallationState.h"
#include "graph2d/styles/PenStylePictures.h"
#include "graph2d/styles/PenStyleDialog.h"
#include "platform/base/Error.h"
#include "platform/base/FileSave.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Events.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/Make.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

namespace {

constexpr int kHelpContext = 1950;
constexpr int kWidth = 520;
constexpr int kResolutionHeight = 193;   // the resolution group before it is collapsed
constexpr int kMessageRange = 85;
constexpr int kQuestionReset = 155;

void SetSwatch(Panel* swatch, TColor colour) {
    swatch->SetColor(colour);
    swatch->update();
}

}  // namespace

GlobalGraphSettingsDialog::GlobalGraphSettingsDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form121"));
    SetCaption(QStringLiteral("Global settings 2D graph"));
    SetUpTopicWindow(*this, kHelpContext);
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(false, false, false);
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    AddPrintAndHelpMenus(MainMenu1, Drucken1, InZwischenablagekopieren1, Fensterausdrucken1, Hilfe1);
    // The sum is 367: the two groups of 193 and 150 with gaps of 8 above, between and below them.
    // FormCreate takes the 193 off the window again when it collapses the first group.
    BuildTopicPanels(*this, kWidth, 8 + kResolutionHeight + 8 + 150 + 8, 52, Pan_Oben, Pan_Unten);
    BuildResolutionGroup();
    BuildLookGroup();
    Btn_Urzustand = Make<Button>(Pan_Unten, "Btn_Urzustand", {12, 12, 130, 28}, QStringLiteral("Original &state"));
    Btn_Urzustand->SetModalResult(mrOk);
    // No modal result is given here, unlike for the two buttons beside it: BtnOKClick sets mrOk
    // itself once the entries are accepted, and a preset result could close the window over a
    // refused range.
    BtnOK = Make<Button>(Pan_Unten, "BtnOK", {250, 12, 100, 28}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<Button>(Pan_Unten, "Btn_Abbruch", {360, 12, 100, 28}, QStringLiteral("&Cancel"));
    Btn_Abbruch->SetModalResult(mrCancel);
    Image5 = Make<Image>(Pan_Unten, "Image5", {482, 14, 24, 24});
    DrawTopicHelpGlyph(*Image5);
    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->Title = QStringLiteral("Colours");
    FontDialog1 = new FontDialog(this);
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    FontDialog1->Title = QStringLiteral("Font");
    QFont start(QStringLiteral("MS Sans Serif"));
    start.setPointSize(8);
    FontDialog1->Font = start;
    FontDialog1->FontColor = clWindowText;
    // This has to come last, because it dereferences the controls, menu items and image created
    // above.
    BindHandlers();
}

// Although FormCreate hides this group, its controls must exist: FormCreate loads the stored
// range, scaling mode and step width into them, and Entries() reads them back from there on OK.
void GlobalGraphSettingsDialog::BuildResolutionGroup() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 504, kResolutionHeight},
                               QStringLiteral("Scaling"));
    Rb_1 = Make<RadioButton>(GroupBox1, "Rb_1", {12, 18, 300, 19}, QStringLiteral("Non-linear scaling"));
    Rb_2 = Make<RadioButton>(GroupBox1, "Rb_2", {12, 66, 300, 19},
                             QStringLiteral("Linear scaling along the x-axis"));
    Rb_3 = Make<RadioButton>(GroupBox1, "Rb_3", {12, 114, 300, 19},
                             QStringLiteral("Linear scaling along the y-axis"));
    Rb_4 = Make<RadioButton>(GroupBox1, "Rb_4", {12, 162, 200, 19}, QStringLiteral("Standard scaling"));
    // The edits under their radio button, with their names beside them.
    struct Place {
        const char* label;
        int row, column;
    };
    // The position in this table is the index into Ed_Auf and into the stored ranges, and it does
    // not follow the screen order throughout. Indices 8 and 9 sit at the ends of rows 1 and 2,
    // behind indices 4 to 7. Sorting the table by row would therefore tie stored values to the
    // wrong fields.
    constexpr Place kPlaces[10] = {{"XL", 0, 0}, {"XR", 0, 1}, {"YO", 0, 2}, {"YU", 0, 3}, {"XL", 1, 0},
                                   {"XR", 1, 1}, {"YO", 2, 0}, {"YU", 2, 1}, {"YO", 1, 2}, {"XL", 2, 2}};
    for (int k = 0; k < 10; ++k) {
        const Place& p = kPlaces[k];
        // Rows are 48 apart like the radio buttons, which puts each edit 22 below its button.
        // Index 8 (row 1, column 2) gets top 40 + 48 = 88 and left 32 + 236 = 268, so its label
        // starts at 268 and its edit at 292.
        const int top = 40 + 48 * p.row, left = 32 + 118 * p.column;
        // Object names count from 1 while the array counts from 0, so index 8 is named Ed_Auf_9.
        const QByteArray number = QByteArray::number(k + 1);
        Make<Label>(GroupBox1, (QByteArray("Lbl_Auf_") + number).constData(), {left, top + 3, 22, 16},
                    QString::fromLatin1(p.label));
        Ed_Auf[static_cast<std::size_t>(k)] =
            Make<MaskEdit>(GroupBox1, (QByteArray("Ed_Auf_") + number).constData(), {left + 24, top, 88, 22});
    }
    Make<Label>(GroupBox1, "Label11", {240, 165, 90, 16}, QStringLiteral("Step width :"));
    Sp_Schrittweite = Make<SpinEdit>(GroupBox1, "Sp_Schrittweite", {332, 160, 60, 24});
    Sp_Schrittweite->SetMinValue(1);
    Sp_Schrittweite->SetMaxValue(25);
    // The step width changes by the arrows only.
    if (auto* text = Sp_Schrittweite->findChild<QLineEdit*>()) text->setReadOnly(true);
}

// Places the second group below the full height of the first, at 8 + 193 + 8 = 209; FormCreate
// moves it up later. Controls that other methods need are kept in members, while the captions and
// inner group boxes are reached through their parents only.
void GlobalGraphSettingsDialog::BuildLookGroup() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 8 + kResolutionHeight + 8, 504, 150},
                               QStringLiteral("Others"));
    GroupBox* colours = Make<GroupBox>(GroupBox2, "GroupBox3", {8, 20, 160, 122}, QStringLiteral("Colours:"));
    SpeedButton2 = Make<SpeedButton>(colours, "SpeedButton2", {10, 22, 96, 25}, QStringLiteral("&Grid"));
    PanSchraff = Make<Panel>(colours, "PanSchraff", {112, 22, 40, 25});
    bsSkinSpeedButton1 = Make<SpeedButton>(colours, "bsSkinSpeedButton1", {10, 54, 96, 25}, QStringLiteral("&Background"));
    PanHintFarbe = Make<Panel>(colours, "PanHintFarbe", {112, 54, 40, 25});
    Btn_FarbeHauptachsen = Make<SpeedButton>(colours, "Btn_FarbeHauptachsen", {10, 86, 96, 25}, QStringLiteral("Main axes"));
    PanHauptfarbe = Make<Panel>(colours, "PanHauptfarbe", {112, 86, 40, 25});

    GroupBox* font = Make<GroupBox>(GroupBox2, "GroupBox4", {176, 20, 170, 122}, QStringLiteral("Font"));
    bsSkinSpeedButton2 = Make<SpeedButton>(font, "bsSkinSpeedButton2", {10, 20, 96, 25}, QStringLiteral("&Text"));
    Make<Label>(font, "Label12", {10, 50, 80, 16}, QStringLiteral("Pen grid:"));
    bsSkinSpeedButton3 = Make<SpeedButton>(font, "bsSkinSpeedButton3", {10, 66, 86, 25}, QStringLiteral("&Pen style"));
    // The four pictures are given the same 68, since they take turns: ShowPenPicture makes at most
    // one of them visible.
    const PenStylePictures pictures = MakePenStylePictures(font, 102, {68, 68, 68, 68});
    PenPanels = pictures.panels;
    Make<Label>(font, "Label13", {10, 98, 40, 16}, QStringLiteral("Text:"));
    Chb_Text = Make<CheckBox>(font, "Chb_Text", {52, 96, 80, 20}, QStringLiteral("Bold"));

    GroupBox* axes = Make<GroupBox>(GroupBox2, "GroupBox5", {354, 20, 142, 122}, QStringLiteral("Axes texts"));
    Make<Label>(axes, "Label14", {10, 20, 120, 16}, QStringLiteral("Horizontal axis:"));
    Ed_X = Make<Edit>(axes, "Ed_X", {10, 38, 122, 22});
    Make<Label>(axes, "Label15", {10, 66, 120, 16}, QStringLiteral("Vertical axis:"));
    Ed_Y = Make<Edit>(axes, "Ed_Y", {10, 84, 122, 22});
}

// Ties the controls to the handler methods. The grid and background swatches share the handler of
// the button next to them, so a click on either opens the colour dialog.
void GlobalGraphSettingsDialog::BindHandlers() {
    SpeedButton2->OnClick = [this](QObject* s) { Button3Click(s); };
    PanSchraff->OnClick = [this](QObject* s) { Button3Click(s); };
    bsSkinSpeedButton1->OnClick = [this](QObject* s) { Button4Click(s); };
    PanHintFarbe->OnClick = [this](QObject* s) { Button4Click(s); };
    Btn_FarbeHauptachsen->OnClick = [this](QObject* s) { Button2Click(s); };
    bsSkinSpeedButton2->OnClick = [this](QObject* s) { Button1Click(s); };
    bsSkinSpeedButton3->OnClick = [this](QObject* s) { Button5Click(s); };
    BtnOK->OnClick = [this](QObject* s) { BtnOKClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Btn_Urzustand->OnClick = [this](QObject* s) { Btn_UrzustandClick(s); };
    Beenden1->OnClick = [this](QObject*) { Close(); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Image5->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    // The ten range edits share one set of handlers, which tell the edits apart by their Sender.
    for (MaskEdit* edit : Ed_Auf) {
        edit->OnClick = [this](QObject* s) { Ed_Auf_1Click(s); };
        edit->OnExit = [this](QObject* s) { Ed_Auf_1Exit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_Auf_1KeyDown(s, key, shift); };
    }
    // Hands the focus on to the panel as soon as the spin edit receives it, so the keyboard focus
    // does not rest in its read-only text.
    Sp_Schrittweite->OnEnter = [this](QObject*) { Pan_Oben->setFocus(); };
}

// The order matters here. The common layout runs first, and the collapse then corrects the
// positions it produced; the snapshot is taken before the user can reach a handler that changes
// the globals.
void GlobalGraphSettingsDialog::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("GroupBox2")});
    // The resolution group is collapsed: the stored range only passes through.
    GroupBox1->SetHeight(0);
    GroupBox1->SetVisible(false);   // nor can its controls take the focus
    // Moving the second group up and shortening the client area by the same 193 closes the gap
    // left by the hidden group and keeps the margin below unchanged.
    GroupBox2->SetTop(GroupBox2->Top() - kResolutionHeight);
    SetClientHeight(ClientHeight() - kResolutionHeight);
    GroupBox2->SetCaption(QStringLiteral("Global settings 2D graph"));
    Btn_FarbeHauptachsen->SetVisible(false);
    PanHauptfarbe->SetVisible(false);

    // The values are matched to SavedLook by position, so their order must equal the member order.
    // The four colours share one type, and swapping two of them would still compile but make
    // Cancel restore them crosswise.
    saved_ = {GraphFontSize, GraphFontName, GraphPenStyle, GraphPenColor, GraphFontColor,
              GraphAxisColor, GraphMainColor, GraphTextBold};
    SetSwatch(PanSchraff, GraphPenColor);
    SetSwatch(PanHintFarbe, GraphMainColor);
    SetSwatch(PanHauptfarbe, GraphAxisColor);
    Chb_Text->SetChecked(GraphTextBold != 0);
    ShowPenPicture();

    const std::vector<MaskEdit*> edits(Ed_Auf.begin(), Ed_Auf.end());
    SetEditMasks(edits, QStringLiteral("#99999,999;1; "));
    const GlobalGraphEntries stored = ReadGlobalGraphEntries(GlobalIni.get());
    for (std::size_t k = 0; k < 10; ++k) Ed_Auf[k]->SetText(stored.ranges[k]);
    RadioButton* buttons[] = {Rb_1, Rb_2, Rb_3, Rb_4};
    // A negative mode leaves the four buttons unchecked. Otherwise the mode is an index from 0 to
    // 3, so 3 checks Rb_4, and Entries() turns the checked button back into the same number.
    if (stored.resolution >= 0) buttons[stored.resolution]->SetChecked(true);
    Sp_Schrittweite->SetValue(stored.stepWidth);
    Ed_X->SetText(stored.xText);
    Ed_Y->SetText(stored.yText);
    // Aligning works on the texts, so it follows the loop that sets them; Ed_Auf_1Exit repeats it
    // for a single edit after the user leaves it.
    AlignMaskEditNumbers(edits);
}

// Gives the focus to the panel itself, so that no edit or button starts out with it. A disabled or
// hidden panel is left alone, as it could not take the focus.
void GlobalGraphSettingsDialog::FormActivate() {
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void GlobalGraphSettingsDialog::FormPaint() {
    // Set on each paint and not just once at creation, so the status text is renewed whenever the
    // window is redrawn.
    ShowTopicStatus(QStringLiteral(" Options 2D-Graph"));
}

// Shows the picture that belongs to the current GraphPenStyle and hides the others. With a picture
// index of 2 only PenPanels[2] is visible; an index outside 0 to 3 would hide all four.
void GlobalGraphSettingsDialog::ShowPenPicture() {
    const int shown = PenPictureOfStyle(GraphPenStyle);
    for (int k = 0; k < 4; ++k) PenPanels[static_cast<std::size_t>(k)]->SetVisible(k == shown);
}

// Takes a copy of what the controls hold, without checking or converting the range texts; that is
// left to StoreGlobalGraphEntries. If no radio button is checked, the mode keeps the default of
// GlobalGraphEntries.
GlobalGraphEntries GlobalGraphSettingsDialog::Entries() const {
    GlobalGraphEntries entries;
    for (std::size_t k = 0; k < 10; ++k) entries.ranges[k] = Ed_Auf[k]->Text();
    const RadioButton* buttons[] = {Rb_1, Rb_2, Rb_3, Rb_4};
    for (int mode = 0; mode < 4; ++mode) {
        if (buttons[mode]->Checked()) entries.resolution = mode;
    }
    entries.stepWidth = Sp_Schrittweite->Value();
    entries.xText = Ed_X->Text();
    entries.yText = Ed_Y->Text();
    // The bold tick travels to OK through the entries, but on opening it was filled from
    // GraphTextBold and not from the stored entries as the other controls were.
    entries.bold = Chb_Text->Checked();
    return entries;
}

// The colour takes effect in the global at once, before OK; Btn_AbbruchClick undoes it from
// saved_. The three colour handlers share ColorDialog1, so its Color is read only right after
// Execute() has returned true.
void GlobalGraphSettingsDialog::Button3Click(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;
    GraphPenColor = ColorDialog1->Color;
    SetSwatch(PanSchraff, GraphPenColor);
}

void GlobalGraphSettingsDialog::Button4Click(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;
    // Despite the similar names, GraphMainColor belongs to the background swatch PanHintFarbe,
    // while PanHauptfarbe shows GraphAxisColor.
    GraphMainColor = ColorDialog1->Color;
    SetSwatch(PanHintFarbe, GraphMainColor);
}

void GlobalGraphSettingsDialog::Button2Click(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;
    GraphAxisColor = ColorDialog1->Color;
    SetSwatch(PanHauptfarbe, GraphAxisColor);
}

void GlobalGraphSettingsDialog::Button1Click(QObject* Sender) {
    (void)Sender;
    if (!FontDialog1->Execute()) return;
    // Face, size and colour are taken; the style of the chosen font is not.
    GraphFontColor = FontDialog1->FontColor;
    // The size is kept in one byte, so only point sizes from 0 to 255 arrive unchanged.
    GraphFontSize = static_cast<std::uint8_t>(FontDialog1->Font.pointSize());
    GraphFontName = FontDialog1->Font.family();
}

void GlobalGraphSettingsDialog::Button5Click(QObject* Sender) {
    (void)Sender;
    CreateFormIfNeeded(gPenStyleDialog);
    ShowFormModal(gPenStyleDialog, 1);
    // Runs after the modal call has returned and reads GraphPenStyle afresh, so the picture
    // matches the current style however the pen dialog was left.
    ShowPenPicture();
}

// Leaves the window open when a range is refused: the message names the two limits that came back,
// and the early return skips the modal result, so the user's entries stay in the controls.
void GlobalGraphSettingsDialog::BtnOKClick(QObject* Sender) {
    (void)Sender;
    const std::optional<RangeRefusal> refused = StoreGlobalGraphEntries(Entries(), GlobalIni.get(), DecimalComma);
    if (refused) {
        ShowCatalogueMessage(kMessageRange, {refused->lower, refused->upper}, MsgDlgType::Error);
        return;
    }
    SetModalResult(mrOk);
}

// Restores the globals only; the closing comes from the mrCancel given to the button. A further
// look setting that is changed while the window is open needs a member in SavedLook, a value in
// FormCreate and a line here, or Cancel would leave it changed.
void GlobalGraphSettingsDialog::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    GraphFontSize = saved_.fontSize;
    GraphFontName = saved_.fontName;
    GraphPenStyle = saved_.penStyle;
    GraphPenColor = saved_.penColor;
    GraphFontColor = saved_.fontColor;
    GraphAxisColor = saved_.axisColor;
    GraphMainColor = saved_.mainColor;
    GraphTextBold = saved_.bold;
}

void GlobalGraphSettingsDialog::Btn_UrzustandClick(QObject* Sender) {
    (void)Sender;
    // Any answer other than Yes, including one that merely dismisses the question, leaves the
    // settings as they are.
    if (AskCatalogueMessage(kQuestionReset, {QString()}, MsgDlgType::Warning, mbYes | mbNo) != mrYes) return;
    try {
        ResetGraphSettingsToInstallation(GlobalIni.get(), ColIni.get(), DecimalComma);
    } catch (const Error& failure) {
        // A file that cannot be written ends the reset; what was written
        // before stays, and the user is told why. A settings file that could
        // not be saved is reported as the settings writes report it, once:
        // the reset's earlier writes to it may have told it already.
        const auto* save = dynamic_cast<const SaveError*>(&failure);
        // Stays null unless the error is a SaveError whose path equals the file name of one of the
        // two settings files. The pointer form of dynamic_cast gives null for other errors instead
        // of throwing, and a settings file that is not open is passed over.
        IniFile* failed = nullptr;
        for (IniFile* ini : {GlobalIni.get(), ColIni.get()})
            if (save && ini && ini->FileName() == save->Path()) failed = ini;
        // With a known file the report goes through the settings code, which can tell whether it
        // has already reported that file; any other failure is shown directly with its own
        // message.
        if (failed) ReportSettingsWriteFailure(*failed, failure);
        else ShowErrorMessage(failure.Message());
    }
}

void GlobalGraphSettingsDialog::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(kHelpContext);
}

void GlobalGraphSettingsDialog::Ed_Auf_1Click(QObject* Sender) {
    SelectAllMaskEdit(Sender);
}

void GlobalGraphSettingsDialog::Ed_Auf_1Exit(QObject* Sender) {
    // Realigns just the edit being left. A Sender that is not a MaskEdit gives null and nothing
    // happens.
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

// Makes Return walk through the range edits as Tab would, wrapping from the tenth, Ed_Auf[9], back
// to the first. Other keys pass through untouched.
void GlobalGraphSettingsDialog::Ed_Auf_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != VK_RETURN) return;
    if (Sender == Ed_Auf[9])
        Ed_Auf[0]->setFocus();
    else
        SelectNext(qobject_cast<QWidget*>(Sender));
    // Key is a reference, so clearing it tells the caller that Return has been used up here.
    Key = 0;
}

void GlobalGraphSettingsDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key == VK_ESCAPE) Close();
}

void GlobalGraphSettingsDialog::FormClose(CloseAction& action) {
    // The window is freed on closing, so saved_ serves a single opening and the next window takes
    // its own snapshot.
    action = CloseAction::Free;
}

}  // namespace kv
