#include "core/textecanonique.h"

#include <QLocale>

#include <algorithm>

namespace {

QString texteReel(double valeur) {
    QString texte = QString::number(valeur, 'g', QLocale::FloatingPointShortest);
    if (!texte.contains(QLatin1Char('.')) && !texte.contains(QLatin1Char('e')) &&
        !texte.contains(QLatin1Char('n')))
        texte += QStringLiteral(".0");
    return texte;
}

bool aEchapper(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\\') || c.unicode() < 0x20 ||
           c.unicode() == 0x7f;
}

void ajouterCite(QString& sortie, const QString& texte) {
    sortie += QLatin1Char('"');
    if (std::none_of(texte.cbegin(), texte.cend(), aEchapper)) {
        sortie += texte;
        sortie += QLatin1Char('"');
        return;
    }
    for (const QChar c : texte) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            sortie += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            sortie += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            sortie += QStringLiteral("\\r");
        else if (aEchapper(c))
            sortie += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            sortie += c;
    }
    sortie += QLatin1Char('"');
}

void ajouterValeur(QString& sortie, const QVariant& valeur) {
    if (valeur.isNull()) {
        sortie += QLatin1String("null");
        return;
    }
    switch (valeur.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sortie += QString::number(valeur.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sortie += texteReel(valeur.toDouble());
        return;
    default:
        ajouterCite(sortie, valeur.toString());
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
            if (++i >= ligne.size())
                return std::nullopt;
            const QChar c = ligne[i];
            if (c == QLatin1Char('n'))
                texte += QLatin1Char('\n');
            else if (c == QLatin1Char('r'))
                texte += QLatin1Char('\r');
            else if (c == QLatin1Char('u') && i + 4 < ligne.size()) {
                bool ok = false;
                texte += QChar(ligne.mid(i + 1, 4).toUShort(&ok, 16));
                if (!ok)
                    return std::nullopt;
                i += 4;
            } else
                texte += c;
        }
        if (i++ >= ligne.size())
            return std::nullopt;
        return QVariant(texte);
    }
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
    const qlonglong entier = mot.toLongLong(&ok);
    return ok ? std::optional<QVariant>(entier) : std::nullopt;
}

std::optional<Enregistrement> lireLigne(const QString& ligne) {
    qsizetype i = ligne.indexOf(QLatin1Char(' '));
    Enregistrement enregistrement{ligne.left(i < 0 ? ligne.size() : i), {}};
    if (enregistrement.table.isEmpty())
        return std::nullopt;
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

// Columns added to a kept table after the journal began, written only when they hold a
// value: a row that leaves one empty has the text the entries before it wrote.
bool tardiveVide(const QString& table, const QString& nom, const QVariant& valeur) {
    return valeur.isNull() && nom == QLatin1String("codebete") &&
           table == QLatin1String("OPERATIONS");
}

} // namespace

QVariant Enregistrement::valeur(const QString& nom) const {
    for (const auto& [cle, valeur] : champs)
        if (cle == nom)
            return valeur;
    return {};
}

void Enregistrement::changer(const QString& nom, const QVariant& valeur) {
    for (auto& champ : champs)
        if (champ.first == nom) {
            champ.second = valeur;
            return;
        }
    champs.append({nom, valeur});
}

QString valeurCanonique(const QVariant& valeur) {
    QString texte;
    ajouterValeur(texte, valeur);
    return texte;
}

QString texteCanonique(const Enregistrement& enregistrement, const QString& champNul) {
    QString texte;
    texte.reserve(256);
    texte += enregistrement.table;
    for (const auto& [nom, valeur] : enregistrement.champs) {
        if (tardiveVide(enregistrement.table, nom, valeur))
            continue;
        texte += QLatin1Char(' ');
        texte += nom;
        texte += QLatin1Char('=');
        if (!champNul.isEmpty() && nom == champNul)
            texte += QLatin1String("null");
        else
            ajouterValeur(texte, valeur);
    }
    return texte;
}

QString texteCanonique(const QList<Enregistrement>& enregistrements) {
    QStringList lignes;
    for (const Enregistrement& enregistrement : enregistrements)
        lignes.append(texteCanonique(enregistrement));
    return lignes.join(QLatin1Char('\n'));
}

std::optional<QList<Enregistrement>> lireEnregistrements(const QString& texte) {
    QList<Enregistrement> enregistrements;
    if (texte.isEmpty())
        return enregistrements;
    for (const QString& ligne : texte.split(QLatin1Char('\n'))) {
        const std::optional<Enregistrement> lu = lireLigne(ligne);
        if (!lu)
            return std::nullopt;
        enregistrements.append(*lu);
    }
    return enregistrements;
}
