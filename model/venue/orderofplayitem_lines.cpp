#include "model/venue/orderofplayitem.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/matches/submatch.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplaytexts.h"
#include "model/vocabulary/vocabulary.h"

#include <utility>

namespace {
// Slots of Players, by cell line.
enum : int32_t { slotLine4 = 0, slotLine3 = 1, slotLine6 = 2, slotLine7 = 3 };

bool IsDoublesEvent(const TMatch* match) {
  const TDraw* draw = match->Draw();
  return draw && draw->Event() && draw->Event()->IsDoubles();
}

// " (code)", " (member id)", " (club)" or " (state)" by the tournament's OOPExtra.
QString PlayerSuffix(const TTournament* tournament, const TPlayer* player) {
  if (!tournament || !player)
    return {};
  const auto wrap = [](const QString& text) { return QStringLiteral(" (%1)").arg(text); };
  switch (tournament->OOPExtra) {
    case 1:
      return player->Country ? wrap(player->Country->Code) : QString();
    case 2:
      return wrap(player->MemberID);
    case 3:
      return player->Club() ? wrap(player->Club()->Name) : QString();
    case 4:
      return wrap(player->State);
    default:
      return {};
  }
}

// The player's initials, then the other events in which the player still has an active entry.
QString ScheduleName(const TPlayer* player, const TEvent* cellEvent) {
  QString text = player->Initials();
  for (const TEntry* entry : player->Entries())
    if (entry->Active() && entry->Event() && entry->Event() != cellEvent)
      text += QLatin1Char(' ') + entry->Event()->Name;
  return text;
}

QString PlayerScheduleDisPlayName(TPlayer* const players[2], const TEvent* cellEvent) {
  if (!players[0])
    return {};
  QString text = ScheduleName(players[0], cellEvent);
  if (players[1])
    text += QLatin1Char('+') + ScheduleName(players[1], cellEvent);
  return text;
}

// Officials appear in cells on paper when the order of play prints them, on screen when the
// tournament shows them.
bool OfficialsShown(const TOrderOfPlay* oop, const TTournament* tournament) {
  if (oop && oop->IsPrinting)
    return oop->PrintOfficials;
  return tournament && tournament->ShowOfficials;
}

QString OfficialText(const TOfficial* official) {
  QString text = QLatin1Char(' ') + official->InitialName();
  if (!IsFederationEdition() && official->Country)
    text += QStringLiteral(" (%1)").arg(official->Country->Code);
  return text;
}

// The result part of line 8, for a match or a rubber alike.
template <class T>
QString ResultText(const T& item, int32_t winner) {
  if (winner == 0 && !item.Completed())
    return item.HasScore() ? LoadStr(str::orderofplay::ToFinish) + QLatin1Char(' ') + item.Score()
                           : QString();
  return winner == 2 ? item.ReverseScore() : item.Score();
}

void SetPair(TPlayer* slot[2], TPlayer* first, TPlayer* second) {
  slot[0] = first;
  slot[1] = second;
}

// Both players of the entry standing in the source, where there is one.
void SetFromSource(TPlayer* slot[2], const TMatch* source) {
  if (const TEntry* entry = source ? source->Entry() : nullptr)
    SetPair(slot, entry->Player1(), entry->Player2());
}
}  // namespace

void TOrderOfPlayItem::DetectPlayers() {
  for (auto& slot : Players)
    SetPair(slot, nullptr, nullptr);
  if (FSubMatch) {
    if (FSubMatch->IsDoubles()) {
      Players[slotLine3][0] = FSubMatch->Team1Player1();
      Players[slotLine4][0] = FSubMatch->Team1Player2();
      Players[slotLine6][0] = FSubMatch->Team2Player1();
      Players[slotLine7][0] = FSubMatch->Team2Player2();
    } else {
      Players[slotLine4][0] = FSubMatch->Team1Player1();
      Players[slotLine6][0] = FSubMatch->Team2Player1();
    }
  }
  if (!FMatch)
    return;
  const bool doubles = IsDoublesEvent(FMatch);
  if (const TMatch* source = FMatch->Source1()) {
    if (const TEntry* entry = source->Entry()) {
      if (doubles) {
        Players[slotLine3][0] = entry->Player1();
        Players[slotLine4][0] = entry->Player2();
      } else {
        Players[slotLine4][0] = entry->Player1();
      }
    } else {
      SetFromSource(Players[slotLine3], source->Source1());
      SetFromSource(Players[slotLine4], source->Source2());
    }
  }
  if (const TMatch* source = FMatch->Source2()) {
    if (const TEntry* entry = source->Entry()) {
      Players[slotLine6][0] = entry->Player1();
      Players[slotLine7][0] = entry->Player2();
    } else {
      SetFromSource(Players[slotLine6], source->Source1());
      SetFromSource(Players[slotLine7], source->Source2());
    }
  }
  if (FMatch->ReverseHomeAway) {
    const auto swap = [this](int32_t a, int32_t b) {
      std::swap(Players[a][0], Players[b][0]);
      std::swap(Players[a][1], Players[b][1]);
    };
    if (doubles) {
      swap(slotLine3, slotLine6);
      swap(slotLine4, slotLine7);
    } else {
      swap(slotLine4, slotLine6);
    }
  }
}

QString TOrderOfPlayItem::GetString(int32_t lineType, int32_t viewStyle) const {
  bool bold = false, italic = false;
  return GetString(lineType, viewStyle, bold, italic);
}

