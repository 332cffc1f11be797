#pragma once

// Placement rules of the receipt tape, in pixels, y growing downward.
namespace tape {

inline constexpr int Marge = 10;       // grey space left and right of the strip
inline constexpr int Interligne = 4;   // gap under each text, and x of every text
inline constexpr int HauteurVide = 10; // strip height after init, before any text
inline constexpr int HauteurZone = 9;  // height of the scroll zones haut and bas
inline constexpr int Pas = 15;         // pixels moved by one scroll tick
inline constexpr int IntervalleRapide = 100;
inline constexpr int IntervalleLent = 1000;

// Strip width for a control `largeurInterieure` wide; never negative.
constexpr int largeurRuban(int largeurInterieure) {
    const int largeur = largeurInterieure - 2 * Marge;
    return largeur < 0 ? 0 : largeur;
}

// Strip height after appending a text measured `hauteurTexte` high.
constexpr int hauteurApresTexte(int hauteurRuban, int hauteurTexte) {
    return hauteurRuban + hauteurTexte + Interligne;
}

// Strip top that puts its bottom edge just above the lower zone.
constexpr int hautSuivi(int hauteurInterieure, int hauteurRuban, int hauteurBas) {
    return hauteurInterieure - hauteurRuban - hauteurBas;
}

// The follow timer's test for "in place": it leaves out the lower zone, so a strip that
// follows is never found in place unless that zone has no height.
constexpr bool estEnPlace(int hautRuban, int hauteurInterieure, int hauteurRuban) {
    return hautRuban == hauteurInterieure - hauteurRuban;
}

} // namespace tape
