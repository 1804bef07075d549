#include "reports/forms/judoreports.h"

#include "foundation/displayformat.h"
#include "foundation/systeminfo.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/formatting.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportpicture.h"
#include "reports/forms/qrroundrobinjudo.h"

#include <algorithm>

namespace {

constexpr int kJudoCardInset = 20;     // the card's content is 2 mm inside its edge
constexpr int kJudoCardLogo = 200;     // 20 × 20 mm
constexpr int kJudoCardTitle = 300;    // title row 0-30 mm
constexpr int kJudoCardRow = 100;      // each row 10 mm
constexpr int kWeighListLine = 93;     // 9.3 mm
constexpr int kJudoListLine = 45;

QString JudoTournamentName(const TTournament* tournament) {
  return tournament && tournament->TournamentInformation ? tournament->TournamentInformation->TournamentName
                                                         : QString();
}

QString HourMinutes(TDateTime time) {
  return FormatDateTime(QStringLiteral("hh:nn"), time);
}

QString ShortTime(TDateTime time) {
  return FormatDateTime(QStringLiteral("t"), time);
}

// The box to tick and the lines of the two weigh-in columns of a weigh-list row.
class TWeighListLines : public TReportPrintable {
 public:
  int Weight1Left = 0, Weight2Left = 0;
  void Print(TReport& report, int ofsX, int ofsY) override {
    PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& r) {
      canvas.PenWidth = 2;
      canvas.Rectangle(QRect(r.Left, r.Top + 13, 66, 66));
      canvas.PenWidth = 1;
      canvas.Line(r.Left + Weight1Left, r.Top, r.Left + Weight1Left, r.Bottom);
      canvas.Line(r.Left + Weight2Left, r.Top, r.Left + Weight2Left, r.Bottom);
      canvas.Line(r.Left, r.Bottom, r.Right, r.Bottom);
    });
  }
};

}  // namespace

// ---- cards ------------------------------------------------------------------------------

void TJudoCardLabel::Print(TReport& report, int ofsX, int ofsY) {
  if (!report.FinalPass())
    return;
  const std::vector<std::pair<QString, QString>> rows = Rows();
  PrintInOwnFont(report, ofsX, ofsY, [this, &rows](TReportCanvas& canvas, const TRect& card) {
    const TRect inner{card.Left + kJudoCardInset, card.Top + kJudoCardInset, card.Right - kJudoCardInset,
                      card.Bottom - kJudoCardInset};
    // A logo that is missing or does not load leaves the title the full width.
    QImage logo;
    if (Tournament && !Tournament->Logo.trimmed().isEmpty())
      logo = LoadReportPicture(Tournament->Logo.trimmed());
    if (!logo.isNull())
      DrawPictureFit(canvas, logo, inner.Left, inner.Top, kJudoCardLogo, kJudoCardLogo);
    canvas.BrushClear = true;
    canvas.PenWidth = 4;
    canvas.Rectangle(inner.Q());
    canvas.PenWidth = 1;
    const TReportFont font = canvas.Font;
    canvas.Font.Size = 12;
    canvas.Font.Bold = true;
    const TRect title{inner.Left + (logo.isNull() ? 0 : kJudoCardLogo), inner.Top, inner.Right,
                      inner.Top + kJudoCardTitle};
    DrawTextFit(canvas, JudoTournamentName(Tournament), title, dtCenter | dtVCenter | dtSingleLine | dtNoPrefix);
    int top = inner.Top + kJudoCardTitle;
    for (const auto& [caption, value] : rows) {
      const TRect row{inner.Left, top, inner.Right, top + kJudoCardRow};
      canvas.Rectangle(row.Q());
      canvas.Font.Size = 12;
      canvas.Font.Bold = true;
      DrawTextFit(canvas, value, row, dtCenter | dtVCenter | dtSingleLine | dtNoPrefix);
      canvas.Font.Size = 5;
      canvas.Font.Bold = false;
      canvas.DrawText(QRect(row.Left + 5, row.Top + 5, row.Width() - 10, 30), u' ' + caption,
                      dtSingleLine | dtNoPrefix);
      top += kJudoCardRow;
    }
    canvas.Font = font;
  });
}

