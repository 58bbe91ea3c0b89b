/*
 * Replaces process-wide state for a test and puts it back in destructors: the message box handler,
 * decimal separator, current and program folder, registry file and file size limit. Each object
 * saves the value it found, so nested objects must end in reverse order. MessageBoxScript records
 * every box and answers from a queue, while the failing hooks catch boxes shown when no script is
 * active. The remaining functions locate test data and, when KV_SHOTS is set, store pictures of
 * widgets.
 */
#include "support/TestHooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

#include "core/formula/FormulaState.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/RegistryIniFile.h"
#include "support/ModalScript.h"

namespace kv::test {

namespace {
int FailOnBox(const MessageBoxRequest& request) {
    ADD_FAILURE() << "unexpected message box (catalogue " << request.CatalogueIndex
                  << "): " << request.Text.toStdString();
    // The code under test still needs an answer to go on with, and cancelling is what an
    // unexpected box gets.
    return mrCancel;
}
}  // namespace

void InstallFailingHooks() {
    SetMessageBoxHandler(FailOnBox);
    InstallFailingFormHooks();
}

MessageBoxScript::MessageBoxScript() {
    previous_ = SetMessageBoxHandler([this](const MessageBoxRequest& r) { return Handle(r); });
}

MessageBoxScript::~MessageBoxScript() {
    // The earlier handler is back before the leftover answers are reported, since the lambda
    // installed by the constructor refers to this object.
    SetMessageBoxHandler(std::move(previous_));
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answers were not used";
}

MessageBoxScript& MessageBoxScript::Answer(int modalResult) {
    answers_.push_back(modalResult);
    return *this;
}

std::vector<int> MessageBoxScript::Numbers() const {
    std::vector<int> numbers;
    for (const MessageBoxRequest& r : shown_) numbers.push_back(r.CatalogueIndex);
    return numbers;
}

std::vector<int> MessagesOf(const std::function<void()>& command) {
    // Boxes that the command opens go to this script and not to an outer one. No answers are
    // queued, so a question among them fails the test.
    MessageBoxScript boxes;
    command();
    return boxes.Numbers();
}

int MessageBoxScript::Handle(const MessageBoxRequest& request) {
    shown_.push_back(request);
    // Any button besides OK makes the box a question, which needs a scripted answer.
    const bool question = (request.Buttons & ~static_cast<std::uint16_t>(mbOK)) != 0;
    // Queued answers go to boxes of either kind in the order shown. With a single answer mrYes, a
    // plain notice shown first uses it up and the question after it fails.
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    if (question) {
        ADD_FAILURE() << "unanswered question (catalogue " << request.CatalogueIndex
                      << "): " << request.Text.toStdString();
        return mrCancel;
    }
    return mrOk;
}

ScopedDecimalSeparator::ScopedDecimalSeparator(QChar separator)
    : oldSeparator_(FormatSettings.DecimalSeparator), oldComma_(DecimalComma) {
    FormatSettings.DecimalSeparator = separator;
    // The flag is kept in step with the separator: 1 for a comma, 0 for any other character.
    DecimalComma = separator == u',' ? 1 : 0;
}

ScopedDecimalSeparator::~ScopedDecimalSeparator() {
    FormatSettings.DecimalSeparator = oldSeparator_;
    DecimalComma = oldComma_;
}

// The registry file gets a folder of its own, so it does not turn up among the files of the
// program folder.
struct TempProgramFolder::Folders {
    QTemporaryDir dir;
    QTemporaryDir registryDir;
};

TempProgramFolder::TempProgramFolder()
    : folders_(std::make_unique<Folders>()), oldCurrent_(QDir::currentPath()),
      oldProgramFolder_(ProgramFolder), oldRegistryFile_(RegistryFile()) {
    QDir::setCurrent(Path());
    // Read back from QDir, so it matches the current folder as the process reports it, even if the
    // temporary path contains a symbolic link.
    ProgramFolder = QDir::currentPath();
    SetRegistryFile(RegistryPath());
}

TempProgramFolder::~TempProgramFolder() {
    // The current folder is left before folders_ is destroyed and deletes it.
    QDir::setCurrent(oldCurrent_);
    ProgramFolder = oldProgramFolder_;
    SetRegistryFile(oldRegistryFile_);
}

QString TempProgramFolder::Path() const { return folders_->dir.path(); }

QString TempProgramFolder::RegistryPath() const {
    return folders_->registryDir.filePath(QStringLiteral("registry.ini"));
}

bool TempProgramFolder::CopyData(const QString& relativePath) {
    const QString target = folders_->dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    return QFile::copy(DataDir() + u'/' + relativePath, target);
}

void TempProgramFolder::WriteFile(const QString& relativePath, const QByteArray& bytes) {
    const QString target = folders_->dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile f(target);
    // On failure ASSERT_TRUE returns from this function, not from the test, which runs on with a
    // recorded fatal failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << target.toStdString();
    f.write(bytes);
}

QByteArray TempProgramFolder::ReadFile(const QString& relativePath) const {
    QFile f(folders_->dir.filePath(relativePath));
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

ScopedFileSizeLimit::ScopedFileSizeLimit(long long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    oldSoft_ = limit.rlim_cur;
    // The hard limit stays as it was, so the destructor may raise the soft limit again without
    // privileges. The limit covers every file the process writes, not just those of the code under
    // test.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails instead
    setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(oldSoft_);
    // The limit is lifted before the signal handler returns; in the other order a write in between
    // could end the process.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler_);
}

QString DataDir() {
    const QString env = qEnvironmentVariable("KV_DATA_DIR");
    return env.isEmpty() ? QStringLiteral(KV_SOURCE_DATA_DIR) : env;
}

void Snapshot(QWidget& widget, const QString& name) {
    // Checked here as well, to spare the cost of rendering the widget when no pictures are wanted.
    if (qEnvironmentVariable("KV_SHOTS").isEmpty()) return;
    Snapshot(widget.grab().toImage(), name);
}

void Snapshot(const QImage& image, const QString& name) {
    const QString root = qEnvironmentVariable("KV_SHOTS");
    if (root.isEmpty()) return;
    // There is no current test outside a running one, for instance in the set-up of a whole suite;
    // such pictures go to "unknown".
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString test = info ? QString::fromUtf8(info->test_suite_name()) + u'.' +
                                    QString::fromUtf8(info->name())
                              : QStringLiteral("unknown");
    const QString folder = root + u'/' + test;
    QDir().mkpath(folder);
    // With KV_SHOTS=/tmp/shots, the name "main" in test Form.Opens gives
    // /tmp/shots/Form.Opens/main.png. Using a name twice in one test replaces the first picture.
    image.save(folder + u'/' + name + QStringLiteral(".png"));
}

}  // namespace kv::test
