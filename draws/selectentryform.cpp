#include "draws/selectentryform.h"

#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"

TSelectEntryForm::TSelectEntryForm(TTournament& tournament, IUserInterface& ui) : FTournament(tournament), FUI(ui) {
  using namespace str::selectentry;
  const bool federation = IsFederationEdition();
  const int32_t organization = tournament.Organization();
  ShowBye = ShowQ = ShowLL = federation;
  ShowQLL = ShowA = federation || organization == 31 || organization == 69;
  LinksVisible = !federation;
  AllColumns = {{LoadStr(Name), 5, false},   {LoadStr(Seed), 202, true},    {LoadStr(Status), 203, false},
                {LoadStr(Order), 29, true},  {LoadStr(Rating), 10, true},   {LoadStr(Ranking), 11, true},
                {LoadStr(Stage), 300, false}};
  MainColumns = AllColumns;
  if (federation)
    MainColumns[2] = {LoadStr(Chip), 201, true};
}

std::vector<TStageEntry*> TSelectEntryForm::Sorted(const TItemList<TStageEntry>& list) const {
  TStageEntryList sorted;
  for (TStageEntry* stageEntry : list)
    sorted.Add(stageEntry);
  if (Program().Edition == 1)
    sorted.SortChip();
  else
    sorted.SortName();
  return {sorted.begin(), sorted.end()};
}

void TSelectEntryForm::SetStageEntries(const TItemList<TStageEntry>& list) {
  MainRows = Sorted(list);
  const TStage* stage = Match && Match->Draw() ? Match->Draw()->Stage() : nullptr;
  MainCaption = (stage ? stage->Name : QString()) + QStringLiteral(" - ") + QString::number(MainRows.size());
}

void TSelectEntryForm::SetAllEntries(const TItemList<TStageEntry>& list) {
  AllRows = Sorted(list);
  AllCaption = LoadStr(str::selectentry::AllEntries) + QStringLiteral(" - ") + QString::number(AllRows.size());
}

void TSelectEntryForm::SetLinks(const TItemList<TLink>* list) {
  LinkRows.clear();
  if (!list) {
    LinksVisible = false;
    return;
  }
  LinkRows.assign(list->begin(), list->end());
  LinksCaption = LoadStr(str::selectentry::Links) + QStringLiteral(" - ") + QString::number(LinkRows.size());
}

bool TSelectEntryForm::Choose(TPage page, int32_t row) {
  using namespace str::selectentry;
  if (page == pgLinks) {
    if (row < 0 || row >= int32_t(LinkRows.size())) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(SelectLink));
      return false;
    }
    Link = LinkRows[size_t(row)];
    Entry = nullptr;
    return true;
  }
  const std::vector<TStageEntry*>& rows = page == pgMain ? MainRows : AllRows;
  if (row < 0 || row >= int32_t(rows.size())) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(SelectEntry));
    return false;
  }
  TStageEntry* stageEntry = rows[size_t(row)];
  Entry = stageEntry->Entry();
  Link = nullptr;
  TStage* target = Match && Match->Draw() ? Match->Draw()->Stage() : nullptr;
  if (page == pgAll && target && Entry) {
    // An entry from the reserve or exclude list moves into the draw's stage; any other joins it.
    if (stageEntry->Stage() && stageEntry->Stage()->IsExclusive()) {
      stageEntry->SetStage(target);
      stageEntry->Save();
    } else if (!Entry->StageEntries().FindStage(target)) {
      Entry->AddToStage(target)->Save();
    }
  }
  return true;
}

void TSelectEntryForm::ChooseBye() {
  ByeSelected = true;
}

void TSelectEntryForm::ChoosePlaceHolder(TPlaceHolder kind) {
  using namespace str::selectentry;
  TLink* link = LinkRows.empty() ? nullptr : LinkRows.front();
  if (!link) {
    link = FTournament.Links().Add();
    link->SourceRanking = 0;
    link->InternalSourceRanking = 0;
    TDraw* draw = Match ? Match->Draw() : nullptr;
    bool drawUsesLinks = false;
    if (draw)
      for (const TMatch* position : draw->Matches())
        drawUsesLinks |= position->Link() != nullptr;
    link->SetSourceDraw(drawUsesLinks ? draw : nullptr);
  }
  switch (kind) {
    case phQualifier:
      link->Name = LoadStr(Qualifier);
      break;
    case phLuckyLoser:
      link->Name = LoadStr(LuckyLoser);
      break;
    case phAlternate:
      link->Name = LoadStr(Alternate);
      break;
    case phQualifierLuckyLoser:
      link->Name = LoadStr(Qualifier) + u'/' + LoadStr(LuckyLoser);
      break;
  }
  link->Save();
  Link = link;
  Entry = nullptr;
}

int32_t TSelectEntryForm::FindChip(TPage page, const QString& text) const {
  bool ok = false;
  const int32_t chip = text.trimmed().toInt(&ok);
  if (page != pgMain || !ok)
    return -1;
  for (size_t i = 0; i < MainRows.size(); ++i)
    if (MainRows[i]->Chip == chip)
      return int32_t(i);
  return -1;
}
