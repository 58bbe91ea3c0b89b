// The switches of the graph window for the pickers of the construction
// objects, the display of coordinate values and object snap: in the option
// menu, on the speed buttons and in the object context menu. Each sets the
// flags that the painters and the mouse handling read, changes its captions
// and hints, and repaints; the picker fill and shape go to the settings.
#pragma once

namespace kv {

class GraphWindow;

// Binds the switches' menu items and buttons to the handlers below and
// gives them their captions and short cuts; the context items must exist.
void BindPickerOptions(GraphWindow& form);
// The same for the speed buttons, once the tool bar exists.
void BindPickerButtons(GraphWindow& form);

void Anfasserausblenden1Click(GraphWindow& form);    // pickers shown / hidden
void PopMenu27Click(GraphWindow& form);              // the same from the context menu, ending the grab
void M_AlleAnfasserClick(GraphWindow& form);         // the picker painter on / off
void M_Anfass_FuellClick(GraphWindow& form);         // filled / blank pickers ("Anfasser"/"Fill")
void M_AnfasserRechteckClick(GraphWindow& form);     // square pickers ("Anfasser"/"Art" = "RE")
void M_AnfasserKreisClick(GraphWindow& form);        // round pickers ("Anfasser"/"Art" = "KR")
void M_KoordClick(GraphWindow& form);                // coordinate values of every object
void PopMenu9Click(GraphWindow& form);               // coordinate values of the grabbed object
void M_ObjektfangbereichClick(GraphWindow& form);    // mark the snap range, or dismantle it
void P_ObjektfangbereichClick(GraphWindow& form);
void M_Objektfang2Click(GraphWindow& form);          // single object snap on / off
void P_Objektfang2Click(GraphWindow& form);

}  // namespace kv
