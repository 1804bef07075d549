#include "exchange/dtbresults.h"

#include "exchange/resultfilesettings.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"

#include <algorithm>

namespace {
bool NeedsQuotes(const QString& field) {
  return std::any_of(field.begin(), field.end(), [](QChar c) {
    return c == u' ' || c == u'"' || c == u';' || c.unicode() < 0x20 || c.unicode() == 0x7F;
  });
}

QString GenderDigit(int32_t gender) {
  switch (gender) {
    case 1:
    case 4:
      return QStringLiteral("1");
    case 2:
    case 5:
      return QStringLiteral("2");
    case 3:
      return QStringLiteral("3");
    default:
      return QString();
  }
}

QString AgeClass(const TEvent& event) {
  if (event.MaxAge >= 1 && event.MaxAge <= 21)
    return QStringLiteral("J");
  return event.MinAge < 30 ? QStringLiteral("A") : QStringLiteral("S");
}

// "M00", "DW12", "X00", "DM45": gender letter (with D for a doubles of one gender) and age.
QString CompetitionCode(const TEvent& event) {
  QString code;
  switch (event.Gender) {
    case 1:
    case 4:
      code = QStringLiteral("M");
      break;
    case 2:
    case 5:
      code = QStringLiteral("W");
      break;
    case 3:
      code = QStringLiteral("X");
      break;
    default:
      break;
  }
  if (event.IsDoubles() && event.Gender != 3 && !code.isEmpty())
    code.prepend(u'D');
  const QString ageClass = AgeClass(event);
  const int32_t age = ageClass == QLatin1String("J")   ? event.MaxAge
                      : ageClass == QLatin1String("S") ? event.MinAge
                                                       : 0;
  return code + QStringLiteral("%1").arg(age, 2, 10, QLatin1Char('0'));
}

QString Discipline(const TEvent& event) {
  if (!event.IsDoubles())
    return QStringLiteral("E");
  return event.Gender == 3 ? QStringLiteral("X") : QStringLiteral("D");
}

QString ResultCode(const TMatch& match) {
  if (match.Winner() == 0)
    return QString();
  QString code;
  if (!match.Player1() || !match.Player3())
    code = QStringLiteral("SE");
  if (match.ScoreStatus() == 1)
    return QStringLiteral("NB");
  if (match.ScoreStatus() == 15 || match.ScoreStatus() == 2)
    return QStringLiteral("AV");
  const int32_t sets = match.SetCount();
  if (sets >= 1 && sets <= 5)
    return QStringLiteral("%1S").arg(sets);
  return code;
}
}  // namespace

QString DTBRecord(const QStringList& fields) {
  QStringList written;
  written.reserve(fields.size());
  for (const QString& field : fields) {
    if (NeedsQuotes(field))
      written << QLatin1Char('"') + QString(field).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                     QLatin1Char('"');
    else
      written << field;
  }
  return written.join(u';');
}

void WriteDTBFileHeader(QStringList& lines) {
  lines << DTBRecord({QStringLiteral("D"), QStringLiteral("000"), QStringLiteral("TJX"),
                      QStringLiteral("20101"), QString(), QStringLiteral("100")});
}

void WriteDTBTournamentRecord(QStringList& lines, const TTournament& tournament,
                              const TResultFileSettings& settings, double today) {
  QStringList fields{QStringLiteral("T"), DottedDate(today), settings.TournamentNr.left(8),
                     settings.Tournament.left(40)};
  const TTournamentDays& days = tournament.TournamentDays();
  if (days.Count() > 0) {
    // The first and last day by date, as after sorting the days; the collection keeps its order.
    TDateTime first = days[0]->Date;
    TDateTime last = days[0]->Date;
    for (const TTournamentDay* day : days) {
      first = std::min(first, DateOf(day->Date));
      last = std::max(last, DateOf(day->Date));
    }
    fields << DottedDate(first) << DottedDate(last);
  }
  lines << DTBRecord(fields);
}

void AddDTBPlayerFields(QStringList& fields, const TPlayer* player) {
  if (!player) {
    for (int i = 0; i < 7; ++i)
      fields << QString();
    return;
  }
  fields << player->MemberID << QString() << QString() << QString() << player->LastName << player->FirstName
         << DottedDate(player->DateOfBirth);
}

void AddDTBSetFields(QStringList& fields, int32_t games1, int32_t games2, int32_t winner, int32_t tieBreak) {
  if ((games1 == 0 && games2 == 0) || (winner != 1 && winner != 2)) {
    fields << QString() << QString() << QString() << QString();
    return;
  }
  QString tieBreak1;
  QString tieBreak2;
  if (tieBreak != -1) {
    const int32_t setWinnerPoints = tieBreak < 6 ? 7 : tieBreak + 2;
    const bool firstWonSet = games1 > games2;
    tieBreak1 = QString::number(firstWonSet ? setWinnerPoints : tieBreak);
    tieBreak2 = QString::number(firstWonSet ? tieBreak : setWinnerPoints);
  }
  if (winner == 1)
    fields << QString::number(games1) << QString::number(games2) << tieBreak1 << tieBreak2;
  else
    fields << QString::number(games2) << QString::number(games1) << tieBreak2 << tieBreak1;
}

