/*
 * Handles the 3D options for a scene kind: which colour buttons are shown, which global colour
 * each one edits, and how the values are copied, put back, saved to Graph.ini, reloaded and reset.
 * The Graph3D globals are the shared state; buttons hold pointers to them, and saving reads them.
 * Layout has to run before BindColours, since polyhedra are matched by the captions it sets.
 * Writes to the file pass through WriteReported, which collects them into one update, while
 * reloading falls back to default values when a section cannot be converted.
 */
#include "view3d/state/Graph3DOptions.h"

#include <initializer_list>

#include "core/settings/Graph3DDefaults.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

bool OneOf(TSceneKind kind, std::initializer_list<TSceneKind> kinds) {
    for (TSceneKind k : kinds) {
        if (k == kind) return true;
    }
    return false;
}

// Each table entry stands for two neighbouring kinds, the stored value and the one after it, so
// renumbering the kinds has to keep those pairs together. The loop runs over the size of the first
// table and indexes the second with it, so both need the same length.
bool IsLinePlaneKind(TSceneKind kind) {
    for (std::size_t i = 0; i < kSceneLinePlaneTwoPoints.size(); ++i) {
        if (kind == kSceneLinePlaneTwoPoints[i] || kind == kSceneLinePlaneTwoPoints[i] + 1) return true;
        if (kind == kSceneLinePlanePointDirection[i] || kind == kSceneLinePlanePointDirection[i] + 1) return true;
    }
    return false;
}

// Layout, BindColours and SaveKeysOf all ask this, so a kind added here changes its captions, its
// colours and its saved keys together.
bool IsFigureKind(TSceneKind kind) {
    return OneOf(kind, {kSceneTriangle, kScenePyramid, kSceneFigureLine, kSceneCube, kSceneParallelepiped});
}

bool IsPlaneKind(TSceneKind kind) {
    return OneOf(kind, {kScenePlanePointDirection, kScenePlaneThreePoints, kScenePlaneNormal, kScenePlaneCoordinate});
}

bool IsPointPlaneKind(TSceneKind kind) {
    return OneOf(kind, {kScenePointPlanePointDirection, kScenePointPlaneThreePoints, kScenePointPlaneNormal,
                        kScenePointPlaneCoordinate});
}

// Index i means the same body here, in kBodyColours and in the topic's Bodies. The texts serve as
// captions and also as the search key of BodyColour, so Layout and BindColours have to take them
// from this one table.
constexpr const char16_t* kBodyNames[] = {u"Tetrahedron", u"Octahedron", u"Hexahedron", u"Icosahedron",
                                          u"Dodecahedron"};
TColor* const kBodyColours[] = {&Graph3DObjectColor1, &Graph3DObjectColor2, &Graph3DObjectColor3,
                                &Graph3DObjectColor4, &Graph3DObjectColor5};

// The polyhedron colour of a button's caption, or nullptr.
TColor* BodyColour(const QString& caption) {
    for (std::size_t i = 0; i < std::size(kBodyNames); ++i) {
        if (caption == QString::fromUtf16(kBodyNames[i])) return kBodyColours[i];
    }
    return nullptr;
}

// Shows buttons with their captions, from button 1 on.
void ShowButtons(OptionColourGroup& group, std::initializer_list<const char16_t*> captions) {
    // Sets captions and nothing else: visibility stays as the group has it, so surplus buttons
    // must be hidden separately. There is no bounds check, so the list may not be longer than
    // Buttons.
    std::size_t i = 0;
    for (const char16_t* caption : captions) group.Buttons[i++].Caption = QString::fromUtf16(caption);
}

// Hides buttons first .. last (1-based) with their swatches.
void HideButtons(OptionColourGroup& group, int first, int last) {
    // A range whose first exceeds its last hides nothing, which the polyhedra rely on when five
    // bodies are shown (6 .. 5).
    for (int i = first; i <= last; ++i) {
        group.Buttons[static_cast<std::size_t>(i - 1)].Visible = false;
        group.Buttons[static_cast<std::size_t>(i - 1)].SwatchVisible = false;
    }
}

