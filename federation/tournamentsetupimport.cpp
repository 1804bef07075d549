#include "federation/tournamentsetupimport.h"

#include "foundation/datetime.h"
#include "foundation/korvelxml.h"
#include "foundation/programcontext.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stagelist.h"
#include "model/formats/league.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "model/people/country.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"

#include <QRegularExpression>

#include <cmath>

namespace {
// The children of a group, in order; none for a missing group.
std::vector<TXMLNode*> SetupChildren(TXMLNode* group) {
  std::vector<TXMLNode*> children;
  for (int i = 0; group && i < group->Nodes().Count(); ++i)
    children.push_back(group->Nodes().GetItem(i));
  return children;
}

// A court is named 1 to 9 below ten courts, 01, 02, ... otherwise.
QString SetupCourtName(int32_t number, int32_t courts) {
  return courts < 10 ? QString::number(number) : QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}
}  // namespace

TTournamentSetupImport::TTournamentSetupImport(TTournament& tournament, ISetupSettings& settings)
    : FTournament(tournament), FSettings(settings) {}

void TTournamentSetupImport::SetDateTime(const QString& dateName, const QString& timeName, TDateTime value) {
  FSettings.SetDate(dateName, std::floor(value));
  FSettings.SetDate(timeName, value - std::floor(value));
}

void TTournamentSetupImport::ImportTournamentSetup(const TKorvelXml& reply, TXMLNode* result) {
  Days(reply, result);
  Settings(reply, result);
  Venues(reply, result);
  Leagues(reply, result);
  Events(reply, result);
  FSettings.SetBool(QStringLiteral("ImportCompleteMens"), true);
  FSettings.SetBool(QStringLiteral("ImportCompleteWomens"), true);
}

void TTournamentSetupImport::Days(const TKorvelXml& reply, TXMLNode* result) {
  FSettings.SetInteger(QStringLiteral("TournamentType"), reply.GetItemAsInteger(result, QStringLiteral("CategoryID")));
  TDateTime start = reply.GetItemAsDateTime(result, QStringLiteral("StartDate"));
  for (TXMLNode* event : SetupChildren(reply.GetGroup(result, QStringLiteral("Events"))))
    for (TXMLNode* draw : SetupChildren(reply.GetGroup(event, QStringLiteral("Draws")))) {
      const TDateTime drawStart = reply.GetItemAsDateTime(draw, QStringLiteral("StartDate"));
      if (drawStart > 0 && drawStart < start)
        start = drawStart;
    }
  const TDateTime end = reply.GetItemAsDateTime(result, QStringLiteral("EndDate"));
  if (start == 0 || end == 0)
    return;
  for (TDateTime day = std::floor(start); day <= std::floor(end); day += 1) {
    if (FTournament.TournamentDays().ItemByDate(day))
      continue;
    TTournamentDay* added = FTournament.TournamentDays().Add();
    added->Date = day;
    added->AllowAvailability = DefaultDayAvailability;
    added->Save();
  }
  FTournament.TournamentDays().Sort();
}

