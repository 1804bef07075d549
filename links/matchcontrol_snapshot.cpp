// The tournament snapshot the match-control program reads: every record kind in the model's
// collection order, through the builders of the match-control document.
#include "links/matchcontrol.h"

#include "foundation/configuration.h"
#include "foundation/version.h"
#include "links/jxmcxml.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/settings.h"

namespace {
// The snapshot's writer: one record group at a time, with the Part's item rules.
class TSnapshotWriter {
 public:
  explicit TSnapshotWriter(TJXMCXml& doc) : D(doc) {}

  void Text(TXMLNode* r, const char* id, const QString& value) {
    D.AddStringItem(r, QString::fromLatin1(id), value);
  }
  void Int(TXMLNode* r, const char* id, int32_t value) {
    D.AddIntegerItem(r, QString::fromLatin1(id), value);
  }
  void IntIfNot0(TXMLNode* r, const char* id, int32_t value) {
    D.AddIntegerItem(r, QString::fromLatin1(id), value, 0);
  }
  void Bool(TXMLNode* r, const char* id, bool value) { D.AddBooleanItem(r, QString::fromLatin1(id), value); }
  void BoolIfSet(TXMLNode* r, const char* id, bool value) {
    D.AddBooleanItem(r, QString::fromLatin1(id), value, false);
  }
  void Float(TXMLNode* r, const char* id, double value) { D.AddFloatItem(r, QString::fromLatin1(id), value); }
  void FloatIfNot0(TXMLNode* r, const char* id, double value) {
    D.AddFloatItem(r, QString::fromLatin1(id), value, 0.0);
  }
  void Money(TXMLNode* r, const char* id, Currency value) { Float(r, id, value.ToDouble()); }
  void Date(TXMLNode* r, const char* id, TDateTime value) {
    D.AddDateTimeItem(r, QString::fromLatin1(id), value);
  }
  // The id of a reference, only when it is set.
  template <class T>
  void Ref(TXMLNode* r, const char* id, const T* entity) {
    if (entity)
      Int(r, id, entity->ID());
  }
  void Country(TXMLNode* r, const TCountry* country) {
    if (country)
      Text(r, "Country", country->Code);
  }

  TJXMCXml& D;
};
}  // namespace

void TMatchControl::WriteSettings(TXMLNode* t, TJXMCXml& reply) const {
  const TTournament& T = FTournament;
  const QString uniCode =
      FSettings ? FSettings->GetSettingString(QStringLiteral("UniCode"), QString()) : QString();
  const TTournamentInformation* information = T.TournamentInformation;
  reply.AddSetting(t, 1000, uniCode);
  reply.AddSetting(t, 1004, T.Sport());
  reply.AddSetting(t, 1001, information ? information->TournamentName : QString());
  reply.AddSetting(t, 1007, T.ClubName);
  reply.AddSetting(t, 1008, T.Website);
  reply.AddSetting(t, 1005, int32_t(ProgramVersionMajor));
  reply.AddSetting(t, 1006, int32_t(ProgramVersionMinor));
  reply.AddSetting(t, 1009, T.Organization());
  reply.AddSetting(t, 1111, T.PointsMatchWon);
  reply.AddSetting(t, 1112, T.PointsMatchLost);
  reply.AddSetting(t, 1113, T.PointsMatchDraw);
  reply.AddSetting(t, 1103, T.NoLoserPointsWalkover);
  reply.AddSetting(t, 1121, T.PointsSetWon1);
  reply.AddSetting(t, 1122, T.PointsSetWon2);
  reply.AddSetting(t, 1123, T.PointsSetWon3);
  reply.AddSetting(t, 1131, T.PointsSetLost1);
  reply.AddSetting(t, 1132, T.PointsSetLost2);
  reply.AddSetting(t, 1133, T.PointsSetLost3);
  reply.AddSetting(t, 1141, T.PointsSetDraw);
  reply.AddSetting(t, 1101, int32_t(T.PointsType));
  reply.AddSetting(t, 1102, T.StandingRules);
  reply.AddSetting(t, 1301, T.ShowWomenFirst);
  reply.AddSetting(t, 1201, T.FeeType);
  reply.AddSetting(t, 1202, T.FeeCalculation);
  reply.AddSetting(t, 1211, T.Fee1.ToDouble());
  reply.AddSetting(t, 1212, T.Fee2.ToDouble());
  reply.AddSetting(t, 1213, T.Fee3.ToDouble());
  reply.AddSetting(t, 1091, T.TournamentWebsite);
  reply.AddSetting(t, 1092, T.City);
  reply.AddSetting(t, 1093, T.Country);
  reply.AddSetting(t, 1094, double(T.WeekOf));
  reply.AddSetting(t, 1002, T.TournamentType);
  reply.AddSetting(t, 1003, T.CheckInType);
  reply.AddSetting(t, 1010, T.ShowFirstCheckIn);
  reply.AddSetting(t, 1011, T.CheckNextMatchWarned);
  reply.AddSetting(t, 1302, T.OfficialNeutrality);
  reply.AddSetting(t, 1303, T.PlayerBreakTime);
  reply.AddSetting(t, 1304, T.ScoreSheetInfo);
  reply.AddSetting(t, 1901, int32_t(FConfiguration.NaamDisplay));
  reply.AddSetting(t, 1902, FConfiguration.ShowMatchFlags);
  reply.AddSetting(t, 1903, FConfiguration.ShowMatchColors);
}

