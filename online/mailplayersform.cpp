#include "online/mailplayersform.h"

#include "foundation/phonenumbers.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/messages/mailtemplate.h"
#include "model/messages/matchwarning.h"
#include "model/messages/messagematch.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"
#include "online/messagingservices.h"
#include "online/playermail.h"

namespace {

QString Folded(const QString& text) {
  return RemoveDiacritics(text.trimmed()).toUpper();
}
}  // namespace

int32_t SMSLength(const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return int32_t(plain.size() + plain.count(u'\n'));
}

QStringList TextLines(const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.replace(u'\r', u'\n');
  if (plain.isEmpty())
    return {};
  return plain.split(u'\n');
}

QStringList HtmlBodyLines(const QString& text) {
  static const QStringList listTags{QStringLiteral("<li"), QStringLiteral("</li"), QStringLiteral("<ol"),
                                    QStringLiteral("</ol"), QStringLiteral("<ul"), QStringLiteral("</ul")};
  QStringList lines = TextLines(text);
  for (QString& line : lines) {
    bool listTag = false;
    for (const QString& tag : listTags)
      listTag = listTag || line.contains(tag);
    if (!listTag)
      line += QStringLiteral("<BR>");
  }
  return lines;
}

TMailPlayersForm::TMailPlayersForm(TServices services) : F(std::move(services)) {
  if (!F.PageTemplate)
    F.PageTemplate = LoadMailPage;
  Subject = F.Tournament->TournamentInformation ? F.Tournament->TournamentInformation->TournamentName : QString();
  LoadSettings();
}

std::vector<TTournamentDay*> TMailPlayersForm::Days() const {
  return {F.Tournament->TournamentDays().begin(), F.Tournament->TournamentDays().end()};
}

void TMailPlayersForm::SetPlayerList(const TPlayerList& players) {
  FPlayerList.Clear();
  for (TPlayer* player : players)
    FPlayerList.Add(player);
  FilterPlayers();
}

void TMailPlayersForm::SetSearchText(const QString& text) {
  FSearch = text;
  FilterPlayers();
}

void TMailPlayersForm::FilterPlayers() {
  const QString search = Folded(FSearch);
  FFiltered.Clear();
  for (TPlayer* player : FPlayerList)
    if (search.isEmpty() || RemoveDiacritics(player->FormatName()).toUpper().contains(search))
      FFiltered.Add(player);
  if (!FFiltered.Contains(SelectedPlayer))
    SelectedPlayer = FFiltered.First();
}

void TMailPlayersForm::SetMessageType(TMessageType type) {
  FMessageType = type;
}

QString TMailPlayersForm::Caption() const {
  if (FMessageType == mtSMS)
    return LoadStr(str::mailplayers::SMSCaption).replace(QStringLiteral("%d"), QString::number(SMSLength(FBody)));
  return LoadStr(str::mailplayers::Caption);
}

void TMailPlayersForm::SetBody(const QString& text) {
  FBody = text;
  TemplateChanged = true;
}

void TMailPlayersForm::InsertVariable(const QString& variable, int32_t from, int32_t to) {
  from = std::clamp(from, 0, int32_t(FBody.size()));
  to = std::clamp(to, from, int32_t(FBody.size()));
  SetBody(FBody.left(from) + variable + FBody.mid(to));
}

QStringList TMailPlayersForm::DayItems() const {
  QStringList items{LoadStr(str::mailplayers::AllDays)};
  for (const TTournamentDay* day : Days())
    items << LoadStr(str::mailplayers::Until) + u' ' + day->AsString();
  return items;
}

QStringList TMailPlayersForm::SelectionItems() const {
  return {LoadStr(str::mailplayers::AllMatches), LoadStr(str::mailplayers::FirstMatchOnly), LoadStr(str::mailplayers::FirstAndNext)};
}

