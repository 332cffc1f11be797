/*
 * Provides text and number helpers: case-insensitive replace, 1-based field extraction, space
 * trimming, counting, amount formatting and null/empty conversions. It also parses a leading
 * number leniently, and writes decimals with a comma for display or with a sign slot for settings.
 */
#include "core/conversion.h"

#include "core/montant.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

QString Remplacer(const QString& texte, const QString& cherche, const QString& remplace) {
    // An empty search string returns the text unchanged.
    if (cherche.isEmpty())
        return texte;
    QString resultat = texte;
    qsizetype position = 0;
    // The search restarts after the inserted text, so a replacement that contains the search
    // string is never rescanned: Remplacer("aa", "a", "ab") gives "abab".
    while ((position = resultat.indexOf(cherche, position, Qt::CaseInsensitive)) >= 0) {
        resultat.replace(position, cherche.size(), remplace);
        position += remplace.size();
    }
    return resultat;
}

QString ChampN(const QString& texte, const QString& separateur, int n) {
    if (n < 1 || separateur.isEmpty())
        return {};
    // The appended separator makes the last field end at a separator too. For example,
    // ChampN("a;b;c", ";", 2) scans "a;b;c;" and returns "b".
    const QString complet = texte + separateur;
    qsizetype debut = 0;
    for (int champ = 1; champ < n; ++champ) {
        const qsizetype suivant = complet.indexOf(separateur, debut);
        if (suivant < 0)
            return {};
        debut = suivant + separateur.size();
    }
    const qsizetype fin = complet.indexOf(separateur, debut);
    // An empty field, as with field 2 of "a;;b", returns empty, and so does a field past the end.
    if (fin <= debut)
        return {};
    return complet.mid(debut, fin - debut);
}

QString SansBlancs(const QString& texte) {
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    // Only spaces are trimmed; tabs and line breaks are kept.
    while (debut < fin && texte[debut] == QLatin1Char(' '))
        ++debut;
    while (fin > debut && texte[fin - 1] == QLatin1Char(' '))
        --fin;
    return texte.mid(debut, fin - debut);
}

int NombreOccurrences(const QString& texte, const QString& cherche) {
    if (cherche.isEmpty())
        return 0;
    int compte = 0;
    qsizetype position = 0;
    // Matches do not overlap: "aaa" holds "aa" once.
    while ((position = texte.indexOf(cherche, position, Qt::CaseSensitive)) >= 0) {
        ++compte;
        position += cherche.size();
    }
    return compte;
}

QString FormatMontant(double montant, const QString& unite) {
    const long double centimes = centimesArrondis(montant);
    // The magnitude in cents and the sign are passed separately.
    return texteCentimes(centimes < 0 ? -centimes : centimes, montant < 0, unite);
}

QString TexteEuro(double montant) {
    return FormatMontant(montant, QStringLiteral("€"));
}

QVariant NulVersVide(const QVariant& valeur) {
    // Null becomes an empty string; other values are returned as they are.
    return valeur.isNull() ? QVariant(QString()) : valeur;
}

QVariant VideVersNul(const QVariant& valeur) {
    // Only an empty string becomes null; 0, false and other types are unchanged.
    if (!valeur.isNull() && valeur.typeId() == QMetaType::QString && valeur.toString().isEmpty())
        return QVariant();
    return valeur;
}

QVariant SiSinon(const QVariant& condition, const QVariant& a, const QVariant& b) {
    // A null condition chooses b.
    return (!condition.isNull() && condition.toBool()) ? a : b;
}

namespace {

// Blanks, tabs and line feeds are skipped anywhere, even inside the number, so "1 234" reads as
// 1234.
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
    // The sign is removed before from_chars, which does not accept a leading '+'.
    const bool negatif = !lu.empty() && lu.front() == '-';
    if (!lu.empty() && (lu.front() == '-' || lu.front() == '+'))
        lu.erase(0, 1);
    // An exponent marker or sign without digits after it is not part of the number.
    while (!lu.empty() && (lu.back() == 'e' || lu.back() == '+' || lu.back() == '-'))
        lu.pop_back();
    double valeur = 0;
    // An empty text, as in "abc", or a lone ".", fails to parse and gives 0.
    const auto [fin, erreur] = std::from_chars(lu.data(), lu.data() + lu.size(), valeur);
    // Out-of-range values also give 0.
    if (erreur != std::errc() || !std::isfinite(valeur))
        return 0;
    (void)fin;
    // For example, "-2e" is trimmed to "2" after its sign is taken, and returns -2.
    return negatif ? -valeur : valeur;
}

namespace {

QString sansZerosFinaux(QString texte) {
    // Trailing zeros are stripped only after a decimal point, so "100" keeps its zeros.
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
    // Zero, NaN and infinities all give "0".
    if (nombre == 0 || !std::isfinite(nombre))
        return QStringLiteral("0");
    QString texte = QString::number(nombre, 'g', 15);
    if (!texte.contains(QLatin1Char('e')))
        return texte;
    // Exponents from -15 to 14 are written in fixed notation with 15 significant digits, then
    // trimmed: 1e-5 gives "0.00001".
    const int exposant = static_cast<int>(std::floor(std::log10(std::fabs(nombre))));
    if (exposant >= -15 && exposant < 15)
        return sansZerosFinaux(QString::number(nombre, 'f', std::max(0, 14 - exposant)));
    // Outside that range the exponent form stays, upper-cased: 1e20 gives "1E+20".
    return texte.toUpper();
}

} // namespace

QString TexteNombre(double nombre) {
    // For example, 2.5 is shown as "2,5".
    return texteDecimal(nombre).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString TexteNombreParametre(double nombre) {
    const QString texte = texteDecimal(nombre);
    // A non-negative value gets a leading blank where a negative one has its minus: 3 gives " 3"
    // and -3 gives "-3".
    return nombre < 0 ? texte : QLatin1Char(' ') + texte;
}

std::optional<int> entierDans(double nombre, int min, int max) {
    // The value is truncated toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN fails the range
    // test, and the test runs before the cast so no out-of-range value is converted.
    const double entier = std::trunc(nombre);
    if (!(entier >= min && entier <= max))
        return std::nullopt;
    return static_cast<int>(entier);
}
