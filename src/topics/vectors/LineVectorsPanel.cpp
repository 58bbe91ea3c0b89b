/*
 * Lays out five scroll bars with their value labels and passes their movements to the graph
 * window. The moved bar travels along as Sender; ControlOf turns it into the part of the figure it
 * stands for, Settings gives the bar positions, and Labels and SetLabels read and write the
 * coordinate texts. The panel computes nothing itself, and the value labels start empty until they
 * are written from outside.
 */
#include "topics/vectors/LineVectorsPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

LineVectorsPanel::LineVectorsPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form248", QStringLiteral("Straight line and vectors"), 250, 262,
                     Escape::ClosesGraphWindow) {
    ClearOnClose(gLineVectorsPanel);
    const struct {
        Label** caption;
        const char* name;
        QString text;
        char16_t vectorName;   // 0: the row of a line's number
        ScrollBar** bar;
        const char* barName;
        int min, max, position;
        Label **x, **y;
        const char *xName, *yName;
    } rows[] = {
        {&Label1, "Label1", QStringLiteral("Slope"), 0, &Scr_gerade1, "Scr_gerade1", -40, 40, 5, &Lbl_Y, nullptr,
         "Lbl_Y", nullptr},
        {&Label2, "Label2", QStringLiteral("Segment"), 0, &Scr_gerade2, "Scr_gerade2", -40, 40, 3, &Lbl_M, nullptr,
         "Lbl_M", nullptr},
        {&Label3, "Label3", QStringLiteral("Vector"), u'a', &Scr_Stuetz, "Scr_Stuetz", -20, 20, 3, &Lbl_Ax,
         &Lbl_Ay, "Lbl_Ax", "Lbl_Ay"},
        {&Label4, "Label4", QStringLiteral("Direction vector"), u'b', &Scr_Richtung, "Scr_Richtung", -20, 20, 8,
         &Lbl_Bx, &Lbl_By, "Lbl_Bx", "Lbl_By"},
        {&Label5, "Label5", QStringLiteral("Position vector"), u'c', &Scr_Ort, "Scr_Ort", -20, 20, 8, &Lbl_Cx,
         &Lbl_Cy, "Lbl_Cx", "Lbl_Cy"},
    };
    int top = 8;
    // Each table row yields a caption, one or two value labels and a bar, 46 pixels apart from 8
    // on: 8, 54, 100, 146, 192. The pointers to members let one loop fill the panel's fields.
    for (const auto& r : rows) {
        *r.caption = Make<Label>(Panel1, r.name, {14, top, 100, 16}, r.text);
        if (r.vectorName) {
            // The vector's name with its arrow above the letter.
            Make<Label>(Panel1, nullptr, {116, top - 7, 14, 12}, QString(QChar(0x2192)));
            Make<Label>(Panel1, nullptr, {118, top + 2, 12, 16}, QString(QChar(r.vectorName)));
        }
        *r.x = Make<Label>(Panel1, r.xName, {142, top, 48, 16}, QString());
        // The slope and segment rows hold a single number and have no second label, hence the null
        // pointer.
        if (r.y) *r.y = Make<Label>(Panel1, r.yName, {192, top, 48, 16}, QString());
        *r.bar = Make<ScrollBar>(Panel1, r.barName, {14, top + 18, 222, 17});
        (*r.bar)->SetVertical(false);
        (*r.bar)->SetParams(r.position, r.min, r.max);
        top += 46;
    }
    MakeHideButton({150, top + 4, 86, 25});
    // Bound once the start positions are set, so that building the panel paints nothing.
    for (ScrollBar* bar : {Scr_gerade1, Scr_gerade2, Scr_Stuetz, Scr_Richtung, Scr_Ort})
        bar->OnChange = [this](QObject* s) { Scr_StuetzChange(s); };
}

// Sender is handed on unchanged, because ControlOf needs the bar itself to recognise it. Without a
// graph window the movement has no effect.
void LineVectorsPanel::Scr_StuetzChange(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->Scr_Faktor_SChange(Sender);
}

// Raw bar positions without scaling: the starting slope position 5 is handed over as 5 and stands
// for 0.5.
LinesVectorsSettings LineVectorsPanel::Settings() const {
    LinesVectorsSettings s;
    s.Slope = Scr_gerade1->Position();
    s.Intercept = Scr_gerade2->Position();
    s.Support = Scr_Stuetz->Position();
    s.Direction = Scr_Richtung->Position();
    s.Position = Scr_Ort->Position();
    return s;
}

LinesVectorsControl LineVectorsPanel::ControlOf(const QObject* sender) const {
    if (sender == Scr_gerade1 || sender == Scr_gerade2) return LinesVectorsControl::Line;
    if (sender == Scr_Stuetz) return LinesVectorsControl::Support;
    if (sender == Scr_Richtung) return LinesVectorsControl::Direction;
    if (sender == Scr_Ort) return LinesVectorsControl::Position;
    // The check for null matters when no graph window exists: a null sender would otherwise equal
    // the null global and count as Window instead of Other.
    if (sender && sender == gGraphWindow) return LinesVectorsControl::Window;
    return LinesVectorsControl::Other;
}

// Filled by position, so the order must match the fields of LinesVectorsLabels. Lbl_Y and Lbl_M
// are not part of this set.
LinesVectorsLabels LineVectorsPanel::Labels() const {
    return {Lbl_Ax->Caption(), Lbl_Ay->Caption(), Lbl_Bx->Caption(),
            Lbl_By->Caption(), Lbl_Cx->Caption(), Lbl_Cy->Caption()};
}

void LineVectorsPanel::SetLabels(const LinesVectorsLabels& l) {
    Lbl_Ax->SetCaption(l.Ax);
    Lbl_Ay->SetCaption(l.Ay);
    Lbl_Bx->SetCaption(l.Bx);
    Lbl_By->SetCaption(l.By);
    Lbl_Cx->SetCaption(l.Cx);
    Lbl_Cy->SetCaption(l.Cy);
}

}  // namespace kv
