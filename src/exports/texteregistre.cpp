/*
 * Presents register lines in two ways: csvRegistre writes a semicolon-separated UTF-8 file, and
 * lignesImprimeesRegistre builds printable text lines. Both show the code through texteCode and
 * the date through texteMoment, so an unread code reads "code illisible" in either. champs gives
 * the CSV's eight fields in the header's order.
 */
#include "exports/texteregistre.h"

#include "core/shopdatabase.h"

namespace {

const QString codeIllisible = QStringLiteral("code illisible");

// A field is quoted only when needed: Pâté "maison" becomes "Pâté ""maison""", while a plain field
// is written unchanged.
QString champCsv(const QString& texte) {
    if (!texte.contains(QLatin1Char(';')) && !texte.contains(QLatin1Char('"')) &&
        !texte.contains(QLatin1Char('\n')) && !texte.contains(QLatin1Char('\r')))
        return texte;
    QString cite = texte;
    cite.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cite + QLatin1Char('"');
}

QStringList champs(const LigneRegistre& ligne) {
    // Same order as the header line of csvRegistre: code, date, product, quantity, unit, client,
    // name, invoice.
    return {texteCode(ligne), texteMoment(ligne), ligne.produit,
            ligne.quantite,   ligne.unite,        QString::number(ligne.client),
            ligne.nom,        ligne.facture};
}

} // namespace

QString texteCode(const LigneRegistre& ligne) {
    return ligne.code.isEmpty() ? codeIllisible : ligne.code;
}

QString texteMoment(const LigneRegistre& ligne) {
    // The stored text is parsed by lireDateBase and then shown day first.
    return lireDateBase(ligne.moment).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QByteArray csvRegistre(const QList<LigneRegistre>& lignes) {
    QString texte = QStringLiteral("Code;Date;Produit;Quantité;Unité;Client;Nom;Facture\r\n");
    for (const LigneRegistre& ligne : lignes) {
        QStringList cites;
        for (const QString& champ : champs(ligne))
            cites.append(champCsv(champ));
        texte += cites.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    // The three bytes are the byte-order mark; the text follows in UTF-8.
    return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
}

QStringList lignesImprimeesRegistre(const QList<LigneRegistre>& lignes, const QDate& debut,
                                    const QDate& fin, const QString& code) {
    QString titre = QStringLiteral("Registre de traçabilité du %1 au %2")
                        .arg(debut.toString(QStringLiteral("dd/MM/yyyy")),
                             fin.toString(QStringLiteral("dd/MM/yyyy")));
    // Trimmed as lireRegistre trims the code it searches, so the title names the code actually
    // searched.
    if (!code.trimmed().isEmpty())
        titre += QStringLiteral(", code ") + code.trimmed();
    QStringList imprimees{titre, QString()};
    for (const LigneRegistre& ligne : lignes) {
        // Empty when not invoiced, so an uninvoiced line ends after the client's name without a
        // dangling label.
        const QString facture =
            ligne.facture.isEmpty() ? QString() : QStringLiteral("  facture ") + ligne.facture;
        imprimees.append(QStringLiteral("%1  %2  %3  %4 %5  client %6 %7%8")
                             .arg(texteCode(ligne), texteMoment(ligne), ligne.produit,
                                  ligne.quantite, ligne.unite, QString::number(ligne.client),
                                  ligne.nom, facture));
    }
    return imprimees;
}
