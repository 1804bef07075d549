#include "exchange/ffbadresults.h"

#include "foundation/checkdigits.h"
#include "foundation/datetime.h"
#include "foundation/simplexml.h"
#include "foundation/stringtable.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "foundation/xmlnode.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/venue/tournamentday.h"

#include <QLocale>

namespace str::ffbad {
inline constexpr TStringEntry InvalidMemberId{0, "Player [%1] does not have a valid member-ID."};
}  // namespace str::ffbad

namespace {
QString IsoDate(double value) {
  int year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  return QStringLiteral("%1-%2-%3")
      .arg(year, 4, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(day, 2, 10, QLatin1Char('0'));
}

QString Discipline(int32_t matchType) {
  switch (matchType) {
    case 1:
    case 11:
      return QStringLiteral("SH");
    case 2:
    case 12:
      return QStringLiteral("SD");
    case 3:
    case 13:
      return QStringLiteral("DH");
    case 4:
    case 14:
      return QStringLiteral("DD");
    case 5:
      return QStringLiteral("DX");
    case 101:
      return QStringLiteral("S");
    case 102:
      return QStringLiteral("D");
    default:
      return QString();
  }
}

QString Points(double value) {
  return QString::number(value, 'f', 2);
}

QString TwoDigits(int32_t value) {
  // "%.2d": at least two digits, a sign before them.
  return value < 0 ? QStringLiteral("-%1").arg(-qint64(value), 2, 10, QLatin1Char('0'))
                   : QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString RoundPosition(int32_t planning) {
  static const char* const positions[] = {"1/2F",  "1/4F",   "1/8F",   "1/16F", "1/32F",
                                          "1/64F", "1/128F", "1/256F", "1/512F"};
  const int32_t round = planning / 1000;
  if (round == 1)
    return planning % 1000 == 1 ? QStringLiteral("Final") : QStringLiteral("PF");
  if (round >= 2 && round <= 10)
    return QString::fromLatin1(positions[round - 2]);
  return QString();
}

void AddLevel(TXMLNode& person, const char* element, const TPlayerLevel* level, double points) {
  TXMLNode* node = person.Nodes().Add(QString::fromLatin1(element));
  node->Attributes().AddAttribute(QStringLiteral("LEVEL"), level ? level->Name : QStringLiteral("NC"));
  node->Attributes().AddAttribute(QStringLiteral("CPPH"), Points(points));
}

void AddPair(TXMLNode& match, const TMatch& m, int32_t side) {
  TXMLNode* pair = match.Nodes().Add(QStringLiteral("PAIR"));
  const bool won = m.Winner() == side;
  const bool lost = (m.Winner() == 1 || m.Winner() == 2) && !won;
  pair->Attributes().AddAttribute(QStringLiteral("WINNER"), won ? 1 : 0);
  if (lost && m.ScoreStatus() == 1)
    pair->Attributes().AddAttribute(QStringLiteral("WITHDRAWN_REASON"), "involuntary");
  else if (lost && m.ScoreStatus() == 3)
    pair->Attributes().AddAttribute(QStringLiteral("WITHDRAWN_REASON"), "voluntary");
  pair->Attributes().AddAttribute(QStringLiteral("RETIRED"), lost && m.ScoreStatus() == 2 ? 1 : 0);
  pair->Attributes().AddAttribute(QStringLiteral("WITHDRAWN"),
                                  lost && (m.ScoreStatus() == 1 || m.ScoreStatus() == 3) ? 1 : 0);
  for (const TPlayer* player :
       {side == 1 ? m.Player1() : m.Player3(), side == 1 ? m.Player2() : m.Player4()}) {
    if (!player)
      continue;
    TXMLNode* node = pair->Nodes().Add(QStringLiteral("PLAYER"));
    node->Attributes().AddAttribute(QStringLiteral("IDPERS"), player->ID());
    node->Attributes().AddAttribute(QStringLiteral("IDCLUB"), player->Club() ? player->Club()->ID() : 0);
  }
  TXMLNode* scoring = pair->Nodes().Add(QStringLiteral("SCORING"));
  for (int32_t set = 1; set <= 5; ++set)
    scoring->Attributes().AddAttribute(QStringLiteral("SET%1").arg(set), TwoDigits(m.GetScores(set, side)));
}

void AddMatch(TXMLNode& round, const TMatch& m, int32_t order) {
  TXMLNode* match = round.Nodes().Add(QStringLiteral("MATCH"));
  auto& a = match->Attributes();
  a.AddAttribute(QStringLiteral("IDMATCH"), m.ID());
  a.AddAttribute(QStringLiteral("DATETIME"), FFBADDateTime(m.PlayTime()));
  a.AddAttribute(QStringLiteral("DURATION"),
                 QStringLiteral("PT%1H%2M0S").arg(m.Duration() / 60).arg(m.Duration() % 60));
  a.AddAttribute(QStringLiteral("ORDER"), order);
  const TEvent* event = m.Draw() ? m.Draw()->Event() : nullptr;
  const QString discipline = event ? Discipline(event->MatchType()) : QString();
  if (!discipline.isEmpty())
    a.AddAttribute(QStringLiteral("DISCIPLINE"), discipline);
  a.AddAttribute(QStringLiteral("UMPIRE"), 0);
  AddPair(*match, m, 1);
  AddPair(*match, m, 2);
}

// The rounds and matches of one draw; the round ID counter runs across the document.
int32_t WriteDraw(TXMLNode& event, const TDraw& draw, int32_t& roundId) {
  TMatchList matches;
  for (TMatch* match : draw.Matches())
    if (match->IsMatch() && match->IsPlayable())
      matches.Add(match);
  if (matches.Count() == 0)
    return 0;
  matches.SortAscending = false;
  matches.SortRoundNr();

  int32_t previousRoundNr = -999;
  QString previousRoundName = QStringLiteral("\x01");
  int32_t son = 999;
  int32_t lastRoundId = 0;
  TXMLNode* round = nullptr;
  int32_t order = 0;
  const bool qualifying = draw.Stage() && draw.Stage()->StageType == 2;
  for (const TMatch* match : matches) {
    if (draw.IsRoundRobin()) {
      if (!round) {
        round = event.Nodes().Add(QStringLiteral("ROUND"));
        round->Attributes().AddAttribute(QStringLiteral("IDROUND"), ++roundId);
        round->Attributes().AddAttribute(QStringLiteral("NAME"), draw.Name);
        round->Attributes().AddAttribute(QStringLiteral("TYPE"), "group");
        round->Attributes().AddAttribute(QStringLiteral("POSITION"), "01");
      }
    } else if (match->RoundNr != previousRoundNr || match->RoundName != previousRoundName) {
      if (match->RoundNr != previousRoundNr) {
        if (previousRoundNr > 0)
          son = lastRoundId;
        previousRoundNr = match->RoundNr;
      }
      previousRoundName = match->RoundName;
      round = event.Nodes().Add(QStringLiteral("ROUND"));
      lastRoundId = ++roundId;
      round->Attributes().AddAttribute(QStringLiteral("IDROUND"), lastRoundId);
      round->Attributes().AddAttribute(QStringLiteral("NAME"), match->RoundName);
      if (son > 0 && match->WinnerTo())
        round->Attributes().AddAttribute(QStringLiteral("IDROUND_SON"), son);
      round->Attributes().AddAttribute(QStringLiteral("TYPE"), qualifying ? "qualification" : "main");
      const QString position = RoundPosition(match->Planning());
      if (!position.isEmpty())
        round->Attributes().AddAttribute(QStringLiteral("POSITION"), position);
    }
    AddMatch(*round, *match, ++order);
  }
  return order;
}
}  // namespace

QString FFBADDateTime(double value) {
  int hour = 0, minute = 0, second = 0, msec = 0;
  DecodeTime(value, hour, minute, second, msec);
  return IsoDate(value) + QStringLiteral("T%1:%2:%3")
                              .arg(hour, 2, 10, QLatin1Char('0'))
                              .arg(minute, 2, 10, QLatin1Char('0'))
                              .arg(second, 2, 10, QLatin1Char('0'));
}

QString FFBADCategory(int minAge, int maxAge) {
  QString category;
  switch (maxAge) {
    case 8:
      category = QStringLiteral("MBAD");
      break;
    case 10:
      category = QStringLiteral("POU");
      break;
    case 12:
      category = QStringLiteral("BEN");
      break;
    case 14:
      category = QStringLiteral("MIN");
      break;
    case 16:
      category = QStringLiteral("CAD");
      break;
    case 18:
      category = QStringLiteral("JUN");
      break;
    default:
      break;
  }
  if (minAge == 18 && maxAge == 34)
    category = QStringLiteral("SEN");
  static const char* const veterans[] = {"V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8"};
  if (minAge >= 35 && minAge <= 70 && minAge % 5 == 0)
    category = QString::fromLatin1(veterans[(minAge - 35) / 5]);
  return category.isEmpty() ? QStringLiteral("SEN") : category;
}

void WriteFFBADClub(TXMLNode& results, const TClub* club, const std::vector<const TPlayer*>& players,
                    QStringList& refused) {
  if (players.empty())
    return;
  TXMLNode* node = results.Nodes().Add(QStringLiteral("CLUB"));
  node->Attributes().AddAttribute(QStringLiteral("IDCLUB"), club ? club->ID() : 0);
  node->Attributes().AddAttribute(QStringLiteral("ACRONYM"), club ? club->Name : QStringLiteral("-non-"));
  node->Attributes().AddAttribute(QStringLiteral("DEPARTMENT"), "000");
  for (const TPlayer* player : players) {
    // A player the federation cannot identify is left out alone; the club's others stay.
    if (!IsValidMemberID(player->MemberID)) {
      refused << player->FormatName();
      continue;
    }
    TXMLNode* person = node->Nodes().Add(QStringLiteral("PERSON"));
    auto& a = person->Attributes();
    a.AddAttribute(QStringLiteral("IDPERS"), player->ID());
    const QString memberId = player->MemberID.trimmed();
    a.AddAttribute(QStringLiteral("NUM_LICENSE"),
                   memberId.isEmpty() ? QStringLiteral("00000000") : player->MemberID);
    a.AddAttribute(QStringLiteral("CHECK_LICENSE"), player->Validated ? 1 : 0);
    a.AddAttribute(QStringLiteral("FIRSTNAME"), CapitalizeWords(player->FirstName));
    a.AddAttribute(QStringLiteral("LASTNAME"), QLocale().toUpper(player->LastName));
    a.AddAttribute(QStringLiteral("SEX"), player->Gender != 1);
    a.AddAttribute(QStringLiteral("BIRTHDAY"), IsoDate(player->DateOfBirth));
    if (const TPlayerLevelEntry* levels = player->PlayerLevelEntries().FindPlayerLevelType(1)) {
      AddLevel(*person, "CLASS_SINGLE", levels->Level1, player->Points1);
      AddLevel(*person, "CLASS_DOUBLE", levels->Level2, player->Points2);
      AddLevel(*person, "CLASS_MIXED", levels->Level3, player->Points3);
    }
  }
}

void ExportFFBADResults(const QString& fileName, const TTournament& tournament, IUserInterface& ui,
                        double now) {
  TSimpleXML document;
  TXMLNode* results = document.Document()->Nodes().Add(QStringLiteral("RESULTS"));
  results->Attributes().AddAttribute(QStringLiteral("XML_DATE_TIME"), FFBADDateTime(now));
  results->Attributes().AddAttribute(QStringLiteral("XML_SOFTWARE"), "Palvento");
  results->Attributes().AddAttribute(QStringLiteral("XML_VERSION"), "2");
  TXMLNode* tournamentNode = results->Nodes().Add(QStringLiteral("TOURNAMENT"));
  if (tournament.TournamentDays().Count() > 0)
    tournamentNode->Attributes().AddAttribute(QStringLiteral("DATE"),
                                              IsoDate(tournament.TournamentDays()[0]->Date));
  tournamentNode->Attributes().AddAttribute(
      QStringLiteral("NAME"),
      tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString());
  tournamentNode->Attributes().AddAttribute(QStringLiteral("NATURE"), "INDIV");
  tournamentNode->Attributes().AddAttribute(QStringLiteral("LEVEL"), "");

  QStringList refused;
  for (const TClub* club : tournament.Clubs()) {
    std::vector<const TPlayer*> players;
    for (const TPlayer* player : club->Players())
      players.push_back(player);
    WriteFFBADClub(*results, club, players, refused);
  }
  std::vector<const TPlayer*> clubless;
  for (const TPlayer* player : tournament.Players())
    if (!player->Club())
      clubless.push_back(player);
  WriteFFBADClub(*results, nullptr, clubless, refused);

  int32_t roundId = 0;
  for (const TEvent* event : tournament.Events()) {
    if (event->Draws().Count() == 0)
      continue;
    TXMLNode* node = results->Nodes().Add(QStringLiteral("EVENT"));
    auto& a = node->Attributes();
    a.AddAttribute(QStringLiteral("IDEVENT"), event->ID());
    a.AddAttribute(QStringLiteral("NAME"), event->Name);
    const QString discipline = Discipline(event->MatchType());
    if (!discipline.isEmpty())
      a.AddAttribute(QStringLiteral("DISC_EVENT"), discipline);
    a.AddAttribute(QStringLiteral("CATEGORY"), FFBADCategory(event->MinAge, event->MaxAge));
    if (event->MaxLevel)
      a.AddAttribute(QStringLiteral("LEVEL"), event->MaxLevel->Name);
    int32_t matches = 0;
    for (const TDraw* draw : event->Draws())
      matches += WriteDraw(*node, *draw, roundId);
    node->Nodes().Add(QStringLiteral("NB_MATCHS"), QString::number(matches));
  }
  if (!refused.isEmpty()) {
    QStringList lines;
    for (const QString& name : refused)
      lines << LoadStr(str::ffbad::InvalidMemberId).arg(name);
    ui.ShowMessage(TMessageKind::Error, lines.join(u'\n'));
  }
  document.SaveToFile(fileName, false);
}
