#include "app/players/playerlistcolumns.h"

#include "foundation/checkdigits.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>
#include <unordered_map>

namespace {

TPlayerListColumn IconColumn(int32_t tag) {
  return {QString(), 20, tag, false, true};
}

// Colours of the cells, as the window's palette wrote them (blue-green-red order there).
const QColor UnvalidatedNameFill(0xFF, 0xE4, 0x80);
const QColor InvalidMemberIDFill(0xFF, 0x80, 0x80);

}  // namespace

TPlayerListSwitches TPlayerListSwitches::Of(const TTournament& tournament) {
  const TOrganizationProfile& profile = OrganizationProfile();
  TPlayerListSwitches switches;
  switches.UsePlayerValidation = profile.UsePlayerValidation;
  switches.UseCodeViolations = profile.UseCodeViolations;
  switches.UseLevels = profile.UseLevels;
  switches.UseClubs = profile.UseClubs;
  switches.UseBackNr = tournament.UseBackNr;
  switches.ShowForeignID = tournament.ShowForeignID;
  switches.UseDoublesLevel = tournament.UseDoublesLevel;
  switches.UseMixedLevel = tournament.UseMixedLevel;
  switches.Judo = tournament.Sport() == sportJudo;
  switches.MemberIDCaption = Program().MemberIDCaption;
  switches.LevelCaption = tournament.Organization() == 17 ? QStringLiteral("Rating") : Program().LevelTerm;
  return switches;
}

std::vector<TPlayerListColumn> InitPlayerColumns(int32_t edition, int32_t organization,
                                                 const TPlayerListSwitches& s) {
  const bool federation = edition == 1 || edition == 2 || (edition >= 5 && edition <= 8);
  const bool seniors = edition == 6;
  std::vector<TPlayerListColumn> columns{IconColumn(101)};
  if (federation) {
    columns.push_back(IconColumn(103));
    if (seniors)
      columns.push_back(IconColumn(26));
    columns.push_back(IconColumn(44));
  } else {
    if (s.UsePlayerValidation)
      columns.push_back(IconColumn(103));
    columns.push_back(IconColumn(42));
    columns.push_back(IconColumn(26));
    if (s.UseCodeViolations)
      columns.push_back(IconColumn(44));
  }
  columns.push_back({QStringLiteral("Name"), 132, 2});
  if (s.UseBackNr)
    columns.push_back({QStringLiteral("Back nr"), 40, 45, true});
  if (!federation)
    columns.push_back({QStringLiteral("Phone"), 90, 62});
  if (federation)
    columns.push_back({s.MemberIDCaption, 75, 34});
  else
    columns.push_back({s.MemberIDCaption, organization == 31 ? 75 : 68, 14});
  if (s.ShowForeignID)
    columns.push_back({QStringLiteral("Foreign ID"), 120, 53});
  columns.push_back({QStringLiteral("Date of Birth"), 77, 12});
  if (seniors)
    columns.push_back({QStringLiteral("Age Group"), 50, 46, true});
  columns.push_back({QStringLiteral("Country"), 55, 102});
  columns.push_back({QStringLiteral("Events"), 150, 99});
  if (federation)
    return columns;
  if (organization == 17)
    columns.push_back({QStringLiteral("County"), 35, 31});
  if (s.UseLevels) {
    const bool lta = organization == 17;
    const int32_t width = s.Judo ? 50 : (lta ? 30 : 22);
    columns.push_back(
        {s.Judo ? s.LevelCaption : (lta ? QStringLiteral("RS") : QStringLiteral("SL")), width, 17});
    if (s.UseDoublesLevel)
      columns.push_back({lta ? QStringLiteral("RD") : QStringLiteral("DL"), width, 18});
    if (s.UseMixedLevel)
      columns.push_back({QStringLiteral("ML"), width, 19});
  }
  if (organization == 31)
    columns.push_back({QStringLiteral("State"), 50, 6});
  if (!s.Judo) {
    columns.push_back({QStringLiteral("Fee"), 72, 28, true});
    columns.push_back({QStringLiteral("Due"), 72, 29, true});
    columns.push_back({QStringLiteral("Date"), 100, 30});
  }
  if (s.UseClubs)
    columns.push_back({QStringLiteral("Club"), 110, 15});
  return columns;
}

std::vector<TPlayerListColumn> InitPrizeMoneyColumns() {
  std::vector<TPlayerListColumn> columns{IconColumn(1), {QStringLiteral("Name"), 160, 2}};
  int32_t tag = 3;
  for (const char* caption : {"Singles", "Doubles", "Mixed", "Total", "Paid"})
    columns.push_back({QString::fromLatin1(caption), 60, tag++, true});
  return columns;
}

