#include "federation/ltaresultsform.h"

#include "exchange/federationresults.h"
#include "exchange/federationresults_frame.h"
#include "foundation/checkdigits.h"
#include "foundation/inifile.h"
#include "foundation/secretstore.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/money/codeviolation.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/officiating.h"
#include "model/vocabulary/vocabulary.h"
#include "online/offmainthread.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cmath>

namespace str::ltaresults {
inline constexpr TStringEntry NoMemberID{0, "ERROR: Player %1 has no member-ID"};
inline constexpr TStringEntry InvalidMemberID{0, "ERROR: Player %1 has an invalid member-ID"};
inline constexpr TStringEntry NotFinished{0, "WARNING: Event %1 is not finished"};
inline constexpr TStringEntry Received{
    0, "Your tournament results have been received and we will contact you with any issues."};
inline constexpr TStringEntry AutoSubmitFailed{
    0,
    "Auto Submit failed, your results did not load successfully, please check you are connected to the "
    "internet. "
    "If the problem persists please send the whole TJX file to your local county office."};
inline constexpr TStringEntry NoTemporaryFolder{0, "No temporary folder could be made for the workbook."};
inline constexpr TStringEntry CannotSave{0, "The workbook could not be saved as %1: %2"};
}  // namespace str::ltaresults

