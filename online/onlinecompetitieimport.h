#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IUserInterface;
class TDraw;
class TEntry;
class TEvent;
class TExcelImport;
class TMatch;
class TPlayer;
class TTournament;

// "Import Online Competitie" without widgets: an online league's match export, one played match
// a row, made into players, entries, one list draw per event and finished matches. A
// maintenance tool behind the diagnostic switch.
class TImportOnlineCompetitieForm {
 public:
  struct TServices {
    TTournament* Tournament = nullptr;
    IUserInterface* UI = nullptr;
    std::function<TDateTime()> Now;  // empty: the clock
  };
  // The event grid: rows "2" to "20", columns "HE", "DE", "HD", "DD", "GD" and "Alle". The
  // import does not read it.
  static constexpr int32_t GridRows = 19;
  static constexpr int32_t GridColumns = 6;
  static constexpr int32_t AllColumn = GridColumns - 1;

  explicit TImportOnlineCompetitieForm(TServices services);
  ~TImportOnlineCompetitieForm();

  QStringList Log;
  std::vector<TMatch*> MatchList;
  int32_t ProgressMax = 100;
  int32_t ProgressPosition = 0;
  std::array<std::array<bool, GridColumns>, GridRows> Marks{};

  static QString FileFilter();
  // "Excel": reads the chosen workbook; false when it could not be read.
  bool ReadWorkbook(const QString& fileName);
  bool HasWorkbook() const;
  // "Import".
  void ImportMatches();
  // A mark set or cleared in the grid; "Alle" sets the row's five, and follows them.
  void SetMark(int32_t row, int32_t column, bool value);

 private:
  struct TTarget {
    TEvent* Event = nullptr;
    TDraw* Draw = nullptr;
  };
  TTarget Target(int32_t eventType);
  TPlayer* PlayerOf(const QString& memberId);
  TEntry* EntryOf(TEvent* event, TPlayer* player1, TPlayer* player2);
  TMatch* PositionOf(TDraw* draw, TEntry* entry);
  TMatch* NewMatch(TDraw* draw);
  void ImportRow(int32_t row, const TTarget& singles, const TTarget& doubles, TDateTime now);

  TServices F;
  std::unique_ptr<TExcelImport> FExcel;
};
