// The court's own XML form: a COURT element that the court keeps in files.
#include "foundation/domreaders.h"
#include "foundation/streamerror.h"
#include "foundation/xmlbounds.h"
#include "links/linkerror.h"
#include "links/livescore/court.h"
#include "links/livescore/livescoretexts.h"
#include "links/livescore/xmltext.h"
#include "links/scopedlock.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QSaveFile>

namespace livescore {

using namespace xmltext;

namespace {
QString PlayerTag(int nr, const char* field) {
  return QStringLiteral("P%1").arg(nr) + QLatin1StringView(field);
}

QString ScoreXML(const TScore& score) {
  QString x = S("<SCORE") + Attribute(S("A"), score.Action) + Attribute(S("T1"), score.Team1Score) +
              Attribute(S("T2"), score.Team2Score) + Attribute(S("S"), score.Service) +
              Attribute(S("R"), score.Receiver) + Attribute(S("SO"), BoolText(score.ServiceOver)) +
              Attribute(S("SS"), BoolText(score.SecondService)) +
              Attribute(S("CH1"), score.Team1ChallengesRemaining) +
              Attribute(S("CH2"), score.Team2ChallengesRemaining) + Attribute(S("RT"), score.RallyType) +
              Attribute(S("G1"), BoolText(score.Team1GamePoint)) +
              Attribute(S("G2"), BoolText(score.Team2GamePoint)) +
              Attribute(S("RP1"), score.RightPlayerTeam1) + Attribute(S("RP2"), score.RightPlayerTeam2) +
              Attribute(S("S1"), score.StartSeconds) + Attribute(S("S2"), score.EndSeconds) +
              Attribute(S("SW"), BoolNumber(score.SwapTeams));
  for (int i = 0; i < TScore::SituationCount; ++i)
    if (!score.Situation(i).isEmpty())
      x += Attribute(QStringLiteral("ST%1P%2").arg(i / 3 + 1).arg(i % 3 + 1), score.Situation(i));
  return x + S(" />");
}

// Element children only: white space between elements is no set, game or score.
template <class F>
void ForEachElement(const QDomNode& parent, F f) {
  for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling())
    if (child.isElement())
      f(child);
}
}  // namespace

QString TSets::XML(bool withGames) const {
  QString x = S("<SETS>");
  int32_t setNr = 0;
  for (const auto& set : *this) {
    x += S("<SET") + Attribute(S("ID"), ++setNr) + Attribute(S("T1"), set->Team1Points) +
         Attribute(S("T2"), set->Team2Points) + Attribute(S("W"), set->Winner) +
         Attribute(S("V"), set->Verlengen()) + Attribute(S("AV"), set->AskedVerlengen()) +
         Attribute(S("TYPE"), set->SetType) + S(">");
    x += DateElement(S("ST"), set->StartTime);
    if (withGames)
      x += GamesXML(*set, ScoreXML);
    x += S("</SET>");
  }
  return x + S("</SETS>");
}

QString TSets::GamesXML(const TSet& set, QString (*scoreXML)(const TScore&)) {
  QString x = S("<GAMES>");
  int32_t gameNr = 0;
  for (const auto& game : set.Games()) {
    x += S("<GAME") + Attribute(S("ID"), ++gameNr) + Attribute(S("T1"), game->Team1Points) +
         Attribute(S("T2"), game->Team2Points) + Attribute(S("W"), game->Winner) +
         Attribute(S("TYPE"), game->GameType) + S("><SCORES>");
    for (const auto& score : game->Scores())
      x += scoreXML(*score);
    x += S("</SCORES></GAME>");
  }
  return x + S("</GAMES>");
}

