#include "model/matches/submatch.h"

#include "foundation/textutils.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/formats/leaguescoringformat.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/teamplayer.h"
#include "model/venue/court.h"
#include "model/venue/orderofplayitem.h"
#include "model/vocabulary/vocabulary.h"

#include <utility>

namespace {

// Tournaments of these categories broadcast their rubbers by default.
bool BroadcastCategory(const TTournament* tournament) {
  if (!tournament)
    return false;
  bool ok = false;
  const int32_t category = tournament->Category.toInt(&ok);
  return ok && (category == 19 || category == 20);
}

constexpr int32_t genderMale = 1;
constexpr int32_t genderFemale = 2;

}  // namespace

TSubMatch::TSubMatch(TCollectionBase* collection) : TEntity(collection, 0) {
  const int32_t broadcast = BroadcastCategory(Tournament()) ? 1 : 0;
  FLivescore = broadcast;
  FVideoStreaming = broadcast;
}

// ---- life cycle ---------------------------------------------------------------------------

QString TSubMatch::StateText() const {
  return QString::number(Winner) + QString::number(ScoreStatus) + Score();
}

void TSubMatch::CacheUpdate() {
  FCacheString = StateText();
}

void TSubMatch::Save() {
  SaveEntity(this, &TKorvelTransaction::SubMatchListSave, TQueueMode::Always, &TTournament::OnSaveSubMatch);
  if (!FCacheString.isEmpty() && FCacheString != StateText())
    if (TTournament* tournament = Tournament()) {
      if (tournament->OnUploadSubMatch)
        tournament->OnUploadSubMatch(this);
      if (tournament->OnUploadMatch && FMatch)
        tournament->OnUploadMatch(FMatch);
    }
  FCacheString.clear();
}

void TSubMatch::Delete() {
  while (!FCodeViolations.IsEmpty())
    FCodeViolations.Last()->Delete();
  SetMatch(nullptr);
  for (int32_t slot = 0; slot < 6; ++slot)
    MovePlayerSlot(slot, nullptr);
  SetOfficial1(nullptr);
  SetOfficial2(nullptr);
  SetCourt(nullptr);
  while (!FOrderOfPlayItems.IsEmpty()) {
    TOrderOfPlayItem* cell = FOrderOfPlayItems.Last();
    cell->SetSubMatch(nullptr);
    cell->Save();
  }
  if (TTournament* tournament = Tournament())
    for (TCourt* court : tournament->Courts())
      if (court->SubMatch() == this)
        court->SetSubMatch(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::SubMatchListSave, &TTournament::OnDeleteSubMatch);
}

void TSubMatch::Clear() {
  for (int32_t slot : {0, 1, 3, 4})
    MovePlayerSlot(slot, nullptr);
  Winner = 0;
  ScoreStatus = 0;
  StartTime = 0;
  EndTime = 0;
  Duration = 0;
  Shuttles = 0;
  SetCourt(nullptr);
  FScores = TScore::Cleared();
  ScoreSheetPrinted = false;
  SetOfficial1(nullptr);
  SetOfficial2(nullptr);
}

// ---- references ---------------------------------------------------------------------------

void TSubMatch::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->SubMatches(); });
  FMatchID = value ? value->ID() : 0;
}

void TSubMatch::SetCourt(TCourt* value) {
  MoveReference(
      this, FCourt, value, [](TCourt * court) -> auto& { return court->SubMatches(); });
}

void TSubMatch::SetOfficial1(TOfficial* value) {
  MoveReference(
      this, FOfficial1, value, [](TOfficial * official) -> auto& { return official->SubMatches(); });
}

void TSubMatch::SetOfficial2(TOfficial* value) {
  MoveReference(
      this, FOfficial2, value, [](TOfficial * official) -> auto& { return official->SubMatches(); });
}

void TSubMatch::MovePlayerSlot(int32_t slot, TPlayer* value) {
  MoveReference(
      this, FPlayers[slot], value, [](TPlayer * player) -> auto& { return player->SubMatches(); });
}

void TSubMatch::RemovePlayer(const TPlayer* player) {
  for (int32_t slot = 0; slot < 6; ++slot)
    if (player && FPlayers[slot] == player)
      MovePlayerSlot(slot, nullptr);
}

