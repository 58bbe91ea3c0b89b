// "Ellipse - Regular polygon" topic window: controls, menus, set-up and the
// behaviour of its edits and radio buttons.
#include "topics/geometry/EllipsePolygonWindow.h"

#include <QFont>
#include <algorithm>

#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/Strings.h"
#include "topics/geometry/EllipsePolygonFigures.h"

namespace kv {

namespace {

// Both sides with margins of 8 around and between them: 8 + 368 + 8 + 368 + 8.
constexpr int kClientWidth = 760;
constexpr int kTopHeight = 384;      // the inputs and results, before the set-up moves them down
constexpr int kBottomHeight = 48;
constexpr int kSideWidth = 368;
constexpr int kGroupWidth = 230;     // inputs and results groups
constexpr int kImageLeft = 244;      // the picture group, right of them
constexpr int kImageWidth = 116;
constexpr int kEditLeft = 146;       // edits, from the left of their inputs group
constexpr int kEditWidth = 78;
constexpr int kValueLeft = 150;      // result values, from the left of their results group
// Four digit places keep a typed count to 9999, the largest that PaintRegularPolygonGraph draws.
constexpr char16_t kCornerMask[] = u"9999;1; ";
constexpr QChar kEpsilon(u'\u03B5');   // the numerical eccentricity
constexpr QChar kPhi(u'\u03C6');       // the interior angle, as the sketch marks it

// Hands the label back because its width places the text after it, as with the subscript and the
// colon in BuildPolygonSide.
Label* CaptionLabel(QWidget* parent, const char* name, QRect bounds, const QString& text) {
    return Make<Label>(parent, name, bounds, text);
}

}  // namespace

// The order of the steps matters. The panels come before the controls placed on them, the tab
// order needs the finished edits, and the handlers are bound last, so that a radio button or check
// box set during the build cannot run a handler while the bottom buttons do not exist yet.
EllipsePolygonWindow::EllipsePolygonWindow(QWidget* parent) : PlaneGeometryForm(parent, 70) {
    setObjectName(QStringLiteral("Form70"));
    SetCaption(QStringLiteral("Ellipse - Regular polygon"));
    SetColor(kTopicFaceColor);
    BuildMenus();
    BuildPanels(kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    BuildEllipseSide();
    BuildPolygonSide();
    BuildBottomPanel();
    // Enter walks the edits of a side in this order.
    QWidget::setTabOrder(Ed_Halb_A, Ed_Halb_B);
    QWidget::setTabOrder(Ed_Halb_B, Ed_Lin_Exz);
    QWidget::setTabOrder(Ed_Lin_Exz, Ed_Num_Exz);
    QWidget::setTabOrder(Ed_Num_Exz, Ed_Flaeche_Ellipse);
    // Area comes before the half parameter, as on the screen; EllipseEdits() has the two the other
    // way round.
    QWidget::setTabOrder(Ed_Flaeche_Ellipse, Ed_HalbParam);
    QWidget::setTabOrder(Ed_Ecken_n, Ed_Ru);
    BindHandlers();
}

void EllipsePolygonWindow::BuildMenus() {
    BuildStandardMenu();
    // BuildStandardMenu has to run first, since the items are taken from GraphLayouts. They get
    // named members because kEllipsePolygonLayout refers to them by pointer to member.
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];

    Beispiel1 = Make<MenuItem>(Beispiele1, "Beispiel1", {}, QStringLiteral("Example &Ellipse numerically"));
    // The member numbers do not match the captions: Beispiel3 is the first graphical ellipse
    // example, Beispiel4 the first graphical polygon one. The graph topic names these members in
    // IsColourExample and in its layout, so renaming them touches that code as well.
    Beispiel3 = Make<MenuItem>(Beispiele1, "Beispiel3", {}, QStringLiteral("Example &1 Ellipse graphically"));
    Beispiel2Ellipsegraphisch1 = Make<MenuItem>(Beispiele1, "Beispiel2Ellipsegraphisch1", {},
                                                QStringLiteral("Example &2 Ellipse graphically"));
    N1 = Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
    Beispiel2 = Make<MenuItem>(Beispiele1, "Beispiel2", {}, QStringLiteral("Example &Polygon numerically"));
    Beispiel4 = Make<MenuItem>(Beispiele1, "Beispiel4", {}, QStringLiteral("Example 1 P&olygon graphically"));
    Beispiel2Vieleckgraphisch1 = Make<MenuItem>(Beispiele1, "Beispiel2Vieleckgraphisch1", {},
                                                QStringLiteral("Example 2 Po&lygon graphically"));
}

// Controls in the group boxes use the coordinates of their group, while the radio button and the
// edits sit on Pan_Oben and add up the group offsets by hand. Moving a group box therefore does
// not move the edits that appear inside it.
void EllipsePolygonWindow::BuildEllipseSide() {
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 0, kSideWidth, kTopHeight - 8});
    GroupBox2 = Make<GroupBox>(GroupBox1, "GroupBox2", {8, 32, kGroupWidth, 206}, QStringLiteral("Inputs"));
    const char* const captions[] = {"Major axis a:", "Minor axis b:", "Linear eccentricity e:", "Num. eccentricity ",
                                    "Area A:", "Half parameter p:"};
    static constexpr const char* kCaptionNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    for (int k = 0; k < 6; ++k) {
        QString text = QString::fromLatin1(captions[k]);
        // The epsilon is added separately because the caption table is read as Latin-1, which has
        // no Greek letters.
        if (k == 3) text += QString(kEpsilon) + u':';
        CaptionLabel(GroupBox2, kCaptionNames[k], {8, 24 + 30 * k, 136, 16}, text);
    }
    GroupBox3 = Make<GroupBox>(GroupBox1, "GroupBox3", {kImageLeft, 32, kImageWidth, 262}, QStringLiteral("Image"));
    Img_Ellipse = Make<Image>(GroupBox3, "Img_Ellipse", {5, 18, kImageWidth - 10, 238});
    DrawEllipseFigure(*Img_Ellipse);
    GroupBox4 = Make<GroupBox>(GroupBox1, "GroupBox4", {8, 244, kGroupWidth, 50}, QStringLiteral("Results"));
    CaptionLabel(GroupBox4, "Label20", {8, 22, 136, 16}, QStringLiteral("Perimeter p:"));
    Lbl_Umfang_Ellipse = Make<Label>(GroupBox4, "Lbl_Umfang_Ellipse", {kValueLeft, 22, 76, 16});
    Lbl_Umfang_Ellipse->SetAutoSize(false);
    GroupBox9 = Make<GroupBox>(GroupBox1, "GroupBox9", {8, 300, 352, 68}, QStringLiteral("Display"));
    CaptionLabel(GroupBox9, "Label7", {8, 20, 56, 16}, QStringLiteral("Ellipse"));
    Image1 = Make<Image>(GroupBox9, "Image1", {70, 22, 42, 12});
    Chb_Werte = Make<CheckBox>(GroupBox9, "Chb_Werte", {8, 42, 150, 20}, QStringLiteral("Show values"));
    Chb_Color = Make<CheckBox>(GroupBox9, "Chb_Color", {180, 18, 110, 20}, QStringLiteral("Fill ellipse"));
    Chb_Color->SetChecked(true);
    Image2 = Make<Image>(GroupBox9, "Image2", {296, 21, 36, 14});

    // Over the groups, straight on the top panel.
    Rb_Ellipse = Make<RadioButton>(Pan_Oben, "Rb_Ellipse", {20, 8, 160, 20}, QStringLiteral("Ellipse"));
    QFont bold = Rb_Ellipse->font();
    bold.setBold(true);
    Rb_Ellipse->setFont(bold);
    // No handler is bound yet, so the matching button states are set by hand in BuildBottomPanel.
    Rb_Ellipse->SetChecked(true);
    // Addresses of the members, so that the loop can create each edit and store it. The order is
    // that of the captions above and also gives the tags 1 to 6: the area has 5 and the half
    // parameter 6.
    MaskEdit** edits[] = {&Ed_Halb_A, &Ed_Halb_B, &Ed_Lin_Exz, &Ed_Num_Exz, &Ed_Flaeche_Ellipse, &Ed_HalbParam};
    static constexpr const char* kEditNames[] = {"Ed_Halb_A", "Ed_Halb_B", "Ed_Lin_Exz",
                                                 "Ed_Num_Exz", "Ed_Flaeche_Ellipse", "Ed_HalbParam"};
    // The offsets repeat those of GroupBox1 and GroupBox2: left 8 + 8 + 146 = 162, top 32 + 21 +
    // 30 k. For k = 0 the edit spans 53 to 75 and its caption 56 to 72, both centred on 64.
    for (int k = 0; k < 6; ++k) {
        *edits[k] = Make<MaskEdit>(Pan_Oben, kEditNames[k], {8 + 8 + kEditLeft, 32 + 21 + 30 * k, kEditWidth, 22});
        (*edits[k])->SetTag(k + 1);
    }
}

