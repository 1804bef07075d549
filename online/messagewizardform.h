#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class IMessageSettings;
class ISyncTransport;
class IUserInterface;
class TConfiguration;
class TTournament;
class TTournamentMessage;

namespace str::messagewizard {
inline constexpr TStringEntry Caption{0, "Send Messages"};
inline constexpr TStringEntry EmailTitle{0, "Email"};
inline constexpr TStringEntry EmailSubtitle{0, "Please select your settings for email messages."};
inline constexpr TStringEntry SendingEmailTitle{0, "Sending email messages"};
inline constexpr TStringEntry SMSTitle{0, "SMS"};
inline constexpr TStringEntry SMSSubtitle{0, "Please select your settings for SMS messages."};
inline constexpr TStringEntry SendingSMSTitle{0, "Sending SMS messages"};
inline constexpr TStringEntry SummaryTitle{0, "Messages"};
inline constexpr TStringEntry SummarySubtitle{0, "Your messages have been sent."};
inline constexpr TStringEntry NextCaption{0, "Next >"};
inline constexpr TStringEntry CloseCaption{0, "Close"};
inline constexpr TStringEntry SMSCount{0, "You have %d SMS messages to send."};
inline constexpr TStringEntry EmailCount{0, "You have %d email messages to send."};
inline constexpr TStringEntry MatchRelated{0, " (%d match-related)"};
inline constexpr TStringEntry NotMatchRelated{0, " (%d not match-related)"};
inline constexpr TStringEntry NoConfirmation{0, "No confirmation"};
inline constexpr TStringEntry WebsiteConfirmation{0, "Website confirmation"};
inline constexpr TStringEntry WebsiteExplanation{
    0,
    "Your emails will be uploaded to the tournament website. The recipients will get an email notification so "
    "they read the message on the tournament website and the read confirmation is stored. These confirmations "
    "can be downloaded in Palvento. The Match status will be set to warned when a confirmation is received."};
inline constexpr TStringEntry SetWarned{0, "Set player status to warned"};
inline constexpr TStringEntry SMSCredits{
    0,
    "In order to send SMS messages you must first purchase SMS credits on our website. Please visit our website "
    "for more information:"};
inline constexpr TStringEntry SmtpLimit{
    0,
    "Some providers will not allow you to send large numbers of emails at once. If you want you can limit the "
    "number of emails sent this time."};
inline constexpr TStringEntry FromAddress{0, "From email address"};
inline constexpr TStringEntry OrganizerEmail{0, "Organizer E-mail"};
inline constexpr TStringEntry ProgramOptions{0, "Program Options"};
inline constexpr TStringEntry Gmail{0, "Gmail"};
inline constexpr TStringEntry GmailText{
    0,
    "If you send emails using Gmail, a browser window will open and you need to login.\nYou need to give "
    "permission to send emails.\nMake sure to tick the box 'Send email on your behalf' when logging in."};
inline constexpr TStringEntry Office{0, "Office: Outlook/Hotmail/Live"};
inline constexpr TStringEntry OfficeText{
    0,
    "If you send emails using Office365, a browser windows will open and you need to login.\nThis will give "
    "permission to send emails. "};
inline constexpr TStringEntry Sending{0, "Sending..."};
inline constexpr TStringEntry EmailsSent{0, "E-mail messages sent :"};
inline constexpr TStringEntry SMSSent{0, "SMS messages sent :"};
inline constexpr TStringEntry CreditsLeft{0, "SMS credits left :"};
inline constexpr TStringEntry OnlyMatchRelated{
    0,
    "You can only send match-related emails through the website. Other emails will have to be sent using a "
    "SMTP-mailserver."};
inline constexpr TStringEntry CurrentlyOther{0, "You currently have %d email messages which are not match-related."};
inline constexpr TStringEntry NotPublished{
    0, "You have selected the web confirmation, but your tournament has not been published yet."};
inline constexpr TStringEntry NoFromAddress{0, "No valid from address has been found in the program options."};
inline constexpr TStringEntry InvalidAddress{0, "%s (%s) is not a valid email-address."};
inline constexpr TStringEntry ContinueSending{0, "Do you want to continue sending email messages?"};
inline constexpr TStringEntry MaximumReached{
    0, "You have set the maximum number of emails to %d. This number has now been reached."};
inline constexpr TStringEntry NoCredits{
    0, "You have no SMS credits. Please visit our website to purchase more SMS credits."};
inline constexpr TStringEntry AccountDisabled{0, "Your SMS account has been disabled, please contact "};
inline constexpr TStringEntry NotEnoughCredits{0, "You did not have enough credits to send all your messages."};
inline constexpr TStringEntry NoConnection{
    0, "Could not connect to the webserver. Please check your internet connection and firewall settings."};
inline constexpr TStringEntry LogCopied{0, "The mail log has been copied to your clipboard"};
}  // namespace str::messagewizard

