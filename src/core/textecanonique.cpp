/*
 * Writes rows as the journal's one-line canonical text and reads such text back into rows. The
 * writing side appends UTF-8 to a std::string through the ajouter* helpers, so that a caller can
 * also build a row's text piece by piece; ajouterValeur chooses the helper from the QVariant's
 * type. The reading side splits the text on newlines, parses each line's table name and then its
 * name=value fields with lireValeur, and rejects the whole text if any line is malformed.
 * Enregistrement keeps its fields in insertion order and finds them by linear search.
 */
#include "core/textecanonique.h"

#include "core/reelcourt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace {

// A Bool is written as an integer (true gives 1), so a bool and an int holding 1 give the same
// text. Any type not listed here is written as the quoted text of its toString.
void ajouterValeur(std::string& sortie, const QVariant& valeur) {
    if (valeur.isNull()) {
        ajouterNulCanonique(sortie);
        return;
    }
    switch (valeur.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        ajouterEntierCanonique(sortie, valeur.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        ajouterReelCanonique(sortie, valeur.toDouble());
        return;
    default:
        ajouterTexteCanonique(sortie, valeur.toString().toUtf8());
    }
}

// Reads one value at `i`, leaving `i` past it.
std::optional<QVariant> lireValeur(const QString& ligne, qsizetype& i) {
    if (i < ligne.size() && ligne[i] == QLatin1Char('"')) {
        QString texte;
        for (++i; i < ligne.size() && ligne[i] != QLatin1Char('"'); ++i) {
            if (ligne[i] != QLatin1Char('\\')) {
                texte += ligne[i];
                continue;
            }
            // A backslash in the last position leaves the text unterminated, so the line is
            // rejected.
            if (++i >= ligne.size())
                return std::nullopt;
            const QChar c = ligne[i];
            if (c == QLatin1Char('n'))
                texte += QLatin1Char('\n');
            else if (c == QLatin1Char('r'))
                texte += QLatin1Char('\r');
            else if (c == QLatin1Char('u') && i + 4 < ligne.size()) {
                bool ok = false;
                // The test i + 4 < size ensures that the four hex digits at i+1..i+4 exist. They
                // give one UTF-16 unit.
                texte += QChar(ligne.mid(i + 1, 4).toUShort(&ok, 16));
                if (!ok)
                    return std::nullopt;
                // i is left on the last digit, so the loop's ++i moves past it.
                i += 4;
            } else
                texte += c;
        }
        // Reaching the end without a closing quote rejects the value; otherwise i steps past the
        // quote. For the text "ab" read at i = 0, i ends at 4.
        if (i++ >= ligne.size())
            return std::nullopt;
        return QVariant(texte);
    }
    // An unquoted value runs to the next blank or to the end of the line.
    const qsizetype fin = ligne.indexOf(QLatin1Char(' '), i);
    const QString mot = ligne.mid(i, fin < 0 ? -1 : fin - i);
    i = fin < 0 ? ligne.size() : fin;
    if (mot == QStringLiteral("null"))
        return QVariant();
    bool ok = false;
    if (mot.contains(QLatin1Char('.')) || mot.contains(QLatin1Char('e')) ||
        mot.contains(QLatin1Char('n'))) {
        const double reel = mot.toDouble(&ok);
        return ok ? std::optional<QVariant>(reel) : std::nullopt;
    }
    // Any other word must be a signed 64-bit integer. An empty word, such as the one left by two
    // blanks in a row, fails here and rejects the line.
    const qlonglong entier = mot.toLongLong(&ok);
    return ok ? std::optional<QVariant>(entier) : std::nullopt;
}

std::optional<Enregistrement> lireLigne(const QString& ligne) {
    // The table name runs up to the first blank. A line with no blank is a row with no fields.
    qsizetype i = ligne.indexOf(QLatin1Char(' '));
    Enregistrement enregistrement{ligne.left(i < 0 ? ligne.size() : i), {}};
    if (enregistrement.table.isEmpty())
        return std::nullopt;
    // Each pass starts on the blank before a field. After its value, i must sit on a blank or at
    // the end, so a value that runs into the next one, as in "a"b, rejects the line. For example,
    // T a=1 b="x" gives table T with a = 1 and b = "x".
    while (i >= 0 && i < ligne.size()) {
        const qsizetype egal = ligne.indexOf(QLatin1Char('='), ++i);
        if (egal < 0)
            return std::nullopt;
        const QString nom = ligne.mid(i, egal - i);
        i = egal + 1;
        const std::optional<QVariant> valeur = lireValeur(ligne, i);
        if (!valeur || nom.isEmpty() || (i < ligne.size() && ligne[i] != QLatin1Char(' ')))
            return std::nullopt;
        enregistrement.champs.append({nom, *valeur});
    }
    return enregistrement;
}

} // namespace

// The first field with that name wins. An absent name gives a null QVariant, the same as a field
// that holds null.
QVariant Enregistrement::valeur(const QString& nom) const {
    for (const auto& [cle, valeur] : champs)
        if (cle == nom)
            return valeur;
    return {};
}

// Replaces the value in place, keeping the column order. An unknown name is appended at the end.
void Enregistrement::changer(const QString& nom, const QVariant& valeur) {
    for (auto& champ : champs)
        if (champ.first == nom) {
            champ.second = valeur;
            return;
        }
    champs.append({nom, valeur});
}

