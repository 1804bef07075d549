#include "online/matchmailforms.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/matches/firstmatch.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/messages/matchwarning.h"
#include "model/messages/messagematch.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"
#include "online/mailplayersform.h"
#include "online/messagingservices.h"
#include "online/playermail.h"

#include <cmath>

namespace {

QString Esc(const QString& text) {
  return text.toHtmlEscaped();
}
QString Td(const QString& text) {
  return QStringLiteral("<td>") + text + QStringLiteral("</td>");
}
QString Th(const QString& text) {
  return QStringLiteral("<td><b>") + text + QStringLiteral("</b></td>");
}

// The location of a match as both e-mails show it, with the given word for a court.
QString MatchLocationText(TMatch& match, const QString& courtWord) {
  if (TCourt* court = match.Court()) {
    QString text = QStringLiteral(" (") + courtWord + QStringLiteral(": ") + court->Name;
    if (court->Location())
      text += QStringLiteral(", ") + court->Location()->Name;
    return text + u')';
  }
  if (TLocation* location = match.CalcLocation())
    return u'(' + location->Name + u')';
  return QString();
}

void LinkMatch(TTournament& tournament, TTournamentMessage* message, TMatch* match, TPlayer* player) {
  TMessageMatch* link = tournament.MessageMatches().Add();
  link->SetTournamentMessage(message);
  link->SetMatch(match);
  link->PlayTime = match->PlayTime();
  link->Save();
  if (TMatchWarning* warning = match->CheckMatchPlayerWarnings(player); warning && warning->Status == mwOpen) {
    warning->Status = mwSentEmail;
    warning->Save();
  }
}

QString TournamentNameOf(const TTournament& tournament) {
  return tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString();
}

QString Created(int32_t count) {
  return LoadStr(str::matchmail::MessagesCreated).replace(QStringLiteral("%d"), QString::number(count));
}

// The page around the body lines, with the header and footer; the plain text gets the footer.
void FinishMessage(TTournament& tournament, TTournamentMessage* message, TPlayer* player, const QStringList& header,
                   const QStringList& body, const QStringList& footer, QStringList plain,
                   const std::function<QStringList()>& pageTemplate, TMatchList* scratch) {
  QStringList page = pageTemplate ? pageTemplate() : LoadMailPage();
  TPlayerMailOptions options;
  InitPlayerMailOptions(options, 0);
  QStringList noPlain;
  BuildPlayerMailBody(tournament, page, &header, &body, scratch, options, player, &noPlain, &footer);
  plain << QString() << footer;
  message->PlainText = plain.join(QStringLiteral("\r\n"));
  message->HTML = page.join(QStringLiteral("\r\n"));
  message->Save();
}
}  // namespace

// ---- all matches ------------------------------------------------------------------------------

TMailAllMatchesForm::TMailAllMatchesForm(TMatchMailServices services) : F(std::move(services)) {
  Subject = TournamentNameOf(*F.Tournament);
  ShowCourt = F.Settings->GetBool(QStringLiteral("MatchMailCourt"), false);
  Header = F.Settings->GetMemo(QStringLiteral("MatchMailHeader")).join(u'\n');
  Footer = F.Settings->GetMemo(QStringLiteral("MatchMailFooter")).join(u'\n');
  const int32_t day = F.Settings->GetInteger(QStringLiteral("EmailScheduledMatches"), 0);
  DayIndex = day >= 0 && day < int32_t(DayItems().size()) ? day : 0;
}

void TMailAllMatchesForm::SetPlayerList(const TPlayerList& players) {
  FPlayerList.Clear();
  for (TPlayer* player : players)
    FPlayerList.Add(player);
}

QStringList TMailAllMatchesForm::DayItems() const {
  QStringList items{LoadStr(str::mailplayers::AllDays)};
  for (const TTournamentDay* day : F.Tournament->TournamentDays())
    items << LoadStr(str::mailplayers::Until) + u' ' + day->AsString();
  return items;
}

QString TMailAllMatchesForm::ShowCourtCaption() const {
  return LoadStr(str::matchmail::ShowCourt).replace(QStringLiteral("%s"), Program().CourtTermLower);
}

