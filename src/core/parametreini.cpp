#include "core/parametreini.h"

#include "core/decodagetexte.h"
#include "core/fichiersdurables.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string>

namespace {

// A value read back is at most 589 characters long, as the classic profile calls give.
constexpr qsizetype longueurMaximale = 589;

// Files are written in UTF-8; a file written by an older tool in an 8-bit code page
// still reads back instead of turning accents into replacement marks.
QString decoder(const char* octets) {
    return decoderTexte(QByteArrayView(octets));
}

enum class Lecture { Faite, Absent, Impossible };

// The parser stops at a NUL byte: each one is read as a blank, so that the lines after
// it, and the keys they hold, are still seen and written back. `lu`, when given, receives
// the file's bytes as they stand.
Lecture charger(CSimpleIniA& ini, const QString& chemin, QByteArray* lu = nullptr) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return fichier.exists() ? Lecture::Impossible : Lecture::Absent;
    QByteArray contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return Lecture::Impossible;
    if (lu)
        *lu = contenu;
    contenu.replace('\0', ' ');
    return ini.LoadData(contenu.constData(), static_cast<size_t>(contenu.size())) >= 0
               ? Lecture::Faite
               : Lecture::Impossible;
}

// SimpleIni folds ASCII letters only; section and key names are matched here without
// regard to case for accented letters as well (family names are keys).
std::optional<std::string> trouverSection(const CSimpleIniA& ini, const QString& section) {
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& entree : sections)
        if (QString::compare(decoder(entree.pItem), section, Qt::CaseInsensitive) == 0)
            return std::string(entree.pItem);
    return std::nullopt;
}

std::optional<std::string> trouverCle(const CSimpleIniA& ini, const std::string& section,
                                      const QString& cle) {
    CSimpleIniA::TNamesDepend cles;
    ini.GetAllKeys(section.c_str(), cles);
    for (const auto& entree : cles)
        if (QString::compare(decoder(entree.pItem), cle, Qt::CaseInsensitive) == 0)
            return std::string(entree.pItem);
    return std::nullopt;
}

std::optional<QString> lire(const QString& chemin, const QString& section, const QString& cle) {
    CSimpleIniA ini(false, false, false);
    if (charger(ini, chemin) != Lecture::Faite)
        return std::nullopt;
    const auto nomSection = trouverSection(ini, section);
    if (!nomSection)
        return std::nullopt;
    const auto nomCle = trouverCle(ini, *nomSection, cle);
    if (!nomCle)
        return std::nullopt;
    return decoder(ini.GetValue(nomSection->c_str(), nomCle->c_str(), ""));
}

// A file or folder marked read-only is left alone, whoever runs the program (an
// administrator's account included), as the read-only mark of a settings file means.
bool modifiable(const QString& chemin) {
    const QFileInfo fichier(chemin);
    const QFileInfo dossier(fichier.absolutePath());
    if (!dossier.isDir() || !(dossier.permissions() & QFileDevice::WriteOwner))
        return false;
    return !fichier.exists() || (fichier.permissions() & QFileDevice::WriteOwner);
}

// The new content replaces the file only once it is complete on disk, so a full disk
// or a crash mid-write leaves the old file as it was. A file that exists but cannot be
// read is never written: its other keys would be lost. Content that comes out the same
// as the file's is not written again (start-up keeps its defaults, the splitter its place,
// at every run and every resize).
void ecrire(const QString& chemin, const QString& section, const QString& cle,
            const QString& valeur) {
    CSimpleIniA ini(false, false, false);
    ini.SetSpaces(false);
    QByteArray lu;
    const Lecture lecture = charger(ini, chemin, &lu);
    if (lecture == Lecture::Impossible)
        return;
    const std::string nomSection =
        trouverSection(ini, section).value_or(section.toUtf8().toStdString());
    const std::string nomCle =
        trouverCle(ini, nomSection, cle).value_or(cle.toUtf8().toStdString());
    // A setting is one line: a line break in a value would forge further keys.
    QString uneLigne = valeur;
    uneLigne.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    ini.SetValue(nomSection.c_str(), nomCle.c_str(), uneLigne.toUtf8().constData());

    std::string contenu;
    if (ini.Save(contenu) < 0)
        return;
    const QByteArrayView nouveau(contenu.data(), qsizetype(contenu.size()));
    if (lecture == Lecture::Faite && nouveau == QByteArrayView(lu))
        return;
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    if (modifiable(chemin))
        ecrireFichierComplet(chemin, nouveau);
}

} // namespace

QString cheminParametres(const QString& store, const ProgramLocation& programme) {
    if (store.isEmpty())
        return programme.defaultIniPath();
    if (store.contains(QLatin1Char('/')) || store.contains(QLatin1Char('\\')))
        return QDir::fromNativeSeparators(store);
    return QDir(windowsFolder()).filePath(store);
}

QString ParametreINI(const QString& section, const QString& cle, const QString& valeur,
                     const QString& store, qint16 mode, const ProgramLocation& programme) {
    const QString chemin = cheminParametres(store, programme);
    if (mode == Ecrire) {
        ecrire(chemin, section, cle, valeur);
        return valeur;
    }
    const QString lu = lire(chemin, section, cle).value_or(valeur).left(longueurMaximale);
    if (!lu.isEmpty()) {
        if (mode == LireEtGarderDefaut && lu == valeur)
            ecrire(chemin, section, cle, valeur);
        return lu;
    }
    if (mode == LireEtGarderDefaut)
        ecrire(chemin, section, cle, valeur);
    return valeur;
}
