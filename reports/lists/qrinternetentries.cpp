#include "reports/lists/qrinternetentries.h"

#include "foundation/displayformat.h"
#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/systeminfo.h"
#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"
#include "model/money/payment.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/availability.h"
#include "model/vocabulary/availabilitybits.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/bandlabels.h"
#include "reports/engine/korvelmemo.h"
#include "reports/engine/reporttournament.h"

#include <QRect>

namespace {
constexpr int kCardLine = 42;
constexpr int kCardHeight = 1320;
constexpr int kCardCaptionWidth = 280;
constexpr int kCardValueLeft = 300;
constexpr int kCardLevelType = 1;
constexpr int kCardSingles = 1, kCardDoubles = 2;

QString CardShortDate(TDateTime value) {
  return value == 0 ? QString() : FormatDateTime(QStringLiteral("ddddd"), value);
}

TQRKorvelLabel* AddCardField(TReportBand* band, const char* name, const QString& caption, int row) {
  AddBandCaption(band, {0, 100 + row * 50, kCardCaptionWidth}, caption);
  return AddBandLabel(band, name, {kCardValueLeft, 100 + row * 50, 1400});
}

TQRKorvelMemo* AddCardMemo(TReportBand* band, const char* name, const QString& caption, int top, int height) {
  AddBandCaption(band, {0, top, kCardCaptionWidth}, caption);
  auto* memo = band->Add<TQRKorvelMemo>();
  memo->Name = QString::fromLatin1(name);
  memo->Left = kCardValueLeft;
  memo->Top = top;
  memo->Width = 1540;
  memo->Height = height;
  return memo;
}

// A band with a bold caption over the whole width, a ruled line under it.
TReportBand* AddSectionHeader(TReport& report, const QString& caption) {
  TReportBand* band = report.AddBand(TBandKind::SubDetailHeader, 70);
  AddBandCaption(band, {0, 20, 1000, TTextAlignment::Left, 9}, caption);
  band->FrameBottom = true;
  return band;
}
}  // namespace

std::array<TQRAvailability::TMark, TQRAvailability::HourCount> TQRAvailability::Marks(
    const TAvailability& availability) {
  std::array<TMark, HourCount> marks{};
  for (int i = 0; i < HourCount; ++i) {
    const int hour = FirstHour + i;
    const bool full = InAvailabilityBits(availability.AvailabilityBits, hour * 4);
    const bool half = InAvailabilityBits(availability.AvailabilityBits, hour * 4 + 2);
    marks[i] = full && half ? mkBoth : full ? mkFullHour : half ? mkHalfPast : mkNone;
  }
  return marks;
}

void TQRAvailability::Print(TReport& report, int ofsX, int ofsY) {
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& c, const TRect& r) {
    const QRect area(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    c.Rectangle(area);
    if (!Availability)
      return;
    c.Font.Size = 8;
    c.TextOut(r.Left + 5, r.Top + 5, QStringLiteral(" ") + FormatDateDisplay(Availability->Date));
    // Cells are square, as wide as the control is high in whole millimetres.
    const int cell = std::max(10, (Height / 10) * 10);
    const int start = r.Left + Width - HourCount * cell;
    const auto marks = Marks(*Availability);
    c.Font.Size = 6;
    for (int i = 0; i < HourCount; ++i) {
      const int left = start + i * cell;
      const int right = left + cell;
      const int middle = left + cell / 2;
      c.Line(left, r.Top, left, r.Bottom);
      c.DrawText(QRect(left, r.Top, cell, r.Bottom - r.Top), QString::number(FirstHour + i),
                 dtCenter | dtVCenter | dtSingleLine);
      const auto cross = [&c, &r](int x1, int x2) {
        c.Line(x1, r.Top, x2, r.Bottom);
        c.Line(x1, r.Bottom, x2, r.Top);
      };
      switch (marks[i]) {
        case mkBoth:
          cross(left, right);
          break;
        case mkFullHour:
          cross(left, middle);
          break;
        case mkHalfPast:
          cross(middle, right);
          break;
        case mkNone:
          break;
      }
    }
  });
}

