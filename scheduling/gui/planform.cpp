#include "scheduling/gui/planform.h"

#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/displayformat.h"
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "scheduling/planinfo.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

#include <algorithm>

namespace {
// The period choice: every code of the per-event limit but "Per 3 days".
constexpr int32_t kOfferedPeriods[] = {0, 1, 101, 102, 103, 104};
}  // namespace

TPlanForm::TPlanForm(TTournament& tournament, TSettings& settings, TConfiguration& configuration,
                     IUserInterface& ui, const IClock& clock)
    : FTournament(tournament), FSettings(settings), FConfiguration(configuration), FUI(ui), FClock(clock) {
  namespace t = str::planform;
  Grid.PlanEngine().Clock = &clock;
  Grid.OnChange = [this](TCustomKorvelGrid*) { GridChanged(); };
  AssignCourt.Caption = FillPlaceholders(LoadStr(t::AutoAssignCourt), {Program().CourtTerm});
  AssignCourt.Checked = FSettings.GetSettingBool(setting::PlanningAssignCourt.Text(), false);
  ForcePlanning.Caption = LoadStr(t::ForcePlanning);
  SinglesBeforeDoubles.Caption = LoadStr(t::SinglesBeforeDoubles);
  for (const int32_t period : kOfferedPeriods)
    EventMaxMatchPeriod.Add(PlanPeriodToText(period), period);
  // None, then the six highlights.
  for (int32_t kind = 0; kind <= 6; ++kind)
    Highlight.Add(QString(), kind);
}

TPlanForm::~TPlanForm() = default;

QString TPlanForm::Caption() const {
  if (!FMatch)
    return QString();
  return FillPlaceholders(LoadStr(str::planform::Caption),
                          {FMatch->Draw() ? FMatch->Draw()->DrawName() : QString(), FMatch->RoundName});
}

void TPlanForm::SetMatch(TMatch* match) {
  FMatch = match;
  TPlanEngine& engine = Grid.PlanEngine();
  FPreparing = true;
  Grid.BeginUpdate();
  engine.InitPlanning = true;
  Grid.SetTournament(&FTournament);
  engine.UseSwapMatches = FTournament.CheckSwapMatches;
  engine.SetMatch(match);
  LoadLimits();
  Highlight.SelectCode(match->Highlight);
  NoteTimeStamp.Text = match->NoteTimeStamp != 0 ? FormatDateTimeDisplay(match->NoteTimeStamp) : QString();
  MatchNote.Text = match->Note;

  // The filters start from the match's court or location, else from the draw's.
  FillLocationFilter();
  TDraw* draw = match->Draw();
  TLocation* location = nullptr;
  TCourt* court = nullptr;
  if (match->Court()) {
    location = match->Court()->Location();
    if (draw && draw->Court() == match->Court())
      court = match->Court();
  } else if (match->Location()) {
    location = match->Location();
  } else if (draw) {
    location = draw->Location();
    court = draw->Court();
  }
  LocationFilter.ItemIndex = std::max(0, LocationFilter.IndexOfObject(location));
  LocationFilterChanged();
  if (court && CourtFilter.SelectObject(court))
    CourtFilterChanged();
  if (!Court.SelectObject(match->Court()))
    Court.ItemIndex = 0;

  engine.BackupPlanning();
  engine.InitPlanning = false;
  Grid.GotoFirstAvailableTime();
  Grid.GotoExistingTime();
  FPreparing = false;
  Grid.EndUpdate();
}

