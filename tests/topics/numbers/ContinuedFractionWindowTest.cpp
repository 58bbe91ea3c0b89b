// The fraction and continued fraction window driven from the main menu: its
// five examples, the result pictures, the fraction mode's refusal and the
// messages of refused inputs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/ContinuedFractionWindow.h"

namespace kv {
namespace {

// Runs the window for fractions and continued fractions through its menu examples and through
// inputs it has to refuse. Run opens the window from the main menu and passes it to a script,
// which fills edits, presses buttons and reads back labels and pictures. Pictures are checked
// twice, by the list of texts they were built from and by counting dark pixels in the painted
// image. Message boxes are collected meanwhile and compared after the window has closed, as a
// sequence of catalogue numbers.
class ContinuedFractionWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The script runs inside Trigger, while the window is open. Values needed after it closes must
    // be copied into variables of the test, since the window no longer exists when Run returns.
    void Run(const std::function<void(ContinuedFractionWindow&)>& script) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form337"), [&](Form& form) {
            auto& window = static_cast<ContinuedFractionWindow&>(form);
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Kettenbruch");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form337")});
        // The deferred deletions have to run before the global pointer is compared with null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gContinuedFractionWindow, nullptr);
    }
    // Positions are dropped here, so these comparisons cover content and order only.
    static QStringList Texts(const FractionPicture& picture) {
        QStringList texts;
        for (const PictureText& t : picture.Texts) texts << t.Text;
        return texts;
    }
    // Dark pixels of the picture: something was drawn.
    static int DarkPixels(const Image& image) {
        int count = 0;
        const QImage& picture = image.Picture();
        // qGray runs from 0 for black to 255 for white, and each comparison adds 0 or 1 to the
        // count.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) count += qGray(picture.pixel(x, y)) < 128;
        return count;
    }
};

TEST_F(ContinuedFractionWindowTest, TheExamples) {
    test::ScopedDecimalSeparator separator(u',');
    Run([&](ContinuedFractionWindow& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("Fraction - Decimal number - Continued fraction"));
        // Before the first example the picture is blank, which gives the later pixel counts their
        // meaning.
        EXPECT_EQ(DarkPixels(*form.Image1), 0);
        test::Trigger(form, "Beispiell11");
        EXPECT_EQ(form.Ed_Vorne->Text(), QStringLiteral("0,15"));
        EXPECT_EQ(Texts(form.ResultPicture()),
                  (QStringList{"0,15557", "=", "15542", "99900", "=", "7771", "49950"}));
        EXPECT_EQ(form.ResultPicture().Bars.size(), 3u);   // two fraction bars and the period's
        EXPECT_GT(DarkPixels(*form.Image1), 100);
        test::Snapshot(form, QStringLiteral("period-example"));

        test::Trigger(form, "Beispiel21");
        // Starting another example empties the edits of the one before.
        EXPECT_EQ(form.Ed_Vorne->Text(), QString());
        EXPECT_EQ(Texts(form.ResultPicture()),
                  (QStringList{"2,2415", "=", "2", "2415", "10000", "=", "2", "483", "2000"}));

        test::Trigger(form, "BeispielMultiplikation1");
        // This example switches to the fraction mode. Its terms belong to 557/177, whose decimal
        // value 3,1468926554 appears beside them.
        EXPECT_TRUE(form.RadioButton2->Checked());
        EXPECT_EQ(form.Edit5->Text(), QStringLiteral("3;6;1;4;5"));
        EXPECT_EQ(form.Lbl_Dezi->Caption(), QStringLiteral(" = 3,1468926554"));
        EXPECT_TRUE(form.Lbl_Dezi->isVisible());

        test::Trigger(form, "BeispielDivision1");
        EXPECT_TRUE(form.RadioButton1->Checked());
        EXPECT_EQ(form.Ed_Dezi->Text(), QStringLiteral("2,2415"));
        EXPECT_EQ(form.Edit5->Text(), QStringLiteral("2;4;7;9;1;2;2"));
        // In the decimal mode the number is already in the input edit, so the label for the
        // decimal value is emptied.
        EXPECT_EQ(form.Lbl_Dezi->Caption(), QString());

        test::Trigger(form, "BeispielKettenbruchDezaimalzahl1");
        EXPECT_EQ(Texts(form.DecimalPicture()), (QStringList{"1,43312102", "=", "225", "157"}));
        EXPECT_GT(DarkPixels(*form.Image2), 100);
        // The terms of the previous example are cleared when the opposite direction is worked out.
        EXPECT_EQ(form.Edit5->Text(), QString());
        test::Snapshot(form, QStringLiteral("continued-fraction-example"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ContinuedFractionWindowTest, RefusedInputs) {
    test::ScopedDecimalSeparator separator(u'.');
    // Gathers the inputs as they stand after each refusal, to tell those that are kept from those
    // that are emptied.
    std::vector<QString> kept;
    Run([&](ContinuedFractionWindow& form) {
        test::Trigger(form, "Beispiell11");
        form.Ed_Periode->SetText(QStringLiteral("557x"));
        test::Click(form, "Btn_Per_Bruch");            // 230, the picture cleared
        kept.push_back(form.Ed_Vorne->Text());
        // The example had just filled this picture, so an empty list shows that a refused input
        // removes the old result as well.
        EXPECT_TRUE(form.ResultPicture().Texts.empty());
        EXPECT_EQ(DarkPixels(*form.Image1), 0);
        form.Ed_Vorne->SetText(QStringLiteral("0.1234"));
        // Four leading decimals and five digits of period make 9 digits, which has a message of
        // its own, 231.
        form.Ed_Periode->SetText(QStringLiteral("56789"));
        test::Click(form, "Btn_Per_Bruch");            // 231
        form.Ed_DezBruch->SetText(QStringLiteral("3."));
        test::Click(form, "BitBtn2");                  // 230
        kept.push_back(form.Ed_DezBruch->Text());
        // a denominator 0 empties the fraction's edits
        form.RadioButton2->SetChecked(true);
        form.Ed_Zaehler->SetText(QStringLiteral("5"));
        form.Ed_Nenner->SetText(QStringLiteral("0"));
        test::Click(form, "BitBtn3");                  // 230
        // Blanks are stripped so that an edit holding nothing but blanks also counts as empty.
        kept.push_back(StripBlanks(form.Ed_Zaehler->Text()));
        form.RadioButton1->SetChecked(true);
        form.Ed_Dezi->SetText(QStringLiteral("1E4000"));
        test::Click(form, "BitBtn3");                  // 230
        kept.push_back(form.Ed_Dezi->Text());
        // The last term 0 would lead to a division by zero. The empty text after it is passed over
        // without a message.
        form.Edit4->SetText(QStringLiteral("5;0"));
        test::Click(form, "BitBtn4");                  // 230
        form.Edit4->SetText(QString());
        test::Click(form, "BitBtn4");                  // nothing
    });
    std::vector<int> indices;
    for (const MessageBoxRequest& r : boxes.Shown()) indices.push_back(r.CatalogueIndex);
    // Six refused clicks give six messages in the order of the clicks, and the seventh click adds
    // none.
    EXPECT_EQ(indices, (std::vector<int>{230, 231, 230, 230, 230, 230}));
    EXPECT_EQ(boxes.Shown()[1].Type, MsgDlgType::Information);
    // Just the fraction with denominator 0 loses its text; the other three inputs remain as typed,
    // ready for correction.
    EXPECT_EQ(kept, (std::vector<QString>{QStringLiteral("0.15"), QStringLiteral("3."), QString(),
                                          QStringLiteral("1E4000")}));
}

}  // namespace
}  // namespace kv
