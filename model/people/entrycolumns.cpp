#include "model/people/entry.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "model/people/entrycolumns.h"
#include "model/people/player.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/rankings/rankinggroups.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/vocabulary.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int32_t kQualifyingStage = 2;


// "007" for 7: at least three digits, as the national rankings are shown.
QString ThreeDigits(int32_t value) {
  return QString::asprintf("%.03d", value);
}

QString YesNo(bool value) {
  return LoadStr(value ? str::entrycolumns::Yes : str::entrycolumns::No);
}

QString YN(bool value) {
  return LoadStr(value ? str::entrycolumns::Y : str::entrycolumns::N);
}

QString CodeOf(const TCountry* country) {
  return country ? country->Code : QString();
}

QString Prefixed(const TStringEntry& prefix, int32_t value) {
  return LoadStr(prefix) + QString::number(value);
}

// The first of the entry's lines that has been ranked in a round robin.
const TEntryStats* FirstStats(const TItemList<TMatch>& matches, const TMatch** line = nullptr) {
  for (const TMatch* match : matches)
    if (const TEntryStats* stats = match->EntryStats()) {
      if (line)
        *line = match;
      return stats;
    }
  return nullptr;
}

// The entry's position with the highest round number in a qualifying stage; the first of
// equals.
const TMatch* HighestQualifyingPosition(const TItemList<TMatch>& matches) {
  const TMatch* best = nullptr;
  for (const TMatch* match : matches) {
    const TDraw* draw = match->Draw();
    if (!draw || !draw->Stage() || draw->Stage()->StageType != kQualifyingStage)
      continue;
    if (!best || match->RoundNr > best->RoundNr)
      best = match;
  }
  return best;
}

}  // namespace

