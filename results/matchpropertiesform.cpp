// The match dialog's form: its controls by sport, edition and organization, loading a match,
// the status list, the winner radios and keys. Applying is in matchpropertiesform_apply.cpp,
// the player pages in matchpropertiesform_players.cpp.
#include "results/matchpropertiesform.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "foundation/phonenumbers.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t ChairUmpireFunction = 10;

bool RoundRobinDrawType(int32_t drawType) {
  return drawType == 2 || drawType == 4 || drawType == 8 || drawType == 9;
}

void AddStatus(std::vector<TChoiceItem>& list, int32_t code) {
  list.push_back({code == 0 ? QString() : ScoreStatusToText(code), code, nullptr, -1});
}

void ResetStatuses(std::vector<TChoiceItem>& list) {
  list.clear();
  AddStatus(list, scoreNormal);
  AddStatus(list, scoreWalkover);
  AddStatus(list, scoreRetired);
}

}  // namespace

int32_t TMatchPropertiesForm::SwapSides(int32_t winner) {
  return winner == 1 ? 2 : winner == 2 ? 1 : winner;
}

std::vector<TChoiceItem> ScoreStatusChoices(int32_t edition, int32_t organization, int32_t sport) {
  std::vector<TChoiceItem> list;
  AddStatus(list, scoreNormal);
  AddStatus(list, scoreWalkover);
  if (organization == 1 || organization == 104)
    AddStatus(list, scoreWalkoverUnacceptable);
  if (organization == 52 || organization == 36)
    AddStatus(list, scoreWalkoverMedical);
  AddStatus(list, scoreRetired);
  AddStatus(list, scoreDisqualified);
  if (sport == sportTennis || sport == sportSquash || sport == sportPadel)
    AddStatus(list, scoreNotPlayed);
  if (sport == sportBadminton || sport == sportTableTennis) {
    AddStatus(list, scoreNoMatch);
    AddStatus(list, scorePromoted);
  }
  if (organization == 72)
    AddStatus(list, scoreDefault);
  if (edition == edRERUD) {
    ResetStatuses(list);
    for (int32_t code : {scoreDefaultMisconduct, scoreDefaultOther, scoreAbandoned, scoreNotPlayed})
      AddStatus(list, code);
  }
  if (edition == edDEZURA || edition == edRUREDI || edition == edZIVOVA || edition == edRURODE ||
      edition == edMVJX) {
    ResetStatuses(list);
    for (int32_t code : {scoreDefault, scoreAbandoned, scoreNotPlayed})
      AddStatus(list, code);
  }
  if (organization == 31) {
    ResetStatuses(list);
    for (int32_t code : {scoreWithdrawal, scoreDefault, scoreAbandoned, scoreNotPlayed, scoreNoShow})
      AddStatus(list, code);
  }
  if (sport == sportJudo) {
    list.clear();
    for (int32_t code : {scoreNormal, scoreWalkover, scoreResY, scoreResN, scoreDisY, scoreDisN})
      AddStatus(list, code);
  }
  return list;
}

// ---- creating the dialog ---------------------------------------------------------------------

