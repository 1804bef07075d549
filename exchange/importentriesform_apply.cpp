// The import proper of the entries wizard: the ticked rows become players, entries, stage
// entries, rankings and payments, queued in one bulk write.
#include "exchange/importentriesform.h"

#include "exchange/importplayerindex.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "foundation/textcompare.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/events/stageentry.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/money/payment.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/rankings/ratingentry.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "people/importwizard.h"

#include <memory>

namespace {
// The country of a code, else of a name.
TCountry* CountryByCodeOrName(const TCountries& countries, const QString& text) {
  TCountry* country = countries.FindCode(text);
  return country ? country : countries.FindName(text);
}

// The player's entry in the event; none without.
TEntry* EntryInEvent(const TPlayer& player, const TEvent* event) {
  for (TEntry* entry : player.Entries())
    if (entry->Event() == event)
      return entry;
  return nullptr;
}

// The accept position an accept type carries in its digits ("Q12" is 12); 0 without.
int32_t AcceptTypeDigits(const QString& acceptType) {
  QString digits;
  for (const QChar c : acceptType)
    if (c.isDigit() && c.unicode() < 128)
      digits += c;
  return digits.toInt();
}
}  // namespace

void TImportEntriesForm::DoImportEntries() {
  TBusyCursor busy(FUI);
  AddedPlayers.clear();
  Added = Updated = 0;
  ProgressMax = Records.Count() > 0 ? Records.Count() - 1 : 0;
  int32_t tickedEvents = 0;
  bool allMen = true, allWomen = true;
  for (const TEventItem& item : EventItems) {
    if (!item.Ticked)
      continue;
    ++tickedEvents;
    const int32_t gender = item.Event->Gender;
    allMen = allMen && (gender == genderMen || gender == genderBoys);
    allWomen = allWomen && (gender == genderWomen || gender == genderGirls);
  }
  TBulkChange change(FTournament);
  FTournament.Transaction().SetPlayerListType(pltImport);
  TPlayer* remembered = nullptr;
  TImportPlayerIndex index(FTournament.Players());
  FIndex = &index;
  // The index lives for this import only, also when a row raises.
  const std::unique_ptr<TImportPlayerIndex*, void (*)(TImportPlayerIndex**)> forget(
      &FIndex, [](TImportPlayerIndex** index) { *index = nullptr; });
  for (int32_t row = 0; row < Records.Count(); ++row) {
    if (Ticked.at(size_t(row)))
      ImportRow(row, *Records[row], index, remembered, allMen, allWomen, tickedEvents);
    StatusText = ImportStatusText(str::importentries::Status, Added, Updated);
    ProgressPosition = row;
  }
  change.Commit();
  ProgressPosition = ProgressMax;
}

void TImportEntriesForm::ImportRow(int32_t row, TImportPlayer& record, TImportPlayerIndex& index,
                                   TPlayer*& remembered, bool allMen, bool allWomen, int32_t tickedEvents) {
  TPlayers& players = FTournament.Players();
  TPlayer* player = index.ByMemberID(record.MemberID);
  if (!player) {
    player = index.ByName(record.Name, record.FirstName, record.MiddleName);
    if (player && !player->MemberID.isEmpty() && !record.MemberID.isEmpty() &&
        player->MemberID != record.MemberID)
      player = nullptr;
  }
  if (player) {
    ++Updated;
  } else {
    player = players.Add();
    index.Added(player);
    ++Added;
  }
  if (row % 2 == 0)
    remembered = player;
  record.Player = player;
  index.Changing(player);
  ApplyPlayerData(*player, record, allMen, allWomen, tickedEvents);
  index.Changed(player);
  EnterFromEventColumn(*player, record, remembered);
  EnterTickedEvents(*player, record, row, remembered);
  EnterFromEventID(*player, record);
  if (FTournament.Sport() == sportJudo && player->Entries().IsEmpty()) {
    if (TEvent* event = player->CalculateJudoEvent()) {
      TEntry* entry = FTournament.Entries().Add();
      entry->SetEvent(event);
      entry->SetPlayer1(player);
      entry->Save();
      entry->AddToStageType(1);
    }
  }
}

