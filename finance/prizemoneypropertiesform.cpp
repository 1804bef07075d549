#include "finance/prizemoneypropertiesform.h"

#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/money/eventprizemoney.h"
#include "model/money/playerprizemoney.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"

#include <QLocale>

namespace {
QString PrizeAmount(Currency amount) {
  return amount.ToString(2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}
}  // namespace

TPlayerPrizeMoneyPropertiesForm::TPlayerPrizeMoneyPropertiesForm(TTournament& tournament) : FTournament(tournament) {
  for (TEvent* event : tournament.Events())
    if (!event->ParentEvent())
      cbEvent.AddObject(event->Name, event);
  cbEvent.ItemIndex = cbEvent.Count() > 0 ? 0 : -1;
  EventChanged();
}

void TPlayerPrizeMoneyPropertiesForm::EventChanged() {
  cbPosition.Clear();
  TEvent* event = cbEvent.SelectedObject<TEvent>();
  if (!event)
    return;
  event->EventPrizeMoneys().Sort();
  for (TEventPrizeMoney* row : event->EventPrizeMoneys())
    cbPosition.AddObject(row->PositionAsString(), row);
}

void TPlayerPrizeMoneyPropertiesForm::PositionChanged() {
  if (const TEventPrizeMoney* row = cbPosition.SelectedObject<TEventPrizeMoney>())
    edtAmount.SetAmount(row->Amount);
}

void TPlayerPrizeMoneyPropertiesForm::SetPlayerPrizeMoney(TPlayerPrizeMoney* record) {
  FRecord = record;
  if (record->Event()) {
    cbEvent.SelectObject(record->Event());
    EventChanged();
  }
  TEvent* event = cbEvent.SelectedObject<TEvent>();
  const TEventPrizeMoney* row = event ? event->EventPrizeMoneys().FindPosition(record->Position1, record->Position2)
                                      : nullptr;
  if (!row || !cbPosition.SelectObject(row))
    cbPosition.ItemIndex = -1;
  edtAmount.SetAmount(record->Amount);
}

bool TPlayerPrizeMoneyPropertiesForm::Apply() {
  TEvent* event = cbEvent.SelectedObject<TEvent>();
  if (!event || !FRecord)
    return false;
  FRecord->SetEvent(event);
  FRecord->Amount = edtAmount.Amount().value_or(Currency());
  if (const TEventPrizeMoney* row = cbPosition.SelectedObject<TEventPrizeMoney>()) {
    FRecord->Position1 = row->Position1;
    FRecord->Position2 = row->Position2;
  }
  FRecord->Save();
  return true;
}

TPrizeMoneyPropertiesForm::TPrizeMoneyPropertiesForm(TTournament& tournament, TEditRecord editRecord,
                                                     TPrintReceipt print)
    : FTournament(tournament), FEditRecord(std::move(editRecord)), FPrint(std::move(print)) {
  btnPreview.Enabled = btnPrint.Enabled = bool(FPrint);
}

void TPrizeMoneyPropertiesForm::SetPlayer(TPlayer* player) {
  FPlayer = player;
  lblName.Text = player->LFName() + (player->Country ? QLatin1Char(' ') + player->Country->Code : QString());
  lblEvents.Text = player->Entries().EventNames();
  edtPrizeMoneyPaid.SetAmount(player->TotalPrizeMoneyPaid);
  FillPrizeMoneyList();
}

void TPrizeMoneyPropertiesForm::FillPrizeMoneyList() {
  const TPlayerPrizeMoney* selected =
      Selected >= 0 && Selected < int32_t(lvPrizeMoney.size()) ? lvPrizeMoney[size_t(Selected)].Record : nullptr;
  lvPrizeMoney.clear();
  Selected = -1;
  Currency total;
  if (FPlayer)
    for (TPlayerPrizeMoney* record : FPlayer->PlayerPrizeMoneys()) {
      if (record == selected)
        Selected = int32_t(lvPrizeMoney.size());
      lvPrizeMoney.push_back({record->Event() ? record->Event()->Name : QString(), record->PositionAsString(),
                              PrizeAmount(record->Amount), record});
      total += record->Amount;
    }
  lblTotal.Text = PrizeAmount(total);
}

void TPrizeMoneyPropertiesForm::Add() {
  if (!FPlayer)
    return;
  TPlayerPrizeMoney* record = FTournament.PlayerPrizeMoneys().Add();
  record->SetPlayer(FPlayer);
  if (!(FEditRecord && FEditRecord(record)))
    record->Delete();
  FillPrizeMoneyList();
}

void TPrizeMoneyPropertiesForm::Edit() {
  if (Selected < 0 || Selected >= int32_t(lvPrizeMoney.size()))
    return;
  TPlayerPrizeMoney* record = lvPrizeMoney[size_t(Selected)].Record;
  if (FEditRecord && FEditRecord(record))
    FillPrizeMoneyList();
}

void TPrizeMoneyPropertiesForm::Delete() {
  if (Selected < 0 || Selected >= int32_t(lvPrizeMoney.size()))
    return;
  TPlayerPrizeMoney* record = lvPrizeMoney[size_t(Selected)].Record;
  lvPrizeMoney.erase(lvPrizeMoney.begin() + Selected);
  Selected = -1;
  record->Delete();
  FillPrizeMoneyList();
}

void TPrizeMoneyPropertiesForm::AutoResult() {
  if (!FPlayer)
    return;
  for (TEntry* entry : FPlayer->Entries()) {
    TEvent* event = entry->Event();
    if (!event || FPlayer->PlayerPrizeMoneys().FindEvent(event))
      continue;
    TEntryList positions;
    event->CalculateFinalPositions(positions);
    const TEventPrizeMoney* row = event->EventPrizeMoneys().FindPosition(entry->Position1, entry->Position2);
    if (!row)
      continue;
    TPlayerPrizeMoney* record = FTournament.PlayerPrizeMoneys().Add();
    record->SetPlayer(FPlayer);
    record->SetEvent(event);
    record->Position1 = row->Position1;
    record->Position2 = row->Position2;
    record->Amount = row->Amount;
    record->Save();
    FillPrizeMoneyList();
  }
}

void TPrizeMoneyPropertiesForm::ApplyToPlayer() {
  if (!FPlayer)
    return;
  FPlayer->TotalPrizeMoneyPaid = edtPrizeMoneyPaid.Amount().value_or(Currency());
  FPlayer->Save();
}

void TPrizeMoneyPropertiesForm::PrintReceipt(bool preview) {
  ApplyToPlayer();
  if (FPrint && FPlayer)
    FPrint(FPlayer, preview);
}
