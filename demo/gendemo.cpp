// plixor_gendemo: writes the demo shop beside a copy of the program.
//   plixor_gendemo <program folder> <settings folder> [last day of sales, yyyy-mm-dd]
// The last day is yesterday by default; a database already in the program folder is
// left as it is.

#include "boutiquedemo.h"

#include <QDir>
#include <QString>

#include <cstdio>

namespace {

// The program's own file name, after which its database is named.
const QString nomProgramme = QStringLiteral("plixor_boucherie");

int usage() {
    std::fprintf(stderr, "usage : plixor_gendemo <dossier du programme> <dossier des réglages> "
                         "[dernier jour AAAA-MM-JJ]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4)
        return usage();
    ReglagesDemo reglages;
    reglages.dernierJour = QDate::currentDate().addDays(-1);
    if (argc == 4)
        reglages.dernierJour = QDate::fromString(QString::fromLocal8Bit(argv[3]), Qt::ISODate);
    if (!reglages.dernierJour.isValid())
        return usage();
    const ProgramLocation programme{QDir(QString::fromLocal8Bit(argv[1])).absolutePath(),
                                    nomProgramme};
    const auto bilan = genererBoutiqueDemo(programme, QString::fromLocal8Bit(argv[2]), reglages);
    if (!bilan.reussi()) {
        std::fprintf(stderr, "plixor_gendemo : %s\n", qPrintable(bilan.erreur));
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(programme.defaultDatabasePath()),
                qPrintable(decrireBilanDemo(bilan.valeur)));
    return 0;
}
