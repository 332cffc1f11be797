#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Text and number helpers shared by every window. Texts written by one window (sale
// lines, list rows, button tags) are parsed by another, so their edges are exact.

// Replaces every occurrence of `cherche` (compared without regard to letter case,
// accented letters included) by `remplace`; the replacement itself is never searched.
QString Remplacer(const QString& texte, const QString& cherche, const QString& remplace);

// The n-th field (from 1) of a text cut by `separateur`; empty when the field is empty,
// when there are fewer than n fields, or when n is below 1.
QString ChampN(const QString& texte, const QString& separateur, int n);

// The text without the blanks at its ends; tabs, line ends and other spacing are kept, as
// the texts cut from sale lines may hold them.
QString SansBlancs(const QString& texte);

// Non-overlapping, case-sensitive occurrences of `cherche`; 0 for an empty search text.
int NombreOccurrences(const QString& texte, const QString& cherche);

// "1 234,50 €": blanks between thousands, comma, two decimals rounded as
// Montant::depuisEuros rounds, "-" straight before a negative amount (also one that rounds
// to zero), a blank and the unit. Amounts of any size are written.
QString FormatMontant(double montant, const QString& unite);

// FormatMontant with the euro sign.
QString TexteEuro(double montant);

QVariant NulVersVide(const QVariant& valeur);
QVariant VideVersNul(const QVariant& valeur);
QVariant SiSinon(const QVariant& condition, const QVariant& a, const QVariant& b);

// The leading-number rule: blanks, tabs and line feeds are skipped wherever they stand,
// then a sign, digits with one "." and an exponent (E or D) are read up to the first
// character that cannot continue the number. No number at the start gives 0.
double LireNombre(const QString& texte);

// The whole number `nombre` stands for, its decimals dropped, when it lies from `min`
// to `max`; nothing for a number out of that range or not a number, which the caller
// treats as a value that is absent.
std::optional<int> entierDans(double nombre, int min, int max);

// The plain number text: up to 15 significant digits, decimal comma, no grouping,
// no trailing zeros ("12,5", "-3", "0,5").
QString TexteNombre(double nombre);

// A number as written into the settings file: plain decimal text with "." and a
// leading blank when the number is not negative (" 7", "-2").
QString TexteNombreParametre(double nombre);
