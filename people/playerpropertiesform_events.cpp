// The Events and Availability pages: ticking the events the player enters (written at once),
// the partner in a doubles event, and the grid of the quarter hours he cannot play (written
// by ApplyPlayer).
#include "people/playerpropertiesform.h"

#include "controls/listpictures.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/availabilityedits.h"
#include "people/setentrypartner.h"

namespace {
// A message with its "%s" markers replaced by the texts in order.
QString Filled(const TStringEntry& entry, std::initializer_list<QString> texts) {
  QString text = LoadStr(entry);
  for (const QString& part : texts) {
    const qsizetype at = text.indexOf(QStringLiteral("%s"));
    if (at < 0)
      break;
    text.replace(at, 2, part);
  }
  return text;
}
}  // namespace

TEntry* TPlayerPropertiesForm::EntryOfEvent(const TEvent* event) const {
  return FPlayer && event ? FPlayer->Entries().FindEvent(event) : nullptr;
}

void TPlayerPropertiesForm::FillEvents() {
  Events.clear();
  for (TEvent* event : FTournament.Events())
    Events.push_back({event, event->FullName(), false});
}

void TPlayerPropertiesForm::FillPartners(TEvent* event, TPlayer* player) {
  Partner.Clear();
  TEntry* entry = player ? EntryOfEvent(event) : nullptr;
  Partner.AddObject(LoadStr(str::formkit::None), nullptr);
  Partner.AddObject(LoadStr(str::playerdialog::PartnerWanted), nullptr);
  Partner.ItemIndex = 0;
  if (entry) {
    TPlayerList candidates;
    entry->GetPartners(player, candidates);
    candidates.SortName();
    for (TPlayer* candidate : candidates) {
      QString text = candidate->LFName();
      const TEntry* own = event->Entries().FindPlayer(candidate);
      if (own && own->PartnerWanted)
        text += QStringLiteral(" ") + LoadStr(str::playerdialog::PartnerWanted);
      Partner.AddObject(text, candidate, listpictures::PlayerPicture(candidate->Gender));
    }
    if (entry->PartnerWanted)
      Partner.ItemIndex = 1;
    TPlayer* partner = entry->Player1() == player ? entry->Player2() : entry->Player1();
    if (partner && Partner.SelectObject(partner))
      Grid.SetPartnerAvailabilityList(&partner->Availability());
  }
  Partner.Enabled = entry && entry->CanDelete() && event && event->IsDoubles();
}

void TPlayerPropertiesForm::SelectEvent(int32_t row) {
  if (row == SelectedEvent || row < 0 || row >= int32_t(Events.size()))
    return;
  SelectedEvent = row;
  FillPartners(Events[size_t(row)].Event, FPlayer);
}

void TPlayerPropertiesForm::PartnerChanged() {
  if (!FPlayer || SelectedEvent < 0 || !Partner.HasSelection())
    return;
  TEvent* event = Events[size_t(SelectedEvent)].Event;
  TEntry* entry = EntryOfEvent(event);
  if (!entry)
    return;
  const bool wanted =
      Partner.SelectedText().compare(LoadStr(str::playerdialog::PartnerWanted), Qt::CaseInsensitive) == 0;
  SetEntryPartner(entry, FPlayer, wanted, Partner.SelectedObject<TPlayer>(), FUI, FServices.EntryDeleting);
  FillPartners(event, FPlayer);
  FillAvailabilityPartners();
}

