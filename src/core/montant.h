#pragma once

#include <QString>
#include <QtGlobal>

#include <limits>

// An amount of money in whole cents, as the screens show it. Sums of shown amounts (list
// totals, ticked sums, invoice totals read back from list rows) add Montants, so a total
// always equals the sum of the figures the user sees. Unrounded amounts (a sale line's
// stored price, the till's running total) stay doubles and become a Montant only where
// they are shown.
class Montant {
public:
    constexpr Montant() = default;
    static constexpr Montant depuisCentimes(qint64 centimes) { return Montant(centimes); }

    // The nearest cent, a half cent going away from zero. The half is judged on the
    // amount's decimal form to 15 significant digits, the precision a double holds for
    // certain, not on its binary value: 0.005 gives 1 cent, 2.675 (held as 2.67499999...)
    // 268 cents and 38.849999999999994 (1.5 × 25.9) 3885 cents, as the written figures
    // say; -0.005 gives -1 cent. Not-a-number gives 0; beyond ±92 million billion euros
    // the amount stops at the largest one a Montant holds.
    static Montant depuisEuros(double euros);

    constexpr qint64 centimes() const { return m_centimes; }
    double euros() const { return static_cast<double>(m_centimes) / 100; }

    // "1 234,50 €": blanks between thousands, a decimal comma, two decimals, "-" straight
    // before a negative amount, a blank and the euro sign.
    QString texte() const;

    // Sums and differences stop at the largest amount a Montant holds, as depuisEuros does,
    // rather than wrapping round.
    friend constexpr Montant operator+(Montant a, Montant b) {
        qint64 somme = 0;
        if (__builtin_add_overflow(a.m_centimes, b.m_centimes, &somme))
            return Montant(b.m_centimes < 0 ? -plusGrand : plusGrand);
        return Montant(somme);
    }
    friend constexpr Montant operator-(Montant a, Montant b) { return a + -b; }
    friend constexpr Montant operator-(Montant a) {
        return Montant(a.m_centimes < -plusGrand ? plusGrand : -a.m_centimes);
    }
    friend constexpr bool operator==(Montant a, Montant b) = default;
    friend constexpr bool operator<(Montant a, Montant b) { return a.m_centimes < b.m_centimes; }
    Montant& operator+=(Montant autre) { return *this = *this + autre; }

private:
    static constexpr qint64 plusGrand = std::numeric_limits<qint64>::max();

    constexpr explicit Montant(qint64 centimes) : m_centimes(centimes) {}

    qint64 m_centimes = 0;
};

// The two halves of every amount text, shared with FormatMontant, which also writes
// amounts beyond a Montant's range and the sign of a negative amount that rounds to zero
// ("-0,00 €"):
// the cents of `euros` rounded as Montant::depuisEuros rounds them, whatever the size;
long double centimesArrondis(double euros);
// the text of `centimes` (not negative) with "-" in front when `negatif`, then `unite`.
QString texteCentimes(long double centimes, bool negatif, const QString& unite);
