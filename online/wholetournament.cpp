// The "PUBLISHTOURNAMENT" document: the whole tournament below the request's Action group,
// in the platform's fixed order.
#include "foundation/clock.h"
#include "foundation/utilities.h"
#include "foundation/version.h"
#include "model/events/draw.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/events/eventsubmatch.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stagelist.h"
#include "model/formats/fixture.h"
#include "model/formats/fixtureitem.h"
#include "model/formats/fixturetemplate.h"
#include "model/formats/fixturetemplateitem.h"
#include "model/formats/league.h"
#include "model/formats/scoringformat.h"
#include "model/information/entryformitem.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/messages/matchwarning.h"
#include "model/money/codeviolation.h"
#include "model/money/payment.h"
#include "model/money/playerprizemoney.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/availability.h"
#include "model/venue/court.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/location.h"
#include "model/venue/locationcapacity.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "model/vocabulary/availabilitybits.h"
#include "model/vocabulary/officiating.h"
#include "model/vocabulary/organization.h"
#include "online/jxsynctools.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int32_t OrgLTA = 17;
constexpr int32_t OrgMalvori = 41;
constexpr int32_t ForeignIdCodeLength = 35;  // longer foreign ids go out as Code

QString S(const char16_t* text) {
  return QString::fromUtf16(text);
}

// Everything one document writer needs; the steps below are its methods.
class TWholeTournamentWriter {
 public:
  TWholeTournamentWriter(TXJXSync& request, TTournament& tournament, ISyncSettings& settings,
                         const TSyncEnvironment& environment)
      : R(request),
        T(tournament),
        FSettings(settings),
        FEnvironment(environment),
        FOrganization(tournament.Organization()),
        FMode(PublishTimesMode(settings)) {}

  void Write(int32_t status);

 private:
  QString Str(const char16_t* name, const QString& def = {}) {
    return FSettings.GetSettingString(S(name), def);
  }
  int32_t Int(const char16_t* name, int32_t def) { return FSettings.GetSettingInteger(S(name), def); }
  bool Bool(const char16_t* name, bool def) { return FSettings.GetSettingBool(S(name), def); }
  double Float(const char16_t* name, double def) { return FSettings.GetSettingFloat(S(name), def); }
  // A date-time of 0 means none and stays 0, so its item is left out.
  TDateTime Utc(TDateTime local) { return local == 0 ? 0 : LocalToUTC(OnlineState().PublishTimeZone, local); }
  // A memo setting in the memo form; a failure leaves the item out and the rest is written.
  void MemoItem(const char16_t* item, const char16_t* setting, bool binary);

  void Header(int32_t status);
  void Settings();
  void Dates();
  void OnlineEntry();
  void Identity();
  void Formats();
  void Calendar();
  void Events();
  void Draws();
  void Players();
  void Entries();
  void OrdersOfPlay();
  void Officiating();

  TXJXSync& R;
  TTournament& T;
  ISyncSettings& FSettings;
  const TSyncEnvironment& FEnvironment;
  int32_t FOrganization;
  int32_t FMode;
  TXMLNode* N = nullptr;  // the tournament node
};

void TWholeTournamentWriter::MemoItem(const char16_t* item, const char16_t* setting, bool binary) {
  try {
    const QString html = MemoToHtml(FSettings.GetSettingMemo(S(setting)));
    if (binary)
      R.AddBinaryItem(N, S(item), html);
    else
      R.AddStringItem(N, S(item), html);
  } catch (const std::exception&) {
  }
}

void TWholeTournamentWriter::Write(int32_t status) {
  Header(status);
  Settings();
  Dates();
  OnlineEntry();
  Identity();
  Formats();
  Calendar();
  Events();
  Draws();
  for (int32_t i = 0; i < T.Locations().Count(); ++i)
    AddLocationDetails(R, N, T, T.Locations()[i]);
  for (int32_t i = 0; i < T.Courts().Count(); ++i)
    AddCourtDetails(R, N, T.Courts()[i]);
  for (int32_t i = 0; i < T.Links().Count(); ++i) {
    TLink* link = T.Links()[i];
    R.AddLink(N, link->ID(), link->SourceDraw() ? link->SourceDraw()->ID() : 0, link->SourceRanking,
              link->Name);
  }
  Players();
  Entries();
  for (int32_t i = 0; i < T.Matches().Count(); ++i)
    AddMatchDetails(R, N, T, T.Matches()[i], FMode);
  OrdersOfPlay();
  Officiating();
}

