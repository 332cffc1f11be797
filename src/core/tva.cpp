#include "core/tva.h"

#include <cmath>
#include <limits>

std::optional<TauxTVA> TauxTVA::depuisPourcent(double pourcent) {
    if (!(pourcent >= 0 && pourcent <= 100))
        return std::nullopt;
    return TauxTVA(static_cast<int>(std::lround(pourcent * 100)));
}

QString TauxTVA::texte() const {
    return nombre() + QLatin1Char('%');
}

QString TauxTVA::nombre() const {
    QString texte = QString::number(m_centiemes / 100);
    const int decimales = m_centiemes % 100;
    if (decimales != 0) {
        texte += QLatin1Char(',') + QStringLiteral("%1").arg(decimales, 2, 10, QLatin1Char('0'));
        while (texte.endsWith(QLatin1Char('0')))
            texte.chop(1);
    }
    return texte;
}

// Worked in whole cents so that no binary fraction enters: the amount is split into
// multiples of 10000 cents, whose tax is exact, and a remainder, whose tax is rounded.
Montant TauxTVA::tva(Montant ht) const {
    constexpr qint64 base = 10000;
    const qint64 centimes = ht.centimes();
    const qint64 reste = centimes % base * m_centiemes;
    qint64 tva = 0;
    if (__builtin_mul_overflow(centimes / base, static_cast<qint64>(m_centiemes), &tva) ||
        __builtin_add_overflow(tva, (reste + (reste < 0 ? -base / 2 : base / 2)) / base, &tva))
        tva = (centimes < 0) == (m_centiemes < 0) ? std::numeric_limits<qint64>::max()
                                                  : -std::numeric_limits<qint64>::max();
    return Montant::depuisCentimes(tva);
}