// What the wizard "Send Messages" decides and does, without widgets: its pages, counts and
// choices, and the sending of every unsent message by mail server, mail account or platform.
// The platform requests and the mail transport run off the main thread; statuses change and
// messages are saved here, on the caller's thread.
class TMessageWizardForm {
 public:
  using TSendMail = std::function<bool(const QStringList& to, const QStringList& plainText, const QStringList& html,
                                       const QString& sender, const QString& subject)>;
  struct TServices {
    TTournament* Tournament = nullptr;
    IMessageSettings* Settings = nullptr;
    IUserInterface* UI = nullptr;
    const TConfiguration* Configuration = nullptr;
    std::function<TDateTime()> Now;
    ISyncTransport* Transport = nullptr;  // null: the program's
    TSendMail SendMail;                   // null: SendPlayerMail with the configuration
  };
  enum TPage : int32_t { pgEmail = 0, pgSendingEmail = 1, pgSMS = 2, pgSendingSMS = 3, pgSummary = 4 };

  explicit TMessageWizardForm(TServices services);
  ~TMessageWizardForm();
  TMessageWizardForm(const TMessageWizardForm&) = delete;
  TMessageWizardForm& operator=(const TMessageWizardForm&) = delete;

  // ---- pages and buttons
  int32_t Page() const { return FPage; }
  void ShowPage(int32_t page);
  QString Title() const;
  QString Subtitle() const;
  QString NextCaption() const;
  bool BackEnabled() const { return false; }
  bool CancelEnabled() const { return FPage != pgSendingEmail && FPage != pgSendingSMS && FPage != pgSummary; }
  // Next pressed; true when the wizard is to close.
  bool Next();
  // The window repaints (a page shown, the bar moved).
  std::function<void()> Changed;

  // ---- choices of page 0 and 2
  bool WebConfirmation() const { return FWebConfirmation; }
  void SetWebConfirmation(bool on);
  bool WarnEnabled() const { return !FWebConfirmation; }
  bool Warn = false;        // chkWarn
  bool WarnSMS = true;      // chkWarnSMS
  int32_t MaxEmails = 999;  // 0 to 9999
  bool UseProgramOptionsAddress = false;
  QString OrganizerCaption() const;
  QString ProgramOptionsCaption() const;
  int32_t EmailMethod() const;
  QString WebsiteHost() const;
  void OpenSMSWebsite();

  // ---- counts
  void CountMessages();
  QString EmailCountText() const;
  QString SMSCountText() const;
  int32_t SMSCount = 0, EmailCount = 0, NumEmailMatch = 0, NumEmailOther = 0;
  int32_t SMSCredits = -1;
  int32_t EmailSent = 0, SMSSent = 0;
  QString CreditsLeftText() const;

  // ---- the progress bar of pages 1 and 3
  int32_t ProgressMax = 0, ProgressPos = 0;

  // ---- the steps
  bool CheckFromAddress();
  QString SenderAddress() const;
  void SendEmailMessages();
  bool SendEmailMessage(TTournamentMessage* message);
  void UploadEmailMessages();
  bool GetSMSSubscription();
  void SendSMSMessages();

  // ---- the mail log
  QStringList CloudLog;
  void CloudMailerLog(int32_t level, const QString& message, int32_t logType);
  // Ctrl+Alt+Shift+L.
  void CopyLog();

 private:
  void Repaint();
  QString RecipientOf(const TTournamentMessage* message) const;
  void WarnLinkedMatches(TTournamentMessage* message);

  TServices F;
  int32_t FPage = pgEmail;
  bool FWebConfirmation = true;
};
