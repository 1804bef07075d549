#include "model/people/player.h"

#include "foundation/clock.h"
#include "foundation/exceptions.h"
#include "foundation/textutils.h"
#include "model/events/event.h"
#include "model/information/onlineentry.h"
#include "model/information/replacement.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/submatch.h"
#include "model/messages/note.h"
#include "model/money/withdrawal.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/personnames.h"
#include "model/rankings/playerutr.h"
#include "model/rankings/playerzrp.h"
#include "model/rankings/rankingentry.h"

#include <QDir>
#include <cmath>

namespace {
QString FirstLetter(const QString& text) {
  return text.left(1);
}

// Last-name and first-name formats: 1 capitalised words, 2 upper case, else as typed.
QString ApplyNameFormat(const QString& text, int32_t format) {
  switch (format) {
    case 1:
      return CapitalizeWords(text);
    case 2:
      return text.toUpper();
    default:
      return text;
  }
}

int32_t WholeYears(TDateTime from, TDateTime to) {
  return static_cast<int32_t>(std::trunc((to - from) / 365.25));
}
}  // namespace

TPlayer::TPlayer(TCollectionBase* collection) : TEntity(collection, -1) {
  if (const TTournament* tournament = Tournament())
    HasAsianName = tournament->Organization() == 69;
  FPlayerZRP = std::make_unique<TPlayerZRP>(collection);
  FPlayerZRP->Player = this;
  FPlayerUTR = std::make_unique<TPlayerUTR>(collection);
  FPlayerUTR->Player = this;
}

TPlayer::~TPlayer() = default;

// ---- persistence ----------------------------------------------------------------------------

void TPlayer::CopyToPlayersList() {
  if (FOnRootList)
    return;
  if (TTournament* tournament = Tournament()) {
    tournament->PlayersList().Add(this);
    FOnRootList = true;
  }
}

void TPlayer::CopyToTeamsList() {
  if (FOnRootList)
    return;
  if (TTournament* tournament = Tournament()) {
    tournament->TeamsList().Add(this);
    FOnRootList = true;
  }
}

void TPlayer::Save() {
  if (PlayerType == ptPerson) {
    CopyToPlayersList();
    SaveEntity(this, &TKorvelTransaction::PlayerListSave, TQueueMode::Once, &TTournament::OnSavePlayer);
  } else if (PlayerType == ptTeam) {
    CopyToTeamsList();
    SaveEntity(this, &TKorvelTransaction::TeamListSave, TQueueMode::Once, &TTournament::OnSaveTeam);
  }
}

// An entry that the delete would remove must not stand in a draw: its positions would
// keep pointing at it. Checked before anything changes.
void TPlayer::CheckEntriesDeletable() const {
  for (TEntry* entry : FEntries)
    if (!entry->Player2() && !entry->Matches().IsEmpty())
      throw Exception(
          LoadStr(str::player::EntryInDraw).arg(FLName(), entry->Event() ? entry->Event()->Name : QString()));
}

// A single entry goes; in a pair the partner stays alone as player 1.
void TPlayer::RewriteEntries() {
  const std::vector<TEntry*> entries = FEntries.Data();
  for (TEntry* entry : entries) {
    TPlayer* player2 = entry->Player2();
    if (!player2) {
      entry->Delete();
    } else if (entry->Player1() == this) {
      entry->SetPlayer1(nullptr);
      entry->SetPlayer2(nullptr);
      entry->SetPlayer1(player2);
      entry->Save();
    } else if (player2 == this) {
      entry->SetPlayer2(nullptr);
      entry->Save();
    }
  }
  FEntries.Clear();
}

