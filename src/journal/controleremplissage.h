#pragma once

#include "core/sceaujournal.h"
#include "journal/etatattendu.h"

#include <optional>

// The check of a column that a schema upgrade filled in stored rows: the rows its seal
// covers (keys up to the seal's last), met in key order with the ones removed since put
// back at their place, must give the seal again on that column; every other column of
// those rows is checked as the entries before the upgrade wrote it.
class ControleRemplissage {
public:
    explicit ControleRemplissage(EtatTable& etat);

    // The row as the other checks compare it: the filled column left null on a row the
    // seal covers, whose value it takes. Rows come in key order.
    Enregistrement retenir(const Enregistrement& ligne);
    // The same for a row found sound on its bytes: its key and its filled column's value.
    void retenir(qint64 cle, const QVariant& valeur);
    // The column filled, empty when none was.
    const QString& colonne() const { return m_colonne; }
    // Whether the seal covers the row of integer key `cle`.
    bool couvre(qint64 cle) const { return !m_colonne.isEmpty() && cle <= m_dernier; }
    // The row with the filled column left null when the seal covers it, else as it is.
    Enregistrement sansColonne(const Enregistrement& ligne) const;
    // The fault once every row is met; nothing when the seal is found again.
    std::optional<QString> terminer();

private:
    bool couvre(const QString& cle) const;
    void ajouter(const Enregistrement& ligne);
    void ajouter(qint64 cle, const QVariant& valeur);
    void retires(const QString& avant);

    EtatTable& m_etat;
    QString m_colonne;
    qint64 m_dernier = 0; // the last key covered
    SceauRemplissage m_sceau;
    qsizetype m_retire = 0;
};
