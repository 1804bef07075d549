#include "reports/lists/qrdraws.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/bandlabels.h"
#include "reports/lists/qrplayercheck.h"

namespace {
QString SizeOrEmpty(int32_t size) {
  return size > 0 ? QString::number(size) : QString();
}
}  // namespace

TqrDraws::TqrDraws() : TReportUnit(false) {
  namespace t = str::qrdraws;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 42);
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPDRAWS"), 50);
  QRLabel2 = AddBandLabel(QRGroup1, "QRLabel2", {0, 0, 1800, TTextAlignment::Left, 10, true, 50});
  QRSubDetail1 = AddBand(TBandKind::Detail, 42);
  const TBandLabelPlace name{21, 0, 250}, size = EndingAt(466, 170), stage = EndingAt(577, 100),
                                         type{603, 0, 355}, playoff{963, 0, 125}, consolation{1090, 0, 270},
                                         consPlayoff{1365, 0, 210}, qualification{1577, 0, 230};
  AddBandCaption(ColumnHeaderBand1, name, LoadStr(t::Name));
  AddBandCaption(ColumnHeaderBand1, size, LoadStr(t::Size));
  AddBandCaption(ColumnHeaderBand1, stage, LoadStr(t::Stage));
  AddBandCaption(ColumnHeaderBand1, type, LoadStr(t::Type));
  AddBandCaption(ColumnHeaderBand1, playoff, LoadStr(t::Playoff));
  AddBandCaption(ColumnHeaderBand1, consolation, LoadStr(t::Consolation));
  AddBandCaption(ColumnHeaderBand1, consPlayoff, LoadStr(t::ConsPlayoff));
  AddBandCaption(ColumnHeaderBand1, qualification, LoadStr(t::Qualification));
  lblName = AddBandLabel(QRSubDetail1, "lblName", name);
  lblSize = AddBandLabel(QRSubDetail1, "lblSize", size);
  lblStage = AddBandLabel(QRSubDetail1, "lblStage", stage);
  lblType = AddBandLabel(QRSubDetail1, "lblType", type);
  lblPlayoff = AddBandLabel(QRSubDetail1, "lblPlayoff", playoff);
  lblConsolation = AddBandLabel(QRSubDetail1, "lblConsolation", consolation);
  lblConsolationPlayOff = AddBandLabel(QRSubDetail1, "lblConsolationPlayOff", consPlayoff);
  lblQualification = AddBandLabel(QRSubDetail1, "lblQualification", qualification);
}

void TqrDraws::Init(const std::vector<TDraw*>* drawList) {
  DrawList = drawList;
}

int TqrDraws::RecordCount() const {
  return DrawList ? int(DrawList->size()) : 0;
}

void TqrDraws::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(str::qrdraws::Title));
}

void TqrDraws::NeedData(bool& moreData) {
  moreData = DrawList && size_t(index) < DrawList->size();
  if (!moreData)
    return;
  const TDraw* draw = (*DrawList)[size_t(index++)];
  const TEvent* event = draw->Event();
  QRLabel2->Caption = event ? event->FullName() : QString();
  lblName->Caption = draw->Name;
  lblSize->Caption = draw->DrawSizeString();
  lblStage->Caption = draw->Stage() ? draw->Stage()->Name : QString();
  lblType->Caption = DrawTypeToText(draw->DrawType);
  lblPlayoff->Caption = SizeOrEmpty(draw->PlayOffSize);
  lblConsolation->Caption = ConsolationTypeToText(draw->Consolation);
  lblConsolationPlayOff->Caption = SizeOrEmpty(draw->ConsolationPlayOffSize);
  lblQualification->Caption = QString();
  GroupKey = event ? QString::number(event->ID()) : QString();
}

TqrPartnerWanted::TqrPartnerWanted() : TReportUnit(true) {
  namespace t = str::qrdraws;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 42);
  ColumnHeaderBand1->FrameBottom = true;
  DetailBand1 = AddBand(TBandKind::Detail, 42);
  const TBandLabelPlace event{0, 0, 300}, player{307, 0, 420}, gender{730, 0, 140}, club{878, 0, 545},
      country{1429, 0, 500};
  AddBandCaption(ColumnHeaderBand1, event, LoadStr(t::Event));
  AddBandCaption(ColumnHeaderBand1, player, LoadStr(t::Player));
  AddBandCaption(ColumnHeaderBand1, gender, LoadStr(t::Gender));
  AddBandCaption(ColumnHeaderBand1, club, LoadStr(t::Club));
  AddBandCaption(ColumnHeaderBand1, country, LoadStr(t::Country));
  lblEvent = AddBandLabel(DetailBand1, "lblEvent", event);
  lblPlayer = AddBandLabel(DetailBand1, "lblPlayer", player);
  lblGender = AddBandLabel(DetailBand1, "lblGender", gender);
  lblClub = AddBandLabel(DetailBand1, "lblClub", club);
  lblCountry = AddBandLabel(DetailBand1, "lblCountry", country);
}

void TqrPartnerWanted::Init(const std::vector<TEntry*>* entryList) {
  EntryList = entryList;
}

int TqrPartnerWanted::RecordCount() const {
  return EntryList ? int(EntryList->size()) : 0;
}

void TqrPartnerWanted::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(str::qrdraws::PartnerWantedTitle));
}

void TqrPartnerWanted::NeedData(bool& moreData) {
  moreData = EntryList && size_t(index) < EntryList->size();
  if (!moreData)
    return;
  const TEntry* entry = (*EntryList)[size_t(index++)];
  const TPlayer* player = entry->Player1();
  lblEvent->Caption = entry->Event() ? entry->Event()->FullName() : QString();
  lblPlayer->Caption = player ? player->FormatName() : QString();
  const QString gender = player ? TqrPlayerCheck::GenderLetter(player->Gender) : QString();
  lblGender->Caption = gender.isEmpty() ? QStringLiteral(" ") : gender;
  lblClub->Caption = player && player->Club() ? player->Club()->Name : QStringLiteral(" ");
  lblCountry->Caption = player && player->Country ? player->Country->Name : QStringLiteral(" ");
}