void TPlayer::Delete() {
  CheckEntriesDeletable();
  SetClub(nullptr);
  while (!FRankingEntries.IsEmpty())
    FRankingEntries.First()->Delete();
  while (!FPlayerLevelEntries.IsEmpty())
    FPlayerLevelEntries.First()->Delete();
  while (!FRatingEntries.IsEmpty())
    FRatingEntries.First()->Delete();
  FPlayerZRP->Delete();
  FPlayerUTR->Delete();
  while (!FPlayerEntryFormItems.IsEmpty())
    FPlayerEntryFormItems.First()->Delete();
  while (!FTournamentMessages.IsEmpty())
    FTournamentMessages.First()->Delete();
  while (!FCodeViolations.IsEmpty())
    FCodeViolations.First()->Delete();
  while (!FPlayerPrizeMoneys.IsEmpty())
    FPlayerPrizeMoneys.First()->Delete();
  while (!FWithdrawals.IsEmpty())
    FWithdrawals.First()->Delete();
  while (!FMatchWarnings.IsEmpty())
    FMatchWarnings.First()->Delete();
  while (!FPayments.IsEmpty())
    FPayments.First()->Delete();
  while (!FOnlineEntries.IsEmpty())
    FOnlineEntries.Last()->SetPlayer(nullptr);
  RewriteEntries();
  while (!FTeamPlayers.IsEmpty())
    FTeamPlayers.First()->Delete();
  // Callers ask CanDelete first; should the player still be lined up, the rubber loses it
  // rather than keep a freed one.
  while (!FSubMatches.IsEmpty())
    FSubMatches.Last()->RemovePlayer(this);
  while (!FAvailability.IsEmpty()) {
    TAvailability* availability = FAvailability.First();
    FAvailability.Delete(0);
    availability->Delete();
  }
  TTournament* tournament = Tournament();
  if (tournament) {
    for (TTeamPlayer* member : tournament->TeamPlayers())
      if (member->WithDrawalReplacedByPlayer == this) {
        member->WithDrawalReplacedByPlayer = nullptr;
        member->Save();
      }
    // Replacements name players by pointer: none may keep the freed player.
    for (TReplacement* replacement : tournament->Replacements()) {
      bool changed = false;
      for (TPlayer** field :
           {&replacement->Player1, &replacement->Player2, &replacement->Replacing1, &replacement->Replacing2})
        if (*field == this) {
          *field = nullptr;
          changed = true;
        }
      if (changed)
        replacement->Save();
    }
    // Notes name their player without a list on the player's side; messages are already
    // gone with the player's list, the walk over the collection is the last safety net.
    for (TNote* note : tournament->Notes())
      if (note->Player == this) {
        note->Player = nullptr;
        note->Save();
      }
    std::vector<TTournamentMessage*> messages;
    for (TTournamentMessage* message : tournament->TournamentMessages())
      if (message->Player() == this)
        messages.push_back(message);
    for (auto it = messages.rbegin(); it != messages.rend(); ++it)
      (*it)->Delete();
    tournament->PlayersList().RemoveAll(this);
    tournament->TeamsList().RemoveAll(this);
    // A record whose kind changed while queued must not stay in the other list.
    tournament->Transaction().PlayerListSave.Remove(this);
    tournament->Transaction().TeamListSave.Remove(this);
    // The records are freed with the player: no queue may keep them.
    tournament->Transaction().PlayerZRPListSave.Remove(FPlayerZRP.get());
    tournament->Transaction().PlayerUTRListSave.Remove(FPlayerUTR.get());
  }
  if (IsTeam())
    DeleteEntity(this, &TKorvelTransaction::TeamListDelete, &TKorvelTransaction::TeamListSave,
                 &TTournament::OnDeleteTeam);
  else
    DeleteEntity(this, &TKorvelTransaction::PlayerListDelete, &TKorvelTransaction::PlayerListSave,
                 &TTournament::OnDeletePlayer);
}

// ---- setters --------------------------------------------------------------------------------

void TPlayer::SetClub(TClub* value) {
  // Off both lists of the old club: the kind may have changed since the player joined it.
  if (FClub) {
    FClub->Players().RemoveAll(this);
    FClub->Teams().RemoveAll(this);
  }
  FClub = value;
  if (!value)
    return;
  if (PlayerType == ptPerson)
    value->Players().Add(this);
  else if (PlayerType == ptTeam)
    value->Teams().Add(this);
}

void TPlayer::SetName(const QString& value) {
  const TTournament* tournament = Tournament();
  LastName = ApplyNameFormat(TrimControl(value), tournament ? tournament->LastNameFormat : 0);
}

void TPlayer::SetFirstName(const QString& value) {
  const TTournament* tournament = Tournament();
  FirstName = ApplyNameFormat(TrimControl(value), tournament ? tournament->FirstNameFormat : 0);
}

void TPlayer::SetMiddleName(const QString& value) {
  MiddleName = TrimControl(value);
}

void TPlayer::SetMemberID(const QString& value) {
  MemberID = TrimControl(value);
}

void TPlayer::SetDateOfBirth(TDateTime value) {
  const TTournament* tournament = Tournament();
  if (tournament && value > 0) {
    int year, month, day, currentYear, currentMonth, currentDay;
    DecodeDate(value, year, month, day);
    DecodeDate(tournament->Context().Clock().Now(), currentYear, currentMonth, currentDay);
    if (year > currentYear) {
      TDateTime date = 0;
      // 29 February of a year whose century year is no leap year becomes the 28th.
      if (!TryEncodeDate(year - 100, month, day, date))
        date = EncodeDate(year - 100, month, 28);
      value = date + TimeOf(value);
    }
  }
  DateOfBirth = value;
}