TqrInternetEntries::TqrInternetEntries() {
  namespace t = str::qrinternetentries;
  CardBand = AddBand(TBandKind::Detail, kCardHeight);
  AddBandCaption(CardBand, {0, 0, 600, TTextAlignment::Left, 14, true, 70}, LoadStr(t::Title));
  lblTournament = AddBandLabel(CardBand, "lblTournament", {620, 0, 600, TTextAlignment::Left, 10, true, 50});
  lblTitle = AddBandLabel(CardBand, "lblTitle", EndingAt(1846, 600, 0));
  lblWeb = AddBandLabel(CardBand, "lblWeb", EndingAt(1846, 600, 45));
  int row = 0;
  lblName = AddCardField(CardBand, "lblName", QStringLiteral("Name"), row++);
  lblFirstName = AddCardField(CardBand, "lblFirstName", QStringLiteral("Firstname"), row++);
  lblMiddleName = AddCardField(CardBand, "lblMiddleName", QStringLiteral("Middle name"), row++);
  lblAddress = AddCardField(CardBand, "lblAddress", QStringLiteral("Address"), row++);
  lblPostalCode = AddCardField(CardBand, "lblPostalCode", QStringLiteral("PostalCode"), row++);
  lblCity = AddCardField(CardBand, "lblCity", QStringLiteral("City"), row++);
  lblCountry = AddCardField(CardBand, "lblCountry", QStringLiteral("Country"), row++);
  lblGender = AddCardField(CardBand, "lblGender", QStringLiteral("Gender"), row++);
  lblDOB = AddCardField(CardBand, "lblDOB", QStringLiteral("DOB"), row++);
  lblPhone = AddCardField(CardBand, "lblPhone", QStringLiteral("Phone Home"), row++);
  lblPhoneOffice = AddCardField(CardBand, "lblPhoneOffice", QStringLiteral("Phone Office"), row++);
  lblMobile = AddCardField(CardBand, "lblMobile", QStringLiteral("Mobile"), row++);
  lblEmail = AddCardField(CardBand, "lblEmail", QStringLiteral("E-mail"), row++);
  lblMemberID = AddCardField(CardBand, "lblMemberID", QStringLiteral("Member ID"), row++);
  lblClub = AddCardField(CardBand, "lblClub", QStringLiteral("Club"), row++);
  lblSingleLevel = AddCardField(CardBand, "lblSingleLevel", QStringLiteral("Single Level"), row++);
  lblDoublesLevel = AddCardField(CardBand, "lblDoublesLevel", QStringLiteral("Doubles Level"), row++);
  lblEntryDate = AddCardField(CardBand, "lblEntryDate", QStringLiteral("Entry Date"), row++);
  const int eventsTop = 100 + row * 50;
  // Room for about ten events; the memo below stretches the card instead.
  memEvents = AddCardMemo(CardBand, "memEvents", QStringLiteral("Events"), eventsTop, 200);
  memEvents->Stretch = false;
  memMemo = AddCardMemo(CardBand, "memMemo", QStringLiteral("Memo"), eventsTop + 220, 80);

  // The card band is checked against the space left for the whole card.
  CardBand->OnBeforePrint = [this](TReportBand&, bool&) {
    if (OnePerPage && Index > 1)
      NewPage();
    if (Player)
      KeepTogether(CardHeight(*Player));
  };

  const TBandLabelPlace name{0, 0, 900}, value{920, 0, 600}, fee = EndingAt(1846, 300);
  ItemsRow = AddSubDetail([this](bool& more) { ItemsNeedData(more); }, kCardLine);
  ItemsRow->SubHeader = ItemsHeader = AddSectionHeader(*this, LoadStr(t::ExtraItems));
  ItemsRow->SubFooter = ItemsFooter = AddBand(TBandKind::SubDetailFooter, 30);
  lblItemName = AddBandLabel(ItemsRow, "lblItemName", name);
  lblItemValue = AddBandLabel(ItemsRow, "lblItemValue", value);
  lblItemFee = AddBandLabel(ItemsRow, "lblItemFee", fee);

  const TBandLabelPlace date{0, 0, 300}, type{320, 0, 600};
  PaymentsRow = AddSubDetail([this](bool& more) { PaymentsNeedData(more); }, kCardLine);
  PaymentsRow->SubHeader = PaymentsHeader = AddSectionHeader(*this, LoadStr(t::Payments));
  PaymentsRow->SubFooter = PaymentsFooter = AddBand(TBandKind::SubDetailFooter, 30);
  lblPayDate = AddBandLabel(PaymentsRow, "lblPayDate", date);
  lblPayType = AddBandLabel(PaymentsRow, "lblPayType", type);
  lblPayAmount = AddBandLabel(PaymentsRow, "lblPayAmount", fee);

  AvailabilityRow = AddSubDetail([this](bool& more) { AvailabilityNeedData(more); }, 70);
  AvailabilityRow->SubHeader = AvailabilityHeader = AddSectionHeader(*this, LoadStr(t::Availability));
  AvailabilityRow->SubFooter = AvailabilityFooter = AddBand(TBandKind::SubDetailFooter, 30);
  qrAvailability = AvailabilityRow->Add<TQRAvailability>();
  qrAvailability->Name = QStringLiteral("qrAvailability");
  qrAvailability->Left = 0;
  qrAvailability->Top = 5;
  qrAvailability->Width = 1846;
  qrAvailability->Height = 60;
}

void TqrInternetEntries::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

int TqrInternetEntries::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

QString TqrInternetEntries::GenderText(int32_t gender) {
  return gender == 1 ? QStringLiteral("M") : gender == 2 ? QStringLiteral("F") : QString();
}

QString TqrInternetEntries::MemoText(const TPlayer& player) {
  QString text = player.OnlineEntryInfo;
  if (!text.isEmpty() && !player.Memo.isEmpty())
    text += QStringLiteral("\r\n");
  return text + player.Memo;
}