void EllipsePolygonWindow::BuildPolygonSide() {
    // 384, the right end of the ellipse side plus the gap; controls put straight on Pan_Oben have
    // to add it themselves.
    const int left = 8 + kSideWidth + 8;
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {left, 0, kSideWidth, kTopHeight - 8});
    GroupBox6 = Make<GroupBox>(GroupBox5, "GroupBox6", {8, 32, kGroupWidth, 84}, QStringLiteral("Inputs"));
    CaptionLabel(GroupBox6, "Label8", {8, 24, 136, 16}, QStringLiteral("Count of edges n:"));
    CaptionLabel(GroupBox6, "Label9", {8, 54, 136, 16}, QStringLiteral("Circumradius R:"));
    GroupBox7 = Make<GroupBox>(GroupBox5, "GroupBox7", {kImageLeft, 32, kImageWidth, 262}, QStringLiteral("Image"));
    Img_Vieleck = Make<Image>(GroupBox7, "Img_Vieleck", {5, 18, kImageWidth - 10, 238});
    DrawRegularPolygonFigure(*Img_Vieleck);

    GroupBox8 = Make<GroupBox>(GroupBox5, "GroupBox8", {8, 122, kGroupWidth, 172}, QStringLiteral("Results"));
    const QString captions[] = {QStringLiteral("Inradius r:"),    QStringLiteral("Side s:"),
                                QStringLiteral("Interior angle ") + kPhi + u':', QStringLiteral("Area A:"),
                                QStringLiteral("Sum of angles:"), QStringLiteral("Sum of diagonals n"),
                                QStringLiteral("Perimeter p:")};
    static constexpr const char* kCaptionNames[] = {"Label10", "Label11", "Label12", "Label13",
                                                    "Label14", "Label15", "Label16"};
    // Captions, names and value labels are parallel lists in which entry k belongs to row k. A new
    // measure goes into all of them, and the test k == 5 below must still meet the diagonals.
    Label** values[] = {&Lbl_ri, &Lbl_Seite, &Lbl_Zentri, &Lbl_Flaeche, &LbL_Innenwinkelsumme, &Lbl_Diag_Zahl,
                        &Lbl_Umfang};
    static constexpr const char* kValueNames[] = {"Lbl_ri",  "Lbl_Seite",     "Lbl_Zentri", "Lbl_Flaeche",
                                                  "LbL_Innenwinkelsumme", "Lbl_Diag_Zahl", "Lbl_Umfang"};
    for (int k = 0; k < 7; ++k) {
        const int top = 22 + 21 * k;
        Label* caption = CaptionLabel(GroupBox8, kCaptionNames[k], {8, top, 136, 16}, captions[k]);
        // This caption ends in n; the subscript and the colon are separate labels set behind it by
        // measured widths.
        if (k == 5) {
            // the subscript d of n
            Label* sub = CaptionLabel(GroupBox8, "Label17", {8 + caption->width(), top + 4, 12, 14}, QStringLiteral("d"));
            QFont small = sub->font();
            // four fifths of the caption's size, which may be set in pixels or in points
            if (small.pixelSize() > 0)
                small.setPixelSize(std::max(1, small.pixelSize() * 4 / 5));
            else
                small.setPointSizeF(small.pointSizeF() * 0.8);
            // Set before the width is read for the colon, because the smaller font can change it.
            sub->setFont(small);
            CaptionLabel(GroupBox8, "Label18", {8 + caption->width() + sub->width(), top, 6, 16}, QStringLiteral(":"));
        }
        *values[k] = Make<Label>(GroupBox8, kValueNames[k], {kValueLeft, top, 76, 16});
        (*values[k])->SetAutoSize(false);
    }

    GroupBox10 = Make<GroupBox>(GroupBox5, "GroupBox10", {8, 300, 352, 68}, QStringLiteral("Display"));
    CaptionLabel(GroupBox10, "Label19", {8, 20, 56, 16}, QStringLiteral("Polygon"));
    Image3 = Make<Image>(GroupBox10, "Image3", {70, 22, 42, 12});
    Chb_Werte_Vieleck = Make<CheckBox>(GroupBox10, "Chb_Werte_Vieleck", {8, 42, 150, 20}, QStringLiteral("Show values"));
    // Swatches for the circles' pen and the polygon's fill. They stand beside Chb_Alles and
    // Chb_Fuell, which sit on Pan_Oben instead of in this group: the check boxes end at left +
    // 304, the swatches begin at left + 318.
    Image4 = Make<Image>(GroupBox10, "Image4", {310, 22, 36, 12});
    Image5 = Make<Image>(GroupBox10, "Image5", {310, 45, 36, 14});

    Rb_N_Eck = Make<RadioButton>(Pan_Oben, "Rb_N_Eck", {left + 12, 8, 180, 20}, QStringLiteral("Regular polygon"));
    QFont bold = Rb_N_Eck->font();
    bold.setBold(true);
    Rb_N_Eck->setFont(bold);
    Ed_Ecken_n = Make<MaskEdit>(Pan_Oben, "Ed_Ecken_n", {left + 8 + kEditLeft, 32 + 21, kEditWidth, 22});
    Ed_Ecken_n->SetEditMask(QString::fromUtf16(kCornerMask));
    // Tags 10 and 11 keep the polygon edits apart from the ellipse's 1 to 6.
    Ed_Ecken_n->SetTag(10);
    Ed_Ru = Make<MaskEdit>(Pan_Oben, "Ed_Ru", {left + 8 + kEditLeft, 32 + 51, kEditWidth, 22});
    Ed_Ru->SetTag(11);
    Chb_Alles = Make<CheckBox>(Pan_Oben, "Chb_Alles", {left + 8 + 156, 300 + 18, 140, 20},
                               QStringLiteral("Incircle / Excircle"));
    Chb_Alles->SetChecked(true);
    Chb_Fuell = Make<CheckBox>(Pan_Oben, "Chb_Fuell", {left + 8 + 156, 300 + 42, 140, 20},
                               QStringLiteral("Fill polygon"));
}

