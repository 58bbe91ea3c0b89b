// The Chinese solitaire window opened from the Games menu: auto-solve and
// replay of "Cross", moves by hand dragged with the mouse, the verdicts at
// the end of a game, and a stop of a running search.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "../../app/MainWindowFixture.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Clock.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/trainers/PegSolitaireWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class SolitaireWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        previousSleep_ = SetSleepHook([](int) {});
        QDir().mkpath(ProgramFolder + QStringLiteral("/Examples"));
        QFile::copy(test::DataDir() + QStringLiteral("/Examples/Solitaire.bmp"),
                    ProgramFolder + QStringLiteral("/Examples/Solitaire.bmp"));
    }
    void TearDown() override {
        SetSleepHook(previousSleep_);
        MainWindowTest::TearDown();
    }
    void Run(const std::function<void(PegSolitaireWindow&)>& script) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form345"), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            QCoreApplication::processEvents();
            status_ = Panel(1);
            script(static_cast<PegSolitaireWindow&>(form));
            if (gPegSolitaireWindow) QTest::keyClick(gPegSolitaireWindow, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Solitaire");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form345")});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPegSolitaireWindow, nullptr);
    }
    // Drags the peg of cell (c1, r1) to cell (c2, r2), in the user's numbering 1..7.
    static void Drag(PegSolitaireWindow& w, int c1, int r1, int c2, int r2) {
        const auto centre = [&](int c, int r) {
            return QPoint((c - 1) * w.CellWidth + w.CellWidth / 2, (r - 1) * w.CellHeight + w.CellHeight / 2);
        };
        QTest::mousePress(w.Image1, Qt::LeftButton, {}, centre(c1, r1));
        QTest::mouseMove(w.Image1, centre(c2, r2));
        QTest::mouseRelease(w.Image1, Qt::LeftButton, {}, centre(c2, r2));
    }
    static QStringList Lines(PegSolitaireWindow& w) {
        QStringList lines;
        for (int i = 0; i < w.ListBox1->Items().Count(); ++i) lines << w.ListBox1->Items()[i];
        return lines;
    }
    // Message 236 with the count of pegs and the verdict on its last line.
    static void ExpectVerdict(const MessageBoxRequest& box, const QString& count, const QString& verdict) {
        EXPECT_TRUE(box.Text.contains(QStringLiteral("No more moves possible - you have ") + count))
            << box.Text.toStdString();
        EXPECT_TRUE(box.Text.endsWith(u'\n' + verdict) || box.Text.endsWith(u'\r' + verdict)) << box.Text.toStdString();
    }
    SleepHook previousSleep_;
    QString status_;
};

TEST_F(SolitaireWindow, AutoSolvesAndReplaysTheCross) {
    Run([&](PegSolitaireWindow& w) {
        EXPECT_EQ(w.CellWidth, 42);
        EXPECT_EQ(w.CurrentBoard->PegsLeft, 6);
        EXPECT_EQ(w.SolveBtn->Caption(), QStringLiteral("&Auto-solve"));
        test::Click(w, "SolveBtn");
        EXPECT_EQ(Lines(w), (QStringList{"Move 0 from (4,3) to (6,3)", "Move 1 from (4,5) to (4,3)",
                                         "Move 2 from (3,3) to (5,3)", "Move 3 from (6,3) to (4,3)",
                                         "Move 4 from (4,2) to (4,4)"}));
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Tried moves: 17"));
        EXPECT_EQ(w.SolveBtn->Caption(), QStringLiteral("Solve"));
        // The replay ends on the final picture: a red peg in the centre cell only.
        const QImage picture = w.Image1->Picture();
        const auto isRed = [&](int col, int row) {
            return picture.pixelColor(col * 42 + 21, row * 42 + 21) == QColor(Qt::red);
        };
        int red = 0;
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 7; ++r) red += isRed(c, r);
        EXPECT_EQ(red, 1);
        EXPECT_TRUE(isRed(3, 3));
        test::Snapshot(w, QStringLiteral("chinese-solitaire"));
        // One peg left: Auto-solve starts the layout afresh.
        test::Click(w, "SolveBtn");
        EXPECT_EQ(Lines(w).size(), 5);
    });
    EXPECT_EQ(status_, QStringLiteral(" Chinese Solitaire"));
}

