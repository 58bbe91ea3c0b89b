// "Calculate" of the windows that list their rows one by one while the run
// pumps the window messages, at 512, 1,024 and 2,048 rows: "Differential
// equations second order" and "Set of differential equations" at that many
// points over 0 ... 100, "Differential equations first order" with one step
// fewer, the function table of "Value tables" in steps of 0.01 and Euler's
// function of "Prime numbers" from 1 on. Each run is timed from the click
// until the list has laid out and painted its last row; afterwards the medians
// and the ratios of the times (1024 / 512 and 2048 / 1024) are printed: a
// list whose cost is linear in its rows doubles the time with the rows.
//
// Then lists filled in one go, without pumping the messages, 20,000 rows each
// and laid out and painted once at the end: rows of one height added at the
// end, rows of which every tenth is two lines high, and rows each inserted
// before all others. Each fill is timed on a list box and on a plain list
// widget in turn, and both medians are printed with their ratio.
//
// A fill of rows of one height with the tab stops of a window's result list
// (every 100 dialog units), every 1,000th row with two more tabs, on a list
// box whose rows are of one size, against the plain list widget; afterwards
// how far that list scrolls across, and how wide its widest row is drawn
// (the list widened until it needs no scrolling): it scrolls at least as far.
//
// Then changes of single rows in lists of 1,000, 4,000 and 16,000 rows filled
// as above: a row's text set, a row's check box toggled, a row removed and
// the widest row removed (100 rows, spread over the list, are each wider than
// the one before and than all others; the widest of them goes, so that the
// next widest takes its place), 100 times at rows spread over the list, each
// change followed by what the user sees of it (the layout the list then asks
// for, and a paint of the rows in sight). Each is timed on a list box, on a
// list box whose window says its rows are of one size (uniform item sizes),
// on one of those with tab stops as above, and on a plain list widget in
// turn; the medians per change are printed with their ratios to the plain
// list, and the cost of one change at 16,000 rows against that at 1,000.
//
// Last, "Statistical analysis of measured values" holding 1,000 values, all
// deleted one by one by Delete, timed from the first click to the last.
//
// KV_BENCH_ROUNDS sets the runs of each size (3 unless given; the fills run
// at least 7 times, the changes at least 5). Under a display
// (QT_QPA_PLATFORM=xcb) the list is painted as a user sees it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "app/ProgramStart.h"
#include "core/forms/NumberFields.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MoreControls.h"
#include "platform/ui/TextControls.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/SecondOrderOdeWindow.h"
#include "topics/calculus/ValueTablesWindow.h"
#include "topics/numbers/PrimeNumbersWindow.h"
#include "topics/stochastics/MeasuredValuesWindow.h"

