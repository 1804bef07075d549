#include "reports/lists/playercheckform.h"

#include "foundation/checkdigits.h"
#include "foundation/clock.h"
#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/emailaddress.h"
#include "foundation/textcompare.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/information/playercheck.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "reports/engine/reportrunner.h"
#include "reports/lists/qrplayercheck.h"

#include <QHash>

#include <algorithm>

namespace {
constexpr int32_t kRatingOrganization = 17;
constexpr int32_t kMixedGender = 3;

// Empty once blanks and control characters are taken off, without making the trimmed copy.
bool IsEmptyField(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0x20; });
}

// Member ids compare without regard to the case of a to z.
QString FoldedMemberID(const QString& memberId) {
  QString folded = memberId;
  for (QChar& c : folded)
    c = QChar(FoldAZ(c.unicode()));
  return folded;
}

// "...(%d) than allowed(%d)" with the count and the limit.
QString LimitText(const TStringEntry& text, int32_t count, int32_t limit) {
  QString result = LoadStr(text);
  const qsizetype first = result.indexOf(QStringLiteral("%d"));
  result.replace(first, 2, QString::number(count));
  const qsizetype second = result.indexOf(QStringLiteral("%d"));
  result.replace(second, 2, QString::number(limit));
  return result;
}

QString WithName(const TStringEntry& text, const QString& name) {
  return LoadStr(text).replace(QStringLiteral("%s"), name);
}
}  // namespace

TPlayerCheckForm::TPlayerCheckForm(TTournament& tournament, TIntegerSettings settings, IReportRunner& runner,
                                   IUserInterface& ui)
    : FTournament(tournament), FSettings(std::move(settings)), FRunner(runner), FUI(ui) {
  namespace t = str::playercheck;
  chkAddress.Caption = LoadStr(t::Address);
  chkGender.Caption = LoadStr(t::Gender);
  chkDOB.Caption = LoadStr(t::DOB);
  chkMemberID.Caption = LoadStr(t::MemberID);
  chkClub.Caption = LoadStr(t::Club);
  chkSL.Caption = LoadStr(t::SinglesLevel);
  chkDL.Caption = LoadStr(t::DoublesLevel);
  chkEvent.Caption = LoadStr(t::Events);
  chkEmail.Caption = LoadStr(t::Email);
  udMaxEvents.Caption = LoadStr(t::MaxEvents);
  udMaxSingles.Caption = LoadStr(t::MaxSingles);
  udMaxDoubles.Caption = LoadStr(t::MaxDoubles);
  udMaxMixed.Caption = LoadStr(t::MaxMixed);
}

void TPlayerCheckForm::Load() {
  const int32_t checks = FSettings.GetInteger(QStringLiteral("playercheck"), DefaultChecks);
  const std::pair<TCheckField*, int32_t> boxes[] = {
      {&chkAddress, pcAddress},   {&chkGender, pcGender}, {&chkDOB, pcDOB},
      {&chkMemberID, pcMemberID}, {&chkClub, pcClub},     {&chkSL, pcSinglesLevel},
      {&chkDL, pcDoublesLevel},   {&chkEvent, pcEvents},  {&chkEmail, pcEmail}};
  for (const auto& [box, bit] : boxes)
    box->Checked = (checks & bit) != 0;
  udMaxEvents.SetValue(FSettings.GetInteger(QStringLiteral("PlayerCheckMaxEvents"), DefaultLimit));
  udMaxSingles.SetValue(FSettings.GetInteger(QStringLiteral("PlayerCheckMaxSingles"), DefaultLimit));
  udMaxDoubles.SetValue(FSettings.GetInteger(QStringLiteral("PlayerCheckMaxDoubles"), DefaultLimit));
  udMaxMixed.SetValue(FSettings.GetInteger(QStringLiteral("PlayerCheckMaxMixed"), DefaultLimit));
  if (FTournament.Organization() == kRatingOrganization) {
    chkSL.Caption = LoadStr(str::playercheck::SinglesRating);
    chkDL.Caption = LoadStr(str::playercheck::DoublesRating);
  }
}