void TMatchControl::WriteMCTournament(TXMLNode* t, TJXMCXml& reply) const {
  TSnapshotWriter w(reply);
  const TTournament& T = FTournament;
  WriteSettings(t, reply);
  for (const TTournamentDay* day : T.TournamentDays())
    reply.AddTournamentDay(t, day->ID(), day->Date);
  for (const TScoringFormat* f : T.ScoringFormats())
    reply.AddScoringFormat(t, f->ID(), f->Name, f->NumSets, f->SetType, f->LastSetType, f->Score,
                           f->IsDefault);
  if (T.Sport() == sportJudo) {
    for (const TEventSchedule* schedule : T.EventSchedules()) {
      TXMLNode* r = reply.AddEventSchedule(t, schedule->ID());
      w.Ref(r, "TournamentDayID", schedule->TournamentDay);
      w.Int(r, "NumCourts", schedule->NumCourts);
    }
    for (const TEventScheduleBlock* block : T.EventScheduleBlocks()) {
      TXMLNode* r = reply.AddEventScheduleBlock(t, block->ID(),
                                                block->EventSchedule() ? block->EventSchedule()->ID() : 0);
      w.Date(r, "StartTime", block->StartTime);
      w.Date(r, "WeighStart", block->WeighStart);
      w.Date(r, "WeighFinish", block->WeighFinish);
    }
  }
  for (const TLeague* league : T.Leagues()) {
    TXMLNode* r = reply.AddLeague(t, league->ID(), league->Name);
    w.Int(r, "EventTypeID", league->EventType());
    w.Int(r, "GenderID", league->Gender);
    w.Int(r, "MinAge", league->MinAge);
    w.Int(r, "MaxAge", league->MaxAge);
    w.Ref(r, "MaxLevel", league->MaxLevel);
    w.Ref(r, "MinLevel", league->MinLevel);
    w.Int(r, "ContestTime", league->ContestTime);
    w.Int(r, "GoldenScoreTime", league->GoldenScoreTime);
  }
  for (const TEvent* event : T.Events()) {
    TXMLNode* r = reply.AddEvent(t, event->ID(), event->Name);
    w.Text(r, "Code", event->ForeignID);
    w.Int(r, "GameTypeID", event->EventType);
    w.Int(r, "GenderID", event->Gender);
    w.Ref(r, "MaxLevel", event->MaxLevel);
    w.Ref(r, "MinLevel", event->MinLevel);
    w.Int(r, "MinAge", event->MinAge);
    w.Int(r, "MaxAge", event->MaxAge);
    w.Money(r, "Fee", event->Fee);
    w.Bool(r, "SeparateSeeding", event->SeparateSeeding());
    w.Bool(r, "AllowOnlineEntry", event->AllowOnlineEntry);
    w.Ref(r, "LeagueID", event->League());
    w.Ref(r, "ScoreSettingID", event->LeagueScoringFormat());
    w.Int(r, "GradingID", event->Grading);
    w.Int(r, "SubGradingID", event->SubGrading);
    w.Int(r, "SubGrading2ID", event->SubGrading2);
    w.Int(r, "Max_Age", event->MaxAge);
    w.Int(r, "MinWeight", event->MinWeight);
    w.Int(r, "MaxWeight", event->MaxWeight);
    w.Ref(r, "BlockID", event->Block());
  }
  for (const TStage* stage : T.Stages()) {
    TXMLNode* r = reply.AddStage(t, stage->ID(), stage->Name, stage->Event() ? stage->Event()->ID() : 0,
                                 stage->StageType, stage->DisplayOrder);
    w.Ref(r, "ScoringFormat", stage->ScoringFormat());
    w.Ref(r, "ScoringFormatCons", stage->ScoringFormatCons());
  }
  for (const TDistrict* district : T.Districts())
    reply.AddDistrict(t, district->ID(), district->Name, district->Abbreviation);
  for (const TClub* club : T.Clubs()) {
    TXMLNode* r = reply.AddClub(t, club->ID(), club->Name, club->Abbreviation);
    w.Ref(r, "DistrictID", club->District());
  }
  for (const TLocation* location : T.Locations()) {
    TXMLNode* r = reply.AddLocation(t, location->ID(), location->Name);
    w.Text(r, "Code", location->LocationID);
    if (location->LocationNr != 0)
      w.Text(r, "Number", QString::number(location->LocationNr));
    w.Text(r, "Address1", location->Address);
    w.Text(r, "PostalCode", location->PostalCode);
    w.Text(r, "City", location->City);
    w.Text(r, "State", location->State);
    w.Country(r, location->Country);
    w.Text(r, "ExtraInfo", location->ExtraInfo);
    w.Text(r, "Description", location->Description);
    w.Text(r, "Phone", location->Phone);
  }
  for (const TOfficial* official : T.Officials()) {
    TXMLNode* r = reply.AddOfficial(t, official->ID(), official->Name);
    w.Text(r, "FirstName", official->FirstName);
    w.Country(r, official->Country);
  }
  for (TDraw* draw : T.Draws()) {
    TXMLNode* r = reply.AddDraw(t, draw->ID(), draw->Event() ? draw->Event()->ID() : 0, draw->Name);
    w.Text(r, "Code", draw->ForeignID);
    w.Int(r, "DrawTypeID", draw->DrawType);
    w.Int(r, "DrawSize", draw->DrawSize);
    w.Int(r, "DrawEndSize", draw->DrawEndSize);
    w.Int(r, "StageID", draw->Stage() ? draw->Stage()->ID() : 0);
    w.Int(r, "ConsolationTypeID", draw->Consolation);
    w.Int(r, "LastFeedinRound", draw->GetLastFeedInRound());
    w.Int(r, "PlayOffSize", draw->PlayOffSize);
    w.Int(r, "Position", draw->Position);
    w.Int(r, "ConsolationPlayOffSize", draw->ConsolationPlayOffSize);
    w.Int(r, "DisplayOrder", draw->DisplayOrder);
    w.Ref(r, "FixtureID", draw->Fixture);
    w.Ref(r, "LocationID", draw->Location());
    w.Ref(r, "CourtID", draw->Court());
    w.Int(r, "Columns", draw->Columns);
  }
  for (const TCourt* court : T.Courts()) {
    TXMLNode* r = reply.AddCourt(t, court->ID(), court->Name);
    w.Ref(r, "LocationID", court->Location());
    w.Ref(r, "MatchID", court->Match());
    w.Int(r, "SortOrder", court->SortOrder);
  }
  for (const TLink* link : T.Links())
    reply.AddLink(t, link->ID(), link->SourceDraw() ? link->SourceDraw()->ID() : 0, link->SourceRanking,
                  link->Name);
  for (const TPlayers* players : {&T.Players(), &T.Teams()})
    for (const TPlayer* player : *players) {
      TXMLNode* r = reply.AddPlayer(t, player->ID());
      w.Ref(r, "ClubID", player->Club());
      w.Text(r, "MemberID", player->MemberID);
      w.Text(r, "Lastname", player->LastName);
      w.Text(r, "Firstname", player->FirstName);
      w.Text(r, "Middlename", player->MiddleName);
      w.Text(r, "Email", player->Email);
      w.Text(r, "State", player->State);
      w.Country(r, player->Country);
      w.Ref(r, "ClubID", player->Club());
      w.Text(r, "PhoneHome", player->PhoneHome);
      w.Text(r, "PhoneOffice", player->PhoneOffice);
      w.Text(r, "Mobile", player->Mobile);
      w.IntIfNot0(r, "Rank", player->Ranking1);
      w.IntIfNot0(r, "RankDouble", player->Ranking2);
      w.IntIfNot0(r, "RankMix", player->Ranking3);
      w.Int(r, "GenderID", player->Gender);
      w.Date(r, "DateOfBirth", player->DateOfBirth);
      w.Bool(r, "Asianname", player->HasAsianName);
      w.Bool(r, "CheckedIn", player->CheckedIn);
      w.Bool(r, "FirstCheckIn", player->FirstCheckIn);
      w.Int(r, "BackNr", player->BackNr);
      w.Date(r, "LastTimeOnCourt", player->LastTimeOnCourt);
      w.Bool(r, "WeightChecked", player->WeightChecked);
      w.Float(r, "EntryWeight", player->entryWeight);
      w.Float(r, "Weight", player->Weight);
      w.Float(r, "Weight2", player->Weight2);
      w.Money(r, "Discount", player->Discount);
    }
  for (const TPayment* payment : T.Payments()) {
    TXMLNode* r = reply.AddPayment(t, payment->ID(), payment->Amount);
    w.Date(r, "PaymentDate", payment->PaymentDate);
    w.Int(r, "PaymentType", payment->PaymentType);
    w.Text(r, "Code", payment->Code);
    w.Ref(r, "PlayerID", payment->Player());
    w.Ref(r, "ClubID", payment->Club());
  }
  for (const TEntry* entry : T.Entries()) {
    TXMLNode* r = reply.AddEntry(t, entry->ID(), entry->Event() ? entry->Event()->ID() : 0,
                                 entry->Player1() ? entry->Player1()->ID() : 0);
    w.Ref(r, "Player2ID", entry->Player2());
  }
  for (const TStageEntry* stageEntry : T.StageEntries()) {
    TXMLNode* r =
        reply.AddStageEntry(t, stageEntry->ID(), stageEntry->Stage() ? stageEntry->Stage()->ID() : 0,
                            stageEntry->Entry() ? stageEntry->Entry()->ID() : 0);
    w.IntIfNot0(r, "Status", stageEntry->Status);
    w.IntIfNot0(r, "Seed1", stageEntry->Seed1);
    w.IntIfNot0(r, "Seed2", stageEntry->Seed2);
    w.IntIfNot0(r, "SeedTB", stageEntry->SeedTB);
  }
  WriteMatches(t, reply);
  for (const TMatchWarning* warning : T.MatchWarnings()) {
    TXMLNode* r = reply.AddMatchWarning(t, warning->ID());
    w.Text(r, "GUID", warning->GUID);
    w.Ref(r, "MatchID", warning->Match());
    w.Ref(r, "PlayerID", warning->Player());
    w.Date(r, "PlayTime", warning->PlayTime);
    w.Int(r, "Status", warning->Status);
    w.Date(r, "TimeStamp", warning->TimeStamp);
  }
  for (const TOrderOfPlay* order : T.OrderOfPlays()) {
    TXMLNode* r = reply.AddOrderOfPlay(t, order->ID());
    w.Ref(r, "TournamentDayID", order->TournamentDay);
    w.Int(r, "NumRounds", order->NumRounds);
    for (const TCourt* court : order->Courts())
      reply.AddOrderOfPlayCourt(t, order->ID(), court->ID());
  }
  for (const TOrderOfPlayItem* cell : T.OrderOfPlayItems()) {
    TXMLNode* r = reply.AddOrderOfPlayItem(t, cell->ID());
    w.Ref(r, "OrderOfPlayID", cell->OrderOfPlay());
    w.Int(r, "Planning", cell->Planning);
    w.Ref(r, "MatchID", cell->Match());
    w.Text(r, "Text", cell->Text);
    w.Date(r, "Time", cell->Time);
    w.Int(r, "OrderOfPlayType", cell->OrderOfPlayType);
    w.Bool(r, "ToFinish", cell->ToFinish);
  }
}