void TSets::ReadFromXML(const QDomNode& court) {
  Clear();
  const QDomNode sets = FindDomChildNode(court, S("SETS"));
  if (sets.isNull())
    return;
  ForEachElement(sets, [&](const QDomNode& setNode) {
    TSet* set = Add();
    set->Team1Points = GetDomAttributeInt(setNode, S("T1"));
    set->Team2Points = GetDomAttributeInt(setNode, S("T2"));
    set->Winner = GetDomAttributeInt(setNode, S("W"));
    set->SetVerlengen(GetDomAttributeInt(setNode, S("V")));
    set->SetAskedVerlengen(GetDomAttributeInt(setNode, S("AV")));
    set->StartTime = GetDomChildDateTime(setNode, S("ST"));
    set->SetType = GetDomAttributeInt(setNode, S("TYPE"));
    ForEachElement(FindDomChildNode(setNode, S("GAMES")), [&](const QDomNode& gameNode) {
      TGame* game = set->Games().Add();
      game->Team1Points = GetDomAttributeInt(gameNode, S("T1"));
      game->Team2Points = GetDomAttributeInt(gameNode, S("T2"));
      game->Winner = GetDomAttributeInt(gameNode, S("W"));
      game->GameType = GetDomAttributeInt(gameNode, S("TYPE"));
      ForEachElement(FindDomChildNode(gameNode, S("SCORES")), [&](const QDomNode& scoreNode) {
        TScore* score = game->Scores().Add();
        score->Action = GetDomAttributeInt(scoreNode, S("A"));
        score->Team1Score = GetDomAttributeInt(scoreNode, S("T1"));
        score->Team2Score = GetDomAttributeInt(scoreNode, S("T2"));
        score->Service = GetDomAttributeInt(scoreNode, S("S"));
        score->SecondService = GetDomAttributeBool(scoreNode, S("SS"));
        score->Receiver = GetDomAttributeInt(scoreNode, S("R"));
        score->ServiceOver = GetDomAttributeBool(scoreNode, S("SO"));
        score->Team1ChallengesRemaining = GetDomAttributeInt(scoreNode, S("CH1"));
        score->Team2ChallengesRemaining = GetDomAttributeInt(scoreNode, S("CH2"));
        score->RallyType = GetDomAttributeInt(scoreNode, S("RT"));
        score->Team1GamePoint = GetDomAttributeBool(scoreNode, S("G1"));
        score->Team2GamePoint = GetDomAttributeBool(scoreNode, S("G2"));
        score->RightPlayerTeam1 = GetDomAttributeInt(scoreNode, S("RP1"));
        score->RightPlayerTeam2 = GetDomAttributeInt(scoreNode, S("RP2"));
        score->StartSeconds = GetDomAttributeInt(scoreNode, S("S1"));
        score->EndSeconds = GetDomAttributeInt(scoreNode, S("S2"));
        score->SwapTeams = GetDomAttributeBool(scoreNode, S("SW"));
        for (int i = 0; i < TScore::SituationCount; ++i)
          score->Situation(i) =
              GetDomAttributeText(scoreNode, QStringLiteral("ST%1P%2").arg(i / 3 + 1).arg(i % 3 + 1));
      });
    });
  });
}