namespace {

constexpr int kSizes[] = {512, 1024, 2048};

// The milliseconds of every timed run, by window and by rows, and the
// windows in the order they ran.
std::map<std::string, std::map<int, std::vector<double>>> times;
std::vector<std::string> order;

template <class F>
F* OpenWindow(F*& variable) {
    kv::CreateFormIfNeeded(variable);
    variable->Show();
    QCoreApplication::processEvents();
    return variable;
}

QString Number(double value) { return kv::FloatToStrF(value, kv::ffFixed, 15, 3); }

// Clicks the button and returns the milliseconds until the list shows its
// last row, or a negative value when the list does not hold `rows` rows.
double TimedClick(QAbstractButton& button, kv::ListBox& list, int rows) {
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    button.click();
    if (list.count() > 0) (void)list.visualItemRect(list.item(list.count() - 1));
    QCoreApplication::processEvents();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return list.count() == rows ? ms : -1;
}

void SetRange(kv::OdeTopicForm& window, int steps) {
    window.Ed_Von_Anz->SetText(QStringLiteral("0"));
    window.Ed_Bis_Anz->SetText(QStringLiteral("100"));
    window.Ed_Anz->SetText(QString::number(steps));
    kv::AlignMaskEditNumbers({window.Ed_Von_Anz, window.Ed_Bis_Anz});
}

// y'' = -y with y(0) = 0, y'(0) = 1: the sine, with y' listed.
double SecondOrderRun(int rows) {
    kv::SecondOrderOdeWindow* w = OpenWindow(kv::gSecondOrderOdeWindow);
    w->Ed_Formel1->SetText(QStringLiteral("-Y+0*Y1"));
    w->Ed_Start1->SetText(QStringLiteral("0"));
    w->Ed_Start2->SetText(QStringLiteral("1"));
    kv::AlignMaskEditNumbers({w->Ed_Start1, w->Ed_Start2});
    SetRange(*w, rows);
    return TimedClick(*w->Btn_Berechnen, *w->Lb_Ausgabe, rows);
}

// y1' = y2, y2' = -y1 with y1(0) = 0, y2(0) = 1: the sine and the cosine.
double SystemRun(int rows) {
    kv::OdeSystemWindow* w = OpenWindow(kv::gOdeSystemWindow);
    w->Ed_Formel1->SetText(QStringLiteral("Y2"));
    w->Ed_Formel2->SetText(QStringLiteral("-Y1"));
    w->Ed_Formel3->SetText(QString());
    w->Ed_Start1->SetText(QStringLiteral("0"));
    w->Ed_Start2->SetText(QStringLiteral("1"));
    w->Ed_Start3->SetText(QStringLiteral("0"));
    kv::AlignMaskEditNumbers({w->Ed_Start1, w->Ed_Start2, w->Ed_Start3});
    SetRange(*w, rows);
    return TimedClick(*w->Btn_Berechnen, *w->Lb_Ausgabe, rows);
}

// y' = -0.4 x^2 + 0.4 y with y(0) = 1; n steps list n + 1 points.
double FirstOrderRun(int rows) {
    kv::FirstOrderOdeWindow* w = OpenWindow(kv::gFirstOrderOdeWindow);
    w->Ed_Formel->SetText(QStringLiteral("-0.4*X^2+0.4*Y"));
    w->Ed_Start->SetText(QStringLiteral("1"));
    kv::AlignMaskEditNumbers({w->Ed_Start});
    SetRange(*w, rows - 1);
    return TimedClick(*w->Btn_Berechnen, *w->Lb_Ausgabe, rows);
}

// sin x from 0 in steps of 0.01.
double ValueTableRun(int rows) {
    kv::ValueTablesWindow* w = OpenWindow(kv::gValueTablesWindow);
    w->Ed_Formel->SetText(QStringLiteral("SIN(X)"));
    w->Ed_Von->SetText(QStringLiteral("0"));
    w->Ed_Bis->SetText(Number((rows - 1) / 100.0));
    kv::AlignMaskEditNumbers({w->Ed_Von, w->Ed_Bis});
    w->Cb_Schrittweite->SetItemIndex(5);   // 0.01
    return TimedClick(*w->Btn_Berechnen, *w->Lb_Werte, rows);
}

// Euler's function of 1 ... rows, a row for every number.
double PrimeListRun(int rows) {
    kv::PrimeNumbersWindow* w = OpenWindow(kv::gPrimeNumbersWindow);
    w->Rb_Euler->SetChecked(true);
    w->Ed_Von->SetText(QStringLiteral("1"));
    w->Ed_Bis->SetText(QString::number(rows));
    return TimedClick(*w->Btn_Berechnen, *w->Lb_Prim, rows);
}

void RunWindow(benchmark::State& state, const char* name, double (*run)(int)) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const double ms = run(rows);
        if (ms < 0) {
            state.SkipWithError("the list does not hold the rows asked for");
            return;
        }
        state.SetIterationTime(ms / 1000);
        if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
        times[name][rows].push_back(ms);
    }
}

void PrintRatios() {
    for (const std::string& name : order) {
        const std::map<int, std::vector<double>>& bySize = times[name];
        const auto median = [&bySize](int rows) {
            const auto found = bySize.find(rows);
            return found == bySize.end() || found->second.empty() ? 0.0 : kv::bench::Median(found->second);
        };
        const double t512 = median(512), t1024 = median(1024), t2048 = median(2048);
        if (t512 <= 0 || t1024 <= 0 || t2048 <= 0) continue;
        const QString line = kv::Format(
            QStringLiteral("%s: 512 rows %.1f ms, 1024 rows %.1f ms, 2048 rows %.1f ms (medians); "
                           "ratios 1024/512 %.2f, 2048/1024 %.2f"),
            {QString::fromStdString(name), t512, t1024, t2048, t1024 / t512, t2048 / t1024});
        std::puts(line.toUtf8().constData());
    }
}