QString TEntry::GetStringValue(int32_t column, const TPlayer* player, const TStage* stage) const {
  using namespace str::entrycolumns;
  const TStageEntry* stageEntry = stage ? FStageEntries.FindStage(stage) : nullptr;
  const TMatch* line = nullptr;

  // ---- entry columns ---------------------------------------------------------------------------
  switch (column) {
    case 22:
      return SignInStatusToText(SignedIn);
    case 23:
      return YN(Entered);
    case 24:
      return IntToStrOrEmpty(AcceptTieBreak);
    case 25:
    case 206:
      return stageEntry ? IntToStrOrEmpty(stageEntry->SeedTB) : QString();
    case 28:
      return AcceptMethod(stage ? stage->StageType : 1);
    case 29: {
      QString text = AcceptTypeToText(AcceptType);
      if (AcceptPosition != 0 && AcceptType != acceptOSA && AcceptType != acceptOSWC)
        text += QString::asprintf(" %03d", AcceptPosition);
      return text;
    }
    case 40:
      return IntToStrOrEmpty(CombinedPro_or_QORRanking());
    case 43: {
      if (Edition() != edRERUD)
        return IntToStrOrEmpty(CombinedSeedRanking());
      const QString priority = QORProDoublesSeedPrio();
      const int32_t ranking = CombinedSeedRanking();
      if (ranking == 0 || (priority != u"A" && priority != u"B" && priority != u"C"))
        return {};
      return QString::asprintf("%s-%.*d", qPrintable(priority), 4, ranking);
    }
    case 47:
      return SignInStatusToText(SignedInConsolation);
    case 48:
      return IntToStrOrEmpty(CombinedAcceptRanking());
    case 64:
      return JuniorAcceptMethod();
    case 65:
      return JuniorAcceptMethodDoubles();
    case 67:
      return {};  // the singles main-draw column has no agreed content yet
    case 68:
      return MalvoriAcceptMethod();
    case 69:
      return MalvoriAcceptMethodDoubles();
    case 71:
      return SeniorAcceptMethod();
    case 72:
      return SeniorAcceptMethodDoubles();
    case 84:
      return IntToStrOrEmpty(RecentForm);
    case 85:
      return WheelAcceptMethod();
    case 86:
      return WheelAcceptMethodDoubles();
    case 105:
      return IntToStrOrEmpty(CombinedRankWheel());
    case 120:
    case 121:
    case 122:
    case 123: {
      static constexpr int32_t kStandingColumn[] = {0, 24, 21, 22};
      return FirstStats(FMatches, &line) ? line->StandingValue(kStandingColumn[column - 120]) : QString();
    }
    case 201:
      return stageEntry ? IntToStrOrEmpty(stageEntry->Chip) : QString();
    case 202:
      return stageEntry ? stageEntry->Seed() : QString();
    case 203:
    case 207:
    case 208:
      return stageEntry ? EntryStatusToShortText(stageEntry->Status) : QString();
    case 204:
      return IntToStrOrEmpty(NationalOrder);
    case 205: {
      const TMatch* position = HighestQualifyingPosition(FMatches);
      return position && position->WinnerTo() ? position->WinnerTo()->RoundName : QString();
    }
    case 209:
      return IntToStrOrEmpty(Reserve);
    case 212:
      return Edition() == edRERUD && FEvent && FEvent->IsDoubles() && Entered ? LoadStr(NotRequired)
                                                                              : QString();
    case 299:
      return QString::number(NotAvailablePercentage(0)) + QLatin1Char('%');
    case 300:
      return stageEntry ? stage->Name : QString();
    default:
      break;
  }

  // ---- player columns --------------------------------------------------------------------------
  if (!player)
    return {};
  const TPlayer& p = *player;
  const TEvent* event = FEvent;
  switch (column) {
    case 3:
      return p.Memo;
    case 4:
      return p.FormatName();
    case 5:
      return p.LFName();
    case 7:
      return IsFederationEdition() ? p.KXADDisplay() : p.MemberID;
    case 9:
      return p.EventLevelAsString(event);
    case 10:
      return p.EventRatingAsString(event);
    case 11:
      return p.EventRankingAsString(event);
    case 12:
      return p.EventPointsAsString(event);
    case 13:
      return PlayerGenderToLetter(p.Gender);
    case 14:
      return p.DateOfBirth != 0 ? FormatDisplayDate(p.DateOfBirth) : QString();
    case 15:
      return p.Club() ? p.Club()->Name : QString();
    case 16:
      return p.Club() && p.Club()->District() ? p.Club()->District()->Code : QString();
    case 17:
      return p.State;
    case 19:
      return CodeOf(p.Country);
    case 20:
      return p.entryDate != 0 ? FormatDateTime(QStringLiteral("ddddd"), p.entryDate) + u' ' +
                                    FormatTimeDisplay(p.entryDate)
                              : QString();
    case 26:
      if (p.NationalRanking == 0 || p.AcceptNationalRanking != 0)
        return {};
      return CodeOf(p.RankingCountry) + u' ' + ThreeDigits(p.NationalRanking);
    case 27:
      return IntToStrOrEmpty(p.AcceptRanking);
    case 33: {
      const bool isPlayer1 = player == FPlayer1;
      if (!isPlayer1 && player != FPlayer2)
        return {};
      bool used = false;
      if (FEvent && FEvent->IsDoubles()) {
        int32_t bestSiRnkUsed = 0, combinedMerit = 0, bestMerit = 0;
        bool usedP1 = false, usedP2 = false;
        CalculateMeritsMD(bestSiRnkUsed, combinedMerit, bestMerit, usedP1, usedP2);
        used = isPlayer1 ? usedP1 : usedP2;
      } else {
        used = isPlayer1 ? ProtectedRanking1 : ProtectedRanking2;
      }
      return used ? LoadStr(Yes) : QString();
    }
    case 34:
      if (p.AcceptRanking != 0 || p.AcceptNationalRanking == 0)
        return {};
      return CodeOf(p.RankingCountry) + u' ' + ThreeDigits(p.AcceptNationalRanking);
    case 35:
      return IntToStrOrEmpty(p.Ranking1);
    case 36:
      return IntToStrOrEmpty(p.Ranking2);
    case 37:
      return p.RegOnlineService ? LoadStr(Y) : QString();
    case 38:
      return IntToStrOrEmpty(p.RankingSi7Day);
    case 39:
      return IntToStrOrEmpty(p.RankingDo7Day);
    case 41:
      return Entered ? QString() : p.EventPointsAsString(event);
    case 44:
      if (p.AcceptProRanking != 0)
        return LoadStr(ProPrefix) + GetStringValue(106, player, stage);
      if (p.AcceptRanking != 0)
        return LoadStr(QORPrefix) + GetStringValue(27, player, stage);
      return GetStringValue(34, player, stage);
    case 45:
      if (Entered)
        return {};
      if (p.ProRankingSi7Day != 0)
        return LoadStr(ProPrefix) + GetStringValue(107, player, stage);
      if (p.RankingSi7Day != 0)
        return LoadStr(QORPrefix) + GetStringValue(38, player, stage);
      return GetStringValue(26, player, stage);
    case 46:
      return IntToStrOrEmpty(p.ProRankingDo7Day != 0 ? p.ProRankingDo7Day : p.RankingDo7Day);
    case 49:
      return FormatDecimal1(p.CurrentWeight());
    case 50:
      return p.ParaClass ? p.ParaClass->Name : QString();
    case 51:
      return ParaClassStatusToText(p.ParaClassStatus);
    case 52:
      return p.PhoneHome;
    case 53:
      return p.PhoneOffice;
    case 54:
      return p.Mobile;
    case 55:
      return p.Name();
    case 56:
      return p.FirstName;
    case 58:
      return p.Email;
    case 59:
      return CodeOf(p.County);
    case 60:
      return IntToStrOrEmpty(Edition() == edMVJX ? p.EventAcceptRanking(event) : p.AcceptRankingJunior);
    case 61:
      return IntToStrOrEmpty(p.AcceptRankingPro);
    case 62:
      return IntToStrOrEmpty(Edition() == edMVJX ? p.EventRanking(event) : p.SeedRankingJunior);
    case 63:
      return IntToStrOrEmpty(p.SeedRankingPro);
    case 73:
      return FormatPoints(p.OAGPoints(event));
    case 76:
      return FormatPoints(p.DoOAGPoints(event));
    case 74:
      return FormatPoints(p.SeniorSeedPoints(event));
    case 75:
      return FormatPoints(p.SiOAGPoints(event));
    case 77:
      return FormatPoints(p.SeniorSeedPointsDoubles(event));
    case 81:
      return IntToStrOrEmpty(p.NumMatches);
    case 82:
      return IntToStrOrEmpty(p.NumWins);
    case 83:
      return IntToStrOrEmpty(p.entryAgeGroup());
    case 87:
      return IntToStrOrEmpty(p.WheelSeedRank(event));
    case 88:
      return IntToStrOrEmpty(p.Rank(event));
    case 89:
      return YesNo(p.QuadPlayer);
    case 90:
      return p.ParaClassificationCode;
    case 91:
      return IntToStrOrEmpty(p.DTBRGJUAK);
    case 92:
      return IntToStrOrEmpty(p.DTBRGSEN);
    case 95:
      return QString::number(p.SeasonAge());
    case 96:
      return YesNo(p.Passport);
    case 97:
      return YesNo(PlayUp);
    case 98:
      return p.OnlineEntryInfo;
    case 101:
      return p.GetStringValue(99);
    case 102:
      return p.GetStringValue(121);
    case 103:
      return p.GetStringValue(122);
    case 104:
      return p.GetStringValue(123);
    case 106:
      return IntToStrOrEmpty(p.AcceptProRanking);
    case 107:
      return IntToStrOrEmpty(p.ProRankingSi7Day);
    case 108:
      return IntToStrOrEmpty(p.ProRankingDo7Day);
    case 109: {
      const int32_t group =
          FPlayer1 ? ProRankingGroup(FPlayer1->ProRanking1, FPlayer1->Ranking1) : ProRankingGroup(0, 0);
      if (group % 2 == 1)
        return p.ProRanking1 != 0 ? Prefixed(ProPrefix, p.ProRanking1) : QString();
      return p.Ranking1 != 0 ? Prefixed(QORPrefix, p.Ranking1) : QString();
    }
    case 110:
      if (p.ProRankingSi7Day != 0)
        return Prefixed(ProPrefix, p.ProRankingSi7Day);
      return p.RankingSi7Day != 0 ? Prefixed(QORPrefix, p.RankingSi7Day) : QString();
    case 111:
      if (p.ProRankingDo7Day != 0)
        return Prefixed(ProPrefix, p.ProRankingDo7Day);
      return p.RankingDo7Day != 0 ? Prefixed(QORPrefix, p.RankingDo7Day) : QString();
    case 112:
      return IntToStrOrEmpty(p.ProRanking1);
    case 113:
      return IntToStrOrEmpty(p.ProRanking2);
    case 114:
      return YesNo(p.PlaysPreviousWeek);
    case 115:
      return p.EventZRPAsString(event);
    case 116:
      return p.EventZRPConfAsString(event);
    case 117:
      return p.EventUTRAsString(event);
    case 118:
      return p.EventUTRStatus(event) == 4 ? LoadStr(Provisional) : QString();
    case 119:
      return p.EventUTRCBRAsString(event);
    case 151:
      return YN(p.WeightChecked);
    case 211:
      return Position1 == Position2 ? QString::number(Position1)
                                    : QStringLiteral("%1/%2").arg(Position1).arg(Position2);
    default:
      return {};
  }
}

