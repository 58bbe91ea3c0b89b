// 3D options: controls, opening, the colour buttons and switches, "Use",
// "Cancel", "Save" and the two resets.
#include "view3d/window/View3DOptionsWindow.h"

#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/NumberText.h"
#include "platform/base/MessageBox.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/SceneTopics.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

constexpr int kHelpContext = 2010;
constexpr int kMsgExampleLayout = 226;   // "Presently you are working with an 3D-example." ...
constexpr int kMsgResetAll = 154;        // "All settings for 3D-representations will be reset ..."
constexpr int kFadedOutLeft = 5000;      // the control panel's left edge while faded out

// The object colour group in the design: two columns of three rows.
constexpr int kObjectRows[] = {12, 60, 108};
constexpr int kObjectButtonX[] = {10, 130};
constexpr int kObjectSwatchX[] = {97, 220};

// update() only asks for a repaint; the colour shows once the event loop runs.
void SetSwatch(Panel* swatch, TColor colour) {
    swatch->SetFillColor(colour);
    swatch->update();
}

// A kind without a record, or a record without options of its own, gives the default options, so
// callers need no test.
SceneOptionsTopic OpenTopicOptions() {
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    return scene && scene->OptionsTopic ? scene->OptionsTopic() : SceneOptionsTopic{};
}

}  // namespace

