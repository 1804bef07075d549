#include "federation/tournamentimport.h"

#include "federation/federationfile.h"
#include "federation/federationfilecontracts.h"
#include "federation/soapcontracts_draw.h"
#include "federation/soapcontracts_ranking.h"
#include "federation/soapcontracts_tournament.h"
#include "foundation/formprogress.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/simplexml.h"
#include "foundation/xmldocumentcheck.h"
#include "foundation/xmlerrors.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stagelist.h"
#include "model/formats/scoringformat.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/venue/tournamentday.h"

#include <cmath>

namespace {
// A service date as a day number; none (or the service's least date) gives 0.
TDateTime FederationDay(const TSoapMember<TSoapDateTime>& member) {
  if (!member.Specified() || !member().Date.isValid())
    return 0;
  const TDateTime value = std::floor(member().AsDateTime());
  return value > 0 ? value : 0;
}

struct TAgeCategory {
  int32_t Category, MinAge;
};
constexpr TAgeCategory FederationMinimumAges[] = {{15, 30}, {4, 35},  {5, 40},  {6, 45},  {7, 50},
                                                  {8, 55},  {9, 60},  {10, 65}, {11, 70}, {12, 75},
                                                  {13, 80}, {14, 85}, {16, 90}};

// One row of the ranking dates: the list, the rule's match type and the ranking's codes.
struct TRankingDateRow {
  bool Seeding;
  int32_t RuleMatchType, PlayerType;
  bool Tour;  // tennis body 2 or 3, else 1
  int32_t AgeCategory, RankCategory;
  const char* Setting;
};
constexpr TRankingDateRow RankingDateRows[] = {
    {false, 1, 1, true, 0, 1, "AcceptProRankingDateMens"},   {false, 1, 1, false, 0, 1, "AcceptRankingDateMens"},
    {false, 2, 1, false, 0, 2, "AcceptRankingDateMD"},       {false, 1, 2, true, 0, 1, "AcceptProRankingDateWomens"},
    {false, 1, 2, false, 0, 1, "AcceptRankingDateWomens"},   {false, 2, 2, false, 0, 2, "AcceptRankingDateWD"},
    {false, 1, 4, false, 1, 3, "AcceptRankingDateBoys"},     {false, 1, 5, false, 1, 3, "AcceptRankingDateGirls"},
    {true, 1, 1, true, 0, 1, "SeedProRankingDateMens"},      {true, 2, 1, true, 0, 2, "SeedProRankingDateMD"},
    {true, 1, 1, false, 0, 1, "SeedRankingDateMens"},        {true, 2, 1, false, 0, 2, "SeedRankingDateMD"},
    {true, 1, 2, true, 0, 1, "SeedProRankingDateWomens"},    {true, 2, 2, true, 0, 2, "SeedProRankingDateWD"},
    {true, 1, 2, false, 0, 1, "SeedRankingDateWomens"},      {true, 2, 2, false, 0, 2, "SeedRankingDateWD"},
    {true, 1, 4, false, 1, 3, "SeedRankingDateBoys"},        {true, 1, 5, false, 1, 3, "SeedRankingDateGirls"},
};

QString PersonName(const TennisOfficialDataContract& person) {
  return (person.GivenName() + QStringLiteral(" ") + person.FamilyName()).trimmed();
}

void SetStageFormat(TEvent* event, int32_t stageType, TScoringFormat* format) {
  if (TStage* stage = event->Stages().ItemByStageType(stageType)) {
    stage->SetScoringFormat(format);
    stage->Save();
  }
}
}  // namespace

TTournamentImport::TTournamentImport(TTournament& tournament, IFederationSettings& settings, TFormProgress* progress)
    : FTournament(tournament), FSettings(settings), FProgress(progress) {}

int32_t TTournamentImport::GenderOfPlayerType(int32_t playerType) {
  switch (playerType) {
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 7;
    case 7: return 6;
    default: return 1;
  }
}

int32_t TTournamentImport::MinAgeOfCategory(int32_t ageCategory) {
  for (const TAgeCategory& age : FederationMinimumAges)
    if (age.Category == ageCategory)
      return age.MinAge;
  return 0;
}

void TTournamentImport::Progress(int32_t position) {
  if (FProgress)
    FProgress->UpdateProgress(position, 10);
}

