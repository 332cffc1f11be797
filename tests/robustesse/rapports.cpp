/*
 * Writes and reads the helper's report lines. rapporter sends one UTF-8 line straight to file
 * descriptor 1, with no stream buffer that a kill could leave unflushed. lireRapports splits the
 * captured output at newlines and files each line in Rapports by its first word.
 */
#include "rapports.h"

#include <unistd.h>

void rapporter(const QString& ligne) {
    const QByteArray octets = ligne.toUtf8() + '\n';
    qsizetype ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, octets.constData() + ecrits,
                                  static_cast<size_t>(octets.size() - ecrits));
        // On an error or a zero-byte write, the rest of the line is dropped. What was written has
        // no newline, so lireRapports ignores it.
        if (n <= 0)
            return;
        ecrits += n;
    }
}

namespace {

void lireLigne(Rapports& rapports, const QString& ligne) {
    const QStringList mots = ligne.split(QLatin1Char(' '));
    const QString& genre = mots.first();
    // A line whose first word or word count fits none of these forms lands whole in erreurs, and
    // so does every "erreur" line.
    if (genre == QStringLiteral("pret"))
        rapports.pret = true;
    else if (genre == QStringLiteral("ligne") && mots.size() == 2)
        rapports.lignes.append(mots[1].toLongLong());
    else if (genre == QStringLiteral("supprimee") && mots.size() == 2)
        rapports.supprimees.append(mots[1].toLongLong());
    else if (genre == QStringLiteral("facture") && mots.size() == 3)
        rapports.factures.append({mots[1], mots[2].toLongLong()});
    else if (genre == QStringLiteral("lettrage") && mots.size() >= 3) {
        LettrageRapporte lettrage{mots[1], mots[2], {}};
        for (qsizetype i = 3; i < mots.size(); ++i)
            lettrage.paiements.append(mots[i].toLongLong());
        rapports.lettrages.append(lettrage);
    } else
        rapports.erreurs.append(ligne);
}

} // namespace

QList<qint64> Rapports::lignesGardees() const {
    QList<qint64> gardees;
    // Each id is looked up in supprimees, so an id that was cancelled is left out however often it
    // was reported.
    for (const qint64 id : lignes)
        if (!supprimees.contains(id))
            gardees.append(id);
    return gardees;
}

Rapports lireRapports(const QByteArray& sortie) {
    Rapports rapports;
    // Everything after the last newline is a cut line and is dropped. Output with no newline at
    // all gives an empty Rapports, with pret false.
    const qsizetype fin = sortie.lastIndexOf('\n');
    if (fin < 0)
        return rapports;
    for (const QByteArray& ligne : sortie.left(fin).split('\n'))
        if (!ligne.isEmpty())
            lireLigne(rapports, QString::fromUtf8(ligne));
    return rapports;
}