void TImportEntriesForm::ApplyPlayerData(TPlayer& player, const TImportPlayer& record, bool allMen,
                                         bool allWomen, int32_t tickedEvents) {
  // Only what the source gives overwrites: a column the workbook does not link keeps the
  // player's value, while a linked empty cell clears it.
  if (Gives(ebMemberID)) {
    player.SetMemberID(record.MemberID.trimmed());
    // The masters edition counts an imported player number as confirmed.
    if (Edition() == edRUREDI)
      player.QORFlagsHandled |= 128;
  }
  if (!record.ForeignID.isEmpty())
    player.ForeignID = record.ForeignID;
  if (Gives(ebName))
    player.SetName(record.Name);
  if (Gives(ebFirstName) || Gives(ebName))
    player.SetFirstName(record.FirstName);
  if (Gives(ebMiddleName))
    player.SetMiddleName(record.MiddleName);
  const std::pair<TEntryBox, std::pair<QString*, const QString*>> texts[] = {
      {ebAddress, {&player.Address, &record.Address}},
      {ebAddress2, {&player.Address2, &record.Address2}},
      {ebAddress3, {&player.Address3, &record.Address3}},
      {ebPostalCode, {&player.PostalCode, &record.PostalCode}},
      {ebCity, {&player.City, &record.City}},
      {ebState, {&player.State, &record.State}},
      {ebPhoneHome, {&player.PhoneHome, &record.PhoneHome}},
      {ebPhoneWork, {&player.PhoneOffice, &record.PhoneWork}},
      {ebMobile, {&player.Mobile, &record.Mobile}},
      {ebEmail, {&player.Email, &record.Email}},
      {ebMemo, {&player.Memo, &record.Memo}}};
  for (const auto& [box, fields] : texts)
    if (Gives(box))
      *fields.first = *fields.second;
  if (Gives(ebCountry))
    player.Country = CountryByCodeOrName(FTournament.Countries(), record.Country);
  if (Gives(ebAsianName))
    player.HasAsianName = record.HasAsianName;
  if (player.Gender == 0) {
    if (SameTextAZ(record.Gender, u"M"))
      player.Gender = playerGenderMale;
    else if (SameTextAZ(record.Gender, u"F"))
      player.Gender = playerGenderFemale;
    if (player.Gender == 0 && tickedEvents > 0)
      player.Gender = allMen ? playerGenderMale : (allWomen ? playerGenderFemale : 0);
  }
  if (Gives(ebDOB))
    player.SetDateOfBirth(record.DOB);

  TPlayerLevelEntry* levels = player.PlayerLevelEntries().FindPlayerLevelType(1);
  if (!levels) {
    levels = FTournament.PlayerLevelEntries().Add();
    levels->LevelType = 1;
    levels->SetPlayer(&player);
  }
  TRatingEntry* ratings = player.RatingEntries().FindRatingType(1);
  if (!ratings) {
    ratings = FTournament.RatingEntries().Add();
    ratings->RatingType = 1;
    ratings->SetPlayer(&player);
  }
  const TPlayerLevels& levelList = FTournament.PlayerLevels();
  if (Gives(ebLevel1))
    levels->Level1 = record.Level1.isEmpty() ? nullptr : levelList.FindName(1, record.Level1);
  if (Gives(ebLevel2))
    levels->Level2 = record.Level2.isEmpty() ? nullptr : levelList.FindName(1, record.Level2);
  if (Gives(ebLevel3))
    levels->Level3 = record.Level3.isEmpty() ? nullptr : levelList.FindName(1, record.Level3);
  if (Gives(ebBackNr))
    player.BackNr = record.BackNr;
  if (Gives(ebClub)) {
    TClub* club = nullptr;
    if (const QString name = record.Club.trimmed(); !name.isEmpty()) {
      club = FTournament.Clubs().FindName(name);
      if (!club) {
        club = FTournament.Clubs().Add();
        club->Name = name;
      }
      club->Save();
    }
    player.SetClub(club);
  }
  if (Gives(ebCounty))
    player.County = CountryByCodeOrName(FTournament.Counties(), record.County);
  ApplyRankings(player, record);
  if (record.Rating1 != 0)
    ratings->Rating1 = record.Rating1;
  if (record.Rating2 != 0)
    ratings->Rating2 = record.Rating2;
  if (record.Rating3 != 0)
    ratings->Rating3 = record.Rating3;
  player.entryDate = FClock.Now();
  if (Gives(ebBankAccount))
    player.BankAccount = record.BankAccount;
  if (Gives(ebAccountName))
    player.BankAccountName = record.AccountName;
  if (Gives(ebWeight))
    player.entryWeight = record.Weight;
  if (Gives(ebDiscount))
    player.Discount = record.Discount;
  player.CopyToPlayersList();
  player.Save();
  levels->Save();
  ratings->Save();
  AddedPlayers.push_back(&player);

  if (record.Paid > Currency()) {
    bool twin = false;
    for (const TPayment* payment : player.Payments())
      twin = twin || (payment->PaymentType == 1 && payment->Amount == record.Paid && payment->Code.isEmpty());
    if (!twin) {
      TPayment* payment = FTournament.Payments().Add();
      payment->SetPlayer(&player);
      payment->PaymentDate = FClock.Now();
      payment->Amount = record.Paid;
      payment->PaymentType = 1;
      payment->Save();
    }
  }
}