TEvent* TTournamentImport::FindFederationEvent(int32_t matchType, int32_t playerType, int32_t wheelchairDrawType,
                                               int32_t ageCategory) const {
  const int32_t gender = GenderOfPlayerType(playerType);
  const bool wheelchair = Edition() == edZIVOVA;
  for (TEvent* event : FTournament.Events()) {
    if (event->EventType != matchType || event->Gender != gender)
      continue;
    if (wheelchair && event->Grading != wheelchairDrawType)
      continue;
    bool ages = false;
    if (ageCategory == 0)
      ages = event->MaxAge == 0;
    else if (ageCategory == 1)
      ages = event->MaxAge == 18;
    else if (const int32_t minAge = MinAgeOfCategory(ageCategory))
      ages = event->MinAge == minAge;
    if (ages)
      return event;
  }
  return nullptr;
}

TEvent* TTournamentImport::AddFederationEvent(int32_t matchType, int32_t playerType, int32_t wheelchairDrawType,
                                              int32_t ageCategory) {
  TEvent* event = FTournament.Events().Add();
  event->EventType = matchType;
  if (playerType >= 1 && playerType <= 7)
    event->Gender = GenderOfPlayerType(playerType);
  if (ageCategory == 1)
    event->MaxAge = 18;
  else
    event->MinAge = MinAgeOfCategory(ageCategory);
  const int edition = Edition();
  const bool singles = matchType == 1;
  if (edition == edDEZURA || edition == edRERUD)
    event->SetSeparateSeeding(singles);
  static const QHash<int32_t, QString> letters{{1, "M"}, {2, "W"}, {3, "X"}, {4, "B"},
                                               {5, "G"}, {6, "J"}, {7, "Q"}};
  QString name = letters.value(event->Gender) + (singles ? u'S' : u'D');
  if (event->MaxAge)
    name += QString::number(event->MaxAge);
  if (event->MinAge)
    name += QString::number(event->MinAge);
  if (edition == edZIVOVA) {
    event->Grading = wheelchairDrawType;
    if (wheelchairDrawType == 4)
      name += u'2';
  }
  if (edition == edRURODE) {
    event->SetSeparateSeeding(false);
    event->SubGrading2 = 10001;
    name = QStringLiteral("QOR ") + name;
  }
  if (edition == edDEZURA)
    event->QualDrawSize = event->QualEndSize = 0;
  event->Name = name;
  event->InitQORDrawSize();
  event->Save();
  event->CheckStages();
  if (edition == edRERUD || edition == edDEZURA) {
    if (TScoringFormat* format = FTournament.ScoringFormats().ItemByID(2)) {
      if (!singles) {
        SetStageFormat(event, 1, format);
        SetStageFormat(event, 5, format);
      }
      SetStageFormat(event, 2, format);
    }
  }
  if (edition == edRURODE) {
    TScoringFormat* format = FTournament.ScoringFormats().ItemByName(QStringLiteral("2 Tiebreak sets + match tiebreak"));
    for (TStage* stage : event->Stages())
      if (stage->CanHaveDraws()) {
        stage->SetScoringFormat(format);
        stage->SetScoringFormatCons(format);
        stage->Save();
      }
  }
  return event;
}

void TTournamentImport::AddTournamentDays(TDateTime last, TDateTime first) {
  if (last == 0 || first == 0)
    return;
  for (TDateTime day = first; day <= last; day += 1) {
    if (FTournament.TournamentDays().ItemByDate(day))
      continue;
    TTournamentDay* added = FTournament.TournamentDays().Add();
    added->Date = day;
    added->Save();
  }
  FTournament.TournamentDays().Sort();
}

void TTournamentImport::SetJuniorScoringFormats(TEvent* event) {
  if (Edition() != edDEZURA || event->MainDrawComposition != 1)
    return;
  if (TScoringFormat* format = FTournament.ScoringFormats().ItemByID(2))
    SetStageFormat(event, 1, format);
  if (TScoringFormat* format = FTournament.ScoringFormats().ItemByID(1))
    SetStageFormat(event, 8, format);
}

void TTournamentImport::ImportTournament(const TournamentPackageDataContract& package, TKeyType keyType) {
  for (const TournamentDataContract& tournament : package.Tournaments())
    ImportOne(tournament, keyType);
}