void TTournamentSetupImport::Settings(const TKorvelXml& reply, TXMLNode* result) {
  ISetupSettings& s = FSettings;
  s.SetDate(QStringLiteral("WeekOf"), reply.GetItemAsDateTime(result, QStringLiteral("WeekOfDate")));
  const QString regulations = reply.GetItemAsBinaryItemString(result, QStringLiteral("Regulations"));
  if (!regulations.isEmpty())
    s.SetMemo(QStringLiteral("Regulations"), regulations.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))));
  const TDateTime entryStart = reply.GetItemAsDateTime(result, QStringLiteral("EntryStartDate"));
  if (entryStart != 0)
    SetDateTime(QStringLiteral("StartEntry"), QStringLiteral("StartEntryTime"), entryStart);
  TDateTime entryEnd = reply.GetItemAsDateTime(result, QStringLiteral("EntryEndDate"));
  if (entryEnd != 0) {
    if (entryEnd == std::floor(entryEnd))
      entryEnd += (23 * 60 + 59) / 1440.0;
    SetDateTime(QStringLiteral("FinalEntry"), QStringLiteral("FinalEntryTime"), entryEnd);
    if (entryEnd > s.GetDate(QStringLiteral("WithdrawalDate")) + s.GetDate(QStringLiteral("WithdrawalTime")))
      SetDateTime(QStringLiteral("WithdrawalDate"), QStringLiteral("WithdrawalTime"), entryEnd);
  }
  if (TXMLNode* organization = reply.GetGroup(result, QStringLiteral("Organization"))) {
    s.SetString(QStringLiteral("director"), reply.GetItemAsString(organization, QStringLiteral("Contact")));
    QString phone = reply.GetItemAsString(organization, QStringLiteral("Mobile"));
    if (phone.isEmpty())
      phone = reply.GetItemAsString(organization, QStringLiteral("Phone"));
    s.SetString(QStringLiteral("DirectorPhone"), phone);
    s.SetString(QStringLiteral("DirectorEmail"), reply.GetItemAsString(organization, QStringLiteral("Email")));
    s.SetString(QStringLiteral("Referee"), reply.GetItemAsString(organization, QStringLiteral("NameReferee")));
  }
  if (TXMLNode* custom = reply.GetGroup(result, QStringLiteral("CustomFields"))) {
    if (const TDateTime open = reply.GetItemAsDateTime(custom, QStringLiteral("entryopen")))
      SetDateTime(QStringLiteral("StartEntry"), QStringLiteral("StartEntryTime"), open);
    if (const TDateTime close = reply.GetItemAsDateTime(custom, QStringLiteral("entryclose")))
      SetDateTime(QStringLiteral("FinalEntry"), QStringLiteral("FinalEntryTime"), close);
    s.SetString(QStringLiteral("RefereeEmail"), reply.GetItemAsString(custom, QStringLiteral("refereemail")));
    s.SetString(QStringLiteral("RefereePhone"), reply.GetItemAsString(custom, QStringLiteral("refereephone")));
    if (s.GetString(QStringLiteral("DirectorPhone")).isEmpty())
      s.SetString(QStringLiteral("DirectorPhone"), reply.GetItemAsString(custom, QStringLiteral("venuephoneduring")));
    if (const TDateTime deadline = reply.GetItemAsDateTime(custom, QStringLiteral("withdrawaldeadline")); deadline > 0)
      SetDateTime(QStringLiteral("WithdrawalDate"), QStringLiteral("WithdrawalTime"), deadline);
  }
  for (TXMLNode* setting : SetupChildren(reply.GetGroup(result, QStringLiteral("Settings")))) {
    const int32_t id = reply.GetItemAsInteger(setting, QStringLiteral("ID"));
    const QString value = QStringLiteral("Value");
    switch (id) {
      case 1012: {
        const int32_t online = reply.GetItemAsInteger(setting, value);
        if (online == 0 || online == 1 || online == 2)
          s.SetInteger(QStringLiteral("OnlineEntry"), online == 1 ? 2 : online == 2 ? 1 : 0);
        break;
      }
      case 1022: s.SetBool(QStringLiteral("OnlineReferee"), !reply.GetItemAsBoolean(setting, value)); break;
      case 1511: s.SetInteger(QStringLiteral("MaxEntries"), reply.GetItemAsInteger(setting, value)); break;
      case 1512: s.SetInteger(QStringLiteral("MaxSinglesEntries"), reply.GetItemAsInteger(setting, value)); break;
      case 1513: s.SetInteger(QStringLiteral("MaxDoublesEntries"), reply.GetItemAsInteger(setting, value)); break;
      case 1514: s.SetInteger(QStringLiteral("MaxMixedEntries"), reply.GetItemAsInteger(setting, value)); break;
      case 14004:
        if (const TDateTime date = reply.GetItemAsDateTime(setting, value); date > 0)
          SetDateTime(QStringLiteral("WithdrawalDate"), QStringLiteral("WithdrawalTime"), date);
        break;
      case 15003: s.SetInteger(QStringLiteral("OnlinePaymentCurrency"), reply.GetItemAsInteger(setting, value)); break;
      case 15004: s.SetString(QStringLiteral("PaypalEmail"), reply.GetItemAsString(setting, value)); break;
      case 15005:
      case 15006: s.SetString(QStringLiteral("PaypalCertificate"), reply.GetItemAsString(setting, value)); break;
      case 15007:
        s.SetInteger(QStringLiteral("OnlinePaymentMethod"), reply.GetItemAsInteger(setting, value));
        s.SetInteger(QStringLiteral("OnlinePaymentType"), 1);
        break;
      case 15306: s.SetString(QStringLiteral("SettingStripeAccountName"), reply.GetItemAsString(setting, value)); break;
      case 15307: s.SetString(QStringLiteral("SettingStripeAccount"), reply.GetItemAsString(setting, value)); break;
      default: break;
    }
  }
}

