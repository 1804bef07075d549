#include "reports/qrplayers.h"

#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/vocabulary/yesnotext.h"
#include "reports/chosencolumns.h"
#include "reports/korvellabel.h"
#include "reports/korvelmemo.h"
#include "reports/reportunits.h"

namespace {
// One line of columns: 16 design pixels.
const int kStep = PixelsToReportUnits(16);

// The player's answer to an entry-form item, as its field type prints it; none without one.
std::optional<QString> EntryFormAnswer(const TTournament& tournament, const TPlayer& player, int32_t itemId) {
  const TEntryFormItem* item = tournament.EntryFormItems().ItemByID(itemId);
  if (!item)
    return std::nullopt;
  for (const TPlayerEntryFormItem* answer : player.PlayerEntryFormItems())
    if (answer->EntryFormItem() == item) {
      switch (item->FieldType) {
        case 1:
          return QString::number(answer->Quantity);
        case 2:
          return answer->Text;
        case 3:
          return YesNoText(answer->Quantity != 0);
        default:
          return QString();
      }
    }
  return std::nullopt;
}
}  // namespace

TqrPlayers::TqrPlayers(const TTournament& tournament) : TReportUnit(true), FTournament(tournament) {
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kStep);
  ColumnHeaderBand1->FrameBottom = true;
  DetailBand1 = AddBand(TBandKind::Detail, kStep);
  lblDummy = DetailBand1->Add<TQRKorvelLabel>();
  lblDummy->Name = QStringLiteral("lblDummy");
  lblDummy->Enabled = false;
  lblDummy->Font.Size = 8;
  QRSubDetail1 = AddSubDetail([this](bool& more) { SubDetailNeedData(more); }, kStep);
  QRSubDetail1->OnBeforePrint = [this](TReportBand&, bool& print) { print = PrintEvents; };
  lblEvent = QRSubDetail1->Add<TQRKorvelLabel>();
  lblEvent->Name = QStringLiteral("lblEvent");
  lblEvent->Left = PixelsToReportUnits(20);
  lblEvent->Height = kStep;
  lblEvent->Font.Size = 8;
  // Exports hold the player lines only.
  for (TReportBand* band : {PageHeaderBand1, ColumnHeaderBand1})
    band->OnBeforePrint = [this](TReportBand&, bool& print) { print = !Exporting(); };
}

void TqrPlayers::BuildColumns(const std::vector<TPlayerField>& fields) {
  PrintEvents = false;
  std::vector<TChosenColumn> columns;
  for (const TPlayerField& field : fields) {
    if (field.Code == pfEvents) {
      PrintEvents = true;
      continue;
    }
    TChosenColumn column;
    column.Tag = field.Code;
    column.Heading = field.Heading;
    column.Width = PixelsToReportUnits(field.Width);
    column.Memo = field.Code == pfMemo || field.Code == pfEntryInfo;
    // Only "Ev." and "Av." keep their heading to the column's width.
    if (field.Code == pfNumEvents || field.Code == pfAvailability) {
      column.Alignment = TTextAlignment::Right;
      column.Heading += QStringLiteral("  ");
    } else {
      column.WholeHeading = true;
    }
    columns.push_back(column);
  }
  TChosenColumnsLayout layout;
  layout.Step = kStep;
  layout.BandWidth = ColumnWidth();
  layout.FontSize = lblDummy->Font.Size;
  layout.LabelPrint = [this](TQRKorvelLabel& label, QString& text) {
    text = CellText(FTournament, Player, label.Tag);
    if (label.Alignment == TTextAlignment::Right)
      text += QStringLiteral("  ");
    // Exports read the caption.
    label.Caption = text;
  };
  layout.MemoPrint = [this](TQRKorvelMemo& memo, QString& text) {
    text = Player ? Player->GetStringValue(memo.Tag) : QStringLiteral(" ");
    memo.Lines = text;
  };
  BuildChosenColumns(*ColumnHeaderBand1, *DetailBand1, nullptr, columns, layout);
  // The entry lines below a player close its block instead.
  if (PrintEvents)
    DetailBand1->FrameBottom = false;
}

void TqrPlayers::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

QString TqrPlayers::CellText(const TTournament& tournament, const TPlayer* player, int32_t code) {
  if (!player)
    return QStringLiteral(" ");
  QString text = player->GetStringValue(code);
  if (code > pfEntryFormItem)
    if (const std::optional<QString> answer = EntryFormAnswer(tournament, *player, code - pfEntryFormItem))
      text = *answer;
  return text;
}

QString TqrPlayers::EventText(const TPlayer* player, const TEntry* entry) {
  if (!entry || !entry->Event())
    return QStringLiteral(" ");
  const TEvent* event = entry->Event();
  QString text = event->FullName();
  if (!event->IsDoubles())
    return text;
  const QString with = u' ' + LoadStr(str::qrplayers::With) + u' ';
  if (entry->Player1() == player) {
    if (entry->Player2())
      text += with + entry->Player2()->FormatName();
    else if (entry->PartnerWanted)
      text += u' ' + LoadStr(str::entry::PartnerWanted);
  } else if (entry->Player2() == player && entry->Player1()) {
    text += with + entry->Player1()->FormatName();
  }
  return text;
}

void TqrPlayers::BeforePrint(bool&) {
  index = 0;
  Player = nullptr;
  lblEvent->Width = BandWidth(QRSubDetail1) - lblEvent->Left;
  StartRun(LoadStr(str::qrplayers::Title));
}

int TqrPlayers::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

void TqrPlayers::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->Count();
  if (!moreData)
    return;
  Player = PlayerList->Items(index++);
  EntryIndex = 0;
}

void TqrPlayers::SubDetailNeedData(bool& moreData) {
  // A player without entries still gets one (empty) line.
  const int32_t count = Player ? Player->Entries().Count() : 0;
  moreData = count > 0 ? EntryIndex < count : EntryIndex == 0;
  if (!moreData)
    return;
  const TEntry* entry = count > 0 ? Player->Entries().Items(EntryIndex) : nullptr;
  lblEvent->Caption = entry ? EventText(Player, entry) : QStringLiteral(" ");
  QRSubDetail1->FrameBottom = count > 0 && EntryIndex == count - 1;
  ++EntryIndex;
}
