// The federation's results commands: the submission wizard, after the players are validated
// and no round robin has a bye, and the results file written without the wizard.
#include "app/commands/maincommands.h"
#include "app/commands/reportcommands.h"
#include "app/session/mainsession.h"
#include "federation/qorresultsform.h"
#include "federation/resultspackage.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "storage/settings.h"

#include <QSaveFile>

#include <tuple>

namespace str::federationresults {
inline constexpr TStringEntry NotValidated{0,
                                           "Some players in this tournament are not validated.\r\nAll players must "
                                           "be validated before you can upload results.\r\n\r\nDo you want to "
                                           "validate now?"};
inline constexpr TStringEntry RoundRobinByes{
    0, "You have 1 or more round robin draws with byes. This is not allowed when submitting results to the QOR."};
inline constexpr TStringEntry XmlFilter{0, "XML files (*.xml *.XML)"};
inline constexpr TStringEntry CannotWrite{0, "The file %1 could not be written: %2"};
inline constexpr TStringEntry NoTournamentNr{0, "Please specify the tournament number in the tournament properties."};
inline constexpr TStringEntry NoDirectorEmail{
    0, "Please specify the organizer's email address in the tournament properties."};
inline constexpr TStringEntry DuplicateDrawNames{
    0,
    "Event [%1] has multiple draws with the same name. Please make sure each draw within an event has a unique name "
    "before uploading results."};
inline constexpr TStringEntry CheckedDrawStages{
    0,
    "Have you checked your draw stages?\r\r-Main Draw Stage = 1\r-Qualifying Draw Stage = 2\r-Pre-Qualifying "
    "Draw Stage = 3\r-Add-on Consolation Draw Stage = 90\r-Ratings only/Additional matches Stage = 99\r-Draw "
    "with fewer than 5 players Stage = 99"};
}  // namespace str::federationresults

namespace {

bool IsQOREdition(int32_t edition) {
  return edition == edRERUD || edition == edDEZURA || edition == edRUREDI || edition == edZIVOVA ||
         edition == edRURODE;
}

bool HasBeachMatch(const TPlayer& player) {
  for (const TEntry* entry : player.Entries())
    if (entry->Event() && entry->Event()->QORBeachEvent() && !entry->Matches().IsEmpty())
      return true;
  return false;
}

// Round robins with an entry line that holds neither an entry nor a link.
QStringList RoundRobinsWithByes(const TTournament& tournament) {
  QStringList names;
  for (const TDraw* draw : tournament.Draws()) {
    if (!draw->IsRoundRobin())
      continue;
    TMatchList lines;
    draw->GetRoundRobinEntryMatches(lines);
    for (const TMatch* line : lines)
      if (!line->Entry() && !line->Link()) {
        names << draw->FullDrawName();
        break;
      }
  }
  return names;
}

// Asks for the file and writes the results of the events; a file that cannot be written is
// said and nothing is left half-written.
void WriteResultsFile(TMainSession& session, const std::vector<TEvent*>& events, const QString& key) {
  TFileChoice choice;
  choice.Filter = LoadStr(str::federationresults::XmlFilter);
  choice.Folder = Configuration().TournamentFolder;
  choice.FileName = key + QStringLiteral("-Results.XML");
  choice.DefaultSuffix = QStringLiteral("XML");
  const QString fileName = session.UI().ChooseSaveFile(choice);
  if (fileName.isEmpty())
    return;
  const QStringList lines =
      ExportQORJunior_Results(session.Tournament(), events, ResultsUploadConsolation(Edition()));
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) < 0 ||
      !file.commit())
    session.UI().ShowMessage(TMessageKind::Error,
                             LoadStr(str::federationresults::CannotWrite).arg(fileName, file.errorString()));
}

QString KeyOf(const TTournamentInformation* information) {
  return information ? information->TournamentID.trimmed() : QString();
}

}  // namespace

