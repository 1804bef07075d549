#include "federation/playervalidationdbform.h"

#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "storage/playerdatabase.h"

#include <algorithm>

namespace str::playervalidationdb {
inline constexpr TStringEntry Empty{0, "Empty"};
inline constexpr TStringEntry NotFound{0, "Not found"};
inline constexpr TStringEntry Updated{0, "Updated"};
}  // namespace str::playervalidationdb

TPlayerValidationDBForm::TPlayerValidationDBForm(TTournament& tournament, TPlayerDatabase& masterList)
    : FTournament(tournament), FMasterList(masterList) {}

void TPlayerValidationDBForm::Run() {
  Rows.clear();
  PlayerListSave.clear();
  std::vector<TPlayer*> players(FTournament.Players().begin(), FTournament.Players().end());
  std::stable_sort(players.begin(), players.end(), [](const TPlayer* a, const TPlayer* b) {
    return a->LFName().compare(b->LFName(), Qt::CaseInsensitive) < 0;
  });
  TBulkChange change(FTournament);
  for (TPlayer* player : players) {
    Validate(player);
    player->Save();
  }
  FTournament.Transaction().SetPlayerListType(pltValidateDB);
  change.Commit();
}

void TPlayerValidationDBForm::Validate(TPlayer* player) {
  using namespace str::playervalidationdb;
  TRow row{player->FormatName(), player->MemberID, QString(), player->Gender == 2};
  const auto finish = [&](const QString& status) {
    row.Status = status;
    row.Female = player->Gender == 2;
    Rows.push_back(row);
  };
  if (player->MemberID.trimmed().isEmpty()) {
    finish(LoadStr(Empty) + u' ' + Program().MemberIDCaption);
    return;
  }
  const std::optional<TPlayerDBRow> found = FMasterList.FindMemberID(player->MemberID);
  if (!found) {
    finish(LoadStr(NotFound));
    return;
  }
  if (player->Gender == 0)
    player->Gender = found->Integer("gender");
  if (player->DateOfBirth == 0)
    player->SetDateOfBirth(found->Date("dob"));
  const QString clubName = found->Text("club");
  TClubs& clubs = FTournament.Clubs();
  TClub* club = clubs.FindClubID(found->Text("clubid"));
  if (!club)
    club = clubs.FindName(clubName);
  if (!club && !clubName.trimmed().isEmpty()) {
    club = clubs.Add();
    club->Name = clubName;
    club->ClubID = found->Text("clubid");
    club->Save();
  }
  player->SetClub(club);
  if (FTournament.Organization() == 52) {
    player->RankingStatus = found->Text("rankingstatus");
    player->DTBRLJ = found->Boolean("dtbrlj");
    player->DTBRLU = found->Boolean("dtbrlu");
    player->DTBRLA = found->Boolean("dtbrla");
    player->DTBRLS = found->Boolean("dtbrls");
    player->DTBRGJUAK = found->Integer("dtbrgjuak");
    player->DTBRGSEN = found->Integer("dtbrgsen");
    player->NumWins = found->Integer("numwins");
    player->NumMatches = found->Integer("nummatches");
    const int32_t age = player->Age();
    if (age < 21)
      player->Ranking1 = player->Ranking2 = player->DTBRGJUAK;
    else if (age > 29)
      player->Ranking1 = player->Ranking2 = player->DTBRGSEN;
  }
  PlayerListSave.push_back(player);
  finish(LoadStr(Updated));
}
