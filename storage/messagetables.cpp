#include "storage/messagetables.h"

#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/messages/matchwarning.h"
#include "model/messages/messagematch.h"
#include "model/messages/note.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/tablemapping.h"

namespace {
using K = TFieldKind;

TMatch* MatchOf(const TEntity& item, const QVariant& id) {
  return ById(item.Tournament()->Matches(), id.toInt());
}

const std::vector<TFieldMap<TTournamentMessage>>& MessageFields() {
  using M = TTournamentMessage;
  static const std::vector<TFieldMap<M>> fields = {
      {"player", K::Reference, [](const M& m) { return Id(m.Player()); },
       [](M& m, const QVariant& v) { m.SetPlayer(PlayerOf(m, v)); }},
      {"messagetype", K::Integer, [](const M& m) { return QVariant(int32_t(m.MessageType)); },
       [](M& m, const QVariant& v) { m.MessageType = static_cast<TMessageType>(v.toInt()); }},
      {"emailtype", K::Integer, [](const M& m) { return QVariant(int32_t(m.EmailType)); },
       [](M& m, const QVariant& v) { m.EmailType = static_cast<TEmailType>(v.toInt()); }},
      {"guid", K::String, [](const M& m) { return QVariant(m.GUID); },
       [](M& m, const QVariant& v) { m.GUID = v.toString(); }},
      {"created", K::DateTime, [](const M& m) { return QVariant(double(m.Created)); },
       [](M& m, const QVariant& v) { m.Created = v.toDouble(); }},
      {"sent", K::DateTime, [](const M& m) { return QVariant(double(m.Sent)); },
       [](M& m, const QVariant& v) { m.Sent = v.toDouble(); }},
      {"status", K::Integer, [](const M& m) { return QVariant(m.Status); },
       [](M& m, const QVariant& v) { m.Status = v.toInt(); }},
      {"body", K::Memo, [](const M& m) { return QVariant(m.PlainText); },
       [](M& m, const QVariant& v) { m.PlainText = v.toString(); }},
      {"html", K::Memo, [](const M& m) { return QVariant(m.HTML); },
       [](M& m, const QVariant& v) { m.HTML = v.toString(); }},
      {"subject", K::String, [](const M& m) { return QVariant(m.Subject); },
       [](M& m, const QVariant& v) { m.Subject = v.toString(); }},
      {"email", K::String, [](const M& m) { return QVariant(m.Email); },
       [](M& m, const QVariant& v) { m.Email = v.toString(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TMessageMatch>>& MessageMatchFields() {
  using M = TMessageMatch;
  static const std::vector<TFieldMap<M>> fields = {
      {"message", K::Reference, [](const M& m) { return Id(m.TournamentMessage()); },
       [](M& m, const QVariant& v) {
         m.SetTournamentMessage(ById(m.Tournament()->TournamentMessages(), v.toInt()));
       }},
      {"match", K::Reference, [](const M& m) { return Id(m.Match()); },
       [](M& m, const QVariant& v) { m.SetMatch(MatchOf(m, v)); }},
      {"playtime", K::DateTime, [](const M& m) { return QVariant(double(m.PlayTime)); },
       [](M& m, const QVariant& v) { m.PlayTime = v.toDouble(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TMatchWarning>>& WarningFields() {
  using W = TMatchWarning;
  static const std::vector<TFieldMap<W>> fields = {
      {"match", K::Reference, [](const W& w) { return Id(w.Match()); },
       [](W& w, const QVariant& v) { w.SetMatch(MatchOf(w, v)); }},
      {"player", K::Reference, [](const W& w) { return Id(w.Player()); },
       [](W& w, const QVariant& v) { w.SetPlayer(PlayerOf(w, v)); }},
      {"drawname", K::String, [](const W& w) { return QVariant(w.DrawName); },
       [](W& w, const QVariant& v) { w.DrawName = v.toString(); }},
      {"playtime", K::DateTime, [](const W& w) { return QVariant(double(w.PlayTime)); },
       [](W& w, const QVariant& v) { w.PlayTime = v.toDouble(); }},
      {"status", K::Integer, [](const W& w) { return QVariant(w.Status); },
       [](W& w, const QVariant& v) { w.Status = v.toInt(); }},
      {"timestamp", K::DateTime, [](const W& w) { return QVariant(double(w.TimeStamp)); },
       [](W& w, const QVariant& v) { w.TimeStamp = v.toDouble(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TNote>>& NoteFields() {
  static const std::vector<TFieldMap<TNote>> fields = {
      {"checked", K::Boolean, [](const TNote& n) { return QVariant(n.Checked); },
       [](TNote& n, const QVariant& v) { n.Checked = v.toBool(); }},
      {"timestamp", K::DateTime, [](const TNote& n) { return QVariant(double(n.TimeStamp)); },
       [](TNote& n, const QVariant& v) { n.TimeStamp = v.toDouble(); }},
      {"duedate", K::DateTime, [](const TNote& n) { return QVariant(double(n.DueDate)); },
       [](TNote& n, const QVariant& v) { n.DueDate = v.toDouble(); }},
      {"player", K::Reference, [](const TNote& n) { return Id(n.Player); },
       [](TNote& n, const QVariant& v) { n.Player = PlayerOf(n, v); }},
      {"note", K::Memo, [](const TNote& n) { return QVariant(n.Note); },
       [](TNote& n, const QVariant& v) { n.Note = v.toString(); }},
  };
  return fields;
}

}  // namespace

// ---- single records ----------------------------------------------------------------------------

void SaveMessage(TDM& dm, TTournamentMessage* message) {
  SaveItem(dm, "message", MessageFields(), message);
}
void DeleteMessage(TDM& dm, TTournamentMessage* message) {
  DeleteRecord(dm, Table("message"), message->ID());
}
void SaveMessageMatch(TDM& dm, TMessageMatch* item) {
  SaveItem(dm, "messagematch", MessageMatchFields(), item);
}
void DeleteMessageMatch(TDM& dm, TMessageMatch* item) {
  DeleteRecord(dm, Table("messagematch"), item->ID());
}
void SaveMatchWarning(TDM& dm, TMatchWarning* warning) {
  SaveItem(dm, "matchwarning", WarningFields(), warning);
}
void DeleteMatchWarning(TDM& dm, TMatchWarning* warning) {
  DeleteRecord(dm, Table("matchwarning"), warning->ID());
}
void SaveNote(TDM& dm, TNote* note) {
  SaveItem(dm, "notes", NoteFields(), note);
}
void DeleteNote(TDM& dm, TNote* note) {
  DeleteRecord(dm, Table("notes"), note->ID());
}

// ---- bulk writers ------------------------------------------------------------------------------

void BatchSaveMessages(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "message", MessageFields(), FieldNames(MessageFields()),
                  t.TournamentMessageListSave);
}
void BatchSaveMessageMatches(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "messagematch", MessageMatchFields(), FieldNames(MessageMatchFields()),
                  t.MessageMatchListSave);
}
void BatchSaveMatchWarnings(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "matchwarning", WarningFields(), FieldNames(WarningFields()),
                  t.MatchWarningListSave);
}

// ---- loading -----------------------------------------------------------------------------------

void LoadNotes(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from notes"), tournament.Notes(), NoteFields());
}
void LoadMessages(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from message"), tournament.TournamentMessages(), MessageFields());
}
void LoadMessageMatches(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from messagematch"), tournament.MessageMatches(),
           MessageMatchFields());
}
void LoadMatchWarnings(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from matchwarning"), tournament.MatchWarnings(), WarningFields());
}

// ---- hooks -------------------------------------------------------------------------------------

void ConnectMessageTables(TDM& dm, TTournament& tournament) {
  TDM* m = &dm;
  tournament.OnSaveTournamentMessage = [m](TTournamentMessage* item) { SaveMessage(*m, item); };
  tournament.OnDeleteTournamentMessage = [m](TTournamentMessage* item) { DeleteMessage(*m, item); };
  JX_CONNECT_HOOKS(tournament, dm, MessageMatch);
  JX_CONNECT_HOOKS(tournament, dm, MatchWarning);
  JX_CONNECT_HOOKS(tournament, dm, Note);
  TBulkCommit& commit = dm.BulkCommit();
  commit.SetWriter(TBulkQueue::TournamentMessageListSave,
                   [m](TKorvelTransaction& t) { BatchSaveMessages(*m, t); });
  commit.SetWriter(TBulkQueue::MessageMatchListSave,
                   [m](TKorvelTransaction& t) { BatchSaveMessageMatches(*m, t); });
  commit.SetWriter(TBulkQueue::MatchWarningListSave,
                   [m](TKorvelTransaction& t) { BatchSaveMatchWarnings(*m, t); });
}
