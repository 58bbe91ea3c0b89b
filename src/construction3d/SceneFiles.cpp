// Scene and block files of the spatial construction.
#include "construction3d/SceneFiles.h"

#include <QFile>
#include <QFileInfo>
#include <bit>
#include <cstring>

#include "construction3d/ObjectStore.h"
#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/FileSave.h"

namespace kv {

namespace {

// --- the field lists, shared by the writer and the reader ----------------------------------

template <class IO> void Fields(IO& io, TObject3DSTR*) {
    using R = TObject3DSTR;
    // The order of these calls is the byte order of the record in the file. RecordWriter and
    // RecordReader both run through this one list, so a field added, dropped or moved here changes
    // both sides together, and files written with the old order no longer read correctly. The same
    // holds for the lists below.
    io(&R::AX); io(&R::AY); io(&R::AZ); io(&R::BX); io(&R::BY); io(&R::BZ); io(&R::Color);
    io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}
template <class IO> void Fields(IO& io, TObject3DELL*) {
    using R = TObject3DELL;
    io(&R::A); io(&R::B); io(&R::X); io(&R::Y); io(&R::Z); io(&R::Alpha); io(&R::Beta); io(&R::Gamma);
    io(&R::Color); io(&R::RotAlpha); io(&R::RotBeta); io(&R::RotGamma);
    io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}
template <class IO> void Fields(IO& io, TObject3DKEG*) {
    using R = TObject3DKEG;
    io(&R::Radius); io(&R::Height); io(&R::X); io(&R::Y); io(&R::Z); io(&R::Alpha); io(&R::Beta);
    io(&R::Gamma); io(&R::Color); io(&R::RotAlpha); io(&R::RotBeta); io(&R::RotGamma);
    io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}
template <class IO> void Fields(IO& io, TObject3DKUG*) {
    using R = TObject3DKUG;
    io(&R::Radius); io(&R::X); io(&R::Y); io(&R::Z); io(&R::Color);
    io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}
template <class IO> void Fields(IO& io, TObject3DPKT*) {
    using R = TObject3DPKT;
    io(&R::X); io(&R::Y); io(&R::Z); io(&R::Color); io(&R::Text); io(&R::FontName); io(&R::FontSize);
    io(&R::FontStyle); io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}
template <class IO> void Fields(IO& io, TObject3DZYL*) {
    using R = TObject3DZYL;
    // Reserved goes through the file like any other field; leaving it out would shift every byte
    // that follows. HOH objects are held in the same record type and so use this list too.
    io(&R::Reserved); io(&R::Height); io(&R::Radius); io(&R::X); io(&R::Y); io(&R::Z); io(&R::Alpha);
    io(&R::Beta); io(&R::Gamma); io(&R::Color); io(&R::RotAlpha); io(&R::RotBeta); io(&R::RotGamma);
    io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}
template <class IO> void Fields(IO& io, TObject3DKRE*) {
    using R = TObject3DKRE;
    io(&R::Radius); io(&R::X); io(&R::Y); io(&R::Z); io(&R::Alpha); io(&R::Beta); io(&R::Gamma);
    io(&R::Color); io(&R::RotAlpha); io(&R::RotBeta); io(&R::RotGamma);
    io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}
template <class IO> void Fields(IO& io, TObject3DQUA*) {
    using R = TObject3DQUA;
    io(&R::X); io(&R::Y); io(&R::Z); io(&R::DeltaX); io(&R::DeltaY); io(&R::DeltaZ); io(&R::Alpha);
    io(&R::Beta); io(&R::Gamma); io(&R::Color); io(&R::CornerX); io(&R::CornerY); io(&R::CornerZ);
    io(&R::RotAlpha); io(&R::RotBeta); io(&R::RotGamma);
    io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}
template <class IO> void Fields(IO& io, TObject3DDRE*) {
    using R = TObject3DDRE;
    // The coordinates go axis by axis (AX, BX, CX, then the Y and Z values), not corner by corner
    // as in the STR list.
    io(&R::AX); io(&R::BX); io(&R::CX); io(&R::AY); io(&R::BY); io(&R::CY); io(&R::AZ); io(&R::BZ);
    io(&R::CZ); io(&R::Color); io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}
template <class IO> void Fields(IO& io, TObject3DPYR*) {
    using R = TObject3DPYR;
    io(&R::A); io(&R::B); io(&R::Height); io(&R::X); io(&R::Y); io(&R::Z); io(&R::Alpha); io(&R::Beta);
    io(&R::Gamma); io(&R::Color); io(&R::RotAlpha); io(&R::RotBeta); io(&R::RotGamma);
    io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}
template <class IO> void Fields(IO& io, TObject3DVIE*) {
    using R = TObject3DVIE;
    io(&R::A); io(&R::B); io(&R::X); io(&R::Y); io(&R::Z); io(&R::Alpha); io(&R::Beta); io(&R::Gamma);
    io(&R::Color); io(&R::CornerX); io(&R::CornerY); io(&R::CornerZ); io(&R::RotAlpha); io(&R::RotBeta);
    io(&R::RotGamma); io(&R::IsBlockMember); io(&R::BlockName); io(&R::PenStyle); io(&R::PenWidth);
}

// --- little-endian writer and reader ----------------------------------------------------------

class ByteWriter {
public:
    QByteArray Bytes;
    void U8(std::uint8_t v) { Bytes.append(static_cast<char>(v)); }
    void I32(std::int32_t v) {
        // Shifting an unsigned copy keeps the bit pattern of negative numbers: -1, the counter of
        // an empty array, becomes four FF bytes.
        const auto u = static_cast<std::uint32_t>(v);
        // The lowest byte goes first whatever the machine's own byte order: 258 is 0x0102 and is
        // written as 02 01 00 00.
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    void F64(double v) {
        // The bit pattern is written, not a rounded number, so a value comes back exactly. 1.0
        // gives six zero bytes, then F0 and 3F.
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    // Writes N + 1 bytes however short the text is: the length, then all N characters with the
    // unused ones included. A RecordText<8> thus takes 9 bytes, the figure ParseSceneFile3D uses
    // to check the name count.
    template <int N> void Text(const RecordText<N>& t) {
        U8(t.Length);
        for (int i = 0; i < N; ++i) U8(static_cast<std::uint8_t>(t.Chars[i]));
    }
};

// Reads what ByteWriter writes. It keeps a reference to the byte array, which must outlive the
// reader. Failed stays set once a read has run past the end, so a caller can read a whole record
// and test it once afterwards.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes) : bytes_(bytes) {}
    bool Failed = false;
    qsizetype Remaining() const { return bytes_.size() - pos_; }
    std::uint8_t U8() {
        // At the end the position stays put and zeros are delivered, so a number cut short still
        // yields a value; only Failed shows that it is not from the file.
        if (pos_ >= bytes_.size()) {
            Failed = true;
            return 0;
        }
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    std::int32_t I32() {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(U8()) << (8 * i);
        return static_cast<std::int32_t>(u);
    }
    double F64() {
        std::uint64_t u = 0;
        // Each byte is widened to 64 bits before the shift, because shifting a plain int by 32 or
        // more places is undefined.
        for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(U8()) << (8 * i);
        return std::bit_cast<double>(u);
    }
    template <int N> void Text(RecordText<N>& t) {
        t.Length = U8();
        for (int i = 0; i < N; ++i) t.Chars[i] = static_cast<char>(U8());
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

// The records are packed, so a member reached through a member pointer may
// sit at any address; its bytes are copied instead of loaded or stored as
// a double or an integer.
template <class T>
T LoadPacked(const void* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void StorePacked(void* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

// Fields calls this once per field with a member pointer, and the member's type picks the
// encoding. A field of a type without an overload here does not compile, so it cannot be left out
// of the file unnoticed.
template <class R>
struct RecordWriter {
    ByteWriter& out;
    const R& rec;
    void operator()(double R::*m) { out.F64(LoadPacked<double>(&(rec.*m))); }
    void operator()(std::int32_t R::*m) { out.I32(LoadPacked<std::int32_t>(&(rec.*m))); }
    void operator()(std::uint8_t R::*m) { out.U8(rec.*m); }
    template <int N> void operator()(RecordText<N> R::*m) { out.Text(rec.*m); }
    // No element count is written: N comes from the member's type, so changing the size of such an
    // array changes the file format.
    template <std::size_t N> void operator()(double (R::*m)[N]) {
        // The elements are stepped through by byte offset, since a double pointer into a packed
        // record could be misaligned.
        const auto* first = reinterpret_cast<const unsigned char*>(&(rec.*m));
        for (std::size_t i = 0; i < N; ++i) out.F64(LoadPacked<double>(first + i * sizeof(double)));
    }
};

// The counterpart of RecordWriter. Each overload must take exactly as many bytes as the writer's
// overload for that type puts out, or all later fields are read from the wrong place.
template <class R>
struct RecordReader {
    ByteReader& in;
    R& rec;
    void operator()(double R::*m) { StorePacked(&(rec.*m), in.F64()); }
    void operator()(std::int32_t R::*m) { StorePacked(&(rec.*m), in.I32()); }
    void operator()(std::uint8_t R::*m) { rec.*m = in.U8(); }
    template <int N> void operator()(RecordText<N> R::*m) {
        RecordText<N> t{};
        in.Text(t);
        rec.*m = t;
    }
    template <std::size_t N> void operator()(double (R::*m)[N]) {
        auto* first = reinterpret_cast<unsigned char*>(&(rec.*m));
        for (std::size_t i = 0; i < N; ++i) StorePacked(first + i * sizeof(double), in.F64());
    }
};

template <class R>
void WriteRecord(ByteWriter& out, const R& rec) {
    RecordWriter<R> io{out, rec};
    // The null pointer only selects the Fields overload by its type; it is not dereferenced.
    Fields(io, static_cast<R*>(nullptr));
}

template <class R>
R ReadRecord(ByteReader& in) {
    // The record starts zeroed, so a member missing from its field list has a defined value. If
    // the bytes run out, the remaining fields become zero and the caller has to test in.Failed.
    R rec{};
    RecordReader<R> io{in, rec};
    Fields(io, static_cast<R*>(nullptr));
    return rec;
}

// The live arrays as one tuple of references, in file-block order.
auto LiveArrays() {
    // The position in this tuple is the block number used throughout: ELL is 0, PKT 3, VIE 11.
    // LiveCounters, SceneFileContent::Arrays and the table in BlockOfCode must keep the same
    // order. The tuple holds references, so assigning through it changes the store itself.
    return std::tie(Objects3DELL, Objects3DSTR, Objects3DKUG, Objects3DPKT, Objects3DZYL, Objects3DHOH,
                    Objects3DKRE, Objects3DKEG, Objects3DQUA, Objects3DDRE, Objects3DPYR, Objects3DVIE);
}
auto LiveCounters() {
    // A counter is the index of the last object, not the number of objects: -1 stands for an empty
    // array, 2 for three objects.
    return std::tie(LastIndex3DELL, LastIndex3DSTR, LastIndex3DKUG, LastIndex3DPKT, LastIndex3DZYL, LastIndex3DHOH,
                    LastIndex3DKRE, LastIndex3DKEG, LastIndex3DQUA, LastIndex3DDRE, LastIndex3DPYR, LastIndex3DVIE);
}

// The comma fold calls f for the indices in ascending order. Each index is passed as an
// integral_constant, so that the lambda can use it as a template argument in std::get, where an
// ordinary int would not compile.
template <class F, std::size_t... I>
void ForEachIndex(F&& f, std::index_sequence<I...>) {
    (f(std::integral_constant<std::size_t, I>{}), ...);
}
template <class F>
void ForEachBlock(F&& f) {
    // The 12 must equal the number of entries in the tuples and in the arrays sized 12 below.
    ForEachIndex(f, std::make_index_sequence<12>{});
}

// The array index (file block) a name's code addresses.
int BlockOfCode(const QString& code) {
    static constexpr const char* kBlocks[] = {"ELL", "STR", "KUG", "PKT", "ZYL", "HOH",
                                              "KRE", "KEG", "QUA", "DRE", "PYR", "VIE"};
    // TXT names have no array of their own; they address records in the PKT block.
    if (code == QLatin1String("TXT")) return 3;
    for (int i = 0; i < 12; ++i)
        if (code == QLatin1String(kBlocks[i])) return i;
    return -1;
}

bool ReadWholeFile(const QString& path, QByteArray& bytes) {
    try {
        bytes = ReadFileBytes(path, kMaxSceneFileBytes);
        return true;
    } catch (const InOutError&) {
        // Only InOutError becomes a plain false; other exceptions pass on to the caller.
        return false;
    }
}

}  // namespace

QByteArray SerializeScene3D() {
    ByteWriter out;
    out.I32(static_cast<std::int32_t>(ObjectNames3D.size()));
    // Names go out from last to first; ParseSceneFile3D turns them round again, so the drawing
    // order survives a save and a load.
    for (qsizetype i = ObjectNames3D.size() - 1; i >= 0; --i) {
        RecordText<8> name{};
        SetRecordText(name, ObjectNames3D.at(i).left(8));
        out.Text(name);
    }
    auto arrays = LiveArrays();
    auto counters = LiveCounters();
    ForEachBlock([&](auto I) {
        auto& array = std::get<I>(arrays);
        const std::int32_t last = std::get<I>(counters);
        // The last index is written, followed by one record more than its value: three objects
        // give 2 and the records 2, 1, 0. An empty array gives -1 and no records.
        out.I32(last);
        for (std::int32_t j = last; j >= 0; --j) {
            // The reader expects exactly last + 1 records, so an index the array does not reach is
            // filled with a blank record. With last = 2 and two entries, record 2 is blank.
            if (static_cast<std::size_t>(j) < array.size()) WriteRecord(out, array[static_cast<std::size_t>(j)]);
            else WriteRecord(out, typename std::decay_t<decltype(array)>::value_type{});
        }
    });
    return out.Bytes;
}

bool ParseSceneFile3D(const QByteArray& bytes, SceneFileContent& content) {
    if (bytes.size() > kMaxSceneFileBytes) return false;
    ByteReader in(bytes);
    const std::int32_t count = in.I32();
    // Each name takes 9 bytes, so a count the rest of the file cannot hold is refused before the
    // list grows. The product is formed in 64 bits, as a large count times 9 would overflow 32.
    if (in.Failed || count < 0 || static_cast<qint64>(count) * 9 > in.Remaining()) return false;
    QStringList reversed;
    for (std::int32_t i = 0; i < count; ++i) {
        RecordText<8> name{};
        in.Text(name);
        // The length byte can hold up to 255, but only 8 characters are stored with it.
        if (name.Length > 8) return false;
        reversed.append(RecordTextValue(name));
    }
    SceneFileContent read;
    bool ok = true;
    ForEachBlock([&](auto I) {
        // ForEachBlock cannot be left early, so after a failure the remaining blocks are passed
        // over here.
        if (!ok) return;
        auto& array = std::get<I>(read.Arrays);
        using R = typename std::decay_t<decltype(array)>::value_type;
        const std::int32_t last = in.I32();
        // Checked before the resize, so a damaged counter cannot request a huge array. A last of
        // -1 needs 0 bytes and passes. The test takes sizeof(R) as the record's size in the file,
        // so the field list and the packed record have to agree in length.
        if (in.Failed || last < -1 || (static_cast<qint64>(last) + 1) * static_cast<qint64>(sizeof(R)) > in.Remaining()) {
            ok = false;
            return;
        }
        array.resize(static_cast<std::size_t>(last + 1));
        for (std::int32_t j = last; j >= 0; --j) array[static_cast<std::size_t>(j)] = ReadRecord<R>(in);
    });
    // The bytes must be used up exactly; anything left over after the twelfth block also refuses
    // the file.
    if (!ok || in.Failed || in.Remaining() != 0) return false;
    // Every name must address a record of the file.
    std::size_t sizes[12];
    ForEachBlock([&](auto I) { sizes[I] = std::get<I>(read.Arrays).size(); });
    for (qsizetype i = reversed.size() - 1; i >= 0; --i) {
        const ObjectName3D parsed = ParseObjectName3D(reversed.at(i));
        const int block = BlockOfCode(parsed.Code);
        // The cast turns a negative index into a huge number, so one comparison covers both ends.
        // With an ELL counter of 2 the size is 3: index 2 passes, index 3 is refused. The block
        // test has to come before sizes[block] is read.
        if (!parsed.Valid || block < 0 || static_cast<std::size_t>(parsed.Index) >= sizes[block]) return false;
        read.Names.append(reversed.at(i));
    }
    // The result is handed over only here, after every check, which is why a refused file leaves
    // content unchanged.
    content = std::move(read);
    return true;
}

bool ObjekteSpeichern(const QString& path, QString* reason) { return TrySaveFileBytes(path, SerializeScene3D(), reason); }

bool ObjekteLaden(const QString& path) {
    QByteArray bytes;
    return ReadWholeFile(path, bytes) && LoadSceneBytes3D(bytes);
}

bool LoadSceneBytes3D(const QByteArray& bytes) {
    SceneFileContent content;
    if (!ParseSceneFile3D(bytes, content)) return false;
    auto arrays = LiveArrays();
    auto counters = LiveCounters();
    ForEachBlock([&](auto I) {
        auto& live = std::get<I>(arrays);
        live = std::move(std::get<I>(content.Arrays));
        // The counter is taken before the spare entry is added: three records give counter 2 and
        // an array of four. The entry after the counter is not an object and is not saved.
        std::get<I>(counters) = static_cast<std::int32_t>(live.size()) - 1;
        live.resize(live.size() + 1);
    });
    ObjectNames3D = content.Names;
    return true;
}

QString BlockNameOfFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // The first point counts, not the last: "house.v2.blo" gives "house". A name without a point
    // is used whole, and the result is cut to 100 characters.
    return (dot < 0 ? name : name.left(dot)).left(100);
}

bool BlockSpeichern(const QString& path, QString* reason) {
    const QString blockName = BlockNameOfFile(path);
    ForEachObjectArray3D([&](auto& array, std::int32_t& last, const char*) {
        for (std::int32_t i = 0; i <= last && static_cast<std::size_t>(i) < array.size(); ++i) {
            // The marks are set in the live records because SerializeScene3D reads from there. The
            // objects therefore stay members of this block after the save, and any earlier block
            // name is replaced.
            array[static_cast<std::size_t>(i)].IsBlockMember = 1;
            SetRecordText(array[static_cast<std::size_t>(i)].BlockName, blockName);
        }
    });
    return ObjekteSpeichern(path, reason);
}

bool BlockLaden(const QString& path) {
    QByteArray bytes;
    return ReadWholeFile(path, bytes) && AppendBlockBytes3D(bytes);
}

bool AppendBlockBytes3D(const QByteArray& bytes) {
    SceneFileContent content;
    if (!ParseSceneFile3D(bytes, content)) return false;
    std::int32_t oldCounters[12];
    auto arrays = LiveArrays();
    auto counters = LiveCounters();
    ForEachBlock([&](auto I) {
        auto& live = std::get<I>(arrays);
        auto& added = std::get<I>(content.Arrays);
        std::int32_t& last = std::get<I>(counters);
        // The old counter is kept because the names are renumbered further down, when the counters
        // have already been raised.
        oldCounters[I] = last;
        // Cuts off the spare entry so that the new records follow the last object directly. With
        // last = 2 and two added records the size goes 3, 5, last becomes 4, and the final size of
        // 6 includes a new spare.
        live.resize(static_cast<std::size_t>(last + 1));
        live.insert(live.end(), added.begin(), added.end());
        last += static_cast<std::int32_t>(added.size());
        live.resize(static_cast<std::size_t>(last) + 2);
    });
    for (const QString& name : content.Names) {
        const ObjectName3D parsed = ParseObjectName3D(name);
        // The file's index 0 becomes old counter + 1: with an old counter of 2, ELL-0 is appended
        // as ELL-3. BlockOfCode cannot return -1 here, since ParseSceneFile3D has refused unknown
        // codes. A TXT name keeps its code but is shifted by the PKT counter.
        ObjectNames3D.append(parsed.Code + QLatin1Char('-') +
                             QString::number(parsed.Index + oldCounters[BlockOfCode(parsed.Code)] + 1));
    }
    return true;
}

bool BlockPresent3D(const QString& blockName) {
    bool found = false;
    ForEachObjectArray3D([&](auto& array, std::int32_t& last, const char*) {
        // Once found is set, the loops over the remaining arrays end at once. The comparison is
        // case-sensitive, and an empty blockName matches a record whose own block name is empty.
        for (std::int32_t i = 0; i <= last && static_cast<std::size_t>(i) < array.size() && !found; ++i)
            found = RecordTextValue(array[static_cast<std::size_t>(i)].BlockName) == blockName;
    });
    return found;
}

}  // namespace kv
