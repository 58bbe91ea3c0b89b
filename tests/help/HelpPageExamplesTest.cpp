// Every worked example of a help page is what its window shows for that
// input: the test opens the window from the main menu as a user does, types,
// chooses and clicks what the example says, and compares each value the page
// marks with what the window then shows. The markup is described in
// tools/help/WRITING.md.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/ViewMapping.h"
#include "help/PageExamples.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StatusBar.h"

namespace kv {
namespace {

// The folder is built from a path fixed at compile time, so the tests read the pages in the source
// tree, whatever directory they are started from.
QString PageFolder() { return QStringLiteral(KV_TESTS_SOURCE_DIR "/../data/Help/KVHelp"); }

QString ReadPage(const QString& name) {
    QFile file(PageFolder() + u'/' + name);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// The pages that hold at least one example.
std::vector<std::string> PagesWithExamples() {
    // A page that cannot be opened reads as an empty string and so drops out of the list without a
    // failure.
    std::vector<std::string> pages;
    for (const QString& name : QDir(PageFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        if (ReadPage(name).contains(QStringLiteral("class=\"example\""))) pages.push_back(name.toStdString());
    return pages;
}

// "Form272.Label127[2,3]": the window, the control and the index.
struct ControlRef {
    // -1 means that the reference gave no such number; Shown uses this to tell a single item from
    // the whole control.
    QString Window, Name;
    int Index = -1, Row = -1;
};

ControlRef ParseRef(const QString& text) {
    ControlRef ref;
    QString rest = text.trimmed();
    // For "Form272.Label127[2,3]" the bracket is at 16 of 21 characters, so mid(17, 3) yields
    // "2,3", giving Index 2 and Row 3. The index is cut off before the dot is looked for, which
    // leaves only window and name to split.
    if (const qsizetype open = rest.indexOf(u'['); open > 0 && rest.endsWith(u']')) {
        const QStringList numbers = rest.mid(open + 1, rest.size() - open - 2).split(u',');
        ref.Index = numbers.value(0).trimmed().toInt();
        if (numbers.size() > 1) ref.Row = numbers.value(1).trimmed().toInt();
        rest = rest.left(open);
    }
    if (const qsizetype dot = rest.indexOf(u'.'); dot > 0) {
        ref.Window = rest.left(dot);
        rest = rest.mid(dot + 1);
    }
    ref.Name = rest;
    return ref;
}

// The window a reference names: a live window of that name, else the one
// the example works in.
QObject* WindowOf(const ControlRef& ref, Form& current) {
    if (ref.Window.isEmpty()) return &current;
    // Steps may have opened further windows, so a reference can reach beyond the current one.
    // Callers must handle the null result, for which the failure is already recorded here.
    for (Form* f : LiveForms())
        if (f->objectName() == ref.Window) return f;
    ADD_FAILURE() << "no open window " << ref.Window.toStdString();
    return nullptr;
}

// ParsePageExamples simplifies the page's text, so the window's text needs the same form: a
// caption "a\r\nb" compares as "a b".
QString Plain(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text.simplified();
}

// What the control shows, as a reader would copy it.
QString Shown(const ControlRef& ref, Form& current) {
    QObject* window = WindowOf(ref, current);
    if (!window) return QString();
    const QByteArray name = ref.Name.toLatin1();
    // If no widget has this name, w is null, all casts below fail and test::Caption gets the name
    // to deal with.
    QWidget* w = window->findChild<QWidget*>(ref.Name);
    if (auto* grid = qobject_cast<StringGrid*>(w)) return grid->Cells(ref.Index, ref.Row);
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        const QListWidgetItem* item = list->item(ref.Index);
        if (!item) ADD_FAILURE() << ref.Name.toStdString() << " has no line " << ref.Index;
        return item ? item->text() : QString();
    }
    // Without an index, a memo or a combo box falls through to test::Caption. With an index past
    // its end, value() gives an empty string, and the comparison in Check then shows the
    // difference.
    if (auto* memo = qobject_cast<Memo*>(w); memo && ref.Index >= 0) return memo->Text().split(u'\n').value(ref.Index);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && ref.Index >= 0) return combo->itemText(ref.Index);
    // A status bar named without an index means its first panel, as max(-1, 0) is 0.
    if (auto* bar = qobject_cast<StatusBar*>(w)) return bar->Panels(std::max(ref.Index, 0)).Text();
    return test::Caption(*window, name.constData());
}

// Each page is one test, so the examples of a page share the main window that SetUp starts, and
// also the list of messages in boxes.
class HelpPageExamples : public test::MainWindowTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // One step of an example in the window it works in.
    void Perform(Form& current, const QString& step) {
        SCOPED_TRACE(step.toStdString());
        // An answer goes to boxes and not to a control. Any word other than yes, no and ok counts
        // as cancel.
        if (step.startsWith(QStringLiteral("answer "))) {
            const QString answer = step.mid(7).trimmed().toLower();
            const int result = answer == QStringLiteral("yes") ? mrYes : answer == QStringLiteral("no") ? mrNo
                             : answer == QStringLiteral("ok")  ? mrOk
                                                               : mrCancel;
            boxes.Answer(result);
            return;
        }
        if (step.startsWith(QStringLiteral("click "))) {
            const ControlRef ref = ParseRef(step.mid(6));
            QObject* window = WindowOf(ref, current);
            if (!window) return;
            const QByteArray name = ref.Name.toLatin1();
            // Menu items and controls share the "click" step; the type found under the name
            // decides which driver function does it.
            if (window->findChild<MenuItem*>(ref.Name)) return test::Trigger(*window, name.constData());
            return test::Click(*window, name.constData());
        }
        // The first equals sign separates name and value, so "Edit1=y=2" puts "y=2" into Edit1.
        // Position 0 is refused too, since the name would be empty.
        const qsizetype equals = step.indexOf(u'=');
        if (equals <= 0) {
            ADD_FAILURE() << "a step is \"click Name\", \"answer Yes\" or \"Name=value\"";
            return;
        }
        const ControlRef ref = ParseRef(step.left(equals));
        QString value = step.mid(equals + 1).trimmed();
        QObject* window = WindowOf(ref, current);
        if (!window) return;
        const QByteArray name = ref.Name.toLatin1();
        QWidget* w = test::FindControl(*window, name.constData());
        if (!w) return;
        // From here the type of the control decides what the value means; a control that none of
        // the casts takes gets it as text at the end.
        if (auto* bar = qobject_cast<ScrollBar*>(w)) return bar->SetPosition(value.toInt());
        if (auto* track = qobject_cast<QSlider*>(w)) return track->setValue(value.toInt());
        if (auto* check = qobject_cast<QCheckBox*>(w)) {
            // A click toggles the box, so it is made only when the state differs from the wanted
            // one. Only "on" means checked.
            if (check->isChecked() != (value == QStringLiteral("on"))) test::Click(*window, name.constData());
            return;
        }
        if (auto* grid = qobject_cast<StringGrid*>(w)) return grid->SetCells(ref.Index, ref.Row, value);
        if (auto* group = qobject_cast<RadioGroup*>(w)) {
            for (int i = 0; i < group->Items().Count(); ++i) {
                // The page writes the caption as it is read, so the "&" that marks the shortcut
                // letter is removed first: "&Sine" matches "Sine".
                if (QString(group->Items()[i]).remove(u'&') != value) continue;
                QRadioButton* button = group->Buttons(i);
                return QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            }
            ADD_FAILURE() << ref.Name.toStdString() << " has no item " << value.toStdString();
            return;
        }
        // The whole text of the line must match; if several lines are equal, the first is chosen.
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            const auto items = list->findItems(value, Qt::MatchExactly);
            if (items.isEmpty()) ADD_FAILURE() << ref.Name.toStdString() << " has no item " << value.toStdString();
            else test::Choose(*window, name.constData(), list->row(items.front()));
            return;
        }
        // A value that is not among the items is no error here: it falls through to SetText as
        // typed input.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->findText(value) >= 0)
            return test::Choose(*window, name.constData(), combo->findText(value));
        // An attribute writes a line break as a backslash followed by n; it becomes a real one
        // just before the text is entered.
        value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        test::SetText(*window, name.constData(), value);
    }

