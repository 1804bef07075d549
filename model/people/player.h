#pragma once

#include "foundation/datetime.h"
#include "model/information/onlineentry.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/matches/firstmatch.h"
#include "model/messages/matchwarning.h"
#include "model/messages/tournamentmessage.h"
#include "model/money/codeviolation.h"
#include "model/money/payment.h"
#include "model/money/playerprizemoney.h"
#include "model/people/entrylist.h"
#include "model/people/playerlist.h"
#include "model/people/teamplayer.h"
#include "model/rankings/playerlevelentry.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/ratingentry.h"
#include "model/venue/availability.h"

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class TClub;
class TCourt;
class TMatch;
class TMatchList;
class TCountry;
class TLeague;
class TLocation;
class TEntry;
class TEvent;
class TOnlineEntry;
class TParaClass;
class TPlayerLevel;
class TPlayerUTR;
class TPlayerZRP;
class TTournament;
class TWithDrawal;
class TSubMatch;

enum : int32_t { ptPerson = 1, ptTeam = 2 };

namespace str::player {
inline constexpr TStringEntry EntryInDraw{
    0, "%1 cannot be deleted: the entry in %2 stands in a draw. Remove it from the draw first."};
}  // namespace str::player

// A player record; a team is a record of the team kind. Persons and teams queue and write
// through their own lists and hooks, and join the root's PlayersList or TeamsList when
// first saved.
class TPlayer : public TEntity {
 public:
  explicit TPlayer(TCollectionBase* collection);
  ~TPlayer() override;

  // Persons and teams only; other kinds are not written.
  void Save();
  // Unlinks everything that depends on the player, then frees it. Refuses, before changing
  // anything, when an entry it would delete still stands in a draw.
  void Delete();
  // Join the root's list once (a load joins it the same way).
  void CopyToPlayersList();
  void CopyToTeamsList();

  bool IsTeam() const { return PlayerType == ptTeam; }

  // ---- names ----------------------------------------------------------------------------
  // The last name, or a team's name (stored as LastName).
  const QString& Name() const { return LastName; }
  // Trimmed, then in the tournament's last-name (first-name) format.
  void SetName(const QString& value);
  void SetFirstName(const QString& value);
  void SetMiddleName(const QString& value);
  void SetMemberID(const QString& value);
  QString LFName() const;
  QString FLName() const;
  QString AsianName() const;
  QString FormatName() const;
  QString InitialName() const;
  QString Initials() const;
  QString AsLabel() const;
  // The number formed by the digits that end the name; 0 without.
  int32_t FindTeamNr() const;

  // ---- ages -----------------------------------------------------------------------------
  // A year after the current one is taken as typed 100 years too late.
  void SetDateOfBirth(TDateTime value);
  int32_t Age() const;
  int32_t AgeAtDate(TDateTime date) const;
  // The age on 31 December of the year of the tournament's last day (this year without days).
  int32_t SeasonAge() const;
  // Whole 365.25-day years to the main draw of the player's gender (the first day otherwise).
  int32_t QORAge() const;
  int32_t entryAgeGroup() const;

  // ---- matches, club, judo ----------------------------------------------------------------
  bool HasMatches() const;
  bool CanDelete() const;
  // Whole minutes of rest left after the last match; 0 once it has passed.
  int32_t BreakTime() const;
  double CurrentWeight() const;

  TClub* Club() const { return FClub; }
  // Moves a person between the clubs' Players lists and a team between their Teams lists;
  // for other kinds only the reference is stored. Does not save.
  void SetClub(TClub* value);

  // The photo file of a member id inside the picture folder; empty when the id is not a
  // plain file name (separators, "..", a leading dot, a drive) or the folder is not set.
  static QString PictureFileName(const QString& pictureDir, const QString& memberId);