std::vector<std::pair<QString, QString>> TQRWeightCardLabel::Rows() const {
  namespace t = str::judoreports;
  QString id, name, club, country, event, weighTime;
  if (const TPlayer* p = FPlayer) {
    id = QString::number(p->ID());
    name = p->FormatName();
    club = p->Club() ? p->Club()->Name : QString();
    country = p->Country ? p->Country->Code : QString();
    if (const TEvent* e = p->Entries().IsEmpty() ? nullptr : p->Entries().Items(0)->Event()) {
      event = e->FullName();
      if (const TEventScheduleBlock* block = e->Block())
        weighTime = HourMinutes(block->WeighStart) + QStringLiteral(" - ") + HourMinutes(block->WeighFinish);
    }
  }
  return {{LoadStr(t::PlayerID), id}, {LoadStr(t::Name), name},   {LoadStr(t::Club), club},
          {LoadStr(t::Country), country}, {LoadStr(t::Event), event}, {LoadStr(t::WeighTime), weighTime}};
}

std::vector<std::pair<QString, QString>> TQRCoachCardLabel::Rows() const {
  namespace t = str::judoreports;
  QString coach, club, country, date, players;
  if (FClub) {
    coach = LoadStr(t::Coach);
    club = FClub->Name;
    country = FClub->Country ? FClub->Country->Code : QString();
    if (FTournamentDay) {
      date = FTournamentDay->AsString();
      players = QString::number(FClub->JudoPlayers(FTournamentDay));
    }
  }
  return {{LoadStr(t::Name), coach},
          {LoadStr(t::Club), club},
          {LoadStr(t::Country), country},
          {LoadStr(t::Date), date},
          {LoadStr(t::NumPlayers), players}};
}

template <class TItem>
void TJudoCardReport<TItem>::BeforePrint(bool&) {
  index = 0;
  ReportTitle = GetApplicationTitle();
}

TqrWeighCards::TqrWeighCards(const TTournament& tournament) {
  QRWeightCardLabel1 = DetailBand1->Add<TQRWeightCardLabel>();
  QRWeightCardLabel1->Name = QStringLiteral("QRWeightCardLabel1");
  QRWeightCardLabel1->Tournament = &tournament;
  Place(QRWeightCardLabel1);
}

void TqrWeighCards::ShowCard(const TEntry* entry) {
  QRWeightCardLabel1->FPlayer = entry ? entry->Player1() : nullptr;
}

TqrCoachCards::TqrCoachCards(const TTournament& tournament) {
  QRCoachCardLabel1 = DetailBand1->Add<TQRCoachCardLabel>();
  QRCoachCardLabel1->Name = QStringLiteral("QRCoachCardLabel1");
  QRCoachCardLabel1->Tournament = &tournament;
  Place(QRCoachCardLabel1);
}

void TqrCoachCards::ShowCard(const TClub* club) {
  QRCoachCardLabel1->FClub = club;
  QRCoachCardLabel1->FTournamentDay = TournamentDay;
}

template class TJudoCardReport<TEntry>;
template class TJudoCardReport<TClub>;

// ---- weigh list ---------------------------------------------------------------------------

