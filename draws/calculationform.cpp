#include "draws/calculationform.h"

#include "draws/eventdraws.h"
#include "foundation/configuration.h"
#include "foundation/userinterface.h"
#include "foundation/utilities.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/dm.h"

namespace {

// The bands of complete entries: the largest count of each and the main-draw size whose
// option text keeps its template.
struct TCalculationBand {
  const char* Caption;
  int32_t MaxEntries;
  int32_t OptionSize;
};
constexpr TCalculationBand CalculationBands[TCalculationForm::NumBands] = {
    {"2-4", 4, 4},     {"5-6", 6, 6},     {"7-8", 8, 8},        {"9-16", 16, 16},
    {"17-32", 32, 32}, {"33-64", 64, 64}, {"65-128", 128, 128}, {"129-256", 256, 256},
};

QString PositiveOrEmpty(int32_t value) {
  return value > 0 ? QString::number(value) : QString();
}

}  // namespace

TCalculationForm::TCalculationForm(TTournament& tournament, TDM& dm, TConfiguration& configuration,
                                   IUserInterface& ui, IEventCalculationEditor& editor, int32_t capacity)
    : Capacity(capacity),
      FTournament(tournament),
      FDM(dm),
      FConfiguration(configuration),
      FUI(ui),
      FEditor(editor) {
  SetPage(1);
  SettingsRows.resize(NumBands);
  for (int32_t band = 0; band < NumBands; ++band) {
    Templates[band].SetCommaText(*EventSettingsText(FConfiguration, CalculationBands[band].OptionSize));
    UpdateSettingsRow(band);
  }
  TEventRow total;
  total.Caption = LoadStr(str::calculation::Total);
  EventRows.push_back(total);
  for (TEvent* event : FTournament.Events()) {
    TEventRow row;
    row.Event = event;
    row.Caption = event->FullName();
    row.ImageIndex = GetEventStatusImageIndex(event->Status());
    row.Checked = Tickable(event);
    UpdateEventRow(row);
    EventRows.push_back(row);
  }
  UpdateTotals();
}

int32_t TCalculationForm::BandOf(int32_t completeEntries) {
  for (int32_t band = 0; band < NumBands; ++band)
    if (completeEntries <= CalculationBands[band].MaxEntries)
      return band;
  return -1;
}

QString TCalculationForm::BandCaption(int32_t band) {
  return band >= 0 && band < NumBands ? QString::fromLatin1(CalculationBands[band].Caption) : QString();
}

TEventSettings* TCalculationForm::TemplateOf(TEvent* event) {
  const int32_t band = BandOf(event->NumCompleteTeams());
  return band < 0 ? nullptr : &Templates[band];
}

bool TCalculationForm::Tickable(const TEvent* event) {
  return event->Draws().IsEmpty() && event->NumCompleteTeams() > 1;
}

void TCalculationForm::SetPage(int32_t index) {
  using namespace str::calculation;
  Page = index;
  switch (index) {
    case 0:
      Title = LoadStr(SettingsTitle);
      Subtitle = LoadStr(SettingsSubtitle);
      break;
    case 1:
      Title = LoadStr(MatchesTitle);
      Subtitle = LoadStr(MatchesSubtitle).replace(QLatin1String("%d"), QString::number(Capacity));
      break;
    default:
      Title = LoadStr(CreatingTitle);
      Subtitle = LoadStr(CreatingSubtitle);
      break;
  }
}

void TCalculationForm::UpdateSettingsRow(int32_t band) {
  const TEventSettings& t = Templates[band];
  TSettingsRow& row = SettingsRows[band];
  row.Entries = BandCaption(band);
  row.Type = DrawTypeToText(t.MainDrawType);
  row.Size = QString::number(t.MainDrawSize);
  row.Consolation = ConsolationTypeToText(t.Consolation);
  row.Playoff = PositiveOrEmpty(t.PlayOffSize);
  row.Qualification = DrawTypeToText(t.QualificationType);
  row.Num = QString::number(t.NumQualifications);
  row.QualificationSize = QString::number(t.QualificationSize);
}

void TCalculationForm::UpdateEventRow(TEventRow& row) {
  TEvent* event = row.Event;
  event->CalculateMatches(TemplateOf(event));
  row.Incomplete = event->NumIncompleteTeams();
  row.Teams = event->NumCompleteTeams();
  row.Qualification = event->NumQualificationMatches;
  row.MainDraw = event->NumMainDrawMatches;
  row.Consolation = event->NumConsolationMatches;
  row.Total = event->TotalMatches;
}

void TCalculationForm::UpdateTotals() {
  TEventRow& total = EventRows.front();
  total.Incomplete = total.Teams = total.Qualification = total.MainDraw = total.Consolation = total.Total = 0;
  for (size_t i = 1; i < EventRows.size(); ++i) {
    TEventRow& row = EventRows[i];
    UpdateEventRow(row);
    total.Incomplete += row.Incomplete;
    total.Teams += row.Teams;
    total.Qualification += row.Qualification;
    total.MainDraw += row.MainDraw;
    total.Consolation += row.Consolation;
    total.Total += row.Total;
  }
}

void TCalculationForm::EditTemplate(int32_t row) {
  if (row < 0 || row >= NumBands) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::calculation::SelectItem));
    return;
  }
  // Whatever the dialog ended with: Apply may have changed the template before Cancel.
  FEditor.Edit(BandCaption(row), Templates[row]);
  UpdateSettingsRow(row);
  *EventSettingsText(FConfiguration, CalculationBands[row].OptionSize) = Templates[row].CommaText();
  UpdateTotals();
}

void TCalculationForm::CheckItem(int32_t row, bool checked) {
  if (row < 0 || row >= int32_t(EventRows.size()))
    return;
  TEventRow& item = EventRows[row];
  if (checked && !item.Event)
    return;
  if (checked && !item.Event->Draws().IsEmpty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::calculation::HasDraws));
    return;
  }
  item.Checked = checked;
}

void TCalculationForm::CheckAll() {
  for (TEventRow& row : EventRows)
    row.Checked = row.Event && Tickable(row.Event);
}

void TCalculationForm::CheckNone() {
  for (TEventRow& row : EventRows)
    row.Checked = false;
}

void TCalculationForm::ProgressUpdate(int32_t position, int32_t max) {
  ProgressMax = max;
  ProgressPosition = position;
  if (OnProgress)
    OnProgress();
}

bool TCalculationForm::Create() {
  using namespace str::calculation;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(Confirm)))
    return false;
  SetPage(2);
  if (OnProgress)
    OnProgress();
  FUI.ProcessEvents();
  FDM.OnProgressUpdate = [this](TDM*, int32_t index, int32_t last) { ProgressUpdate(index, last); };
  try {
    for (size_t i = 1; i < EventRows.size(); ++i) {
      const TEventRow& row = EventRows[i];
      TEventSettings* settings = row.Checked ? TemplateOf(row.Event) : nullptr;
      if (!settings)
        continue;
      settings->QualificationName = LoadStr(settings->QualificationType == 1 ? Qualification : Group);
      settings->MainDrawName = row.Event->FullName();
      ProgressRows.push_back(
          {LoadStr(Creating).replace(QLatin1String("%s"), row.Event->FullName()), ImageCreating});
      if (OnProgress)
        OnProgress();
      MakeDraws(FDM, row.Event, settings, &FUI);
      ProgressRows.back().ImageIndex = ImageCreated;
      if (OnProgress)
        OnProgress();
    }
  } catch (...) {
    FDM.OnProgressUpdate = nullptr;
    throw;
  }
  FDM.OnProgressUpdate = nullptr;
  return true;
}
