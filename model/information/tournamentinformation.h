#pragma once

#include "foundation/datetime.h"

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>
#include <array>

class TEvent;

enum TPrizeMoneyCurrency : int32_t { pmUSD = 0, pmEUR = 1 };

// One kind of information about the tournament towards the federation and the online
// platform: identity, dates, officials named on forms, circuit, prize money and its
// breakdown by round.
class TTournamentInformation : public TEntity {
 public:
  explicit TTournamentInformation(TCollectionBase* collection);

  void Save();
  // Its events lose it first; the root forgets it as its general, men's or women's record.
  void Delete();

  // 1 general, 2 men's, 3 women's, 4 federation team-match key, 5 online-platform tournament
  int32_t TournamentInformationType = 0;
  int32_t Organization = 0;
  QString TournamentID;  // the federation's or platform's tournament number
  QString TournamentName;
  QString Circuit, CircuitID;
  int32_t Gender = 0;    // 1 men, 2 women, 0 the general record
  int32_t Category = 0;  // given by the online platform
  QString Referee, RefereeTitle, Director;
  TDateTime StartDate = 0, EndDate = 0;
  TDateTime MainDrawStart = 0;  // the circuits' ages count to these
  TDateTime QualDrawStart = 0;
  TDateTime AcceptProRankingDate = 0, SeedProRankingDate = 0;
  bool Hospitality = false;
  QString currency;  // currency text of the tournament's money
  double ExchangeRate = 0;
  double ResidentTax = 0, NonResidentTax = 0;
  // Singles amounts 1-7 (the final last) and doubles amounts 8-12 (the final last).
  std::array<double, 12> MainPrizes{};
  std::array<double, 3> QualPrizes{};
  int32_t QORKeyType = 0;
  QString ApplicationCode;
  TDateTime DownloadDate = 0;
  QString WebCode, LinkCode, Unicode, WebID;

  // The prize-money level (a whole amount such as 15000) and the currency of the breakdown;
  // setting either refills the breakdown (tournamentinformation_prizes.cpp).
  int32_t PrizeMoney() const { return FPrizeMoney; }
  void SetPrizeMoney(int32_t value);
  int32_t PrizeMoneyCurrency() const { return FPrizeMoneyCurrency; }
  void SetPrizeMoneyCurrency(int32_t value);

  // The level as a whole number, "+H" appended with hospitality.
  QString PrizeMoneyAsString() const;
  // The prize of one round: singles 1-7, doubles (per pair) 101-105, qualifying 1001-1003;
  // 0 for any other code.
  double RoundMoney(int32_t roundCode) const;

  // The events that refer to it (kept in step by the event's setter).
  TItemList<TEvent>& Events() { return FEvents; }

 private:
  void RefillPrizes();

  int32_t FPrizeMoney = 0;
  int32_t FPrizeMoneyCurrency = pmUSD;
  TItemList<TEvent> FEvents;
};

class TTournamentInformations : public TCollection<TTournamentInformation> {
 public:
  using TCollection::TCollection;

  // Makes sure the general, men's and women's records exist (added unsaved) and points the
  // root at the first of each type. Saves nothing.
  void Init();
  // None for type 0; the first record of that type.
  TTournamentInformation* ItemByType(int32_t type) const;
  // None for an empty text; ASCII letters folded.
  TTournamentInformation* ItemByTournamentID(const QString& tournamentId) const;
  TTournamentInformation* ItemByTypeTournamentID(int32_t type, const QString& tournamentId) const;
  // The organization of the last online-platform record; -1 without one.
  int32_t TournamentOrganization() const;
};

using TTournamentInformationList = TItemList<TTournamentInformation>;
