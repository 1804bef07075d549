#include "model/people/entry.h"

#include "model/rankings/ratingsection.h"

#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "foundation/xmlescape.h"
#include "model/draws/drawfinalposition.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"

TEntry::TEntry(TCollectionBase* collection) : TEntity(collection, -1) {}

void TEntry::Save() {
  SaveEntity(this, &TKorvelTransaction::EntryListSave, TQueueMode::Once, &TTournament::OnSaveEntry);
}

void TEntry::Delete() {
  if (!FMatches.IsEmpty())
    throw Exception(
        LoadStr(str::entry::StandsInDraw)
            .arg(FPlayer1 ? FPlayer1->FormatName() : QString(), FEvent ? FEvent->FullName() : QString()));
  SetPlayer1(nullptr);
  SetPlayer2(nullptr);
  SetEvent(nullptr);
  SetRatingSection(nullptr);
  while (!FStageEntries.IsEmpty())
    FStageEntries.First()->Delete();
  DeleteEntity(this, &TKorvelTransaction::EntryListDelete, &TKorvelTransaction::EntryListSave,
               &TTournament::OnDeleteEntry);
}

void TEntry::Properties() {
  if (TTournament* tournament = Tournament())
    if (tournament->OnEntryProperties)
      tournament->OnEntryProperties(this);
}

void TEntry::SetEvent(TEvent* value) {
  TEvent* old = FEvent;
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->Entries(); });
  if (old)
    old->UpdateStatus();
  if (value)
    value->UpdateStatus();
}

// ---- players --------------------------------------------------------------------------------

void TEntry::SetPlayer(TPlayer*& field, TPlayer* value) {
  MoveReference(
      this, field, value, [](TPlayer * player) -> auto& { return player->Entries(); });
  if (value)
    value->Entries().SortEventOrder();
  ApplyPartnerOrder();
}

void TEntry::SetPlayer1(TPlayer* value) {
  SetPlayer(FPlayer1, value);
}

void TEntry::SetPlayer2(TPlayer* value) {
  SetPlayer(FPlayer2, value);
}

void TEntry::Switch() {
  if (!FPlayer2)
    return;
  TPlayer* player1 = FPlayer1;
  TPlayer* player2 = FPlayer2;
  SetPlayer1(nullptr);
  SetPlayer2(nullptr);
  SetPlayer1(player2);
  SetPlayer2(player1);
  if (ID() > 0)
    Save();
}

void TEntry::SetRatingSection(TRatingSection* value) {
  MoveReference(
      this, FRatingSection, value, [](TRatingSection * section) -> auto& { return section->Entries(); });
}

void TEntry::ApplyPartnerOrder() {
  ShowWomenFirst();
  ShowPartnersAlpha();
}

void TEntry::ShowWomenFirst() {
  TTournament* tournament = Tournament();
  if (!tournament || tournament->ShowWomenFirst == 0 || !FEvent || FEvent->Gender != 3 ||
      !FEvent->IsDoubles() || !FPlayer1 || !FPlayer2)
    return;
  const int32_t wanted = tournament->ShowWomenFirst == 1 ? 2 : 1;  // the gender shown first
  const int32_t other = wanted == 2 ? 1 : 2;
  if (FPlayer2->Gender == wanted && FPlayer1->Gender != wanted)
    Switch();
  else if (FPlayer2->Gender == 0 && FPlayer1->Gender == other)
    Switch();
}

void TEntry::ShowPartnersAlpha() {
  TTournament* tournament = Tournament();
  if (!tournament || !tournament->ShowPartnersAlpha || !FEvent ||
      (FEvent->Gender == 3 && FEvent->IsDoubles()) || !FPlayer1 || !FPlayer2)
    return;
  int c = CompareTextAZ(RemoveDiacritics(FPlayer1->LastName), RemoveDiacritics(FPlayer2->LastName));
  if (c == 0)
    c = CompareTextAZ(FPlayer1->FirstName, FPlayer2->FirstName);
  if (c > 0)
    Switch();
}

