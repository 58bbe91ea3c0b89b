// Label texts of the plane construction's records.
#include "objects2d/editing/ObjectRecords.h"

#include <vector>

namespace kv {

namespace {

// Entry 0 stands for the empty text; a text once stored is never changed, so
// records copied from one another may share a handle.
std::vector<QString>& Texts() {
    static std::vector<QString> texts(1);
    return texts;
}

}  // namespace

QString RecordString::Value() const {
    const std::vector<QString>& texts = Texts();
    return Handle < texts.size() ? texts[Handle] : QString();
}

void RecordString::Set(const QString& s) {
    if (s.isEmpty()) {
        Handle = 0;
        return;
    }
    std::vector<QString>& texts = Texts();
    texts.push_back(s);
    Handle = static_cast<std::uint32_t>(texts.size() - 1);
}

void ClearRecordStrings() {
    Texts().resize(1);
}

}  // namespace kv