void TImportEntriesForm::ApplyRankings(TPlayer& player, const TImportPlayer& record) {
  if (!OrganizationProfile().UseRankingCategories) {
    const std::pair<int32_t*, int32_t> ranks[] = {{&player.Ranking1, record.Ranking1},
                                                  {&player.Ranking2, record.Ranking2},
                                                  {&player.Ranking3, record.Ranking3}};
    for (const auto& [field, value] : ranks)
      if (value != 0)
        *field = value;
    const std::pair<double*, double> points[] = {{&player.Points1, record.Points1},
                                                 {&player.Points2, record.Points2},
                                                 {&player.Points3, record.Points3}};
    for (const auto& [field, value] : points)
      if (value != 0)
        *field = value;
    return;
  }
  const int32_t gender =
      player.Gender == playerGenderMale ? 1 : (player.Gender == playerGenderFemale ? 2 : 99);
  const TRankingCategories& categories = FTournament.RankingCategories();
  const auto rank = [&](TRankingCategory* category, int32_t ranking, double points) {
    if (!category)
      return;
    TRankingEntry* entry = player.RankingEntries().FindCategory(category);
    if (!entry) {
      entry = FTournament.RankingEntries().Add();
      entry->SetPlayer(&player);
      entry->SetRankingCategory(category);
    }
    entry->Rank = ranking;
    entry->Points = points;
    entry->Save();
  };
  if (record.Ranking1 != 0 || record.Points1 != 0) {
    const TEvent* event = record.Event.isEmpty() ? nullptr : FTournament.Events().ItemByName(record.Event);
    rank(event ? player.EventRankingCategory(event)
               : categories.FindCategory(gender, 1, 0, 0, 0, 0, nullptr, nullptr),
         record.Ranking1, record.Points1);
  }
  if (record.Ranking2 != 0 || record.Points2 != 0)
    rank(categories.FindCategory(gender, 2, 0, 0, 0, 0, nullptr, nullptr), record.Ranking2, record.Points2);
  if (record.Ranking3 != 0 || record.Points3 != 0)
    rank(categories.FindCategory(3, 2, 0, 0, 0, 0, nullptr, nullptr), record.Ranking3, record.Points3);
}

