/*
 * Checks French company identifiers and IBANs as a person types them. Each public check first
 * passes the text through sansEspaces, which drops whitespace and capitalises, then tests the
 * length and the digits, then a checksum. The SIRET check reuses the SIREN check on its first nine
 * digits. The VAT check rebuilds the expected number from the SIREN part with tvaIntracomDuSiren
 * and compares the whole text.
 */
#include "core/identifiants.h"

namespace {

// True only for exactly `longueur` characters, each an ASCII 0 to 9, so the digitValue calls in
// the checksums only ever see 0 to 9.
bool chiffres(const QString& texte, qsizetype longueur) {
    if (texte.size() != longueur)
        return false;
    for (const QChar c : texte)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// From the rightmost digit, every second digit is doubled and, above 9, less 9.
int sommeLuhn(const QString& nombre) {
    int somme = 0;
    for (qsizetype i = 0; i < nombre.size(); ++i) {
        int chiffre = nombre.at(nombre.size() - 1 - i).digitValue();
        // Odd positions counted from the right are doubled. For "59", 9 stays 9 and 5 gives 10 - 9
        // = 1, a sum of 10, so it passes.
        if (i % 2 == 1)
            chiffre = chiffre * 2 > 9 ? chiffre * 2 - 9 : chiffre * 2;
        somme += chiffre;
    }
    return somme;
}

int sommeChiffres(const QString& nombre) {
    int somme = 0;
    for (const QChar c : nombre)
        somme += c.digitValue();
    return somme;
}

const QString sirenLaPoste = QStringLiteral("356000000");

} // namespace

QString sansEspaces(const QString& texte) {
    QString resultat;
    for (const QChar c : texte)
        if (!c.isSpace())
            resultat.append(c.toUpper());
    return resultat;
}

bool sirenValide(const QString& texte) {
    const QString siren = sansEspaces(texte);
    return chiffres(siren, 9) && sommeLuhn(siren) % 10 == 0;
}

bool siretValide(const QString& texte) {
    const QString siret = sansEspaces(texte);
    if (!chiffres(siret, 14) || !sirenValide(siret.left(9)))
        return false;
    // A SIRET that fails Luhn still passes if it starts with La Poste's SIREN and its plain digit
    // sum is a multiple of 5.
    return sommeLuhn(siret) % 10 == 0 ||
           (siret.startsWith(sirenLaPoste) && sommeChiffres(siret) % 5 == 0);
}

QString tvaIntracomDuSiren(const QString& siren) {
    // With SIREN mod 97 = 0 the key is 12, so the result is "FR12" followed by the nine digits.
    const int cle = static_cast<int>((12 + 3 * (sansEspaces(siren).toLongLong() % 97)) % 97);
    return QStringLiteral("FR%1%2").arg(cle, 2, 10, QLatin1Char('0')).arg(sansEspaces(siren));
}

bool tvaIntracomValide(const QString& texte) {
    const QString numero = sansEspaces(texte);
    // 13 characters are "FR", the two-digit key and nine digits, and mid(4) is the SIREN part.
    // Comparing with the rebuilt number checks the prefix and the key together.
    return numero.size() == 13 && sirenValide(numero.mid(4)) &&
           numero == tvaIntracomDuSiren(numero.mid(4));
}

bool ibanValide(const QString& texte) {
    const QString iban = sansEspaces(texte);
    if (iban.size() < 15 || iban.size() > 34 || !iban.at(0).isLetter() || !iban.at(1).isLetter())
        return false;
    int reste = 0;
    // The first four characters go to the end. A letter adds two digits, hence the multiplication
    // by 100. Keeping `reste` below 97 at each step avoids any overflow.
    for (const QChar c : iban.mid(4) + iban.left(4)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            reste = (reste * 10 + c.digitValue()) % 97;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            reste = (reste * 100 + c.unicode() - 'A' + 10) % 97;
        else
            return false;
    }
    return reste == 1;
}