void TPlanForm::LoadLimits() {
  int32_t perDay = Program().DefaultMaxMatchesPerDay;
  int32_t perEvent = Program().DefaultMaxMatchesPerEventPerDay;
  int32_t singles = Program().DefaultMaxSinglesPerDay;
  int32_t period = 0;
  if (FTournament.RememberMaxMatches) {
    perDay = FTournament.MaxMatchesPerDay;
    perEvent = FTournament.MaxMatchesPerEventPerDay;
    singles = FTournament.MaxSinglesPerDay;
    period = FTournament.EventMaxMatchesPeriod;
  }
  const int32_t rest = FSettings.GetSettingInteger(setting::RoundPlanningRestTime.Text(), 150);
  // The controls show what their ranges allow; the engine gets the values themselves, so a
  // sport without a limit keeps none.
  MaxMatches.SetValue(perDay);
  MaxMatchesPerEvent.SetValue(perEvent);
  MaxSingles.SetValue(singles);
  RestTime.SetValue(rest);
  EventMaxMatchPeriod.SelectCode(period);
  SinglesBeforeDoubles.Checked = FConfiguration.SinglesBeforeDoubles;
  Grid.SetMaxMatchesPerDay(perDay);
  Grid.SetMaxMatchesPerEvent(perEvent);
  Grid.SetEventMaxMatchesPeriod(period);
  Grid.SetMaxSinglesPerDay(singles);
  Grid.SetRestTime(rest);
  Grid.SetSinglesBeforeDoubles(SinglesBeforeDoubles.Checked);
}

// ---- filters and courts --------------------------------------------------------------------

void TPlanForm::FillLocationFilter() {
  namespace t = str::planform;
  LocationFilter.Clear();
  LocationFilter.AddObject(LoadStr(t::All), nullptr);
  const TLocation* drawLocation = FMatch && FMatch->Draw() ? FMatch->Draw()->Location() : nullptr;
  for (TLocation* location : FTournament.Locations()) {
    const QString courts = FillPlaceholders(
        LoadStr(t::LocationCourts), {QString::number(location->Courts().Count()), Program().CourtsTermLower});
    LocationFilter.AddObject(
        location->Name + QLatin1Char(' ') + courts, location,
        int32_t(location == drawLocation ? TPlanPicture::DrawLocation : TPlanPicture::Location));
  }
  LocationFilter.ItemIndex = 0;
}

void TPlanForm::FillCourtFilter() {
  CourtFilter.Clear();
  TLocation* location = FilterLocation();
  if (location) {
    for (TCourt* court : location->Courts())
      CourtFilter.AddObject(court->Name, court, int32_t(TPlanPicture::Court));
  } else {
    for (TCourt* court : FTournament.Courts()) {
      QString text = court->Name;
      if (court->Location())
        text += QStringLiteral(" - ") + court->Location()->Name;
      CourtFilter.AddObject(text, court, int32_t(TPlanPicture::Court));
    }
  }
  CourtFilter.SortByText();
  CourtFilter.Items.insert(CourtFilter.Items.begin(), TChoiceItem{LoadStr(str::planform::AllCourts)});
  CourtFilter.ItemIndex = 0;
}

void TPlanForm::FillCourtChoice() {
  Court.Clear();
  Court.AddObject(LoadStr(str::planform::None), nullptr);
  std::vector<TCourt*> courts;
  if (TCourt* only = FilterCourt())
    courts.push_back(only);
  else if (TLocation* location = FilterLocation())
    courts.assign(location->Courts().begin(), location->Courts().end());
  else
    courts.assign(FTournament.Courts().begin(), FTournament.Courts().end());
  for (TCourt* court : courts)
    Court.AddObject(court->FullName(), court, int32_t(TPlanPicture::Court));
  Court.ItemIndex = 0;
  UpdateCourtChoice();
}

void TPlanForm::UpdateCourtChoice() {
  const TDateTime when = SelectedTime();
  const TPlanEngine& engine = Grid.PlanEngine();
  CourtBusy.assign(size_t(Court.Count()), false);
  int32_t choice = 0;
  for (int32_t i = 1; i < Court.Count(); ++i) {
    const TCourt* court = static_cast<const TCourt*>(Court.Items[size_t(i)].Object);
    const bool available = court->Available(when);
    const bool busy = court->Busy(when);
    TChoiceItem& item = Court.Items[size_t(i)];
    item.Text = court->FullName();
    if (!available)
      item.Text += QStringLiteral(" - ") + LoadStr(str::planform::NotAvailable);
    item.Icon = int32_t(busy ? TPlanPicture::CourtBusy : TPlanPicture::Court);
    CourtBusy[size_t(i)] = busy;
    if (AssignCourt.Checked && choice == 0 && available && !busy)
      choice = i;
  }
  // The match's own court while its own time is chosen; the match's schedule is the one the
  // engine keeps, as it is cleared on the match while it is planned.
  if (engine.orgPlayTime != 0 && when == engine.orgPlayTime && engine.orgCourt) {
    const int32_t own = Court.IndexOfObject(engine.orgCourt);
    if (own >= 0)
      choice = own;
  }
  Court.ItemIndex = choice;
}