View3DOptionsWindow::View3DOptionsWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form6"));
    SetCaption(QStringLiteral("3D-Graph Options"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetPosition(FormPosition::ScreenCenter);
    KeyPreview = true;
    HelpContext = kHelpContext;
    // The controls come first: BindHandlers dereferences them.
    BuildControls();
    BindHandlers();
}

View3DOptionsWindow::~View3DOptionsWindow() = default;

void View3DOptionsWindow::BuildControls() {
    QFont font = this->font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    // The font is set before the controls are made, so that they inherit it.
    setFont(font);
    // The client area as designed, below the menu bar.
    SetClientSize(449, 451);
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Optionen1 = Make<MenuItem>(MainMenu1, "Optionen1", {}, QStringLiteral("&Options"));
    Speichern1 = Make<MenuItem>(Optionen1, "Speichern1", {}, QStringLiteral("Save actual options"));
    Make<MenuItem>(Optionen1, "N1", {}, QStringLiteral("-"));
    LokaleEinstellungen = Make<MenuItem>(Optionen1, "LokaleEinstellungen", {}, QStringLiteral("Get local base options"));
    Make<MenuItem>(Optionen1, "N2", {}, QStringLiteral("-"));
    GlobaleEinstellungen =
        Make<MenuItem>(Optionen1, "GlobaleEinstellungen", {}, QStringLiteral("Get global base options"));
    Make<MenuItem>(Optionen1, "N3", {}, QStringLiteral("-"));
    Abbruch1 = Make<MenuItem>(Optionen1, "Abbruch1", {}, QStringLiteral("&Cancel"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));

    QWidget* c = Client();
    Panel1 = Make<Panel>(c, "Panel1", {0, 0, 449, 396});
    Panel2 = Make<Panel>(c, "Panel2", {0, 396, 449, 55});

    GroupBox1 = Make<GroupBox>(Panel1, "GroupBox1", {8, 6, 125, 225}, QStringLiteral("Main colours"));
    // All main buttons share one column and differ only in their height. Some places are used
    // twice, and FormCreate and ShowFrameButtons decide which control shows there.
    const auto mainButton = [&](const char* name, int y, const char* caption) {
        return Make<Button>(GroupBox1, name, {10, y, 75, 25}, QString::fromLatin1(caption));
    };
    const auto swatch = [](QWidget* parent, const char* name, int x, int y) {
        // The swatch is 15 high beside a button of 25, so 5 pixels down centre it.
        Panel* p = Make<Panel>(parent, name, {x, y + 5, 15, 15});
        p->SetBevelOuter(BevelCut::Lowered);
        return p;
    };
    Btn_Skal = mainButton("Btn_Skal", 20, "Coord. axes");
    PanColScal = swatch(GroupBox1, "PanColScal", 97, 20);
    Btn_Hintergrund = mainButton("Btn_Hintergrund", 52, "BG 1");
    PanColHinten = swatch(GroupBox1, "PanColHinten", 97, 52);
    Btn_Hintergrund2 = mainButton("Btn_Hintergrund2", 84, "BG 2");
    PanColHinten2 = swatch(GroupBox1, "PanColHinten2", 97, 84);
    // Lies on the place of "BG 1" and stays hidden unless FormCreate finds a display of few
    // colours.
    Btn_Hintergrund3 = mainButton("Btn_Hintergrund3", 52, "Background");
    Btn_Hintergrund3->hide();
    BtnRahmenLinie = mainButton("BtnRahmenLinie", 116, "Frame");
    PanColRahmen = swatch(GroupBox1, "PanColRahmen", 97, 116);
    Btn_Rahmenfarbe = mainButton("Btn_Rahmenfarbe", 148, "Frame");
    PanColRahmen2 = swatch(GroupBox1, "PanColRahmen2", 97, 148);
    Btn_RahmenFuell = mainButton("Btn_RahmenFuell", 180, "Filling");
    Pan_ColRahmenFuell = swatch(GroupBox1, "Pan_ColRahmenFuell", 97, 180);
    // Shares its place at 116 with the line frame's button: "Values" belongs to frame style 3, the
    // line frame to styles 1 and 2, so the two are not shown together.
    Btn_Text = mainButton("Btn_Text", 116, "Values");
    Pan_ColText = swatch(GroupBox1, "Pan_ColText", 97, 116);

    GB_Objekt = Make<GroupBox>(Panel1, "GB_Objekt", {142, 6, 241, 225}, QStringLiteral("Object colours"));
    for (std::size_t i = 0; i < 6; ++i) {
        const int column = i < 3 ? 0 : 1;
        // Three buttons to a column: i = 4 falls in the second column and the second row, so the
        // button stands at x 130, y 72 and its swatch at x 220, y 77.
        const int y = kObjectRows[i % 3] + 12;
        const QByteArray button = "Btn_Objekt" + QByteArray::number(static_cast<int>(i) + 1);
        const QByteArray panel = "PanCol" + QByteArray::number(static_cast<int>(i) + 1);
        Btn_Objekt[i] = Make<Button>(GB_Objekt, button.constData(), {kObjectButtonX[column], y, 75, 25});
        PanCol[i] = swatch(GB_Objekt, panel.constData(), kObjectSwatchX[column], y);
    }
    PanCol[5]->hide();
    Rb_EbeneMit = Make<RadioButton>(GB_Objekt, "Rb_EbeneMit", {10, 164, 120, 20}, QStringLiteral("Plane hatched"));
    Rb_EbeneOhne = Make<RadioButton>(GB_Objekt, "Rb_EbeneOhne", {10, 190, 120, 20}, QStringLiteral("Plane unhatched"));

    GroupBox3 = Make<GroupBox>(Panel1, "GroupBox3", {8, 238, 200, 145}, QStringLiteral("Axes - Scaling - Text"));
    Chb_Haupt = Make<CheckBox>(GroupBox3, "Chb_Haupt", {12, 24, 180, 20}, QStringLiteral("Show main axes"));
    Chb_Scal = Make<CheckBox>(GroupBox3, "Chb_Scal", {12, 72, 180, 20}, QStringLiteral("Show coordinate axes"));
    Chb_text = Make<CheckBox>(GroupBox3, "Chb_text", {12, 120, 180, 20}, QStringLiteral("Show scaling"));
    // This group lies inside the full height of GroupBox3, which reaches from 238 to 383. It fits
    // only once FormCreate has shortened that group to 97, down to 335.
    GroupBox4 = Make<GroupBox>(Panel1, "GroupBox4", {8, 338, 200, 46}, QStringLiteral("Function designations"));
    Chb_Titel = Make<CheckBox>(GroupBox4, "Chb_Titel", {12, 20, 180, 20}, QStringLiteral("Show function design."));

    GroupBox2 = Make<GroupBox>(Panel1, "GroupBox2", {218, 238, 222, 145}, QStringLiteral("3D representation"));
    // The digit in each name is the frame style, but the rows run 0, 1, 3, 2 down the window.
    Rb_0 = Make<RadioButton>(GroupBox2, "Rb_0", {12, 22, 200, 20}, QStringLiteral("Hide"));
    Rb_1 = Make<RadioButton>(GroupBox2, "Rb_1", {12, 46, 200, 20}, QStringLiteral("3- laminar"));
    Rb_3 = Make<RadioButton>(GroupBox2, "Rb_3", {12, 70, 200, 20}, QStringLiteral("3-laminar with background"));
    Rb_2 = Make<RadioButton>(GroupBox2, "Rb_2", {12, 94, 200, 20}, QStringLiteral("6-laminar without background"));
    // No handler is bound yet, so this changes no setting; FormCreate checks the button of the
    // current style later.
    Rb_2->SetChecked(true);
    Image3 = Make<Image>(GroupBox2, "Image3", {186, 112, 28, 28});
    DrawTopicHelpGlyph(*Image3);

    Btn_Speichern = Make<Button>(Panel2, "Btn_Speichern", {40, 15, 100, 26}, QStringLiteral("&Save"));
    Btn_Uebernehmen = Make<Button>(Panel2, "Btn_Uebernehmen", {175, 15, 100, 26}, QStringLiteral("&Use"));
    Btn_Abbruch = Make<Button>(Panel2, "Btn_Abbruch", {310, 15, 100, 26}, QStringLiteral("C&ancel"));
    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->Title = QStringLiteral("Colours");
}

// The handlers write the global 3D settings straight away and repaint, so each change shows in the
// picture while the window is open. Btn_AbbruchClick undoes them from the copy that FormCreate
// took.
void View3DOptionsWindow::BindHandlers() {
    const auto onClick = [](auto* control, std::function<void()> run) {
        control->OnClick = [run](QObject*) { run(); };
    };
    // Button and swatch run the same choice. The address of the setting and the swatch are
    // captured by value, because the handlers live on after this function has returned.
    const auto mainColour = [&](Button* button, Panel* swatch, TColor* colour) {
        const auto pick = [this, swatch, colour] { PickMainColour(*colour, swatch); };
        onClick(button, pick);
        swatch->OnMouseDown = [pick](QObject*, MouseButton, ShiftState, int, int) { pick(); };
    };
    mainColour(Btn_Skal, PanColScal, &Graph3DScaleColor);
    mainColour(Btn_Hintergrund, PanColHinten, &Graph3DBackColor1);
    mainColour(Btn_Hintergrund2, PanColHinten2, &Graph3DBackColor2);
    mainColour(BtnRahmenLinie, PanColRahmen, &Graph3DFrameColor);
    mainColour(Btn_Rahmenfarbe, PanColRahmen2, &Graph3DFrameColor2);
    mainColour(Btn_RahmenFuell, Pan_ColRahmenFuell, &Graph3DFrameFillColor);
    mainColour(Btn_Text, Pan_ColText, &Graph3DTextColor);
    onClick(Btn_Hintergrund3, [this] {
        TColor colour = Graph3DBackColor1;
        if (!PickColour(colour)) return;
        // Both ends of the gradient get the same colour, which makes the background plain. Only
        // the first swatch is updated, as FormCreate hides the second one in this case.
        Graph3DBackColor1 = Graph3DBackColor2 = colour;
        SetSwatch(PanColHinten, colour);
        Repaint3D();
    });
    for (int i = 0; i < 6; ++i) {
        // The index is captured by value: each handler keeps its own number after the loop has
        // ended.
        onClick(Btn_Objekt[static_cast<std::size_t>(i)], [this, i] { ObjectColourClick(i); });
        PanCol[static_cast<std::size_t>(i)]->OnMouseDown = [this, i](QObject*, MouseButton, ShiftState, int, int) {
            ObjectColourClick(i);
        };
    }
    onClick(Chb_Haupt, [this] {
        Graph3DShowMainAxes = Chb_Haupt->Checked() ? 1 : 0;
        Repaint3D();
    });
    onClick(Chb_Scal, [this] {
        Graph3DShowCoordAxes = Chb_Scal->Checked() ? 1 : 0;
        // The colour of the axes is offered only while they are shown.
        Btn_Skal->SetVisible(Chb_Scal->Checked());
        PanColScal->SetVisible(Chb_Scal->Checked());
        Repaint3D();
    });
    onClick(Chb_text, [this] {
        Graph3DShowScaling = Chb_text->Checked() ? 1 : 0;
        // The panel has a box for the same setting; it is touched only when the two differ.
        if (gView3DWindow && gView3DWindow->Chb_Text->Checked() != Chb_text->Checked()) gView3DWindow->Chb_Text->SetChecked(Chb_text->Checked());
        Btn_Text->SetVisible(Chb_text->Checked());
        Pan_ColText->SetVisible(Chb_text->Checked());
        Repaint3D();
    });
    onClick(Chb_Titel, [this] {
        Graph3DShowFunctionTerm = Chb_Titel->Checked() ? 1 : 0;
        Repaint3D();
    });
    for (RadioButton* rb : {Rb_EbeneMit, Rb_EbeneOhne}) {
        onClick(rb, [this] {
            // Both buttons run this and read the first one, so the result does not depend on which
            // was clicked.
            Graph3DPlaneHatched = Rb_EbeneMit->Checked() ? 1 : 0;
            Repaint3D();
        });
    }
    for (RadioButton* rb : {Rb_0, Rb_1, Rb_2, Rb_3}) onClick(rb, [this, rb] { FrameClick(rb); });
    onClick(Btn_Uebernehmen, [this] { Button1Click(); });
    onClick(Btn_Abbruch, [this] { Btn_AbbruchClick(); });
    onClick(Btn_Speichern, [this] { Btn_SpeichernClick(); });
    onClick(Speichern1, [this] { Btn_SpeichernClick(); });
    onClick(LokaleEinstellungen, [this] { LokaleEinstellungenClick(); });
    onClick(GlobaleEinstellungen, [this] { GlobaleEinstellungenClick(); });
    onClick(Abbruch1, [this] { Btn_AbbruchClick(); });
    onClick(Hilfe1, [] { HelpSystem::ShowContext(kHelpContext); });
    onClick(Image3, [] { HelpSystem::ShowContext(kHelpContext); });
}

// Brings the window in line with the current settings. The topic's options are fetched first,
// since the layout, the copy for "Cancel" and the object colours are all taken from them, and the
// copy is taken before a handler can change a setting.
void View3DOptionsWindow::FormCreate() {
    // One background colour on a display of few colours.
    if (!HighColourDisplay) {
        Btn_Hintergrund3->Show();
        PanColHinten->SetLeft(PanColRahmen->Left());
        for (QWidget* w : std::initializer_list<QWidget*>{Btn_Hintergrund, Btn_Hintergrund2, PanColHinten2}) w->hide();
    }
    if (SceneBackBitmap) {
        // A copy of its own is needed, because each repaint from this window overwrites the kept
        // picture.
        OptionsPictureSnapshot = std::make_unique<Bitmap>(SceneBackBitmap->Width(), SceneBackBitmap->Height());
        OptionsPictureSnapshot->Canvas().Draw(0, 0, *SceneBackBitmap);
    }
    // While the options are open a paint of the picture repaints the scene.
    RotationLoopStarted = 1;
    topic_ = OpenTopicOptions();
    // A topic with function designations needs room for GroupBox4: the two lower boxes move up to
    // 48 and 72, and GroupBox3 shrinks to end above it.
    if (topic_.FunctionDesignations) {
        Chb_Scal->SetTop(48);
        Chb_text->SetTop(72);
        GroupBox3->SetHeight(97);
        GroupBox4->Show();
        Chb_Titel->blockSignals(true);
        Chb_Titel->SetChecked(Graph3DShowFunctionTerm != 0);
        Chb_Titel->blockSignals(false);
    } else {
        Chb_Scal->SetTop(72);
        Chb_text->SetTop(120);
        GroupBox3->SetHeight(145);
        GroupBox4->Hide();
    }
    // Only the controls that do not belong to the current style are hidden; ShowFrameButtons does
    // the switching when another style is clicked.
    if (Graph3DFrameStyle == 3) {
        BtnRahmenLinie->hide();
        PanColRahmen->hide();
        // "Values" only while the scaling is shown, as the box's handler keeps it.
        Btn_Text->SetVisible(Graph3DShowScaling != 0);
        Pan_ColText->SetVisible(Graph3DShowScaling != 0);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{Btn_RahmenFuell, Btn_Rahmenfarbe, PanColRahmen2,
                                                          Pan_ColRahmenFuell, Btn_Text, Pan_ColText, Chb_text})
            w->hide();
    }
    // "Cancel" gives this copy back with the same `topic_`, so neither may be replaced while the
    // window is open.
    copy_ = TakeGraph3DOptionsCopy(SceneKind, topic_);
    SetSwatch(PanColRahmen, Graph3DFrameColor);
    SetSwatch(PanColRahmen2, Graph3DFrameColor2);
    SetSwatch(PanColScal, Graph3DScaleColor);
    SetSwatch(PanColHinten, Graph3DBackColor1);
    SetSwatch(PanColHinten2, Graph3DBackColor2);
    SetSwatch(Pan_ColRahmenFuell, Graph3DFrameFillColor);
    SetSwatch(Pan_ColText, Graph3DTextColor);
    // The boxes take the current values without running their handlers.
    const std::initializer_list<QWidget*> boxes{Chb_text, Chb_Haupt, Chb_Scal, Chb_Titel, Rb_EbeneMit, Rb_EbeneOhne};
    for (QWidget* w : boxes) w->blockSignals(true);
    Chb_text->SetChecked(Graph3DShowScaling != 0);
    if (Graph3DPlaneHatched) Rb_EbeneMit->SetChecked(true);
    else Rb_EbeneOhne->SetChecked(true);
    group_ = Graph3DOptionColours(SceneKind, topic_);
    for (std::size_t i = 0; i < 6; ++i) {
        // A button without a colour has a null pointer and keeps its swatch as it is.
        if (const TColor* colour = group_.Buttons[i].Colour) SetSwatch(PanCol[i], *colour);
    }
    // In this array the index is the style, unlike the order on the screen: style 3 checks Rb_3.
    // The signals are blocked because FrameClick would otherwise write the style and repaint
    // during the filling.
    RadioButton* frames[] = {Rb_0, Rb_1, Rb_2, Rb_3};
    for (RadioButton* rb : frames) rb->blockSignals(true);
    for (std::size_t i = 0; i < 4; ++i) frames[i]->SetChecked(i == Graph3DFrameStyle);
    for (RadioButton* rb : frames) rb->blockSignals(false);
    Chb_Haupt->SetChecked(Graph3DShowMainAxes != 0);
    Chb_Scal->SetChecked(Graph3DShowCoordAxes != 0);
    for (QWidget* w : boxes) w->blockSignals(false);
    // The handler of the box was blocked above, so its effect on the button and swatch is made up
    // for here.
    Btn_Skal->SetVisible(Graph3DShowCoordAxes != 0);
    PanColScal->SetVisible(Graph3DShowCoordAxes != 0);
    LayOutObjectColours();
}

