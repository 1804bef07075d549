#include "draws/qordrawnames.h"
#include "foundation/displayformat.h"
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "foundation/utilities.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/qordrawsetup.h"
#include "setup/qortournamentpropertiesform.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <algorithm>

namespace str::qorlists {
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Gender{0, "Gender"};
inline constexpr TStringEntry Type{0, "Type"};
inline constexpr TStringEntry Main{0, "Main"};
inline constexpr TStringEntry Qualifying{0, "Qualifying"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry Courts{0, "Courts"};
inline constexpr TStringEntry Capacity{0, "Capacity"};
inline constexpr TStringEntry Function{0, "Function"};
inline constexpr TStringEntry OfficialID{0, "Official ID"};
inline constexpr TStringEntry Fee{0, "Fee"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry Men{0, "Men"};
inline constexpr TStringEntry Women{0, "Women"};
inline constexpr TStringEntry Mixed{0, "Mixed"};
inline constexpr TStringEntry Boys{0, "Boys"};
inline constexpr TStringEntry Girls{0, "Girls"};
inline constexpr TStringEntry AnyGender{0, "Any Gender"};
inline constexpr TStringEntry Quad{0, "Quad"};
}  // namespace str::qorlists

namespace {
// A size column of the events list: the maximum entries (else the draw size), and the number of
// qualifiers after " > " where there are some.
QString QorEventSizeText(int32_t size, int32_t maxEntries, int32_t qualifiers) {
  return TQorDrawSetup::DrawSizeText(maxEntries != 0 ? maxEntries : size, qualifiers);
}

// After a deletion the row that took the deleted one's place has the focus.
void SelectFocusedRow(TPropertiesList& list, int32_t row) {
  list.Selected = list.Rows.empty() ? -1 : std::min(row, int32_t(list.Rows.size()) - 1);
}

// A picker's age as a whole number; 0 when it is none.
int32_t PickedAge(const QStringList& subItems, int32_t index) {
  return index < subItems.size() ? subItems[index].trimmed().toInt() : 0;
}
}  // namespace

std::vector<TEvent*> TQORTournamentPropertiesForm::ListedEvents() const {
  return ListedEntities<TEvent>(Lists[qlEvents]);
}

// ---- loading ------------------------------------------------------------------------------------

void TQORTournamentPropertiesForm::LoadEvents() {
  using namespace str::qorlists;
  TPropertiesList& list = Lists[qlEvents];
  list.Columns = {{LoadStr(Name), 140},
                  {LoadStr(Gender), 58},
                  {LoadStr(Type), 56},
                  {LoadStr(Main), 65},
                  {LoadStr(Qualifying), 65}};
  if (Edition() != edRERUD)
    list.Columns.push_back({LoadStr(Consolation), 65});
  const TEntity* selected = list.SelectedEntity();
  FTournament.Events().Sort();
  list.Rows.clear();
  for (TEvent* event : FTournament.Events()) {
    QStringList columns{GenderToText(event->Gender), EventTypeToText(event->EventType),
                        QorEventSizeText(event->MainDrawSize, event->MainMaxEntries, 0),
                        QorEventSizeText(event->QualDrawSize, event->QualMaxEntries, event->QualEndSize)};
    if (Edition() != edRERUD)
      columns << (event->ConsolationSize > 0 ? QString::number(event->ConsolationSize) : QString());
    list.Rows.push_back({event->Name, columns, GetEventStatusImageIndex(event->Status()), event});
  }
  list.Select(selected);
}

void TQORTournamentPropertiesForm::LoadLocations() {
  using namespace str::qorlists;
  TPropertiesList& list = Lists[qlLocations];
  list.Columns = {{LoadStr(Location), 260}, {LoadStr(Courts), 60, true}, {LoadStr(Capacity), 80, true}};
  const TEntity* selected = list.SelectedEntity();
  list.Rows.clear();
  for (TLocation* location : FTournament.Locations())
    list.Rows.push_back({location->Name,
                         {QString::number(location->Courts().Count()),
                          QString::number(location->LocationCapacityList().TotalCapacity())},
                         49,
                         location});
  std::stable_sort(list.Rows.begin(), list.Rows.end(),
                   [](const TPropertiesListRow& a, const TPropertiesListRow& b) {
                     return QString::localeAwareCompare(a.Caption, b.Caption) < 0;
                   });
  list.Select(selected);
}

void TQORTournamentPropertiesForm::LoadOfficials() {
  using namespace str::qorlists;
  TPropertiesList& list = Lists[qlOfficials];
  list.Columns = {{LoadStr(Name), 160}, {LoadStr(Function), 110}, {LoadStr(str::qorlists::OfficialID), 100}};
  TOfficialList officials;
  for (TOfficial* official : FTournament.Officials())
    officials.Add(official);
  officials.SortFunction();
  const TEntity* selected = list.SelectedEntity();
  list.Rows.clear();
  for (TOfficial* official : officials)
    list.Rows.push_back({official->LFName(),
                         {OfficialFunctionToText(official->QORfunction), official->OfficialID},
                         51,
                         official});
  list.Select(selected);
}

void TQORTournamentPropertiesForm::LoadEntryFormItems() {
  LoadEntryFormItemRows(Lists[qlEntryFormItems], FTournament);
}

void TQORTournamentPropertiesForm::LoadRounds() {
  using namespace str::qorlists;
  TPropertiesList& list = Lists[qlRounds];
  list.Columns = {{LoadStr(Draw), 200}, {LoadStr(Round), 100}};
  list.CheckBoxes = true;
  list.Rows.clear();
  for (TEvent* event : FTournament.Events())
    for (TDraw* draw : event->Draws()) {
      TMatchList rounds;
      draw->Rounds(rounds);
      for (TMatch* match : rounds)
        list.Rows.push_back({draw->DrawName(), {match->RoundName}, 57, match});
    }
  list.Selected = -1;
}

// ---- Events ---------------------------------------------------------------------------------------

void TQORTournamentPropertiesForm::EditEvent() {
  auto* event = static_cast<TEvent*>(Lists[qlEvents].SelectedEntity());
  if (!event || !FDialogs.Has(TSetupDialog::EventProperties))
    return;
  if (FDM.Settings().GetSettingBool(QStringLiteral("BlockEventEdit"), false)) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::qorproperties::EventEditBlocked));
    return;
  }
  if (!FDialogs.EditEvent(event, ListedEvents()))
    return;
  TBusyCursor busy(FUI);
  AssignQorDrawNames(FDM, event);
  LoadEvents();
  Lists[qlEvents].Select(event);
}

