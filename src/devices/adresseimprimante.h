#pragma once

#include <QString>
#include <optional>

// Where the receipt printer is reached, from the setting "adresse": "hôte:port" for a
// printer on the network, a serial port ("/dev/ttyS0", "/dev/ttyUSB0", "COM1") or any
// other path, a USB printer's device ("/dev/usb/lp0") or a plain file, opened for writing.
struct AdresseImprimante {
    enum class Genre { reseau, serie, fichier };
    Genre genre = Genre::fichier;
    QString nom; // the host, the port's name or the path
    quint16 port = 0;
};

// Nothing for an empty address or a network address whose port is no number from 1 to
// 65535.
std::optional<AdresseImprimante> lireAdresseImprimante(const QString& adresse);
