#include "app/players/selectentry.h"

#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/messages/tournamentlog.h"

namespace {

constexpr int32_t LogCategoryDraw = 4;
constexpr int32_t LogActionSelectInDraw = 9;
constexpr int32_t StatusEntrySelected = 31;

// What the position holds now, as the replace question names it; empty for nothing.
QString HeldCaption(const TMatch* position) {
  if (position->Entry())
    return position->Entry()->Caption(false);
  if (position->Link())
    return position->Link()->Name;
  if (position->ShowBye)
    return LoadStr(str::selectentry::Bye);
  return QString();
}

bool ConfirmReplace(TMainSession& session, const TMatch* position, const QString& by) {
  const QString held = HeldCaption(position);
  return held.isEmpty() ||
         session.UI().AskYesNo(TMessageKind::Confirmation, LoadStr(str::selectentry::Replace).arg(held, by));
}

// The opening lines every choice logs: the computer, what was done, the draw and the line.
void LogDrawPosition(TTournament& t, const TMatch* position, const TStringEntry& what) {
  TTournamentLog& log = t.TournamentLog();
  log.AddComputerInfo();
  log.Add(LoadStr(what));
  log.Add(QStringLiteral("Draw:") + (position->Draw() ? position->Draw()->FullDrawName() : QString()));
  log.Add(QStringLiteral("Line:") + QString::number(position->Planning() % 1000));
}

void LogDrawEntry(TTournament& t, TMatch* position, TEntry* entry) {
  LogDrawPosition(t, position, str::selectentry::PlayerInDraw);
  const TStage* stage = position->Draw() ? position->Draw()->Stage() : nullptr;
  const TStageEntry* place = stage ? entry->StageEntries().FindStage(stage) : nullptr;
  t.TournamentLog().Add(QStringLiteral("Entry:%1 [Seed: %2] [Status: %3]")
                            .arg(entry->Caption(false), place ? place->Seed() : QString(),
                                 place ? place->StatusName() : QString()));
  SaveTournamentLog(t, LogCategoryDraw, LogActionSelectInDraw, position->ID());
}

std::vector<TStageEntry*> SelectEntryCandidates(const TItemList<TStageEntry>& list) {
  return {list.begin(), list.end()};
}

}  // namespace

void DoSelectEntry(TMainSession& session, TMatch* position, TItemList<TStageEntry>& stageEntries,
                   TItemList<TStageEntry>& allEntries, TItemList<TLink>& links) {
  IDialogFactory& dialogs = session.Dialogs();
  if (!position || !dialogs.Has(TDialog::SelectEntry))
    return;
  const std::vector<TStageEntry*> all = SelectEntryCandidates(allEntries);
  const std::optional<TSelectEntryChoice> choice = dialogs.ShowSelectEntry(
      position, SelectEntryCandidates(stageEntries), &all, {links.begin(), links.end()});
  if (!choice)
    return;
  TTournament& t = session.Tournament();
  if (Edition() == edRERUD)
    t.UpdateStatus(StatusEntrySelected, position);
  if (TEntry* entry = choice->Entry) {
    if (!ConfirmReplace(session, position, entry->Caption(false)))
      return;
    position->SetLink(nullptr);
    position->ShowBye = false;
    position->SetEntry(entry);
    if (choice->SwitchPlayer12) {
      entry->Switch();
      entry->Save();
    }
    entry->CheckConflicts(true);
    LogDrawEntry(t, position, entry);
  } else if (TLink* link = choice->Link) {
    if (!ConfirmReplace(session, position, link->Name))
      return;
    position->SetEntry(nullptr);
    position->ShowBye = false;
    position->SetLink(link);
    LogDrawPosition(t, position, str::selectentry::LinkInDraw);
    t.TournamentLog().Add(QStringLiteral("Link:") + link->Name);
    SaveTournamentLog(t, LogCategoryDraw, LogActionSelectInDraw, position->ID());
  } else if (choice->Bye) {
    position->SetEntry(nullptr);
    position->SetLink(nullptr);
    position->ShowBye = true;
    LogDrawPosition(t, position, str::selectentry::ByeInDraw);
    t.TournamentLog().Add(QStringLiteral("Link:BYE"));
    SaveTournamentLog(t, LogCategoryDraw, LogActionSelectInDraw, position->ID());
  }
  // The TV link hears of the change through the match's save.
  position->Save();
}

void DoSelectConsolationEntry(TMainSession& session, TMatch* position, TItemList<TStageEntry>& stageEntries,
                              TItemList<TLink>& links) {
  IDialogFactory& dialogs = session.Dialogs();
  if (!position || !dialogs.Has(TDialog::SelectEntry))
    return;
  const std::optional<TSelectEntryChoice> choice = dialogs.ShowSelectEntry(
      position, SelectEntryCandidates(stageEntries), nullptr, {links.begin(), links.end()});
  if (!choice)
    return;
  TTournament& t = session.Tournament();
  if (TEntry* entry = choice->Entry) {
    position->SetEntry(entry);
    entry->CheckConflicts(true);
    LogDrawEntry(t, position, entry);
  } else if (choice->Link) {
    position->SetLink(choice->Link);
  }
  position->Save();
}
