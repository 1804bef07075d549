#include "app/matchlists/matchlistmodel.h"

#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/official.h"
#include "model/people/country.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/vocabulary/vocabulary.h"

std::vector<TMatchColumn> MatchColumns(int32_t sport, TMatchListKind kind) {
  const bool judo = sport == sportJudo;
  std::vector<TMatchColumn> columns = {
      {QString(), 20, 101, true},
      {QString(), 20, 102, true},
  };
  if (!judo)
    columns.push_back({QString(), 20, 103, true});
  columns.push_back({QStringLiteral("Time"), 130, 6});
  columns.push_back({QStringLiteral("Draw"), 100, 2});
  columns.push_back({QStringLiteral("Round"), 50, 9});
  columns.push_back({QStringLiteral("Nr"), 30, 3});
  columns.push_back({judo ? QStringLiteral("Player 1") : QStringLiteral("Team 1"), 200, 4, false, true});
  columns.push_back({judo ? QStringLiteral("Player 2") : QStringLiteral("Team 2"), 200, 5});
  columns.push_back({Program().CourtTerm, 60, 7});
  columns.push_back({QStringLiteral("Location"), 100, 8});
  switch (sport) {
    case sportTennis:
    case sportPadel:
    case sportBadminton:
    case sportTableTennis:
      columns.push_back({QStringLiteral("Umpire"), 120, 13});
      break;
    case sportSquash:
      columns.push_back({QStringLiteral("Referee"), 120, 13});
      break;
    default:
      break;
  }
  if (sport == sportBadminton)
    columns.push_back({QStringLiteral("S. Judge"), 120, 14});
  else if (sport == sportSquash)
    columns.push_back({QStringLiteral("Marker"), 120, 14});
  else if (sport == sportTableTennis)
    columns.push_back({QStringLiteral("Assistant-Umpire"), 120, 14});
  if (kind == mlFinished) {
    columns.push_back({QStringLiteral("Score"), 100, 10});
    columns.push_back({QStringLiteral("Duration"), 50, 11});
    if (sport == sportBadminton)
      columns.push_back({QStringLiteral("Shuttles"), 50, 22});
  }
  return columns;
}

namespace {
QString OfficialText(const TOfficial* official) {
  if (!official)
    return {};
  QString text = official->FLName();
  if (official->Country)
    text += QStringLiteral(" (%1)").arg(official->Country->Code);
  return text;
}
}  // namespace

QString MatchCellText(const TMatch& match, int32_t tag, bool showMatchID) {
  switch (tag) {
    case 6:
      return match.PlayTimeAsString();
    case 2:
      return match.DrawName();
    case 9:
      return match.RoundName;
    case 3:
      return match.MatchNrStr();
    case 4:
      return match.Team1(false, false, true);
    case 5:
      return match.Team2(false, false, true);
    case 7: {
      const QString court = match.Court() ? match.Court()->Name : QString();
      return match.ReadyToPlay() ? QStringLiteral(".") + court : court;
    }
    case 8:
      if (showMatchID)
        return match.QORMatchID();
      return match.CalcLocation() ? match.CalcLocation()->Name : QString();
    case 13:
      return OfficialText(match.Official1());
    case 14:
      return OfficialText(match.Official2());
    case 10:
      return match.ReverseHomeAway ? match.ReverseScore() : match.Score();
    case 11:
      return match.Duration() >= 1 ? QString::number(match.Duration()) : QString();
    case 22:
      return match.Shuttles >= 1 ? QString::number(match.Shuttles) : QString();
    default:
      return {};
  }
}

TMatchListModel::TMatchListModel(TTournament& tournament, TMatchListKind kind, QObject* parent)
    : QAbstractTableModel(parent), FTournament(tournament), FKind(kind) {}

void TMatchListModel::SetColumns(std::vector<TMatchColumn> columns) {
  beginResetModel();
  FColumns = std::move(columns);
  endResetModel();
}

void TMatchListModel::Refresh() {
  const int count = FilteredMatchList(FTournament, FKind).Count();
  if (count != FRowCount) {
    beginResetModel();
    FRowCount = count;
    endResetModel();
  } else if (FRowCount > 0) {
    emit dataChanged(index(0, 0), index(FRowCount - 1, columnCount() - 1));
  }
}

TMatch* TMatchListModel::MatchAt(int row) const {
  const TMatchList& list = FilteredMatchList(FTournament, FKind);
  return row >= 0 && row < FRowCount && row < list.Count() ? list[row] : nullptr;
}

int TMatchListModel::RowOf(const TMatch* match) const {
  const TMatchList& list = FilteredMatchList(FTournament, FKind);
  for (int row = 0; row < FRowCount && row < list.Count(); ++row)
    if (list[row] == match)
      return row;
  return -1;
}

int TMatchListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FRowCount;
}

int TMatchListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(FColumns.size());
}

QVariant TMatchListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() >= int(FColumns.size()))
    return {};
  const TMatchColumn& column = FColumns[size_t(index.column())];
  if (role == TagRole)
    return column.Tag;
  TMatch* match = MatchAt(index.row());
  if (!match)
    return {};
  if (role == MatchRole)
    return QVariant::fromValue(static_cast<void*>(match));
  if (role == Qt::DisplayRole)
    return MatchCellText(*match, column.Tag, ShowMatchID);
  if (role == Qt::ToolTipRole && column.Tag == 102)
    return MatchNoteTip(*match);
  return {};
}

QVariant TMatchListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(FColumns.size()))
    return {};
  if (role == Qt::DisplayRole)
    return FColumns[size_t(section)].Caption;
  if (role == Qt::TextAlignmentRole && FColumns[size_t(section)].RightAligned)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags TMatchListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && FKind == mlScheduled)
    flags |= Qt::ItemIsDragEnabled;
  return flags;
}
