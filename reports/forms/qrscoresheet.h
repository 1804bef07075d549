#pragma once

#include "reports/engine/report.h"

class TMatch;
class TMatchList;
class TPlayer;
class TQRTelFormulier;
class TSubMatch;
class TSubMatchList;
class TTournament;

// The umpires' score sheets of a list of matches (two sheets a match in tennis) or of a list of
// rubbers: one sheet a page, drawn by the score-sheet control from the match's data. A null
// entry prints a blank sheet. Once a printer job of the sheets went out without error, every
// listed match or rubber not yet marked is marked as printed and saved.
class TqrScoreSheet : public TReport {
 public:
  explicit TqrScoreSheet(TTournament& tournament);

  TReportBand* DetailBand1 = nullptr;
  TQRTelFormulier* QRTelFormulier1 = nullptr;
  // The program's score-sheet shading (0..3), given to the sheets before each run.
  int32_t ScoreSheetShading = 2;
  // A printer job of these sheets went out; never cleared.
  bool IsPrinted = false;

  void SetMatchList(const TMatchList* matchList);
  void SetSubMatchList(const TSubMatchList* subMatchList);

  void PrintJobDone() override;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void TournamentFields();
  void FillPlayers();
  void Advance();
  void FillSide(TPlayer* first, TPlayer* second, QString& name1, QString& name2, QString& backNr1,
                QString& backNr2, QString& club1, QString& club2, const QString* sideText);

  TTournament& FTournament;
  const TMatchList* MatchList = nullptr;
  const TSubMatchList* SubMatchList = nullptr;
  int32_t index = 0;
  TMatch* Match = nullptr;
  TSubMatch* SubMatch = nullptr;
};
