// The match dialog's pages about the people of the match: contacts and warnings, payments,
// code violations and messages. Everything here acts at once, whatever OK or Cancel do later;
// only the discounts wait for Apply.
#include "results/matchpropertiesform.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/phonenumbers.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/officiating.h"

#include <QUrl>

void TMatchPropertiesForm::ShowDue(TMatchPlayerRow& row, Currency amount) {
  row.Due.Text = FormatCurrencyAmount(amount);
  row.DueRed = amount > Currency();
}

Currency TMatchPropertiesForm::TypedDiscount(const TMatchPlayerRow& row) const {
  return row.Discount.Amount().value_or(Currency());
}

void TMatchPropertiesForm::ShowWarnings() {
  for (TMatchPlayerRow& row : Rows) {
    row.WarnPicture = TMatchPicture::None;
    row.WarnText.Text.clear();
    row.WarnRed = false;
    if (!row.Player || !FMatch)
      continue;
    const TMatchWarning* warning = row.Player->MatchWarnings().FindLastSent(FMatch);
    if (!warning)
      continue;
    const bool current = warning->PlayTime == FMatch->PlayTime();
    const QString when = QLatin1Char(' ') + FormatDateTimeDisplay(warning->PlayTime);
    switch (warning->Status) {
      case mwSentSMS:
        row.WarnText.Text = LoadStr(str::matchdialog::SmsSentFor) + when;
        row.WarnPicture = TMatchPicture::Sms;
        break;
      case mwSentEmail:
        row.WarnText.Text = LoadStr(str::matchdialog::EmailSentFor) + when;
        row.WarnPicture = TMatchPicture::Email;
        break;
      case mwConfirmed:
        row.WarnText.Text = LoadStr(str::matchdialog::WarnedFor) + when;
        if (current)
          row.WarnPicture = TMatchPicture::Warned;
        break;
      default:
        break;
    }
    row.WarnRed = !current;
  }
}

void TMatchPropertiesForm::Dial(int32_t row, int32_t number) {
  const TMatchPlayerRow& r = Rows[size_t(row - 1)];
  if (FServices.DialPhone) {
    FServices.DialPhone(r.Warned.Caption, r.Phone[size_t(number)].Text);
    return;
  }
  const QString text = r.Phone[size_t(number)].Text.trimmed();
  const QString normalized = NormalizePhoneNumber(text, FServices.CountryCode);
  const QString target = normalized.isEmpty() ? text : normalized;
  if (target.isEmpty())
    return;
  // A link for the desktop's telephone program; the number never reaches a command line.
  FUI.OpenUrl(QStringLiteral("tel:") + QString::fromLatin1(QUrl::toPercentEncoding(target, "+")));
}

bool TMatchPropertiesForm::ConfirmRepeatedEmail(TPlayer* player) {
  const TMatchWarning* warning = player->MatchWarnings().FindMatchPlayTime(FMatch);
  if (!warning || warning->Status != mwSentEmail)
    return true;
  QString question = LoadStr(str::matchdialog::EmailAgain);
  const QString name = warning->Player() ? warning->Player()->FormatName() : player->FormatName();
  question.replace(question.indexOf(QStringLiteral("%s")), 2, name);
  question.replace(question.indexOf(QStringLiteral("%s")), 2, FMatch->PlayTimeAsString());
  return FUI.AskYesNo(TMessageKind::Confirmation, question);
}

void TMatchPropertiesForm::EmailPlayer(int32_t row) {
  TPlayer* player = Player(row);
  if (!player || !FServices.Messenger || !ConfirmRepeatedEmail(player))
    return;
  FServices.Messenger->SendMatchMessage(player, FMatch, false, emailMatch, mtEmail);
  ShowWarnings();
  LoadMessages();
}

void TMatchPropertiesForm::SmsPlayer(int32_t row) {
  TPlayer* player = Player(row);
  if (!player || !FServices.Messenger)
    return;
  FServices.Messenger->SendMatchMessage(player, FMatch, false, emailOther, mtSMS);
  LoadMessages();
}

void TMatchPropertiesForm::EmailAll() {
  if (!FServices.Messenger)
    return;
  for (int32_t row = 1; row <= 4; ++row) {
    TPlayer* player = Player(row);
    if (!player || !ConfirmRepeatedEmail(player))
      continue;
    FServices.Messenger->SendMatchMessage(player, FMatch, true, emailMatch, mtEmail);
  }
  ShowWarnings();
}

void TMatchPropertiesForm::DiscountChanged(int32_t row) {
  TMatchPlayerRow& r = Rows[size_t(row - 1)];
  if (!r.Player)
    return;
  const Currency stored = r.Player->Discount;
  r.Player->Discount = TypedDiscount(r);
  ShowDue(r, r.Player->AmountDue());
  r.Player->Discount = stored;
}

