#include "tests/support/everykind.h"

#include "model/kernel/alltournamentkinds.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {
// The generator's state: the random source and the objects already made.
class TEveryKind {
 public:
  TEveryKind(TTournament& t, uint32_t seed, int32_t perPlayer) : T(t), FRandom(seed), FPerPlayer(perPlayer) {}
  void Run();

 private:
  template <class Collection>
  auto* Pick(const Collection& c) {
    return c.Count() == 0 ? nullptr : c[static_cast<int32_t>(FRandom() % uint32_t(c.Count()))];
  }
  int32_t Below(int32_t n) { return static_cast<int32_t>(FRandom() % uint32_t(std::max(1, n))); }
  // Values that hold an id (an availability's object, a cell's court) may only name objects
  // that had one before: those made here get theirs when the caller saves or numbers them.
  std::vector<TCourt*> NumberedCourts() const {
    std::vector<TCourt*> courts;
    for (TCourt* court : T.Courts())
      if (court->ID() > 0)
        courts.push_back(court);
    return courts;
  }
  void ClubsAndLevels();
  void Ratings();
  void Money();
  void Messages();
  void Calendar();
  void OrdersOfPlay();
  void EventSchedules();
  void LeaguesAndFormats();
  void OfficialsAndInformation();

  TTournament& T;
  std::mt19937 FRandom;
  int32_t FPerPlayer;
};

void TEveryKind::ClubsAndLevels() {
  TDistrict* north = T.Districts().Add();
  north->Name = QStringLiteral("North");
  north->Code = QStringLiteral("N");
  TDistrict* south = T.Districts().Add();
  south->Name = QStringLiteral("South");
  for (int32_t i = 0; i < 3; ++i) {
    TClub* club = T.Clubs().Add();
    club->Name = QStringLiteral("Club %1").arg(i + 1);
    club->ClubID = QString::number(100 + i);
    club->City = QStringLiteral("Town %1").arg(i);
    club->Memo = QStringLiteral("memo\r\nline two");
    club->SetDistrict(i == 2 ? south : north);
    club->Country = Pick(T.Countries());
  }
  for (const char* name : {"A", "B", "C"})
    T.PlayerLevels().AddLevel(T.PlayerLevels().Count() + 1, 1, QLatin1String(name));
  T.PlayerLevels().AddLevel(1, 2, QStringLiteral("Red"));  // the same id in another list
  for (int32_t i = 0; i < 2; ++i) {
    TParaClass* para = T.ParaClasses().Add();
    para->SetID(40 + i);  // the program chooses para class ids
    para->Name = QStringLiteral("WH%1").arg(i + 1);
  }
  for (int32_t i = 0; i < 2; ++i) {
    TCourtType* type = T.CourtTypes().Add();
    type->Name = i == 0 ? QStringLiteral("Clay") : QStringLiteral("Hard");
  }
  // A second venue with courts of its own.
  TLocation* hall = T.Locations().Add();
  hall->Name = QStringLiteral("Hall");
  hall->City = QStringLiteral("Town");
  hall->Country = Pick(T.Countries());
  for (int32_t i = 0; i < 2; ++i) {
    TCourt* court = T.Courts().Add();
    court->Name = QStringLiteral("Hall %1").arg(i + 1);
    court->SetLocation(hall);
    court->SortOrder = i;
    court->CourtSurface = 2;
  }
}

void TEveryKind::Ratings() {
  TRankingCategory* singles = T.RankingCategories().Add();
  singles->Name = QStringLiteral("MS");
  singles->Gender = 1;
  singles->GameType = 1;
  singles->Level = T.PlayerLevels()[0];
  singles->ParaClass = T.ParaClasses()[0];
  TRankingCategory* doubles = T.RankingCategories().Add();
  doubles->Name = QStringLiteral("MD");
  doubles->GameType = 2;
  int32_t n = 0;
  for (TPlayer* player : T.Players()) {
    if (n++ % 3 != 0)
      continue;
    player->SetClub(Pick(T.Clubs()));
    TPlayerLevelEntry* levels = T.PlayerLevelEntries().Add();
    levels->SetPlayer(player);
    levels->LevelType = 1 + n % 2;
    levels->Level1 = T.PlayerLevels().ItemByLevelTypeID(levels->LevelType, 1);
    TRatingEntry* rating = T.RatingEntries().Add();
    rating->SetPlayer(player);
    rating->RatingType = 1;
    rating->Rating1 = 1.5 + n % 7;
    rating->Rating2 = 0.25 * n;
    TRankingEntry* ranking = T.RankingEntries().Add();
    ranking->SetPlayer(player);
    ranking->SetRankingCategory(n % 2 ? singles : doubles);
    ranking->Rank = n;
    ranking->Points = 1000.5 - n;
    player->PlayerZRP()->ZRPSinglesPoints = 3.25 + n % 5;
    player->PlayerZRP()->ZRPSinglesConfidence = n % 100;
    player->PlayerUTR()->SinglesPoints = 7.5;
    player->PlayerUTR()->DoublesMasked = n % 2;
  }
  for (TEvent* event : T.Events()) {
    TRatingSection* section = T.RatingSections().Add();
    section->SetEvent(event);
    section->Rating1 = 1;
    section->Rating2 = 4.5;
    break;
  }
}

