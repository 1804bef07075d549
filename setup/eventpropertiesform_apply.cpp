#include "setup/eventpropertiesform.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/availabilityedits.h"
#include "model/vocabulary/organization.h"
#include "setup/qordrawsetup.h"

namespace {
// The name without blanks and control characters at either end.
QString TrimmedEventName(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first].unicode() <= u' ')
    ++first;
  while (last > first && text[last - 1].unicode() <= u' ')
    --last;
  return text.mid(first, last - first);
}

// A picker's day with the time typed beside it; a text that is no time counts as midnight.
TDateTime DayWithTime(const TDateField& date, const TTimeField& time) {
  return DateOf(date.Date) + time.Time().value_or(0);
}
}  // namespace

TApplyResult TEventPropertiesForm::Apply() {
  using namespace str::eventproperties;
  const QString name = TrimmedEventName(Name.Text);
  if (name.isEmpty())
    return TApplyResult::Failure(LoadStr(EnterName), &Name, epGeneral);
  const std::optional<Currency> fee = Fee.Amount();
  if (!fee)
    return TApplyResult::Failure(LoadStr(str::formkit::InvalidAmount), &Fee, epGeneral);
  if (MaxAge.Value() > 0 && MaxAge.Value() < MinAge.Value())
    return TApplyResult::Failure(LoadStr(AgeOrder), &MaxAge, epGeneral);
  if (std::optional<TApplyResult> grading = Grading.Check())
    return *grading;
  const bool federation = IsFederationEdition();
  if (federation && !Draws->Confirm())
    return TApplyResult::Failure(QString());  // the question was answered No

  FEvent->Fee = *fee;
  if (federation)
    Draws->Write(FEvent);
  FEvent->Name = name;
  // A choice without a selection stands for a stored value it has no entry for: it stays.
  if (Gender.HasSelection())
    FEvent->Gender = int32_t(Gender.SelectedCode());
  if (Type.HasSelection())
    FEvent->EventType = int32_t(Type.SelectedCode());
  if (Level.HasSelection())
    FEvent->MaxLevel = Level.SelectedObject<TPlayerLevel>();
  if (ParaClass.HasSelection())
    FEvent->ParaClass = ParaClass.SelectedObject<TParaClass>();
  FEvent->SetSeparateSeeding(SeparateSeeding.Checked);
  FEvent->MinAge = MinAge.Value();
  FEvent->MaxAge = MaxAge.Value();
  FEvent->MinWeight = MinWeight.Value();
  FEvent->MaxWeight = MaxWeight.Value();
  WriteDates();
  if (OrganizationProfile().UseMaxOnlineEntries) {
    FEvent->MaxOnlineEntries = MaxEntries.Value();
    FEvent->MaxReserveEntries = ReserveList.Checked ? 9999 : 0;
  }
  Grading.Write(FEvent);
  FEvent->Save();

  const QString properties = FEvent->PropertiesLog();
  if (properties != FCheckSum) {
    TTournamentLog& log = FTournament.TournamentLog();
    log.AddEvent(QStringLiteral("EDIT"), *FEvent);
    log.Add(QStringLiteral("Prev Properties:") + FCheckSum);
    SaveTournamentLog(FTournament, lcEvent, laEditEvent, 0);
  }
  if (AvailabilityChanged)
    SaveAvailability();
  return TApplyResult::Success();
}

void TEventPropertiesForm::WriteDates() {
  FEvent->StartDate = UseStartDate.Checked ? DateOf(StartDate.Date) : 0;
  FEvent->EndDate = UseEndDate.Checked ? DateOf(EndDate.Date) : 0;
  if (FTournament.Organization() != 17)
    return;
  FEvent->StartDate = DateOf(StartDate.Date);
  FEvent->EndDate = DateOf(EndDate.Date);
  FEvent->EntryStartDate = DayWithTime(EntryStartDate, EntryStartTime);
  FEvent->EntryEndDate = DayWithTime(EntryEndDate, EntryEndTime);
  FEvent->WithdrawalDate = DayWithTime(WithdrawalDate, WithdrawalTime);
  FEvent->LTAEntryRestrictions = int32_t(EntryRestrictions.SelectedCode(0));
}

void TEventPropertiesForm::SetZoom(int32_t minutes) {
  ZoomMinutes = minutes == 15 || minutes == 30 ? minutes : 60;
  Grid.SetZoomFactor(60 / ZoomMinutes);
}

void TEventPropertiesForm::SaveAvailability() {
  SaveAvailabilityEdits(FTournament, Grid.EditList(), FEvent->Availability(), aoEvent, FEvent->ID());
  AvailabilityChanged = false;
}