bool TEntry::IsComplete() const {
  TTournament* tournament = Tournament();
  if (tournament && tournament->Sport() == sportJudo && tournament->JudoCalculationType == 1 &&
      !(FPlayer1 && FPlayer1->WeightChecked))
    return false;
  if (FEvent && FEvent->IsDoubles() && !FPlayer2)
    return false;
  return true;
}

void TEntry::GetPartners(const TPlayer* player, TPlayerList& list) const {
  list.Clear();
  if (!FEvent || !FEvent->IsDoubles())
    return;
  for (TEntry* entry : FEvent->Entries())
    if (!entry->FPlayer2 && entry->FPlayer1 && entry->FPlayer1 != player && entry->CanDelete() &&
        !entry->IsOnExcludeList())
      list.Add(entry->FPlayer1);
  TPlayer* partner = FPlayer1 == player ? FPlayer2 : FPlayer2 == player ? FPlayer1 : nullptr;
  if (partner)
    list.Add(partner);
}

// ---- stages ---------------------------------------------------------------------------------

TStage* TEntry::EventStage(int32_t stageType) const {
  if (!FEvent)
    return nullptr;
  for (TStage* stage : FEvent->Stages())
    if (stage->StageType == stageType)
      return stage;
  return nullptr;
}

TStageEntry* TEntry::NewStageEntry(TStage* stage) {
  TTournament* tournament = Tournament();
  if (!tournament)
    return nullptr;
  TStageEntry* item = tournament->StageEntries().Add();
  item->SetEntry(this);
  item->SetStage(stage);
  item->Save();
  return item;
}

TStageEntry* TEntry::AddToStage(TStage* stage) {
  if (!stage)
    return nullptr;
  if (TStageEntry* item = FStageEntries.FindStage(stage))
    return item;
  return NewStageEntry(stage);
}

TStageEntry* TEntry::AddToStageType(int32_t stageType) {
  TStage* stage = EventStage(stageType);
  if (!stage)
    return nullptr;
  if (TStageEntry* item = FStageEntries.FindStageType(stageType))
    return item;
  return NewStageEntry(stage);
}

TStageEntry* TEntry::SetToStageType(int32_t stageType) {
  TStage* stage = EventStage(stageType);
  if (!stage)
    return nullptr;
  if (TStageEntry* item = FStageEntries.FindStageType(stageType))
    return item;
  TStageEntry* created = NewStageEntry(stage);
  const std::vector<TStageEntry*> items = FStageEntries.Data();
  for (TStageEntry* item : items)
    if (item != created)
      item->Delete();
  return created;
}

bool TEntry::IsOnMainList() const {
  return FStageEntries.FindStageType(1) != nullptr;
}
bool TEntry::IsOnQualList() const {
  return FStageEntries.FindStageType(2) != nullptr;
}
bool TEntry::IsOnPreQualList() const {
  return FStageEntries.FindStageType(4) != nullptr;
}
bool TEntry::IsOnReserveList() const {
  return FStageEntries.FindStageType(9998) != nullptr;
}
bool TEntry::IsOnExcludeList() const {
  return FStageEntries.FindStageType(9999) != nullptr;
}

bool TEntry::HasStageSeed(const TStage* stage, bool /*qualification*/) const {
  const TStageEntry* item = FStageEntries.FindStage(stage);
  return item && item->Seed1 != 0;
}

TDrawFinalPosition* TEntry::FindFinalPosition(const TStage* stage) const {
  for (const TMatch* position : FMatches) {
    TDraw* draw = position->Draw();
    if (!draw || draw->Stage() != stage)
      continue;
    if (TDrawFinalPosition* record = draw->DrawFinalPositionList.FindEntry(this))
      return record;
  }
  return nullptr;
}

int32_t TEntry::StageRanking(const TStage* stage) const {
  int32_t ranking = 999;
  for (const TMatch* position : FMatches)
    if (position->Draw() && position->Draw()->Stage() == stage && position->EntryStats())
      ranking = position->EntryStats()->GetRanking();
  return ranking;
}

void TEntry::StageSeed(const TStage* stage, QString& seed) const {
  if (const TStageEntry* item = FStageEntries.FindStage(stage))
    seed = item->Seed();
}

