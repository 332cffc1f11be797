/*
 * Takes a sale line's text apart. It keeps the first line, strips the credit-note prefix, then
 * tries each blank as the end of a catalogue name.
 */
#include "core/codebete.h"

namespace {

const QString prefixeAnnulation = QStringLiteral("ANNULATION ");

} // namespace

QString premiereLigne(const QString& libelle) {
    const qsizetype fin = libelle.indexOf(QStringLiteral("\r\n"));
    // Only CR LF ends the first line; a lone line feed stays inside it.
    return fin < 0 ? libelle : libelle.left(fin);
}

bool porteUnCode(const QString& ligne1) {
    // For example, "Chien " ends in a blank and carries no code, while "Chien 12" carries one.
    return !ligne1.isEmpty() && !ligne1.back().isSpace();
}

QString nomSurUneLigne(const QString& nom) {
    QString ligne = nom;
    // CR LF is replaced before lone line feeds, so each line break gives one blank, not two.
    ligne.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    ligne.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return ligne;
}

std::optional<QString> codeDuLibelle(const QString& libelle, const QSet<QString>& noms) {
    QString ligne = premiereLigne(libelle);
    if (ligne.startsWith(prefixeAnnulation))
        ligne.remove(0, prefixeAnnulation.size());
    std::optional<QString> code;
    // Each blank is tried in turn, so "Chat noir 42" tests "Chat" and then "Chat noir" against the
    // names.
    for (qsizetype blanc = ligne.indexOf(QLatin1Char(' ')); blanc >= 0;
         blanc = ligne.indexOf(QLatin1Char(' '), blanc + 1)) {
        if (!noms.contains(ligne.left(blanc)))
            continue;
        // A second matching name makes the line ambiguous, so nothing is returned.
        if (code)
            return std::nullopt;
        code = ligne.mid(blanc + 1);
    }
    // A code made only of blanks counts as no code.
    if (!code || code->trimmed().isEmpty())
        return std::nullopt;
    return code;
}