TMatchPropertiesForm::TMatchPropertiesForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                           TMatchDialogServices services, bool autoCompleteScore)
    : FTournament(tournament), FUI(ui), FClock(clock), FServices(std::move(services)) {
  const int32_t sport = tournament.Sport();
  const bool federation = IsFederationEdition();
  PageVisible.fill(true);
  ActivePage = mpScore;

  ScoreSheetButton.Visible = sport == sportBadminton;
  ScoreSheetButton.Enabled = FServices.ScoreSheet != nullptr;
  ScoreBox.AutoComplete = autoCompleteScore;
  const bool tennisLike = sport == sportTennis || sport == sportPadel;
  ScoreBox.TieBreak = tennisLike;
  ScoreBoxHeight = tennisLike ? 85 : 65;

  Umpire.Caption = LoadStr(str::matchdialog::Umpire) + QLatin1Char(':');
  ServiceJudge.Caption = LoadStr(str::matchdialog::ServiceJudge) + QLatin1Char(':');
  Shuttles.Visible = false;
  ServiceJudge.Visible = false;
  switch (sport) {
    case sportBadminton:
      Shuttles.Visible = true;
      ServiceJudge.Visible = true;
      break;
    case sportTableTennis:
      ServiceJudge.Visible = true;
      ServiceJudge.Caption = LoadStr(str::matchdialog::AssistantUmpire) + QLatin1Char(':');
      break;
    case sportSquash:
      ServiceJudge.Visible = true;
      Umpire.Caption = LoadStr(str::matchdialog::Referee) + QLatin1Char(':');
      ServiceJudge.Caption = LoadStr(str::matchdialog::Marker) + QLatin1Char(':');
      break;
    case sportJudo:
      Umpire.Visible = false;
      ServiceJudge.Visible = false;
      break;
    default:
      break;
  }

  PageVisible[mpCodeViolations] = federation || OrganizationProfile().UseCodeViolations;
  PageVisible[mpResultOverride] = Edition() == edRERUD;
  CourtCaption.Text = Program().CourtTerm + QLatin1Char(':');

  AddViolationButton.Caption = LoadStr(federation ? str::matchdialog::AddCodeV : str::matchdialog::Add);
  AddEntryOffenceButton.Visible = federation;
  if (federation) {
    FederationLayout = true;
    for (int32_t page : {mpCheckIn, mpWarned, mpPayments, mpMessages})
      PageVisible[size_t(page)] = false;
    Duration.Visible = false;
    MatchNrLabel.Visible = false;
  }
  ScoringFormat.Visible = true;
  if (sport == sportBadminton)
    Umpire.Visible = true;

  AddViolationButton.Enabled = FServices.CodeViolations != nullptr;
  AddEntryOffenceButton.Enabled = FServices.EntryOffences != nullptr;
  MailAll.Enabled = FServices.Messenger != nullptr;
  BuildStatusList();

  Highlight.Add(QString(), 0);
  for (int32_t colour = 1; colour <= 6; ++colour)
    Highlight.Add(QString(), colour, HighlightIconBase + colour);
  ResultOverride.Add(LoadStr(str::formkit::None), 0);
  ResultOverride.Add(LoadStr(str::matchdialog::TechnicalIssue), 1);
  ResultOverride.Add(LoadStr(str::matchdialog::ChairUmpireMistake), 2);

  for (TMatchPlayerRow& row : Rows) {
    row.Present.Enabled = false;
    row.FirstCheckIn.Visible = false;
    row.Warned.Enabled = false;
    for (TFormField& dial : row.Dial)
      dial.Visible = false;
    row.Email.Enabled = row.Sms.Enabled = false;
    row.Discount.Enabled = row.Receipt.Enabled = row.Pay.Enabled = false;
    row.Fee.Visible = row.Due.Visible = false;
  }
}

void TMatchPropertiesForm::BuildStatusList() {
  ScoreStatus.Clear();
  ScoreStatus.Items = ScoreStatusChoices(Edition(), FTournament.Organization(), FTournament.Sport());
}

int32_t TMatchPropertiesForm::SelectedScoreStatus() const {
  return int32_t(ScoreStatus.SelectedCode(0));
}

bool TMatchPropertiesForm::Reversed() const {
  return FMatch && FMatch->ReverseHomeAway;
}

int32_t TMatchPropertiesForm::MatchPlayerOfRow(int32_t row) const {
  static constexpr int32_t reversed[] = {3, 4, 1, 2};
  return Reversed() ? reversed[row - 1] : row;
}

// ---- loading ------------------------------------------------------------------------------------

void TMatchPropertiesForm::LoadScoringFormats() {
  ScoringFormat.Clear();
  QString first = QLatin1Char('<') + LoadStr(str::matchdialog::DefaultFormat) + QLatin1Char('>');
  const TStage* stage = FMatch->Draw() ? FMatch->Draw()->Stage() : nullptr;
  TScoringFormat* fallback = stage && stage->ScoringFormat() ? stage->ScoringFormat()
                                                             : FTournament.ScoringFormats().DefaultScoring();
  if (fallback)
    first += QLatin1Char(' ') + fallback->Name;
  ScoringFormat.AddObject(first, nullptr);
  for (TScoringFormat* format : FTournament.ScoringFormats())
    ScoringFormat.AddObject(format->Name, format);
  if (!FMatch->ScoringFormat() || !ScoringFormat.SelectObject(FMatch->ScoringFormat()))
    ScoringFormat.ItemIndex = 0;
}

