#include "online/playernotwarnedform.h"

#include "foundation/displayformat.h"
#include "foundation/phonenumbers.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/messages/matchwarning.h"
#include "model/people/player.h"
#include "online/messageconfirmations.h"

TPlayerNotWarnedForm::TPlayerNotWarnedForm(TServices services) : F(std::move(services)) {}

void TPlayerNotWarnedForm::Activate() {
  F.UI->ProcessEvents();
  TBusyCursor busy(*F.UI);
  TBulkChange change(*F.Tournament);
  for (TMatch* match : F.Tournament->Matches())
    if (match->IsMatch() && !match->Completed())
      match->CheckMatchWarnings();
  FillList();
  change.Commit();
}

TPlayerNotWarnedForm::TIcon TPlayerNotWarnedForm::IconOf(const TMatchWarning* warning) {
  TIcon icon = iconNone;
  if (warning->Status == mwSentEmail)
    icon = iconEmail;
  else if (warning->Status == mwSentSMS)
    icon = iconSMS;
  else if (warning->LastConfirmation())
    icon = warning->PlayTime != 0 ? iconTimeChanged : iconCancelled;
  if (warning->Status == mwConfirmed)
    icon = iconWarned;
  return icon;
}

TPlayerNotWarnedForm::TRow TPlayerNotWarnedForm::MakeRow(TMatchWarning* warning) {
  TRow row;
  row.Warning = warning;
  row.Icon = IconOf(warning);
  TPlayer* player = warning->Player();
  row.Player = player ? player->FLName() : QStringLiteral("-");
  row.Event = warning->DrawName;
  row.Time = warning->PlayTime != 0 ? FormatDateTimeDisplay(warning->PlayTime) : LoadStr(str::notwarned::NotScheduled);
  if (const TMatchWarning* told = warning->LastConfirmation())
    row.PreviousTime = FormatDateTimeDisplay(told->PlayTime);
  if (player) {
    row.Mobile = player->Mobile;
    row.Home = player->PhoneHome;
    row.Office = player->PhoneOffice;
  }
  return row;
}

void TPlayerNotWarnedForm::FillList() {
  const QString search = RemoveDiacritics(SearchText.trimmed()).toUpper();
  TMatchWarningList listed;
  TMatchWarnings& warnings = F.Tournament->MatchWarnings();
  for (int32_t i = warnings.Count() - 1; i >= 0; --i) {
    TMatchWarning* warning = warnings[i];
    if (warning->Status == mwConfirmed)
      continue;
    TMatch* match = warning->Match();
    if (!match) {
      warning->Delete();
      continue;
    }
    if (warning->Status == mwOpen &&
        (!match->IsPlayerConfirmed(warning->Player()) || warning->PlayTime != match->PlayTime())) {
      warning->Delete();
      continue;
    }
    if (match->Completed() || !warning->IsLastWarning())
      continue;
    if (!ShowSentMessages && (warning->Status == mwSentSMS || warning->Status == mwSentEmail))
      continue;
    if (!search.isEmpty() &&
        !(warning->Player() && RemoveDiacritics(warning->Player()->FormatName()).toUpper().contains(search)))
      continue;
    listed.Add(warning);
  }
  listed.SortWarningTime();
  Rows.clear();
  for (TMatchWarning* warning : listed)
    Rows.push_back(MakeRow(warning));
}

void TPlayerNotWarnedForm::UpdateMatchIcons(const TMatch* match) {
  for (TRow& row : Rows)
    if (row.Warning->Match() == match)
      row.Icon = IconOf(row.Warning);
}

void TPlayerNotWarnedForm::SetWarned(const std::vector<int32_t>& rows) {
  if (rows.size() > 1 &&
      !F.UI->AskYesNo(TMessageKind::Confirmation, LoadStr(str::notwarned::SetConfirmations)
                                                      .replace(QStringLiteral("%d"), QString::number(rows.size()))))
    return;
  for (int32_t index : rows) {
    if (index < 0 || index >= int32_t(Rows.size()))
      continue;
    TRow& row = Rows[size_t(index)];
    SetMatchPlayerWarned(row.Warning->Match(), row.Warning->Player());
    row.Warning->Status = mwConfirmed;
    row.Warning->Save();
    row.Icon = iconWarned;
  }
}

void TPlayerNotWarnedForm::Email(const std::vector<int32_t>& rows) {
  Compose(rows, false);
}

void TPlayerNotWarnedForm::SMS(const std::vector<int32_t>& rows) {
  Compose(rows, true);
}

void TPlayerNotWarnedForm::Compose(const std::vector<int32_t>& rows, bool sms) {
  if (!F.Composer)
    return;
  if (rows.size() > 1 &&
      !F.UI->AskYesNo(TMessageKind::Confirmation, LoadStr(str::notwarned::CreateMessages)
                                                      .replace(QStringLiteral("%d"), QString::number(rows.size()))))
    return;
  const bool direct = rows.size() > 1;
  for (int32_t index : rows) {
    if (index < 0 || index >= int32_t(Rows.size()))
      continue;
    TRow& row = Rows[size_t(index)];
    TPlayer* player = row.Warning->Player();
    if (!player)
      continue;
    if (sms ? NormalizePhoneNumber(player->Mobile, F.CountryCode).isEmpty() : player->Email.trimmed().isEmpty())
      continue;
    if (!F.Composer->SendMatchMessage(player, row.Warning->Match(), direct, sms ? emailOther : emailMatch,
                                      sms ? mtSMS : mtEmail))
      continue;
    row.Icon = sms ? iconSMS : iconEmail;
    row.Warning->Status = sms ? mwSentSMS : mwSentEmail;
    row.Warning->Save();
  }
}

void TPlayerNotWarnedForm::MatchProperties(int32_t row) {
  if (row < 0 || row >= int32_t(Rows.size()))
    return;
  TMatch* match = Rows[size_t(row)].Warning->Match();
  match->Properties();
  UpdateMatchIcons(match);
}

void TPlayerNotWarnedForm::ShowDraw(int32_t row) {
  if (row >= 0 && row < int32_t(Rows.size()))
    Rows[size_t(row)].Warning->Match()->ShowInDraw();
}

void TPlayerNotWarnedForm::ShowMatch(int32_t row) {
  if (row >= 0 && row < int32_t(Rows.size()))
    Rows[size_t(row)].Warning->Match()->Show();
}