void TEveryKind::Money() {
  TEntryFormItem* meals = T.EntryFormItems().Add();
  meals->FieldName = QStringLiteral("Meals");
  meals->Fee = Currency::FromRaw(123456);
  TEntryFormItem* shirt = T.EntryFormItems().Add();
  shirt->FieldName = QStringLiteral("Shirt size");
  shirt->FieldType = ftText;
  shirt->DisplayOrder = 1;
  shirt->Mandatory = true;
  for (const char* name : {"Sponsor", "Catering"}) {
    TIncome* income = T.Incomes().Add();
    income->Name = QLatin1String(name);
    income->Amount = Currency::FromRaw(10000 * (1 + Below(500)));
    income->SortOrder = T.Incomes().Count();
  }
  for (const char* name : {"Balls", "Referee"}) {
    TIncome* expense = T.Expenses().Add();
    expense->Name = QLatin1String(name);
    expense->IncomeType = 1;
    expense->Amount = Currency::FromRaw(2500 * (1 + Below(400)));
  }
  int32_t n = 0;
  for (TPlayer* player : T.Players()) {
    ++n;
    for (int32_t k = 0; k < FPerPlayer; ++k) {
      TPayment* payment = T.Payments().Add();
      payment->SetPlayer(player);
      payment->SetClub(n % 4 == 0 ? player->Club() : nullptr);
      payment->Amount = Currency::FromRaw(150000 + n);
      payment->PaymentDate = 45400 + n % 30;
      const int32_t type = 1 + n % 5;
      payment->PaymentType = type == 2 ? 4 : type;  // no old online payments
      payment->Code = QStringLiteral("P%1").arg(n);
    }
    if (n % 2 == 0) {
      TPlayerEntryFormItem* answer = T.PlayerEntryFormItems().Add();
      answer->SetPlayer(player);
      answer->SetEntryFormItem(n % 4 == 0 ? shirt : meals);
      answer->Quantity = n % 3;
      answer->Text = n % 4 == 0 ? QStringLiteral("XL") : QString();
    }
  }
  for (TEvent* event : T.Events()) {
    if (event->Entries().IsEmpty())
      continue;
    TPlayerPrizeMoney* prize = T.PlayerPrizeMoneys().Add();
    prize->SetEvent(event);
    prize->SetPlayer(event->Entries()[0]->Player1());
    prize->Position1 = 1;
    prize->Position2 = 1;
    prize->Amount = Currency::FromRaw(5000000);
  }
  n = 0;
  for (TMatch* match : T.Matches()) {
    if (!match->IsMatch() || !match->Entry() || n++ % 7 != 0)
      continue;
    TCodeViolation* violation = T.CodeViolations().Add();
    violation->SetMatch(match);
    violation->SetPlayer(match->Entry()->Player1());
    violation->Step = 1 + n % 4;
    violation->Code = 3;
    violation->Description = QStringLiteral("racket abuse");
    violation->Date = 45500 + n % 3;
    violation->Fine = Currency::FromRaw(12345);
    violation->Event = match->Draw() ? match->Draw()->Event() : nullptr;
  }
  TCodeViolation* offence = T.CodeViolations().Add();
  offence->OffenceType = otEntryOffence;
  offence->EntryOffence = 2;
  offence->SetPlayer(Pick(T.Players()));
  offence->Date = 45490;
  offence->FollowUp = true;
}

