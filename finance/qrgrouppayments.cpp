#include "finance/qrgrouppayments.h"

#include "foundation/displayformat.h"
#include "model/events/event.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/money/payment.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/bandlabels.h"

#include <algorithm>

namespace {
// Columns in tenths of a millimetre from the left margin.
constexpr int kMemberLeft = 384, kEventsLeft = 569;
constexpr int kItemsRight = 1110, kTotalRight = 1270, kDiscountRight = 1470, kPaidRight = 1620, kBalanceRight = 1820;
constexpr int kAmountWidth = 150;
constexpr int kGroupRow = 42;

QString AmountOrEmpty(Currency amount) {
  return amount == Currency() ? QString() : FormatCurrencyAmount(amount);
}

// Names without regard to case; the group without one (an empty name) first.
template <class T>
bool GroupNameLess(const T* a, const T* b) {
  const QString left = a ? a->Name : QString();
  const QString right = b ? b->Name : QString();
  return QString::compare(left, right, Qt::CaseInsensitive) < 0;
}
}  // namespace

TqrGroupPayments::TqrGroupPayments() : TReportUnit(false) {
  namespace t = str::grouppayments;
  GroupBand = AddGroupOnKey(QStringLiteral("GROUPPAYMENTS"), 2 * kGroupRow + 30);
  lblGroup = AddBandLabel(GroupBand, "lblGroup", {0, 0, 1200, TTextAlignment::Left, 10, true, 50});
  const int headTop = kGroupRow + 30;
  AddBandCaption(GroupBand, {kMemberLeft, headTop, 180}, LoadStr(t::MemberID));
  AddBandCaption(GroupBand, {kEventsLeft, headTop, 300}, LoadStr(t::Events));
  const std::pair<int, TStringEntry> amounts[] = {{kItemsRight, t::Items},       {kTotalRight, t::Total},
                                                  {kDiscountRight, t::Discount}, {kPaidRight, t::Paid},
                                                  {kBalanceRight, t::Balance}};
  for (const auto& [right, caption] : amounts)
    AddBandCaption(GroupBand, EndingAt(right, kAmountWidth, headTop), LoadStr(caption));
  GroupBand->OnBeforePrint = [this](TReportBand&, bool&) {
    if (OnePerPage && FGroupIndex > 1)
      NewPage();
  };
  // The main record is the group; its rows are a sub-detail, its totals the sub-detail's foot.
  AddBand(TBandKind::Detail, 0);
  RowBand = AddSubDetail([this](bool& more) { RowNeedData(more); }, kGroupRow);
  lblPlayer = AddBandLabel(RowBand, "lblPlayer", {0, 0, kMemberLeft - 10});
  lblMemberID = AddBandLabel(RowBand, "lblMemberID", {kMemberLeft, 0, kEventsLeft - kMemberLeft - 10});
  lblEvents = AddBandLabel(RowBand, "lblEvents", {kEventsLeft, 0, kItemsRight - kAmountWidth - kEventsLeft - 10});
  lblItems = AddBandLabel(RowBand, "lblItems", EndingAt(kItemsRight, kAmountWidth));
  lblTotal = AddBandLabel(RowBand, "lblTotal", EndingAt(kTotalRight, kAmountWidth));
  lblDiscount = AddBandLabel(RowBand, "lblDiscount", EndingAt(kDiscountRight, kAmountWidth));
  lblPaid = AddBandLabel(RowBand, "lblPaid", EndingAt(kPaidRight, kAmountWidth));
  lblBalance = AddBandLabel(RowBand, "lblBalance", EndingAt(kBalanceRight, kAmountWidth));
  FootBand = RowBand->SubFooter = AddBand(TBandKind::SubDetailFooter, kGroupRow + 20);
  FootBand->FrameTop = true;
  TBandLabelPlace bold{0, 20, 300};
  bold.Bold = true;
  AddBandLabel(FootBand, "lblFootCaption", bold, LoadStr(t::Total));
  TQRKorvelLabel** foot[] = {&lblFootItems, &lblFootTotal, &lblFootDiscount, &lblFootPaid, &lblFootBalance};
  for (size_t i = 0; i < std::size(foot); ++i) {
    TBandLabelPlace place = EndingAt(amounts[i].first, kAmountWidth + 40, 20);
    place.Bold = true;
    *foot[i] = AddBandLabel(FootBand, "lblFoot", place);
  }
  FootBand->OnBeforePrint = [this](TReportBand&, bool&) { ShowFoot(); };
}

void TqrGroupPayments::InitClub(std::vector<TClub*> clubList) {
  GroupType = 1;
  ClubList = std::move(clubList);
}

void TqrGroupPayments::InitCountry(std::vector<TCountry*> countryList) {
  GroupType = 3;
  CountryList = std::move(countryList);
}