// Picks captions, hidden buttons, width and hatch box for the kind. A branch that matches returns,
// so the first match decides; a kind that matches none keeps the defaults of the group.
void Layout(OptionColourGroup& g, TSceneKind kind, const SceneOptionsTopic& t) {
    // Common form of most branches: captions from button 1 on, then one hidden range, the hatch
    // box and the width. Hatch is off unless a caller passes true, as the four plane families
    // below do.
    const auto narrow = [&](std::initializer_list<const char16_t*> captions, int hideFrom, int hideTo, int width,
                            bool hatch = false) {
        ShowButtons(g, captions);
        if (hideFrom > 0) HideButtons(g, hideFrom, hideTo);
        g.Hatch = hatch;
        g.Width = width;
    };
    if (kind == kSceneVectorChain || kind == kSceneVectorPath) return narrow({u"Vectors", u"Result."}, 3, 5, 129);
    // Filled figures share one pair of captions for outline and brush. The figure line has no area
    // to fill, so it keeps its single button even when Filled is set.
    if (IsFigureKind(kind)) {
        if (t.Filled && kind != kSceneFigureLine) return narrow({u"Line colour", u"Brush colour"}, 3, 5, 129);
        if (kind == kSceneTriangle) return narrow({u"Triangle"}, 2, 5, 129);
        if (kind == kSceneFigureLine) return narrow({u"Line"}, 2, 5, 129);
        const char16_t* name = kind == kScenePyramid ? u"Pyramid" : kind == kSceneCube ? u"Cube" : u"Paral.";
        return narrow({name}, 2, 5, 129);
    }
    if (kind == kSceneLinePointDirection || kind == kSceneLineTwoPoints) return narrow({u"Line", u"Points"}, 3, 5, 129);
    if (kind == kScenePointLinePointDirection || kind == kScenePointLineTwoPoints)
        return narrow({u"Line", u"Point"}, 3, 5, 129);
    // Button 6 is left out of the hidden range; its swatch is already off from
    // Graph3DOptionColours.
    if (OneOf(kind, {kSceneSecondLinePointDirection, kSceneLineWithLinePointDirection, kSceneLineWithLineTwoPoints,
                     kSceneSecondLineTwoPoints}))
        return narrow({u"Line 1", u"Points s1", u"Line 2", u"Points s2"}, 5, 5, 265);
    if (IsPlaneKind(kind)) return narrow({u"Plane"}, 2, 6, 265, true);
    if (IsPointPlaneKind(kind)) return narrow({u"Plane", u"Point"}, 3, 6, 265, true);
    if (IsTwoPlanesSceneKind(kind)) return narrow({u"Plane 1", u"Plane 2", u"Line"}, 4, 6, 265, true);
    if (IsLinePlaneKind(kind)) return narrow({u"Plane", u"Line", u"Point"}, 4, 6, 265, true);
    // Choice 3 is tested first, so its two function captions win over the brush caption even with
    // filling on. The fill state comes from the global Graph3DFill and not from topic.Filled, so
    // that global must be current before the call.
    if (kind == kSceneIntegrals) {
        if (t.Choice == 3) return narrow({u"Function 1", u"Function 2"}, 3, 5, 129);
        if (Graph3DFill) return narrow({u"Function", u"Brush colour"}, 3, 5, 129);
        return narrow({u"Function"}, 2, 5, 129);
    }
    if (kind == kSceneExplicitSurface) {
        if (SurfaceTwoSurfaces) return narrow({u"Function 1", u"Function 2"}, 3, 5, 129);
        return narrow({u"Function"}, 2, 5, 129);
    }
    if (kind == kSceneParametricCurves) return narrow({u"Function"}, 2, 5, 129);
    if (kind == kSceneParametricSurface) return narrow({u"Surface"}, 2, 5, 129);
    if (kind == kSceneSpherePlane) {
        ShowButtons(g, {u"Sphere", u"Plane"});
        const char16_t* marks[] = {u"Sphere points", u"Plumb point", u"Ext. point"};
        bool anyMark = false;
        // Each mark owns a fixed button, 3 to 5, and gaps are not closed up. With Marks[1] alone,
        // button 4 reads "Plumb point" while 3 and 5 are hidden, and BindColours can still give
        // button 4 its usual colour 4.
        for (int i = 0; i < 3; ++i) {
            if (t.Marks[static_cast<std::size_t>(i)]) {
                g.Buttons[static_cast<std::size_t>(i + 2)].Caption = QString::fromUtf16(marks[i]);
                anyMark = true;
            } else {
                HideButtons(g, i + 3, i + 3);
            }
        }
        // Button 6 carries the brush colour, so its swatch, switched off at the start, has to come
        // back on.
        if (t.Filled) {
            g.Buttons[5].Caption = QStringLiteral("Brush col.");
            g.Buttons[5].SwatchVisible = true;
        }
        g.Width = anyMark ? 265 : 241;
        return;
    }
    if (kind == kSceneSphereLine) {
        const bool points = t.Marks[0];
        if (!t.Filled) {
            if (points) return narrow({u"Sphere", u"Line", u"Points"}, 4, 5, 129);
            return narrow({u"Sphere", u"Line"}, 3, 5, 129);
        }
        // The caption "Points" is set in either case; without points the hidden range starts at 3
        // and covers it. The range ends at 5 because button 6 is needed for the brush just below.
        narrow({u"Sphere", u"Line", u"Points"}, points ? 4 : 3, 5, 241);
        g.Buttons[5].Caption = QStringLiteral("Brush col.");
        g.Buttons[5].SwatchVisible = true;
        g.SixthAtFirst = true;
        return;
    }
    if (kind == kSceneSphereSphere) {
        if (t.Filled) return narrow({u"Sphere 1", u"Sphere 2", u"Brush col. 1", u"Brush col. 2"}, 5, 5, 265);
        return narrow({u"Sphere 1", u"Sphere 2"}, 3, 5, 129);
    }
    if (kind == kSceneRegularPolyhedra) {
        // With filled polyhedra the whole group disappears, so captions and widths are not set.
        if (t.Filled) {
            g.Visible = false;
            g.Hatch = false;
            return;
        }
        int n = 0;
        // Selected bodies are packed from button 1 on. With Bodies[1] and Bodies[3] set, button 1
        // reads "Octahedron", button 2 "Icosahedron", n ends at 2, buttons 3 to 5 are hidden and
        // the width is 129. The button number no longer tells the body, which is why the colour is
        // looked up by caption.
        for (std::size_t i = 0; i < t.Bodies.size(); ++i) {
            if (t.Bodies[i]) g.Buttons[static_cast<std::size_t>(n++)].Caption = QString::fromUtf16(kBodyNames[i]);
        }
        g.Hatch = false;
        // With no body selected it returns before the hiding step, so no button is hidden here.
        if (n == 0) {
            g.Width = 241;
            return;
        }
        HideButtons(g, n + 1, 5);
        g.Width = n <= 3 ? 129 : 265;
        return;
    }
    if (kind == kSceneSelfbuild || kind == kSceneSelfbuildExample) return narrow({u"Object"}, 2, 5, 129);
    if (kind == kSceneCurvedSolids) {
        if (t.Filled) return narrow({u"Line colour", u"Brush colour"}, 3, 5, 129);
        return narrow({u"Volumes"}, 2, 5, 129);
    }
    if (kind == kSceneSecondOrderSurfaces || kind == kSceneImplicitFunction) return narrow({u"Function"}, 2, 5, 129);
    // The one kind that captions all six buttons from a single list, so the sixth swatch is
    // switched on and nothing is hidden.
    if (kind == kSceneSpecialPolyhedra) {
        ShowButtons(g, {u"Triangles", u"Squares", u"Pentagons", u"Hexagons", u"Octagons", u"Decagons"});
        g.Buttons[5].SwatchVisible = true;
        g.Hatch = false;
        return;
    }
    if (kind == kSceneSpaceGrids) return narrow({u"Lines"}, 2, 6, 241);
    if (kind == kSceneRotationParaboloid) return narrow({u"Lines", u"Brush colour"}, 3, 6, 241);
    if (kind == kSceneObjects) {
        g.Visible = false;
        g.Hatch = false;
    }
}