void TPlayerPropertiesForm::TickEvent(int32_t row, bool ticked) {
  if (!FPlayer || row < 0 || row >= int32_t(Events.size()))
    return;
  TEventRow& item = Events[size_t(row)];
  TEvent* event = item.Event;
  item.Ticked = ticked;
  TEntry* entry = EntryOfEvent(event);
  if (ticked) {
    if (entry)
      return;
    const int32_t gender = FPlayer->Gender;
    QString question;
    if (gender == 1 && (event->Gender == 2 || event->Gender == 5))
      question = LoadStr(str::playerdialog::ManInWomensEvent);
    else if (gender == 2 && (event->Gender == 1 || event->Gender == 4))
      question = LoadStr(str::playerdialog::WomanInMensEvent);
    if (!question.isEmpty() && !FUI.AskYesNo(TMessageKind::Warning, question)) {
      item.Ticked = false;
      return;
    }
    // A lower place in the tournament's level list is a higher level.
    const TPlayerLevel* level = FPlayer->EventLevel(event);
    if (event->MaxLevel && level) {
      const int32_t index = FTournament.PlayerLevels().IndexOf(level);
      if (index >= 0 && index < FTournament.PlayerLevels().IndexOf(event->MaxLevel) &&
          !FUI.AskYesNo(TMessageKind::Warning,
                        Filled(str::playerdialog::LevelTooHigh, {level->Name, event->MaxLevel->Name}))) {
        item.Ticked = false;
        return;
      }
    }
    entry = FTournament.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(FPlayer);
    int32_t stageType = 1;
    if (IsFederationEdition()) {
      int32_t position = 0;
      if (TStage* qualifying = event->Stages().ItemByStageType(2)) {
        stageType = 2;
        for (const TStageEntry* stageEntry : qualifying->StageEntries())
          if (stageEntry->Entry() && stageEntry->Entry() != entry && stageEntry->Entry()->AcceptType == 4)
            ++position;
      }
      entry->AcceptType = 4;
      entry->AcceptPosition = position;
    }
    entry->Save();
    entry->SetToStageType(stageType);
    SelectedEvent = row;
    FillPartners(event, FPlayer);
    if (IsFederationEdition() && FServices.EntryProperties)
      FServices.EntryProperties(entry);
    event->UpdateStatus();
    return;
  }
  if (!entry) {
    event->UpdateStatus();
    return;
  }
  if (!entry->CanDelete()) {
    FUI.ShowMessage(TMessageKind::Warning, Filled(str::people::EntryStillInMatches, {entry->Caption(false)}));
    item.Ticked = true;
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    Filled(str::playerdialog::RemoveFromEvent, {FPlayer->FormatName(), event->FullName()}))) {
    item.Ticked = true;
    return;
  }
  if (entry->Player1() == FPlayer) {
    if (TPlayer* second = entry->Player2()) {
      entry->SetPlayer2(nullptr);
      entry->SetPlayer1(second);
      entry->Save();
    } else {
      if (FServices.EntryDeleting)
        FServices.EntryDeleting(entry);
      entry->Delete();
    }
  } else {
    entry->SetPlayer2(nullptr);
    entry->Save();
  }
  Partner.Clear();
  Partner.AddObject(LoadStr(str::formkit::None), nullptr);
  Partner.ItemIndex = 0;
  Partner.Enabled = false;
  event->UpdateStatus();
}

void TPlayerPropertiesForm::SetEvent(TEvent* event) {
  if (!event)
    return;
  for (size_t i = 0; i < Events.size(); ++i)
    if (Events[i].Event == event) {
      SelectedEvent = int32_t(i);
      FillPartners(event, FPlayer);
    }
  const TEntry* entry = EntryOfEvent(event);
  if (!entry)
    return;
  TPlayer* other = entry->Player1() == FPlayer ? entry->Player2() : entry->Player1();
  if (other && AvailabilityPartners.SelectObject(other))
    Grid.SetPartnerAvailabilityList(&other->Availability());
}

void TPlayerPropertiesForm::FillAvailabilityPartners() {
  const TPlayer* remembered = AvailabilityPartners.SelectedObject<TPlayer>();
  AvailabilityPartners.Clear();
  AvailabilityPartners.AddObject(LoadStr(str::formkit::None), nullptr);
  AvailabilityPartners.ItemIndex = 0;
  if (FPlayer)
    for (const TEntry* entry : FPlayer->Entries())
      for (TPlayer* partner : {entry->Player1(), entry->Player2()})
        if (partner && partner != FPlayer)
          AvailabilityPartners.AddObject(partner->LFName(), partner, listpictures::PlayerPicture(partner->Gender));
  if (remembered)
    AvailabilityPartners.SelectObject(remembered);
  if (AvailabilityPartners.ItemIndex <= 0)
    AvailabilityPartners.ItemIndex = AvailabilityPartners.Count() >= 2 ? 1 : 0;
  UpdateGridPartner();
}

void TPlayerPropertiesForm::AvailabilityPartnerChanged() {
  UpdateGridPartner();
}

void TPlayerPropertiesForm::UpdateGridPartner() {
  const TPlayer* partner = AvailabilityPartners.SelectedObject<TPlayer>();
  Grid.SetPartnerAvailabilityList(partner ? &partner->Availability() : nullptr);
}

void TPlayerPropertiesForm::SetZoom(int32_t minutes) {
  ZoomMinutes = minutes == 15 || minutes == 30 ? minutes : 60;
  Grid.SetZoomFactor(60 / ZoomMinutes);
}

void TPlayerPropertiesForm::AvailabilityPageShown() {
  Grid.SetZoomFactor(Grid.ZoomFactor());
  FillAvailabilityPartners();
}

void TPlayerPropertiesForm::SaveAvailability() {
  if (!FPlayer)
    return;
  SaveAvailabilityEdits(FTournament, Grid.EditList(), FPlayer->Availability(), aoPlayer, FPlayer->ID());
  PlayerAvailabilityChanged = false;
}
