#include "reports/orderofplay/qrfirstmatches.h"

#include "foundation/currency.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/playerentryformitem.h"
#include "model/matches/firstmatch.h"
#include "model/matches/match.h"
#include "model/money/payment.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/bandlabels.h"

namespace {
constexpr int kListLine = 42;  // 4.23 mm

QString AmountOrEmpty(Currency amount) {
  return amount == Currency() ? QString() : FormatCurrencyAmount(amount);
}
}  // namespace

TqrFirstMatches::TqrFirstMatches() : TReportUnit(false) {
  namespace t = str::qrfirstmatches;
  Title = LoadStr(t::Title);
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 90);
  ColumnHeaderBand1->FrameBottom = true;
  const struct {
    int left, top;
    QString caption;
  } captions[] = {
      {0, 0, LoadStr(t::Name)},          {370, 0, LoadStr(t::G)},         {413, 0, LoadStr(t::PhoneHome)},
      {651, 0, LoadStr(t::PhoneOffice)}, {884, 0, LoadStr(t::Mobile)},    {1106, 0, LoadStr(t::Club)},
      {1402, 0, LoadStr(t::Country)},    {630, 42, LoadStr(t::Location)}, {1111, 42, Program().CourtTerm},
      {1225, 42, LoadStr(t::Status)},    {1458, 42, LoadStr(t::Time)},
  };
  for (const auto& c : captions)
    AddBandCaption(ColumnHeaderBand1, {c.left, c.top, 230}, c.caption);
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPFIRSTMATCH"), kListLine);
  QRGroup1->FrameTop = true;
  lblPlayer = AddBandLabel(QRGroup1, "lblPlayer", {0, 0, 365});
  lblGender = AddBandLabel(QRGroup1, "lblGender", {370, 0, 40});
  lblPhonehome = AddBandLabel(QRGroup1, "lblPhonehome", {413, 0, 235});
  lblPhoneOffice = AddBandLabel(QRGroup1, "lblPhoneOffice", {651, 0, 230});
  lblMobile = AddBandLabel(QRGroup1, "lblMobile", {884, 0, 220});
  lblClub = AddBandLabel(QRGroup1, "lblClub", {1106, 0, 288});
  lblCountry = AddBandLabel(QRGroup1, "lblCountry", {1402, 0, 350});
  DetailBand1 = AddBand(TBandKind::Detail, kListLine);
  lblEvent = AddBandLabel(DetailBand1, "lblEvent", {85, 0, 540});
  lblLocation = AddBandLabel(DetailBand1, "lblLocation", {635, 0, 468});
  lblCourt = AddBandLabel(DetailBand1, "lblCourt", {1111, 0, 106});
  lblStatus = AddBandLabel(DetailBand1, "lblStatus", {1225, 0, 230});
  lbltime = AddBandLabel(DetailBand1, "lbltime", {1458, 0, 300});
  // A player's line and all the player's records stay on one page.
  QRGroup1->OnBeforePrint = [this](TReportBand& band, bool&) {
    int records = 0;
    if (FirstMatchList && FirstMatch)
      for (const TFirstMatch* record : *FirstMatchList)
        records += record && record->Player == FirstMatch->Player;
    KeepTogether(band.Height + records * DetailBand1->Height);
  };
}

void TqrFirstMatches::Init(const std::vector<TFirstMatch*>* firstMatchList) {
  FirstMatchList = firstMatchList;
}

int TqrFirstMatches::RecordCount() const {
  return FirstMatchList ? int(FirstMatchList->size()) : 0;
}

void TqrFirstMatches::BeforePrint(bool&) {
  index = 0;
  FirstMatch = nullptr;
  StartRun(Title);
}

QString TqrFirstMatches::EventText(const TFirstMatch& record) {
  namespace t = str::qrfirstmatches;
  const TEntry* entry = record.Entry;
  const TEvent* event = entry ? entry->Event() : nullptr;
  if (!event)
    return QString();
  QString text = event->FullName();
  if (!event->IsDoubles())
    return text;
  const QString with = u' ' + LoadStr(t::With) + u' ';
  if (entry->Player1() == record.Player) {
    if (entry->Player2())
      text += with + entry->Player2()->FormatName();
    else if (entry->PartnerWanted)
      text += u' ' + LoadStr(t::PartnerWanted);
  } else if (entry->Player2() == record.Player && entry->Player1()) {
    text += with + entry->Player1()->FormatName();
  }
  return text;
}

void TqrFirstMatches::NeedData(bool& moreData) {
  moreData = FirstMatchList && size_t(index) < FirstMatchList->size();
  if (!moreData)
    return;
  FirstMatch = (*FirstMatchList)[size_t(index++)];
  const TPlayer* player = FirstMatch ? FirstMatch->Player : nullptr;
  const QString blank = QStringLiteral(" ");
  lblPlayer->Caption = player ? player->FormatName() : QString();
  lblGender->Caption = !player               ? blank
                       : player->Gender == 1 ? QStringLiteral("M")
                       : player->Gender == 2 ? QStringLiteral("F")
                                             : blank;
  lblPhonehome->Caption = player ? player->PhoneHome : QString();
  lblPhoneOffice->Caption = player ? player->PhoneOffice : QString();
  lblMobile->Caption = player ? player->Mobile : QString();
  lblClub->Caption = player && player->Club() ? player->Club()->Name : blank;
  lblCountry->Caption = player && player->Country ? player->Country->Name : blank;
  lblEvent->Caption = FirstMatch ? EventText(*FirstMatch) : QString();
  lblStatus->Caption = FirstMatch ? FirstMatchStatusToText(FirstMatch->Status) : QString();
  const TMatch* match = FirstMatch ? FirstMatch->Match : nullptr;
  const TCourt* court = match ? match->Court() : nullptr;
  lbltime->Caption =
      match ? FormatDateDisplay(match->PlayTime()) + u' ' + FormatTimeDisplay(match->PlayTime()) : QString();
  lblCourt->Caption = court ? court->Name : QString();
  lblLocation->Caption = court && court->Location() ? court->Location()->Name : QString();
  GroupKey = player ? QString::number(player->ID()) : QString();
}

