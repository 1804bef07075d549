#include "reports/forms/matchcardsform.h"

#include "model/kernel/tournament.h"
#include "reports/engine/printsettings.h"
#include "reports/engine/reportrunner.h"
#include "reports/forms/qrmatchcards.h"

namespace {
const QString kNrMatchCards = QStringLiteral("NrMatchCards");
const QString kMatchSignMatchNr = QStringLiteral("MatchSignMatchNr");
}  // namespace

TMatchCardsForm::TMatchCardsForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner)
    : FTournament(tournament), FSettings(settings), FRunner(runner) {
  Show.Fill(tournament.Organization());
  SixPerPage.Caption = LoadStr(str::matchcards::SixPerPage);
  EightPerPage.Caption = LoadStr(str::matchcards::EightPerPage);
  ShowMatchNr.Caption = LoadStr(str::matchcards::ShowMatchNr);
  SixPerPage.Checked = true;
  LoadSettings();
}

void TMatchCardsForm::LoadSettings() {
  Show.Load(FSettings.GetInteger(TScoreSheetShowChoice::SettingName, 0));
  EightPerPage.Checked = FSettings.GetInteger(kNrMatchCards, 6) == 8;
  SixPerPage.Checked = !EightPerPage.Checked;
  ShowMatchNr.Checked = FSettings.GetBool(kMatchSignMatchNr, false);
}

void TMatchCardsForm::SaveSettings() {
  FSettings.SetInteger(kNrMatchCards, EightPerPage.Checked ? 8 : 6);
  Show.Store(FSettings, FTournament);
  FSettings.SetBool(kMatchSignMatchNr, ShowMatchNr.Checked);
}

void TMatchCardsForm::Ok() {
  SaveSettings();
  TqrMatchCards report;
  report.ShowExtraInfo = FTournament.ScoreSheetInfo;
  report.GroupType = GroupType;
  report.NewPageAfterGroup = NewPageAfterGroup;
  if (EightPerPage.Checked)
    report.SetCardsPerPage(8);
  report.ShowMatchNr = ShowMatchNr.Checked;
  report.Init(MatchList);
  FRunner.Run(report);
}
