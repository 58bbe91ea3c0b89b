// The tangram window driven from the main menu's Games menu: the first figure
// of the medium level, stepping through figures, levels, the plain copies that
// never outlive a handler, and a figure laid with the mouse, a turn and a flip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "core/settings/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "platform/base/FileSave.h"
#include "support/ModalScript.h"
#include "support/SmallFileSystem.h"
#include "support/TestHooks.h"
#include "topics/trainers/TangramWindow.h"

namespace kv {
namespace {

class TangramWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (const char* name : {"Leicht.tgr", "Mittel.tgr", "Schwer.tgr", "SSchwer.tgr", "Soft.pvv", "Tang.pvv"}) {
            ASSERT_TRUE(folder.CopyData(QStringLiteral("Lists/") + QString::fromLatin1(name))) << name;
        }
        Start(false);
    }
    void Run(const std::function<void(TangramWindow&)>& script) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form340"), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            QCoreApplication::processEvents();
            script(static_cast<TangramWindow&>(form));
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Tangram");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form340")});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Panel(1), QString());
        EXPECT_EQ(gTangramWindow, nullptr);
    }
    static bool TempExists() { return QDir(ProgramFolder + QStringLiteral("/Temp")).exists(); }
    // Presses inside piece i and moves the mouse so that its centre lands on
    // grid point (gx, gy).
    static void Take(TangramWindow& form, int i, int gx, int gy, Qt::MouseButton button = Qt::LeftButton) {
        const TangramBoardModel& m = form.Board->Model;
        const TangramPiece& p = m.Pieces[static_cast<std::size_t>(i)];
        const QPoint inner((p.ScreenPoints[0].x + p.ScreenPoints[1].x + p.ScreenPoints[2].x) / 3,
                           (p.ScreenPoints[0].y + p.ScreenPoints[1].y + p.ScreenPoints[2].y) / 3);
        QTest::mousePress(form.Board, button, {}, inner);
        ASSERT_EQ(m.HeldPiece, i);
        QTest::mouseMove(form.Board, QPoint(gx * m.GridUnit, gy * m.GridUnit));
        ASSERT_EQ(m.Pieces[static_cast<std::size_t>(i)].ScreenCentre, (TangramPoint{gx * m.GridUnit, gy * m.GridUnit}));
    }
    static void Drop(TangramWindow& form) { QTest::mousePress(form.Board, Qt::LeftButton, {}, QPoint(1, 1)); }
    static void Turn(TangramWindow& form) { QTest::mousePress(form.Board, Qt::RightButton, {}, QPoint(1, 1)); }
};

TEST_F(TangramWindowTest, OpensOnTheMediumLevelAndStepsThroughFigures) {
    QString status;
    Run([&](TangramWindow& form) {
        status = Panel(1);
        ASSERT_NE(form.Board, nullptr);
        EXPECT_EQ(form.Board->geometry(), QRect(2, 20, 532, form.ClientHeight() - 55 - 3 - 20));
        EXPECT_EQ(form.Board->Model.GridUnit, 9);
        EXPECT_EQ(form.Board->Model.DividerX, 351);
        EXPECT_EQ(test::Caption(form, "Lbl_Fig"), QStringLiteral("Figure 1"));
        EXPECT_EQ(form.Board->Model.PieceCount, 7);
        EXPECT_EQ(form.Board->Model.FigureCount, 2);
        EXPECT_EQ(form.Board->Model.Silhouette.size(), 7u);
        EXPECT_FALSE(TempExists());
        test::Snapshot(form, QStringLiteral("tangram-start"));
        // Next past the last figure and Previous before the first wrap round
        const std::pair<const char*, const char*> steps[] = {
            {"BitBtn1", "Figure 2"}, {"BitBtn1", "Figure 1"}, {"BitBtn2", "Figure 2"}, {"BitBtn2", "Figure 1"}};
        for (auto [button, caption] : steps) {
            test::Click(form, button);
            EXPECT_EQ(test::Caption(form, "Lbl_Fig"), QString::fromLatin1(caption)) << button;
        }
        // a level change starts at figure 1 of that level
        test::Click(form, "BitBtn1");
        form.RadioGroup1->SetItemIndex(0);
        form.RadioGroup1Click(form.RadioGroup1);
        EXPECT_EQ(test::Caption(form, "Lbl_Fig"), QStringLiteral("Figure 1"));
        EXPECT_EQ(form.Board->Model.PieceCount, 4);
        EXPECT_EQ(form.Board->Model.FigureCount, 3);
        EXPECT_FALSE(TempExists());
        test::Click(form, "BitBtn2");
        EXPECT_EQ(test::Caption(form, "Lbl_Fig"), QStringLiteral("Figure 3"));
        // Solution lays the pieces, New start sends them home
        test::Click(form, "BitBtn3");
        EXPECT_EQ(form.Board->Model.Pieces[0].ScreenCentre, form.Board->Model.Silhouette[0].ScreenCentre);
        test::Snapshot(form, QStringLiteral("tangram-solution"));
        test::Click(form, "BitBtn4");
        EXPECT_EQ(form.Board->Model.Pieces[0].ScreenCentre, form.Board->Model.HomePieces[0].ScreenCentre);
        EXPECT_TRUE(boxes.Shown().empty());
    });
    EXPECT_EQ(status, QStringLiteral(" Tangram"));
    EXPECT_FALSE(TempExists());
}

