#include "app/commands/resultfilecommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "exchange/dtbresults.h"
#include "exchange/federationresults.h"
#include "exchange/ffbadresults.h"
#include "exchange/resultfilesettings.h"
#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "storage/dm.h"

namespace {
TDateTime Now() {
  return Program().Clock->Now();
}

// The settings the layouts of the federations with a tournament number write.
TResultFileSettings FileSettings(TMainSession& session) {
  return ReadResultFileSettings(session.DM().Settings(), Now());
}

using TPlainWriter = void (*)(const QString&, const TTournament&);
using TSettingsWriter = void (*)(const QString&, const TTournament&, const TResultFileSettings&);

TResultFileCommand Plain(const char* action, const char* prefix, TPlainWriter writer) {
  return {action, TResultFileKind::Workbook, prefix,
          [writer](TMainSession& s, const QString& file) { writer(file, s.Tournament()); }};
}

TResultFileCommand WithSettings(const char* action, TSettingsWriter writer) {
  return {action, TResultFileKind::Workbook, "",
          [writer](TMainSession& s, const QString& file) { writer(file, s.Tournament(), FileSettings(s)); }};
}
}  // namespace

const std::vector<TResultFileCommand>& ResultFileCommands() {
  static const std::vector<TResultFileCommand> commands = {
      Plain("TournamentResultXLS", "", ExportResultsXLS),
      Plain("TournamentBWFResults", "BWF Results ", ExportBWFResults),
      {"TournamentFFBADResults", TResultFileKind::Xml, "FFBAD Resultats ",
       [](TMainSession& s, const QString& file) { ExportFFBADResults(file, s.Tournament(), s.UI(), Now()); }},
      Plain("TournamentBadmintonFinlandResults", "", ExportBadmintonFinlandResults),
      Plain("TournamentBadmintonUSAResults", "Badminton USA Results ", ExportBadmintonUSAResults),
      Plain("TournamentSquashNLResults", "", ExportSquashNLResults),
      WithSettings("TournamentTAResults", ExportTAResults),
      WithSettings("TournamentTennisFinlandResults", ExportTennisFinlandResults),
      WithSettings("TournamentUSTAResults", ExportUSTAResults),
      WithSettings("TournamentLFSResults", ExportLFSResults),
      Plain("TournamentITTFResults", "ITTF Results ", ExportITTFResults),
      {"TournamentDTBResult", TResultFileKind::Csv, "",
       [](TMainSession& s, const QString& file) {
         ExportDTBResults(file, s.Tournament(), FileSettings(s), Now());
       }},
  };
  return commands;
}

void RunResultFileCommand(TMainSession& session, const TResultFileCommand& command) {
  TFileChoice choice;
  switch (command.Kind) {
    case TResultFileKind::Workbook:
      choice.Filter = LoadStr(str::resultfiles::WorkbookFilter);
      choice.DefaultSuffix = QStringLiteral("XLSX");
      break;
    case TResultFileKind::Xml:
      choice.Filter = LoadStr(str::resultfiles::XmlFilter);
      choice.DefaultSuffix = QStringLiteral("XML");
      break;
    case TResultFileKind::Csv:
      choice.Filter = LoadStr(str::resultfiles::CsvFilter);
      choice.DefaultSuffix = QStringLiteral("CSV");
      break;
  }
  choice.ConfirmOverwrite = true;
  const TTournamentInformation* information = session.Tournament().TournamentInformation;
  choice.FileName = RemoveInvalidFileNameChars(QString::fromUtf8(command.Prefix) +
                                               (information ? information->TournamentName : QString()));
  const QString fileName = session.UI().ChooseSaveFile(choice);
  if (fileName.isEmpty())
    return;
  TBusyCursor busy(session.UI());
  command.Write(session, fileName);
}

void RegisterResultFileCommands(TMainCommands& commands, TMainSession& session) {
  for (const TResultFileCommand& command : ResultFileCommands())
    commands.Register(QString::fromLatin1(command.Action),
                      [&session, &command] { RunResultFileCommand(session, command); });
  commands.Register(
      QStringLiteral("ReportExportPressResults"), [&session] { session.Dialogs().ShowPressResults(); },
      TDialog::PressResults);
}