void TQORTournamentPropertiesForm::DeleteEvent() {
  TPropertiesList& list = Lists[qlEvents];
  auto* event = static_cast<TEvent*>(list.SelectedEntity());
  if (!event)
    return;
  if (event->NumEntries() > 0) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::qorproperties::EventHasEntries));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    FillPlaceholders(LoadStr(str::qorproperties::DeleteEvent), {event->Name})))
    return;
  const int32_t row = list.Selected;
  while (!event->Draws().IsEmpty())
    event->Draws().First()->Delete();
  list.Rows.erase(list.Rows.begin() + row);
  event->Delete();
  SelectFocusedRow(list, row);
}

void TQORTournamentPropertiesForm::PickEvents() {
  if (!FDialogs.Has(TSetupDialog::EventPicker))
    return;
  if (const std::optional<TPickedEvents> picked = FDialogs.PickEvents()) {
    TBusyCursor busy(FUI);
    AddPickedQorEvents(FTournament, FDM, *picked);
  }
  LoadEvents();
}

std::vector<TEvent*> AddPickedQorEvents(TTournament& tournament, TDM& dm, const TPickedEvents& picked) {
  using namespace str::qorlists;
  const std::pair<TStringEntry, int32_t> genders[] = {{Men, 1},   {Women, 2},     {Mixed, 3}, {Boys, 4},
                                                      {Girls, 5}, {AnyGender, 6}, {Quad, 7}};
  Currency fee;
  const bool feeRead = ParseUserAmount(picked.FeeText, fee);
  std::vector<TEvent*> created;
  for (const TPickedEventRow& row : picked.Rows) {
    if (!row.Checked)
      continue;
    const QStringList& sub = row.SubItems;
    TEvent* event = tournament.Events().Add();
    event->Name = row.Caption;
    for (const auto& [text, code] : genders)
      if (!sub.isEmpty() && sub[0].compare(LoadStr(text), Qt::CaseInsensitive) == 0)
        event->Gender = code;
    if (sub.size() > 1 && sub[1] == QLatin1String("Singles"))
      event->EventType = 1;
    else if (sub.size() > 1 && sub[1] == QLatin1String("Doubles"))
      event->EventType = 2;
    event->MaxLevel = sub.size() > 2 ? tournament.PlayerLevels().FindName(1, sub[2]) : nullptr;
    const int32_t matchType = event->MatchType();
    if (matchType == 1 || matchType == 2 || matchType == 4)
      event->SetSeparateSeeding(true);
    event->MinAge = PickedAge(sub, 3);
    event->MaxAge = PickedAge(sub, 4);
    if (Edition() == edZIVOVA)
      event->Grading = event->Name.contains(u'2') ? 4 : 3;
    if (feeRead)
      event->Fee = fee;
    event->InitQORDrawSize();
    event->Save();
    event->CheckStages();
    AssignQorDrawNames(dm, event);
    created.push_back(event);
  }
  return created;
}

