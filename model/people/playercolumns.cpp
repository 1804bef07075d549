// The texts and sort values of the player-list columns.

#include "model/people/player.h"

#include "foundation/displayformat.h"
#include "foundation/textutils.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "model/people/entry.h"
#include "model/people/teamplayer.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/venue/location.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/yesnotext.h"

#include <QLocale>
#include <QStringList>

namespace {
const QString Separator = QStringLiteral("; ");


QString AmountOrEmpty(Currency amount) {
  return amount == Currency() ? QString() : FormatCurrencyAmount(amount);
}

QString LevelName(const TPlayerLevel* level) {
  return level ? level->Name : QString();
}

QString LocationName(const TLocation* location) {
  return location ? location->Name : QString();
}

// The full names of the events of the entries, in event order.
QStringList EventNames(const TEntryList& entries) {
  TEntryList sorted;
  for (TEntry* entry : entries)
    sorted.Add(entry);
  sorted.SortEventOrder();
  QStringList names;
  for (const TEntry* entry : sorted)
    names << (entry->Event() ? entry->Event()->FullName() : QString());
  return names;
}

int32_t CategoryRank(const TPlayer& player, int32_t gender, int32_t gameType, int32_t maxAge) {
  const TTournament* tournament = player.Tournament();
  if (!tournament)
    return 0;
  const TRankingCategory* category =
      tournament->RankingCategories().FindCategory(gender, gameType, 0, maxAge, 0, 0, nullptr, nullptr);
  return player.RankingEntries().RankingCategoryRank(category);
}

QString EntryRankText(const TPlayer& player, int32_t gender, int32_t gameType) {
  const TRankingEntry* entry = player.RankingEntries().FindCategory(gender, gameType);
  return entry ? IntToStrOrEmpty(entry->Rank) : QString();
}
}  // namespace