void EllipsePolygonWindow::BuildBottomPanel() {
    Btn_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Loeschen", {8, 10, 110, 28}, QStringLiteral("&Delete"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    // Off at the start, as after a click on either radio button, whose handlers switch it off
    // again.
    Btn_Graph->SetEnabled(false);
    Btn_Ellipse = Make<BitBtn>(Pan_Unten, "Btn_Ellipse", {244, 10, 110, 28}, QStringLiteral("&Ellipse"));
    Btn_Vieleck = Make<BitBtn>(Pan_Unten, "Btn_Vieleck", {362, 10, 110, 28}, QStringLiteral("&Polygon"));
    // Fits Rb_Ellipse being checked at the start, when Btn_Ellipse is the calculation button in
    // use.
    Btn_Vieleck->SetEnabled(false);
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {604, 10, 110, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrAbort);
    Img_Hilfe = Make<Image>(Pan_Unten, "Img_Hilfe", {726, 13, 22, 22});
    Img_Hilfe->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Img_Hilfe);
}

void EllipsePolygonWindow::BindHandlers() {
    // The six edits share one set of handlers and are told apart by Sender. Key is passed on by
    // reference, so the handler can change it for the caller.
    for (MaskEdit* edit : EllipseEdits()) {
        edit->OnEnter = [this](QObject* Sender) { Ed_Halb_AEnter(Sender); };
        edit->OnClick = [this](QObject* Sender) { Ed_Halb_AClick(Sender); };
        edit->OnExit = [this](QObject* Sender) { Ed_Halb_AExit(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
            Ed_Halb_AKeyDown(Sender, Key, Shift);
        };
    }
    // The radius shares the exit handler of the ellipse measures; the corner count gets no exit
    // handler here.
    Ed_Ru->OnExit = [this](QObject* Sender) { Ed_Halb_AExit(Sender); };
    for (MaskEdit* edit : {Ed_Ecken_n, Ed_Ru}) {
        edit->OnEnter = [this](QObject* Sender) { Ed_Ecken_nEnter(Sender); };
        edit->OnKeyDown = [this](QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
            Ed_Ecken_nKeyDown(Sender, Key, Shift);
        };
    }
    Ed_Ecken_n->OnClick = [this](QObject* Sender) { Ed_Ecken_nClick(Sender); };
    Ed_Ru->OnClick = [this](QObject* Sender) { Ed_RuClick(Sender); };
    Rb_Ellipse->OnClick = [this](QObject* Sender) { Rb_EllipseClick(Sender); };
    Rb_N_Eck->OnClick = [this](QObject* Sender) { Rb_N_EckClick(Sender); };
    Btn_Loeschen->OnClick = [this](QObject* Sender) { Btn_LoeschenClick(Sender); };
    Btn_Ellipse->OnClick = [this](QObject* Sender) { Btn_EllipseClick(Sender); };
    Btn_Vieleck->OnClick = [this](QObject* Sender) { Btn_VieleckClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Img_Hilfe->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
    Beispiel1->OnClick = [this](QObject* Sender) { Beispiel1Click(Sender); };
    Beispiel3->OnClick = [this](QObject* Sender) { Beispiel3Click(Sender); };
    Beispiel2Ellipsegraphisch1->OnClick = [this](QObject* Sender) { Beispiel2Ellipsegraphisch1Click(Sender); };
    Beispiel2->OnClick = [this](QObject* Sender) { Beispiel2Click(Sender); };
    Beispiel4->OnClick = [this](QObject* Sender) { Beispiel4Click(Sender); };
    Beispiel2Vieleckgraphisch1->OnClick = [this](QObject* Sender) { Beispiel2Vieleckgraphisch1Click(Sender); };
}

// Follows the order of EllipseMeasure, index by index, with the half parameter before the area.
// Sorting the list like the screen would swap these two wherever edits and measures are matched by
// index.
std::vector<MaskEdit*> EllipsePolygonWindow::EllipseEdits() const {
    return {Ed_Halb_A, Ed_Halb_B, Ed_Lin_Exz, Ed_Num_Exz, Ed_HalbParam, Ed_Flaeche_Ellipse};
}

// Screen order plus the radius; Ed_Ecken_n, the one edit given a mask, is left out.
std::vector<MaskEdit*> EllipsePolygonWindow::RealignedEdits() const {
    return {Ed_Halb_A, Ed_Halb_B, Ed_Lin_Exz, Ed_Num_Exz, Ed_Flaeche_Ellipse, Ed_HalbParam, Ed_Ru};
}

void EllipsePolygonWindow::FormCreate() {
    // The names are those of the controls placed directly on Pan_Oben: the two outer groups, two
    // check boxes, eight edits and two radio buttons. Controls inside the groups move with them,
    // but a new one put straight on the panel has to be added here.
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox5"), QStringLiteral("Chb_Alles"),
                     QStringLiteral("Chb_Fuell"), QStringLiteral("Ed_Halb_A"), QStringLiteral("Ed_Halb_B"),
                     QStringLiteral("Ed_Lin_Exz"), QStringLiteral("Ed_Num_Exz"), QStringLiteral("Ed_Flaeche_Ellipse"),
                     QStringLiteral("Ed_HalbParam"), QStringLiteral("Ed_Ecken_n"), QStringLiteral("Ed_Ru"),
                     QStringLiteral("Rb_Ellipse"), QStringLiteral("Rb_N_Eck")});
    EnableGraphLayouts();
    GraphStyleIndex = static_cast<std::uint8_t>(Values().GraphStyleIndex);
    SaveTopicStyle();
    // Pens 1 to 3 and the fills 2 and 3 below are the numbers that RedrawEllipsePolygonSwatches
    // uses for the same images, so both places have to change together.
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image3, 2);
    DrawPenPreview(*Image4, 3);
    for (auto [swatch, colour] : {std::pair{Image2, 2}, std::pair{Image5, 3}}) {
        // Otherwise a fill colour could be taken for the transparent one and leave the swatch
        // empty.
        swatch->PictureBitmap().Transparent = false;
        Canvas& canvas = swatch->Canvas();
        canvas.Brush.SetColor(FillColours[static_cast<std::size_t>(colour)]);
        canvas.Brush.SetStyle(BrushStyle::Solid);
        // Reaches one pixel beyond the swatch at every side, so that no edge stays unpainted.
        canvas.FillRect(-1, -1, swatch->Width() + 1, swatch->Height() + 1);
        canvas.End();
    }
    ClearEllipsePolygonResults();
}