// Steps 1 to 9: the tournament group and its own items.
void TWholeTournamentWriter::Header(int32_t status) {
  const QString name = T.TournamentInformation ? T.TournamentInformation->TournamentName : QString();
  N = R.AddTournament(Str(u"UniCode"), name, 0, T.TournamentType, T.Sport());
  if (status > 0)
    R.AddIntegerItem(N, u"TournamentStatus"_s, status);
  MemoItem(u"Regulations", u"Regulations", true);
  for (int32_t i = 0; i < T.TournamentInformations().Count(); ++i) {
    TTournamentInformation* info = T.TournamentInformations()[i];
    if (info->TournamentInformationType != 5)
      continue;
    R.AddStringItem(N, u"ApplicationCode"_s, info->ApplicationCode);
    R.AddSetting(N, 14026, info->StartDate);
    R.AddSetting(N, 14027, info->EndDate);
    break;
  }
  R.AddFloatItem(N, u"Event1Fee"_s, T.Fee1.ToDouble());
  R.AddFloatItem(N, u"Event2Fee"_s, T.Fee2.ToDouble());
  R.AddFloatItem(N, u"Event3Fee"_s, T.Fee3.ToDouble());
  R.AddIntegerItem(N, u"EntryFeeTypeID"_s, T.FeeType);
  R.AddStringItem(N, u"ExternalCode"_s,
                  FOrganization == OrgLTA ? Str(u"LTASiebelID") : Str(u"TournamentForeignID"));
  MemoItem(u"Description", u"PublishDescription", false);
  if (OnlineState().AllowOverwriteOnline)
    R.AddBooleanItem(N, u"AllowPublishOnlineTournament"_s, true);
  R.AddStringItem(N, u"Number"_s, Str(u"TournamentNr"));
}

// Step 10: the numbered settings.
void TWholeTournamentWriter::Settings() {
  int32_t show = 0;
  if (Bool(u"ShowOnlineStates", false))
    show |= 0x80;
  if (Bool(u"ShowOnlineClubs", false))
    show |= 0x40;
  if (Bool(u"ShowOnlineRanking", false))
    show |= 0x10;
  if (Bool(u"ShowOnlineLevel", false))
    show |= 0x02;
  if ((FOrganization == 1 || FOrganization == 89 || FOrganization == 104) && Bool(u"ShowOnlineRating", false))
    show |= 0x1000;
  R.AddSetting(N, 1701, show);
  R.AddSetting(N, 1704, Bool(u"ShowLocationInDraws", false));
  R.AddSetting(N, 1026, TDateTime(Float(u"PreviousWeekDate", 0)));
  const int32_t hide = Bool(u"OnlineHidePlayers", false) ? 1 : 0;
  R.AddSetting(N, 1008, hide);
  R.AddSetting(N, 1009, hide);
  R.AddSetting(N, 1801, FOrganization == OrgLTA ? Bool(u"PublishFirstTimesOnly", false) : false);
  R.AddSetting(N, 1511, Int(u"MaxEntries", 3));
  R.AddSetting(N, 1512, Int(u"MaxSinglesEntries", 2));
  R.AddSetting(N, 1513, Int(u"MaxDoublesEntries", 2));
  R.AddSetting(N, 1514, Int(u"MaxMixedEntries", 2));
  R.AddSetting(N, 1504, Bool(u"OnlineMemberID", true));
  R.AddSetting(N, 1503, Bool(u"OnlineShowPreviousWeek", false));
  R.AddSetting(N, 1501, Bool(u"ShowOnlineExtras", true));
  R.AddSetting(N, 1523, !Bool(u"ShowOnlineRemarks", true));
  R.AddSetting(N, 1526, Bool(u"PartnerRequired", false));
  if (FOrganization == 31)
    R.AddSetting(N, 1510, Bool(u"OnlineEnterOneageGroup", false));
  R.AddSetting(N, 1001, Bool(u"ShowOnlineFlags", false));
  R.AddSetting(N, 1508, Int(u"MaxDaysNotAvailable", 0));
  R.AddSetting(N, 1518, Int(u"SettingWeekDaysFinishWork", 0));
  const TDateTime freeUntil = Float(u"AvailabilityFreeUntil", 0);
  R.AddSetting(N, 1533, freeUntil == 0 ? EncodeDate(2000, 1, 1) : freeUntil);
  R.AddSetting(N, 1509, true);
  const int32_t onlineResults = Int(u"OnlineResults", 1);
  if (onlineResults == 0 || onlineResults == 1)
    R.AddSetting(N, 401, onlineResults);
  R.AddSetting(N, 411, Str(u"OnlineResultsPassword"));
  const int32_t paymentMethod = Int(u"OnlinePaymentMethod", 0);
  R.AddSetting(N, 15007, paymentMethod);
  R.AddSetting(N, 15001, paymentMethod >= 1 ? 1 : 0);
  R.AddSetting(N, 15003, Int(u"OnlinePaymentCurrency", 0));
  R.AddSetting(N, 15004, Str(u"PaypalEmail"));
  R.AddSetting(N, 15005, Str(u"PaypalCertificate"));
  R.AddSetting(N, 15006, Str(u"PaypalCertificate"));
  R.AddSetting(N, 15008, Str(u"Descriptor"));
  R.AddSetting(N, 15306, Str(u"SettingStripeAccountName"));
  R.AddSetting(N, 15307, Str(u"SettingStripeAccount"));
  R.AddSetting(N, 1102, Str(u"StandingRules"));
  R.AddSetting(N, 1101, Int(u"PointsType", 0));
  R.AddSetting(N, 1111, T.PointsMatchWon);
  R.AddSetting(N, 1112, T.PointsMatchLost);
  R.AddSetting(N, 1113, T.PointsMatchDraw);
  R.AddSetting(N, 1121, T.PointsSetWon1);
  R.AddSetting(N, 1122, T.PointsSetWon2);
  R.AddSetting(N, 1123, T.PointsSetWon3);
  R.AddSetting(N, 1131, T.PointsSetLost1);
  R.AddSetting(N, 1132, T.PointsSetLost2);
  R.AddSetting(N, 1133, T.PointsSetLost3);
  R.AddSetting(N, 1141, T.PointsSetDraw);
  R.AddSetting(N, 1061, Str(u"LocationTwitter"));
}

