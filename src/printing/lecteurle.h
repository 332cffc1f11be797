#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Reads little-endian values from a block of bytes. Reading past the end gives zeros and
// leaves the reader failed, so a parser checks `ok()` once after a group of reads.
class LecteurLE {
public:
    explicit LecteurLE(QByteArrayView octets) : m_octets(octets) {}

    quint8 u8() { return static_cast<quint8>(lire(1)); }
    quint16 u16() { return static_cast<quint16>(lire(2)); }
    qint16 s16() { return static_cast<qint16>(u16()); }
    quint32 u32() { return static_cast<quint32>(lire(4)); }

    // The next `n` bytes, empty (and the reader failed) when fewer remain.
    QByteArrayView octets(qsizetype n) {
        if (n < 0 || n > reste()) {
            m_ok = false;
            m_position = m_octets.size();
            return {};
        }
        const QByteArrayView morceau = m_octets.sliced(m_position, n);
        m_position += n;
        return morceau;
    }
    void sauter(qsizetype n) { octets(n); }

    bool ok() const { return m_ok; }
    qsizetype position() const { return m_position; }
    qsizetype reste() const { return m_octets.size() - m_position; }

private:
    quint64 lire(int taille) {
        const QByteArrayView morceau = octets(taille);
        quint64 valeur = 0;
        for (qsizetype i = morceau.size(); i-- > 0;)
            valeur = (valeur << 8) | static_cast<quint8>(morceau[i]);
        return valeur;
    }

    QByteArrayView m_octets;
    qsizetype m_position = 0;
    bool m_ok = true;
};
