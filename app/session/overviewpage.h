#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace str::overview {
inline constexpr TStringEntry PickATask{0, "Pick a Task"};
inline constexpr TStringEntry OpenTournament{0, "Open Tournament"};
inline constexpr TStringEntry CreateNewTournament{0, "Create new tournament"};
inline constexpr TStringEntry SetProperties{0, "Set your tournament %sproperties%s"};
inline constexpr TStringEntry AddPlayers{0, "Add %splayers%s to your tournament"};
inline constexpr TStringEntry ViewRoster{0, "View the %sroster%s"};
inline constexpr TStringEntry ViewDraws{0, "View %sdraws%s"};
inline constexpr TStringEntry ViewOrderOfPlay{0, "View the %sorder of play%s"};
inline constexpr TStringEntry SendResults{0, "%sSend%s results to the QOR"};
inline constexpr TStringEntry AddDrawsheets{0, "Add %sdrawsheets%s"};
inline constexpr TStringEntry MakeDraws{0, "Make %sdraws%s"};
inline constexpr TStringEntry ViewAllMatches{0, "View all %smatches%s"};
inline constexpr TStringEntry Publish{0, "%sPublish%s this tournament on the web!"};
inline constexpr TStringEntry ViewOnTheWeb{0, "%sView%s this tournament on the web"};
inline constexpr TStringEntry OrderSMS{0, "%sOrder%s SMS credits"};
inline constexpr TStringEntry Information{0, "Information"};
inline constexpr TStringEntry CheckForUpdates{0, "Check for updates"};
inline constexpr TStringEntry CheckAutomatically{0, "Automatically check for an update."};
inline constexpr TStringEntry InstallationPath{0, "Installation path"};
inline constexpr TStringEntry Support{0, "Support"};
inline constexpr TStringEntry Help{0, "Help"};
inline constexpr TStringEntry FindAnswers{0, "Find answers to your questions."};
inline constexpr TStringEntry CheckWebsite{0, "Check our website for the latest version"};
inline constexpr TStringEntry Suggestions{0, "Suggestions for additional features are welcome!"};
inline constexpr TStringEntry SendEmail{0, "Please send E-mail to %s"};
inline constexpr TStringEntry Tournament{0, "Tournament"};
inline constexpr TStringEntry File{0, "File"};
inline constexpr TStringEntry Date{0, "Date"};
inline constexpr TStringEntry Published{0, "Published:"};
inline constexpr TStringEntry EntryPickup{0, "Entry Pickup:"};
inline constexpr TStringEntry IdealAccount{0, "<td>iDeal betalingen worden overgemaakt op rekening %s ten name van %s.</td>"};
inline constexpr TStringEntry Fees{0, "Fees"};
inline constexpr TStringEntry TotalFee{0, "Total Fee"};
inline constexpr TStringEntry Discount{0, "Discount"};
inline constexpr TStringEntry Paid{0, "Paid"};
inline constexpr TStringEntry AmountDue{0, "Amount Due"};
inline constexpr TStringEntry Refund{0, "Refund"};
inline constexpr TStringEntry IncomeAndExpense{0, "Income and Expense"};
inline constexpr TStringEntry TotalIncome{0, "Total Income"};
inline constexpr TStringEntry TotalExpense{0, "Total Expense"};
inline constexpr TStringEntry EditIncome{0, "Edit Income and Expense..."};
inline constexpr TStringEntry CodeViolationsWithdrawals{0, "Code Violations/Withdrawals"};
inline constexpr TStringEntry CodeViolations{0, "Code Violations"};
inline constexpr TStringEntry Withdrawals{0, "Withdrawals"};
inline constexpr TStringEntry Birthdays{0, "Birthdays"};
inline constexpr TStringEntry OpenRecent{0, "Open a recent tournament"};
}  // namespace str::overview

// One of the three recent files of the configuration.
struct TOverviewRecentFile {
  QString TournamentName;
  QString FileName;
  bool Exists = false;  // the file is still there
};

// The fees block's sums (see OverviewFees) and the entry form's fields with their counts.
struct TOverviewFees {
  Currency TotalFee, Discount, Paid, AmountDue, Refund;
  std::vector<std::pair<QString, int32_t>> FormFields;
};

// Everything the overview page shows, read once per build; the page keeps nothing of it.
struct TOverviewPageData {
  int32_t Edition = 0;
  // The Segoe UI style sheet; the Tahoma one is the look of desktops too old for that font.
  bool ModernStyle = true;
  bool Open = false;
  int32_t Organization = 0;
  QString WebHost;          // the organization's web host
  QString HelpDeskAddress;  // the maker's help desk, in the general edition's support text
  QString OnlineLinkCode;
  bool OffersIdeal = false;
  bool OffersStripe = false;
  bool PublishShown = false;  // the InternetPublish action is visible
  bool EntriesShown = false;  // the InternetEntries action is visible
  QString Version;            // "2025.3"
  QString BuildDate;          // empty when the program carries none
  QString InstallationPath;   // the program's folder with its trailing separator

  // With a tournament open.
  QString TournamentName;
  QString FileName;  // the first recent file: the one opened last
  bool HasDays = false;
  TDateTime FirstDay = 0, LastDay = 0;
  TDateTime LastPublication = 0, LastEntryPickup = 0;
  QString IdealAccount, IdealAccountName;
  TOverviewFees Fees;
  Currency TotalIncome, TotalExpense;
  int32_t CodeViolations = 0;  // offence type 0
  int32_t Withdrawals = 0;     // any other offence type
  QStringList Birthdays;       // formatted names, in player order

  // Without one.
  std::array<TOverviewRecentFile, 3> RecentFiles;
};

// The overview document, line by line: the start page with the tasks of the state and the
// edition, program information and support on the left, the open tournament's summary or the
// recent files on the right. Every name from a file or a person is escaped; the links carry
// the command words the window's hot spots know.
QStringList OverviewPageLines(const TOverviewPageData& data);

// The page as the rich-text engine takes it: the style sheet out of its comment (a commented
// sheet is none to it), a logo after a heading or paragraph in a block of its own (the engine
// would add it to that block), the pictures' backslashes doubled in the sheet (where a
// backslash escapes), and the body's picture and top padding taken out (the engine would tile
// the picture over the page and ignores the padding): the viewer draws the picture once and
// keeps the padding as the page's top margin.
struct TOverviewViewDocument {
  QString Html;
  QString HeaderPicture;  // the archive member; empty for none
  int TopMargin = 0;      // pixels
};
TOverviewViewDocument OverviewPageForView(const QString& html);

class TTournament;
// Fees, paid and due over all players; for judo over all clubs, without discount or refund.
// A negative amount due adds to the refund (shown positive) and not to the amount due.
TOverviewFees OverviewFees(const TTournament& tournament);
// The players whose date of birth falls on the day and month of `today`, in player order.
QStringList OverviewBirthdays(const TTournament& tournament, TDateTime today);

class TMainSession;
// What the page shows of the session's state (its tournament or none), the window's actions
// and the program's installation.
TOverviewPageData OverviewPageData(TMainSession& session);
// The overview document of the session, as the window shows and prints it.
QString OverviewPageHtml(TMainSession& session);