// The variable of each button by the first rule that applies.
void BindColours(OptionColourGroup& g, TSceneKind kind, const SceneOptionsTopic& t) {
    // Hidden buttons are bound as well; whether a button shows is decided in Layout alone.
    const bool polyhedra = kind == kSceneRegularPolyhedra;
    const bool special = kind == kSceneSpecialPolyhedra;
    const bool filledSpheres = t.Filled && kind == kSceneSphereSphere;
    // A reference to the pointer inside the group, so each assignment below lands in the button
    // itself.
    TColor*& b1 = g.Buttons[0].Colour;
    if (special || kind == kSceneSpaceGrids || kind == kSceneRotationParaboloid) b1 = &Graph3DObjectColor1;
    else if (t.Filled && OneOf(kind, {kSceneSphereSphere, kSceneSphereLine, kSceneSpherePlane})) b1 = &Graph3DFillLineColor;
    else if (polyhedra) b1 = BodyColour(g.Buttons[0].Caption);
    else if (t.Filled && kind == kSceneCurvedSolids) b1 = &Graph3DFillLineColor;
    else if (IsFigureKind(kind)) {
        // Unfilled, the triangle and the figure line use object colour 1, while pyramid, cube and
        // parallelepiped use object colour 2.
        if (t.Filled) b1 = &Graph3DFillLineColor;
        else b1 = kind == kSceneTriangle || kind == kSceneFigureLine ? &Graph3DObjectColor1 : &Graph3DObjectColor2;
    } else if (kind == kSceneIntegrals) {
        // Filling comes first, then the choice: unfilled with Choice 2, the single "Function"
        // button edits object colour 2; unfilled with another choice it edits object colour 1.
        b1 = Graph3DFill ? &Graph3DFillLineColor : t.Choice == 2 ? &Graph3DObjectColor2 : &Graph3DObjectColor1;
    } else b1 = &Graph3DObjectColor1;

    TColor*& b2 = g.Buttons[1].Colour;
    // For integrals the second object colour is reached in just one case, unfilled with Choice 3;
    // otherwise button 2 edits the brush.
    if (special || kind == kSceneRotationParaboloid) b2 = &Graph3DObjectColor2;
    else if (filledSpheres) b2 = &Graph3DFillLineColor2;
    else if (t.Filled && kind == kSceneCurvedSolids) b2 = &Graph3DFillColor;
    else if (IsFigureKind(kind)) b2 = &Graph3DFillColor;
    else if (kind == kSceneIntegrals) b2 = !Graph3DFill && t.Choice == 3 ? &Graph3DObjectColor2 : &Graph3DFillColor;
    else if (polyhedra) b2 = BodyColour(g.Buttons[1].Caption);
    else b2 = &Graph3DObjectColor2;

    TColor* const plain[] = {&Graph3DObjectColor3, &Graph3DObjectColor4, &Graph3DObjectColor5};
    // The nullptr marks a button without a fill colour of its own. For filled spheres button 3
    // gets FillColor and button 4 FillColor2, while button 5 fails the test and falls through to
    // object colour 5.
    TColor* const filled[] = {&Graph3DFillColor, &Graph3DFillColor2, nullptr};
    for (std::size_t i = 2; i < 5; ++i) {
        TColor*& b = g.Buttons[i].Colour;
        if (special) b = plain[i - 2];
        else if (filledSpheres && filled[i - 2]) b = filled[i - 2];
        else if (polyhedra) b = BodyColour(g.Buttons[i].Caption);
        else b = plain[i - 2];
    }
    // Special polyhedra need a sixth object colour; for the other kinds this button is the brush.
    g.Buttons[5].Colour = special ? &Graph3DObjectColor6 : &Graph3DFillColor;
}

}  // namespace

