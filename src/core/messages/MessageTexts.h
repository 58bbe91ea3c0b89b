// The texts of the message catalogue, index = message number. German and
// English texts stand side by side; empty entries keep their numbers.
// "%s" marks a placeholder, "%f" a line break; \n and \r are line feed and
// carriage return. Blanks at the ends belong to the texts.
#pragma once
#include <array>
#include <string_view>

namespace kv {

// Supplies the wording that BuildMessageCatalogue copies entry by entry into MessageCatalogue and
// that CatalogueText reads directly while that list does not exist. Position alone sets the
// number, the numbers in comments having no effect: an entry inserted or removed in the middle
// would shift later ones, so the constants 187 and 199 in MessageCatalogue.cpp would pick other
// texts. A lost comma joins two neighbouring literals and still compiles, leaving the last entry
// empty; a 245th entry does not compile. Arguments fill "%s" strictly from left to right: message
// 236 splits into four pieces and takes three, the third after its line break.
inline constexpr std::array<std::u16string_view, 244> kMessageTexts{
    /*   0 */ u"In der Bearbeitungszeile befindet sich eine Formel. Bei der Erzeugung einer "
              u"neuen Konstante muß diese Zeile leer sein.%f%f Darf sie gelöscht werden ? ",
    /*   1 */ u"Es wurde eine leere Kalvoria-Datei mit der Bezeichnung : \n\r \n\r%s\n\r \n\r "
              u"erstellt, da vorhandene Datei beschädigt ist oder gelöscht wurde. ",
    /*   2 */ u"%s",
    /*   3 */ u"Keine darstellbaren Funktionen gefunden",
    /*   4 */ u"Unvollständige Funktionsbezeichnung !",
    /*   5 */ u"Formel ist fehlerhaft ! Wert oder Klammer fehlt !",
    /*   6 */ u"Unvollständige Funktionsbezeichnung !",
    /*   7 */ u"Formel :  %s \n\rist aufgrund aktueller Konstantendeklaration nicht mehr "
              u"berechenbar ! Soll sie gelöscht werden ?",
    /*   8 */ u"Formel wurde bereits gespeichert !",
    /*   9 */ u"Formula:  %s \n\rwirklich überschreiben ?",
    /*  10 */ u"Formula:  %s \n\rhas to be deleted really ?",
    /*  11 */ u"Es wurde festgestellt, daß versucht wurde X-Variablen und Konstanten "
              u"\r\ngemeinsam zu benutzen, bzw. daß eine unvollständige Funktionseingabe per "
              u"Tastatur erfolgte !",
    /*  12 */ u"Konstanten müssen vor graphischer Darstellung in X-Werte gewandelt werden !",
    /*  13 */ u"Formeln in Parameterdarstellung können hiermit nicht dargestellt "
              u"werden.\n\rBenutzen Sie hierzu den Menueeintrag [Ausgabe - Graph für "
              u"Parameterdarstellung] !",
    /*  14 */ u"Gültiger Operand fehlt !",
    /*  15 */ u"Konstante : [  %s  ] \n\rwird derzeit in aktueller, wie auch in einer "
              u"gespeicherten Formel verwendet und kann daher nicht gelöscht werden !\n\r \n\rUm "
              u"die Konstante global zu entfernen ist der Menuepunkt [ Konstante - Entfernen ] "
              u"zu aktivieren. ",
    /*  16 */ u"Konstante : [  %s  ] \n\rwird derzeit in aktueller Formel verwendet. Soll "
              u"aktuelle Formel gelöscht werden ?",
    /*  17 */ u"Sollen alle Formeln ohne aktuelle Konstantenzuweisung gelöscht werden ?",
    /*  18 */ u"%s Formel konnte nicht regeneriert werden, da sie bereits wieder erstellt wurde !",
    /*  19 */ u"%s Formeln konnten nicht regeneriert werden, da sie bereits wieder erstellt "
              u"wurden !",
    /*  20 */ u"In der Bearbeitungszeile befindet sich eine Formel. \n\rBei der Erzeugung einer "
              u"neuen Konstante muß diese Zeile leer sein. \n\r \n\rDarf sie gelöscht werden ?",
    /*  21 */ u"Entfernen der Konstante: [ %s ]\n\r \n\rDiese Konstante steht dem System danach "
              u"nicht mehr zur Verfügung ! Gespeicherte Formeln, in denen diese Variable "
              u"verwendet wird, können danach nicht mehr berechnet werden.\n\r \n\rWirklich "
              u"entfernen ?",
    /*  22 */ u"Negative Basis und negativer, invertiert geradzahliger, reeller Exponent !",
    /*  23 */ u"Fehler in Formel oder Überlauf !",
    /*  24 */ u"Wert außerhalb des Definitionsbereiches für Funktion %s !",
    /*  25 */ u"Funktion %s nicht für Werte <= 0 definiert !",
    /*  26 */ u"The file %s already exists. \r\nYou would like to overwrite this file ?",
    /*  27 */ u"Im Eingabefeld befindet sich noch eine Formel. Darf sie gelöscht werden ?",
    /*  28 */ u"Formel kann so nicht übernommen werden ! \r\nVariablen und X-Werte dürfen nicht "
              u"gemeinsam vorhanden sein !",
    /*  29 */ u"Der Buchstabe  X  ist in Konstantenbezeichnungen nicht zugelassen !",
    /*  30 */ u"Der Buchstabe  K  ist in Konstantenbezeichnungen nicht zugelassen ! \r\nEr ist "
              u"für interne Konstantenzuweisung reserviert !",
    /*  31 */ u"Mathematische Funktionsbezeichnungen können nicht als Konstante deklariert "
              u"werden !",
    /*  32 */ u"Eine Konstante mit dieser Bezeichnung wird bereits benutzt !",
    /*  33 */ u"Keine Darstellung ohne Formel möglich",
    /*  34 */ u"Falscher Wert",
    /*  35 */ u"Es sind 2 Formeln zur Parameterdarstellung erforderlich !",
    /*  36 */ u"Integralwert der %s Parameterfunktionen : \n\r \n\rX(k) = %s  \n\r \n\rY(k) = %s "
              u" \n\r \n\rim Bereich von :  [ %s ] bis [ %s ]  \n\r \n\rOrientiert: I = %s "
              u"FE\n\rAbsolut:    I = %s FE",
    /*  37 */ u"Integralwert der %s Funktion f(X) =  %s  \n\r \n\rim akt. Sichtbereich von :  [ "
              u"%s ] bis [ %s ]  \n\r \n\rOrientiert: I = %s FE\n\rAbsolut:    I = %s FE",
    /*  38 */ u"Integralwert der %s Funktionen  \n\r \n\rf1(X) =  %s  \n\r \n\rf2(X) = %s  \n\r "
              u"\n\rim akt. Sichtbereich von :  [ %s ] bis [ %s ]  \n\r \n\rOrientiert: I = %s "
              u"FE\n\rAbsolut:    I = %s FE",
    /*  39 */ u"Kein Schnittpunkt %s der Funktionen : \n\r \n\rf1(X) = %s \n\r \n\rf2(X) = %s "
              u"\n\r \n\rim akt. Sichtbereich von :  [ %s ] bis [ %s ]  gefunden.",
    /*  40 */ u"Kein Schnittpunkt der %s Funktion : \n\r \n\rf(X) = %s \n\r \n\rmit der Y-Achse "
              u"gefunden.",
    /*  41 */ u"%s [ %s ] \n\rbesitzt im akt. Sichtbereich von :  [ %s ] bis [ %s ]  \n\r%s",
    /*  42 */ u"Parameterfunktionen : \n\r \n\rX(k) = %s  \n\r \n\rY(k) = %s  \n\r \n\rhaben "
              u"keine %s ",
    /*  43 */ u"Bogenlänge der Funktion  f(X) = %s  \n\r \n\rim akt. Sichtbereich von :  [ %s ] "
              u"bis [ %s ]  \n\r \n\rs : = %s LE",
    /*  44 */ u"Rotationsvolumen der Funktion  f(X) = %s  \n\r \n\rbei Rotation um X - Achse im "
              u"akt. Sichtbereich von :  [ %s ] bis [ %s ]  \n\r \n\rV : = %s VE",
    /*  45 */ u"Mantelfläche der Funktion  f(X) = %s  \n\r \n\rbei Rotation um X - Achse im akt. "
              u"Sichtbereich von :  [ %s ] bis [ %s ]  \n\r \n\rM : = %s FE",
    /*  46 */ u"Result %s%s for far operations ! ",
    /*  47 */ u"Value is too high !",
    /*  48 */ u"The input value for d must be smaller N and the input value for n must be "
              u"smaller N !",
    /*  49 */ u"The input value for minimum value must be smaller than the input value for the "
              u"maximum value !",
    /*  50 */ u"Konstante : [  %s  ] \n\rwird in einer gespeicherten Formel verwendet und kann "
              u"daher nicht gelöscht \n\rwerden ! \n\r \n\rUm die Konstante global zu entfernen "
              u"ist der Menuepunkt [ Konstante - Entfernen ] zu aktivieren. ",
    /*  51 */ u"Die maximale Anzahl deklarierbarer Konstanten von 100 ist überschritten !",
    /*  52 */ u"Die maximale Anzahl speicherbarer Formeln in dieser Datei von 500 ist "
              u"überschritten.  \n\rErstellen Sie eine neue Datei zur Speicherung von Formeln !",
    /*  53 */ u"The input value for the average value must lie in the range between minimum "
              u"value and maximum value !",
    /*  54 */ u"The input value for the standard deviation may not be 0 !",
    /*  55 */ u"Dateien zur Konstantenverwaltung waren beschädigt !Sie wurden neu erstellt ! ",
    /*  56 */ u"For the computation of a regression line at least 2 x-values as well\n\ras 2 "
              u"y-values are necessary. Also the number of entered x-values must \n\rcorrespond "
              u"to the number of entered y-values  !",
    /*  57 */ u"Es wurde festgestellt, daß nach der Änderung dieses Wertes für diese Konstante "
              u"eine oder mehrere gespeicherte Formeln nicht mehr berechenbar sind ! Dieser Wert "
              u"kann nicht übernommen werden !",
    /*  58 */ u"Graphische Darstellung nicht möglich, da Werte außerhalb des "
              u"Definitionsbereiches der Funktion !",
    /*  59 */ u"Zum Ausdrucken einer Liste müssen Sie eine Auswahl markieren !",
    /*  60 */ u"With these input values no straight line is defined !",
    /*  61 */ u"With these input values no plane is defined !",
    /*  62 */ u"Maximally 100 vectors can be added !",
    /*  63 */ u"Maximally 1000 values can be entered !",
    /*  64 */ u"Die %s : \n\r \n\rf1(X) = %s \n\r \n\rf2(X) = %s \n\r \n\rim akt. Sichtbereich "
              u"von :  [ %s ] bis [ %s ]   liegen aufeinander \n\rund haben somit unendlich "
              u"viele Schnittpunkte !",
    /*  65 */ u"Wertebereich für Koordinaten muß zwischen -1000000 und 1000000 liegen !",
    /*  66 */ u"Wert liegt nicht im graphischen Anzeigebereich\n\rzwischen -1000000 und 1000000 !",
    /*  67 */ u"In der Bearbeitungszeile befindet sich eine Formel. \n\rBeim Entfernen einer "
              u"Konstante muß diese Zeile leer sein. \n\r \n\rDarf sie gelöscht werden ?",
    /*  68 */ u"value is too largely for faculty !",
    /*  69 */ u"Die Formel wurde nach der Wandlung verändert.\n\rSoll die ursprüngliche Formel "
              u"wieder erstellt werden ? ",
    /*  70 */ u"Bei Fakultätsberechnungen mit Werten über 20! kann es unter der "
              u"Verwendung\n\rvon Additionen bzw. Subtraktionen zu fehlerhaften Ergebnissen "
              u"kommen.\n\rSoll %s werden ?",
    /*  71 */ u"Do you really want to delete all saved formulae ?",
    /*  72 */ u"Do you really want to delete these %s formulae?",
    /*  73 */ u"Do you really want to delete this formula?",
    /*  74 */ u"%s is defined incorrectly %s !",
    /*  75 */ u"Formula was already saved !",
    /*  76 */ u"Invalid function declaration. Display not possible !",
    /*  77 */ u"This set of %s equations does not have an exact result !",
    /*  78 */ u"Incorrect declaration of measure values !",
    /*  79 */ u"Computation not possible, because input values are missing !",
    /*  80 */ u"Value for x must not be bigger than value for n !",
    /*  81 */ u"Input values too big for display !",
    /*  82 */ u"Input values too big for calculation !",
    /*  83 */ u"Value for variance must be bigger than 0 !",
    /*  84 */ u"Step width must not be 0 !",
    /*  85 */ u"Lower limit %s must be smaller then upper limit for %s  !",
    /*  86 */ u"Step-width must not be bigger than defined range !",
    /*  87 */ u"This matrix is not invertible !",
    /*  88 */ u"All values must be > 0 !",
    /*  89 */ u"All x-values and all y-values must be > 0 !",
    /*  90 */ u"All values must be different from 0  !",
    /*  91 */ u"All y-values must be > 0 !",
    /*  92 */ u"Evaluation of the measurement results not possible !",
    /*  93 */ u"With the input of this value no vector addition can be performed !",
    /*  94 */ u"Planes are parallel !",
    /*  95 */ u"Exactly %s values are necessary for the computation !",
    /*  96 */ u"Computation can be performed with a maximum of %s values !",
    /*  97 */ u"Sum of the angles of a triangle cannot be > 180° !",
    /*  98 */ u"Infinite quantity of results !",
    /*  99 */ u"No or infinite quantity of results !",
    /* 100 */ u"With these input values no triangle is defined !",
    /* 101 */ u"No result !",
    /* 102 */ u"With a number of points < 3 no polygon is defined !",
    /* 103 */ u"All input values are necessary for the computation !",
    /* 104 */ u"No exact result !",
    /* 105 */ u"With these input values no computation is possible !",
    /* 106 */ u"This computation is possible only for angles up to 90° !",
    /* 107 */ u"Angle alpha must be < 90°  !",
    /* 108 */ u"Height must be smaller than radius !",
    /* 109 */ u"Division by 0 is not permitted !",
    /* 110 */ u"String length of the result too long for further operations !",
    /* 111 */ u"With these input values no quadratic equation is defined !",
    /* 112 */ u"With these input values no integer value is defined !",
    /* 113 */ u"First number must be smaller than second number !",
    /* 114 */ u"With this input value no %s is defined !",
    /* 115 */ u"Select function for representation !",
    /* 116 */ u"Error in input format %s !",
    /* 117 */ u"Point %s is defined several times. Same points must not occur several times !",
    /* 118 */ u"Obey operation sequence from top to bottom. Operations can be performed only if "
              u"top-down sequence is complete",
    /* 119 */ u"Value for factor must not be 0 !",
    /* 120 */ u"With these input values no straight line can be represented !",
    /* 121 */ u"With these input values %s is defined !",
    /* 122 */ u"A maximum of 10 operations can be performed successively !",
    /* 123 */ u"No transformation available !",
    /* 124 */ u"Computation only for equations starting from 2. Degree !",
    /* 125 */ u"For computation integer values are necessary !",
    /* 126 */ u"Left number must be smaller than or equal to right number!",
    /* 127 */ u"Range too small to find %s !",
    /* 128 */ u"Value inputs are missing !",
    /* 129 */ u"Equations up to a degree of 999 can be computed !",
    /* 130 */ u"Single function to be represented is not in the selected range !",
    /* 131 */ u"Input value between 1 and 36 necessary !",
    /* 132 */ u"Computation only possible if interval range divided by step-width results in "
              u"integer value !",
    /* 133 */ u"Representation without function not possible !",
    /* 134 */ u"With these input values no rational function is defined !",
    /* 135 */ u"Computation without function not possible !",
    /* 136 */ u"Selected representation range must be within the global coordinate range !  %s "
              u"coordinates are too big.",
    /* 137 */ u"With these input values no sphere is defined !",
    /* 138 */ u"The maximum permissible number %s of inputs is reached !",
    /* 139 */ u"Representation not possible because no coordinates are available !",
    /* 140 */ u"This surface is not representable !",
    /* 141 */ u"Lower value for partial sum must be smaller than upper value !",
    /* 142 */ u"To store formulae the appropriate input field must be focused !",
    /* 143 */ u"The file [ %s ] was changed.\n\rDo you want to save it ?",
    /* 144 */ u"Do you want to save the inputs ?",
    /* 145 */ u"Values can be stored only if the quantity of x-values is equal to the quantity "
              u"of y-values !",
    /* 146 */ u"Do you really want to delete this formula ?",
    /* 147 */ u"Do you really want to delete this variable [ %s ] ?",
    /* 148 */ u"There are still formulae stored that are no longer calculable after deleting "
              u"this variable.\n\r Do you really want to delete this formulae  ?",
    /* 149 */ u"A variable with this description cannot be used because it is reserved for a "
              u"mathematical constant !",
    /* 150 */ u"Do you really want to delete all formulae ?",
    /* 151 */ u"Formula is defined incorrectly !",
    /* 152 */ u"A variable with this description [ %s ] was already defined !",
    /* 153 */ u"Logic function is defined incorrectly !",
    /* 154 */ u"All settings for 3D-representations will be reset to installation "
              u"condition.\n\rDo you want to execute this ? ",
    /* 155 */ u"All settings for 2D-representations will be reset to installation "
              u"condition.\n\rThese settings become active only after program restart.\n\rDo you "
              u"want to execute this ? ",
    /* 156 */ u"A file with this name does not exist !",
    /* 157 */ u"Value too big for this operation !",
    /* 158 */ u"Total summation range must not be > 100 !",
    /* 159 */ u"String length too long for printing !",
    /* 160 */ u"The example formula library deletes stored formulae from the display "
              u"range.\n\rFormulae already stored will be available again only after "
              u"selecting\n\rthis menu option. Also storing of formulae into this library is not "
              u"possible.\n\r\n\rDo you want to load the example formula library ?",
    /* 161 */ u"All formulae already stored will be overwritten by the formulae of the example "
              u"formula library.\n\rThereafter they are no longer available !\n\r\n\rDo you want "
              u"to load the example formula library?",
    /* 162 */ u"For representation 3 function terms are necessary !",
    /* 163 */ u"For representation at least 1 pair of values is necessary !",
    /* 164 */ u"Representation not possible because pairs of values are not defined exactly !",
    /* 165 */ u"Computation and representation only for constant functions !",
    /* 166 */ u"The periphery radius of a polygon must be > 0 !",
    /* 167 */ u"With these input values no straight line is defined.\n\rIn order to represent "
              u"the conic section without straight lines,\n\rthe checkbox Line must be unchecked",
    /* 168 */ u"With these input values %s is defined !",
    /* 169 */ u"For the representation of a polygon a minimum of 3 points are necessary !",
    /* 170 */ u"With these input values no %s is defined !",
    /* 171 */ u"For the representation of a %s 2 values different from each other are necessary !",
    /* 172 */ u"For the representation of a %s range 2 values different from each other are "
              u"necessary !",
    /* 173 */ u"The segment angle may amount to a maximum of 180° !",
    /* 174 */ u"With these input values no %s is defined !",
    /* 175 */ u"For the representation of a point sequence at least 1 point is necessary !",
    /* 176 */ u"With these input value no %s is defined !",
    /* 177 */ u"The maximum number of representable objects of one or several groups is reached !",
    /* 178 */ u"The maximum number of definable elements of this group is reached !",
    /* 179 */ u"For execution of %s at least 1 object must be selected !",
    /* 180 */ u"To %s an object it must be selected !",
    /* 181 */ u"To %s a group she must be selected !",
    /* 182 */ u"The self-angle of rotation of an object must be within the range from 0 to 360° !",
    /* 183 */ u"The section angle of a %s must not amount to more than 180° !",
    /* 184 */ u"Implemented objects will be no longer represented as linear scaled !",
    /* 185 */ u"The number of values to be calculated must not exceed 10000 !",
    /* 186 */ u"The value range of %s must be within the range of 2*PI !",
    /* 187 */ u"Error while %s file. File could not be %s !",
    /* 188 */ u"Already implemented objects will be deleted. Do you want to open the file ?",
    /* 189 */ u"With these input values %s is defined !",
    /* 190 */ u"The angle of rotation must be within the range from -360 to 360° !",
    /* 191 */ u"The number of equations must correspond to the number of variables !",
    /* 192 */ u"With these inputs no differential equation system is defined !",
    /* 193 */ u"Input fields must be used from top downwards !",
    /* 194 */ u"",
    /* 195 */ u"",
    /* 196 */ u"",
    /* 197 */ u"",
    /* 198 */ u"",
    /* 199 */ u"Example file could not be found. Construction will be opened in the normal mode.",
    /* 200 */ u"Do you really want to delete all %s ?",
    /* 201 */ u"To %s a block it must be selected !",
    /* 202 */ u"The block %s is already implemented. To load this block again, \n\rthe block "
              u"with this name already implemented must be deleted!",
    /* 203 */ u"This file is an example file. Please use another name for the file to be stored.",
    /* 204 */ u" There is no representable text in the input field !",
    /* 205 */ u"With these input values %s is defined !",
    /* 206 */ u"%s was already defined !",
    /* 207 */ u"To execute a block operation a block must be selected !",
    /* 208 */ u"A Maximum of 20 curves can be represented at the same time. Select the parameter "
              u"range and the increments so that this condition is fulfilled.",
    /* 209 */ u"Date sequence incorrect !",
    /* 210 */ u"Interest rate must not be 0 !",
    /* 211 */ u"For computation at least one data set is necessary !",
    /* 212 */ u"To each date an amount must be be assigned !",
    /* 213 */ u"Input value for n too high (max. 100) !",
    /* 214 */ u"All values of the function within the selected interval range must be > = 0 and "
              u"function must be constant.\n\r  \n\rIn order to analyse the function select the "
              u"checkbox <Analysing function> and to click on button <Graph>.",
    /* 215 */ u"<Date from> must be before <Date till> !",
    /* 216 */ u"The number of used variables must correspond to the number of used equations !",
    /* 217 */ u" ",
    /* 218 */ u"Representation range is outside of the integration range. Show ?",
    /* 219 */ u"For %s a %s is required ! ",
    /* 220 */ u"No exact result ! ",
    /* 221 */ u"For computation exactly 1 value is required ! ",
    /* 222 */ u"Check your input data  ! ",
    /* 223 */ u"",
    /* 224 */ u"",
    /* 225 */ u"Do you want to save the changes in an object file ?",
    /* 226 */ u"Presently you are working with an 3D-example.\n\rStoring of the layout does not "
              u"affect examples.\n\r\n\rThe presently stored layout configuration \n\rwill be "
              u"activated for representation only if you click on button <Graph>.",
    /* 227 */ u"For these conditions no rational function exists ! ",
    /* 228 */ u"Measuring points must have different coordinate values ! ",
    /* 229 */ u"To define a material constant both input fields must be filled ! ",
    /* 230 */ u"Incorrect input ! ",
    /* 231 */ u"Number of decimals must not exceed the number of 8 ! ",
    /* 232 */ u"Value for n must be bigger than k ! ",
    /* 233 */ u"The value for the computation of a faculty must not exceed 999 ! ",
    /* 234 */ u"Input error. Only integer values consisting of the numbers 0-9 may be entered,! ",
    /* 235 */ u"Successfully solved ! ",
    /* 236 */ u"No more moves possible - you have %s %s left back.\n\r%s",
    /* 237 */ u"",
    /* 238 */ u"Erroneous declaration of the roman number ! ",
    /* 239 */ u"Second number must be bigger than first number ! ",
    /* 240 */ u"Minuend must be bigger than Subtrahend ! ",
    /* 241 */ u"Dividend must be bigger than Divisor ! ",
    /* 242 */ u"Both number must have at least two digits ! ",
    /* 243 */ u"Each number may have a maximum value of 13 ! ",
};

}  // namespace kv
