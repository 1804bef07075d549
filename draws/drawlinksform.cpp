#include "draws/drawlinksform.h"

#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/vocabulary/yesnotext.h"

namespace {
QString EntryText(const TLink* link) {
  TEntry* entry = nullptr;
  const int32_t count = link->RankedEntry(entry);
  if (count > 1)
    return LoadStr(str::drawlinks::SharedRanking).arg(count).arg(link->SourceRanking);
  return count == 1 && entry ? entry->Caption(false) : QString();
}
}  // namespace

TDrawLinksForm::TDrawLinksForm(TTournament& tournament, IUserInterface& ui)
    : FTournament(tournament), FUI(ui) {
  for (TEvent* event : tournament.Events())
    for (TDraw* draw : event->Draws())
      Draws.push_back({draw, draw->DrawName(), YesNoText(draw->Ready())});
  if (!Draws.empty())
    SelectDraw(0);
}

TDraw* TDrawLinksForm::CurrentDraw() const {
  return SelectedDraw >= 0 && SelectedDraw < static_cast<int32_t>(Draws.size()) ? Draws[SelectedDraw].Draw
                                                                                : nullptr;
}

TLink* TDrawLinksForm::CurrentLink() const {
  return SelectedLink >= 0 && SelectedLink < static_cast<int32_t>(Links.size()) ? Links[SelectedLink].Link
                                                                                : nullptr;
}

void TDrawLinksForm::ShowDraw(const TDraw* draw) {
  for (size_t i = 0; i < Draws.size(); ++i)
    if (Draws[i].Draw == draw) {
      SelectDraw(static_cast<int32_t>(i));
      return;
    }
}

void TDrawLinksForm::SelectDraw(int32_t index) {
  SelectedDraw = index;
  ListLinks();
}

void TDrawLinksForm::SelectLink(const TLink* link) {
  SelectedLink = -1;
  for (size_t i = 0; i < Links.size(); ++i)
    if (Links[i].Link == link)
      SelectedLink = static_cast<int32_t>(i);
}

TDrawLinksForm::TLinkRow TDrawLinksForm::LinkRow(TLink* link) const {
  using namespace str::drawlinks;
  TLinkRow row;
  row.Link = link;
  row.Name = link->GetName();
  row.Target = link->Target();
  switch (link->Status()) {
    case lsNotLinked:
      row.Status = LoadStr(NotLinked);
      break;
    case lsLinked:
      row.Status = LoadStr(Linked);
      row.Team = EntryText(link);
      break;
    case lsForwarded: {
      const bool correct = link->IsCorrect();
      const TEntry* occupant = link->Matches().First()->Entry();
      row.Status = correct ? LoadStr(Forwarded)
                           : LoadStr(Occupied).arg(occupant ? occupant->Caption(false) : QString());
      row.Team = EntryText(link);
      row.Red = !correct;
      break;
    }
  }
  return row;
}

void TDrawLinksForm::ListLinks() {
  const TLink* selected = CurrentLink();
  Links.clear();
  SelectedLink = -1;
  if (TDraw* draw = CurrentDraw())
    for (TLink* link : draw->Links())
      Links.push_back(LinkRow(link));
  SelectLink(selected);
}

void TDrawLinksForm::Properties() {
  TLink* link = CurrentLink();
  if (!link || !EditLinkProperties)
    return;
  EditLinkProperties(link);
  // The link's source draw may be another than the one shown.
  ShowDraw(link->SourceDraw());
  SelectLink(link);
}

void TDrawLinksForm::AddLink() {
  TDraw* draw = CurrentDraw();
  if (!draw ||
      !FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::drawlinks::ConfirmAdd).arg(draw->DrawName())))
    return;
  TLink* link = FTournament.Links().Add();
  link->SetSourceDraw(draw);
  link->SourceRanking = 0;
  link->InternalSourceRanking = 0;
  link->Name = LoadStr(str::drawlinks::NewLink);
  if (EditLinkProperties && EditLinkProperties(link)) {
    ListLinks();
    SelectLink(link);
  } else {
    link->Delete();
    ListLinks();
  }
}

void TDrawLinksForm::DeleteLink() {
  using namespace str::drawlinks;
  TLink* link = CurrentLink();
  if (!link)
    return;
  if (link->SourceRanking > 0) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(Automatic));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(link->Linked() ? ConfirmDeleteUsed : ConfirmDelete)))
    return;
  const int32_t index = SelectedLink;
  link->Delete();
  Links.erase(Links.begin() + index);
  SelectedLink = std::min(index, static_cast<int32_t>(Links.size()) - 1);
}

void TDrawLinksForm::ShowInDraw(TMatch* match) {
  if (!match)
    return;
  if (FTournament.OnShowMatchInDraw)
    FTournament.OnShowMatchInDraw(match);
  CloseRequested = true;
}

void TDrawLinksForm::ShowLinkSource() {
  TLink* link = CurrentLink();
  if (link && link->SourceDraw() && !link->SourceDraw()->Matches().IsEmpty())
    ShowInDraw(link->SourceDraw()->Matches().First());
}

void TDrawLinksForm::ShowLinkTarget() {
  TLink* link = CurrentLink();
  if (link && link->Linked())
    ShowInDraw(link->Matches().First());
}

void TDrawLinksForm::Forward() {
  using namespace str::drawlinks;
  TLink* link = CurrentLink();
  TDraw* draw = CurrentDraw();
  if (!link || !draw)
    return;
  switch (link->Status()) {
    case lsNotLinked:
      FUI.ShowMessage(TMessageKind::Information, LoadStr(NotSelected));
      return;
    case lsForwarded:
      return;
    case lsLinked:
      break;
  }
  if (link->SourceRanking <= 0) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(MadeByHand));
    return;
  }
  TEntry* entry = nullptr;
  const int32_t count = link->RankedEntry(entry);
  if (count == 0 || !entry) {
    FUI.ShowMessage(TMessageKind::Information,
                    count > 1 ? LoadStr(SameRanking).arg(count) : LoadStr(NoEntries));
    return;
  }
  TMatch* position = link->Matches().First();
  if (position->Entry()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(PositionTaken));
    return;
  }
  TStage* target = position->Draw() ? position->Draw()->Stage() : nullptr;
  if (TStageEntry* stageEntry = entry->AddToStage(target)) {
    // A qualifier moving on from the qualifying stage is accepted as one.
    const TStage* source = draw->Stage();
    if (source && source->StageType == 2 && target->StageType != 2 && stageEntry->Status == 0) {
      stageEntry->Status = 3;
      stageEntry->Save();
    }
  }
  position->SetEntry(entry);
  position->Save();
  ListLinks();
}

TLinkPropertiesForm::TLinkPropertiesForm(TLink* link, IUserInterface& ui)
    : Link(link), Name(link ? link->Name : QString()), FUI(ui) {}

bool TLinkPropertiesForm::Apply() {
  FocusName = false;
  if (Name.trimmed().isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::drawlinks::EnterName));
    FocusName = true;
    return false;
  }
  Link->Name = Name;
  Link->Save();
  return true;
}