int32_t TMailAllMatchesForm::Send() {
  TTournament& tournament = *F.Tournament;
  F.Settings->SetBool(QStringLiteral("MatchMailCourt"), ShowCourt);
  F.Settings->SetMemo(QStringLiteral("MatchMailHeader"), TextLines(Header));
  F.Settings->SetMemo(QStringLiteral("MatchMailFooter"), TextLines(Footer));
  F.Settings->SetInteger(QStringLiteral("EmailScheduledMatches"), DayIndex);

  TDateTime until = EncodeDate(2500, 1, 1);
  const int32_t days = tournament.TournamentDays().Count();
  if (DayIndex > 0 && DayIndex <= days)
    until = tournament.TournamentDays()[DayIndex - 1]->Date;
  else if (days > 0)
    until = tournament.TournamentDays()[days - 1]->Date;

  const QStringList header = TextLines(Header);
  const QStringList footer = TextLines(Footer);
  int32_t count = 0;
  {
    TBusyCursor busy(*F.UI);
    TProgressFormScope progress(*F.UI, QString());
    int32_t handled = 0;
    for (TPlayer* player : FPlayerList) {
      ++handled;
      if (player->Email.trimmed().isEmpty())
        continue;
      TMatchList matches;
      player->MatchesToPlay(matches, false, false);
      for (int32_t i = matches.Count() - 1; i >= 0; --i)
        if (DateOf(matches[i]->PlayTime()) > DateOf(until))
          matches.Delete(i);
      std::stable_sort(matches.Data().begin(), matches.Data().end(),
                       [](const TMatch* a, const TMatch* b) { return a->PlayTime() < b->PlayTime(); });
      if (SkipNoMatches && matches.IsEmpty())
        continue;
      QStringList body{QStringLiteral("<h3 class=\"h3title\">") + LoadStr(str::matchmail::ScheduledMatchesOf) + u' ' +
                           Esc(player->FLName()) + QStringLiteral("</h3>"),
                       QStringLiteral("<table border=\"0\" class=\"ruler\">"),
                       QStringLiteral("<tr>") + Th(LoadStr(str::matchmail::Event)) + Th(LoadStr(str::matchmail::Time)) +
                           Th(ShowCourt ? LoadStr(str::matchmail::Location) : QString()) + Th(QString()) + QStringLiteral("</tr>")};
      QStringList plain = header;
      plain << player->FormatName() << QString() << LoadStr(str::matchmail::ScheduledMatchesOf) << QString(40, u'-');
      TTournamentMessage* message = tournament.TournamentMessages().Add();
      message->EmailType = emailMatch;
      message->SetPlayer(player);
      message->Subject = Subject;
      message->Created = F.Now();
      message->Save();
      bool footnote = false;
      for (TMatch* match : matches) {
        if (match->PlayTime() == 0)
          continue;
        const QString location = ShowCourt ? MatchLocationText(*match, LoadStr(str::matchmail::Court)) : QString();
        const QString drawName = match->Draw() ? match->Draw()->DrawName() : QString();
        const QString time = FormatDateTimeDisplay(match->PlayTime());
        plain << drawName + u' ' + time + location;
        const bool plays = match->Player1() == player || match->Player2() == player || match->Player3() == player ||
                           match->Player4() == player;
        footnote = footnote || !plays;
        body << QStringLiteral("<tr>") + Td(Esc(drawName)) + Td(Esc(time)) + Td(Esc(location) + QStringLiteral("&nbsp;")) +
                    Th(plays ? QString() : QStringLiteral("*")) + QStringLiteral("</tr>");
        LinkMatch(tournament, message, match, player);
      }
      if (footnote)
        body << QStringLiteral("<tr><td colspan=\"4\">") + LoadStr(str::matchmail::DependingOnPrevious) + QStringLiteral("</td></tr>");
      body << QStringLiteral("</table>");
      TMatchList scratch;
      FinishMessage(tournament, message, player, header, body, footer, plain, F.PageTemplate, &scratch);
      ++count;
      F.UI->SetProgressFormPosition(int32_t(std::lround(100.0 * handled / std::max(1, FPlayerList.Count()))));
    }
  }
  F.UI->ShowMessage(TMessageKind::Information, Created(count));
  return count;
}

// ---- first matches ----------------------------------------------------------------------------

TEersteTijdenMailForm::TEersteTijdenMailForm(TMatchMailServices services) : F(std::move(services)) {
  Subject = TournamentNameOf(*F.Tournament);
  ShowCourt = F.Settings->GetBool(QStringLiteral("MatchMailCourt"), false);
  Header = F.Settings->GetMemo(QStringLiteral("FirstMatchMailHeader")).join(u'\n');
  Footer = F.Settings->GetMemo(QStringLiteral("FirstMatchMailFooter")).join(u'\n');
}

