#pragma once

#include "core/montant.h"

#include <QString>

// A VAT rate, held exactly in hundredths of a percent: 5.5 % is 550, 20 % is 2000.
class TauxTVA {
public:
    static constexpr TauxTVA depuisCentiemes(int centiemes) { return TauxTVA(centiemes); }

    constexpr int centiemes() const { return m_centiemes; }

    // The rate as invoices print it: "5,5%", "20%", "2,1%" (a decimal comma, no trailing
    // zero, no blank before the sign).
    QString texte() const;

    // The tax on an amount excluding tax, rounded to the cent, a half cent going away from
    // zero: 5.5 % of -200,00 is -11,00, of -1,00 is -0,06. An amount whose tax would go
    // beyond a Montant's range stops at the largest one.
    Montant tva(Montant ht) const;
    // The amount including tax: the amount excluding tax plus its rounded tax.
    Montant ttc(Montant ht) const { return ht + tva(ht); }

    // The multiplier of an unrounded amount excluding tax (1.055 at 5.5 %), for the till's
    // running total, which rounds only when it is shown.
    constexpr double facteur() const { return (10000 + m_centiemes) / 10000.0; }

    friend constexpr bool operator==(TauxTVA a, TauxTVA b) = default;

private:
    constexpr explicit TauxTVA(int centiemes) : m_centiemes(centiemes) {}

    int m_centiemes;
};

// The rate of the account screens, of invoices and of a ticket reloaded on the till:
// 5.5 % whatever the products' own rates.
inline constexpr TauxTVA tauxComptes = TauxTVA::depuisCentiemes(550);
