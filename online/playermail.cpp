#include "online/playermail.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/availability.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/availabilitybits.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Nbsp = QStringLiteral("&nbsp;");
// The acceptance-status column of the entry lists.
constexpr int32_t EntryStatusColumn = 203;
constexpr int32_t ExclusionStageType = 9999;

QString Escape(const QString& text) {
  return text.toHtmlEscaped();
}

QString TournamentName(const TTournament& tournament) {
  return tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString();
}

QString Heading(const QString& text) {
  return QStringLiteral("<h3 class=\"h3title\">") + text + QStringLiteral("</h3>");
}

QString BoldCell(const QString& text) {
  return QStringLiteral("<td><b>") + text + QStringLiteral("</b></td>");
}

QString Cell(const QString& text) {
  return QStringLiteral("<td>") + text + QStringLiteral("</td>");
}

const QString TableStart = QStringLiteral("<table border=\"0\" class=\"ruler\">");
const QString TableEnd = QStringLiteral("</table>");

// Every occurrence of any of the names (case ignored) replaced in one pass over the line, so
// a value that itself reads like a variable is never expanded again. A value is made only
// when its variable occurs.
using TVariableValue = std::function<QString()>;
QString ReplaceVariables(const QString& line, const std::vector<std::pair<QString, TVariableValue>>& variables,
                         std::vector<std::optional<QString>>& cache) {
  if (!line.contains(u'%'))
    return line;
  QString result;
  qsizetype from = 0;
  qsizetype at = line.indexOf(u'%');
  while (at >= 0) {
    bool replaced = false;
    for (size_t k = 0; k < variables.size(); ++k) {
      const QString& name = variables[k].first;
      if (QStringView(line).mid(at, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
        if (!cache[k])
          cache[k] = variables[k].second();
        result += QStringView(line).mid(from, at - from);
        result += *cache[k];
        from = at + name.size();
        at = line.indexOf(u'%', from);
        replaced = true;
        break;
      }
    }
    if (!replaced)
      at = line.indexOf(u'%', at + 1);
  }
  result += QStringView(line).mid(from);
  return result;
}

void ReplaceAll(QStringList& lines, const std::vector<std::pair<QString, TVariableValue>>& variables) {
  std::vector<std::optional<QString>> cache(variables.size());
  for (QString& line : lines)
    line = ReplaceVariables(line, variables, cache);
}

// The marker's line taken out and the lines put in its place (each followed by `suffix`).
// Only the template's own lines are looked at: inserted lines are marked and stepped over.
void ReplaceMarkerLines(QStringList& page, std::vector<bool>& fromTemplate, const QString& marker,
                        const QStringList* lines, const QString& suffix) {
  for (qsizetype i = 0; i < page.size();) {
    if (!fromTemplate[size_t(i)] || !page[i].contains(marker)) {
      ++i;
      continue;
    }
    page.removeAt(i);
    fromTemplate.erase(fromTemplate.begin() + i);
    if (lines)
      for (const QString& line : *lines) {
        fromTemplate.insert(fromTemplate.begin() + i, false);
        page.insert(i++, line + suffix);
      }
  }
}

QString AvailabilityBlock(const TTournament& tournament, const TPlayer& player) {
  QStringList rows;
  for (const TTournamentDay* day : tournament.TournamentDays()) {
    const TAvailability* availability = player.Availability().ItemByDate(day->Date);
    if (!availability || AvailabilityBitsEmpty(availability->AvailabilityBits))
      continue;
    rows << QStringLiteral("<tr>") + Cell(Escape(FormatDayDate(day->Date))) +
                Cell(Escape(availability->AsString()) + Nbsp) + QStringLiteral("</tr>");
  }
  if (rows.isEmpty())
    return Heading(LoadStr(str::playermail::NotAvailable) + QStringLiteral(": ") + LoadStr(str::playermail::None));
  QStringList block{Heading(LoadStr(str::playermail::NotAvailable)), TableStart,
                    QStringLiteral("<tr>") + BoldCell(LoadStr(str::playermail::Date)) + BoldCell(LoadStr(str::playermail::Time)) +
                        QStringLiteral("</tr>")};
  block << rows << TableEnd;
  return block.join(CrLf);
}

// The order-of-play round of the match on the day of its planned time, or 0.
int32_t RoundOnDay(TMatch& match, TDateTime playTime) {
  const TDateTime day = DateOf(playTime);
  for (TOrderOfPlayItem* item : match.OrderOfPlayItems())
    if (DateOf(item->Date()) == day)
      return item->RoundNr();
  return 0;
}

bool HasRoundOnDay(TMatch& match, TDateTime playTime) {
  const TDateTime day = DateOf(playTime);
  for (TOrderOfPlayItem* item : match.OrderOfPlayItems())
    if (DateOf(item->Date()) == day)
      return true;
  return false;
}

QString LocationText(TMatch& match) {
  if (TCourt* court = match.Court()) {
    QString text = QStringLiteral(" (") + Program().CourtTerm + QStringLiteral(": ") + court->Name;
    if (court->Location())
      text += QStringLiteral(", ") + court->Location()->Name;
    return text + QStringLiteral(")");
  }
  if (TLocation* location = match.CalcLocation())
    return QStringLiteral("(") + location->Name + QStringLiteral(")");
  return QString();
}

// The player's planned matches up to the day, earliest first, thinned by the selection.
void SelectMatches(TPlayer& player, const TPlayerMailOptions& options, std::vector<TMatch*>& matches) {
  TMatchList toPlay;
  player.MatchesToPlay(toPlay, false, false);
  const TDateTime lastDay = DateOf(options.ScheduledUntil);
  for (TMatch* match : toPlay)
    if (match->PlayTime() != 0 && DateOf(match->PlayTime()) <= lastDay)
      matches.push_back(match);
  std::stable_sort(matches.begin(), matches.end(),
                   [](const TMatch* a, const TMatch* b) { return a->PlayTime() < b->PlayTime(); });
  if (options.MatchSelection != 2 && options.MatchSelection != 3)
    return;
  for (TEntry* entry : player.Entries()) {
    int32_t count = 0;
    for (auto it = matches.begin(); it != matches.end();) {
      TMatch* match = *it;
      if (!match->Draw() || match->Draw()->Event() != entry->Event()) {
        ++it;
        continue;
      }
      ++count;
      const bool remove = options.MatchSelection == 2
                              ? count > 1
                              : count > 2 && match->Draw()->IsElimination();
      it = remove ? matches.erase(it) : it + 1;
    }
  }
}

QString MatchBlock(TPlayer& player, const TPlayerMailOptions& options, TMatchList* list) {
  std::vector<TMatch*> matches;
  SelectMatches(player, options, matches);
  if (matches.empty())
    return QString();
  QStringList block{Heading(LoadStr(str::playermail::Matches) + u' ' + Escape(player.FLName())), TableStart};
  QString header = QStringLiteral("<tr>") + BoldCell(LoadStr(str::playermail::Event)) + BoldCell(LoadStr(str::playermail::Time));
  if (options.ShowCourt)
    header += BoldCell(LoadStr(str::playermail::Location));
  block << header + QStringLiteral("</tr>");
  bool footnote = false;
  for (TMatch* match : matches) {
    if (list)
      list->Add(match);
    const TDateTime time = match->PlayTime();
    QString timeText = Escape(FormatDayDate(time) + u' ' + FormatTimeDisplay(time));
    if (HasRoundOnDay(*match, time))
      timeText += u' ' + LoadStr(str::playermail::Round) + u' ' + QString::number(RoundOnDay(*match, time)) + u' ';
    if (!match->IsPlayerConfirmed(&player)) {
      timeText += QStringLiteral("<b>*</b>");
      footnote = true;
    }
    const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
    QString row = QStringLiteral("<tr>") + Cell(Escape(event ? event->FullName() : QString())) + Cell(timeText);
    if (options.ShowCourt)
      row += Cell(Escape(LocationText(*match)) + Nbsp);
    block << row + QStringLiteral("</tr>");
  }
  if (footnote)
    block << QStringLiteral("<tr><td colspan=\"2\">") + LoadStr(str::playermail::DependingOnPrevious) + QStringLiteral("</td></tr>");
  block << TableEnd;
  return block.join(CrLf);
}

QString EntriesBlock(TPlayer& player) {
  QStringList block{Heading(LoadStr(str::playermail::Entries)), TableStart,
                    QStringLiteral("<tr>") + BoldCell(LoadStr(str::playermail::Event)) + BoldCell(LoadStr(str::playermail::Status)) +
                        BoldCell(LoadStr(str::playermail::Partner)) + QStringLiteral("</tr>")};
  for (TEntry* entry : player.Entries()) {
    TEvent* event = entry->Event();
    const TStageEntry* first = entry->StageEntries().First();
    const QString status = entry->GetStringValue(EntryStatusColumn, &player, first ? first->Stage() : nullptr);
    QString partner;
    if (event && event->IsDoubles()) {
      TPlayer* other = entry->Player1() == &player ? entry->Player2() : entry->Player1();
      if (other)
        partner = other->FormatName();
      else if (entry->PartnerWanted)
        partner = LoadStr(str::entry::PartnerWanted);
    }
    block << QStringLiteral("<tr>") + Cell(Escape(event ? event->FullName() : QString())) +
                 Cell(Escape(status) + Nbsp) + Cell(Escape(partner) + Nbsp) + QStringLiteral("</tr>");
  }
  block << TableEnd;
  return block.join(CrLf);
}

QString ExcludedEvents(TPlayer& player) {
  QStringList names;
  for (TEntry* entry : player.Entries()) {
    const TStageEntry* first = entry->StageEntries().First();
    if (first && first->Stage() && first->Stage()->StageType == ExclusionStageType && entry->Event())
      names << Escape(entry->Event()->FullName());
  }
  return names.join(QStringLiteral(", "));
}
}  // namespace