  // ---- back-lists, kept by the other side's setters ------------------------------------------
  TEntryList& Entries() { return FEntries; }
  const TEntryList& Entries() const { return FEntries; }
  TTeamPlayerList& TeamPlayers() { return FTeamPlayers; }
  const TTeamPlayerList& TeamPlayers() const { return FTeamPlayers; }
  TItemList<TSubMatch>& SubMatches() { return FSubMatches; }
  const TItemList<TSubMatch>& SubMatches() const { return FSubMatches; }
  TRankingEntryList& RankingEntries() { return FRankingEntries; }
  const TRankingEntryList& RankingEntries() const { return FRankingEntries; }
  TRatingEntryList& RatingEntries() { return FRatingEntries; }
  const TRatingEntryList& RatingEntries() const { return FRatingEntries; }
  TPlayerLevelEntryList& PlayerLevelEntries() { return FPlayerLevelEntries; }
  const TPlayerLevelEntryList& PlayerLevelEntries() const { return FPlayerLevelEntries; }
  // Created and freed with the player.
  TPlayerZRP* PlayerZRP() const { return FPlayerZRP.get(); }
  TPlayerUTR* PlayerUTR() const { return FPlayerUTR.get(); }

  // ---- rankings, ratings, levels and points for an event (playerrankings.cpp) --------------
  int32_t EventRanking(const TEvent* event) const;
  int32_t EventAcceptRanking(const TEvent* event) const;
  TRankingCategory* EventRankingCategory(const TEvent* event) const;
  int32_t Rank(const TEvent* event) const;
  int32_t BeachSeedRank(const TEvent* event) const { return Rank(event); }
  int32_t WheelSeedRank(const TEvent* event) const;
  int32_t SeniorSeedRank(const TEvent* event) const;
  // For a team: the event ranking in the event of its first entry.
  int32_t TeamRanking() const;
  int32_t VirtualSeedRanking(const TEvent* event) const;
  double EventPoints(const TEvent* event) const;
  double SeniorCategoryPoints(int32_t gender, int32_t gameType, int32_t rankingEdition, int32_t rankingType,
                              int32_t maxAge, int32_t minAge) const;
  double SeniorSeedPoints(const TEvent* event) const;
  double SeniorSeedPointsDoubles(const TEvent* event) const;
  double SiOAGPoints(const TEvent* event) const;
  // Points in the category of the player's own age group, and the larger of those and the
  // singles points in doubles.
  double OAGPoints(const TEvent* event) const;
  double DoOAGPoints(const TEvent* event) const;
  double EventRating(const TEvent* event) const;
  double FindPlayerRating(int32_t ratingType, int32_t matchType) const;
  TPlayerLevel* EventLevel(const TEvent* event) const;
  TPlayerLevel* FindPlayerLevel(int32_t levelType, int32_t matchType) const;
  double EventZRP(const TEvent* event) const;
  int32_t EventZRPConfidence(const TEvent* event) const;
  double EventUTR(const TEvent* event) const;
  int32_t EventUTRStatus(const TEvent* event) const;
  double LTATeamRating(int32_t count) const;
  QString RankAsString(const TEvent* event) const;
  QString EventRankingAsString(const TEvent* event) const;
  QString EventRatingAsString(const TEvent* event) const;
  QString EventPointsAsString(const TEvent* event) const;
  QString EventZRPAsString(const TEvent* event) const;
  QString EventZRPConfAsString(const TEvent* event) const;
  QString EventUTRAsString(const TEvent* event) const;
  QString EventUTRCBRAsString(const TEvent* event) const;
  QString EventLevelAsString(const TEvent* event) const;
  QString ZRP1AsString() const;
  QString ZRP2AsString() const;
  QString UTR1AsString() const;
  QString UTR2AsString() const;
  QString Rating1AsString() const;
  QString Rating2AsString() const;
  QString Rating3AsString() const;
  QString RatingPAsString() const;
  QString Points1AsString() const;
  QString Points2AsString() const;
  QString Points3AsString() const;

  int32_t PlayerType = ptPerson;
  QString FirstName, LastName;