void TPlanForm::ApplyPlanCourts() {
  TPlanEngine& engine = Grid.PlanEngine();
  engine.SetLocation(FilterLocation());
  engine.UpdatePlanCourts(FilterLocation(), FilterCourt(), nullptr);
  engine.SetCourtAvailability();
  if (OnGraphChanged)
    OnGraphChanged(true);
}

void TPlanForm::LocationFilterChanged() {
  FillCourtFilter();
  FillCourtChoice();
  ApplyPlanCourts();
  GridChanged();
}

void TPlanForm::CourtFilterChanged() {
  FillCourtChoice();
  ApplyPlanCourts();
  GridChanged();
}

// ---- limits ----------------------------------------------------------------------------------

void TPlanForm::RestTimeChanged() {
  Grid.SetRestTime(RestTime.Value());
  GridChanged();
}

void TPlanForm::MaxMatchesChanged() {
  Grid.SetMaxMatchesPerDay(MaxMatches.Value());
  GridChanged();
}

void TPlanForm::MaxMatchesPerEventChanged() {
  Grid.SetMaxMatchesPerEvent(MaxMatchesPerEvent.Value());
  GridChanged();
}

void TPlanForm::EventMaxMatchPeriodChanged() {
  Grid.SetEventMaxMatchesPeriod(int32_t(EventMaxMatchPeriod.SelectedCode()));
  GridChanged();
}

void TPlanForm::MaxSinglesChanged() {
  Grid.SetMaxSinglesPerDay(MaxSingles.Value());
  GridChanged();
}

void TPlanForm::ForcePlanningChanged() {
  Grid.SetForcePlanning(ForcePlanning.Checked);
  GridChanged();
}

void TPlanForm::SinglesBeforeDoublesChanged() {
  Grid.SetSinglesBeforeDoubles(SinglesBeforeDoubles.Checked);
  GridChanged();
}

void TPlanForm::AssignCourtChanged() {
  UpdateCourtChoice();
}

// ---- the selected cell -------------------------------------------------------------------------

TDateTime TPlanForm::SelectedTime() const {
  return Grid.PlanEngine().SelectedTime();
}

void TPlanForm::GridChanged() {
  if (FPreparing || !FMatch)
    return;
  TPlanEngine& engine = Grid.PlanEngine();
  engine.Selection = TPlanGrid::EngineCell(Grid.Col(), Grid.Row());
  if (OnGraphChanged)
    OnGraphChanged(false);
  FillInfo();
  FillSwapRows();
  UpdateCourtChoice();
  OkEnabled = Grid.PlanningValid();
}

void TPlanForm::InfoSelected(int32_t index) {
  SelectedInfo = index;
  const TPlayer* player =
      index >= 0 && index < int32_t(InfoRows.size()) ? InfoRows[size_t(index)].Player : nullptr;
  if (!player) {
    PlayerNote.Text.clear();
    Phones.Text.clear();
    NotePage = 0;
    return;
  }
  PlayerNote.Text = player->Memo;
  Phones.Text = FillPlaceholders(LoadStr(str::planform::Phones),
                                 {player->PhoneHome, player->PhoneOffice, player->Mobile});
  NotePage = 1;
}

// ---- OK, swap and close -------------------------------------------------------------------------

void TPlanForm::StoreLimits() {
  FConfiguration.RestTime = RestTime.Value();
  FConfiguration.SinglesBeforeDoubles = SinglesBeforeDoubles.Checked;
  if (!FTournament.RememberMaxMatches)
    return;
  const int32_t period = int32_t(EventMaxMatchPeriod.SelectedCode(Grid.EventMaxMatchesPeriod()));
  FTournament.MaxMatchesPerDay = MaxMatches.Value();
  FTournament.MaxMatchesPerEventPerDay = MaxMatchesPerEvent.Value();
  FTournament.EventMaxMatchesPeriod = period;
  FTournament.MaxSinglesPerDay = MaxSingles.Value();
  FSettings.SetSettingInteger(setting::MaxMatchesPerDay.Text(), MaxMatches.Value());
  FSettings.SetSettingInteger(setting::MaxMatchesPerEvent.Text(), MaxMatchesPerEvent.Value());
  FSettings.SetSettingInteger(setting::EventMaxMatchesPeriod.Text(), period);
  FSettings.SetSettingInteger(setting::MaxSinglesPerDay.Text(), MaxSingles.Value());
  FSettings.SetSettingInteger(setting::RoundPlanningRestTime.Text(), RestTime.Value());
}

