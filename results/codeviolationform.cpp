#include "results/codeviolationform.h"

#include "controls/listpictures.h"
#include "foundation/clock.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/officiating.h"

#include <algorithm>

namespace {

// The offence codes the dialog offers and their texts; organizations and editions change a few.
struct TDialogCode {
  int32_t Code;
  TStringEntry Text;
};

namespace codetexts {
inline constexpr TStringEntry DelayOfGame{0, "Delay of Game"};
inline constexpr TStringEntry UnsportsmanlikeGeneral{0, "Unsportsmanlike conduct/General Misconduct"};
inline constexpr TStringEntry NoShowLower{0, "No show"};
inline constexpr TStringEntry NoShowUpper{0, "No Show"};
inline constexpr TStringEntry FailureMatchTournament{0, "Failure to complete a match/tournament"};
}  // namespace codetexts

constexpr TDialogCode DialogCodes[] = {
    {1, {0, "Unreasonable delay"}},
    {2, {0, "Audible obscenity"}},
    {3, {0, "Visible obscenity"}},
    {4, {0, "Ball abuse"}},
    {5, {0, "Racket abuse"}},
    {6, {0, "Verbal abuse"}},
    {7, {0, "Physical abuse"}},
    {8, {0, "Coaching & coaches"}},
    {9, {0, "Best efforts"}},
    {10, {0, "Unsportsmanlike conduct"}},
    {21, {0, "Dress and Equipment"}},
    {22, {0, "Late Withdrawal"}},
    {23, {0, "Concurrency"}},
    {24, {0, "Punctuality"}},
    {25, {0, "No show"}},
    {26, {0, "Conduct Unbecoming"}},
    {27, {0, "Abuse of racquets or equipment"}},
    {28, {0, "Leaving the Court"}},
    {29, {0, "Failure to complete a match"}},
    {30, {0, "Spectator Interference & Conduct Unbecoming"}},
    {31, {0, "Time Violation"}},
    {32, {0, "Ceremonies"}},
    {33, {0, "Media Conference"}},
    {34, {0, "Punctuality 10 min"}},
    {35, {0, "Punctuality 15 min"}},
    {39, {0, "Playing another event"}},
    {40, {0, "Other"}},
    {41, {0, "Partisan crowd"}},
    {42, {0, "Default"}},
    {43, {0, "Leaving the Tournament"}},
    {44, {0, "Not paid"}},
    {46, {0, "Blatant line calling"}},
    {47, {0, "Social media abuse"}},
    {48, {0, "Spectator Misconduct"}},
    {49, {0, "Late Withdrawal (Before the draw)"}},
    {50, {0, "Late Withdrawal (After the draw)"}},
    {51, {0, "Incorrect line call"}},
};

// Codes stored without a step: the step of the violation stays as it was.
bool CodeKeepsStep(int32_t code) {
  return code == 34 || (code >= 36 && code <= 40);
}

}  // namespace

TCodeViolationForm::TCodeViolationForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                       ICodeViolationPrint* print)
    : FTournament(tournament), FUI(ui), FClock(clock), FPrint(print) {
  Description.MaxLength = 1000;
  AddProfileRows();
  PrintButton.Visible = IsFederationEdition();
  PrintButton.Enabled = FPrint != nullptr;
  Fine.Visible = Edition() == edRERUD;
  Official.AddObject(LoadStr(str::formkit::None), nullptr);
  for (TOfficial* official : FTournament.Officials())
    Official.AddObject(official->LFName(), official, listpictures::Official);
  Official.SortByText();
}

void TCodeViolationForm::AddSteps(std::initializer_list<int32_t> steps) {
  for (int32_t step : steps)
    Step.Add(StepText(step), step);
}

void TCodeViolationForm::AddCodes(std::initializer_list<int32_t> codes) {
  for (int32_t code : codes)
    Code.Add(CodeText(code), code);
}

// Each row that applies appends to both lists: the organization's, then the federation's.
void TCodeViolationForm::AddProfileRows() {
  const int32_t organization = FTournament.Organization();
  switch (organization) {
    case 17:
      AddSteps({1, 2, 3, 4, 8, 9, 13});
      AddCodes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 41, 29});
      break;
    case 31:
      AddSteps({5, 6, 3, 7, 9, 10});
      AddCodes({1, 2, 3, 4, 27, 6, 7, 8, 9, 10, 21, 49, 50, 23, 24, 25, 28, 29, 48});
      break;
    case 47:
      AddSteps({5, 6, 7, 9, 10});
      AddCodes({1, 2, 3, 4, 27, 6, 7, 8, 9, 10, 21, 22, 23, 24, 25, 28, 29, 30, 26, 46, 47});
      break;
    case 72:
      AddSteps({12, 1, 2, 3, 4, 9, 10, 8});
      AddCodes({35, 4, 5, 2, 3, 6, 7, 8, 10, 43, 21, 9, 28, 29, 32, 33, 1, 51, 22});
      break;
    case 69:
      AddSteps({1, 2, 3, 4, 9, 8});
      AddCodes({24, 21, 28, 9, 29, 32, 31, 1, 4, 27, 6, 7, 2, 3, 8, 10, 41});
      break;
    case 21:
    case 26:
    case 84:
      AddSteps({0, 1, 2, 3, 4, 9, 8});
      AddCodes({35, 4, 5, 2, 3, 6, 7, 8, 10, 21, 9, 28, 29, 44, 40, 25, 22, 50});
      break;
    case 98:
      AddSteps({0, 1, 2, 3, 4, 9, 8, 10});
      AddCodes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 23, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 34, 35, 46, 47});
      break;
    default:
      break;
  }
  FollowUp.Visible = organization != 17 && organization != 69;
  if (!IsFederationEdition())
    return;
  const int edition = Edition();
  const bool five = IsOneOf(edition, {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA});
  AddSteps({0, 1, 2, 3, 4, 9, 11, 8});
  if (edition == edRERUD)
    AddCodes({34});
  AddCodes({35, 4, 5, 2, 3, 6, 7, 8, 10});
  if (IsOneOf(edition, {edDEZURA, edMVJX, edRUREDI}))
    AddCodes({43});
  if (five)
    AddCodes({21});
  AddCodes({9, 28});
  if (five)
    AddCodes({29, 32, 33});
  if (edition == edRERUD)
    AddCodes({39});
  AddCodes({1, 42});
}