// Steps 11 to 13: time zone, first and last day, the moment of writing.
void TWholeTournamentWriter::Dates() {
  const QString zone = Str(u"TimeZone");
  R.AddStringItem(N, u"TimeZone"_s, zone);
  OnlineState().PublishTimeZone = zone;
  if (T.TournamentDays().Count() > 0) {
    TDateTime first = DateOf(T.TournamentDays()[0]->Date), last = first;
    for (int32_t i = 1; i < T.TournamentDays().Count(); ++i) {
      first = std::min(first, DateOf(T.TournamentDays()[i]->Date));
      last = std::max(last, DateOf(T.TournamentDays()[i]->Date));
    }
    last += EncodeTime(23, 59, 59, 0);
    R.AddDateTimeItem(N, u"StartDate"_s, first);
    R.AddDateTimeItem(N, u"EndDate"_s, last);
    R.AddDateTimeItem(N, u"UTCStartDate"_s, Utc(first));
    R.AddDateTimeItem(N, u"UTCEndDate"_s, Utc(last));
  }
  R.AddDateTimeItem(N, u"LastUpdated"_s, T.Context().Clock().Now());
}

// Step 14: online entry. A negative setting counts as its absolute value.
void TWholeTournamentWriter::OnlineEntry() {
  const int32_t onlineEntry = std::abs(Int(u"OnlineEntry", 1));
  if (onlineEntry == 0)
    return;
  const TDateTime start = DateOf(Float(u"StartEntry", 0)) + Float(u"StartEntryTime", 0);
  const TDateTime end = DateOf(Float(u"FinalEntry", 0)) + Float(u"FinalEntryTime", EncodeTime(23, 59, 0, 0));
  R.AddDateTimeItem(N, u"OnlineEntryStartDate"_s, start);
  R.AddDateTimeItem(N, u"OnlineEntryEndDate"_s, end);
  R.AddDateTimeItem(N, u"OnlineEntryUTCStartDate"_s, Utc(start));
  R.AddDateTimeItem(N, u"OnlineEntryUTCEndDate"_s, Utc(end));
  if (onlineEntry == 1) {
    const bool four =
        FOrganization == 83 || FOrganization == 102 || FOrganization == 126 || FOrganization == 141;
    R.AddSetting(N, 1012, four ? 4 : 2);
  } else if (onlineEntry == 2) {
    R.AddSetting(N, 1012, 1);
  }
  if (OrganizationProfile().UseWithdrawalDate)
    R.AddSetting(N, 14004, Utc(DateOf(Float(u"WithdrawalDate", 0)) + Float(u"WithdrawalTime", 0)));
  if (OrganizationProfile().UseEarlyBird && Bool(u"SettingEarlyBirdEnabled", false)) {
    R.AddSetting(N, 1527, DateOf(Float(u"EarlyBirdDate", 0)) + EncodeTime(23, 59, 59, 0));
    R.AddSetting(N, 1528, FSettings.GetSettingCurrency(u"EarlyBirdAmount"_s, Currency()));
  }
  R.AddSetting(N, 1064, FOrganization == OrgLTA ? 3 : FOrganization == 64 ? 2 : 1);
}

// Steps 15 to 18: product, venue, contact and referee.
void TWholeTournamentWriter::Identity() {
  TXMLNode* product = R.AddProduct(N, ProgramVersionMajor, ProgramVersionMinor, GetLanguageID());
  R.AddIntegerItem(product, u"ResX"_s, FEnvironment.ResX);
  R.AddIntegerItem(product, u"ResY"_s, FEnvironment.ResY);
  R.AddStringItem(product, u"OS"_s, FEnvironment.OS);
  TXMLNode* venue = R.AddVenue(N);
  const struct {
    const char16_t* Item;
    const char16_t* Setting;
  } venueItems[] = {{u"Name", u"Location"},
                    {u"Address1", u"LocationAddress1"},
                    {u"Address2", u"LocationAddress2"},
                    {u"Address3", u"LocationAddress3"},
                    {u"PostalCode", u"LocationPostalCode"},
                    {u"City", u"LocationCity"},
                    {u"State", u"LocationState"},
                    {u"Country", u"LocationCountry"},
                    {u"Phone", u"LocationPhone"},
                    {u"Fax", u"LocationFax"},
                    {u"Email", u"LocationEmail"},
                    {u"Website", u"LocationWebsite"}};
  for (const auto& item : venueItems)
    R.AddStringItem(venue, S(item.Item), Str(item.Setting));
  TXMLNode* contact = R.AddContact(N);
  R.AddStringItem(contact, u"Name"_s, Str(u"director"));
  R.AddStringItem(contact, u"Phone"_s, Str(u"DirectorPhone"));
  R.AddStringItem(contact, u"Email"_s, Str(u"DirectorEmail"));
  if (FOrganization != OrgMalvori && Bool(u"OnlineReferee", false)) {
    TXMLNode* referee = R.AddReferee(N);
    R.AddStringItem(referee, u"Name"_s, Str(u"Referee"));
    R.AddStringItem(referee, u"Phone"_s, Str(u"RefereePhone"));
    R.AddStringItem(referee, u"Email"_s, Str(u"RefereeEmail"));
  }
}