// ---- names ----------------------------------------------------------------------------------

QString TPlayer::AsianName() const {
  return personnames::AsianName(LastName, FirstName, MiddleName);
}

QString TPlayer::LFName() const {
  return personnames::LFName(HasAsianName, LastName, FirstName, MiddleName);
}

QString TPlayer::FLName() const {
  return personnames::FLName(HasAsianName, LastName, FirstName, MiddleName);
}

QString TPlayer::FormatName() const {
  const TTournament* tournament = Tournament();
  switch (tournament ? tournament->PlayerNameFormat : 0) {
    case 0:
      return LFName();
    case 1:
      return FLName();
    default:
      return {};
  }
}

QString TPlayer::InitialName() const {
  const QString initial = FirstLetter(TrimControl(FirstName));
  if (HasAsianName)
    return LastName + QLatin1Char(' ') + initial + (FirstName.isEmpty() ? QString() : QStringLiteral(". "));
  const QString middle = TrimControl(MiddleName);
  const TTournament* tournament = Tournament();
  switch (tournament ? tournament->PlayerNameFormat : 0) {
    case 0: {
      QString text = TrimControl(LastName);
      if (!FirstName.isEmpty())
        text += QStringLiteral(", ") + initial;
      if (!middle.isEmpty())
        text += QLatin1Char(' ') + middle;
      return text;
    }
    case 1: {
      QString text = initial;
      if (!FirstName.isEmpty())
        text += QStringLiteral(". ");
      if (!middle.isEmpty())
        text += middle + QLatin1Char(' ');
      return TrimControl(text + LastName);
    }
    default:
      return {};
  }
}

QString TPlayer::Initials() const {
  if (HasAsianName)
    return FirstLetter(TrimControl(LastName)) + FirstLetter(TrimControl(FirstName));
  return FirstLetter(TrimControl(FirstName)) + FirstLetter(TrimControl(MiddleName)) +
         FirstLetter(TrimControl(LastName));
}

QString TPlayer::AsLabel() const {
  const QString crlf = QStringLiteral("\r\n");
  const TTournament* tournament = Tournament();
  QString text = FLName();
  if (tournament && tournament->Organization() == 17) {
    for (const QString* line : {&Address, &Address2, &Address3})
      if (!IsBlankText(*line))
        text += crlf + *line;
    text += crlf + City;
    if (!IsBlankText(State))
      text += crlf + State;
    return text + crlf + PostalCode;
  }
  text += crlf + Address;
  for (const QString* line : {&Address2, &Address3})
    if (!IsBlankText(*line))
      text += crlf + *line;
  return text + crlf + PostalCode + QLatin1Char(' ') + City + crlf;
}

int32_t TPlayer::FindTeamNr() const {
  qsizetype start = LastName.size();
  while (start > 0 && LastName.at(start - 1) >= u'0' && LastName.at(start - 1) <= u'9')
    --start;
  bool ok = false;
  const int32_t number = LastName.mid(start).toInt(&ok);
  return ok ? number : 0;
}

// ---- ages -----------------------------------------------------------------------------------

int32_t TPlayer::Age() const {
  const TTournament* tournament = Tournament();
  if (DateOfBirth <= 0 || !tournament)
    return 0;
  const int edition = tournament->Context().Edition();
  if (edition == 1 || edition == 7 || edition == 8) {
    // The circuits count from the day before the birthday to the draw that admits them.
    // A missing information record counts as no age rather than a crash.
    if (Gender == 1 && tournament->MensInformation)
      return WholeYears(DateOfBirth - 1, tournament->MensInformation->QualDrawStart);
    if (Gender == 2 && tournament->WomensInformation)
      return WholeYears(DateOfBirth - 1, tournament->WomensInformation->MainDrawStart);
    return 0;
  }
  return WholeYears(DateOfBirth, tournament->Context().Clock().Now());
}

int32_t TPlayer::AgeAtDate(TDateTime date) const {
  int birthYear, birthMonth, birthDay, year, month, day;
  DecodeDate(DateOfBirth, birthYear, birthMonth, birthDay);
  DecodeDate(date, year, month, day);
  int32_t age = year - birthYear;
  if (month < birthMonth || (month == birthMonth && day < birthDay))
    --age;
  return age;
}

