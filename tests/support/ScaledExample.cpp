/*
 * Replays a calculation with scaled inputs and judges the new results against the old ones.
 * CheckScaledExample first records what the fields show, then clears the window, types the shifted
 * inputs and calculates, so it must start while the example is still on display. The tolerance for
 * each result comes from the decimals shown before and after, and the mask tells whether an empty
 * field is justified. The text helpers follow the current decimal separator, which must not change
 * during a run.
 */
#include "support/ScaledExample.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"

namespace kv::test {

namespace {

MaskEdit* FieldNamed(Form& window, const char* name) {
    auto* field = window.findChild<MaskEdit*>(QString::fromLatin1(name));
    if (!field) ADD_FAILURE() << "no number field named " << name;
    return field;
}

}  // namespace

// Counts the characters before the last '.' or ',' in the part of the mask ahead of its first ';'.
// For "9999.99;0;_" that part is "9999.99" and the result is 4.
int IntegerPlaces(const MaskEdit& field) {
    const QString mask = field.EditMask();
    if (mask.isEmpty()) return -1;
    const qsizetype end = mask.indexOf(u';');
    const QString body = end < 0 ? mask : mask.left(end);
    const qsizetype sep = std::max(body.lastIndexOf(u'.'), body.lastIndexOf(u','));
    return sep < 0 ? -1 : static_cast<int>(sep);
}

int ShownDecimals(const QString& shown) {
    const qsizetype sep = shown.indexOf(FormatSettings.DecimalSeparator);
    if (sep < 0) return 0;
    int n = 0;
    // Stops at the first character that is no digit, so blanks or a unit after the number do not
    // count: "12.50 m" has 2 decimals.
    for (qsizetype i = sep + 1; i < shown.size() && shown.at(i).isDigit(); ++i) ++n;
    return n;
}

std::optional<long double> ShownNumber(const MaskEdit& field) {
    QString text = field.Text();
    text.remove(u' ');
    // An empty masked field can still show its separator, so a text without a digit counts as no
    // number.
    if (text.isEmpty() || !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) return {};
    // A number whose decimals were left blank, such as "12.", is read as 12.
    if (text.endsWith(FormatSettings.DecimalSeparator)) text.chop(1);
    long double value = 0;
    if (!TryStrToFloat(text, value)) return {};
    return value;
}

// Moves digits between two strings instead of multiplying, so nothing is rounded. "12.5" by 3 pads
// the fraction to "500" and gives "12500"; by -3 the whole part becomes "0012", its last three
// digits go in front of the fraction, and the result is "0.0125".
QString ShiftedNumberText(const QString& text, int digits) {
    QString t = text;
    t.remove(u' ');
    const QChar sep = FormatSettings.DecimalSeparator;
    QString sign;
    if (t.startsWith(u'-') || t.startsWith(u'+')) sign = t.left(1), t.remove(0, 1);
    qsizetype at = t.indexOf(sep);
    QString whole = at < 0 ? t : t.left(at);
    QString fraction = at < 0 ? QString() : t.mid(at + 1);
    if (digits > 0) {
        fraction = fraction.leftJustified(std::max<qsizetype>(fraction.size(), digits), u'0');
        whole += fraction.left(digits);
        fraction = fraction.mid(digits);
    } else if (digits < 0) {
        // One place more than is moved, so a digit is left in front of the separator after the
        // chop.
        whole = whole.rightJustified(std::max<qsizetype>(whole.size(), -digits + 1), u'0');
        fraction = whole.right(-digits) + fraction;
        whole.chop(-digits);
    }
    while (whole.size() > 1 && whole.at(0) == u'0') whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    while (fraction.endsWith(u'0')) fraction.chop(1);
    return sign + whole + (fraction.isEmpty() ? QString() : sep + fraction);
}

void TypeInto(Form& window, const char* name, const QString& text) {
    MaskEdit* field = FieldNamed(window, name);
    if (!field) return;
    field->setFocus();
    // The enter and exit handlers are called directly, so they run without relying on focus events
    // reaching the window.
    if (field->OnEnter) field->OnEnter(field);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // The click put the cursor in the middle of the field; the keys have to start at the first
    // place of the mask.
    field->setCursorPosition(0);
    QTest::keyClicks(field, text);
    if (field->OnExit) field->OnExit(field);
}

void CheckScaledExample(Form& window, const ScaledExample& example, int exponent) {
    SCOPED_TRACE(QStringLiteral("%1, inputs scaled by 1E%2").arg(window.objectName()).arg(exponent).toStdString());
    // What the example shows: the inputs as the user typed them and the
    // results with the decimals of their fields.
    std::vector<QString> inputs;
    // Read before anything is cleared or typed, because those steps overwrite the fields.
    for (const ScaledField& f : example.Inputs) {
        MaskEdit* field = FieldNamed(window, f.Name);
        inputs.push_back(field ? field->Text() : QString());
    }
    struct Before {
        std::optional<long double> value;
        int decimals = 0;
        int places = -1;   // before the separator of the field's mask
    };
    std::vector<Before> before;
    for (const ScaledField& f : example.Results) {
        MaskEdit* field = FieldNamed(window, f.Name);
        before.push_back(field ? Before{ShownNumber(*field), ShownDecimals(field->Text()), IntegerPlaces(*field)} : Before{});
        if (!before.back().value) ADD_FAILURE() << f.Name << " shows no number in the example";
    }

    // From here to the end of the check, boxes with just an OK button are confirmed and recorded;
    // a question fails the test.
    MessageBoxScript boxes;
    if (*example.Clear) Click(window, example.Clear);
    for (std::size_t k = 0; k < example.Inputs.size(); ++k) {
        // With exponent 3 a length (power 1) moves by 3 places, an area (power 2) by 6 and an
        // angle (power 0) stays as it is.
        const QString typed = ShiftedNumberText(inputs[k], exponent * example.Inputs[k].Power);
        TypeInto(window, example.Inputs[k].Name, typed);
        MaskEdit* field = FieldNamed(window, example.Inputs[k].Name);
        const std::optional<long double> shown = field ? ShownNumber(*field) : std::nullopt;
        long double wanted = 0;
        TryStrToFloat(typed, wanted);
        // The tolerance is relative above 1 and absolute below. A field that cuts off or rounds
        // the typed number fails here, before its results could mislead.
        EXPECT_TRUE(shown && std::fabs(*shown - wanted) <= 1e-9L * std::max(1.0L, std::fabs(wanted)))
            << example.Inputs[k].Name << " takes the typed " << typed.toStdString() << " as it is";
    }
    Click(window, example.Calculate);
    bool told = false;
    for (const MessageBoxRequest& box : boxes.Shown()) told = told || box.CatalogueIndex == 81;

    for (std::size_t k = 0; k < example.Results.size(); ++k) {
        const ScaledField& f = example.Results[k];
        MaskEdit* field = FieldNamed(window, f.Name);
        // A missing field or an example without a number was reported above; there is nothing to
        // compare with.
        if (!field || !before[k].value) continue;
        const long double scale = std::pow(10.0L, exponent * f.Power);
        const long double expected = *before[k].value * scale;
        // The example's value is known to half its last decimal; the field
        // rounds to its own decimals.
        const long double known = 0.5L * std::pow(10.0L, -before[k].decimals) * scale;
        const std::optional<long double> shown = ShownNumber(*field);
        const QString text = field->text();
        SCOPED_TRACE(std::string(f.Name) + " shows \"" + text.toStdString() + "\", its value is about " +
                     FloatToStr(expected).toStdString());
        // For example, 0.05 with two decimals and a scale of 0.001 is expected as 0.00005, which
        // is below half of the last decimal (0.005), so an empty field is accepted.
        if (!shown && std::fabs(expected) <= known + 0.5L * std::pow(10.0L, -before[k].decimals)) {
            // A zero at the field's decimals: some windows show none.
            continue;
        }
        if (!shown) {
            // Nothing shown: the number needs more places than the field has.
            const long double largest = std::pow(10.0L, std::max(0, before[k].places - (expected < 0 ? 1 : 0)));
            // With 6 places a positive number must reach 1000000 to be too large, a negative one
            // 100000, since the minus takes a place. Adding the uncertainty admits a value that
            // may lie just past the limit.
            EXPECT_TRUE(before[k].places >= 0 && std::fabs(expected) + known >= largest)
                << "the field is empty though its number fits";
            EXPECT_TRUE(told) << "an emptied field without message 81";
            EXPECT_TRUE(text.trimmed().isEmpty());
            continue;
        }
        // Both roundings may add up: 12.34 scaled by 10 is known to 0.05, and a field showing two
        // decimals adds 0.005, so the result may be off by 0.055. The last term allows for
        // floating-point error.
        const long double shownStep = 0.5L * std::pow(10.0L, -ShownDecimals(field->Text()));
        EXPECT_LE(std::fabs(*shown - expected), known + shownStep + 1e-12L * std::fabs(expected))
            << "the field shows another number";
        EXPECT_FALSE(text.contains(u'E') || text.contains(u'e')) << "an exponent in a number field";
        // No minus before a zero.
        if (*shown == 0) {
            EXPECT_FALSE(text.contains(u'-'));
        }
    }
}

}  // namespace kv::test
