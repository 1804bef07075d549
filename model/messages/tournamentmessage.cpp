#include "model/messages/tournamentmessage.h"

#include "foundation/utilities.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/keycompare.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"

#include <QRegularExpression>
#include <QStringList>

TTournamentMessage::TTournamentMessage(TCollectionBase* collection)
    : TEntity(collection, 0), GUID(QLatin1Char('{') + NewGuidString() + QLatin1Char('}')) {}

void TTournamentMessage::Save() {
  SaveEntity(this, &TKorvelTransaction::TournamentMessageListSave, TQueueMode::Always,
             &TTournament::OnSaveTournamentMessage);
}

void TTournamentMessage::Delete() {
  SetPlayer(nullptr);
  while (!FMessageMatches.IsEmpty())
    FMessageMatches.Last()->Delete();
  DeleteEntity(this, nullptr, &TKorvelTransaction::TournamentMessageListSave,
               &TTournament::OnDeleteTournamentMessage);
}

void TTournamentMessage::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->TournamentMessages(); });
}

QString TTournamentMessage::HTMLBody() const {
  const QStringList lines = HTML.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  qsizetype first = -1;
  for (qsizetype i = 0; i < lines.size() && first < 0; ++i)
    if (lines[i].toLower().contains(QStringLiteral("<table")))
      first = i;
  qsizetype last = -1;
  for (qsizetype i = lines.size() - 1; i >= 0 && last < 0; --i)
    if (lines[i].toLower().contains(QStringLiteral("</table")))
      last = i;
  QString body;
  if (first < 0 || last < first)
    return body;
  for (qsizetype i = first; i <= last; ++i)
    body += lines[i] + QStringLiteral("\r\n");
  return body;
}

TTournamentMessage* TTournamentMessages::FindGUID(const QString& text) const {
  // The whole id, never a part of it: a reply naming a fragment must not confirm the wrong
  // message. The braces of a GUID's text form may be left off on either side.
  auto bare = [](const QString& id) {
    const QString t = id.trimmed();
    return t.startsWith(u'{') && t.endsWith(u'}') ? t.mid(1, t.size() - 2) : t;
  };
  const QString wanted = bare(text);
  if (wanted.isEmpty())
    return nullptr;
  for (TTournamentMessage* message : *this)
    if (bare(message->GUID).compare(wanted, Qt::CaseInsensitive) == 0)
      return message;
  return nullptr;
}

// ---- orders of the message views ------------------------------------------------------------

int32_t TTournamentMessageList::CompareCreated(const TTournamentMessage* m1, const TTournamentMessage* m2) {
  return CompareTimes(m1->Created, m2->Created);
}

int32_t TTournamentMessageList::CompareSent(const TTournamentMessage* m1, const TTournamentMessage* m2) {
  return CompareTimes(m1->Sent, m2->Sent);
}

int32_t TTournamentMessageList::CompareStatus(const TTournamentMessage* m1, const TTournamentMessage* m2) {
  return m1->Status - m2->Status;
}

int32_t TTournamentMessageList::CompareSubject(const TTournamentMessage* m1, const TTournamentMessage* m2) {
  return CompareTextAZ(m1->Subject, m2->Subject);
}

int32_t TTournamentMessageList::ComparePlayer(const TTournamentMessage* m1, const TTournamentMessage* m2) {
  const QString name1 = m1->Player() ? m1->Player()->LFName() : QString();
  const QString name2 = m2->Player() ? m2->Player()->LFName() : QString();
  return CompareTextAZ(name1, name2);
}

void TTournamentMessageList::SortCreated_Desc() {
  ExchangeSortList(*this, [](const TTournamentMessage* a, const TTournamentMessage* b) {
    return a->Created < b->Created ? 1 : 0;
  });
}
