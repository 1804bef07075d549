#include "storage/entrytables.h"

#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/onlineentry.h"
#include "model/kernel/tournament.h"
#include "model/money/withdrawal.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <cstring>

namespace {
using K = TFieldKind;
using TNames = std::vector<const char*>;

const std::vector<TFieldMap<TEntry>>& EntryFields() {
  static const std::vector<TFieldMap<TEntry>> fields = {
      {"player1", K::Reference, [](const TEntry& e) { return QVariant(IdOf(e.Player1())); }},
      {"player2", K::Reference, [](const TEntry& e) { return QVariant(IdOf(e.Player2())); }},
      {"event", K::Reference, [](const TEntry& e) { return QVariant(IdOf(e.Event())); }},
      // The lists an entry is on follow from its stage entries; the column keeps 1.
      {"entrylist", K::Integer, [](const TEntry&) { return QVariant(1); }},
      {"partnerwanted", K::Boolean, [](const TEntry& e) { return QVariant(e.PartnerWanted); }},
      {"entrytype", K::Integer, [](const TEntry& e) { return QVariant(e.EntryType); }},
      {"onlinepartner", K::String, [](const TEntry& e) { return QVariant(e.OnlinePartner); }},
      {"withdrawdate", K::DateTime, [](const TEntry& e) { return QVariant(e.WithdrawDate); }},
      {"withdrawreason", K::String, [](const TEntry& e) { return QVariant(e.WithdrawReason); }},
      {"signedin", K::Integer, [](const TEntry& e) { return QVariant(e.SignedIn); }},
      {"signedinconsolation", K::Integer, [](const TEntry& e) { return QVariant(e.SignedInConsolation); }},
      {"accepttb", K::Integer, [](const TEntry& e) { return QVariant(e.AcceptTieBreak); }},
      {"seedtb", K::Integer, [](const TEntry& e) { return QVariant(e.SeedTieBreak); }},
      {"qseedtb", K::Integer, [](const TEntry& e) { return QVariant(e.QSeedTieBreak); }},
      {"cseedtb", K::Integer, [](const TEntry& e) { return QVariant(e.CSeedTieBreak); }},
      {"lltb", K::Integer, [](const TEntry& e) { return QVariant(e.LuckyLoserTieBreak); }},
      {"entered", K::Boolean, [](const TEntry& e) { return QVariant(e.Entered); }},
      {"accepttype", K::Integer, [](const TEntry& e) { return QVariant(e.AcceptType); }},
      {"acceptposition", K::Integer, [](const TEntry& e) { return QVariant(e.AcceptPosition); }},
      {"qororder", K::Integer, [](const TEntry& e) { return QVariant(e.QOROrder); }},
      {"protectedranking", K::Boolean, [](const TEntry& e) { return QVariant(e.ProtectedRanking1); }},
      {"protectedranking2", K::Boolean, [](const TEntry& e) { return QVariant(e.ProtectedRanking2); }},
      {"protectedrankingD", K::Boolean, [](const TEntry& e) { return QVariant(e.ProtectedRanking1D); }},
      {"protectedranking2D", K::Boolean, [](const TEntry& e) { return QVariant(e.ProtectedRanking2D); }},
      {"chip", K::Integer, [](const TEntry& e) { return QVariant(e.Chip); }},
      {"qchip", K::Integer, [](const TEntry& e) { return QVariant(e.QChip); }},
      {"playup", K::Boolean, [](const TEntry& e) { return QVariant(e.PlayUp); }},
      {"recentform", K::Integer, [](const TEntry& e) { return QVariant(e.RecentForm); }},
      {"validationstatus", K::Integer, [](const TEntry& e) { return QVariant(e.ValidationStatus); }},
      {"validationmessage", K::String, [](const TEntry& e) { return QVariant(e.ValidationMessage); }},
  };
  return fields;
}

const std::vector<TFieldMap<TStageEntry>>& StageEntryFields() {
  static const std::vector<TFieldMap<TStageEntry>> fields = {
      {"entry", K::Reference, [](const TStageEntry& s) { return QVariant(IdOf(s.Entry())); }},
      {"stage", K::Reference, [](const TStageEntry& s) { return QVariant(IdOf(s.Stage())); }},
      {"seed1", K::Integer, [](const TStageEntry& s) { return QVariant(s.Seed1); }},
      {"seed2", K::Integer, [](const TStageEntry& s) { return QVariant(s.Seed2); }},
      {"status", K::Integer, [](const TStageEntry& s) { return QVariant(s.Status); }},
      {"chip", K::Integer, [](const TStageEntry& s) { return QVariant(s.Chip); }},
      {"seedtb", K::Integer, [](const TStageEntry& s) { return QVariant(s.SeedTB); }},
  };
  return fields;
}

bool Contains(const TNames& names, const char* name) {
  return std::any_of(names.begin(), names.end(), [name](const char* n) { return std::strcmp(n, name) == 0; });
}
}  // namespace

