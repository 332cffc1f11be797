// The start-up on real files under faults: damaged settings, a database that cannot be
// written, backups that cannot be made, a full disk. Each case runs the start-up in a
// process of its own, as an unprivileged user when the tests run as root.
#include "core/parametreini.h"
#include "core/shopdatabase.h"
#include "lancementessai.h"
#include "testfolders.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace {

// A shop whose database is kept in a folder of its own, "donnees", named in the
// settings file beside settings of the other sections.
class Boutique {
public:
    // Builds a fresh shop. It makes the data folder, then opens the database through ouvrirBase
    // under a connection named with a new UUID, so no two shops share one; an empty error text
    // counts as success. It adds one client row, writes the starting settings, and gives others
    // the right to read and enter the root.
    Boutique() {
        QDir().mkpath(donnees);
        const QString connexion = QStringLiteral("boutique-") + QUuid::createUuid().toString();
        {
            EXPECT_EQ(ouvrirBase(connexion, base, true), QString());
            QSqlQuery(QSqlDatabase::database(connexion))
                .exec(QStringLiteral("INSERT INTO CLIENTS (numero, nom) VALUES (1, 'Dupont')"));
            QSqlDatabase::database(connexion).close();
        }
        QSqlDatabase::removeDatabase(connexion);
        ecrireParametres(parametresDeDepart());
        QFile::setPermissions(racine(),
                              QFile::permissions(racine()) | QFile::ReadOther | QFile::ExeOther);
    }

    // The backup counter starts at 4, so a start-up that makes its backup should leave 5 and
    // create backupPath(5). The space after each '=' is kept in the file and trimmed by the
    // checks.
    QByteArray parametresDeDepart() const {
        return "[Code Bete]\nBoeuf=FR1\n[system]\ndatabase=" + QFile::encodeName(base) +
               "\nsauvegardes numero= 4\nsauvegardes nombre= 30\n[barres]\nclients= 3480\n";
    }
    void ecrireParametres(const QByteArray& contenu) const {
        QFile fichier(dossiers.settingsFile());
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }
    // Reads straight from the file in read-only mode, with "<absent>" as the default, so a lost
    // key shows up as a failed comparison.
    QString parametre(const char* section, const char* cle) const {
        return ParametreINI(QString::fromUtf8(section), QString::fromUtf8(cle),
                            QStringLiteral("<absent>"), dossiers.settingsFile(), Lire);
    }
    // Names and contents of the files of a folder; the shared-memory index of a
    // database is rewritten by every reader, so only its name counts.
    static QMap<QString, QByteArray> instantane(const QString& dossier) {
        QMap<QString, QByteArray> fichiers;
        for (const QString& nom : QDir(dossier).entryList(QDir::Files | QDir::Hidden)) {
            QFile fichier(QDir(dossier).filePath(nom));
            // A file that cannot be opened is recorded with empty content, so only its name takes
            // part in the comparison.
            fichiers[nom] =
                nom.endsWith(QStringLiteral("-shm")) || !fichier.open(QIODevice::ReadOnly)
                    ? QByteArray()
                    : fichier.readAll();
        }
        return fichiers;
    }
    // The folder that holds the program folder: the helper copy is put here, and this tree is
    // handed to nobody and later given back its rights.
    QString racine() const { return QFileInfo(dossiers.programFolder()).absolutePath(); }
    QString sauvegardes() const { return dossiers.programme().backupFolder(); }
    SortieEssai demarrer() const {
        return lancerEssai(
            {QStringLiteral("demarrer"), dossiers.programFolder(), dossiers.windowsFolder()},
            racine());
    }

    TestFolders dossiers;
    // Declared after dossiers so that these initializers, which run in declaration order, can use
    // it.
    QString donnees = dossiers.path(QStringLiteral("donnees"));
    QString base = donnees + QStringLiteral("/boutique.mdb");
};

// Another program holding a write transaction open on the shop's database.
std::shared_ptr<void> verrouiller(const QString& base) {
    // Starts the helper in its verrouiller mode and waits, up to 10 s per wait, until it prints
    // that the lock is taken.
    auto verrou = std::make_shared<QProcess>();
    verrou->start(QStringLiteral(PLIXOR_ESSAI_DEMARRAGE), {QStringLiteral("verrouiller"), base});
    while (!verrou->readAllStandardOutput().contains("verrou: pris"))
        if (!verrou->waitForReadyRead(10000)) {
            ADD_FAILURE() << "the lock was not taken";
            break;
        }
    // The guard holds no pointer. Its deleter runs when the last copy goes: it closes the helper's
    // standard input, which ends the helper's read loop and with it the transaction, then waits
    // for the helper to exit.
    return std::shared_ptr<void>(nullptr, [verrou](void*) {
        verrou->closeWriteChannel();
        verrou->waitForFinished(10000);
    });
}

