#include "storage/drawviews.h"

#include "model/events/draw.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/recordwriter.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Statement.h>

namespace {
enum : int32_t {
  dtElimination = 1,
  dtMonrad = 3,
  dtCompass = 5,
  dtQualifying = 6,
  dtMatchplay = 7,
  dtContinuous = 10,
  dtRankingSystem = 14,
  dtSwissLadder = 17,
  dtDoubleElimination = 18
};

// Appends views to a draw's list, numbering each from its place.
class TViewList {
 public:
  explicit TViewList(const TDraw& draw) : FDraw(draw) {}
  TDrawView& Add(TKorvelDrawSubType subType, TDrawLayout layout, int32_t size, int32_t part = 0,
                 int32_t sheet = 1) {
    TDrawView& view = FViews.emplace_back();
    view.DrawID = FDraw.ID();
    view.ID = int64_t(FDraw.ID()) * 10000 + int64_t(FViews.size());
    view.DrawSubType = subType;
    view.SheetID = sheet;
    view.Layout = layout;
    view.Size = size;
    view.Part = part;
    return view;
  }
  std::vector<TDrawView>& Views() { return FViews; }

 private:
  const TDraw& FDraw;
  std::vector<TDrawView> FViews;
};

void AddMainView(const TDraw& d, TViewList& list) {
  const int32_t size = d.DrawSize;
  TDrawView* main = nullptr;
  switch (d.DrawType) {
    case dtElimination:
    case dtMonrad:
    case dtRankingSystem:
    case dtDoubleElimination:
      main = &list.Add(vdMain, TDrawLayout::Generic, size, 1);
      break;
    case dtQualifying:
      main = &list.Add(vdMain, TDrawLayout::Generic, size, d.DrawEndSize);
      break;
    case 2:
    case 4:
      main = &list.Add(vdMain, TDrawLayout::RoundRobin, size, 1);
      break;
    case 8:
    case 9:
      main = &list.Add(vdMain, TDrawLayout::RoundRobin, size, 2);
      break;
    case dtCompass:
      main = &list.Add(vdMain, TDrawLayout::Compass, size, 1);
      break;
    case dtMatchplay:
      main = &list.Add(vdMain, TDrawLayout::Matchplay, size);
      break;
    case dtContinuous:
      main = &list.Add(vdMain, TDrawLayout::Continuous, size, 1);
      break;
    case 11:
      main = &list.Add(vdMain, TDrawLayout::Elimination, size);
      break;
    case 15:
      main = &list.Add(vdMain, TDrawLayout::Template, size);
      if (size == 8 || size == 16 || size == 32)
        main->TemplateMember = QStringLiteral("drawtemplates\\ProgressiveKnockout%1.csv").arg(size);
      break;
    case dtSwissLadder:
      main = &list.Add(vdMain, TDrawLayout::SwissLadder, size, d.DrawRounds);
      break;
    default:
      main = &list.Add(vdMain, TDrawLayout::None, size);
      break;
  }
  main->FontName = QStringLiteral("Tahoma");
}

// The plates of a knock-out or a qualifying draw, by its play-off size and end size.
void AddPlates(const TDraw& d, TViewList& list, std::initializer_list<TKorvelDrawSubType> plates) {
  for (TKorvelDrawSubType plate : plates)
    list.Add(plate, TDrawLayout::Generic, d.DrawSize, d.DrawEndSize);
}

// Numbered plates of a Monrad draw: sub-type and part.
void AddMonradPlates(const TDraw& d, TViewList& list,
                     std::initializer_list<std::pair<TKorvelDrawSubType, int32_t>> plates) {
  for (const auto& [plate, part] : plates)
    list.Add(plate, TDrawLayout::Generic, d.DrawSize, part);
}

void AddExtraViews(const TDraw& d, TViewList& list) {
  const int32_t size = d.DrawSize, playOff = d.PlayOffSize, endSize = d.DrawEndSize;
  switch (d.DrawType) {
    case dtRankingSystem:
      list.Add(vdPlate, TDrawLayout::Generic, size, 2);
      break;
    case dtCompass:
      if (size == 32)
        for (auto [subType, part] : {std::pair{vdCompassW, 2}, {vdCompassN, 3}, {vdCompassS, 6}})
          list.Add(subType, TDrawLayout::Compass, size, part);
      if (size == 64)
        for (auto [subType, part] : {std::pair{vdCompassW, 2},
                                     {vdCompassN, 3},
                                     {vdCompassNE, 4},
                                     {vdCompassNW, 5},
                                     {vdCompassS, 6},
                                     {vdCompassSW, 7},
                                     {vdCompassSE, 8}})
          list.Add(subType, TDrawLayout::Compass, size, part);
      break;
    case dtDoubleElimination:
      if (size >= 32)
        list.Add(vdConsolation, TDrawLayout::Generic, size, 2, 3).IsConsolation = true;
      break;
    case dtContinuous:
      if (size >= 16)
        list.Add(vdConsolation, TDrawLayout::Continuous, size, 2);
      if (size >= 32)
        list.Add(vdPlayOff, TDrawLayout::Continuous, size, 3);
      break;
    case dtElimination:
      if (playOff >= 16 || (size > 16 && playOff >= 8))
        AddPlates(d, list, {vdPlate5_8});
      if (playOff >= 32)
        AddPlates(d, list, {vdPlate17_32});
      if (playOff >= 64)
        AddPlates(d, list, {vdPlate33_36, vdPlate37_48, vdPlate49_64});
      break;
    case dtQualifying:
      if ((playOff >= 8 && endSize < 8) || (playOff >= 16 && endSize < 16))
        AddPlates(d, list, {vdPlate5_8});
      if (playOff >= 32 && endSize < 32)
        AddPlates(d, list, {vdPlate17_32});
      break;
    case dtMonrad:
      if (size >= 16)
        AddMonradPlates(d, list, {{vdPlate5_8, 2}});
      if (size >= 32)
        AddMonradPlates(d, list, {{vdPlate17_32, 3}});
      if (size >= 64)
        AddMonradPlates(d, list, {{vdPlate33_36, 5}, {vdPlate37_48, 6}, {vdPlate49_64, 7}});
      if (size >= 128)
        AddMonradPlates(d, list,
                        {{vdPlate65_128, 9},
                         {vdPlate69_80, 10},
                         {vdPlate81_96, 11},
                         {vdPlate97_100, 12},
                         {vdPlate101_112, 13},
                         {vdPlate113_128, 14}});
      break;
    default:
      break;
  }
}

// A consolation view for every draw with a consolation; laid out only in knock-out and
// qualifying draws.
void AddConsolationViews(const TDraw& d, TViewList& list) {
  if (d.Consolation <= 0)
    return;
  const int32_t size = d.DrawSize;
  TDrawView& view = list.Add(d.Consolation == 5 ? vdPlate : vdConsolation, TDrawLayout::None, size, 0, 3);
  view.IsConsolation = true;
  if (d.DrawType == dtElimination || d.DrawType == dtQualifying) {
    switch (d.Consolation) {
      case 1:
      case 2:
      case 3:
      case 6:
      case 7:
        view.Layout = TDrawLayout::Generic;
        view.Part = 2;
        break;
      case 5:
        view.Layout = TDrawLayout::Elimination;
        view.Size = size / 2;
        break;
      case 4:
        view.Layout = TDrawLayout::Elimination;
        view.Size = d.ConsolationSize != 0 ? d.ConsolationSize : size / 2;
        break;
      default:
        break;
    }
  }
  if (d.Consolation == 5) {
    list.Add(vdSpecialPlate, TDrawLayout::EliminationConsolation, size / 2, 0, 3);
    list.Add(vdConsolationPlate, TDrawLayout::EliminationConsolation, size / 4, 0, 3);
  }
}

// The print settings of a view without a stored row.
void SetDefaultSettings(const TDraw& d, TDrawView& view) {
  if (d.DrawType == dtElimination && view.SheetID == 1) {
    if (d.DrawSize == 16) {
      view.PaperOrientation = 1;
      view.FitToPage = true;
    } else if (d.DrawSize == 32) {
      view.PaperOrientation = 1;
      view.PrintZoom = 90;
    } else if (d.DrawSize == 64) {
      view.PaperOrientation = 1;
      view.PrintZoom = 75;
    }
    return;
  }
  switch (d.DrawType) {
    case dtCompass:
    case dtMonrad:
    case dtMatchplay:
    case dtContinuous:
    case dtSwissLadder:
      view.FitToPage = true;
      break;
    default:
      break;
  }
}

const QString ViewCondition = QStringLiteral("[drawid] = @drawid AND [sheet] = @sheet");

TRecordWriter::TParams ViewParams(const TDrawView& view) {
  return {{"@drawid", QVariant(qint64(view.ID))}, {"@sheet", QVariant(qint64(view.SheetID))}};
}
}  // namespace

