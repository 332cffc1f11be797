// A start with the disk full, on a small memory file system mounted for the test.
#include "lancementessai.h"
#include "testfolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Mounts a 1 MiB memory file system at the given point for the object's lifetime and unmounts it
// on destruction. Copying is deleted so the same mount is never unmounted twice.
class DisquePlein {
public:
    explicit DisquePlein(const QString& point) : m_point(QFile::encodeName(point)) {
        QDir().mkpath(point);
        // Mounting needs root; otherwise monte() stays false and the test skips.
        m_monte = ::geteuid() == 0 &&
                  ::mount("tmpfs", m_point.constData(), "tmpfs", 0, "size=1m,mode=0755") == 0;
    }
    ~DisquePlein() {
        // MNT_DETACH detaches at once, even while a file on the mount is still open.
        if (m_monte)
            ::umount2(m_point.constData(), MNT_DETACH);
    }
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

    bool monte() const { return m_monte; }

    // Writes until the file system refuses a single byte for want of space.
    void remplir() const {
        const int fichier =
            ::open((m_point + "/remplissage").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fichier, 0);
        const QByteArray bloc(4096, 'x');
        // Writes whole 4096-byte blocks until one is refused, then single bytes, so the last
        // scraps of space are used up too. Each loop ends when write returns 0 or less.
        for (const qsizetype taille : {bloc.size(), qsizetype(1)})
            while (::write(fichier, bloc.constData(), static_cast<size_t>(taille)) > 0) {
            }
        // The final refusal must come from lack of space and not from another error.
        EXPECT_EQ(errno, ENOSPC);
        ::close(fichier);
    }

private:
    QByteArray m_point;
    bool m_monte = false;
};

// Returns an empty array when the file can't be opened.
QByteArray contenu(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

} // namespace

TEST(DisquePlein, AStartOnAFullDiskLeavesTheSettingsFileAsItWasAndSaysTheBackupFailed) {
    TestFolders dossiers;
    const QString racine = QFileInfo(dossiers.programFolder()).absolutePath();
    const QString point = dossiers.path(QStringLiteral("disque"));
    DisquePlein disque(point);
    if (!disque.monte())
        GTEST_SKIP() << "a full disk is a small tmpfs mounted for the test: this needs root";
    const QString programme = point + QStringLiteral("/programme");
    const QString reglages = point + QStringLiteral("/windows");
    QDir().mkpath(programme);
    QDir().mkpath(reglages);
    // Others get read and search rights on the parent of the program folder so the test runs can
    // reach the folders beneath it.
    QFile::setPermissions(racine, QFile::permissions(racine) | QFile::ReadOther | QFile::ExeOther);
    confierANobody(point);
    const QStringList arguments{QStringLiteral("demarrer"), programme, reglages};
    // A first start on free space must report nothing and write the settings with backup number 1.
    ASSERT_EQ(lancerEssai(arguments, racine).messages, QStringList());
    const QString parametres = reglages + QStringLiteral("/plixor_boucherie.ini");
    const QByteArray avant = contenu(parametres);
    ASSERT_TRUE(avant.contains("sauvegardes numero= 1"));

    disque.remplir();
    const SortieEssai sortie = lancerEssai(arguments, racine);
    // On the full disk the settings file must stay byte for byte the same. It must be the only
    // entry in its folder, hidden files included, and the backup folder must stay empty.
    EXPECT_EQ(contenu(parametres), avant);
    EXPECT_EQ(QDir(reglages).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("plixor_boucherie.ini")});
    EXPECT_TRUE(QDir(programme + QStringLiteral("/Sauvegardes")).isEmpty());
    ASSERT_FALSE(sortie.messages.isEmpty());
    // The first message names the failed backup, and each message ends with the disk-full cause.
    EXPECT_EQ(sortie.messages[0], QStringLiteral("La sauvegarde n'a pas pu être faite : "
                                                 "Le disque est plein."));
    for (const QString& message : sortie.messages)
        EXPECT_TRUE(message.endsWith(QStringLiteral("Le disque est plein.")))
            << message.toStdString();
}
