#include "results/entryoffenceform.h"

#include "controls/listpictures.h"
#include "foundation/clock.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/officiating.h"

#include <algorithm>

namespace {
// The singles-kind offences count as one group, the doubles kind as another.
bool SameOffenceGroup(int32_t a, int32_t b) {
  const std::initializer_list<int32_t> singles = {1, 3, 4, 6};
  return (IsOneOf(a, singles) && IsOneOf(b, singles)) || (a == 5 && b == 5);
}
}  // namespace

TEntryOffenceForm::TEntryOffenceForm(TTournament& tournament, IUserInterface& ui, const IClock& clock)
    : FTournament(tournament), FUI(ui), FClock(clock) {
  Description.MaxLength = 200;
  if (FTournament.Organization() == 17)
    Reason.Visible = TournamentKey.Visible = FollowUp.Visible = false;
}

QString TEntryOffenceForm::OffenceText(int32_t kind) const {
  using namespace str::entryoffence;
  if (kind == 4 && Edition() == edDEZURA)
    return LoadStr(NoShowFailure);
  if (kind == 5 && Edition() == edRERUD)
    return LoadStr(DoublesAfterSignIn);
  if (kind == 7)
    return LoadStr(AdeWithdrawal);
  return OffenceTypeToText(kind);
}

void TEntryOffenceForm::SetCodeViolation(TCodeViolation* violation) {
  FViolation = violation;
  Player.Clear();
  auto add = [this](TPlayer* player) {
    if (player && Player.IndexOfObject(player) < 0)
      Player.AddObject(player->LFName(), player, listpictures::Man);
  };
  if (TMatch* match = violation->Match()) {
    for (TPlayer* player : {match->Player1(), match->Player2(), match->Player3(), match->Player4()})
      add(player);
  } else if (TSubMatch* rubber = violation->SubMatch()) {
    for (TPlayer* player :
         {rubber->Team1Player1(), rubber->Team1Player2(), rubber->Team2Player1(), rubber->Team2Player2()})
      add(player);
  } else {
    add(violation->Player());
  }
  add(violation->Player());
  Player.SelectObject(violation->Player());
  if (!Player.HasSelection() && Player.Count() > 0)
    Player.ItemIndex = 0;
  PlayerChanged();
  Offence.SelectCode(violation->EntryOffence);
  OffenceChanged();
  Method.SelectCode(violation->WithdrawalMethod);
  Reason.SelectCode(violation->Reason);
  ReasonChanged();
  TournamentKey.Text = violation->TournamentKey;
  Description.Text = violation->Description;
  FollowUp.Checked = violation->FollowUp;
  Date.Date = violation->Date;
}

void TEntryOffenceForm::PlayerChanged() {
  Offence.Clear();
  Method.Clear();
  Reason.Clear();
  QualAccept = false;
  const TPlayer* player = Player.SelectedObject<TPlayer>();
  if (!player)
    return;
  const int edition = Edition();
  const TEntry* singles = nullptr;
  const TEntry* doubles = nullptr;
  if (IsFederationEdition()) {
    for (const TEntry* entry : player->Entries()) {
      if (!entry->Event())
        continue;
      if (entry->Event()->IsDoubles()) {
        if (!doubles)
          doubles = entry;
      } else if (!singles) {
        singles = entry;
      }
    }
    QualAccept = singles && singles->AcceptType == 2;
  }
  auto add = [this](int32_t kind) { Offence.Add(OffenceText(kind), kind); };
  if (singles) {
    add(1);
    if (IsOneOf(edition, {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA}))
      add(3);
    add(4);
    if (edition == edRUREDI)
      add(6);
  }
  if (doubles) {
    if (edition == edRERUD) {
      add(7);
      add(5);
    } else if (IsOneOf(edition, {edMVJX, edRUREDI, edZIVOVA}) ||
               (QualAccept && IsOneOf(edition, {edDEZURA, edRURODE}))) {
      add(5);
    }
  }
  const int32_t organization = FTournament.Organization();
  if (organization == 85)
    for (int32_t kind : {4, 8, 9})
      add(kind);
  if (organization == 17)
    for (int32_t kind : {51, 52, 53})
      add(kind);
}