int32_t TPlayerCheckForm::Checks() const {
  return (chkAddress.Checked ? pcAddress : 0) | (chkGender.Checked ? pcGender : 0) |
         (chkDOB.Checked ? pcDOB : 0) | (chkMemberID.Checked ? pcMemberID : 0) |
         (chkClub.Checked ? pcClub : 0) | (chkSL.Checked ? pcSinglesLevel : 0) |
         (chkDL.Checked ? pcDoublesLevel : 0) | (chkEvent.Checked ? pcEvents : 0) |
         (chkEmail.Checked ? pcEmail : 0);
}

void TPlayerCheckForm::AddFinding(TPlayer* player, const QString& comment) {
  TPlayerCheck* finding = FTournament.PlayerCheckList().Add();
  finding->Player = player;
  finding->Comment = comment;
}

void TPlayerCheckForm::DoCheck() {
  TBusyCursor busy(FUI);
  FTournament.PlayerCheckList().Clear();
  TPlayerList players;
  for (TPlayer* player : FTournament.Players())
    if (!player->IsTeam())
      players.Add(player);
  players.SortName();
  // Players by member id, in the order checked: one pass instead of comparing every pair.
  QHash<QString, std::vector<TPlayer*>> byMemberID;
  if (chkMemberID.Checked)
    for (TPlayer* player : players)
      if (!IsEmptyField(player->MemberID))
        byMemberID[FoldedMemberID(player->MemberID)].push_back(player);
  static const std::vector<TPlayer*> none;
  for (TPlayer* player : players) {
    const auto same = byMemberID.constFind(FoldedMemberID(player->MemberID));
    CheckPlayer(player, same == byMemberID.cend() ? none : same.value());
  }
}

