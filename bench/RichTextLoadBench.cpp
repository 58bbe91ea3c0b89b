// Loading large Rich Text files of the shapes that strain a reader: tall
// paragraphs in a big font, alternating bold and italic runs in one
// paragraph, one long line, empty paragraphs and many formatting groups, at
// 1, 5 and 10 MB, generated in memory. Each shape is read into a bare
// document, shown in the text editor's control, and laid out there to its end.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

#include "platform/base/Error.h"
#include "platform/richtext/RichEdit.h"
#include "platform/richtext/RtfReader.h"

namespace {

enum Shape : int { kTall, kRuns, kLongLine, kEmptyParagraphs, kGroups, kShapeCount };

const char* ShapeName(int shape) {
    static const char* const kNames[kShapeCount] = {"tall paragraphs \\fs400", "bold/italic runs",
                                                    "one long line", "empty paragraphs", "formatting groups"};
    return kNames[shape];
}

// A Rich Text document of about kilobytes KB of the shape.
QByteArray Generate(int shape, int kilobytes) {
    const qsizetype size = qsizetype{kilobytes} * 1024;
    QByteArray bytes = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0";
    bytes.reserve(size + 64);
    static const char* const kUnits[kShapeCount] = {"Line of text\\par\n", "\\b bold\\b0 \\i italic\\i0 ",
                                                    "words in one line ", "\\par\n", "{\\b x}"};
    if (shape == kTall) bytes += "\\fs400 ";
    bytes += ' ';
    const QByteArray unit = kUnits[shape];
    while (bytes.size() < size) bytes += unit;
    bytes += '}';
    return bytes;
}

void BM_ReadRichText(benchmark::State& state) {
    const QByteArray bytes = Generate(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        QTextDocument document;
        kv::ReadRichText(bytes, document);
        benchmark::DoNotOptimize(document.blockCount());
    }
    state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Loads the bytes into the editor; false, with the run marked, when the
// editor refuses a text too tall to lay out.
bool Load(kv::RichEdit& edit, const QByteArray& bytes, benchmark::State& state) {
    try {
        edit.LoadFromBytes(bytes);
        return true;
    } catch (const kv::InOutError&) {
        state.SkipWithError("refused: too tall to lay out");
        return false;
    }
}

// What the user waits for: the file in the editor, laid out to its end. The
// editor's documents start without word wrap (range 2 = 0), which the user
// can switch on (1).
void BM_LoadIntoEditor(benchmark::State& state) {
    const QByteArray bytes = Generate(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    kv::RichEdit edit;
    edit.SetWordWrap(state.range(2) != 0);
    edit.resize(800, 600);
    edit.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (!Load(edit, bytes, state)) return;
        benchmark::DoNotOptimize(edit.document()->documentLayout()->documentSize().height());
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(edit.verticalScrollBar()->maximum());
    }
    state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Arguments: shape, kilobytes (1, 5 and 10 MB; KV_BENCH_EXTRA_KB adds a size),
// and for the editor whether it wraps words.
// What the user waits for before the text shows and the editor answers: the
// file loaded and one round of events; the editor lays out the rest of the
// text in steps between events.
void BM_ShowInEditor(benchmark::State& state) {
    const QByteArray bytes = Generate(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    kv::RichEdit edit;
    edit.SetWordWrap(state.range(2) != 0);
    edit.resize(800, 600);
    edit.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (!Load(edit, bytes, state)) return;
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(edit.verticalScrollBar()->maximum());
    }
    state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Sizes(benchmark::internal::Benchmark* bench, bool editor) {
    for (int wrap : {0, 1}) {
        if (wrap == 1 && !editor) break;
        for (int shape = 0; shape < kShapeCount; ++shape) {
            for (int megabytes : {1, 5, 10}) bench->Args({shape, megabytes * 1024, wrap});
            if (const int extra = qEnvironmentVariableIntValue("KV_BENCH_EXTRA_KB")) bench->Args({shape, extra, wrap});
        }
    }
}

BENCHMARK(BM_ReadRichText)
    ->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, false); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_ShowInEditor)
    ->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, true); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LoadIntoEditor)
    ->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, true); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Reading empty paragraphs beside the least it can cost: the same number of
// empty blocks, with the formats the reader gives them, appended by one bare
// cursor. Both grow alike with the size (the text document's block tree),
// so the reader adds a constant cost per paragraph. Timed in turn, so that
// the load of a shared machine falls on both. Run with KV_BENCH_BARE_BLOCKS=1.
void EmptyParagraphsBesideBareBlocks() {
    for (int megabytes : {1, 5, 10}) {
        const QByteArray bytes = Generate(kEmptyParagraphs, megabytes * 1024);
        QElapsedTimer timer;
        timer.start();
        QTextDocument read;
        kv::ReadRichText(bytes, read);
        const double readMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const int blocks = read.blockCount();
        const QTextBlockFormat blockFormat = read.lastBlock().blockFormat();
        const QTextCharFormat charFormat = read.lastBlock().charFormat();

        timer.restart();
        QTextDocument bare;
        bare.setUndoRedoEnabled(false);
        QTextCursor cursor(&bare);
        cursor.beginEditBlock();
        for (int i = 1; i < blocks; ++i) cursor.insertBlock(blockFormat, charFormat);
        cursor.endEditBlock();
        const double bareMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        std::printf("empty paragraphs, %2d MB, %d paragraphs: read %.0f ms (%.2f us each), bare blocks %.0f ms "
                    "(%.2f us each), ratio %.2f\n",
                    megabytes, blocks, readMs, readMs * 1000 / blocks, bareMs, bareMs * 1000 / blocks,
                    readMs / bareMs);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The side-by-side timing takes half a minute: only when asked for.
    if (!qEnvironmentVariableIsEmpty("KV_BENCH_BARE_BLOCKS")) EmptyParagraphsBesideBareBlocks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
