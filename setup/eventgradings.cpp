#include "setup/eventgradings.h"

#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"

namespace {
// The last item carrying the code: "<None>" comes first with ID 0, so an organization whose
// own item also has ID 0 ("Normal", "<Automatic>") reopens with that item.
void SelectLastCode(TChoiceField& choice, int64_t code) {
  choice.ItemIndex = -1;
  for (int32_t i = 0; i < choice.Count(); ++i)
    if (choice.Items[size_t(i)].Code == code)
      choice.ItemIndex = i;
}

// A points field as a whole number; any other text counts as 0.
double WholePoints(const TTextField& field) {
  bool ok = false;
  const int32_t points = field.Text.trimmed().toInt(&ok);
  return ok ? points : 0;
}
}  // namespace

TEventGradingPage::TEventGradingPage(TTournament& tournament) : FTournament(tournament) {
  using namespace str::eventgradings;
  Page.Caption = LoadStr(str::eventgradings::Grading);
  Page.Visible = false;
  for (TChoiceField* choice : {&this->Grading, &SubGrading, &SubGrading2}) {
    choice->Caption = LoadStr(GradingCaption);
    choice->Visible = false;
    choice->Enabled = false;
  }
  Points1.Caption = LoadStr(str::eventgradings::Points1);
  Points2.Caption = LoadStr(str::eventgradings::Points2);
  Points1.Visible = false;
  Points2.Visible = false;
}

bool TEventGradingPage::ClubChampionships() const {
  for (const TTournamentInformation* information : FTournament.TournamentInformations())
    if (information->TournamentInformationType == 5 && information->Category == 6)
      return true;
  return false;
}

void TEventGradingPage::InitGradings() {
  const int32_t organization = FTournament.Organization();
  EventGradings.Clear();
  EventSubGradings.Clear();
  EventSubGrading2s.Clear();
  if (organization == 1) {
    Page.Visible = true;
    Grading.Visible = true;
    Grading.Enabled = true;
  }
  const QString none = LoadStr(str::formkit::None);
  EventGradings.AddGrading(0, none);
  EventSubGradings.AddSubGrading(0, 0, none);
  EventSubGrading2s.AddSubGrading2(0, 0, 0, none);
  BuildOrganizationTable(organization);
  LoadGradingLists();
}

void TEventGradingPage::LoadGradingLists() {
  Grading.Clear();
  for (const auto& item : EventGradings)
    Grading.Add(item->Name, item->ID);
  SubGrading.Clear();
  for (const auto& item : EventSubGradings)
    SubGrading.Add(item->Name, item->ID);
  SubGrading2.Clear();
  for (const auto& item : EventSubGrading2s)
    SubGrading2.Add(item->Name, item->ID);
}

void TEventGradingPage::GradingSelected() {
  if (!Grading.HasSelection())
    return;
  const int64_t grading = Grading.SelectedCode();
  SubGrading.Clear();
  for (const auto& item : EventSubGradings)
    if (item->GradingID == 0 || item->GradingID == grading)
      SubGrading.Add(item->Name, item->ID);
}

void TEventGradingPage::SubGradingSelected() {
  if (!SubGrading.HasSelection())
    return;
  const int64_t subGrading = SubGrading.SelectedCode();
  SubGrading2.Clear();
  for (const auto& item : EventSubGrading2s)
    if (item->SubGradingID == 0 || item->SubGradingID == subGrading)
      SubGrading2.Add(item->Name, item->ID);
}

void TEventGradingPage::Load(const TEvent* event) {
  const int32_t edition = Edition();
  const bool grades = edition != edRERUD && edition != edDEZURA && edition != edMVJX && edition != edRUREDI &&
                      edition != edRURODE;
  if (grades) {
    SelectLastCode(Grading, event->Grading);
    GradingSelected();
    SelectLastCode(SubGrading, event->SubGrading);
    SubGradingSelected();
    SelectLastCode(SubGrading2, event->SubGrading2);
  }
  if (FTournament.Organization() == 72) {
    Points1.Text = QString::number(Round(event->Points1));
    Points2.Text = QString::number(Round(event->Points2));
  }
}

std::optional<TApplyResult> TEventGradingPage::Check() const {
  const QString message = LoadStr(str::eventgradings::SetGrading);
  if (FTournament.Organization() == 72 && Grading.ItemIndex <= 0)
    return TApplyResult::Failure(message, &Grading, PageIndex);
  if (Grading.Visible && SubGrading.Visible && SubGrading.ItemIndex > 0 && Grading.ItemIndex == 0)
    return TApplyResult::Failure(message, &Grading, PageIndex);
  return std::nullopt;
}

void TEventGradingPage::Write(TEvent* event) const {
  if (!IsFederationEdition()) {
    if (Grading.HasSelection())
      event->Grading = int32_t(Grading.SelectedCode());
    if (SubGrading.HasSelection())
      event->SubGrading = int32_t(SubGrading.SelectedCode());
    if (SubGrading2.HasSelection())
      event->SubGrading2 = int32_t(SubGrading2.SelectedCode());
  }
  if (FTournament.Organization() == 72) {
    event->Points1 = WholePoints(Points1);
    event->Points2 = WholePoints(Points2);
  }
}

void TEventGradingPage::ToggleLocked() {
  switch (FTournament.Organization()) {
    case 17:
      Grading.Enabled = !Grading.Enabled;
      break;
    case 31:
      Grading.Enabled = !Grading.Enabled;
      SubGrading.Enabled = !SubGrading.Enabled;
      break;
    default:
      break;
  }
}
