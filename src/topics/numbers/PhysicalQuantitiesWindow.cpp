// "Conversion of important physical quantities" window: the kind buttons,
// the two unit lists, the number edit and the two relation displays.
#include "topics/numbers/PhysicalQuantitiesWindow.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/PhysicalUnits.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 738;
constexpr int kClientHeight = 456;
constexpr int kBottomHeight = 48;
// Eight digit places before the separator and three behind it. LayOutConversionLine measures the
// edit with a text of the same length, so a longer mask needs a longer sample text there too.
constexpr char16_t kNumberMask[] = u"99999999,999;1; ";

}  // namespace

PhysicalQuantitiesWindow::PhysicalQuantitiesWindow(QWidget* parent) : TopicWindow(parent, 7900, u" Conversion of important physical quantities") {
    setObjectName(QStringLiteral("Form79"));
    SetCaption(QStringLiteral("Conversion of important physical quantities"));
    BuildStandardMenu([this] {
        Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples"));
        BeispielMasse1 = Make<MenuItem>(Beispiele1, "BeispielMasse1", {}, QStringLiteral("Example &Mass"));
        BeispielLnge1 = Make<MenuItem>(Beispiele1, "BeispielLnge1", {}, QStringLiteral("Example &Lengths"));
        BeispielWinkel1 = Make<MenuItem>(Beispiele1, "BeispielWinkel1", {}, QStringLiteral("Example Velocity"));
    });
    // The handlers go on only after BuildStandardMenu, because the three items are created inside
    // the lambda passed to it and are still null before that runs.
    BeispielMasse1->OnClick = [this](QObject* s) { BeispielMasse1Click(s); };
    BeispielLnge1->OnClick = [this](QObject* s) { BeispielLnge1Click(s); };
    BeispielWinkel1->OnClick = [this](QObject* s) { BeispielWinkel1Click(s); };

    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 722, 100}, QStringLiteral("Kind of quantity"));
    // Holds the address of the window's pointer member, so that the loop below can store each new
    // button in its own member.
    struct KindButton {
        SpeedButton** button;
        const char* name;
        const char* caption;
        std::uint8_t kind;
        QRect bounds;
    };
    // A step of 102 with a width of 98 leaves 4 pixels between buttons. The sixth one starts at 10
    // + 5 * 102 = 520 and ends at 618, and the single Acceleration button follows at 622, at
    // height 42, halfway between the rows at 24 and 60.
    const auto upper = [](int k) { return QRect(10 + k * 102, 24, 98, 30); };
    const auto lower = [](int k) { return QRect(10 + k * 102, 60, 98, 30); };
    const KindButton buttons[] = {
        {&SpeedButton15, "SpeedButton15", "Mass", kMass, upper(0)},
        {&SpeedButton18, "SpeedButton18", "Surface", kSurface, upper(1)},
        {&SpeedButton28, "SpeedButton28", "Amperage", kAmperage, upper(2)},
        {&SpeedButton23, "SpeedButton23", "Pressure", kPressure, upper(3)},
        {&SpeedButton25, "SpeedButton25", "Power", kPower, upper(4)},
        {&SpeedButton26, "SpeedButton26", "Prefixes", kPrefixes, upper(5)},
        {&SpeedButton16, "SpeedButton16", "Lengths", kLengths, lower(0)},
        {&SpeedButton17, "SpeedButton17", "Time", kTime, lower(1)},
        {&SpeedButton19, "SpeedButton19", "Energy", kEnergy, lower(2)},
        {&SpeedButton20, "SpeedButton20", "Force", kForce, lower(3)},
        {&SpeedButton22, "SpeedButton22", "Volume", kVolume, lower(4)},
        {&SpeedButton24, "SpeedButton24", "Velocity", kVelocity, lower(5)},
        {&SpeedButton27, "SpeedButton27", "Acceleration", kAcceleration, QRect(10 + 6 * 102, 42, 96, 30)},
    };
    for (const KindButton& b : buttons) {
        *b.button = Make<SpeedButton>(GroupBox1, b.name, b.bounds, QString::fromLatin1(b.caption));
        (*b.button)->SetFlat(true);
        (*b.button)->SetTag(b.kind);
        (*b.button)->setFont(BoldFont((*b.button)->font()));
        (*b.button)->OnClick = [this](QObject* s) { KindButtonClick(s); };
    }

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 116, 722, 184}, QStringLiteral("Physical quantity"));
    // The lists are children of the panel, not of GroupBox2, so the group's origin (8, 116) is
    // added to their place inside the frame. Moving the group means moving these numbers as well.
    Lb_Links = Make<ListBox>(Pan_Oben, "Lb_Links", {8 + 24, 116 + 26, 300, 145});
    Lb_Rechts = Make<ListBox>(Pan_Oben, "Lb_Rechts", {8 + 398, 116 + 26, 300, 145});
    for (ListBox* list : {Lb_Links, Lb_Rechts}) {
        // Click focus keeps both lists out of the Tab order. They share one handler, since a click
        // on either side needs the same computation.
        list->setFocusPolicy(Qt::ClickFocus);
        list->OnClick = [this](QObject* s) { Lb_LinksClick(s); };
    }
    Label4 = Make<Label>(GroupBox2, "Label4", {330, 64, 60, 40});
    QFont arrow = BoldFont(Label4->font());
    arrow.setPointSize(24);
    Label4->setFont(arrow);
    Label4->SetCaption(QString(QChar(0x279C)));   // a heavy right arrow

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 308, 722, 64}, QStringLiteral("Conversion"));
    Label2 = Make<Label>(GroupBox3, "Label2", {12, 30, 80, 16}, QStringLiteral("Num. value:"));
    Ed_Faktor = Make<MaskEdit>(Pan_Oben, "Ed_Faktor", {8 + 96, 308 + 26, 110, 22}, QStringLiteral("1"));
    Label3 = Make<Label>(GroupBox3, "Label3", {228, 30, 60, 16}, QStringLiteral("Relation:"));
    StaticText2 = Make<Label>(GroupBox3, "StaticText2", {292, 26, 170, 22});
    Label1 = Make<Label>(GroupBox3, "Label1", {476, 30, 110, 16}, QStringLiteral("Conversion factor:"));
    StaticText1 = Make<Label>(GroupBox3, "StaticText1", {592, 26, 120, 22});
    for (Label* display : {StaticText1, StaticText2}) {
        display->SetAutoSize(false);
        display->setFrameStyle(QFrame::Box | QFrame::Plain);
        display->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        display->setIndent(4);
        display->SetVisible(false);
    }
    // Runs once all captions, fonts and GroupBox3 are in place, because it measures them. It
    // replaces the provisional bounds given to the controls of this line above.
    LayOutConversionLine();
    Ed_Faktor->OnClick = [this](QObject* s) { Ed_FaktorClick(s); };
    // Attached after the edit has received its first text "1", so creating the window starts no
    // computation.
    Ed_Faktor->OnChange = [this](QObject* s) { Ed_FaktorChange(s); };
    Ed_Faktor->OnExit = [this](QObject* s) { Ed_FaktorExit(s); };

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image1",
                                            .Close = CloseClick::UnlessModal});
    Btn_Fertig = foot.Close;
    Image1 = foot.Help;
}

