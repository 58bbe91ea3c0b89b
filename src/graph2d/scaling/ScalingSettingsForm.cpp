// The scaling settings dialogs: controls, loading the current settings, the
// axis controls, the range edits, cancel, help, printing and the opener.
#include "graph2d/scaling/ScalingSettingsForm.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <functional>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "graph2d/scaling/LinearScalingDialog.h"
#include "graph2d/scaling/NonLinearScalingDialog.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Events.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/Make.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/TextControls.h"

namespace kv {

namespace {

// One working copy per dialog kind; only the current record's entry is used.
TopicGraphStyle WorkingLinear{};
TopicGraphStyle WorkingNonLinear{};

// Paints the rows of an owner-drawn list with fixed row heights.
class RowPainter : public QStyledItemDelegate {
public:
    using PaintRow = std::function<void(QPainter&, int row, const QRect&, bool selected)>;
    // The delegate belongs to the list it is given as parent. The height must leave room for what
    // the callback draws: PaintLineTypeRow reaches 10 pixels below the top of its row.
    RowPainter(QObject* parent, int height, PaintRow paint)
        : QStyledItemDelegate(parent), height_(height), paint_(std::move(paint)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Callbacks change the pen freely; saving and restoring keeps one row's settings from
        // reaching the next.
        painter->save();
        paint_(*painter, index.row(), option.rect, option.state & QStyle::State_Selected);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {10, height_}; }

private:
    int height_;
    PaintRow paint_;
};

void SetSwatch(Panel* swatch, std::int32_t colour) {
    swatch->SetFillColor(colour);
    swatch->update();
}

// Three decimals are for display only. What is lost here is kept by LoadEdit and given back by
// RangeText.
QString Fixed3(double value) {
    return FloatToStrF(static_cast<long double>(value), ffFixed, 10, 3);
}

}  // namespace

// The order of the rows differs from the style numbers: row 2 gives style 3, dash-dot, and row 3
// gives style 2, dotted. Row 4 is the solid style 0 with the bold flag set; row 0 and unknown rows
// give a plain solid line. ListBox2Click and PaintLineTypeRow both use this table, so the picture
// and the stored choice agree.
LineTypeChoice LineTypeOfRow(int row) {
    switch (row) {
    case 1: return {1, 0};
    case 2: return {3, 0};
    case 3: return {2, 0};
    case 4: return {0, 1};
    default: return {0, 0};
    }
}

// Only the controls are made here, and BuildControls already depends on linear_. The graph's
// settings and the topics' layout rules are applied in FormCreate.
ScalingSettingsForm::ScalingSettingsForm(QWidget* parent, bool linear) : Form(parent), linear_(linear) {
    setObjectName(linear ? QStringLiteral("Form122") : QStringLiteral("Form123"));
    SetCaption(linear ? QStringLiteral("Settings - Linear scaling") : QStringLiteral("Settings - Non-linear scaling"));
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(false, false, false);   // left only through OK, Cancel or Esc
    SetPosition(FormPosition::ScreenCenter);
    // The form gets to see keys before the focused control, so that FormKeyDown can handle Esc
    // while an edit has the focus.
    KeyPreview = true;
    HelpContext = linear ? 1940 : 1949;
    BuildControls();
}

ScalingSettingsForm::~ScalingSettingsForm() = default;

// The copy lives outside the form and outlasts it. FormCreate therefore overwrites it with the
// current graph style at each opening, and changes left by a cancelled dialog do not come back.
TopicGraphStyle& ScalingSettingsForm::Working() { return linear_ ? WorkingLinear : WorkingNonLinear; }
const TopicGraphStyle& ScalingSettingsForm::Working() const { return linear_ ? WorkingLinear : WorkingNonLinear; }

// The parent chosen for a control matters later: children of a group box move and collapse with
// it, while children of the form must be moved and hidden one by one. The two kinds of dialog also
// create different range edits, and code that handles all five has to expect null pointers.
void ScalingSettingsForm::BuildControls() {
    SetClientSize(596, 478);
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Cancel"));
    drucken1 = Make<MenuItem>(MainMenu1, linear_ ? "drucken1" : "Drucken1", {}, QStringLiteral("&Print"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(drucken1, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(drucken1, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));

    // Positions before the 20-pixel move below the menu bar made at creation.
    Koordinatenbereich =
        Make<GroupBox>(this, "Koordinatenbereich", {8, 0, 580, 50}, QStringLiteral("Volatile options - Coordinates"));
    // The linear dialog places its edits on the form itself, which is why FormCreate names them
    // among the controls to move. Their labels get their captions in LoadEdits, since these depend
    // on the axis the scaling refers to. Ed_Unt and Ed_Ob are not created here.
    if (linear_) {
        Lbl_Re = Make<Label>(this, "Lbl_Re", {20, 43, 30, 16});
        Ed_Re = Make<MaskEdit>(this, "Ed_Re", {52, 20, 110, 22});
        Lbl_Li = Make<Label>(this, "Lbl_Li", {210, 43, 30, 16});
        Ed_Li = Make<MaskEdit>(this, "Ed_Li", {242, 20, 110, 22});
        Lbl_Par = Make<Label>(this, "Lbl_Par", {400, 43, 30, 16});
        Ed_Par = Make<MaskEdit>(this, "Ed_Par", {432, 20, 110, 22});
    } else {
        Lbl_Li = Make<Label>(Koordinatenbereich, "Lbl_Li", {10, 23, 28, 16}, QStringLiteral("XL:"));
        Ed_Li = Make<MaskEdit>(Koordinatenbereich, "Ed_Li", {38, 20, 100, 22});
        Lbl_Re = Make<Label>(Koordinatenbereich, "Lbl_Re", {150, 23, 28, 16}, QStringLiteral("XR:"));
        Ed_Re = Make<MaskEdit>(Koordinatenbereich, "Ed_Re", {178, 20, 100, 22});
        Lbl_Unt = Make<Label>(Koordinatenbereich, "Lbl_Unt", {290, 23, 28, 16}, QStringLiteral("YB:"));
        Ed_Unt = Make<MaskEdit>(Koordinatenbereich, "Ed_Unt", {318, 20, 100, 22});
        Lbl_Ob = Make<Label>(Koordinatenbereich, "Lbl_Ob", {430, 23, 28, 16}, QStringLiteral("YT:"));
        Ed_Ob = Make<MaskEdit>(Koordinatenbereich, "Ed_Ob", {458, 20, 100, 22});
        // Tab order follows creation by default, which would be left, right, bottom, top. The
        // chain makes it left, bottom, top, right; each call builds on the one before, so their
        // sequence counts.
        setTabOrder(Ed_Li, Ed_Unt);
        setTabOrder(Ed_Unt, Ed_Ob);
        setTabOrder(Ed_Ob, Ed_Re);
    }

    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, 54, 580, 46}, QStringLiteral("Coordinate axis"));
    Chb_Optionen = Make<CheckBox>(this, "Chb_Optionen", {18, 72, 95, 20}, QStringLiteral("Show values"));
    Chb_Skal = Make<CheckBox>(this, "Chb_Skal", {118, 72, 65, 20}, QStringLiteral("Scale"));
    Chb_Achsbeschr = Make<CheckBox>(this, "Chb_Achsbeschr", {188, 72, 65, 20}, QStringLiteral("Mark"));
    Chb_Koord_Vorn = Make<CheckBox>(GroupBox1, "Chb_Koord_Vorn", {252, 18, 80, 20}, QStringLiteral("In front"));
    Btn_KoordFarbe = Make<SpeedButton>(GroupBox1, "Btn_KoordFarbe", {350, 15, 110, 25}, QStringLiteral("A&xis colour"));
    // Below the menu bar the non-linear dialog moves this swatch itself.
    Pan_Koord = Make<Panel>(this, "Pan_Koord", {476, linear_ ? 89 : 69, 40, 25});

    GroupBox4 = Make<GroupBox>(this, "GroupBox4", {8, 104, 150, 52}, QStringLiteral("Scale values"));
    Chb_Werte = Make<CheckBox>(GroupBox4, "Chb_Werte", {10, 22, 120, 20}, QStringLiteral("Show values"));
    Chb_Werte->SetChecked(true);
    GroupBox2 = Make<GroupBox>(this, "GroupBox2", {162, 104, 150, 52}, QStringLiteral("Grid"));
    Chb_Raster = Make<CheckBox>(GroupBox2, "Chb_Raster", {10, 22, 120, 20}, QStringLiteral("Show grid"));
    GroupBox7 = Make<GroupBox>(this, "GroupBox7", {316, 104, 272, 52}, QStringLiteral("Axis text"));
    Rb_Aussen = Make<RadioButton>(GroupBox7, "Rb_Aussen", {10, 22, 100, 20}, QStringLiteral("Outside"));
    Rb_Innen = Make<RadioButton>(GroupBox7, "Rb_Innen", {130, 22, 100, 20}, QStringLiteral("Inside"));

    GroupBox5 = Make<GroupBox>(this, "GroupBox5", {8, 160, 580, 161}, QStringLiteral("Lines"));
    St_Linie = Make<Label>(this, "St_Linie", {20, 176, 100, 16}, QStringLiteral("Object"));
    St_Farbe = Make<Label>(this, "St_Farbe", {340, 176, 80, 16},
                           linear_ ? QStringLiteral("Colour") : QStringLiteral("Colours"));
    St_Text = Make<Label>(this, "St_Text", {440, 176, 100, 16}, QStringLiteral("Line type"));
    // This list is a child of the group, with positions relative to it, while the colour and line
    // type lists next to it use form coordinates.
    Lb_Linie = Make<ListBox>(GroupBox5, "Lb_Linie", {10, 36, 316, 118});
    ListBox1 = Make<ListBox>(this, "ListBox1", {340, 196, 90, 120});
    ListBox2 = Make<ListBox>(this, "ListBox2", {440, 196, 138, 84});
    // An item view does not take ownership of its delegate, so the list is passed as parent to
    // have the delegate deleted with it. The callback keeps a pointer to the form, which owns the
    // list.
    Lb_Linie->setItemDelegate(new RowPainter(Lb_Linie, 16, [this](QPainter& p, int row, const QRect& r, bool sel) {
        PaintLineRow(p, row, r, sel);
    }));
    ListBox1->setItemDelegate(new RowPainter(ListBox1, 13, [this](QPainter& p, int row, const QRect& r, bool) {
        PaintColourRow(p, row, r);
    }));
    // Five rows of 16 pixels make 80 and fit into the list's height of 84.
    ListBox2->setItemDelegate(new RowPainter(ListBox2, 16, [this](QPainter& p, int row, const QRect& r, bool) {
        PaintLineTypeRow(p, row, r);
    }));

    GroupBox6 = Make<GroupBox>(this, "GroupBox6", {8, 345, 580, 50}, QStringLiteral("Brush colour"));
    Btn_Objekt = Make<SpeedButton>(GroupBox6, "Btn_Objekt", {10, 18, 120, 25}, QStringLiteral("&Brush colour"));
    Pan_Objekt = Make<Panel>(GroupBox6, "Pan_Objekt", {136, 18, 40, 25});
    St_Fuell = Make<Label>(GroupBox6, "St_Fuell", {330, 22, 50, 16}, QStringLiteral("Object:"));
    Cb_Color = Make<ComboBox>(GroupBox6, "Cb_Color", {385, 18, 150, 22});
    Btn_Fuell = Make<SpeedButton>(GroupBox6, "Btn_Fuell", {190, 18, 90, 25},
                                  linear_ ? QStringLiteral("Br&ush colour") : QStringLiteral("Brush c&olour"));
    Pan_Fuell = Make<Panel>(GroupBox6, "Pan_Fuell", {284, 18, 40, 25});

    GroupBox3 = Make<GroupBox>(this, "GroupBox3", {8, 396, 580, 46}, QStringLiteral("Save"));
    Chb_Speichern =
        Make<CheckBox>(GroupBox3, "Chb_Speichern", {10, 20, 200, 20}, QStringLiteral("Save options permanently"));
    // The button row stands at the bottom of the window, below the save group.
    Image3 = Make<Image>(this, "Image3", {290, 0, 24, 24});
    Image3->setToolTip(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
    Btn_Ok = Make<Button>(this, "Btn_Ok", {380, 0, 90, 26}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<Button>(this, "Btn_Abbruch", {486, 0, 90, 26}, QStringLiteral("&Cancel"));
    // Only Cancel carries a modal result. OK must not close the dialog by itself, because
    // Btn_OkClick sets mrOk only after the values were stored.
    Btn_Abbruch->SetModalResult(mrCancel);

    ColorDialog1 = new ColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1->Title = linear_ ? QStringLiteral("Colours") : QStringLiteral("Colour");

    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Image3->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    InZwischenablagekopieren1->OnClick = [this](QObject* s) { InZwischenablagekopieren1Click(s); };
    Fensterausdrucken1->OnClick = [this](QObject* s) { Fensterausdrucken1Click(s); };
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    for (MaskEdit* edit : {Ed_Re, Ed_Li, Ed_Par, Ed_Unt, Ed_Ob}) {
        // Ed_Par exists only in the linear dialog, Ed_Unt and Ed_Ob only in the non-linear one.
        if (!edit) continue;
        edit->OnClick = [this](QObject* s) { Ed_LiClick(s); };
        edit->OnExit = [this](QObject* s) { Ed_LiExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_LiKeyDown(s, key, shift); };
    }
    // Chb_Koord_Vorn shares the handler, which looks at Chb_Optionen alone, so clicking "In front"
    // changes no other box unless the axes are off.
    for (CheckBox* box : {Chb_Optionen, Chb_Koord_Vorn}) box->OnClick = [this](QObject* s) { Chb_OptionenClick(s); };
    Chb_Skal->OnClick = [this](QObject* s) { Chb_SkalClick(s); };
    Rb_Aussen->OnClick = [this](QObject* s) { Rb_AussenClick(s); };
    Rb_Innen->OnClick = [this](QObject* s) { Rb_InnenClick(s); };
    Btn_KoordFarbe->OnClick = [this](QObject* s) { Btn_KoordFarbeClick(s); };
    Pan_Koord->OnClick = [this](QObject* s) { Btn_KoordFarbeClick(s); };
    Lb_Linie->OnClick = [this](QObject* s) { Lb_LinieClick(s); };
    ListBox1->OnClick = [this](QObject* s) { ListBox1Click(s); };
    ListBox2->OnClick = [this](QObject* s) { ListBox2Click(s); };
    Btn_Objekt->OnClick = [this](QObject* s) { Btn_ObjektClick(s); };
    Pan_Objekt->OnClick = [this](QObject* s) { Btn_ObjektClick(s); };
    Btn_Fuell->OnClick = [this](QObject* s) { Btn_FuellClick(s); };
    Pan_Fuell->OnClick = [this](QObject* s) { Btn_FuellClick(s); };
    Cb_Color->OnChange = [this](QObject* s) { Cb_ColorChange(s); };
}

// The steps depend on each other: the topics are needed by the layout rules and captions, the
// basic layout comes before the rules that alter it, and the working copy is filled before the
// controls read it. The range edits are loaded last, with their masks in place.
void ScalingSettingsForm::FormCreate() {
    topics_ = CurrentStyleTopics();
    QStringList moved{QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                      QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5"), QStringLiteral("Groupbox6"),
                      QStringLiteral("Groupbox7"), QStringLiteral("Koordinatenbereich"), QStringLiteral("Chb_Optionen"),
                      QStringLiteral("Chb_Skal"), QStringLiteral("Chb_Achsbeschr"), QStringLiteral("St_Linie"),
                      QStringLiteral("St_Farbe"), QStringLiteral("St_Text"), QStringLiteral("ListBox1"),
                      QStringLiteral("ListBox2")};
    if (linear_)
        moved << QStringLiteral("Ed_Re") << QStringLiteral("Ed_Li") << QStringLiteral("Ed_Par");
    else
        moved << QStringLiteral("Pan_Koord");
    // The designed tops already hold the groups at their places below the
    // menu; only the controls named above move down under it.
    LayoutTopicForm(this, 0, 20, 0, moved);
    // Set after the general move, these tops are absolute. The lines group stands at 180, its
    // built top of 160 plus the 20 pixels for the menu.
    GroupBox5->move(GroupBox5->x(), 180);
    GroupBox6->move(GroupBox6->x(), 345);
    GroupBox3->move(GroupBox3->x(), 396);

    Chb_Werte->SetChecked(GraphShowValues != 0);
    // When the flag is set, the choice to save permanently cannot be changed in this dialog.
    if (GraphLayoutApplied) Chb_Speichern->SetEnabled(false);

    // The rules start from a dialog without any brush controls, 498 high; a topic that needs the
    // object brush or the fill chooser brings it back through ApplyLayoutRules.
    for (QWidget* w : std::initializer_list<QWidget*>{Cb_Color, Pan_Fuell, St_Fuell, Btn_Fuell, Pan_Objekt, Btn_Objekt})
        w->hide();
    BrushRowOff();
    RebuildLineList();
    ApplyLayoutRules();
    // The rows carry no text, since the delegates paint them. The counts of 15 and 5 must match
    // the row limits in ListBox1Click and ListBox2Click.
    for (int i = 0; i < 15; ++i) ListBox1->Items().Add(QString());
    for (int i = 0; i < 5; ++i) ListBox2->Items().Add(QString());

    TopicGraphStyle& w = Working();
    // This is a full copy, so edits in the dialog do not touch the graph's style until OK.
    w = GraphStyles[GraphStyleIndex];
    Chb_Optionen->SetChecked(w.KoordZeig != 0);
    Chb_Skal->SetChecked(w.KoordSkal != 0);
    Chb_Achsbeschr->SetChecked(w.KoordBeschr != 0);
    Chb_Raster->SetChecked(w.RasterZeig != 0);
    Chb_Koord_Vorn->SetChecked(w.Koordvorn != 0);
    const bool inside = w.KoordInnen != 0;
    (inside ? Rb_Innen : Rb_Aussen)->SetChecked(true);
    // Inside labelling fixes these three boxes, the same lock that Rb_InnenClick sets. Here they
    // are only disabled, not ticked.
    for (CheckBox* box : {Chb_Optionen, Chb_Skal, Chb_Achsbeschr}) box->SetEnabled(!inside);
    SetSwatch(Pan_Koord, w.KoordCol);

    // The colour to return to when "Outside" is clicked is remembered apart from the swatch, which
    // may show another one.
    axisColor_ = GraphAxisColor;
    // The first line counts as selected from the start, so a colour or line type can be chosen
    // before any line was clicked.
    selectedLine_ = 0;

    std::vector<MaskEdit*> edits;
    for (MaskEdit* edit : {Ed_Re, Ed_Li, Ed_Par, Ed_Unt, Ed_Ob})
        if (edit) edits.push_back(edit);
    SetEditMasks(edits, QStringLiteral("#999999,999;1; "));

    // The current graph state overrides the values just taken from the style for these four boxes;
    // only Chb_Koord_Vorn keeps the style's value. The axes box is ticked for exactly 1, so a
    // state of 2 leaves it clear.
    Chb_Optionen->SetChecked(GraphShowAxes == 1);
    Chb_Achsbeschr->SetChecked(GraphShowAxisLabels != 0);
    Chb_Raster->SetChecked(GraphShowGrid != 0);
    Chb_Skal->SetChecked(GraphShowScale != 0);

    LoadEdits();
    AlignMaskEditNumbers(edits);
    // The texts are recorded after the alignment, which may change them. Recorded earlier, an
    // untouched field could differ from its record, and RangeText would return the rounded text.
    for (LoadedValue& loaded : loaded_) loaded.text = loaded.edit->Text();
}

// The exact value is kept beside the rounded text. The recorded text stays empty until FormCreate
// has aligned the edits.
void ScalingSettingsForm::LoadEdit(MaskEdit* edit, double value) {
    edit->SetText(Fixed3(value));
    loaded_.push_back({edit, value, QString()});
}

// A field whose text is unchanged returns the exact value it was loaded with, so pressing OK does
// not round the range. A limit of one third is shown as 0.333 but goes back with 17 significant
// digits; after an edit the typed text counts. An edit this dialog does not have gives an empty
// string.
QString ScalingSettingsForm::RangeText(const MaskEdit* edit) const {
    if (!edit) return QString();
    for (const LoadedValue& loaded : loaded_)
        if (loaded.edit == edit && edit->Text() == loaded.text)
            return FloatToStrF(static_cast<long double>(loaded.value), ffGeneral, 17, 0);
    return edit->Text();
}

// The records are cleared first because LoadEdit only appends. The linear dialog loads just three
// limits, and which ones depends on AxisResolutionMode.
void ScalingSettingsForm::LoadEdits() {
    loaded_.clear();
    if (!linear_) {
        LoadEdit(Ed_Li, ViewXMin);
        LoadEdit(Ed_Re, ViewXMax);
        LoadEdit(Ed_Unt, ViewYMin);
        LoadEdit(Ed_Ob, ViewYMax);
        return;
    }
    // Relative to the y-axis, the lower field shows a level inside the view rather than its bottom
    // edge. With ViewYMax 10 and ViewYMin -10 it is 10 + (-20) / 10 * 6 = -2. The way back agrees:
    // the span from 10 to -2 is 12, a sixth of it is 2, and ten such steps give 20.
    if (AxisResolutionMode == 2) {
        Lbl_Re->SetCaption(QStringLiteral("YB:"));
        Lbl_Li->SetCaption(QStringLiteral("YT:"));
        Lbl_Par->SetCaption(QStringLiteral("XL:"));
        LoadEdit(Ed_Li, ViewYMax);
        // The level six tenths of the way down: the stored range is ten
        // steps of a sixth of the entered span.
        LoadEdit(Ed_Re, ViewYMax + (ViewYMin - ViewYMax) / 10 * 6);
        LoadEdit(Ed_Par, ViewXMin);
        SetCaption(QStringLiteral("Settings - Linear scaling relative to y-axis"));
        return;
    }
    // The names of the edits do not tell the side: here Ed_Re holds the left limit and Ed_Li the
    // right one, the reverse of the non-linear dialog. Captions and loaded values must be changed
    // together.
    Lbl_Re->SetCaption(QStringLiteral("XL:"));
    Lbl_Li->SetCaption(QStringLiteral("XR:"));
    Lbl_Par->SetCaption(QStringLiteral("YT:"));
    LoadEdit(Ed_Re, ViewXMin);
    LoadEdit(Ed_Li, ViewXMax);
    LoadEdit(Ed_Par, ViewYMax);
    SetCaption(QStringLiteral("Settings - Linear scaling relative to x-axis"));
}

// The dialog gathers its state into one record and leaves checking and storing to
// StoreGraphOptions. DialogCancelled is not touched, so after a successful OK the opener finds it
// still 0 and repaints the graph.
void ScalingSettingsForm::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    GraphOptionsChoice choice;
    choice.dialog = linear_ ? ScalingDialogKind::Linear : ScalingDialogKind::NonLinear;
    choice.working = Working();
    choice.rememberedAxisColour = axisColor_;
    // The swatch is read directly, since it turns black for "Inside" without a change to
    // axisColor_ or the working copy. Both colours are handed over.
    choice.insideAxisColour = Pan_Koord->FillColor();
    choice.showValues = Chb_Werte->Checked();
    choice.showAxes = Chb_Optionen->Checked();
    choice.scale = Chb_Skal->Checked();
    choice.mark = Chb_Achsbeschr->Checked();
    choice.grid = Chb_Raster->Checked();
    choice.axesInFront = Chb_Koord_Vorn->Checked();
    choice.savePermanently = Chb_Speichern->Checked();
    choice.inside = Rb_Innen->Checked();
    // Each dialog lacks some of the five edits; RangeText turns those into empty strings.
    choice.edLi = RangeText(Ed_Li);
    choice.edRe = RangeText(Ed_Re);
    choice.edPar = RangeText(Ed_Par);
    choice.edOb = RangeText(Ed_Ob);
    choice.edUnt = RangeText(Ed_Unt);
    const GraphOptionsOutcome outcome = StoreGraphOptions(choice);
    // The store checks "Scale" and the axis boxes itself where the other
    // choices need them; the dialog shows them as stored.
    Working() = choice.working;
    Chb_Optionen->SetChecked(choice.showAxes);
    Chb_Skal->SetChecked(choice.scale);
    Chb_Achsbeschr->SetChecked(choice.mark);
    // A refused range keeps the dialog open with the user's texts.
    if (outcome == GraphOptionsOutcome::Stored) SetModalResult(mrOk);
}

// Closing is left to the button's modal result; this only tells OpenScalingSettings not to
// repaint.
void ScalingSettingsForm::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    DialogCancelled = 1;
}

// A menu item has no modal result, so the form is closed explicitly here.
void ScalingSettingsForm::Beenden1Click(QObject* Sender) {
    (void)Sender;
    DialogCancelled = 1;
    Close();
}

// Esc has to set the same flag as the Cancel button, or the opener would take the dialog as
// confirmed. Clearing the key marks it as used up.
void ScalingSettingsForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    DialogCancelled = 1;
    key = 0;
    SetModalResult(mrCancel);
    Close();
}