void TTournamentSetupImport::Venues(const TKorvelXml& reply, TXMLNode* result) {
  TXMLNode* custom = reply.GetGroup(result, QStringLiteral("CustomFields"));
  const std::vector<TXMLNode*> venues = SetupChildren(reply.GetGroup(result, QStringLiteral("Venues")));
  for (size_t v = 0; v < venues.size(); ++v) {
    TXMLNode* venue = venues[v];
    const auto item = [&](const char* id) { return reply.GetItemAsString(venue, QLatin1String(id)); };
    const QString name = item("name");
    const QString countryCode = item("Country");
    TCountry* country = countryCode.isEmpty() ? nullptr : FTournament.Countries().FindKorvelCode(countryCode);
    if (v == 0) {
      ISetupSettings& s = FSettings;
      s.SetString(QStringLiteral("Location"), name);
      s.SetString(QStringLiteral("LocationWebsite"), item("Website"));
      s.SetString(QStringLiteral("LocationPhone"), item("Phone"));
      s.SetString(QStringLiteral("LocationFax"), item("Fax"));
      s.SetString(QStringLiteral("LocationEmail"), item("Email"));
      s.SetString(QStringLiteral("LocationAddress1"), item("Address1"));
      s.SetString(QStringLiteral("LocationAddress2"), item("Address2"));
      s.SetString(QStringLiteral("LocationAddress3"), item("Address3"));
      s.SetString(QStringLiteral("LocationPostalCode"), item("PostalCode"));
      s.SetString(QStringLiteral("LocationCity"), item("City"));
      const QString state = item("State");
      s.SetString(QStringLiteral("LocationState"),
                  state.isEmpty() ? reply.GetItemAsString(custom, QStringLiteral("tournamentstate")) : state);
      if (!countryCode.isEmpty())
        s.SetString(QStringLiteral("LocationCountry"), countryCode);
      if (country)
        s.SetString(QStringLiteral("HostNation"), country->Code);
    }
    TLocation* location = nullptr;
    for (TLocation* l : FTournament.Locations())
      if (l->Name.compare(name, Qt::CaseInsensitive) == 0) {
        location = l;
        break;
      }
    if (!location && v == 0 && FTournament.Locations().Count() == 1)
      location = FTournament.Locations()[0];
    if (!location)
      location = FTournament.Locations().Add();
    if (!name.isEmpty())
      location->Name = name;
    location->Address = item("Address1");
    location->PostalCode = item("PostalCode");
    location->City = item("City");
    location->State = item("State");
    location->Phone = item("Phone");
    if (!countryCode.isEmpty())
      location->Country = country;
    location->Save();
    int32_t surface = 0;
    if (UseCourtSurfaces) {
      surface = reply.GetItemAsInteger(venue, QStringLiteral("CourtSurfaceTypeID"));
      if (surface == 0)
        surface = reply.GetItemAsInteger(custom, QStringLiteral("venuecourtsurface"));
      if (surface > 0)
        for (TCourt* court : location->Courts()) {
          court->CourtSurface = surface;
          court->Save();
        }
    }
    int32_t courts = reply.GetItemAsInteger(venue, QStringLiteral("NumCourts"));
    if (courts == 0)
      courts = reply.GetItemAsInteger(custom, QStringLiteral("numberofcourts"));
    for (int32_t n = 1; n <= courts; ++n) {
      if (location->Courts().Count() >= n)
        continue;
      TCourt* court = FTournament.Courts().Add();
      court->SetLocation(location);
      court->Name = SetupCourtName(n, courts);
      if (UseCourtSurfaces)
        court->CourtSurface = surface;
      court->SortOrder = location->Courts().Count();
      court->Save();
    }
  }
}

void TTournamentSetupImport::Leagues(const TKorvelXml& reply, TXMLNode* result) {
  for (TXMLNode* type : SetupChildren(reply.GetGroup(result, QStringLiteral("LeagueTypes")))) {
    const QString code = reply.GetItemAsString(type, QStringLiteral("Code"));
    if (FTournament.Leagues().ItemByForeignID(code))
      continue;
    TLeague* league = FTournament.Leagues().Add();
    league->Name = reply.GetItemAsString(type, QStringLiteral("Name"));
    league->ForeignID = code;
    league->Gender = reply.GetItemAsInteger(type, QStringLiteral("GenderID"));
    league->SetEventType(reply.GetItemAsInteger(type, QStringLiteral("GameTypeID")));
    league->MinAge = reply.GetItemAsInteger(type, QStringLiteral("Min_Age"));
    league->MaxAge = reply.GetItemAsInteger(type, QStringLiteral("Max_Age"));
    league->Grading = reply.GetItemAsInteger(type, QStringLiteral("GradingID"));
    league->Fee = Currency::FromDouble(reply.GetItemAsFloat(type, QStringLiteral("Fee")));
    league->ContestTime = reply.GetItemAsInteger(type, QStringLiteral("ContestTime"));
    league->DisplayOrder = FTournament.Leagues().Count();
    league->Save();
    league->InitGoldenScoreTime();
  }
}