// Applies `group_`, so FormCreate must have filled it before.
void View3DOptionsWindow::LayOutObjectColours() {
    GB_Objekt->SetVisible(group_.Visible);
    GB_Objekt->SetWidth(group_.Width);
    Rb_EbeneMit->SetVisible(group_.Hatch);
    Rb_EbeneOhne->SetVisible(group_.Hatch);
    for (std::size_t i = 0; i < 6; ++i) {
        const OptionColourButton& b = group_.Buttons[i];
        Btn_Objekt[i]->SetVisible(b.Visible);
        Btn_Objekt[i]->SetCaption(b.Caption);
        PanCol[i]->SetVisible(b.SwatchVisible);
    }
    // The sixth button then takes the place of the first one and is raised above it, as both have
    // the same parent. It keeps its index 5, and with it its own colour.
    if (group_.SixthAtFirst) {
        Btn_Objekt[5]->SetLeft(Btn_Objekt[0]->Left());
        Btn_Objekt[5]->SetTop(Btn_Objekt[0]->Top());
        PanCol[5]->SetLeft(PanCol[0]->Left());
        PanCol[5]->SetTop(PanCol[0]->Top());
        Btn_Objekt[5]->raise();
        PanCol[5]->raise();
    }
}

// Returns false and leaves `colour` untouched when the dialog is cancelled.
bool View3DOptionsWindow::PickColour(TColor& colour) {
    if (!ColorDialog1->Execute()) return false;
    colour = ColorDialog1->Color;
    return true;
}