void ScalingSettingsForm::FormClose(CloseAction& action) {
    // Every opening creates the dialog anew.
    action = CloseAction::Free;
    // The form is freed after closing, so the global pointer to it must not survive. The
    // comparison with this clears only the pointer of the dialog being closed, and the next
    // opening starts from null.
    if (gLinearScalingDialog == this) gLinearScalingDialog = nullptr;
    if (gNonLinearScalingDialog == this) gNonLinearScalingDialog = nullptr;
}

void ScalingSettingsForm::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    // The page of this dialog: linear or non-linear scaling.
    HelpSystem::ShowContext(HelpContext);
}

void ScalingSettingsForm::InZwischenablagekopieren1Click(QObject* Sender) {
    (void)Sender;
    CopyWindowToClipboard(*this);
}

void ScalingSettingsForm::Fensterausdrucken1Click(QObject* Sender) {
    (void)Sender;
    PrintWindow(*this);
}

void ScalingSettingsForm::Ed_LiClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void ScalingSettingsForm::Ed_LiExit(QObject* Sender) {
    // A sender that is no MaskEdit is ignored. Leaving a field aligns it in the same way as
    // FormCreate did before recording its text.
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void ScalingSettingsForm::Ed_LiKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    // Return moves on to another range edit and is used up here. In the linear dialog the round is
    // Ed_Re, Ed_Li, Ed_Par and back to Ed_Re.
    if (Key != VK_RETURN) return;
    Key = 0;
    MaskEdit* next = nullptr;
    if (linear_)
        next = Sender == Ed_Re ? Ed_Li : Sender == Ed_Li ? Ed_Par : Ed_Re;
    else
        next = Sender == Ed_Li ? Ed_Unt : Sender == Ed_Unt ? Ed_Ob : Sender == Ed_Ob ? Ed_Re : Ed_Unt;
    next->SetFocus();
}

