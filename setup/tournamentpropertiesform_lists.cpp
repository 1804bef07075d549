#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/formats/league.h"
#include "model/formats/scoringformat.h"
#include "model/information/entryformitem.h"
#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"
#include "foundation/messagetext.h"
#include "setup/tournamentpropertiesform.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <algorithm>

namespace str::listpages {
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Gender{0, "Gender"};
inline constexpr TStringEntry Min{0, "Min"};
inline constexpr TStringEntry Max{0, "Max"};
inline constexpr TStringEntry Fee{0, "Fee"};
inline constexpr TStringEntry ContestTime{0, "Contest Time"};
inline constexpr TStringEntry Extra{0, "Extra"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry Capacity{0, "Capacity"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry Default{0, "Default"};
inline constexpr TStringEntry LeagueInUse{0, "This league cannot be deleted. Events are still assigned."};
inline constexpr TStringEntry DeleteDivision{0, "Are you sure you want to delete division %s?"};
inline constexpr TStringEntry LastLocation{0,
                                           "This location can not be deleted, you need at least 1 location."};
inline constexpr TStringEntry LocationInUse{0, "This location still has %s in use."};
inline constexpr TStringEntry DeleteLocation{0, "Are you sure you want to delete location %s?"};
inline constexpr TStringEntry LastScoringFormat{
    0, "This scoringformat can not be deleted, you need at least 1 scoringformat."};
inline constexpr TStringEntry DefaultScoringFormat{0, "The default scoringformat can not be deleted."};
inline constexpr TStringEntry ScoringFormatInUse{0, "This scoringformat is still in use."};
inline constexpr TStringEntry DeleteScoringFormat{0, "Are you sure you want to delete scoringformat [%s]?"};
inline constexpr TStringEntry LastDrawFormat{
    0, "This drawformat can not be deleted, you need at least 1 drawformat."};
inline constexpr TStringEntry DefaultDrawFormat{0, "The default drawformat can not be deleted."};
inline constexpr TStringEntry DrawFormatInUse{0, "This drawformat is still in use."};
inline constexpr TStringEntry DeleteDrawFormat{0, "Are you sure you want to delete drawformat [%s]?"};
inline constexpr TStringEntry SelectOfficial{0, "Please select an official"};
inline constexpr TStringEntry OfficialInUse{0, "This official has matches assigned and cannot be deleted."};
inline constexpr TStringEntry DeleteOfficial{0, "Are you sure you want to delete official %s?"};
inline constexpr TStringEntry DeleteExtraItem{0, "Are you sure you want to delete %s?"};
inline constexpr TStringEntry ExtraItemWarning{
    0,
    "Do not use the extra items for your entry fee.\rThe entry fee can be set in the event properties.\rThe "
    "extra items can be used for T-shirts or dinners for example."};
}  // namespace str::listpages

namespace {
// What a list command needs of the dialog beyond the entity.
struct TListScope {
  TTournamentPropertiesForm& Form;
  TTournament& Tournament;
  TSettings& Settings;
  IUserInterface& UI;
  ISetupDialogs& Dialogs;
};

// A reason "Delete" refuses, checked in table order: the message, with "%s" the lower-case
// plural court word.
struct TRefusal {
  bool (*Refuses)(const TListScope&, TEntity*);
  TStringEntry Message;
};

// How one list differs from the others in the family's Add, Edit and Delete.
struct TListRules {
  TSetupDialog Dialog;
  // "Add": makes and prepares the entity (none: nothing is added).
  TEntity* (*Create)(const TListScope&);
  // After a cancelled "Add": whether the new entity goes again.
  bool (*DropOnCancel)(TEntity*);
  // "Edit" before anything else, also without a selected row; false ends the command.
  bool (*BeforeEdit)(const TListScope&, TEntity* selected);
  // "Edit" after OK, before the list is loaded again.
  void (*AfterEdit)(const TListScope&);
  bool (*Open)(const TListScope&, TEntity*);
  // "Delete" without a selected row: an information, or nothing.
  const TStringEntry* NoSelection;
  std::vector<TRefusal> Refusals;
  TStringEntry Confirmation;
  QString (*ConfirmationName)(TEntity*);
  // The focused row is selected after a deletion.
  bool SelectFocused;
};

bool AlwaysDrop(TEntity*) {
  return true;
}
bool NothingBefore(const TListScope&, TEntity*) {
  return true;
}
void NothingAfter(const TListScope&) {}

// The location dialog works on the days and times as they stand, so they are written first.
void WriteDaysForLocations(const TListScope& s) {
  s.Form.SaveDays();
  s.Form.SaveCourtAvailability();
}

const TListRules& RulesOf(TPropertiesListKind list) {
  using namespace str::listpages;
  static const TListRules divisions{
      TSetupDialog::LeagueProperties,
      [](const TListScope& s) -> TEntity* {
        TLeague* league = s.Tournament.Leagues().Add();
        league->Name.clear();
        return league;
      },
      AlwaysDrop,
      NothingBefore,
      [](const TListScope& s) {
        TBusyCursor busy(s.UI);
        s.Form.LoadLeagues();
        s.Form.LoadEvents();
      },
      [](const TListScope& s, TEntity* e) { return s.Dialogs.EditLeague(static_cast<TLeague*>(e)); },
      nullptr,
      {{[](const TListScope&, TEntity* e) { return !static_cast<TLeague*>(e)->CanDelete(); }, LeagueInUse}},
      DeleteDivision,
      [](TEntity* e) { return static_cast<TLeague*>(e)->Name; },
      false};
  static const TListRules locations{
      TSetupDialog::LocationProperties,
      [](const TListScope& s) -> TEntity* {
        WriteDaysForLocations(s);
        TLocation* location = s.Tournament.Locations().Add();
        location->Name = LoadStr(Location) + u' ' + QString::number(s.Tournament.Locations().Count());
        location->Save();
        return location;
      },
      // A location that got courts in its dialog stays.
      [](TEntity* e) { return static_cast<TLocation*>(e)->Courts().IsEmpty(); },
      [](const TListScope& s, TEntity*) {
        WriteDaysForLocations(s);
        const int32_t count = s.Form.TimesPerDay.Value();
        s.Settings.SetSettingInteger(QStringLiteral("NrTimes"), count);
        s.Tournament.TournamentDays().SetNrOfTimesPerDay(count);
        return true;
      },
      NothingAfter,
      [](const TListScope& s, TEntity* e) {
        return s.Dialogs.EditLocation(static_cast<TLocation*>(e), &s.Form.DaysAndTimes());
      },
      nullptr,
      {{[](const TListScope& s, TEntity*) { return s.Tournament.Locations().Count() <= 1; }, LastLocation},
       {[](const TListScope&, TEntity* e) { return !static_cast<TLocation*>(e)->CanDelete(); },
        LocationInUse}},
      DeleteLocation,
      [](TEntity* e) { return static_cast<TLocation*>(e)->Name; },
      false};
  static const TListRules scoringFormats{
      TSetupDialog::ScoreFormatProperties,
      [](const TListScope& s) -> TEntity* { return s.Tournament.ScoringFormats().Add(); },
      AlwaysDrop,
      NothingBefore,
      NothingAfter,
      [](const TListScope& s, TEntity* e) {
        return s.Dialogs.EditScoringFormat(static_cast<TScoringFormat*>(e));
      },
      nullptr,
      {{[](const TListScope& s, TEntity*) { return s.Tournament.ScoringFormats().Count() <= 1; },
        LastScoringFormat},
       {[](const TListScope&, TEntity* e) { return static_cast<TScoringFormat*>(e)->IsDefault; },
        DefaultScoringFormat},
       {[](const TListScope&, TEntity* e) { return !static_cast<TScoringFormat*>(e)->Stages().IsEmpty(); },
        ScoringFormatInUse}},
      DeleteScoringFormat,
      [](TEntity* e) { return static_cast<TScoringFormat*>(e)->Name; },
      true};
  static const TListRules drawFormats{
      TSetupDialog::DrawFormatProperties,
      [](const TListScope& s) -> TEntity* {
        TDrawFormat* format = s.Tournament.DrawFormats().Add();
        format->Name = QStringLiteral(" ");
        format->Save();
        format->InitDefaultItems();
        return format;
      },
      AlwaysDrop,
      NothingBefore,
      NothingAfter,
      [](const TListScope& s, TEntity* e) { return s.Dialogs.EditDrawFormat(static_cast<TDrawFormat*>(e)); },
      nullptr,
      {{[](const TListScope& s, TEntity*) { return s.Tournament.DrawFormats().Count() <= 1; },
        LastDrawFormat},
       {[](const TListScope&, TEntity* e) { return static_cast<TDrawFormat*>(e)->IsDefault; },
        DefaultDrawFormat},
       {[](const TListScope&, TEntity* e) {
          auto* format = static_cast<TDrawFormat*>(e);
          return !format->Events().IsEmpty() || !format->Leagues().IsEmpty();
        },
        DrawFormatInUse}},
      DeleteDrawFormat,
      [](TEntity* e) { return static_cast<TDrawFormat*>(e)->Name; },
      true};
  static const TListRules officials{
      TSetupDialog::OfficialProperties,
      [](const TListScope& s) -> TEntity* { return s.Tournament.Officials().Add(); },
      AlwaysDrop,
      [](const TListScope& s, TEntity* selected) {
        if (selected)
          return true;
        s.UI.ShowMessage(TMessageKind::Information, LoadStr(SelectOfficial));
        return false;
      },
      NothingAfter,
      [](const TListScope& s, TEntity* e) { return s.Dialogs.EditOfficial(static_cast<TOfficial*>(e)); },
      &SelectOfficial,
      {{[](const TListScope&, TEntity* e) { return !static_cast<TOfficial*>(e)->Matches().IsEmpty(); },
        OfficialInUse}},
      DeleteOfficial,
      [](TEntity* e) { return static_cast<TOfficial*>(e)->FLName(); },
      true};
  static const TListRules extraItems{TSetupDialog::EntryFormItemProperties,
                                     [](const TListScope& s) -> TEntity* {
                                       if (s.Tournament.EntryFormItems().IsEmpty())
                                         s.UI.ShowMessage(TMessageKind::Warning, LoadStr(ExtraItemWarning));
                                       return s.Tournament.EntryFormItems().Add();
                                     },
                                     AlwaysDrop,
                                     NothingBefore,
                                     NothingAfter,
                                     [](const TListScope& s, TEntity* e) {
                                       return s.Dialogs.EditEntryFormItem(static_cast<TEntryFormItem*>(e));
                                     },
                                     nullptr,
                                     {},
                                     DeleteExtraItem,
                                     [](TEntity* e) { return static_cast<TEntryFormItem*>(e)->FieldName; },
                                     false};
  switch (list) {
    case plDivisions:
      return divisions;
    case plLocations:
      return locations;
    case plScoringFormats:
      return scoringFormats;
    case plDrawFormats:
      return drawFormats;
    case plOfficials:
      return officials;
    default:
      return extraItems;
  }
}

// Deletes an entity of the family through its own Delete.
void DeleteListEntity(TPropertiesListKind list, TEntity* entity) {
  switch (list) {
    case plDivisions:
      static_cast<TLeague*>(entity)->Delete();
      break;
    case plLocations:
      static_cast<TLocation*>(entity)->Delete();
      break;
    case plScoringFormats:
      static_cast<TScoringFormat*>(entity)->Delete();
      break;
    case plDrawFormats:
      static_cast<TDrawFormat*>(entity)->Delete();
      break;
    case plOfficials:
      static_cast<TOfficial*>(entity)->Delete();
      break;
    case plExtraItems:
      static_cast<TEntryFormItem*>(entity)->Delete();
      break;
    default:
      break;
  }
}

// A new entity whose dialog was cancelled goes again; a new draw format with the default
// items it was given.
void DropNewEntity(TPropertiesListKind list, TEntity* entity) {
  if (list == plDrawFormats) {
    auto* format = static_cast<TDrawFormat*>(entity);
    while (!format->MainDrawFormatItems().IsEmpty())
      format->MainDrawFormatItems().Last()->Delete();
    while (!format->QualDrawFormatItems().IsEmpty())
      format->QualDrawFormatItems().Last()->Delete();
  }
  DeleteListEntity(list, entity);
}

// Rows by caption as the locale compares them; with `lastFirst` the collection's last
// entity heads the list whatever its caption.
void SortRows(std::vector<TPropertiesListRow>& rows, bool lastFirst) {
  std::optional<TPropertiesListRow> last;
  if (lastFirst && !rows.empty()) {
    last = rows.back();
    rows.pop_back();
  }
  std::stable_sort(rows.begin(), rows.end(), [](const TPropertiesListRow& a, const TPropertiesListRow& b) {
    return QString::localeAwareCompare(a.Caption, b.Caption) < 0;
  });
  if (last)
    rows.insert(rows.begin(), *last);
}

// The scoring and draw formats show the same way: the default one marked and with a picture.
template <class Format, class Collection>
void LoadFormats(TPropertiesList& list, const Collection& formats) {
  using namespace str::listpages;
  list.Columns = {{LoadStr(Name), 280}};
  const TEntity* selected = list.SelectedEntity();
  list.Rows.clear();
  for (Format* format : formats) {
    QString caption = format->Name;
    if (format->IsDefault)
      caption += QStringLiteral(" (%1)").arg(LoadStr(Default));
    list.Rows.push_back({caption, {}, format->IsDefault ? 107 : -1, format});
  }
  SortRows(list.Rows, true);
  list.Select(selected);
}
}  // namespace

// ---- loading ------------------------------------------------------------------------------------

void TTournamentPropertiesForm::LoadLeagues() {
  using namespace str::listpages;
  TPropertiesList& list = Lists[plDivisions];
  list.Columns = {{LoadStr(Name), 140},      {LoadStr(Gender), 58, true}, {LoadStr(Min), 35, true},
                  {LoadStr(Max), 35, true},  {LoadStr(Fee), 60, true},    {LoadStr(ContestTime), 60, true},
                  {LoadStr(Extra), 60, true}};
  TLeagues& leagues = FTournament.Leagues();
  leagues.Sort();
  // RenumberLeagues: every league takes its place in the collection as its display order.
  leagues.CheckDisplayOrder();
  const TEntity* selected = list.SelectedEntity();
  const bool judo = FTournament.Sport() == sportJudo;
  list.Rows.clear();
  for (TLeague* league : leagues)
    list.Rows.push_back(
        {league->Name,
         {GenderToText(league->Gender), IntToStrOrEmpty(league->MinAge), IntToStrOrEmpty(league->MaxAge),
          league->Fee > ::Currency() ? FormatCurrencyAmount(league->Fee) : QString(),
          judo ? QString::number(league->ContestTime) : QString(),
          judo ? QString::number(league->MatchBreak) : QString()},
         60,
         league});
  list.Select(selected);
}

void TTournamentPropertiesForm::LoadLocations() {
  using namespace str::listpages;
  TPropertiesList& list = Lists[plLocations];
  list.Columns = {{LoadStr(Location), 260}, {Program().CourtsTerm, 60, true}, {LoadStr(Capacity), 80, true}};
  // The capacity counts only where the available courts are specified by hand.
  const bool manual = !CourtAvailability.HasSelection() || CourtAvailability.SelectedCode() == 0;
  const TEntity* selected = list.SelectedEntity();
  list.Rows.clear();
  for (TLocation* location : FTournament.Locations())
    list.Rows.push_back(
        {location->Name,
         {QString::number(location->Courts().Count()),
          manual ? QString::number(location->LocationCapacityList().TotalCapacity()) : QString()},
         49,
         location});
  SortRows(list.Rows, false);
  list.Select(selected);
}

void TTournamentPropertiesForm::LoadScoringFormats() {
  LoadFormats<TScoringFormat>(Lists[plScoringFormats], FTournament.ScoringFormats());
}

void TTournamentPropertiesForm::LoadDrawFormats() {
  LoadFormats<TDrawFormat>(Lists[plDrawFormats], FTournament.DrawFormats());
}

void TTournamentPropertiesForm::LoadOfficials() {
  using namespace str::listpages;
  TPropertiesList& list = Lists[plOfficials];
  list.Columns = {{LoadStr(Name), 200},
                  {LoadStr(str::listpages::Country), 60},
                  {LoadStr(Club), 110},
                  {LoadStr(str::listpages::State), 60}};
  TOfficialList officials;
  for (TOfficial* official : FTournament.Officials())
    officials.Add(official);
  officials.SortFunction();
  const TEntity* selected = list.SelectedEntity();
  list.Rows.clear();
  for (TOfficial* official : officials)
    list.Rows.push_back({official->FLName(),
                         {official->Country ? official->Country->Code : QString(),
                          official->Club ? official->Club->Name : QString(), official->State},
                         51,
                         official});
  list.Select(selected);
}

void TTournamentPropertiesForm::LoadEntryFormItems() {
  LoadEntryFormItemRows(Lists[plExtraItems], FTournament);
}

void TTournamentPropertiesForm::LoadList(TPropertiesListKind list) {
  switch (list) {
    case plEvents:
      LoadEvents();
      break;
    case plDivisions:
      LoadLeagues();
      break;
    case plLocations:
      LoadLocations();
      break;
    case plScoringFormats:
      LoadScoringFormats();
      break;
    case plDrawFormats:
      LoadDrawFormats();
      break;
    case plOfficials:
      LoadOfficials();
      break;
    default:
      LoadEntryFormItems();
      break;
  }
}

// ---- commands -------------------------------------------------------------------------------------

bool TTournamentPropertiesForm::CanRun(TPropertiesListKind list, TListCommand command) const {
  if (FWaitingForPlatform)
    return false;
  if (list == plEvents) {
    switch (command) {
      case TListCommand::Add:
      case TListCommand::Edit:
        return FDialogs.Has(TSetupDialog::EventProperties);
      case TListCommand::Pick:
        return FDialogs.Has(TSetupDialog::EventPicker);
      case TListCommand::Delete:
        return true;
      default:
        return false;
    }
  }
  switch (command) {
    case TListCommand::Add:
    case TListCommand::Edit:
      return FDialogs.Has(RulesOf(list).Dialog);
    case TListCommand::Delete:
      return true;
    case TListCommand::MoveUp:
    case TListCommand::MoveDown:
      return list == plDivisions || list == plExtraItems;
    case TListCommand::Sort:
      return list == plDivisions;
    case TListCommand::Pick:
      return list == plDivisions && FDialogs.Has(TSetupDialog::JudoPicker);
    case TListCommand::SetDefault:
      return list == plScoringFormats || list == plDrawFormats;
    case TListCommand::Import:
      return list == plOfficials && FDialogs.Has(TSetupDialog::ImportOfficials);
  }
  return false;
}

void TTournamentPropertiesForm::Run(TPropertiesListKind list, TListCommand command) {
  if (!CanRun(list, command))
    return;
  if (list == plEvents) {
    if (command == TListCommand::Add)
      AddEvent();
    else if (command == TListCommand::Edit)
      EditEvent();
    else if (command == TListCommand::Delete)
      DeleteEvent();
    else if (command == TListCommand::Pick)
      PickEvents();
    return;
  }
  switch (command) {
    case TListCommand::Add:
      AddEntity(list);
      break;
    case TListCommand::Edit:
      EditEntity(list);
      break;
    case TListCommand::Delete:
      DeleteEntity(list);
      break;
    case TListCommand::MoveUp:
      MoveEntity(list, -1);
      break;
    case TListCommand::MoveDown:
      MoveEntity(list, 1);
      break;
    case TListCommand::Sort:
      FTournament.Leagues().SetDefaultOrder();
      LoadLeagues();
      break;
    case TListCommand::Pick:
      if (FDialogs.PickJudoEvents()) {
        FTournament.Leagues().SetDefaultOrder();
        LoadLeagues();
      }
      break;
    case TListCommand::SetDefault:
      SetDefaultFormat(list);
      break;
    case TListCommand::Import:
      FDialogs.ImportOfficials();
      LoadOfficials();
      break;
  }
}

void TTournamentPropertiesForm::AddEntity(TPropertiesListKind list) {
  const TListRules& rules = RulesOf(list);
  const TListScope scope{*this, FTournament, FDM.Settings(), FUI, FDialogs};
  TEntity* entity = rules.Create(scope);
  if (!entity)
    return;
  const bool ok = rules.Open(scope, entity);
  if (!ok && rules.DropOnCancel(entity)) {
    DropNewEntity(list, entity);
    entity = nullptr;
  }
  LoadList(list);
  Lists[list].Selected = entity ? Lists[list].IndexOf(entity) : -1;
  // A cancelled official leaves the list without a selection.
  if (!ok && list == plOfficials)
    Lists[list].Selected = -1;
}

void TTournamentPropertiesForm::EditEntity(TPropertiesListKind list) {
  const TListRules& rules = RulesOf(list);
  const TListScope scope{*this, FTournament, FDM.Settings(), FUI, FDialogs};
  TEntity* entity = Lists[list].SelectedEntity();
  if (!rules.BeforeEdit(scope, entity) || !entity)
    return;
  if (!rules.Open(scope, entity))
    return;
  if (list == plDivisions)
    rules.AfterEdit(scope);
  else
    LoadList(list);
  Lists[list].Select(entity);
}

void TTournamentPropertiesForm::DeleteEntity(TPropertiesListKind list) {
  const TListRules& rules = RulesOf(list);
  const TListScope scope{*this, FTournament, FDM.Settings(), FUI, FDialogs};
  TPropertiesList& rows = Lists[list];
  TEntity* entity = rows.SelectedEntity();
  if (!entity) {
    if (rules.NoSelection)
      FUI.ShowMessage(TMessageKind::Information, LoadStr(*rules.NoSelection));
    return;
  }
  for (const TRefusal& refusal : rules.Refusals)
    if (refusal.Refuses(scope, entity)) {
      FUI.ShowMessage(TMessageKind::Error,
                      LoadStr(refusal.Message).replace(QStringLiteral("%s"), Program().CourtsTermLower));
      return;
    }
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    FillPlaceholders(LoadStr(rules.Confirmation), {rules.ConfirmationName(entity)})))
    return;
  const int32_t row = rows.Selected;
  DeleteListEntity(list, entity);
  rows.Rows.erase(rows.Rows.begin() + row);
  rows.Selected =
      rules.SelectFocused && !rows.Rows.empty() ? std::min(row, int32_t(rows.Rows.size()) - 1) : -1;
}