// Steps 19 to 22: entry form, fixtures and scoring formats.
void TWholeTournamentWriter::Formats() {
  for (int32_t i = 0; i < T.EntryFormItems().Count(); ++i) {
    TEntryFormItem* item = T.EntryFormItems()[i];
    R.AddEntryFormItem(N, item->ID(), item->FieldName, item->FieldType, item->Mandatory, item->Fee,
                       item->DisplayOrder);
  }
  for (int32_t i = 0; i < T.FixtureTemplates().Count(); ++i) {
    TFixtureTemplate* tmpl = T.FixtureTemplates()[i];
    // A round robin of an odd size needs a round more than an even one: every team sits out once.
    const int32_t roundsPerStage = tmpl->DrawSize % 2 == 0 ? tmpl->DrawSize - 1 : tmpl->DrawSize;
    R.AddFixtureTemplate(N, tmpl->ID(), tmpl->Name, tmpl->DrawSize, roundsPerStage * tmpl->Stages,
                         tmpl->Stages);
    for (TFixtureTemplateItem* item : tmpl->FixtureTemplateItems()) {
      TXMLNode* g = R.AddFixtureTemplateItem(N, tmpl->ID(), item->ID(), item->Round, item->matchNr,
                                             item->matchNr, item->Team1, item->Team2, item->Stage);
      R.AddIntegerItem(g, u"TeamLocationID"_s, item->Location);
    }
  }
  for (int32_t i = 0; i < T.Fixtures().Count(); ++i) {
    TFixture* fixture = T.Fixtures()[i];
    if (!fixture->FixtureTemplate)
      continue;
    R.AddFixture(N, fixture->FixtureTemplate->ID(), fixture->ID(), fixture->Name);
    for (TFixtureItem* item : fixture->FixtureItems()) {
      TXMLNode* g = R.AddFixtureItem(N, fixture->ID(), item->Round);
      R.AddDateTimeItem(g, u"PlannedTime"_s, item->PlayTime);
    }
  }
  for (int32_t i = 0; i < T.ScoringFormats().Count(); ++i) {
    TScoringFormat* format = T.ScoringFormats()[i];
    TXMLNode* g = R.AddScoreSetting(N, format->ID(), format->Name, format->IsDefault);
    R.AddScoreSettingItem(g, 0, format->SetType, format->LastSetType, format->NumSets);
  }
}

// Steps 23 to 25: days, time slots and leagues.
void TWholeTournamentWriter::Calendar() {
  TTournamentDays& days = T.TournamentDays();
  for (int32_t i = 0; i < days.Count(); ++i) {
    TTournamentDay* day = days[i];
    TXMLNode* g = R.AddDay(N, day->Date);
    R.AddBooleanItem(g, u"NoAbsence"_s, !day->AllowAvailability);
    R.AddTimeItem(g, u"StartTime"_s, day->StartAvailability);
    R.AddTimeItem(g, u"EndTime"_s, day->EndAvailability);
  }
  for (int32_t i = 0; i < days.Count(); ++i) {
    TTournamentTimes& times = days[i]->TournamentTimes();
    for (int32_t t = 0; t < days.NrOfTimesPerDay() && t < times.Count(); ++t) {
      TTournamenttime* time = times[t];
      for (int32_t l = 0; l < T.Locations().Count(); ++l) {
        TLocation* location = T.Locations()[l];
        TXMLNode* g = R.AddTime(N, days[i]->Date, time->Time);
        R.AddIntegerItem(g, u"LocationID"_s, location->ID());
        TLocationCapacity* capacity = time->LocationCapacityList().ItemByLocation(location);
        R.AddIntegerItem(g, u"NumCourts"_s, capacity ? capacity->NumCourts : 0);
      }
    }
  }
  for (int32_t i = 0; i < T.Leagues().Count(); ++i) {
    TLeague* league = T.Leagues()[i];
    TXMLNode* g = R.AddLeagueType(N, league->ID(), league->Name,
                                  league->Parent() ? league->Parent()->ID() : 0, league->DisplayOrder);
    R.AddIntegerItem(g, u"GenderID"_s, league->Gender);
    R.AddIntegerItem(g, u"GameTypeID"_s, league->EventType());
    R.AddIntegerItem(g, u"Min_Age"_s, league->MinAge);
    R.AddIntegerItem(g, u"Max_Age"_s, league->MaxAge);
    R.AddFloatItem(g, u"Fee"_s, league->Fee.ToDouble());
    R.AddIntegerItem(g, u"ContestTime"_s, league->ContestTime);
    R.AddIntegerItem(g, u"Grading"_s, league->Grading);
  }
}