void TEveryKind::Messages() {
  int32_t n = 0;
  for (TMatch* match : T.Matches()) {
    if (!match->IsMatch() || !match->Entry() || n++ % 5 != 0)
      continue;
    TPlayer* player = match->Entry()->Player1();
    TTournamentMessage* message = T.TournamentMessages().Add();
    message->SetPlayer(player);
    message->MessageType = n % 2 ? mtSMS : mtEmail;
    message->EmailType = emailMatch;
    message->Created = 45500.25 + n;
    message->Status = msgSentEmail;
    message->Subject = QStringLiteral("Your match");
    message->PlainText = QStringLiteral("Dear player,\r\nyou play at ten.");
    message->HTML = QStringLiteral("<p>you play at ten</p>");
    TMessageMatch* link = T.MessageMatches().Add();
    link->SetTournamentMessage(message);
    link->SetMatch(match);
    link->PlayTime = 45500.4;
    TMatchWarning* warning = T.MatchWarnings().Add();
    warning->SetMatch(match);
    warning->SetPlayer(player);
    warning->DrawName = match->Draw() ? match->Draw()->Name : QString();
    warning->PlayTime = 45500.4;
    warning->Status = n % 2 ? mwConfirmed : mwOpen;
    warning->TimeStamp = 45499.5;
  }
  for (int32_t i = 0; i < 3; ++i) {
    TNote* note = T.Notes().Add();
    note->Note = QStringLiteral("call the referee %1").arg(i);
    note->Checked = i == 1;
    note->TimeStamp = 45490 + i;
    note->DueDate = 45495 + i;
    note->Player = i == 2 ? Pick(T.Players()) : nullptr;
  }
  TMailTemplate* mail = T.MailTemplates().Add();
  mail->Name = QStringLiteral("Welcome");
  mail->Body = QStringLiteral("Dear %name%,\r\nwelcome.");
}

void TEveryKind::Calendar() {
  T.TournamentDays().SetNrOfTimesPerDay(4);
  for (int32_t d = 0; d < 3; ++d) {
    TTournamentDay* day = T.TournamentDays().Add();
    day->Date = 45500 + d;
    day->AllowAvailability = d == 0;
    day->StartAvailability = 0.3;
    day->EndAvailability = 0.8;
    for (int32_t s = 0; s < 4; ++s) {
      TTournamenttime* slot = day->TournamentTimes()[s];
      slot->Time = (9.0 + s) / 24;
      int32_t k = 0;
      for (TLocation* location : T.Locations())
        slot->SetLocationCapacity(location, k++ == 0 ? 2 + s : s % 2);
    }
  }
  for (TCourt* court : T.Courts())
    court->CourtType = T.CourtTypes()[court->SortOrder % 2];
  auto block = [&](int32_t objectType, int32_t objectId) {
    TAvailability* availability = T.Availabilities().Add();
    availability->ObjectType = objectType;
    availability->ObjectID = objectId;
    availability->Date = 45500 + Below(3);
    for (int32_t bit = 36 + Below(8); bit < 48; ++bit)
      IncludeAvailabilityBit(availability->AvailabilityBits, bit);
    return availability;
  };
  if (const std::vector<TCourt*> courts = NumberedCourts(); !courts.empty())
    block(aoCourt, courts[0]->ID())->LinkToObject();
  if (TEvent* event = Pick(T.Events()))
    block(aoEvent, event->ID())->LinkToObject();
  int32_t n = 0;
  for (TPlayer* player : T.Players())
    if (n++ % 4 == 0)
      block(aoPlayer, player->ID())->LinkToObject();
}

