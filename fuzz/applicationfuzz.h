#pragma once

#include <QGuiApplication>

// The application object the targets that measure or draw text need (fonts come from it),
// offscreen, made once before the first input.
inline void creerApplicationFuzz(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
}
