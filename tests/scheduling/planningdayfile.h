#pragma once

#include "foundation/datetime.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/settingnames.h"
#include "storage/settings.h"
#include "storage/tournamentdaytables.h"
#include "tests/scheduling/openedfile.h"
#include "tests/support/files/tournamentfile.h"

#include <QString>

// Writes a generated tournament file with one day of `slotCount` hourly slotCount from 09:00 and two
// courts, "1" and "2", of "Park", as the tournament properties store them.
inline void WritePlanningDayFile(const QString& fileName, TDateTime date, int32_t slotCount) {
  WriteOpenedLargeTournamentFile(fileName, 160);
  TOpenedFile file(fileName);
  TTournament& t = file.Tournament;
  file.DM.Settings().SetSettingInteger(setting::NrTimes.Text(), slotCount);
  t.TournamentDays().SetNrOfTimesPerDay(slotCount);
  TLocation* park = t.Locations().Add();
  park->Name = QStringLiteral("Park");
  park->Save();
  for (const char* name : {"1", "2"}) {
    TCourt* court = t.Courts().Add();
    court->Name = QString::fromLatin1(name);
    court->SetLocation(park);
    court->Save();
  }
  TTournamentDay* day = t.TournamentDays().Add();
  day->Date = date;
  for (int32_t i = 0; i < slotCount; ++i)
    day->TournamentTimes()[i]->Time = EncodeTime(9 + i, 0, 0, 0);
  day->Save();
  SaveTournamentTimes(file.DM, t);
}
