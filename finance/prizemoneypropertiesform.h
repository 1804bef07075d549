#pragma once

#include "controls/formfields.h"

#include <QString>
#include <functional>
#include <vector>

class TEventPrizeMoney;
class TPlayer;
class TPlayerPrizeMoney;
class TTournament;

// One prize-money record of a player: the event (those without a parent event), the
// position range of the event's prize-money table and the amount.
class TPlayerPrizeMoneyPropertiesForm {
 public:
  static constexpr int HelpContext = 11200;
  explicit TPlayerPrizeMoneyPropertiesForm(TTournament& tournament);

  TChoiceField cbEvent, cbPosition;
  TMoneyField edtAmount{TAmountPolicy::Lenient};

  void EventChanged();
  void PositionChanged();
  void SetPlayerPrizeMoney(TPlayerPrizeMoney* record);
  TPlayerPrizeMoney* Record() const { return FRecord; }
  // False, changing nothing, without an event.
  bool Apply();

 private:
  TTournament& FTournament;
  TPlayerPrizeMoney* FRecord = nullptr;
};

// The prize money of a player in the general editions: the records by event with position and
// amount, their total, and the amount paid. Record changes are stored at once, the amount paid
// on OK, Preview and Print.
class TPrizeMoneyPropertiesForm {
 public:
  static constexpr int HelpContext = 6006;
  // The record dialog: true for OK.
  using TEditRecord = std::function<bool(TPlayerPrizeMoney* record)>;
  using TPrintReceipt = std::function<void(TPlayer* player, bool preview)>;
  struct TRow {
    QString Event, Position, Amount;
    TPlayerPrizeMoney* Record = nullptr;
  };

  TPrizeMoneyPropertiesForm(TTournament& tournament, TEditRecord editRecord, TPrintReceipt print = {});

  TTextField lblName, lblEvents, lblTotal;
  TMoneyField edtPrizeMoneyPaid{TAmountPolicy::Lenient};
  TFormField btnPreview, btnPrint;
  std::vector<TRow> lvPrizeMoney;
  int32_t Selected = -1;

  void SetPlayer(TPlayer* player);
  void FillPrizeMoneyList();
  void Add();
  void Edit();
  void Delete();
  void AutoResult();
  void ApplyToPlayer();
  void PrintReceipt(bool preview);

 private:
  TTournament& FTournament;
  TEditRecord FEditRecord;
  TPrintReceipt FPrint;
  TPlayer* FPlayer = nullptr;
};
