/*
 * Maps the export's settings to and from the "comptabilite" section of the settings file through
 * ParametreINI. One table, champsReglagesFec, pairs each text setting's key and label with a
 * pointer to its ReglagesFec member. Reading, writing and the form therefore walk the same seven
 * fields in the same order. The encoding is stored apart, as a name. The rate and client accounts
 * are built from the stored roots plus zero-padded suffixes.
 */
#include "exports/reglagesfec.h"

#include "core/parametreini.h"

namespace {

const QString section = QStringLiteral("comptabilite");
const QString encodageUtf8 = QStringLiteral("UTF-8");
const QString encodageLatin9 = QStringLiteral("ISO-8859-15");

QString suffixeTaux(TauxTVA taux) {
    // The rate in hundredths of a percent, padded to at least four digits: 550 gives "0550" and
    // 2000 gives "2000". The width is a minimum, so a larger value keeps all its digits.
    return QStringLiteral("%1").arg(taux.centiemes(), 4, 10, QLatin1Char('0'));
}

} // namespace

const QList<ChampReglageFec>& champsReglagesFec() {
    // Built once, on the first call. FenetreFec's Controles::comptes follows this order, so a
    // reordering changes the form too.
    static const QList<ChampReglageFec> champs{
        {QStringLiteral("compte clients"), QStringLiteral("Compte clients"),
         &ReglagesFec::compteClients},
        {QStringLiteral("prefixe auxiliaire"), QStringLiteral("Préfixe des comptes auxiliaires"),
         &ReglagesFec::prefixeAuxiliaire},
        {QStringLiteral("racine ventes"), QStringLiteral("Racine des comptes de ventes"),
         &ReglagesFec::racineVentes},
        {QStringLiteral("racine tva"), QStringLiteral("Racine des comptes de TVA collectée"),
         &ReglagesFec::racineTva},
        {QStringLiteral("compte banque"), QStringLiteral("Compte de banque"),
         &ReglagesFec::compteBanque},
        {QStringLiteral("compte caisse"), QStringLiteral("Compte de caisse"),
         &ReglagesFec::compteCaisse},
        {QStringLiteral("types caisse"),
         QStringLiteral("Paiements en caisse (types séparés par ;)"), &ReglagesFec::typesCaisse},
    };
    return champs;
}

QString ReglagesFec::compteVentes(TauxTVA taux) const {
    return racineVentes + suffixeTaux(taux);
}

QString ReglagesFec::compteTva(TauxTVA taux) const {
    return racineTva + suffixeTaux(taux);
}

QString ReglagesFec::compteAuxiliaire(qint64 client) const {
    // The client number padded to eight digits: client 123 with prefix "C" gives "C00000123".
    return prefixeAuxiliaire + QStringLiteral("%1").arg(client, 8, 10, QLatin1Char('0'));
}

bool ReglagesFec::enCaisse(const QString& type) const {
    // SkipEmptyParts drops the empty pieces, for instance after a trailing ";". Both sides are
    // trimmed and compared without case, so " espèces " matches "Espèces".
    for (const QString& caisse : typesCaisse.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (caisse.trimmed().compare(type.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ReglagesFec lireReglagesFec(const QString& store, const ProgramLocation& programme) {
    ReglagesFec reglages;
    for (const ChampReglageFec& champ : champsReglagesFec()) {
        // The member pointer gives a reference into `reglages`. Its current value, the default, is
        // passed as the fallback for a missing key, and the result is stored trimmed.
        QString& valeur = reglages.*champ.valeur;
        valeur = ParametreINI(section, champ.cle, valeur, store, Lire, programme).trimmed();
    }
    const QString encodage =
        ParametreINI(section, QStringLiteral("encodage"), encodageLatin9, store, Lire, programme);
    // Only "UTF-8", in any case, selects UTF-8. Any other value, an unknown name included, leaves
    // Latin-9.
    reglages.utf8 = encodage.trimmed().compare(encodageUtf8, Qt::CaseInsensitive) == 0;
    return reglages;
}

void ecrireReglagesFec(const ReglagesFec& reglages, const QString& store,
                       const ProgramLocation& programme) {
    for (const ChampReglageFec& champ : champsReglagesFec())
        ParametreINI(section, champ.cle, reglages.*champ.valeur, store, Ecrire, programme);
    // The choice is written back as one of the two canonical names, whatever spelling was read.
    ParametreINI(section, QStringLiteral("encodage"), reglages.utf8 ? encodageUtf8 : encodageLatin9,
                 store, Ecrire, programme);
}
