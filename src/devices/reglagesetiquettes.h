#pragma once

#include "devices/etiquette.h"

class ContexteApplication;

// The meaning of each label prefix, from the settings section "etiquettes" (key: the
// prefix, value: "poids" or "prix"); "21" is a weight and "22" a price unless the
// settings say otherwise. Read at each label, so a change applies at once.
NatureDuPrefixe naturesEtiquettes(const ContexteApplication& contexte);
