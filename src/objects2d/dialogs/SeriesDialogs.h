// The five dialogs of the objects made of a list of points or of segments:
// series of lines (LineSeriesDialog), series of arrows (ArrowSeriesDialog), polyline
// (PolylineDialog), polygon (PolygonObjectDialog) and series of points (PointSeriesDialog).
//
// Each keeps the list as text while it is open: one string list per
// coordinate column (start x, start y, end x, end y for segments; x, y for
// points), entry i of every column belonging to entry i of the list box
// `Lb_Koord`. "&Add", "&Replace", "&Delete" and "D&elete all" change the
// list; "Open" and "Save" of the "&File" menu read and write it as a plain
// column file in the Objects folder; OK converts it into the record's
// coordinate arrays. A record holds at most 101 points or segments.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

enum class SeriesMember : std::uint8_t { Lines, Arrows, Polyline, Polygon, Points };

// The most entries a series list takes: the records' arrays hold 101.
inline constexpr int kSeriesMaxEntries = 101;

template <class R>
class TSeriesDialog : public TObjectDialogOf<R> {
public:
    // The defining edits: x and y of the point, or of Pa (Ed_A, Ed_B) and
    // Pb (Ed_C, Ed_D) of a segment.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr;
    ListBox* Lb_Koord = nullptr;
    Label *Lbl_Lin = nullptr, *Lbl_Anz_Pkt = nullptr;
    Button *Btn_Uebernehmen = nullptr, *Btn_Ersetzen = nullptr, *Btn_Loeschen = nullptr,
           *Btn_Alles_Loesch = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    void Btn_UebernehmenClick(QObject* Sender);   // Add
    void Btn_ErsetzenClick(QObject* Sender);      // Replace
    void Btn_LoeschenClick(QObject* Sender);      // Delete
    void Btn_Alles_LoeschClick(QObject* Sender);  // Delete all
    void ffnen1Click(QObject* Sender);            // Open
    void M_SpeichernClick(QObject* Sender);       // Save

    // The column texts of the list, for the tests and the file writer.
    const QStringList& Column(int k) const { return columns_[k]; }
    int ColumnCount() const { return segments_ ? 4 : 2; }

protected:
    TSeriesDialog(QWidget* parent, SeriesMember member);

    void FormCreate() override;
    void FormActivate() override;
    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
    bool HasEditLock() const override { return false; }   // the list locks as a whole
    bool KeepsOldTexts() const override { return false; }

private:
    // Writes the column lists to the file.
    bool SaveSeriesFile(const QString& fileName);   // false after a failed save (shown)
    // Empties the list, reads the file into it and rebuilds the list box;
    // false (after a message) when the file cannot be read or is no series.
    bool LoadSeriesFile(const QString& fileName);

    // The blank-stripped texts of the defining edits, after aligning them.
    QStringList EditTexts();
    // Refuses (with its message) what Add or Replace must not take; replace
    // is the selected index for Replace, -1 for Add.
    bool Acceptable(const QStringList& texts, int replace);
    // The text of entry k from the texts of its columns.
    QString EntryText(int k, const QStringList& texts, bool fromRecord, bool replaced) const;
    // The column texts of entry k formatted as the rebuilt list shows them.
    QStringList FormattedTexts(int k) const;
    void RebuildList();
    void ShowCount();
    void SetListButtons(bool enabled);
    void LockList();
    int EntryCount() const { return static_cast<int>(columns_[0].size()); }
    // The record's values of entry k: x, y (points) or xa, ya, xb, yb.
    void RecordValues(const R& r, int k, double values[4]) const;

    SeriesMember member_;
    bool segments_;
    QStringList columns_[4];
    QStringList oldValues_[4];
    QString fileCaption_;
};

extern template class TSeriesDialog<TLinienfolge>;
extern template class TSeriesDialog<TPfeilfolge>;
extern template class TSeriesDialog<TPoly>;
extern template class TSeriesDialog<TPolygon>;
extern template class TSeriesDialog<TPunktFolge>;

#define KV_SERIES_DIALOG(NAME, RECORD, MEMBER)                                                           \
    class NAME : public TSeriesDialog<RECORD> {                                                   \
    public:                                                                                           \
        explicit NAME(QWidget* parent = nullptr) : TSeriesDialog<RECORD>(parent, SeriesMember::MEMBER) {} \
    };                                                                                                \
    inline constinit NAME* g##NAME = nullptr;
KV_SERIES_DIALOG(LineSeriesDialog, TLinienfolge, Lines)
KV_SERIES_DIALOG(ArrowSeriesDialog, TPfeilfolge, Arrows)
KV_SERIES_DIALOG(PolylineDialog, TPoly, Polyline)
KV_SERIES_DIALOG(PolygonObjectDialog, TPolygon, Polygon)
KV_SERIES_DIALOG(PointSeriesDialog, TPunktFolge, Points)
#undef KV_SERIES_DIALOG

}  // namespace kv