    void Check(Form& current, const test::ExampleCheck& check, std::size_t boxesBefore) {
        SCOPED_TRACE(check.Text.toStdString());
        switch (check.What) {
        case test::ExampleCheck::Kind::Shown:
            EXPECT_EQ(Plain(Shown(ParseRef(check.Control), current)).toStdString(), check.Text.toStdString())
                << "in " << check.Control.toStdString();
            break;
        case test::ExampleCheck::Kind::Message: {
            bool shown = false;
            std::string seen;
            // Messages of earlier examples must not satisfy this one: with 2 boxes before and 3
            // now, only index 2 is compared. The texts seen are collected for the failure output.
            for (std::size_t i = boxesBefore; i < boxes.Shown().size(); ++i) {
                shown = shown || Plain(boxes.Shown()[i].Text) == check.Text;
                seen += "\n  \"" + Plain(boxes.Shown()[i].Text).toStdString() + "\"";
            }
            EXPECT_TRUE(shown) << "no such message; the messages shown:" << (seen.empty() ? " none" : seen);
            break;
        }
        case test::ExampleCheck::Kind::Point: {
            // This leaves only Check, so the remaining checks of the example still run.
            ASSERT_NE(GraphObjectLayer, nullptr) << "no graph is shown";
            const TColor pen = GraphStyles.at(GraphStyleIndex).Colors[static_cast<std::size_t>(check.Pen)];
            const int x = WorldToPlotX(check.X), y = WorldToPlotY(check.Y);
            bool found = false;
            // Rounding world coordinates to pixels can miss a thin line by one, so a 3 by 3 block
            // is searched: for (100, 50) that is 99 to 101 by 49 to 51. The colour must match
            // exactly.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) found = found || GraphObjectLayer->Canvas().Pixel(x + dx, y + dy) == pen;
            EXPECT_TRUE(found) << "no line of pen " << check.Pen << " at (" << check.X << " | " << check.Y << ")";
            break;
        }
        }
    }

