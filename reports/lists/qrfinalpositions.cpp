#include "reports/lists/qrfinalpositions.h"

#include "model/events/event.h"
#include "model/people/entry.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportunits.h"
#include "reports/lists/entrycells.h"

namespace {
const int kPlaceLine = PixelsToReportUnits(16);
}  // namespace

QString FinalPositionsTitle(const TEvent* event) {
  return LoadStr(str::qrfinalpositions::FinalPositionsOf) + u' ' + (event ? event->FullName() : QString());
}

TqrFinalPositions::TqrFinalPositions() : TReportUnit(false) {
  QRKorvelHeader1->Font1.Size = 20;
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPFINALPOSITION"), kPlaceLine);
  QRGroup1->FrameBottom = true;
  QRSubDetail1 = AddBand(TBandKind::Detail, kPlaceLine);
  lblPosition = QRSubDetail1->Add<TQRKorvelLabel>();
  lblPosition->Name = QStringLiteral("lblPosition");
  lblPosition->Width = PixelsToReportUnits(38);
  lblPosition->Height = kPlaceLine;
  lblPosition->Font.Size = 8;
  QRSubDetail2 = AddSubDetail([this](bool& more) { PartnerNeedData(more); }, kPlaceLine);
}

void TqrFinalPositions::BuildColumns(const std::vector<const TReportColumn*>& columns) {
  TEntryColumnsPlace place;
  place.Step = kPlaceLine;
  place.BandWidth = ColumnWidth();
  place.FontSize = lblPosition->Font.Size;
  place.Entry = [this] { return Entry; };
  BuildEntryColumns(*QRGroup1, *QRSubDetail1, *QRSubDetail2, columns, place);
}

void TqrFinalPositions::Init(const std::vector<TEvent*>& eventList) {
  EventList = eventList;
  EntryList.Clear();
  for (TEvent* event : EventList)
    event->CalculateFinalPositions(EntryList);
  EntryList.SortFinalPosition();
}

void TqrFinalPositions::BeforePrint(bool&) {
  index = PartnerNr = 0;
  Entry = nullptr;
  StartRun(FinalPositionsTitle(nullptr).trimmed());
  // The first page's header prints before the first record; it names the first event.
  if (!EntryList.IsEmpty())
    QRKorvelHeader1->ReportTitle = FinalPositionsTitle(EntryList.First()->Event());
}

void TqrFinalPositions::NeedData(bool& moreData) {
  moreData = index < EntryList.Count();
  if (!moreData)
    return;
  Entry = EntryList.Items(index);
  PartnerNr = 0;
  QRKorvelHeader1->ReportTitle = FinalPositionsTitle(Entry->Event());
  // Every event starts a page of its own.
  if (index > 0 && EntryList.Items(index - 1)->Event() != Entry->Event())
    NewColumn();
  lblPosition->Caption.clear();
  GroupKey = Entry->Event() ? QString::number(Entry->Event()->ID()) : QString();
  ++index;
}

void TqrFinalPositions::PartnerNeedData(bool& moreData) {
  moreData = Entry && Entry->Event() && Entry->Event()->IsDoubles() && PartnerNr == 0;
  if (moreData)
    ++PartnerNr;
}