void TMatchPropertiesForm::LoadSide(int32_t firstRow, TEntry* entry, bool sideOne) {
  QString& name1 = sideOne ? ScoreBox.T1P1Name : ScoreBox.T2P1Name;
  QString& name2 = sideOne ? ScoreBox.T1P2Name : ScoreBox.T2P2Name;
  int32_t& flag1 = sideOne ? ScoreBox.T1P1Flag : ScoreBox.T2P1Flag;
  int32_t& flag2 = sideOne ? ScoreBox.T1P2Flag : ScoreBox.T2P2Flag;
  TPlayer* first = Rows[size_t(firstRow - 1)].Player;
  TPlayer* second = Rows[size_t(firstRow)].Player;
  if (!entry) {
    name1 = sideOne ? FMatch->Team1(false, false, false) : FMatch->Team2(false, false, false);
    for (int32_t row : {firstRow, firstRow + 1}) {
      Rows[size_t(row - 1)].Fee.Visible = false;
      Rows[size_t(row - 1)].Due.Visible = false;
    }
    return;
  }
  const TEvent* event = FMatch->Draw() ? FMatch->Draw()->Event() : nullptr;
  name1 = first ? first->FormatName() : QString();
  if (second)
    name2 = second->FormatName();
  else if (event && event->IsDoubles() && entry->PartnerWanted)
    name2 = LoadStr(str::matchdialog::PartnerWanted);
  else
    name2.clear();
  flag1 = first && first->Country ? first->Country->ImageIndex : -1;
  flag2 = second && second->Country ? second->Country->ImageIndex : -1;
  for (int32_t row : {firstRow, firstRow + 1}) {
    TMatchPlayerRow& r = Rows[size_t(row - 1)];
    if (r.Player) {
      LoadPlayerRow(row, FPresentAtLoad[size_t(row - 1)]);
    } else {
      r.Fee.Visible = false;
      r.Due.Visible = false;
    }
  }
}

void TMatchPropertiesForm::LoadPlayerRow(int32_t row, bool present) {
  TMatchPlayerRow& r = Rows[size_t(row - 1)];
  TPlayer* player = r.Player;
  const QString name = player->FormatName();
  r.Present.Caption = r.Warned.Caption = r.Name.Text = name;
  r.Present.Enabled = r.Warned.Enabled = true;
  r.FirstCheckIn.Visible = FTournament.ShowFirstCheckIn;
  r.Present.Checked = present;
  r.Warned.Checked = FMatch->IsPlayerWarned(player);
  r.FirstCheckIn.Checked = player->FirstCheckIn;

  // Contacts and payments.
  const QString numbers[3] = {player->PhoneHome, player->PhoneOffice, player->Mobile};
  for (size_t i = 0; i < 3; ++i) {
    r.Phone[i].Text = numbers[i];
    r.Dial[i].Visible = !numbers[i].trimmed().isEmpty();
  }
  const bool messenger = FServices.Messenger != nullptr;
  r.Email.Enabled = messenger && !player->Email.isEmpty();
  r.Sms.Enabled = messenger && !NormalizePhoneNumber(player->Mobile, FServices.CountryCode).isEmpty();
  r.Fee.Text = FormatCurrencyAmount(player->TotalFee());
  r.Fee.Visible = r.Due.Visible = true;
  ShowDue(r, player->AmountDue());
  r.Discount.SetAmount(player->Discount, 2);
  r.Discount.Enabled = true;
  r.Receipt.Enabled = FServices.Receipts != nullptr;
  r.Pay.Enabled = FServices.Payments != nullptr;
}