  // Stored data of the record (the player table). LastName is the stored `name`.
  QString MiddleName;
  QString MemberID;
  QString ForeignID;
  QString UserCode;
  TDateTime entryDate = 0;
  TDateTime DateOfBirth = 0;
  int32_t Gender = 0;
  TCountry* Country = nullptr;
  QString PhoneHome;
  QString Mobile;
  QString Email;
  int32_t Ranking1 = 0;
  int32_t Ranking2 = 0;
  int32_t Ranking3 = 0;
  QString Memo;
  int32_t OnlineEntrantID = 0;
  TDateTime OnlineEntrantDate = 0;
  TDateTime LastTimeOnCourt = 0;
  bool Validated = false;
  int32_t ValidationFlags = 0;
  bool PlaysPreviousWeek = false;
  bool HasZQAccount = false;
  bool KXADObtained = false;
  int32_t QORFlagsHandled = 0;
  Currency KXADFee;
  Currency PaidInCash;
  bool RegOnlineService = false;
  int32_t SeedRankingJunior = 0;
  int32_t SeedRankingPro = 0;
  Currency TotalPrizeMoneyPaid;
  QString PhoneOffice;
  QString Fax;
  QString Address;
  QString Address2;
  QString Address3;
  QString PostalCode;
  QString City;
  QString State;
  TCountry* County = nullptr;
  TParaClass* ParaClass = nullptr;
  int32_t ParaClassStatus = 0;
  bool HasAsianName = false;
  Currency Discount;
  int32_t EntryMethod = 0;
  QString OnlineEntryInfo;
  QString BankAccount;
  QString BankAccountName;
  bool Passport = false;
  bool CheckedIn = false;
  bool FirstCheckIn = false;
  int32_t BackNr = 0;
  double entryWeight = 0;
  double Weight = 0;
  double Weight2 = 0;
  bool WeightChecked = false;
  int32_t Ranking12 = 0;
  int32_t Ranking14 = 0;
  int32_t Ranking16 = 0;
  int32_t Ranking18 = 0;
  int32_t Ranking35 = 0;
  int32_t Ranking40 = 0;
  int32_t Ranking45 = 0;
  int32_t Ranking50 = 0;
  int32_t Ranking55 = 0;
  int32_t Ranking60 = 0;
  int32_t Ranking65 = 0;
  int32_t Ranking70 = 0;
  int32_t Ranking75 = 0;
  int32_t Ranking80 = 0;
  double Points1 = 0;
  double Points2 = 0;
  double Points3 = 0;
  QString RankingStatus;
  bool DTBRLJ = false;
  bool DTBRLU = false;
  bool DTBRLA = false;
  bool DTBRLS = false;
  int32_t DTBRGJUAK = 0;
  int32_t DTBRGSEN = 0;
  int32_t NumWins = 0;
  int32_t NumMatches = 0;
  int32_t AcceptRanking = 0;
  int32_t AcceptProRanking = 0;
  int32_t ProRanking1 = 0;
  int32_t ProRanking2 = 0;
  TCountry* RankingCountry = nullptr;
  int32_t NationalRanking = 0;
  int32_t RankingSi7Day = 0;
  int32_t RankingDo7Day = 0;
  int32_t ProRankingSi7Day = 0;
  int32_t ProRankingDo7Day = 0;
  int32_t AcceptNationalRanking = 0;
  bool AgeCheck = false;
  int32_t QORSinglesStatus = 0;
  QString Concurrency;
  Currency CurrentYearPF;
  Currency HistoricFines;
  Currency USD500Fines;
  Currency CurrentYearFines;
  Currency TotalAmountDue;
  Currency MinimumPayment;
  int32_t SinglesRound = 0;
  int32_t DoublesRound = 0;
  Currency PrizeMoneySinglesInput;
  Currency PrizeMoneyDoublesInput;
  double TaxPercentage = 0;
  Currency TaxAmount;
  Currency QOREntryFee;
  Currency OnSiteFinesUSD;
  Currency OutstandingFinesUSD;
  Currency OtherItemsPaid;
  QString OtherItemsPaidDescription;
  Currency OtherItemsCollected;
  QString OtherItemsCollectedDescription;
  QString PrizeMoneyComment;
  int32_t PaymentIssued = 0;
  Currency PrizeMoneyDeductionUSD;
  Currency QORRefundUSD;
  Currency QORRefundPaid;
  bool Suspended = false;
  bool MaxTournaments = false;
  bool Sanctioned = false;
  bool AgeFlag = false;
  int32_t WCSinglesMain = 0;
  int32_t WCSinglesQual = 0;
  int32_t WCDoublesMain = 0;
  int32_t WCDoublesQual = 0;
  int32_t WCUsageAllowanceSingles = 0;
  int32_t WCUsageAllowanceDoubles = 0;
  bool MemberShipCompleted = false;
  int32_t AcceptRankingJunior = 0;
  int32_t AcceptRankingJunior16 = 0;
  int32_t AcceptRankingJunior14 = 0;
  int32_t AcceptRankingPro = 0;
  int32_t SeedRankingJunior16 = 0;
  int32_t SeedRankingJunior14 = 0;
  bool QuadPlayer = false;
  QString ParaClassificationCode;
  QByteArray Picture;  // photo bytes, read from the picture folder, never stored
  bool NeedTVUpdate = false;
  // Team data: the weekday (1 Monday to 7 Sunday, 0 none) and time of day of home matches.
  uint16_t DayOfWeek = 0;
  TDateTime PlanTime = 0;
  TLocation* Location = nullptr;
  TLocation* PreferredLocation1 = nullptr;
  TLocation* PreferredLocation2 = nullptr;
  bool HasCVAccount = false;
  int32_t EventID = 0;  // the event the entries import named for the player
  Currency TotalAmount;
  QString TeamNr, AgeGroup, Jugend, StamSpeler;
  QString SquadID, NominationCode;
  // The text of the last conflict check.
  QString Conflicts;