int32_t TPlayer::SeasonAge() const {
  // No date of birth is no age, not the age of someone born on the zero date.
  if (DateOfBirth <= 0)
    return 0;
  const TTournament* tournament = Tournament();
  TDateTime reference = tournament ? tournament->LastTournamentDate() : 0;
  if (reference == 0 && tournament)
    reference = tournament->Context().Clock().Now();
  int year, month, day;
  DecodeDate(reference, year, month, day);
  return AgeAtDate(EncodeDate(year, 12, 31));
}

int32_t TPlayer::QORAge() const {
  const TTournament* tournament = Tournament();
  if (!tournament || DateOfBirth <= 0 || tournament->FirstTournamentDate() == 0)
    return 0;
  TDateTime reference = tournament->FirstTournamentDate();
  if (Gender == 1 && tournament->MensInformation)
    reference = tournament->MensInformation->MainDrawStart;
  else if (Gender == 2 && tournament->WomensInformation)
    reference = tournament->WomensInformation->MainDrawStart;
  return WholeYears(DateOfBirth, reference);
}

int32_t TPlayer::entryAgeGroup() const {
  const TTournament* tournament = Tournament();
  return tournament ? tournament->CalcEntryAgeGroup(Gender, DateOfBirth) : 0;
}

// ---- matches, club, judo --------------------------------------------------------------------

bool TPlayer::HasMatches() const {
  for (TEntry* entry : FEntries)
    if (!entry->Matches().IsEmpty())
      return true;
  return false;
}

bool TPlayer::CanDelete() const {
  return !HasMatches() && FSubMatches.IsEmpty();
}

int32_t TPlayer::BreakTime() const {
  const TTournament* tournament = Tournament();
  if (!tournament)
    return 0;
  const TDateTime end = LastTimeOnCourt + tournament->PlayerBreakTime / (24.0 * 60.0);
  const TDateTime now = tournament->Context().Clock().Now();
  if (now >= end)
    return 0;
  return static_cast<int32_t>(std::trunc((end - now) * 24.0 * 60.0 + 1e-9));
}

double TPlayer::CurrentWeight() const {
  if (Weight2 != 0)
    return Weight2;
  if (Weight != 0)
    return Weight;
  return entryWeight;
}

QString TPlayer::PictureFileName(const QString& pictureDir, const QString& memberId) {
  const QString name = TrimControl(memberId);
  if (name.isEmpty() || IsBlankText(pictureDir) || name.startsWith(QLatin1Char('.')) ||
      name.contains(QStringLiteral("..")))
    return {};
  for (QChar c : name)
    if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < u' ')
      return {};
  const QString folder = QDir::cleanPath(pictureDir);
  const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name + QStringLiteral(".jpg"));
  if (!path.startsWith(folder + QLatin1Char('/')))
    return {};
  return path;
}

// ---- look-ups -------------------------------------------------------------------------------

TPlayer* TPlayers::ItemByMemberID(const QString& memberId) const {
  if (IsBlankText(memberId))
    return nullptr;
  for (TPlayer* player : *this)
    if (SameTextAZ(player->MemberID, memberId))
      return player;
  return nullptr;
}

TPlayer* TPlayers::ItemByForeignID(const QString& foreignId) const {
  if (IsBlankText(foreignId))
    return nullptr;
  for (TPlayer* player : *this)
    if (SameTextAZ(player->ForeignID, foreignId))
      return player;
  return nullptr;
}

TPlayer* TPlayers::ItemByOnlineEntrantID(int32_t id) const {
  if (id == 0)
    return nullptr;
  for (TPlayer* player : *this)
    if (player->OnlineEntrantID == id)
      return player;
  return nullptr;
}

namespace {
bool SameNames(const TPlayer* player, const QString& last, const QString& first, const QString& middle) {
  return SameTextAZ(player->LastName, last) && SameTextAZ(player->FirstName, first) &&
         SameTextAZ(player->MiddleName, middle);
}
}  // namespace

TPlayer* TPlayers::ItemByName(const QString& last, const QString& first, const QString& middle) const {
  if (IsBlankText(last))
    return nullptr;
  for (TPlayer* player : *this)
    if (SameNames(player, last, first, middle))
      return player;
  return nullptr;
}

TPlayer* TPlayers::ItemByNameEvent(const QString& last, const QString& first, const QString& middle,
                                   const TEvent* event) const {
  if (IsBlankText(last) || !event)
    return nullptr;
  for (TPlayer* player : *this) {
    if (!SameNames(player, last, first, middle))
      continue;
    if (player->Entries().FindEvent(event))
      return player;
  }
  return nullptr;
}