const TNames& EntrySaveColumns() {
  static const TNames names = [] {
    TNames all;
    for (const auto& field : EntryFields())
      if (std::strcmp(field.Name, "entrytype") != 0)
        all.push_back(field.Name);
    return all;
  }();
  return names;
}

TNames EntryListColumns(TEntryListType listType) {
  switch (listType) {
    case eltComplete:
    // The federation import list has no set of its own: it writes the complete one.
    case eltQORImport:
      return {"event",
              "player1",
              "player2",
              "entrylist",
              "partnerwanted",
              "entrytype",
              "onlinepartner",
              "withdrawdate",
              "withdrawreason",
              "signedin",
              "signedinconsolation",
              "accepttb",
              "seedtb",
              "qseedtb",
              "cseedtb",
              "lltb",
              "entered",
              "accepttype",
              "acceptposition",
              "qororder",
              "protectedranking",
              "protectedranking2",
              "protectedrankingD",
              "protectedranking2D",
              "chip",
              "qchip",
              "playup",
              "recentform"};
    case eltImport:
      return {"event", "player1", "player2", "entrytype", "entrylist", "accepttype", "acceptposition"};
    case eltAcceptance:
      return {"entrylist", "accepttype", "acceptposition"};
    case eltStatusListType:
      return {"entrylist"};
    case eltSignIn:
      return {"signedin", "signedinconsolation"};
    case eltEvent:
      return {"event"};
  }
  return {};
}

TNames EntryListColumns(uint32_t listTypes) {
  TNames names;
  for (int32_t type = eltComplete; type <= eltEvent; ++type) {
    if (!(listTypes & (1u << type)))
      continue;
    for (const char* name : EntryListColumns(static_cast<TEntryListType>(type)))
      if (!Contains(names, name))
        names.push_back(name);
  }
  return names;
}

const TNames& StageEntryBulkColumns() {
  static const TNames names = {"entry", "stage", "seed1", "seed2", "status", "seedtb", "chip"};
  return names;
}

// ---- single records ----------------------------------------------------------------------------

void SaveEntry(TDM& dm, TEntry* entry) {
  TRecordWriter writer(dm, Table("entry"), entry->ID(), EntrySaveColumns());
  WriteFields(writer, EntryFields(), EntrySaveColumns(), *entry);
  entry->SetID(writer.Post());
}

void DeleteEntry(TDM& dm, TEntry* entry) {
  DeleteRecord(dm, Table("entry"), entry->ID());
}

void SaveStageEntry(TDM& dm, TStageEntry* item) {
  static const TNames columns = {"entry", "stage", "seed1", "seed2", "status", "chip", "seedtb"};
  TRecordWriter writer(dm, Table("stageentry"), item->ID(), columns);
  WriteFields(writer, StageEntryFields(), columns, *item);
  item->SetID(writer.Post());
}

void DeleteStageEntry(TDM& dm, TStageEntry* item) {
  DeleteRecord(dm, Table("stageentry"), item->ID());
}

void SaveOnlineEntry(TDM& dm, TOnlineEntry* item) {
  TRecordWriter w(dm, Table("onlineentry"), item->ID());
  w.SetFieldReference("player", IdOf(item->Player()));
  w.SetFieldReference("event", IdOf(item->Event()));
  w.SetFieldString("partner", item->Partner);
  w.SetFieldString("partnermemberid", item->PartnerMemberID);
  item->SetID(w.Post());
}

void DeleteOnlineEntry(TDM& dm, TOnlineEntry* item) {
  DeleteRecord(dm, Table("onlineentry"), item->ID());
}

void SaveWithdrawal(TDM& dm, TWithDrawal* item) {
  TRecordWriter w(dm, Table("withdrawal"), item->ID());
  w.SetFieldReference("player", IdOf(item->Player()));
  w.SetFieldReference("event", IdOf(item->Event()));
  w.SetFieldDateTime("withdrawdate", item->Date);
  w.SetFieldString("round", item->Round);
  w.SetFieldInteger("withdrawtype", item->WithdrawalType);
  w.SetFieldString("reason", item->Reason);
  w.SetFieldString("nexttournament", item->NextTournamentKey);
  w.SetFieldBoolean("medicalcertificate", item->MedicalCertificate);
  w.SetFieldBoolean("followup", item->FollowUp);
  item->SetID(w.Post());
}

