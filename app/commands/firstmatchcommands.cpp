// The first-match reports and the mail-merge workbooks of the Reports menu.
#include "app/commands/reportcommands.h"

#include "app/session/mainsession.h"
#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/matches/firstmatch.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "reports/orderofplay/firstmatchworkbooks.h"

namespace {
// The chosen players as the model's first-match lists take them.
void MakeFirstMatchesOf(TTournament& tournament, const std::vector<TPlayer*>& players, bool warned) {
  TPlayerList list;
  for (TPlayer* player : players)
    list.Add(player);
  tournament.MakeFirstMatchList(list, warned, false);
}

bool AskWarned(TMainSession& session) {
  return session.UI().AskYesNo(TMessageKind::Confirmation, LoadStr(str::reportcommands::WarnedQuestion));
}

// The workbook file, proposed under the prefix and today's date; empty for Cancel.
QString ChooseWorkbook(TMainSession& session, const TStringEntry& prefix) {
  TFileChoice choice;
  choice.Filter = LoadStr(str::reportcommands::WorkbookFilter);
  choice.DefaultSuffix = QStringLiteral("XLSX");
  choice.ConfirmOverwrite = true;
  choice.FileName = FirstMatchFileName(LoadStr(prefix));
  return session.UI().ChooseSaveFile(choice);
}
}  // namespace

QString FirstMatchFileName(const QString& prefix) {
  return RemoveInvalidFileNameChars(prefix + u' ' +
                                    FormatDateTime(QStringLiteral("ddddd"), Program().Clock->Now()));
}

void ReportFirstMatchLabels(TMainSession& session) {
  std::vector<TPlayer*> chosen = session.Dialogs().SelectPlayers();
  if (chosen.empty())
    return;
  {
    TBusyCursor busy(session.UI());
    const bool warned = AskWarned(session);
    MakeFirstMatchesOf(session.Tournament(), chosen, warned);
  }
  TPrintRequest request;
  request.Players = chosen;
  session.Dialogs().ShowPrint(TDialog::FirstMatchLabels, request);
}

void ReportFirstMatchList(TMainSession& session) {
  std::vector<TPlayer*> chosen = session.Dialogs().SelectPlayers();
  if (chosen.empty())
    return;
  TTournament& tournament = session.Tournament();
  {
    TBusyCursor busy(session.UI());
    // One bulk change for the warned marks; it is committed also when a step fails.
    TBulkChange change(tournament, TBulkChange::ClassifyMatches);
    const bool warned = AskWarned(session);
    MakeFirstMatchesOf(tournament, chosen, warned);
    change.Commit();
  }
  TFirstMatchList records;
  records.AddRecordsOf(tournament);
  records.SortPlayerName();
  TPrintRequest request;
  request.Players = chosen;
  request.FirstMatches = records.Data();
  session.Dialogs().ShowPrint(TDialog::FirstMatches, request);
}

void ReportNotWarned(TMainSession& session) {
  TTournament& tournament = session.Tournament();
  {
    TBusyCursor busy(session.UI());
    TPlayerList all;
    for (TPlayer* player : tournament.Players())
      all.Add(player);
    tournament.MakeNotWarnedList(all);
  }
  TFirstMatchList records;
  records.AddRecordsOf(tournament);
  records.SortTime();
  records.GroupPlayers();
  TPrintRequest request;
  request.FirstMatches = records.Data();
  request.Title = LoadStr(str::reportcommands::NotWarned);
  session.Dialogs().ShowPrint(TDialog::FirstMatches, request);
}

void ReportFirstMatchExport(TMainSession& session) {
  std::vector<TPlayer*> chosen = session.Dialogs().SelectPlayers();
  if (chosen.empty())
    return;
  const bool warned = AskWarned(session);
  // Nobody is marked warned unless a file is written.
  const QString fileName = ChooseWorkbook(session, str::reportcommands::FirstMatchesPrefix);
  if (fileName.isEmpty())
    return;
  TTournament& tournament = session.Tournament();
  TBusyCursor busy(session.UI());
  MakeFirstMatchesOf(tournament, chosen, warned);
  TFirstMatchList records;
  records.AddRecordsOf(tournament);
  records.SortPlayerName();
  WriteFirstMatchWorkbook(fileName, tournament, records, session.UI());
}

void ReportAllPlayerMatchesExport(TMainSession& session) {
  std::vector<TPlayer*> chosen = session.Dialogs().SelectPlayers();
  if (chosen.empty())
    return;
  const QString fileName = ChooseWorkbook(session, str::reportcommands::PlayerMatchesPrefix);
  if (fileName.isEmpty())
    return;
  TBusyCursor busy(session.UI());
  WritePlayerMatchesWorkbook(fileName, session.Tournament(), chosen, session.UI());
}
