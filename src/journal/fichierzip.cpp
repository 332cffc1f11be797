/*
 * Writes and reads small ZIP archives through libzip, each file whole, as lists of names and
 * contents. Writing adds each buffer uncompressed, then either closes the archive or discards it
 * at the first failure. Reading walks the entries in index order and gives up at the first one it
 * cannot read whole.
 */
#include "journal/fichierzip.h"

#include <QFile>

#include <zip.h>

namespace {

QString raisonZip(zip_t* archive) {
    return QString::fromLocal8Bit(zip_strerror(archive));
}

std::optional<QByteArray> lireEntree(zip_t* archive, zip_uint64_t index) {
    zip_stat_t etat;
    // The size is needed to allocate the buffer, so an entry whose size libzip cannot give is
    // refused.
    if (zip_stat_index(archive, index, 0, &etat) != 0 || !(etat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    zip_file_t* fichier = zip_fopen_index(archive, index, 0);
    if (!fichier)
        return std::nullopt;
    QByteArray contenu(static_cast<qsizetype>(etat.size), '\0');
    const zip_int64_t lus = zip_fread(fichier, contenu.data(), etat.size);
    // Closing checks the CRC of what was read.
    const bool complet = zip_fclose(fichier) == 0 && lus == static_cast<zip_int64_t>(etat.size);
    // A short read and a failed close both reject the entry.
    if (!complet)
        return std::nullopt;
    return contenu;
}

} // namespace

QString ecrireZip(const QString& chemin, const FichiersZip& fichiers) {
    int code = 0;
    // ZIP_EXCL makes the open fail when the file already exists.
    zip_t* archive = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive) {
        zip_error_t erreur;
        // With no archive handle there is no archive error to ask for, so the reason is built from
        // the open's code.
        zip_error_init_with_code(&erreur, code);
        const QString raison = QString::fromLocal8Bit(zip_error_strerror(&erreur));
        zip_error_fini(&erreur);
        return QStringLiteral("L'archive « %1 » n'a pas pu être créée : %2").arg(chemin, raison);
    }
    for (const auto& [nom, contenu] : fichiers) {
        // The buffers outlive zip_close, which reads them.
        zip_source_t* source = zip_source_buffer(archive, contenu.constData(),
                                                 static_cast<zip_uint64_t>(contenu.size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, nom.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        // When adding fails, the source still belongs to the caller and is freed here. Without
        // ZIP_FL_OVERWRITE, libzip also refuses a name that was already added.
        if (index < 0)
            zip_source_free(source);
        // Stored, not compressed: a few kilobytes a month, readable byte for byte.
        if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                                  ZIP_CM_STORE, 0) != 0) {
            const QString raison = raisonZip(archive);
            // Discarding leaves no file written.
            zip_discard(archive);
            return QStringLiteral("L'archive « %1 » n'a pas pu être écrite : %2")
                .arg(chemin, raison);
        }
    }
    // The archive is written at close. When that fails the handle stays open, so it is discarded
    // to free it.
    if (zip_close(archive) != 0) {
        const QString raison = raisonZip(archive);
        zip_discard(archive);
        return QStringLiteral("L'archive « %1 » n'a pas pu être écrite : %2").arg(chemin, raison);
    }
    return {};
}

std::optional<FichiersZip> lireZip(const QString& chemin, QString& erreur) {
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(chemin).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        erreur = QStringLiteral("L'archive « %1 » est illisible ou endommagée.").arg(chemin);
        return std::nullopt;
    }
    FichiersZip fichiers;
    const zip_int64_t nombre = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < nombre; ++index) {
        const char* nom = zip_get_name(archive, static_cast<zip_uint64_t>(index), 0);
        const auto contenu =
            nom ? lireEntree(archive, static_cast<zip_uint64_t>(index)) : std::nullopt;
        if (!contenu) {
            erreur = QStringLiteral("L'archive « %1 » est endommagée : %2")
                         .arg(chemin, nom ? QString::fromUtf8(nom) : raisonZip(archive));
            zip_discard(archive);
            return std::nullopt;
        }
        fichiers.append({QString::fromUtf8(nom), *contenu});
    }
    // The archive was opened read-only, so discarding only frees the handle.
    zip_discard(archive);
    return fichiers;
}
