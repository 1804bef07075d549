// Repairs of the player levels of federations whose level schemes changed: run while a
// tournament is read, right after its levels and before anything that refers to them.
#include "storage/federationfixups.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/tournamentfile.h"
#include "model/kernel/tournament.h"
#include "model/rankings/playerlevel.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/migrationsql.h"
#include "storage/opentournament.h"
#include "storage/settings.h"

#include <SQLiteCpp/Exception.h>

#include <algorithm>

namespace str::fixup {
inline constexpr TStringEntry SBN{0,
                                  "Dit bestand heeft nog oude speesterktes.\r\rWil je updaten naar de nieuwe "
                                  "speelsterktes (1..9)?"};
inline constexpr TStringEntry TennisFinland{
    0,
    "This file still has the old rating levels.\r\rDo you want to update to the new rating levels (E1/E2)?"};
inline constexpr TStringEntry BadmintonAustria{0,
                                               "This file still has the old player classement.\r\rDo you "
                                               "want to update to the new levels (TOP/A/B/C/D/E)?"};
inline constexpr TStringEntry BadmintonBelgie{0,
                                              "This file still has the old player classement.\r\rDo you want "
                                              "to update to the new classement (1,2,3..12)?"};
inline constexpr TStringEntry BadmintonFrance{0,
                                              "This file still has the old player classement.\r\rDo you want "
                                              "to update to the new classement (N1/N2 etc)?"};
inline constexpr TStringEntry BadmintonSwiss{0,
                                             "This file still has the old player classement.\r\rDo you want "
                                             "to update to the new classement (Top/A/B/C/D/NL)?"};
}  // namespace str::fixup

namespace {
QStringList DefaultLevelNames() {
  QStringList names;
  for (QString line : Program().OrganizationLevels.split(QLatin1Char('\r'))) {
    line.remove(QLatin1Char('\n'));
    names << line;
  }
  // The text ends with a carriage return: no level after the last one.
  if (!names.isEmpty() && names.last().isEmpty())
    names.removeLast();
  return names;
}

// No hook installed counts as No, and the question comes again at the next opening.
bool Ask(TTournament& tournament, const TStringEntry& question) {
  return tournament.OnConfirm && tournament.OnConfirm(LoadStr(question));
}

bool HasTypeOneLevel(const TTournament& tournament, const QString& name) {
  for (TPlayerLevel* level : tournament.PlayerLevels())
    if (level->LevelType() == 1 && level->Name == name)
      return true;
  return false;
}

void DeleteEveryLevel(TTournament& tournament) {
  while (tournament.PlayerLevels().Count() > 0)
    tournament.PlayerLevels()[0]->Delete();
}

void AddDefaultLevels(TTournament& tournament) {
  for (const QString& name : DefaultLevelNames()) {
    TPlayerLevel* level = tournament.PlayerLevels().Add();
    level->Name = name;
    level->Save();
  }
}

void ReplaceLevelList(TTournament& tournament) {
  DeleteEveryLevel(tournament);
  AddDefaultLevels(tournament);
}

int32_t LevelCount(const TTournament& tournament) {
  return tournament.PlayerLevels().Count();
}

void CheckLTA(TTournament& tournament) {
  if (LevelCount(tournament) != 34)
    ReplaceLevelList(tournament);
}

void CheckSBN(TTournament& tournament) {
  if ((LevelCount(tournament) < 9 || !HasTypeOneLevel(tournament, QStringLiteral("1"))) &&
      Ask(tournament, str::fixup::SBN))
    ReplaceLevelList(tournament);
}

void CheckBadmintonEngland(TTournament& tournament) {
  if (LevelCount(tournament) > 10)
    return;
  // The levels there are keep their ids and take the new names in place.
  for (int32_t position = 0; position <= 10; ++position) {
    TPlayerLevel* level = nullptr;
    if (position < LevelCount(tournament)) {
      level = tournament.PlayerLevels()[position];
    } else {
      level = tournament.PlayerLevels().Add();
      // A list with gaps in its ids would give the new level the id of one it keeps: two levels
      // under one id cannot be told apart, so it takes the next free one instead.
      if (tournament.PlayerLevels().ItemByLevelTypeID(1, level->ID()) != level) {
        int32_t highest = 0;
        for (TPlayerLevel* other : tournament.PlayerLevels())
          if (other != level)
            highest = std::max(highest, other->ID());
        level->SetID(highest + 1);
      }
    }
    level->Name = QString(QChar(u'A' + position));
    level->Save();
  }
}

void CheckSVTF(TTournament& tournament) {
  if (LevelCount(tournament) != 0)
    return;
  for (int32_t i = 1; i <= 7; ++i) {
    TPlayerLevel* level = tournament.PlayerLevels().Add();
    level->Name = QString::number(i);
    level->Save();
  }
}

void CheckTennisFinland(TTournament& tournament) {
  if ((LevelCount(tournament) < 13 || !HasTypeOneLevel(tournament, QStringLiteral("E2"))) &&
      Ask(tournament, str::fixup::TennisFinland))
    // The old layout's change of the id column is not needed: the program numbers levels itself.
    ReplaceLevelList(tournament);
}

void CheckBadmintonAustria(TTournament& tournament) {
  if ((LevelCount(tournament) < 6 || !HasTypeOneLevel(tournament, QStringLiteral("TOP"))) &&
      Ask(tournament, str::fixup::BadmintonAustria))
    ReplaceLevelList(tournament);
}

void CheckBadmintonBelgie(TTournament& tournament) {
  if ((LevelCount(tournament) < 12 || !HasTypeOneLevel(tournament, QStringLiteral("12"))) &&
      Ask(tournament, str::fixup::BadmintonBelgie))
    ReplaceLevelList(tournament);
}

void CheckBadmintonFrance(TTournament& tournament) {
  const bool current = LevelCount(tournament) <= 15 && HasTypeOneLevel(tournament, QStringLiteral("P12")) &&
                       (LevelCount(tournament) == 0 || tournament.PlayerLevels()[0]->ID() <= 10);
  if (!current && Ask(tournament, str::fixup::BadmintonFrance))
    ReplaceLevelList(tournament);
}

void CheckBadmintonSwiss(TDM& dm, TTournament& tournament) {
  const TPlayerLevel* first = LevelCount(tournament) > 0 ? tournament.PlayerLevels()[0] : nullptr;
  const bool namedTop = first && first->Name.compare(QLatin1String("Top"), Qt::CaseInsensitive) == 0;
  if (LevelCount(tournament) == 6 && namedTop && first->ID() != 6)
    return;
  if (!Ask(tournament, str::fixup::BadmintonSwiss))
    return;
  // The old numbering began at 6: events keep their level by moving down with it.
  const bool oldNumbering = namedTop && first->ID() == 6;
  ReplaceLevelList(tournament);
  if (oldNumbering)
    Exec(dm, "UPDATE [event] SET [level] = [level] - ? WHERE [level] > ?", {5, 5});
}

void CheckKNLTB2019Padel(TTournament& tournament) {
  const TPlayerLevel* one = tournament.PlayerLevels().FindName(3, QStringLiteral("1"));
  // The old layout's key on the id alone is not ours: one id per level type is allowed already.
  if (one && one->ID() == 1)
    return;
  DeleteEveryLevel(tournament);
  auto add = [&](int32_t id, int32_t levelType, const QString& name) {
    tournament.PlayerLevels().AddLevel(id, levelType, name)->Save();
  };
  const QStringList names = DefaultLevelNames();
  for (qsizetype i = 0; i < names.size(); ++i)
    add(int32_t(i + 1), 1, names[i]);
  for (const auto& [id, name] : {std::pair{101, "G1"}, std::pair{102, "G2"}, std::pair{111, "O1"},
                                 std::pair{112, "O2"}, std::pair{121, "R1"}, std::pair{122, "R2"}})
    add(id, 2, QLatin1String(name));
  for (qsizetype i = 0; i < names.size(); ++i)
    add(int32_t(i + 1), 3, names[i]);
}
}  // namespace