// A board picture that cannot be read (empty, damaged, a folder in its
// place): opening the window, which reads it for the first board and again
// for the board chosen, tells it once and leaves the board unpainted; "New
// start" reads it again and tells it again.
TEST_F(SolitaireWindow, APictureThatCannotBeReadIsToldOnceOnOpeningAndAgainOnNewStart) {
    const QString path = ProgramFolder + QStringLiteral("/Examples/Solitaire.bmp");
    const QString notValid = QStringLiteral("Bitmap image \"") + path + QStringLiteral("\" is not valid. ");
    const struct {
        const char* what;
        QByteArray bytes;
        bool folder;
        QString told;
    } cases[] = {
        {"empty", {}, false, notValid + QStringLiteral("The file is empty.")},
        {"damaged", QByteArray("BM") + QByteArray(60, '\x7f'), false,
         notValid + QStringLiteral("The bitmap is damaged or of a kind that cannot be read.")},
        {"folder", {}, true, QStringLiteral("Cannot open file \"") + path + QStringLiteral("\": This is not a plain file")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (c.folder) {
            ASSERT_TRUE(QDir().mkdir(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        test::MessageBoxScript boxes;
        const auto texts = [&] {
            QStringList shown;
            for (const MessageBoxRequest& box : boxes.Shown()) shown << box.Text;
            return shown;
        };
        Run([&](PegSolitaireWindow& w) {
            EXPECT_EQ(texts(), QStringList{c.told});
            EXPECT_EQ(w.CurrentBoard->PegsLeft, 6);
            // No peg is painted: no cell of the board shows red.
            const QImage picture = w.Image1->Picture();
            int red = 0;
            for (int col = 0; col < 7; ++col)
                for (int row = 0; row < 7; ++row)
                    red += picture.pixelColor(col * w.CellWidth + w.CellWidth / 2, row * w.CellHeight + w.CellHeight / 2) ==
                           QColor(Qt::red);
            EXPECT_EQ(red, 0);
            test::Click(w, "ResetBtn");
            EXPECT_EQ(texts(), (QStringList{c.told, c.told}));
        });
    }
}

TEST_F(SolitaireWindow, HandMovesAreListedAndTheEndOfTheGameIsTold) {
    test::MessageBoxScript boxes;
    Run([&](PegSolitaireWindow& w) {
        Drag(w, 4, 2, 4, 1);   // onto a hole, but nothing to jump over: refused
        Drag(w, 1, 1, 3, 1);   // from a cell outside the board: refused
        EXPECT_TRUE(Lines(w).isEmpty());
        // The solution of the cross by hand ends with the peg in the centre.
        Drag(w, 4, 3, 6, 3);
        Drag(w, 4, 5, 4, 3);
        Drag(w, 3, 3, 5, 3);
        Drag(w, 6, 3, 4, 3);
        EXPECT_TRUE(boxes.Shown().empty());
        Drag(w, 4, 2, 4, 4);
        EXPECT_EQ(Lines(w).size(), 5);
        EXPECT_EQ(Lines(w).front(), QStringLiteral("Move 0 from (4,3) to (6,3)"));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        ExpectVerdict(boxes.Shown()[0], QStringLiteral("1 stone left back"), QStringLiteral("Congratulations !"));

        // Another layout clears the list; a jump onto a peg is refused.
        w.Boardgrp->SetItemIndex(1);
        EXPECT_TRUE(Lines(w).isEmpty());
        Drag(w, 2, 4, 4, 4);
        EXPECT_TRUE(Lines(w).isEmpty());
    });
}

TEST_F(SolitaireWindow, VerdictsByThePegsLeft) {
    test::MessageBoxScript boxes;
    Run([&](PegSolitaireWindow& w) {
        // The cross down to one peg on (4,1), away from the centre.
        Drag(w, 4, 3, 6, 3);
        Drag(w, 4, 5, 4, 3);
        Drag(w, 3, 3, 5, 3);
        Drag(w, 6, 3, 4, 3);
        Drag(w, 4, 3, 4, 1);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        ExpectVerdict(boxes.Shown()[0], QStringLiteral("1 stone left back"), QStringLiteral(" Almost made it !"));
        test::Click(w, "ResetBtn");
        EXPECT_EQ(w.Label1->Caption(), QString());
        EXPECT_TRUE(Lines(w).isEmpty());
        Drag(w, 4, 3, 6, 3);   // pegs at (4,2), (3,3), (6,3), (4,4), (4,5)
        Drag(w, 4, 5, 4, 3);   // pegs at (4,2), (3,3), (6,3), (4,3)
        Drag(w, 4, 2, 4, 4);   // pegs at (3,3), (6,3), (4,4): no jump left
        ASSERT_EQ(boxes.Shown().size(), 2u);
        ExpectVerdict(boxes.Shown()[1], QStringLiteral("3 stones left back"), QStringLiteral(" Not bad !"));
    });
}

TEST_F(SolitaireWindow, NewStartDuringASearchStopsItAndStartsAfresh) {
    Run([&](PegSolitaireWindow& w) {
        w.Boardgrp->SetItemIndex(4);   // "Diamond": the search runs far beyond one progress call
        bool clicked = false;
        w.CurrentBoard->OnProgress = [&] {
            if (clicked) return;
            clicked = true;
            QTimer::singleShot(0, [&] { test::Click(w, "ResetBtn"); });
        };
        test::Click(w, "SolveBtn");
        EXPECT_TRUE(clicked);
        EXPECT_EQ(Lines(w), QStringList{QStringLiteral("No solution found")});
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Tried moves: 0"));
        EXPECT_EQ(w.CurrentBoard->PegsLeft, 24);
        EXPECT_EQ(w.RunState, 0);
    });
}

}  // namespace
}  // namespace kv
