// "Calculate" of the windows "Differential equations second order" and
// "Set of differential equations" at 512, 1,024 and 2,048 points over 0 ... 100:
// every point is a row of the results list, which grows while the run pumps
// the window messages and repaints it. The run of the shown window is timed
// from the click to its end; afterwards the medians and the ratios of the
// times (1024 / 512 and 2048 / 1024) are printed: a list whose cost is linear
// in its rows doubles the time with the points.
//
// KV_BENCH_ROUNDS sets the runs of each size (3 unless given). Under a display
// (QT_QPA_PLATFORM=xcb) the list is painted as a user sees it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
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
#include "platform/ui/TextControls.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/SecondOrderOdeWindow.h"

namespace {

constexpr int kSizes[] = {512, 1024, 2048};

// The milliseconds of every timed run, by window and by points.
std::map<std::string, std::map<int, std::vector<double>>> times;

template <class F>
F* OpenWindow(F*& variable) {
    kv::CreateFormIfNeeded(variable);
    variable->Show();
    QCoreApplication::processEvents();
    return variable;
}

// Clicks "Calculate" and returns the milliseconds of the run, or a negative
// value when the list does not hold one row for every point.
double TimedCalculate(kv::OdeTopicForm& window, int points) {
    window.Ed_Von_Anz->SetText(QStringLiteral("0"));
    window.Ed_Bis_Anz->SetText(QStringLiteral("100"));
    window.Ed_Anz->SetText(QString::number(points));
    kv::AlignMaskEditNumbers({window.Ed_Von_Anz, window.Ed_Bis_Anz});
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.Btn_Berechnen->click();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return window.Lb_Ausgabe->count() == points ? ms : -1;
}

// y'' = -y with y(0) = 0, y'(0) = 1: the sine, with y' listed.
double SecondOrderRun(int points) {
    kv::SecondOrderOdeWindow* w = OpenWindow(kv::gSecondOrderOdeWindow);
    w->Ed_Formel1->SetText(QStringLiteral("-Y+0*Y1"));
    w->Ed_Start1->SetText(QStringLiteral("0"));
    w->Ed_Start2->SetText(QStringLiteral("1"));
    kv::AlignMaskEditNumbers({w->Ed_Start1, w->Ed_Start2});
    return TimedCalculate(*w, points);
}

// y1' = y2, y2' = -y1 with y1(0) = 0, y2(0) = 1: the sine and the cosine.
double SystemRun(int points) {
    kv::OdeSystemWindow* w = OpenWindow(kv::gOdeSystemWindow);
    w->Ed_Formel1->SetText(QStringLiteral("Y2"));
    w->Ed_Formel2->SetText(QStringLiteral("-Y1"));
    w->Ed_Formel3->SetText(QString());
    w->Ed_Start1->SetText(QStringLiteral("0"));
    w->Ed_Start2->SetText(QStringLiteral("1"));
    w->Ed_Start3->SetText(QStringLiteral("0"));
    kv::AlignMaskEditNumbers({w->Ed_Start1, w->Ed_Start2, w->Ed_Start3});
    return TimedCalculate(*w, points);
}

void RunWindow(benchmark::State& state, const char* name, double (*run)(int)) {
    const int points = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const double ms = run(points);
        if (ms < 0) {
            state.SkipWithError("the list does not hold one row for every point");
            return;
        }
        state.SetIterationTime(ms / 1000);
        times[name][points].push_back(ms);
    }
}

void PrintRatios() {
    for (const auto& [name, bySize] : times) {
        const auto median = [&bySize](int points) {
            const auto found = bySize.find(points);
            return found == bySize.end() || found->second.empty() ? 0.0 : kv::bench::Median(found->second);
        };
        const double t512 = median(512), t1024 = median(1024), t2048 = median(2048);
        if (t512 <= 0 || t1024 <= 0 || t2048 <= 0) continue;
        const QString line = kv::Format(
            QStringLiteral("%s: 512 points %.1f ms, 1024 points %.1f ms, 2048 points %.1f ms (medians); "
                           "ratios 1024/512 %.2f, 2048/1024 %.2f"),
            {QString::fromStdString(name), t512, t1024, t2048, t1024 / t512, t2048 / t1024});
        std::puts(line.toUtf8().constData());
    }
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
    } windows[] = {{"second order", &SecondOrderRun}, {"system", &SystemRun}};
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
    return 0;
}
