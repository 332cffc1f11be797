/*
 * Sorts an address into a serial port, a file path or a host:port, testing them in that order.
 */
#include "devices/adresseimprimante.h"

#include <QRegularExpression>

namespace {

bool estPortSerie(const QString& chemin) {
    // The pattern must match the whole text and ignores case, so "com3" is a serial port too.
    static const QRegularExpression serie(
        QStringLiteral("^(/dev/tty[A-Za-z]+[0-9]+|/dev/pts/[0-9]+|COM[0-9]+)$"),
        QRegularExpression::CaseInsensitiveOption);
    return serie.match(chemin).hasMatch();
}

} // namespace

std::optional<AdresseImprimante> lireAdresseImprimante(const QString& adresse) {
    const QString texte = adresse.trimmed();
    if (texte.isEmpty())
        return std::nullopt;
    if (estPortSerie(texte))
        return AdresseImprimante{AdresseImprimante::Genre::serie, texte, 0};
    const qsizetype deuxPoints = texte.lastIndexOf(QLatin1Char(':'));
    // A '/' or '\' makes the address a path even when it holds a colon, as "C:\x" does. Text with
    // no colon at all is also a path.
    const bool chemin = texte.contains(QLatin1Char('/')) || texte.contains(QLatin1Char('\\'));
    if (chemin || deuxPoints < 0)
        return AdresseImprimante{AdresseImprimante::Genre::fichier, texte, 0};
    bool nombre = false;
    // The text is split at its last colon: "caisse:9100" gives host caisse and port 9100.
    // "caisse:" has an empty port and is rejected.
    const uint port = texte.mid(deuxPoints + 1).toUInt(&nombre);
    const QString hote = texte.left(deuxPoints);
    if (!nombre || port == 0 || port > 65535 || hote.isEmpty())
        return std::nullopt;
    return AdresseImprimante{AdresseImprimante::Genre::reseau, hote, static_cast<quint16>(port)};
}