QString TCourt::XML(bool withGames) const {
  TScopedLock<const TThreadSafeCollectionItem> lock(*this);
  QString x = S("<COURT") + Attribute(S("ID"), ID) + Attribute(S("CODE"), Code) +
              Attribute(S("MATCHID"), MatchID) + Attribute(S("TEAMMATCHID"), TeamMatchID) +
              Attribute(S("MATCHNR"), MatchNr) + Attribute(S("SPORTID"), SportID) +
              Attribute(S("STATE"), State) + Attribute(S("VIEWSTATE"), ViewState) +
              Attribute(S("DEVICECODE"), DeviceCode) + Attribute(S("PRINTED"), BoolText(Printed)) +
              Attribute(S("UPLOADED"), BoolText(Uploaded)) + S(">");
  x += IntElement(S("MATCHSTATE"), MatchState) + IntElement(S("PACKETID"), PacketID);
  x += DateElement(S("TIMESTAMP"), TimeStamp);
  x += CDataElement(S("TOURNAMENTNAME"), TournamentName) + CDataElement(S("TOURNAMENTCODE"), TournamentCode) +
       CDataElement(S("TOURNAMENTLINK"), TournamentLink) + CDataElement(S("NAME"), Name);
  x += S("<EVENT") + Attribute(S("DOUBLE"), BoolText(DoubleEvent())) + Attribute(S("GENDER"), EventGender) +
       Attribute(S("EVENTTYPE"), EventType()) + S(">") + CData(Event) + S("</EVENT>");
  x += CDataElement(S("DRAW"), Draw);
  x += S("<SERVICE") + Attribute(S("SECOND"), BoolText(SecondService)) + S(">") + QString::number(Service) +
       S("</SERVICE>");
  x += IntElement(S("RECEIVER"), Receiver) + IntElement(S("BESTOF"), BestOfSets) +
       IntElement(S("TEAM1CHALLENGES"), Team1ChallengesRemaining) +
       IntElement(S("TEAM2CHALLENGES"), Team2ChallengesRemaining) + IntElement(S("SETFORMAT"), SetFormat) +
       IntElement(S("LASTSETFORMAT"), LastSetFormat) + IntElement(S("WINNER"), Winner) +
       IntElement(S("WINNERSCORESTATUS"), WinnerScoreStatus) + IntElement(S("DURATION"), Duration);
  for (int nr = 1; nr <= 2; ++nr) {
    const TCourtOfficial& official = Official(nr);
    const QString tag = QStringLiteral("OFFICIAL%1").arg(nr);
    x += CDataElement(tag + S("MEMBERID"), official.MemberID) +
         Element(tag + S("ASIAN"), BoolText(OfficialAsianName(nr))) +
         CDataElement(tag + S("NAME"), official.Name) +
         CDataElement(tag + S("FIRSTNAME"), official.FirstName) +
         CDataElement(tag + S("COUNTRY"), official.Country);
  }
  x += IntElement(S("SHUTTLES"), ShuttlesUsed);
  x += Element(S("USEBALLINPLAY"), BoolNumber(UseBallInPlay)) +
       Element(S("BALLINPLAY"), BoolNumber(BallInPlay));
  x += IntElement(S("CAMERAPOSITION"), int32_t(CameraPosition));
  x += DateElement(S("PLANNEDTIME"), PlannedTime) + DateElement(S("STARTTIME"), StartTime) +
       DateElement(S("ENDTIME"), EndTime);
  x += TextElement(S("ROUND"), Round);
  for (int team = 1; team <= 2; ++team) {
    const TCourtTeam& t = Team(team);
    const QString tag = QStringLiteral("TEAM%1").arg(team);
    x += u'<' + tag + Attribute(S("XJXID"), t.XJXID) + Attribute(S("POINTS"), t.Points) + S(">");
    x += TextElement(S("FLAG"), t.Flag) + TextElement(S("COUNTRY"), t.Country);
    x += IntElement(tag + S("INITSCORE"), t.InitScore);
    x += CDataElement(S("NAME"), t.Name);
    for (int nr = 1; nr <= 3; ++nr) {
      const TCourtPlayer& p = Player(team, nr);
      if (nr == 3 && p.XJXID == 0)
        continue;
      x += Element(PlayerTag(nr, "ASIAN"), BoolText(PlayerAsianName(team, nr))) +
           CDataElement(PlayerTag(nr, "FNAME"), p.FirstName) +
           CDataElement(PlayerTag(nr, "LNAME"), p.LastName) +
           CDataElement(PlayerTag(nr, "MNAME"), p.MiddleName) + TextElement(PlayerTag(nr, "FLAG"), p.Flag) +
           TextElement(PlayerTag(nr, "COUNTRY"), p.Country) + CDataElement(PlayerTag(nr, "CLUB"), p.Club) +
           TextElement(PlayerTag(nr, "MEMBERID"), p.MemberID) +
           TextElement(PlayerTag(nr, "FOREIGNID"), p.ForeignID) +
           TextElement(PlayerTag(nr, "NUMBER"), p.Number) + IntElement(PlayerTag(nr, "XJXID"), p.XJXID);
    }
    x += IntElement(S("SEED1"), t.Seed1) + IntElement(S("SEED2"), t.Seed2);
    x += S("</") + tag + S(">");
  }
  x += FSets.XML(withGames);
  return x + S("</COURT>");
}

void TCourt::ReadFromXML(const QDomNode& court) {
  TScopedLock<TThreadSafeCollectionItem> lock(*this);
  ReadFromXMLLocked(court);
}