void TEveryKind::OrdersOfPlay() {
  for (TTournamentDay* day : T.TournamentDays()) {
    TOrderOfPlay* oop = T.OrderOfPlays().Add();
    oop->TournamentDay = day;
    oop->HeaderText = QStringLiteral("Day %1").arg(day->Date);
    oop->Landscape = true;
    for (TCourt* court : T.Courts())
      oop->Courts().Add(court);
    oop->Courts().Sort();
  }
  const std::vector<TCourt*> courts = NumberedCourts();
  int32_t n = 0;
  for (TMatch* match : T.Matches()) {
    if (!match->IsMatch() || match->Winner() != 0 || n++ % 3 != 0 || courts.empty())
      continue;
    TOrderOfPlayItem* cell = T.OrderOfPlayItems().Add();
    cell->SetOrderOfPlay(T.OrderOfPlays()[n % T.OrderOfPlays().Count()]);
    cell->Planning = (1 + n % 6) * 1000 + courts[size_t(n) % courts.size()]->ID();
    cell->SetMatch(match);
    cell->OrderOfPlayType = n % 15;
    cell->Time = (10.0 + n % 8) / 24;
    cell->ToFinish = n % 9 == 0;
  }
  TOrderOfPlayItem* text = T.OrderOfPlayItems().Add();
  text->SetOrderOfPlay(T.OrderOfPlays()[0]);
  text->Planning = 7000 + (courts.empty() ? 0 : courts[0]->ID());
  text->Text = QStringLiteral("lunch break");
  int32_t row = 0;
  for (TDraw* draw : T.Draws()) {
    TMatch* first = nullptr;
    for (TMatch* match : draw->Matches())
      if (match->IsMatch()) {
        first = match;
        break;
      }
    if (!first || first->TournamentSchedule())
      continue;
    TTournamentSchedule* schedule = T.TournamentSchedules().Add();
    schedule->TournamentDay = T.TournamentDays()[row % T.TournamentDays().Count()];
    schedule->Location = Pick(T.Locations());
    schedule->SetMatch(first);
    schedule->MatchFilter = row % 3;
    schedule->SortOrder = row++;
  }
}

// Judo's only: other sports neither read nor write them.
void TEveryKind::EventSchedules() {
  if (T.Sport() != 13)
    return;
  TEventSchedule* schedule = T.EventSchedules().Add();
  schedule->TournamentDay = T.TournamentDays()[0];
  schedule->NumCourts = 2;
  TEventScheduleBlock* block = T.EventScheduleBlocks().Add();
  block->SetEventSchedule(schedule);
  block->StartTime = 0.375;
  block->WeighStart = 0.3;
  block->WeighFinish = 0.35;
  TEventScheduleItem* item = T.EventScheduleItems().Add();
  item->SetBlock(block);
  item->Court = Pick(T.Courts());
  item->StartTime = 0.375;
  item->EndTime = 0.4375;
  int32_t part = 0;
  for (TEvent* event : T.Events()) {
    if (part == 2)
      break;
    event->SetBlock(block);
    TEventPart* eventPart = T.EventParts().Add();
    eventPart->SetEvent(event);
    eventPart->SetBlock(block);
    eventPart->SetEventScheduleItem(part == 0 ? item : nullptr);
    eventPart->PartNr = 1;
    eventPart->TotalParts = 1;
    eventPart->Duration = 90;
    eventPart->ActualDuration = 80 + part++;
  }
}

void TEveryKind::LeaguesAndFormats() {
  TLeague* seniors = T.Leagues().Add();
  seniors->Name = QStringLiteral("Seniors");
  TLeague* over45 = T.Leagues().Add();
  over45->Name = QStringLiteral("45+");
  over45->MinAge = 45;
  over45->SetParent(seniors);
  TLeagueScoringFormat* rubbers = T.LeagueScoringFormats().Add();
  rubbers->Name = QStringLiteral("Club league");
  rubbers->IsDefault = true;
  for (int32_t matchType : {1, 3}) {
    TLeagueScoringFormatItem* item = T.LeagueScoringFormatItems().Add();
    item->SetLeagueScoringFormat(rubbers);
    item->SetScoringFormat(Pick(T.ScoringFormats()));
    item->MatchType = matchType;
  }
  if (TEvent* event = Pick(T.Events()))
    event->SetLeagueScoringFormat(rubbers);
  TFixture* fixture = T.Fixtures().Add();
  fixture->Name = QStringLiteral("Autumn");
  fixture->DateSetting = 45510;
  fixture->TimeSetting = 19.5 / 24;
}