QString TPlayer::GetStringValue(int32_t column) const {
  const TTournament* tournament = Tournament();
  switch (column) {
    case 1:
      return QString::number(ID());
    case 2:
      return FormatName();
    case 3:
      return Address;
    case 4:
      return PostalCode;
    case 5:
      return City;
    case 6:
    case 31:
      return State;
    case 7:
      return Country ? Country->Name : QString();
    case 8:
      return PhoneHome;
    case 9:
      return PhoneOffice;
    case 10:
      return Mobile;
    case 11:
      return Email;
    case 12:
      return DateOfBirth == 0 ? QString() : FormatDisplayDate(DateOfBirth);
    case 13:
      return Gender == playerGenderMale ? QStringLiteral("M")
                                        : (Gender == playerGenderFemale ? QStringLiteral("F") : QString());
    case 14:
      return MemberID;
    case 15:
      return FClub ? FClub->Name : QString();
    case 16:
      return FClub && FClub->District() ? FClub->District()->Code : QString();
    case 17:
    case 18:
    case 19:
      return LevelName(FindPlayerLevel(1, column - 16));
    case 20:
      return Rating1AsString();
    case 21:
      return Rating2AsString();
    case 22:
      return Rating3AsString();
    case 23:
    case 24:
    case 25:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
      return IntToStrOrEmpty(GetIntegerValue(column));
    case 26: {
      QString memo = Memo;
      return memo.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    case 27:
      return IntToStrOrEmpty(FEntries.Count());
    case 28:
      return AmountOrEmpty(TotalFee());
    case 29:
      return AmountOrEmpty(AmountDue());
    case 30:
      return entryDate == 0 ? QString()
                            : FormatDateTime(QStringLiteral("ddddd"), entryDate) + QLatin1Char(' ') +
                                  FormatTimeDisplay(entryDate);
    case 32:
      return BankAccount;
    case 33:
      return BankAccountName;
    case 34:
      return KXADDisplay();
    case 35:
      return County ? County->Code : QString();
    case 39:
      return LastName;
    case 40:
      return FirstName;
    case 41:
      return MiddleName;
    case 42:
      return OnlineEntryInfo;
    case 43:
      return QString::number(NotAvailablePercentage());
    case 45:
      return IntToStrOrEmpty(BackNr);
    case 46:
      return IntToStrOrEmpty(entryAgeGroup());
    case 47:
      return YesNoText(PlaysPreviousWeek);
    case 48:
      return ShirtColor;
    case 49:
      return CheckedIn ? LoadStr(str::yesno::Yes) : QString();
    case 50: {
      const TDraw* draw = tournament && DrawID != 0 ? tournament->Draws().ItemByID(DrawID) : nullptr;
      return draw ? draw->FullDrawName() : QString();
    }
    case 52:
      return FormatDecimal1(CurrentWeight());
    case 53:
      return ForeignID;
    case 59:
      return ParaClass ? ParaClass->Name : QString();
    case 60:
      return ParaClassStatus == 0 ? QString() : ParaClassStatusToText(ParaClassStatus);
    case 61:
      return EntryMethodToText(EntryMethod);
    case 62:
      return IsBlankText(Mobile) ? PhoneHome : Mobile;
    case 63:
      return RatingPAsString();
    case 89: {
      const TDateTime time = TimeOf(PlanTime);
      return time == 0 ? QString() : FormatShortTime(time);
    }
    case 90:
      return DayOfWeek >= 1 && DayOfWeek <= 7 ? QLocale().dayName(DayOfWeek, QLocale::LongFormat) : QString();
    case 91:
      return Address2;
    case 92:
      return Address3;
    case 94: {
      QStringList names;
      for (const TTeamPlayer* member : FTeamPlayers)
        if (member->Team())
          names << member->Team()->Name();
      return names.join(Separator);
    }
    case 95:
      return IntToStrOrEmpty(FSubMatches.Count());
    case 96:
      return IntToStrOrEmpty(FTeamPlayers.Count());
    case 97:
      return Fax;
    case 98:
      return Contact;
    case 99:
      return EventNames(FEntries).join(Separator);
    case 102:
      return Country ? Country->Code : QString();
    case 103:
      return Flags(nullptr);
    case 105: {
      QStringList names;
      for (const TTeamPlayer* member : FTeamPlayers)
        if (member->Team())
          names << EventNames(member->Team()->Entries());
      return names.join(Separator);
    }
    case 106:
      return LocationName(PreferredLocation1);
    case 107:
      return LocationName(PreferredLocation2);
    case 121:
      return EntryRankText(*this, Gender, 1);
    case 122:
      return EntryRankText(*this, Gender, 2);
    case 123:
      return EntryRankText(*this, genderMixed, 2);
    case 124:
      return LevelName(FindPlayerLevel(2, 1));
    case 125:
      return ZRP1AsString();
    case 126:
      return ZRP2AsString();
    case 127:
      return UTR1AsString();
    case 128:
      return UTR2AsString();
    default:
      return {};
  }
}

int32_t TPlayer::GetIntegerValue(int32_t column) const {
  switch (column) {
    case 1:
      return ID();
    case 45:
      return BackNr;
    case 96:
      return FTeamPlayers.Count();
    default:
      break;
  }
  const bool female = Gender == playerGenderFemale;
  if (OrganizationProfile().UseRankingCategories) {
    switch (column) {
      case 23:
        return CategoryRank(*this, female ? genderWomen : genderMen, 1, 0);
      case 24:
        return CategoryRank(*this, female ? genderWomen : genderMen, 2, 0);
      case 25:
        return CategoryRank(*this, genderMixed, 2, 0);
      case 54:
        return CategoryRank(*this, female ? genderGirls : genderBoys, 1, 11);
      case 55:
        return CategoryRank(*this, female ? genderGirls : genderBoys, 1, 12);
      case 56:
        return CategoryRank(*this, female ? genderGirls : genderBoys, 1, 14);
      case 57:
        return CategoryRank(*this, female ? genderGirls : genderBoys, 1, 16);
      case 58:
        return CategoryRank(*this, female ? genderGirls : genderBoys, 1, 18);
      default:
        return 0;
    }
  }
  switch (column) {
    // Without categories all three sort by the singles ranking.
    case 23:
    case 24:
    case 25:
      return Ranking1;
    case 55:
      return Ranking12;
    case 56:
      return Ranking14;
    case 57:
      return Ranking16;
    case 58:
      return Ranking18;
    default:
      return 0;
  }
}