int32_t TEntry::GetIntegerValue(int32_t column, const TPlayer* player, const TStage* stage) const {
  const TStageEntry* stageEntry = stage ? FStageEntries.FindStage(stage) : nullptr;
  switch (column) {
    case 24:
      return AcceptTieBreak;
    case 25:
    case 206:
      return stageEntry ? stageEntry->SeedTB : 0;
    case 84:
      return RecentForm;
    case 204:
      return NationalOrder;
    case 205: {
      const TMatch* position = HighestQualifyingPosition(FMatches);
      return position ? position->RoundNr : -1;
    }
    case 299:
      return NotAvailablePercentage(0);
    default:
      break;
  }
  if (!player)
    return 0;
  switch (column) {
    case 11:
      return player->EventRanking(FEvent);
    case 27:
      return player->AcceptRanking;
    case 35:
      return player->Ranking1;
    case 36:
      return player->Ranking2;
    case 38:
      return player->RankingSi7Day;
    case 39:
      return player->RankingDo7Day;
    case 60:
      return player->AcceptRankingJunior;
    case 61:
      return player->AcceptRankingPro;
    case 62:
      return player->SeedRankingJunior;
    case 63:
      return player->SeedRankingPro;
    case 120: {
      const TEntryStats* stats = FirstStats(FMatches);
      return stats ? stats->Ranking() : 0;
    }
    default:
      return 0;
  }
}

double TEntry::GetFloatValue(int32_t column, const TPlayer*, const TStage*) const {
  const TEntryStats* stats = FirstStats(FMatches);
  if (!stats)
    return 0;
  switch (column) {
    case 121:
      return stats->FMatchPercentage;
    case 122:
      return stats->FSetPercentage;
    case 123:
      return stats->FGamePercentage;
    default:
      return 0;
  }
}
