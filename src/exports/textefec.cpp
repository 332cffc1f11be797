/*
 * Turns accounting entries into the text of the FEC file. texteFec writes the header, then one
 * line per debit or credit line of each entry through ligneFec. ligneFec formats each of the
 * eighteen fields and cleans it with champFec. The whole text is encoded only at the end, either
 * as UTF-8 or as Latin-9 through enLatin9.
 */
#include "exports/textefec.h"

#include "exports/latin9.h"

#include <QStringList>

namespace {

// Eighteen tab-separated names, in the same order as the fields ligneFec builds.
const QString enTete = QStringLiteral(
    "JournalCode\tJournalLib\tEcritureNum\tEcritureDate\tCompteNum\tCompteLib\tCompAuxNum\t"
    "CompAuxLib\tPieceRef\tPieceDate\tEcritureLib\tDebit\tCredit\tEcritureLet\tDateLet\t"
    "ValidDate\tMontantdevise\tIdevise");
const QString finDeLigne = QStringLiteral("\r\n");

// Other_Control includes the tab, CR and LF. The two separator categories catch the Unicode line
// and paragraph separators. Any of them would break the tab-and-CR-LF layout.
bool aRemplacer(QChar caractere) {
    const QChar::Category categorie = caractere.category();
    return categorie == QChar::Other_Control || categorie == QChar::Separator_Line ||
           categorie == QChar::Separator_Paragraph;
}

// The entries are recorded as the documents are: each is valid on its own date. Amounts
// are in euros, so the currency fields stay empty.
QString ligneFec(const EcritureComptable& e, const LigneComptable& l) {
    // The entry's date fills EcritureDate, PieceDate and ValidDate alike. Debit and credit are
    // both formatted, so a line shows "0,00" on its other side. DateLet stays empty when the
    // matching date is invalid.
    QStringList champs{e.journal,
                       e.libelleJournal,
                       QString::number(e.numero),
                       dateFec(e.date),
                       l.compte,
                       l.libelleCompte,
                       l.auxiliaire,
                       l.libelleAuxiliaire,
                       e.piece,
                       dateFec(e.date),
                       e.libelle,
                       montantFec(l.debit),
                       montantFec(l.credit),
                       l.lettrage,
                       dateFec(l.dateLettrage),
                       dateFec(e.date),
                       QString(),
                       QString()};
    for (QString& champ : champs)
        champ = champFec(champ);
    return champs.join(QLatin1Char('\t')) + finDeLigne;
}

} // namespace

QString champFec(const QString& texte) {
    QString propre = texte;
    for (QChar& caractere : propre)
        if (aRemplacer(caractere))
            caractere = QLatin1Char(' ');
    // Trimming after the replacement also removes the blanks that came from control characters at
    // either end. A field made only of them becomes empty.
    return propre.trimmed();
}

QString dateFec(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString montantFec(Montant montant) {
    const qint64 centimes = montant.centimes();
    // The absolute value is taken in unsigned arithmetic, so even the lowest qint64 negates
    // without overflow. Traced: -5 centimes gives 5, hence "-0,05"; 123450 gives "1234,50"; zero
    // gives "0,00".
    const quint64 absolu = centimes < 0 ? 0 - static_cast<quint64>(centimes) : centimes;
    return QStringLiteral("%1%2,%3")
        .arg(centimes < 0 ? QStringLiteral("-") : QString())
        .arg(absolu / 100)
        .arg(absolu % 100, 2, 10, QLatin1Char('0'));
}

QByteArray texteFec(const QList<EcritureComptable>& ecritures, bool utf8) {
    QString texte = enTete + finDeLigne;
    for (const EcritureComptable& ecriture : ecritures)
        for (const LigneComptable& ligne : ecriture.lignes)
            texte += ligneFec(ecriture, ligne);
    // The text is built whole and converted once, so Latin-9 turns each character it cannot hold
    // into "?".
    return utf8 ? texte.toUtf8() : enLatin9(texte);
}
