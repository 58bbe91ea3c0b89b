// The results that "Fraction - Decimal number - Continued fraction" draws as
// pictures, as its help page gives them. The page marks such an example as
//   <div class="picture-example" data-open="M_Kettenbruch" data-do="...">
//     ... <span class="picture" data-control="Image1">2.2415 = 2 483/2000</span> ...
//   </div>
// The test opens the window from the main menu, types and clicks what the
// example says, and reads the picture as a reader does: its texts from left
// to right, a numerator and the denominator under it as "n/d".
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include "app/MainWindowFixture.h"
#include "help/PageExamples.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/ContinuedFractionWindow.h"

namespace kv {
namespace {

QString ReadPage() {
    QFile file(QStringLiteral(KV_TESTS_SOURCE_DIR "/../data/Help/KVHelp/26800.html"));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

QString Decoded(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText().simplified(); }

struct PictureExample {
    int Line = 0;
    QString Open;
    QStringList Do;
    std::vector<std::pair<QString, QString>> Pictures;   // control, text
};

std::vector<PictureExample> PictureExamples(const QString& html) {
    std::vector<PictureExample> examples;
    static const QRegularExpression block(
        QStringLiteral("<div\\s+class=\"picture-example\"\\s+data-open=\"([^\"]*)\"\\s+data-do=\"([^\"]*)\">(.*?)</div>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression span(QStringLiteral("<span\\s+class=\"picture\"\\s+data-control=\"([^\"]*)\">(.*?)</span>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto it = block.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        PictureExample example;
        example.Line = static_cast<int>(html.left(m.capturedStart()).count(u'\n')) + 1;
        example.Open = m.captured(1).trimmed();
        for (const QString& step : Decoded(m.captured(2)).split(u';', Qt::SkipEmptyParts)) example.Do << step.trimmed();
        for (auto s = span.globalMatch(m.captured(3)); s.hasNext();) {
            const QRegularExpressionMatch c = s.next();
            example.Pictures.emplace_back(c.captured(1), Decoded(c.captured(2)));
        }
        examples.push_back(std::move(example));
    }
    return examples;
}

// The picture as a reader reads it: the texts from left to right, two texts
// at one place above each other as a fraction.
QString ReadPicture(const FractionPicture& picture) {
    QStringList parts;
    const std::vector<PictureText>& texts = picture.Texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i + 1 < texts.size() && texts[i + 1].X == texts[i].X && texts[i + 1].Y > texts[i].Y) {
            parts << texts[i].Text.trimmed() + u'/' + texts[i + 1].Text.trimmed();
            ++i;
        } else {
            parts << texts[i].Text.trimmed();
        }
    }
    return parts.join(u' ');
}

class FractionPicturePage : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    static void Perform(Form& form, const QString& step) { test::PerformExampleStep(form, step); }
};

TEST_F(FractionPicturePage, EveryPictureIsWhatThePageSays) {
    const std::vector<PictureExample> examples = PictureExamples(ReadPage());
    ASSERT_FALSE(examples.empty()) << "26800.html has no picture example";
    for (const PictureExample& example : examples) {
        SCOPED_TRACE("26800.html, example of line " + std::to_string(example.Line));
        ASSERT_FALSE(example.Pictures.empty()) << "the example names no picture";
        bool reached = false;
        const ModalHook previous = SetModalHook([&](Form& form) {
            QPointer<Form> guard(&form);
            QCoreApplication::processEvents();
            if (!reached && form.objectName() == QStringLiteral("Form337")) {
                reached = true;
                for (const QString& step : example.Do) Perform(form, step);
                QCoreApplication::processEvents();
                for (const auto& [control, text] : example.Pictures) {
                    ASSERT_TRUE(control == u"Image1" || control == u"Image2") << control.toStdString();
                    const FractionPicture& picture =
                        control == u"Image1" ? gContinuedFractionWindow->ResultPicture() : gContinuedFractionWindow->DecimalPicture();
                    EXPECT_EQ(ReadPicture(picture).toStdString(), text.toStdString()) << "in " << control.toStdString();
                }
            }
            if (guard && guard->Modal()) guard->Close();
        });
        test::Trigger(*gMainWindow, example.Open.toLatin1().constData());
        test::ProcessDeferredDeletes();
        SetModalHook(previous);
        EXPECT_TRUE(reached) << "the window of the example did not open";
    }
}

}  // namespace
}  // namespace kv
