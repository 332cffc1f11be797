#pragma once

// The exit status of a command: a script tells success, a fault found and a command that
// could not run apart.
enum CodeSortie : int {
    sortieReussie = 0,
    sortieDefaut = 1, // the command ran and found a fault
    sortieErreur = 2, // wrong usage, or the database or a file could not be opened
};
