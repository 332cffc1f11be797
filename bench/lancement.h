#pragma once

#include <QString>

#include <benchmark/benchmark.h>

// The whole run of a program that times one thing on the generated shop database: the
// reference database found or built, then `iterations` rounds of `banc`, each timed by the
// benchmark itself, in milliseconds. Returns the program's exit status.
int lancerSurBaseReference(int argc, char** argv, const char* programme, const char* nom,
                           void (*banc)(benchmark::State&, const QString&), int iterations);
