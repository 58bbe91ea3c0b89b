// The details sheets opened at once after a number is typed into a field and
// before the field is left or anything is calculated: the plane sheet from
// "Sphere - Plane" and the four one-plane windows, the straight line sheet
// from the two line windows and from "Sphere - Straight line". The sheet shows the plane or line as typed, the
// same sheet as after leaving the field (or Calculate); a field that holds
// no number gives the window's conversion message and no sheet. No label of
// a sheet ever shows its own name.
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFields.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/solids/SpherePlaneWindow.h"

namespace kv {
namespace typed_field_sheets {

using Captions = std::map<QString, QString>;

struct SheetCase {
    const char* item;      // the main menu command
    const char* form;      // the window it opens
    const char* example;   // an example item filling the fields first, or nullptr
    std::initializer_list<std::pair<const char*, const char*>> fields;   // typed and left
    const char* typed;     // the field "3" is typed into and not left
    const char* details;   // the details command: a button or a menu item
    const char* reference; // the command that aligns the fields as leaving them does, or nullptr
    const char* sheet;     // the sheet's object name
    const char* label;     // a value label of the sheet ...
    const char* shown;     // ... and what it shows for the typed 3 (by hand)
};

// Plane sheet: z = 3 is 0 X + 0 Y + 1 Z = 3; through A (0, 0, 3), B (1, 0, 1),
// C (0, 1, 1) the normal (1, 0, -2) x (0, 1, -2) = (2, 2, 1) and d = 3; the
// N-form plane (2, -1, 4) . (X - (3, 2, 3)) = 0 has d = 6 - 2 + 12 = 16.
// Line sheet: P (1, 2, 3) + (1, 1, 3) ends at B (2, 3, 6), P (1, 1, 1) +
// (1, 1, 3) at B (2, 2, 4); P1 (2, 0, 1) to P2 (2, 3, 3) has the direction (0, 3, 2).
const SheetCase kCases[] = {
    {"M_KugelEbene", "Form101", "Beispiel21", {}, "Ed_Eb_Norm_6", "DetailsEbene1", "Btn_Ebene_Berechnen", "Form65",
     "Lbl_Formel", "0.000 * X + 0.000 * Y + 1.000 * Z  = 3.000"},
    {"M_EbenePD", "Form47", nullptr,
     {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "1"}, {"Ed_4", "1"}, {"Ed_5", "0"}, {"Ed_6", "0"}, {"Ed_7", "0"}, {"Ed_8", "1"}, {"Ed_9", "0"}},
     "Ed_3", "Btn_Sonstiges", nullptr, "Form65", "Lbl_Formel", "0.000 * X + 0.000 * Y + 1.000 * Z  = 3.000"},
    {"M_Ebene3P", "Form48", nullptr,
     {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "1"}, {"Ed_4", "1"}, {"Ed_5", "0"}, {"Ed_6", "1"}, {"Ed_7", "0"}, {"Ed_8", "1"}, {"Ed_9", "1"}},
     "Ed_3", "Btn_Sonstiges", nullptr, "Form65", "Lbl_Formel", "2.000 * X + 2.000 * Y + 1.000 * Z  = 3.000"},
    {"M_EbeneN", "Form56", nullptr, {{"Ed_1", "1"}, {"Ed_2", "2"}, {"Ed_3", "3"}, {"Ed_4", "2"}, {"Ed_5", "-1"}, {"Ed_6", "4"}},
     "Ed_1", "Btn_Sonstiges", nullptr, "Form65", "Lbl_Formel", "2.000 * X -1.000 * Y + 4.000 * Z  = 16.000"},
    {"M_EbeneKoord", "Form64", nullptr, {{"Ed_1", "0"}, {"Ed_2", "0"}, {"Ed_3", "1"}, {"Ed_4", "5"}}, "Ed_4", "Btn_Sonstiges",
     nullptr, "Form65", "Lbl_Formel", "0.000 * X + 0.000 * Y + 1.000 * Z  = 3.000"},
    {"M_GeradePD", "Form44", nullptr, {{"Ed_1", "1"}, {"Ed_2", "2"}, {"Ed_3", "3"}, {"Ed_4", "1"}, {"Ed_5", "1"}, {"Ed_6", "1"}},
     "Ed_6", "Btn_Sonstiges", nullptr, "Form180", "Lbl_B_Z", "6.000"},
    {"M_KugelGerade", "Form119", "Beispiell11", {}, "Ed_Eb_Norm_6", "GeradeDetails1", nullptr, "Form180", "Lbl_B_Z",
     "4.000"},
    {"M_Gerade2P", "Form46", nullptr, {{"Ed_4", "2"}, {"Ed_5", "0"}, {"Ed_6", "1"}, {"Ed_7", "2"}, {"Ed_8", "4"}, {"Ed_9", "3"}},
     "Ed_8", "Btn_Sonstiges", nullptr, "Form180", "Lbl_Y2", "3.000"},
};

MaskEdit* FieldOf(Form& form, const char* name) { return form.findChild<MaskEdit*>(QString::fromLatin1(name)); }