// Steps 26 to 29: events, stages, rubbers and clubs.
void TWholeTournamentWriter::Events() {
  for (int32_t i = 0; i < T.Events().Count(); ++i) {
    TEvent* event = T.Events()[i];
    TXMLNode* g = R.AddEvent(N, event->ID(), event->Name);
    R.AddStringItem(g, u"RemoteCode"_s, event->ForeignID);
    R.AddIntegerItem(g, u"GameTypeID"_s, event->EventType);
    R.AddIntegerItem(g, u"GenderID"_s, event->Gender);
    R.AddIntegerItem(g, u"LevelID"_s, event->MaxLevel ? event->MaxLevel->ID() : 0);
    R.AddIntegerItem(g, u"Min_LevelID"_s, event->MinLevel ? event->MinLevel->ID() : 0);
    R.AddIntegerItem(g, u"ParaClassID"_s, event->ParaClass ? event->ParaClass->ID() : 0);
    R.AddIntegerItem(g, u"Min_Age"_s, event->MinAge);
    R.AddIntegerItem(g, u"Max_Age"_s, event->MaxAge);
    R.AddFloatItem(g, u"Fee"_s, event->Fee.ToDouble());
    R.AddBooleanItem(g, u"AllowOnlineEntry"_s, event->AllowOnlineEntry);
    if (event->League())
      R.AddIntegerItem(g, u"LeagueDivisionID"_s, event->League()->ID());
    if (event->ParentEvent())
      R.AddIntegerItem(g, u"ParentEventID"_s, event->ParentEvent()->ID());
    R.AddIntegerItem(g, u"GradingID"_s, event->Grading);
    R.AddIntegerItem(g, u"SubGradingID"_s, event->SubGrading);
    R.AddIntegerItem(g, u"SubGrading2ID"_s, event->SubGrading2);
    R.AddIntegerItem(g, u"DisplayOrder"_s, event->SortOrder);
    if (FOrganization == 26) {
      R.AddFloatItem(g, u"Points1"_s, event->NumRanked);
      R.AddFloatItem(g, u"Points2"_s, event->Top8AVGRank());
    } else if (FOrganization == 72) {
      R.AddFloatItem(g, u"Points1"_s, event->Points1);
      R.AddFloatItem(g, u"Points2"_s, event->Points2);
    } else if (FOrganization == 30) {
      R.AddFloatItem(g, u"Points1"_s, event->Points1);
    } else if (FOrganization == 64) {
      R.AddFloatItem(g, u"Points1"_s, event->Top4AVGRating());
    }
    R.AddIntegerItem(g, u"MaxOnlineEntries"_s, event->MaxOnlineEntries);
    R.AddIntegerItem(g, u"MaxReserveEntries"_s, event->MaxReserveEntries);
    R.AddIntegerItem(g, u"Min_Weight"_s, event->MinWeight);
    R.AddIntegerItem(g, u"Max_Weight"_s, event->MaxWeight);
    R.AddDateTimeItem(g, u"StartDate"_s, event->StartDate);
    R.AddDateTimeItem(g, u"EndDate"_s, event->EndDate);
    if (FOrganization == OrgLTA) {
      if (event->EntryStartDate != 0)
        R.AddDateTimeItem(g, u"EntryStartDate"_s, Utc(event->EntryStartDate));
      if (event->EntryEndDate != 0)
        R.AddDateTimeItem(g, u"EntryEndDate"_s, Utc(event->EntryEndDate));
      if (event->WithdrawalDate != 0)
        R.AddDateTimeItem(g, u"WithdrawalDeadline"_s, Utc(event->WithdrawalDate));
      R.AddIntegerItem(g, u"LTAEntryRestrictions"_s, event->LTAEntryRestrictions);
    }
    if (TEventScheduleBlock* block = event->Block()) {
      const TEventSchedule* schedule = block->EventSchedule();
      const TDateTime day = schedule && schedule->TournamentDay ? DateOf(schedule->TournamentDay->Date) : 0;
      R.AddDateTimeItem(g, u"WeighIn_Start"_s, day + TimeOf(block->WeighStart));
      R.AddDateTimeItem(g, u"WeighIn_End"_s, day + TimeOf(block->WeighFinish));
    }
  }
  for (int32_t i = 0; i < T.Stages().Count(); ++i) {
    TStage* stage = T.Stages()[i];
    TXMLNode* g = R.AddStage(N, stage->ID(), stage->Name, stage->StageType);
    R.AddIntegerItem(g, u"EventID"_s, stage->Event() ? stage->Event()->ID() : 0);
    R.AddIntegerItem(g, u"DisplayOrder"_s, stage->DisplayOrder);
    if (stage->ScoringFormat())
      R.AddIntegerItem(g, u"ScoreSettingID"_s, stage->ScoringFormat()->ID());
  }
  for (int32_t i = 0; i < T.EventSubMatches().Count(); ++i) {
    TEventSubMatch* rubber = T.EventSubMatches()[i];
    R.AddEventMatch(N, rubber->Event() ? rubber->Event()->ID() : 0, rubber->MatchType, rubber->MatchTypeNo,
                    rubber->matchOrder);
  }
  for (int32_t i = 0; i < T.Clubs().Count(); ++i) {
    TClub* club = T.Clubs()[i];
    if (club->Players().IsEmpty() && club->Teams().IsEmpty())
      continue;
    TXMLNode* g = R.AddClub(N, club->ID(), club->Name);
    const QString items[][2] = {{u"Code"_s, club->ClubID},
                                {u"Guid"_s, club->ForeignID},
                                {u"Contact"_s, club->Contact},
                                {u"Address1"_s, club->Address},
                                {u"Address2"_s, club->Address2},
                                {u"Address3"_s, club->Address3},
                                {u"PostalCode"_s, club->PostalCode},
                                {u"City"_s, club->City},
                                {u"State"_s, club->State},
                                {u"Phone"_s, club->Phone},
                                {u"Phone2"_s, club->PhonePrivate},
                                {u"Mobile"_s, club->Mobile},
                                {u"Fax"_s, club->Fax},
                                {u"Fax2"_s, club->FaxPrivate},
                                {u"Website"_s, club->Website},
                                {u"ExternalLink"_s, club->ExternalLink},
                                {u"Email"_s, club->Email}};
    for (const auto& item : items)
      R.AddStringItem(g, item[0], item[1]);
    if (club->Location)
      R.AddIntegerItem(g, u"LocationID"_s, club->Location->ID());
  }
}

