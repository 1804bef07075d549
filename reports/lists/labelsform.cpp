#include "reports/lists/labelsform.h"

#include "foundation/displayformat.h"
#include "foundation/labeldata.h"
#include "foundation/labelmanager.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/firstmatch.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"
#include "reports/lists/labelpropertiesform.h"
#include "reports/lists/qrlabels.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

TLabelsForm::TLabelsForm(TLabelKind kind, TTournament& tournament, TLabelManager& labels,
                         IReportRunner& runner, IUserInterface& ui, TShowProperties showProperties)
    : Kind(kind),
      FTournament(tournament),
      FLabels(labels),
      FRunner(runner),
      FUI(ui),
      FShowProperties(std::move(showProperties)) {
  rgSort.Caption = LoadStr(str::labels::Sort);
  rgSort.Visible = kind == TLabelKind::FirstMatch;
  rgSort.Add(LoadStr(str::labels::SortName), 0);
  rgSort.Add(LoadStr(str::labels::SortPostalCode), 1);
  rgSort.ItemIndex = 0;
}

QString TLabelsForm::Caption() const {
  switch (Kind) {
    case TLabelKind::Address:
      return LoadStr(str::labels::AddressCaption);
    case TLabelKind::FirstMatch:
      return LoadStr(str::labels::FirstMatchCaption);
    default:
      return LoadStr(str::labels::PaymentCaption);
  }
}

int TLabelsForm::HelpContext() const {
  switch (Kind) {
    case TLabelKind::Address:
      return 6000;
    case TLabelKind::FirstMatch:
      return 6001;
    default:
      return 16020;
  }
}

QString TLabelsForm::DetailsCaption() const {
  return LoadStr(Kind == TLabelKind::FirstMatch ? str::labels::DetailsPlain : str::labels::Details);
}

void TLabelsForm::FormCreate() {
  FillcbEtiketten();
  if (cbEtiketten.Count() > 0)
    cbEtiketten.ItemIndex = 0;
}

void TLabelsForm::FillcbEtiketten() {
  cbEtiketten.Clear();
  for (int i = 0; i < FLabels.Count(); ++i)
    cbEtiketten.Add(FLabels.GetLabels(i)->Name, i);
  cbEtiketten.SortByText();
}

void TLabelsForm::SelectSheet(int index) {
  cbEtiketten.SelectCode(index);
}

bool TLabelsForm::EditDetails(int index) {
  TLabelData* sheet = FLabels.GetLabels(index);
  if (!sheet || !FShowProperties)
    return false;
  TLabelPropertiesForm form;
  form.Load(*sheet);
  if (!FShowProperties(form))
    return false;
  form.Store(*sheet);
  return true;
}

void TLabelsForm::btnDetailsClick() {
  if (!cbEtiketten.HasSelection())
    return;
  const int index = int(cbEtiketten.SelectedCode());
  if (!EditDetails(index))
    return;
  FLabels.GetLabels(index)->Save();
  // A new name would leave the list naming a sheet that is no longer there.
  FillcbEtiketten();
  SelectSheet(index);
}

void TLabelsForm::btnNieuweClick() {
  const int index = FLabels.New();
  TLabelData* sheet = FLabels.GetLabels(index);
  sheet->Name = LoadStr(Kind == TLabelKind::Address ? str::labels::NewAddress : str::labels::NoName);
  if (!EditDetails(index))
    return;
  TFileChoice choice;
  choice.Title = LoadStr(str::labels::SaveTitle);
  choice.Filter = LoadStr(str::labels::SaveFilter);
  choice.DefaultSuffix = QStringLiteral("zkl");
  choice.Folder = FLabels.Directory().isEmpty() ? Program().ProgramFolder : FLabels.Directory();
  const QString fileName = FUI.ChooseSaveFile(choice);
  if (fileName.isEmpty())
    return;
  sheet->FileName = fileName;
  sheet->Save();
  FillcbEtiketten();
  SelectSheet(index);
}

bool TLabelsForm::PrintLabels() {
  if (!cbEtiketten.HasSelection())
    return false;
  // The first sheet of that name, whichever entry of the name was selected.
  const TLabelData* sheet = FLabels.GetLabelByName(cbEtiketten.SelectedText());
  if (!sheet)
    return false;
  TqrLabels report;
  ApplyCurrentPrinterToReport(report);
  const QString problem = LabelSheetProblem(*sheet, report.PageWidth(), report.PageHeight());
  if (!problem.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, problem);
    return false;
  }
  report.ApplyLabelSheet(*sheet);
  TPrintLabels labels;
  BuildLabels(labels);
  report.Init(&labels);
  FRunner.Run(report);
  return true;
}

QString TLabelsForm::PaymentLabel(const TPlayer& player) {
  QString text = player.FLName() + u' ' + FormatCurrencyAmount(player.AmountDue()) + kCrLf;
  for (const TEntry* entry : player.Entries())
    if (entry->Event() && !entry->Matches().IsEmpty())
      text += entry->Event()->FullName() + u' ';
  return text + kCrLf;
}

QString TLabelsForm::FirstMatchNotice(const TPlayer& player, const std::vector<const TFirstMatch*>& records) {
  QString text = player.FLName() + kCrLf;
  for (const TFirstMatch* record : records) {
    const TEvent* event = record->Entry ? record->Entry->Event() : nullptr;
    text += (event ? event->FullName() : QString()) + u' ' + FirstMatchStatusToText(record->Status);
    if (record->Match) {
      const TDateTime time = record->Match->PlayTime();
      text += u' ' + FormatDayDate(time) + u' ' + FormatTimeDisplay(time);
    }
    text += kCrLf;
  }
  return text;
}

void TLabelsForm::BuildLabels(TPrintLabels& labels) const {
  if (Kind == TLabelKind::FirstMatch) {
    TFirstMatchList records;
    records.AddRecordsOf(FTournament);
    rgSort.SelectedCode() == 1 ? records.SortPostalCode() : records.SortPlayerName();
    // Each run of one player's records gives the address and the notice.
    for (int32_t i = 0; i < records.Count();) {
      const TPlayer* player = records[i]->Player;
      std::vector<const TFirstMatch*> run;
      for (; i < records.Count() && records[i]->Player == player; ++i)
        run.push_back(records[i]);
      if (!player)
        continue;
      labels.Add()->Caption = player->AsLabel();
      labels.Add()->Caption = FirstMatchNotice(*player, run);
    }
    return;
  }
  TPlayerList players;
  for (TPlayer* player : PlayerList)
    players.Add(player);
  players.SortName();
  for (const TPlayer* player : players)
    labels.Add()->Caption = Kind == TLabelKind::Address ? player->AsLabel() : PaymentLabel(*player);
}
