// The rows of a draw's slots, written straight into the match table when a draw is made,
// resized or given a consolation part, and the draw's outgoing links.
#include "foundation/clock.h"
#include "foundation/sysarchive.h"
#include "model/draws/drawgenerator.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/recordwriter.h"
#include "storage/savepoint.h"
#include "storage/schema.h"
#include "storage/sqlvalues.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QDateTime>

namespace {

TDateTime NowUTC(const TDraw* draw) {
  const TTournament* tournament = draw->Tournament();
  const TDateTime now =
      tournament ? tournament->Context().Clock().Now() : FromQDateTime(QDateTime::currentDateTime());
  return FromQDateTime(ToQDateTime(now).toUTC());
}

QStringList ReadDrawTemplate(const QString& member) {
  QStringList lines;
  LoadStringsFromSysArchive(lines, member);
  return lines;
}

void BindRecord(SQLite::Statement& s, const TDraw* draw, const TDBMatch* record) {
  s.bind("@draw", draw->ID());
  s.bind("@event", IdOf(draw->Event()));
  BindValue(s, QStringLiteral("@code"), record->Code);
  s.bind("@van1", record->Source1);
  s.bind("@van2", record->Source2);
  s.bind("@planning", record->Planning);
  s.bind("@wn", record->WinnerTo);
  s.bind("@vn", record->LoserTo);
}

// The row of (draw, planning): its id and slot references, found through the match index.
struct TSlotRow {
  int32_t Id = 0;
  int32_t Van1 = 0, Van2 = 0, Wn = 0, Vn = 0;
};
bool FindSlotRow(TDM& dm, int32_t drawId, int32_t planning, TSlotRow& row) {
  SQLite::Statement q(
      dm.Connection(),
      "SELECT id, van1, van2, wn, vn FROM playermatch WHERE draw = @draw AND planning = @planning "
      "ORDER BY id LIMIT 1");
  q.bind("@draw", drawId);
  q.bind("@planning", planning);
  if (!q.executeStep())
    return false;
  row.Id = q.getColumn(0).getInt();
  row.Van1 = q.getColumn(1).getInt();
  row.Van2 = q.getColumn(2).getInt();
  row.Wn = q.getColumn(3).getInt();
  row.Vn = q.getColumn(4).getInt();
  return true;
}

// Appends the slot's row with its draw information and the time it was made.
void AppendSlotRow(TDM& dm, const TDraw* draw, const TDBMatch* record, TDateTime lastUpdated) {
  TRecordWriter w(dm, SchemaTable(QStringLiteral("playermatch")), 0);
  w.SetFieldInteger("planning", record->Planning);
  w.SetFieldReference("draw", draw->ID());
  w.SetFieldReference("event", IdOf(draw->Event()));
  w.SetFieldString("code", record->Code);
  w.SetFieldInteger("van1", record->Source1);
  w.SetFieldInteger("van2", record->Source2);
  w.SetFieldInteger("wn", record->WinnerTo);
  w.SetFieldInteger("vn", record->LoserTo);
  w.SetFieldDateTime("lastupdated", lastUpdated);
  w.Post();
}

void ReportProgress(TDM& dm, int32_t index, int32_t count) {
  if (dm.OnProgressUpdate)
    dm.OnProgressUpdate(&dm, index, count - 1);
}
}  // namespace

void TDM::CreateDraw(TDraw* draw) {
  draw->NeedInit = true;
  TDrawGenerator generator;
  generator.MakeForDrawType(draw->DrawType, draw->DrawSize, draw->PlayOffSize, draw->DrawEndSize,
                            draw->DrawRounds, ReadDrawTemplate);
  const TDateTime lastUpdated = NowUTC(draw);
  InSavepoint(*this, "createdraw", [&] {
    SQLite::Statement insert(
        Connection(),
        "INSERT INTO playermatch (draw, event, code, van1, van2, planning, wn, vn, scoringformat, "
        "lastupdated) "
        "VALUES (@draw,@event,@code,@van1,@van2,@planning, @wn, @vn, @scoringformat, @lastupdated);");
    for (int32_t i = 0; i < generator.DBMatches.Count(); ++i) {
      insert.reset();
      BindRecord(insert, draw, generator.DBMatches.Items(i));
      insert.bind("@scoringformat", draw->Event() ? draw->Event()->ScoringFormat : 0);
      insert.bind("@lastupdated", double(lastUpdated));
      insert.exec();
    }
  });
}

void TDM::AddConsolation(TDraw* draw) {
  draw->NeedInit = true;
  TDrawGenerator generator;
  generator.MakeForConsolationType(draw->Consolation, draw->DrawSize, draw->GetLastFeedInRound(),
                                   draw->ConsolationSize);
  const TDBMatches& records = generator.DBMatches;
  const TDateTime lastUpdated = NowUTC(draw);
  InSavepoint(*this, "addconsolation", [&] {
    SQLite::Statement insert(
        Connection(),
        "INSERT INTO playermatch (draw, event, code, van1, van2, planning, wn, vn, lastupdated) "
        "VALUES (@draw,@event,@code,@van1,@van2,@planning, @wn, @vn, @lastupdated);");
    for (int32_t i = 0; i < records.Count(); ++i) {
      insert.reset();
      BindRecord(insert, draw, records.Items(i));
      insert.bind("@lastupdated", double(lastUpdated));
      insert.exec();
    }
  });
  // The main part's slots send their losers into the consolation part.
  InSavepoint(*this, "addconsolationlosers", [&] {
    SQLite::Statement update(Connection(),
                             "UPDATE playermatch SET vn=@vn WHERE draw=@draw and planning=@planning;");
    for (int32_t i = 0; i < records.Count(); ++i) {
      const TDBMatch* record = records.Items(i);
      if (record->Source1 >= 100000)
        continue;
      for (int32_t source : {record->Source1, record->Source2}) {
        update.reset();
        update.bind("@vn", record->Planning);
        update.bind("@draw", draw->ID());
        update.bind("@planning", source);
        update.exec();
      }
    }
  });
}

