#pragma once

#include "foundation/stringtable.h"
#include "online/playernotwarnedform.h"
#include "results/matchdialogservices.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TMainCommands;
class TMainSession;
class TPlayer;
class TMatch;
class TTournament;
class TTournamentMessage;
class ISyncTransport;

namespace str::messagecommands {
inline constexpr TStringEntry NoMailServer{0, "No valid mailserver has been found in the program options."};
inline constexpr TStringEntry SetCountryCode{0, "Please set the correct country code in the program options"};
inline constexpr TStringEntry NoEmail{0, "%s does not have an email-address."};
inline constexpr TStringEntry InvalidEmail{0, "%s does not have a valid email-address."};
inline constexpr TStringEntry NoMobile{0, "%s does not have a mobile number."};
inline constexpr TStringEntry Moved{0, "Your match for %s has been moved to %s."};
inline constexpr TStringEntry Scheduled{0, "Your match is scheduled for %s."};
inline constexpr TStringEntry Cancelled{0, "Your match for %s has been cancelled"};
inline constexpr TStringEntry NotScheduled{0, "Your match has not been scheduled yet."};
inline constexpr TStringEntry NoMessagesToSend{0, "There are no messages to send."};
inline constexpr TStringEntry DeleteMessages{0, "Are you sure you want to delete %d message(s)?"};
inline constexpr TStringEntry UnsentMessages{0, "You have unsent messages, do you want to send them now?"};
inline constexpr TStringEntry StatusCount{0, "%d message(s), %d not sent"};
}  // namespace str::messagecommands

// The messages page's row texts, as the list shows them.
struct TMessageListRow {
  int32_t Icon = -1;  // 0 not sent e-mail, 1 not sent SMS, 2 sent e-mail, 3 sent SMS, 4 waiting, 5 confirmed
  QString Type, Status, Player, Created, Sent, Subject;
};
TMessageListRow MessageRow(const TTournamentMessage* message);
// The list's order for a sort column (0 to 2 status, 3 player, 4 created, 5 sent, 6 subject);
// negative when the first comes first. Any other column leaves the pair unordered.
int32_t CompareMessages(const TTournamentMessage* a, const TTournamentMessage* b, int32_t column, bool ascending);
// The preview: the page, the plain text line by line when the page is blank; and "To".
QString MessagePreviewHtml(const TTournamentMessage* message);
QString MessageRecipient(const TTournamentMessage* message, const QString& countryCode);
// The status line of the messages page: all messages and those not sent.
QString MessagesStatusCount(const TTournament& tournament);

// The messages page and the e-mail and SMS commands of the main window. Widget-free: the
// window tells it which player and messages are selected and shows what it refreshes.
class TMessageCommands final : public IMatchMessageComposer, public IMatchMessenger {
 public:
  explicit TMessageCommands(TMainSession& session);
  void Register(TMainCommands& commands);

  // What the window has selected; null: nothing.
  std::function<TPlayer*()> SelectedPlayer;
  std::function<std::vector<TTournamentMessage*>()> SelectedMessages;
  // The messages page's list, which the message dialog steps through.
  std::function<IMessageList*()> MessageList;
  // Selects the player on the players page.
  std::function<void(TPlayer*)> ShowPlayer;
  ISyncTransport* Transport = nullptr;  // null: the program's

  bool CheckMailServer();
  bool CheckCountryCode();
  void PlayerSendEmailExecute();
  void PlayerSendSMSExecute();
  void PlayersSMSExecute();
  void PlayersMailExecute();
  void ReportFirstMatchMailExecute();
  void ReportFirstMatchSMSExecute();
  void ReportAllPlayerMatchesMailExecute();
  void MessagesSendExecute();
  void MessagesPickupExecute();
  void MessagesDeleteExecute();
  void MessageGotoPlayerExecute();
  void MessageConfirmed();
  void MessageNotSent();
  void MessageProperties();
  void AskSendUnsentMessages();
  void ShowMessages();

  // The four lines of a message about the match.
  QStringList MatchMessageBody(TPlayer* player, TMatch* match);
  bool SendMatchMessage(TPlayer* player, TMatch* match, bool direct, TEmailType emailType,
                        TMessageType messageType) override;
  bool SendMatchMessage(TPlayer* player, TMatch* match, bool sendDirectly, int32_t emailKind,
                        int32_t messageType) override;

 private:
  TMainSession& FSession;
  TMainCommands* FCommands = nullptr;  // set by Register
};
