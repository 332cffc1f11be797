#include "core/montant.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Cents of a non-negative amount, rounded half away from zero on the amount's
// 15-significant-digit decimal form, read from that form itself.
long double centimesDecimaux(double valeur) {
    if (valeur == 0.0 || !std::isfinite(valeur))
        return 0;
    std::array<char, 64> texte{};
    const char* const fin = std::to_chars(texte.data(), texte.data() + texte.size(), valeur,
                                          std::chars_format::scientific, 14)
                                .ptr;
    // Fifteen digits d.dddddddddddddd, then e, the exponent's sign and its digits.
    std::int64_t chiffres = 0;
    const char* p = texte.data();
    for (; p != fin && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            chiffres = chiffres * 10 + (*p - '0');
    const bool negatif = p + 1 != fin && p[1] == '-';
    int exposant = 0;
    std::from_chars(p + 2, fin, exposant);
    // valeur = chiffres * 10^(exposant - 14), so cents = chiffres * 10^(exposant - 12).
    const int decalage = (negatif ? -exposant : exposant) - 12;
    if (decalage >= 0)
        return static_cast<long double>(chiffres) * std::pow(10.0L, decalage);
    if (decalage < -15)
        return 0;
    std::int64_t diviseur = 1;
    for (int k = 0; k < -decalage; ++k)
        diviseur *= 10;
    return static_cast<long double>((chiffres + diviseur / 2) / diviseur);
}

// The same, the quick way where it gives the same result. An amount differs from its
// 15-digit form by at most 5e-15 of itself, and valeur * 100 adds one rounding, so
// unless the cents fall within that distance of a half cent, rounding valeur * 100 rounds
// as the decimal form would. Amounts below a hundred billion euros keep the cents exact
// in a double.
long double centimesPositifs(double valeur) {
    const double centimes = valeur * 100;
    if (centimes < 1e13) {
        const double entiers = std::floor(centimes);
        const double reste = centimes - entiers;
        if (std::fabs(reste - 0.5) > centimes * 1e-14 + 1e-9)
            return reste > 0.5 ? entiers + 1 : entiers;
    }
    return centimesDecimaux(valeur);
}

// Digits of a whole number of euros: exact up to 18 digits, beyond that its first fifteen
// followed by zeros, as the amount's 15-digit form holds no more.
std::string chiffresEuros(long double euros) {
    std::array<char, 64> tampon{};
    char* const debut = tampon.data();
    if (euros < 1e18L)
        return {debut,
                std::to_chars(debut, debut + tampon.size(), static_cast<std::int64_t>(euros)).ptr};
    const char* const fin =
        std::to_chars(debut, debut + tampon.size(), euros, std::chars_format::scientific, 14).ptr;
    std::string chiffres;
    const char* p = debut;
    for (; p != fin && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            chiffres.push_back(*p);
    int exposant = 0;
    std::from_chars(p + 2, fin, exposant);
    chiffres.append(static_cast<std::size_t>(exposant - 14), '0');
    return chiffres;
}

// Digits of a whole number of euros in groups of three parted by blanks.
void ecrireEurosGroupes(long double euros, std::string& sortie) {
    const std::string chiffres = chiffresEuros(euros);
    const auto taille = static_cast<std::ptrdiff_t>(chiffres.size());
    for (std::ptrdiff_t i = 0; i < taille; ++i) {
        if (i > 0 && (taille - i) % 3 == 0)
            sortie.push_back(' ');
        sortie.push_back(chiffres[static_cast<std::size_t>(i)]);
    }
}

} // namespace

long double centimesArrondis(double euros) {
    const long double centimes = centimesPositifs(std::fabs(euros));
    return euros < 0 ? -centimes : centimes;
}

QString texteCentimes(long double centimes, bool negatif, const QString& unite) {
    const long double euros = std::floor(centimes / 100);
    // Below 2^63 the cents are an exact whole number; from there on the amount's fifteen
    // digits end before its cents, which are 0.
    const int decimales = centimes < 0x1p63L ? static_cast<int>(std::fmod(centimes, 100.0L)) : 0;
    std::string texte;
    if (negatif)
        texte.push_back('-');
    ecrireEurosGroupes(euros, texte);
    texte.push_back(',');
    texte.push_back(static_cast<char>('0' + decimales / 10));
    texte.push_back(static_cast<char>('0' + decimales % 10));
    texte.push_back(' ');
    return QString::fromLatin1(texte.data(), static_cast<qsizetype>(texte.size())) + unite;
}

Montant Montant::depuisEuros(double euros) {
    constexpr auto plus = std::numeric_limits<qint64>::max();
    const long double centimes = centimesArrondis(euros);
    // The nearest long double below 2^63 is exact, so the bounds themselves convert safely.
    if (centimes >= static_cast<long double>(plus))
        return Montant(plus);
    if (centimes <= -static_cast<long double>(plus))
        return Montant(-plus);
    return Montant(static_cast<qint64>(centimes));
}

QString Montant::texte() const {
    const auto grandeur = static_cast<long double>(m_centimes);
    return texteCentimes(m_centimes < 0 ? -grandeur : grandeur, m_centimes < 0,
                         QStringLiteral("€"));
}
