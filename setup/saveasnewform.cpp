#include "setup/saveasnewform.h"

#include "draws/drawclearform.h"
#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/exceptions.h"
#include "foundation/randomsource.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/information/tournamentfile.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/classifybatch.h"
#include "model/matches/official.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"
#include "foundation/messagetext.h"
#include "storage/backuprestore.h"
#include "storage/dm.h"
#include "storage/newtournamentcopy.h"
#include "storage/savepoint.h"
#include "storage/settings.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

TSaveAsNewForm::TSaveAsNewForm(TTournament& tournament, TDM& dm, IUserInterface& ui,
                               IBackupServices& services, const IClock& clock, IRandomSource& random)
    : FTournament(tournament), FDM(dm), FUI(ui), FServices(services), FClock(clock), FRandom(random) {
  const TTournamentDays& days = tournament.TournamentDays();
  NewStartDate = days.IsEmpty() ? clock.Today() : DateOf(days[0]->Date);
  DeletePlayers.Caption = LoadStr(str::saveasnew::DeletePlayers);
  DeleteOfficials.Caption = LoadStr(str::saveasnew::DeleteOfficials);
  DeleteCourts.Caption = LoadStr(str::saveasnew::DeleteCourts);
  for (TCheckField* box : {&DeletePlayers, &DeleteOfficials, &DeleteCourts})
    box->Checked = true;
  FPage.Title = LoadStr(str::saveasnew::Title);
  FPage.Subtitle = LoadStr(str::saveasnew::Subtitle);
  FPage.BackEnabled = false;
  FPage.NextCaption = LoadStr(str::saveasnew::Finish);
  UpdatePage();
}

void TSaveAsNewForm::UpdatePage() {
  FPage.NextEnabled = ValidFile;
}

void TSaveAsNewForm::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::saveasnew::Filter);
  choice.DefaultSuffix = QStringLiteral("JX");
  // The wizard asks about an existing file itself.
  choice.ConfirmOverwrite = false;
  const QString chosen = FUI.ChooseSaveFile(choice);
  if (chosen.isEmpty())
    return;
  // The same file under another spelling (case, a link, "..") is the same file.
  const QString open = FDM.Connected() ? QFileInfo(FDM.FileName()).canonicalFilePath() : QString();
  if (!open.isEmpty() && QFileInfo(chosen).canonicalFilePath() == open) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::saveasnew::SameFile));
    return;
  }
  if (QFileInfo::exists(chosen) &&
      !FUI.AskYesNo(TMessageKind::Warning, FillPlaceholders(LoadStr(str::saveasnew::Overwrite), {chosen})))
    return;
  FileName.Text = chosen;
  ValidFile = true;
  UpdatePage();
}

int32_t TSaveAsNewForm::DayOffset() const {
  const TTournamentDays& days = FTournament.TournamentDays();
  if (days.IsEmpty())
    return 0;
  return int32_t(std::lround(DateOf(NewStartDate) - DateOf(days[0]->Date)));
}

QString TSaveAsNewForm::NewUniCode() {
  return FormatDateTime(QStringLiteral("yyyymmddhhnnss"), FClock.Now()) +
         QStringLiteral("%1").arg(FRandom.Below(10000), 4, 10, QLatin1Char('0'));
}

bool TSaveAsNewForm::Finish() {
  if (!ValidFile)
    return false;
  const QString previous = FDM.FileName();
  const QString target = QFileInfo(FileName.Text).absoluteFilePath();
  try {
    WriteNewTournamentCopy(FDM, target, NewUniCode(), DayOffset());
  } catch (const Exception& e) {
    FUI.ShowMessage(TMessageKind::Error, e.Message());
    return false;
  }
  FServices.CloseTournament();
  if (!FServices.OpenFile(target)) {
    // The open tournament comes back rather than leave the window without one.
    FServices.OpenFile(previous);
    FUI.ShowMessage(TMessageKind::Error,
                    LoadStr(str::saveasnew::NotOpened).arg(QDir::toNativeSeparators(target)));
    return false;
  }
  TTournamentInformations& informations = FTournament.TournamentInformations();
  for (int32_t i = informations.Count() - 1; i >= 0; --i)
    informations[i]->Delete();
  informations.Init();
  std::vector<TTournamentFile*> federationFiles;
  for (TTournamentFile* file : FTournament.TournamentFiles())
    if (file->FileType == 1)
      federationFiles.push_back(file);
  for (TTournamentFile* file : federationFiles)
    file->Delete();
  if (!DeletePlayers.Checked && !DeleteOfficials.Checked && !DeleteCourts.Checked)
    return true;
  TBusyCursor busy(FUI);
  ClearDraws();
  DeletePeople();
  return true;
}

void TSaveAsNewForm::ClearDraws() {
  TKorvelTransaction& transaction = FTournament.Transaction();
  TClassifyBatch& batch = FTournament.ClassifyBatch();
  transaction.BeginTransaction();
  batch.BeginTransaction();
  try {
    for (TDraw* draw : FTournament.Draws())
      TDrawClearForm::Execute(draw, nullptr, false, DeletePlayers.Checked, DeleteCourts.Checked,
                              DeletePlayers.Checked, false, DeleteOfficials.Checked);
    transaction.SetMatchListType(mltClearDraw);
  } catch (...) {
    transaction.Commit();
    batch.Commit();
    throw;
  }
  transaction.Commit();
  batch.Commit();
}

void TSaveAsNewForm::DeletePeople() {
  if (!DeletePlayers.Checked && !DeleteOfficials.Checked)
    return;
  TKorvelTransaction& transaction = FTournament.Transaction();
  // Officials are written at once, players through the bulk change: one savepoint holds both.
  InSavepoint(FDM, "saveasnewdeletions", [&] {
    transaction.BeginTransaction();
    try {
      if (DeletePlayers.Checked) {
        while (!FTournament.Players().IsEmpty())
          FTournament.Players()[0]->Delete();
        FDM.Settings().DeleteSettingMemo(QStringLiteral("DeletedInternetPlayers"));
        if (ForgetDeletedInternetPlayers)
          ForgetDeletedInternetPlayers();
      }
      if (DeleteOfficials.Checked)
        while (!FTournament.Officials().IsEmpty())
          FTournament.Officials()[0]->Delete();
    } catch (...) {
      transaction.Commit();
      throw;
    }
    transaction.Commit();
  });
}
