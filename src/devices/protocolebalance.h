#pragma once

#include "devices/pesee.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One request-and-answer protocol of a counter scale: the bytes that ask for the weight,
// the line settings of a serial scale, the byte that ends an answer and the reading of a
// complete answer.
struct ProtocoleBalance {
    const char* nom;                       // as the setting "protocole" names it
    QByteArray requete;                    // sent once per reading
    qint32 bauds;                          // serial line only
    int bitsDonnees;                       // 7 or 8
    char parite;                           // 'N', 'E' (even) or 'O' (odd)
    char fin;                              // the last byte of an answer
    Pesee (*lire)(QByteArrayView reponse); // the answer, its last byte removed
};

// The protocol a setting names ("enq", "w", "w-stx", any case); nothing for another name.
const ProtocoleBalance* protocoleBalance(const QString& nom);

// The answers, each without its final byte:
// "enq": the weight in grammes as digits ("01234"), a "-" before a negative weight; a
// lone NAK is the scale declining to weigh a moving load.
Pesee lireReponseEnq(QByteArrayView reponse);
// "w": "  1.234 kg", the kilogrammes with three decimals; a leading "?" or "M" marks a
// reading that is not steady, a "-" a negative one.
Pesee lireReponseW(QByteArrayView reponse);
// "w-stx": STX then the kilogrammes with three decimals when steady; STX "?" and a status
// byte otherwise, whose bit 0 is motion, bit 1 overload and bit 2 under zero.
Pesee lireReponseWStx(QByteArrayView reponse);
