// "Fraction - Decimal number - Continued fraction" window: the three
// conversion groups, their result pictures and the five examples.
#include "topics/numbers/ContinuedFractionWindow.h"

#include <QFontMetrics>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 508;
constexpr int kBottomHeight = 48;
// Numbers of the texts in the message catalogue, as ShowCatalogueMessage takes them.
constexpr int kMessageIncorrect = 230;
constexpr int kMessageTooManyDecimals = 231;
// The first place of the mask also accepts a sign, so numerator and denominator may be negative.
// Their few digits fit the 32-bit parsing in Button3Click.
constexpr char16_t kFractionMask[] = u"#99999;1; ";

// A number text of an example with the program's separator.
QString ExampleNumber(const char* text) { return DecimalToLocale(QString::fromLatin1(text)); }

// Any value other than TooLong shows the error message, None included, so callers test for None
// before they come here.
void ShowRefusal(FractionRefusal refusal) {
    if (refusal == FractionRefusal::TooLong)
        ShowCatalogueMessage(kMessageTooManyDecimals, {}, MsgDlgType::Information);
    else
        ShowCatalogueMessage(kMessageIncorrect, {}, MsgDlgType::Error);
}

}  // namespace

// The two build functions create the controls and bind their handlers. FormCreate relies on that,
// as it lays out the groups and sets masks on fields that must exist by then.
ContinuedFractionWindow::ContinuedFractionWindow(QWidget* parent) : TopicWindow(parent, 26800, u" Fraction - Decimal number - Continued fraction") {
    setObjectName(QStringLiteral("Form337"));
    SetCaption(QStringLiteral("Fraction - Decimal number - Continued fraction"));
    KeyPreview = true;
    BuildMenu();
    BuildControls();
}

void ContinuedFractionWindow::BuildMenu() {
    // The Examples menu is made inside the callback, so that it takes its place among the standard
    // menus. The handlers below use the item pointers, so the callback must have run by the time
    // BuildStandardMenu returns.
    BuildStandardMenu([this] {
        Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &Period -> Fraction"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &Decimal number -> Fraction"));
        BeispielMultiplikation1 = Make<MenuItem>(Beispiele1, "BeispielMultiplikation1", {},
                                                 QStringLiteral("Example &Fraction -> Continued fraction"));
        BeispielDivision1 = Make<MenuItem>(Beispiele1, "BeispielDivision1", {},
                                           QStringLiteral("Example D&ecimal number -> Continued fraction"));
        BeispielKettenbruchDezaimalzahl1 = Make<MenuItem>(Beispiele1, "BeispielKettenbruchDezaimalzahl1", {},
                                                          QStringLiteral("Example &Continued fraction -> Decimal number"));
    });
    Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
    Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };
    BeispielMultiplikation1->OnClick = [this](QObject* s) { BeispielMultiplikation1Click(s); };
    BeispielDivision1->OnClick = [this](QObject* s) { BeispielDivision1Click(s); };
    BeispielKettenbruchDezaimalzahl1->OnClick = [this](QObject* s) { BeispielKettenbruchDezaimalzahl1Click(s); };
}

