// How a newly entered point score is completed from the one before it.
#include "links/livescore/court.h"
#include "links/livescore/game.h"
#include "links/livescore/score.h"
#include "links/livescore/set.h"

#include <QStringList>
#include <vector>

namespace livescore {

namespace {
TCourt* CourtOf(const TGame* game) {
  const TSet* set = game ? game->ParentSet() : nullptr;
  return set ? set->ParentCourt() : nullptr;
}

int32_t ServerOfFirstEntry(const TGame* game) {
  const TScore* first = game ? game->Scores().First() : nullptr;
  return first ? first->Service : 0;
}

int32_t ReceiverOfFirstEntry(const TGame* game) {
  const TScore* first = game ? game->Scores().First() : nullptr;
  return first ? first->Receiver : 0;
}

const TGame* GameOfSet(const TSet* set, int index) {
  return set && index < set->Games().Count() ? set->Games().Items(index) : nullptr;
}

// Non-negative remainder, whatever the sign of the score sum.
int32_t Mod(int64_t value, int32_t divisor) {
  return int32_t(((value % divisor) + divisor) % divisor);
}

// The codes of the fixed service order, 0 where an entry is not a number; none for an
// empty text.
std::vector<int32_t> ServiceOrder(const QString& text) {
  std::vector<int32_t> codes;
  if (text.isEmpty())
    return codes;
  for (const QString& part : text.split(u',')) {
    bool ok = false;
    const int32_t code = part.toInt(&ok);
    codes.push_back(ok ? code : 0);
  }
  return codes;
}

// The server after the previous one, cycling over the first `cycle` entries of the order. An
// order that is short or does not hold the previous server starts at its first entry; an
// empty order leaves the server as entered.
int32_t NextInOrder(const QString& orderText, int32_t previousServer, int cycle, int32_t entered) {
  const std::vector<int32_t> order = ServiceOrder(orderText);
  if (order.empty())
    return entered;
  if (int(order.size()) < cycle)
    return order.front();
  for (int i = 0; i < cycle; ++i)
    if (order[size_t(i)] == previousServer)
      return order[size_t((i + 1) % cycle)];
  return order.front();
}

bool HasGamePoint(int32_t gameType, int32_t t, int32_t o) {
  const int64_t team = t, other = o;
  switch (gameType) {
    case 1:
      return (team == 3 && other <= 2) || (team > 3 && other == team - 1);
    case 2:
      return team == 3 && other <= 3;
    case 3:
      return (team == 6 && other <= 5) || (team > 6 && other == team - 1);
    case 4:
      return (team == 9 && other <= 8) || (team > 9 && other == team - 1);
    default:
      return false;
  }
}
}  // namespace

int32_t TScore::EventType() const {
  const TCourt* court = CourtOf(ParentGame());
  return court ? court->EventType() : 1;
}

void TScore::Process() {
  TGame* game = ParentGame();
  if (const TScore* previous = Previous()) {
    ApplyPoint(*previous);
    SwapTeams = previous->SwapTeams;
    NextService(*previous);
    ServicePositions(*previous);
  }
  CheckGamePoint();
  if (game)
    game->CheckWinnerStatus();
}

void TScore::ApplyPoint(const TScore& previous) {
  Team1Score = previous.Team1Score;
  Team2Score = previous.Team2Score;
  // An entry that passes the service scores nothing.
  if (ServiceOver)
    return;
  if (Action == 3)
    Team1Score = WrapAdd(Team1Score, 1);
  else if (Action == 4)
    Team2Score = WrapAdd(Team2Score, 1);
}

void TScore::NextService(const TScore& previous) {
  const TGame* game = ParentGame();
  if (game && game->IsTieBreak())
    TieBreakService(previous);
  else
    OtherGameService(previous);
}

void TScore::TieBreakService(const TScore& previous) {
  const TGame* game = ParentGame();
  const TSet* set = game ? game->ParentSet() : nullptr;
  const int32_t eventType = EventType();
  const bool tieBreakSet = set && set->IsTieBreakSet();

  // 1, 2: the servers in order of the tie-break.
  int32_t f = 0, e = 0, a = 0, b = 0;
  if (tieBreakSet) {
    const TScores& entries = game->Scores();
    f = entries.Count() > 0 ? entries.Items(0)->Service : 0;
    e = entries.Count() > 1 ? entries.Items(1)->Service : 0;
    if (eventType == 2) {
      a = PartnerOf(f);
      b = PartnerOf(e);
    } else if (eventType != 3 && (f == 11 || f == 21)) {
      e = f == 11 ? 21 : 11;
    }
  } else {
    f = ServerOfFirstEntry(GameOfSet(set, 0));
    e = ServerOfFirstEntry(GameOfSet(set, 1));
    a = ServerOfFirstEntry(GameOfSet(set, 2));
    b = ServerOfFirstEntry(GameOfSet(set, 3));
  }

  // 3: the receivers who stand in the right-hand court, per team.
  int32_t rightReceiver[3] = {0, 0, 0};
  if (tieBreakSet) {
    const TScores& entries = game->Scores();
    const int32_t first = entries.Count() > 0 ? entries.Items(0)->Receiver : 0;
    const int32_t second = entries.Count() > 1 ? entries.Items(1)->Receiver : 0;
    if (const int32_t team = TeamOfPlayer(first)) {
      rightReceiver[team] = first;
      const int32_t other = 3 - team;
      if (TeamOfPlayer(second) == other)
        rightReceiver[other] = PartnerOf(second);
    }
  } else {
    // The second game's receiver wins when both are of the same team.
    for (int index : {0, 1}) {
      const int32_t receiver = ReceiverOfFirstEntry(GameOfSet(set, index));
      if (const int32_t team = TeamOfPlayer(receiver))
        rightReceiver[team] = receiver;
    }
  }

  const int64_t sum = int64_t(Team1Score) + Team2Score;
  const bool odd = Mod(sum, 2) == 1;
  if (eventType == 2) {
    // 5: doubles serve in the order f, e, a, b, two points each after the first.
    const int32_t m = Mod(sum + 1, 8);
    Service = m <= 1 ? f : m <= 3 ? e : m <= 5 ? a : b;
    if (const int32_t servingTeam = TeamOfPlayer(Service)) {
      const int32_t receivingTeam = 3 - servingTeam;
      const int32_t servingRight = odd ? PartnerOf(Service) : Service;
      const int32_t receivingRight = rightReceiver[receivingTeam];
      Receiver = odd ? PartnerOf(receivingRight) : receivingRight;
      (servingTeam == 1 ? RightPlayerTeam1 : RightPlayerTeam2) = servingRight;
      (receivingTeam == 1 ? RightPlayerTeam1 : RightPlayerTeam2) = receivingRight;
    }
  } else if (eventType != 3) {
    // 4: singles.
    const int32_t m = Mod(sum + 1, 4);
    Service = m <= 1 ? f : e;
    Receiver = m <= 1 ? e : f;
    RightPlayerTeam1 = odd ? 12 : 11;
    RightPlayerTeam2 = odd ? 22 : 21;
  }
  // 6: triples keep server and receiver as entered.

  // 7: ends change every six points.
  if (sum > 0 && sum % 6 == 0)
    SwapTeams = !previous.SwapTeams;
}

void TScore::OtherGameService(const TScore& previous) {
  if (Action != 3 && Action != 4)
    return;
  const TCourt* court = CourtOf(ParentGame());
  const int32_t eventType = EventType();
  if (eventType == 2) {
    const bool team1Point = Action == 3;
    if (!ServiceOver) {
      Service = previous.Service;
      Receiver = PartnerOf(previous.Receiver);
      return;
    }
    // The side that won the point gains the service.
    if (court && court->GameFormat == 308) {
      Service = NextInOrder(court->TripleServiceOrder, previous.Service, 4, Service);
      return;
    }
    const int32_t ownRight = team1Point ? previous.RightPlayerTeam1 : previous.RightPlayerTeam2;
    const int32_t otherRight = team1Point ? previous.RightPlayerTeam2 : previous.RightPlayerTeam1;
    const int32_t ownScore = team1Point ? Team1Score : Team2Score;
    if (Mod(ownScore, 2) == 1) {
      Service = PartnerOf(ownRight);
      Receiver = PartnerOf(otherRight);
    } else {
      Service = ownRight;
      Receiver = otherRight;
    }
  } else if (eventType == 3) {
    if (ServiceOver) {
      Service = NextInOrder(court ? court->TripleServiceOrder : QString(), previous.Service, 6, Service);
    } else {
      Service = previous.Service;
      Receiver = previous.Receiver;
    }
  } else {
    Service = previous.Service;
    Receiver = previous.Receiver;
  }
}

void TScore::ServicePositions(const TScore& previous) {
  const TGame* game = ParentGame();
  if ((game && game->IsTieBreak()) || (Action != 3 && Action != 4))
    return;
  const int32_t eventType = EventType();
  if (eventType == 2) {
    RightPlayerTeam1 = previous.RightPlayerTeam1;
    RightPlayerTeam2 = previous.RightPlayerTeam2;
    // The side that served changes its service court.
    if (IsTeam1Player(previous.Service))
      RightPlayerTeam1 = PartnerOf(previous.RightPlayerTeam1);
    else if (IsTeam2Player(previous.Service))
      RightPlayerTeam2 = PartnerOf(previous.RightPlayerTeam2);
  } else if (eventType != 3) {
    const bool odd = Mod(int64_t(Team1Score) + Team2Score, 2) == 1;
    RightPlayerTeam1 = odd ? 12 : 11;
    RightPlayerTeam2 = odd ? 22 : 21;
  }
}

void TScore::CheckGamePoint() {
  const TGame* game = ParentGame();
  const int32_t gameType = game ? game->GameType : 0;
  Team1GamePoint = HasGamePoint(gameType, Team1Score, Team2Score);
  Team2GamePoint = HasGamePoint(gameType, Team2Score, Team1Score);
}

}  // namespace livescore
