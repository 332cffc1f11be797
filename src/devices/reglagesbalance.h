#pragma once

#include <QString>

#include <optional>

class ContexteApplication;

// The scale as the settings section "balance" describes it: "port" (a serial device such
// as /dev/ttyUSB0, or host:port for a scale on the network), "protocole" and "delai", the
// longest wait for an answer in milliseconds.
struct ReglagesBalance {
    QString port;
    QString protocole;
    int delaiMs = 2000;

    // No port, no scale: the till shows no scale key.
    bool presente() const { return !port.trimmed().isEmpty(); }
};

ReglagesBalance reglagesBalance(const ContexteApplication& contexte);

// "balance.local:4001" as a host and a port; nothing for a device path or a port number
// that is none.
struct AdresseReseau {
    QString hote;
    quint16 port = 0;
};
std::optional<AdresseReseau> adresseReseau(const QString& port);
