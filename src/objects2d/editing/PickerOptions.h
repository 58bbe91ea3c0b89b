// The switches of the graph window for the pickers of the construction
// objects, the display of coordinate values and object snap: in the option
// menu, on the speed buttons and in the object context menu. Each sets the
// flags that the painters and the mouse handling read, changes its captions
// and hints, and repaints; the picker fill and shape go to the settings.
#pragma once

namespace kv {

class TForm2;

// Binds the switches' menu items and buttons to the handlers below and
// gives them their captions and short cuts; the context items must exist.
void BindPickerOptions(TForm2& form);
// The same for the speed buttons, once the tool bar exists.
void BindPickerButtons(TForm2& form);

void Anfasserausblenden1Click(TForm2& form);    // pickers shown / hidden
void PopMenu27Click(TForm2& form);              // the same from the context menu, ending the grab
void M_AlleAnfasserClick(TForm2& form);         // the picker painter on / off
void M_Anfass_FuellClick(TForm2& form);         // filled / blank pickers ("Anfasser"/"Fill")
void M_AnfasserRechteckClick(TForm2& form);     // square pickers ("Anfasser"/"Art" = "RE")
void M_AnfasserKreisClick(TForm2& form);        // round pickers ("Anfasser"/"Art" = "KR")
void M_KoordClick(TForm2& form);                // coordinate values of every object
void PopMenu9Click(TForm2& form);               // coordinate values of the grabbed object
void M_ObjektfangbereichClick(TForm2& form);    // mark the snap range, or dismantle it
void P_ObjektfangbereichClick(TForm2& form);
void M_Objektfang2Click(TForm2& form);          // single object snap on / off
void P_Objektfang2Click(TForm2& form);

}  // namespace kv
