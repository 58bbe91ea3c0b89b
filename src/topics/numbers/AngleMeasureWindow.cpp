// "Degree measure - Radian measure" window: the two angle edits, the
// degree-minute-second display, the unit circle and its slider.
#include "topics/numbers/AngleMeasureWindow.h"

#include <QFont>
#include <QPalette>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/AngleMeasure.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 447;
constexpr int kClientHeight = 424;
constexpr int kBottomHeight = 48;
// A place for the sign, six digits, the separator and four decimals. Unfilled places are blanks
// that stay in the text, so EditValue strips them before parsing.
constexpr char16_t kAngleMask[] = u"#999999,9999;1; ";
// The two indices must follow the order in which the constructor adds the items to Rg_Winkel.
constexpr int kDegreeItem = 0;
constexpr int kRadianItem = 1;
constexpr QChar kPi{0x03C0};

// The value of an angle edit: its text without blanks; false when it holds no number.
bool EditValue(const MaskEdit* edit, long double& value) {
    // Failure comes back as false instead of an exception, so callers can simply stop on an empty
    // edit.
    return TryStrToFloat(StripBlanks(edit->Text()), value);
}

}  // namespace

AngleMeasureWindow::AngleMeasureWindow(QWidget* parent) : TopicWindow(parent, 3100, u" Degree measure - Radian measure") {
    setObjectName(QStringLiteral("Form73"));
    SetCaption(QStringLiteral("Degree measure - Radian measure"));
    BuildStandardMenu();

    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    StaticText1 = Make<Label>(Pan_Oben, "StaticText1", {8, 6, 431, 18},
                              QStringLiteral("Transformation degree measure - radian measure"));
    MakeBold(StaticText1);
    StaticText1->SetFontColor(clNavy);
    StaticText1->SetAutoSize(true);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 28, 216, 228}, QStringLiteral("Unit circle"));
    GroupBox1->SetFontColor(clNavy);
    MakeBold(GroupBox1);
    PaintBox1 = Make<Image>(GroupBox1, "PaintBox1", {8, 22, kUnitCircleSize, kUnitCircleSize});
    picture_ = QImage(kUnitCircleSize, kUnitCircleSize, QImage::Format_RGB32);
    picture_.fill(QColor(QRgb(kUnitCircleFace)));

    Rg_Winkel = Make<RadioGroup>(Pan_Oben, "Rg_Winkel", {232, 28, 100, 76}, QString());
    MakeBold(Rg_Winkel);
    Rg_Winkel->Items().Add(QStringLiteral("Degree"));
    Rg_Winkel->Items().Add(QStringLiteral("Radian"));
    // Selected before OnClick is bound: the click handler clears edits that are created only
    // further down.
    Rg_Winkel->SetItemIndex(kDegreeItem);
    Rg_Winkel->OnClick = [this](QObject* s) { Rg_WinkelClick(s); };
    Ed_Grad = Make<MaskEdit>(Pan_Oben, "Ed_Grad", {338, 38, 101, 22});
    Ed_Bogen = Make<MaskEdit>(Pan_Oben, "Ed_Bogen", {338, 72, 101, 22});
    // Both edits share their handlers, which find out from the sender which angle is meant.
    for (MaskEdit* edit : {Ed_Grad, Ed_Bogen}) {
        edit->OnEnter = [this](QObject* s) { AngleEditEnter(s); };
        edit->OnClick = [this](QObject* s) { AngleEditClick(s); };
        edit->OnExit = [this](QObject* s) { AngleEditExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { NumberEditKeyDown(s, key, shift); };
    }
    AddEnterJump(Ed_Bogen, Ed_Grad);
    Ed_Grad_Minuten = Make<Edit>(Pan_Oben, "Ed_Grad_Minuten", {232, 114, 207, 22});
    Ed_Grad_Minuten->SetReadOnly(true);
    Ed_Grad_Minuten->setFrame(false);
    QPalette face = Ed_Grad_Minuten->palette();
    face.setColor(QPalette::Base, QColor(QRgb(kUnitCircleFace)));
    Ed_Grad_Minuten->setPalette(face);
    MakeBold(Ed_Grad_Minuten);
    // The edit only displays a result, so the focus is handed on as soon as it arrives.
    Ed_Grad_Minuten->OnEnter = [this](QObject*) { FocusTopPanel(); };

    // The two formulas: degrees over 360° times 2π, and radians over 2π times 360°.
    Bevel1 = Make<Bevel>(Pan_Oben, "Bevel1", {8, 282, 431, 106});
    // The table stores the address of each label member, so the loop below can create the label
    // and assign the member in one step.
    struct Text {
        Label** label;
        const char* name;
        QString caption;
        QRect bounds;
        bool centred;
    };
    // The four empty captions, Label1, Label2, Label8 and Label9, are filled by ShowCircle. The
    // underscores of Label6 and Label13 are the fraction bars. At 45 the left formula reads 45° /
    // 360° * 2π = 0.78540, and the right one leads back from 0.78540 to 45°.
    const Text texts[] = {
        {&Label1, "Label1", QString(), {16, 288, 64, 16}, true},
        {&Label6, "Label6", QStringLiteral("______"), {16, 294, 64, 16}, true},
        {&Label3, "Label3", QStringLiteral("360") + QChar(0x00B0), {16, 314, 64, 16}, true},
        {&Label4, "Label4", QStringLiteral("*2"), {82, 302, 16, 16}, false},
        {&Label7, "Label7", QString(kPi), {98, 302, 12, 16}, false},
        {&Label5, "Label5", QStringLiteral("="), {112, 302, 10, 16}, false},
        {&Label2, "Label2", QString(), {124, 302, 76, 16}, false},
        {&Label8, "Label8", QString(), {224, 288, 72, 16}, true},
        {&Label13, "Label13", QStringLiteral("_________"), {224, 294, 72, 16}, true},
        {&Label11, "Label11", QStringLiteral("2"), {248, 314, 10, 16}, false},
        {&Label14, "Label14", QString(kPi), {258, 314, 12, 16}, false},
        {&Label10, "Label10", QStringLiteral("*360") + QChar(0x00B0), {296, 302, 48, 16}, false},
        {&Label12, "Label12", QStringLiteral("="), {346, 302, 10, 16}, false},
        {&Label9, "Label9", QString(), {358, 302, 76, 16}, false},
    };
    for (const Text& t : texts) {
        *t.label = Make<Label>(Pan_Oben, t.name, t.bounds, t.caption);
        (*t.label)->SetAutoSize(false);
        MakeBold(*t.label);
        if (t.centred) (*t.label)->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    ScrollBar1 = Make<ScrollBar>(Pan_Oben, "ScrollBar1", {16, 358, 415, 18});
    ScrollBar1->SetVertical(false);
    // The range is set before OnChange is bound, so nothing is drawn while the window is being
    // built. The end value 360 stands for the full circle and is reached only by moving the
    // slider, since a calculated angle maps to 0 to 359.
    ScrollBar1->SetParams(0, 0, 360);
    ScrollBar1->SetSmallChange(1);
    ScrollBar1->SetLargeChange(1);
    ScrollBar1->OnChange = [this](QObject* s) { ScrollBar1Change(s); };

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image3",
                                            .Calculate = [this](QObject* s) { Btn_BerechnenClick(s); },
                                            .Close = CloseClick::UnlessModal});
    Btn_Berechnen = foot.Calculate;
    Btn_Fertig = foot.Close;
    Image3 = foot.Help;
}

void AngleMeasureWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Rg_Winkel"), QStringLiteral("Ed_Grad_Minuten"),
                     QStringLiteral("Ed_Grad"), QStringLiteral("Ed_Bogen")});
    // Needs a value before ShowCircle, because PaintUnitCircle first draws a line in the
    // background colour to the former end of the radius and then stores the new one.
    lastEnd_ = QPoint(0, 0);
    PaintEmptyUnitCircle(picture_);
    ShowCircle();
}

void AngleMeasureWindow::FormActivate() { PrepareAngleEdits(); }

void AngleMeasureWindow::FormPaint() { WriteStatusText(); }

void AngleMeasureWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    // Cleared only when it refers to this window, so closing one window does not detach another.
    if (gAngleMeasureWindow == this) gAngleMeasureWindow = nullptr;
}

void AngleMeasureWindow::PrepareAngleEdits() {
    // The masks are set before the alignment, which works on the masked text.
    SetEditMasks({Ed_Grad, Ed_Bogen}, QString::fromUtf16(kAngleMask));
    AlignMaskEditNumbersOrClear({Ed_Grad, Ed_Bogen});
}

// Everything shown here comes from the slider position, not from the edits. At 90 the radius ends
// at pixel (100, 0) and the captions are 90° and 1.57080.
void AngleMeasureWindow::ShowCircle() {
    const int position = ScrollBar1->Position();
    PaintUnitCircle(picture_, position, lastEnd_);
    const QString degrees = SliderDegreeText(position), radians = SliderRadianText(position);
    Label1->SetCaption(degrees);
    Label9->SetCaption(degrees);
    Label2->SetCaption(radians);
    Label8->SetCaption(radians);
    // The drawing goes into picture_ alone, so the image control has to be given the finished
    // picture after every change.
    PaintBox1->SetPicture(picture_);
}

