// Settings text files of sections and "key=value" lines.
//
// Section and key names compare without regard to ASCII case; reads trim the
// blanks around names and values and drop one pair of quotes around a value;
// a file that is missing or cannot be read reads as empty. A file that exists
// but cannot be read is never written: each write to it throws InOutError and
// leaves it as it is. A write replaces a
// value in place, adds a new key at the end of its section and a new section
// at the end of the file, keeps comments and order, and saves the whole file
// with CRLF line ends through SaveFileBytes, so a failed save leaves the
// previous file intact. A write whose save fails throws, but its values stay
// with the object: its reads give them, and each later write builds on them
// and tries the save again. Otherwise each read sees the file on disk: a
// parsed copy per path is reused only while the file's size and times are
// unchanged.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kv {

// The largest settings file that is read: many times the largest the
// program writes (its colour settings take some 30 KB). A larger file, or
// one that is no regular file, reads as one that cannot be read.
inline constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

struct IniDocument;

class IniFile {
public:
    explicit IniFile(QString path);   // binding touches no disk
    ~IniFile();
    // A settings text held in memory only: reads and writes work on the
    // parsed bytes, and nothing touches the disk.
    static std::unique_ptr<IniFile> InMemory(const QByteArray& bytes);
    // The lines as a save would write them (CRLF ends, UTF-8).
    QByteArray Text() const;
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& FileName() const { return path_; }
    // The file exists but cannot be read (it then reads as empty).
    bool Unreadable() const;
    // Values written that could not be saved are held by the object.
    bool HoldsUnsavedValues() const { return unsaved_ != nullptr; }
    // From now on the object holds its values in memory only, starting empty,
    // and never touches the file again (for a file that cannot be read, which
    // must be left as it is).
    void KeepInMemoryOnly();
    bool InMemoryOnly() const { return memory_ != nullptr; }

    // Reads never throw.
    QString ReadString(const QString& section, const QString& ident, const QString& def) const;
    // The value as an integer ("0x" hexadecimal too); def when missing or not a number.
    std::int32_t ReadInteger(const QString& section, const QString& ident, std::int32_t def) const;
    // True for a non-zero integer; def when missing or not a number.
    bool ReadBool(const QString& section, const QString& ident, bool def) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    QStringList ReadSection(const QString& section) const;   // the key names, in file order
    QStringList ReadSections() const;                         // the section names, in file order

    // Writes throw InOutError when the file cannot be written, or exists but
    // cannot be read.
    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, std::int32_t value);
    void WriteBool(const QString& section, const QString& ident, bool value);   // "1" or "0"
    void AddSection(const QString& section);   // an empty section, unless it exists
    // Replaces all the file holds by what source holds, in one save.
    void ReplaceWith(const IniFile& source);
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);

    // Between BeginUpdate and EndUpdate the writes collect in memory and the
    // file is saved once at the end (the first write saves at once, so an
    // unwritable file fails on it; the writes after it only collect). Reads
    // see the collected writes.
    void BeginUpdate();
    void EndUpdate();   // saves; throws InOutError

private:
    std::shared_ptr<const IniDocument> Current() const;
    IniDocument& Editable();
    void Save(bool force);
    void Store(const std::shared_ptr<IniDocument>& doc);

    QString path_;
    std::shared_ptr<IniDocument> memory_;    // the document of an in-memory file
    std::shared_ptr<IniDocument> pending_;   // the document being changed in an update
    std::shared_ptr<IniDocument> unsaved_;   // written, but its save failed
    int updateDepth_ = 0;
    bool savedInUpdate_ = false;
};

// Collects the writes of a scope into one save (see IniFile::BeginUpdate).
// Commit() saves and throws; leaving the scope without Commit saves and drops
// any error.
class IniUpdate {
public:
    explicit IniUpdate(IniFile& ini) : ini_(&ini) { ini_->BeginUpdate(); }
    ~IniUpdate();
    IniUpdate(const IniUpdate&) = delete;
    IniUpdate& operator=(const IniUpdate&) = delete;
    void Commit();

private:
    IniFile* ini_;
};

}  // namespace kv
