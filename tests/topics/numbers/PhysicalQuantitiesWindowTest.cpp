// The physical quantities window driven from the main menu: the examples,
// picking a kind and two units, the number edit and its refusal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/PhysicalUnits.h"
#include "topics/numbers/PhysicalQuantitiesWindow.h"

namespace kv {
namespace {

// Drives the window from the main menu and checks the two displays that relate a pair of units.
// Run registers a script for the modal window, opens it, lets the test act on it and closes it;
// the menu call blocks for that whole time. Inside the script a kind is picked first, which fills
// both lists, then one row in each list, and the number edit scales the result. StaticText1 shows
// how many left units make one right unit, StaticText2 the same factor times the number. Rows are
// found by their text through the unit tables, so the list order and UnitTexts must agree.
class PhysicalQuantitiesWindowTest : public test::MainWindowTest {
protected:
    // The base set-up comes first, since Start belongs to the fixture it prepares.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the window from its menu item and runs `script` in it; closes it by Esc.
    void Run(const std::function<void(PhysicalQuantitiesWindow&)>& script) {
        test::ModalScript modal;
        // Registered before the menu item is triggered: the window is modal, so nothing after the
        // trigger runs until it has closed.
        modal.Expect(QStringLiteral("Form79"), [&](Form& form) {
            // The cast relies on the form name expected above belonging to this window class.
            auto& window = static_cast<PhysicalQuantitiesWindow&>(form);
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            // Without this key the modal loop would go on and the trigger below would never
            // return.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Physik");
        // Exactly one modal form may have appeared; an additional one would lengthen this list.
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form79")});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPhysicalQuantitiesWindow, nullptr);
    }
    // Selects rows of both lists as a user's clicks do.
    static void Select(PhysicalQuantitiesWindow& form, int left, int right) {
        form.Lb_Links->SetItemIndex(left);
        // The handler is called by hand with the list that was clicked, and one handler serves
        // both lists.
        form.Lb_LinksClick(form.Lb_Links);
        form.Lb_Rechts->SetItemIndex(right);
        form.Lb_LinksClick(form.Lb_Rechts);
    }
    // An unknown text gives -1, which in the lists means no selection.
    static int Row(std::uint8_t kind, const char16_t* text) {
        return static_cast<int>(UnitTexts(kind).indexOf(QString::fromUtf16(text)));
    }
};

TEST_F(PhysicalQuantitiesWindowTest, Examples) {
    struct Case {
        const char* item;
        const char* factor;
        const char* relation;
        int left, right;
    };
    // The rows are grams and kilograms, centimeters and decimeters, and centimeters per second and
    // feet per minute. The last item sets up velocities whatever its name says: one foot per
    // minute is 30.48 / 60 = 0.508 cm/s.
    const Case cases[] = {
        {"BeispielMasse1", "1 : 1000", "1000 : 1", 8, 11},
        {"BeispielLnge1", "1 : 10", "10 : 1", 7, 13},
        {"BeispielWinkel1", "1 : 0.508", "0.508 : 1", 2, 4},
    };
    QString status;
    Run([&](PhysicalQuantitiesWindow& form) {
        status = Panel(1);
        EXPECT_EQ(form.Caption(), QStringLiteral("Conversion of important physical quantities"));
        // Nothing is selected yet, so there is no relation to show.
        EXPECT_FALSE(form.StaticText1->isVisible());
        EXPECT_EQ(StripBlanks(form.Ed_Faktor->Text()), QStringLiteral("1.000"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            test::Trigger(form, c.item);
            EXPECT_EQ(form.Lb_Links->ItemIndex(), c.left);
            EXPECT_EQ(form.Lb_Rechts->ItemIndex(), c.right);
            EXPECT_EQ(form.StaticText1->Caption(), QString::fromLatin1(c.factor));
            // The edit still holds 1.000, so the relation repeats the factor with its sides
            // exchanged.
            EXPECT_EQ(form.StaticText2->Caption(), QString::fromLatin1(c.relation));
            EXPECT_TRUE(form.StaticText1->isVisible());
            EXPECT_TRUE(form.StaticText2->isVisible());
        }
        test::Snapshot(form, QStringLiteral("velocity-example"));
    });
    EXPECT_EQ(status, QStringLiteral(" Conversion of important physical quantities"));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PhysicalQuantitiesWindowTest, KindsUnitsAndNumbers) {
    Run([&](PhysicalQuantitiesWindow& form) {
        // before a kind is picked nothing happens
        test::SetText(form, "Ed_Faktor", QStringLiteral("5"));
        // Calling the handler without a kind must be harmless: no text, no display and no message
        // box.
        form.Lb_LinksClick(form.Lb_Links);
        EXPECT_EQ(form.StaticText1->Caption(), QString());
        EXPECT_FALSE(form.StaticText1->isVisible());

        test::Click(form, "SpeedButton16");   // "Lengths"
        EXPECT_EQ(form.QuantityKind, kLengths);
        ASSERT_EQ(form.Lb_Links->Items().Count(), 57);
        EXPECT_EQ(form.Lb_Rechts->Items().Count(), 57);
        // Filling the lists selects nothing; -1 is the empty selection.
        EXPECT_EQ(form.Lb_Links->ItemIndex(), -1);
        // one list alone keeps the displays hidden
        form.Lb_Links->SetItemIndex(Row(kLengths, u"Light-year"));
        form.Lb_LinksClick(form.Lb_Links);
        EXPECT_FALSE(form.StaticText1->isVisible());
        // The text is worked out although it is hidden: with one row missing the relation is 0.
        EXPECT_EQ(form.StaticText1->Caption(), QStringLiteral("1 : 0"));

        test::SetText(form, "Ed_Faktor", QStringLiteral("1"));
        Select(form, Row(kLengths, u"Light-year"), Row(kLengths, u"Meter"));
        EXPECT_TRUE(form.StaticText1->isVisible());
        // A meter is a tiny part of a light-year, 1 / 9.4605E15, which forces the exponent form.
        EXPECT_EQ(form.StaticText1->Caption(), QStringLiteral("1 : 1.05702341108135E-16"));

        Select(form, Row(kLengths, u"Fermi"), Row(kLengths, u"Meter"));
        EXPECT_EQ(form.StaticText1->Caption(), QStringLiteral("1 : 1E15"));
        test::SetText(form, "Ed_Faktor", QStringLiteral("2"));
        // A changed number alone brings the display up to date, without another click in a list: 2
        // * 1E15.
        EXPECT_EQ(form.StaticText2->Caption(), QStringLiteral("2E15 : 1"));
        test::SetText(form, "Ed_Faktor", QStringLiteral("0"));
        // Zero is a valid number and is not treated like an empty edit.
        EXPECT_EQ(form.StaticText2->Caption(), QStringLiteral("0 : 1"));
        test::SetText(form, "Ed_Faktor", QStringLiteral("2.5"));
        Select(form, Row(kLengths, u"Inch"), Row(kLengths, u"Inch"));
        EXPECT_EQ(form.StaticText1->Caption(), QStringLiteral("1 : 1"));
        // With the same unit on both sides the factor is 1, so the number comes through unchanged.
        EXPECT_EQ(form.StaticText2->Caption(), QStringLiteral("2.5 : 1"));
        test::Snapshot(form, QStringLiteral("lengths"));

        // another kind hides the displays and drops the selections
        test::Click(form, "SpeedButton25");   // "Power"
        EXPECT_FALSE(form.StaticText1->isVisible());
        EXPECT_EQ(form.Lb_Links->ItemIndex(), -1);
        Select(form, Row(kPower, u"Watts"), Row(kPower, u"Horsepower (PS metric)"));
        EXPECT_EQ(form.StaticText1->Caption(), QStringLiteral("1 : 735.5"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// The two displays show their whole texts, the longest included (fifteen
// digits with an exponent), and the line's labels, edit and displays stand
// side by side inside their group without covering each other.
TEST_F(PhysicalQuantitiesWindowTest, TheDisplaysShowTheirWholeTexts) {
    Run([&](PhysicalQuantitiesWindow& form) {
        test::Click(form, "SpeedButton16");   // "Lengths"
        const struct {
            const char16_t* left;
            const char16_t* right;
            const char* number;
            const char* factor;
            const char* relation;
        } cases[] = {
            {u"Light-year", u"Meter", "1", "1 : 1.05702341108135E-16", "1.05702341108135E-16 : 1"},
            {u"Light-year", u"Meter", "99999999.999", "1 : 1.05702341108135E-16", "1.05702341107078E-8 : 1"},
            {u"Meter", u"Light-year", "99999999.999", "1 : 9.4605E15", "9.4605E23 : 1"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.number);
            test::SetText(form, "Ed_Faktor", QString::fromLatin1(c.number));
            Select(form, Row(kLengths, c.left), Row(kLengths, c.right));
            // The texts are asserted before they are measured, because the widths mean something
            // only for the intended long texts.
            ASSERT_EQ(form.StaticText1->Caption(), QString::fromLatin1(c.factor));
            ASSERT_EQ(form.StaticText2->Caption(), QString::fromLatin1(c.relation));
            for (Label* display : {form.StaticText1, form.StaticText2}) {
                SCOPED_TRACE(display->objectName().toStdString());
                // The indent takes part of the width away from the text, so it is subtracted; the
                // text is measured in the display's own font.
                const int room = display->contentsRect().width() - display->indent();
                EXPECT_GE(room, QFontMetrics(display->font()).horizontalAdvance(display->Caption()));
            }
        }
        // Listed from left to right as they stand on the form, because each entry is compared with
        // the one before it.
        const QWidget* line[] = {form.Label2, form.Ed_Faktor, form.Label3, form.StaticText2, form.Label1,
                                 form.StaticText1};
        // Rectangles are mapped into window coordinates, since positions of widgets with different
        // parents cannot be compared directly.
        const QRect group(form.GroupBox3->mapTo(&form, QPoint(0, 0)), form.GroupBox3->size());
        for (std::size_t i = 0; i < std::size(line); ++i) {
            SCOPED_TRACE(line[i]->objectName().toStdString());
            const QRect r(line[i]->mapTo(&form, QPoint(0, 0)), line[i]->size());
            EXPECT_TRUE(group.contains(r)) << r.left() << ".." << r.right() << " outside " << group.left() << ".." << group.right();
            if (i > 0) {
                const QRect before(line[i - 1]->mapTo(&form, QPoint(0, 0)), line[i - 1]->size());
                // QRect::right() is the last column inside: at left 10 and width 5 it is 14, so a
                // neighbour may start at 15.
                EXPECT_GT(r.left(), before.right());
            }
        }
    });
}

TEST_F(PhysicalQuantitiesWindowTest, AnEditWithoutANumberIsRefused) {
    // The captions are kept outside the script because the window no longer exists when they are
    // compared.
    QString relationBefore, relationAfter, factorAfter;
    Run([&](PhysicalQuantitiesWindow& form) {
        test::Trigger(form, "BeispielMasse1");
        relationBefore = form.StaticText2->Caption();
        // only blanks and the separator are left
        form.Ed_Faktor->SetEditMask(QString());
        test::SetText(form, "Ed_Faktor", QStringLiteral("  .  "));
        // A click makes the window read the edit again while it holds no number.
        form.Lb_LinksClick(form.Lb_Links);
        relationAfter = form.StaticText2->Caption();
        factorAfter = form.StaticText1->Caption();
    });
    // At least one box, because both the changed text and the click may report the edit.
    ASSERT_GE(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
    // A refused edit leaves the last good relation standing.
    EXPECT_EQ(relationAfter, relationBefore);
    // The factor depends on the two units alone, so it stays too.
    EXPECT_EQ(factorAfter, QStringLiteral("1 : 1000"));
}

}  // namespace
}  // namespace kv
