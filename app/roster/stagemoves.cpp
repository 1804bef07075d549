#include "app/roster/stagemoves.h"

#include "app/dialogs/dialogfactory.h"
#include "app/roster/bulkchange.h"
#include "app/roster/rosterstrings.h"
#include "foundation/clock.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"

namespace {

constexpr int32_t kOrganizationLTA = 17;
// 1 January 2000: a withdrawal deadline before it is no deadline.
constexpr double kFirstDeadline = 36526.0;

// Whether one of the entry's matches lies in a draw of the stage.
bool InStageDraw(const TEntry* entry, const TStage* stage) {
  for (const TMatch* match : entry->Matches())
    if (match->Draw() && match->Draw()->Stage() == stage)
      return true;
  return false;
}

int32_t TypeOf(const TStage* stage) {
  return stage ? stage->StageType : 0;
}

void Information(IUserInterface& ui, const QString& text) {
  ui.ShowMessage(TMessageKind::Information, text);
}

}  // namespace

int32_t TStageMoves::SetEntriesStatus(const std::vector<TEntry*>& selected, TStage* stage, int32_t status) {
  int32_t count = 0;
  if (selected.empty())
    return count;
  TBusyCursor busy(FUI);
  RunBulkChange(FTournament, eltStatusListType, [&] {
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
      TEntry* entry = *it;
      const bool inDraw = InStageDraw(entry, stage);
      if (status == 26 && inDraw) {
        Information(FUI, entry->Caption(false) + LoadStr(str::roster::StillInDrawAlternates));
        continue;
      }
      if (status == 29 && inDraw) {
        Information(FUI, entry->Caption(false) + LoadStr(str::roster::StillInDrawQualifying));
        continue;
      }
      if (TStageEntry* stageEntry = stage ? entry->StageEntries().FindStage(stage) : nullptr) {
        stageEntry->Status = status;
        stageEntry->Save();
      }
      ++count;
    }
  });
  return count;
}

void TStageMoves::SetSignIn(const std::vector<TEntry*>& selected, int32_t value) {
  TBusyCursor busy(FUI);
  RunBulkChange(FTournament, eltSignIn, [&] {
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
      (*it)->SignedIn = value;
      (*it)->Save();
    }
  });
}

void TStageMoves::SetEntriesSignInConsolation(const std::vector<TEntry*>& selected, int32_t value) {
  TBusyCursor busy(FUI);
  RunBulkChange(FTournament, eltSignIn, [&] {
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
      (*it)->SignedInConsolation = value;
      (*it)->Save();
    }
  });
}

void TStageMoves::SetSeedTB(const std::vector<TEntry*>& selected, TStage* stage, int32_t value) {
  if (selected.empty() || !stage)
    return;
  if (TStageEntry* stageEntry = selected.front()->StageEntries().FindStage(stage)) {
    stageEntry->SeedTB = value;
    stageEntry->Save();
  }
}

void TStageMoves::SetAcceptTB(const std::vector<TEntry*>& selected, int32_t value) {
  if (selected.empty())
    return;
  selected.front()->AcceptTieBreak = value;
  selected.front()->Save();
}

void TStageMoves::CopyToStage(const std::vector<TEntry*>& selected, TStage* target) {
  if (!target)
    return;
  TBusyCursor busy(FUI);
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    if (TStageEntry* existing = (*it)->StageEntries().FindStage(target))
      existing->Save();
    else
      (*it)->AddToStage(target);  // a new stage entry of status 0, saved
  }
  target->CalculateStats();
}

int32_t TStageMoves::MoveEntriesToStage(const std::vector<TEntry*>& selected, TStage* source,
                                        TStage* target) {
  if (!source || !target || source == target)
    return 0;
  int32_t moved = 0;
  TBusyCursor busy(FUI);
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    TEntry* entry = *it;
    int32_t status = 0;
    if (!MayMove(entry, source, target, status))
      continue;
    if (TStageEntry* existing = entry->StageEntries().FindStage(target)) {
      existing->Save();
    } else {
      TStageEntry* created = entry->AddToStage(target);
      if (created && created->Status != status) {
        created->Status = status;
        created->Save();
      }
    }
    const std::vector<TStageEntry*> items = entry->StageEntries().Data();
    for (auto item = items.rbegin(); item != items.rend(); ++item)
      if ((*item)->Stage() == source)
        (*item)->Delete();
    ++moved;
  }
  source->CalculateStats();
  target->CalculateStats();
  return moved;
}