void EllipsePolygonWindow::FormActivate() {
    // Each activation resets this, before the base class does its part.
    EllipsePolygonValid = 0;
    PlaneGeometryForm::FormActivate();
}

void EllipsePolygonWindow::FormClose(CloseAction& action) {
    PlaneGeometryForm::FormClose(action);
    // The next opening makes a new window, even before this one is deleted.
    if (gEllipsePolygonWindow == this) gEllipsePolygonWindow = nullptr;
}

// --- edits and radio buttons ------------------------------------------------------------

void EllipsePolygonWindow::Ed_Halb_AEnter(QObject* Sender) {
    // Reaching an edit by keyboard gives no click, so entering it chooses the figure too.
    Rb_Ellipse->SetChecked(true);
    MeasureEditEnter(Sender);
}

void EllipsePolygonWindow::Ed_Halb_AClick(QObject* Sender) {
    SelectAllMaskEditWithMask(Sender);
    Rb_Ellipse->SetChecked(true);
    // Done here directly, so that it does not depend on whether checking an already checked radio
    // button has any effect.
    Btn_Graph->SetEnabled(false);
}

void EllipsePolygonWindow::Ed_Halb_AExit(QObject* Sender) { MeasureEditExit(Sender); }

void EllipsePolygonWindow::Ed_Halb_AKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    // First and last edit of the tab chain set in the constructor; a new edit at either end has to
    // be named here too.
    MoveOnEnter(Sender, Key, {Ed_Halb_A, Ed_HalbParam});
}