// Step 30: each event's draws in draw-list order.
void TWholeTournamentWriter::Draws() {
  for (int32_t e = 0; e < T.Events().Count(); ++e) {
    TEvent* event = T.Events()[e];
    TDrawList draws;
    for (TDraw* draw : event->Draws())
      draws.Add(draw);
    draws.Sort();
    const TStage* lastStage = event->Stages().LastStage(true);
    for (TDraw* draw : draws) {
      TStage* stage = draw->Stage();
      TXMLNode* g = R.AddDraw(N, draw->ID(), event->ID(), draw->Name);
      R.AddStringItem(g, u"Code"_s, draw->ForeignID);
      R.AddIntegerItem(g, u"DrawTypeID"_s, draw->DrawType - 1);
      R.AddIntegerItem(g, u"DrawSize"_s, draw->DrawSize);
      R.AddIntegerItem(g, u"DrawEndSize"_s, draw->DrawEndSize);
      R.AddIntegerItem(g, u"DrawRounds"_s, draw->DrawRounds);
      R.AddIntegerItem(g, u"StageID"_s, stage ? stage->ID() : 0);
      R.AddIntegerItem(g, u"DrawGroupID"_s, !stage ? 0 : stage->StageType == 5 ? 99 : stage->DrawGroup);
      R.AddIntegerItem(g, u"ConsolationTypeID"_s, draw->Consolation);
      R.AddIntegerItem(g, u"LastFeedinRound"_s, draw->GetLastFeedInRound());
      R.AddIntegerItem(g, u"PlayOffSize"_s, draw->PlayOffSize);
      R.AddIntegerItem(g, u"Position"_s, draw->Position);
      const bool qualification =
          stage != lastStage || (stage && (stage->StageType == 2 || stage->StageType == 4));
      R.AddBooleanItem(g, u"Qualification"_s, qualification);
      R.AddIntegerItem(g, u"ConsolationPlayOffSize"_s, draw->ConsolationPlayOffSize);
      R.AddIntegerItem(g, u"DisplayOrder"_s, draw->DisplayOrder);
      R.AddIntegerItem(g, u"GradingID"_s, draw->Grading);
      if (draw->Fixture)
        R.AddIntegerItem(g, u"FixtureID"_s, draw->Fixture->ID());
      if (draw->Location())
        R.AddIntegerItem(g, u"LocationID"_s, draw->Location()->ID());
      if (draw->Court())
        R.AddIntegerItem(g, u"CourtID"_s, draw->Court()->ID());
    }
  }
}

// Steps 34 and 35: players and availabilities.
void TWholeTournamentWriter::Players() {
  const bool paraClasses = OrganizationProfile().UseParaClasses;
  for (int32_t i = 0; i < T.Players().Count(); ++i) {
    TPlayer* player = T.Players()[i];
    TXMLNode* g = R.AddPlayer(N, player->ID());
    if (player->Club())
      R.AddIntegerItem(g, u"ClubID"_s, player->Club()->ID());
    R.AddStringItem(g, u"MemberID"_s, player->MemberID);
    if (player->ForeignID.size() > ForeignIdCodeLength)
      R.AddStringItem(g, u"Code"_s, player->ForeignID);
    R.AddStringItem(g, u"UserCode"_s, player->UserCode);
    R.AddStringItem(g, u"Lastname"_s, player->LastName);
    R.AddStringItem(g, u"Firstname"_s, player->FirstName);
    R.AddStringItem(g, u"Middlename"_s, player->MiddleName);
    R.AddStringItem(g, u"Email"_s, player->Email);
    R.AddStringItem(g, u"Mobile"_s, player->Mobile);
    R.AddStringItem(g, u"Phone"_s, player->PhoneHome);
    R.AddStringItem(g, u"State"_s, player->State);
    if (player->Country)
      R.AddStringItem(g, u"Country"_s, player->Country->KorvelCode);
    R.AddIntegerItem(g, u"Rank"_s, player->Ranking1, 0);
    R.AddIntegerItem(g, u"RankDouble"_s, player->Ranking2, 0);
    R.AddIntegerItem(g, u"RankMix"_s, player->Ranking3, 0);
    R.AddIntegerItem(g, u"GenderID"_s, player->Gender);
    R.AddDateTimeItem(g, u"DateOfBirth"_s, player->DateOfBirth);
    if (player->HasAsianName)
      R.AddIntegerItem(g, u"NameTypeID"_s, 1);
    R.AddStringItem(g, u"Remarks"_s, player->Memo);
    R.AddBooleanItem(g, u"PlaysPreviousWeek"_s, player->PlaysPreviousWeek);
    const char16_t* strengths[] = {u"StrengthID_Single", u"StrengthID_Double", u"StrengthID_Mixed"};
    for (int32_t matchType = 1; matchType <= 3; ++matchType) {
      TPlayerLevel* level = player->FindPlayerLevel(1, matchType);
      R.AddIntegerItem(g, S(strengths[matchType - 1]), level ? level->ID() : 0, 0);
    }
    if (paraClasses)
      R.AddIntegerItem(g, u"ParaClassID"_s, player->ParaClass ? player->ParaClass->ID() : 0, 0);
  }
  for (int32_t i = 0; i < T.Availabilities().Count(); ++i) {
    TAvailability* availability = T.Availabilities()[i];
    if (AvailabilityBitsEmpty(availability->AvailabilityBits))
      continue;
    R.AddAvailability(N, availability->ID(), availability->ObjectType, availability->ObjectID,
                      availability->Date, availability->AsBitString());
  }
}

