#include "foundation/displayformat.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "foundation/utilities.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "model/people/entry.h"
#include "model/rankings/playerlevel.h"
#include "model/vocabulary/vocabulary.h"
#include "foundation/messagetext.h"
#include "setup/tournamentpropertiesform.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <algorithm>

namespace str::eventspage {
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Gender{0, "Gender"};
inline constexpr TStringEntry Type{0, "Type"};
inline constexpr TStringEntry Level{0, "Level"};
inline constexpr TStringEntry Min{0, "Min"};
inline constexpr TStringEntry Max{0, "Max"};
inline constexpr TStringEntry Fee{0, "Fee"};
inline constexpr TStringEntry Linked{0, "Linked"};
inline constexpr TStringEntry Webservice{
    0, "This tournament has been created using the webservice. You are not allowed to add or edit events."};
inline constexpr TStringEntry KNLTBDownload{
    0, "Dit toernooi is gedownload van de KNLTB. U kunt geen onderdelen aanpassen of verwijderen."};
inline constexpr TStringEntry KNLTBEvent{
    0, "Dit toernooi-onderdeel is gedownload van de KNLTB. U kunt dit onderdeel niet verwijderen."};
inline constexpr TStringEntry HasDraws{0, "This event still has draws."};
inline constexpr TStringEntry CannotDelete{0, "This event cannot be deleted."};
inline constexpr TStringEntry DeleteWithEntries{
    0,
    "The event %s still has %d entries. Are you sure you want to delete event %s?\r\nIf you click yes all "
    "entries in this event will be deleted."};
inline constexpr TStringEntry DeleteEvent{0, "Are you sure you want to delete event %s?"};
inline constexpr TStringEntry PublishedDelete{
    0,
    "Your tournament has been published online, if you delete the event %s, any online entry for this event "
    "cannot be downloaded.\r\n\r\nAre you really sure you want to delete this event?"};
inline constexpr TStringEntry OnlineEntries{
    0,
    "You cannot delete event %s. It has %d online entries.\r\n\r\nYou can disably the online entry for this "
    "event on the publish screen."};
inline constexpr TStringEntry SameProperties{
    0,
    "The events %s and %s have the same properties.\r\n\r\nPlease note that you can have more draws in the "
    "same event.\r\nThis way you can organize the qualification and the main draw in the same event."};
inline constexpr TStringEntry SameName{0, "You have 2 events with the same name [%s]."};
inline constexpr TStringEntry Men{0, "Men"};
inline constexpr TStringEntry Women{0, "Women"};
inline constexpr TStringEntry Mixed{0, "Mixed"};
inline constexpr TStringEntry Boys{0, "Boys"};
inline constexpr TStringEntry Girls{0, "Girls"};
}  // namespace str::eventspage

namespace {
// The platform is given this long for the count of online entries.
constexpr int32_t OnlineCountTimeout = 5000;

// A picker's text as a whole number; 0 when it is none.
int32_t PickedNumber(const QStringList& subItems, int32_t index) {
  return index < subItems.size() ? subItems[index].toInt() : 0;
}

bool SameEventProperties(const TEvent* a, const TEvent* b) {
  return a->Gender == b->Gender && a->EventType == b->EventType && a->MinLevel == b->MinLevel &&
         a->MaxLevel == b->MaxLevel && a->ParaClass == b->ParaClass && a->MinAge == b->MinAge &&
         a->MaxAge == b->MaxAge && a->MinWeight == b->MinWeight && a->MaxWeight == b->MaxWeight &&
         a->Grading == b->Grading && a->SubGrading == b->SubGrading && a->SubGrading2 == b->SubGrading2;
}
}  // namespace

std::vector<TEvent*> TTournamentPropertiesForm::ListedEvents() const {
  return ListedEntities<TEvent>(Lists[plEvents]);
}

void TTournamentPropertiesForm::LoadEvents() {
  using namespace str::eventspage;
  TPropertiesList& list = Lists[plEvents];
  list.Columns = {{LoadStr(Name), 140}, {LoadStr(Gender), 58}, {LoadStr(Type), 56},      {LoadStr(Level), 60},
                  {LoadStr(Min), 35},   {LoadStr(Max), 35},    {LoadStr(Fee), 60, true}, {QString(), 120}};
  const TEntity* selected = list.SelectedEntity();
  list.Rows.clear();
  for (TEvent* event : FTournament.Events()) {
    QString link;
    if (event->TournamentInformation())
      link = LoadStr(Linked) + u' ' + event->TournamentInformation()->TournamentID;
    else if (event->ParentEvent())
      link = QStringLiteral("> ") + event->ParentEvent()->Name;
    list.Rows.push_back({event->Name,
                         {GenderToText(event->Gender), EventTypeToText(event->EventType),
                          event->MaxLevel ? event->MaxLevel->Name : QString(), IntToStrOrEmpty(event->MinAge),
                          IntToStrOrEmpty(event->MaxAge),
                          event->Fee > Currency() ? FormatCurrencyAmount(event->Fee) : QString(), link},
                         GetEventStatusImageIndex(event->Status()),
                         event});
  }
  // Sorted by name, except that the last event of the tournament heads the list.
  if (!list.Rows.empty()) {
    const TPropertiesListRow last = list.Rows.back();
    list.Rows.pop_back();
    std::stable_sort(list.Rows.begin(), list.Rows.end(),
                     [](const TPropertiesListRow& a, const TPropertiesListRow& b) {
                       return QString::localeAwareCompare(a.Caption, b.Caption) < 0;
                     });
    list.Rows.insert(list.Rows.begin(), last);
  }
  list.Select(selected);
}