void ContinuedFractionWindow::BuildControls() {
    // Comes first because the groups are children of Panel1 and the foot row is built on
    // Pan_Unten.
    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Panel1, Pan_Unten, true, "Panel1");

    // Makes a button, stores it in the given member and binds a member function to its click. The
    // inner lambda copies the handler, as it is called long after this helper has gone.
    auto button = [this](QWidget* parent, BitBtn*& b, const char* name, QRect r, const char* caption,
                         void (ContinuedFractionWindow::*handler)(QObject*)) {
        b = Make<BitBtn>(parent, name, r, QString::fromLatin1(caption));
        b->OnClick = [this, handler](QObject* s) { (this->*handler)(s); };
    };
    // The area is painted white at once, so an unused picture looks the same as one emptied by
    // ClearPicture.
    auto picture = [](QWidget* parent, const char* name, QRect r) {
        Image* image = Make<Image>(parent, name, r);
        image->Canvas().Brush.SetColor(clWhite);
        image->Canvas().FillRect(0, 0, r.width(), r.height());
        return image;
    };

    GroupBox1 = Make<GroupBox>(Panel1, "GroupBox1", {8, 8, 624, 160},
                               QStringLiteral("Period -> Fraction / Decimal number -> Fraction"));
    Label1 = Make<Label>(GroupBox1, "Label1", {12, 28, 116, 16}, QStringLiteral("Non-periodic part:"));
    Ed_Vorne = Make<MaskEdit>(GroupBox1, "Ed_Vorne", {130, 24, 96, 22});
    Label2 = Make<Label>(GroupBox1, "Label2", {236, 28, 84, 16}, QStringLiteral("Periodic part:"));
    Ed_Periode = Make<Edit>(GroupBox1, "Ed_Periode", {320, 24, 60, 22});
    // A period longer than 8 digits would be refused in any case. Together with the decimals of
    // the leading part the limit can still be exceeded, which PeriodToFraction checks.
    Ed_Periode->SetMaxLength(8);
    button(GroupBox1, Btn_Per_Bruch, "Btn_Per_Bruch", {388, 22, 228, 26}, "&Period -> Fraction", &ContinuedFractionWindow::Button1Click);
    Label3 = Make<Label>(GroupBox1, "Label3", {12, 62, 116, 16}, QStringLiteral("Decimal number:"));
    Ed_DezBruch = Make<Edit>(GroupBox1, "Ed_DezBruch", {130, 58, 96, 22});
    button(GroupBox1, BitBtn2, "BitBtn2", {388, 56, 228, 26}, "&Decimal number -> Fraction", &ContinuedFractionWindow::Button2Click);
    Label4 = Make<Label>(GroupBox1, "Label4", {12, 110, 116, 16}, QStringLiteral("Result:"));
    Image1 = picture(GroupBox1, "Image1", {130, 96, 417, 49});

    GroupBox2 = Make<GroupBox>(Panel1, "GroupBox2", {8, 176, 624, 140}, QStringLiteral("&Number-> Continued fraction"));
    RadioButton1 = Make<RadioButton>(GroupBox2, "RadioButton1", {12, 26, 124, 20}, QStringLiteral("Decimal number"));
    Ed_Dezi = Make<Edit>(GroupBox2, "Ed_Dezi", {140, 24, 110, 22});
    RadioButton2 = Make<RadioButton>(GroupBox2, "RadioButton2", {12, 66, 124, 20}, QStringLiteral("Fraction"));
    // The window starts with the fraction as its source. Entering one of the number fields changes
    // the choice through Ed_ZaehlerClick.
    RadioButton2->SetChecked(true);
    Ed_Zaehler = Make<MaskEdit>(GroupBox2, "Ed_Zaehler", {140, 52, 64, 22});
    // A thin black strip between the two fields serves as the fraction bar.
    ImageBar = Make<Image>(GroupBox2, "ImageBar", {140, 76, 64, 4});
    ImageBar->Canvas().Brush.SetColor(clBlack);
    ImageBar->Canvas().FillRect(0, 1, 64, 3);
    Ed_Nenner = Make<MaskEdit>(GroupBox2, "Ed_Nenner", {140, 82, 64, 22});
    Lbl_Dezi = Make<Label>(GroupBox2, "Lbl_Dezi", {214, 70, 220, 16});
    // Stays hidden until Button3Click has a valid fraction whose decimal value it can show.
    Lbl_Dezi->SetVisible(false);
    button(GroupBox2, BitBtn3, "BitBtn3", {388, 22, 228, 26}, "&Number-> Continued fraction", &ContinuedFractionWindow::Button3Click);
    Label5 = Make<Label>(GroupBox2, "Label5", {12, 112, 124, 16}, QStringLiteral("Continued fraction:"));
    Edit5 = Make<Edit>(GroupBox2, "Edit5", {140, 108, 472, 22});
    Edit5->SetReadOnly(true);
    // The list mixes Edit and MaskEdit, so it is held as QWidget pointers. The cast back is valid
    // because MaskEdit derives from Edit; another kind of widget must not be added here. Click and
    // entry share a handler, so the radio button follows the field whether it is reached by mouse
    // or keyboard.
    for (QWidget* e : std::initializer_list<QWidget*>{Ed_Zaehler, Ed_Nenner, Ed_Dezi}) {
        auto* edit = static_cast<Edit*>(e);
        edit->OnClick = [this](QObject* s) { Ed_ZaehlerClick(s); };
        edit->OnEnter = [this](QObject* s) { Ed_ZaehlerClick(s); };
    }
    Ed_Zaehler->OnKeyDown = [this](QObject*, std::uint16_t& key, ShiftState) {
        if (key != 13) return;
        // Marks the Enter key as used up, so that it is not processed further after the focus has
        // moved.
        key = 0;
        Ed_Nenner->SetFocus();   // the next control in tab order
    };

    GroupBox3 = Make<GroupBox>(Panel1, "GroupBox3", {8, 324, 624, 128},
                               QStringLiteral("&Continued fraction ->Decimal number"));
    Label6 = Make<Label>(GroupBox3, "Label6", {12, 28, 124, 16}, QStringLiteral("Continued fraction:"));
    Edit4 = Make<Edit>(GroupBox3, "Edit4", {140, 24, 236, 22});
    Label7 = Make<Label>(GroupBox3, "Label7", {140, 48, 236, 16}, QStringLiteral("(separate values with semicolons)"));
    button(GroupBox3, BitBtn4, "BitBtn4", {388, 22, 228, 26}, "&Continued fraction ->Decimal number",
           &ContinuedFractionWindow::Button4Click);
    Label8 = Make<Label>(GroupBox3, "Label8", {12, 86, 124, 16}, QStringLiteral("Decimal number:"));
    Image2 = picture(GroupBox3, "Image2", {140, 70, 417, 49});

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image3",
                                            .Close = CloseClick::UnlessModal,
                                            .CloseCaption = u"&Close"});
    Btn_Fertig = foot.Close;
    Image3 = foot.Help;
}

void ContinuedFractionWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4")});
    // Just the numerator and denominator get a mask here. The other fields hold free text, which
    // the conversions check when a button is pressed.
    SetEditMasks({Ed_Zaehler, Ed_Nenner}, QString::fromUtf16(kFractionMask));
}

void ContinuedFractionWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    // The global pointer is cleared only if it refers to this window, so closing another instance
    // does not lose the registered one.
    if (gContinuedFractionWindow == this) gContinuedFractionWindow = nullptr;
}

// Measures in bold because Draw writes in bold. With the narrower normal face, the signs and bars
// placed from these widths would no longer line up with the texts. Image1 supplies the font for
// both pictures.
int ContinuedFractionWindow::PictureTextWidth(const QString& text) const {
    QFont font = Image1->font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(text);
}

// Empties the stored picture and the painted area together, so that the two cannot disagree.
void ContinuedFractionWindow::ClearPicture(Image* image, FractionPicture& picture) {
    picture = {};
    Canvas& canvas = image->Canvas();
    canvas.Brush.SetColor(clWhite);
    canvas.FillRect(0, 0, image->width(), image->height());
}

// Paints a picture and keeps a copy of it in target. The two pictures must be different objects,
// since target is emptied before it is assigned.
void ContinuedFractionWindow::Draw(Image* image, FractionPicture& target, const FractionPicture& picture) {
    ClearPicture(image, target);
    target = picture;
    Canvas& canvas = image->Canvas();
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clBlack;
    QFont font = image->font();
    canvas.Font.Name = font.family();
    canvas.Font.Style = fsBold;
    // The texts are written without a background of their own, so they do not paint over what is
    // beside them.
    canvas.Brush.SetStyle(BrushStyle::Clear);
    for (const PictureText& t : picture.Texts) canvas.TextOut(t.X, t.Y, t.Text);
    for (const PictureBar& b : picture.Bars) {
        canvas.MoveTo(b.X1, b.Y);
        canvas.LineTo(b.X2, b.Y);
    }
    canvas.Brush.SetColor(clWhite);
}

