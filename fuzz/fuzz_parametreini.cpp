// The settings file reader on any file content: reading a key, reading one that must stay,
// and writing one, which must then read back as written while the file's other keys stay
// readable.
#include "core/parametreini.h"
#include "entreefuzz.h"

#include <QDir>
#include <QFile>

namespace {

// Every run rewrites the file.
const QString& fichier() {
    static const QString chemin = dossierFuzz().filePath(QStringLiteral("plixor_boucherie.ini"));
    return chemin;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const EntreeFuzz entree(donnees, taille);
    {
        QFile ecrit(fichier());
        verifier(ecrit.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ecrit.write(entree.octets());
    }
    const ProgramLocation programme{QDir::tempPath(), QStringLiteral("plixor_boucherie")};
    const QList<QString> textes = entree.textes(2);
    const QString section = textes[textes.size() - 2].left(40);
    const QString cle = textes[textes.size() - 1].left(40);

    ParametreINI(section, cle, QStringLiteral("défaut"), fichier(), Lire, programme);
    const QString avant = ParametreINI(QStringLiteral("system"), QStringLiteral("database"),
                                       QStringLiteral("<absent>"), fichier(), Lire, programme);
    ParametreINI(QStringLiteral("system"), QStringLiteral("sauvegardes nombre"),
                 QStringLiteral(" 30"), fichier(), LireEtGarderDefaut, programme);
    const QString valeur = QStringLiteral("Bœuf d'ici = FR12 ; [x]");
    ParametreINI(QStringLiteral("Code Bete"), QStringLiteral("Boeuf"), valeur, fichier(), Ecrire,
                 programme);
    verifier(ParametreINI(QStringLiteral("Code Bete"), QStringLiteral("Boeuf"), QString(),
                          fichier(), Lire, programme) == valeur);
    verifier(ParametreINI(QStringLiteral("system"), QStringLiteral("database"),
                          QStringLiteral("<absent>"), fichier(), Lire, programme) == avant);
    return 0;
}
