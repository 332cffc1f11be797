#pragma once

#include <QString>
#include <QStringList>

// The file-transfer commands an update answer may give. The answer comes from outside,
// so only what fetches files or moves about the server is run: downloads, remote folder
// moves and queries, and "lcd" to the download folder. Everything else (sending,
// deleting, renaming or making anything on either side, closing the session, unknown
// words) is refused.
enum class Verbe {
    Aucun, // an empty line
    Lcd,   // lcd local-folder
    Get,   // GET or RECV remote [local]
    Cd,    // CD remote-folder
    Cdup,  // CDUP
    Pwd,   // PWD
    Size,  // SIZE remote
    Dir,   // DIR [remote]
    Ls,    // LS [remote]: names only
    Refuse,
};

struct CommandeTransfert {
    Verbe verbe = Verbe::Aucun;
    QString mot;            // the command word as written
    QStringList parametres; // the words after it; "double quotes" keep blanks in a name
    QString erreur;         // why the command is refused or malformed; empty when it runs
};

CommandeTransfert lireCommande(const QString& ligne);
