/*
 * Answers common dialogs from a queue, so that tests run without a user. Open, Save, Color, Accept
 * and Cancel append steps and return the script for chaining; Handle records each dialog and uses
 * up one step for it. Steps are consumed strictly in order, so they must be queued before the code
 * that shows the dialogs runs.
 */
#include "support/DialogScript.h"

#include <gtest/gtest.h>

namespace kv::test {

// Returns false, the same result as a cancelled dialog, so the calling code can go on after the
// failure is noted.
bool FailOnDialog(CommonDialog& dialog) {
    ADD_FAILURE() << "unexpected dialog " << static_cast<int>(dialog.Kind()) << " \"" << dialog.Title.toStdString()
                  << "\"";
    return false;
}

DialogScript::DialogScript() {
    previous_ = SetDialogHandler([this](CommonDialog& d) { return Handle(d); });
}

DialogScript::~DialogScript() {
    // The previous handler goes back first, then leftover steps fail the test: an expected dialog
    // never came.
    SetDialogHandler(std::move(previous_));
    if (!steps_.empty()) ADD_FAILURE() << steps_.size() << " scripted dialog answers were not used";
}

DialogScript& DialogScript::Open(const QString& path, int filterIndex) {
    steps_.push_back({Answer::Open, path, filterIndex});
    return *this;
}

DialogScript& DialogScript::Save(const QString& path, int filterIndex) {
    steps_.push_back({Answer::Save, path, filterIndex});
    return *this;
}

DialogScript& DialogScript::Color(TColor color) {
    steps_.push_back({Answer::Color, QString(), 1, color});
    return *this;
}

DialogScript& DialogScript::Accept() {
    steps_.push_back({Answer::Accept, QString()});
    return *this;
}

DialogScript& DialogScript::Cancel() {
    steps_.push_back({Answer::Cancel, QString()});
    return *this;
}

bool DialogScript::Handle(CommonDialog& dialog) {
    Shown shown{dialog.Kind(), dialog.Title, {}, {}, {}, {}, 0};
    auto* file = dynamic_cast<FileDialog*>(&dialog);
    if (file) {
        shown.Filter = file->Filter;
        shown.FileName = file->FileName;
        shown.InitialDir = file->InitialDir;
        shown.DefaultExt = file->DefaultExt;
        shown.FilterIndex = file->FilterIndex;
    }
    // Recorded before any answer is applied, so the entry holds what the caller had set, even for
    // an unexpected dialog.
    shown_.push_back(shown);
    if (steps_.empty()) return FailOnDialog(dialog);
    // Copied, because pop_front destroys the element.
    const Step step = steps_.front();
    steps_.pop_front();
    const bool kindFits = (step.answer == Answer::Open && dialog.Kind() == DialogKind::Open) ||
                          (step.answer == Answer::Save && dialog.Kind() == DialogKind::Save) ||
                          (step.answer == Answer::Color && dialog.Kind() == DialogKind::Color) ||
                          step.answer == Answer::Accept || step.answer == Answer::Cancel;
    // A misfit has already used up its step.
    if (!kindFits) {
        ADD_FAILURE() << "dialog " << static_cast<int>(dialog.Kind()) << " got a scripted answer of another kind";
        return false;
    }
    switch (step.answer) {
    case Answer::Open:
    case Answer::Save:
        file->FileName = step.path;   // as typed: a save dialog adds the extension itself
        file->Files = QStringList{file->FileName};
        file->FilterIndex = step.filterIndex;
        return true;
    case Answer::Color: static_cast<ColorDialog&>(dialog).Color = step.color; return true;
    // Accepts with the dialog's fields left as the caller set them.
    case Answer::Accept: return true;
    case Answer::Cancel: return false;
    }
    return false;
}

}  // namespace kv::test
