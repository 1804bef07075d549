#include "storage/dm.h"

#include "foundation/secretstore.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "storage/bulkcommit.h"
#include "storage/clubtables.h"
#include "storage/databaseerror.h"
#include "storage/drawtables.h"
#include "storage/entrytables.h"
#include "storage/eventtables.h"
#include "storage/formattables.h"
#include "storage/informationtables.h"
#include "storage/leaguescoringtables.h"
#include "storage/leveltables.h"
#include "storage/locationtables.h"
#include "storage/messagetables.h"
#include "storage/migrations.h"
#include "storage/orderofplaytables.h"
#include "storage/paymenttables.h"
#include "storage/playertable.h"
#include "storage/savepoint.h"
#include "storage/schema.h"
#include "storage/settings.h"
#include "storage/teamtables.h"
#include "storage/tournamentdaytables.h"
#include "storage/usagelog.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
TDM* CurrentDM = nullptr;

enum class THeaderKind { SQLite, Jet, Other };

THeaderKind ReadHeaderKind(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return THeaderKind::Other;
  const QByteArray header = file.read(32);
  if (header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
    return THeaderKind::SQLite;
  // Jet and its successor files carry their engine's name right after a four-byte magic.
  const QByteArray engine = header.mid(4, 15);
  if (engine == "Standard Jet DB" || engine == "Standard ACE DB")
    return THeaderKind::Jet;
  return THeaderKind::Other;
}

QString NativeName(const QString& fileName) {
  return QDir::toNativeSeparators(fileName);
}

[[noreturn]] void RaiseOpenError(const SQLite::Exception& e, const QString& fileName) {
  const int code = e.getErrorCode();
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
    throw EDatabaseError(LoadStr(str::storage::FileInUse).arg(NativeName(fileName)));
  if (code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN)
    throw EDatabaseError(LoadStr(str::storage::ReadOnlyFile).arg(NativeName(fileName)));
  if (code == SQLITE_ERROR)  // a table of every tournament file is missing
    throw EDatabaseError(LoadStr(str::storage::NotATournamentFile).arg(NativeName(fileName)));
  throw EDatabaseError(
      LoadStr(str::storage::DamagedFile).arg(NativeName(fileName), QString::fromUtf8(e.what())));
}
}  // namespace

TDM::TDM(SecretStore* secrets)
    : FSecrets(secrets ? secrets : &DefaultSecretStore()),
      FSettings(std::make_unique<TSettings>(*this)),
      FBulkCommit(std::make_unique<TBulkCommit>(*this)) {}

TDM::~TDM() {
  if (CurrentDM == this)
    CurrentDM = nullptr;
}

TDM* TDM::Current() {
  return CurrentDM;
}
void TDM::SetCurrent(TDM* dm) {
  CurrentDM = dm;
}

SQLite::Database& TDM::Connection() const {
  if (!FDatabase)
    throw EDatabaseError(LoadStr(str::storage::NoFileOpen));
  return *FDatabase;
}