QString TOrderOfPlayItem::GetString(int32_t lineType, int32_t viewStyle, bool& bold, bool& italic) const {
  bold = false;
  italic = false;
  const TTournament* tournament = Tournament();
  const bool federation = IsFederationEdition();
  const bool officials = OfficialsShown(FOrderOfPlay, tournament);
  const bool badminton = tournament && tournament->Sport() == sportBadminton;
  const TMatch* teamMatch = FSubMatch ? FSubMatch->Match() : nullptr;
  const bool reversed = teamMatch && teamMatch->ReverseHomeAway;
  const TEvent* cellEvent = FMatch && FMatch->Draw() ? FMatch->Draw()->Event() : nullptr;

  // Rubber lines: the player of the rubber's line with the suffix, bold for the winning side.
  const auto rubberPlayer = [&](int32_t rubberLine, int32_t side, const QString& tail) {
    const int32_t winner = FSubMatch->Winner;
    bold =
        side == 1 ? (winner == 1 || (winner == 2 && reversed)) : (winner == 2 || (winner == 1 && reversed));
    const TPlayer* player = FSubMatch->GetPlayerOnLine(rubberLine);
    if (!player)
      return QString();
    return player->FLName() + PlayerSuffix(tournament, player) + tail;
  };
  // Match lines: the match's own side line, or the schedule name in the schedule view.
  const auto matchLine = [&](int32_t oopLine, int32_t slot) {
    if (viewStyle == 1)
      return PlayerScheduleDisPlayName(Players[slot], cellEvent);
    return FMatch->OOPLine(oopLine, bold, italic, 0);
  };
  const auto officialLine = [&](const TOfficial* official, const QString& prefix) {
    if (!officials || !official)
      return QString();
    return prefix + OfficialText(official);
  };

  switch (lineType) {
    case 1: {
      if (!FMatch && !FSubMatch)
        return {};
      bold = true;
      QString text = OrderOfPlayTypeToText(OrderOfPlayType);
      switch (OrderOfPlayType) {
        case 1:
        case 2:
        case 4:
        case 6:
        case 7:
        case 8:
          text.replace(QStringLiteral("%s"), FormatTimeDisplay(Time));
          break;
        default:
          break;
      }
      return text;
    }
    case 2: {
      italic = true;
      QString text;
      if (FMatch) {
        const bool matchNrs = tournament && tournament->ShowMatchNrsInDraws;
        if (federation) {
          text = FMatch->ShortEventName();
          if (matchNrs)
            text += QLatin1Char(' ') + FMatch->MatchNrStr();
          text += QLatin1Char(' ') + (officials ? FMatch->QORRoundName() : FMatch->RoundName);
        } else {
          text = (cellEvent ? cellEvent->FullName() : QString()) + QStringLiteral("  ") + FMatch->RoundName;
          if (FMatch->MatchDrawType() == 1)
            text += QLatin1Char(' ') + FMatch->PlayoffTitle();
          if (matchNrs)
            text += QLatin1Char(' ') + FMatch->MatchNrStr();
        }
      }
      if (FSubMatch && federation)
        text = FSubMatch->MatchTypeName();
      if (!text.isEmpty())
        text += QLatin1Char(' ');
      return text + Text;
    }
    case 3:
      if (FMatch)
        return matchLine(2, slotLine3);
      return FSubMatch ? rubberPlayer(2, 1, QStringLiteral(" /")) : QString();
    case 4:
      if (FMatch)
        return matchLine(1, slotLine4);
      return FSubMatch ? rubberPlayer(1, 1, QString()) : QString();
    case 5:
      return FMatch || FSubMatch ? LoadStr(str::orderofplay::Versus) : QString();
    case 6:
      if (FMatch)
        return matchLine(3, slotLine6);
      return FSubMatch ? rubberPlayer(3, 2, FSubMatch->IsDoubles() ? QStringLiteral(" /") : QString())
                       : QString();
    case 7:
      if (FMatch)
        return matchLine(4, slotLine7);
      return FSubMatch ? rubberPlayer(4, 2, QString()) : QString();
    case 8: {
      QString text;
      const TOfficial* official = nullptr;
      if (FSubMatch) {
        text = ResultText(*FSubMatch, FSubMatch->Winner);
        official = FSubMatch->Official1();
      } else if (FMatch) {
        text = ResultText(*FMatch, FMatch->Winner());
        official = FMatch->Official1();
      }
      return text + officialLine(official, badminton ? QStringLiteral("U: ") : QString());
    }
    case 9: {
      const TOfficial* official =
          FSubMatch ? FSubMatch->Official2() : (FMatch ? FMatch->Official2() : nullptr);
      return officialLine(official, badminton ? QStringLiteral("SJ: ") : QString());
    }
    case 10:
      italic = true;
      return FSubMatch && teamMatch ? teamMatch->DrawName() : QString();
    case 11: {
      if (!FSubMatch)
        return {};
      italic = true;
      const TEntry* home = teamMatch ? teamMatch->Entry1() : nullptr;
      const TEntry* away = teamMatch ? teamMatch->Entry2() : nullptr;
      QString text;
      if (home && away && home->Player1() && away->Player1()) {
        if (reversed)
          std::swap(home, away);
        text =
            home->Player1()->Name() + QStringLiteral(" - ") + away->Player1()->Name() + QStringLiteral(" - ");
      }
      return text + FSubMatch->MatchTypeName();
    }
    default:
      return {};
  }
}
