#include "reports/lists/qrnotes.h"

#include "foundation/displayformat.h"
#include "model/events/draw.h"
#include "model/matches/match.h"
#include "model/messages/note.h"
#include "model/people/player.h"
#include "reports/engine/bandlabels.h"
#include "reports/engine/korvelmemo.h"

namespace {
TQRKorvelMemo* AddNoteMemo(TReportBand* band, int top) {
  auto* memo = band->Add<TQRKorvelMemo>();
  memo->Name = QStringLiteral("QRMemo1");
  memo->Top = top;
  memo->Height = 42;
  memo->Font.Size = 8;
  return memo;
}
}  // namespace

TqrNotes::TqrNotes() : TReportUnit(false) {
  DetailBand1 = AddBand(TBandKind::Detail, 132);
  DetailBand1->FrameTop = true;
  lblPlayer = AddBandLabel(DetailBand1, "lblPlayer", {0, 0, 715, TTextAlignment::Left, 8, true});
  lblPhonehome = AddBandLabel(DetailBand1, "lblPhonehome", {720, 0, 315});
  lblPhoneOffice = AddBandLabel(DetailBand1, "lblPhoneOffice", {1037, 0, 315});
  lblMobile = AddBandLabel(DetailBand1, "lblMobile", {1355, 0, 400});
  AddBandLabel(DetailBand1, "", {0, 42, 315, TTextAlignment::Left, 8, true}, LoadStr(str::qrnotes::Modified));
  lblTimeStamp = AddBandLabel(DetailBand1, "lblTimeStamp", {318, 42, 600});
  QRMemo1 = AddNoteMemo(DetailBand1, 85);
}

void TqrNotes::Init(const std::vector<TNote*>* noteList) {
  NoteList = noteList;
}

int TqrNotes::RecordCount() const {
  return NoteList ? int(NoteList->size()) : 0;
}

void TqrNotes::BeforePrint(bool&) {
  index = 0;
  QRMemo1->Width = ColumnWidth();
  StartRun(LoadStr(str::qrnotes::Title));
}

void TqrNotes::NeedData(bool& moreData) {
  moreData = NoteList && size_t(index) < NoteList->size();
  if (!moreData)
    return;
  const TNote* note = (*NoteList)[size_t(index++)];
  const TPlayer* player = note->Player;
  lblPlayer->Caption = player ? player->FormatName() : QString();
  lblPhonehome->Caption = player ? player->PhoneHome : QString();
  lblPhoneOffice->Caption = player ? player->PhoneOffice : QString();
  lblMobile->Caption = player ? player->Mobile : QString();
  lblTimeStamp->Caption = FormatDayDate(note->TimeStamp) + u' ' + FormatTimeDisplay(note->TimeStamp);
  lblTimeStamp->Font.StrikeOut = note->Checked;
  QRMemo1->Lines = note->Note;
}

TqrMatchNotes::TqrMatchNotes() : TReportUnit(false) {
  DetailBand1 = AddBand(TBandKind::Detail, 172);
  DetailBand1->FrameTop = true;
  lblDraw = AddBandLabel(DetailBand1, "lblDraw", {0, 0, 300});
  lblMatchNr = AddBandLabel(DetailBand1, "lblMatchNr", {307, 0, 80});
  lblRound = AddBandLabel(DetailBand1, "lblRound", {392, 0, 280});
  lblTime = AddBandLabel(DetailBand1, "lblTime", {677, 0, 600});
  lblTeam1 = AddBandLabel(DetailBand1, "lblTeam1", {466, 42, 620});
  lblTeam2 = AddBandLabel(DetailBand1, "lblTeam2", {1090, 42, 650});
  AddBandLabel(DetailBand1, "", {0, 85, 315, TTextAlignment::Left, 8, true}, LoadStr(str::qrnotes::Modified));
  lblTimeStamp = AddBandLabel(DetailBand1, "lblTimeStamp", {318, 85, 600});
  QRMemo1 = AddNoteMemo(DetailBand1, 127);
}

void TqrMatchNotes::Init(const std::vector<TMatch*>* matchList) {
  MatchList = matchList;
}

int TqrMatchNotes::RecordCount() const {
  return MatchList ? int(MatchList->size()) : 0;
}

void TqrMatchNotes::BeforePrint(bool&) {
  index = 0;
  QRMemo1->Width = ColumnWidth();
  StartRun(LoadStr(str::qrnotes::MatchNotesTitle));
}

void TqrMatchNotes::NeedData(bool& moreData) {
  moreData = MatchList && size_t(index) < MatchList->size();
  if (!moreData)
    return;
  const TMatch* match = (*MatchList)[size_t(index++)];
  lblDraw->Caption = match->Draw() ? match->Draw()->DrawName() : QString();
  lblMatchNr->Caption = match->MatchNrStr();
  lblRound->Caption = match->RoundName;
  lblTime->Caption = match->PlayTimeAsString();
  lblTeam1->Caption = match->Team1(false, false, true);
  lblTeam2->Caption = match->Team2(false, false, true);
  lblTimeStamp->Caption = FormatDateTimeDisplay(match->NoteTimeStamp);
  QRMemo1->Lines = match->Note;
}
