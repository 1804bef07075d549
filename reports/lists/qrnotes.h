#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TMatch;
class TNote;
class TQRKorvelLabel;
class TQRKorvelMemo;

namespace str::qrnotes {
inline constexpr TStringEntry Title{0, "Notes"};
inline constexpr TStringEntry MatchNotesTitle{0, "Match Notes"};
inline constexpr TStringEntry Modified{0, "Modified:"};
}  // namespace str::qrnotes

// "Notes": per note the player with the phone numbers, the time stamp (struck through once
// the note is done) and the note's text, the band growing with it.
class TqrNotes : public TReportUnit {
 public:
  TqrNotes();

  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblPlayer = nullptr, *lblPhonehome = nullptr, *lblPhoneOffice = nullptr,
                 *lblMobile = nullptr, *lblTimeStamp = nullptr;
  TQRKorvelMemo* QRMemo1 = nullptr;

  void Init(const std::vector<TNote*>* noteList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TNote*>* NoteList = nullptr;
  int32_t index = 0;
};

// "Match Notes": per match its draw, number, round and time, the two sides, when the note
// was changed and the note's text.
class TqrMatchNotes : public TReportUnit {
 public:
  TqrMatchNotes();

  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblDraw = nullptr, *lblMatchNr = nullptr, *lblRound = nullptr, *lblTime = nullptr,
                 *lblTeam1 = nullptr, *lblTeam2 = nullptr, *lblTimeStamp = nullptr;
  TQRKorvelMemo* QRMemo1 = nullptr;

  void Init(const std::vector<TMatch*>* matchList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TMatch*>* MatchList = nullptr;
  int32_t index = 0;
};