OptionColourGroup Graph3DOptionColours(TSceneKind kind, const SceneOptionsTopic& topic) {
    OptionColourGroup group;
    group.Buttons[5].SwatchVisible = false;   // swatch 6 hidden in the design
    // The order matters: for regular polyhedra BindColours reads the captions written here, and
    // without them BodyColour would find no match.
    Layout(group, kind, topic);
    BindColours(group, kind, topic);
    return group;
}

// Records the current globals by value, so later edits through the button pointers do not reach
// the copy. RestoreGraph3DOptionsCopy needs the same kind and topic, since the meaning of
// Objects[1] depends on them.
Graph3DOptionsCopy TakeGraph3DOptionsCopy(TSceneKind kind, const SceneOptionsTopic& topic) {
    Graph3DOptionsCopy c;
    c.FrameColor = Graph3DFrameColor;
    c.FrameColor2 = Graph3DFrameColor2;
    c.ScaleColor = Graph3DScaleColor;
    c.BackColor1 = Graph3DBackColor1;
    c.BackColor2 = Graph3DBackColor2;
    // Slot i holds object colour i + 1.
    c.Objects = {Graph3DObjectColor1, Graph3DObjectColor2, Graph3DObjectColor3, Graph3DObjectColor4,
                 Graph3DObjectColor5};
    // The solids of rotation filled: the brush takes the place of the second function.
    if (kind == kSceneIntegrals && topic.Filled) c.Objects[1] = Graph3DFillColor;
    c.FillColor = Graph3DFillColor;
    c.FillLineColor = Graph3DFillLineColor;
    c.TextColor = Graph3DTextColor;
    c.FrameFillColor = Graph3DFrameFillColor;
    c.ShowScaling = Graph3DShowScaling;
    c.Fill = Graph3DFill;
    c.ShowMainAxes = Graph3DShowMainAxes;
    c.ShowCoordAxes = Graph3DShowCoordAxes;
    c.FrameStyle = Graph3DFrameStyle;
    c.FrameOn = Graph3DFrameOn;
    return c;
}

