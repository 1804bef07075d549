#include "reports/federation/withdrawalsoverviewform.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/money/withdrawal.h"
#include "model/people/player.h"
#include "model/vocabulary/officiating.h"
#include "model/vocabulary/yesnotext.h"

namespace wo = str::withdrawalsoverview;

QString FollowUpWarning(const std::vector<QString>& names) {
  if (names.empty())
    return QString();
  QString text = LoadStr(wo::NeedFollowUp);
  for (const QString& name : names)
    text += name + QStringLiteral("\r\n");
  return text;
}

TWithdrawalsOverviewForm::TWithdrawalsOverviewForm(TQORListServices services,
                                                   std::function<bool(TWithDrawal*)> editWithdrawal)
    : FServices(std::move(services)), FEditWithdrawal(std::move(editWithdrawal)) {}

TWithdrawalsOverviewForm::TRow TWithdrawalsOverviewForm::RowOf(TWithDrawal* withdrawal) {
  TRow row;
  row.Withdrawal = withdrawal;
  row.Player = withdrawal->Player() ? withdrawal->Player()->FormatName() : QString();
  row.Round = withdrawal->Round;
  row.Date = withdrawal->Date != 0 ? FormatDateDisplay(withdrawal->Date) : QString();
  row.Type = WithdrawalTypeToText(withdrawal->WithdrawalType);
  row.Medical = YesNoText(withdrawal->MedicalCertificate);
  row.FollowUp = YesNoText(withdrawal->FollowUp);
  return row;
}

void TWithdrawalsOverviewForm::FillList() {
  Rows.clear();
  for (TWithDrawal* withdrawal : FServices.Tournament.Withdrawals())
    Rows.push_back(RowOf(withdrawal));
}

void TWithdrawalsOverviewForm::Delete() {
  if (ItemIndex < 0 || ItemIndex >= int32_t(Rows.size()))
    return;
  if (!FServices.UI.AskYesNo(TMessageKind::Confirmation, LoadStr(wo::DeleteQuestion)))
    return;
  TWithDrawal* withdrawal = Rows[size_t(ItemIndex)].Withdrawal;
  Rows.erase(Rows.begin() + ItemIndex);
  withdrawal->Delete();
  // The row that takes the removed one's place keeps the selection.
  if (ItemIndex >= int32_t(Rows.size()))
    ItemIndex = int32_t(Rows.size()) - 1;
}

void TWithdrawalsOverviewForm::Open() {
  if (ItemIndex < 0 || ItemIndex >= int32_t(Rows.size()) || !FEditWithdrawal)
    return;
  TWithDrawal* withdrawal = Rows[size_t(ItemIndex)].Withdrawal;
  if (!FEditWithdrawal(withdrawal))
    return;
  FillList();
  for (size_t i = 0; i < Rows.size(); ++i)
    if (Rows[i].Withdrawal == withdrawal)
      ItemIndex = int32_t(i);
}

void TWithdrawalsOverviewForm::Print() {
  std::vector<QString> names;
  for (const TWithDrawal* withdrawal : FServices.Tournament.Withdrawals())
    if (withdrawal->FollowUp && withdrawal->Player())
      names.push_back(withdrawal->Player()->FLName());
  if (!names.empty())
    FServices.UI.ShowMessage(TMessageKind::Warning, FollowUpWarning(names));

  TPrintQORListForm list(FServices);
  list.Create();
  const TTournament& t = FServices.Tournament;
  auto hasId = [](const TTournamentInformation* information) {
    return information && !information->TournamentID.isEmpty();
  };
  switch (Edition()) {
    case edRERUD:
      if (hasId(t.MensInformation))
        list.PrintPlayerList(true, qlWithdrawalsMen);
      if (hasId(t.WomensInformation))
        list.PrintPlayerList(true, qlWithdrawalsWomen);
      break;
    case edDEZURA:
      list.PrintPlayerList(true, qlWithdrawalsJuniors);
      break;
    case edRUREDI:
      list.PrintPlayerList(true, qlWithdrawalsSeniors);
      break;
    default:
      break;
  }
}