// ---- Courts ---------------------------------------------------------------------------------------

void TQORTournamentPropertiesForm::AddLocation() {
  if (!FDialogs.Has(TSetupDialog::LocationProperties))
    return;
  // The location dialog works on the days as they stand.
  SaveDays();
  TLocation* location = FTournament.Locations().Add();
  location->Name =
      LoadStr(str::qorproperties::Location) + u' ' + QString::number(FTournament.Locations().Count());
  location->Save();
  // A location that got courts in its dialog stays, also when the dialog was cancelled.
  if (!FDialogs.EditLocation(location, &FDays) && location->Courts().IsEmpty()) {
    location->Delete();
    location = nullptr;
  }
  LoadLocations();
  Lists[qlLocations].Select(location);
}

void TQORTournamentPropertiesForm::EditLocation() {
  SaveDays();
  const int32_t count = TimesPerDay.Value();
  FDM.Settings().SetSettingInteger(QStringLiteral("NrTimes"), count);
  FTournament.TournamentDays().SetNrOfTimesPerDay(count);
  auto* location = static_cast<TLocation*>(Lists[qlLocations].SelectedEntity());
  if (!location || !FDialogs.Has(TSetupDialog::LocationProperties))
    return;
  if (!FDialogs.EditLocation(location, &FDays))
    return;
  LoadLocations();
  Lists[qlLocations].Select(location);
}

void TQORTournamentPropertiesForm::DeleteLocation() {
  using namespace str::qorproperties;
  TPropertiesList& list = Lists[qlLocations];
  auto* location = static_cast<TLocation*>(list.SelectedEntity());
  if (!location)
    return;
  if (FTournament.Locations().Count() <= 1) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(LastLocation));
    return;
  }
  if (!location->CanDelete()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(LocationHasCourts));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    FillPlaceholders(LoadStr(str::qorproperties::DeleteLocation), {location->Name})))
    return;
  list.Rows.erase(list.Rows.begin() + list.Selected);
  list.Selected = -1;
  location->Delete();
}

// ---- Officials ------------------------------------------------------------------------------------

bool TQORTournamentPropertiesForm::EditOfficial(TOfficial* official) {
  if (!FDialogs.EditOfficialQOR(official))
    return false;
  LoadOfficials();
  return true;
}

void TQORTournamentPropertiesForm::NewOfficialByHand() {
  TOfficial* official = FTournament.Officials().Add();
  const TDateTime weekOf = FDM.Settings().GetSettingFloat(QStringLiteral("WeekOf"), FNow);
  official->SetStartDate(weekOf);
  official->SetEndDate(weekOf);
  if (FDialogs.EditOfficialQOR(official))
    LoadOfficials();
  else
    official->Delete();
}

void TQORTournamentPropertiesForm::AddOfficial() {
  if (!FDialogs.Has(TSetupDialog::OfficialPropertiesQOR))
    return;
  if (Edition() == edMVJX) {
    NewOfficialByHand();
    return;
  }
  if (!FDialogs.Has(TSetupDialog::InsertOfficial))
    return;
  const TInsertOfficialResult inserted = FDialogs.InsertOfficial();
  if (inserted.Ok) {
    LoadOfficials();
    TOfficial* official = inserted.Official;
    if (official && !EditOfficial(official)) {
      official->Delete();
      official = nullptr;
      LoadOfficials();
    }
    Lists[qlOfficials].Select(official);
  } else if (inserted.CreateNewOfficial) {
    NewOfficialByHand();
  }
}

void TQORTournamentPropertiesForm::EditOfficialClicked() {
  auto* official = static_cast<TOfficial*>(Lists[qlOfficials].SelectedEntity());
  if (!official) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::qorproperties::SelectOfficial));
    return;
  }
  if (!FDialogs.Has(TSetupDialog::OfficialPropertiesQOR))
    return;
  EditOfficial(official);
  Lists[qlOfficials].Select(official);
}