void TEntryOffenceForm::OffenceChanged() {
  Method.Clear();
  if (!Offence.HasSelection())
    return;
  const int32_t kind = int32_t(Offence.SelectedCode());
  const int edition = Edition();
  auto method = [this](int32_t code) { Method.Add(WithdrawalMethodToText(code), code); };
  auto reason = [this](int32_t code) { Reason.Add(OffenceReasonToText(code), code); };
  if (IsFederationEdition()) {
    if (kind == 4 || kind == 6) {
      for (int32_t code : {7, 8, 10})
        method(code);
    } else {
      method(1);
      if (IsOneOf(edition, {edRERUD, edDEZURA, edRUREDI, edZIVOVA, edRURODE})) {
        method(13);
        method(14);
      }
      if (edition == edMVJX && kind != 5)
        method(11);
      for (int32_t code : {2, 4, 5})
        method(code);
      if (QualAccept && kind == 1)
        method(9);
    }
    Reason.Clear();
    reason(1);
    if (IsOneOf(edition, {edRERUD, edMVJX, edRUREDI, edZIVOVA, edRURODE})) {
      for (int32_t code : {2, 3, 4})
        reason(code);
    } else if (edition == edDEZURA && (kind == 1 || kind == 3)) {
      reason(2);
      reason(3);
    }
    reason(5);
    if (kind == 1)
      reason(6);
    if (kind == 4 || kind == 6)
      reason(9);
    reason(7);
    reason(8);
  }
  if (FTournament.Organization() == 17)
    for (int32_t code : {51, 52, 53, 54, 55})
      method(code);
}

void TEntryOffenceForm::ReasonChanged() {
  TournamentKey.Enabled = Reason.HasSelection() && IsOneOf(int32_t(Reason.SelectedCode()), {2, 5, 6, 7});
}

TApplyResult TEntryOffenceForm::Apply() {
  using namespace str::entryoffence;
  if (!FViolation)
    return TApplyResult::Failure(QString());
  const TMessageKind info = TMessageKind::Information;
  const bool federation = IsFederationEdition();
  if (!Offence.HasSelection())
    return TApplyResult::Failure(LoadStr(SelectOffence), &Offence, -1, info);
  if (!Method.HasSelection())
    return TApplyResult::Failure(LoadStr(SelectMethod), &Method, -1, info);
  if (federation && !Reason.HasSelection())
    return TApplyResult::Failure(LoadStr(SelectReason), &Reason, -1, info);
  TPlayer* player = Player.SelectedObject<TPlayer>();
  const int32_t kind = int32_t(Offence.SelectedCode());
  if (federation && player)
    for (const TCodeViolation* other : player->CodeViolations())
      if (other != FViolation && other->OffenceType == otEntryOffence &&
          SameOffenceGroup(other->EntryOffence, kind))
        return TApplyResult::Failure(LoadStr(OnePerEvent), nullptr, -1, info);
  const int32_t reason = int32_t(Reason.SelectedCode());
  if (federation) {
    if (reason == 3)
      TournamentKey.Text.clear();
    if ((reason == 2 || reason == 5) && TournamentKey.Text.trimmed().isEmpty())
      return TApplyResult::Failure(LoadStr(SpecifyKey), &TournamentKey, -1, info);
  }

  FViolation->SetPlayer(player);
  FViolation->EntryOffence = kind;
  FViolation->WithdrawalMethod = int32_t(Method.SelectedCode());
  if (federation)
    FViolation->Reason = reason;
  FViolation->TournamentKey = TournamentKey.Text;
  FViolation->Description = Description.Text;
  FViolation->Date = DateOf(Date.Date);
  if (Description.Text.trimmed().isEmpty() &&
      (Method.SelectedCode() == 5 || (federation && (reason == 7 || reason == 8))))
    FollowUp.Checked = true;
  FViolation->FollowUp = FollowUp.Checked;
  FViolation->CalculateOffence();
  FViolation->Save();
  return TApplyResult::Success();
}

void TEntryOffenceForm::Now() {
  Date.Date = FClock.Today();
}
