// The readers of the programs' files against files of 200 MB of valid lines:
// the measured values (.anf), series and correlation (.mwd), matrix (.lma),
// determinant (.ldt) and linear system (.lga) files opened in their windows,
// the program's start with a 200 MB Global.ini or Col.ini, and the text
// editor's control opening a 200 MB text. Each file is written into a
// temporary folder, and each reader runs in a process of its own, so that
// its peak memory (VmHWM) is its own: the figures are the time of the read
// and the peak memory of that process before and after it.
//
// The program's start is also timed with a settings file of the size it
// writes, and the text editor on the largest text it opens.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string>

#include "app/ProgramStart.h"
#include "app/MainWindow.h"
#include "core/forms/Meldung.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/LinearSystemWindow.h"
#include "topics/algebra/MatricesWindow.h"
#include "topics/algebra/DeterminantsWindow.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/MeasurementSeriesWindow.h"
#include "topics/stochastics/CorrelationWindow.h"

namespace {

constexpr qint64 kFileBytes = 200LL * 1024 * 1024;

// A file of a reader: its name, the lines before the repeated one, and the
// valid line repeated up to the size.
struct ReaderFile {
    const char* reader;
    const char* fileName;
    const char* head;
    const char* line;
};

constexpr ReaderFile kFiles[] = {
    {"anf", "values.anf", "", "1.500000\r\n"},
    {"series", "series.mwd", "", " 1.500000 2.250000 \r\n"},
    {"correlation", "pairs.mwd", "", " 1.500000 2.250000 \r\n"},
    {"lma", "matrix.lma", "10\r\n10\r\n", "1.000000\r\n"},
    {"ldt", "determinant.ldt", "10\r\n10\r\n", "1.000000\r\n"},
    {"lga", "system.lga", "20\r\n20\r\n", "1.000000\r\n"},
    {"global_ini", "Global.ini", "[Graph]\r\n", "XText=x\r\n"},
    {"col_ini", "Col.ini", "[Styles]\r\n", "Style=00FF00\r\n"},
    {"kvtext", "text.txt", "", "A line of plain text as a teacher writes it.\r\n"},
};

void WriteFile(const QString& path, const QByteArray& head, const QByteArray& line, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(head);
    QByteArray block;
    while (block.size() < 1024 * 1024) block += line;
    qint64 written = head.size();
    while (written + block.size() <= size) written += file.write(block);
    while (written + line.size() <= size) written += file.write(line);
}

// --- the child: one reader in a process of its own ------------------------------------

qint64 PeakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QString lastMessage;

void Trigger(kv::Form& form, const char* item) {
    if (auto* menu = form.findChild<kv::MenuItem*>(QString::fromLatin1(item))) menu->Action()->trigger();
}

template <class F>
F* OpenWindow(F*& variable) {
    kv::CreateFormIfNeeded(variable);
    variable->Show();
    QCoreApplication::processEvents();
    return variable;
}

// Runs the reader on the file and prints the seconds, the peak memory before
// and after in KiB, and the message the reader showed.
int RunChild(const QString& reader, const QString& path) {
    int argc = 1;
    char name[] = "file_reader_bench";
    char* argv[] = {name, nullptr};
    // The application makes the bench's own folder current; the reader works
    // in the program folder its parent made for it.
    const QString programFolder = QDir::currentPath();
    kv::Application app(argc, argv);
    QDir::setCurrent(programFolder);
    kv::SetMessageBoxHandler([](const kv::MessageBoxRequest& request) {
        lastMessage = request.Text;
        return kv::mrNo;
    });
    kv::SetDialogHandler([path](kv::CommonDialog& dialog) {
        auto* file = dynamic_cast<kv::FileDialog*>(&dialog);
        if (!file || dialog.Kind() != kv::DialogKind::Open) return false;
        file->FileName = path;
        return true;
    });
    std::function<void()> read;
    std::unique_ptr<kv::RichEdit> edit;
    const bool start = reader == QLatin1String("global_ini") || reader == QLatin1String("col_ini");
    if (start) {
        read = [] { kv::StartKalvoria(); };
    } else if (reader.startsWith(QLatin1String("kvtext"))) {
        edit = std::make_unique<kv::RichEdit>();
        edit->resize(800, 600);
        edit->show();
        QCoreApplication::processEvents();
        read = [&edit, path] {
            try {
                edit->LoadFromFile(path);
            } catch (const kv::Error& error) {
                lastMessage = error.Message();
            }
            QCoreApplication::processEvents();
        };
    } else {
        if (!kv::StartKalvoria()) return 1;
        if (reader == QLatin1String("anf")) {
            read = [f = OpenWindow(kv::gMeasuredValuesWindow)] { Trigger(*f, "ffnen1"); };
        } else if (reader == QLatin1String("series")) {
            read = [f = OpenWindow(kv::gMeasurementSeriesWindow)] { Trigger(*f, "ffnen1"); };
        } else if (reader == QLatin1String("correlation")) {
            read = [f = OpenWindow(kv::gCorrelationWindow)] { Trigger(*f, "ffnen1"); };
        } else if (reader == QLatin1String("lma")) {
            read = [f = OpenWindow(kv::gMatricesWindow)] { Trigger(*f, "MatrixAladen1"); };
        } else if (reader == QLatin1String("ldt")) {
            read = [f = OpenWindow(kv::gDeterminantsWindow)] { Trigger(*f, "Laden1"); };
        } else if (reader == QLatin1String("lga")) {
            read = [f = OpenWindow(kv::gLinearSystemWindow)] { Trigger(*f, "Laden1"); };
        }
    }
    if (!read) return 1;
    const qint64 before = PeakKiB();
    QElapsedTimer timer;
    timer.start();
    read();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const qint64 after = PeakKiB();
    std::printf("%.6f %lld %lld %s\n", seconds, static_cast<long long>(before), static_cast<long long>(after),
                lastMessage.simplified().toUtf8().constData());
    std::fflush(stdout);
    // The program's windows are left to the process's end.
    std::_Exit(0);
}

// --- the parent: the benchmarks --------------------------------------------------------

QString selfPath;

// Writes the reader's file, runs the reader in a child process started in a
// fresh program folder, and reports its figures.
void RunReader(benchmark::State& state, const ReaderFile& file, qint64 size) {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("IniFiles"));
    QDir(folder.path()).mkpath(QStringLiteral("Files"));
    const bool settings = QByteArray(file.reader).endsWith("_ini");
    const QString path =
        folder.path() + (settings ? QStringLiteral("/IniFiles/") : QStringLiteral("/Files/")) + file.fileName;
    WriteFile(path, file.head, file.line, size);
    for (auto _ : state) {
        QProcess child;
        child.setWorkingDirectory(folder.path());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The version record of a start goes into the folder, not the user's settings.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
        child.setProcessEnvironment(environment);
        child.start(selfPath, {QStringLiteral("--reader"), QString::fromLatin1(file.reader), path});
        if (!child.waitForFinished(600000)) {
            child.kill();
            child.waitForFinished();
            state.SkipWithError("the reader did not finish in 10 minutes");
            return;
        }
        const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        const QStringList parts = out.split(u' ');
        if (child.exitCode() != 0 || parts.size() < 3) {
            state.SkipWithError(("the reader failed: " + out.toStdString()).c_str());
            return;
        }
        state.SetIterationTime(parts[0].toDouble());
        state.counters["peak_before_MB"] = parts[1].toDouble() / 1024;
        state.counters["peak_after_MB"] = parts[2].toDouble() / 1024;
        state.counters["read_MB"] = (parts[2].toDouble() - parts[1].toDouble()) / 1024;
        state.SetLabel(parts.mid(3).join(u' ').left(90).toStdString());
    }
    state.counters["file_MB"] = static_cast<double>(size) / (1024 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 4 && std::string(argv[1]) == "--reader") {
        return RunChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    for (const ReaderFile& file : kFiles) {
        benchmark::RegisterBenchmark(file.reader, [&file](benchmark::State& state) {
            RunReader(state, file, kFileBytes);
        })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    // The program's start with settings of the size it writes, beside the
    // starts with 200 MB settings files.
    benchmark::RegisterBenchmark("global_ini_32KB", [](benchmark::State& state) {
        RunReader(state, kFiles[6], 32 * 1024);
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    // The largest text the editor opens, and a text of KV_BENCH_TEXT_KB.
    const ReaderFile& text = kFiles[std::size(kFiles) - 1];
    benchmark::RegisterBenchmark("kvtext_at_limit", [&text](benchmark::State& state) {
        RunReader(state, text, kv::kMaxTextFileBytes);
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    if (const int kilobytes = qEnvironmentVariableIntValue("KV_BENCH_TEXT_KB")) {
        benchmark::RegisterBenchmark("kvtext_sized", [&text, kilobytes](benchmark::State& state) {
            RunReader(state, text, qint64{kilobytes} * 1024);
        })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