void TDM::Open(const QString& fileName, bool readOnly) {
  Close();
  const QFileInfo info(fileName);
  if (!info.exists() || !info.isFile())
    throw EDatabaseError(LoadStr(str::storage::FileNotFound).arg(NativeName(fileName)));
  switch (ReadHeaderKind(fileName)) {
    case THeaderKind::Jet:
      throw EDatabaseError(LoadStr(str::storage::OldFormatFile).arg(NativeName(fileName)));
    case THeaderKind::Other:
      throw EDatabaseError(LoadStr(str::storage::NotATournamentFile).arg(NativeName(fileName)));
    case THeaderKind::SQLite:
      break;
  }
  std::unique_ptr<SQLite::Database> db;
  try {
    // Never SQLITE_OPEN_CREATE: opening must not make a file.
    db = std::make_unique<SQLite::Database>(info.absoluteFilePath().toStdString(),
                                            readOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE);
    if (sqlite3_db_readonly(db->getHandle(), "main") != 0)
      throw EDatabaseError(LoadStr(str::storage::ReadOnlyFile).arg(NativeName(fileName)));
    db->exec("PRAGMA locking_mode = EXCLUSIVE");
    db->exec("PRAGMA synchronous = FULL");
    // The exclusive lock taken here is kept until the file is closed, so a second program
    // is told the file is in use instead of writing beside us.
    db->exec("BEGIN EXCLUSIVE");
    {
      SQLite::Statement check(*db, "PRAGMA quick_check");
      if (check.executeStep() && check.getColumn(0).getString() != "ok")
        throw SQLite::Exception("integrity check failed", SQLITE_CORRUPT);
    }
    db->exec("SELECT count(*) FROM sqlite_master");
    db->exec("SELECT count(*) FROM [Settings]");
    db->exec("SELECT count(*) FROM [SettingsMemo]");
    db->exec("COMMIT");
    const std::string mode = db->execAndGet("PRAGMA journal_mode").getString();
    if (QString::fromStdString(mode).compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
      db->exec("PRAGMA journal_mode = DELETE");
  } catch (const SQLite::Exception& e) {
    RaiseOpenError(e, fileName);
  }
  FDatabase = std::move(db);
  FFileName = info.absoluteFilePath();
}

void TDM::Close() {
  FBulkCommit->ConnectionClosing();
  FDatabase.reset();
  FFileName.clear();
  FKorvelDraws.clear();
}

void TDM::CreateFile(const QString& fileName, bool overwrite) {
  if (QFileInfo::exists(fileName)) {
    if (!overwrite)
      throw EDatabaseError(LoadStr(str::storage::FileExists));
    QFile::remove(fileName);
  }
  try {
    SQLite::Database db(fileName.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode = DELETE");
    CreateTournamentSchema(db);
  } catch (const SQLite::Exception& e) {
    QFile::remove(fileName);
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

int32_t TDM::UpdateStructure(TTournament* tournament) {
  SQLite::Database& db = Connection();
  FDataMigrated = false;
  try {
    // A savepoint, so the opening can take the update back with the rest of a failed load.
    TSavepoint update(db, "structureupdate");
    // The stored version decides which steps are due, also when an update is forced or retried.
    const int32_t stored = FSettings->GetSettingInteger(QStringLiteral("Version"), 0);
    int32_t added = UpdateTournamentSchema(db);
    bool migrated = false;
    if (stored < CurrentStructureVersion) {
      added += AddLegacyColumns(*this);
      migrated = RunDataMigrations(*this, tournament, stored) > 0;
      // The version last: a file whose update failed keeps its old version and is updated again.
      FSettings->SetSettingInteger(QStringLiteral("Version"), CurrentStructureVersion);
    }
    update.Release();
    FDataMigrated = migrated;
    return added;
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

QString TDM::OpeningRefusal() {
  const QString name = QDir::toNativeSeparators(FFileName);
  if (VersionAtOpening > CurrentStructureVersion)
    return LoadStr(str::storage::NewerVersionFile)
        .arg(name)
        .arg(VersionAtOpening)
        .arg(CurrentStructureVersion);
  if (VersionAtOpening == CurrentStructureVersion) {
    QStringList missing;
    try {
      missing = MissingStructureVersionTables(Connection());
    } catch (const SQLite::Exception& e) {
      return LoadStr(str::storage::DamagedFile).arg(name, QString::fromUtf8(e.what()));
    }
    if (!missing.isEmpty())
      return LoadStr(str::storage::MissingTables).arg(name, missing.join(QStringLiteral(", ")));
  }
  return QString();
}

void TDM::ConnectDB(TTournament& tournament) {
  tournament.OnSavePlayer = [this](TPlayer* player) { SavePlayer(player); };
  tournament.OnDeletePlayer = [this](TPlayer* player) { DeletePlayer(player); };
  // Events, formats, entries and the activity log.
  ConnectEventTables(*this, tournament);
  ConnectFormatTables(*this, tournament);
  ConnectEntryTables(*this, tournament);
  tournament.OnSaveTournamentLog = [this](int32_t group, int32_t action, const QString& log, int32_t data) {
    SaveTournamentLog(*this, group, action, log, data);
  };
  ConnectDrawHooks(*this, tournament);
  ConnectLocationTables(*this, tournament);
  ConnectTournamentDayTables(*this, tournament);
  ConnectClubTables(*this, tournament);
  ConnectLevelTables(*this, tournament);
  ConnectPaymentTables(*this, tournament);
  ConnectMessageTables(*this, tournament);
  ConnectOrderOfPlayTables(*this, tournament);
  ConnectLeagueScoringTables(*this, tournament);
  ConnectInformationTables(*this, tournament);
  // Last: it builds on the person and match hooks installed above.
  ConnectTeamTables(*this, tournament);
}

void TDM::InstallTransactionHooks(TTournament& tournament) {
  tournament.OnBeginTransaction = [this] { BeginTransaction(); };
  tournament.OnCommitTransaction = [this, &tournament] { CommitTransaction(tournament); };
}

void TDM::CommitTransaction(TTournament& tournament) {
  FBulkCommit->Commit(tournament.Transaction());
}

void TDM::SavePlayer(TPlayer* player) {
  SavePlayerRecord(*this, player);
  if (OnPlayerChanged)
    OnPlayerChanged(player);
}

void TDM::DeletePlayer(TPlayer* player) {
  DeletePlayerRecord(*this, player);
}