void InitPlayerMailOptions(TPlayerMailOptions& options, TDateTime until) {
  options.ScheduledUntil = until;
  options.ShowCourt = false;
  options.MatchSelection = 1;
}

void BuildPlayerMailBody(TTournament& tournament, QStringList& page, const QStringList* header,
                         const QStringList* body, TMatchList* matches, const TPlayerMailOptions& options,
                         TPlayer* player, QStringList* plainText, const QStringList* footer) {
  if (matches)
    matches->Clear();
  for (QString& line : page)
    if (line.contains(QStringLiteral("<body background=")))
      line = QStringLiteral("<body>");

  const QString nameMarker = QStringLiteral("<TAG:TOURNAMENTNAME>");
  const QString name = TournamentName(tournament);
  for (QString& line : page)
    if (line.contains(nameMarker))
      line.replace(nameMarker, Escape(name), Qt::CaseInsensitive);
  if (plainText)
    for (QString& line : *plainText)
      if (line.contains(nameMarker))
        line.replace(nameMarker, name, Qt::CaseInsensitive);

  const QString br = QStringLiteral("<BR>");
  std::vector<bool> fromTemplate(size_t(page.size()), true);
  ReplaceMarkerLines(page, fromTemplate, QStringLiteral("<TAG:PAGEHEADER>"), header, br);
  ReplaceMarkerLines(page, fromTemplate, QStringLiteral("<TAG:PAGEFOOTER>"), footer, br);
  ReplaceMarkerLines(page, fromTemplate, QStringLiteral("<TAG:BODY>"), body, QString());

  if (!player)
    return;
  ReplaceAll(page, {{LoadStr(str::playermail::VarFirstName), [&] { return Escape(player->FirstName); }},
                    {LoadStr(str::playermail::VarFullName), [&] { return Escape(player->FLName()); }},
                    {LoadStr(str::playermail::VarTournament), [&] { return Escape(name); }}});
  if (plainText)
    ReplaceAll(*plainText, {{LoadStr(str::playermail::VarFirstName), [&] { return player->FirstName; }},
                            {LoadStr(str::playermail::VarFullName), [&] { return player->FormatName(); }},
                            {LoadStr(str::playermail::VarTournament), [&] { return name; }}});
  ReplaceAll(page, {{LoadStr(str::playermail::VarAvailability), [&] { return AvailabilityBlock(tournament, *player); }},
                    {LoadStr(str::playermail::VarMatches), [&] { return MatchBlock(*player, options, matches); }},
                    {LoadStr(str::playermail::VarEntered), [&] { return EntriesBlock(*player); }},
                    {LoadStr(str::playermail::VarExcluded), [&] { return ExcludedEvents(*player); }}});
}

QStringList LoadMailPage() {
  QStringList page;
  LoadStringsFromSysArchive(page, QString::fromLatin1(MailPageMember));
  return page;
}

QStringList MailVariables() {
  return {LoadStr(str::playermail::VarTournament), LoadStr(str::playermail::VarFirstName), LoadStr(str::playermail::VarFullName),
          LoadStr(str::playermail::VarMatches),    LoadStr(str::playermail::VarAvailability), LoadStr(str::playermail::VarEntered)};
}