  // Kept for other parts of the program; no rule here reads them.
  QString Contact;
  QString Company;
  QString ShirtColor;
  bool IsPlaying = false;
  int32_t DrawID = 0;
  int32_t RandomTag = 0;  // tie-break of the random orders; nothing sets it

  // ---- online entries and withdrawals: back-lists kept by their Player setters
  TOnlineEntryList& OnlineEntries() { return FOnlineEntries; }
  TItemList<TWithDrawal>& Withdrawals() { return FWithdrawals; }

  // ---- matches of the player's entries (playermatches.cpp) ----------------------------------
  // Both refill the list from every entry and sort it by the list's own order.
  void ScheduledMatches(TMatchList& list);
  void MatchesToPlay(TMatchList& list, bool includeFinished, bool includeNotScheduled);
  int32_t MaxMatchesToFinal() const;
  // The entries that still have a match to play (TEntry::Active), and those that have matches.
  int32_t ActiveEvents() const;
  int32_t EventsPlayed() const;
  // The sum over the entries, and the most of any one entry.
  int32_t MatchesOnDate(TDateTime date, const TMatch* match);
  int32_t MatchesOnDatePerEvent(TDateTime date, const TMatch* match);
  // The court of the first entry on court; none when none is.
  TCourt* IsOnCourt() const;

  // ---- fees, prize money and federation flags (playerfees.cpp) --------------------------------
  Currency TotalFee() const;
  Currency AmountDue() const;
  Currency QORCollectedFines() const;
  void CalculatePrizeMoney();
  QString Flags(const TEntry* entry) const;
  QString QORFlags(const TEntry* entry) const;
  int32_t FlagStatus(const TEntry* entry) const;
  int32_t QORFlagStatus(const TEntry* entry) const;
  bool HasCommittedTournament() const;
  bool KXADVisible() const;
  QString KXADDisplay() const;
  void CalculateSinglesStatus();
  QString CodeViolationAsString() const;

  // ---- junior ranking group of the seed rankings (rankinggroups.cpp) -------------------------
  int32_t RankingGroup() const;

  // ---- availability records and the share of blocked time slots, 0 to 100 (availabilitypercentage.cpp)
  TAvailabilityList& Availability() { return FAvailability; }
  const TAvailabilityList& Availability() const { return FAvailability; }
  // Over every tournament day, or with fromToday over the days from today on.
  int32_t NotAvailablePercentage(bool fromToday = false) const;

  // ---- first matches, judo categories and the photo (playerextras.cpp) ----------------------
  // One record per entry without matches or still active; appended, the list is not emptied.
  // With setWarned the first match marks the player present-warned on its side.
  std::vector<std::unique_ptr<TFirstMatch>> FirstMatches;
  void MakeFirstMatches(bool setWarned);
  // The youngest league whose gender and ages admit the player; none when none does.
  TLeague* CalculateJudoLeague() const;
  // The league's weight class for the current weight; none for no league.
  TEvent* CalculateJudoEvent(const TLeague* league) const;
  TEvent* CalculateJudoEvent() const;
  // Reads the member's photo from the picture folder when it is there and small; a missing
  // or unreadable file leaves the picture as it was.
  void LoadPicture();

