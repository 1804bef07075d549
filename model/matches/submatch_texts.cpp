// A rubber as text: the federation identifier, the log line, the press line and the SUBMATCH
// element of its tie's MATCH element.
#include "model/matches/submatch.h"

#include "foundation/xmlescape.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchtexts.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/venue/court.h"

namespace {

QString SideNames(const TSubMatch& rubber, int32_t first) {
  QStringList names;
  for (int32_t slot = first; slot < first + 3; ++slot)
    if (const TPlayer* player = rubber.PlayerSlot(slot))
      names << player->FLName();
  return names.join(QLatin1Char('/'));
}

void Attribute(QString& line, const QString& name, const QString& value) {
  line += QLatin1Char(' ') + name + QStringLiteral("=\"");
  XmlEscapeAttributeAppend(line, value);
  line += QLatin1Char('"');
}

void PlayerAttributes(QString& line, int32_t n, const TPlayer* player) {
  Attribute(line, QStringLiteral("N%1").arg(n), player ? player->LastName : QString());
  Attribute(line, QStringLiteral("F%1").arg(n), player ? player->FirstName : QString());
  Attribute(line, QStringLiteral("M%1").arg(n), player ? player->MiddleName : QString());
  Attribute(line, QStringLiteral("ID%1").arg(n), player ? player->MemberID : QString());
}

}  // namespace

QString TSubMatch::QORMatchID() const {
  const QString tie = FMatch ? FMatch->QORTeamMatchID() : QString();
  if (tie.isEmpty())
    return {};
  QString discipline = IsDoubles() ? QStringLiteral("D") : QStringLiteral("S");
  if (MatchType == 5 || MatchType == 102)
    discipline = QStringLiteral("X");
  return tie + QLatin1Char('-') + QString::asprintf("%.3d", MatchOrder) + QLatin1Char('-') + discipline +
         QLatin1Char('-') + Code;
}

QString TSubMatch::LogInfo() const {
  const TDraw* draw = FMatch ? FMatch->Draw() : nullptr;
  return QStringLiteral("Match[ID:%1] %2 %3-%4 - %5  %6-%7 [Score:%8][Winner:%9]")
      .arg(ID())
      .arg(draw ? draw->DrawName() : QString(), FMatch ? FMatch->Team1(false, false, false) : QString(),
           FMatch ? FMatch->Team2(false, false, false) : QString(), MatchTypeName(), SideNames(*this, 0),
           SideNames(*this, 3), Score())
      .arg(Winner);
}

QString TSubMatch::AsPress(int32_t nameFormat) const {
  auto side = [&](int32_t first) {
    if (!IsDoubles())
      return PressName(FPlayers[first], nameFormat);
    return QStringLiteral("%1 / %2").arg(PressName(FPlayers[first], nameFormat),
                                         PressName(FPlayers[first + 1], nameFormat));
  };
  return MatchTypeName() + QStringLiteral(": ") + side(0) + QStringLiteral(" - ") + side(3) +
         QLatin1Char(' ') + Score();
}

QString TSubMatch::AsXML() const {
  const QString crlf = QStringLiteral("\r\n");
  const bool reversed = FMatch && FMatch->ReverseHomeAway;
  const TPlayer* homeFirst = HomeTeamPlayer1();
  const TPlayer* awayFirst = AwayTeamPlayer1();
  // A side's second player is written only under a first one.
  const TPlayer* players[4] = {homeFirst, homeFirst ? HomeTeamPlayer2() : nullptr, awayFirst,
                               awayFirst ? AwayTeamPlayer2() : nullptr};

  QString text = QStringLiteral("  <SUBMATCH");
  Attribute(text, QStringLiteral("ID"), QString::number(ID()));
  Attribute(text, QStringLiteral("E"), MatchTypeName());
  Attribute(text, QStringLiteral("D"), IsDoubles() ? QStringLiteral("1") : QStringLiteral("0"));
  if (FCourt)
    Attribute(text, QStringLiteral("CT"), FCourt->Name);
  for (int32_t i = 0; i < 4; ++i)
    PlayerAttributes(text, i + 1, players[i]);
  for (int32_t i = 0; i < 4; ++i)
    Attribute(text, QStringLiteral("C%1").arg(i + 1),
              players[i] && players[i]->Country ? players[i]->Country->Code : QString());
  Attribute(text, QStringLiteral("W"), QString::number(Winner));
  Attribute(text, QStringLiteral("S"), reversed ? ReverseScore() : Score());
  if (ScoreStatus == 1 || ScoreStatus == 6 || ScoreStatus == 8 || ScoreStatus == 15)
    Attribute(text, QStringLiteral("WO"), QStringLiteral("1"));
  if (ScoreStatus == 2 || ScoreStatus == 3)
    Attribute(text, QStringLiteral("RET"), QStringLiteral("1"));
  text += QLatin1Char('>') + crlf;
  text += QStringLiteral("  <SETS>") + crlf;
  for (int32_t set = 1; set <= 5; ++set) {
    if (!SetPlayed(set))
      continue;
    const int32_t home = reversed ? FScores.Side2(set) : FScores.Side1(set);
    const int32_t away = reversed ? FScores.Side1(set) : FScores.Side2(set);
    text += QStringLiteral("    <SET S1=\"%1\" S2=\"%2\"/>").arg(home).arg(away) + crlf;
  }
  text += QStringLiteral("  </SETS>") + crlf;
  text += QStringLiteral("  </SUBMATCH>") + crlf;
  return text;
}