void RestoreGraph3DOptionsCopy(const Graph3DOptionsCopy& c, TSceneKind kind, const SceneOptionsTopic& topic) {
    const bool integrals = kind == kSceneIntegrals;
    Graph3DTextColor = c.TextColor;
    Graph3DFrameFillColor = c.FrameFillColor;
    Graph3DShowScaling = c.ShowScaling;
    // Filling is put back for integrals alone; with other kinds the current Graph3DFill stays,
    // although the copy holds a value for it.
    if (integrals) Graph3DFill = c.Fill;
    Graph3DFrameColor = c.FrameColor;
    Graph3DFrameColor2 = c.FrameColor2;
    Graph3DScaleColor = c.ScaleColor;
    Graph3DBackColor1 = c.BackColor1;
    Graph3DBackColor2 = c.BackColor2;
    Graph3DObjectColor1 = c.Objects[0];
    Graph3DObjectColor2 = c.Objects[1];
    Graph3DFillColor = c.FillColor;
    Graph3DFillLineColor = c.FillLineColor;
    if (integrals && topic.Choice != 3) Graph3DFillColor = c.Objects[1];
    Graph3DObjectColor3 = c.Objects[2];
    Graph3DObjectColor4 = c.Objects[3];
    Graph3DObjectColor5 = c.Objects[4];
    Graph3DShowMainAxes = c.ShowMainAxes;
    Graph3DShowCoordAxes = c.ShowCoordAxes;
    Graph3DFrameStyle = c.FrameStyle;
    Graph3DFrameOn = c.FrameOn;
}

