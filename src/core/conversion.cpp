#include "conversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

QString Remplacer(const QString& texte, const QString& cherche, const QString& remplace) {
    if (cherche.isEmpty())
        return texte;
    QString resultat = texte;
    qsizetype position = 0;
    while ((position = resultat.indexOf(cherche, position, Qt::CaseInsensitive)) >= 0) {
        resultat.replace(position, cherche.size(), remplace);
        position += remplace.size();
    }
    return resultat;
}

QString ChampN(const QString& texte, const QString& separateur, int n) {
    if (n < 1 || separateur.isEmpty())
        return {};
    const QString complet = texte + separateur;
    qsizetype debut = 0;
    for (int champ = 1; champ < n; ++champ) {
        const qsizetype suivant = complet.indexOf(separateur, debut);
        if (suivant < 0)
            return {};
        debut = suivant + separateur.size();
    }
    const qsizetype fin = complet.indexOf(separateur, debut);
    if (fin <= debut)
        return {};
    return complet.mid(debut, fin - debut);
}

int NombreOccurrences(const QString& texte, const QString& cherche) {
    if (cherche.isEmpty())
        return 0;
    int compte = 0;
    qsizetype position = 0;
    while ((position = texte.indexOf(cherche, position, Qt::CaseSensitive)) >= 0) {
        ++compte;
        position += cherche.size();
    }
    return compte;
}

namespace {

// Cents of a non-negative amount, rounded half away from zero on the amount's
// 15-significant-digit decimal form, so 2.675 (stored as 2.67499...) gives 268 as the
// shop expects from the printed figure.
long double centsArrondis(double valeur) {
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

QString FormatMontant(double montant, const QString& unite) {
    const long double cents = centsArrondis(std::fabs(montant));
    const long double euros = std::floor(cents / 100);
    // Below 2^63 the cents are an exact whole number; from there on the amount's fifteen
    // digits end before its cents, which are 0.
    const int decimales = cents < 0x1p63L ? static_cast<int>(std::fmod(cents, 100.0L)) : 0;
    std::string texte;
    if (montant < 0)
        texte.push_back('-');
    ecrireEurosGroupes(euros, texte);
    texte.push_back(',');
    texte.push_back(static_cast<char>('0' + decimales / 10));
    texte.push_back(static_cast<char>('0' + decimales % 10));
    texte.push_back(' ');
    return QString::fromLatin1(texte.data(), static_cast<qsizetype>(texte.size())) + unite;
}

QString TexteEuro(double montant) {
    return FormatMontant(montant, QStringLiteral("€"));
}

QVariant NulVersVide(const QVariant& valeur) {
    return valeur.isNull() ? QVariant(QString()) : valeur;
}

QVariant VideVersNul(const QVariant& valeur) {
    if (!valeur.isNull() && valeur.typeId() == QMetaType::QString && valeur.toString().isEmpty())
        return QVariant();
    return valeur;
}

QVariant SiSinon(const QVariant& condition, const QVariant& a, const QVariant& b) {
    return (!condition.isNull() && condition.toBool()) ? a : b;
}

namespace {

bool estIgnore(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool estChiffre(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The characters of the leading number with the ignored blanks taken out.
std::string nombreEnTete(const QString& texte) {
    std::string lu;
    bool point = false, chiffreVu = false, exposant = false, signeExposantPossible = false;
    for (const QChar c : texte) {
        if (estIgnore(c))
            continue;
        const bool debut = lu.empty();
        if (estChiffre(c)) {
            lu.push_back(c.toLatin1());
            chiffreVu = true;
            signeExposantPossible = false;
        } else if (debut && (c == QLatin1Char('+') || c == QLatin1Char('-'))) {
            lu.push_back(c.toLatin1());
        } else if (c == QLatin1Char('.') && !point && !exposant) {
            lu.push_back('.');
            point = true;
        } else if (chiffreVu && !exposant && QStringLiteral("eEdD").contains(c)) {
            lu.push_back('e');
            exposant = true;
            signeExposantPossible = true;
        } else if (signeExposantPossible && (c == QLatin1Char('+') || c == QLatin1Char('-'))) {
            lu.push_back(c.toLatin1());
            signeExposantPossible = false;
        } else {
            break;
        }
    }
    return lu;
}

} // namespace

double LireNombre(const QString& texte) {
    std::string lu = nombreEnTete(texte);
    const bool negatif = !lu.empty() && lu.front() == '-';
    if (!lu.empty() && (lu.front() == '-' || lu.front() == '+'))
        lu.erase(0, 1);
    // An exponent marker or sign without digits after it is not part of the number.
    while (!lu.empty() && (lu.back() == 'e' || lu.back() == '+' || lu.back() == '-'))
        lu.pop_back();
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(lu.data(), lu.data() + lu.size(), valeur);
    if (erreur != std::errc() || !std::isfinite(valeur))
        return 0;
    (void)fin;
    return negatif ? -valeur : valeur;
}

namespace {

QString sansZerosFinaux(QString texte) {
    if (!texte.contains(QLatin1Char('.')))
        return texte;
    while (texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    if (texte.endsWith(QLatin1Char('.')))
        texte.chop(1);
    return texte;
}

// Shortest decimal text of up to 15 significant digits with "." as decimal point.
QString texteDecimal(double nombre) {
    if (nombre == 0 || !std::isfinite(nombre))
        return QStringLiteral("0");
    QString texte = QString::number(nombre, 'g', 15);
    if (!texte.contains(QLatin1Char('e')))
        return texte;
    const int exposant = static_cast<int>(std::floor(std::log10(std::fabs(nombre))));
    if (exposant >= -15 && exposant < 15)
        return sansZerosFinaux(QString::number(nombre, 'f', std::max(0, 14 - exposant)));
    return texte.toUpper();
}

} // namespace

QString TexteNombre(double nombre) {
    return texteDecimal(nombre).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString TexteNombreParametre(double nombre) {
    const QString texte = texteDecimal(nombre);
    return nombre < 0 ? texte : QLatin1Char(' ') + texte;
}
