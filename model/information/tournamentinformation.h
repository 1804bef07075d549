#pragma once

#include "foundation/datetime.h"

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TEvent;

enum TPrizeMoneyCurrency : int32_t { pmUSD = 0, pmEUR = 1 };

// The tournament's general, men's or women's information record.
class TTournamentInformation : public TEntity {
 public:
  explicit TTournamentInformation(TCollectionBase* collection);

  void Save();
  // The root forgets it as its general, men's or women's record.
  void Delete();

  int32_t InformationType = 0;  // 1 general, 2 men, 3 women
  int32_t PrizeMoney = 0;
  TDateTime QualDrawStart = 0;  // the circuits' ages count to these
  TDateTime MainDrawStart = 0;

  // ---- fee and prize-money administration
  QString TournamentID;  // the federation's or platform's tournament number
  int32_t PrizeMoneyCurrency = pmUSD;
  double ExchangeRate = 0;

  // The events that refer to it (kept in step by the event's setter).
  TItemList<TEvent>& Events() { return FEvents; }

 private:
  TItemList<TEvent> FEvents;
};

class TTournamentInformations : public TCollection<TTournamentInformation> {
 public:
  using TCollection::TCollection;
};

using TTournamentInformationList = TItemList<TTournamentInformation>;
