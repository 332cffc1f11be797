#include "accounts/numerosuivant.h"

#include "core/conversion.h"

#include <algorithm>

qint64 numeroSuivant(const QString& plusGrand) {
    constexpr double limite = 9e18;
    const double lu = std::clamp(LireNombre(plusGrand), -limite, limite);
    return static_cast<qint64>(lu) + 1;
}