void ContinuedFractionWindow::Button1Click(QObject*) {
    // The old result goes first, so a refused input leaves an empty picture and not a result that
    // belongs to other numbers.
    ClearPicture(Image1, resultPicture_);
    const DecimalFraction f = PeriodToFraction(Ed_Vorne->Text(), Ed_Periode->Text());
    if (f.Refusal != FractionRefusal::None) {
        ShowRefusal(f.Refusal);
        return;
    }
    // Set after the refusal has been dealt with, so the early return cannot leave the hourglass
    // on.
    SetScreenCursor(CursorShape::HourGlass);
    const QString leading = Ed_Vorne->Text().trimmed(), period = Ed_Periode->Text().trimmed();
    const auto width = [this](const QString& s) { return PictureTextWidth(s); };
    // The two parts are joined for display, so "0,15" and "557" appear as 0,15557. The numbers
    // were already worked out from the separate parts, and the joined text is not parsed again.
    FractionPicture picture = MixedFractionPicture(leading + period, f, width);
    // the bar over the period
    picture.Bars.push_back({8, width(leading), width(leading) + width(period)});
    Draw(Image1, resultPicture_, picture);
    SetScreenCursor(CursorShape::Default);
}

void ContinuedFractionWindow::Button2Click(QObject*) {
    ClearPicture(Image1, resultPicture_);
    const DecimalFraction f = DecimalToFraction(Ed_DezBruch->Text());
    if (f.Refusal != FractionRefusal::None) {
        ShowRefusal(f.Refusal);
        return;
    }
    SetScreenCursor(CursorShape::HourGlass);
    // Same path as for a periodic number but without a period bar. The typed text is trimmed, so
    // that stray blanks do not shift the picture to the right.
    Draw(Image1, resultPicture_,
         MixedFractionPicture(Ed_DezBruch->Text().trimmed(), f, [this](const QString& s) { return PictureTextWidth(s); }));
    SetScreenCursor(CursorShape::Default);
}

// Both sources lead to one number x, which is then split into terms. The checked radio button
// decides which fields are read; the content of the others is ignored.
void ContinuedFractionWindow::Button3Click(QObject*) {
    long double x = 0;
    if (RadioButton1->Checked()) {
        if (!TryStrToFloat(Ed_Dezi->Text().trimmed(), x)) {
            // The old terms are removed before the message appears, so they do not stand beside an
            // input they do not belong to. The typed decimal number stays for correction.
            Edit5->Clear();
            ShowCatalogueMessage(kMessageIncorrect, {}, MsgDlgType::Error);
            return;
        }
    } else {
        // The mask can leave blanks between or after the digits, and these would make the integer
        // parsing fail.
        const QString n = StripBlanks(Ed_Zaehler->Text()), d = StripBlanks(Ed_Nenner->Text());
        std::int32_t numerator = 0, denominator = 0;
        // The denominator is tested last, after it has been parsed, and keeps the division below
        // from dividing by zero.
        if (n.isEmpty() || d.isEmpty() || !TryStrToInt(n, numerator) || !TryStrToInt(d, denominator) ||
            denominator == 0) {
            // A bad fraction clears both fields and the decimal value as well, unlike a bad
            // decimal number, whose text is kept.
            Lbl_Dezi->SetCaption(QString());
            Ed_Zaehler->SetText(QString());
            Ed_Nenner->SetText(QString());
            Edit5->Clear();
            ShowCatalogueMessage(kMessageIncorrect, {}, MsgDlgType::Error);
            return;
        }
        // Both numbers are widened before dividing, as an integer division would drop the decimal
        // places. 557/177 shows as 3.1468926554, with the 10 decimals asked for.
        x = static_cast<long double>(numerator) / static_cast<long double>(denominator);
        Lbl_Dezi->SetCaption(QStringLiteral(" = ") + FloatToStrF(x, ffFixed, 12, 10));
        Lbl_Dezi->SetVisible(true);
    }
    bool refused = false;
    const std::vector<std::int64_t> terms = ContinuedFractionTerms(x, refused);
    // Reached by a decimal number of 1e18 or more in size. A fraction of two 32-bit integers
    // cannot become that large.
    if (refused) {
        Edit5->Clear();
        ShowCatalogueMessage(kMessageIncorrect, {}, MsgDlgType::Error);
        return;
    }
    Edit5->SetText(JoinTerms(terms));
}

