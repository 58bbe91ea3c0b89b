// The two triangle windows on the plane geometry frame, "Right-angled
// triangle" (RightTriangleWindow) and "General triangle" (GeneralTriangleWindow): what they share. Their
// examples menus begin alike; the "Display" group with the pen samples and
// the special lines, the "Graph - Options" group, the "Results" group's
// column heads and the bottom row's "&Delete", "&Graph" and close button with
// the help picture differ only in their places; the display samples are
// drawn alike on creation, and a typed measure is read alike.
#pragma once
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/ui/Controls.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

// The messages both windows show: too few and too many values (the count
// as argument), and angles that sum to 180 degrees or more.
inline constexpr int kTriangleTooFewValues = 95;
inline constexpr int kTriangleTooManyValues = 96;
inline constexpr int kTriangleAngleSum = 97;

class TriangleForm : public PlaneGeometryForm {
public:
    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *N1 = nullptr, *Beispiel3 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    std::array<Image*, 8> PenPreviews{};
    CheckBox *Chb_W = nullptr, *Chb_S = nullptr, *Chb_In = nullptr, *Chb_Um = nullptr, *Chb_H = nullptr,
             *Chb_M = nullptr, *Chb_Ankreise = nullptr;
    CheckBox *Chb_Text = nullptr, *Chb_Color = nullptr, *Chb_Werte = nullptr, *Chb_HL = nullptr;
    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Img_Hilfe = nullptr;

    // The handlers both windows have; the shared controls are bound to them.
    virtual void Btn_LeerenClick(QObject* Sender) = 0;
    virtual void Btn_GraphClick(QObject* Sender) = 0;
    virtual void Beispiel1Click(QObject* Sender) = 0;
    virtual void Beispiel2Click(QObject* Sender) = 0;
    virtual void Beispiel3Click(QObject* Sender) = 0;
    // "Ledgers" shows only while "Excircles" is checked; hiding clears it.
    void Chb_AnkreiseClick(QObject* Sender);

protected:
    // Names the window, gives it the face colour and builds the standard
    // menu with "Example &1 numerically", "Example &2 numerically", a
    // separator and "Example 1 &graphically"; the window adds its further
    // examples.
    TriangleForm(QWidget* parent, int unit, const QString& name, const QString& caption);

    // Where the window puts the display groups, on its top panel.
    struct DisplayPlaces {
        const char* Name;          // of the "Display" group
        QRect Group;
        const char* LabelName;     // of the caption above the samples
        const char16_t* Label;
        TriangleDisplayRows Rows;
        QRect Options;             // the "Graph - Options" group, "GroupBox5"
        QRect Text, Color, Fill;   // "Text", "Fill triangle" and its fill sample
        const char* FillName;
        QRect Values, Ledgers;     // "Show values", "Ledgers"
    };
    // Builds the "Display" group, returned, and "Graph - Options" into
    // `options`; "Text" is checked, "Ledgers" hidden, the fill sample goes to
    // `fill`.
    GroupBox* BuildDisplayGroups(const DisplayPlaces& places, GroupBox*& options, Image*& fill);
    // The "Results" group "GroupBox3" with the heads "of side a", "of side b"
    // and "of side c" at the three columns.
    GroupBox* BuildResultGroup(QRect bounds, const QString& caption, const std::array<int, 3>& columns);
    // "&Delete" and "&Graph" (disabled) at the left of the bottom panel.
    void BuildDeleteAndGraphButtons();
    // The close button at `left` with the result Abort, and the help picture
    // beside it.
    void BuildCloseButtonAndHelp(int left, const QString& caption);
    // Binds the shared controls; the window binds its own.
    void BindSharedHandlers();

    // On creation: the window's graph style saved as the topic's, the pen
    // samples drawn and `fill` filled with FillColours[fillEntry], the fill
    // of the window's graph.
    void DrawDisplaySamples(Image& fill, std::size_t fillEntry);

    // Reads the measures of the edits that are not `empty` into `given`.
    // A text the masks let through that still is no number disables
    // "&Graph", shows its error and gives false.
    bool ReadGivenMeasures(const std::vector<MaskEdit*>& edits, std::span<std::optional<double>> given,
                           bool (*empty)(const MaskEdit*));
};

}  // namespace kv
