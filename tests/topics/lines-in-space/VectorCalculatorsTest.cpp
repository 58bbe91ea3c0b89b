// The five vector calculators of Vector algebra, opened from the main menu:
// their examples and edge cases as the windows show them, inputs in steps of
// 0.1 whose zero results must read 0, bad input in every edit, Enter and Esc,
// and their sheets, on the report and in a PDF.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QApplication>
#include <QTest>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/messages/TopicStatus.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/ScalarProductWindow.h"
#include "topics/lines-in-space/ParallelepipedalProductWindow.h"
#include "topics/lines-in-space/VectorProductWindow.h"
#include "topics/lines-in-space/VectorProjectionWindow.h"
#include "topics/lines-in-space/TripleProductWindow.h"

namespace kv {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// One calculator window as the tests see it: how the menu opens it, what it is called and which
// controls carry its numbers. The order of Edits matters, since EnterAndEsc takes the first,
// second and last entry as the path of the Enter key.
struct Calculator {
    const char* Item;
    const char* Form;
    const char* Caption;
    const char* Status;   // nullptr: the window leaves the status bar alone
    std::vector<const char*> Edits;      // in tab order
    std::vector<const char*> Results;
    bool (*Exists)();   // the form variable is set
    int HelpContext;
};

// In Form18 the edits Ed_7 and Ed_8 hold the factors of the two vectors and come before their
// components in tab order. Form19 and Form83 take their third vector from Ed_9 to Ed_11. A window
// added here is covered by the loops over this table, but EnterWrapsAndEscCloses names its windows
// one by one.
const Calculator kCalculators[] = {
    {"M_Vektorprodukt", "Form38", "Vector product", " Vector product",
     {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6"}, {"Lbl_X", "Lbl_Y", "Lbl_Z", "Lbl_A", "Lbl_Winkel"}, [] { return gVectorProductWindow != nullptr; }, 6200},
    {"M_Skalarprodukt", "Form18", "Scalar product", " Scalar product",
     {"Ed_7", "Ed_1", "Ed_2", "Ed_3", "Ed_8", "Ed_4", "Ed_5", "Ed_6"},
     {"Lbl_Erg_Skalar", "Lbl_Erg_Laeng_Vek_1", "Lbl_Erg_Laeng_Vek_2", "Lbl_Erg_Winkel"}, [] { return gScalarProductWindow != nullptr; }, 6300},
    {"M_Spatprodukt", "Form19", "Parallelepipedal product", nullptr,
     {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6", "Ed_9", "Ed_10", "Ed_11"}, {"Lbl_Spat", "Lbl_Vol"}, [] { return gParallelepipedalProductWindow != nullptr; }, 6400},
    {"M_Projektion", "Form43", "Vector projection", " Vector projection",
     {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6"}, {"Lbl_X", "Lbl_Y", "Lbl_Z"}, [] { return gVectorProjectionWindow != nullptr; }, 6500},
    {"M_Dreifachprodukt", "Form83", "Triple product", " Triple product",
     {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6", "Ed_9", "Ed_10", "Ed_11"},
     {"Lbl_X_1", "Lbl_Y_1", "Lbl_Z_1", "Lbl_X_2", "Lbl_Y_2", "Lbl_Z_2"}, [] { return gTripleProductWindow != nullptr; }, 6600},
};

// Compares contents through QByteArray, because == on two const char pointers would compare
// addresses. An unknown name throws, which GoogleTest reports as a failure of the running test;
// the returned reference stays valid because the table is static.
const Calculator& Of(const char* form) {
    for (const Calculator& c : kCalculators)
        if (QByteArray(c.Form) == form) return c;
    throw std::logic_error(form);
}

// Fixture that opens a calculator from the main menu and works in it while it is modal. The
// helpers address controls by object name; Type and Fill enter numbers as a user would, with the
// focus in the edit, and ExpectCaptions reads the labels back together with their visibility.
class VectorCalculators : public test::TopicReportTest {
protected:
    // Opens the calculator `form` from its menu item, runs `steps` in it and closes it.
    void InCalculator(const char* form, const std::function<void(Form&)>& steps) {
        test::ModalScript modal;
        // Records that the callback ran. If the menu item opened nothing, the steps and their
        // checks would be skipped, and the test would pass without having tested anything.
        bool opened = false;
        modal.Expect(QString::fromLatin1(form), [&](Form& f) {
            opened = true;
            // The window is activated and its events are handled before the steps start, since
            // part of its set-up, such as the status text, happens on activation.
            f.activateWindow();
            QApplication::processEvents();
            steps(f);
            // The window must be closed for the modal call to return; the check leaves alone one
            // that the steps have closed themselves.
            if (f.isVisible()) f.Close();
        });
        // Blocks until the window has closed, so the steps have finished and their captured locals
        // are still alive.
        test::Trigger(*gMainWindow, Of(form).Item);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(opened) << form;
    }
    // The edit's text as the mask takes it, as when it is typed.
    static MaskEdit* Edit(Form& f, const char* name) {
        // The cast yields null if the control is of another type. A throw is used here because the
        // function returns a value, where ASSERT macros cannot be used.
        auto* edit = qobject_cast<MaskEdit*>(test::FindControl(f, name));
        if (!edit) throw std::logic_error(name);
        return edit;
    }
    // A text put into an edit that has the focus; clicking a button then
    // leaves the edit, which aligns its number.
    static void Type(Form& f, const char* name, const QString& text) {
        MaskEdit* edit = Edit(f, name);
        // The focus has to be set before the text: taking it away later is what makes the edit
        // align its number, and that happens only to an edit that had it.
        edit->setFocus();
        edit->SetText(text);
    }
    static void Fill(Form& f, const Texts& edits) {
        // Going on to the next edit takes the focus from the one before, so all but the last are
        // aligned here and the last one when the button is clicked.
        for (const auto& [name, text] : edits) Type(f, name, QString::fromUtf8(text));
    }
    static void ExpectCaptions(Form& f, const Texts& expected) {
        for (const auto& [name, text] : expected) {
            EXPECT_EQ(test::Caption(f, name).toStdString(), text) << name;
            // A label with a text must also be shown, because the result labels start out hidden.
            // isVisibleTo asks relative to the form, so the answer does not depend on whether the
            // form itself is on the screen.
            if (*text) {
                EXPECT_TRUE(test::FindControl(f, name)->isVisibleTo(&f)) << name;
            }
        }
    }
};

// Checks the state before any calculation. The results are hidden and still carry their own object
// names as captions, so a label that became visible too early would show something like "Lbl_X".
TEST_F(VectorCalculators, OpenFromTheMenuWithEveryInputAtZero) {
    for (const Calculator& c : kCalculators) {
        SCOPED_TRACE(c.Form);
        ASSERT_TRUE(gMainWindow->Item(c.Item)->Enabled());
        QStringList texts;
        // The handler is installed before the window opens, since the text is written on
        // activation, and the previous one is put back in each round because this one refers to
        // the local list.
        const TopicStatusHandler previous = SetTopicStatusHandler([&texts](const QString& t) { texts << t; });
        InCalculator(c.Form, [&](Form& f) {
            EXPECT_EQ(f.Caption().toStdString(), c.Caption);
            EXPECT_EQ(static_cast<TopicFrame&>(f).CurrentHelpContext(), c.HelpContext);
            for (const char* item : {"Beenden1", "Beispiell11", "Beispiel21", "Ausdrucken1",
                                     "InZwischenablagekopieren1", "Fensterausdrucken1", "Hilfe1"}) {
                auto* menuItem = f.findChild<MenuItem*>(QString::fromLatin1(item));
                ASSERT_NE(menuItem, nullptr) << item;
                EXPECT_TRUE(menuItem->Enabled()) << item;
            }
            // The status text, written on activation (not by the parallelepipedal product).
            EXPECT_EQ(texts.join(u'|').toStdString(), c.Status ? c.Status : "");
            for (const char* edit : c.Edits) {
                // The two factors start at 1 so that a vector counts unchanged until the user
                // types a factor; the components start at 0. The blanks belong to the mask, which
                // pads the number to eleven characters.
                const QString expected =
                    QByteArray(c.Form) == "Form18" && (QByteArray(edit) == "Ed_7" || QByteArray(edit) == "Ed_8")
                        ? QStringLiteral("      1.000")
                        : QStringLiteral("      0.000");
                EXPECT_EQ(test::Caption(f, edit), expected) << edit;
            }
            for (const char* label : c.Results) {
                EXPECT_EQ(test::Caption(f, label), QString::fromLatin1(label));
                EXPECT_FALSE(test::FindControl(f, label)->isVisibleTo(&f)) << label;
            }
        });
        SetTopicStatusHandler(previous);
    }
}

// The examples of the menu, as the window shows them.
TEST_F(VectorCalculators, Examples) {
    // The rows fit together by hand calculation: the vector product (-6/6/-24) has the length
    // sqrt(36 + 36 + 576) = 25.4558, which is the area shown. The second parallelepipedal example
    // has the product -36 and the volume 36, so the sign is kept in one label and dropped in the
    // other.
    const struct {
        const char* Form;
        const char* Item;
        Texts Expected;
    } cases[] = {
        {"Form38", "Beispiell11",
         {{"Lbl_X", "-6"}, {"Lbl_Y", "6"}, {"Lbl_Z", "-24"}, {"Lbl_A", "25.4558 SU"}, {"Lbl_Winkel", "70.53 °"}}},
        {"Form38", "Beispiel21",
         {{"Lbl_X", "-8"}, {"Lbl_Y", "-28"}, {"Lbl_Z", "-2"}, {"Lbl_A", "29.189 SU"}, {"Lbl_Winkel", "129.4 °"}}},
        {"Form18", "Beispiell11",
         {{"Lbl_Erg_Skalar", "25"}, {"Lbl_Erg_Laeng_Vek_1", "5.745"}, {"Lbl_Erg_Laeng_Vek_2", "6.164"},
          {"Lbl_Erg_Winkel", "45.09 °"}}},
        {"Form18", "Beispiel21",
         {{"Lbl_Erg_Skalar", "11"}, {"Lbl_Erg_Laeng_Vek_1", "2.449"}, {"Lbl_Erg_Laeng_Vek_2", "6.403"},
          {"Lbl_Erg_Winkel", "45.47 °"}}},
        {"Form19", "Beispiell11", {{"Lbl_Spat", "63.000"}, {"Lbl_Vol", "63.000"}}},
        {"Form19", "Beispiel21", {{"Lbl_Spat", "-36.000"}, {"Lbl_Vol", "36.000"}}},
        {"Form43", "Beispiell11", {{"Lbl_X", "7"}, {"Lbl_Y", "3.5"}, {"Lbl_Z", "-3.5"}}},
        {"Form43", "Beispiel21", {{"Lbl_X", "-0.705882"}, {"Lbl_Y", "0"}, {"Lbl_Z", "2.82353"}}},
        {"Form83", "Beispiell11",
         {{"Lbl_X_1", "9"}, {"Lbl_Y_1", "18"}, {"Lbl_Z_1", "-36"}, {"Lbl_X_2", "21"}, {"Lbl_Y_2", "0"},
          {"Lbl_Z_2", "-42"}}},
        {"Form83", "Beispiel21",
         {{"Lbl_X_1", "-13"}, {"Lbl_Y_1", "-1"}, {"Lbl_Z_1", "-37"}, {"Lbl_X_2", "23"}, {"Lbl_Y_2", "-7"},
          {"Lbl_Z_2", "-31"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Form) + " " + c.Item);
        InCalculator(c.Form, [&](Form& f) {
            test::Trigger(f, c.Item);
            ExpectCaptions(f, c.Expected);
            if (QByteArray(c.Form) == "Form19") {
                // Neither example has the volume 0, so the coplanarity note must stay hidden.
                EXPECT_FALSE(test::FindControl(f, "Lbl_Text")->isVisibleTo(&f));
            }
        });
    }
}

// Edits a row leaves out keep their start values, 0 for a component and 1 for a factor of Form18.
// Labels left out of Expected are not compared.
struct CalculationCase {
    const char* Name;
    const char* Form;
    Texts Edits;
    Texts Expected;
};

// Edge cases, and inputs in steps of 0.1 whose exact results hold zeros:
// the binary values leave residues there (1E-17 and the like) that must not
// show. Expected texts come from the exact decimal values.
const CalculationCase kCalculations[] = {
    {"equal vectors", "Form38",
     {{"Ed_1", "1"}, {"Ed_2", "2"}, {"Ed_3", "3"}, {"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}},
     {{"Lbl_X", "0"}, {"Lbl_Y", "0"}, {"Lbl_Z", "0"}, {"Lbl_A", "0 SU"}, {"Lbl_Winkel", "8.1E-0006 °"}}},
    {"opposite vectors", "Form38",
     {{"Ed_1", "1"}, {"Ed_2", "2"}, {"Ed_3", "3"}, {"Ed_4", "-1"}, {"Ed_5", "-2"}, {"Ed_6", "-3"}},
     {{"Lbl_A", "0 SU"}, {"Lbl_Winkel", "180 °"}}},
    {"a zero vector", "Form38", {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}},
     {{"Lbl_A", "0 SU"}, {"Lbl_Winkel", "0 °"}}},
    {"large results", "Form38", {{"Ed_1", "1000000"}, {"Ed_5", "2000000"}},
     {{"Lbl_X", "0"}, {"Lbl_Y", "0"}, {"Lbl_Z", "2E12"}, {"Lbl_A", "2E12 SU"}, {"Lbl_Winkel", "90 °"}}},
    {"tenths with a zero component", "Form38",
     {{"Ed_1", "0.1"}, {"Ed_2", "0.2"}, {"Ed_3", "0"}, {"Ed_4", "0.3"}, {"Ed_5", "0.6"}, {"Ed_6", "0.7"}},
     {{"Lbl_X", "0.14"}, {"Lbl_Y", "-0.07"}, {"Lbl_Z", "0"}, {"Lbl_A", "0.156525 SU"}, {"Lbl_Winkel", "46.22 °"}}},
    {"collinear tenths", "Form38",
     {{"Ed_1", "0.1"}, {"Ed_2", "0.2"}, {"Ed_3", "0.3"}, {"Ed_4", "0.2"}, {"Ed_5", "0.4"}, {"Ed_6", "0.6"}},
     {{"Lbl_X", "0"}, {"Lbl_Y", "0"}, {"Lbl_Z", "0"}, {"Lbl_A", "0 SU"}, {"Lbl_Winkel", "8.1E-0006 °"}}},
    {"a zero vector a", "Form18", {{"Ed_4", "3"}, {"Ed_5", "4"}},
     {{"Lbl_Erg_Skalar", "0"}, {"Lbl_Erg_Laeng_Vek_1", "0"}, {"Lbl_Erg_Laeng_Vek_2", "5"},
      {"Lbl_Erg_Winkel", "90 °"}}},
    {"all six components 0", "Form18", {{"Ed_7", "2"}},
     {{"Lbl_Erg_Skalar", "0"}, {"Lbl_Erg_Winkel", "0 °"}}},
    {"factors count", "Form18", {{"Ed_7", "2"}, {"Ed_8", "3"}, {"Ed_1", "1"}, {"Ed_4", "1"}},
     {{"Lbl_Erg_Skalar", "6"}, {"Lbl_Erg_Laeng_Vek_1", "2"}, {"Lbl_Erg_Laeng_Vek_2", "3"},
      {"Lbl_Erg_Winkel", "8.1E-0006 °"}}},
    {"a negative factor", "Form18", {{"Ed_7", "-1"}, {"Ed_1", "1"}, {"Ed_4", "1"}},
     {{"Lbl_Erg_Skalar", "-1"}, {"Lbl_Erg_Laeng_Vek_1", "1"}, {"Lbl_Erg_Laeng_Vek_2", "1"},
      {"Lbl_Erg_Winkel", "180 °"}}},
    {"a large scalar product", "Form18", {{"Ed_1", "20000"}, {"Ed_4", "20000"}}, {{"Lbl_Erg_Skalar", "4E0008"}}},
    {"orthogonal tenths", "Form18",
     {{"Ed_1", "0.1"}, {"Ed_2", "0.2"}, {"Ed_3", "0"}, {"Ed_4", "-0.2"}, {"Ed_5", "0.1"}, {"Ed_6", "0.5"}},
     {{"Lbl_Erg_Skalar", "0"}, {"Lbl_Erg_Laeng_Vek_1", "0.2236"}, {"Lbl_Erg_Laeng_Vek_2", "0.5477"},
      {"Lbl_Erg_Winkel", "90 °"}}},
    {"coplanar integers", "Form19", {{"Ed_1", "1"}, {"Ed_5", "1"}, {"Ed_9", "1"}, {"Ed_10", "1"}},
     {{"Lbl_Spat", "0.000"}, {"Lbl_Vol", "0.000"}, {"Lbl_Text", "Vectors are coplanar"}}},
    {"coplanar tenths", "Form19",
     {{"Ed_1", "0.1"}, {"Ed_2", "0.2"}, {"Ed_3", "0.3"}, {"Ed_4", "0.4"}, {"Ed_5", "0.5"}, {"Ed_6", "0.6"},
      {"Ed_9", "0.7"}, {"Ed_10", "0.8"}, {"Ed_11", "0.9"}},
     {{"Lbl_Spat", "0.000"}, {"Lbl_Vol", "0.000"}, {"Lbl_Text", "Vectors are coplanar"}}},
    {"a large volume", "Form19", {{"Ed_1", "1000"}, {"Ed_5", "1000"}, {"Ed_11", "1000"}},
     {{"Lbl_Spat", "1E009"}, {"Lbl_Vol", "1E009"}}},
    {"onto the zero vector", "Form43", {{"Ed_1", "1"}, {"Ed_2", "2"}, {"Ed_3", "3"}},
     {{"Lbl_X", "0"}, {"Lbl_Y", "0"}, {"Lbl_Z", "0"}}},
    {"orthogonal tenths", "Form43",
     {{"Ed_1", "0.2"}, {"Ed_2", "-0.1"}, {"Ed_3", "0"}, {"Ed_4", "0.1"}, {"Ed_5", "0.2"}, {"Ed_6", "0.3"}},
     {{"Lbl_X", "0"}, {"Lbl_Y", "0"}, {"Lbl_Z", "0"}}},
    {"collinear tenths", "Form83",
     {{"Ed_1", "0.1"}, {"Ed_2", "0.2"}, {"Ed_3", "0.3"}, {"Ed_4", "0.2"}, {"Ed_5", "0.4"}, {"Ed_6", "0.6"},
      {"Ed_9", "0.1"}, {"Ed_10", "0"}, {"Ed_11", "0.1"}},
     {{"Lbl_X_1", "0"}, {"Lbl_Y_1", "0"}, {"Lbl_Z_1", "0"}, {"Lbl_X_2", "0.02"}, {"Lbl_Y_2", "-0.016"},
      {"Lbl_Z_2", "0.004"}}},
};

// Some rows follow rules that differ by window. One zero vector gives 0 ° in Form38 but 90 ° in
// Form18, which shows 0 ° only when both vectors are zero. In the Form83 row a x b is 0, so the
// first triple vanishes; the second, (0.02/-0.016/0.004), equals (b x c) x a, and a x (b x c)
// would have the opposite signs.
TEST_F(VectorCalculators, Calculations) {
    for (const CalculationCase& c : kCalculations) {
        SCOPED_TRACE(std::string(c.Form) + ": " + c.Name);
        InCalculator(c.Form, [&](Form& f) {
            // For "tenths with a zero component" the steps give x = 0.2 * 0.7 = 0.14, y = -0.1 *
            // 0.7 = -0.07 and z = 0.1 * 0.6 - 0.2 * 0.3, exactly 0 in decimals. The label must
            // read "0" there and not a tiny residue.
            Fill(f, c.Edits);
            test::Click(f, "Btn_Berechnen");
            ExpectCaptions(f, c.Expected);
        });
    }
}

// The vectors (1/0/0), (0/1/0) and (1/1/0) lie in one plane and bring the note up. Raising the
// last component to 2 gives the product 2, and the same open window has to take the note away
// again.
TEST_F(VectorCalculators, TheCoplanarityNoteHidesAgain) {
    InCalculator("Form19", [&](Form& f) {
        Fill(f, {{"Ed_1", "1"}, {"Ed_5", "1"}, {"Ed_9", "1"}, {"Ed_10", "1"}});
        test::Click(f, "Btn_Berechnen");
        QWidget* note = test::FindControl(f, "Lbl_Text");
        EXPECT_TRUE(note->isVisibleTo(&f));
        Type(f, "Ed_11", QStringLiteral("2"));
        test::Click(f, "Btn_Berechnen");
        EXPECT_FALSE(note->isVisibleTo(&f));
        EXPECT_EQ(test::Caption(f, "Lbl_Spat"), QStringLiteral("2.000"));
        // The caption stays when the note hides, so its visibility and not its text tells whether
        // the vectors are coplanar.
        EXPECT_EQ(test::Caption(f, "Lbl_Text"), QStringLiteral("Vectors are coplanar"));
        // All nine components 0: no note.
        for (const char* edit : Of("Form19").Edits) Edit(f, edit)->SetText(QString());
        // The empty edits count as 0, so the volume is 0 again. Three zero vectors are a case of
        // their own: the product alone would bring the note up, but it must stay hidden.
        test::Click(f, "Btn_Berechnen");
        EXPECT_FALSE(note->isVisibleTo(&f));
        EXPECT_EQ(test::Caption(f, "Lbl_Vol"), QStringLiteral("0.000"));
    });
}

// Every edit of every window, with texts the mask cannot hold as a number:
// an empty edit counts 0; a text that is no number is refused with the
// number parser's message, and the results of the calculation before stay;
// nothing shows NaN or INF, and nothing escapes the command.
TEST_F(VectorCalculators, BadInputInEveryEdit) {
    // A number too big for the edit's mask is not placed: message 81 tells
    // it, the edit is left empty, and the calculation refuses the empty edit.
    const struct {
        const char* Text;
        // Refused means that the calculation ends with the parser's message. TooBig adds message
        // 81 before it, from the moment the text is put into the edit, and defaults to false so
        // that the short rows can leave it out.
        bool Refused;
        bool TooBig = false;
    } inputs[] = {
        {"", false},
        {"abc", true},
        {"1E4000", true, true},
        {"123456789012345678901234567890", true, true},
    };
    // The windows have 38 edits together, and with four texts each this opens a calculator 152
    // times. Opening it anew each time keeps a bad text from one edit out of the next round.
    for (const Calculator& c : kCalculators) {
        for (const char* edit : c.Edits) {
            for (const auto& input : inputs) {
                SCOPED_TRACE(std::string(c.Form) + " " + edit + " [" + input.Text + "]");
                InCalculator(c.Form, [&](Form& f) {
                    // The example fills the edits and the labels with known numbers, so only the
                    // edit under test is bad and the results have something to lose.
                    test::Trigger(f, "Beispiell11");
                    QStringList before;
                    for (const char* label : c.Results) before << test::Caption(f, label);
                    // Created after the example has run, so it counts only messages that come from
                    // the bad text and the calculation.
                    test::MessageBoxScript boxes;
                    Type(f, edit, QString::fromLatin1(input.Text));
                    test::Click(f, "Btn_Berechnen");
                    QStringList after;
                    for (const char* label : c.Results) {
                        after << test::Caption(f, label);
                        EXPECT_FALSE(after.back().contains(QStringLiteral("NAN"), Qt::CaseInsensitive));
                        EXPECT_FALSE(after.back().contains(QStringLiteral("INF"), Qt::CaseInsensitive));
                    }
                    if (input.Refused) {
                        // Index of the parser's message. For "abc" it is 0 and one box is
                        // expected; for "1E4000" message 81 takes place 0, the parser's follows at
                        // 1, and two boxes are expected.
                        const std::size_t first = input.TooBig ? 1 : 0;
                        // The ASSERT protects the indexing below; it leaves this callback only,
                        // and the closing code in InCalculator still runs.
                        ASSERT_EQ(boxes.Shown().size(), first + 1);
                        if (input.TooBig) {
                            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 81);
                        }
                        EXPECT_EQ(boxes.Shown()[first].Type, MsgDlgType::Error);
                        EXPECT_TRUE(boxes.Shown()[first].Text.contains(QStringLiteral("is not a valid floating point value")))
                            << boxes.Shown()[first].Text.toStdString();
                        // The calculation must read its edits before it writes a label; a label
                        // changed ahead of the refusal would show up here.
                        EXPECT_EQ(after, before);
                    } else {
                        EXPECT_TRUE(boxes.Shown().empty());
                    }
                });
            }
        }
    }
}

// Enter moves on and wraps from the last edit to the first; Esc from an
// edit closes the window, which releases itself and clears its variable.
template <class Window>
void EnterAndEsc(Window*& variable, const Calculator& c) {
    SCOPED_TRACE(c.Form);
    // Here the window is created directly and shown without the menu, so it is not modal and the
    // test goes on after Show.
    CreateFormIfNeeded(variable);
    Window& f = *variable;
    f.Show();
    f.activateWindow();
    QApplication::processEvents();
    QWidget* last = test::FindControl(f, c.Edits.back());
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    QWidget* first = test::FindControl(f, c.Edits.front());
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), test::FindControl(f, c.Edits[1]));
    // The key goes to the second edit, where the focus has arrived by now. The reference f must
    // not be used after this line, since the window releases itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The variable has to be null at once, before the deferred deletes run, so that the window
    // could be created again without meeting the old pointer.
    EXPECT_EQ(variable, nullptr);
    test::ProcessDeferredDeletes();
    // Reached with a non-null variable only if Esc did not close the window; it is then freed here
    // so that the next test does not find it.
    if (variable) variable->Free();
}

TEST_F(VectorCalculators, EnterWrapsAndEscCloses) {
    EnterAndEsc(gVectorProductWindow, Of("Form38"));
    EnterAndEsc(gScalarProductWindow, Of("Form18"));
    EnterAndEsc(gParallelepipedalProductWindow, Of("Form19"));
    EnterAndEsc(gVectorProjectionWindow, Of("Form43"));
    EnterAndEsc(gTripleProductWindow, Of("Form83"));
}

// The projection reads its edits as they stand: a number typed half-way and
// calculated with the Enter-less keyboard shortcut, before the edit is left,
// is refused with the parser's message and the results stay.
TEST_F(VectorCalculators, TheProjectionRefusesATextTypedHalfWay) {
    InCalculator("Form43", [&](Form& f) {
        test::Trigger(f, "Beispiell11");
        test::MessageBoxScript boxes;
        MaskEdit* edit = Edit(f, "Ed_2");
        edit->setFocus();
        edit->SetText(QStringLiteral("-"));
        // The handler is called directly because a click on the button would take the focus from
        // the edit, and leaving the edit aligns its text. This way the calculation meets the
        // half-typed text as it stands.
        static_cast<VectorProjectionWindow&>(f).Btn_ProjektionClick(nullptr);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        // The message quotes the raw mask text: the sign, the blanks of the empty places and the
        // point. This shows that the edit was not aligned or replaced by 0 before it was read.
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("'-      .' is not a valid floating point value"));
        // These are the results of the example triggered at the start, so the refused calculation
        // has changed none of the three labels.
        ExpectCaptions(f, {{"Lbl_X", "7"}, {"Lbl_Y", "3.5"}, {"Lbl_Z", "-3.5"}});
    });
}

}  // namespace
}  // namespace kv
