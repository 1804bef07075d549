#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "reports/engine/reportprintable.h"

#include <QColor>
#include <QImage>
#include <QString>

class TFormCanvas;

namespace str::telformulier {
inline constexpr TStringEntry CannotLoadPicture{0, "The picture \"%1\" cannot be read."};
}  // namespace str::telformulier

// Sport codes whose score sheet the control draws.
enum : int32_t {
  scoreSheetTennis = 0,
  scoreSheetSquash = 1,
  scoreSheetBadminton = 2,
  scoreSheetTableTennis = 3,
  scoreSheetVolleyball = 4,
};

// The umpire's score sheet of one match, drawn line by line on the page: one layout per sport
// (tennis, squash, badminton, table tennis, volleyball; any other sport prints nothing). The
// score-sheet report fills the fields before each sheet; a layout only reads them.
class TQRTelFormulier : public TReportPrintable {
 public:
  TQRTelFormulier();

  QImage Logo1, Logo2;  // read by the tennis cover only
  int32_t TennisPage = 0;
  QString Club1, Club2, Club3, Club4;
  QString T1P1, T1P2, T2P1, T2P2;
  QString BackNr1, BackNr2, BackNr3, BackNr4;
  QString EventName, DrawName, RoundName, CourtName, NoString;
  QString PlayTimeString, PlayDateString;
  QString SubMatchNrString;
  TDateTime PlayDate = 0;
  QString ReportAppTitle;
  QString StartTime, EndTime, Duration, Shuttles;  // never filled: hand-entry lines
  QString Official1, Official1Country, Official2, Official2Country;
  QString Referee;
  int32_t BestOfSets = 0;
  int32_t MatchNr = 0;
  QString TournamentName;
  QString Website;
  QString TournamentLogo;
  int32_t Shading = 2;
  int32_t Sport = 0;
  bool IsDoubles = false;
  int32_t ScoreSheetInfo = 0;
  // The header and footer pictures of the table-tennis sheet.
  QString HeaderLogo, FooterLogo;

  // The layout of Sport, from the band's offsets.
  void Print(TReport& report, int ofsX, int ofsY) override;

  void PrintTennis(TReport& report, int ofsX, int ofsY);
  void PrintSquash(TReport& report, int ofsX, int ofsY);
  void PrintBadminton(TReport& report, int ofsX, int ofsY);
  void PrintTableTennis(TReport& report, int ofsX, int ofsY);
  void PrintVolleyball(TReport& report, int ofsX, int ofsY);

  // The text with its top left at (x, y), then dots one "." wide after it while x < xEnd.
  static void DrawDottedLeader(TReportCanvas& canvas, const QString& text, int x, int xEnd, int y);
  // The fill of shaded areas: 0 white, 1 light grey (224), 2 silver (192), 3 grey (128).
  static QColor ShadingColor(int32_t shading);
  // A tennis pen of nominal width w: w/72 inch on every target, to the nearest 0.1 mm, so
  // preview, PDF and paper agree (a thick pen of 2 is 0.7 mm, a thin one 0.4 mm).
  static int ScalePenWidth(int width);

 private:
  // Draws the layout in the control's font with a clear brush, on the final pass when enabled.
  void Run(TReport& report, int ofsX, int ofsY, void (TQRTelFormulier::*layout)(TFormCanvas&));
  void DrawTennis(TFormCanvas& f);
  void DrawSquash(TFormCanvas& f);
  void DrawBadminton(TFormCanvas& f);
  void DrawTableTennis(TFormCanvas& f);
  void DrawVolleyball(TFormCanvas& f);
  void PrintTennisCover(TFormCanvas& f);
  void PrintTennisSet(TFormCanvas& f, int setNo);
  // The box of sides A and B (300, 250)-(1000, 440) with the names and the clubs at the right,
  // as squash and volleyball share it; volleyball frames side B once more.
  void DrawSides(TFormCanvas& f, const QString& nameA, const QString& nameB, bool frameSideB) const;
  // The rubber's match type in both halves of (1500, 250)-(1750, 440).
  void DrawRubberBox(TFormCanvas& f) const;
  // A side's names on one line, or two with the partner.
  static QString SideLines(const QString& first, const QString& second);
  // The tournament logo fitted into its corner; a missing or unreadable file is skipped.
  void DrawTournamentLogo(TFormCanvas& f, int left, int top, int right, int bottom) const;
  // The control's width and its top, for the layouts that use them.
  int FWidth = 0;
};

// A header or footer picture of a sheet: none when the file is not there; an unreadable
// existing file stops the print with a message naming it.
QImage LoadSheetPicture(const QString& fileName);
