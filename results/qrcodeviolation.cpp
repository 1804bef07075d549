#include "results/qrcodeviolation.h"

#include "foundation/displayformat.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/matches/submatch.h"
#include "model/money/codeviolation.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/vocabulary/officiating.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/korvelmemo.h"
#include "reports/engine/reportunits.h"

namespace {
namespace cv = str::qrcodeviolation;

const int kCodeLine = PixelsToReportUnits(17);

TQRKorvelLabel* CodeLabel(TReportBand& band, const QString& caption, int left, int top, int width,
                          bool bold = false) {
  TQRKorvelLabel* label = AddKorvelLabel(band, left, top, width, kCodeLine, 8, bold);
  label->Caption = caption;
  return label;
}

const TEvent* ViolationEventOf(const TMatch* match) {
  return match && match->Draw() ? match->Draw()->Event() : nullptr;
}

// The legend's pairs of code and meaning.
const char* const kViolationLegend[][2] = {{"Del", "Unreasonable delay"}, {"AOb", "Audible onscenity"},
                                           {"VOb", "Visible obscenity"},  {"BA", "Ball abuse"},
                                           {"RA", "Racket abuse"},        {"VA", "Verbal abuse"},
                                           {"PhA", "Physical abuse"},     {"CC", "Coaching"},
                                           {"BE", "Best Efforts"},        {"UnC", "Unsportsmanlike conduct"}};
}  // namespace

TqrCodeViolation::TqrCodeViolation() : TReportUnit(false) {
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kCodeLine * 2);
  lblReferee = CodeLabel(*ColumnHeaderBand1, QString(), 0, 0, 900, true);
  lblReferee->Name = QStringLiteral("lblReferee");
  CodeLabel(*ColumnHeaderBand1, LoadStr(cv::Signature), 1000, 0, 400, true);

  DetailBand1 = AddBand(TBandKind::Detail, kCodeLine * 7);
  DetailBand1->FrameTop = true;
  int y = 10;
  auto captioned = [&](const char* caption, TQRKorvelLabel*& value) {
    CodeLabel(*DetailBand1, QString::fromLatin1(caption), 0, y, 250, true);
    value = CodeLabel(*DetailBand1, QString(), 250, y, 1500);
    y += kCodeLine;
  };
  captioned("Event:", lblEvent);
  captioned("Round:", lblRound);
  captioned("Court:", lblCourt);
  captioned("Date:", lblDate);
  lblTeam1 = CodeLabel(*DetailBand1, QString(), 0, y, 800);
  CodeLabel(*DetailBand1, QStringLiteral("vs"), 820, y, 80, true);
  lblTeam2 = CodeLabel(*DetailBand1, QString(), 920, y, 800);
  y += kCodeLine;
  CodeLabel(*DetailBand1, LoadStr(cv::Heading), 0, y, 1000, true);
  CodeLabel(*DetailBand1, QStringLiteral("Official:"), 1000, y, 200, true);
  lblOfficial = CodeLabel(*DetailBand1, QString(), 1200, y, 600);

  QRSubDetail1 = AddSubDetail([this](bool& more) { SubDetailNeedData(more); }, kCodeLine);
  QRSubDetail1->SubHeader = AddBand(TBandKind::SubDetailHeader, kCodeLine);
  QRSubDetail1->SubHeader->FrameBottom = true;
  // Step, set, game, points, player, code, description and member number, left to right.
  const int x[] = {0, 150, 250, 350, 450, 900, 1050, 1500};
  const char* titles[] = {"Step", "Set", "Game", "Pts", "Player", "Code", "Description", "MemberID"};
  TQRKorvelLabel** values[] = {&lblStep,   &lblSet,  &lblGame,        &lblPoints,
                               &lblPlayer, &lblCode, &lblDescription, &lblMemberID};
  for (size_t i = 0; i < 8; ++i) {
    const int width = (i + 1 < 8 ? x[i + 1] : 1846) - x[i];
    CodeLabel(*QRSubDetail1->SubHeader, QString::fromLatin1(titles[i]), x[i], 0, width, true);
    *values[i] = CodeLabel(*QRSubDetail1, QString(), x[i], 0, width);
  }
  QRMemo1 = QRSubDetail1->Add<TQRKorvelMemo>();
  QRMemo1->Left = x[6];
  QRMemo1->Top = kCodeLine;
  QRMemo1->Width = x[7] - x[6];
  QRMemo1->Height = 0;
  QRMemo1->Font.Size = 8;

  QRSubDetail1->SubFooter = AddBand(TBandKind::SubDetailFooter, kCodeLine * 7);
  CodeLabel(*QRSubDetail1->SubFooter, LoadStr(cv::Legend), 0, 10, 1200, true);
  for (size_t i = 0; i < std::size(kViolationLegend); ++i) {
    const int left = int(i % 2) * 900, top = 10 + kCodeLine * int(1 + i / 2);
    CodeLabel(*QRSubDetail1->SubFooter, QString::fromLatin1(kViolationLegend[i][0]), left, top, 120, true);
    CodeLabel(*QRSubDetail1->SubFooter, QString::fromLatin1(kViolationLegend[i][1]), left + 120, top, 700);
  }
}

