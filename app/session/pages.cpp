#include "app/session/pages.h"

#include "foundation/programcontext.h"

#include <QRegularExpression>
#include <algorithm>

TPageInfo PageInfo(int32_t page, const QString& matchesTab, int32_t matchImage) {
  switch (page) {
    case pgPlayers:
      return {pgPlayers, 1, LoadStr(str::pages::Players), 2000, 172, tbNone};
    case pgRoster:
      return {pgRoster, 2, LoadStr(str::pages::Roster), 3000, 61, tbRoster};
    case pgDraws:
      return {pgDraws, 3, LoadStr(str::pages::Draws), 4000, 57, tbDraw};
    case pgMatches:
      return {pgMatches, 4,          LoadStr(str::pages::Matches) + QStringLiteral(" - ") + matchesTab,
              5000,      matchImage, tbMatch};
    case pgNotes:
      return {pgNotes, 5, LoadStr(str::pages::Notes), 6000, 104, tbNotes};
    case pgMessages:
      return {pgMessages, 6, LoadStr(str::pages::Messages), 7000, 55, tbNone};
    case pgOrderOfPlay:
      return {pgOrderOfPlay, 8, LoadStr(str::pages::OrderOfPlay), 8000, 77, tbNone};
    case pgPrizeMoney:
      return {pgPrizeMoney, 9, LoadStr(str::pages::PrizeMoney), 8500, 54, tbNone};
    case pgMatSchedule:
      return {pgMatSchedule, 10, LoadStr(str::pages::MatSchedule), 8500, 272, tbJudo};
    case pgWeighIn:
      return {pgWeighIn, 11, LoadStr(str::pages::WeighIn), 8500, 277, tbNone};
    default:
      return {pgOverview, 0, LoadStr(str::pages::Overview), 1000, 48, tbNone};
  }
}

QStringList MatchTabCaptions() {
  return {LoadStr(str::pages::Scheduled) + u' ', LoadStr(str::pages::NotScheduled) + u' ',
          LoadStr(str::pages::Finished) + u' '};
}

std::vector<TNavigationItem> NavigationItems(int32_t sport, bool useOrderOfPlay, int32_t organization,
                                             int32_t edition, int32_t matchImage) {
  const bool judo = sport == 13;
  std::vector<TNavigationItem> items;
  items.push_back({LoadStr(str::pages::Overview), 48, pgOverview});
  items.push_back({LoadStr(str::pages::Players), 65, pgPlayers});
  items.push_back({LoadStr(str::pages::Roster), 61, pgRoster});
  if (judo) {
    items.push_back({LoadStr(str::pages::WeighIn), 89, pgWeighIn});
    items.push_back({LoadStr(str::pages::MatSchedule), 88, pgMatSchedule});
  }
  items.push_back({LoadStr(str::pages::Draws), 57, pgDraws});
  if (useOrderOfPlay)
    items.push_back({LoadStr(str::pages::OrderOfPlay), 104, pgOrderOfPlay});
  items.push_back({LoadStr(str::pages::Matches), matchImage, pgMatches});
  if (organization == 28 || organization == 31)
    items.push_back({LoadStr(str::pages::PrizeMoney), 54, pgPrizeMoney});
  items.push_back({LoadStr(str::pages::Notes), 59, pgNotes});
  if (edition == edJX || edition == edRUREDI)
    items.push_back({LoadStr(str::pages::Messages), 55, pgMessages});
  return items;
}

int32_t ClampEventTreeWidth(int32_t width) {
  return std::clamp(width, 100, 300);
}

std::vector<int32_t> StoredColumnWidths(const QString& text, const std::vector<int32_t>& current) {
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  std::vector<int32_t> widths = current;
  // A text with a final line break has one empty line more than it has widths.
  QStringList values = lines;
  if (!values.isEmpty() && values.constLast().isEmpty())
    values.removeLast();
  if (values.size() != qsizetype(current.size()))
    return widths;
  for (size_t i = 0; i < widths.size(); ++i) {
    bool ok = false;
    const int32_t width = values[qsizetype(i)].trimmed().toInt(&ok);
    if (ok && width >= -2)
      widths[i] = width;
  }
  return widths;
}

QString ColumnWidthsText(const std::vector<int32_t>& widths) {
  QStringList lines;
  for (int32_t width : widths)
    lines << QString::number(width);
  return lines.join(QStringLiteral("\r\n"));
}

TCourtTermCaptions CourtTermCaptions(const QString& courtTerm, const QString& courtsTermLower) {
  return {LoadStr(str::pages::CourtUsage).arg(courtTerm),
          LoadStr(str::pages::NoCourts).arg(courtsTermLower),
          LoadStr(str::pages::AllCourtsUsed).arg(courtsTermLower),
          LoadStr(str::pages::CourtSchedule).arg(courtTerm),
          LoadStr(str::pages::MatchToCourt).arg(courtTerm),
          LoadStr(str::pages::FreeCourt).arg(courtTerm)};
}

QStringList StatisticsColumnCaptions(int32_t sport) {
  switch (sport) {
    case 1:
    case 2:
    case 10:
    case 16:
      return {LoadStr(str::pages::Games), LoadStr(str::pages::Points)};
    default:
      return {LoadStr(str::pages::Sets), LoadStr(str::pages::Games)};
  }
}

TKeyCommand MainKeyCommand(int key, Qt::KeyboardModifiers modifiers, int32_t page, bool allowCourtPlan,
                           int32_t organization) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const bool all = ctrl && modifiers.testFlag(Qt::AltModifier) && modifiers.testFlag(Qt::ShiftModifier);
  if (all) {
    switch (key) {
      case Qt::Key_X:
        return TKeyCommand::ClearAllCourts;
      case Qt::Key_O:
        return TKeyCommand::OpenWithStructureUpdate;
      case Qt::Key_P:
        return allowCourtPlan ? TKeyCommand::CourtPlanning : TKeyCommand::None;
      case Qt::Key_C:
        return TKeyCommand::ConvertOrderOfPlay;
      case Qt::Key_L:
        return TKeyCommand::ShowLog;
      case Qt::Key_T:
        return TKeyCommand::TVInterface;
      case Qt::Key_F:
        return TKeyCommand::WriteFinishedMatches;
      case Qt::Key_M:
        return TKeyCommand::ShowPlayersEmailDB;
      case Qt::Key_I:
        return TKeyCommand::DownloadQORUpdates;
      case Qt::Key_8:
      case Qt::Key_Asterisk:  // Shift+8 on keyboards that report the shifted character
        return TKeyCommand::WindowSize800;
      case Qt::Key_1:
      case Qt::Key_Exclam:
        return TKeyCommand::WindowSize1024;
      case Qt::Key_R:
        return organization == 17 ? TKeyCommand::ShowLTAResults : TKeyCommand::None;
      default:
        break;
    }
  }
  if (!ctrl)
    return TKeyCommand::None;
  const bool up = key == Qt::Key_PageUp;
  const bool down = key == Qt::Key_PageDown;
  if ((up || down) && page == pgDraws)
    return up ? TKeyCommand::PreviousDrawSheet : TKeyCommand::NextDrawSheet;
  if ((up || down) && page == pgOrderOfPlay)
    return up ? TKeyCommand::PreviousOrderOfPlaySheet : TKeyCommand::NextOrderOfPlaySheet;
  if (key == Qt::Key_I && page == pgRoster)
    return TKeyCommand::InsertEntry;
  if (key == Qt::Key_F && page == pgMatches)
    return TKeyCommand::FindMatch;
  return TKeyCommand::None;
}
