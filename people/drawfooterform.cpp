#include "people/drawfooterform.h"

#include "foundation/clock.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/information/replacement.h"
#include "model/kernel/alltournamentkinds.h"

namespace str::drawfooter {
inline constexpr TStringEntry NotInEvent{0, "Player %1 is not found in event %2."};
inline constexpr TStringEntry DeleteReplacement{0, "Are you sure you want to delete this replacement?"};
}  // namespace str::drawfooter

QString FooterPlayerName(const TPlayer* player) {
  return player ? player->LFName() : QString();
}

QString FooterPairName(const TPlayer* first, const TPlayer* second) {
  QString text = FooterPlayerName(first);
  if (second)
    text += QLatin1Char('/') + FooterPlayerName(second);
  return text;
}

TDrawFooterForm::TDrawFooterForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                 TDrawFooterServices services)
    : FTournament(tournament), FUI(ui), FClock(clock), FServices(std::move(services)) {}

void TDrawFooterForm::SetDraw(TDraw* draw) {
  FDraw = draw;
  // A draw without a date shows the current moment; the draw gets it only when applied.
  DrawDate = draw->DrawDate != 0 ? draw->DrawDate : FClock.Now();
  LastDirectAcceptance = draw->LastDirectAcceptance;
  Representatives = {draw->Representative1, draw->Representative2};
}

QString TDrawFooterForm::RepresentativeText(int32_t index) const {
  return FooterPlayerName(Representatives[size_t(index)]);
}

void TDrawFooterForm::Now() {
  DrawDate = FClock.Now();
}

void TDrawFooterForm::ChooseRepresentative(int32_t index) {
  if (!FServices.SelectPlayer)
    return;
  if (TPlayer* player = FServices.SelectPlayer())
    Representatives[size_t(index)] = player;
}

void TDrawFooterForm::ChooseLastDirectAcceptance() {
  TPlayer* player = FServices.SelectPlayer ? FServices.SelectPlayer() : nullptr;
  if (!player || !FDraw)
    return;
  TEvent* event = FDraw->Event();
  TEntry* entry = event ? event->Entries().FindPlayer(player) : nullptr;
  if (!entry) {
    LastDirectAcceptance.clear();
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::drawfooter::NotInEvent)
                                             .arg(player->LFName(), event ? event->FullName() : QString()));
    return;
  }
  LastDirectAcceptance = event->IsDoubles() ? entry->InitialCaption(false) : entry->Caption(false);
}

std::vector<TDrawFooterForm::TReplacementRow> TDrawFooterForm::ReplacementRows() const {
  std::vector<TReplacementRow> rows;
  if (FDraw)
    for (const TReplacement* replacement : FDraw->Replacements())
      rows.push_back({FooterPairName(replacement->Player1, replacement->Player2),
                      FooterPairName(replacement->Replacing1, replacement->Replacing2)});
  return rows;
}

int32_t TDrawFooterForm::AddReplacement() {
  if (!FDraw || !FServices.EditReplacement)
    return -1;
  TReplacement* replacement = FTournament.Replacements().Add();
  replacement->SetDraw(FDraw);
  if (!FServices.EditReplacement(replacement)) {
    replacement->Delete();
    return -1;
  }
  return FDraw->Replacements().IndexOf(replacement);
}

bool TDrawFooterForm::EditReplacement(int32_t index) {
  if (!FDraw || index < 0 || index >= FDraw->Replacements().Count() || !FServices.EditReplacement)
    return false;
  return FServices.EditReplacement(FDraw->Replacements()[index]);
}

bool TDrawFooterForm::DeleteReplacement(int32_t index) {
  if (!FDraw || index < 0 || index >= FDraw->Replacements().Count())
    return false;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::drawfooter::DeleteReplacement)))
    return false;
  FDraw->Replacements()[index]->Delete();
  return true;
}

void TDrawFooterForm::Apply() {
  if (!FDraw)
    return;
  FDraw->DrawDate = DrawDate;
  FDraw->LastDirectAcceptance = LastDirectAcceptance;
  FDraw->Representative1 = Representatives[0];
  FDraw->Representative2 = Representatives[1];
  FDraw->Save();
}

void TReplacementForm::SetReplacement(TDraw* draw, TReplacement* replacement) {
  FReplacement = replacement;
  FDoubles = draw && draw->Event() && draw->Event()->IsDoubles();
  Players = {replacement->Player1, replacement->Player2, replacement->Replacing1, replacement->Replacing2};
}

QString TReplacementForm::PlayerText(int32_t index) const {
  return FooterPlayerName(Players[size_t(index)]);
}

void TReplacementForm::Choose(int32_t index) {
  if (FSelectPlayer)
    if (TPlayer* player = FSelectPlayer())
      Players[size_t(index)] = player;
}

void TReplacementForm::Apply() {
  if (!FReplacement)
    return;
  FReplacement->Player1 = Players[0];
  FReplacement->Player2 = Players[1];
  FReplacement->Replacing1 = Players[2];
  FReplacement->Replacing2 = Players[3];
  FReplacement->Save();
}
