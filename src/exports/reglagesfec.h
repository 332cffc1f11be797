#pragma once

#include "core/programlocation.h"
#include "core/tva.h"

#include <QList>
#include <QString>

// The accounts and choices of the accountant's export, section "comptabilite" of the
// settings file, with the usual French defaults. The account of a VAT rate is its root
// followed by the rate in hundredths of a percent on four digits: at 5,5 % the sales go to
// 7070550 and the VAT to 445710550, at 20 % to 7072000 and 445712000.
struct ReglagesFec {
    QString compteClients = QStringLiteral("411000");
    QString prefixeAuxiliaire = QStringLiteral("C"); // "C00000123" for client 123
    QString racineVentes = QStringLiteral("707");
    QString racineTva = QStringLiteral("44571");
    QString compteBanque = QStringLiteral("512000");
    QString compteCaisse = QStringLiteral("530000");
    // The payment types received in cash (journal CA), separated by ";"; every other type
    // goes to the bank (journal BQ). Compared without case and outer blanks.
    QString typesCaisse = QStringLiteral("Espèces");
    bool utf8 = false; // ISO 8859-15 otherwise

    QString compteVentes(TauxTVA taux) const;
    QString compteTva(TauxTVA taux) const;
    QString compteAuxiliaire(qint64 client) const;
    bool enCaisse(const QString& type) const;
};

// A text setting: its key in the settings file, its label in the export's form, its member.
struct ChampReglageFec {
    QString cle;
    QString libelle;
    QString ReglagesFec::*valeur;
};
// The account settings, in the form's order.
const QList<ChampReglageFec>& champsReglagesFec();

// The settings as stored, a missing key giving its default; `store` as ParametreINI takes it.
ReglagesFec lireReglagesFec(const QString& store, const ProgramLocation& programme);
void ecrireReglagesFec(const ReglagesFec& reglages, const QString& store,
                       const ProgramLocation& programme);
