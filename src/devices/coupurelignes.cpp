/*
 * Cuts the text greedily, each line taking everything up to the last blank that fits.
 */
#include "devices/coupurelignes.h"

QList<QByteArray> couperLignes(const QByteArray& texte, int colonnes) {
    QList<QByteArray> lignes;
    QByteArray reste = texte;
    while (reste.size() > colonnes) {
        // A blank exactly at index colonnes counts as fitting, because it is dropped. For "ab cd"
        // with 3 columns, the lines are "ab" and "cd".
        qsizetype coupure = reste.lastIndexOf(' ', colonnes);
        const bool blanc = coupure > 0;
        if (!blanc)
            coupure = colonnes;
        lignes.append(reste.left(coupure));
        reste = reste.mid(blanc ? coupure + 1 : coupure);
    }
    lignes.append(reste);
    return lignes;
}
