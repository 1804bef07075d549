#pragma once

#include "model/kernel/alltournamentkinds.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"
#include "storagefixture.h"

#include <SQLiteCpp/Database.h>
#include "storage/sectionrows.h"

#include <QStringList>
#include <algorithm>

// A data module with a tournament whose draws are made as the draw makers make them. Events
// and entries are stored and read by small stand-ins of their own tables here, as only their
// ids matter to draws and matches.
class DrawStorageTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    Connect(*FDM);
  }

  void Connect(TDM& dm) {
    // Durability is not under test: every single-record save would wait for the disk.
    dm.Connection().exec("PRAGMA synchronous = OFF");
    dm.ConnectDB(FTournament);
    dm.InstallTransactionHooks(FTournament);
    dm.OpenSections[TOpenSection::Event] = [](TDM& d, TTournament& t) {
      TSectionRows rows(d, QStringLiteral("select * from event"));
      while (rows.Next()) {
        TEvent* event = t.Events().Add();
        event->SetID(rows.Integer("id"));
        event->Name = rows.Text("name");
        event->ScoringFormat = rows.Integer("scoringformat");
      }
    };
    dm.OpenSections[TOpenSection::Entry] = [](TDM& d, TTournament& t) {
      TSectionRows rows(d, QStringLiteral("select * from entry"));
      while (rows.Next()) {
        TEntry* entry = t.Entries().Add();
        entry->SetID(rows.Integer("id"));
        entry->SetEvent(t.Events().ItemByID(rows.Integer("event")));
      }
    };
  }

  TEvent* Event(const char* name, int32_t scoringFormat = 0) {
    TEvent* event = FTournament.Events().Add();
    event->Name = QLatin1String(name);
    event->ScoringFormat = scoringFormat;
    TRecordWriter w(*FDM, SchemaTable(QStringLiteral("event")), 0);
    w.SetFieldString("name", event->Name);
    w.SetFieldInteger("scoringformat", scoringFormat);
    event->SetID(w.Post());
    return event;
  }

  TEntry* Entry(TEvent* event) {
    TEntry* entry = FTournament.Entries().Add();
    entry->SetEvent(event);
    TRecordWriter w(*FDM, SchemaTable(QStringLiteral("entry")), 0);
    w.SetFieldReference("event", event->ID());
    entry->SetID(w.Post());
    return entry;
  }

  struct TDrawShape {
    int32_t DrawType = 1;
    int32_t Size = 8;
    int32_t PlayOff = 0;
    int32_t Consolation = 0;
    int32_t ConsolationPlayOff = 0;
    int32_t EndSize = 0;
    int32_t Rounds = 0;
    int32_t ConsolationSize = 0;
  };

  // Made as the draw makers make a draw: added, saved, rows written, links made, read back.
  TDraw* MakeDraw(TEvent* event, const TDrawShape& shape, const char* name = "Main") {
    TDraw* draw = FTournament.Draws().Add();
    draw->Name = QLatin1String(name);
    draw->DrawType = shape.DrawType;
    draw->DrawSize = shape.Size;
    draw->PlayOffSize = shape.PlayOff;
    draw->Consolation = shape.Consolation;
    draw->ConsolationPlayOffSize = shape.ConsolationPlayOff;
    draw->DrawEndSize = shape.EndSize;
    draw->DrawRounds = shape.Rounds;
    draw->ConsolationSize = shape.ConsolationSize;
    draw->SetEvent(event);
    draw->Save();
    FDM->CreateDraw(draw);
    if (draw->Consolation != 0) {
      FDM->AddConsolation(draw);
      if (draw->ConsolationPlayOffSize > 0)
        FDM->AddConsolationPlayoff(draw);
    }
    FDM->AddLinks(draw);
    FDM->LoadDraw(FTournament, draw);
    return draw;
  }

  // Closes the file, empties the model and opens it again as the program does.
  int32_t Reopen() {
    FDM->Close();
    FDM = std::make_unique<TDM>(&FSecrets);
    FDM->Open(FFileName);
    Connect(*FDM);
    FDM->OnMessage = [this](const QString& message) { FMessages << message; };
    return FDM->LoadTournament(FTournament);
  }

  int64_t Count(const char* sql) { return FDM->Connection().execAndGet(sql).getInt64(); }
  int64_t Count(const QString& sql) { return Count(sql.toUtf8().constData()); }

  TTournament FTournament;
  QStringList FMessages;
};
