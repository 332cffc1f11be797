#pragma once

#include <QString>
#include <QtGlobal>

// The whole number after the highest invoice or matching number stored, `plusGrand`, read
// by the leading-number rule with its fraction dropped. A number beyond what a whole
// number holds (a damaged or hand-edited row, "1e300") counts as ±9e18, so the next one
// is still a number.
qint64 numeroSuivant(const QString& plusGrand);
