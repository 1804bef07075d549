#include "reports/lists/qrentries.h"

#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/people/entry.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportunits.h"
#include "reports/lists/entrycells.h"
#include "reports/lists/entryfields.h"

namespace {
const int kEntryLine = PixelsToReportUnits(16);
}  // namespace

QString EntryListTitle(const TStage* stage) {
  if (!stage)
    return LoadStr(str::qrentries::EntriesOf);
  const QString event = stage->Event() ? stage->Event()->FullName() : QString();
  return LoadStr(str::qrentries::EntriesOf) + u' ' + event + QStringLiteral(" - ") + stage->Name;
}

TqrEntries::TqrEntries() : TReportUnit(true) {
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kEntryLine);
  ColumnHeaderBand1->FrameBottom = true;
  // Every stage starts a page of its own.
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPENTRIES"), PixelsToReportUnits(1));
  QRGroup1->OnBeforePrint = [this](TReportBand&, bool&) { NewColumn(); };
  QRSubDetail1 = AddBand(TBandKind::Detail, kEntryLine);
  lblNr = QRSubDetail1->Add<TQRKorvelLabel>();
  lblNr->Name = QStringLiteral("lblNr");
  lblNr->Width = PixelsToReportUnits(33);
  lblNr->Height = kEntryLine;
  lblNr->Font.Size = 8;
  QRSubDetail2 = AddSubDetail([this](bool& more) { PartnerNeedData(more); }, kEntryLine);
}

void TqrEntries::BuildColumns(const std::vector<const TReportColumn*>& columns) {
  TEntryColumnsPlace place;
  place.StartX = PixelsToReportUnits(30);
  place.Step = kEntryLine;
  place.BandWidth = ColumnWidth();
  place.FontSize = lblNr->Font.Size;
  place.MemoIds = {ecNote, ecEntryInfo};
  place.Entry = [this] { return Entry; };
  place.Stage = [this] { return Stage; };
  NumLines = BuildEntryColumns(*ColumnHeaderBand1, *QRSubDetail1, *QRSubDetail2, columns, place);
}

void TqrEntries::Init(const std::vector<TEntryListStage>* stageList) {
  StageList = stageList;
}

void TqrEntries::BeforePrint(bool&) {
  index = subindex = PartnerNr = EntryNumber = 0;
  Stage = nullptr;
  Entry = nullptr;
  StartRun(LoadStr(str::qrentries::EntriesOf));
  // The first page's header prints before the first record; it names the first stage.
  if (StageList && !StageList->empty())
    QRKorvelHeader1->ReportTitle = EntryListTitle(StageList->front().Stage);
}

int TqrEntries::RecordCount() const {
  int count = 0;
  if (StageList)
    for (const TEntryListStage& stage : *StageList)
      count += stage.Entries.Count();
  return count;
}

void TqrEntries::NeedData(bool& moreData) {
  // A stage without entries is passed over.
  while (StageList && index < int32_t(StageList->size()) && subindex >= (*StageList)[index].Entries.Count()) {
    ++index;
    subindex = 0;
  }
  moreData = StageList && index < int32_t(StageList->size());
  if (!moreData)
    return;
  const TEntryListStage& current = (*StageList)[index];
  if (Stage != current.Stage || subindex == 0)
    EntryNumber = 0;
  ++EntryNumber;
  lblNr->Caption = QString::number(EntryNumber);
  Stage = current.Stage;
  const TStageEntry* stageEntry = current.Entries.Items(subindex);
  Entry = stageEntry ? stageEntry->Entry() : nullptr;
  PartnerNr = 0;
  GroupKey = QString::number(index);
  const bool doubles = Entry && Entry->Event() && Entry->Event()->IsDoubles();
  QRSubDetail2->FrameBottom = doubles;
  QRKorvelHeader1->ReportTitle = EntryListTitle(Stage);
  ++subindex;
}

void TqrEntries::PartnerNeedData(bool& moreData) {
  const bool doubles = Entry && Entry->Event() && Entry->Event()->IsDoubles();
  moreData = doubles && PartnerNr == 0;
  if (moreData)
    ++PartnerNr;
}