void TCourt::ReadFromXMLLocked(const QDomNode& court) {
  // 1. attributes
  ID = GetDomAttributeInt(court, S("ID"));
  Code = GetDomAttributeText(court, S("CODE"));
  MatchID = GetDomAttributeInt(court, S("MATCHID"));
  TeamMatchID = GetDomAttributeInt(court, S("TEAMMATCHID"));
  MatchNr = GetDomAttributeInt(court, S("MATCHNR"));
  SportID = GetDomAttributeInt(court, S("SPORTID"));
  State = GetDomAttributeInt(court, S("STATE"));
  ViewState = GetDomAttributeInt(court, S("VIEWSTATE"));
  DeviceCode = GetDomAttributeText(court, S("DEVICECODE"));
  Printed = GetDomAttributeBool(court, S("PRINTED"));
  Uploaded = GetDomAttributeBool(court, S("UPLOADED"));
  // 2. texts and times
  Name = GetDomChildText(court, S("NAME"));
  MatchState = GetDomChildInt(court, S("MATCHSTATE"));
  PacketID = GetDomChildInt(court, S("PACKETID"));
  TimeStamp = GetDomChildDateTime(court, S("TIMESTAMP"));
  TournamentName = GetDomChildText(court, S("TOURNAMENTNAME"));
  const QString tournamentCode = GetDomChildText(court, S("TOURNAMENTCODE"));
  if (!tournamentCode.isEmpty())
    TournamentCode = tournamentCode;
  TournamentLink = GetDomChildText(court, S("TOURNAMENTLINK"));
  PlannedTime = GetDomChildDateTime(court, S("PLANNEDTIME"));
  StartTime = GetDomChildDateTime(court, S("STARTTIME"));
  EndTime = GetDomChildDateTime(court, S("ENDTIME"));
  Round = GetDomChildText(court, S("ROUND"));
  // 3. the event
  const QDomNode event = FindDomChildNode(court, S("EVENT"));
  if (!event.isElement())
    throw ELinkError(LoadStr(str::livescore::EventExpected));
  Event = event.toElement().text();
  EventGender = GetDomAttributeInt(event, S("GENDER"));
  SetDoubleEvent(GetDomAttributeBool(event, S("DOUBLE")));
  SetEventType(GetDomAttributeInt(event, S("EVENTTYPE")));
  Draw = GetDomChildText(court, S("DRAW"));
  // 4. service, format and result
  const QDomNode service = FindDomChildNode(court, S("SERVICE"));
  if (!service.isElement())
    throw ELinkError(LoadStr(str::livescore::ServiceExpected));
  Service = GetDomChildInt(court, S("SERVICE"));
  SecondService = GetDomAttributeBool(service, S("SECOND"));
  Receiver = GetDomChildInt(court, S("RECEIVER"));
  Team1ChallengesRemaining = GetDomChildInt(court, S("TEAM1CHALLENGES"));
  Team2ChallengesRemaining = GetDomChildInt(court, S("TEAM2CHALLENGES"));
  BestOfSets = GetDomChildInt(court, S("BESTOF"));
  SetFormat = GetDomChildInt(court, S("SETFORMAT"));
  LastSetFormat = GetDomChildInt(court, S("LASTSETFORMAT"));
  Winner = GetDomChildInt(court, S("WINNER"));
  WinnerScoreStatus = GetDomChildInt(court, S("WINNERSCORESTATUS"));
  Duration = GetDomChildInt(court, S("DURATION"));
  ShuttlesUsed = GetDomChildInt(court, S("SHUTTLES"));
  BallInPlay = GetDomChildBool(court, S("BALLINPLAY"));
  CameraPosition = GetDomChildInt(court, S("CAMERAPOSITION")) == 1 ? cpRight : cpLeft;
  // 5. officials
  for (int nr = 1; nr <= 2; ++nr) {
    TCourtOfficial& official = Official(nr);
    const QString tag = QStringLiteral("OFFICIAL%1").arg(nr);
    official.MemberID = GetDomChildText(court, tag + S("MEMBERID"));
    official.Name = GetDomChildText(court, tag + S("NAME"));
    official.FirstName = GetDomChildText(court, tag + S("FIRSTNAME"));
    official.Country = GetDomChildText(court, tag + S("COUNTRY"));
    SetOfficialAsianName(nr, GetDomChildBool(court, tag + S("ASIAN")));
  }
  // 6. sides; a missing TEAM element reads as empty
  for (int team = 1; team <= 2; ++team) {
    const QString tag = QStringLiteral("TEAM%1").arg(team);
    const QDomNode node = FindDomChildNode(court, tag);
    TCourtTeam& t = Team(team);
    t.Points = GetDomAttributeInt(node, S("POINTS"));
    t.XJXID = GetDomAttributeInt(node, S("XJXID"));
    t.Flag = GetDomChildText(node, S("FLAG"));
    t.Country = GetDomChildText(node, S("COUNTRY"));
    t.Name = GetDomChildText(node, S("NAME"));
    t.InitScore = GetDomChildInt(node, tag + S("INITSCORE"));
    for (int nr = 1; nr <= 3; ++nr)
      SetPlayerAsianName(team, nr, GetDomChildBool(node, PlayerTag(nr, "ASIAN")));
    for (int nr = 1; nr <= 3; ++nr)
      Player(team, nr).FirstName = GetDomChildText(node, PlayerTag(nr, "FNAME"));
    for (int nr = 1; nr <= 3; ++nr)
      Player(team, nr).LastName = GetDomChildText(node, PlayerTag(nr, "LNAME"));
    for (int nr = 1; nr <= 3; ++nr)
      Player(team, nr).MiddleName = GetDomChildText(node, PlayerTag(nr, "MNAME"));
    for (int nr = 1; nr <= 3; ++nr)
      Player(team, nr).Flag = GetDomChildText(node, PlayerTag(nr, "FLAG"));
    for (int nr = 1; nr <= 3; ++nr)
      Player(team, nr).Country = GetDomChildText(node, PlayerTag(nr, "COUNTRY"));
    for (int nr = 1; nr <= 3; ++nr)
      Player(team, nr).Club = GetDomChildText(node, PlayerTag(nr, "CLUB"));
    for (int nr = 1; nr <= 3; ++nr)
      Player(team, nr).XJXID = GetDomChildInt(node, PlayerTag(nr, "XJXID"));
    for (int nr = 1; nr <= 3; ++nr)
      Player(team, nr).MemberID = GetDomChildText(node, PlayerTag(nr, "MEMBERID"));
    for (int nr = 1; nr <= 3; ++nr)
      Player(team, nr).ForeignID = GetDomChildText(node, PlayerTag(nr, "FOREIGNID"));
    for (int nr = 1; nr <= 3; ++nr)
      Player(team, nr).Number = GetDomChildText(node, PlayerTag(nr, "NUMBER"));
    t.Seed1 = GetDomChildInt(node, S("SEED1"));
    t.Seed2 = GetDomChildInt(node, S("SEED2"));
  }
  // 7. sets and what follows from them
  FSets.ReadFromXML(court);
  CalculateStats();
}

