#include "storage/playerdatabasecopy.h"

#include "model/events/event.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/textcompare.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/databaseerror.h"
#include "storage/playerdatabase.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"

#include <SQLiteCpp/Database.h>

namespace {
TClub* ClubOfRow(TTournament& tournament, const TPlayerDBRow& row) {
  const QString name = row.Text("club");
  const QString clubId = row.Text("clubid");
  if (TClub* club = tournament.Clubs().FindClubID(clubId))
    return club;
  if (TClub* club = tournament.Clubs().FindName(name))
    return club;
  if (name.trimmed().isEmpty())
    return nullptr;
  TClub* club = tournament.Clubs().Add();
  club->Name = name;
  club->ClubID = clubId;
  club->Save();
  return club;
}

TPlayer* NewPlayerOfRow(TTournament& tournament, const TPlayerDBRow& row, TDateTime now) {
  TPlayer* player = tournament.Players().Add();
  player->entryDate = now;
  player->SetMemberID(row.Text("memberid"));
  player->SetName(row.Text("name"));
  player->SetFirstName(row.Text("firstname"));
  player->SetMiddleName(row.Text("middlename"));
  player->Address = row.Text("address");
  player->Address2 = row.Text("address2");
  player->Address3 = row.Text("address3");
  player->PostalCode = row.Text("postalcode");
  player->City = row.Text("city");
  player->State = row.Text("state");
  player->Country = tournament.Countries().FindCode(row.Text("country"));
  player->PhoneHome = row.Text("phonehome");
  player->PhoneOffice = row.Text("phonework");
  player->Mobile = row.Text("mobile");
  player->Email = row.Text("email");
  player->Gender = row.Integer("gender");
  player->SetDateOfBirth(row.Date("dob"));

  TRatingEntry* rating = player->RatingEntries().FindRatingType(1);
  if (!rating) {
    rating = tournament.RatingEntries().Add();
    rating->SetPlayer(player);
    rating->RatingType = 1;
  }
  rating->Rating1 = row.Float("rating1");
  rating->Rating2 = row.Float("rating2");
  rating->Rating3 = row.Float("rating3");

  TPlayerLevelEntry* level = player->PlayerLevelEntries().FindPlayerLevelType(1);
  if (!level) {
    level = tournament.PlayerLevelEntries().Add();
    level->SetPlayer(player);
    level->LevelType = 1;
  }
  level->Level1 = tournament.PlayerLevels().FindName(1, row.Text("level1"));
  level->Level2 = tournament.PlayerLevels().FindName(1, row.Text("level2"));
  level->Level3 = tournament.PlayerLevels().FindName(1, row.Text("level3"));

  player->SetClub(ClubOfRow(tournament, row));
  if (tournament.Organization() == 17) {
    const QString county = row.Text("county");
    player->County = tournament.Counties().FindCode(county);
    if (!player->County)
      player->County = tournament.Counties().FindName(county);
  }
  player->RankingStatus = row.Text("rankingstatus");
  player->DTBRLJ = row.Boolean("dtbrlj");
  player->DTBRLU = row.Boolean("dtbrlu");
  player->DTBRLA = row.Boolean("dtbrla");
  player->DTBRLS = row.Boolean("dtbrls");
  player->DTBRGJUAK = row.Integer("dtbrgjuak");
  player->DTBRGSEN = row.Integer("dtbrgsen");
  player->NumWins = row.Integer("numwins");
  player->NumMatches = row.Integer("nummatches");
  if (OrganizationProfile().UseParaClasses) {
    player->ParaClass = tournament.ParaClasses().FindName(row.Text("paraclass"));
    player->ParaClassStatus = TextToParaClassStatus(row.Text("paraclassstatus"));
  }
  player->CopyToPlayersList();
  player->Save();
  level->Save();
  rating->Save();
  return player;
}

void EnterInEvents(TTournament& tournament, TPlayer* player, const std::vector<TEvent*>& events) {
  for (TEvent* event : events) {
    if (player->Entries().FindEvent(event))
      continue;
    TEntry* entry = tournament.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(player);
    entry->Save();
    entry->AddToStageType(1);
  }
}

// The tournament's players by member ID, letters a to z folded as ItemByMemberID folds them,
// the first player of an ID kept; rows copied one by one look their player up here.
class TMemberIndex {
 public:
  explicit TMemberIndex(const TPlayers& players) {
    for (TPlayer* player : players)
      Add(player);
  }
  TPlayer* Find(const QString& memberId) const {
    return IsBlankText(memberId) ? nullptr : FPlayers.value(Key(memberId));
  }
  void Add(TPlayer* player) {
    if (!IsBlankText(player->MemberID) && !FPlayers.contains(Key(player->MemberID)))
      FPlayers.insert(Key(player->MemberID), player);
  }