QByteArray octetsAuHasard(int nombre) {
    // The seed is fixed, so every call and every run gives the same bytes; the newline keeps the
    // text that follows on a line of its own.
    std::mt19937 hasard(11);
    QByteArray octets;
    for (int i = 0; i < nombre; ++i)
        octets.append(static_cast<char>(hasard() & 0xff));
    return octets + '\n';
}

void chmod(const QString& chemin, QFile::Permissions droits) {
    QFile::setPermissions(chemin, droits);
}

// The owner may read and enter but not write; others get nothing.
constexpr QFile::Permissions lecture = QFile::ReadOwner | QFile::ExeOwner;

struct Cas {
    const char* nom;
    // Returns a guard kept alive until the case ends, so that a lock lasts through the start-up;
    // every case but the lock returns null.
    std::function<std::shared_ptr<void>(Boutique&)> preparer;
    const char* causeBase;       // in the database message; none: the configured database opens
    const char* causeSauvegarde; // in the backup message; none: nothing is said
    bool journal;                // the backup failure is noted in Sauvegardes.log
};

// Rewrites the settings file with the starting settings passed through abimer; nothing needs to
// stay alive, so the guard is null.
std::shared_ptr<void> parametres(Boutique& b, const std::function<QByteArray(QByteArray)>& abimer) {
    b.ecrireParametres(abimer(b.parametresDeDepart()));
    return nullptr;
}

const Cas cas[] = {
    {"a configured database elsewhere", [](Boutique&) { return nullptr; }, nullptr, nullptr, false},
    {"a NUL byte in the settings",
     [](Boutique& b) {
         // Five bytes with a NUL in the third place replace FR1; the checks only require the Boeuf
         // value to still begin with FR.
         return parametres(b,
                           [](QByteArray p) { return p.replace("FR1", QByteArray("FR\0 1", 5)); });
     },
     nullptr, nullptr, false},
    {"a 100 KB line in the settings",
     [](Boutique& b) {
         return parametres(b, [](QByteArray p) {
             // The long line goes before the first section, in a section of its own.
             return "[notes]\nlongue=" + QByteArray(100000, 'x') + '\n' + p;
         });
     },
     nullptr, nullptr, false},
    {"CR-only line ends",
     [](Boutique& b) { return parametres(b, [](QByteArray p) { return p.replace('\n', '\r'); }); },
     nullptr, nullptr, false},
    {"a UTF-8 BOM",
     [](Boutique& b) { return parametres(b, [](QByteArray p) { return "\xEF\xBB\xBF" + p; }); },
     nullptr, nullptr, false},
    {"binary garbage in the settings",
     [](Boutique& b) {
         return parametres(b, [](QByteArray p) {
             return p.replace("[system]", octetsAuHasard(3000) + "[system]") + octetsAuHasard(500);
         });
     },
     nullptr, nullptr, false},
    {"a database locked by another program", [](Boutique& b) { return verrouiller(b.base); },
     "verrouillée par un autre programme", nullptr, false},
    {"a read-only database file",
     [](Boutique& b) {
         chmod(b.base, QFile::ReadOwner | QFile::ReadOther);
         return nullptr;
     },
     "est en lecture seule", nullptr, false},
    {"a read-only database folder",
     [](Boutique& b) {
         chmod(b.donnees, lecture);
         return nullptr;
     },
     "est en lecture seule", nullptr, false},
    {"a database file without any permission",
     [](Boutique& b) {
         // The database file is left with no permission bit at all.
         chmod(b.base, {});
         return nullptr;
     },
     "Accès refusé", nullptr, false},
    {"a missing database",
     [](Boutique& b) {
         QFile::remove(b.base);
         return nullptr;
     },
     "introuvable", nullptr, false},
    {"an unwritable Sauvegardes",
     [](Boutique& b) {
         // Sauvegardes is created first, then its owner loses the right to write in it.
         QDir().mkpath(b.sauvegardes());
         chmod(b.sauvegardes(), lecture);
         return nullptr;
     },
     nullptr, "est en lecture seule", true},
    {"Sauvegardes being a file",
     [](Boutique& b) {
         // Opening for writing creates an empty file where the backup folder would be.
         QFile fichier(b.sauvegardes());
         EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
         return nullptr;
     },
     nullptr, "est un fichier, pas un dossier", true},
    {"a missing Sauvegardes in a read-only program folder",
     [](Boutique& b) {
         // The program folder cannot be written, so the missing Sauvegardes cannot be created; no
         // log line is expected in this case.
         chmod(b.dossiers.programFolder(), lecture);
         return nullptr;
     },
     nullptr, "n'a pas pu être créé", false},
};