QString TEersteTijdenMailForm::ShowCourtCaption() const {
  return LoadStr(str::matchmail::ShowCourt).replace(QStringLiteral("%s"), Program().CourtTermLower);
}

int32_t TEersteTijdenMailForm::Send() {
  TTournament& tournament = *F.Tournament;
  F.Settings->SetBool(QStringLiteral("MatchMailCourt"), ShowCourt);
  F.Settings->SetMemo(QStringLiteral("FirstMatchMailHeader"), TextLines(Header));
  F.Settings->SetMemo(QStringLiteral("FirstMatchMailFooter"), TextLines(Footer));
  const QStringList header = TextLines(Header);
  const QStringList footer = TextLines(Footer);
  int32_t count = 0;
  {
    TBulkChange change(tournament);
    TBusyCursor busy(*F.UI);
    TFirstMatchList records;
    for (TPlayer* player : tournament.Players())
      if (!player->Email.trimmed().isEmpty())
        for (const auto& record : player->FirstMatches)
          records.Add(record.get());
    records.SortPlayerName();
    for (int32_t i = 0; i < records.Count();) {
      TPlayer* player = records[i]->Player;
      QStringList body{QStringLiteral("<h3 class=\"h3title\">") + LoadStr(str::matchmail::FirstMatchesOf) + u' ' +
                           Esc(player->FLName()) + QStringLiteral("</h3>"),
                       QStringLiteral("<table border=\"0\" class=\"ruler\">"),
                       QStringLiteral("<tr>") + Th(LoadStr(str::matchmail::Event)) + Th(LoadStr(str::matchmail::Time)) +
                           Th(ShowCourt ? LoadStr(str::matchmail::Location) : QString()) + QStringLiteral("</tr>")};
      QStringList plain = header;
      plain << QString() << LoadStr(str::matchmail::FirstMatchesOf) << QString(40, u'-') << player->FormatName() << QString();
      TTournamentMessage* message = tournament.TournamentMessages().Add();
      message->SetPlayer(player);
      message->Subject = Subject;
      message->EmailType = emailMatch;
      message->Created = F.Now();
      message->Save();
      for (; i < records.Count() && records[i]->Player == player; ++i) {
        const TFirstMatch* record = records[i];
        TEvent* event = record->Entry ? record->Entry->Event() : nullptr;
        const QString eventName = event ? event->FullName() : QString();
        const QString status = FirstMatchStatusToText(record->Status);
        plain << LoadStr(str::matchmail::EnteredEvent).replace(QStringLiteral("%s"), eventName)
              << LoadStr(str::matchmail::YourStatus).replace(QStringLiteral("%s"), status);
        if (TMatch* match = record->Match) {
          const QString location = ShowCourt ? MatchLocationText(*match, Program().CourtTerm) : QString();
          QString scheduled = LoadStr(str::matchmail::ScheduledOn);
          scheduled.replace(scheduled.indexOf(QStringLiteral("%s")), 2, FormatDayDate(match->PlayTime()));
          scheduled.replace(scheduled.indexOf(QStringLiteral("%s")), 2, FormatTimeDisplay(match->PlayTime()));
          plain << scheduled + location;
          body << QStringLiteral("<tr>") + Td(Esc(eventName)) +
                      Td(Esc(FormatDayDate(match->PlayTime()) + u' ' + FormatTimeDisplay(match->PlayTime()))) +
                      Td(Esc(location) + QStringLiteral("&nbsp;")) + QStringLiteral("</tr>");
          LinkMatch(tournament, message, match, player);
          TMatch* next = match->WinnerTo();
          if (NextMatch && match->Draw() && match->Draw()->IsElimination() && next)
            body << QStringLiteral("<tr>") + Td(Esc(eventName)) +
                        Td(Esc(FormatDayDate(next->PlayTime()) + u' ' + FormatTimeDisplay(next->PlayTime()))) +
                        Td(LoadStr(str::matchmail::IfWon) + QStringLiteral("&nbsp;")) + QStringLiteral("</tr>");
        } else {
          body << QStringLiteral("<tr>") + Td(Esc(eventName)) + Td(Esc(status)) + Td(QString()) +
                      QStringLiteral("</tr>");
        }
        plain << QString();
      }
      body << QStringLiteral("</table>");
      FinishMessage(tournament, message, player, header, body, footer, plain, F.PageTemplate, nullptr);
      ++count;
    }
    change.Commit();
  }
  F.UI->ShowMessage(TMessageKind::Information, Created(count));
  return count;
}