void TMatchPropertiesForm::LoadCourts() {
  Court.Clear();
  Court.AddObject(LoadStr(str::formkit::None), nullptr);
  const TDateTime playTime = FMatch->PlayTime();
  for (TCourt* court : FTournament.Courts())
    Court.AddObject(court->FullName(), court,
                    int32_t(court->Busy(playTime) ? TMatchPicture::CourtBusy : TMatchPicture::CourtFree));
  Court.SelectObject(FMatch->Court());
  Court.Enabled = FMatch->OrderOfPlayItems().IsEmpty();
}

void TMatchPropertiesForm::LoadOfficials() {
  std::vector<TChoiceItem> officials;
  const bool federation = IsFederationEdition();
  for (TOfficial* official : FTournament.Officials()) {
    if (federation && official->QORfunction != ChairUmpireFunction)
      continue;
    QString caption = official->LFName();
    if (official->Country)
      caption += QStringLiteral(" (%1)").arg(official->Country->Code);
    officials.push_back({caption, 0, official, -1});
  }
  std::stable_sort(officials.begin(), officials.end(), [](const TChoiceItem& a, const TChoiceItem& b) {
    return QString::compare(a.Text, b.Text, Qt::CaseInsensitive) < 0;
  });
  for (TChoiceField* list : {&Umpire, &ServiceJudge}) {
    list->Clear();
    list->AddObject(LoadStr(str::formkit::None), nullptr);
    list->Items.insert(list->Items.end(), officials.begin(), officials.end());
  }
  Umpire.SelectObject(FMatch->Official1());
  ServiceJudge.SelectObject(FMatch->Official2());
}

void TMatchPropertiesForm::SetMatch(TMatch* match) {
  FMatch = match;
  const bool reversed = match->ReverseHomeAway;
  TPlayer* players[4] = {match->Player1(), match->Player2(), match->Player3(), match->Player4()};
  for (int32_t row = 1; row <= 4; ++row)
    Rows[size_t(row - 1)].Player = players[MatchPlayerOfRow(row) - 1];
  Entry1 = reversed ? match->Entry2() : match->Entry1();
  Entry2 = reversed ? match->Entry1() : match->Entry2();
  StartWinner = match->Winner();

  const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
  ScoreBox.Doubles = event && event->IsDoubles();
  ScoreBox.SetScoringFormat(match->ScoringFormat());
  LoadScoringFormats();
  ScoreBox.SetMatch(match);

  ScoreBox.AllPlayersPresent = Entry1 && Entry2;
  for (int32_t row = 1; row <= 4; ++row) {
    const int32_t mp = MatchPlayerOfRow(row);
    TPlayer* player = players[mp - 1];
    FPresentAtLoad[size_t(row - 1)] =
        FTournament.CheckInType == 1 ? (player && player->CheckedIn) : (match->Status & (1 << (mp - 1))) != 0;
  }
  LoadSide(1, Entry1, true);
  LoadSide(3, Entry2, false);

  for (int32_t set = 1; set <= TScore::NumSets; ++set) {
    const int32_t a = match->GetScores(set, 1), b = match->GetScores(set, 2);
    ScoreBox.Score.Set(set, 1, reversed ? b : a);
    ScoreBox.Score.Set(set, 2, reversed ? a : b);
    ScoreBox.Score.Set(set, 3, match->GetScores(set, 3));
  }
  SetWinnerChoice(reversed ? SwapSides(match->Winner()) : match->Winner());

  // A status the list does not offer is added, so that OK keeps it.
  if (!ScoreStatus.SelectCode(match->ScoreStatus())) {
    const QString text = ScoreStatusToText(match->ScoreStatus());
    ScoreStatus.Add(text.isEmpty() ? QString::number(match->ScoreStatus()) : text, match->ScoreStatus());
    ScoreStatus.SelectCode(match->ScoreStatus());
  }
  ForwardLoser.Checked = match->ForwardLoser;
  ScoreStatusChanged();

  RoundLabel.Text = match->RoundName;
  DrawLabel.Text = match->Draw() ? match->Draw()->DrawName() : QString();
  TimeLabel.Text = match->PlayTimeAsString();
  MatchNrLabel.Text = match->MatchNrStr();
  PlayTimeLabel.Text =
      match->PlayTime() == 0
          ? QString()
          : LoadStr(str::matchdialog::Scheduled).replace(QStringLiteral("%s"), match->PlayTimeAsString());
  PrevPlayTimeLabel.Text =
      match->PrevPlayTime == 0
          ? QString()
          : LoadStr(str::matchdialog::Previously)
                .replace(QStringLiteral("%s"), FormatDateTimeDisplay(match->PrevPlayTime));
  Team1Caption = match->Team1(false, false, false);
  Team2Caption = match->Team2(false, false, false);

  const int32_t drawType = match->Draw() ? match->Draw()->DrawType : 0;
  TieVisible = RoundRobinDrawType(drawType) && !IsFederationEdition() && FTournament.Sport() != sportJudo;

  LoadCourts();
  LoadOfficials();

  Duration.SetValue(match->Duration());
  Shuttles.SetValue(match->Shuttles);
  if (match->Duration() == 0 && match->StartTime != 0 && match->Winner() == 0) {
    // Shown now, stored only by Apply: Cancel leaves the match as it was.
    const double minutes = (FClock.Now() - match->StartTime) * 24 * 60;
    const int64_t rounded = std::isfinite(minutes) && std::fabs(minutes) < 1e9 ? Round(minutes) : 999;
    Duration.SetValue(rounded >= 1000 ? 999 : int32_t(std::max<int64_t>(rounded, 0)));
  }
  if (Highlight.Visible)
    Highlight.SelectCode(match->Highlight);
  Note.Text = match->Note;
  MatchMemoChanged = false;
  NoteTimeStamp.Text = match->NoteTimeStamp == 0 ? QString() : FormatDateTimeDisplay(match->NoteTimeStamp);
  ResultOverride.SelectCode(match->ResultOverride);

  LoadCodeViolations();
  LoadMessages();
  ShowWarnings();
}

