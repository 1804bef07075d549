#pragma once

#include "foundation/datetime.h"
#include "model/collection.h"
#include "model/itemlist.h"

#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

class TClub;
class TCountry;
class TParaClass;

enum : int32_t { ptPerson = 1, ptTeam = 2 };

// A player record; a team is a record of the team kind. Persons and teams queue and write
// through their own lists and hooks.
class TPlayer : public TEntity {
 public:
  explicit TPlayer(TCollectionBase* collection);

  void Save();
  // Also leaves the root's player or team list.
  void Delete();

  bool IsTeam() const { return PlayerType == ptTeam; }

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
  TClub* Club = nullptr;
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
};

class TPlayers : public TCollection<TPlayer> {
 public:
  using TCollection::TCollection;
};

// A list of players that only points at them, with a lock for the lists other threads read.
class TPlayerList : public TItemList<TPlayer> {
 public:
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

 private:
  QMutex FLock;
};