bool TTournamentImport::ImportTournamentFromFile(const QString& text, TKeyType keyType) {
  // Our reader would take an unclosed or otherwise damaged document as far as it goes and
  // write days, settings and events from it.
  if (const QString damage = XmlDocumentDamage(QStringView(text)); !damage.isEmpty())
    throw EXmlParseError(damage);
  TSimpleXML xml;
  xml.LoadFromString(text);
  const TXMLNode* first = FederationFileRoot(xml);
  const TXMLNode* tournaments = first ? first->FindNode(u"Tournaments") : nullptr;
  const TXMLNode* element = tournaments ? tournaments->FindNode(u"TournamentDataContractV1") : nullptr;
  const TXMLNode* details = element ? element->FindNode(u"TournamentDetails") : nullptr;
  if (!details)
    return false;
  TournamentDataContract tournament = ReadFederationFileContract<TournamentDataContract>(element);
  // The file's tournament is its first detail.
  auto& read = tournament.TournamentDetails.Edit();
  if (read.size() > 1)
    read.resize(1);
  bool ok = false;
  FFilePrizeMoney = XmlNodeAsText(element, QStringLiteral("PrizeMoney")).section(u'.', 0, 0).trimmed().toInt(&ok);
  if (!ok)
    FFilePrizeMoney = 0;
  FFromFile = true;
  try {
    ImportOne(tournament, keyType);
  } catch (...) {
    FFromFile = false;
    throw;
  }
  FFromFile = false;
  return true;
}

void TTournamentImport::ImportOne(const TournamentDataContract& tournament, TKeyType keyType) {
  // 1. Days: the earliest start and the latest end of the tournament, its details and sheets.
  TDateTime first = FederationDay(tournament.StartDate);
  TDateTime last = FederationDay(tournament.EndDate);
  const auto further = [&](TDateTime start, TDateTime end) {
    if (start > 0 && (first == 0 || start < first))
      first = start;
    if (end > last)
      last = end;
  };
  std::vector<const DrawsheetDataContract*> sheets;
  for (const TournamentDetailDataContract& detail : tournament.TournamentDetails()) {
    further(FederationDay(detail.StartDate), FederationDay(detail.EndDate));
    for (const DrawsheetDataContract& sheet : detail.Drawsheets()) {
      further(FederationDay(sheet.StartDate), FFromFile ? FederationDay(sheet.EndDate) : 0);
      sheets.push_back(&sheet);
    }
  }
  AddTournamentDays(last, first);
  Progress(1);
  RankingDates(tournament);
  Progress(2);
  Settings(tournament);
  Progress(4);
  Events(sheets);
  DrawSizes(sheets, keyType);
  const int32_t category = tournament.TennisCategoryId();
  if (category == 1 || (category >= 3 && category <= 6))
    FSettings.SetBool(QStringLiteral("ImportCompleteMens"), true);
  if (category >= 2 && category <= 6)
    FSettings.SetBool(QStringLiteral("ImportCompleteWomens"), true);
  Progress(10);
}

void TTournamentImport::RankingDates(const TournamentDataContract& tournament) {
  for (const TournamentRankingProcessingRuleDataContract& rule : tournament.TournamentRankingProcessingRules()) {
    const auto take = [&](const WorldRankingDataContract& ranking, bool seeding) {
      const bool tour = ranking.TennisBodyId() == 2 || ranking.TennisBodyId() == 3;
      const TDateTime date = FederationDay(ranking.RankDate);
      for (const TRankingDateRow& row : RankingDateRows)
        if (row.Seeding == seeding && row.RuleMatchType == rule.MatchTypeId() &&
            row.PlayerType == ranking.PlayerTypeId() && row.Tour == tour &&
            (tour || ranking.TennisBodyId() == 1) && row.AgeCategory == ranking.AgeCategoryId() &&
            row.RankCategory == ranking.RankCategoryId())
          FSettings.SetDate(QLatin1String(row.Setting), date);
      if (seeding && ranking.TennisCategoryId() == 5)
        FSettings.SetDate(QStringLiteral("SeedRankingDateWheelchair"), date);
      if (seeding && ranking.TennisCategoryId() == 6)
        FSettings.SetDate(QStringLiteral("SeedRankingDateBeach"), date);
    };
    for (const WorldRankingDataContract& ranking : rule.EntryRankings())
      take(ranking, false);
    for (const WorldRankingDataContract& ranking : rule.SeedingRankings())
      take(ranking, true);
  }
}

