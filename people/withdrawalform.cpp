#include "people/withdrawalform.h"

#include "controls/listpictures.h"
#include "foundation/clock.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/officiating.h"

#include <QLocale>
#include <cmath>

void TWithdrawalForm::SetWithdrawal(TWithDrawal* withdrawal) {
  FWithdrawal = withdrawal;
  Player.Clear();
  if (TPlayer* player = withdrawal->Player()) {
    Player.AddObject(player->LFName(), player, listpictures::PlayerPicture(player->Gender));
    Player.ItemIndex = 0;
  }
  Date.Date = std::floor(withdrawal->Date);
  Time.SetTime(withdrawal->Date);
  WithdrawalType.Clear();
  for (int32_t type : {withdrawalWithdrawal, withdrawalRetirement})
    WithdrawalType.Add(WithdrawalTypeToText(type), type);
  WithdrawalType.SelectCode(withdrawal->WithdrawalType);
  Round.Text = withdrawal->Round;
  Reason.MaxLength = NextTournamentKey.MaxLength = 80;
  Reason.Text = withdrawal->Reason;
  NextTournamentKey.Text = withdrawal->NextTournamentKey;
  MedicalCertificate.Checked = withdrawal->MedicalCertificate;
  FollowUp.Checked = withdrawal->FollowUp;
}

TApplyResult TWithdrawalForm::Apply() {
  using namespace str::withdrawal;
  if (!FWithdrawal)
    return TApplyResult::Failure(QString());
  if (!Player.HasSelection())
    return TApplyResult::Failure(LoadStr(SelectPlayer), &Player, -1, TMessageKind::Information);
  if (!WithdrawalType.HasSelection())
    return TApplyResult::Failure(LoadStr(SelectType), &WithdrawalType, -1, TMessageKind::Information);
  if (TApplyResult time = Time.Check(); !time)
    return time;
  FWithdrawal->Date = std::floor(Date.Date) + Time.Time().value_or(0);
  FWithdrawal->WithdrawalType = int32_t(WithdrawalType.SelectedCode());
  FWithdrawal->Reason = Reason.Text.left(80);
  FWithdrawal->NextTournamentKey = NextTournamentKey.Text.left(80);
  FWithdrawal->MedicalCertificate = MedicalCertificate.Checked;
  FWithdrawal->FollowUp = FollowUp.Checked;
  FWithdrawal->Save();
  return TApplyResult::Success();
}

void TWithdrawalForm::Now() {
  const TDateTime now = FClock.Now();
  Date.Date = std::floor(now);
  Time.SetTime(now);
}

void TRankingEntryForm::SetRankingEntry(TRankingEntry* entry) {
  FEntry = entry;
  const TPlayer* player = entry->Player();
  const int32_t gender = player ? player->Gender : 0;
  const bool isNew = entry->RankingCategory() == nullptr;
  Category.Clear();
  for (TRankingCategory* category : FTournament.RankingCategories()) {
    if ((category->Gender == 2 && gender == 1) || (category->Gender == 1 && gender == 2))
      continue;
    if (isNew && player && player->RankingEntries().FindCategory(category))
      continue;
    Category.AddObject(category->Name, category);
  }
  Category.SelectObject(entry->RankingCategory());
  Rank.Text = QString::number(entry->Rank);
  Points.Text = entry->PointsAsString();
}

TApplyResult TRankingEntryForm::Apply() {
  if (!FEntry)
    return TApplyResult::Failure(QString());
  if (!Category.HasSelection())
    return TApplyResult::Failure(LoadStr(str::withdrawal::SelectCategory), &Category);
  // Text that is not a whole number, or not a number, counts as 0.
  bool ok = false;
  const double points = QLocale().toDouble(Points.Text.trimmed(), &ok);
  FEntry->SetRankingCategory(Category.SelectedObject<TRankingCategory>());
  FEntry->Rank = Rank.Text.trimmed().toInt();
  FEntry->Points = ok ? points : 0;
  FEntry->Save();
  return TApplyResult::Success();
}