void AngleMeasureWindow::ScrollBar1Change(QObject*) { ShowCircle(); }

void AngleMeasureWindow::PickDirection(int item) {
    // A change of direction runs the radio group's click, which empties the edits.
    if (Rg_Winkel->ItemIndex() != item) Rg_Winkel->SetItemIndex(item);
}

void AngleMeasureWindow::Rg_WinkelClick(QObject*) {
    // All three fields are emptied together, as the old results belong to the other direction of
    // conversion.
    ClearFields(this, {Ed_Grad, Ed_Bogen, Ed_Grad_Minuten});
    PrepareAngleEdits();
}

void AngleMeasureWindow::AngleEditEnter(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    SetEditMasks({edit}, QString::fromUtf16(kAngleMask));
    edit->SelectAll();
    // Entering an edit makes its angle the input; if that changes the direction, the contents of
    // both edits are lost.
    PickDirection(edit == Ed_Grad ? kDegreeItem : kRadianItem);
}

void AngleMeasureWindow::AngleEditClick(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    SelectAllMaskEditWithMask(Sender);
    PickDirection(edit == Ed_Grad ? kDegreeItem : kRadianItem);
    PrepareAngleEdits();
    // Selected again at the end, because the steps before may have emptied or realigned the text.
    edit->SelectAll();
}

void AngleMeasureWindow::AngleEditExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignFilledMaskEditNumbers({edit});
}

void AngleMeasureWindow::Btn_BerechnenClick(QObject*) {
    // Anything but the radian item counts as degrees, including a group with no item selected.
    const bool degreeInput = Rg_Winkel->ItemIndex() != kRadianItem;
    MaskEdit* input = degreeInput ? Ed_Grad : Ed_Bogen;
    long double value = 0;
    // An edit without digits (empty, or a lone sign) holds no angle to convert.
    if (!EditValue(input, value)) return;
    const QString mask = QString::fromUtf16(kAngleMask);
    // Zero is written directly into both edits. A typed -0 also compares equal to 0 and therefore
    // loses its sign.
    if (value == 0) {
        Ed_Grad_Minuten->SetText(ZeroAngleText());
        SetEditMasks({Ed_Grad, Ed_Bogen}, mask);
        const QString zero = QStringLiteral("0") + NumberSeparator() + QStringLiteral("000");
        Ed_Grad->SetText(zero);
        Ed_Bogen->SetText(zero);
        AlignFilledMaskEditNumbers({Ed_Grad, Ed_Bogen});
        return;
    }
    SetEditMasks({Ed_Grad, Ed_Bogen}, mask);
    if (degreeInput) {
        // Only the other edit is written, so the typed number stays as entered: 180 degrees gives
        // 3.1416. The result is smaller than the input and always fits the mask.
        Ed_Bogen->SetText(FourDecimalText(DegreesToRadians(value)));
    } else {
        // Converting to degrees multiplies by about 57.3, so input that fits its own edit can
        // outgrow the other: 20000 radians are about 1145916 degrees. That case ends with a
        // message before the degree edit, the minutes or the slider are changed.
        const long double degrees = RadiansToDegrees(value);
        // Six digits before the separator: a larger angle would lose its leading digits.
        if (std::fabs(degrees) >= kAngleEditLimit) {
            ShowCatalogueMessage(81, {}, MsgDlgType::Error);
            return;
        }
        Ed_Grad->SetText(FourDecimalText(degrees));
    }
    // Taken from the text of the degree edit in both directions, so it agrees with the four
    // decimals shown there. One radian becomes 57.2958 degrees; 0.2958 * 3600 is 1064.88 seconds,
    // which is cut to 17 minutes and 44 seconds.
    Ed_Grad_Minuten->SetText(DegreeMinuteSecondText(Ed_Grad->Text(), NumberSeparator()));
    AlignFilledMaskEditNumbers({Ed_Grad, Ed_Bogen});
    long double degrees = 0;
    if (!EditValue(Ed_Grad, degrees)) return;
    // The slider takes whole degrees within one turn: 57.2958 goes to 57, 450 to 90 and -90 to
    // 270. The formulas below the circle therefore show the rounded angle, 57° and 0.99484, while
    // the edits keep the exact input.
    ScrollBar1->SetPosition(AngleSliderPosition(degrees));
    // Called explicitly so that the circle is drawn even when the slider already stood at this
    // position.
    ShowCircle();
}

}  // namespace kv
