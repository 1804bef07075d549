#include "people/replacepartnerform.h"

#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"

#include <utility>

void TReplacePartnerForm::FillRows(const TMatchList& matches, std::vector<TReplacePartnerMatchRow>& rows) {
  rows.clear();
  for (const TMatch* match : matches) {
    const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
    rows.push_back({event ? event->FullName() : QString(), FormatDateTimeDisplay(match->PlayTime()), false});
  }
}

void TReplacePartnerForm::SetEntry(TEntry* entry) {
  FEntry = entry;
  Replace.Caption = LoadStr(str::replacepartner::WhichPlayer);
  Replace.Clear();
  Replace.AddObject(entry->Player1() ? entry->Player1()->FormatName() : QString(), entry->Player1());
  Replace.AddObject(entry->Player2() ? entry->Player2()->FormatName() : QString(), entry->Player2());
  Replace.ItemIndex = 1;
  Candidates.Clear();
  TPlayerList partners;
  entry->GetPartners(entry->Player1(), partners);
  for (TPlayer* player : partners)
    if (player != entry->Player2())
      Candidates.AddObject(player->LFName(), player, player->Gender == 2 ? 173 : 172);
  entry->GetScheduledMatches();
  FTeamMatches.Clear();
  for (TMatch* match : entry->ScheduledMatches())
    FTeamMatches.Add(match);
  FTeamMatches.Sort();
  FillRows(FTeamMatches, TeamMatches);
  PartnerMatches.clear();
  FPartnerMatches.Clear();
  PartnerMatchesCaption.Text = LoadStr(str::replacepartner::MatchesOf).arg(QString());
  OkEnabled = false;
}

void TReplacePartnerForm::CandidateChanged() {
  PartnerMatches.clear();
  FPartnerMatches.Clear();
  OkEnabled = false;
  auto* candidate = Candidates.SelectedObject<TPlayer>();
  if (!candidate)
    return;
  for (TEntry* entry : candidate->Entries()) {
    entry->GetScheduledMatches();
    for (TMatch* match : entry->ScheduledMatches())
      if (FPartnerMatches.IndexOf(match) < 0)
        FPartnerMatches.Add(match);
  }
  FPartnerMatches.Sort();
  FillRows(FPartnerMatches, PartnerMatches);
  PartnerMatchesCaption.Text = LoadStr(str::replacepartner::MatchesOf).arg(Candidates.SelectedText());
  for (TReplacePartnerMatchRow& row : TeamMatches)
    row.Selected = false;
  if (HasTimeConflict()) {
    for (size_t i = 0; i < TeamMatches.size(); ++i)
      if (TeamMatches[i].Selected)
        FUI.ShowMessage(TMessageKind::Error, LoadStr(str::replacepartner::Conflict).arg(TeamMatches[i].Time));
    return;
  }
  OkEnabled = true;
}

bool TReplacePartnerForm::HasTimeConflict() {
  for (int32_t i = 0; i < FTeamMatches.Count(); ++i)
    for (int32_t j = 0; j < FPartnerMatches.Count(); ++j) {
      const TDateTime theirs = FPartnerMatches[j]->PlayTime();
      // A match with a day but no hour planned yet cannot clash.
      if (DateTimeToMSecs(TimeOf(theirs)) == 0)
        continue;
      if (DateTimeToMSecs(theirs) == DateTimeToMSecs(FTeamMatches[i]->PlayTime())) {
        if (size_t(i) < TeamMatches.size())
          TeamMatches[size_t(i)].Selected = true;
        if (size_t(j) < PartnerMatches.size())
          PartnerMatches[size_t(j)].Selected = true;
        return true;
      }
    }
  return false;
}

bool TReplacePartnerForm::Apply() {
  auto* candidate = Candidates.SelectedObject<TPlayer>();
  if (!FEntry || !candidate || !OkEnabled)
    return false;
  TEntry* former = candidate->Entries().FindEvent(FEntry->Event());
  if (!former)
    return false;
  const bool first = Replace.ItemIndex == 0;
  TPlayer* replaced = first ? FEntry->Player1() : FEntry->Player2();
  former->SetPlayer1(replaced);
  for (TStageEntry* stageEntry : former->StageEntries()) {
    stageEntry->Seed1 = 0;
    stageEntry->Seed2 = 0;
    stageEntry->Status = 0;
    stageEntry->Save();
  }
  former->PartnerWanted = false;
  former->Save();
  if (first)
    FEntry->SetPlayer1(candidate);
  else
    FEntry->SetPlayer2(candidate);
  FEntry->Save();
  return true;
}