QString TCodeViolationForm::StepText(int32_t step) const {
  const int32_t organization = FTournament.Organization();
  if (step == 0)
    return LoadStr(str::formkit::None);
  if (step == 3 && organization == 31)
    return LoadStr(str::codeviolation::GamePenalty);
  if (step == 9 && organization == 17)
    return LoadStr(str::codeviolation::ImmediateDefaultExcl);
  return PenaltyStepToText(step);
}

QString TCodeViolationForm::CodeText(int32_t code) const {
  const int32_t organization = FTournament.Organization();
  if (code == 1 && (organization == 31 || IsFederationEdition()))
    return LoadStr(codetexts::DelayOfGame);
  if (code == 10 && organization == 31)
    return LoadStr(codetexts::UnsportsmanlikeGeneral);
  if (code == 25)
    return LoadStr(organization == 31 || organization == 47 ? codetexts::NoShowLower : codetexts::NoShowUpper);
  if (code == 29 && IsOneOf(organization, {31, 47, 72}))
    return LoadStr(codetexts::FailureMatchTournament);
  for (const TDialogCode& row : DialogCodes)
    if (row.Code == code)
      return LoadStr(row.Text);
  return QString();
}

void TCodeViolationForm::SetCodeViolation(TCodeViolation* violation) {
  FViolation = violation;
  Step.SelectCode(violation->Step);
  SetScore.Text = violation->SetScore;
  GameScore.Text = violation->GameScore;
  PointsScore.Text = violation->PointsScore;
  Player.Clear();
  auto addPlayer = [this](TPlayer* player) {
    if (player)
      Player.AddObject(player->LFName(), player, listpictures::Man);
  };
  if (TMatch* match = violation->Match()) {
    for (TPlayer* player : {match->Player1(), match->Player2(), match->Player3(), match->Player4()})
      addPlayer(player);
  } else if (TSubMatch* rubber = violation->SubMatch()) {
    for (TPlayer* player :
         {rubber->Team1Player1(), rubber->Team1Player2(), rubber->Team2Player1(), rubber->Team2Player2()})
      addPlayer(player);
  } else {
    addPlayer(violation->Player());
  }
  Code.SelectCode(violation->Code);
  Description.Text = violation->Description;
  Player.SelectObject(violation->Player());
  if (!Player.HasSelection() && Player.Count() == 1)
    Player.ItemIndex = 0;
  Date.Date = violation->Date;
  Official.SelectObject(violation->Official);
  Fine.SetAmount(violation->Fine, 2);
  FLoadedFine = Fine.Text;
  FollowUp.Checked = violation->FollowUp;
}

TApplyResult TCodeViolationForm::Apply() {
  using namespace str::codeviolation;
  if (!FViolation)
    return TApplyResult::Failure(QString());
  const TMessageKind info = TMessageKind::Information;
  if (!Player.HasSelection())
    return TApplyResult::Failure(LoadStr(SelectPlayer), &Player, -1, info);
  if (FTournament.Organization() == 31 && !Official.SelectedObject<TOfficial>())
    return TApplyResult::Failure(LoadStr(SelectOfficial), &Official, -1, info);
  if (!Code.HasSelection())
    return TApplyResult::Failure(LoadStr(SelectCode), &Code, -1, info);
  const Currency fine = Fine.Amount().value_or(Currency());
  if (Edition() == edRERUD && fine == Currency() && !FUI.AskYesNo(TMessageKind::Information, LoadStr(NoFine)))
    return TApplyResult::Failure(QString());
  const int32_t code = int32_t(Code.SelectedCode());
  if (!CodeKeepsStep(code) && !Step.HasSelection())
    return TApplyResult::Failure(LoadStr(SelectStep), &Step, -1, info);

  if (!CodeKeepsStep(code))
    FViolation->Step = int32_t(Step.SelectedCode());
  FViolation->SetScore = SetScore.Text;
  FViolation->GameScore = GameScore.Text;
  FViolation->PointsScore = PointsScore.Text;
  FViolation->SetPlayer(Player.SelectedObject<TPlayer>());
  FViolation->Code = code;
  FViolation->Description = Description.Text;
  FViolation->Official = Official.SelectedObject<TOfficial>();
  FViolation->Date = DateOf(Date.Date);
  // The box shows two decimals: a fine nobody typed in keeps all four of the stored one.
  if (Fine.Text != FLoadedFine)
    FViolation->Fine = fine;
  FViolation->FollowUp = FollowUp.Checked;
  FViolation->Save();
  FLoadedFine = Fine.Text;
  return TApplyResult::Success();
}

TApplyResult TCodeViolationForm::Print(const std::function<void(const TApplyResult&)>& tell) {
  const TApplyResult applied = Apply();
  if (!applied && tell)
    tell(applied);
  // A refusal wrote nothing: the record shows the violation as it was stored before.
  if (FPrint && FViolation)
    FPrint->PreviewCodeViolation(FViolation);
  return applied;
}

void TCodeViolationForm::Now() {
  Date.Date = FClock.Today();
}