void TEveryKind::OfficialsAndInformation() {
  for (const char* name : {"Umpire", "Line judge"}) {
    TOfficialfunction* function = T.OfficialFunctions().Add();
    function->Name = QLatin1String(name);
  }
  for (int32_t i = 0; i < 2; ++i) {
    TOfficial* official = T.Officials().Add();
    official->Name = QStringLiteral("Official%1").arg(i);
    official->FirstName = QStringLiteral("Ann");
    official->PhoneOffice = QStringLiteral("555-%1").arg(i);
    official->Mobile = QStringLiteral("06-%1").arg(i);
    official->Club = Pick(T.Clubs());
    official->Country = Pick(T.Countries());
    official->SetStartDate(45500);
    official->SetEndDate(45502 + i);
    official->QORfunction = 9 + i;
    official->Certification = 1 + i;
  }
  int32_t n = 0;
  for (TMatch* match : T.Matches()) {
    if (!match->IsMatch() || n++ % 11 != 0)
      continue;
    TMatchOfficial* assignment = T.MatchOfficials().Add();
    assignment->SetMatch(match);
    assignment->SetOfficial(T.Officials()[n % 2]);
    assignment->OfficialFunction = T.OfficialFunctions()[n % 2];
  }
  // The general, men's and women's records, and one of the online platform.
  for (int32_t type : {1, 2, 3, 5}) {
    TTournamentInformation* information = T.TournamentInformations().Add();
    information->TournamentInformationType = type;
    information->TournamentID = QStringLiteral("T%1").arg(type);
    information->TournamentName = QStringLiteral("Open");
    information->QORKeyType = type == 3 ? 2 : 0;  // as every opening sets it
    information->StartDate = 45500;
    information->EndDate = 45502;
  }
  if (TEvent* event = Pick(T.Events()))
    event->SetTournamentInformation(T.TournamentInformations()[0]);
  TTournamentFile* file = T.TournamentFiles().Add();
  file->FileName = QStringLiteral("regulations.pdf");
  file->FileType = 2;
  file->Tag = 7;
  file->Stream = QByteArray("%PDF-1.4 regulations");
  if (T.Courts().Count() > 0)
    for (TMatch* match : T.Matches())
      if (match->IsMatch() && match->Winner() == 0) {
        T.Courts()[0]->SetMatch(match);  // the match now on court
        break;
      }
}

void TEveryKind::Run() {
  ClubsAndLevels();
  Ratings();
  Money();
  Messages();
  Calendar();
  OrdersOfPlay();
  EventSchedules();
  LeaguesAndFormats();
  OfficialsAndInformation();
}

template <class Collection>
void SaveAll(const Collection& collection) {
  for (auto* item : collection)
    item->Save();
}
}  // namespace

void AddEveryKind(TTournament& tournament, uint32_t seed, int32_t perPlayer) {
  TEveryKind(tournament, seed, perPlayer).Run();
}

void SaveEveryKind(TTournament& t) {
  SaveAll(t.Districts());
  SaveAll(t.Clubs());
  SaveAll(t.Players());  // their clubs
  SaveAll(t.CourtTypes());
  SaveAll(t.Locations());
  SaveAll(t.Courts());
  SaveAll(t.PlayerLevels());
  SaveAll(t.Officials());
  SaveAll(t.TournamentInformations());
  SaveAll(t.Leagues());  // a parent before its sub-leagues: they are made in that order
  SaveAll(t.LeagueScoringFormats());
  SaveAll(t.LeagueScoringFormatItems());
  SaveAll(t.Events());  // their league scoring formats and information records
  SaveAll(t.Fixtures());
  SaveAll(t.RankingCategories());
  SaveAll(t.PlayerLevelEntries());
  SaveAll(t.RatingEntries());
  SaveAll(t.RankingEntries());
  for (TPlayer* player : t.Players())
    if (player->PlayerZRP()->ZRPSinglesPoints != 0 || player->PlayerUTR()->SinglesPoints != 0) {
      player->PlayerZRP()->Save();
      player->PlayerUTR()->Save();
    }
  SaveAll(t.RatingSections());
  SaveAll(t.EntryFormItems());
  SaveAll(t.PlayerEntryFormItems());
  SaveAll(t.Payments());
  SaveAll(t.Incomes());
  SaveAll(t.Expenses());
  SaveAll(t.PlayerPrizeMoneys());
  SaveAll(t.CodeViolations());
  SaveAll(t.TournamentMessages());
  SaveAll(t.MessageMatches());
  SaveAll(t.MatchWarnings());
  SaveAll(t.Notes());
  SaveAll(t.MailTemplates());
  SaveAll(t.TournamentDays());
  SaveAll(t.Availabilities());
  SaveAll(t.OrderOfPlays());
  SaveAll(t.OrderOfPlayItems());
  SaveAll(t.TournamentSchedules());
  SaveAll(t.EventSchedules());
  SaveAll(t.EventScheduleBlocks());
  SaveAll(t.EventScheduleItems());
  SaveAll(t.EventParts());
  SaveAll(t.Events());  // their schedule blocks
  SaveAll(t.MatchOfficials());
  SaveAll(t.TournamentFiles());
}
