// Answers the file, colour, font and printer dialogs that code under test
// opens, in order: .Open("/tmp/x.bmp", 1), .Save(path, filterIndex),
// .Color(clRed), .Accept(), .Cancel(). A dialog without an answer, or of
// another kind than its answer, fails the test and is cancelled.
#pragma once
#include <deque>
#include <vector>

#include "platform/ui/Dialogs.h"

namespace kv::test {

class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    DialogScript& Open(const QString& path, int filterIndex = 1);
    DialogScript& Save(const QString& path, int filterIndex = 1);
    DialogScript& Color(TColor color);
    DialogScript& Accept();     // any dialog, confirmed as it stands
    DialogScript& Cancel();     // any dialog, cancelled

    struct Shown {
        DialogKind Kind;
        QString Title, Filter, FileName, InitialDir, DefaultExt;
        int FilterIndex = 0;
    };
    const std::vector<Shown>& ShownDialogs() const { return shown_; }

private:
    enum class Answer : std::uint8_t { Open, Save, Color, Accept, Cancel };
    struct Step { Answer answer; QString path; int filterIndex = 1; TColor color = clBlack; };
    bool Handle(CommonDialog& dialog);
    std::deque<Step> steps_;
    std::vector<Shown> shown_;
    DialogHandler previous_;
};

// The handler that fails a test on any dialog.
bool FailOnDialog(CommonDialog& dialog);

}  // namespace kv::test
