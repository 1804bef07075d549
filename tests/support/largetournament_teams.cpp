// The team leagues of the generator: leagues, team events with their rubber definitions,
// teams with members, round robins of ties, line-ups and rubber results.
#include "tests/support/largetournament.h"

#include "foundation/datetime.h"
#include "model/draws/drawgenerator.h"
#include "model/draws/drawstructure.h"
#include "model/kernel/alltournamentkinds.h"

namespace {

constexpr int32_t genderMan = 1, genderWoman = 2;
// MS, WS, MD1, MD2, XD with their play order, which is not the order they are made in.
constexpr struct {
  int32_t Type, Number, Order;
} RubberKinds[] = {{1, 0, 2}, {2, 0, 4}, {3, 1, 1}, {3, 2, 3}, {5, 0, 5}};

// The members of a team by gender, playing ones first in their playing order.
std::vector<TPlayer*> Members(TPlayer* team, int32_t gender) {
  std::vector<TPlayer*> members;
  for (TTeamPlayer* member : team->TeamPlayers())
    if (member->Player() && member->Player()->Gender == gender && !member->WithDrawn)
      members.push_back(member->Player());
  return members;
}

}  // namespace

void TLargeTournament::AddTeamLeagues(int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    AddTeamLeague();
  AssignIDs();
  FTournament.ClassifyAllMatches();
}

void TLargeTournament::AddTeamLeague() {
  ++FLeagueCount;
  TLeague* league = FTournament.Leagues().Add();
  league->Name = QStringLiteral("League %1").arg(FLeagueCount);
  league->DisplayOrder = FLeagueCount - 1;
  league->SetEventType(2);
  TEvent* event = FTournament.Events().Add();
  event->Name = QStringLiteral("Teams %1").arg(FLeagueCount);
  event->EventType = 2;
  event->SortOrder = FEventCount++;
  event->SetLeague(league);
  for (const auto& kind : RubberKinds) {
    TEventSubMatch* definition = FTournament.EventSubMatches().Add();
    definition->MatchType = kind.Type;
    definition->MatchTypeNo = kind.Number;
    definition->matchOrder = kind.Order;
    definition->SetEvent(event);
  }
  TStage* stage = FTournament.Stages().Add();
  stage->StageType = 1;
  stage->SetEvent(event);

  TDraw* draw = AddDraw(event, {2, 0}, FOptions.TeamsPerLeague);
  FDraws.pop_back();  // kept apart from the individual events' draws
  FTeamDraws.push_back(draw);
  draw->SetStage(stage);
  draw->Name = event->Name;
  for (TMatch* position : draw->Matches())
    if (!position->Source1() && !position->Source2())
      AddTeam(event, position);
  draw->CreateSubMatches();
  for (TMatch* tie : draw->Matches())
    if (tie->IsMatch())
      LineUpAndPlay(tie);
  draw->SetDrawLoading(false);
}

TPlayer* TLargeTournament::AddTeam(TEvent* event, TMatch* position) {
  TPlayer* team = FTournament.Teams().Add();
  team->PlayerType = ptTeam;
  team->CopyToTeamsList();
  const int32_t number = FTournament.Teams().Count();
  team->LastName = QStringLiteral("Team %1").arg(number);
  team->TeamNr = QString::number(number);
  team->DayOfWeek = static_cast<uint16_t>(1 + FRandom() % 7);
  team->PlanTime = (18 + FRandom() % 3) / 24.0;
  team->AgeGroup = QStringLiteral("Senior");
  TEntry* entry = FTournament.Entries().Add();
  entry->SetEvent(event);
  entry->SetPlayer1(team);
  position->SetEntry(entry);

  auto member = [&](int32_t gender, int32_t order) {
    TPlayer* player = FTournament.Players().Add();
    player->Gender = gender;
    player->FirstName = QStringLiteral("M%1").arg(FTournament.Players().Count());
    player->LastName = QStringLiteral("Last%1").arg(static_cast<int32_t>(FRandom() % 100000));
    TTeamPlayer* membership = FTournament.TeamPlayers().Add();
    membership->SetTeam(team);
    membership->SetPlayer(player);
    membership->PlayerOrder = order;
    membership->SetRole(order == 0 ? 2 : 1);
    return membership;
  };
  int32_t order = 0;
  for (int32_t i = 0; i < 3; ++i)
    member(genderMan, ++order);
  for (int32_t i = 0; i < 3; ++i)
    member(genderWoman, ++order);
  // One woman left during the tournament; the newcomer took her place.
  TTeamPlayer* leaver = team->TeamPlayers()[5];
  TTeamPlayer* newcomer = member(genderWoman, ++order);
  leaver->WithDrawn = true;
  leaver->WithDrawalDate = 45810 + FRandom() % 10;
  leaver->WithDrawalReason = 2;
  leaver->WithDrawalNote = QStringLiteral("moved away");
  leaver->WithDrawalReplacedByPlayer = newcomer->Player();
  member(genderMan, 0);  // a coach, no playing member
  return team;
}

void TLargeTournament::LineUpAndPlay(TMatch* tie) {
  TPlayer* teams[2] = {tie->Entry1() ? tie->Entry1()->Player1() : nullptr,
                       tie->Entry2() ? tie->Entry2()->Player1() : nullptr};
  if (!teams[0] || !teams[1])
    return;
  for (TSubMatch* rubber : tie->SubMatches()) {
    for (int32_t side = 0; side < 2; ++side) {
      const std::vector<TPlayer*> men = Members(teams[side], genderMan);
      const std::vector<TPlayer*> women = Members(teams[side], genderWoman);
      TPlayer* first = nullptr;
      TPlayer* second = nullptr;
      switch (rubber->MatchType) {
        case 1:
          first = men[0];
          break;
        case 2:
          first = women[0];
          break;
        case 3:
          first = men[rubber->MatchTypeNo == 1 ? 1 : 0];
          second = men[2];
          break;
        default:
          first = men[0];
          second = women[1];
          break;
      }
      rubber->SetPlayerSlotAsStored(side * 3, first);
      rubber->SetPlayerSlotAsStored(side * 3 + 1, second);
    }
  }
  if (static_cast<int32_t>(FRandom() % 100) >= FOptions.ResultPercent)
    return;
  int32_t won[3] = {};
  for (TSubMatch* rubber : tie->SubMatches()) {
    const int32_t winner = 1 + static_cast<int32_t>(FRandom() % 2);
    const int32_t loserGames = static_cast<int32_t>(FRandom() % 5);
    rubber->SetScores(1, winner, 6);
    rubber->SetScores(1, 3 - winner, loserGames);
    if (FRandom() % 10 == 0) {
      rubber->SetScores(2, winner, 2);
      rubber->SetScores(2, 3 - winner, 1);
      rubber->ScoreStatus = 2;  // the loser retired in the second set
    } else {
      rubber->SetScores(2, winner, 7);
      rubber->SetScores(2, 3 - winner, 6);
      rubber->SetScores(2, 3, 4);
    }
    rubber->Winner = winner;
    rubber->Duration = 40 + static_cast<int32_t>(FRandom() % 50);
    rubber->ResultEntered = 45810.5;
    ++won[winner];
  }
  tie->Scores.Set(1, 1, won[1]);
  tie->Scores.Set(1, 2, won[2]);
  tie->SetWinner(won[1] > won[2] ? 1 : 2);
}
