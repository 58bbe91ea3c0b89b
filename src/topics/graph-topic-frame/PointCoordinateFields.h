// The coordinates a points dialog shows in its number fields. A coordinate
// that its field cannot hold leaves the field empty (message 81 tells it);
// while that field holds no digit, OK takes the coordinate as it was rather
// than reading the empty field.
#pragma once
#include <QString>
#include <utility>
#include <vector>

namespace kv {

class MaskEdit;

class PointCoordinateFields {
public:
    // Writes the coordinate into the field (the field's mask places it or
    // leaves the field empty).
    void Show(MaskEdit* field, double value);
    // Whether the field stands for a coordinate it could not hold: it was
    // left empty and the user has typed no digit into it since.
    bool Kept(const MaskEdit* field) const;
    // The number text OK reads for the field: the kept coordinate written
    // out in full, else the field's text without blanks.
    QString Typed(const MaskEdit* field) const;
    // The number OK stores for the field: the kept coordinate, else the
    // number of its text (throws ConvertError for a text that is none).
    double Value(const MaskEdit* field) const;

private:
    // The coordinate kept for the field while it holds no digit, else null.
    const double* KeptValue(const MaskEdit* field) const;
    std::vector<std::pair<const MaskEdit*, double>> kept_;
};

}  // namespace kv