void TMatchPropertiesForm::PayPlayer(int32_t row) {
  TMatchPlayerRow& r = Rows[size_t(row - 1)];
  TPlayer* player = r.Player;
  if (!player || !FServices.Payments)
    return;
  const Currency stored = player->Discount;
  player->Discount = TypedDiscount(r);
  const Currency due = player->AmountDue();
  if (due > Currency()) {
    TPayment* payment = FTournament.Payments().Add();
    payment->SetPlayer(player);
    payment->PaymentDate = FClock.Now();
    payment->Amount = due;
    payment->PaymentType = 1;
    if (!FServices.Payments->EditPayment(payment))
      payment->Delete();
  }
  player->Discount = stored;
  ShowDue(r, player->AmountDue());
}

void TMatchPropertiesForm::PrintReceipt(int32_t row) {
  if (TPlayer* player = Player(row); player && FServices.Receipts)
    FServices.Receipts->PreviewReceipt(player);
}

// ---- code violations -------------------------------------------------------------------------

void TMatchPropertiesForm::LoadCodeViolations() {
  CodeViolationRows.clear();
  if (FMatch)
    for (TCodeViolation* violation : FMatch->CodeViolations())
      CodeViolationRows.push_back({violation->Player() ? violation->Player()->LFName() : QString(),
                                   PenaltyStepToText(violation->Step),
                                   CodeViolationToShortText(violation->Code), violation});
  if (SelectedCodeViolation >= int32_t(CodeViolationRows.size()))
    SelectedCodeViolation = int32_t(CodeViolationRows.size()) - 1;
  EditViolationButton.Enabled = DeleteViolationButton.Enabled = !CodeViolationRows.empty();
}

bool TMatchPropertiesForm::EditViolation(TCodeViolation* violation) {
  if (violation->OffenceType != 0)
    return FServices.EntryOffences && FServices.EntryOffences->EditEntryOffence(violation);
  return FServices.CodeViolations && FServices.CodeViolations->EditCodeViolation(violation);
}

void TMatchPropertiesForm::AddViolation(bool entryOffence) {
  if (!FMatch->Source1() || !FMatch->Source1()->Entry()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::matchdialog::NoPlayers));
    return;
  }
  const TCodeViolation* last = FMatch->CodeViolations().Last();
  TCodeViolation* violation = FTournament.CodeViolations().Add();
  violation->SetMatch(FMatch);
  violation->SortOrder = last ? last->SortOrder + 1 : 1;
  if (entryOffence)
    violation->OffenceType = 1;
  if (!EditViolation(violation)) {
    violation->Delete();
    LoadCodeViolations();
    return;
  }
  ReloadAndSelect(violation);
}

void TMatchPropertiesForm::ReloadAndSelect(const TCodeViolation* violation) {
  LoadCodeViolations();
  for (size_t i = 0; i < CodeViolationRows.size(); ++i)
    if (CodeViolationRows[i].Violation == violation)
      SelectedCodeViolation = int32_t(i);
}

void TMatchPropertiesForm::AddCodeViolation() {
  if (FServices.CodeViolations)
    AddViolation(false);
}

void TMatchPropertiesForm::AddEntryOffence() {
  if (FServices.EntryOffences)
    AddViolation(true);
}

void TMatchPropertiesForm::EditCodeViolation() {
  if (SelectedCodeViolation < 0 || SelectedCodeViolation >= int32_t(CodeViolationRows.size()))
    return;
  TCodeViolation* violation = CodeViolationRows[size_t(SelectedCodeViolation)].Violation;
  if (EditViolation(violation))
    ReloadAndSelect(violation);
}

void TMatchPropertiesForm::DeleteCodeViolation() {
  if (SelectedCodeViolation < 0 || SelectedCodeViolation >= int32_t(CodeViolationRows.size()))
    return;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::matchdialog::DeleteViolation)))
    return;
  CodeViolationRows[size_t(SelectedCodeViolation)].Violation->Delete();
  LoadCodeViolations();
}

// ---- messages ------------------------------------------------------------------------------------

void TMatchPropertiesForm::LoadMessages() {
  MessageRows.clear();
  if (!FMatch)
    return;
  for (TMessageMatch* link : FMatch->MessageMatches()) {
    TTournamentMessage* message = link->TournamentMessage();
    if (!message)
      continue;
    const bool sms = message->MessageType == mtSMS;
    TMatchPicture picture = TMatchPicture::None;
    switch (message->Status) {
      case msgMade:
        picture = sms ? TMatchPicture::NewSms : TMatchPicture::NewEmail;
        break;
      case msgSentEmail:
        picture = sms ? TMatchPicture::SentSms : TMatchPicture::SentEmail;
        break;
      case msgSentWebConfirm:
        picture = TMatchPicture::WaitingConfirmation;
        break;
      case msgSentSMS:
        picture = TMatchPicture::SentPerSms;
        break;
      case msgConfirmed:
        picture = TMatchPicture::Confirmed;
        break;
      default:
        break;
    }
    MessageRows.push_back({picture, LoadStr(sms ? str::matchdialog::Sms : str::matchdialog::Email),
                           message->Player() ? message->Player()->FormatName() : QString(),
                           FormatDateTime(QStringLiteral("ddddd t"), message->Created), message});
  }
}

void TMatchPropertiesForm::OpenMessage(int32_t index) {
  if (!FServices.Messages || index < 0 || index >= int32_t(MessageRows.size()))
    return;
  FServices.Messages->ShowTournamentMessage(MessageRows[size_t(index)].Message, MessageList);
}