// `colour` refers to the global setting itself, so the choice is in force before the repaint reads
// it.
void View3DOptionsWindow::PickMainColour(TColor& colour, Panel* swatch) {
    if (!PickColour(colour)) return;
    SetSwatch(swatch, colour);
    Repaint3D();
}

void View3DOptionsWindow::ObjectColourClick(int button) {
    const auto i = static_cast<std::size_t>(button);
    // The polyhedra's buttons follow their captions, which the layout set.
    TColor* colour = group_.Buttons[i].Colour;
    // The choice goes into a local value first and reaches the setting only when the dialog was
    // confirmed and the button has a colour.
    TColor chosen = colour ? *colour : 0;
    if (!PickColour(chosen) || !colour) return;
    *colour = chosen;
    SetSwatch(PanCol[i], chosen);
    Repaint3D();
}

// Style 3 shows the controls for filling, its frame colour and scaling; styles 1 and 2 show the
// line frame's colour; style 0 shows neither.
void View3DOptionsWindow::ShowFrameButtons(RadioButton* sender) {
    const bool background = sender == Rb_3;
    BtnRahmenLinie->SetVisible(!background && sender != Rb_0);
    PanColRahmen->SetVisible(!background && sender != Rb_0);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_RahmenFuell, Btn_Rahmenfarbe, PanColRahmen2,
                                                      Pan_ColRahmenFuell, Chb_text})
        w->setVisible(background);
    // These also depend on the scaling being shown, the same rule as in the handler of Chb_text.
    Btn_Text->SetVisible(background && Graph3DShowScaling);
    Pan_ColText->SetVisible(background && Graph3DShowScaling);
}