TqrPayments::TqrPayments() : TReportUnit(true) {
  namespace t = str::qrpayments;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kListLine);
  ColumnHeaderBand1->FrameBottom = true;
  AddBandCaption(ColumnHeaderBand1, {0, 0, 350}, LoadStr(t::Name));
  AddBandCaption(ColumnHeaderBand1, {360, 0, 185}, LoadStr(t::MemberID));
  AddBandCaption(ColumnHeaderBand1, {550, 0, 270}, LoadStr(t::Club));
  AddBandCaption(ColumnHeaderBand1, {826, 0, 400}, LoadStr(t::Events));
  const struct {
    int right;
    const TStringEntry& caption;
  } amounts[] = {
      {1508, t::Items}, {2207, t::Total}, {2379, t::Discount}, {2535, t::Paid}, {2693, t::Balance}};
  for (const auto& a : amounts)
    AddBandCaption(ColumnHeaderBand1, EndingAt(a.right, 160), LoadStr(a.caption));
  DetailBand1 = AddBand(TBandKind::Detail, kListLine);
  lblPlayer = AddBandLabel(DetailBand1, "lblPlayer", {0, 0, 355});
  lblMemberID = AddBandLabel(DetailBand1, "lblMemberID", {363, 0, 172});
  lblClub = AddBandLabel(DetailBand1, "lblClub", {553, 0, 259});
  lblEvents = AddBandLabel(DetailBand1, "lblEvents", {828, 0, 520});
  lblItem = AddBandLabel(DetailBand1, "lblItem", EndingAt(1511, 150));
  lblTotal = AddBandLabel(DetailBand1, "lblTotal", EndingAt(2207, 160));
  lblDiscount = AddBandLabel(DetailBand1, "lblDiscount", EndingAt(2379, 160));
  lblPaid = AddBandLabel(DetailBand1, "lblPaid", EndingAt(2535, 150));
  lblBalance = AddBandLabel(DetailBand1, "lblBalance", EndingAt(2693, 150));
  SummaryBand1 = AddBand(TBandKind::Summary, kListLine);
  SummaryBand1->FrameTop = true;
  AddBandCaption(SummaryBand1, {0, 0, 300}, LoadStr(t::Total));
  lblTotalItem = AddBandLabel(SummaryBand1, "lblTotalItem", EndingAt(1511, 150));
  lblTotalTotal = AddBandLabel(SummaryBand1, "lblTotalTotal", EndingAt(2207, 160));
  lblTotalDiscount = AddBandLabel(SummaryBand1, "lblTotalDiscount", EndingAt(2379, 160));
  lblTotalPaid = AddBandLabel(SummaryBand1, "lblTotalPaid", EndingAt(2535, 150));
  lblTotalBalance = AddBandLabel(SummaryBand1, "lblTotalBalance", EndingAt(2693, 150));
  SummaryBand1->OnBeforePrint = [this](TReportBand&, bool&) {
    lblTotalItem->Caption = AmountOrEmpty(TotalItem);
    lblTotalTotal->Caption = AmountOrEmpty(TotalTotal);
    lblTotalDiscount->Caption = AmountOrEmpty(TotalDiscount);
    lblTotalPaid->Caption = AmountOrEmpty(TotalPaid);
    lblTotalBalance->Caption = AmountOrEmpty(TotalBalance);
  };
}

void TqrPayments::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

int TqrPayments::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

void TqrPayments::BeforePrint(bool&) {
  index = 0;
  // Every run (preview, print, export) adds up afresh.
  TotalItem = TotalTotal = TotalDiscount = TotalPaid = TotalBalance = Currency();
  StartRun(LoadStr(str::qrpayments::Title));
}

void TqrPayments::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->Count();
  if (!moreData)
    return;
  const TPlayer* player = PlayerList->Items(index++);
  if (!player) {
    for (TQRKorvelLabel* label :
         {lblPlayer, lblClub, lblMemberID, lblEvents, lblItem, lblTotal, lblDiscount, lblPaid, lblBalance})
      label->Caption.clear();
    return;
  }
  lblPlayer->Caption = player->LFName();
  lblClub->Caption = player->Club() ? player->Club()->Name : QString();
  lblMemberID->Caption = player->MemberID;
  QString events;
  for (const TEntry* entry : player->Entries())
    if (!entry->Matches().IsEmpty() && entry->Event())
      events += entry->Event()->FullName() + u' ';
  lblEvents->Caption = events;
  const Currency items = player->PlayerEntryFormItems().TotalFee();
  const Currency total = player->TotalFee();
  const Currency paid = player->Payments().Total();
  const Currency due = player->AmountDue();
  lblTotal->Caption = FormatCurrencyAmount(total);
  lblItem->Caption = AmountOrEmpty(items);
  lblDiscount->Caption = AmountOrEmpty(player->Discount);
  lblPaid->Caption = AmountOrEmpty(paid);
  lblBalance->Caption = FormatCurrencyAmount(due);
  TotalItem += items;
  TotalTotal += total;
  TotalDiscount += player->Discount;
  TotalPaid += paid;
  TotalBalance += due;
}
