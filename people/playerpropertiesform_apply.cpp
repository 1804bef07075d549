// Checking and writing the player: the checks in their order, each failure showing its page
// and control; then the fields in their order, the player's save, its rating and level
// records, and the availability.
#include "people/playerpropertiesform.h"

#include "foundation/displayformat.h"
#include "foundation/emailaddress.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/organization.h"

#include <cmath>

namespace {
// A whole number, 0 when the text is none.
int32_t TypedWholeNumber(const QString& text) {
  return text.trimmed().toInt();
}

// A number in either notation; none when the text is no number.
std::optional<double> TypedNumber(const QString& text) {
  bool ok = false;
  double value = QLocale().toDouble(text.trimmed(), &ok);
  if (!ok)
    value = QLocale::c().toDouble(text.trimmed(), &ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

// The player's level or rating record of a type, made when it has none.
TPlayerLevelEntry* LevelEntryOfType(TTournament& tournament, TPlayer* player, int32_t levelType) {
  if (TPlayerLevelEntry* entry = player->PlayerLevelEntries().FindPlayerLevelType(levelType))
    return entry;
  TPlayerLevelEntry* entry = tournament.PlayerLevelEntries().Add();
  entry->SetPlayer(player);
  entry->LevelType = levelType;
  return entry;
}

TRatingEntry* RatingEntryOfType(TTournament& tournament, TPlayer* player, int32_t ratingType) {
  if (TRatingEntry* entry = player->RatingEntries().FindRatingType(ratingType))
    return entry;
  TRatingEntry* entry = tournament.RatingEntries().Add();
  entry->SetPlayer(player);
  entry->RatingType = ratingType;
  return entry;
}
}  // namespace

bool TPlayerPropertiesForm::CheckDuplicateMemberID() {
  const QString memberId = MemberID.Text.trimmed();
  if (memberId.isEmpty())
    return false;
  QString names;
  for (const TPlayer* other : FTournament.Players())
    if (other != FPlayer && other->MemberID.compare(memberId, Qt::CaseInsensitive) == 0)
      names += other->FormatName() + QStringLiteral("\r\n");
  if (names.isEmpty())
    return false;
  FUI.ShowMessage(TMessageKind::Warning,
                  LoadStr(str::playerdialog::SameMemberID) + QStringLiteral("\r\n") + names);
  return true;
}

TApplyResult TPlayerPropertiesForm::CheckPlayer(TDateTime& dateOfBirth) {
  using namespace str::playerdialog;
  const int edition = Edition();
  // A member id the box does not let the desk type is not asked for.
  if (IsOneOf(edition, {edRERUD, edDEZURA, edMVJX, edZIVOVA}) && !FMemberIDReadOnly &&
      MemberID.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(EnterKXAD), &MemberID, plpGeneral);
  dateOfBirth = 0;
  if (!DateOfBirth.Text.trimmed().isEmpty()) {
    const std::optional<TDateTime> date = ParseShortDate(DateOfBirth.Text);
    if (!date || *date < 0) {
      // The forms the box reads, shown on one sample date.
      const TDateTime sample = EncodeDate(1999, 12, 31);
      const QString forms = LoadStr(DateForms).arg(FormatDateTime(QStringLiteral("ddddd"), sample),
                                                   ToQDate(sample).toString(Qt::ISODate));
      return TApplyResult::Failure(LoadStr(ValidDateOfBirth) + QStringLiteral("\r\n") + forms, &DateOfBirth,
                                   plpGeneral);
    }
    dateOfBirth = *date;
  }
  if (CheckDuplicateMemberID())
    return TApplyResult::Failure(QString(), &MemberID, plpGeneral);
  if (!Email.Text.isEmpty() && !IsValidEmailAddress(Email.Text))
    return TApplyResult::Failure(LoadStr(InvalidEmail).replace(QStringLiteral("%s"), Email.Text), &Email);
  if (Name.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(EnterName), &Name, plpGeneral);
  if (FTournament.Organization() == 31 && FirstName.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(EnterFirstName), &FirstName, plpGeneral);
  if (Gender.SelectedCode() == 0)
    return TApplyResult::Failure(LoadStr(EnterGender), &Gender, plpGeneral);
  return TApplyResult::Success();
}

TApplyResult TPlayerPropertiesForm::ApplyPlayer() {
  if (!FPlayer)
    return TApplyResult::Failure(QString());
  TDateTime dateOfBirth = 0;
  if (TApplyResult checked = CheckPlayer(dateOfBirth); !checked)
    return checked;
  WritePlayer(dateOfBirth);
  return TApplyResult::Success();
}

void TPlayerPropertiesForm::WritePlayer(TDateTime dateOfBirth) {
  TPlayer* p = FPlayer;
  const TOrganizationProfile& profile = OrganizationProfile();
  const int32_t organization = FTournament.Organization();
  // 1.
  p->SetName(Name.Text.trimmed());
  p->SetMiddleName(MiddleName.Text.trimmed());
  p->SetFirstName(FirstName.Text.trimmed());
  p->Gender = int32_t(Gender.SelectedCode());
  p->SetDateOfBirth(dateOfBirth);
  p->HasAsianName = AsianName.Checked;
  p->BackNr = TypedWholeNumber(BackNr.Text);
  p->QuadPlayer = Quad.Checked;
  // 2.
  if (FTournament.Sport() == sportJudo) {
    p->entryWeight = TypedNumber(EntryWeight.Text).value_or(0);
    p->Weight = TypedNumber(Weight.Text).value_or(0);
    p->Weight2 = TypedNumber(Weight2.Text).value_or(0);
    p->WeightChecked = WeightChecked.Checked;
  }
  // 3: a new member id loses the validation of the old one.
  if (!FMemberIDReadOnly) {
    p->SetMemberID(MemberID.Text.trimmed());
    if (p->MemberID != FOrgMemberID) {
      p->UserCode.clear();
      p->Validated = false;
      p->ValidationFlags = 0;
    }
  }
  // 4, 5.
  p->ForeignID = ForeignID.Text.trimmed();
  p->SetClub(Club.SelectedObject<TClub>());
  p->Address = Address.Text;
  p->Address2 = Address2.Text;
  p->Address3 = Address3.Text;
  p->PostalCode = PostalCode.Text;
  p->City = City.Text;
  if (profile.UseStates)
    p->State = StateList.ItemIndex > 0 ? StateList.SelectedText() : QString();
  else
    p->State = StateText.Text;
  p->Country = Country.SelectedObject<TCountry>();
  p->PhoneHome = PhoneHome.Text;
  p->PhoneOffice = PhoneOffice.Text;
  p->Mobile = Mobile.Text;
  p->Email = Email.Text;
  // 6.
  TPlayerLevelEntry* levels = LevelEntryOfType(FTournament, p, 1);
  levels->Level1 = Level1.SelectedObject<TPlayerLevel>();
  levels->Level2 = Level2.SelectedObject<TPlayerLevel>();
  levels->Level3 = Level3.SelectedObject<TPlayerLevel>();
  TPlayerLevelEntry* kids = nullptr;
  TPlayerLevelEntry* padel = nullptr;
  if (organization == 104) {
    kids = LevelEntryOfType(FTournament, p, 2);
    kids->Level1 = LevelTennisKids.SelectedObject<TPlayerLevel>();
    padel = LevelEntryOfType(FTournament, p, 3);
    padel->Level2 = LevelPadel.SelectedObject<TPlayerLevel>();
  }
  // 7: a ZRP that cannot be read keeps the one stored.
  if (profile.UseZRP && p->PlayerZRP()) {
    TPlayerZRP* zrp = p->PlayerZRP();
    zrp->ZRPSinglesPoints = TypedNumber(ZRPSingles.Text).value_or(zrp->ZRPSinglesPoints);
    zrp->ZRPDoublesPoints = TypedNumber(ZRPDoubles.Text).value_or(zrp->ZRPDoublesPoints);
    zrp->Save();
  }
  // 8.
  p->County = County.SelectedObject<TCountry>();
  if (profile.UseParaClasses) {
    p->ParaClass = ParaClass.SelectedObject<TParaClass>();
    p->ParaClassStatus = int32_t(ParaStatus.SelectedCode());
  }
  // 9.
  p->Ranking1 = TypedWholeNumber(Ranking1.Text);
  p->Ranking2 = TypedWholeNumber(Ranking2.Text);
  p->Ranking3 = TypedWholeNumber(Ranking3.Text);
  p->SeedRankingPro = TypedWholeNumber(RankingPro.Text);
  p->SeedRankingJunior = TypedWholeNumber(RankingJunior.Text);
  p->DTBRGJUAK = TypedWholeNumber(RGJUAK.Text);
  p->DTBRGSEN = TypedWholeNumber(RGSEN.Text);
  // 10, 11.
  TRatingEntry* ratings = RatingEntryOfType(FTournament, p, 1);
  ratings->Rating1 = ParseRating(Rating1.Text);
  ratings->Rating2 = ParseRating(Rating2.Text);
  ratings->Rating3 = ParseRating(Rating3.Text);
  if (organization == 104)
    RatingEntryOfType(FTournament, p, 3)->Rating2 = ParseRating(RatingPadel.Text);
  p->Points1 = ParseRating(Points1.Text);
  p->Points2 = ParseRating(Points2.Text);
  p->Points3 = ParseRating(Points3.Text);
  // 12.
  p->entryDate = std::floor(EntryDate.Date) + EntryTime.Time().value_or(0);
  p->EntryMethod = int32_t(EntryMethod.SelectedCode());
  p->PlaysPreviousWeek = PlaysPreviousWeek.Checked;
  p->BankAccount = BankAccount.Text;
  p->BankAccountName = BankAccountName.Text;
  // 13, 14.
  p->Discount = Discount.Amount().value_or(Currency());
  p->Memo = Memo.Text;
  p->NeedTVUpdate = true;
  // 15: the beach circuit marks a member id given here for the first time.
  if (Edition() == edRURODE && FStartMemberID.isEmpty() && !p->MemberID.isEmpty())
    p->QORFlagsHandled |= 128;
  // A member id typed at the desk counts as registered there: left hidden, the list and the
  // dialog would show it empty and the next apply would ask for it again.
  if (IsFederationEdition() && !FMemberIDReadOnly && !p->MemberID.isEmpty() && !p->KXADVisible())
    p->QORFlagsHandled |= 128;
  // 16.
  p->Save();
  ratings->Save();
  if (TRatingEntry* padelRating = p->RatingEntries().FindRatingType(3))
    padelRating->Save();
  levels->Save();
  for (TPlayerLevelEntry* entry : {kids, padel})
    if (entry) {
      if (entry->IsEmpty())
        entry->Delete();
      else
        entry->Save();
    }
  // 17.
  if (PlayerAvailabilityChanged)
    SaveAvailability();
}
