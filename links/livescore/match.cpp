#include "links/livescore/match.h"

#include "foundation/exceptions.h"
#include "links/livescore/court.h"
#include "links/scopedlock.h"

namespace livescore {

std::unique_ptr<TMatch> TMatch::FromCourt(const TCourt& court) {
  auto copy = std::make_unique<TMatch>();
  TScopedLock<const TCourt> lock(court);
  copy->ID = court.MatchID;
  copy->CourtID = court.ID;
  copy->CourtCode = court.Code;
  copy->Event = court.Event;
  copy->DoubleEvent = court.DoubleEvent();
  copy->EventGender = court.EventGender;
  copy->Team1 = court.Team1();
  copy->Team2 = court.Team2();
  copy->Team1Points = court.Team1Points();
  copy->Team2Points = court.Team2Points();
  copy->Team1Player1 = court.Team1Player1Name();
  copy->Team1Player2 = court.Team1Player2Name();
  copy->Team2Player1 = court.Team2Player1Name();
  copy->Team2Player2 = court.Team2Player2Name();
  copy->Winner = court.Winner;
  copy->WinnerScoreStatus = court.WinnerScoreStatus;
  copy->Duration = court.Duration;
  copy->ShuttlesUsed = court.ShuttlesUsed;
  for (const auto& set : court.Sets()) {
    TSet* target = copy->Sets().Add();
    target->Team1Points = set->Team1Points;
    target->Team2Points = set->Team2Points;
    target->Winner = set->Winner;
    target->SetVerlengen(set->Verlengen());
    for (const auto& game : set->Games()) {
      TGame* targetGame = target->Games().Add();
      targetGame->Team1Points = game->Team1Points;
      targetGame->Team2Points = game->Team2Points;
      targetGame->Winner = game->Winner;
      if (const TScore* last = game->LastScore()) {
        TScore* score = targetGame->Scores().Add();
        score->Team1Score = last->Team1Score;
        score->Team2Score = last->Team2Score;
      }
    }
  }
  return copy;
}

TMatch* TMatches::Add(std::unique_ptr<TMatch> match) {
  FItems.push_back(std::move(match));
  return FItems.back().get();
}

TMatch* TMatches::GetItem(int index) const {
  if (index < 0 || index >= Count())
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
  return FItems[size_t(index)].get();
}

void TMatches::Delete(int index) {
  GetItem(index);
  FItems.erase(FItems.begin() + index);
}

TMatch* TMatches::FindFirst(int32_t id) const {
  for (const auto& match : FItems)
    if (match->ID == id)
      return match.get();
  return nullptr;
}

int TMatches::LastIndexOf(int32_t id) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (FItems[size_t(i)]->ID == id)
      return i;
  return -1;
}

}  // namespace livescore