// ---------------------------------------------------------------- fills

constexpr int kFillRows = 20000;

enum class FillKind { Uniform, MixedHeights, AtTop, TabStops };

// The tab stops of a window's result list, in dialog units.
constexpr int kResultTabs = 100;

// The texts of a fill's rows: results such as a calculation lists, every
// tenth of two lines in a fill of mixed heights.
QStringList FillTexts(FillKind kind) {
    QStringList texts;
    texts.reserve(kFillRows);
    for (int i = 0; i < kFillRows; ++i) {
        QString text = QStringLiteral("x = %1\ty = %2").arg(i).arg(i * 0.37, 0, 'f', 6);
        if (kind == FillKind::MixedHeights && i % 10 == 9) text += QStringLiteral("\n  (checked)");
        if (kind == FillKind::TabStops && i % 1000 == 999) text += QStringLiteral("\t\tz = %1").arg(i);
        texts.push_back(text);
    }
    return texts;
}

// Fills the empty list, then lays it out and paints it; the milliseconds, or
// a negative value when the list has not laid out its last row.
template <class AddRow>
double TimedFill(QListWidget& list, const QStringList& texts, AddRow addRow) {
    list.clear();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (const QString& text : texts) addRow(text);
    const bool laidOut = list.visualItemRect(list.item(list.count() - 1)).isValid();
    list.viewport()->repaint();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return laidOut ? ms : -1;
}

// The last column of the viewport's picture with a dark pixel, plus one: how
// far the rows' texts are drawn across the viewport; 0 when nothing is.
int DrawnWidth(QListWidget& list) {
    const QImage image = list.viewport()->grab().toImage();
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return x + 1;
    return 0;
}

// How far the list scrolls across (its range and the viewport), and how wide
// its last row, the widest, is drawn: the list widened to 4,000 pixels and
// scrolled down to it.
void PrintReachAndDrawnWidth(kv::ListBox& list, const char* name) {
    const QSize size = list.size();
    const int reach = list.horizontalScrollBar()->maximum() + list.viewport()->width();
    list.resize(4000, size.height());
    list.scrollToItem(list.item(list.count() - 1));
    QCoreApplication::processEvents();
    const int drawn = DrawnWidth(list);
    list.scrollToItem(list.item(0));
    list.resize(size);
    QCoreApplication::processEvents();
    const QString line = kv::Format(
        QStringLiteral("%s: the list scrolls across %d px, its widest row is drawn %d px wide (%s)"),
        {QString::fromLatin1(name), reach, drawn,
         reach >= drawn ? QStringLiteral("reached") : QStringLiteral("NOT reached")});
    std::puts(line.toUtf8().constData());
}

