#pragma once

#include "controls/drawdesigner.h"
#include "foundation/stringtable.h"
#include "reports/engine/reportprintable.h"

#include <cstdint>
#include <vector>

class IPrintDrawView;
class TDrawDesigner;
class TReportCanvas;

namespace str::drawsection {
inline constexpr TStringEntry RankingLegendDoubles{0, "Rankings: A=Pro+Pro, B=Pro+QOR, C=QOR+QOR"};
inline constexpr TStringEntry RankingLegendSingles{0, "* QOR Ranking"};
inline constexpr TStringEntry QORWebsite{0, "www.qor-tennis.org"};
inline constexpr TStringEntry MalvoriWebsite{0, "www.malvori-tennis.org"};
inline constexpr TStringEntry ProCircuitWebsite{0, "www.procircuit-tennis.org"};
}  // namespace str::drawsection

// One printed page of a draw view: layout columns X1..X2 (from 1) and part Q1 of the Q2
// equal vertical parts of every column's lines.
class TDrawSection {
 public:
  int32_t X1 = 0;
  int32_t X2 = 0;
  int32_t Q1 = 0;
  int32_t Q2 = 0;
  int32_t PlanningOffset = 0;
  bool WrapLastColumn = false;  // the last column prints in the slot of the one before
  TBracketType BracketType = btStandard;
  IPrintDrawView* KorvelDraw = nullptr;  // not owned
};

// The sections of one print in page order; the list does not own them.
class TDrawSectionList {
 public:
  int Count() const { return int(FItems.size()); }
  void Add(TDrawSection* section) { FItems.push_back(section); }
  void Delete(int index) { FItems.erase(FItems.begin() + index); }
  TDrawSection* GetDrawSection(int index) const { return FItems.at(size_t(index)); }
  void SetDrawSection(int index, TDrawSection* section) { FItems.at(size_t(index)) = section; }
  TDrawSection* DrawSections(int index) const { return GetDrawSection(index); }

 private:
  std::vector<TDrawSection*> FItems;
};

// The bracket size of a view's sub-type; the consolation editions size consolations themselves.
int32_t SubTypeBracketSize(TKorvelDrawSubType subType, int32_t drawSize, int32_t consolationSize);
// Main and compass views carry position numbers and entry columns in their first column.
bool IsEntrySubType(TKorvelDrawSubType subType);
// The lines (from 0) of a column of n lines that part q of Q2 shows: first and last.
std::pair<int32_t, int32_t> SectionLineRange(int32_t n, int32_t Q1, int32_t Q2);

// Draws one section of a draw view on the report page: the header row with the round
// titles, the bracket lines with names, scores, sources and officials, the first round's
// position numbers and entry columns, and the federation editions' corner. A round robin
// prints as an empty ruled grid to fill in by hand.
class TQRDrawSection : public TReportPrintable {
 public:
  TQRDrawSection();
  TDrawSection* DrawSection = nullptr;

  void Print(TReport& report, int ofsX, int ofsY) override;

 private:
  struct TFrame {
    int L = 0, T = 0, W = 0, K = 0, Y0 = 0, h = 0;
  };
  TFrame PrintFrame(TReportCanvas& c, int ofsX, int ofsY, bool bracket);
  void PrintBracket(TReportCanvas& c, int ofsX, int ofsY);
  void PrintRoundRobinGrid(TReportCanvas& c, int ofsX, int ofsY);
  void PrintDrawLine(TReportCanvas& c, int X, int Y, bool ShowSource, bool ShowScore, int32_t Planning,
                     int Width);
  void PrintCaption(TReportCanvas& c, int X, int Y, const QString& Text, int Width);
  void PrintEntryColumns(TReportCanvas& c, int X, int Y, bool IsDoubles, int32_t Planning);
  void PrintCorner(TReportCanvas& c, const TDrawDesigner& D, const TFrame& f, int E, int Z, int N);
};
