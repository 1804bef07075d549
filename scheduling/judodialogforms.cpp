#include "scheduling/judodialogforms.h"

#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/events/eventlist.h"
#include "model/formats/league.h"
#include "model/kernel/tournament.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "scheduling/judomatplanning.h"
#include "storage/settings.h"

#include <QLocale>
#include <QTime>
#include <algorithm>

namespace {

int32_t JudoSetting(TSettings* settings, const char* name, int32_t defaultValue) {
  return settings ? settings->GetSettingInteger(QString::fromLatin1(name), defaultValue) : defaultValue;
}

}  // namespace

std::optional<TDateTime> ParseJudoTime(const QString& text) {
  const QString trimmed = text.trimmed();
  QTime time = QLocale().toTime(trimmed, QLocale::ShortFormat);
  for (const char* format : {"h:mm", "hh:mm", "h:mm AP", "h:mm ap", "hh:mm:ss"})
    if (!time.isValid())
      time = QTime::fromString(trimmed, QLatin1String(format));
  if (!time.isValid())
    return std::nullopt;
  return EncodeTime(time.hour(), time.minute(), time.second(), 0);
}

std::vector<TEventScheduleBlock*> SortedJudoBlocks(const TTournament& tournament) {
  TEventScheduleBlockList blocks;
  for (TEventScheduleBlock* block : tournament.EventScheduleBlocks())
    blocks.Add(block);
  blocks.Sort();
  return {blocks.begin(), blocks.end()};
}

// ---- block properties -----------------------------------------------------------------------

TJudoBlockForm::TJudoBlockForm(TTournament& tournament, IUserInterface& ui) : FTournament(tournament), FUI(ui) {
  for (TTournamentDay* day : tournament.TournamentDays())
    Days.push_back(day);
}

void TJudoBlockForm::SetBlock(TEventScheduleBlock* block) {
  FBlock = block;
  if (!block)
    return;
  Start = FormatTimeDisplay(block->StartTime);
  WeighStart = FormatTimeDisplay(block->WeighStart);
  WeighFinish = FormatTimeDisplay(block->WeighFinish);
  const TTournamentDay* day = block->EventSchedule() ? block->EventSchedule()->TournamentDay : nullptr;
  const auto at = std::find(Days.begin(), Days.end(), day);
  DayIndex = at == Days.end() ? -1 : int32_t(at - Days.begin());
}

bool TJudoBlockForm::Apply() {
  FailedField = -1;
  if (!FBlock)
    return true;
  TDateTime times[3] = {};
  const QString* texts[3] = {&Start, &WeighStart, &WeighFinish};
  for (int32_t i = 0; i < 3; ++i) {
    // The display format leaves midnight empty: an empty edit is 00:00.
    const std::optional<TDateTime> time =
        texts[i]->trimmed().isEmpty() ? std::optional<TDateTime>(0) : ParseJudoTime(*texts[i]);
    if (!time) {
      FailedField = i;
      FUI.ShowMessage(TMessageKind::Error, JudoText(str::judodialogs::NotAValidTime, {*texts[i]}));
      return false;
    }
    times[i] = *time;
  }
  FBlock->StartTime = times[0];
  FBlock->WeighStart = times[1];
  FBlock->WeighFinish = times[2];
  if (DayIndex >= 0 && DayIndex < int32_t(Days.size()))
    if (TEventSchedule* schedule = FTournament.EventSchedules().ItemByDay(Days[size_t(DayIndex)]))
      FBlock->SetEventSchedule(schedule);
  FBlock->Save();
  return true;
}

// ---- select events --------------------------------------------------------------------------

TSelectJudoEventsForm::TSelectJudoEventsForm(TTournament& tournament, TSettings* settings)
    : FTournament(tournament), FSettings(settings) {
  for (TEventScheduleBlock* block : SortedJudoBlocks(tournament))
    Blocks.push_back({block, block->AsDateString(), false});
  for (TEvent* event : tournament.Events()) {
    if (event->NumEntries() == 0)
      continue;
    TEventRow row;
    row.Event = event;
    row.Caption = event->FullName();
    const auto orEmpty = [](int32_t n) { return n == 0 ? QString() : QString::number(n); };
    row.Entries = orEmpty(event->NumEntries());
    row.Approved = orEmpty(event->NumWeightChecked());
    if (const TDateTime start = event->JudoStartTime(); start != 0)
      row.Time = FormatDateDisplay(start) + u' ' + FormatDateTime(QStringLiteral("t"), start);
    Events.push_back(row);
  }
  LoadSettings();
}

void TSelectJudoEventsForm::LoadSettings() {
  PrintDraws = FSettings && FSettings->GetSettingBool(QStringLiteral("MultiMakeDrawPrint"), false);
  Type = JudoSetting(FSettings, "JudoMakeDrawType", jmdNormal);
  if (Type < jmdNormal || Type > jmdGroupByWeight)
    Type = jmdNormal;
  GroupSize = std::clamp(JudoSetting(FSettings, "JudoMakeDrawGroupSize", 5), 3, 5);
}