TDateTime TMailPlayersForm::GetScheduledUntil() const {
  const std::vector<TTournamentDay*> days = Days();
  if (DayIndex > 0 && DayIndex <= int32_t(days.size()))
    return days[DayIndex - 1]->Date;
  return days.empty() ? EncodeDate(2500, 1, 1) : days.back()->Date;
}

void TMailPlayersForm::LoadSettings() {
  ShowCourt = F.Settings->GetBool(QStringLiteral("MatchMailCourt"), false);
  const int32_t day = F.Settings->GetInteger(QStringLiteral("EmailScheduledMatches"), 0);
  DayIndex = day >= 0 && day < int32_t(DayItems().size()) ? day : 0;
  const int32_t selection = F.Settings->GetInteger(QStringLiteral("MailMatchSelection"), 1);
  SelectionIndex = selection >= 1 && selection <= 3 ? selection - 1 : 0;
}

void TMailPlayersForm::SaveSettings() {
  F.Settings->SetBool(QStringLiteral("MatchMailCourt"), ShowCourt);
  F.Settings->SetInteger(QStringLiteral("EmailScheduledMatches"), DayIndex);
  F.Settings->SetInteger(QStringLiteral("MailMatchSelection"), SelectionIndex + 1);
}

QStringList TMailPlayersForm::TemplateItems() const {
  QStringList items{LoadStr(str::mailplayers::NoTemplate)};
  for (const TMailTemplate* mailTemplate : F.Tournament->MailTemplates())
    items << mailTemplate->Name;
  return items;
}

TMailTemplate* TMailPlayersForm::TemplateAt(int32_t index) const {
  if (index < 1 || index > F.Tournament->MailTemplates().Count())
    return nullptr;
  return F.Tournament->MailTemplates()[index - 1];
}

void TMailPlayersForm::ChooseTemplate(int32_t index) {
  SaveCurrentTemplate();
  TemplateIndex = index;
  CurrentMailTemplate = TemplateAt(index);
  FBody = CurrentMailTemplate ? CurrentMailTemplate->Body : QString();
  TemplateChanged = false;
}

void TMailPlayersForm::SaveCurrentTemplate() {
  if (!CurrentMailTemplate || !TemplateChanged)
    return;
  CurrentMailTemplate->Body = FBody;
  CurrentMailTemplate->Save();
  TemplateChanged = false;
}

void TMailPlayersForm::SaveAs() {
  const QStringList items = TemplateItems();
  const QString proposal = LoadStr(str::mailplayers::TemplateProposal) + u' ' + QString::number(items.size());
  const std::optional<QString> answer =
      F.InputQuery ? F.InputQuery(LoadStr(str::mailplayers::SaveTemplateAs), LoadStr(str::mailplayers::TemplateNamePrompt), proposal) : std::nullopt;
  if (!answer)
    return;
  const QString name = answer->trimmed();
  if (name.isEmpty())
    return;
  int32_t existing = -1;
  for (int32_t i = 0; i < items.size() && existing < 0; ++i)
    if (items[i].compare(name, Qt::CaseInsensitive) == 0)
      existing = i;
  if (existing < 0) {
    TMailTemplate* mailTemplate = F.Tournament->MailTemplates().Add();
    mailTemplate->Name = name;
    mailTemplate->Body = FBody;
    mailTemplate->Save();
    CurrentMailTemplate = mailTemplate;
    TemplateChanged = false;
    SelectedTemplate = mailTemplate;
    TemplateIndex = F.Tournament->MailTemplates().IndexOf(mailTemplate) + 1;
    return;
  }
  if (!F.UI->AskYesNo(TMessageKind::Confirmation, LoadStr(str::mailplayers::OverwriteTemplate).replace(QStringLiteral("%s"), items[existing])))
    return;
  if (TMailTemplate* mailTemplate = TemplateAt(existing)) {
    mailTemplate->Body = FBody;
    mailTemplate->Save();
  }
}

