// Straight line details sheet "Details Straight line": every representation
// of the straight line of the open line window, read from that window's edits
// when the sheet is created. Shown modally it is the Details view of a line;
// created and never shown it holds the value texts that the 3D picture's
// description reads (the hidden twins, names ending in Graph).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/forms/DetailsSheet.h"
#include "platform/ui/ControlClasses.h"
#include "topics/lines-in-space/LineDetails.h"

namespace kv {

// A window that can hand the sheet its line. Read returns nothing while the
// window is closed (or does not offer a line now). The sheet asks the callers
// in rising order of Place, and the last one that answers fills the sheet:
// the line windows stand at 30 (point-direction) and 40 (two points); a
// second-line dialog opened from them takes a later place, so that a sheet
// made while it is open shows its line.
struct LineDetailsCaller {
    const char* Name;
    int Place;
    std::optional<LineInput> (*Read)();
};
class LineDetailsCallerRegistration {
public:
    explicit LineDetailsCallerRegistration(const LineDetailsCaller& caller);
};

class LineDetailsWindow : public DetailsSheet {
public:
    explicit LineDetailsWindow(QWidget* parent = nullptr) : LineDetailsWindow(parent, false) {}

    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr;

    // A visible value label.
    Label* Visible(LineLabel label) const { return labels_[static_cast<std::size_t>(label)]; }
    // The hidden twins (Lbl_X1Graph ...), which the 3D picture's description reads.
    const LineTexts& Hidden() const { return hidden_; }
    // The caption of a value label by its name ("Lbl_SX", "Lbl_SXGraph"), or
    // the empty text for a name the sheet does not have.
    QString LabelText(const QString& name) const;

    void Drucken1Click(QObject* Sender);

protected:
    LineDetailsWindow(QWidget* parent, bool firstLineSheet);
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    Label* ValueLabel(QWidget* parent, LineLabel label, QRect bounds, bool right = false);
    bool firstLineSheet_;
    std::array<Label*, kLineLabelCount> labels_{};
    LineTexts hidden_{.Compact = true};
};

// The first-line sheet: the same sheet, made hidden by "2. Line" while only
// the first line's window is open, so that it keeps the first line.
class FirstLineDetailsWindow : public LineDetailsWindow {
public:
    explicit FirstLineDetailsWindow(QWidget* parent = nullptr) : LineDetailsWindow(parent, true) {}
};

inline constinit LineDetailsWindow* gLineDetailsWindow = nullptr;
inline constinit FirstLineDetailsWindow* gFirstLineDetailsWindow = nullptr;
// The last trace point a sheet found (x, y, z).
inline constinit std::array<double, 3> LineIntersectionPoint{};

// "&Details" of a dialog of a second line or of a line beside a plane: its
// six edits (point and direction, or the two points) aligned and checked,
// message 60 for no line, else the sheet shown modally.
void ShowDialogLineDetails(const std::vector<MaskEdit*>& edits, bool twoPoints);

// Releases a sheet that a window created unseen and sets its variable to nil.
void ReleaseLineDetails();
void ReleaseFirstLineDetails();

}  // namespace kv