// Types the text into the field and leaves it, which aligns its number.
void TypeAndLeave(Form& form, const char* name, const char* text) {
    MaskEdit* edit = FieldOf(form, name);
    ASSERT_NE(edit, nullptr) << name;
    edit->SetText(QString::fromLatin1(text));
    AlignMaskEditNumbers({edit});
}

void RunCommand(Form& form, const char* command) {
    if (form.findChild<QAbstractButton*>(QString::fromLatin1(command))) test::Click(form, command);
    else test::Trigger(form, command);
}

// Every named label of the sheet with its caption.
Captions CaptionsOf(const Form& sheet) {
    Captions captions;
    for (const Label* l : sheet.findChildren<Label*>())
        if (!l->objectName().isEmpty()) captions[l->objectName()] = l->Caption();
    return captions;
}

class TypedFieldDetailsSheets : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the case's window, runs `steps` in it and records each sheet they open.
    std::vector<Captions> InWindow(const SheetCase& c, int sheets, const std::function<void(Form&)>& steps) {
        std::vector<Captions> seen;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.form), [&](Form& form) {
            for (const auto& [name, text] : c.fields) TypeAndLeave(form, name, text);
            if (c.example) test::Trigger(form, c.example);
            steps(form);
            form.Close();
        });
        for (int k = 0; k < sheets; ++k)
            modal.Expect(QString::fromLatin1(c.sheet), [&](Form& sheet) {
                seen.push_back(CaptionsOf(sheet));
                sheet.Close();
            });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
        return seen;
    }
};

TEST_F(TypedFieldDetailsSheets, ShowTheFigureAsTyped) {
    for (const SheetCase& c : kCases) {
        SCOPED_TRACE(c.form);
        const std::size_t before = boxes.Shown().size();
        const std::vector<Captions> sheets = InWindow(c, 2, [&](Form& form) {
            MaskEdit* edit = FieldOf(form, c.typed);
            ASSERT_NE(edit, nullptr);
            QTest::mouseClick(edit, Qt::LeftButton);   // selects the whole text
            QTest::keyClicks(edit, QStringLiteral("3"));
            ASSERT_NE(StripBlanks(edit->Text()), edit->Text());   // the mask's blanks follow the 3
            RunCommand(form, c.details);
            // The same sheet once the field is left, or after Calculate.
            if (c.reference) RunCommand(form, c.reference);
            else TypeAndLeave(form, c.typed, "3");
            RunCommand(form, c.details);
        });
        ASSERT_EQ(sheets.size(), 2u);
        EXPECT_EQ(boxes.Shown().size(), before);
        EXPECT_EQ(sheets[0].at(QString::fromLatin1(c.label)).trimmed().toStdString(), c.shown);
        for (const auto& [name, caption] : sheets[0]) {
            EXPECT_EQ(caption.toStdString(), sheets[1].at(name).toStdString()) << name.toStdString();
            EXPECT_NE(caption, name);
        }
    }
}

TEST_F(TypedFieldDetailsSheets, AFieldThatIsNoNumberGivesItsMessageAndNoSheet) {
    for (const SheetCase& c : kCases) {
        SCOPED_TRACE(c.form);
        const std::size_t before = boxes.Shown().size();
        QString field;
        InWindow(c, 0, [&](Form& form) {
            FieldOf(form, c.typed)->SetText(QStringLiteral("x"));
            RunCommand(form, c.details);
            field = FieldOf(form, c.typed)->Text().trimmed();
        });
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
        // The message names the field's text as the field shows it.
        EXPECT_TRUE(field.startsWith(u'x')) << field.toStdString();
        EXPECT_EQ(boxes.Shown().back().Text.toStdString(), "'" + field.toStdString() + "' is not a valid floating point value");
    }
}

// A sheet made while the plane window holds a field that is no number (the
// 3D scene makes it unseen, without the details command's check): the
// values it cannot compute stay empty, with no box and no label's name.
TEST_F(TypedFieldDetailsSheets, ASheetOfAnUnreadablePlaneShowsNoLabelNames) {
    test::ModalScript modal;
    Captions shown;
    modal.Expect(QStringLiteral("Form101"), [&](Form& form) {
        test::Trigger(form, "Beispiel21");
        FieldOf(form, "Ed_Eb_Norm_6")->SetText(QStringLiteral("x"));
        CreateFormIfNeeded(gPlaneDetailsWindow);
        shown = CaptionsOf(*gPlaneDetailsWindow);
        ReleasePlaneDetails();
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_KugelEbene");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(boxes.Shown().empty());
    ASSERT_FALSE(shown.empty());
    for (const auto& [name, caption] : shown) EXPECT_NE(caption, name);
    // What was read before the unreadable field stays: the normal (0, 0, 1).
    EXPECT_EQ(shown.at(QStringLiteral("Lbl_NZ")).toStdString(), "1.000");
    EXPECT_EQ(shown.at(QStringLiteral("Lbl_Formel")).toStdString(), "");
}

}  // namespace typed_field_sheets
}  // namespace kv
