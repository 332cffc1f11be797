#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The bytes a fuzzer hands over, taken apart as the targets need them.
class EntreeFuzz {
public:
    EntreeFuzz(const std::uint8_t* donnees, std::size_t taille)
        : m_octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille)) {}

    const QByteArray& octets() const { return m_octets; }

    // The input as UTF-8 text cut at each byte 0x01 into at least `nombre` texts.
    QList<QString> textes(qsizetype nombre) const {
        QList<QString> parts;
        for (const QByteArray& part : m_octets.split('\x01'))
            parts.append(QString::fromUtf8(part));
        while (parts.size() < nombre)
            parts.append(QString());
        return parts;
    }

    // The first eight bytes read as a double (any bit pattern: NaN, infinities, tiny and
    // huge values); 0 when there are fewer.
    double reel() const {
        double valeur = 0;
        if (m_octets.size() >= static_cast<qsizetype>(sizeof valeur))
            std::memcpy(&valeur, m_octets.constData(), sizeof valeur);
        return valeur;
    }

private:
    QByteArray m_octets;
};

// A property every input must keep: the run stops at once when it is broken.
inline void verifier(bool condition) {
    if (!condition)
        std::abort();
}

// A scratch folder for the whole run, in memory when the machine has one, as every input
// writes files in it.
inline const QTemporaryDir& dossierFuzz() {
    static const QTemporaryDir dossier(QDir(QStringLiteral("/dev/shm")).exists()
                                           ? QStringLiteral("/dev/shm/plixor-fuzz-XXXXXX")
                                           : QDir::tempPath() +
                                                 QStringLiteral("/plixor-fuzz-XXXXXX"));
    return dossier;
}