// The line of the conversion group, left to right: each caption as wide as
// its text, the number edit as wide as its widest number, and the two
// displays sharing the rest of the line, which holds their longest texts,
// fifteen digits with an exponent ("1 : 1.05702341108135E-16").
void PhysicalQuantitiesWindow::LayOutConversionLine() {
    constexpr int kTop = 26, kHeight = 22, kGap = 4, kWideGap = 8, kLeft = 8;
    // The three captions are all measured with the font of Label2. Giving Label1 or Label3 another
    // font would make their widths wrong.
    const QFontMetrics captions(Label2->font());
    const int editWidth = QFontMetrics(Ed_Faktor->font()).horizontalAdvance(QStringLiteral("99999999.999")) + 10;
    auto captionWidth = [&](const Label* label) { return captions.horizontalAdvance(label->Caption()) + 2; };
    // Adds up everything on the line except the two displays, in the order in which x advances
    // below. A gap changed there must be changed here too, or the right display no longer ends at
    // the frame. With 718 pixels inside and 400 fixed, each display gets 159.
    const int fixed = kLeft + captionWidth(Label2) + kGap + editWidth + kWideGap + captionWidth(Label3) + kGap +
                      kWideGap + captionWidth(Label1) + kGap;
    const int inside = GroupBox3->width() - 4;   // within the frame's right edge
    const int displayWidth = (inside - fixed) / 2;
    int x = kLeft;
    auto caption = [&](Label* label) {
        label->SetAutoSize(false);
        label->setGeometry(x, kTop + 4, captionWidth(label), 16);
        x += label->width() + kGap;
    };
    caption(Label2);
    // The edit is a child of the panel while the labels belong to GroupBox3, hence the group's
    // origin is added only here.
    Ed_Faktor->setGeometry(GroupBox3->x() + x, GroupBox3->y() + kTop, editWidth, kHeight);
    x += editWidth + kWideGap;
    caption(Label3);
    StaticText2->setGeometry(x, kTop, displayWidth, kHeight);
    x += displayWidth + kWideGap;
    caption(Label1);
    StaticText1->setGeometry(x, kTop, displayWidth, kHeight);
}

void PhysicalQuantitiesWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Lb_Links"), QStringLiteral("Lb_Rechts"), QStringLiteral("Ed_Faktor")});
}

void PhysicalQuantitiesWindow::FormActivate() {
    PrepareNumberEdit();
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
    // Stands last so that the displays end up hidden even if preparing the edit has set off a
    // computation. They return with the next list click or number change once both sides have a
    // row.
    ShowDisplays(false);
}