namespace {

// Style 2 is the answer when none of the other three is checked, so the result always lies in 0 to
// 3.
std::uint8_t FrameStyleOf(const View3DOptionsWindow& form) {
    if (form.Rb_0->Checked()) return 0;
    if (form.Rb_1->Checked()) return 1;
    if (form.Rb_3->Checked()) return 3;
    return 2;
}

}  // namespace

void View3DOptionsWindow::FrameClick(RadioButton* sender) {
    // The buttons follow the sender, the setting follows the checked state.
    ShowFrameButtons(sender);
    Graph3DFrameStyle = FrameStyleOf(*this);
    // The switch is derived from the style wherever this window sets it, so the two agree: 0 gives
    // 0, and 1 to 3 give 1.
    Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
    Repaint3D();
}

// Paints the existing scene with the new settings. RebuildScene3D is 0 just during the call and
// must be 1 again afterwards, or later builds that test it would be skipped.
void View3DOptionsWindow::Repaint3D() {
    if (!gView3DWindow) return;
    RebuildScene3D = 0;
    gView3DWindow->Button1Click(this);
    RebuildScene3D = 1;
}

void View3DOptionsWindow::PutPictureBack() {
    // Nothing is shown without a snapshot, which is missing when no picture was kept at opening.
    if (!OptionsPictureSnapshot || !gView3DPictureWindow) return;
    gView3DPictureWindow->ShowPicture(*OptionsPictureSnapshot);
}

