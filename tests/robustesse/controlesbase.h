#pragma once

#include "rapports.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class TestFolders;

// A database file read as it was left, through a read-only connection of its own (a
// PostgreSQL database, named by its URI, through a connection of its own).
// Each check gives the faults it finds, one text each; none when all is well.
class LectureBase {
public:
    explicit LectureBase(const QString& chemin);
    ~LectureBase();
    LectureBase(const LectureBase&) = delete;
    LectureBase& operator=(const LectureBase&) = delete;

    QVariant valeur(const QString& sql, const QVariantList& valeurs = {});
    QList<QVariantList> lignes(const QString& sql, const QVariantList& valeurs = {});

    // Whether the file holds the shop's tables: a till killed during its first start-up
    // may leave no file, or an empty one.
    bool tables();
    // PRAGMA integrity_check: "ok" for a sound file. A PostgreSQL server keeps its own
    // files: "ok" once connected.
    QString integrite();
    // The journal's check: "Journal intègre", or the first fault it finds.
    QString journal();

    // Lines reported kept that the file does not hold.
    QStringList lignesManquantes(const QList<qint64>& gardees);
    // Invoices numbered from 00000001 without a gap; each total equal to its stamped lines,
    // counted ticket by ticket as they are listed, and its total including tax and its tax
    // following from it.
    QStringList fautesFactures();
    // A ticket stamped with one invoice number, or open, in all its lines.
    QStringList fautesTicketsEntiers();
    // Matching numbers from 0000000 without a gap, each on one invoice and on payments that
    // pay it to the cent; a matched payment's number found on an invoice.
    QStringList fautesLettrages();
    // The payments typed "F" and an invoice number, and that invoice: all matched with
    // one number, or none.
    QStringList fautesLettragesEntiers();
    // Every invoice and matching reported is stored as reported.
    QStringList fautesRapports(const Rapports& rapports);

private:
    QString m_connexion;
    QSqlDatabase m_base;
};

// The program's start-up on the test's folders: the database opens, and the backup copy it
// made of a database that had its tables opens sound and holds what the database holds.
QStringList fautesDemarrage(const TestFolders& dossiers);