// Gathers the messages that start with debut. With no cause there must be none; otherwise there
// must be exactly one, and it must contain the cause text.
void verifierMessage(const SortieEssai& sortie, const char* debut, const char* cause) {
    const QString prefixe = QString::fromUtf8(debut);
    QStringList trouves;
    for (const QString& message : sortie.messages)
        if (message.startsWith(prefixe))
            trouves.append(message);
    if (!cause) {
        EXPECT_EQ(trouves, QStringList());
        return;
    }
    ASSERT_EQ(trouves.size(), 1) << sortie.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(trouves[0].contains(QString::fromUtf8(cause))) << trouves[0].toStdString();
}

} // namespace

TEST(FautesDemarrage, EachFaultIsSaidAndNothingIsLostOrSwitched) {
    // Each case gets a fresh shop. Order matters: the fault is prepared first so that any files it
    // makes are handed to nobody too, the snapshot is taken before the start-up, and the guard
    // lives until the end of the iteration.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Boutique boutique;
        const std::shared_ptr<void> garde = c.preparer(boutique);
        confierANobody(boutique.racine());
        const auto avant = Boutique::instantane(boutique.donnees);
        const SortieEssai sortie = boutique.demarrer();
        // A fault must be reported, not crash the helper or end it with a non-zero code.
        ASSERT_TRUE(sortie.termineNormalement && sortie.code == 0);

        EXPECT_EQ(sortie.base, boutique.base);
        // The database counts as open exactly when no database fault is expected.
        EXPECT_EQ(sortie.ouverte, c.causeBase == nullptr);
        verifierMessage(sortie, "Erreur Ouverte Base de données : ", c.causeBase);
        verifierMessage(sortie, "La sauvegarde n'a pas pu être faite : ", c.causeSauvegarde);
        // Each expected cause adds 1, so no other message may appear: a locked database allows 1,
        // an unwritable Sauvegardes also 1.
        EXPECT_EQ(sortie.messages.size(),
                  (c.causeBase != nullptr) + (c.causeSauvegarde != nullptr));
        // No case may fall back to the default database path.
        EXPECT_FALSE(QFile::exists(boutique.dossiers.programme().defaultDatabasePath()));
        if (c.causeBase) {
            // On a database fault the data folder stays as it was, name for name and byte for
            // byte, apart from the contents of -shm files.
            EXPECT_EQ(Boutique::instantane(boutique.donnees), avant);
        } else if (!c.causeSauvegarde) {
            // With no fault, the counter moved from 4 to 5 and that backup file exists.
            EXPECT_TRUE(QFile::exists(boutique.dossiers.programme().backupPath(5)));
        }
        QFile journal(boutique.dossiers.programme().backupLogPath());
        // The backup log names backup 5 only in the cases marked journal.
        EXPECT_EQ(journal.open(QIODevice::ReadOnly) &&
                      journal.readAll().contains("plixor_boucherie_5.mdb : "),
                  c.journal);

        // In every case the settings survive: the same database path, the counter at 5, and the
        // other sections intact even after damage.
        EXPECT_EQ(boutique.parametre("system", "database"), boutique.base);
        EXPECT_EQ(boutique.parametre("system", "sauvegardes numero").trimmed(),
                  QStringLiteral("5"));
        EXPECT_EQ(boutique.parametre("system", "sauvegardes nombre").trimmed(),
                  QStringLiteral("30"));
        EXPECT_EQ(boutique.parametre("barres", "clients").trimmed(), QStringLiteral("3480"));
        EXPECT_TRUE(boutique.parametre("Code Bete", "Boeuf").startsWith(QStringLiteral("FR")));
        // Gives the owner back every right so that the temporary folders can be removed.
        rendreModifiable(boutique.racine());
    }
}