void TMatchControl::WriteMatches(TXMLNode* t, TJXMCXml& reply) const {
  TSnapshotWriter w(reply);
  for (const TMatch* match : FTournament.Matches()) {
    TXMLNode* r = reply.AddMatch(t, match->ID(), match->Draw() ? match->Draw()->ID() : 0, match->Planning());
    if (match->Entry()) {
      w.Int(r, "EntryID", match->Entry()->ID());
    } else if (match->Link()) {
      w.Text(r, "Link", match->Link()->Name);
      w.Int(r, "LinkID", match->Link()->ID());
    }
    const std::pair<const char*, const TMatch*> neighbours[] = {{"From1", match->Source1()},
                                                                {"From2", match->Source2()},
                                                                {"WinnerTo", match->WinnerTo()},
                                                                {"LoserTo", match->LoserTo()}};
    for (const auto& [id, neighbour] : neighbours)
      if (neighbour)
        w.Int(r, id, neighbour->Planning());
    w.IntIfNot0(r, "Winner", match->Winner());
    w.BoolIfSet(r, "IsMatch", match->IsMatch());
    w.BoolIfSet(r, "IsPlayable", match->IsPlayable());
    w.BoolIfSet(r, "ReverseHomeAway", match->ReverseHomeAway);
    w.Int(r, "DisplayOrder", match->matchOrder);
    w.Int(r, "Round", match->RoundNr);
    w.Int(r, "MatchNr", match->FixtureMatchNr);
    w.Text(r, "RoundName", match->RoundName);
    w.Bool(r, "ScoreSheetPrinted", match->ScoreSheetPrinted);
    w.Int(r, "Duration", match->Duration());
    w.Int(r, "Shuttles", match->Shuttles);
    w.Int(r, "Status", match->Status);
    w.Text(r, "Note", match->Note);
    w.Int(r, "Highlight", match->Highlight);
    w.Date(r, "StartTime", match->StartTime);
    w.Ref(r, "Official1ID", match->Official1());
    w.Ref(r, "Official2ID", match->Official2());
    for (int32_t set = 1; set <= 7; ++set) {
      const int32_t t1 = match->GetScores(set, 1), t2 = match->GetScores(set, 2);
      if (t1 != 0 || t2 != 0)
        reply.AddSet(r, t1, t2, match->GetScores(set, 3));
    }
    w.Int(r, "ScoreStatus", match->ScoreStatus());
    w.BoolIfSet(r, "ForwardLoser", match->ForwardLoser);
    if (!match->IsLoser() && match->PlayTime() != 0) {
      w.Date(r, "PlannedTime", match->PlayTime());
      w.Ref(r, "CourtID", match->Court());
      w.Ref(r, "LocationID", match->Location());
    }
    if (const TEntryStats* stats = match->EntryStats()) {
      w.IntIfNot0(r, "Rank", stats->GetRanking());
      w.IntIfNot0(r, "MatchesPlayed", stats->FNumPlayed);
      w.IntIfNot0(r, "MatchPoints", stats->FMatchPoints);
      w.IntIfNot0(r, "MatchesWon", stats->FMatchesWon);
      w.IntIfNot0(r, "MatchesLost", stats->FMatchesLost);
      w.IntIfNot0(r, "MatchesDraw", stats->FMatchesDraw);
      w.IntIfNot0(r, "SetsFor", stats->FSetsFor);
      w.IntIfNot0(r, "SetsAgainst", stats->FSetsAgainst);
      w.IntIfNot0(r, "SetSaldo", stats->FSetSaldo);
      w.FloatIfNot0(r, "SetRatio", stats->FSetRatio);
      w.FloatIfNot0(r, "SetPercentage", stats->FSetPercentage);
      w.IntIfNot0(r, "GamesFor", stats->FGamesFor);
      w.IntIfNot0(r, "GamesAgainst", stats->FGamesAgainst);
      w.IntIfNot0(r, "GameSaldo", stats->FGameSaldo);
      w.FloatIfNot0(r, "GameRatio", stats->FGameRatio);
      w.FloatIfNot0(r, "GamePercentage", stats->FGamePercentage);
    }
  }
}