void TQORTournamentPropertiesForm::DeleteOfficial() {
  TPropertiesList& list = Lists[qlOfficials];
  auto* official = static_cast<TOfficial*>(list.SelectedEntity());
  if (!official)
    return;
  if (!official->Matches().IsEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::qorproperties::OfficialHasMatches));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    FillPlaceholders(LoadStr(str::qorproperties::DeleteOfficial), {official->FLName()})))
    return;
  const int32_t row = list.Selected;
  official->Delete();
  list.Rows.erase(list.Rows.begin() + row);
  SelectFocusedRow(list, row);
}

// ---- Entry fee items --------------------------------------------------------------------------------

void TQORTournamentPropertiesForm::AddEntryFormItem() {
  if (!FDialogs.Has(TSetupDialog::EntryFormItemProperties))
    return;
  TEntryFormItem* item = FTournament.EntryFormItems().Add();
  if (!FDialogs.EditEntryFormItem(item)) {
    item->Delete();
    item = nullptr;
  }
  LoadEntryFormItems();
  Lists[qlEntryFormItems].Select(item);
}

void TQORTournamentPropertiesForm::EditEntryFormItem() {
  auto* item = static_cast<TEntryFormItem*>(Lists[qlEntryFormItems].SelectedEntity());
  if (!item || !FDialogs.Has(TSetupDialog::EntryFormItemProperties) || !FDialogs.EditEntryFormItem(item))
    return;
  LoadEntryFormItems();
  Lists[qlEntryFormItems].Select(item);
}

void TQORTournamentPropertiesForm::DeleteEntryFormItem() {
  TPropertiesList& list = Lists[qlEntryFormItems];
  auto* item = static_cast<TEntryFormItem*>(list.SelectedEntity());
  if (!item)
    return;
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    FillPlaceholders(LoadStr(str::qorproperties::DeleteItem), {item->FieldName})))
    return;
  list.Rows.erase(list.Rows.begin() + list.Selected);
  list.Selected = -1;
  item->Delete();
}

void TQORTournamentPropertiesForm::MoveEntryFormItem(int32_t step) {
  TPropertiesList& list = Lists[qlEntryFormItems];
  auto* item = static_cast<TEntryFormItem*>(list.SelectedEntity());
  if (!item || (step < 0 && list.Selected == 0) ||
      (step > 0 && list.Selected == int32_t(list.Rows.size()) - 1))
    return;
  if (step < 0)
    FTournament.EntryFormItems().MoveUp(item);
  else
    FTournament.EntryFormItems().MoveDown(item);
  LoadEntryFormItems();
  list.Select(item);
}

// ---- Livescore --------------------------------------------------------------------------------------

void TQORTournamentPropertiesForm::RoundsAll() {
  for (TPropertiesListRow& row : Lists[qlRounds].Rows)
    row.Checked = true;
}

void TQORTournamentPropertiesForm::RoundsNone() {
  for (TPropertiesListRow& row : Lists[qlRounds].Rows)
    row.Checked = false;
}

template <class Apply>
void TQORTournamentPropertiesForm::SetRounds(Apply apply) {
  TBusyCursor busy(FUI);
  TKorvelTransaction& transaction = FTournament.Transaction();
  transaction.BeginTransaction();
  // Written with every column of a match: the numbering columns alone (mltRoundNr) leave out
  // the live-score and streaming switches, which then never reached the file. What changed
  // before a failure is still written; the failure is told afterwards.
  try {
    for (const TPropertiesListRow& row : Lists[qlRounds].Rows) {
      if (!row.Checked)
        continue;
      TMatchList matches;
      static_cast<TMatch*>(row.Entity)->MatchesInSameRound(matches, false);
      for (TMatch* match : matches)
        if (apply(match))
          match->Save();
    }
  } catch (...) {
    transaction.SetMatchListType(mltBatch);
    transaction.Commit();
    throw;
  }
  transaction.SetMatchListType(mltBatch);
  transaction.Commit();
}

void TQORTournamentPropertiesForm::SetRoundsLivescore(int32_t value) {
  SetRounds([value](TMatch* match) {
    if (match->Livescore() == value)
      return false;
    match->SetLivescore(value);
    return true;
  });
}

void TQORTournamentPropertiesForm::SetRoundsVideoStreaming(int32_t value) {
  SetRounds([value](TMatch* match) {
    if (match->VideoStreaming() == value)
      return false;
    match->SetVideoStreaming(value);
    return true;
  });
}