// ---- handlers ---------------------------------------------------------------------------------------

void TMatchPropertiesForm::SetWinnerChoice(int32_t choice) {
  WinnerChoice = choice;
  ScoreBox.Winner = choice;
}

void TMatchPropertiesForm::WinnerClicked(int32_t choice) {
  SetWinnerChoice(choice);
}

void TMatchPropertiesForm::ScoreStatusChanged() {
  const int32_t status = SelectedScoreStatus();
  const TMatch* source = FMatch ? FMatch->Source1() : nullptr;
  ForwardLoser.Visible = status != 0 && source && source->LoserTo() && source->LoserTo()->WinnerTo();
  ScoreBox.ScoreStatus = status;
  WinnerRadiosEnabled = true;
  if (status == scoreNotPlayed) {
    SetWinnerChoice(0);
    WinnerRadiosEnabled = false;
  }
}

void TMatchPropertiesForm::ScoringFormatChanged() {
  TScoringFormat* own = FMatch->ScoringFormat();
  FMatch->SetScoringFormat(ScoringFormat.SelectedObject<TScoringFormat>());
  ScoreBox.SetScoringFormat(FMatch->GetMatchScoringFormat());
  FMatch->SetScoringFormat(own);
}

void TMatchPropertiesForm::SuggestWinner() {
  if (!FMatch || FMatch->Winner() != 0 || SelectedScoreStatus() != 0)
    return;
  const int32_t suggested = ScoreBox.WinnerFromScore();
  if (suggested == 1 || suggested == 2 || (suggested == 3 && TieVisible))
    SetWinnerChoice(suggested);
  else
    SetWinnerChoice(0);
}

bool TMatchPropertiesForm::FunctionKey(int32_t key) {
  if (!ScorePageEnabled || key < 4 || key > 7)
    return false;
  if (key > 4 && SelectedScoreStatus() == scoreNotPlayed)
    return false;
  if (key == 7 && !TieVisible)
    return false;
  SetWinnerChoice(key - 4);
  return true;
}

void TMatchPropertiesForm::PrintScoreSheet() {
  if (FServices.ScoreSheet && FMatch)
    FServices.ScoreSheet->PrintScoreSheet(FMatch);
}