std::vector<TDrawView> MakeDrawViews(const TDraw& draw) {
  TViewList list(draw);
  AddMainView(draw, list);
  AddExtraViews(draw, list);
  AddConsolationViews(draw, list);
  for (TDrawView& view : list.Views()) {
    view.VisibleColumns = draw.Columns;
    view.HeaderType = draw.Header;
  }
  return std::move(list.Views());
}

void LoadKorvelDrawSettings(TDM& dm, TDrawView& view, const TDraw& draw) {
  // Prepared once per connection: the opening asks this of every view of every draw.
  SQLite::Statement& query =
      dm.BulkCommit().Prepared(QStringLiteral("select * from printsettings where drawid= @drawid and sheet= @sheet"));
  query.bind("@drawid", int64_t(view.ID));
  query.bind("@sheet", int64_t(view.SheetID));
  TSectionRows rows(dm, query, false);
  query.reset();
  if (!rows.Next()) {
    SetDefaultSettings(draw, view);
    return;
  }
  view.PrintZoom = rows.Integer("zoom");
  view.FitToPage = rows.Boolean("fittopage");
  view.Center = rows.Boolean("center");
  view.PaperOrientation = rows.Integer("orientation");
}

void SaveKorvelDrawSettings(TDM& dm, const TDrawView& view) {
  static const std::vector<const char*> columns = {"drawid",      "sheet",     "zoom",
                                                   "orientation", "fittopage", "center"};
  TRecordWriter writer(dm, Table("printsettings"), ViewCondition, ViewParams(view), columns);
  writer.SetFieldLargeInteger("drawid", view.ID);
  writer.SetFieldInteger("sheet", view.SheetID);
  writer.SetFieldInteger("zoom", view.PrintZoom);
  writer.SetFieldInteger("orientation", view.PaperOrientation);
  writer.SetFieldBoolean("fittopage", view.FitToPage);
  writer.SetFieldBoolean("center", view.Center);
  writer.Post();
}

// ---- the data module's views -------------------------------------------------------------------

void TDM::LoadKorvelDraw(TDraw* draw) {
  if (!draw)
    return;
  std::vector<TDrawView> views = MakeDrawViews(*draw);
  for (TDrawView& view : views)
    LoadKorvelDrawSettings(*this, view, *draw);
  FKorvelDraws[draw->ID()] = std::move(views);
}

const std::vector<TDrawView>& TDM::KorvelDraws(const TDraw* draw) const {
  static const std::vector<TDrawView> none;
  const auto it = draw ? FKorvelDraws.find(draw->ID()) : FKorvelDraws.end();
  return it == FKorvelDraws.end() ? none : it->second;
}

void TDM::LoadOrderOfPlay(TOrderOfPlay* orderOfPlay) {
  if (orderOfPlay && OnOrderOfPlayLoaded)
    OnOrderOfPlayLoaded(orderOfPlay);
}