// "Use" keeps what the handlers have set. The switches are read once more from the boxes, the
// colours are already in force, and the picture stays as last repainted.
void View3DOptionsWindow::Button1Click() {
    Graph3DFrameStyle = FrameStyleOf(*this);
    Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
    Graph3DShowMainAxes = Chb_Haupt->Checked() ? 1 : 0;
    Graph3DShowCoordAxes = Chb_Scal->Checked() ? 1 : 0;
    Graph3DShowScaling = Chb_text->Checked() ? 1 : 0;
    // The fill colours of the solids of rotation are kept for the next runs.
    if (SceneKind == kSceneIntegrals && Graph3DFill) {
        IniWriteString(GraphIni, QStringLiteral("Integ"), QStringLiteral("FillColor"), IntToStr(Graph3DFillColor));
        IniWriteString(GraphIni, QStringLiteral("Integ"), QStringLiteral("FillColorLinie"),
                       IntToStr(Graph3DFillLineColor));
    }
    Graph3DPlaneHatched = Rb_EbeneMit->Checked() ? 1 : 0;
    if (gView3DWindow) gView3DWindow->UpdateGraph3DCaptions();
    Close();
}

// The settings go back first, then the picture as it was at opening. The old picture is simply
// shown, with no new drawing, and this has to happen before Close, which drops the snapshot.
void View3DOptionsWindow::Btn_AbbruchClick() {
    RestoreGraph3DOptionsCopy(copy_, SceneKind, topic_);
    PutPictureBack();
    Close();
}

