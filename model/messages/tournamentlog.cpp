#include "model/messages/tournamentlog.h"

#include "foundation/systeminfo.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"

void TTournamentLog::AddComputerInfo() {
  Add(QStringLiteral("COMPUTER: ") + GetComputerNameStr());
  Add(QStringLiteral("USER: ") + GetUserNameStr());
}

void TTournamentLog::AddEvent(const QString& verb, const TEvent& event) {
  Add(verb + QStringLiteral(" Event"));
  Add(QStringLiteral("ID:") + QString::number(event.ID()));
  Add(QStringLiteral("Name:") + event.Name);
  Add(QStringLiteral("ForeignID:") + event.ForeignID);
  Add(QStringLiteral("Properties:") + event.PropertiesLog());
}

QString TTournamentLog::Text() const {
  return FLines.join(QStringLiteral("\r\n"));
}

void SaveTournamentLog(TTournament& tournament, int32_t category, int32_t action, int32_t entityId) {
  TTournamentLog& log = tournament.TournamentLog();
  // Emptied before the hook runs: a failing write must not leave its lines in front of the
  // next record's.
  const QString text = log.Text();
  log.Clear();
  if (tournament.OnSaveTournamentLog)
    tournament.OnSaveTournamentLog(category, action, text, entityId);
}

QString LogCategoryToText(int32_t category) {
  using namespace str::tournamentlog;
  switch (category) {
    case lcRanking:
      return LoadStr(Ranking);
    case lcInternet:
      return LoadStr(Internet);
    case lcDownloadTournament:
      return LoadStr(DownloadTournament);
    case lcDraw:
      return LoadStr(Draw);
    case lcValidate:
      return LoadStr(Validate);
    case lcUpload:
      return LoadStr(Upload);
    case lcFile:
      return LoadStr(File);
    case lcSignIn:
      return LoadStr(SignIn);
    case lcEvent:
      return LoadStr(Event);
    default:
      return {};
  }
}

QString LogActionToText(int32_t action) {
  using namespace str::tournamentlog;
  switch (action) {
    case laDownloadRanking:
      return LoadStr(DownloadRanking);
    case laPublish:
      return LoadStr(Publish);
    case laDownloadTournament:
      return LoadStr(DownloadTournament);
    case laMakeDraw:
      return LoadStr(MakeDraw);
    case laMakeDrawButtonPushed:
      return LoadStr(MakeDrawButtonPushed);
    case laSelectInDraw:
      return LoadStr(SelectInDraw);
    case laDeleteFromDraw:
      return LoadStr(DeleteFromDraw);
    case laOpenFile:
      return LoadStr(OpenFile);
    case laCloseFile:
      return LoadStr(CloseFile);
    case laDownloadSignIn:
      return LoadStr(DownloadSignIn);
    case laDeleteEvent:
      return LoadStr(DeleteEvent);
    case laImportEvent:
      return LoadStr(ImportEvent);
    case laAddEvent:
      return LoadStr(AddEvent);
    case laEditEvent:
      return LoadStr(EditEvent);
    default:  // 8, 11, 14 and 15 (the uploads) have no text
      return {};
  }
}