bool TPlanForm::Ok() {
  if (!FMatch || !Grid.PlanningValid())
    return false;
  FSettings.SetSettingBool(setting::PlanningAssignCourt.Text(), AssignCourt.Checked);
  const TPlanEngine& engine = Grid.PlanEngine();
  if (engine.TournamentDay() && !engine.TournamentTime()) {
    const QString question =
        FillPlaceholders(LoadStr(str::planform::DayOnly), {engine.TournamentDay()->AsString()});
    if (!FUI.AskYesNo(TMessageKind::Warning, question))
      return false;
  }
  StoreLimits();
  TCourt* court = Court.SelectedObject<TCourt>();
  TLocation* location = court ? nullptr : FilterLocation();
  const TDateTime when = engine.SelectedTime();
  FMatch->Highlight = int32_t(Highlight.SelectedCode(0));
  FMatch->Note = MatchNote.Text;
  if (MatchMemoChanged)
    FMatch->NoteTimeStamp = FClock.Now();
  FMatch->SetPlayTime(when);
  FMatch->SetCourt(court);
  if (!court)
    FMatch->SetLocation(location);
  FMatch->Status = 0;
  FMatch->CalculateMatchOrder();
  FMatch->Save();
  if (TMatch* reverse = FMatch->ReverseMatch()) {
    reverse->SetPlayTime(when);
    reverse->SetCourt(court);
    reverse->SetLocation(FMatch->Location());
    reverse->Save();
  }
  Accepted = true;
  return true;
}

bool TPlanForm::Swap() {
  if (SelectedSwap < 0 || SelectedSwap >= int32_t(SwapRows.size())) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::planform::SelectSwap));
    return false;
  }
  Grid.PlanEngine().RestorePlanning();
  if (!ShowSwapMatch || !ShowSwapMatch(FMatch, SwapRows[size_t(SelectedSwap)].Candidate))
    return false;
  Accepted = true;
  return true;
}

void TPlanForm::Closed(bool accepted) {
  if (!accepted && !Accepted && FMatch)
    Grid.PlanEngine().RestorePlanning();
}

// ---- the swap dialog -----------------------------------------------------------------------------

namespace {
QString MatchTitle(const TMatch* match) {
  return (match->Draw() ? match->Draw()->DrawName() : QString()) + QStringLiteral(" - ") + match->RoundName;
}

// The match and its reverse twin at the time, without court and location.
void MoveWithTwin(TMatch* match, TDateTime when) {
  for (TMatch* m : {match, match->ReverseMatch()}) {
    if (!m)
      continue;
    m->SetPlayTime(when);
    m->SetCourt(nullptr);
    m->SetLocation(nullptr);
    if (m == match)
      m->CalculateMatchOrder();
    m->Save();
  }
}
}  // namespace

void TSwapMatchForm::SetSwapMatches(TMatch* match, TSwapMatch* candidate) {
  FMatch = match;
  FCandidate = candidate;
  const TMatch* other = candidate->Match;
  FromTitle = MatchTitle(match);
  FromTeam1 = match->Team1(false, false, true);
  FromTeam2 = match->Team2(false, false, true);
  FromTime = match->PlayTimeAsString();
  ToTime = other->PlayTimeAsString();
  ShiftTitle = MatchTitle(other);
  ShiftTeam1 = other->Team1(false, false, true);
  ShiftTeam2 = other->Team2(false, false, true);
  ShiftTime = FormatDateTimeDisplay(candidate->PlayTime);
}

void TSwapMatchForm::Apply() {
  TMatch* other = FCandidate->Match;
  const TDateTime otherTime = other->PlayTime();
  MoveWithTwin(FMatch, otherTime);
  MoveWithTwin(other, FCandidate->PlayTime);
}