namespace {

// Keys are numbered from 1, so a count of 3 gives ObjektColor1 to ObjektColor3. The count has to
// stay a single digit, because SaveGraph3DOptions finds the colour from the last character of the
// key.
QStringList ObjectKeys(int count) {
    QStringList keys;
    for (int i = 1; i <= count; ++i) keys << QStringLiteral("ObjektColor") + IntToStr(i);
    return keys;
}

const QStringList kFillPair{QStringLiteral("FillColor"), QStringLiteral("FillColorLinie")};

// The object colour and fill keys "Save" writes for a kind, and whether it writes Raster.
struct SaveKeys {
    QStringList Keys;
    bool Raster = false;
};

// Groups the kinds by how many object colours they store, then adds fill keys and the hatching
// flag. A kind in none of the groups gets no keys and no Raster, and saving then writes just the
// settings common to the section.
SaveKeys SaveKeysOf(TSceneKind kind, const SceneOptionsTopic& t) {
    SaveKeys s;
    if (OneOf(kind, {kSceneSpaceGrids, kSceneParametricCurves, kSceneSelfbuild, kSceneSelfbuildExample,
                     kSceneCurvedSolids, kSceneSecondOrderSurfaces, kSceneImplicitFunction,
                     kSceneParametricSurface}) ||
        IsPlaneKind(kind)) {
        s.Keys = ObjectKeys(1);
        // Curved solids store brush and outline colour whether or not Filled is set.
        if (kind == kSceneCurvedSolids) s.Keys << kFillPair;
        s.Raster = IsPlaneKind(kind);
    } else if (kind == kSceneRotationParaboloid) {
        s.Keys = ObjectKeys(2);
    } else if (OneOf(kind, {kSceneSpherePlane, kSceneRegularPolyhedra, kSceneSpecialPolyhedra})) {
        // Five keys are stored for regular polyhedra however many bodies are selected, so the
        // colours of unselected bodies are saved too.
        s.Keys = ObjectKeys(kind == kSceneSpecialPolyhedra ? 6 : 5);
        if (kind == kSceneSpherePlane) {
            s.Raster = true;
            if (t.Filled) s.Keys << kFillPair;
        }
    } else if (OneOf(kind, {kSceneVectorChain, kSceneVectorPath, kSceneLinePointDirection, kSceneLineTwoPoints,
                            kScenePointLinePointDirection, kScenePointLineTwoPoints, kSceneIntegrals,
                            kSceneExplicitSurface, kSceneSphereSphere}) ||
               IsFigureKind(kind) || IsPointPlaneKind(kind)) {
        s.Keys = ObjectKeys(2);
        // The figures store the fill pair in either state, unlike the two spheres below, which add
        // theirs when filled.
        if (IsFigureKind(kind)) s.Keys << kFillPair;
        if (kind == kSceneSphereSphere && t.Filled)
            s.Keys << kFillPair << QStringLiteral("FillColor2") << QStringLiteral("FillColorLinie2");
        s.Raster = IsPointPlaneKind(kind);
    } else if (OneOf(kind, {kSceneSecondLinePointDirection, kSceneLineWithLinePointDirection,
                            kSceneLineWithLineTwoPoints, kSceneSecondLineTwoPoints})) {
        // One key for each of the four captions that Layout gives these kinds: two lines and two
        // sets of points.
        s.Keys = ObjectKeys(4);
    } else if (IsTwoPlanesSceneKind(kind) || IsLinePlaneKind(kind) || kind == kSceneSphereLine) {
        s.Keys = ObjectKeys(3);
        if (kind == kSceneSphereLine && t.Filled) s.Keys << kFillPair;
        // This group mixes plane scenes, which have a hatch box, with the sphere and line scene,
        // which has none.
        s.Raster = kind != kSceneSphereLine;
    }
    return s;
}

// Runs writes to Graph.ini collected into one save; a save that fails is reported once.
template <class Writes>
void WriteReported(Writes writes) {
    // Without an open ini nothing is written and nothing is reported; the callers carry on as
    // after a successful save.
    if (!GraphIni) return;
    try {
        IniUpdate update(*GraphIni);
        writes(*GraphIni);
        // Reached after every write has gone through. An InOutError from a write or from the
        // commit ends in the one report below; exceptions of other types pass on to the caller.
        update.Commit();
    } catch (const InOutError& error) {
        ReportSettingsWriteFailure(*GraphIni, error);
    }
}

// Colours are stored as the text of their integer value, not in a hexadecimal form.
void WriteColour(IniFile& ini, const QString& section, const QString& key, TColor colour) {
    ini.WriteString(section, key, IntToStr(colour));
}

}  // namespace

