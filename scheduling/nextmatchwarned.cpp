#include "scheduling/nextmatchwarned.h"

#include "model/matches/match.h"
#include "model/people/entry.h"

void TNextMatchWarnedForm::SetMatch(TMatch* match) {
  FMatch = match;
  FNextMatch = match ? match->WinnerTo() : nullptr;
  TimeText.clear();
  WarnedCaption.clear();
  Warned = false;
  if (!FNextMatch)
    return;
  if (FNextMatch->PlayTime() != 0)
    TimeText =
        LoadStr(str::nextmatchwarned::Scheduled).replace(QLatin1String("%s"), FNextMatch->PlayTimeAsString());
  if (const TEntry* winner = FMatch->Entry())
    WarnedCaption = winner->Caption(false);
  switch (WinnerSide()) {
    case 1:
      Warned = FNextMatch->IsPlayerWarned(FNextMatch->Player1());
      break;
    case 2:
      Warned = FNextMatch->IsPlayerWarned(FNextMatch->Player3());
      break;
    default:
      break;
  }
}

int32_t TNextMatchWarnedForm::WinnerSide() const {
  const TEntry* winner = FMatch ? FMatch->Entry() : nullptr;
  if (!FNextMatch || !winner)
    return 0;
  if (FNextMatch->Entry1() == winner)
    return 1;
  if (FNextMatch->Entry2() == winner)
    return 2;
  return 0;
}

void TNextMatchWarnedForm::Apply() {
  switch (WinnerSide()) {
    case 1:
      FNextMatch->SetPlayerWarned(FNextMatch->Player1(), Warned);
      FNextMatch->SetPlayerWarned(FNextMatch->Player2(), Warned);
      break;
    case 2:
      FNextMatch->SetPlayerWarned(FNextMatch->Player3(), Warned);
      FNextMatch->SetPlayerWarned(FNextMatch->Player4(), Warned);
      break;
    default:
      break;
  }
}