void PhysicalQuantitiesWindow::FormPaint() { WriteStatusText(); }

void PhysicalQuantitiesWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    // Clears the global pointer only if it refers to this window, so another window registered
    // there stays reachable.
    if (gPhysicalQuantitiesWindow == this) gPhysicalQuantitiesWindow = nullptr;
}

void PhysicalQuantitiesWindow::PrepareNumberEdit() {
    SetEditMasks({Ed_Faktor}, QString::fromUtf16(kNumberMask));
    AlignMaskEditNumbers({Ed_Faktor});
}

void PhysicalQuantitiesWindow::ShowDisplays(bool visible) {
    StaticText1->SetVisible(visible);
    StaticText2->SetVisible(visible);
}

// Both lists get the same texts in table order, because Recompute passes the row numbers straight
// on as table indexes. Sorting or filtering a list would pair a row with the wrong factor.
void PhysicalQuantitiesWindow::PickKind(std::uint8_t kind) {
    QuantityKind = kind;
    ShowDisplays(false);
    Lb_Links->Clear();
    Lb_Rechts->Clear();
    const QStringList texts = UnitTexts(kind);
    for (const QString& text : texts) Lb_Links->Items().Add(text);
    for (const QString& text : texts) Lb_Rechts->Items().Add(text);
    Lb_Links->SetItemIndex(-1);
    Lb_Rechts->SetItemIndex(-1);
}

void PhysicalQuantitiesWindow::Recompute() {
    // The first pass computes with 1 and gives the conversion factor, the second with the entered
    // number and gives the relation. For Grams against Kilograms and an entry of 2 the displays
    // read "1 : 1000" and "2000 : 1". NumValue is left holding the entry, or 1 if the entry cannot
    // be read.
    for (int pass = 1; pass <= 2; ++pass) {
        NumValue = pass == 1 ? 1.0L : StrToFloat(StripBlanks(Ed_Faktor->Text()));
        const int left = Lb_Links->ItemIndex(), right = Lb_Rechts->ItemIndex();
        // Without a row on both sides the captions are still written, from a relation of 0, but
        // the displays are not shown.
        if (left >= 0 && right >= 0) ShowDisplays(true);
        // With no kind picked the captions stay as they are, yet the second pass still reads the
        // edit and can throw.
        if (QuantityKind == kNoQuantity) continue;
        const QString f = RelationText(RelationValue(QuantityKind, left, right, NumValue));
        if (pass == 1) StaticText1->SetCaption(QStringLiteral("1 : ") + f);
        else StaticText2->SetCaption(f + QStringLiteral(" : 1"));
    }
}

void PhysicalQuantitiesWindow::KindButtonClick(QObject* Sender) {
    // A sender that is not a SpeedButton gives null and is ignored.
    if (auto* button = qobject_cast<SpeedButton*>(Sender)) PickKind(static_cast<std::uint8_t>(button->Tag()));
}

void PhysicalQuantitiesWindow::Lb_LinksClick(QObject*) {
    try {
        Recompute();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

void PhysicalQuantitiesWindow::Ed_FaktorClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void PhysicalQuantitiesWindow::Ed_FaktorChange(QObject*) {
    try {
        // Reading the number before Recompute means that an unreadable entry leaves both captions
        // and NumValue untouched, unlike a list click, where the first pass has already run.
        NumValue = StrToFloat(StripBlanks(Ed_Faktor->Text()));
        Recompute();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

void PhysicalQuantitiesWindow::Ed_FaktorExit(QObject*) { AlignMaskEditNumbers({Ed_Faktor}); }

// The row numbers are positions in the unit table of the kind, counted from 0, so inserting a unit
// above them changes what the example shows.
void PhysicalQuantitiesWindow::LoadExample(std::uint8_t kind, int left, int right) {
    PrepareNumberEdit();
    Ed_Faktor->SetText(QStringLiteral("1"));
    AlignMaskEditNumbers({Ed_Faktor});
    // Must come before the rows are selected, since it refills the lists and clears any selection.
    PickKind(kind);
    Lb_Links->SetItemIndex(left);
    Lb_Rechts->SetItemIndex(right);
    // Called directly so that the result appears without relying on SetItemIndex to raise a click.
    Lb_LinksClick(Lb_Links);
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void PhysicalQuantitiesWindow::BeispielMasse1Click(QObject*) { LoadExample(kMass, 8, 11); }
void PhysicalQuantitiesWindow::BeispielLnge1Click(QObject*) { LoadExample(kLengths, 7, 13); }
// Centimeters per second against Foot/minute: 100 / 196.85 is shown as 0.508.
void PhysicalQuantitiesWindow::BeispielWinkel1Click(QObject*) { LoadExample(kVelocity, 2, 4); }

}  // namespace kv