void TTournamentImport::Settings(const TournamentDataContract& t) {
  IFederationSettings& s = FSettings;
  s.SetInteger(QStringLiteral("Category"), t.TournamentCategoryId());
  s.SetDate(QStringLiteral("WeekOf"), FederationDay(t.StartDate));
  s.SetString(QStringLiteral("Location"), t.Location());
  s.SetString(QStringLiteral("LocationCity"), t.Location());
  s.SetInteger(QStringLiteral("TournamentYear"), t.CalendarYear());
  TCountry* host = FTournament.Countries().FindISOCode(t.CountryCode());
  if (host) {
    s.SetString(QStringLiteral("HostNation"), host->Code);
    s.SetString(QStringLiteral("LocationCountry"), host->Code);
  }
  const int32_t category = t.TennisCategoryId();
  if (category == 1 || category == 2) {
    if (t.RegionId() == 13) {
      s.SetInteger(QStringLiteral("Region"), 1);
      s.SetInteger(QStringLiteral("PrizeMoneyCurrency"), 1);
    } else {
      s.SetInteger(QStringLiteral("Region"), host && host->Code == u"USA" ? 2 : 0);
    }
  }
  const int32_t prizeMoney = FFromFile ? FFilePrizeMoney : int32_t(Round(t.PrizeMoney().AsDouble()));
  static const QString currencies[] = {QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP"),
                                       QStringLiteral("AUD")};
  const int32_t currency = t.PrizeMoneyCurrencyTypeId();
  const QString key = t.ProviderTournamentId();
  const auto professional = [&](const char* suffix, const char* nameSetting, TTournamentInformation* information) {
    const QString sfx = QLatin1String(suffix);
    s.SetString(QStringLiteral("TournamentID") + sfx, key);
    s.SetString(QLatin1String(nameSetting), t.MediaName());
    s.SetBool(QStringLiteral("Hospitality") + sfx, t.HospitalityPaidFlag());
    s.SetInteger(QStringLiteral("PrizeMoney") + sfx, prizeMoney);
    if (currency >= 1 && currency <= 4)
      s.SetString(QStringLiteral("Currency") + sfx, currencies[currency - 1]);
    if (information)
      information->SetPrizeMoney(prizeMoney);
  };
  if (category == 1) {
    professional("Mens", "TournamentnameMens", FTournament.MensInformation);
  } else if (category == 2) {
    professional("Womens", "TournamentNameWomens", FTournament.WomensInformation);
  } else if (category >= 3 && category <= 6) {
    s.SetString(QStringLiteral("TournamentIDMens"), key);
    s.SetString(QStringLiteral("TournamentIDWomens"), key);
    s.SetString(QStringLiteral("Tournament"), t.MediaName());
    s.SetBool(QStringLiteral("HospitalityMens"), t.HospitalityPaidFlag());
    s.SetBool(QStringLiteral("HospitalityWomens"), t.HospitalityPaidFlag());
    if (category == 4)
      s.SetInteger(QStringLiteral("TournamentType"), t.TournamentEntryCategoryId());
    if (category == 5 || category == 6)
      s.SetInteger(QStringLiteral("TournamentType"), t.TournamentCategoryId());
  }
  Progress(3);
  if (t.TournamentSupplementary.Specified()) {
    const TournamentSupplementaryDataContract& supplementary = t.TournamentSupplementary();
    if (supplementary.TournamentDirector.Specified()) {
      const TennisOfficialDataContract& director = supplementary.TournamentDirector();
      s.SetString(QStringLiteral("director"), PersonName(director));
      s.SetString(QStringLiteral("DirectorPhone"), director.OnsiteTelephoneNumber());
      s.SetString(QStringLiteral("DirectorEmail"), director.EmailAddress());
    }
    if (supplementary.TournamentReferee.Specified()) {
      const TennisOfficialDataContract& referee = supplementary.TournamentReferee();
      s.SetString(QStringLiteral("Referee"), PersonName(referee));
      s.SetString(QStringLiteral("RefereeEmail"), referee.EmailAddress());
    }
  }
}

