#include "results/messageform.h"

#include "foundation/displayformat.h"
#include "foundation/phonenumbers.h"
#include "foundation/xmlescape.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"

#include <QRegularExpression>

namespace {
// Blanks and control characters at either end, as a trim of the original removed them.
QString TrimControls(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= 32)
    ++first;
  while (last > first && text[last - 1].unicode() <= 32)
    --last;
  return text.mid(first, last - first);
}

QString DateTimeText(TDateTime value) {
  return value == 0 ? QString() : FormatDateTime(QStringLiteral("ddddd t"), value);
}
}  // namespace

QString MessageBodyHtml(const TTournamentMessage& message) {
  if (!TrimControls(message.HTML).isEmpty() || message.PlainText.isEmpty())
    return message.HTML;
  QString body;
  const QStringList lines = message.PlainText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  for (const QString& line : lines)
    body += XmlEscape(line) + QStringLiteral("<BR>");
  return body;
}

TMessageForm::TMessageForm(const QString& countryCode) : FCountryCode(countryCode) {}

void TMessageForm::SetList(IMessageList* list, TTournamentMessage* message) {
  FList = list;
  SetTournamentMessage(message);
}

void TMessageForm::SetTournamentMessage(TTournamentMessage* message) {
  FMessage = message;
  const int32_t row = FList ? FList->SelectedRow() : -1;
  PreviousButton.Enabled = row > 0;
  NextButton.Enabled = row >= 0 && row + 1 < FList->RowCount();
  if (!message) {
    To.Text = Subject.Text = Created.Text = Sent.Text = Body = QString();
    return;
  }
  Body = MessageBodyHtml(*message);
  Subject.Text = message->Subject;
  const TPlayer* player = message->Player();
  if (message->MessageType != mtEmail)
    To.Text = player ? player->FLName() + QStringLiteral(" - ") + NormalizePhoneNumber(player->Mobile, FCountryCode)
                     : QString();
  else
    To.Text = player ? player->FLName() + QStringLiteral(" - ") + player->Email : message->Email;
  Created.Text = DateTimeText(message->Created);
  Sent.Text = DateTimeText(message->Sent);
}

void TMessageForm::Step(int32_t delta) {
  const int32_t row = FList ? FList->SelectedRow() : -1;
  const int32_t next = row + delta;
  if (row < 0 || next < 0 || next >= FList->RowCount())
    return;
  FList->SelectRow(next);
  SetTournamentMessage(FList->RowMessage(next));
}

void TMessageForm::Next() {
  Step(1);
}

void TMessageForm::Previous() {
  Step(-1);
}