QString TqrInternetEntries::EventsText(const TPlayer& player) {
  QString text;
  for (const TEntry* entry : player.Entries()) {
    const TEvent* event = entry->Event();
    if (!event)
      continue;
    text += event->FullName();
    const TPlayer* partner = entry->Player1() == &player ? entry->Player2() : entry->Player1();
    if (event->IsDoubles() && partner)
      text += QStringLiteral(" %1 (%2)").arg(partner->FormatName(), partner->MemberID);
    text += QStringLiteral("\r\n");
  }
  return text;
}

int TqrInternetEntries::CardHeight(const TPlayer& player) const {
  auto* self = const_cast<TqrInternetEntries*>(this);
  int height = self->PrintHeight(CardBand);
  if (const int answers = player.PlayerEntryFormItems().Count(); answers > 0)
    height += ItemsHeader->Height + answers * ItemsRow->Height;
  if (const int payments = player.Payments().Count(); payments > 0)
    height += PaymentsHeader->Height + payments * PaymentsRow->Height;
  if (const int days = player.Availability().Count(); days > 0)
    height += AvailabilityHeader->Height + AvailabilityFooter->Height + days * AvailabilityRow->Height;
  return height;
}

void TqrInternetEntries::BeforePrint(bool&) {
  Index = 0;
  Player = nullptr;
  const TReportTournamentInfo info = ReportTournament().Information();
  lblTournament->Caption = info.TournamentName;
  lblTitle->Caption = GetApplicationTitle();
  lblWeb->Caption = info.TournamentWebsite;
  ReportTitle = GetApplicationTitle();
}

void TqrInternetEntries::NeedData(bool& moreData) {
  moreData = PlayerList && Index < PlayerList->Count();
  if (!moreData)
    return;
  Player = PlayerList->Items(Index);
  FillCard();
  Player->Availability().Sort();
  DayIndex = PaymentIndex = EntryFormItemIndex = 0;
  ++Index;
}

void TqrInternetEntries::FillCard() {
  const TPlayer& p = *Player;
  lblName->Caption = p.LastName;
  lblFirstName->Caption = p.FirstName;
  lblMiddleName->Caption = p.MiddleName;
  lblAddress->Caption = p.Address;
  lblPostalCode->Caption = p.PostalCode;
  lblCity->Caption = p.City;
  lblCountry->Caption = p.Country ? p.Country->Name : QString();
  lblPhone->Caption = p.PhoneHome;
  lblPhoneOffice->Caption = p.PhoneOffice;
  lblMobile->Caption = p.Mobile;
  lblEmail->Caption = p.Email;
  lblEntryDate->Caption = CardShortDate(p.entryDate);
  lblMemberID->Caption = p.MemberID;
  lblClub->Caption = p.Club() ? p.Club()->Name : QString();
  const TPlayerLevel* single = p.FindPlayerLevel(kCardLevelType, kCardSingles);
  const TPlayerLevel* doubles = p.FindPlayerLevel(kCardLevelType, kCardDoubles);
  lblSingleLevel->Caption = single ? single->Name : QString();
  lblDoublesLevel->Caption = doubles ? doubles->Name : QString();
  lblGender->Caption = GenderText(p.Gender);
  lblDOB->Caption = CardShortDate(p.DateOfBirth);
  memMemo->Lines = MemoText(p);
  memEvents->Lines = EventsText(p);
}

void TqrInternetEntries::ItemsNeedData(bool& moreData) {
  moreData = Player && EntryFormItemIndex < Player->PlayerEntryFormItems().Count();
  if (!moreData)
    return;
  const TPlayerEntryFormItem* answer = Player->PlayerEntryFormItems().Items(EntryFormItemIndex++);
  const TEntryFormItem* field = answer->EntryFormItem();
  const int32_t type = field ? field->FieldType : ftNumber;
  lblItemName->Caption = field ? field->FieldName : QString();
  if (type == ftText)
    lblItemValue->Caption = answer->Text;
  else if (type == ftYesNo)
    lblItemValue->Caption = LoadStr(answer->Quantity > 0 ? str::qrinternetentries::Yes : str::qrinternetentries::No);
  else
    lblItemValue->Caption = QString::number(answer->Quantity);
  const Currency fee = field ? field->Fee * answer->Quantity : Currency();
  lblItemFee->Caption = fee > Currency() ? FormatCurrencyAmount(fee) : QStringLiteral(" ");
}

void TqrInternetEntries::PaymentsNeedData(bool& moreData) {
  moreData = Player && PaymentIndex < Player->Payments().Count();
  if (!moreData)
    return;
  const TPayment* payment = Player->Payments().Items(PaymentIndex++);
  lblPayDate->Caption = CardShortDate(payment->PaymentDate);
  lblPayType->Caption = PaymentTypeToText(payment->PaymentType);
  lblPayAmount->Caption = FormatCurrencyAmount(payment->Amount);
}

void TqrInternetEntries::AvailabilityNeedData(bool& moreData) {
  moreData = Player && DayIndex < Player->Availability().Count();
  if (!moreData)
    return;
  qrAvailability->Availability = Player->Availability().Items(DayIndex++);
}