void TDM::AddConsolationPlayoff(TDraw* draw) {
  draw->NeedInit = true;
  TDrawGenerator generator;
  generator.MakeConsolationPlayOff();
  const TDBMatches& records = generator.DBMatches;
  const TDateTime lastUpdated = NowUTC(draw);
  InSavepoint(*this, "addconsolationplayoff", [&] {
    for (int32_t i = 0; i < records.Count(); ++i) {
      ReportProgress(*this, i, records.Count());
      const TDBMatch* record = records.Items(i);
      TSlotRow row;
      if (FindSlotRow(*this, draw->ID(), record->Planning, row)) {
        TRecordWriter w(*this, SchemaTable(QStringLiteral("playermatch")), row.Id, {"vn"});
        w.SetFieldInteger("vn", record->LoserTo);
        w.Post();
      } else {
        AppendSlotRow(*this, draw, record, lastUpdated);
      }
    }
  });
}

void TDM::ResizeDraw(TDraw* draw) {
  draw->NeedInit = true;
  TDrawGenerator generator;
  switch (draw->DrawType) {
    case 1:
      generator.MakeProgressive(draw->DrawSize, 1, draw->PlayOffSize, 0);
      break;
    case 6:
      generator.MakeProgressive(draw->DrawSize, draw->DrawEndSize, draw->PlayOffSize, 0);
      break;
    case 2:
    case 4:
      generator.MakeRoundRobin(draw->DrawSize, 1);
      break;
    case 17:
      generator.MakeSwissLadder(draw->DrawSize, draw->DrawRounds);
      break;
    default:
      break;
  }
  const TDBMatches& records = generator.DBMatches;
  InSavepoint(*this, "resizedraw", [&] {
    // Main-part slots the new size no longer has go through the model, which frees them.
    std::vector<int32_t> gone;
    {
      SQLite::Statement q(Connection(), "SELECT planning FROM playermatch WHERE draw = @draw ORDER BY id");
      q.bind("@draw", draw->ID());
      while (q.executeStep()) {
        const int32_t planning = q.getColumn(0).getInt();
        if (planning <= 100000 && !records.ItemByPlanning(planning))
          gone.push_back(planning);
      }
    }
    for (int32_t planning : gone)
      if (TMatch* match = draw->MatchByPlanning(planning))
        match->Delete();
    if (records.Count() == 0)
      return;
    const TTableDef& table = SchemaTable(QStringLiteral("playermatch"));
    for (int32_t i = 0; i < records.Count(); ++i) {
      ReportProgress(*this, i, records.Count());
      const TDBMatch* record = records.Items(i);
      TSlotRow row;
      const bool found = FindSlotRow(*this, draw->ID(), record->Planning, row);
      TRecordWriter w(*this, table, found ? row.Id : 0);
      w.SetFieldReference("draw", draw->ID());
      w.SetFieldReference("event", IdOf(draw->Event()));
      w.SetFieldString("code", record->Code);
      w.SetFieldInteger("planning", record->Planning);
      // References into the consolation part (above 100000) stay as they are.
      if (draw->DrawType != 17) {
        if (row.Van1 < 100000)
          w.SetFieldInteger("van1", record->Source1);
        if (row.Van2 < 100000)
          w.SetFieldInteger("van2", record->Source2);
      }
      if (row.Wn < 100000)
        w.SetFieldInteger("wn", record->WinnerTo);
      if (row.Vn < 100000)
        w.SetFieldInteger("vn", record->LoserTo);
      w.Post();
    }
  });
}

void TDM::ResizeRoundRobin(TDraw* draw, int32_t newSize) {
  draw->NeedInit = true;
  TDrawGenerator generator;
  if (draw->DrawType == 2 || draw->DrawType == 4)
    generator.MakeRoundRobin(newSize, 1);
  const TDBMatches& records = generator.DBMatches;
  const TDateTime lastUpdated = NowUTC(draw);
  InSavepoint(*this, "resizeroundrobin", [&] {
    for (int32_t i = 0; i < records.Count(); ++i) {
      ReportProgress(*this, i, records.Count());
      TSlotRow row;
      if (!FindSlotRow(*this, draw->ID(), records.Items(i)->Planning, row))
        AppendSlotRow(*this, draw, records.Items(i), lastUpdated);
    }
  });
}

void TDM::AddLinks(TDraw* draw) {
  TTournament* tournament = draw->Tournament();
  if (!tournament)
    return;
  auto addLink = [&](int32_t place, int32_t sourceRanking) {
    TLink* link = tournament->Links().Add();
    link->SetSourceDraw(draw);
    link->SourceRanking = sourceRanking;
    link->InternalSourceRanking = place;
    link->GenerateName();
    link->Save();
  };
  switch (draw->DrawType) {
    case 2:
    case 3:
    case 4:
    case 8:
    case 9:
      // Links the draw already has count against the first places.
      for (int32_t place = 1; place <= draw->DrawSize; ++place)
        if (draw->Links().Count() < place)
          addLink(place, place);
      break;
    case 6: {
      // Qualifiers of one organization get their places later: their links carry none yet.
      const bool unplaced = tournament->Organization() == 31;
      for (int32_t place = 1; place <= draw->DrawEndSize; ++place) {
        addLink(place, unplaced ? 0 : place);
        addLink(-place, unplaced ? 0 : -place);
      }
      break;
    }
    case 1:
    case 5:
    case 7:
    case 11:
      addLink(1, 1);
      break;
    default:
      break;
  }
}