// ---- moving and copying ---------------------------------------------------------------------

QString TEntry::AlreadyEnteredText(TEvent* event) const {
  for (TPlayer* player : {FPlayer1, FPlayer2})
    if (player && player->Entries().FindEvent(event))
      return LoadStr(str::entry::AlreadyEntered).arg(player->FormatName(), event->FullName());
  return {};
}

namespace {
void ShowRefusal(TEntity* entity, const QString& text) {
  if (TTournament* tournament = entity->Tournament())
    tournament->Context().Notifier().ShowError(text);
}
}  // namespace

void TEntry::MoveTo(TEvent* event) {
  if (!event)
    return;
  if (!FMatches.IsEmpty()) {
    ShowRefusal(this, LoadStr(str::entry::StillHasMatches)
                          .arg(FPlayer1 ? FPlayer1->FormatName() : QString(), event->FullName()));
    return;
  }
  const QString refusal = AlreadyEnteredText(event);
  if (!refusal.isEmpty()) {
    ShowRefusal(this, refusal);
    return;
  }
  SetEvent(event);
  while (!FStageEntries.IsEmpty())
    FStageEntries.First()->Delete();
  SetToStageType(1);
  const int edition = Edition();
  if (edition == edRERUD || edition == edDEZURA || edition == edMVJX || edition == edRUREDI) {
    AcceptType = 4;
    AcceptPosition = 0;
    QOROrder = 0;
  }
  Save();
}

void TEntry::CopyTo(TEvent* event) {
  TTournament* tournament = Tournament();
  if (!event || !tournament)
    return;
  const QString refusal = AlreadyEnteredText(event);
  if (!refusal.isEmpty()) {
    ShowRefusal(this, refusal);
    return;
  }
  TEntry* copy = tournament->Entries().Add();
  copy->SetEvent(event);
  copy->SetPlayer1(FPlayer1);
  copy->SetPlayer2(FPlayer2);
  copy->PartnerWanted = PartnerWanted;
  copy->Save();
  copy->SetToStageType(1);
}

// ---- texts ----------------------------------------------------------------------------------

namespace {
QString WithCountry(const TPlayer* player, const QString& name, bool showCountry) {
  if (showCountry && player->Country)
    return name + QStringLiteral(" (%1)").arg(player->Country->Code);
  return name;
}

QString CountryOf(const TPlayer* player) {
  return player && player->Country ? player->Country->Code : QString();
}
QString StateOf(const TPlayer* player) {
  return player ? player->State : QString();
}
QString ClubOf(const TPlayer* player) {
  return player && player->Club() ? player->Club()->Name : QString();
}

// Player 1's value, then "/" and player 2's when that is set and differs.
QString PairValue(const QString& value1, const QString& value2) {
  if (!value2.isEmpty() && value2 != value1)
    return value1 + QLatin1Char('/') + value2;
  return value1;
}
}  // namespace

QString TEntry::Joined(QString part1, QString part2) const {
  if (part2.isEmpty() && !FPlayer2 && PartnerWanted)
    part2 = LoadStr(str::entry::PartnerWanted);
  if (part2.isEmpty())
    return part1;
  return part1 + QLatin1Char('+') + part2;
}

QString TEntry::Caption(bool showCountry) const {
  const QString part1 = FPlayer1 ? WithCountry(FPlayer1, FPlayer1->FormatName(), showCountry) : QString();
  const QString part2 = FPlayer2 ? WithCountry(FPlayer2, FPlayer2->FormatName(), showCountry) : QString();
  return Joined(part1, part2);
}

QString TEntry::InitialCaption(bool showCountry) const {
  const QString part1 = FPlayer1 ? WithCountry(FPlayer1, FPlayer1->InitialName(), showCountry) : QString();
  const QString part2 = FPlayer2 ? WithCountry(FPlayer2, FPlayer2->InitialName(), showCountry) : QString();
  return Joined(part1, part2);
}

QString TEntry::FLCaption() const {
  return Joined(FPlayer1 ? FPlayer1->FLName() : QString(), FPlayer2 ? FPlayer2->FLName() : QString());
}

