#include "app/roster/entrycells.h"

#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "model/information/onlineentry.h"
#include "model/kernel/alltournamentkinds.h"

namespace {

using entrymarks::Amber;
using entrymarks::Blue;
using entrymarks::Red;

void OnLine(TEntryCell& cell, const QColor& colour) {
  cell.Mark = colour;
  cell.MarkOnCell = false;
}
void OnCell(TEntryCell& cell, const QColor& colour) {
  cell.Mark = colour;
  cell.MarkOnCell = true;
}

bool IsSinglesMatchType(const TEvent* event) {
  return event && IsOneOf(event->MatchType(), {1, 2});
}

bool QualifyingMethodABC(const TEntry& entry) {
  const QString method = entry.AcceptMethod(2);
  return method == u"A" || method == u"B" || method == u"C1" || method == u"C2";
}

// Editions 1, 2, 6, 7 and 8 (8 only in a beach event) mark the name of a player whose flags
// stand at 3; 5 only marks unvalidated players.
bool NameMarks(const TEntryCellContext& c, bool withFlags) {
  const bool beach = c.Event && c.Event->QORBeachEvent();
  if (c.Edition == edRURODE)
    return beach;
  return withFlags ? IsOneOf(c.Edition, {edRERUD, edDEZURA, edRUREDI, edZIVOVA})
                   : IsOneOf(c.Edition, {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA});
}

// The date-of-birth marks of a player (column 14).
void DateOfBirthMark(TEntryCell& cell, const TPlayer& player, int32_t playerNo, const TEntry& entry,
                     const TEntryCellContext& c) {
  const int32_t age = player.Age();
  switch (c.Edition) {
    case edRERUD: {
      if (playerNo == 2) {
        const int32_t status = c.StageEntry ? c.StageEntry->Status : 0;
        if (IsOneOf(entry.AcceptType, {1, 2, 3}) && status != 1)
          return;
      }
      if (age < 1 || age > 17)
        return;
      if (age < 14)
        OnLine(cell, Red);
      else if (player.Gender == 2 && player.AgeFlag && (player.QORFlagsHandled & 1024) == 0)
        OnLine(cell, Amber);
      return;
    }
    case edDEZURA:
      if (playerNo == 1 && age >= 1 && age <= 12)
        OnLine(cell, Red);
      return;
    case edZIVOVA:
      if (c.Event && IsOneOf(c.Event->Gender, {4, 5, 6}) && age > 18)
        OnLine(cell, Red);
      return;
    case edMVJX:
      if (c.Event && c.Event->CheckMalvoriAge(&player))
        OnLine(cell, Amber);
      return;
    case edRUREDI:
      return;
    default:
      if (c.Event && c.Event->CheckPlayerAge(&player) != 0)
        OnLine(cell, Red);
      return;
  }
}

// Professional main-draw status (column 207): wild cards beyond the allowance, a ">Qual"
// that is the main-draw's only option, and acceptance the federation does not allow.
void MainDrawStatusMark(TEntryCell& cell, const TEntry& entry, const TEntryCellContext& c) {
  const int32_t status = c.StageEntry ? c.StageEntry->Status : 0;
  const TPlayer* p1 = entry.Player1();
  const TPlayer* p2 = entry.Player2();
  if (c.Event && c.Event->IsDoubles()) {
    auto wildCards = [](const TPlayer* p) { return p && (p->WCDoublesMain > 0 || p->WCUsageAllowanceDoubles > 0); };
    if ((status == 1 && (wildCards(p1) || wildCards(p2))) || (status == 29 && entry.SignedIn == 4) ||
        (entry.AcceptMethod(1) == u"N/A" && status != 1))
      OnCell(cell, Red);
    return;
  }
  if (status == 1 && p1 && (p1->WCSinglesMain > 0 || p1->WCUsageAllowanceSingles > 0))
    OnCell(cell, Red);
}

// Professional qualifying status (column 208).
void QualifyingStatusMark(TEntryCell& cell, const TEntry& entry, const TEntryCellContext& c) {
  const int32_t status = c.StageEntry ? c.StageEntry->Status : 0;
  const int32_t signedIn = entry.SignedIn;
  const TPlayer* p1 = entry.Player1();
  const TPlayer* p2 = entry.Player2();
  if (c.Event && c.Event->IsDoubles()) {
    auto wildCards = [](const TPlayer* p) { return p && (p->WCDoublesQual > 0 || p->WCUsageAllowanceDoubles > 0); };
    if ((status == 1 && (wildCards(p1) || wildCards(p2))) || (status == 5 && signedIn == 4))
      OnCell(cell, Red);
    return;
  }
  switch (status) {
    case 1:
      if (IsOneOf(signedIn, {0, 1, 9, 10, 11, 12, 14}))
        OnCell(cell, Blue);
      if (IsOneOf(signedIn, {2, 3}) || (p1 && (p1->WCSinglesQual > 0 || p1->WCUsageAllowanceSingles > 0)))
        OnCell(cell, Red);
      break;
    case 5:
      if (IsOneOf(signedIn, {0, 2, 3, 7}))
        OnCell(cell, Red);
      if (signedIn == 8 || entry.ProtectedRanking1)
        OnCell(cell, Amber);
      break;
    case 6:
      if (signedIn == 0)
        OnCell(cell, Amber);
      if (IsOneOf(signedIn, {2, 3}))
        OnCell(cell, Blue);
      break;
    case 21:
    case 22:
    case 26:
      if (IsOneOf(signedIn, {0, 2, 3}))
        OnCell(cell, Red);
      break;
    case 25:
      if (entry.QChip != 0)
        OnCell(cell, Blue);
      else if (IsOneOf(signedIn, {0, 2, 3}))
        OnCell(cell, Red);
      break;
    default:
      break;
  }
}

// The rules both players share, on the player's own line.
bool PlayerRule(TEntryCell& cell, const TPlayer& player, int32_t columnId, const TEntry& entry,
                const TEntryCellContext& c) {
  const TEvent* event = c.Event;
  switch (columnId) {
    case 3:
      cell.Text.clear();
      if (!player.Memo.trimmed().isEmpty())
        cell.Icon = 104;
      return true;
    case 9:
      if (event && c.Event->CheckPlayerLevel(&player))
        OnLine(cell, Red);
      return true;
    case 13:
      if (event && event->CheckPlayerGender(&player) != 0)
        OnLine(cell, Red);
      return true;
    case 19:
      if (!IsFederationEdition() && player.Country)
        cell.Flag = player.Country->ImageIndex;
      return true;
    case 57:
      cell.Icon = 180 + player.FlagStatus(&entry);
      return true;
    case 70:
      if (!player.CodeViolations().IsEmpty()) {
        cell.Icon = 67;
        for (const TCodeViolation* violation : player.CodeViolations())
          if (violation->FollowUp)
            cell.Icon = 66;
      }
      return true;
    case 89:
      if (event && event->Gender == 7 && !player.QuadPlayer)
        OnLine(cell, Red);
      return true;
    case 95: {
      const int32_t age = player.SeasonAge();
      if (event && age != 0 && ((event->MaxAge != 0 && age > event->MaxAge) || (event->MinAge != 0 && age < event->MinAge)))
        OnLine(cell, Red);
      return true;
    }
    case 98:
      cell.Text.clear();
      if (!player.OnlineEntryInfo.trimmed().isEmpty())
        cell.Icon = 206;
      return true;
    default:
      return false;
  }
}

// Columns whose value belongs to the entry, shown on player 1's line only.
bool EntryValueColumn(int32_t columnId) {
  return IsOneOf(columnId, {22, 24, 25, 28, 29, 40, 42, 43, 47, 48, 64, 65, 69, 72, 86, 105, 201, 202, 203, 206, 207,
                            208, 209, 210});
}

void Player1Rule(TEntryCell& cell, const TPlayer& player, int32_t columnId, const TEntry& entry,
                 const TEntryCellContext& c) {
  const int edition = c.Edition;
  const bool singles = c.Event && !c.Event->IsDoubles();
  switch (columnId) {
    case 1:
      cell.Text = QString::number(c.RowIndex + 1);
      break;
    case 2:
      cell.Icon = c.ItemImage;
      break;
    case 4:
      if (NameMarks(c, false) && !player.Validated)
        OnLine(cell, Amber);
      if (NameMarks(c, true) && player.FlagStatus(&entry) == 3)
        OnCell(cell, Red);
      break;
    case 11:
      if (IsFederationEdition() && singles && entry.SignedIn == 3)
        OnCell(cell, Amber);
      break;
    case 14:
      DateOfBirthMark(cell, player, 1, entry, c);
      break;
    case 22:
      if (IsOneOf(edition, {edDEZURA, edMVJX})) {
        if (entry.SignedIn == 2 && entry.AcceptType == 2)
          OnCell(cell, Blue);
        if (entry.SignedIn == 3 && entry.AcceptType == 2)
          OnCell(cell, Red);
      } else if (edition == edRERUD) {
        if (IsSinglesMatchType(c.Event) && IsOneOf(entry.SignedIn, {2, 7, 8})) {
          if (entry.AcceptType == 2 && QualifyingMethodABC(entry))
            OnCell(cell, Amber);
          if (IsOneOf(entry.AcceptType, {3, 4}))
            OnCell(cell, Red);
        }
        if (entry.AcceptType == 11)
          OnCell(cell, Red);
      }
      break;
    case 28:
      if (entry.AcceptMethod(1) == u"N/A")
        OnCell(cell, Amber);
      break;
    case 29:
      if (entry.AcceptType == 11)
        OnCell(cell, Amber);
      break;
    case 44:
      if (singles && IsOneOf(entry.SignedIn, {2, 7, 8}) && entry.AcceptMethod(2) == u"A" && entry.AcceptType == 2 &&
          entry.ProtectedRanking1)
        OnCell(cell, Blue);
      break;
    case 83: {
      const int32_t group = player.entryAgeGroup();
      const int32_t minAge = c.Event ? c.Event->MinAge : 0;
      if (IsOneOf(edition, {edRUREDI, edZIVOVA}) || c.Organization == 52)
        if (minAge > 0 && minAge < group)
          OnLine(cell, Amber);
      if (IsOneOf(edition, {edRUREDI, edZIVOVA}) && group < minAge)
        OnLine(cell, Red);
      break;
    }
    case 93:
      cell.Icon = 180 + entry.FlagStatusLTA();
      break;
    case 109:
      if (singles && IsOneOf(entry.SignedIn, {7, 8}) && entry.AcceptType == 2 && !entry.ProtectedRanking1 &&
          QualifyingMethodABC(entry))
        OnCell(cell, Blue);
      break;
    case 207:
      if (edition == edRERUD)
        MainDrawStatusMark(cell, entry, c);
      break;
    case 208:
      if (edition == edRERUD)
        QualifyingStatusMark(cell, entry, c);
      break;
    default:
      PlayerRule(cell, player, columnId, entry, c);
      break;
  }
}

void Player2Rule(TEntryCell& cell, const TPlayer& player, int32_t columnId, const TEntry& entry,
                 const TEntryCellContext& c) {
  if (EntryValueColumn(columnId)) {
    cell.Text.clear();
    return;
  }
  switch (columnId) {
    case 4:
      if (NameMarks(c, false) && !player.Validated)
        OnLine(cell, Amber);
      if (NameMarks(c, true) && player.FlagStatus(&entry) == 3)
        OnLine(cell, Red);
      break;
    case 14:
      DateOfBirthMark(cell, player, 2, entry, c);
      break;
    case 83:
      if (c.Edition == edRUREDI && c.Event && player.entryAgeGroup() != c.Event->MinAge)
        OnLine(cell, Amber);
      break;
    default:
      PlayerRule(cell, player, columnId, entry, c);
      break;
  }
}

}  // namespace