bool TTournamentPropertiesForm::CheckLTAEvent() {
  if (!FDM.Settings().HasLTASiebelID())
    return true;
  FUI.ShowMessage(TMessageKind::Information, LoadStr(str::eventspage::Webservice));
  return false;
}

bool TTournamentPropertiesForm::CheckKNLTBEvent() {
  if (!FDM.Settings().IsKNLTBDownload())
    return true;
  FUI.ShowMessage(TMessageKind::Information, LoadStr(str::eventspage::KNLTBDownload));
  return false;
}

void TTournamentPropertiesForm::CheckDuplicateEvents(TEvent* event) {
  using namespace str::eventspage;
  for (TEvent* other : FTournament.Events()) {
    if (other == event || other->ParentEvent())
      continue;
    if (SameEventProperties(other, event))
      FUI.ShowMessage(TMessageKind::Warning,
                      FillPlaceholders(LoadStr(SameProperties), {other->Name, event->Name}));
    else if (other->Name == event->Name)
      FUI.ShowMessage(TMessageKind::Warning, FillPlaceholders(LoadStr(SameName), {event->Name}));
  }
}

void TTournamentPropertiesForm::LogAddedEvent(TEvent* event) {
  TTournamentLog& log = FTournament.TournamentLog();
  log.AddEvent(QStringLiteral("ADD"), *event);
  SaveTournamentLog(FTournament, lcEvent, laAddEvent, 0);
}

void TTournamentPropertiesForm::AddEvent() {
  const int32_t organization = FTournament.Organization();
  if (organization == 17 && !CheckLTAEvent())
    return;
  if ((organization == 1 || organization == 104) && !CheckKNLTBEvent())
    return;
  TEvent* event = FTournament.Events().Add();
  if (organization == 17)
    event->SetSeparateSeeding(true);
  event->Save();
  event->CheckStages();
  if (!FDialogs.EditEvent(event, ListedEvents())) {
    event->Delete();
    return;
  }
  event->Stages().CheckDisplayOrder();
  LoadEvents();
  CheckDuplicateEvents(event);
  Lists[plEvents].Select(event);
  LogAddedEvent(event);
}

void TTournamentPropertiesForm::EditEvent() {
  auto* event = static_cast<TEvent*>(Lists[plEvents].SelectedEntity());
  if (!event || !FDialogs.EditEvent(event, ListedEvents()))
    return;
  event->Stages().CheckDisplayOrder();
  for (TEvent* child : FTournament.Events()) {
    if (child->ParentEvent() != event)
      continue;
    child->Gender = event->Gender;
    child->EventType = event->EventType;
    child->MinLevel = event->MinLevel;
    child->MaxLevel = event->MaxLevel;
    child->MinAge = event->MinAge;
    child->MaxAge = event->MaxAge;
    child->SetSeparateSeeding(event->SeparateSeeding());
    child->Fee = event->Fee;
    child->Save();
  }
  LoadEvents();
  CheckDuplicateEvents(event);
  Lists[plEvents].Select(event);
}

