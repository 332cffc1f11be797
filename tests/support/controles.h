#pragma once

#include <QObject>

// A named control of a window, found by its objectName as tests and tools find it.
template <class T> T* controle(const QObject& fenetre, const char* nom) {
    return fenetre.findChild<T*>(QLatin1String(nom));
}