TEvent* TTournamentSetupImport::FindEvent(const TKorvelXml& reply, TXMLNode* definition) const {
  const auto integer = [&](const char* id) { return reply.GetItemAsInteger(definition, QLatin1String(id)); };
  const QString code = reply.GetItemAsString(definition, QStringLiteral("Code"));
  for (TEvent* event : FTournament.Events())
    if (!code.isEmpty() && event->ForeignID == code)
      return event;
  const int32_t levelID = integer("LevelID");
  TPlayerLevel* level = levelID > 0 ? FTournament.PlayerLevels().ItemByID(levelID) : nullptr;
  const auto gradingFits = [](int32_t own, int32_t given) { return own == given || own == 0; };
  for (TEvent* event : FTournament.Events()) {
    if (!event->ForeignID.isEmpty() || event->ParentEvent())
      continue;
    if (AdultGender(event->Gender) != AdultGender(integer("GenderID")) || event->EventType != integer("GameTypeID") ||
        event->MinAge != integer("Min_Age"))
      continue;
    if (!(event->MaxAge == integer("Max_Age") || (event->MaxAge == 99 && event->MinAge > 0)))
      continue;
    if (event->MaxLevel != level)
      continue;
    if (gradingFits(event->Grading, integer("GradingID")) && gradingFits(event->SubGrading, integer("SubGradingID")) &&
        gradingFits(event->SubGrading2, integer("SubGrading2ID")))
      return event;
  }
  return nullptr;
}

void TTournamentSetupImport::Events(const TKorvelXml& reply, TXMLNode* result) {
  TTournamentInformation* identity = FTournament.TournamentInformations().ItemByTypeTournamentID(
      5, reply.GetItemAsString(result, QStringLiteral("Number")));
  const int organization = FTournament.Organization();
  const bool regional = organization == 41 || organization == 83 || organization == 102 || organization == 126 ||
                        organization == 141;
  for (TXMLNode* definition : SetupChildren(reply.GetGroup(result, QStringLiteral("Events")))) {
    const auto integer = [&](const char* id) { return reply.GetItemAsInteger(definition, QLatin1String(id)); };
    TEvent* event = FindEvent(reply, definition);
    if (!event)
      event = FTournament.Events().Add();
    event->Name = reply.GetItemAsString(definition, QStringLiteral("Name"));
    event->ForeignID = reply.GetItemAsString(definition, QStringLiteral("Code"));
    event->Gender = integer("GenderID");
    event->EventType = integer("GameTypeID");
    event->MinAge = integer("Min_Age");
    event->MaxAge = integer("Max_Age");
    event->MinWeight = integer("Min_Weight");
    event->MaxWeight = integer("Max_Weight");
    const int32_t minLevel = integer("Min_LevelID"), maxLevel = integer("LevelID"), para = integer("ParaClassID");
    event->MinLevel = minLevel > 0 ? FTournament.PlayerLevels().ItemByID(minLevel) : nullptr;
    event->MaxLevel = maxLevel > 0 ? FTournament.PlayerLevels().ItemByID(maxLevel) : nullptr;
    event->ParaClass = para > 0 ? FTournament.ParaClasses().ItemByID(para) : nullptr;
    event->Grading = integer("GradingID");
    event->SubGrading = integer("SubGradingID");
    event->SubGrading2 = integer("SubGrading2ID");
    const double fee = reply.GetItemAsFloat(definition, QStringLiteral("Fee"));
    if (fee != 0) {
      event->Fee = Currency::FromDouble(fee);
    } else if (UseEventMapping && event->Fee == Currency()) {
      Currency typed;
      event->Fee = Currency::TryParse(event->EventType == 1 ? Fee1 : Fee2, typed) ? typed : Currency();
    }
    const QString leagueCode = reply.GetItemAsString(definition, QStringLiteral("LeagueTypeCode"));
    if (!leagueCode.isEmpty()) {
      TLeague* league = FTournament.Leagues().ItemByForeignID(leagueCode);
      event->SetLeague(league);
      if (league)
        event->ContestTime = league->ContestTime;
    }
    if (event->MaxAge >= 1 && event->MaxAge <= 19) {
      if (event->Gender == 1)
        event->Gender = 4;
      else if (event->Gender == 2)
        event->Gender = 5;
    }
    if (Edition() == edMVJX) {
      if (event->MaxAge == 12) {
        event->SetSeparateSeeding(false);
        event->QualDrawSize = event->QualEndSize = 0;
      }
      if (event->EventType == 2)
        event->QualDrawSize = event->QualEndSize = 0;
    }
    event->StartDate = reply.GetItemAsDateTime(definition, QStringLiteral("StartDate"));
    event->EndDate = reply.GetItemAsDateTime(definition, QStringLiteral("EndDate"));
    event->EntryStartDate = reply.GetItemAsDateTime(definition, QStringLiteral("EntryStartDate"));
    event->EntryEndDate = reply.GetItemAsDateTime(definition, QStringLiteral("EntryEndDate"));
    event->WithdrawalDate = reply.GetItemAsDateTime(definition, QStringLiteral("WithdrawalDeadline"));
    event->LTAEntryRestrictions = integer("LTAEntryRestrictions");
    if (identity)
      event->SetTournamentInformation(identity);
    bool separate = regional && event->EventType == 1;
    if (organization == 24 || (organization == 104 && event->Grading == 3))
      separate = true;
    event->SetSeparateSeeding(separate);
    event->Save();
    event->CheckStages();
    FTournament.TournamentLog().AddEvent(QStringLiteral("IMPORT"), *event);
    SaveTournamentLog(FTournament, lcEvent, laImportEvent, 0);
    if (TXMLNode* draws = reply.GetGroup(definition, QStringLiteral("Draws")))
      Draws(reply, draws, event);
  }
}

