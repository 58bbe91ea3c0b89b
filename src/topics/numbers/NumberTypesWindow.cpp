// "Conversion of number types" window: the five fields with their radio
// buttons, the examples and the results report.
#include "topics/numbers/NumberTypesWindow.h"

#include <QFont>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 520;
constexpr int kClientHeight = 300;
constexpr int kBottomHeight = 48;
// Catalogue number of the message that takes InvalidDigitsOf as its argument.
constexpr int kMessageNoSuchNumber = 114;

constexpr PrintCommand kPrint84[] = {
    {"Drucken1", u"Print preview", ReportForm::Results, kReportNumberTypes, 1},
};

constexpr TopicFrameValues kValues84{
    .Unit = 84,
    .Caption = u"Conversion of number types",
    .StatusText = u" Conversion of number types",
    .StatusWritten = StatusMoment::FormPaint,
    .HelpContext = 7700,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"Groupbox1 Groupbox2",
    .Print = kPrint84,
};

struct FieldRow {
    const char* Button;
    const char16_t* Caption;
    const char* Edit;
    // The binary field takes every value of the range (31 digits), the
    // Roman field every numeral up to 20000 (20 letters); letters typed in
    // the hexadecimal and Roman fields become capitals.
    const char16_t* Mask;
};

// The row index is the NumberType value. The pointer arrays in the constructor, Field and
// KindButton use the same order, so a new notation has to be added at the same place in all of
// them.
constexpr FieldRow kRows[kNumberTypeCount] = {
    {"Rb_Dezi", u"Decimal", "Ed_Dezi", u"99999999999;1; "},
    {"Rb_Hex", u"Hexadecimal", "Ed_Hex", u">aaaaaaaaaaaaa;1; "},
    {"Rb_Bin", u"Binary", "Ed_Bin", u"9999999999999999999999999999999;1; "},
    {"Rb_Okt", u"Octal", "Ed_Okt", u"99999999999;1; "},
    {"Rb_Roem", u"Roman number", "Ed_Roem", u">aaaaaaaaaaaaaaaaaaaa;1; "},
};

}  // namespace

// Builds the menu, the two panels, the five rows and the foot row in this order, since each
// control needs its parent first. The handlers capture this or a control of the window.
NumberTypesWindow::NumberTypesWindow(QWidget* parent) : TopicFrame(parent, kValues84) {
    setObjectName(QStringLiteral("Form84"));
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiel11 = Make<MenuItem>(Beispiele1, "Beispiel11", {}, QStringLiteral("Example &1"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2"));
    };
    // AddMenus creates the example items during this call. Their pointers are null before it, so
    // the click handlers can be bound only afterwards.
    BuildFrameMenu(menu);
    Beispiel11->OnClick = [this](QObject*) { RunExample(NumberType::Decimal, u"1236"); };
    Beispiel21->OnClick = [this](QObject*) { RunExample(NumberType::Hexadecimal, u"1EF"); };

    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, kClientWidth - 16, 220}, QStringLiteral("Number types"));
    // Addresses of the members, so that one loop can create the controls and store them in the
    // named fields.
    RadioButton** buttons[kNumberTypeCount] = {&Rb_Dezi, &Rb_Hex, &Rb_Bin, &Rb_Okt, &Rb_Roem};
    MaskEdit** edits[kNumberTypeCount] = {&Ed_Dezi, &Ed_Hex, &Ed_Bin, &Ed_Okt, &Ed_Roem};
    for (int k = 0; k < kNumberTypeCount; ++k) {
        const FieldRow& row = kRows[k];
        *buttons[k] = Make<RadioButton>(GroupBox1, row.Button, {16, 28 + 38 * k, 130, 22}, QString::fromUtf16(row.Caption));
        // Rows are 38 pixels apart: the last one starts at 28 + 38 * 4 = 180 and its edit ends at
        // 204, inside the group's height of 220.
        MaskEdit* edit = *edits[k] = Make<MaskEdit>(GroupBox1, row.Edit, {156, 28 + 38 * k, 320, 24});
        edit->SetEditMask(QString::fromUtf16(row.Mask));
        QFont f = edit->font();
        f.setBold(true);
        edit->setFont(f);
        // A local copy of the pointer for the lambda below, because the array it comes from ends
        // with the constructor.
        RadioButton* button = *buttons[k];
        // Entering a field marks it as the source, so the number typed last is the one that gets
        // converted without a click on its radio button.
        edit->OnEnter = [button](QObject*) { button->SetChecked(true); };
        edit->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
    }
    // Gives the first calculation a source before any field has been entered.
    Rb_Dezi->SetChecked(true);

    // No Clear handler is passed, so the row holds just the calculate and close buttons.
    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image2",
                                            .Calculate = [this](QObject* s) { Btn_BerechnenClick(s); }});
    Btn_Berechnen = foot.Calculate;
    Btn_Fertig = foot.Close;
    Image2 = foot.Help;
}

void NumberTypesWindow::FormClose(CloseAction& action) {
    TopicFrame::FormClose(action);
    // The global is cleared only when it points to this window; another instance registered there
    // stays reachable.
    if (gNumberTypesWindow == this) gNumberTypesWindow = nullptr;
}

MaskEdit* NumberTypesWindow::Field(NumberType type) const {
    MaskEdit* const edits[kNumberTypeCount] = {Ed_Dezi, Ed_Hex, Ed_Bin, Ed_Okt, Ed_Roem};
    return edits[static_cast<int>(type)];
}

RadioButton* NumberTypesWindow::KindButton(NumberType type) const {
    RadioButton* const buttons[kNumberTypeCount] = {Rb_Dezi, Rb_Hex, Rb_Bin, Rb_Okt, Rb_Roem};
    return buttons[static_cast<int>(type)];
}

// Takes the same path as a user's input. The radio button has to be set before the calculation,
// which reads the source from it. The first example, 1236, is 4D4 in hexadecimal, 2324 in octal
// and MCCXXXVI in Roman notation.
void NumberTypesWindow::RunExample(NumberType type, const char16_t* text) {
    KindButton(type)->SetChecked(true);
    Field(type)->SetText(QString::fromUtf16(text));
    Btn_BerechnenClick(nullptr);
    FocusTopPanel();
}

void NumberTypesWindow::Btn_BerechnenClick(QObject*) {
    // Stays in force if no radio button is checked.
    NumberType source = NumberType::Decimal;
    std::array<QString, kNumberTypeCount> texts;
    for (int k = 0; k < kNumberTypeCount; ++k) {
        const auto type = static_cast<NumberType>(k);
        if (KindButton(type)->Checked()) source = type;
        // ConvertNumberType expects trimmed texts; the trimmed copies also serve below to find out
        // which fields have changed.
        texts[static_cast<std::size_t>(k)] = Trim(Field(type)->Text());
    }
    const NumberTypeConversion out = ConvertNumberType(source, texts);
    for (int k = 0; k < kNumberTypeCount; ++k) {
        const auto type = static_cast<NumberType>(k);
        const QString& text = out.Fields[static_cast<std::size_t>(k)];
        // Unchanged fields are left alone. An empty result is written even when it equals the
        // trimmed text, because the edit itself may still hold blanks that Trim removed from the
        // copy.
        if (text != texts[static_cast<std::size_t>(k)] || text.isEmpty()) Field(type)->SetText(text);
    }
    // Comes after the fields are written, so the cleared ones are already set when the message
    // appears.
    if (!out.InvalidDigitsOf.isEmpty())
        ShowCatalogueMessage(kMessageNoSuchNumber, {out.InvalidDigitsOf}, MsgDlgType::Error);
}

}  // namespace kv