TEST_F(TangramWindowTest, LayingTheHouseWithTheMouse) {
    std::size_t boxesBefore = 0;
    Run([&](TangramWindow& form) {
        form.RadioGroup1->SetItemIndex(0);
        form.RadioGroup1Click(form.RadioGroup1);
        test::Click(form, "BitBtn1");   // figure 2: the house
        ASSERT_EQ(form.Board->CurrentFigure(), 2);
        const TangramBoardModel& m = form.Board->Model;
        // F with nothing held does nothing
        QTest::keyClick(&form, Qt::Key_F);
        EXPECT_EQ(m.HeldPiece, -1);
        // the roof: the large triangle turned half round (four right clicks)
        Take(form, 0, 19, 20);
        for (int k = 0; k < 4; ++k) Turn(form);
        Drop(form);
        EXPECT_EQ(m.HeldPiece, -1);
        EXPECT_EQ(m.PlacedCount, 1);
        // the square below it
        Take(form, 1, 19, 24);
        Drop(form);
        EXPECT_EQ(m.PlacedCount, 2);
        // the left triangle, half round
        Take(form, 2, 15, 28);
        for (int k = 0; k < 4; ++k) Turn(form);
        Drop(form);
        EXPECT_EQ(m.PlacedCount, 3);
        boxesBefore = boxes.Shown().size();
        // the right triangle needs a flip: without it the drop beeps and the piece stays held
        Take(form, 3, 23, 28);
        for (int k = 0; k < 4; ++k) Turn(form);
        Drop(form);
        EXPECT_EQ(m.HeldPiece, 3);
        EXPECT_EQ(boxes.Shown().size(), boxesBefore);
        test::Snapshot(form, QStringLiteral("tangram-held"));
        QTest::keyClick(&form, Qt::Key_F);
        Drop(form);
        EXPECT_EQ(m.HeldPiece, -1);
        EXPECT_EQ(m.PlacedCount, 4);
        // the message, then the board as it was
        ASSERT_EQ(boxes.Shown().size(), boxesBefore + 1);
        EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("You did it !"));
        EXPECT_EQ(form.Board->CurrentFigure(), 2);
        EXPECT_EQ(m.Pieces[3].ScreenCentre, (TangramPoint{23 * 9, 28 * 9}));
        test::Snapshot(form, QStringLiteral("tangram-solved"));
    });
}

TEST_F(TangramWindowTest, MissingListsAreReported) {
    QFile::remove(ProgramFolder + QStringLiteral("/Lists/Tang.pvv"));
    Run([&](TangramWindow& form) {
        EXPECT_EQ(form.Board->Model.PieceCount, 0);
        EXPECT_EQ(test::Caption(form, "Lbl_Fig"), QStringLiteral("Figure 0"));
    });
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].Text,
              QStringLiteral("File ") + (ProgramFolder + QStringLiteral("/Lists/Tang.pvv")) +
                  QStringLiteral(" is missing or damaged !"));
    EXPECT_TRUE(boxes.Shown()[1].Text.endsWith(QStringLiteral("Tang.pvv not found !"))) << boxes.Shown()[1].Text.toStdString();
    EXPECT_FALSE(TempExists());
}

// The work folder read-only (it holds a file of its own, so it stays): the
// copy that cannot be written is told, and the board keeps its empty state.
TEST_F(TangramWindowTest, ACopyThatCannotBeWrittenIsTold) {
    const QString temp = ProgramFolder + QStringLiteral("/Temp");
    folder.WriteFile(QStringLiteral("Temp/keep.txt"), "keep\r\n");
    {
        test::ScopedReadOnlyFolder readOnly(temp);
        Run([&](TangramWindow& form) {
            EXPECT_EQ(form.Board->Model.PieceCount, 0);
            EXPECT_EQ(form.Board->Model.FigureCount, 0);
        });
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text,
              SaveFailureText(temp + QStringLiteral("/Mittel.tgr"), QStringLiteral("Permission denied")));
    EXPECT_EQ(QDir(temp).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
}

// A file in the place of the work folder: the folder cannot be made, and the
// failed copy names that reason.
TEST_F(TangramWindowTest, AWorkFolderThatCannotBeMadeIsToldWithItsReason) {
    const QString temp = ProgramFolder + QStringLiteral("/Temp");
    folder.WriteFile(QStringLiteral("Temp"), "mine");
    Run([&](TangramWindow& form) { EXPECT_EQ(form.Board->Model.PieceCount, 0); });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text,
              "The file\r\n" + temp +
                  "/Mittel.tgr\r\ncould not be saved: Its folder could not be made (This name belongs to a file, not "
                  "a folder).");
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Temp")), "mine");
}

}  // namespace
}  // namespace kv
