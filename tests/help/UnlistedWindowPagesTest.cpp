// The worked examples of the help pages of windows that no command of the
// main menu opens. Such a page marks its examples as
//   <div class="direct-example" data-form="Form233" data-do="...">
// with the spans of tools/help/WRITING.md; the test opens the window as its
// caller does, types and clicks what the example says, and compares what
// the window then shows.
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <functional>

#include "app/MainWindowFixture.h"
#include "core/forms/FormHelpers.h"
#include "help/PageExamples.h"
#include "platform/ui/Controls.h"
#include "topics/algebra/NonLinearSystemWindow.h"

namespace kv {
namespace {

// One window with its page. Form has to equal both the data-form of the page's examples and the
// object name of the opened form. Open runs once per example, with the modal hook already set.
struct UnlistedWindow {
    const char* Page;
    const char* Form;
    std::function<void()> Open;
};

const UnlistedWindow kWindows[] = {
    {"4550.html", "Form233", [] {
         CreateFormIfNeeded(gNonLinearSystemWindow);
         ShowFormModal(gNonLinearSystemWindow, 1);
     }},
};

// A file that cannot be opened gives a null string; the test then fails on finding no example, not
// here.
QString ReadPage(const QString& name) {
    QFile file(QStringLiteral(KV_TESTS_SOURCE_DIR "/../data/Help/KVHelp/") + name);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// The page's direct examples in the markup of the menu examples, so that
// the one reader parses both.
std::vector<test::PageExample> DirectExamples(QString html, QStringList& errors) {
    // Plain text replacement: it matches just this spelling, with double quotes and no second
    // class. No line break is added or removed, so the line numbers in errors and traces stay
    // those of the page.
    html.replace(QStringLiteral("class=\"direct-example\""), QStringLiteral("class=\"example\""));
    html.replace(QStringLiteral("data-form="), QStringLiteral("data-open="));
    return test::ParsePageExamples(html, errors);
}

// Folds line breaks and runs of blanks into one blank and trims the ends, since the expected texts
// come from the reader folded in the same way.
QString Plain(const QString& text) {
    QString t = text;
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t.simplified();
}

class UnlistedWindowPages : public test::MainWindowTest, public ::testing::WithParamInterface<UnlistedWindow> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    static void Perform(Form& form, const QString& step) { test::PerformExampleStep(form, step); }

    // Gives the text a control shows. "Lb_Ausgabe[0]" is split at the bracket into the name
    // "Lb_Ausgabe" and the index 0. A list widget with an index gives that line; everything else
    // goes by its caption.
    QString Shown(Form& form, const QString& control) {
        QString name = control;
        int index = -1;
        if (const qsizetype open = name.indexOf(u'['); open > 0 && name.endsWith(u']')) {
            index = name.mid(open + 1, name.size() - open - 2).toInt();
            name = name.left(open);
        }
        if (auto* list = form.findChild<QListWidget*>(name); list && index >= 0) {
            const QListWidgetItem* item = list->item(index);
            // A missing line is reported here by name, and the empty text returned then fails the
            // comparison as well.
            if (!item) ADD_FAILURE() << name.toStdString() << " has no line " << index;
            return item ? item->text() : QString();
        }
        return test::Caption(form, name.toLatin1().constData());
    }
};

TEST_P(UnlistedWindowPages, EveryWorkedNumberIsWhatTheWindowShows) {
    const UnlistedWindow& window = GetParam();
    QStringList errors;
    const std::vector<test::PageExample> examples = DirectExamples(ReadPage(QString::fromLatin1(window.Page)), errors);
    for (const QString& e : errors) ADD_FAILURE() << e.toStdString();
    ASSERT_FALSE(examples.empty()) << window.Page << " has no direct example";
    for (const test::PageExample& example : examples) {
        SCOPED_TRACE(std::string(window.Page) + ", example of line " + std::to_string(example.Line));
        ASSERT_EQ(example.Open.value(0), QString::fromLatin1(window.Form));
        // The boxes collected so far belong to earlier steps. With 2 at this point and 3 after the
        // steps, only the box at index 2 can satisfy a message check.
        const std::size_t before = boxes.Shown().size();
        bool reached = false;
        const ModalHook previous = SetModalHook([&](Form& form) {
            // A step may close the window and so delete the form; the guarded pointer turns null
            // then, and the close at the end is skipped.
            QPointer<Form> guard(&form);
            QCoreApplication::processEvents();
            // The steps and checks run once, in the first modal form with the expected name. Other
            // modal forms that reach the hook are just closed.
            if (!reached && form.objectName() == QString::fromLatin1(window.Form)) {
                reached = true;
                for (const QString& step : example.Do) Perform(form, step);
                QCoreApplication::processEvents();
                for (const test::ExampleCheck& check : example.Checks) {
                    SCOPED_TRACE(check.Text.toStdString());
                    if (check.What == test::ExampleCheck::Kind::Shown) {
                        EXPECT_EQ(Plain(Shown(form, check.Control)).toStdString(), check.Text.toStdString());
                        continue;
                    }
                    ASSERT_EQ(check.What, test::ExampleCheck::Kind::Message) << "a direct example shows no points";
                    bool shown = false;
                    for (std::size_t i = before; i < boxes.Shown().size(); ++i)
                        shown = shown || Plain(boxes.Shown()[i].Text) == check.Text;
                    EXPECT_TRUE(shown) << "no such message";
                }
            }
            if (guard && guard->Modal()) guard->Close();
        });
        window.Open();
        test::ProcessDeferredDeletes();
        // The hook holds references to locals of this loop pass, so it has to be replaced before
        // they go out of scope.
        SetModalHook(previous);
        // Without this check an example whose window never opened would pass, because its
        // comparisons run only inside the hook.
        EXPECT_TRUE(reached) << "the window of the example did not open";
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, UnlistedWindowPages, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<UnlistedWindow>& info) {
                             // Test names may not contain a dot, so "4550.html" becomes
                             // "Page4550". Pages in the table must differ in their first four
                             // characters, or the names would clash.
                             return std::string("Page") + std::string(info.param.Page).substr(0, 4);
                         });

}  // namespace
}  // namespace kv
