// The texts the court renders for outside parties: two result feeds and the compact
// live-statistics feed.
#include "foundation/numeric.h"
#include "links/livescore/court.h"
#include "links/livescore/xmltext.h"
#include "links/scopedlock.h"

#include <QStringList>
#include <optional>
#include <utility>

namespace livescore {

using namespace xmltext;

namespace {
QString NameText(const QString& text, bool cdata) {
  return cdata ? CData(text) : Escaped(text);
}

// The statistic codes the live-statistics feed writes for a sport, team 1's then team 2's.
std::vector<int32_t> StatisticCodes(int32_t sportID) {
  std::vector<int32_t> team1;
  if (sportID == 1 || sportID == 2 || sportID == 3) {
    team1 = {151, 152, 153, 154};
    if (sportID == 2)
      team1.insert(team1.end(), {121, 122, 123, 124});
  } else if (sportID == 0) {
    team1 = {151, 152, 153, 154, 161, 162, 111, 112, 164, 165, 166};
  }
  std::vector<int32_t> codes = team1;
  for (int32_t code : team1)
    codes.push_back(code + 200);
  return codes;
}

// One RS line per code: team 1 codes read team 1's statistic, team 2 codes team 2's.
void AddStatisticLines(QStringList& lines, int32_t sportID, const TStatistic& team1,
                       const TStatistic& team2) {
  for (int32_t code : StatisticCodes(sportID)) {
    const TStatisticReading r = (code >= 300 ? team2 : team1).ReadStatistic(code);
    lines << S("<RS") + Attribute(S("ID"), code) + Attribute(S("N"), r.Number) + Attribute(S("T"), r.Total) +
                 S(" P=\"") + QString::number(Round(r.Percentage)) + u'"' + S("/>");
  }
}
}  // namespace

QString TSets::BWinXML() const {
  QString x = S("<SETS>");
  if (const TSet* set = First()) {
    int32_t gameNr = 0;
    for (const auto& game : set->Games()) {
      ++gameNr;  // games without scores keep their number
      const TScore* last = game->LastScore();
      if (!last)
        continue;
      x += S("<SET") + Attribute(S("ID"), gameNr) + Attribute(S("T1"), last->Team1Score) +
           Attribute(S("T2"), last->Team2Score) + Attribute(S("W"), game->Winner) + S(" />");
    }
  }
  return x + S("</SETS>");
}

QString TSets::SimpleXML() const {
  QString x = S("<SETS>");
  int32_t setNr = 0;
  for (const auto& set : *this) {
    x += S("<SET") + Attribute(S("ID"), ++setNr) + Attribute(S("T1"), set->Team1Points) +
         Attribute(S("T2"), set->Team2Points) + Attribute(S("W"), set->Winner) +
         Attribute(S("TYPE"), set->SetType) + S(">");
    x += GamesXML(*set, [](const TScore& score) {
      return S("<SCORE") + Attribute(S("T1"), score.Team1Score) + Attribute(S("T2"), score.Team2Score) +
             S("/>");
    });
    x += S("</SET>");
  }
  return x + S("</SETS>");
}

QString TCourt::FeedHead(bool withPlannedTime, bool cdataNames) const {
  QString x = S("<COURT") + Attribute(S("ID"), ID) + Attribute(S("MATCHID"), MatchID) +
              Attribute(S("SPORTID"), SportID) + S(">");
  x += Element(S("NAME"), NameText(Name, cdataNames));
  x += S("<EVENT") + Attribute(S("DOUBLE"), BoolText(DoubleEvent())) + Attribute(S("GENDER"), EventGender) +
       Attribute(S("EVENTTYPE"), EventType()) + S(">") + CData(Event) + S("</EVENT>");
  x += CDataElement(S("DRAW"), Draw);
  x += IntElement(S("WINNER"), Winner) + IntElement(S("SERVICE"), Service) +
       IntElement(S("DURATION"), Duration);
  if (withPlannedTime)
    x += DateElement(S("PLANNEDTIME"), PlannedTime);
  x += TextElement(S("ROUND"), Round);
  return x;
}

QString TCourt::FeedTeam(int team, bool cdataNames) const {
  const QString tag = QStringLiteral("TEAM%1").arg(team);
  QString x = u'<' + tag + u'>';
  x += TextElement(S("COUNTRY"), Team(team).Country);
  x += Element(S("NAME"), NameText(Team(team).Name, cdataNames));
  const int players = EventType() == 2 || EventType() == 3 ? 2 : 1;
  for (int nr = 1; nr <= players; ++nr) {
    const QString playerTag = QStringLiteral("PLAYER%1").arg(nr);
    x += u'<' + playerTag + u'>';
    x += Element(S("MEMBERID"), NameText(Player(team, nr).MemberID, cdataNames));
    x += Element(S("NAME"), NameText(PlayerName(team, nr), cdataNames));
    x += TextElement(S("COUNTRY"), Player(team, nr).Country);
    x += S("</") + playerTag + u'>';
  }
  return x + S("</") + tag + u'>';
}

QString TCourt::BWinXML() const {
  TScopedLock<const TThreadSafeCollectionItem> lock(*this);
  return FeedHead(true, true) + FeedTeam(1, true) + FeedTeam(2, true) + FSets.BWinXML() + S("</COURT>");
}

QString TCourt::AustraliaXML() const {
  TScopedLock<const TThreadSafeCollectionItem> lock(*this);
  return FeedHead(false, false) + FeedTeam(1, false) + FeedTeam(2, false) + FSets.SimpleXML() + S("</COURT>");
}

QString TCourt::LiveStatsXML() {
  TScopedLock<TThreadSafeCollectionItem> lock(*this);
  CalculateStats();
  CalculateDuration();

  QStringList lines;
  lines << S("<C>");
  lines << IntElement(S("MID"), MatchID);
  lines << CDataElement(S("N"), Name);
  lines << CDataElement(S("E"), Event);
  lines << TextElement(S("R"), Round);
  lines << DateElement(S("PT"), PlannedTime);
  lines << IntElement(S("S"), Service) << IntElement(S("W"), Winner)
        << IntElement(S("WSS"), WinnerScoreStatus) << IntElement(S("D"), Duration)
        << IntElement(S("SU"), ShuttlesUsed);
  lines << Element(S("UBP"), BoolNumber(UseBallInPlay)) << Element(S("BIP"), BoolNumber(BallInPlay));
  lines << IntElement(S("CAMP"), int32_t(CameraPosition));
  lines << IntElement(S("CH1"), Team1ChallengesRemaining) << IntElement(S("CH2"), Team2ChallengesRemaining);
  lines << (SecondService ? S("<SS>1</SS>") : S("<SS>0</SS>"));
  const TScore* latest = LatestScore();
  lines << Element(S("SW"), BoolNumber(latest && latest->SwapTeams));
  lines << Element(S("SW1"), BoolNumber(latest && latest->RightPlayerTeam1 != 11));
  lines << Element(S("SW2"), BoolNumber(latest && latest->RightPlayerTeam2 != 21));

  for (int team = 1; team <= 2; ++team) {
    const TCourtTeam& t = Team(team);
    const QString tag = QStringLiteral("T%1").arg(team);
    lines << u'<' + tag + u'>';
    lines << Element(S("ID"), IntToTextUnless(t.XJXID, 0));
    lines << Element(S("N"), FeedText(t.Name));
    lines << TextElement(S("F"), t.Flag);
    lines << IntElement(S("P"), t.Points);
    for (int nr = 1; nr <= 3; ++nr) {
      const TCourtPlayer& p = Player(team, nr);
      if (nr == 3 && p.XJXID == 0)
        continue;
      const QString pt = QStringLiteral("P%1").arg(nr);
      lines << Element(pt, FeedText(PlayerName(team, nr)));
      lines << TextElement(pt + S("F"), p.Flag);
      lines << Element(pt + S("C"), FeedText(p.Club));
      lines << Element(pt + S("ID"), IntToTextUnless(p.XJXID, 0));
      lines << TextElement(pt + S("MEMID"), p.MemberID);
    }
    lines << S("</") + tag + u'>';
  }

  lines << S("<SC>");
  for (int s = 0; s < FSets.Count(); ++s) {
    const TSet& set = *FSets.Items(s);
    // Sets not yet begun end the list once nobody is about to serve.
    if (set.Team1Points == 0 && set.Team2Points == 0 && Service == 0)
      break;
    const int32_t v = s == FSets.Count() - 1 ? set.Verlengen() : 0;
    lines << S("<ST") + Attribute(S("T1"), set.Team1Points) + Attribute(S("T2"), set.Team2Points) +
                 Attribute(S("W"), set.Winner) + Attribute(S("V"), v) + S(">");
    lines << S("<GMS>");
    // Repeated pairs are dropped within the set, across its games.
    std::optional<std::pair<int32_t, int32_t>> lastPair;
    for (const auto& game : set.Games()) {
      lines << S("<GM") + Attribute(S("T1"), game->Team1Points) + Attribute(S("T2"), game->Team2Points) +
                   Attribute(S("GMT"), game->GameType) + Attribute(S("W"), game->Winner) +
                   Attribute(S("V"), v) + S(">");
      if (SportID == 1 || SportID == 2 || SportID == 3)
        AddStatisticLines(lines, SportID, game->Team1Stats, game->Team2Stats);
      lines << S("<SCS>");
      for (const auto& score : game->Scores()) {
        const std::pair<int32_t, int32_t> pair(score->Team1Score, score->Team2Score);
        if (lastPair == pair)
          continue;
        lastPair = pair;
        lines << S("<SC") + Attribute(S("T1"), pair.first) + Attribute(S("T2"), pair.second) + S(" />");
      }
      lines << S("</SCS>");
      lines << S("</GM>");
    }
    lines << S("</GMS>");
    if (SportID == 0)
      AddStatisticLines(lines, SportID, set.Team1Stats, set.Team2Stats);
    lines << S("</ST>");
  }
  lines << S("</SC>");

  lines << S("<MST>");
  AddStatisticLines(lines, SportID, Team1Stats, Team2Stats);
  lines << S("</MST>");
  lines << S("</C>");
  return lines.join(S("\r\n")) + S("\r\n");
}

}  // namespace livescore