TqrWeighList::TqrWeighList(const TTournament&) : TReportUnit(false) {
  namespace t = str::judoreports;
  Columns = 2;
  ColumnSpace = 20;
  const int width = (PageWidth() - LeftMargin - RightMargin - ColumnSpace) / 2;
  const int weight1 = width - 340, weight2 = width - 170;
  TReportBand* columns = AddBand(TBandKind::ColumnHeader, kJudoListLine);
  columns->FrameBottom = true;
  AddBandLabel(columns, 0, 80, QStringLiteral(" "), 8, true);
  AddBandLabel(columns, 90, 400, LoadStr(t::Name), 8, true);
  AddBandLabel(columns, weight1 + 5, 160, LoadStr(t::Weight1), 8, true);
  AddBandLabel(columns, weight2 + 5, 160, LoadStr(t::Weight2), 8, true);
  TReportBand* group = AddGroupOnKey(QStringLiteral("GROUPWEIGHLIST"), 0);
  // Each group after the first starts on a new page.
  group->OnBeforePrint = [this](TReportBand&, bool&) {
    if (index > 1)
      NewPage();
  };
  TReportBand* detail = AddBand(TBandKind::Detail, kWeighListLine);
  auto* lines = detail->Add<TWeighListLines>();
  lines->Width = width;
  lines->Height = kWeighListLine;
  lines->Weight1Left = weight1;
  lines->Weight2Left = weight2;
  lblPlayer = AddBandLabel(detail, 90, weight1 - 200, {}, 9, true);
  lblPlayer->Top = 5;
  lblPlayer->Height = 45;
  lblClub = AddBandLabel(detail, 90, weight1 - 200, {}, 7);
  lblClub->Top = 50;
  lblClub->Height = 38;
  lblEntryWeight = AddBandLabel(detail, weight1 - 105, 100, {}, 8, false, TTextAlignment::Right);
  lblEntryWeight->Top = 5;
  lblEntryWeight->Height = 45;
}

namespace {
QString WeighListTitle(const TEntry* entry) {
  const TEvent* event = entry ? entry->Event() : nullptr;
  return LoadStr(str::judoreports::WeighList).replace(QLatin1String("%s"), event ? event->FullName() : QString());
}
}  // namespace

void TqrWeighList::BeforePrint(bool&) {
  index = 0;
  // The first page's header prints before the first row is read.
  StartRun(WeighListTitle(EntryList && !EntryList->empty() ? EntryList->front() : nullptr));
}

int TqrWeighList::RecordCount() const {
  return EntryList ? int(EntryList->size()) : 0;
}

void TqrWeighList::NeedData(bool& moreData) {
  moreData = EntryList && index < int32_t(EntryList->size());
  if (!moreData)
    return;
  const TEntry* entry = (*EntryList)[size_t(index++)];
  const TEvent* event = entry->Event();
  GroupKey = MergeList ? QStringLiteral("0") : QString::number(event ? event->ID() : 0);
  QRKorvelHeader1->ReportTitle = WeighListTitle(entry);
  const TPlayer* player = entry->Player1();
  lblPlayer->Caption = player ? player->LFName() : QString();
  lblEntryWeight->Caption = player && player->entryWeight != 0 ? FormatDecimal1(player->entryWeight) : QString();
  lblClub->Caption = player && player->Club() ? player->Club()->Name : QString();
}

// ---- coach list ---------------------------------------------------------------------------

TqrCoachList::TqrCoachList() : TReportUnit(false) {
  namespace t = str::judoreports;
  TReportBand* columns = AddBand(TBandKind::ColumnHeader, kJudoListLine);
  columns->FrameBottom = true;
  AddBandLabel(columns, 0, 1000, LoadStr(t::Name), 8, true);
  AddBandLabel(columns, 1100, 300, LoadStr(t::Coaches), 8, true, TTextAlignment::Right);
  TReportBand* detail = AddBand(TBandKind::Detail, kJudoListLine);
  lblName = AddBandLabel(detail, 0, 1000);
  lblCoaches1 = AddBandLabel(detail, 1100, 300, {}, 8, false, TTextAlignment::Right);
}

void TqrCoachList::BeforePrint(bool&) {
  index = 0;
  const QString day = TournamentDay ? TournamentDay->AsString() : QString();
  StartRun(LoadStr(str::judoreports::Coaches) + u' ' + day);
  ReportTitle = GetApplicationTitle() + u' ' + day;
}

int TqrCoachList::RecordCount() const {
  return ClubList ? int(ClubList->size()) : 0;
}

void TqrCoachList::NeedData(bool& moreData) {
  moreData = ClubList && index < int32_t(ClubList->size());
  if (!moreData)
    return;
  const TClub* club = (*ClubList)[size_t(index++)];
  lblName->Caption = club->Name;
  lblCoaches1->Caption = QString::number(club->CoachCards(TournamentDay));
}

// ---- mat planning -------------------------------------------------------------------------