void DeleteWithdrawal(TDM& dm, TWithDrawal* item) {
  DeleteRecord(dm, Table("withdrawal"), item->ID());
}

// ---- bulk writers ------------------------------------------------------------------------------

void BatchSaveEntries(TDM& dm, TKorvelTransaction& transaction) {
  const TNames columns = EntryListColumns(transaction.EntryListTypes());
  TBulkStatement<TEntry> insert, update;
  for (TEntry* entry : transaction.EntryListSave) {
    if (!entry->Event())
      continue;
    if (entry->ID() <= 0) {
      if (!insert.Prepared())
        insert.Prepare(dm.BulkCommit(), "entry", EntryFields(), columns, false);
      insert.Execute(*entry, 0);
      entry->SetID(static_cast<int32_t>(dm.Connection().getLastInsertRowid()));
      continue;
    }
    if (!update.Prepared())
      update.Prepare(dm.BulkCommit(), "entry", EntryFields(), columns, true);
    update.Execute(*entry, entry->ID());
  }
}

void BatchSaveStageEntries(TDM& dm, TKorvelTransaction& transaction) {
  TBulkStatement<TStageEntry> insert, update;
  for (TStageEntry* item : transaction.StageEntryListSave) {
    if (item->ID() <= 0) {
      if (!insert.Prepared())
        insert.Prepare(dm.BulkCommit(), "stageentry", StageEntryFields(), StageEntryBulkColumns(), false);
      insert.Execute(*item, 0);
      item->SetID(static_cast<int32_t>(dm.Connection().getLastInsertRowid()));
    } else {
      if (!update.Prepared())
        update.Prepare(dm.BulkCommit(), "stageentry", StageEntryFields(), StageEntryBulkColumns(), true);
      update.Execute(*item, item->ID());
    }
  }
}

// ---- loading -----------------------------------------------------------------------------------

void LoadEntries(TDM& dm, TTournament& tournament) {
  const TTableRows rows(dm, "SELECT * FROM [entry] ORDER BY [id]");
  for (int32_t r : rows.Rows()) {
    TEntry* entry = tournament.Entries().Add();
    const int32_t id = rows.Int(r, "id");
    entry->SetEvent(ById(tournament.Events(), rows.Int(r, "event")));
    const int32_t player1 = rows.Int(r, "player1");
    // Persons and teams share the player table's ids: a team event's entry names its team.
    TPlayer* first = ById(tournament.Players(), player1);
    if (!first)
      first = ById(tournament.Teams(), player1);
    if (!first) {
      entry->SetID(id);
      entry->Delete();
      continue;
    }
    // The id comes after the players: an exchange of the partners for display saves only
    // entries that have an id, and the opening must leave every row as stored.
    entry->SetPlayer1(first);
    const int32_t player2 = rows.Int(r, "player2");
    if (player2 != player1)
      entry->SetPlayer2(ById(tournament.Players(), player2));
    entry->SetID(id);
    entry->PartnerWanted = rows.Bool(r, "partnerwanted");
    entry->EntryType = rows.Int(r, "entrytype");
    entry->OnlinePartner = rows.Str(r, "onlinepartner");
    entry->WithdrawDate = rows.Date(r, "withdrawdate");
    entry->WithdrawReason = rows.Str(r, "withdrawreason");
    entry->AcceptTieBreak = rows.Int(r, "accepttb");
    entry->SeedTieBreak = rows.Int(r, "seedtb");
    entry->QSeedTieBreak = rows.Int(r, "qseedtb");
    entry->CSeedTieBreak = rows.Int(r, "cseedtb");
    entry->LuckyLoserTieBreak = rows.Int(r, "lltb");
    entry->SignedIn = rows.Int(r, "signedin");
    entry->SignedInConsolation = rows.Int(r, "signedinconsolation");
    entry->Entered = rows.Bool(r, "entered");
    entry->AcceptType = rows.Int(r, "accepttype");
    entry->AcceptPosition = rows.Int(r, "acceptposition");
    entry->QOROrder = rows.Int(r, "qororder");
    entry->ProtectedRanking1 = rows.Bool(r, "protectedranking");
    entry->ProtectedRanking2 = rows.Bool(r, "protectedranking2");
    entry->ProtectedRanking1D = rows.Bool(r, "protectedrankingD");
    entry->ProtectedRanking2D = rows.Bool(r, "protectedranking2D");
    entry->Chip = rows.Int(r, "chip");
    entry->QChip = rows.Int(r, "qchip");
    entry->PlayUp = rows.Bool(r, "playup");
    entry->RecentForm = rows.Int(r, "recentform");
    entry->ValidationStatus = rows.Int(r, "validationstatus");
    entry->ValidationMessage = rows.Str(r, "validationmessage");
  }
}