void TTournamentPropertiesForm::MoveEntity(TPropertiesListKind list, int32_t step) {
  TPropertiesList& rows = Lists[list];
  TEntity* entity = rows.SelectedEntity();
  if (!entity)
    return;
  if (list == plDivisions) {
    auto* league = static_cast<TLeague*>(entity);
    TLeagues& leagues = FTournament.Leagues();
    const int32_t index = leagues.IndexOf(league);
    if (step < 0 && index > 0)
      leagues.MoveUp(league);
    else if (step > 0 && index < leagues.Count() - 1)
      leagues.MoveDown(league);
    LoadLeagues();
  } else {
    auto* item = static_cast<TEntryFormItem*>(entity);
    if (step < 0)
      FTournament.EntryFormItems().MoveUp(item);
    else
      FTournament.EntryFormItems().MoveDown(item);
    LoadEntryFormItems();
  }
  rows.Select(entity);
}

void TTournamentPropertiesForm::SetDefaultFormat(TPropertiesListKind list) {
  TEntity* entity = Lists[list].SelectedEntity();
  if (!entity)
    return;
  if (list == plScoringFormats) {
    for (TScoringFormat* format : FTournament.ScoringFormats())
      if (format->IsDefault) {
        format->IsDefault = false;
        format->Save();
      }
    auto* chosen = static_cast<TScoringFormat*>(entity);
    chosen->IsDefault = true;
    chosen->Save();
  } else {
    for (TDrawFormat* format : FTournament.DrawFormats())
      if (format->IsDefault) {
        format->IsDefault = false;
        format->Save();
      }
    auto* chosen = static_cast<TDrawFormat*>(entity);
    chosen->IsDefault = true;
    chosen->Save();
  }
  LoadList(list);
}