bool TStageMoves::MayMove(TEntry* entry, TStage* source, TStage* target, int32_t& status) {
  namespace s = str::roster;
  const int32_t from = TypeOf(source), to = TypeOf(target);
  if (InStageDraw(entry, source)) {
    Information(FUI, LoadStr(s::StillInStageDraw).arg(entry->Caption(false), source->Name));
    return false;
  }
  const bool lta = FTournament.Organization() == kOrganizationLTA;
  if (lta && to == 9999 && !LateWithdrawalOffence(entry))
    return false;
  if (lta && from == 9999)
    DeleteEntryOffences(entry);
  if (!IsFederationEdition())
    return true;
  const int32_t accept = entry->AcceptType;
  if ((accept == 1 || accept == 2) && to == 9998) {
    Information(FUI, LoadStr(s::MainOrQualToAlternates).arg(entry->Caption(false)));
    return false;
  }
  if (accept == 1 && to == 2) {
    Information(FUI, LoadStr(s::MainToQualifying).arg(entry->Caption(false)));
    return false;
  }
  if (from == 3 && to == 1 && FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(s::SetLuckyLoser)))
    status = 2;
  if (from == 9998 && to == 2 && FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(s::SetAlternate)))
    status = 25;
  if (from == 2 && to == 9998 && !IsOneOf(entry->SignedIn, {1, 5, 9, 10, 11, 12, 14})) {
    Information(FUI, LoadStr(s::NotSignedIn).arg(entry->Caption(false)));
    return false;
  }
  if (from == 9998 && to == 1 && FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(s::SetAlternate)))
    status = 25;
  if (to == 9999 && !FederationWithdrawalOffences(entry, source))
    return false;
  if (from == 9999) {
    const bool doubles = entry->Event() && entry->Event()->IsDoubles();
    if (doubles && !entry->Player2()) {
      FUI.ShowMessage(TMessageKind::Error, entry->Caption(true) + LoadStr(s::NoPartner));
      return false;
    }
    DeleteEntryOffences(entry);
  }
  return true;
}

bool TStageMoves::LateWithdrawalOffence(TEntry* entry) {
  const TDateTime deadline = WithdrawalDeadline ? WithdrawalDeadline() : TDateTime(0);
  TPlayer* player = entry->Player1();
  if (!player || deadline <= kFirstDeadline || Program().Clock->Now() <= deadline)
    return true;
  TCodeViolation* offence = player->CodeViolations().FindEntryOffence(player, entry->Event());
  if (offence) {
    Information(FUI, entry->Caption(true) + LoadStr(str::roster::OffenceExists));
  } else if (!FUI.AskYesNo(TMessageKind::Confirmation, entry->Caption(true) + LoadStr(str::roster::AutomaticViolation))) {
    return true;
  }
  const bool created = offence == nullptr;
  if (created)
    offence = NewEntryOffence(entry, player);
  if (FDialogs.ShowEntryOffence(offence))
    return true;
  if (created)
    offence->Delete();
  return false;
}

bool TStageMoves::FederationWithdrawalOffences(TEntry* entry, TStage* source) {
  const bool doubles = entry->Event() && entry->Event()->IsDoubles();
  const TStageEntry* sourceEntry = entry->StageEntries().FindStage(source);
  const int32_t sourceStatus = sourceEntry ? sourceEntry->Status : 0;
  const int32_t accept = entry->AcceptType;
  const bool due = doubles ? accept != 3
                           : IsOneOf(accept, {1, 2, 5}) ||
                                 (IsOneOf(accept, {3, 4, 11}) &&
                                  IsOneOf(sourceStatus, {4, 5, 21, 22, 23, 24, 30, 34}));
  if (!due)
    return true;
  bool confirmed = false;
  for (TPlayer* player : {entry->Player1(), entry->Player2()}) {
    if (!player)
      continue;
    if (player->CodeViolations().FindEntryOffence(player, entry->Event())) {
      Information(FUI, entry->Caption(true) + LoadStr(str::roster::OffenceExists));
      continue;
    }
    const QString name = player->FormatName();
    if (doubles) {
      if (!FUI.AskYesNo(TMessageKind::Confirmation, name + LoadStr(str::roster::AddViolation)))
        continue;
    } else {
      Information(FUI, name + LoadStr(str::roster::AutomaticViolation));
    }
    TCodeViolation* offence = NewEntryOffence(entry, player);
    if (FDialogs.ShowEntryOffence(offence))
      confirmed = true;
    else
      offence->Delete();
  }
  return confirmed;
}

TCodeViolation* TStageMoves::NewEntryOffence(TEntry* entry, TPlayer* player) {
  const TCodeViolationList& own = player->CodeViolations();
  const int32_t sortOrder = own.IsEmpty() ? 1 : own.Items(own.Count() - 1)->SortOrder + 1;
  TCodeViolation* offence = FTournament.CodeViolations().Add();
  offence->OffenceType = otEntryOffence;
  offence->Event = entry->Event();
  offence->SortOrder = sortOrder;
  offence->SetPlayer(player);
  return offence;
}

void TStageMoves::DeleteEntryOffences(TEntry* entry) {
  TPlayer* player = entry->Player1();
  if (!player)
    return;
  const std::vector<TCodeViolation*> own = player->CodeViolations().Data();
  for (auto it = own.rbegin(); it != own.rend(); ++it)
    if ((*it)->OffenceType == otEntryOffence && (*it)->Event == entry->Event())
      (*it)->Delete();
}