TqrScheduleJudo::TqrScheduleJudo() : TReportUnit(false) {
  namespace t = str::judoreports;
  TReportBand* columns = AddBand(TBandKind::ColumnHeader, kJudoListLine);
  columns->FrameBottom = true;
  AddBandLabel(columns, 0, 700, LoadStr(t::Event), 8, true);
  AddBandLabel(columns, 720, 200, LoadStr(t::Start), 8, true);
  AddBandLabel(columns, 940, 400, LoadStr(t::WeighIn), 8, true);
  AddBandLabel(columns, 1360, 480, LoadStr(t::Mat), 8, true);
  TReportBand* group = AddGroupOnKey(QStringLiteral("GROUPSCHEDULEJUDO"), kJudoListLine + 20);
  lblBlock = AddBandLabel(group, 0, 1800, {}, 8, true);
  lblBlock->Top = 20;
  lblBlock->Height = kJudoListLine;
  TReportBand* detail = AddBand(TBandKind::Detail, kJudoListLine);
  lblEvent = AddBandLabel(detail, 0, 700);
  lblStart = AddBandLabel(detail, 720, 200);
  lblWeighTime = AddBandLabel(detail, 940, 400);
  lblCourt = AddBandLabel(detail, 1360, 480);
}

QString TqrScheduleJudo::EventMats(const TEvent& event) {
  std::vector<const TEventPart*> parts;
  for (const TEventPart* part : event.EventParts())
    if (part->EventScheduleItem())
      parts.push_back(part);
  std::stable_sort(parts.begin(), parts.end(),
                   [](const TEventPart* a, const TEventPart* b) { return a->PartNr < b->PartNr; });
  QStringList mats;
  for (const TEventPart* part : parts)
    if (const TCourt* court = part->EventScheduleItem()->Court)
      mats << court->Name;
  return mats.join(QStringLiteral(", "));
}

void TqrScheduleJudo::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(str::judoreports::MatPlanning));
}

int TqrScheduleJudo::RecordCount() const {
  return EventList ? int(EventList->size()) : 0;
}

void TqrScheduleJudo::NeedData(bool& moreData) {
  moreData = EventList && index < int32_t(EventList->size());
  if (!moreData)
    return;
  const TEvent* event = (*EventList)[size_t(index++)];
  const TEventScheduleBlock* block = event->Block();
  GroupKey = QString::number(block ? block->ID() : 0);
  lblBlock->Caption = block ? block->AsDateString() : QString();
  lblEvent->Caption = event->FullName();
  lblStart->Caption = block ? FormatTimeDisplay(block->StartTime) : QString();
  lblWeighTime->Caption =
      block ? ShortTime(block->WeighStart) + QStringLiteral(" - ") + ShortTime(block->WeighFinish) : QString();
  lblCourt->Caption = EventMats(*event);
}

// ---- judo round-robin form ------------------------------------------------------------------

TqrRoundRobinFormJudo::TqrRoundRobinFormJudo() : TReportUnit(true) {
  TReportBand* detail = AddBand(TBandKind::Detail, 1442);
  QrRoundRobinJudo1 = detail->Add<TQrRoundRobinJudo>();
  QrRoundRobinJudo1->Height = detail->Height;
}

void TqrRoundRobinFormJudo::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(str::judoreports::RoundRobinForm));
  if (DrawList && !DrawList->empty())
    QRKorvelHeader1->ReportTitle = DrawList->front()->DrawName();
  QrRoundRobinJudo1->Width = BandWidth(DetailBand());
  QrRoundRobinJudo1->Height = std::min(DetailBand()->Height, AvailableSpace());
}

int TqrRoundRobinFormJudo::RecordCount() const {
  return DrawList ? int(DrawList->size()) : 0;
}

void TqrRoundRobinFormJudo::NeedData(bool& moreData) {
  moreData = DrawList && index < int32_t(DrawList->size());
  if (!moreData)
    return;
  MyDraw = (*DrawList)[size_t(index)];
  QRKorvelHeader1->ReportTitle = MyDraw->DrawName();
  if (index > 0)
    NewPage();
  ++index;
  QrRoundRobinJudo1->Draw = MyDraw;
}
