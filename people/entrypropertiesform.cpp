#include "people/entrypropertiesform.h"

#include "controls/listpictures.h"
#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/setentrypartner.h"

void FillPartnerChoice(TChoiceField& partner, TEntry* entry, bool sortAll) {
  partner.Clear();
  partner.Add(LoadStr(str::entryproperties::None));
  partner.Add(LoadStr(str::entry::PartnerWanted));
  TPlayerList candidates;
  entry->GetPartners(entry->Player1(), candidates);
  if (!sortAll)
    candidates.SortName();
  for (const TPlayer* player : candidates)
    partner.AddObject(player->LFName(), player,
                      player->Gender == 2 ? listpictures::Woman : listpictures::Man);
  if (sortAll)
    partner.SortByText(0);
  partner.ItemIndex = 0;
  if (entry->PartnerWanted)
    for (int32_t i = 0; i < partner.Count(); ++i)
      if (!partner.Items[size_t(i)].Object &&
          partner.Items[size_t(i)].Text == LoadStr(str::entry::PartnerWanted))
        partner.ItemIndex = i;
  if (entry->Player2())
    partner.SelectObject(entry->Player2());
  partner.Enabled = entry->Matches().IsEmpty() && entry->Event() && entry->Event()->IsDoubles();
}

TPlayer* ChosenPartner(const TChoiceField& partner, bool& partnerWanted) {
  partnerWanted = partner.HasSelection() && partner.SelectedText().compare(LoadStr(str::entry::PartnerWanted),
                                                                           Qt::CaseInsensitive) == 0;
  return partner.SelectedObject<TPlayer>();
}

TEntryPropertiesForm::TEntryPropertiesForm(TTournament& tournament, IUserInterface& ui, const IClock& clock)
    : FTournament(tournament), FUI(ui), FClock(clock) {
  Name.Enabled = false;
  EventName.Enabled = false;
  EntryDate.Enabled = false;
  const std::pair<const char*, int32_t> orders[] = {
      {"<None>", 0}, {"Main", 1}, {"Qual", 2}, {"PreQ", 12}, {"Res", 3}};
  for (const auto& [text, code] : orders)
    Accept.Add(QString::fromLatin1(text), code);
  const bool recentForm = tournament.Organization() == 17;
  WithdrawalPageVisible = !recentForm;
  RecentForm.Visible = recentForm;
}

void TEntryPropertiesForm::SetEntry(TEntry* entry) {
  FEntry = entry;
  FWithdrawalTouched = false;
  const TPlayer* player1 = entry->Player1();
  Name.Text = player1 ? player1->FormatName() : QString();
  EventName.Text = entry->Event() ? entry->Event()->FullName() : QString();
  EntryDate.Text = player1 ? FormatDayDate(player1->entryDate) : QString();
  FillStageEntries();
  Position.SetValue(entry->AcceptPosition);
  Accept.SelectCode(entry->AcceptType);
  // Without a withdrawal the pickers show the present moment.
  const TDateTime withdrawn = DateOf(entry->WithdrawDate) != 0 ? entry->WithdrawDate : FClock.Now();
  WithdrawDate.Date = DateOf(withdrawn);
  WithdrawTime.SetTime(withdrawn);
  WithdrawReason.Text = entry->WithdrawReason;
  FillPartnerChoice(Partner, entry, false);
  if (RecentForm.Visible)
    RecentForm.Text = NumberOrEmpty(entry->RecentForm);
}

void TEntryPropertiesForm::FillStageEntries() {
  StageEntries = StageEntryRows(FEntry);
  StageSelected = std::min<int32_t>(StageSelected, int32_t(StageEntries.size()) - 1);
}

void TEntryPropertiesForm::Now() {
  const TDateTime now = FClock.Now();
  WithdrawDate.Date = DateOf(now);
  WithdrawTime.SetTime(now);
  FWithdrawalTouched = true;
}

TApplyResult TEntryPropertiesForm::ApplyEntry() {
  if (!FEntry)
    return TApplyResult::Failure(QString());
  bool partnerWanted = false;
  TPlayer* partner = ChosenPartner(Partner, partnerWanted);
  if (partner != FEntry->Player2() && partner != FEntry->Player1() &&
      !SetEntryPartner(FEntry, FEntry->Player1(), partnerWanted, partner, FUI, DeletingEntry))
    return TApplyResult::Failure(QString());  // refused with its own warning
  // An order the box does not offer stays unless another is chosen.
  if (Accept.HasSelection())
    FEntry->AcceptType = int32_t(Accept.SelectedCode());
  FEntry->AcceptPosition = Position.Value();
  // An entry without a withdrawal keeps none unless the pickers were used.
  if (DateOf(FEntry->WithdrawDate) != 0 || FWithdrawalTouched)
    FEntry->WithdrawDate = WithdrawDate.Date + WithdrawTime.Time().value_or(0);
  FEntry->WithdrawReason = WithdrawReason.Text;
  FEntry->PartnerWanted = partnerWanted;
  if (RecentForm.Visible)
    FEntry->RecentForm = RecentForm.Text.trimmed().toInt();
  FEntry->Save();
  // A changed partner shows in the partner box and the stage list at once.
  FillPartnerChoice(Partner, FEntry, false);
  FillStageEntries();
  return TApplyResult::Success();
}

TApplyResult TEntryPropertiesForm::Step(int32_t delta) {
  if (TApplyResult applied = ApplyEntry(); !applied)
    return applied;
  if (Stepper)
    if (TEntry* next = Stepper->StepEntry(delta))
      SetEntry(next);
  return TApplyResult::Success();
}

void TEntryPropertiesForm::StageEntryDoubleClicked(int32_t row) {
  if (row < 0 || row >= int32_t(StageEntries.size()) || !EditStageEntry)
    return;
  if (EditStageEntry(StageEntries[size_t(row)].Object))
    FillStageEntries();
}
