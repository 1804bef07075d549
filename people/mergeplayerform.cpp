#include "people/mergeplayerform.h"

#include "model/kernel/alltournamentkinds.h"

namespace {

QString MergeLabel(const TPlayer* player) {
  return QStringLiteral("%1 (%2)").arg(player->FormatName(), player->MemberID);
}

QStringList MergeEventNames(const TPlayer* player) {
  QStringList names;
  for (const TEntry* entry : player->Entries())
    names << (entry->Event() ? entry->Event()->FullName() : QString());
  return names;
}

}  // namespace

void TMergePlayerForm::SetPlayers(TPlayer* player1, TPlayer* player2) {
  FPlayer1 = player1;
  FPlayer2 = player2;
  Label1.Text = MergeLabel(player1);
  Label2.Text = MergeLabel(player2);
  Keep.Caption = LoadStr(str::mergeplayer::Keep);
  Keep.Clear();
  Keep.AddObject(Label1.Text, player1);
  Keep.AddObject(Label2.Text, player2);
  Keep.ItemIndex = 1;
  Events1 = MergeEventNames(player1);
  Events2 = MergeEventNames(player2);
}

TPlayer* TMergePlayerForm::Kept() const {
  return Keep.ItemIndex == 1 ? FPlayer2 : FPlayer1;
}

void TMergePlayerForm::Apply() {
  TPlayer* kept = Kept();
  TPlayer* removed = kept == FPlayer2 ? FPlayer1 : FPlayer2;
  if (!kept || !removed || kept == removed)
    return;
  while (!removed->Entries().IsEmpty()) {
    TEntry* entry = removed->Entries().First();
    if (entry->Player1() == removed)
      entry->SetPlayer1(kept);
    else
      entry->SetPlayer2(kept);
    entry->Save();
  }
  while (!removed->Payments().IsEmpty()) {
    TPayment* payment = removed->Payments().First();
    payment->SetPlayer(kept);
    payment->Save();
  }
  while (!removed->TournamentMessages().IsEmpty()) {
    TTournamentMessage* message = removed->TournamentMessages().First();
    message->SetPlayer(kept);
    message->Save();
  }
  // Penalties belong to the person, not to the record: deleting them with the record would
  // wipe a fine or an offence from the federation's reports.
  while (!removed->CodeViolations().IsEmpty()) {
    TCodeViolation* violation = removed->CodeViolations().First();
    violation->SetPlayer(kept);
    violation->Save();
  }
  removed->Delete();
}