void TqrCodeViolation::Init(const TCodeViolationList* list) {
  CodeViolationList = list;
}

void TqrCodeViolation::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(cv::Title));
  lblReferee->Caption = Referee + u' ';
}

int TqrCodeViolation::RecordCount() const {
  return CodeViolationList ? CodeViolationList->Count() : 0;
}

void TqrCodeViolation::NeedData(bool& moreData) {
  moreData = CodeViolationList && index < CodeViolationList->Count();
  if (!moreData)
    return;
  CodeViolation = CodeViolationList->Items(index++);
  Match = CodeViolation ? CodeViolation->Match() : nullptr;
  SubMatch = CodeViolation ? CodeViolation->SubMatch() : nullptr;
  SubIndex = 0;
  // A rubber's own court; the rest from its tie.
  const TMatch* match = Match ? Match : SubMatch ? SubMatch->Match() : nullptr;
  const TEvent* event = ViolationEventOf(match);
  lblEvent->Caption = event ? event->Name : QString();
  lblRound->Caption = match ? match->RoundName : QString();
  if (Match)
    lblCourt->Caption = Match->Court() ? Match->Court()->Name : QString();
  else if (SubMatch)
    lblCourt->Caption = SubMatch->Court() ? SubMatch->Court()->Name : QStringLiteral(" ");
  else
    lblCourt->Caption.clear();
  lblDate->Caption = match ? FormatDayDate(match->PlayTime()) : QString();
  lblTeam1->Caption = match ? match->Team1(true, false, false) : QString();
  lblTeam2->Caption = match ? match->Team2(true, false, false) : QString();
  const TOfficial* official = CodeViolation ? CodeViolation->Official : nullptr;
  lblOfficial->Caption = official ? official->FLName() : QString();
}

void TqrCodeViolation::SubDetailNeedData(bool& moreData) {
  // Each violation prints exactly one row.
  moreData = CodeViolation && SubIndex == 0;
  if (!moreData)
    return;
  ++SubIndex;
  const TPlayer* player = CodeViolation->Player();
  lblStep->Caption = PenaltyStepToText(CodeViolation->Step);
  lblSet->Caption = CodeViolation->SetScore;
  lblGame->Caption = CodeViolation->GameScore;
  lblPoints->Caption = CodeViolation->PointsScore;
  lblPlayer->Caption = player ? player->LFName() : QString();
  lblMemberID->Caption = player ? player->MemberID : QString();
  lblCode->Caption = CodeViolationToShortText(CodeViolation->Code);
  lblDescription->Caption = CodeViolation->Description;
  QRMemo1->Lines = CodeViolation->Description;
}