void PrintFill(FillKind kind, const char* name, int rounds) {
    const QStringList texts = FillTexts(kind);
    kv::ListBox box;
    if (kind == FillKind::TabStops) {
        box.setUniformItemSizes(true);
        box.SetTabWidth(kResultTabs);
    }
    QListWidget plain;
    plain.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);   // as the list box scrolls
    for (QListWidget* list : {static_cast<QListWidget*>(&box), &plain}) {
        list->resize(300, 400);
        list->show();
    }
    const bool atTop = kind == FillKind::AtTop;
    const auto fillBox = [&] {
        return TimedFill(box, texts, [&box, atTop](const QString& text) {
            if (atTop)
                box.Items().Insert(0, text);
            else
                box.Items().Add(text);
        });
    };
    const auto fillPlain = [&] {
        return TimedFill(plain, texts, [&plain, atTop](const QString& text) {
            if (atTop)
                plain.insertItem(0, text);
            else
                plain.addItem(text);
        });
    };
    (void)fillBox();   // warms the caches and the fonts
    (void)fillPlain();
    std::vector<double> boxTimes, plainTimes;
    for (int k = 0; k < rounds; ++k) {
        boxTimes.push_back(fillBox());
        plainTimes.push_back(fillPlain());
    }
    // Both lists show the same rows at the same places (the rows with tabs
    // at the list's tab stops are as wide as they are drawn there).
    const auto lastRow = [atStops = kind == FillKind::TabStops](const QListWidget& list) {
        const QRect row = list.visualItemRect(list.item(list.count() - 1));
        return atStops ? QRect(row.left(), row.top(), 1, row.height()) : row;
    };
    const bool laidOut = std::all_of(boxTimes.begin(), boxTimes.end(), [](double ms) { return ms >= 0; }) &&
                         std::all_of(plainTimes.begin(), plainTimes.end(), [](double ms) { return ms >= 0; });
    if (box.count() != kFillRows || plain.count() != kFillRows || !laidOut || lastRow(box) != lastRow(plain)) {
        std::printf("%s: the list box does not show the rows as the plain list widget does\n", name);
        return;
    }
    const double a = kv::bench::Median(boxTimes), b = kv::bench::Median(plainTimes);
    const QString line = kv::Format(
        QStringLiteral("fill of %d rows, %s, %d rounds: list box %.1f ms, plain list widget %.1f ms (medians), "
                       "ratio %.2f"),
        {kFillRows, QString::fromLatin1(name), rounds, a, b, a / b});
    std::puts(line.toUtf8().constData());
    if (kind == FillKind::TabStops) PrintReachAndDrawnWidth(box, "tab stops, rows of one size");
}

// ---------------------------------------------------------------- changes

constexpr int kChangeSizes[] = {1000, 4000, 16000};
constexpr int kChanges = 100;

enum class ChangeKind { TextSet, CheckToggled, RowRemoved, WidestRemoved };

const char* ChangeName(ChangeKind kind) {
    switch (kind) {
    case ChangeKind::TextSet:
        return "text set";
    case ChangeKind::CheckToggled:
        return "check box toggled";
    case ChangeKind::RowRemoved:
        return "row removed";
    case ChangeKind::WidestRemoved:
        return "widest row removed";
    }
    return "";
}

// One list of a change case: a list box (through its items, as the windows
// change them) or a plain list widget (box is then nullptr).
struct ChangedList {
    QListWidget* list;
    kv::ListBox* box;
};

// The rows apart from one another at which the widest rows stand, one for
// each change: row k * step is wider than the rows before it.
int WidestStep(int rows) { return rows / kChanges; }

// Fills the list with `rows` rows as the fills list them (a check box on
// every row for the toggles; kChanges rows spread over the list, each wider
// than the one before, for the removals of the widest), lays it out and
// paints it.
void FillForChanges(const ChangedList& target, int rows, ChangeKind kind) {
    const bool checks = kind == ChangeKind::CheckToggled;
    QListWidget& list = *target.list;
    list.clear();
    for (int i = 0; i < rows; ++i) {
        QString text = QStringLiteral("x = %1\ty = %2").arg(i).arg(i * 0.37, 0, 'f', 6);
        if (kind == ChangeKind::WidestRemoved && i % WidestStep(rows) == 0)
            text += QStringLiteral("  ") + QString(8 + i / WidestStep(rows), u'#');
        if (target.box) {
            target.box->Items().Add(text);   // a check list box makes the row checkable
        } else {
            list.addItem(text);
            if (checks) {
                QListWidgetItem* row = list.item(i);
                row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
                row->setCheckState(Qt::Unchecked);
            }
        }
    }
    (void)list.visualItemRect(list.item(list.count() - 1));
    list.viewport()->repaint();
    QCoreApplication::processEvents();
}

