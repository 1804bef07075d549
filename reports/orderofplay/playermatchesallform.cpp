#include "reports/orderofplay/playermatchesallform.h"

#include "foundation/numeric.h"
#include "foundation/userinterface.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/reportrunner.h"
#include "reports/orderofplay/qrplayermatches.h"

TPlayerMatchesAllForm::TPlayerMatchesAllForm(IReportRunner& runner, IUserInterface& ui)
    : FRunner(runner), FUI(ui) {
  namespace t = str::playermatchesall;
  chkPage.Caption = LoadStr(t::OnePage);
  chkPage.Checked = true;
  chkWarn.Caption = LoadStr(t::Warn);
  chkSkipNoMatches.Caption = LoadStr(t::Skip);
  chkSkipNoMatches.Checked = true;
  chkAddress.Caption = LoadStr(t::Address);
  chkAddress.Checked = true;
}

int32_t TPlayerMatchesAllForm::WarnedBits(const TMatch& match, const TPlayer* player) {
  int32_t bits = 0;
  if (const TEntry* first = match.Entry1()) {
    bits |= first->Player1() == player ? 16 : 0;
    bits |= first->Player2() == player ? 32 : 0;
  }
  if (const TEntry* second = match.Entry2()) {
    bits |= second->Player1() == player ? 64 : 0;
    bits |= second->Player2() == player ? 128 : 0;
  }
  return bits;
}

void TPlayerMatchesAllForm::Ok() {
  {
    TProgressFormScope progress(FUI, LoadStr(str::playermatchesall::Caption));
    const int32_t total = PlayerList.Count();
    int32_t handled = 0;
    TMatchList matches;
    for (int32_t i = 0; i < PlayerList.Count();) {
      TPlayer* player = PlayerList[i];
      player->MatchesToPlay(matches, false, false);
      matches.Sort();
      if (matches.IsEmpty() && chkSkipNoMatches.Checked) {
        PlayerList.Data().erase(PlayerList.Data().begin() + i);
        continue;
      }
      // Each match is saved at once: a failure leaves the players before it marked.
      if (chkWarn.Checked)
        for (TMatch* match : matches) {
          const int32_t status = match->Status | WarnedBits(*match, player);
          if (status != match->Status) {
            match->Status = status;
            match->Save();
          }
          match->SetPlayerWarned(player, true);
        }
      ++i;
      ++handled;
      FUI.SetProgressFormPosition(total > 0 ? RoundInt(100.0 * handled / total) : 100);
    }
  }
  TqrPlayerMatches report;
  report.ShowAddress = chkAddress.Checked;
  report.OnePlayerPerPage = chkPage.Checked;
  report.Init(&PlayerList);
  FRunner.Run(report);
}