 private:
  static QString Key(const QString& text) {
    QString key = text;
    for (QChar& c : key)
      c = QChar(FoldAZ(c.unicode()));
    return key;
  }
  QHash<QString, TPlayer*> FPlayers;
};
}  // namespace

void CopyPlayerDatabaseRows(TTournament& tournament, TPlayerDatabase& database,
                            const std::vector<int64_t>& ids, const std::vector<TEvent*>& events,
                            std::vector<TPlayer*>& addedPlayers, TDateTime now) {
  TBulkChange change(tournament);
  TMemberIndex members(tournament.Players());
  for (const int64_t id : ids) {
    const std::optional<TPlayerDBRow> row = database.ReadRow(id);
    if (!row)
      continue;
    TPlayer* player = members.Find(row->Text("memberid").trimmed());
    if (!player) {
      player = NewPlayerOfRow(tournament, *row, now);
      members.Add(player);
      addedPlayers.push_back(player);
    }
    EnterInEvents(tournament, player, events);
  }
  change.Commit();
}

namespace {
void WritePlayerColumns(TRecordWriter& writer, const TPlayer* player, const QString& memberId,
                        TDateTime now) {
  writer.SetFieldString("memberid", memberId);
  writer.SetFieldString("name", player->LastName);
  writer.SetFieldString("firstname", player->FirstName);
  writer.SetFieldString("middlename", player->MiddleName);
  writer.SetFieldString("address", player->Address);
  writer.SetFieldString("address2", player->Address2);
  writer.SetFieldString("address3", player->Address3);
  writer.SetFieldString("postalcode", player->PostalCode);
  writer.SetFieldString("city", player->City);
  writer.SetFieldString("state", player->State);
  if (player->Country)
    writer.SetFieldString("country", player->Country->Code);
  writer.SetFieldString("phonehome", player->PhoneHome);
  writer.SetFieldString("phonework", player->PhoneOffice);
  writer.SetFieldString("mobile", player->Mobile);
  writer.SetFieldString("email", player->Email);
  writer.SetFieldInteger("gender", player->Gender);
  writer.SetFieldDateTime("dob", player->DateOfBirth);
  if (const TPlayerLevelEntry* level = player->PlayerLevelEntries().FindPlayerLevelType(1)) {
    const std::pair<const char*, const TPlayerLevel*> levels[] = {
        {"level1", level->Level1}, {"level2", level->Level2}, {"level3", level->Level3}};
    for (const auto& [column, value] : levels)
      if (value)
        writer.SetFieldString(column, value->Name);
  }
  if (const TClub* club = player->Club()) {
    writer.SetFieldString("club", club->Name);
    writer.SetFieldString("clubid", club->ClubID);
    if (const TDistrict* district = club->District()) {
      writer.SetFieldString("district", district->Name);
      writer.SetFieldString("districtid", district->Code);
    }
  }
  if (player->County)
    writer.SetFieldString("county", player->County->Code);
  if (const TRatingEntry* rating = player->RatingEntries().FindRatingType(1)) {
    writer.SetFieldFloat("rating1", rating->Rating1);
    writer.SetFieldFloat("rating2", rating->Rating2);
    writer.SetFieldFloat("rating3", rating->Rating3);
  }
  if (OrganizationProfile().UseParaClasses) {
    if (player->ParaClass)
      writer.SetFieldString("paraclass", player->ParaClass->Name);
    writer.SetFieldString("paraclassstatus", ParaClassStatusToText(player->ParaClassStatus));
  }
  writer.SetFieldDateTime("updated", now);
}
}  // namespace

TPlayerDatabaseExport ExportPlayersToDatabase(TTournament& tournament, TPlayerDatabase& database,
                                              TDateTime now,
                                              const std::function<void(int32_t percent)>& progress) {
  TPlayerDatabaseExport counts;
  SQLite::Database& db = database.Connection();
  const TTableDef& table = PlayerDatabaseTable();
  const int32_t total = tournament.Players().Count();
  try {
    db.exec("BEGIN IMMEDIATE");
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
  try {
    int32_t index = 0;
    for (const TPlayer* player : tournament.Players()) {
      if (progress && total > 0)
        progress(index * 100 / total);
      ++index;
      const QString memberId = player->MemberID.trimmed();
      if (memberId.isEmpty()) {
        ++counts.NotAdded;
      } else {
        TRecordWriter writer(db, table, QStringLiteral("[memberid] = @memberid COLLATE NOCASE ORDER BY [id]"),
                             {{"@memberid", memberId}});
        (writer.IsNew() ? counts.Added : counts.Changed)++;
        WritePlayerColumns(writer, player, memberId, now);
        writer.Post();
      }
    }
    db.exec("COMMIT");
  } catch (const SQLite::Exception& e) {
    db.tryExec("COMMIT");
    throw EDatabaseError(QString::fromUtf8(e.what()));
  } catch (...) {
    // What was written before the failure stays, as row by row it would have.
    db.tryExec("COMMIT");
    throw;
  }
  return counts;
}
