/*
 * Writes a double in its shortest round-tripping form by taking std::to_chars' shortest scientific
 * digits, then choosing a fixed or a scientific layout by length. decomposer splits the digits
 * from the exponent, the two length functions measure each layout without building it, and the
 * matching ajouter function appends the shorter one; sign, zero and non-finite values are settled
 * before any decomposition.
 */
#include "core/reelcourt.h"

#include <QByteArray>
#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// The digits of `valeur`'s shortest form without their point, and the power of ten of
// the first of them.
struct Chiffres {
    std::string_view chiffres;
    int exposant;
};

Chiffres decomposer(std::array<char, 32>& tampon, std::array<char, 20>& chiffres, double valeur) {
    const char* fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), valeur,
                                    std::chars_format::scientific)
                          .ptr;
    const std::string_view texte(tampon.data(), size_t(fin - tampon.data()));
    const size_t e = texte.find('e');
    size_t n = 0;
    for (const char c : texte.substr(0, e))
        if (c >= '0' && c <= '9')
            chiffres[n++] = c;
    int exposant = 0;
    // to_chars writes a signed exponent, as in "1.5e-07"; a '+' is skipped because from_chars does
    // not accept it, while a '-' is kept and parsed.
    std::from_chars(texte.data() + e + (texte[e + 1] == '+' ? 2 : 1), fin, exposant);
    return {std::string_view(chiffres.data(), n), exposant};
}

void ajouterFixe(std::string& sortie, const Chiffres& c) {
    const int entiers = c.exposant + 1;
    // Digits "15" with exponent -7 give entiers -6: "0.", six zeros, then "15", which is
    // 0.00000015.
    if (entiers <= 0) {
        sortie += "0.";
        sortie.append(size_t(-entiers), '0');
        sortie += c.chiffres;
        return;
    }
    // Digits "15" with exponent 5 give "15" padded with four zeros: 150000.
    if (size_t(entiers) >= c.chiffres.size()) {
        sortie += c.chiffres;
        sortie.append(size_t(entiers) - c.chiffres.size(), '0');
        return;
    }
    sortie += c.chiffres.substr(0, size_t(entiers));
    sortie += '.';
    sortie += c.chiffres.substr(size_t(entiers));
}

void ajouterScientifique(std::string& sortie, const Chiffres& c) {
    sortie += c.chiffres.front();
    if (c.chiffres.size() > 1) {
        sortie += '.';
        sortie += c.chiffres.substr(1);
    }
    sortie += c.exposant < 0 ? "e-" : "e+";
    const int grandeur = std::abs(c.exposant);
    // The exponent always has at least two digits, as Qt writes it.
    if (grandeur < 10)
        sortie += '0';
    std::array<char, 8> exposant;
    sortie.append(exposant.data(),
                  std::to_chars(exposant.data(), exposant.data() + exposant.size(), grandeur).ptr);
}

// The length of each form, digits and point only.
size_t longueurFixe(const Chiffres& c) {
    const int entiers = c.exposant + 1;
    if (entiers <= 0)
        return 2 + size_t(-entiers) + c.chiffres.size();
    if (size_t(entiers) >= c.chiffres.size())
        return size_t(entiers);
    return c.chiffres.size() + 1;
}

size_t longueurScientifique(const Chiffres& c) {
    // The 2 counts the 'e' and the sign; a double's exponent never needs more than three digits.
    const size_t grandeur = std::abs(c.exposant) >= 100 ? 3 : 2;
    return c.chiffres.size() + (c.chiffres.size() > 1 ? 1 : 0) + 2 + grandeur;
}

} // namespace

void ajouterReelLePlusCourt(std::string& sortie, double valeur) {
    if (!std::isfinite(valeur)) {
        sortie += QByteArray::number(valeur, 'g', QLocale::FloatingPointShortest).toStdString();
        return;
    }
    if (valeur == 0) {
        sortie += '0';
        return;
    }
    if (valeur < 0)
        sortie += '-';
    std::array<char, 32> tampon;
    std::array<char, 20> chiffres;
    const Chiffres c = decomposer(tampon, chiffres, std::fabs(valeur));
    // Ties keep the fixed form: 100000 is 6 long against 5 for "1e+05", so it turns scientific,
    // while 10000 ties at 5 and stays fixed.
    if (longueurScientifique(c) < longueurFixe(c))
        ajouterScientifique(sortie, c);
    else
        ajouterFixe(sortie, c);
}