void TSelectJudoEventsForm::SaveSettings() {
  if (!FSettings)
    return;
  FSettings->SetSettingBool(QStringLiteral("MultiMakeDrawPrint"), PrintDraws);
  FSettings->SetSettingInteger(QStringLiteral("JudoMakeDrawType"), Type > 0 ? Type : jmdNormal);
  FSettings->SetSettingInteger(QStringLiteral("JudoMakeDrawGroupSize"), GroupSize);
}

int32_t TSelectJudoEventsForm::SetEvent(const TEvent* event) {
  for (size_t i = 0; i < Events.size(); ++i)
    if (Events[i].Event == event) {
      Events[i].Checked = true;
      return int32_t(i);
    }
  return -1;
}

void TSelectJudoEventsForm::SetBlockChecked(int32_t row, bool checked) {
  if (row < 0 || row >= int32_t(Blocks.size()))
    return;
  Blocks[size_t(row)].Checked = checked;
  for (TEventRow& event : Events)
    if (event.Event->Block() == Blocks[size_t(row)].Block)
      event.Checked = checked;
}

void TSelectJudoEventsForm::CheckAll(bool checked) {
  for (TEventRow& row : Events)
    row.Checked = checked;
}

void TSelectJudoEventsForm::SortBy(int32_t column, bool descending) {
  using TCompare = int32_t (*)(const TEvent*, const TEvent*);
  static constexpr TCompare compares[] = {&TEventList::CompareEventOrder, &TEventList::CompareNumEntries,
                                          &TEventList::CompareNumApproved, &TEventList::CompareJudoStartTime};
  if (column < 0 || column >= int32_t(std::size(compares)))
    return;
  const TCompare compare = compares[column];
  std::stable_sort(Events.begin(), Events.end(), [&](const TEventRow& a, const TEventRow& b) {
    const int32_t result = compare(a.Event, b.Event);
    return descending ? result > 0 : result < 0;
  });
}

std::vector<TEvent*> TSelectJudoEventsForm::CheckedEvents() const {
  std::vector<TEvent*> events;
  for (const TEventRow& row : Events)
    if (row.Checked)
      events.push_back(row.Event);
  return events;
}

bool TSelectJudoEventsForm::Ok() {
  SaveSettings();
  return !CheckedEvents().empty();
}

// ---- generate schedule ----------------------------------------------------------------------

TGenerateScheduleJudoForm::TGenerateScheduleJudoForm(TTournament& tournament, TSettings* settings)
    : FTournament(tournament), FSettings(settings) {
  MaxDuration = std::clamp(JudoSetting(settings, "JudoMaxDuration", 90), 15, 1200);
}

void TGenerateScheduleJudoForm::SetEventSchedule(TEventSchedule* schedule) {
  FSchedule = schedule;
  Rows.clear();
  if (!schedule)
    return;
  schedule->Blocks().Sort();
  int32_t position = 0;
  for (TEventScheduleBlock* block : schedule->Blocks()) {
    const TJudoBlockRow texts = JudoBlockRow(*block, ++position);
    Rows.push_back({block, texts.Caption, texts.Day, texts.Duration, texts.Start, texts.End, block->Progress() == 0});
  }
}

void TGenerateScheduleJudoForm::Ok() {
  if (FSettings)
    FSettings->SetSettingInteger(QStringLiteral("JudoMaxDuration"), MaxDuration);
  if (!FSchedule)
    return;
  std::vector<TEventScheduleBlock*> checked;
  for (const TRow& row : Rows)
    if (row.Checked)
      checked.push_back(row.Block);
  GenerateBlocks(FTournament, *FSchedule, checked, MaxDuration);
}

// ---- category location ----------------------------------------------------------------------

TLeagueLocationForm::TLeagueLocationForm(TTournament& tournament, IUserInterface& ui)
    : FTournament(tournament), FUI(ui) {
  for (TLeague* league : tournament.Leagues()) {
    Leagues.push_back(league);
    Locations.push_back(league->Events().IsEmpty() ? nullptr : league->Events().First()->Location);
  }
  for (TLocation* location : tournament.Locations())
    LocationList.push_back(location);
}

QString TLeagueLocationForm::LocationText(int32_t leagueRow) const {
  const TLocation* location = Locations[size_t(leagueRow)];
  return location ? location->Name : QString();
}

bool TLeagueLocationForm::Assign(int32_t leagueRow, int32_t locationRow) {
  if (leagueRow < 0 || leagueRow >= int32_t(Leagues.size())) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::judodialogs::SelectCategory));
    return false;
  }
  if (locationRow < 0 || locationRow >= int32_t(LocationList.size())) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::judodialogs::SelectLocation));
    return false;
  }
  Locations[size_t(leagueRow)] = LocationList[size_t(locationRow)];
  return true;
}

void TLeagueLocationForm::Clear(int32_t leagueRow) {
  if (leagueRow >= 0 && leagueRow < int32_t(Leagues.size()))
    Locations[size_t(leagueRow)] = nullptr;
}

void TLeagueLocationForm::Ok() {
  TBusyCursor busy(FUI);
  for (size_t i = 0; i < Leagues.size(); ++i)
    for (TEvent* event : Leagues[i]->Events())
      if (event->Location != Locations[i]) {
        event->Location = Locations[i];
        event->Save();
      }
}