void TTournamentImport::Events(const std::vector<const DrawsheetDataContract*>& sheets) {
  const bool wheelchair = Edition() == edZIVOVA;
  for (const DrawsheetDataContract* sheet : sheets) {
    const int32_t wheelchairType = wheelchair ? sheet->WheelchairDrawTypeId() : 0;
    TEvent* event =
        FindFederationEvent(sheet->MatchTypeId(), sheet->PlayerTypeId(), wheelchairType, sheet->AgeCategoryId());
    if (!event)
      event = AddFederationEvent(sheet->MatchTypeId(), sheet->PlayerTypeId(), wheelchairType, sheet->AgeCategoryId());
    const int32_t classification = sheet->ClassificationId();
    if (classification != 1 && classification != 2)
      continue;
    const bool main = classification == 1;
    const int32_t matchType = event->MatchType();
    const TDateTime start = FederationDay(sheet->StartDate);
    if (matchType == 1 || matchType == 11)
      FSettings.SetDate(main ? QStringLiteral("MensSiMainDrawStart") : QStringLiteral("MensSiQualDrawStart"), start);
    else if (matchType == 2 || matchType == 12)
      FSettings.SetDate(main ? QStringLiteral("WomensSiMainDrawStart") : QStringLiteral("WomensSiQualDrawStart"),
                        start);
    if (TStage* stage = event->Stages().ItemByStageType(main ? 1 : 2)) {
      const int32_t formatID = sheet->MatchScoringFormatId();
      stage->SetScoringFormat(formatID > 0 ? FTournament.ScoringFormats().ItemByID(formatID) : nullptr);
      stage->Save();
    }
    if (!main && Edition() == edRURODE) {
      event->SetSeparateSeeding(true);
      event->Save();
    }
  }
}

void TTournamentImport::DrawSizes(const std::vector<const DrawsheetDataContract*>& sheets, TKeyType keyType) {
  std::vector<TEvent*> events;
  for (TEvent* event : FTournament.Events())
    if ((keyType != tkMen || event->Gender == 1) && (keyType != tkWomen || event->Gender == 2))
      events.push_back(event);
  const int edition = Edition();
  for (size_t i = 0; i < events.size(); ++i) {
    TEvent* event = events[i];
    const int32_t matchType = event->EventType == 2 ? 2 : 1;
    int32_t playerType = 1;
    for (int32_t type = 1; type <= 7; ++type)
      if (GenderOfPlayerType(type) == event->Gender)
        playerType = type;
    int32_t ageCategory = 0;
    if (event->MaxAge == 18)
      ageCategory = 1;
    else
      for (const TAgeCategory& age : FederationMinimumAges)
        if (age.MinAge == event->MinAge)
          ageCategory = age.Category;
    const int32_t wheelchairType = edition == edZIVOVA ? event->Grading : 0;
    int knockOuts = 0, groups = 0, knockOutSize = 0, groupTotal = 0;
    for (const DrawsheetDataContract* sheet : sheets) {
      if (sheet->PlayerTypeId() != playerType || sheet->AgeCategoryId() != ageCategory ||
          sheet->MatchTypeId() != matchType || (edition == edZIVOVA ? sheet->WheelchairDrawTypeId() : 0) != wheelchairType)
        continue;
      const int32_t classification = sheet->ClassificationId();
      if (classification == 1 && sheet->StructureId() == 1) {
        ++knockOuts;
        knockOutSize = sheet->DrawsizeFrom();
      } else if (classification == 1 && sheet->StructureId() == 2) {
        ++groups;
        groupTotal += sheet->DrawsizeFrom();
      } else if (classification == 2) {
        event->QualDrawSize = sheet->DrawsizeFrom();
        if (sheet->DrawsizeTo() != 0)
          event->QualEndSize = sheet->DrawsizeTo();
      } else if (classification == 60 || classification == 106) {
        event->ConsolationSize = sheet->DrawsizeFrom();
      }
    }
    if (knockOuts == 1 && groups == 0) {
      event->MainDrawComposition = 0;
      event->MainDrawSize = knockOutSize;
    } else if (knockOuts == 0 && groups == 1) {
      event->MainDrawComposition = 3;
      event->MainDrawSize = groupTotal;
    } else if (knockOuts == 1 && groups >= 2) {
      event->MainDrawComposition = 1;
      event->MainDrawSize = groupTotal;
    }
    if (edition == edRERUD && (!event->SeparateSeeding() || event->EventType == 2))
      event->QualDrawSize = event->QualEndSize = 0;
    if (edition == edRUREDI || (!FFromFile && (edition == edZIVOVA || edition == edRURODE)))
      event->SetSeparateSeeding(event->QualDrawSize != 0);
    if (FFromFile)
      event->CheckQORDrawSize();
    event->Save();
    if (!FFromFile)
      event->CheckQORDrawSize();
    if (AssignDrawNames)
      AssignDrawNames(event);
    SetJuniorScoringFormats(event);
    Progress(5 + int32_t(Round(5.0 * double(i) / double(events.size()))));
  }
}