void TCourt::SaveToXMLFile(const QString& fileName) const {
  const QByteArray bytes = XML(true).toUtf8();
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw EFCreateError(LoadStr(str::livescore::CannotWriteFile).arg(fileName, file.errorString()));
}

bool TCourt::LoadFromXMLFile(const QString& fileName, QString* error) {
  TScopedLock<TThreadSafeCollectionItem> lock(*this);
  auto fail = [&](const QString& message) {
    if (error)
      *error = message;
    return false;
  };
  FileName = fileName;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return fail(LoadStr(str::livescore::CannotReadFile).arg(fileName, file.errorString()));
  // Read up to one byte past the limit, so no file (or device) makes us hold more.
  const QByteArray bytes = file.read(MaxXMLFileSize + 1);
  if (bytes.size() > MaxXMLFileSize)
    return fail(
        LoadStr(str::livescore::FileTooLarge).arg(fileName, QString::number(MaxXMLFileSize / (1024 * 1024))));
  // The files come from anywhere on disk; their shape is checked before the DOM is built.
  try {
    CheckXmlBounds(QByteArrayView(bytes));
  } catch (const Exception& e) {
    return fail(e.Message());
  }
  // The parser takes the text with or without a byte-order mark.
  QDomDocument document;
  if (!document.setContent(bytes))
    return fail(LoadStr(str::livescore::InvalidXml));
  const QDomNode court = FindDomChildNode(document, S("COURT"));
  if (!court.isElement())
    return fail(LoadStr(str::livescore::InvalidRootNode));
  try {
    ReadFromXMLLocked(court);
  } catch (const Exception& e) {
    return fail(e.Message());
  }
  return true;
}

}  // namespace livescore