std::vector<TClub*> TqrGroupPayments::ClubsOf(const std::vector<TPlayer*>& players) {
  std::vector<TClub*> clubs;
  for (const TPlayer* player : players)
    if (std::find(clubs.begin(), clubs.end(), player->Club()) == clubs.end())
      clubs.push_back(player->Club());
  std::stable_sort(clubs.begin(), clubs.end(), [](const TClub* a, const TClub* b) {
    if (GroupNameLess(a, b) || GroupNameLess(b, a))
      return GroupNameLess(a, b);
    return (a ? a->ID() : -1) < (b ? b->ID() : -1);
  });
  return clubs;
}

std::vector<TCountry*> TqrGroupPayments::CountriesOf(const std::vector<TPlayer*>& players) {
  std::vector<TCountry*> countries;
  for (const TPlayer* player : players)
    if (std::find(countries.begin(), countries.end(), player->Country) == countries.end())
      countries.push_back(player->Country);
  std::stable_sort(countries.begin(), countries.end(), GroupNameLess<TCountry>);
  return countries;
}

QString TqrGroupPayments::EventsText(const TPlayer& player) {
  const TTournament* tournament = player.Tournament();
  const bool everyEntry = !tournament || tournament->FeeCalculation == 0;
  QString text;
  for (const TEntry* entry : player.Entries())
    if (entry->Event() && (everyEntry || !entry->Matches().IsEmpty()))
      text += entry->Event()->FullName() + QLatin1Char(' ');
  return text;
}

int TqrGroupPayments::RecordCount() const {
  return int(GroupType == 1 ? ClubList.size() : CountryList.size());
}

void TqrGroupPayments::BeforePrint(bool&) {
  FGroupIndex = 0;
  FPlayerIndex = 0;
  StartRun(LoadStr(str::grouppayments::Title));
}

void TqrGroupPayments::NeedData(bool& moreData) {
  PlayerList.Clear();
  FPlayerIndex = 0;
  moreData = FGroupIndex < RecordCount();
  if (!moreData)
    return;
  QString name;
  int32_t key = -1;
  const bool none = GroupType == 1 ? !ClubList[size_t(FGroupIndex)] : !CountryList[size_t(FGroupIndex)];
  if (GroupType == 1) {
    const TClub* club = ClubList[size_t(FGroupIndex)];
    for (TPlayer* player : SelectedPlayers)
      if (player->Club() == club)
        PlayerList.Add(player);
    name = club ? club->Name : QString();
    key = club ? club->ID() : -1;
  } else {
    const TCountry* country = CountryList[size_t(FGroupIndex)];
    for (TPlayer* player : SelectedPlayers)
      if (player->Country == country)
        PlayerList.Add(player);
    name = country ? country->Name : QString();
    key = country ? country->ID() : -1;
  }
  lblGroup->Caption = none ? LoadStr(str::grouppayments::None) : name;
  // The ID tells groups apart even when two of them share a name; a club or country not
  // stored yet has none, and its place in the list stands in for it.
  GroupKey = none || key > 0 ? QString::number(key) : QStringLiteral("new %1").arg(FGroupIndex);
  TotalItems = TotalTotal = TotalDiscount = TotalPaid = TotalBalance = Currency();
  PlayerList.SortName();
  ++FGroupIndex;
}

void TqrGroupPayments::RowNeedData(bool& moreData) {
  moreData = FPlayerIndex < PlayerList.Count();
  if (!moreData)
    return;
  const TPlayer* player = PlayerList.Items(FPlayerIndex++);
  const Currency items = player->PlayerEntryFormItems().TotalFee();
  const Currency total = player->TotalFee();
  const Currency paid = player->Payments().Total();
  const Currency balance = player->AmountDue();
  lblPlayer->Caption = player->LFName();
  lblMemberID->Caption = player->MemberID;
  lblEvents->Caption = EventsText(*player);
  lblItems->Caption = AmountOrEmpty(items);
  lblTotal->Caption = FormatCurrencyAmount(total);
  lblDiscount->Caption = AmountOrEmpty(player->Discount);
  lblPaid->Caption = AmountOrEmpty(paid);
  lblBalance->Caption = FormatCurrencyAmount(balance);
  TotalItems += items;
  TotalTotal += total;
  TotalDiscount += player->Discount;
  TotalPaid += paid;
  TotalBalance += balance;
}

void TqrGroupPayments::ShowFoot() {
  lblFootItems->Caption = AmountOrEmpty(TotalItems);
  lblFootTotal->Caption = AmountOrEmpty(TotalTotal);
  lblFootDiscount->Caption = AmountOrEmpty(TotalDiscount);
  lblFootPaid->Caption = AmountOrEmpty(TotalPaid);
  lblFootBalance->Caption = AmountOrEmpty(TotalBalance);
}