QString DTBRoundCode(const TMatch& match) {
  const TDraw* draw = match.Draw();
  const int32_t drawType = draw ? draw->DrawType : 0;
  if (drawType == 2 || drawType == 4 || drawType == 8 || drawType == 9)
    return QString();
  if (drawType != 1 && drawType != 3)
    return match.RoundName;
  const int32_t planning = match.Planning();
  if (planning == 1003 || planning == 91001)
    return QStringLiteral("KF");
  static const char* const names[] = {"FIN", "HF", "VF", "8F", "16F", "32F", "64F", "128F"};
  const int32_t round = (planning % 100000) / 1000;
  if (round < 1 || round > 8)
    return match.RoundName;
  QString code = QString::fromLatin1(names[round - 1]);
  const int32_t n = 1 << (round - 1);
  const int32_t position = planning % 1000;
  const int32_t start = ((position + n - 1) / n - 1) * n + 1;
  if (start != 1)
    code += QString::number(start);
  return code;
}

void WriteDTBMatchRecord(QStringList& lines, const TMatch& match) {
  const TDraw* draw = match.Draw();
  const bool doubles = draw && draw->Event() && draw->Event()->IsDoubles();
  QStringList fields{QStringLiteral("E"),
                     draw && draw->IsRoundRobin() ? QStringLiteral("1") : QString::number(match.RoundNr),
                     DTBRoundCode(match), QString::number(match.RoundNr * 100 + match.Planning() % 1000),
                     match.PlayTime() == 0 ? QString() : DottedDate(match.PlayTime())};
  const int32_t winner = match.Winner();
  const TPlayer* winnerFirst = winner == 1 ? match.Player1() : winner == 2 ? match.Player3() : nullptr;
  const TPlayer* loserFirst = winner == 1 ? match.Player3() : winner == 2 ? match.Player1() : nullptr;
  AddDTBPlayerFields(fields, winnerFirst);
  AddDTBPlayerFields(fields, loserFirst);
  fields << ResultCode(match);
  if (match.ScoreStatus() == 1 || match.ScoreStatus() == 15) {
    for (int i = 0; i < 20; ++i)
      fields << QString();
  } else {
    for (int32_t set = 1; set <= 5; ++set)
      AddDTBSetFields(fields, match.GetScores(set, 1), match.GetScores(set, 2), winner,
                      match.GetScores(set, 3));
  }
  if (doubles) {
    AddDTBPlayerFields(fields, winner == 1 ? match.Player2() : winner == 2 ? match.Player4() : nullptr);
    AddDTBPlayerFields(fields, winner == 1 ? match.Player4() : winner == 2 ? match.Player2() : nullptr);
  }
  lines << DTBRecord(fields);
}

void WriteDTBDrawResults(QStringList& lines, const TDraw& draw, bool consolation) {
  const TEvent* event = draw.Event();
  QString part = QStringLiteral("H");
  if (consolation)
    part = QStringLiteral("C");
  else if (draw.Stage() && draw.Stage()->StageType == 2)
    part = QStringLiteral("Q");
  lines << DTBRecord({QStringLiteral("K"), QStringLiteral("T"),
                      event ? GenderDigit(event->Gender) : QString(), event ? AgeClass(*event) : QString(),
                      event ? CompetitionCode(*event) : QString(), event ? Discipline(*event) : QString(),
                      part, draw.IsRoundRobin() ? QStringLiteral("RR") : QStringLiteral("KO"),
                      QString::number(consolation ? draw.DrawSize / 2 : draw.DrawSize)});
  for (const TMatch* match : draw.Matches()) {
    if (!match->IsMatch())
      continue;
    // Planning 100000 itself belongs to both parts.
    const bool inPart = consolation ? match->Planning() >= 100000 : match->Planning() <= 100000;
    if (inPart)
      WriteDTBMatchRecord(lines, *match);
  }
}

void ExportDTBResults(const QString& fileName, const TTournament& tournament,
                      const TResultFileSettings& settings, double today) {
  QStringList lines;
  WriteDTBFileHeader(lines);
  WriteDTBTournamentRecord(lines, tournament, settings, today);
  for (const TDraw* draw : tournament.Draws()) {
    WriteDTBDrawResults(lines, *draw, false);
    if (draw->Consolation != 0)
      WriteDTBDrawResults(lines, *draw, true);
  }
  SaveAnsiLines(fileName, lines);
}