void TSubMatch::SetPlayerSlot(int32_t slot, TPlayer* value) {
  MovePlayerSlot(slot, value);
  OrderPartners();
}

void TSubMatch::SetSide(int32_t first, TPlayer* player1, TPlayer* player2, TPlayer* player3) {
  BeginUpdatePlayers();
  MovePlayerSlot(first, player1);
  MovePlayerSlot(first + 1, player2);
  MovePlayerSlot(first + 2, player3);
  EndUpdatePlayers();
}

void TSubMatch::SetTeam1Players(TPlayer* player1, TPlayer* player2, TPlayer* player3) {
  SetSide(0, player1, player2, player3);
}

void TSubMatch::SetTeam2Players(TPlayer* player1, TPlayer* player2, TPlayer* player3) {
  SetSide(3, player1, player2, player3);
}

void TSubMatch::EndUpdatePlayers() {
  if (FPlayersUpdate > 0 && --FPlayersUpdate == 0)
    OrderPartners();
}

void TSubMatch::OrderPartners() {
  if (FPlayersUpdate > 0)
    return;
  const TTournament* tournament = Tournament();
  if (!tournament)
    return;
  bool swapped = false;
  for (int32_t first : {0, 3}) {
    TPlayer*& a = FPlayers[first];
    TPlayer*& b = FPlayers[first + 1];
    if (!a || !b)
      continue;
    bool swap = false;
    if (MatchType == 5) {
      // The wanted gender goes first; a partner without a gender goes before the other one.
      int32_t wanted = 0;
      if (tournament->ShowWomenFirst == 1)
        wanted = genderFemale;
      else if (tournament->ShowWomenFirst == 2)
        wanted = genderMale;
      if (wanted != 0) {
        const int32_t other = wanted == genderFemale ? genderMale : genderFemale;
        swap = (b->Gender == wanted && a->Gender != wanted) || (b->Gender == 0 && a->Gender == other);
      }
    } else if (tournament->ShowPartnersAlpha && a != b) {
      const int32_t byLast = CompareTextAZ(RemoveDiacritics(a->LastName), RemoveDiacritics(b->LastName));
      swap = byLast > 0 || (byLast == 0 && CompareTextAZ(a->FirstName, b->FirstName) > 0);
    }
    if (swap) {
      std::swap(a, b);
      swapped = true;
    }
  }
  if (swapped && ID() > 0)
    Save();
}

void TSubMatch::CheckTeamPlayers() {
  if (!FMatch)
    return;
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  for (int32_t side = 0; side < 2; ++side) {
    const TEntry* entry = side == 0 ? FMatch->Entry1() : FMatch->Entry2();
    if (!entry)
      continue;
    TPlayer* team = entry->Player1();
    if (!team)
      continue;
    for (int32_t slot = side * 3; slot < side * 3 + 3; ++slot) {
      TPlayer* player = FPlayers[slot];
      if (!player || player->TeamPlayers().FindTeam(team))
        continue;
      TTeamPlayer* member = tournament->TeamPlayers().Add();
      member->SetTeam(team);
      member->SetPlayer(player);
      member->Save();
    }
  }
}

void TSubMatch::SetLivescore(int32_t value) {
  FLivescore = value;
  if (TTournament* tournament = Tournament())
    tournament->UpdateStatus(value > 0 ? 90 : 91, this);
}

void TSubMatch::SetVideoStreaming(int32_t value) {
  FVideoStreaming = value;
  if (TTournament* tournament = Tournament())
    tournament->UpdateStatus(value > 0 ? 92 : 93, this);
}

// ---- queries --------------------------------------------------------------------------------

QString TSubMatch::MatchTypeName() const {
  QString name = MatchTypeToCode(MatchType);
  if (MatchTypeNo != 0)
    name += QString::number(MatchTypeNo);
  return name;
}

bool TSubMatch::Completed() const {
  return Winner != 0 || ScoreStatus == 4 || ScoreStatus == 9;
}

bool TSubMatch::SetPlayed(int32_t setNr) const {
  return setNr >= 1 && setNr <= TScore::NumSets && FScores.HasScore(setNr);
}