void TImportEntriesForm::EnterFromEventColumn(TPlayer& player, const TImportPlayer& record,
                                              TPlayer*& remembered) {
  if (record.Event.isEmpty())
    return;
  TEvent* event = FTournament.Events().ItemByName(record.Event);
  if (!event)
    return;
  remembered = nullptr;
  if (FTournament.Organization() == 13 && !record.EventForeignID.isEmpty()) {
    event->ForeignID = record.EventForeignID;
    event->Save();
  }
  TPlayer* partner = nullptr;
  TEntry* partnerEntry = nullptr;
  if (const QString partnerId = record.EventPartnerID.trimmed(); !partnerId.isEmpty()) {
    partner = FIndex->ByMemberID(partnerId);
    if (partner)
      partnerEntry = EntryInEvent(*partner, event);
    remembered = partner;
  }
  if (EntryInEvent(player, event))
    return;
  TEntry* entry = FTournament.Entries().Add();
  entry->SetEvent(event);
  entry->SetPlayer1(&player);
  entry->Save();
  TStageEntry* stageEntry = entry->AddToStageType(1);
  if (event->IsDoubles() && partner && partner != &player) {
    if (partnerEntry && partnerEntry != entry)
      partnerEntry->Delete();
    entry->SetPlayer2(partner);
  }
  const QChar kind = record.AcceptType.isEmpty() ? QChar() : record.AcceptType.front().toUpper();
  if (kind == u'M') {
    entry->AcceptType = 1;
  } else if (kind == u'Q' || kind == u'A' || kind == u'R') {
    if (TStageEntry* qualifying = entry->AddToStageType(2))
      stageEntry = qualifying;
    entry->AcceptType = kind == u'Q' ? 2 : 3;
  }
  ApplySeedText(stageEntry, record.Seed);
  entry->Entered = true;
  int32_t position = record.AcceptPosition;
  if (position == 0 && !record.AcceptType.isEmpty())
    position = AcceptTypeDigits(record.AcceptType);
  entry->AcceptPosition = position;
  entry->Save();
}

void TImportEntriesForm::EnterFromEventID(TPlayer& player, const TImportPlayer& record) {
  TEvent* event = record.EventID != 0 ? FTournament.Events().ItemByID(record.EventID) : nullptr;
  if (!event || EntryInEvent(player, event))
    return;
  TEntry* entry = FTournament.Entries().Add();
  entry->SetEvent(event);
  entry->SetPlayer1(&player);
  entry->Save();
  entry->AddToStageType(1);
  if (ImportType != eitMALVORI)
    return;
  if (event->MaxAge == 16 || event->MaxAge == 14) {
    (event->MaxAge == 16 ? player.AcceptRankingJunior16 : player.AcceptRankingJunior14) =
        record.AcceptRankingJunior;
    (event->MaxAge == 16 ? player.SeedRankingJunior16 : player.SeedRankingJunior14) =
        record.SeedRankingJunior;
    player.Save();
  }
  const QString type = record.AcceptType.trimmed().toUpper();
  if (type == u"M") {
    entry->AcceptType = 1;
  } else if (type == u"Q" || type == u"A") {
    entry->AddToStageType(event->Stages().ItemByStageType(2) ? 2 : 1);
    entry->AcceptType = type == u"Q" ? 2 : 3;
  }
  entry->Entered = true;
  entry->AcceptPosition = record.AcceptPosition;
  entry->Save();
}

void TImportEntriesForm::EnterTickedEvents(TPlayer& player, const TImportPlayer& record, int32_t row,
                                           TPlayer* remembered) {
  for (const TEventItem& item : EventItems) {
    if (!item.Ticked)
      continue;
    TEvent* event = item.Event;
    const int32_t stageType = item.Qualifying ? 2 : 1;
    bool hasEntries = false;
    for (TEntry* entry : player.Entries()) {
      if (entry->Event() != event)
        continue;
      hasEntries = true;
      entry->AddToStageType(stageType);
      entry->Save();
    }
    if (hasEntries)
      continue;
    if (event->IsDoubles() && LinkPartners && row % 2 == 1 && remembered) {
      if (TEntry* entry = EntryInEvent(*remembered, event)) {
        entry->SetPlayer2(&player);
        entry->Switch();
        entry->EntryType = EntryType;
        entry->Save();
      }
      continue;
    }
    if (event->CheckPlayerGender(&player) != 0) {
      QString question = LoadStr(str::importentries::WrongGender);
      question.replace(question.indexOf(QLatin1String("%s")), 2, player.FormatName());
      question.replace(question.indexOf(QLatin1String("%s")), 2, event->FullName());
      if (!FUI.AskYesNo(TMessageKind::Confirmation, question))
        continue;
    }
    TEntry* entry = FTournament.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(&player);
    entry->Save();
    entry->AddToStageType(1);
    ApplySeedText(entry->AddToStageType(stageType), record.Seed);
    entry->Save();
  }
}