namespace {
const char* const kResultHeadings[] = {"Event Name",
                                       "Draw Name",
                                       "Draw kind",
                                       "Draw stage",
                                       "Draw Type",
                                       "Draw Size",
                                       "Round",
                                       "Match",
                                       "Player 1",
                                       "Player 2",
                                       "Winner",
                                       "Winner Name",
                                       "Loser Name",
                                       "Winner LTA No",
                                       "Loser LTA No",
                                       "Score",
                                       "Display Score",
                                       "Score Code",
                                       "Match Date",
                                       "Start Time",
                                       "End Time",
                                       "Duration",
                                       "Court",
                                       "Match Planning Id",
                                       "From Match Planning Id 1",
                                       "From Match Planning Id 2",
                                       "Winner Planning Id",
                                       "Loser Planning Id",
                                       "Team1Set1",
                                       "Team1Set2",
                                       "Team2Set1",
                                       "Team2Set2",
                                       "Team3Set1",
                                       "Team3Set2",
                                       "Team4Set1",
                                       "Team4Set2",
                                       "Team5Set1",
                                       "Team5Set2",
                                       "Tiebreak1",
                                       "Tiebreak2",
                                       "Tiebreak3",
                                       "Tiebreak4",
                                       "Tiebreak5",
                                       "Player1 RRPos",
                                       "Player2 RRPos",
                                       "WinnerPartner",
                                       "LoserPartner",
                                       "WinnerPartner LTA No",
                                       "LoserPartner LTA No"};

const char* const kOffenceHeadings[] = {
    "ID",       "BTM Number", "Player Name", "Tournament Code", "Tournament Date", "Season",
    "WD or CV", "Step",       "Offence",     "Date Issued",     "Reason",          "Official"};

// The results sheet's column letters as indexes.
enum TLTAColumn : int32_t {
  ltaColEvent,
  ltaColDraw,
  ltaColDrawKind,
  ltaColDrawStage,
  ltaColDrawType,
  ltaColDrawSize,
  ltaColRound,
  ltaColMatch,
  ltaColPlayer1,
  ltaColPlayer2,
  ltaColWinner,
  ltaColWinnerName,
  ltaColLoserName,
  ltaColWinnerNo,
  ltaColLoserNo,
  ltaColScore,
  ltaColDisplayScore,
  ltaColScoreCode,
  ltaColMatchDate,
  ltaColStartTime,
  ltaColEndTime,
  ltaColDuration,
  ltaColCourt,
  ltaColPlanning,
  ltaColFrom1,
  ltaColFrom2,
  ltaColWinnerTo,
  ltaColLoserTo,
  ltaColFirstSet,
  ltaColFirstTieBreak = ltaColFirstSet + 10,
  ltaColRRPos1 = ltaColFirstTieBreak + 5,
  ltaColRRPos2,
  ltaColWinnerPartner,
  ltaColLoserPartner,
  ltaColWinnerPartnerNo,
  ltaColLoserPartnerNo
};

QString LTALetterDigitSpaceOnly(const QString& text) {
  QString result;
  for (const QChar c : text)
    if (c.isLetterOrNumber() || c == u' ')
      result += c;
  return result;
}

QString LTAFirstPlayerName(const TEntry* entry) {
  return entry && entry->Player1() ? entry->Player1()->FLName() : QString();
}

int32_t LTAStageOrder(const TDraw& draw) {
  const TStage* stage = draw.Stage();
  if (!stage)
    return 0;
  if (stage->StageType == 5)
    return 90;
  if (stage->StageType == 99)
    return 99;
  return stage->DisplayOrder;
}

QString LTADrawType(const TDraw& draw, const TMatch& match) {
  const int32_t stageType = draw.Stage() ? draw.Stage()->StageType : 0;
  QString type;
  if (stageType != 1)
    type = QStringLiteral("QD");
  else if (match.Planning() <= 100002)
    type = QStringLiteral("MD");
  else if (draw.Consolation == 3)
    type = QStringLiteral("FIC");
  else
    type = QStringLiteral("CD");
  if (stageType == 5)
    type = QStringLiteral("CD");
  else if (stageType == 99)
    type = QStringLiteral("RO");
  return type;
}

void WriteLTARoundRobinPlaces(TResultSheet& sheet, const TDraw& draw, const TMatch& match) {
  const int32_t type = draw.DrawType;
  if (type == 2 || type == 4 || type == 8 || type == 9) {
    const int32_t first = GroupPosition(draw, match.Entry1(), false);
    const int32_t second = GroupPosition(draw, match.Entry2(), false);
    if (first > 0)
      sheet.Integer(ltaColRRPos1, first);
    if (second > 0)
      sheet.Integer(ltaColRRPos2, second);
    return;
  }
  if (type != 6 || !match.Entry() || !match.Source1())
    return;
  const int32_t p = match.Source1()->Planning() % 1000;
  if (match.Source1()->Entry() == match.Entry()) {
    sheet.Integer(ltaColRRPos1, p);
    sheet.Integer(ltaColRRPos2, p + 1);
  } else if (match.Source2() && match.Source2()->Entry() == match.Entry()) {
    sheet.Integer(ltaColRRPos2, p);
    sheet.Integer(ltaColRRPos1, p + 1);
  }
}

void WriteLTAResultRow(TResultSheet& sheet, const TEvent& event, const TDraw& draw, const TMatch& match) {
  sheet.Text(ltaColEvent, event.Name);
  sheet.Text(ltaColDraw, draw.Name);
  sheet.Text(ltaColDrawKind, DrawTypeToText(draw.DrawType));
  sheet.Integer(ltaColDrawStage, LTAStageOrder(draw));
  sheet.Text(ltaColDrawType, LTADrawType(draw, match));
  sheet.Integer(ltaColDrawSize, draw.DrawSize);
  sheet.Text(ltaColRound, match.RoundName);
  sheet.Integer(ltaColMatch, match.matchNr);
  sheet.Text(ltaColPlayer1, LTAFirstPlayerName(match.Entry1()));
  sheet.Text(ltaColPlayer2, LTAFirstPlayerName(match.Entry2()));
  const int32_t winner = match.Winner();
  if (winner >= 1 && winner <= 3)
    sheet.Integer(ltaColWinner, winner);
  if (winner == 1 || winner == 2) {
    const TEntry* won = winner == 1 ? match.Entry1() : match.Entry2();
    const TEntry* lost = winner == 1 ? match.Entry2() : match.Entry1();
    const auto person = [&](const TEntry* entry, bool partner, int32_t nameColumn, int32_t numberColumn) {
      const TPlayer* player = entry ? (partner ? entry->Player2() : entry->Player1()) : nullptr;
      if (!player)
        return;
      sheet.Text(nameColumn, player->FLName());
      sheet.Text(numberColumn, player->MemberID);
    };
    person(won, false, ltaColWinnerName, ltaColWinnerNo);
    person(lost, false, ltaColLoserName, ltaColLoserNo);
    person(won, true, ltaColWinnerPartner, ltaColWinnerPartnerNo);
    person(lost, true, ltaColLoserPartner, ltaColLoserPartnerNo);
  }
  const bool secondView = winner == 2;
  sheet.Text(ltaColScore, secondView ? match.ReverseScore() : match.Score());
  switch (match.ScoreStatus()) {
    case 1:
      sheet.Text(ltaColScoreCode, QStringLiteral("W"));
      break;
    case 2:
      sheet.Text(ltaColScoreCode, QStringLiteral("R"));
      break;
    case 9:
      sheet.Text(ltaColScoreCode, QStringLiteral("N"));
      break;
    default:
      break;
  }
  sheet.Integer(ltaColDuration, match.Duration());
  if (match.Court())
    sheet.Text(ltaColCourt, match.Court()->Name);
  sheet.Integer(ltaColPlanning, match.Planning());
  const auto planning = [&](int32_t column, const TMatch* other) {
    if (other)
      sheet.Integer(column, other->Planning());
  };
  planning(ltaColFrom1, match.Source1());
  planning(ltaColFrom2, match.Source2());
  planning(ltaColWinnerTo, match.WinnerTo());
  planning(ltaColLoserTo, match.LoserTo());
  for (int32_t set = 1; set <= 5; ++set) {
    if (!match.SetPlayed(set))
      continue;
    sheet.Integer(ltaColFirstSet + 2 * (set - 1), match.GetScores(set, secondView ? 2 : 1));
    sheet.Integer(ltaColFirstSet + 2 * (set - 1) + 1, match.GetScores(set, secondView ? 1 : 2));
    const int32_t tieBreak = match.GetScores(set, 3);
    if (tieBreak != -1)
      sheet.Integer(ltaColFirstTieBreak + set - 1, tieBreak);
  }
  WriteLTARoundRobinPlaces(sheet, draw, match);
}

void WriteLTAOffences(TWorkbookWriter& workbook, const TTournament& tournament) {
  TResultSheet sheet(workbook, QStringLiteral("Offences"),
                     QStringList(std::begin(kOffenceHeadings), std::end(kOffenceHeadings)));
  const QString tournamentCode =
      tournament.TournamentInformation ? tournament.TournamentInformation->TournamentID : QString();
  const TTournamentDays& days = tournament.TournamentDays();
  for (const TCodeViolation* violation : tournament.CodeViolations()) {
    if (const TPlayer* player = violation->Player()) {
      sheet.Integer(0, violation->ID());
      sheet.Text(1, player->MemberID);
      sheet.Text(2, player->FormatName());
      sheet.Text(3, tournamentCode);
      if (days.Count() > 0)
        sheet.DateTime(4, std::floor(days[days.Count() - 1]->Date), csDate);
      if (violation->OffenceType == 0)
        sheet.Text(6, QStringLiteral("CV"));
      else if (violation->OffenceType == 1)
        sheet.Text(6, QStringLiteral("WD"));
      sheet.Text(7, PenaltyStepToText(violation->Step));
      sheet.Text(8, CodeViolationToShortText(violation->Code));
      sheet.DateTime(9, std::floor(violation->Date), csDate);
      sheet.Text(10, violation->Description);
      if (violation->Official)
        sheet.Text(11, violation->Official->FLName());
    }
    sheet.NextRow();
  }
  sheet.Sheet().FitColumns(0, 11);
}
}  // namespace