// Makes kChanges changes at rows spread over the list, each followed by the
// layout the list asks for and a paint; the milliseconds per change, or a
// negative value when the list does not hold the rows it should.
double TimedChanges(const ChangedList& target, ChangeKind kind) {
    QListWidget& list = *target.list;
    const int rows = list.count();
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < kChanges; ++k) {
        const int row = kind == ChangeKind::WidestRemoved
                            ? (kChanges - 1 - k) * WidestStep(rows)
                            : static_cast<int>((static_cast<long long>(k) * 7919) % list.count());
        switch (kind) {
        case ChangeKind::TextSet: {
            const QString text = QStringLiteral("x = %1\ty = changed").arg(row);
            if (target.box)
                target.box->Items().Put(row, text);
            else
                list.item(row)->setText(text);
            break;
        }
        case ChangeKind::CheckToggled: {
            QListWidgetItem* item = list.item(row);
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            break;
        }
        case ChangeKind::RowRemoved:
        case ChangeKind::WidestRemoved:
            if (target.box)
                target.box->Items().Delete(row);
            else
                delete list.takeItem(row);
            break;
        }
        QCoreApplication::processEvents();
        (void)list.visualItemRect(list.item(std::min(row, list.count() - 1)));
        list.viewport()->repaint();
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6 / kChanges;
    const bool removed = kind == ChangeKind::RowRemoved || kind == ChangeKind::WidestRemoved;
    const int left = removed ? rows - kChanges : rows;
    return list.count() == left ? ms : -1;
}

// The lists of a change case, in the order printed.
constexpr std::size_t kChangeLists = 4;
const char* const kChangeListNames[kChangeLists] = {"list box", "rows of one size", "rows of one size with tab stops",
                                                    "plain list widget"};

// The medians per change of each list, by kind and rows.
std::map<ChangeKind, std::map<int, std::array<double, kChangeLists>>> changeTimes;

void RunChanges(ChangeKind kind, int rows, int rounds) {
    const bool checks = kind == ChangeKind::CheckToggled;
    const auto make = [checks]() -> std::unique_ptr<kv::ListBox> {
        if (checks) return std::make_unique<kv::CheckListBox>();
        return std::make_unique<kv::ListBox>();
    };
    std::unique_ptr<kv::ListBox> box = make(), sized = make(), tabbed = make();
    sized->setUniformItemSizes(true);
    tabbed->setUniformItemSizes(true);
    tabbed->SetTabWidth(kResultTabs);
    QListWidget plain;
    plain.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);   // as the list box scrolls
    const std::array<ChangedList, kChangeLists> lists{
        {{box.get(), box.get()}, {sized.get(), sized.get()}, {tabbed.get(), tabbed.get()}, {&plain, nullptr}}};
    for (const ChangedList& target : lists) {
        target.list->resize(300, 400);
        target.list->show();
    }
    std::array<std::vector<double>, kChangeLists> times;
    for (int round = 0; round < rounds + 1; ++round) {   // the first round warms the caches
        for (std::size_t k = 0; k < lists.size(); ++k) {
            FillForChanges(lists[k], rows, kind);
            const double ms = TimedChanges(lists[k], kind);
            if (ms < 0) {
                std::printf("%s, %d rows: a list does not hold the rows it should\n", ChangeName(kind), rows);
                return;
            }
            if (round > 0) times[k].push_back(ms);
        }
    }
    std::array<double, kChangeLists> medians{};
    for (std::size_t k = 0; k < medians.size(); ++k) medians[k] = kv::bench::Median(times[k]);
    changeTimes[kind][rows] = medians;
    const double plainMs = medians[kChangeLists - 1];
    QString line = kv::Format(QStringLiteral("%s, %d rows, %d changes, %d rounds, ms per change (medians):"),
                              {QString::fromLatin1(ChangeName(kind)), rows, kChanges, rounds});
    for (std::size_t k = 0; k < kChangeLists; ++k) {
        line += kv::Format(QStringLiteral(" %s %.3f"), {QString::fromLatin1(kChangeListNames[k]), medians[k]});
        if (k + 1 < kChangeLists)
            line += kv::Format(QStringLiteral(" (%.2f x plain)"), {medians[k] / plainMs});
        line += k + 1 < kChangeLists ? QStringLiteral(",") : QString();
    }
    std::puts(line.toUtf8().constData());
}

// One change at 16,000 rows against one change at 1,000, for each list.
void PrintChangeGrowth() {
    for (const auto& [kind, bySize] : changeTimes) {
        const auto small = bySize.find(1000), large = bySize.find(16000);
        if (small == bySize.end() || large == bySize.end()) continue;
        QString line = kv::Format(QStringLiteral("%s: one change at 16000 rows against 1000 rows:"),
                                  {QString::fromLatin1(ChangeName(kind))});
        for (std::size_t k = 0; k < kChangeLists; ++k) {
            line += kv::Format(QStringLiteral(" %s %.2fx"),
                               {QString::fromLatin1(kChangeListNames[k]), large->second[k] / small->second[k]});
            line += k + 1 < kChangeLists ? QStringLiteral(",") : QString();
        }
        std::puts(line.toUtf8().constData());
    }
}