bool TSubMatch::HasScore() const {
  return GamesFor() != 0 || GamesAgainst() != 0;
}

bool TSubMatch::IsDoubles() const {
  switch (MatchType) {
    case 3:
    case 4:
    case 5:
    case 13:
    case 14:
    case 17:
    case 102:
      return true;
    default:
      return false;
  }
}

bool TSubMatch::IsTriples() const {
  return MatchType == 103;
}

int32_t TSubMatch::NumPlayersPerTeam() const {
  return IsTriples() ? 3 : IsDoubles() ? 2 : 1;
}

bool TSubMatch::PlayersComplete() const {
  const int32_t needed = NumPlayersPerTeam();
  for (int32_t i = 0; i < needed; ++i)
    if (!FPlayers[i] || !FPlayers[3 + i])
      return false;
  return true;
}

bool TSubMatch::IsGenderAllowed(int32_t gender) const {
  switch (MatchType) {
    case 2:
    case 4:
    case 12:
    case 14:
      return gender != genderMale;
    case 1:
    case 3:
    case 11:
    case 13:
      return gender != genderFemale;
    default:
      return true;
  }
}

int32_t TSubMatch::NumSamePlayers(const TSubMatch* other) const {
  if (!other)
    return 0;
  int32_t count = 0;
  for (const TPlayer* player : FPlayers) {
    if (!player)
      continue;
    for (const TPlayer* theirs : other->FPlayers)
      if (theirs == player) {
        ++count;
        break;
      }
  }
  return count;
}

namespace {
bool Reversed(const TMatch* tie) {
  return tie && tie->ReverseHomeAway;
}
}  // namespace

TPlayer* TSubMatch::HomeTeamPlayer1() const {
  return FPlayers[Reversed(FMatch) ? 3 : 0];
}

TPlayer* TSubMatch::HomeTeamPlayer2() const {
  return FPlayers[Reversed(FMatch) ? 4 : 1];
}

TPlayer* TSubMatch::HomeTeamPlayer3() const {
  return FPlayers[Reversed(FMatch) ? 5 : 2];
}

TPlayer* TSubMatch::AwayTeamPlayer1() const {
  return FPlayers[Reversed(FMatch) ? 0 : 3];
}

TPlayer* TSubMatch::AwayTeamPlayer2() const {
  return FPlayers[Reversed(FMatch) ? 1 : 4];
}

TPlayer* TSubMatch::AwayTeamPlayer3() const {
  return FPlayers[Reversed(FMatch) ? 2 : 5];
}

TPlayer* TSubMatch::GetPlayerOnLine(int32_t line) const {
  // The home side's first slot; the away side's is the other side's.
  const int32_t home = Reversed(FMatch) ? 3 : 0;
  const int32_t away = 3 - home;
  if (IsDoubles()) {
    switch (line) {
      case 1:
        return FPlayers[home + 1];
      case 2:
        return FPlayers[home];
      case 3:
        return FPlayers[away];
      case 4:
        return FPlayers[away + 1];
      default:
        return nullptr;
    }
  }
  switch (line) {
    case 1:
      return FPlayers[home];
    case 3:
      return FPlayers[away];
    default:
      return nullptr;
  }
}

int32_t TSubMatch::PlayerOrder(const TPlayer* player) const {
  if (!player)
    return 0;
  const TTeamPlayer* member = player->TeamPlayers().First();
  return member ? member->PlayerOrder : 0;
}

QString TSubMatch::PlayerOrderAsString(const TPlayer* player) const {
  const int32_t order = PlayerOrder(player);
  return order == 0 ? QString() : QStringLiteral("%1: ").arg(order);
}

bool TSubMatch::OnCourt() const {
  return FCourt && FCourt->SubMatch() == this;
}

// ---- collection -------------------------------------------------------------------------------

TSubMatch* TSubMatches::ItemByQORID(const QString& qorId) const {
  if (qorId.trimmed().isEmpty())
    return nullptr;
  for (TSubMatch* subMatch : *this)
    if (SameTextAZ(subMatch->QORMatchID(), qorId))
      return subMatch;
  return nullptr;
}