void RunFederationFixUp(TDM& dm, TTournament& tournament) {
  try {
    switch (tournament.Organization()) {
      case 3:
        CheckSBN(tournament);
        break;
      case 14:
        CheckBadmintonBelgie(tournament);
        break;
      case 17:
        CheckLTA(tournament);
        break;
      case 30:
        CheckBadmintonAustria(tournament);
        break;
      case 42:
        CheckBadmintonEngland(tournament);
        break;
      case 64:
        CheckTennisFinland(tournament);
        break;
      case 65:
        CheckBadmintonFrance(tournament);
        break;
      case 97:
        CheckBadmintonSwiss(dm, tournament);
        break;
      case 99:
        CheckSVTF(tournament);
        break;
      case 104:
        CheckKNLTB2019Padel(tournament);
        break;
      default:
        break;
    }
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

bool NeedsKNLTBCleanUp(const TTournament& tournament) {
  if (tournament.Organization() != 104)
    return false;
  for (TTournamentFile* file : tournament.TournamentFiles())
    if (file->FileType == 1)
      return true;
  return false;
}

void KNLTBCleanUp(TDM& dm, TTournament& tournament) {
  TTournamentFiles& files = tournament.TournamentFiles();
  for (int32_t i = files.Count() - 1; i >= 0; --i)
    if (files[i]->FileType == 1)
      files[i]->Delete();
  for (TEvent* event : tournament.Events())
    if (event->TournamentID > 0 || !event->ForeignID.isEmpty()) {
      event->TournamentID = 0;
      event->ForeignID.clear();
      event->Grading = 0;
      event->Save();
    }
  for (const char* name :
       {"KNLTBCertificatePassword", "KNLTBDownload", "KNLTBVerenigingsNummer", "TournamentNr2",
        "KNLTBCertificatePassword2", "KNLTBDownload2", "KNLTBVerenigingsNummer2"})
    dm.Settings().DeleteSetting(QLatin1String(name));
}