QString LTAPasswordKey(const QString& userName) {
  return QStringLiteral("LTA/Upload/") + userName;
}

TFileUpload LTAUploadTarget(const QString& iniFileName, SecretStore& secrets) {
  const TIniFile ini(iniFileName);
  const QString section = QStringLiteral("LTA");
  TFileUpload upload;
  upload.Protocol = TFileUpload::TProtocol::Ftps;
  upload.Host = ini.ReadString(section, QStringLiteral("UploadHost"), QString()).trimmed();
  upload.Port = ini.ReadInteger(section, QStringLiteral("UploadPort"), 21);
  upload.UserName = ini.ReadString(section, QStringLiteral("UploadUser"), QString()).trimmed();
  upload.CAFile = ini.ReadString(section, QStringLiteral("UploadCAFile"), QString()).trimmed();
  upload.Folder = QStringLiteral("ASoR");
  upload.TimeoutMs = 60000;
  if (!upload.UserName.isEmpty())
    upload.Password = secrets.Get(LTAPasswordKey(upload.UserName)).value_or(QString());
  return upload;
}

TLTAResultsForm::TLTAResultsForm(const TTournament& tournament, IUserInterface& ui,
                                 TLTAResultsSettings settings)
    : FTournament(tournament), FUI(ui), FSettings(std::move(settings)) {}