// Together with Chb_SkalClick this keeps one rule: the scale is never ticked without the axes.
// Switching the axes off drops the scale, and ticking the scale switches the axes on. Each handler
// acts in one direction only, so they cannot set each other off endlessly.
void ScalingSettingsForm::Chb_OptionenClick(QObject* Sender) {
    (void)Sender;
    if (!Chb_Optionen->Checked()) Chb_Skal->SetChecked(false);
}

void ScalingSettingsForm::Chb_SkalClick(QObject* Sender) {
    (void)Sender;
    if (Chb_Skal->Checked()) Chb_Optionen->SetChecked(true);
}

// Going outside unlocks the three boxes and ticks them all, whatever they held before. The swatch
// returns to the remembered axis colour.
void ScalingSettingsForm::Rb_AussenClick(QObject* Sender) {
    (void)Sender;
    for (CheckBox* box : {Chb_Optionen, Chb_Skal, Chb_Achsbeschr}) {
        box->SetEnabled(true);
        box->SetChecked(true);
    }
    SetSwatch(Pan_Koord, axisColor_);
}

// Inside labelling needs all three options, so they are ticked and then locked. The swatch turns
// black, but axisColor_ keeps the former colour for the way back.
void ScalingSettingsForm::Rb_InnenClick(QObject* Sender) {
    (void)Sender;
    for (CheckBox* box : {Chb_Optionen, Chb_Skal, Chb_Achsbeschr}) {
        box->SetChecked(true);
        box->SetEnabled(false);
    }
    SetSwatch(Pan_Koord, clBlack);
}