// Steps 36 to 40: final positions, entries, stage entries, prize money.
void TWholeTournamentWriter::Entries() {
  for (int32_t i = 0; i < T.Events().Count(); ++i) {
    TEntryList placed;
    T.Events()[i]->CalculateFinalPositions(placed);
  }
  for (int32_t i = 0; i < T.Entries().Count(); ++i) {
    TEntry* entry = T.Entries()[i];
    TEvent* event = entry->Event();
    TXMLNode* g =
        R.AddEntry(N, entry->ID(), event ? event->ID() : 0, entry->Player1() ? entry->Player1()->ID() : 0);
    if (entry->Player2())
      R.AddIntegerItem(g, u"Player2ID"_s, entry->Player2()->ID());
    const TStageEntryList& stageEntries = entry->StageEntries();
    const bool playOff = event && event->Stages().ItemByStageType(8) && event->Stages().ItemByStageType(1);
    const TStageEntry* main = stageEntries.FindStageType(playOff ? 8 : 1);
    const TStageEntry* qual = stageEntries.FindStageType(playOff ? 1 : 2);
    if (main) {
      R.AddStringItem(g, u"Status"_s, main->StatusName());
      R.AddIntegerItem(g, u"Seed1"_s, main->Seed1, 0);
      R.AddIntegerItem(g, u"Seed2"_s, main->Seed2, 0);
    }
    if (qual) {
      R.AddStringItem(g, u"QStatus"_s, qual->StatusName());
      R.AddIntegerItem(g, u"QSeed1"_s, qual->Seed1, 0);
      R.AddIntegerItem(g, u"QSeed2"_s, qual->Seed2, 0);
    }
    int32_t lists = 0;
    for (const TStageEntry* stageEntry : stageEntries) {
      switch (stageEntry->Stage() ? stageEntry->Stage()->StageType : 0) {
        case 1:
          lists |= 0x01;
          break;
        case 2:
          lists |= 0x02;
          break;
        case 4:
          lists |= 0x80;
          break;
        case 9998:
          lists |= 0x08;
          break;
        case 9999:
          lists |= 0x10;
          break;
        default:
          break;
      }
    }
    R.AddIntegerItem(g, u"EntryListType"_s, lists, 0);
    R.AddIntegerItem(g, u"AcceptType"_s, entry->AcceptType, 0);
    R.AddIntegerItem(g, u"EntryListPosition"_s, entry->AcceptPosition, 0);
    R.AddIntegerItem(g, u"FinalPosition1"_s, entry->Position1, 0);
    R.AddIntegerItem(g, u"FinalPosition2"_s, entry->Position2, 0);
    const auto addPlayer = [&](const TPlayer* player, const char16_t* ranking, const char16_t* rating,
                               const char16_t* points) {
      R.AddIntegerItem(g, S(ranking), player->EventRanking(event), 0);
      R.AddFloatItem(g, S(rating), player->EventRating(event), 0.0);
      R.AddFloatItem(g, S(points), player->EventPoints(event), 0.0);
    };
    if (!event)
      continue;
    if (entry->Player1())
      addPlayer(entry->Player1(), u"P1Ranking", u"P1Rating", u"P1Points");
    if (entry->Player2())
      addPlayer(entry->Player2(), u"P2Ranking", u"P2Rating", u"P2Points");
  }
  for (int32_t i = 0; i < T.StageEntries().Count(); ++i) {
    TStageEntry* stageEntry = T.StageEntries()[i];
    TXMLNode* g = R.AddStageEntry(N, stageEntry->ID(), stageEntry->Stage() ? stageEntry->Stage()->ID() : 0,
                                  stageEntry->Entry() ? stageEntry->Entry()->ID() : 0);
    R.AddIntegerItem(g, u"StatusID"_s, stageEntry->Status);
    R.AddIntegerItem(g, u"Seed1"_s, stageEntry->Seed1, 0);
    R.AddIntegerItem(g, u"Seed2"_s, stageEntry->Seed2, 0);
  }
  for (int32_t i = 0; i < T.PlayerPrizeMoneys().Count(); ++i) {
    TPlayerPrizeMoney* prize = T.PlayerPrizeMoneys()[i];
    R.AddPlayerPrizeMoney(N, prize->ID(), prize->Event() ? prize->Event()->ID() : 0,
                          prize->Player() ? prize->Player()->ID() : 0, prize->Position1, prize->Position2,
                          prize->Amount);
  }
}

