/*
 * Reads and edits settings text as a list of lines, so that comments, order and unknown lines
 * survive a rewrite. A read asks Current for a document: the one in memory, the one being changed,
 * the one whose save failed, or else the parsed file from a cache shared by path. A write takes a
 * private copy from Editable, changes it and hands it to Save, which stores the whole text and
 * refreshes the cache. Cached documents are shared and must not be changed, which is why edits
 * start with a copy. Inside an update the copy is kept between writes and stored again when the
 * outermost update ends.
 */
#include "platform/base/IniFile.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <ctime>
#include <sys/stat.h>

#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"

namespace kv {

// Comments and blank lines are entries too, with only raw filled. Saving uses raw while reads use
// key and value, so an edit has to change them together.
struct IniEntry {
    QString raw;     // the line as it is written
    QString key;     // trimmed name of a "key=value" line
    QString value;   // trimmed value, one pair of quotes dropped
    bool isKey = false;
};

struct IniSection {
    QString raw;
    QString name;
    QList<IniEntry> entries;   // key lines, comments and blank lines up to the next section
};

// The index holds positions in sections, so removing or moving a section calls for Reindex.
struct IniDocument {
    bool unreadable = false;    // the file exists but could not be read: it reads as empty, and no write replaces it
    QList<IniEntry> preamble;   // lines before the first section
    QList<IniSection> sections;
    QHash<QString, qsizetype> index;   // folded name -> first section of that name
};

namespace {

// Folds ASCII letters only, so the result does not depend on the locale and keeps its length;
// letters such as "Ä" and "ä" stay different.
QString Fold(const QString& name) {
    QString folded = name;
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z') c = QChar(static_cast<char16_t>(c.unicode() + 32));
    }
    return folded;
}

bool SameName(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    return Fold(a) == Fold(b);
}

// A name or value written into the file may not break its line.
QString OneLine(const QString& text) {
    QString line = text;
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

// Drops one pair only, and only when both ends match: '"a"' in double quotes becomes 'a' in single
// quotes, while a lone quote or a mixed pair stays.
QString Unquoted(const QString& value) {
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first) return value.mid(1, value.size() - 2);
    }
    return value;
}

// Splits at the first "=", so "a = b=c" gives key "a" and value "b=c". A line that starts with ";"
// or "=", or has no "=", stays a plain line that is written back but never found by name.
IniEntry ParseEntry(const QString& line) {
    IniEntry entry;
    entry.raw = line;
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';')) return entry;
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq <= 0) return entry;
    entry.key = trimmed.left(eq).trimmed();
    if (entry.key.isEmpty()) return entry;
    entry.value = Unquoted(trimmed.mid(eq + 1).trimmed());
    entry.isKey = true;
    return entry;
}

void Reindex(IniDocument& doc) {
    doc.index.clear();
    for (qsizetype i = 0; i < doc.sections.size(); ++i) {
        const QString folded = Fold(doc.sections[i].name);
        // With two sections of one name the first wins; the later one stays in the file, but
        // lookups by name do not reach it.
        if (!doc.index.contains(folded)) doc.index.insert(folded, i);
    }
}

std::shared_ptr<IniDocument> Parse(const QStringList& lines) {
    auto doc = std::make_shared<IniDocument>();
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            qsizetype close = trimmed.indexOf(u']');
            // A header without its bracket takes the rest of the line: "[Main" has size 5, so
            // mid(1, 4) gives "Main". Text after a bracket is left out of the name but kept in
            // raw.
            if (close < 0) close = trimmed.size();
            IniSection section;
            section.raw = line;
            section.name = trimmed.mid(1, close - 1).trimmed();
            doc->sections.append(section);
        } else if (doc->sections.isEmpty()) {
            doc->preamble.append(ParseEntry(line));
        } else {
            doc->sections.back().entries.append(ParseEntry(line));
        }
    }
    Reindex(*doc);
    return doc;
}

// Untouched lines come out with their own spacing and quotes, because only raw is used.
QStringList Serialize(const IniDocument& doc) {
    QStringList lines;
    for (const IniEntry& e : doc.preamble) lines.append(e.raw);
    for (const IniSection& s : doc.sections) {
        lines.append(s.raw);
        for (const IniEntry& e : s.entries) lines.append(e.raw);
    }
    return lines;
}

// The pointer leads into doc, so a caller must hold the document for as long as it uses the
// result.
const IniSection* FindSection(const IniDocument& doc, const QString& name) {
    const auto it = doc.index.constFind(Fold(name.trimmed()));
    return it == doc.index.cend() ? nullptr : &doc.sections[*it];
}

