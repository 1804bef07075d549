#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/messages/messagematch.h"
#include "model/vocabulary/vocabulary.h"

#include <QString>

class TPlayer;

// The delivery states of a message.
enum : int32_t {
  msgMade = 0,
  msgSentEmail = 1,
  msgSentWebConfirm = 2,  // sent with a request to confirm on the web
  msgSentSMS = 3,
  msgConfirmed = 100,
};

// One e-mail or SMS to one player, kept with its text and delivery state; its message
// matches record which matches, at which play time, it announced.
class TTournamentMessage : public TEntity {
 public:
  // Made as an e-mail of the "other" kind, with a fresh GUID.
  explicit TTournamentMessage(TCollectionBase* collection);

  void Save();
  // Off the player's list, its message matches deleted; the delete hook is always called.
  void Delete();

  TPlayer* Player() const { return FPlayer; }
  // Moves the item between the players' TournamentMessages lists.
  void SetPlayer(TPlayer* value);
  // Kept by the message matches' setter.
  TMessageMatchList& MessageMatches() { return FMessageMatches; }
  const TMessageMatchList& MessageMatches() const { return FMessageMatches; }

  // The lines from the first holding "<table" to the last holding "</table", each followed
  // by a line break; empty without both, or when the closing line comes first.
  QString HTMLBody() const;

  QString GUID;
  TMessageType MessageType = mtEmail;
  TEmailType EmailType = emailOther;
  TDateTime Created = 0, Sent = 0;
  int32_t Status = msgMade;
  QString Subject;
  QString PlainText, HTML;
  QString Email;

 private:
  TPlayer* FPlayer = nullptr;
  TMessageMatchList FMessageMatches;
};

class TTournamentMessages : public TCollection<TTournamentMessage> {
 public:
  using TCollection::TCollection;
  // The message whose GUID is the text (braces optional, case ignored); none for an empty text.
  TTournamentMessage* FindGUID(const QString& text) const;
};

// The message views' orders.
class TTournamentMessageList : public TItemList<TTournamentMessage> {
 public:
  // Negative when the first comes first.
  static int32_t CompareCreated(const TTournamentMessage* m1, const TTournamentMessage* m2);
  static int32_t CompareSent(const TTournamentMessage* m1, const TTournamentMessage* m2);
  static int32_t CompareStatus(const TTournamentMessage* m1, const TTournamentMessage* m2);
  static int32_t CompareSubject(const TTournamentMessage* m1, const TTournamentMessage* m2);
  // The recipients' last-name-first names; a message without player as an empty text.
  static int32_t ComparePlayer(const TTournamentMessage* m1, const TTournamentMessage* m2);
  // The newest first; messages made at the same time keep no defined order.
  void SortCreated_Desc();
};