// Step 41. Only orders of play that hold a match or a rubber are published.
void TWholeTournamentWriter::OrdersOfPlay() {
  if (FMode == 1)
    return;
  const int32_t dayIndex = FMode - 2;
  const bool limited = FMode >= 2 && dayIndex < T.TournamentDays().Count();
  const TDateTime lastDay = limited ? DateOf(T.TournamentDays()[dayIndex]->Date) : 0;
  for (int32_t i = 0; i < T.OrderOfPlays().Count(); ++i) {
    TOrderOfPlay* oop = T.OrderOfPlays()[i];
    const TDateTime day = oop->TournamentDay ? oop->TournamentDay->Date : 0;
    if (limited && DateOf(day) > lastDay)
      continue;
    if (!oop->IsUsed())
      continue;
    R.AddOrderOfPlay(N, oop->ID(), day, oop->NumRounds);
    for (TCourt* court : oop->Courts())
      R.AddOrderOfPlayCourt(N, oop->ID(), court->ID(), court->SortOrder);
    for (TOrderOfPlayItem* item : oop->OrderOfPlayItems()) {
      if (item->ID() <= 0)
        continue;
      TXMLNode* g = R.AddOrderOfPlayItem(N, item->ID(), oop->ID(), item->Planning % 1000,
                                         item->OrderOfPlayType, item->Planning / 1000);
      if (item->Match())
        R.AddIntegerItem(g, u"MatchID"_s, item->Match()->ID());
      R.AddTimeItem(g, u"Time"_s, item->Time);
      R.AddStringItem(g, u"Text"_s, item->Text);
      R.AddBooleanItem(g, u"ToFinish"_s, item->ToFinish, false);
    }
  }
}

// Steps 42 to 45: officials, code violations, match warnings and payments.
void TWholeTournamentWriter::Officiating() {
  for (int32_t i = 0; i < T.Officials().Count(); ++i) {
    TOfficial* official = T.Officials()[i];
    TXMLNode* g = R.AddOfficial(N, official->ID());
    R.AddStringItem(g, u"MemberID"_s, official->OfficialID);
    R.AddStringItem(g, u"Lastname"_s, official->Name);
    R.AddStringItem(g, u"Firstname"_s, official->FirstName);
    if (official->Club)
      R.AddIntegerItem(g, u"ClubID"_s, official->Club->ID());
    R.AddStringItem(g, u"State"_s, official->State);
    if (official->Country)
      R.AddStringItem(g, u"Country"_s, official->Country->KorvelCode);
    if (official->HasAsianName)
      R.AddIntegerItem(g, u"NameTypeID"_s, 1);
  }
  for (int32_t i = 0; i < T.CodeViolations().Count(); ++i) {
    TCodeViolation* violation = T.CodeViolations()[i];
    const int32_t type =
        violation->OffenceType != 0 || violation->Code == 22 || violation->Code == 25 ? 1 : 3;
    TXMLNode* g = R.AddOffence(N, violation->ID(), violation->Player() ? violation->Player()->ID() : 0, type);
    if (violation->Match())
      R.AddIntegerItem(g, u"MatchID"_s, violation->Match()->ID());
    R.AddStringItem(g, u"OffenceSubTypeCode"_s, CodeViolationToShortText(violation->Code));
    R.AddIntegerItem(g, u"OffenceStep"_s, violation->Step);
    R.AddIntegerItem(g, u"OffenceReason"_s, violation->Reason);
    R.AddStringItem(g, u"Comment"_s, violation->Description);
    if (violation->Official)
      R.AddStringItem(g, u"Official"_s, violation->Official->FLName());
    R.AddDateTimeItem(g, u"OffenceDate"_s, violation->Date);
  }
  for (int32_t i = 0; i < T.MatchWarnings().Count(); ++i) {
    TMatchWarning* warning = T.MatchWarnings()[i];
    if (warning->PlayTime == 0)
      continue;
    TXMLNode* g = R.AddMatchWarning(N, warning->ID(), warning->Player() ? warning->Player()->ID() : 0,
                                    warning->Match() ? warning->Match()->ID() : 0);
    R.AddDateTimeItem(g, u"PlannedTime"_s, warning->PlayTime);
    R.AddDateTimeItem(g, u"TimeStamp"_s, Utc(warning->TimeStamp));
    R.AddStringItem(g, u"Description"_s, warning->DrawName);
    R.AddIntegerItem(g, u"Status"_s, warning->Status);
  }
  for (int32_t i = 0; i < T.Payments().Count(); ++i) {
    TPayment* payment = T.Payments()[i];
    if (!payment->Player())
      continue;
    TXMLNode* g = R.AddPayment(N, payment->ID(), payment->Player()->ID(), payment->Amount);
    R.AddIntegerItem(g, u"PaymentTypeID"_s, payment->PaymentType);
    R.AddDateTimeItem(g, u"PaymentDate"_s, payment->PaymentDate);
    R.AddStringItem(g, u"PaymentCode"_s, payment->Code);
    R.AddStringItem(g, u"PayerCode"_s, payment->PayerID);
    R.AddStringItem(g, u"PayerName"_s, payment->PayerName);
  }
}
}  // namespace

void AddWholeTournament(TXJXSync& request, TTournament& tournament, ISyncSettings& settings, int32_t status,
                        const TSyncEnvironment& environment) {
  TWholeTournamentWriter(request, tournament, settings, environment).Write(status);
}