    // Opens the example's window as a user does, works it and compares.
    void Run(const test::PageExample& example) {
        const std::size_t boxesBefore = boxes.Shown().size();
        // Index into example.Open of the last item used to open a window; item 0 is triggered in
        // the main window below.
        int opened = 0;
        bool reached = false;
        // The hook is entered again for each modal window opened inside it. With Open = {A, B},
        // A's window clicks B, and the nested call for B's window finds opened + 1 equal to 2 and
        // works the example.
        const ModalHook previous = SetModalHook([&](Form& form) {
            // A step may destroy the window, so it is closed at the end only if this pointer is
            // still set.
            QPointer<Form> guard(&form);
            QCoreApplication::processEvents();
            if (!reached && opened + 1 < example.Open.size()) {
                // Counted before the click, because the click can enter this hook again before it
                // returns.
                ++opened;   // this window opens the next one
                Perform(form, QStringLiteral("click ") + example.Open[opened]);
            } else if (!reached) {
                // Set before the steps run: a window opened by a step then skips both branches and
                // is just closed, instead of starting the example anew.
                reached = true;
                for (const QString& step : example.Do) Perform(form, step);
                QCoreApplication::processEvents();
                for (const test::ExampleCheck& check : example.Checks) Check(form, check, boxesBefore);
            }
            // Every window closes again, the ones the steps opened too.
            if (guard && guard->Modal()) guard->Close();
        });
        // For an example without data-open, value(0) yields an empty name; ParsePageExamples has
        // already reported that case.
        const QByteArray item = example.Open.value(0).toLatin1();
        test::Trigger(*gMainWindow, item.constData());
        test::ProcessDeferredDeletes();
        // The hook captures locals of Run by reference, so it must be replaced before Run returns.
        SetModalHook(previous);
        EXPECT_TRUE(reached) << "the window of the example did not open";
    }
};

TEST_P(HelpPageExamples, EveryWorkedNumberIsWhatTheWindowShows) {
    const QString html = ReadPage(QString::fromStdString(GetParam()));
    QStringList errors;
    const std::vector<test::PageExample> examples = test::ParsePageExamples(html, errors);
    // Markup errors are recorded without stopping, so the examples that could be read are still
    // worked.
    for (const QString& e : errors) ADD_FAILURE() << e.toStdString();
    for (const test::PageExample& example : examples) {
        SCOPED_TRACE(GetParam() + ", example of line " + std::to_string(example.Line));
        Run(example);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpPageExamples, ::testing::ValuesIn(PagesWithExamples()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in test
                             // names: "26800.html" becomes "Page26800" and "a-b.html" becomes
                             // "Pagea_b". The cast is needed because isalnum is undefined for
                             // negative char values.
                             for (char c : info.param.substr(0, info.param.find('.'))) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return "Page" + name;
                         });

}  // namespace
}  // namespace kv