QString TEntry::LFCaption() const {
  return Joined(FPlayer1 ? FPlayer1->LFName() : QString(), FPlayer2 ? FPlayer2->LFName() : QString());
}

QString TEntry::LFCaption21() const {
  QString first;
  if (FPlayer2)
    first = FPlayer2->LFName();
  else if (PartnerWanted)
    first = LoadStr(str::entry::PartnerWanted);
  const QString second = FPlayer1 ? FPlayer1->LFName() : QString();
  if (first.isEmpty())
    return second;
  if (second.isEmpty())
    return first;
  return first + QLatin1Char('+') + second;
}

QString TEntry::CountryCode() const {
  return PairValue(CountryOf(FPlayer1), CountryOf(FPlayer2));
}

QString TEntry::StateCode() const {
  return PairValue(StateOf(FPlayer1), StateOf(FPlayer2));
}

QString TEntry::Club() const {
  return PairValue(ClubOf(FPlayer1), ClubOf(FPlayer2));
}

QString TEntry::MemberID() const {
  QString result = FPlayer1 ? FPlayer1->MemberID : QString();
  if (FPlayer2 && !FPlayer2->MemberID.isEmpty())
    result += QLatin1Char('/') + FPlayer2->MemberID;
  return result;
}

namespace {
void Attribute(QString& line, const char* name, const QString& value) {
  line += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"");
  XmlEscapeAttributeAppend(line, value);
  line += QLatin1Char('"');
}
}  // namespace

// Names come from imports and online entries: every value is escaped.
void TEntry::DrawXML(QStringList& lines) const {
  QString line = QStringLiteral("    <ENTRY ID=\"%1\"").arg(ID());
  if (const TStageEntry* main = FStageEntries.FindStageType(1)) {
    Attribute(line, "SEED", main->Seed());
    if (main->Status != 0)
      Attribute(line, "STATUS", EntryStatusToText(main->Status));
  }
  TTournament* tournament = Tournament();
  if (FPlayer1 && tournament) {
    const int32_t rank = tournament->Services().PlayerEventRanking(FPlayer1, FEvent);
    if (rank != 0)
      line += QStringLiteral(" RANK=\"%1\"").arg(rank);
  }
  const TPlayer* players[] = {FPlayer1, FPlayer2};
  for (int i = 0; i < 2; ++i) {
    const TPlayer* player = players[i];
    const QByteArray n = QByteArray::number(i + 1);
    Attribute(line, ("NAME" + n).constData(), player ? player->FormatName() : QString());
    Attribute(line, ("SHORTNAME" + n).constData(), player ? player->InitialName() : QString());
    Attribute(line, ("MEMBERID" + n).constData(), player ? player->MemberID : QString());
  }
  for (int i = 0; i < 2; ++i) {
    const QString club = ClubOf(players[i]);
    if (!club.isEmpty())
      Attribute(line, ("CLUB" + QByteArray::number(i + 1)).constData(), club);
  }
  for (int i = 0; i < 2; ++i) {
    const QString code = CountryOf(players[i]);
    if (code.isEmpty())
      continue;
    Attribute(line, ("COUNTRY" + QByteArray::number(i + 1)).constData(), code);
    line += QStringLiteral(" FLAG%1=\"%2\"").arg(i + 1).arg(players[i]->Country->ImageIndex);
  }
  line += QStringLiteral(" />");
  lines << line;
}

// ---- the collection -------------------------------------------------------------------------

TEntry* TEntries::ItemByForeignID(const QString& foreignId) const {
  if (IsBlankText(foreignId))
    return nullptr;
  for (int32_t i = 0; i < Count(); ++i)
    if (SameTextAZ(Items(i)->ForeignID, foreignId))
      return Items(i);
  return nullptr;
}

double TEntry::AvgRating() const {
  const TPlayer* p1 = Player1();
  if (!p1)
    return 0;
  const TEvent* event = Event();
  if (!event || !event->IsDoubles())
    return p1->EventRating(event);
  const TPlayer* p2 = Player2();
  if (!p2)
    return 0;
  return (p1->EventRating(event) + p2->EventRating(event)) / 2;
}