void LoadStageEntries(TDM& dm, TTournament& tournament) {
  const TTableRows rows(dm, "SELECT * FROM [stageentry] ORDER BY [id]");
  for (int32_t r : rows.Rows()) {
    TStageEntry* item = tournament.StageEntries().Add();
    item->SetID(rows.Int(r, "id"));
    item->SetEntry(ById(tournament.Entries(), rows.Int(r, "entry")));
    item->SetStage(ById(tournament.Stages(), rows.Int(r, "stage")));
    item->Seed1 = rows.Int(r, "seed1");
    item->Seed2 = rows.Int(r, "seed2");
    item->Status = rows.Int(r, "status");
    item->Chip = rows.Int(r, "chip");
    item->SeedTB = rows.Int(r, "seedtb");
  }
}

void LoadOnlineEntries(TDM& dm, TTournament& tournament) {
  const TTableRows rows(dm, "SELECT * FROM [onlineentry] ORDER BY [id]");
  for (int32_t r : rows.Rows()) {
    TOnlineEntry* item = tournament.OnlineEntries().Add();
    item->SetID(rows.Int(r, "id"));
    item->SetPlayer(ById(tournament.Players(), rows.Int(r, "player")));
    item->SetEvent(ById(tournament.Events(), rows.Int(r, "event")));
    item->Partner = rows.Str(r, "partner");
    item->PartnerMemberID = rows.Str(r, "partnermemberid");
  }
}

void LoadWithdrawals(TDM& dm, TTournament& tournament) {
  const TTableRows rows(dm, "SELECT * FROM [withdrawal] ORDER BY [id]");
  for (int32_t r : rows.Rows()) {
    TWithDrawal* item = tournament.Withdrawals().Add();
    item->SetID(rows.Int(r, "id"));
    item->SetPlayer(ById(tournament.Players(), rows.Int(r, "player")));
    item->SetEvent(ById(tournament.Events(), rows.Int(r, "event")));
    item->Date = rows.Date(r, "withdrawdate");
    item->WithdrawalType = rows.Int(r, "withdrawtype");
    item->Round = rows.Str(r, "round");
    item->Reason = rows.Str(r, "reason");
    item->NextTournamentKey = rows.Str(r, "nexttournament");
    item->MedicalCertificate = rows.Bool(r, "medicalcertificate");
    item->FollowUp = rows.Bool(r, "followup");
  }
}

// ---- hooks -------------------------------------------------------------------------------------

void ConnectEntryTables(TDM& dm, TTournament& tournament) {
  TDM* m = &dm;
  tournament.OnSaveEntry = [m](TEntry* item) { SaveEntry(*m, item); };
  tournament.OnDeleteEntry = [m](TEntry* item) { DeleteEntry(*m, item); };
  tournament.OnSaveStageEntry = [m](TStageEntry* item) { SaveStageEntry(*m, item); };
  tournament.OnDeleteStageEntry = [m](TStageEntry* item) { DeleteStageEntry(*m, item); };
  tournament.OnSaveOnlineEntry = [m](TOnlineEntry* item) { SaveOnlineEntry(*m, item); };
  tournament.OnDeleteOnlineEntry = [m](TOnlineEntry* item) { DeleteOnlineEntry(*m, item); };
  tournament.OnSaveWithdrawal = [m](TWithDrawal* item) { SaveWithdrawal(*m, item); };
  tournament.OnDeleteWithdrawal = [m](TWithDrawal* item) { DeleteWithdrawal(*m, item); };
  TBulkCommit& commit = dm.BulkCommit();
  commit.SetWriter(TBulkQueue::EntryListSave, [m](TKorvelTransaction& t) { BatchSaveEntries(*m, t); });
  commit.SetWriter(TBulkQueue::StageEntryListSave,
                   [m](TKorvelTransaction& t) { BatchSaveStageEntries(*m, t); });
}
