#pragma once

#include <QString>

// A scratch copy of a generated database for one benchmark, so that the rows a
// benchmark adds never change the cached original. The copy is removed on destruction.
class BaseTravail {
public:
    // An empty `modele` gives a new, empty database with the program's schema.
    explicit BaseTravail(const QString& modele);
    ~BaseTravail();
    BaseTravail(const BaseTravail&) = delete;
    BaseTravail& operator=(const BaseTravail&) = delete;

    const QString& chemin() const { return m_chemin; }
    const QString& erreur() const { return m_erreur; }

private:
    QString m_chemin;
    QString m_erreur;
};