void SaveGraph3DOptions(TSceneKind kind, const SceneOptionsTopic& topic, const Graph3DOptionsBoxes& boxes) {
    // Set before the writing, because the Rahmenart entry below is taken from the global. FrameOn
    // follows from the style: 0 gives 0, any other style gives 1.
    Graph3DFrameStyle = boxes.FrameStyle;
    Graph3DFrameOn = boxes.FrameStyle != 0 ? 1 : 0;
    const QString section = Graph3DSection(kind);
    const SaveKeys own = SaveKeysOf(kind, topic);
    WriteReported([&](IniFile& ini) {
        // SaveKeysOf returns just the two object colours for integrals, so their fill colours are
        // written here, and with filling off the stored ones stay untouched.
        if (kind == kSceneIntegrals && Graph3DFill) {
            WriteColour(ini, QStringLiteral("Integ"), QStringLiteral("FillColor"), Graph3DFillColor);
            WriteColour(ini, QStringLiteral("Integ"), QStringLiteral("FillColorLinie"), Graph3DFillLineColor);
        }
        // A kind without a section skips its own entries; those written under fixed section names
        // do not depend on this test.
        if (!section.isEmpty()) {
            ini.WriteBool(section, QStringLiteral("HA"), boxes.MainAxes);
            ini.WriteBool(section, QStringLiteral("Scal"), boxes.CoordAxes);
            ini.WriteString(section, QStringLiteral("Rahmenart"), IntToStr(Graph3DFrameStyle));
            const std::pair<const char16_t*, TColor> common[] = {
                {u"RahmenColor", Graph3DFrameColor},         {u"SkalColor", Graph3DScaleColor},
                {u"HintergrundColor1", Graph3DBackColor1},   {u"HintergrundColor2", Graph3DBackColor2},
                {u"RahmenColor2", Graph3DFrameColor2},       {u"RahmenFillColor", Graph3DFrameFillColor},
                {u"TextColor", Graph3DTextColor}};
            for (const auto& [key, colour] : common) WriteColour(ini, section, QString::fromUtf16(key), colour);
            ini.WriteBool(section, QStringLiteral("Textshow"), boxes.Scaling);
        }
        // The colours of the kind's keys go in through the key table of the section.
        if (!section.isEmpty() && !own.Keys.isEmpty()) {
            // Ordered by key number: "ObjektColor3" ends in 3 and so takes values[2]. The table
            // has six entries, which matches the largest count SaveKeysOf asks for.
            const TColor* values[] = {&Graph3DObjectColor1, &Graph3DObjectColor2, &Graph3DObjectColor3,
                                      &Graph3DObjectColor4, &Graph3DObjectColor5, &Graph3DObjectColor6};
            for (const QString& key : own.Keys) {
                TColor colour = 0;
                // The prefix test comes first, and the fill keys are compared in full, since
                // "FillColor" is also the beginning of the other three.
                if (key.startsWith(QStringLiteral("ObjektColor"))) colour = *values[key.right(1).toInt() - 1];
                else if (key == QStringLiteral("FillColor")) colour = Graph3DFillColor;
                else if (key == QStringLiteral("FillColorLinie")) colour = Graph3DFillLineColor;
                else if (key == QStringLiteral("FillColor2")) colour = Graph3DFillColor2;
                else if (key == QStringLiteral("FillColorLinie2")) colour = Graph3DFillLineColor2;
                WriteColour(ini, section, key, colour);
            }
        }
        if (!section.isEmpty() && own.Raster) ini.WriteBool(section, QStringLiteral("Raster"), boxes.Hatched);
        // The plane scenes keep the hatching of the planes with a point as well.
        if (IsPlaneKind(kind) || IsTwoPlanesSceneKind(kind) || IsLinePlaneKind(kind) || kind == kSceneSpherePlane)
            ini.WriteBool(QStringLiteral("Ebene_Pkt"), QStringLiteral("Raster"), boxes.Hatched);
    });
    // These globals change after the writing and also when the save failed, since WriteReported
    // handles InOutError itself, so the session uses the chosen boxes either way.
    Graph3DShowMainAxes = boxes.MainAxes ? 1 : 0;
    Graph3DShowCoordAxes = boxes.CoordAxes ? 1 : 0;
    Graph3DPlaneHatched = boxes.Hatched ? 1 : 0;
}

