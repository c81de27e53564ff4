#pragma once

#include "DateTime.h"
#include "LogText.h"
#include "ProgramBlock.h"

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The reads of one Connector merged into one log: each record once, in time order. Programs
// holds one program per read the records came from; every entry points into it.
struct THistoryLog {
    uint32_t SerialNumber = 0;
    std::vector<std::unique_ptr<TProgramBlock>> Programs;
    QList<TLogEntry> Entries;
    // The program of the newest read, for the units line and the plot's scales.
    const TProgramBlock& Newest() const;
    QList<TLogRecord> Records() const;
};

// One Connector as the database knows it.
struct THistorySite {
    uint32_t SerialNumber = 0;
    QString Site;          // the name that holds today; "" when none was given
    QString ConnectorName; // as the newest read carries it
    int Reads = 0;
    uint32_t FirstRecord = 0; // Connector time; 0 when no record carries one
    uint32_t LastRecord = 0;
};

// Where the database lives: an SQLite file, or a PostgreSQL server named as
// postgresql://USER[:PASSWORD]@HOST[:PORT]/DATABASE (a HOST starting with "/" is the folder of
// its Unix socket; "?host=FOLDER" names it too).
struct THistoryPlace {
    bool Server = false;
    QString File;
    QString User;
    QString Password;
    QString Host;
    int Port = -1;
    QString Database;

    static std::optional<THistoryPlace> Parse(const QString& text);
    QString Text() const;
};

// The index of every archived read: reads, their log records stored once however many reads
// overlap, and site names. The archive files stay the source of truth: Rebuild makes the
// index again from them. Nothing opens until first use.
class THistory {
public:
    static constexpr int SchemaVersion = 1;

    // `place` as THistoryPlace::Parse takes it; `archiveFolder` is the archive to rebuild from.
    THistory(QString place, QString archiveFolder);
    ~THistory();
    THistory(const THistory&) = delete;
    THistory& operator=(const THistory&) = delete;

    // LIMNASET_DATABASE, else the SQLite file beside the archive folder.
    static QString DefaultPlace(const QString& archiveFolder);

    // Opens and brings the schema up to date; an SQLite file that is damaged is moved aside
    // and rebuilt, one that is missing is built from the archive. False with Error() set.
    bool Open();
    bool IsOpen() const;
    QString Error() const { return LastError; }
    // What Open did beyond opening, for the user: "" or a sentence.
    QString Notice() const { return LastNotice; }

    // Imports one archived read in one transaction; a read already known is not stored again.
    bool Import(const QString& archivePath);
    // Empties the reads and records (site names stay) and imports the whole archive, oldest
    // read first; a server keeps what it holds, as other PCs' archives brought it. The number
    // of reads imported, -1 on failure.
    int Rebuild();

    // Every valid record of the Connector's reads within from..to (Connector times, 0 = open).
    std::optional<THistoryLog> Log(uint32_t serial, uint32_t from = 0, uint32_t to = 0);
    QList<THistorySite> Sites();
    bool SetSite(uint32_t serial, const QString& name, const QDate& from = QDate::currentDate());
    // Records of the reads kept with a failed checksum, for the given Connector.
    int DamagedRecords(uint32_t serial);

private:
    bool Fail(const QString& what);
    bool Connect();
    bool Migrate();
    bool Exec(const QString& sql);
    bool Begin();
    bool Commit();
    void Rollback();
    QString Sql(QString text) const;

    THistoryPlace Place;
    QString ArchiveFolder;
    QString ConnectionName;
    QString LastError;
    QString LastNotice;
    bool Opened = false;
    bool Damaged = false;
};

// The one history of this run for the hook that archives a read: opened on first use at the
// place the archive folder implies (or LIMNASET_DATABASE, or SetHistoryPlace). False when the
// read could not be imported; HistoryTrouble then gives the place and the reason, once per run
// (after a success: what opening did beyond opening, such as rebuilding a damaged file).
bool ImportIntoHistory(const QString& archivePath);
// `failed` tells whether the trouble kept a read out, rather than a notice of opening.
QString HistoryTrouble(bool* failed = nullptr);
// The place the program's settings name ("" for the default); the next import uses it.
void SetHistoryPlace(const QString& place);
QString HistoryPlaceFor(const QString& archiveFolder);