void TournamentQORResults(TMainSession& session, TMainCommands& commands) {
  const int32_t edition = Edition();
  const TTournament& tournament = session.Tournament();
  if (IsQOREdition(edition)) {
    int32_t notValidated = 0;
    for (const TPlayer* player : tournament.Players())
      if (!player->Validated && player->HasMatches() && (edition != edRURODE || HasBeachMatch(*player)))
        ++notValidated;
    if (notValidated > 0) {
      if (session.UI().AskYesNo(TMessageKind::Information, LoadStr(str::federationresults::NotValidated)))
        commands.Execute(QStringLiteral("TournamentPlayerValidation"));
      return;
    }
    if (edition == edRUREDI || edition == edRURODE) {
      const QStringList byes = RoundRobinsWithByes(tournament);
      if (!byes.isEmpty()) {
        session.UI().ShowMessage(TMessageKind::Error, LoadStr(str::federationresults::RoundRobinByes) +
                                                          QStringLiteral("\r\n\r\n") + byes.join(QStringLiteral("\r\n")));
        return;
      }
    }
  }
  session.Dialogs().ShowQORResults();
}

void HelpGenerateQORResults(TMainSession& session) {
  const int32_t edition = Edition();
  const TTournament& tournament = session.Tournament();
  if (edition == edRERUD) {
    for (const auto& [gender, information, word] :
         {std::tuple{1, tournament.MensInformation, "mens"}, std::tuple{2, tournament.WomensInformation, "womens"}}) {
      std::vector<TEvent*> events;
      for (TEvent* event : tournament.Events())
        if (event->Gender == gender)
          events.push_back(event);
      if (events.empty())
        continue;
      const QString key = KeyOf(information);
      if (key.isEmpty())
        session.UI().ShowMessage(TMessageKind::Confirmation,
                                 MissingTournamentKeyMessage(QLatin1String(word)));
      else
        WriteResultsFile(session, events, key);
    }
    return;
  }
  if (!IsQOREdition(edition))
    return;
  std::vector<TEvent*> events;
  for (TEvent* event : tournament.Events())
    events.push_back(event);
  const QString key = KeyOf(tournament.MensInformation);
  if (key.isEmpty())
    session.UI().ShowMessage(TMessageKind::Confirmation, MissingTournamentKeyMessage(QString()));
  else
    WriteResultsFile(session, events, key);
}

// The association's results: the tournament's set-up is checked before the workbook window.
void TournamentLTAResults(TMainSession& session, TMainCommands& commands) {
  using namespace str::federationresults;
  TSettings settings(session.DM());
  IUserInterface& ui = session.UI();
  if (settings.GetSettingString(QStringLiteral("TournamentNr"), QString()).trimmed().isEmpty()) {
    ui.ShowMessage(TMessageKind::Error, LoadStr(NoTournamentNr));
    return;
  }
  if (settings.GetSettingString(QStringLiteral("DirectorEmail"), QString()).trimmed().isEmpty()) {
    ui.ShowMessage(TMessageKind::Error, LoadStr(NoDirectorEmail));
    return;
  }
  const TTournament& tournament = session.Tournament();
  for (const TEvent* event : tournament.Events())
    if (event->HasDuplicateDrawNames()) {
      ui.ShowMessage(TMessageKind::Error, LoadStr(DuplicateDrawNames).arg(event->Name));
      return;
    }
  if (!ui.AskYesNo(TMessageKind::Confirmation, LoadStr(CheckedDrawStages)))
    return;
  bool notValidated = false;
  for (const TPlayer* player : tournament.Players())
    if (!player->Validated && player->HasMatches()) {
      notValidated = true;
      break;
    }
  if (notValidated && ui.AskYesNo(TMessageKind::Information, LoadStr(NotValidated)))
    commands.Execute(QStringLiteral("TournamentLTAPlayerValidation"));
  session.Dialogs().ShowLTAResults();
}

void RegisterFederationResultsCommands(TMainCommands& commands, TMainSession& session) {
  commands.Register(
      QStringLiteral("TournamentQORResults"), [&session, &commands] { TournamentQORResults(session, commands); },
      TDialog::QORResults);
  commands.Register(QStringLiteral("HelpGenerateQORResults"), [&session] { HelpGenerateQORResults(session); });
  commands.Register(
      QStringLiteral("TournamentQORUpdates"), [&session] { session.Dialogs().ShowOnlineResultsQOR(); },
      TDialog::OnlineResultsQOR);
  commands.Register(
      QStringLiteral("TournamentLTAResults"), [&session, &commands] { TournamentLTAResults(session, commands); },
      TDialog::LTAResults);
  // The association's own validation has no window in this program: the command does nothing.
  commands.Register(QStringLiteral("TournamentLTAPlayerValidation"), [] {});
  RegisterValidationCommands(commands, session);
}