void ajouterEntierCanonique(std::string& sortie, qint64 valeur) {
    // 24 characters hold any qint64, which needs at most 20 with its sign, so to_chars cannot run
    // out of room.
    std::array<char, 24> chiffres;
    sortie.append(chiffres.data(),
                  std::to_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur).ptr);
}

// Only the part just appended is searched, since sortie already holds the row's earlier text.
// Adding ".0" when there is no point, exponent or 'n' makes 5 stored as a real read back as a
// double, not an integer.
void ajouterReelCanonique(std::string& sortie, double valeur) {
    const qsizetype debut = qsizetype(sortie.size());
    ajouterReelLePlusCourt(sortie, valeur);
    const std::string_view texte = std::string_view(sortie).substr(size_t(debut));
    if (texte.find_first_of(".en") == std::string_view::npos)
        sortie += ".0";
}

// Quotes, backslashes and control characters are escaped; every other character, in
// particular every one beyond ASCII, is written as it is.
void ajouterTexteCanonique(std::string& sortie, QByteArrayView utf8) {
    // The table is built at compile time. Bytes 0x00–0x1f, the quote, the backslash and 0x7f are
    // marked; the bytes of UTF-8 multibyte characters are all 0x80 or above, so they pass through.
    static constexpr std::array<bool, 256> echappes = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 0x20; ++c)
            table[size_t(c)] = true;
        table['"'] = table['\\'] = table[0x7f] = true;
        return table;
    }();
    const auto aEchapper = [](char c) { return echappes[static_cast<unsigned char>(c)]; };
    sortie += '"';
    // When nothing needs escaping, the whole text is copied in one append.
    if (std::none_of(utf8.begin(), utf8.end(), aEchapper)) {
        sortie.append(utf8.data(), size_t(utf8.size()));
        sortie += '"';
        return;
    }
    static constexpr char hexadecimal[] = "0123456789abcdef";
    for (const char c : utf8) {
        if (c == '\n')
            sortie += "\\n";
        else if (c == '\r')
            sortie += "\\r";
        else if (c == '"' || c == '\\')
            sortie.append({'\\', c});
        else if (aEchapper(c))
            sortie.append(
                {'\\', 'u', '0', '0', hexadecimal[(c >> 4) & 0x0f], hexadecimal[c & 0x0f]});
        else
            sortie += c;
    }
    sortie += '"';
}

void ajouterNulCanonique(std::string& sortie) {
    sortie += "null";
}

void ajouterChampCanonique(std::string& sortie, QByteArrayView nom) {
    // The field name is written as it is, without quoting or escaping.
    sortie += ' ';
    sortie.append(nom.data(), size_t(nom.size()));
    sortie += '=';
}

// Columns added to a kept table after the journal began, written only when they hold a
// value: a row that leaves one empty has the text the entries before it wrote.
bool colonneTardiveVide(QAnyStringView table, QAnyStringView nom, bool nulle) {
    // Only OPERATIONS.codebete is such a column, and it is skipped only while null.
    return nulle && QAnyStringView::equal(nom, QLatin1String("codebete")) &&
           QAnyStringView::equal(table, QLatin1String("OPERATIONS"));
}

QString valeurCanonique(const QVariant& valeur) {
    std::string texte;
    ajouterValeur(texte, valeur);
    return QString::fromUtf8(texte.data(), qsizetype(texte.size()));
}

QString texteCanonique(const Enregistrement& enregistrement, const QString& champNul) {
    std::string texte;
    texte.reserve(256);
    texte += enregistrement.table.toStdString();
    for (const auto& [nom, valeur] : enregistrement.champs) {
        // The late column is skipped before its name is written, so no trace of it appears.
        if (colonneTardiveVide(enregistrement.table, nom, valeur.isNull()))
            continue;
        ajouterChampCanonique(texte, nom.toUtf8());
        // The forced null replaces only the value; the field keeps its place and its name.
        if (!champNul.isEmpty() && nom == champNul)
            ajouterNulCanonique(texte);
        else
            ajouterValeur(texte, valeur);
    }
    return QString::fromUtf8(texte.data(), qsizetype(texte.size()));
}

// Rows are joined by '\n' with no newline at the end. An empty list gives an empty text.
QString texteCanonique(const QList<Enregistrement>& enregistrements) {
    QStringList lignes;
    for (const Enregistrement& enregistrement : enregistrements)
        lignes.append(texteCanonique(enregistrement));
    return lignes.join(QLatin1Char('\n'));
}

std::optional<QList<Enregistrement>> lireEnregistrements(const QString& texte) {
    QList<Enregistrement> enregistrements;
    // An empty text is zero rows. Without this check, split would give one empty line, which
    // lireLigne rejects for its empty table name.
    if (texte.isEmpty())
        return enregistrements;
    // A newline inside a text value is written as \n, so a raw newline only ever separates rows. A
    // single bad line rejects the whole text.
    for (const QString& ligne : texte.split(QLatin1Char('\n'))) {
        const std::optional<Enregistrement> lu = lireLigne(ligne);
        if (!lu)
            return std::nullopt;
        enregistrements.append(*lu);
    }
    return enregistrements;
}
