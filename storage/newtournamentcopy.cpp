#include "storage/newtournamentcopy.h"

#include "foundation/durablefile.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/savepoint.h"
#include "storage/scratchfile.h"
#include "storage/settings.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The columns that hold the tournament's dates: each moves by the offset in one statement. The
// time of day a value carries stays; a match without a planned date keeps none.
constexpr const char* DateShifts[] = {
    "UPDATE [tournamentday] SET [tournamentday] = [tournamentday] + @days",
    "UPDATE [tournamenttime] SET [tournamentday] = [tournamentday] + @days",
    "UPDATE [playermatch] SET [plandate] = [plandate] + @days WHERE [plandate] <> 0",
    "UPDATE [availability] SET [day] = [day] + @days",
};

// The copy has never been published and never fetched online entries.
constexpr const char* ForgottenSettings[] = {"TournamentNr", "LinkCode",        "WebID",
                                             "SiteCode",     "IncassoApproved", "KNLTBDownload"};
constexpr const char* ForgottenFloatSettings[] = {"LastPublication", "LastEntryPickup"};

void GiveNewIdentity(TDM& copy, const QString& uniCode, int32_t dayOffset) {
  TSettings& s = copy.Settings();
  s.SetSettingString(QStringLiteral("UniCode"), uniCode);
  s.SetSettingString(QStringLiteral("Tournament"),
                     LoadStr(str::newtournament::CopyOf) + u' ' +
                         s.GetSettingString(QStringLiteral("Tournament"), QString()));
  for (const char* name : ForgottenSettings)
    s.DeleteSetting(QString::fromLatin1(name));
  for (const char* name : ForgottenFloatSettings)
    s.DeleteSettingFloat(QString::fromLatin1(name));
  s.DeleteSettingMemo(QStringLiteral("DeletedInternetPlayers"));
  if (dayOffset == 0)
    return;
  for (const char* sql : DateShifts) {
    SQLite::Statement shift(copy.Connection(), sql);
    shift.bind("@days", dayOffset);
    shift.exec();
  }
}
}  // namespace

void WriteNewTournamentCopy(TDM& dm, const QString& targetFileName, const QString& uniCode,
                            int32_t dayOffset) {
  const QFileInfo target(targetFileName);
  const QString shown = QDir::toNativeSeparators(targetFileName);
  auto failure = [&shown](const QString& why) {
    return EDatabaseError(LoadStr(str::newtournament::NotWritten).arg(shown, why));
  };
  if (!QFileInfo(target.absolutePath()).isDir())
    throw failure(QStringLiteral("no folder"));
  TScratchFile copy(ReserveScratchName(target.absolutePath(), QStringLiteral(".jx")));
  if (copy.FileName().isEmpty())
    throw failure(QStringLiteral("create"));
  try {
    SQLite::Statement vacuum(dm.Connection(), "VACUUM INTO ?");
    vacuum.bind(1, QFile::encodeName(copy.FileName()).toStdString());
    vacuum.exec();
    TDM other(&dm.Secrets());
    other.Open(copy.FileName());
    try {
      InSavepoint(other, "newtournament", [&] { GiveNewIdentity(other, uniCode, dayOffset); });
    } catch (...) {
      other.Close();
      throw;
    }
    other.Close();
  } catch (const SQLite::Exception& e) {
    throw failure(QString::fromUtf8(e.what()));
  } catch (const Exception& e) {
    throw failure(e.Message());
  }
  if (!SyncFileToDisk(copy.FileName()) || !RenameDurably(copy.FileName(), target.absoluteFilePath()))
    throw failure(QStringLiteral("rename"));
  copy.Keep();
}