void EllipsePolygonWindow::Ed_Ecken_nEnter(QObject* Sender) {
    (void)Sender;
    Rb_N_Eck->SetChecked(true);
}

void EllipsePolygonWindow::Ed_Ecken_nClick(QObject* Sender) {
    SelectAllMaskEdit(Sender);
    Rb_N_Eck->SetChecked(true);
}

void EllipsePolygonWindow::Ed_RuClick(QObject* Sender) {
    SelectAllMaskEditWithMask(Sender);
    Rb_N_Eck->SetChecked(true);
}

void EllipsePolygonWindow::Ed_Ecken_nKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    // The two ends of the polygon's own tab chain, which is just this pair.
    MoveOnEnter(Sender, Key, {Ed_Ecken_n, Ed_Ru});
}

void EllipsePolygonWindow::Rb_EllipseClick(QObject* Sender) {
    (void)Sender;
    // Leaves one of the two calculation buttons on, the one for the chosen figure. The graph
    // button goes off with each such choice, whichever figure was calculated before.
    Btn_Ellipse->SetEnabled(true);
    Btn_Vieleck->SetEnabled(false);
    Btn_Graph->SetEnabled(false);
}

void EllipsePolygonWindow::Rb_N_EckClick(QObject* Sender) {
    (void)Sender;
    Btn_Ellipse->SetEnabled(false);
    Btn_Vieleck->SetEnabled(true);
    Btn_Graph->SetEnabled(false);
}

}  // namespace kv
