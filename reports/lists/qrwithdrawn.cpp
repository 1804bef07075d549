#include "reports/lists/qrwithdrawn.h"

#include "foundation/displayformat.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/bandlabels.h"

#include <cmath>

namespace {
bool IsWithdrawal(const TStageEntry& stageEntry) {
  return stageEntry.Status == 109 || stageEntry.Status == 110;
}
}  // namespace

TqrWithdrawn::TqrWithdrawn() : TReportUnit(true) {
  namespace t = str::qrwithdrawn;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 42);
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPWITHDRAWN"), 50);
  lblEvent = AddBandLabel(QRGroup1, "lblEvent", {0, 0, 2500, TTextAlignment::Left, 10, true, 50});
  QRSubDetail1 = AddBand(TBandKind::Detail, 42);
  QRSubDetail1->FrameBottom = true;
  const TBandLabelPlace entry{42, 0, 935}, list{984, 0, 150}, mStatus{1140, 0, 170}, qStatus{1315, 0, 165},
      date{1484, 0, 290}, reason{1778, 0, 940};
  AddBandCaption(ColumnHeaderBand1, entry, LoadStr(t::Draw));
  AddBandCaption(ColumnHeaderBand1, list, LoadStr(t::List));
  AddBandCaption(ColumnHeaderBand1, mStatus, LoadStr(t::MStatus));
  AddBandCaption(ColumnHeaderBand1, qStatus, LoadStr(t::QStatus));
  AddBandCaption(ColumnHeaderBand1, date, LoadStr(t::WdnDate));
  AddBandCaption(ColumnHeaderBand1, reason, LoadStr(t::Reason));
  lblEntry = AddBandLabel(QRSubDetail1, "lblEntry", entry);
  lblList = AddBandLabel(QRSubDetail1, "lblList", list);
  lblMStatus = AddBandLabel(QRSubDetail1, "lblMStatus", mStatus);
  lblQStatus = AddBandLabel(QRSubDetail1, "lblQStatus", qStatus);
  lblWithdrawDate = AddBandLabel(QRSubDetail1, "lblWithdrawDate", date);
  lblReason = AddBandLabel(QRSubDetail1, "lblReason", reason);
}

void TqrWithdrawn::Init(const std::vector<TStageEntry*>* stageEntryList) {
  StageEntryList = stageEntryList;
}

int TqrWithdrawn::RecordCount() const {
  return StageEntryList ? int(StageEntryList->size()) : 0;
}

QString TqrWithdrawn::ListText(const TStageEntry& stageEntry) {
  const TStage* stage = stageEntry.Stage();
  QString text = stage ? stage->Name : QString();
  if (!stageEntry.Entry())
    return text;
  for (const TMatch* match : stageEntry.Entry()->Matches())
    if (match->Draw() && match->Draw()->Stage() == stage && !match->Source1())
      return text + QString::number(match->LineNr());
  return text;
}

QString TqrWithdrawn::WithdrawDateText(const TStageEntry& stageEntry) {
  const TEntry* entry = stageEntry.Entry();
  if (!IsWithdrawal(stageEntry) || !entry || entry->WithdrawDate == 0)
    return QStringLiteral(" ");
  // The locale's date and time, the time left out at midnight.
  QString text = FormatDateTime(QStringLiteral("ddddd"), entry->WithdrawDate);
  if (entry->WithdrawDate != std::floor(entry->WithdrawDate))
    text += u' ' + FormatDateTime(QStringLiteral("tt"), entry->WithdrawDate);
  return text;
}

void TqrWithdrawn::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(str::qrwithdrawn::Title));
}

void TqrWithdrawn::NeedData(bool& moreData) {
  moreData = StageEntryList && size_t(index) < StageEntryList->size();
  if (!moreData)
    return;
  const TStageEntry* stageEntry = (*StageEntryList)[size_t(index++)];
  const TEntry* entry = stageEntry->Entry();
  const TEvent* event = entry ? entry->Event() : nullptr;
  lblEvent->Caption = event ? event->FullName() : QString();
  QString caption = entry ? entry->InitialCaption(true) : QString();
  if (entry && entry->Player1()) {
    caption += u' ' + entry->Player1()->MemberID;
    if (entry->Player2())
      caption += u'/' + entry->Player2()->MemberID;
  }
  lblEntry->Caption = caption;
  lblList->Caption = ListText(*stageEntry);
  lblMStatus->Caption = stageEntry->StatusString();
  lblQStatus->Caption = QString();
  lblWithdrawDate->Caption = WithdrawDateText(*stageEntry);
  const bool withdrawn = IsWithdrawal(*stageEntry) && entry && entry->WithdrawDate != 0;
  lblReason->Caption = withdrawn ? entry->WithdrawReason : QStringLiteral(" ");
  GroupKey = event ? QString::number(event->ID()) : QString();
}
