#include "accounts/lignesclients.h"

#include "accounts/clients.h"
#include "core/lecturebrute.h"

void LignesClients::ajouter(int numero, QByteArrayView nom) {
    m_lignes.push_back({numero, static_cast<qsizetype>(m_noms.size()), nom.size()});
    m_noms.append(nom.data(), static_cast<size_t>(nom.size()));
}

QByteArrayView LignesClients::nom(qsizetype ligne) const {
    const Ligne& l = m_lignes[static_cast<size_t>(ligne)];
    return QByteArrayView(m_noms.data() + l.debut, l.taille);
}

QString LignesClients::texte(qsizetype ligne) const {
    return texteLigneClient(QString::fromUtf8(nom(ligne)), numero(ligne));
}

void LignesClients::reordonner(const std::vector<qsizetype>& ordre) {
    std::vector<Ligne> lignes;
    lignes.reserve(ordre.size());
    for (const qsizetype i : ordre)
        lignes.push_back(m_lignes[static_cast<size_t>(i)]);
    m_lignes = std::move(lignes);
}

// Read straight from the engine: the driver would make each name a UTF-16 text inside a
// variant, for ten thousand rows of which a few dozen are ever shown.
LignesClients listerClients(QSqlDatabase& base) {
    LignesClients lignes;
    if (!base.isOpen())
        return lignes;
    LectureBrute lecture(base, QStringLiteral("SELECT numero, nom FROM CLIENTS ORDER BY numero"));
    while (lecture.suivante())
        lignes.ajouter(static_cast<int>(lecture.entier(0)), lecture.texte(1));
    return lignes;
}