void ContinuedFractionWindow::Button4Click(QObject*) {
    ClearPicture(Image2, decimalPicture_);
    const ContinuedFractionValue value = EvaluateContinuedFraction(Edit4->Text());
    // An empty field ends here without a message, but the earlier picture has already been
    // removed.
    if (value.Empty) return;
    if (value.Refusal != FractionRefusal::None) {
        ShowRefusal(value.Refusal);
        return;
    }
    Draw(Image2, decimalPicture_, ValueFractionPicture(value, [this](const QString& s) { return PictureTextWidth(s); }));
}

// Selects the text, so that typing replaces it, and checks the radio button of the field's group.
// Ed_Dezi stands for the decimal number; the numerator and the denominator both stand for the
// fraction.
void ContinuedFractionWindow::Ed_ZaehlerClick(QObject* Sender) {
    SelectAllMaskEdit(Sender);
    if (Sender == Ed_Dezi) RadioButton1->SetChecked(true);
    else RadioButton2->SetChecked(true);
}

// Gives each example an empty window to start from, so no result of an earlier one stays beside
// the new one. The radio buttons are not touched, so an example for the second group has to set
// its own.
void ContinuedFractionWindow::StartExample() {
    ClearPicture(Image1, resultPicture_);
    ClearPicture(Image2, decimalPicture_);
    // The list needs one element type, hence the casts from MaskEdit to Edit.
    for (Edit* e : {static_cast<Edit*>(Ed_Vorne), Ed_DezBruch, Ed_Periode, static_cast<Edit*>(Ed_Zaehler),
                    static_cast<Edit*>(Ed_Nenner), Ed_Dezi, Edit5, Edit4})
        e->SetText(QString());
    Lbl_Dezi->SetCaption(QString());
}

void ContinuedFractionWindow::Beispiell11Click(QObject*) {
    StartExample();
    Ed_Vorne->SetText(ExampleNumber("0.15"));
    Ed_Periode->SetText(QStringLiteral("557"));
    // Calls the handler directly, so the example takes the same path as a click, with the same
    // checks.
    Button1Click(Btn_Per_Bruch);
    // Puts the focus on the panel and not in a field. Entering one of the number fields would
    // select its text and could change the radio button.
    Panel1->setFocus(Qt::OtherFocusReason);
}

// Shows 2,2415 as 2 2415/10000 and, reduced by 5, as 2 483/2000.
void ContinuedFractionWindow::Beispiel21Click(QObject*) {
    StartExample();
    Ed_DezBruch->SetText(ExampleNumber("2.2415"));
    Button2Click(BitBtn2);
    Panel1->setFocus(Qt::OtherFocusReason);
}

void ContinuedFractionWindow::BeispielMultiplikation1Click(QObject*) {
    StartExample();
    // Has to come before Button3Click, which would otherwise read the decimal field that
    // StartExample has just emptied. The result is 3;6;1;4;5.
    RadioButton2->SetChecked(true);
    Ed_Zaehler->SetText(QStringLiteral("557"));
    Ed_Nenner->SetText(QStringLiteral("177"));
    Button3Click(BitBtn3);
    Panel1->setFocus(Qt::OtherFocusReason);
}

// The same number as in the decimal example, now split into terms: 2,2415 is 4483/2000 and gives
// 2;4;7;9;1;2;2. The decimal source must be chosen before the handler runs.
void ContinuedFractionWindow::BeispielDivision1Click(QObject*) {
    StartExample();
    RadioButton1->SetChecked(true);
    Ed_Dezi->SetText(ExampleNumber("2.2415"));
    Button3Click(BitBtn3);
    Panel1->setFocus(Qt::OtherFocusReason);
}

// The terms 1;2;3;4;5 give 225/157, shown with the decimal value 1,43312102. No radio button is
// needed, because Button4Click reads just Edit4.
void ContinuedFractionWindow::BeispielKettenbruchDezaimalzahl1Click(QObject*) {
    StartExample();
    Edit4->SetText(QStringLiteral("1;2;3;4;5"));
    Button4Click(BitBtn4);
    Panel1->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
