#include "app/session/mainview.h"

QString ViewRefreshName(TViewRefresh refresh) {
  switch (refresh) {
    case TViewRefresh::BuildOverviewPage:
      return QStringLiteral("BuildOverviewPage");
    case TViewRefresh::OverviewSubPage:
      return QStringLiteral("OverviewSubPage");
    case TViewRefresh::LoadPlayers:
      return QStringLiteral("LoadPlayers");
    case TViewRefresh::ShowEvents:
      return QStringLiteral("ShowEvents");
    case TViewRefresh::ShowCourts:
      return QStringLiteral("ShowCourts");
    case TViewRefresh::LoadNotes:
      return QStringLiteral("LoadNotes");
    case TViewRefresh::ShowOrdersOfPlay:
      return QStringLiteral("ShowOrdersOfPlay");
    case TViewRefresh::FillLocationFilters:
      return QStringLiteral("FillLocationFilters");
    case TViewRefresh::FillOOPDrawFilter:
      return QStringLiteral("FillOOPDrawFilter");
    case TViewRefresh::ShowRoster:
      return QStringLiteral("ShowRoster");
    case TViewRefresh::ShowEntries:
      return QStringLiteral("ShowEntries");
    case TViewRefresh::ShowDraws:
      return QStringLiteral("ShowDraws");
    case TViewRefresh::RepaintDraws:
      return QStringLiteral("RepaintDraws");
    case TViewRefresh::RepaintMatchLists:
      return QStringLiteral("RepaintMatchLists");
    case TViewRefresh::RepaintFirstMatchList:
      return QStringLiteral("RepaintFirstMatchList");
    case TViewRefresh::ShowMessages:
      return QStringLiteral("ShowMessages");
    case TViewRefresh::ShowPrizeMoney:
      return QStringLiteral("ShowPrizeMoney");
    case TViewRefresh::ClearPlayerSearch:
      return QStringLiteral("ClearPlayerSearch");
    case TViewRefresh::UpdateStatusCount:
      return QStringLiteral("UpdateStatusCount");
    case TViewRefresh::JudoEvents:
      return QStringLiteral("JudoEvents");
  }
  return QString();
}
