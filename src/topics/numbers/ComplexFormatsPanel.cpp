/*
 * Builds the side panel, keeps its input fields in step with the chosen conversion and hands the
 * figure its settings. The constructor creates the controls, and FormCreate adds the masks and a
 * first number. The radio buttons, check boxes and Calculate button share one handler,
 * RadioButton1Click, which adjusts fields and labels and then tells the graph window to redraw.
 * Settings turns the current state into values for the figure, or into nothing while a field
 * cannot be read as a number.
 */
#include "topics/numbers/ComplexFormatsPanel.h"

#include "core/forms/NumberFields.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {
const QString kModulusMask = QStringLiteral("999,999;1; ");
const QString kSignedMask = QStringLiteral("#999,999;1; ");
}  // namespace

ComplexFormatsPanel::ComplexFormatsPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form303", QStringLiteral("Display formats of complex numbers"), 230, 262,
                     Escape::EndsTopic) {
    ClearOnClose(gComplexFormatsPanel);
    struct Choice {
        RadioButton** button;
        const char* name;
        const char16_t* caption;
    };
    // The entries hold the addresses of the member pointers, which the loop below fills, so the
    // buttons exist before RadioButton1 is checked. Their order has to match ComplexConversion,
    // since Conversion works from the position.
    const Choice choices[] = {
        {&RadioButton1, "RadioButton1", u"Polar - Cartesian"},
        {&RadioButton2, "RadioButton2", u"Exponential - Cartesian"},
        {&RadioButton3, "RadioButton3", u"Cartesian - Polar"},
        {&RadioButton4, "RadioButton4", u"Exponential - Polar"},
        {&RadioButton5, "RadioButton5", u"Polar - Exponential"},
        {&RadioButton6, "RadioButton6", u"Cartesian - Exponential"},
    };
    int top = 8;
    for (const Choice& c : choices) {
        *c.button = Make<RadioButton>(Panel1, c.name, {14, top, 200, 18}, QString::fromUtf16(c.caption));
        top += 20;
    }
    RadioButton1->SetChecked(true);
    Label1 = Make<Label>(Panel1, "Label1", {14, top + 6, 30, 16}, QStringLiteral("r ="));
    Ed_1 = Make<MaskEdit>(Panel1, "Ed_1", {48, top + 2, 110, 22});
    Label2 = Make<Label>(Panel1, "Label2", {14, top + 32, 30, 16}, SymbolToUnicode(QStringLiteral("j")) + QStringLiteral(" ="));
    Ed_2 = Make<MaskEdit>(Panel1, "Ed_2", {48, top + 28, 110, 22});
    Label3 = Make<Label>(Panel1, "Label3", {162, top + 32, 20, 16}, QStringLiteral("°"));
    top += 58;
    Chb_Kreis = Make<CheckBox>(Panel1, "Chb_Kreis", {14, top, 200, 18}, QStringLiteral("Show circle"));
    Chb_Kreis->SetChecked(true);
    Chb_Hilfslinien = Make<CheckBox>(Panel1, "Chb_Hilfslinien", {14, top + 20, 200, 18},
                                     QStringLiteral("Show auxiliary lines"));
    Chb_Pfeil = Make<CheckBox>(Panel1, "Chb_Pfeil", {14, top + 40, 200, 18}, QStringLiteral("Show rotational direction"));
    SpeedButton2 = Make<SpeedButton>(Panel1, "SpeedButton2", {14, top + 66, 96, 25}, QStringLiteral("&Calculate"));
    MakeHideButton({120, top + 66, 96, 25});

    // Bound after the start states are set, so no handler runs while the panel is being built.
    for (RadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        b->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    for (CheckBox* b : {Chb_Kreis, Chb_Hilfslinien, Chb_Pfeil}) b->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    for (MaskEdit* e : Edits()) {
        e->OnClick = [this](QObject* s) { Ed_1Click(s); };
        e->OnExit = [this](QObject* s) { Ed_1Exit(s); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_1KeyDown(s, key, shift); };
    }
}

// The start values suit RadioButton1, checked in the constructor: modulus 5 at 145 degrees. The
// first mask has no place for a sign, the second has one for a negative angle.
void ComplexFormatsPanel::FormCreate() {
    SetEditMasks({Ed_1}, kModulusMask);
    SetEditMasks({Ed_2}, kSignedMask);
    Ed_1->SetText(QStringLiteral("5"));
    Ed_2->SetText(QStringLiteral("145"));
    AlignMaskEditNumbers(Edits());
}

ComplexConversion ComplexFormatsPanel::Conversion() const {
    const RadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
    // The enum starts at 1 and the array at 0. RadioButton3 is found at k = 2 and gives 3,
    // CartesianToPolar.
    for (int k = 0; k < 6; ++k)
        if (buttons[k]->Checked()) return static_cast<ComplexConversion>(k + 1);
    return ComplexConversion::PolarToCartesian;
}

std::optional<ComplexFormatsSettings> ComplexFormatsPanel::Settings() const {
    long double first = 0, second = 0;
    // Blanks are removed first because the masks fill unused places with them, which would spoil
    // the parsing.
    if (!TryStrToFloat(StripBlanks(Ed_1->Text()), first) || !TryStrToFloat(StripBlanks(Ed_2->Text()), second))
        return std::nullopt;
    return ComplexFormatsSettings{Conversion(), first, second, Chb_Kreis->Checked(), Chb_Hilfslinien->Checked(),
                                  Chb_Pfeil->Checked()};
}

void ComplexFormatsPanel::RadioButton1Click(QObject* Sender) {
    if (Panel1->isEnabled() && Panel1->isVisible()) Panel1->setFocus();
    // The check boxes and the Calculate button leave the typed number alone. A radio button
    // changes what the two fields mean, so the old values are dropped and have to be typed again.
    const bool keepsInput = Sender == SpeedButton2 || Sender == Chb_Hilfslinien || Sender == Chb_Pfeil ||
                            Sender == Chb_Kreis;
    if (!keepsInput)
        for (MaskEdit* e : Edits()) e->SetText(QString());
    // x and y may both be negative, so both fields take a sign and the degree label is hidden.
    // Otherwise the first field is a modulus, without a sign.
    if (TakesCartesian(Conversion())) {
        SetEditMasks(Edits(), kSignedMask);
        Label3->SetVisible(false);
        Label1->SetCaption(QStringLiteral("x ="));
        Label2->SetCaption(QStringLiteral("y ="));
    } else {
        SetEditMasks({Ed_1}, kModulusMask);
        SetEditMasks({Ed_2}, kSignedMask);
        Label3->SetVisible(true);
        Label1->SetCaption(QStringLiteral("r ="));
        Label2->SetCaption(SymbolToUnicode(QStringLiteral("j")) + QStringLiteral(" ="));
    }
    AlignMaskEditNumbers(Edits());
    // The graph window may be absent; the fields and labels are updated even then.
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

void ComplexFormatsPanel::Ed_1Click(QObject* Sender) { SelectAllMaskEdit(Sender); }

void ComplexFormatsPanel::Ed_1Exit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void ComplexFormatsPanel::Ed_1KeyDown(QObject* Sender, std::uint16_t& key, ShiftState) {
    // Enter (13) moves back and forth between the two fields; other keys pass through untouched.
    if (key != 13) return;
    if (Sender == Ed_2) Ed_1->setFocus();
    else Ed_2->setFocus();
}

}  // namespace kv
