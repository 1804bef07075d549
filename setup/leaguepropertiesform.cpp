#include "setup/leaguepropertiesform.h"

#include "foundation/messagetext.h"
#include "foundation/utilities.h"
#include "model/events/event.h"
#include "model/events/eventlist.h"
#include "model/formats/drawformat.h"
#include "model/formats/league.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/rankings/playerlevel.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/judoeventform.h"
#include "setup/setupdialogs.h"

namespace {
// The division's weight classes as an event list, for the list's sorting and moving; the
// order it leaves is copied back.
template <class Change>
void ChangeLeagueEvents(TLeague& league, Change change) {
  TEventList events;
  events.Data() = league.Events().Data();
  change(events);
  league.Events().Data() = events.Data();
}
}  // namespace

TLeaguePropertiesForm::TLeaguePropertiesForm(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs)
    : Caption(LoadStr(str::leagueproperties::Caption)), FTournament(tournament), FUI(ui), FDialogs(dialogs) {
  for (int32_t code = 1; code <= 6; ++code)
    Gender.Add(GenderToText(code), code);
  for (TChoiceField* level : {&MinLevel, &MaxLevel}) {
    level->AddObject(LoadStr(str::formkit::None), nullptr);
    for (const TPlayerLevel* playerLevel : tournament.PlayerLevels())
      level->AddObject(playerLevel->Name, playerLevel);
    level->ItemIndex = 0;
  }
  const std::pair<const char*, int32_t> breaks[] = {{"+0", 0}, {"+0.5", 30}, {"+1", 60}, {"+2", 120}, {"+3", 180}};
  for (const auto& [text, seconds] : breaks)
    MatchBreak.Add(QString::fromLatin1(text), seconds);
  DrawFormat.AddObject(QStringLiteral("<Use tournament default>"), nullptr);
  for (const TDrawFormat* format : tournament.DrawFormats())
    DrawFormat.AddObject(format->Name, format);
  DrawFormat.ItemIndex = 0;
  const char* gradings[] = {"<None>",
                            "A+: Internationaal kampioenschap",
                            "A: NK of aangewezen internationaal",
                            "B: DK of (inter-) nationaal",
                            "C: Regionaal",
                            "D: Instap",
                            "E: Randori"};
  for (int32_t code = 0; code < int32_t(std::size(gradings)); ++code)
    Grading.Add(QString::fromLatin1(gradings[code]), code);
}

void TLeaguePropertiesForm::SetLeague(TLeague* league) {
  FLeague = league;
  Name.Text = league->Name;
  Gender.SelectCode(league->Gender);
  MinAge.SetValue(league->MinAge);
  MaxAge.SetValue(league->MaxAge);
  MinLevel.SelectObject(league->MinLevel);
  MaxLevel.SelectObject(league->MaxLevel);
  Fee.SetAmount(league->Fee);
  ContestTime.SetValue(league->ContestTime);
  MatchBreak.SelectCode(league->MatchBreak);
  GoldenScore.SetValue(league->GoldenScoreTime);
  DrawFormat.SelectObject(league->DrawFormat());
  Grading.SelectCode(league->Grading);
  Selected = -1;
  LoadEvents();
}

TApplyResult TLeaguePropertiesForm::Apply() {
  using namespace str::leagueproperties;
  if (Name.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(EnterName), &Name, lpGeneral);
  if (!Gender.HasSelection())
    return TApplyResult::Failure(LoadStr(SelectGender), &Gender, lpGeneral);
  const std::optional<Currency> fee = Fee.Amount();
  if (!fee)
    return Fee.Check();
  FLeague->Fee = *fee;
  FLeague->Gender = int32_t(Gender.SelectedCode());
  FLeague->MinAge = MinAge.Value();
  FLeague->MaxAge = MaxAge.Value();
  FLeague->MinLevel = MinLevel.SelectedObject<TPlayerLevel>();
  FLeague->MaxLevel = MaxLevel.SelectedObject<TPlayerLevel>();
  FLeague->ContestTime = ContestTime.Value();
  FLeague->GoldenScoreTime = GoldenScore.Value();
  FLeague->MatchBreak = int32_t(MatchBreak.SelectedCode(60));
  FLeague->SetDrawFormat(DrawFormat.SelectedObject<TDrawFormat>());
  if (Grading.HasSelection())
    FLeague->Grading = int32_t(Grading.SelectedCode());
  FLeague->Name = Name.Text;
  FLeague->Save();
  UpdateEvents();
  return TApplyResult::Success();
}