TLTAResultsForm::~TLTAResultsForm() = default;

void TLTAResultsForm::Check() {
  using namespace str::ltaresults;
  for (const TPlayer* player : FTournament.Players()) {
    if (!player->HasMatches())
      continue;
    const QString memberId = player->MemberID.trimmed();
    if (memberId.isEmpty())
      Log << LoadStr(NoMemberID).arg(player->FormatName());
    else if (!IsValidMemberID(memberId))
      Log << LoadStr(InvalidMemberID).arg(player->FormatName());
  }
  for (const TEvent* event : FTournament.Events())
    if (event->Status() != esFinished)
      Log << LoadStr(NotFinished).arg(event->Name);
}

void TLTAResultsForm::WriteWorkbook(const QString& fileName) const {
  TWorkbookWriter workbook(fileName);
  TResultSheet sheet(workbook, QStringLiteral("Results"),
                     QStringList(std::begin(kResultHeadings), std::end(kResultHeadings)), 2);
  TWorkbookSheet& cells = sheet.Sheet();
  cells.WriteText(0, 0, QStringLiteral("Tournament"));
  cells.WriteText(
      0, 1,
      FTournament.TournamentInformation ? FTournament.TournamentInformation->TournamentName : QString());
  cells.WriteText(0, 2, QStringLiteral("Organizer"));
  cells.WriteText(0, 3, FSettings.Director);
  cells.WriteText(1, 0, QStringLiteral("Code"));
  cells.WriteText(1, 1, FSettings.TournamentNr);
  cells.WriteText(1, 2, QStringLiteral("Email"));
  cells.WriteText(1, 3, FSettings.DirectorEmail);
  ForEachDraw(
      FTournament, [](const TEvent&) { return true; },
      [&](const TEvent& event, const TDraw& draw) {
        for (const TMatch* match : DrawMatches(draw))
          if (match->IsMatch()) {
            WriteLTAResultRow(sheet, event, draw, *match);
            sheet.NextRow();
          }
      });
  WriteLTAOffences(workbook, FTournament);
  workbook.Save();
}

bool TLTAResultsForm::Show() {
  Check();
  FFolder = std::make_unique<QTemporaryDir>();
  if (!FFolder->isValid()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::ltaresults::NoTemporaryFolder));
    return false;
  }
  const QString file = FFolder->filePath(QStringLiteral("~results.xlsx"));
  WriteWorkbook(file);
  FWorkbookFile = file;
  return true;
}

QString TLTAResultsForm::DefaultFileName() const {
  return LTALetterDigitSpaceOnly(
      FTournament.TournamentInformation ? FTournament.TournamentInformation->TournamentName : QString());
}

QString TLTAResultsForm::RemoteName() const {
  return DefaultFileName() + u'_' + FSettings.TournamentNr.trimmed() + QStringLiteral(".xlsx");
}

bool TLTAResultsForm::Save(const QString& fileName) {
  QFile source(FWorkbookFile);
  QSaveFile target(fileName);
  if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
      target.write(source.readAll()) < 0 || !target.commit()) {
    const QString reason = target.errorString().isEmpty() ? source.errorString() : target.errorString();
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::ltaresults::CannotSave).arg(fileName, reason));
    return false;
  }
  return true;
}

void TLTAResultsForm::Upload(TFileUpload target) {
  using namespace str::ltaresults;
  target.RemoteName = RemoteName();
  const QString local = FWorkbookFile;
  try {
    TBusyCursor busy(FUI);
    RunOffMainThread([&] { UploadFile(target, local); });
  } catch (const EFileUploadError& e) {
    FUI.ShowMessage(TMessageKind::Error,
                    e.Stage == TUploadStage::Connect ? e.Message() : LoadStr(AutoSubmitFailed));
    return;
  }
  FUI.ShowMessage(TMessageKind::Information, LoadStr(Received));
}