TEntryCell EntryCellContent(const TEntry& entry, int32_t columnId, int32_t playerNo, const TEntryCellContext& c) {
  TEntryCell cell;
  const TPlayer* player = playerNo == 2 ? entry.Player2() : entry.Player1();
  if (!player)
    return cell;
  cell.Text = entry.GetStringValue(columnId, player, c.Stage);
  if (playerNo == 2)
    Player2Rule(cell, *player, columnId, entry, c);
  else
    Player1Rule(cell, *player, columnId, entry, c);
  return cell;
}

QString PartnerLineText(const TEntry& entry) {
  QString text;
  if (entry.PartnerWanted)
    text = LoadStr(str::entry::PartnerWanted);
  TPlayer* player = entry.Player1();
  const TOnlineEntry* online = player ? player->OnlineEntries().FindEvent(entry.Event()) : nullptr;
  if (online && !online->Partner.isEmpty())
    text = QStringLiteral("(%1)").arg(online->Partner);
  else if (!entry.OnlinePartner.isEmpty())
    text = QStringLiteral("(%1)").arg(entry.OnlinePartner);
  return text;
}

QString EntryCellTip(const TEntry& entry, int32_t columnId, const TPlayer* player) {
  if (!player)
    return {};
  switch (columnId) {
    case 3:
      return player->Memo.trimmed();
    case 98:
      return player->OnlineEntryInfo.trimmed();
    case 57:
    case 93:
      return player->Flags(&entry).trimmed();
    case 70:
      return player->CodeViolationAsString().trimmed();
    default:
      return {};
  }
}

int32_t PlayerAtRowOffset(bool doubles, int32_t offsetFromTop) {
  return doubles && offsetFromTop > 16 ? 2 : 1;
}