// ---------------------------------------------------------------- measured values

constexpr int kMeasuredValues = 1000;

// Lists 1,000 values in "Statistical analysis of measured values" through
// its input and Add, then deletes them one by one by Delete (each time the
// value before is selected), pumping the messages after every click; the
// milliseconds of the deletions, or a negative value when values are left.
double TimedMeasuredValuesDeletion() {
    kv::MeasuredValuesWindow* w = OpenWindow(kv::gMeasuredValuesWindow);
    for (int k = 0; k < kMeasuredValues; ++k) {
        w->Ed_Eingabe->SetText(QString::number(k % 97) + QStringLiteral(".5"));
        w->Btn_Uebernehmen->click();
    }
    QCoreApplication::processEvents();
    if (w->Lb_Werte->count() != kMeasuredValues) return -1;
    QElapsedTimer timer;
    timer.start();
    while (w->Lb_Werte->count() > 0 && w->Btn_Loeschen->isEnabled()) {
        w->Btn_Loeschen->click();
        QCoreApplication::processEvents();
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return w->Lb_Werte->count() == 0 ? ms : -1;
}

void PrintMeasuredValuesDeletion(int rounds) {
    std::vector<double> times;
    for (int k = 0; k < rounds; ++k) {
        const double ms = TimedMeasuredValuesDeletion();
        if (ms < 0) {
            std::puts("measured values: the list does not hold the values it should");
            return;
        }
        times.push_back(ms);
    }
    const QString line = kv::Format(
        QStringLiteral("measured values, %d values deleted one by one, %d rounds: %.1f ms (median), %.3f ms per value"),
        {kMeasuredValues, rounds, kv::bench::Median(times), kv::bench::Median(times) / kMeasuredValues});
    std::puts(line.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fresh program folder, and the version record of the start kept in it.
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("IniFiles"));
    QDir(folder.path()).mkpath(QStringLiteral("Files"));
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    QDir::setCurrent(folder.path());
    kv::Application app(argc, argv);
    kv::SetMessageBoxHandler([](const kv::MessageBoxRequest&) { return kv::mrOk; });
    if (!kv::StartKalvoria()) return 1;
    const int rounds = std::max(1, qEnvironmentVariableIntValue("KV_BENCH_ROUNDS") > 0
                                       ? qEnvironmentVariableIntValue("KV_BENCH_ROUNDS")
                                       : 3);
    const struct {
        const char* name;
        double (*run)(int);
    } windows[] = {{"second order", &SecondOrderRun}, {"system", &SystemRun}, {"first order", &FirstOrderRun},
                   {"value table", &ValueTableRun}, {"prime list", &PrimeListRun}};
    for (const auto& window : windows) {
        for (const int points : kSizes) {
            benchmark::RegisterBenchmark(window.name, [&window](benchmark::State& state) {
                RunWindow(state, window.name, window.run);
            })->Arg(points)->Iterations(rounds)->UseManualTime()->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatios();
    const int fillRounds = std::max(rounds, 7);
    PrintFill(FillKind::Uniform, "rows of one height added at the end", fillRounds);
    PrintFill(FillKind::MixedHeights, "every tenth row two lines high", fillRounds);
    PrintFill(FillKind::AtTop, "each row inserted at the top", fillRounds);
    PrintFill(FillKind::TabStops, "rows of one height with tab stops, rows of one size", fillRounds);
    const int changeRounds = std::max(rounds, 5);
    for (const ChangeKind kind :
         {ChangeKind::TextSet, ChangeKind::CheckToggled, ChangeKind::RowRemoved, ChangeKind::WidestRemoved}) {
        for (const int rows : kChangeSizes) RunChanges(kind, rows, changeRounds);
    }
    PrintChangeGrowth();
    PrintMeasuredValuesDeletion(rounds);
    return 0;
}