void TLeaguePropertiesForm::UpdateEvents() {
  for (TEvent* event : FLeague->Events()) {
    event->Name = WeightClassName(event->MinWeight, event->MaxWeight);
    event->EventType = FLeague->EventType();
    event->Gender = FLeague->Gender;
    event->MinAge = FLeague->MinAge;
    event->MaxAge = FLeague->MaxAge;
    event->MinLevel = FLeague->MinLevel;
    event->MaxLevel = FLeague->MaxLevel;
    event->Fee = FLeague->Fee;
    event->ContestTime = FLeague->ContestTime;
    event->SetDrawFormat(FLeague->DrawFormat());
    event->Grading = FLeague->Grading;
    event->Save();
  }
  LoadEvents();
}

void TLeaguePropertiesForm::LoadEvents() {
  const TEvent* selected = SelectedEvent();
  ChangeLeagueEvents(*FLeague, [](TEventList& events) { events.SortDisplayOrder(); });
  std::vector<TEvent*> events = FLeague->Events().Data();
  std::stable_sort(events.begin(), events.end(),
                   [](const TEvent* a, const TEvent* b) { return a->SortOrder < b->SortOrder; });
  Rows.clear();
  for (TEvent* event : events)
    Rows.push_back({event, event->Name, GetEventStatusImageIndex(static_cast<int>(event->Status()))});
  SelectEvent(selected);
}

void TLeaguePropertiesForm::SelectEvent(const TEvent* event) {
  Selected = -1;
  for (size_t i = 0; i < Rows.size(); ++i)
    if (event && Rows[i].Event == event)
      Selected = int32_t(i);
}

TEvent* TLeaguePropertiesForm::SelectedEvent() const {
  return Selected >= 0 && Selected < std::ssize(Rows) ? Rows[size_t(Selected)].Event : nullptr;
}

std::vector<TEvent*> TLeaguePropertiesForm::RowEvents() const {
  std::vector<TEvent*> events;
  for (const TRow& row : Rows)
    events.push_back(row.Event);
  return events;
}

TApplyResult TLeaguePropertiesForm::AddEvent() {
  if (!FDialogs.Has(TSetupDialog::JudoEventProperties))
    return TApplyResult::Success();
  TApplyResult applied = Apply();
  if (!applied)
    return applied;
  TEvent* event = FTournament.Events().Add();
  event->SetLeague(FLeague);
  event->Gender = FLeague->Gender;
  event->EventType = FLeague->EventType();
  event->MinAge = FLeague->MinAge;
  event->MaxAge = FLeague->MaxAge;
  event->MinLevel = FLeague->MinLevel;
  event->MaxLevel = FLeague->MaxLevel;
  event->Fee = FLeague->Fee;
  event->Save();
  event->CheckStages();
  if (!FDialogs.EditJudoEvent(event, {})) {
    event->Delete();
    LoadEvents();
    return applied;
  }
  LoadEvents();
  SelectEvent(event);
  return applied;
}

void TLeaguePropertiesForm::EditEvent() {
  TEvent* event = SelectedEvent();
  if (!event || !FDialogs.Has(TSetupDialog::JudoEventProperties))
    return;
  if (!FDialogs.EditJudoEvent(event, RowEvents()))
    return;
  LoadEvents();
  SelectEvent(event);
}

void TLeaguePropertiesForm::DeleteEvent() {
  using namespace str::leagueproperties;
  TEvent* event = SelectedEvent();
  if (!event)
    return;
  // Refused before anything is deleted: the draws would point at a deleted event.
  if (!event->Draws().IsEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(EventHasDraws));
    return;
  }
  const int32_t entries = event->NumEntries();
  const QString question =
      entries == 0 ? FillPlaceholders(LoadStr(str::leagueproperties::DeleteEvent), {event->Name})
                   : FillPlaceholders(LoadStr(DeleteEventWithEntries), {event->Name, QString::number(entries), event->Name});
  if (!FUI.AskYesNo(TMessageKind::Confirmation, question))
    return;
  const std::vector<TEntry*> entryList = event->Entries().Data();
  for (auto it = entryList.rbegin(); it != entryList.rend(); ++it)
    (*it)->Delete();
  event->Delete();
  Selected = -1;
  LoadEvents();
}

void TLeaguePropertiesForm::Move(int32_t delta) {
  TEvent* event = SelectedEvent();
  if (!event || Selected + delta < 0 || Selected + delta >= std::ssize(Rows))
    return;
  ChangeLeagueEvents(*FLeague, [event, delta](TEventList& events) {
    if (delta < 0)
      events.MoveUp(event);
    else
      events.MoveDown(event);
  });
  LoadEvents();
  SelectEvent(event);
}

void TLeaguePropertiesForm::MoveUp() {
  Move(-1);
}

void TLeaguePropertiesForm::MoveDown() {
  Move(1);
}