void SortPlayersByTag(TPlayerList& list, int32_t tag) {
  using TSort = void (TPlayerList::*)();
  static const std::unordered_map<int32_t, TSort> sorts{
      {6, &TPlayerList::SortState},     {12, &TPlayerList::SortDOB},       {14, &TPlayerList::SortMemberID},
      {34, &TPlayerList::SortMemberID}, {15, &TPlayerList::SortClub},      {17, &TPlayerList::SortLevel1},
      {18, &TPlayerList::SortLevel2},   {19, &TPlayerList::SortLevel3},    {20, &TPlayerList::SortRating1},
      {21, &TPlayerList::SortRating2},  {22, &TPlayerList::SortRating3},   {26, &TPlayerList::SortMemo},
      {28, &TPlayerList::SortTotalFee}, {29, &TPlayerList::SortAmountDue}, {30, &TPlayerList::SortEntryDate},
      {31, &TPlayerList::SortCounty},   {45, &TPlayerList::SortBackNr},    {99, &TPlayerList::SortEvents},
      {102, &TPlayerList::SortCountry},
  };
  const auto it = sorts.find(tag);
  (list.*(it == sorts.end() ? &TPlayerList::SortName : it->second))();
}

TPlayerCell PlayerCell(const TPlayer& player, int32_t tag, bool usePlayerValidation) {
  TPlayerCell cell;
  switch (tag) {
    case 101:
      cell.Image = player.Gender == 2 ? 173 : 172;
      break;
    case 103:
      cell.Image = 180 + player.FlagStatus(nullptr);
      break;
    case 42:
      if (!player.OnlineEntryInfo.trimmed().isEmpty())
        cell.Image = 206;
      break;
    case 26:
      if (!player.Memo.trimmed().isEmpty())
        cell.Image = 104;
      break;
    case 44:
      if (!player.CodeViolations().IsEmpty()) {
        cell.Image = 67;
        for (const TCodeViolation* violation : player.CodeViolations())
          if (violation->FollowUp)
            cell.Image = 66;
      }
      break;
    case 2:
      cell.Text = player.LFName();
      if (usePlayerValidation && !player.Validated) {
        cell.Fill = UnvalidatedNameFill;
        cell.BlackText = true;
      }
      break;
    case 102:
      cell.Text = player.GetStringValue(102);
      if (player.Country && player.Country->ImageIndex >= 0) {
        cell.Image = player.Country->ImageIndex;
        cell.FlagImage = true;
      }
      break;
    case 6:
    case 10:
    case 12:
    case 14:
    case 15:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 28:
    case 29:
    case 30:
    case 31:
    case 34:
    case 45:
    case 46:
    case 53:
    case 62:
    case 99:
      cell.Text = player.GetStringValue(tag);
      if (tag == 14 && !player.MemberID.isEmpty() && !IsValidMemberID(player.MemberID))
        cell.Fill = InvalidMemberIDFill;
      break;
    default:
      break;
  }
  return cell;
}

std::optional<QString> PlayerTip(const TPlayer& player, int32_t tag) {
  switch (tag) {
    case 26:
      return player.Memo.trimmed();
    case 42:
      return player.OnlineEntryInfo.trimmed();
    case 103:
      return player.Flags(nullptr).trimmed();
    default:
      return std::nullopt;
  }
}

QString PlayerSearchKey(const QString& text) {
  if (text.trimmed().isEmpty())
    return QString();
  return RemoveDiacritics(text).toUpper();
}

int32_t FindPlayerRow(const TPlayerList& list, const QString& text) {
  const QString key = PlayerSearchKey(text);
  if (key.isEmpty())
    return -1;
  for (int32_t i = 0; i < list.Count(); ++i) {
    const QString& name = list[i]->LastName;
    // Most names are plain ASCII: compared as they stand, the accents step is skipped.
    const bool plain = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (plain ? name.startsWith(key, Qt::CaseInsensitive) : RemoveDiacritics(name).toUpper().startsWith(key))
      return i;
  }
  return -1;
}

int32_t FindPrizeMoneyRow(const std::vector<const TPlayer*>& rows, const QString& text) {
  const QString key = PlayerSearchKey(text);
  if (key.isEmpty())
    return -1;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i] && RemoveDiacritics(rows[i]->LFName()).toUpper().startsWith(key))
      return int32_t(i);
  return -1;
}
