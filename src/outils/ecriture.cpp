/*
 * Writes each report or error text as UTF-8 to stdout or stderr, adds a final newline when it is
 * missing, and flushes every time.
 */
#include "outils/ecriture.h"

#include <cstdio>

namespace {

void ecrireLigne(std::FILE* flux, const QString& texte) {
    const QByteArray octets = texte.toUtf8();
    std::fwrite(octets.constData(), 1, static_cast<size_t>(octets.size()), flux);
    if (!texte.endsWith(QLatin1Char('\n')))
        std::fputc('\n', flux);
    // Flushing after each line keeps stdout and stderr output in the order of the calls.
    std::fflush(flux);
}

} // namespace

void ecrireSortie(const QString& texte) {
    ecrireLigne(stdout, texte);
}

void ecrireErreur(const QString& texte) {
    ecrireLigne(stderr, texte);
}