void TPlayerCheckForm::CheckPlayer(TPlayer* player, const std::vector<TPlayer*>& sameMemberID) {
  namespace t = str::playercheck;
  const TTournament& tournament = FTournament;
  const bool ratings = tournament.Organization() == kRatingOrganization;
  const TDateTime now = tournament.Context().Clock().Now();
  const bool futureBirth = player->DateOfBirth != 0 && player->DateOfBirth > now;
  const auto wrongBirth = [player] {
    return LoadStr(str::playercheck::WrongDOB) +
           FormatDateTime(QStringLiteral("dd-mmm-yyyy"), player->DateOfBirth);
  };

  if (chkAddress.Checked) {
    if (IsEmptyField(player->Address))
      AddFinding(player, LoadStr(t::NoAddress));
    if (IsEmptyField(player->PostalCode))
      AddFinding(player, LoadStr(t::NoPostalCode));
    if (IsEmptyField(player->City))
      AddFinding(player, LoadStr(t::NoCity));
    if (IsEmptyField(player->PhoneHome) && IsEmptyField(player->PhoneOffice) && IsEmptyField(player->Mobile))
      AddFinding(player, LoadStr(t::NoPhone));
  }
  if (chkGender.Checked && player->Gender == 0)
    AddFinding(player, LoadStr(t::NoGender));
  if (chkDOB.Checked) {
    if (player->DateOfBirth == 0)
      AddFinding(player, LoadStr(t::NoDOB));
    if (futureBirth)
      AddFinding(player, wrongBirth());
  }
  if (chkMemberID.Checked) {
    if (IsEmptyField(player->MemberID)) {
      AddFinding(player, LoadStr(t::NoMemberID));
    } else {
      if (!IsValidMemberID(player->MemberID))
        AddFinding(player, LoadStr(t::InvalidMemberID));
      for (const TPlayer* other : sameMemberID)
        if (other != player)
          AddFinding(player, WithName(t::SameMemberID, other->FormatName()));
    }
  }
  if (chkClub.Checked && !player->Club())
    AddFinding(player, LoadStr(t::NoClub));
  if (chkSL.Checked) {
    if (!ratings && !player->FindPlayerLevel(1, 1))
      AddFinding(player, LoadStr(t::NoSinglesLevel));
    if (ratings && player->FindPlayerRating(1, 1) == 0)
      AddFinding(player, LoadStr(t::NoSinglesRating));
  }
  if (chkDL.Checked) {
    if (ratings && player->FindPlayerRating(1, 2) == 0)
      AddFinding(player, LoadStr(t::NoDoublesRating));
    if (!ratings && tournament.UseDoublesLevel && !player->FindPlayerLevel(1, 2))
      AddFinding(player, LoadStr(t::NoDoublesLevel));
    if (tournament.UseMixedLevel && !player->FindPlayerLevel(1, 3))
      AddFinding(player, LoadStr(t::NoMixedLevel));
  }
  if (chkEvent.Checked) {
    int32_t singles = 0, doubles = 0, mixed = 0;
    for (const TEntry* entry : player->Entries()) {
      const int32_t matchType = entry->Event() ? entry->Event()->MatchType() : 0;
      singles += matchType == 1 || matchType == 2 || matchType == 11 || matchType == 12;
      doubles += matchType == 3 || matchType == 4 || matchType == 13 || matchType == 14;
      mixed += matchType == 5;
    }
    const int32_t total = player->Entries().Count();
    if (total == 0)
      AddFinding(player, LoadStr(t::NoEvents));
    if (total > udMaxEvents.Value())
      AddFinding(player, LimitText(t::TooManyEvents, total, udMaxEvents.Value()));
    if (singles > udMaxSingles.Value())
      AddFinding(player, LimitText(t::TooManySingles, singles, udMaxSingles.Value()));
    if (doubles > udMaxDoubles.Value())
      AddFinding(player, LimitText(t::TooManyDoubles, doubles, udMaxDoubles.Value()));
    if (mixed > udMaxMixed.Value())
      AddFinding(player, LimitText(t::TooManyMixed, mixed, udMaxMixed.Value()));

    // Age in whole years between the years of birth and of the tournament's last day.
    const bool checkAge = !ratings && player->DateOfBirth != 0;
    int32_t age = 0;
    if (checkAge) {
      TDateTime reference = tournament.LastTournamentDate();
      if (reference == 0)
        reference = now;
      int refYear, birthYear, month, day;
      DecodeDate(reference, refYear, month, day);
      DecodeDate(player->DateOfBirth, birthYear, month, day);
      age = refYear - birthYear;
    }
    bool birthReported = false;
    for (const TEntry* entry : player->Entries()) {
      TEvent* event = entry->Event();
      if (!event)
        continue;
      const QString name = event->FullName();
      if (checkAge) {
        if (event->MinAge != 0 && age < event->MinAge)
          AddFinding(player, WithName(t::TooYoung, name));
        if (event->MaxAge != 0 && age > event->MaxAge)
          AddFinding(player, WithName(t::TooOld, name));
        if (!chkDOB.Checked && futureBirth && !birthReported) {
          AddFinding(player, wrongBirth());
          birthReported = true;
        }
      }
      if (event->CheckPlayerLevel(player) != 0)
        AddFinding(player, WithName(t::LevelTooHigh, name));
      const TPlayer* partner = entry->Player1() == player ? entry->Player2() : entry->Player1();
      if (event->Gender == kMixedGender && partner &&
          ((player->Gender == 1 && partner->Gender == 1) || (player->Gender == 2 && partner->Gender == 2)))
        AddFinding(player, WithName(t::SameGenderPartner, name));
      if (!partner && event->IsDoubles())
        AddFinding(player, WithName(t::NoPartner, name));
      const int32_t gender = event->CheckPlayerGender(player);
      if (gender == 1)
        AddFinding(player, WithName(t::LadiesEvent, name));
      else if (gender == 2)
        AddFinding(player, WithName(t::MensEvent, name));
    }
  }
  if (chkEmail.Checked) {
    if (IsEmptyField(player->Email))
      AddFinding(player, LoadStr(t::NoEmail));
    else if (!IsValidEmailAddress(player->Email))
      AddFinding(player, LoadStr(t::InvalidEmail));
  }
}

void TPlayerCheckForm::Ok() {
  DoCheck();
  {
    TqrPlayerCheck report;
    report.Init(&FTournament.PlayerCheckList());
    FRunner.Run(report);
  }
  FSettings.SetInteger(QStringLiteral("playercheck"), Checks());
  FSettings.SetInteger(QStringLiteral("PlayerCheckMaxEvents"), udMaxEvents.Value());
  FSettings.SetInteger(QStringLiteral("PlayerCheckMaxSingles"), udMaxSingles.Value());
  FSettings.SetInteger(QStringLiteral("PlayerCheckMaxDoubles"), udMaxDoubles.Value());
  FSettings.SetInteger(QStringLiteral("PlayerCheckMaxMixed"), udMaxMixed.Value());
}
