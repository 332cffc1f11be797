#pragma once

#include "core/montant.h"

#include <QString>

#include <optional>

// A VAT rate, held exactly in hundredths of a percent: 5.5 % is 550, 20 % is 2000.
class TauxTVA {
public:
    static constexpr TauxTVA depuisCentiemes(int centiemes) { return TauxTVA(centiemes); }
    // A rate in percent as stored (5.5), to the nearest hundredth of a percent; nothing
    // for a value that is no rate from 0 to 100 %.
    static std::optional<TauxTVA> depuisPourcent(double pourcent);

    constexpr int centiemes() const { return m_centiemes; }
    // The rate in percent, as it is stored: 5.5.
    constexpr double pourcent() const { return m_centiemes / 100.0; }

    // The rate as invoices print it: "5,5%", "20%", "2,1%" (a decimal comma, no trailing
    // zero, no blank before the sign).
    QString texte() const;
    // The number alone: "5,5", "20".
    QString nombre() const;

    // The tax on an amount excluding tax, rounded to the cent, a half cent going away from
    // zero: 5.5 % of -200,00 is -11,00, of -1,00 is -0,06. An amount whose tax would go
    // beyond a Montant's range stops at the largest one.
    Montant tva(Montant ht) const;
    // The amount including tax: the amount excluding tax plus its rounded tax.
    Montant ttc(Montant ht) const { return ht + tva(ht); }

    friend constexpr auto operator<=>(TauxTVA a, TauxTVA b) = default;

private:
    constexpr explicit TauxTVA(int centiemes) : m_centiemes(centiemes) {}

    int m_centiemes;
};

// 5.5 %: the rate of every line stored before each line kept its own, and the shop's
// default rate when its settings give none.
inline constexpr TauxTVA tauxReduit = TauxTVA::depuisCentiemes(550);