void TTournamentPropertiesForm::DeleteEvent() {
  using namespace str::eventspage;
  auto* event = static_cast<TEvent*>(Lists[plEvents].SelectedEntity());
  if (!event || FWaitingForPlatform)
    return;
  const int32_t organization = FTournament.Organization();
  if (organization == 17 && !CheckLTAEvent())
    return;
  if ((organization == 1 || organization == 104) && event->TournamentInformation()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(KNLTBEvent));
    return;
  }
  if (!event->Draws().IsEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(HasDraws));
    return;
  }
  for (const TEvent* other : FTournament.Events())
    if (other->ParentEvent() == event) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(CannotDelete));
      return;
    }
  const QString question =
      event->NumEntries() > 0
          ? FillPlaceholders(LoadStr(DeleteWithEntries),
                             {event->Name, QString::number(event->NumEntries()), event->Name})
          : FillPlaceholders(LoadStr(str::eventspage::DeleteEvent), {event->Name});
  if (!FUI.AskYesNo(TMessageKind::Confirmation, question))
    return;
  if (FContext.OnlineLinkCode.isEmpty() || !FContext.OnlineEntries) {
    FinishEventDelete(event, std::nullopt);
    return;
  }
  // The platform answers later; the page stays still until it has, and nothing is deleted
  // before the answer allows it.
  FWaitingForPlatform = true;
  std::weak_ptr<int> alive = FAlive;
  const int32_t eventID = event->ID();
  FContext.OnlineEntries->RequestOnlineEntryCount(
      FDM.Settings().GetSettingString(QStringLiteral("UniCode"), QString()), eventID, OnlineCountTimeout,
      [this, alive, event](std::optional<int32_t> count) {
        if (alive.expired())
          return;
        FWaitingForPlatform = false;
        // The event may have gone meanwhile (nothing here deletes it, but the list is the model's).
        if (FTournament.Events().IndexOf(event) < 0)
          return;
        if (!count) {
          if (!FUI.AskYesNo(TMessageKind::Warning,
                            FillPlaceholders(LoadStr(str::eventspage::PublishedDelete), {event->Name})))
            return;
        }
        FinishEventDelete(event, count);
        if (OnChanged)
          OnChanged();
      });
}

void TTournamentPropertiesForm::FinishEventDelete(TEvent* event, std::optional<int32_t> onlineCount) {
  if (onlineCount && *onlineCount > 0) {
    FUI.ShowMessage(TMessageKind::Error, FillPlaceholders(LoadStr(str::eventspage::OnlineEntries),
                                                          {event->Name, QString::number(*onlineCount)}));
    return;
  }
  RemoveEvent(event);
}

void TTournamentPropertiesForm::RemoveEvent(TEvent* event) {
  TPropertiesList& list = Lists[plEvents];
  const int32_t row = list.IndexOf(event);
  // The entries and the event are written in one bulk change.
  TKorvelTransaction& transaction = FTournament.Transaction();
  transaction.BeginTransaction();
  try {
    while (!event->Entries().IsEmpty())
      event->Entries().First()->Delete();
    event->Delete();
  } catch (...) {
    transaction.Commit();
    LoadEvents();
    throw;
  }
  transaction.Commit();
  if (row >= 0)
    list.Rows.erase(list.Rows.begin() + row);
  list.Selected = list.Rows.empty() ? -1 : std::min(row, int32_t(list.Rows.size()) - 1);
}

void TTournamentPropertiesForm::PickEvents() {
  using namespace str::eventspage;
  const int32_t organization = FTournament.Organization();
  if (organization == 17 && !CheckLTAEvent())
    return;
  if ((organization == 1 || organization == 104) && !CheckKNLTBEvent())
    return;
  const std::optional<TPickedEvents> picked = FDialogs.PickEvents();
  if (picked) {
    const std::pair<TStringEntry, int32_t> genders[] = {
        {Men, 1}, {Women, 2}, {Mixed, 3}, {Boys, 4}, {Girls, 5}};
    Currency fee;
    const bool feeRead = ParseUserAmount(picked->FeeText, fee);
    for (const TPickedEventRow& row : picked->Rows) {
      if (!row.Checked)
        continue;
      const QStringList& sub = row.SubItems;
      TEvent* event = FTournament.Events().Add();
      event->Name = row.Caption;
      for (const auto& [text, code] : genders)
        if (!sub.isEmpty() && sub[0].compare(LoadStr(text), Qt::CaseInsensitive) == 0)
          event->Gender = code;
      if (sub.size() > 1 && sub[1] == QLatin1String("Singles"))
        event->EventType = 1;
      else if (sub.size() > 1 && sub[1] == QLatin1String("Doubles"))
        event->EventType = 2;
      event->MaxLevel = sub.size() > 2 ? FTournament.PlayerLevels().FindName(1, sub[2].trimmed()) : nullptr;
      const QString levelName = event->MaxLevel ? event->MaxLevel->Name : QString();
      if ((organization == 104 && (levelName == QLatin1String("1") || levelName == QLatin1String("2"))) ||
          organization == 17 || organization == 26)
        event->SetSeparateSeeding(true);
      event->MinAge = PickedNumber(sub, 3);
      event->MaxAge = PickedNumber(sub, 4);
      event->MinWeight = PickedNumber(sub, 5);
      event->MaxWeight = PickedNumber(sub, 6);
      event->ContestTime = PickedNumber(sub, 7);
      event->Grading = PickedNumber(sub, 8);
      event->SubGrading = PickedNumber(sub, 9);
      if (!event->MaxLevel && event->MinAge == 0 && event->MaxAge == 0)
        event->SetSeparateSeeding(true);
      if (organization == 54)
        event->SetSeparateSeeding(false);
      if (feeRead)
        event->Fee = fee;
      event->Save();
      event->CheckStages();
      LogAddedEvent(event);
    }
  }
  LoadEvents();
}