QString Graph3DOptionsSection(TSceneKind kind) { return Graph3DSection(kind); }

namespace {

// Returns the keys to load for a section. For Integ, in any letter case, Fill and FillColorLinie
// are taken out, and a global reload puts Fill back directly before FillColor. That position comes
// from indexOf, so FillColor has to be in the list.
QStringList ReloadKeysOf(const QString& section, bool global) {
    QStringList keys = Graph3DReloadKeys(section);
    if (section.compare(QStringLiteral("Integ"), Qt::CaseInsensitive) == 0) {
        keys.removeAll(QStringLiteral("Fill"));
        keys.removeAll(QStringLiteral("FillColorLinie"));
        if (global) keys.insert(keys.indexOf(QStringLiteral("FillColor")), QStringLiteral("Fill"));
    }
    return keys;
}

// Self_Objekt holds no object colour: the construction takes it from Krumm.
bool TakesKrummColour(const QString& section) {
    return section.compare(QStringLiteral("Self_Objekt"), Qt::CaseInsensitive) == 0;
}

void LoadSection(const IniFile* ini, const QString& section, bool global) {
    LoadGraph3DSettingsFrom(ini, section, ReloadKeysOf(section, global));
    // Loads one more key from a second section, after the section's own keys, so the colour from
    // Krumm is the last one applied.
    if (TakesKrummColour(section))
        LoadGraph3DSettingsFrom(ini, QStringLiteral("Krumm"), {QStringLiteral("ObjektColor1")});
}

}  // namespace

// Loads one section into the settings. The result is empty on success and for an empty section
// name, which loads nothing; otherwise it is the message of the conversion error, and the settings
// then hold default values.
QString ReloadGraph3DSection(const QString& section, bool global) {
    if (section.isEmpty()) return QString();
    try {
        LoadSection(GraphIni.get(), section, global);
        return QString();
    } catch (const ConvertError& error) {
        // A damaged section: the values of a new file for it, so the window
        // never goes on with half of the section loaded.
        const std::unique_ptr<IniFile> defaults = IniFile::InMemory(QByteArray());
        // The defaults go into an ini held in memory, so Graph.ini keeps its damaged section.
        WriteGraphIniDefaults(*defaults, HighColourDisplay != 0);
        // Loads the same keys again, overwriting whatever the failed attempt had already set
        // before it stopped.
        LoadSection(defaults.get(), section, global);
        return error.Message();
    }
}

void WriteGlobalGraph3DReset() {
    WriteReported([](IniFile& ini) {
        // All sections are written inside one update, so they go to the file in a single save.
        // Nothing here loads the new values into the globals; ReloadGraph3DSection does that.
        for (const char16_t* name : kGlobalResetSections)
            WriteGraph3DResetSection(ini, QString::fromUtf16(name), HighColourDisplay != 0, Graph3DReset::Global);
    });
}

void WriteLocalGraph3DReset(const QString& section, const SceneOptionsTopic& topic) {
    // A kind without a section has nothing to reset, and the test keeps an empty name away from
    // the writer.
    if (section.isEmpty()) return;
    WriteReported([&](IniFile& ini) {
        // The local form handles one section and also passes on whether the reset shows the
        // scaling, which the global form leaves at its default.
        WriteGraph3DResetSection(ini, section, HighColourDisplay != 0, Graph3DReset::Local,
                                 topic.LocalResetShowsScaling);
    });
}

}  // namespace kv