// Returns the first match, so of two equal keys the earlier one is read and changed.
qsizetype FindKey(const IniSection& section, const QString& ident) {
    const QString wanted = ident.trimmed();
    for (qsizetype i = 0; i < section.entries.size(); ++i) {
        const IniEntry& e = section.entries[i];
        if (e.isKey && SameName(e.key, wanted)) return i;
    }
    return -1;
}

// Does not look for an existing section of that name: the index entry would be replaced, so
// callers check first. The reference returned holds until the section list changes again.
IniSection& AppendSection(IniDocument& doc, const QString& name) {
    // A blank line separates a new section from what stands before it.
    QList<IniEntry>& last = doc.sections.isEmpty() ? doc.preamble : doc.sections.back().entries;
    QString lastLine;
    if (!last.isEmpty()) lastLine = last.back().raw;
    else if (!doc.sections.isEmpty()) lastLine = doc.sections.back().raw;
    // An empty document has no last line and gets no blank one, so the first section starts at the
    // top of the file.
    if (!lastLine.trimmed().isEmpty()) last.append(IniEntry{});
    IniSection section;
    section.name = OneLine(name.trimmed());
    section.raw = u'[' + section.name + u']';
    doc.sections.append(section);
    doc.index.insert(Fold(section.name), doc.sections.size() - 1);
    return doc.sections.back();
}

void SetValue(IniDocument& doc, const QString& sectionName, const QString& ident, const QString& value) {
    const auto it = doc.index.constFind(Fold(sectionName.trimmed()));
    IniSection& section = it == doc.index.cend() ? AppendSection(doc, sectionName) : doc.sections[*it];
    const QString text = OneLine(value);
    const qsizetype at = FindKey(section, ident);
    if (at >= 0) {
        IniEntry& e = section.entries[at];
        // The key keeps the spelling it has in the file, but blanks around "=" are not kept.
        e.raw = e.key + u'=' + text;
        // Stored as a later parse would read it, so a value written with quotes or outer blanks
        // reads the same before and after the save.
        e.value = Unquoted(text.trimmed());
        return;
    }
    IniEntry entry;
    entry.key = OneLine(ident.trimmed());
    entry.raw = entry.key + u'=' + text;
    entry.value = Unquoted(text.trimmed());
    entry.isKey = true;
    // Steps back over trailing blank lines, so they still separate this section from the next:
    // with "a=1" and one blank line, insertAt goes from 2 to 1.
    qsizetype insertAt = section.entries.size();
    while (insertAt > 0 && section.entries[insertAt - 1].raw.trimmed().isEmpty()) --insertAt;
    section.entries.insert(insertAt, entry);
}