  // ---- messages, match warnings and conflicts (playerconflicts.cpp) -------------------------
  // Back-lists kept by the messages' and warnings' Player setters.
  TTournamentMessageList& TournamentMessages() { return FTournamentMessages; }
  const TTournamentMessageList& TournamentMessages() const { return FTournamentMessages; }
  TMatchWarningList& MatchWarnings() { return FMatchWarnings; }
  const TMatchWarningList& MatchWarnings() const { return FMatchWarnings; }
  // Fills Conflicts with one line per pair of clashing matches still to play; shows them in
  // a warning when asked. True when any was found.
  bool CheckConflicts(bool showMessage);

  // ---- payments, code violations, prize money and column values (playerfees.cpp,
  // playercolumns.cpp). The lists are kept by the other side's Player setters.
  TPaymentList& Payments() { return FPayments; }
  const TPaymentList& Payments() const { return FPayments; }
  TCodeViolationList& CodeViolations() { return FCodeViolations; }
  const TCodeViolationList& CodeViolations() const { return FCodeViolations; }
  TPlayerPrizeMoneyList& PlayerPrizeMoneys() { return FPlayerPrizeMoneys; }
  const TPlayerPrizeMoneyList& PlayerPrizeMoneys() const { return FPlayerPrizeMoneys; }
  TPlayerEntryFormItemList& PlayerEntryFormItems() { return FPlayerEntryFormItems; }
  const TPlayerEntryFormItemList& PlayerEntryFormItems() const { return FPlayerEntryFormItems; }
  // Results of CalculatePrizeMoney; nothing else writes them.
  Currency ExchangeRate;
  Currency SinglesPrizeMoney, DoublesPrizeMoney;
  Currency TotalPrizeMoneyInput, TotalPrizeMoney;
  Currency TotalTax, PrizeMoneyDeduction, TotalAfterTaxesAndFee, TotalDeductions, PrizeMoneyGrandTotal;
  // The text of a player-list column, and the sort value of its numeric columns (0 for others).
  QString GetStringValue(int32_t column) const;
  int32_t GetIntegerValue(int32_t column) const;

 private:
  TAvailabilityList FAvailability;
  void CheckEntriesDeletable() const;
  void RewriteEntries();

  TClub* FClub = nullptr;
  TEntryList FEntries;
  TTeamPlayerList FTeamPlayers;
  TItemList<TSubMatch> FSubMatches;
  bool FOnRootList = false;
  TRankingEntryList FRankingEntries;
  TRatingEntryList FRatingEntries;
  TPlayerLevelEntryList FPlayerLevelEntries;
  std::unique_ptr<TPlayerZRP> FPlayerZRP;
  std::unique_ptr<TPlayerUTR> FPlayerUTR;
  TOnlineEntryList FOnlineEntries;
  TItemList<TWithDrawal> FWithdrawals;
  TTournamentMessageList FTournamentMessages;
  TMatchWarningList FMatchWarnings;
  TPaymentList FPayments;
  TCodeViolationList FCodeViolations;
  TPlayerPrizeMoneyList FPlayerPrizeMoneys;
  TPlayerEntryFormItemList FPlayerEntryFormItems;
};

class TPlayers : public TCollection<TPlayer> {
 public:
  using TCollection::TCollection;

  // Null for a blank text; otherwise the first player whose field equals the untrimmed
  // text, the ASCII letters folded.
  TPlayer* ItemByMemberID(const QString& memberId) const;
  TPlayer* ItemByForeignID(const QString& foreignId) const;
  // Null for 0.
  TPlayer* ItemByOnlineEntrantID(int32_t id) const;
  // Null for a blank last name; all three names compared with the ASCII letters folded.
  TPlayer* ItemByName(const QString& last, const QString& first, const QString& middle) const;
  // Also requires an entry of the player in the event.
  TPlayer* ItemByNameEvent(const QString& last, const QString& first, const QString& middle,
                           const TEvent* event) const;
};