void ScalingSettingsForm::Btn_KoordFarbeClick(QObject* Sender) {
    (void)Sender;
    if (!ColorDialog1->Execute()) return;
    // The choice goes to three places: the working copy for OK, the swatch for display, and
    // axisColor_, so that switching to "Inside" and back brings this colour again.
    Working().KoordCol = ColorDialog1->Color;
    SetSwatch(Pan_Koord, ColorDialog1->Color);
    axisColor_ = ColorDialog1->Color;
}

// The flag is reset before the dialog is shown, because only the ways of cancelling set it, and it
// is read after the modal call returns. By then the form has been closed and freed, so nothing
// here may use the dialog pointer again.
void OpenScalingSettings() {
    const int hidden = ToggleTopicForm(false);
    DialogCancelled = 0;
    // Either axis-relative mode selects the linear dialog, even if LinearScaling is off.
    const bool linear = AxisResolutionMode == 1 || AxisResolutionMode == 2 || LinearScaling;
    if (linear) {
        CreateFormIfNeeded(gLinearScalingDialog);
        ShowFormModal(gLinearScalingDialog, 1);
    } else {
        CreateFormIfNeeded(gNonLinearScalingDialog);
        ShowFormModal(gNonLinearScalingDialog, 1);
    }
    // A cancelled dialog leaves the picture as it is. The graph is repainted before the topic form
    // is brought back, and only if its window exists.
    if (!DialogCancelled && gGraphWindow) {
        if (ParametricCurveMode)
            gGraphWindow->PaintCurveGraph(gGraphWindow->Pb_PaintBox1);
        else
            gGraphWindow->PaintGraph(gGraphWindow->Pb_PaintBox1);
    }
    // The form is shown again only if the first call reported having hidden it.
    if (hidden) ToggleTopicForm(true);
}

}  // namespace kv