void View3DOptionsWindow::Btn_SpeichernClick() {
    // The message only informs: the saving goes on after it.
    if (Graph3DFixedColors) ShowCatalogueMessage(kMsgExampleLayout, {}, MsgDlgType::Information);
    // The states of the boxes are handed over as a bundle of their own, taken from the controls at
    // this moment.
    Graph3DOptionsBoxes boxes;
    boxes.MainAxes = Chb_Haupt->Checked();
    boxes.CoordAxes = Chb_Scal->Checked();
    boxes.Scaling = Chb_text->Checked();
    boxes.Hatched = Rb_EbeneMit->Checked();
    boxes.FrameStyle = FrameStyleOf(*this);
    SaveGraph3DOptions(SceneKind, topic_, boxes);
    PutPictureBack();
    Close();
}

// The text that comes back is empty on success; otherwise it is shown as the error message.
void View3DOptionsWindow::Reload(const QString& section, bool global) {
    const QString damaged = ReloadGraph3DSection(section, global);
    if (!damaged.isEmpty()) ShowErrorMessage(damaged);
}

void View3DOptionsWindow::GlobaleEinstellungenClick() {
    // Only a Yes writes the global reset. It stands before the reload, which reads the section
    // afterwards.
    if (AskCatalogueMessage(kMsgResetAll, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes)
        WriteGlobalGraph3DReset();
    Reload(Graph3DOptionsSection(SceneKind), true);
    Close();
}

void View3DOptionsWindow::LokaleEinstellungenClick() {
    // The name is taken once, so that the reset and the reload work on the same section.
    const QString section = Graph3DOptionsSection(SceneKind);
    WriteLocalGraph3DReset(section, topic_);
    Reload(section, false);
    // Comes before Close, because FormClose releases the snapshot.
    PutPictureBack();
    Close();
}

void View3DOptionsWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key == VK_ESCAPE) {
        // Escape acts as "Cancel"; the key is set to 0 so that it is not handled a second time.
        key = 0;
        Btn_AbbruchClick();
    } else if (key == VK_INSERT && gView3DWindow && gView3DWindow->Left() == kFadedOutLeft) {
        // Insert brings the control panel back to its saved place, but only while its left edge is
        // exactly at the faded-out position; at any other place the key does nothing here.
        gView3DWindow->SetLeft(PanelSavedLeft);
        gView3DWindow->SetTop(PanelSavedTop);
    }
}

void View3DOptionsWindow::FormClose(CloseAction& action) {
    OptionsPictureSnapshot.reset();
    // The window frees itself on closing, so `copy_`, `topic_` and `group_` last for one opening
    // only.
    action = CloseAction::Free;
}

}  // namespace kv