// What identifies one version of a file on disk.
struct FileStamp {
    bool exists = false;
    qint64 size = 0, inode = 0, mtimeNs = 0, ctimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// Any failure of stat counts as a missing file. All such stamps are equal, so the empty document
// cached for a missing file is reused until the file appears.
FileStamp StampOf(const QString& path) {
    FileStamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.inode = static_cast<qint64>(st.st_ino);
    stamp.mtimeNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.ctimeNs = static_cast<qint64>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

struct CachedDocument {
    FileStamp stamp;
    std::shared_ptr<const IniDocument> doc;
    // False when the file had changed just before it was parsed; the next load then parses it
    // again.
    bool trusted = true;
};

qint64 NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// File times advance in coarse ticks: a file changed again within the tick of
// its last change keeps its times (and perhaps its size). A copy parsed that
// soon after a change is therefore not reused.
constexpr qint64 kRacyWindowNs = 100'000'000;

// One cache for all IniFile objects, without a lock of its own. The key is the path as given, so
// two spellings of one path have separate entries.
QHash<QString, CachedDocument>& Cache() {
    static QHash<QString, CachedDocument> cache;
    return cache;
}

std::shared_ptr<const IniDocument> UnreadableDocument() {
    auto doc = std::make_shared<IniDocument>();
    doc->unreadable = true;
    return doc;
}

// The lines of a settings file; false when it cannot be read: no regular
// file (a pipe is never opened for reading), a read error, or larger than
// any settings file the program writes.
bool ReadSettingsLines(const QString& path, QStringList& lines) {
    try {
        lines = SplitTextLines(DecodeText(ReadFileBytes(path, kMaxSettingsFileBytes)));
        return true;
    } catch (const InOutError&) {
        // Other exceptions, such as running out of memory, pass through to the handler in
        // LoadDocument.
        lines.clear();
        return false;
    }
}

// Does not throw on a failed read but returns an empty document, marked unreadable if the file
// exists. That one is not cached, so the next call tries the file again.
std::shared_ptr<const IniDocument> LoadDocument(const QString& path) {
    FileStamp stamp;
    try {
        // Taken before the read: if the file changes while it is read, the cached stamp is the
        // older one and the next load sees a difference.
        stamp = StampOf(path);
        auto& cache = Cache();
        const auto it = cache.constFind(path);
        if (it != cache.cend() && it->trusted && it->stamp == stamp) return it->doc;
        QStringList lines;
        if (stamp.exists && !ReadSettingsLines(path, lines)) return UnreadableDocument();
        std::shared_ptr<const IniDocument> doc = Parse(lines);
        // The later of the two times must be more than 100 ms past: a file changed 40 ms ago is
        // parsed again next time, one changed 300 ms ago is reused. A time in the future also
        // prevents reuse.
        const bool trusted = !stamp.exists || std::max(stamp.mtimeNs, stamp.ctimeNs) < NowNs() - kRacyWindowNs;
        cache.insert(path, CachedDocument{stamp, doc, trusted});
        return doc;
    } catch (...) {
        // Out of memory while reading: the file is there, but what it holds is unknown.
        return stamp.exists ? UnreadableDocument() : std::make_shared<const IniDocument>();
    }
}

void StoreDocument(const QString& path, const IniDocument& doc) {
    WriteFileBytes(path, EncodeTextLines(Serialize(doc)));
    // Reached only when the write succeeded. The cache gets its own copy, because within an update
    // the caller goes on changing doc.
    Cache().insert(path, CachedDocument{StampOf(path), std::make_shared<const IniDocument>(doc)});
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}
IniFile::~IniFile() = default;

std::unique_ptr<IniFile> IniFile::InMemory(const QByteArray& bytes) {
    auto ini = std::make_unique<IniFile>(QString());
    ini->memory_ = Parse(SplitTextLines(DecodeText(bytes)));
    return ini;
}

QByteArray IniFile::Text() const { return EncodeTextLines(Serialize(*Current())); }

// The order matters: pending_ builds on unsaved_, and both are newer than the disk. Taking the
// disk first would hide values already written.
std::shared_ptr<const IniDocument> IniFile::Current() const {
    if (memory_) return memory_;
    if (pending_) return pending_;
    if (unsaved_) return unsaved_;
    return LoadDocument(path_);
}

// Asks about the file itself, even while pending or unsaved values are what reads return.
bool IniFile::Unreadable() const { return !memory_ && LoadDocument(path_)->unreadable; }

// A non-null memory_ is what marks this mode; the other methods test it before they turn to the
// disk. Pending and unsaved values are discarded.
void IniFile::KeepInMemoryOnly() {
    memory_ = std::make_shared<IniDocument>();
    pending_.reset();
    unsaved_.reset();
}

// Gives the document to change, creating pending_ when there is none. Each edit must be followed
// by Save, or pending_ stays and hides later changes on disk.
IniDocument& IniFile::Editable() {
    if (memory_) return *memory_;
    if (!pending_ && unsaved_) pending_ = std::make_shared<IniDocument>(*unsaved_);
    if (!pending_) {
        const auto current = LoadDocument(path_);
        // Writing the whole file back would replace what could not be read by
        // the little this write adds.
        if (current->unreadable) throw InOutError(QStringLiteral("cannot read the file ") + path_);
        pending_ = std::make_shared<IniDocument>(*current);
    }
    return *pending_;
}

void IniFile::Save(bool force) {
    if (memory_) return;
    if (updateDepth_ > 0 && savedInUpdate_ && !force) return;
    std::shared_ptr<IniDocument> doc = pending_;
    // Outside an update the next read goes back to the disk or cache; inside one, pending_ stays
    // to collect the writes that follow.
    if (updateDepth_ == 0) pending_.reset();
    if (!doc) return;
    // Set first: a first save that fails is not tried again at every write
    // of the update, only at its end.
    if (updateDepth_ > 0) savedInUpdate_ = true;
    Store(doc);
}

void IniFile::Store(const std::shared_ptr<IniDocument>& doc) {
    try {
        StoreDocument(path_, *doc);
    } catch (...) {
        // Inside an update this is the same object as pending_, so the writes that follow are held
        // here as well.
        unsaved_ = doc;   // the values stay with the object
        throw;
    }
    unsaved_.reset();
}

QString IniFile::ReadString(const QString& section, const QString& ident, const QString& def) const {
    const auto doc = Current();
    const IniSection* s = FindSection(*doc, section);
    if (!s) return def;
    const qsizetype at = FindKey(*s, ident);
    // A key that is present with nothing after "=" gives the empty text, not def.
    return at < 0 ? def : s->entries[at].value;
}

std::int32_t IniFile::ReadInteger(const QString& section, const QString& ident, std::int32_t def) const {
    QString text = ReadString(section, ident, QString());
    // Turns "0x1F" into "$1F" for StrToIntDef. A bare "0x" is too short and goes on unchanged.
    if (text.size() > 2 && text.at(0) == u'0' && (text.at(1) == u'x' || text.at(1) == u'X')) {
        text = u'$' + text.mid(2);
    }
    try {
        return StrToIntDef(text, def);
    } catch (...) {
        return def;
    }
}

bool IniFile::ReadBool(const QString& section, const QString& ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

bool IniFile::SectionExists(const QString& section) const { return FindSection(*Current(), section) != nullptr; }

bool IniFile::ValueExists(const QString& section, const QString& ident) const {
    // Held in a local variable because s points into it.
    const auto doc = Current();
    const IniSection* s = FindSection(*doc, section);
    return s && FindKey(*s, ident) >= 0;
}

// Lists a repeated key each time it occurs; for an unknown section the list is empty.
QStringList IniFile::ReadSection(const QString& section) const {
    QStringList keys;
    const auto doc = Current();
    if (const IniSection* s = FindSection(*doc, section)) {
        for (const IniEntry& e : s->entries) {
            if (e.isKey) keys.append(e.key);
        }
    }
    return keys;
}

QStringList IniFile::ReadSections() const {
    QStringList names;
    const auto doc = Current();
    for (const IniSection& s : doc->sections) names.append(s.name);
    return names;
}

void IniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    SetValue(Editable(), section, ident, value);
    Save(false);
}

void IniFile::WriteInteger(const QString& section, const QString& ident, std::int32_t value) {
    WriteString(section, ident, IntToStr(value));
}

void IniFile::WriteBool(const QString& section, const QString& ident, bool value) {
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::AddSection(const QString& section) {
    // Without this check a second section of the same name would be added.
    if (SectionExists(section)) return;
    AppendSection(Editable(), section);
    Save(false);
}

void IniFile::ReplaceWith(const IniFile& source) {
    // Called before source is read, so a target that cannot be read throws with nothing changed.
    IniDocument& doc = Editable();
    doc = *source.Current();
    // The mark may have come along from source. Left set, it would be cached with the saved file
    // and make later writes throw.
    doc.unreadable = false;
    Save(false);
}

void IniFile::EraseSection(const QString& section) {
    if (!SectionExists(section)) return;
    IniDocument& doc = Editable();
    const QString folded = Fold(section.trimmed());
    // Removes every section of that name, not just the indexed one; otherwise a duplicate would
    // take its place. Positions shift, hence the Reindex.
    doc.sections.removeIf([&](const IniSection& s) { return Fold(s.name) == folded; });
    Reindex(doc);
    Save(false);
}

void IniFile::DeleteKey(const QString& section, const QString& ident) {
    if (!ValueExists(section, ident)) return;
    IniDocument& doc = Editable();
    // Relies on the check above: for an unknown name, value() would give 0, the first section.
    IniSection& s = doc.sections[doc.index.value(Fold(section.trimmed()))];
    s.entries.removeAt(FindKey(s, ident));
    Save(false);
}

// Updates may nest; only the outermost one allows a new immediate save.
void IniFile::BeginUpdate() {
    if (updateDepth_++ == 0) savedInUpdate_ = false;
}

void IniFile::EndUpdate() {
    // A call without a matching BeginUpdate does nothing.
    if (updateDepth_ == 0) return;
    if (--updateDepth_ > 0) return;
    // Emptied before saving, so after a failed save the next edit starts from unsaved_. It is null
    // when nothing was written or the object is in memory only.
    std::shared_ptr<IniDocument> doc = std::move(pending_);
    if (doc) Store(doc);
}

// An exception leaving a destructor would end the program, so it is dropped here; the values
// remain with the IniFile as unsaved.
IniUpdate::~IniUpdate() {
    if (!ini_) return;
    try {
        ini_->EndUpdate();
    } catch (...) {
    }
}

void IniUpdate::Commit() {
    IniFile* ini = ini_;
    // Cleared before the save, so that if it throws the destructor does not end an outer update as
    // well. Commit can therefore be called only once.
    ini_ = nullptr;
    ini->EndUpdate();
}

}  // namespace kv