bool TMailPlayersForm::DeleteTemplate(TMailTemplate* mailTemplate) {
  if (!mailTemplate ||
      !F.UI->AskYesNo(TMessageKind::Confirmation, LoadStr(str::mailplayers::DeleteTemplate)
                                                      .replace(QStringLiteral("%s"), mailTemplate->Name)))
    return false;
  if (CurrentMailTemplate == mailTemplate)
    CurrentMailTemplate = nullptr;
  if (SelectedTemplate == mailTemplate)
    SelectedTemplate = nullptr;
  mailTemplate->Delete();
  TemplateIndex = CurrentMailTemplate ? F.Tournament->MailTemplates().IndexOf(CurrentMailTemplate) + 1 : 0;
  return true;
}

void TMailPlayersForm::FillOptions(TPlayerMailOptions& options) const {
  InitPlayerMailOptions(options, GetScheduledUntil());
  options.ShowCourt = ShowCourt;
  options.MatchSelection = SelectionIndex + 1;
}

QString TMailPlayersForm::PreviewHtml() {
  TPlayer* player = SelectedPlayer ? SelectedPlayer : FPlayerList.First();
  QStringList page = F.PageTemplate();
  const QStringList body = HtmlBodyLines(FBody);
  TMatchList scratch;
  TPlayerMailOptions options;
  FillOptions(options);
  BuildPlayerMailBody(*F.Tournament, page, nullptr, &body, &scratch, options, player, nullptr, nullptr);
  return page.join(QStringLiteral("\r\n"));
}

bool TMailPlayersForm::Send() {
  SaveSettings();
  if (FBody.trimmed().isEmpty()) {
    F.UI->ShowMessage(TMessageKind::Error, LoadStr(str::mailplayers::EmptyMessage));
    return false;
  }
  if (FMessageType == mtSMS && SMSLength(FBody) > 160) {
    F.UI->ShowMessage(TMessageKind::Error, LoadStr(str::mailplayers::SMSTooLong));
    return false;
  }
  TBusyCursor busy(*F.UI);
  CreateMessages();
  return true;
}

int32_t TMailPlayersForm::CreateMessages() {
  TTournament& tournament = *F.Tournament;
  const QStringList plainLines = TextLines(FBody);
  bool matchRelated = false;
  for (const QString& line : plainLines)
    matchRelated = matchRelated || line.contains(LoadStr(str::playermail::VarMatches));
  TPlayerMailOptions options;
  FillOptions(options);
  const QStringList templatePage = F.PageTemplate();
  const QStringList body = HtmlBodyLines(FBody);
  int32_t count = 0;
  {
    TBulkChange change(tournament);
    for (TPlayer* player : FPlayerList) {
      if (FMessageType == mtSMS ? NormalizePhoneNumber(player->Mobile, F.CountryCode).isEmpty()
                                : player->Email.trimmed().isEmpty())
        continue;
      QStringList page = templatePage;
      QStringList plain = plainLines;
      TMatchList matches;
      BuildPlayerMailBody(tournament, page, nullptr, &body, &matches, options, player, &plain, nullptr);
      if (SkipNoMatches && matchRelated && matches.IsEmpty())
        continue;
      TTournamentMessage* message = tournament.TournamentMessages().Add();
      message->MessageType = FMessageType;
      message->EmailType = matchRelated ? emailMatch : FEmailType;
      message->SetPlayer(player);
      message->PlainText = plain.join(QStringLiteral("\r\n"));
      message->HTML = page.join(QStringLiteral("\r\n"));
      message->Subject = Subject;
      message->Created = F.Now();
      message->Save();
      if (Match && !matches.Contains(Match))
        matches.Add(Match);
      for (TMatch* match : matches) {
        if (!match->IsPlayerConfirmed(player))
          continue;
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
      ++count;
    }
    if (ShowSummary)
      F.UI->ShowMessage(TMessageKind::Information,
                        LoadStr(str::mailplayers::MessagesCreated).replace(QStringLiteral("%d"), QString::number(count)));
    FCreated = true;
    change.Commit();
  }
  return count;
}