void TTournamentSetupImport::Draws(const TKorvelXml& reply, TXMLNode* draws, TEvent* event) {
  for (TXMLNode* draw : SetupChildren(draws)) {
    const auto integer = [&](const char* id) { return reply.GetItemAsInteger(draw, QLatin1String(id)); };
    const int32_t stageType = integer("StageTypeID");
    const int32_t drawType = integer("DrawTypeID");
    const int32_t size = integer("DrawSize");
    int32_t consolation = drawType == 2 ? 0 : integer("ConsolationTypeID");
    if (stageType == 2 && !event->Stages().ItemByStageType(2)) {
      TStage* qualifying = event->AddStageType(2);
      if (FTournament.Sport() == 0 && !event->Stages().ItemByStageType(3))
        event->InsertStageTypeAfter(3, qualifying);
    }
    if (stageType == 4 && !event->Stages().ItemByStageType(4))
      event->AddStageType(4);
    if (stageType == 5 && !event->Stages().ItemByStageType(5))
      event->InsertStageTypeAfter(5, event->Stages().ItemByStageType(1));
    if (stageType == 1) {
      event->MainDrawSize = size;
      event->MainDrawComposition = drawType;
    } else if (stageType == 2) {
      event->QualDrawSize = size;
      if (size == 12 || size == 24 || size == 48 || size == 96)
        event->QualEndSize = 6;
      else
        event->QualEndSize = event->MainDrawSize > 31 ? 8 : 4;
      if (Edition() == edMVJX) {
        event->QualComposition = drawType;
        if (drawType != 0)
          event->QualEndSize = 0;
      }
    }
    if (event->MaxAge == 12 && event->QualDrawSize > 0) {
      event->SetSeparateSeeding(true);
      event->Save();
    }
    if (Edition() == edMVJX) {
      if (!event->SeparateSeeding() || event->EventType == 2)
        event->QualDrawSize = event->QualEndSize = 0;
      if (consolation > 0) {
        static const QHash<int32_t, int32_t> halves{{4, 2},   {8, 4},   {12, 4},  {16, 8},  {24, 8},
                                                    {32, 16}, {48, 16}, {64, 32}, {96, 32}, {128, 64}};
        event->ConsolationSize = halves.value(event->MainDrawSize, 0);
      }
    }
    if (FTournament.Organization() == 104 && event->Grading == 2 && AddDefinitionDraw)
      AddDefinitionDraw(event, stageType, reply.GetItemAsString(draw, QStringLiteral("Name")), drawType, size,
                        integer("DrawEndSize"), consolation);
  }
  if (event->QualDrawSize == 0)
    event->QualEndSize = 0;
  event->CheckQORDrawSize();
  event->Save();
  const int organization = FTournament.Organization();
  if (organization != 42 && organization != 104) {
    if (AssignDrawNames)
      AssignDrawNames(event);
    event->Stages().CheckDisplayOrder();
  }
}
