#include "finance/qrltaforms.h"

#include "foundation/systeminfo.h"
#include "model/events/event.h"
#include "reports/engine/formcanvas.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/reportunit.h"

#include <algorithm>

namespace {
// The forms are 184.7 mm wide; rows are 7.4 mm high.
constexpr int kLTAWidth = 1847;
constexpr int kLTARow = 74;
constexpr int kEntriesLeft = 519, kEntriesRight = 956, kLevelsLeft = 974;
constexpr int kTitleHeight = 905;

TQRKorvelFooter* AddLTAFooter(TReport& report) {
  TReportBand* band = report.AddBand(TBandKind::PageFooter, TReportUnit::FooterHeight());
  auto* footer = band->Add<TQRKorvelFooter>();
  footer->Name = QStringLiteral("QRKorvelFooter1");
  footer->Height = TReportUnit::FooterHeight();
  footer->Width = kLTAWidth;
  return footer;
}

TFormDrawing* AddLTADrawing(TReportBand* band, int height, std::function<void(TFormCanvas&, int)> draw) {
  auto* drawing = band->Add<TFormDrawing>();
  drawing->Width = kLTAWidth;
  drawing->Height = height;
  drawing->OnDraw = std::move(draw);
  return drawing;
}

// The income form's rows: a heading (bold, large), a line to fill in, or a total (bold,
// right-aligned against the amount column).
enum class TLTARowKind { Heading, Line, Total };
struct TLTARow {
  TLTARowKind Kind;
  const char* Text;
};
constexpr TLTARow kIncomeRows[] = {
    {TLTARowKind::Heading, "Income:"},
    {TLTARowKind::Line, "LTA Administration Fee expected (see LTA Conditions of Sanction)"},
    {TLTARowKind::Line, "LTA Prize Money (Winter Series events only)"},
    {TLTARowKind::Line, "Sponsorship"},
    {TLTARowKind::Line, "Advertising"},
    {TLTARowKind::Line, "Entry Fees"},
    {TLTARowKind::Line, "Catering Profit"},
    {TLTARowKind::Line, "Social Functions"},
    {TLTARowKind::Line, "Raffles"},
    {TLTARowKind::Line, "Donations"},
    {TLTARowKind::Line, "Uses ball sales"},
    {TLTARowKind::Line, "Other"},
    {TLTARowKind::Total, "Total Income:"},
    {TLTARowKind::Heading, "Expenditure:"},
    {TLTARowKind::Line, "Facility (only if run at a commercial centre)"},
    {TLTARowKind::Line, "Balls"},
    {TLTARowKind::Line, "Total Prize Money"},
    {TLTARowKind::Line, "Prizes (including trophies)"},
    {TLTARowKind::Line, "Printing"},
    {TLTARowKind::Line, "Publicity and Advertising"},
    {TLTARowKind::Line, "Administration"},
    {TLTARowKind::Line, "Floodlights"},
    {TLTARowKind::Line, "Referee"},
    {TLTARowKind::Line, "On-court Officials"},
    {TLTARowKind::Line, "Other"},
    {TLTARowKind::Total, "Total Expenditure:"},
    {TLTARowKind::Total, "Surpluss/(Shortfall) of INCOME over EXPENDITURE:"},
};
constexpr int kAmountLeft = 1397, kAmountRight = 1842;
constexpr int kTableTop = 260;
constexpr int kSignatureHeight = 200;

void DrawIncomeForm(TFormCanvas& f, int width) {
  f.Font(14, true);
  f.Draw(0, 0, width, 70, QStringLiteral("LTA Sanctioned Tournament Income and Expenditure Summary"),
         dtSingleLine);
  f.Font(9);
  f.Draw(0, 90, width, 250,
         QStringLiteral("Please provide details of your tournament finances below. If your income and expenditure "
                        "has still to be finalised, an approximation where possible will be satisfactory."),
         dtWordBreak);
  const int rows = int(std::size(kIncomeRows));
  const int bottom = kTableTop + rows * kLTARow;
  f.Pen(8);
  f.Rect(0, kTableTop, width, bottom);
  f.Pen(2);
  f.Line(kAmountLeft, kTableTop, kAmountLeft, bottom);
  int y = kTableTop;
  for (const TLTARow& row : kIncomeRows) {
    if (y + kLTARow < bottom)
      f.Line(0, y + kLTARow, width, y + kLTARow);
    const QString text = QString::fromLatin1(row.Text);
    switch (row.Kind) {
      case TLTARowKind::Heading:
        f.Font(11, true);
        f.Draw(20, y, kAmountLeft - 20, y + kLTARow, text, dtSingleLine | dtVCenter);
        break;
      case TLTARowKind::Line:
        f.Font(9);
        f.Draw(20, y, kAmountLeft - 20, y + kLTARow, text, dtSingleLine | dtVCenter);
        break;
      case TLTARowKind::Total:
        f.Font(9, true);
        f.Draw(20, y, kAmountLeft - 20, y + kLTARow, text, dtSingleLine | dtVCenter | dtRight);
        break;
    }
    y += kLTARow;
  }
  // The signature box: two lines of two captions, each with a line to write on.
  const int top = bottom + 60;
  f.Pen(8);
  f.Rect(0, top, width, top + kSignatureHeight);
  f.Pen(2);
  f.Font(9);
  const int half = width / 2;
  const std::pair<const char*, int> captions[] = {
      {"Name of reporting official", 20}, {"Position", half + 20}, {"Signed", 20}, {"Dated", half + 20}};
  for (size_t i = 0; i < std::size(captions); ++i) {
    const int lineTop = top + 30 + int(i / 2) * 90;
    const int left = captions[i].second;
    const QString caption = QString::fromLatin1(captions[i].first);
    f.Draw(left, lineTop, left + 500, lineTop + 50, caption, dtSingleLine);
    const int start = left + f.TextWidth(caption) + 20;
    const int end = (i % 2 == 0 ? half : width) - 30;
    f.Line(start, lineTop + 45, end, lineTop + 45);
  }
}
}  // namespace

void TFormDrawing::Print(TReport& report, int ofsX, int ofsY) {
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& r) {
    TFormCanvas f(canvas, r.Left, r.Top);
    if (OnDraw)
      OnDraw(f, Width);
    canvas.PenWidth = 1;
    canvas.PenStyle = TPenStyle::Solid;
  });
}

TqrLTA_Administration::TqrLTA_Administration() {
  TitleBand = AddBand(TBandKind::PageHeader, kTitleHeight);
  // The title block stands on the first page only.
  TitleBand->OnBeforePrint = [this](TReportBand& band, bool& print) {
    print = PageNumber() == 1;
    band.Height = print ? kTitleHeight : 0;
  };
  AddLTADrawing(TitleBand, kTitleHeight, [this](TFormCanvas& f, int width) { DrawTitle(f, width); });
  DetailBand1 = AddBand(TBandKind::Detail, kLTARow);
  AddLTADrawing(DetailBand1, kLTARow, [this](TFormCanvas& f, int width) { DrawEventRow(f, width); });
  QRKorvelFooter1 = AddLTAFooter(*this);
}

int TqrLTA_Administration::TitleHeight() {
  return kTitleHeight;
}

void TqrLTA_Administration::BeforePrint(bool&) {
  index = 0;
  ReportTitle = GetApplicationTitle();
}

void TqrLTA_Administration::NeedData(bool& moreData) {
  const size_t count = EventList ? EventList->size() : 0;
  // Without events one row prints with the texts of its empty cells.
  moreData = index < std::max<size_t>(count, 1);
  if (!moreData)
    return;
  if (count == 0) {
    FEventName = QStringLiteral("Events");
    FEntries = QStringLiteral("Entries");
  } else {
    const TEvent* event = (*EventList)[index];
    FEventName = event->Name;
    FEntries = QString::number(event->NumEntries());
  }
  ++index;
}

void TqrLTA_Administration::DrawTitle(TFormCanvas& f, int width) const {
  f.Font(14, true);
  f.Draw(0, 0, width, 70, QStringLiteral("LTA Sanctioned Tournament Administration / Entry Analysis Form"),
         dtSingleLine);
  f.Font(9);
  f.Draw(0, 80, width, 130,
         QStringLiteral("Information recorded on this form will provide vital statistical information that will "
                        "aid future planning."),
         dtSingleLine);
  f.Font(12, true);
  f.Draw(0, 180, width, 240, QStringLiteral("Section 1:"), dtSingleLine);
  // Section 1: name, code, official and dates.
  const int boxTop = 250, boxBottom = 485, middle = (boxTop + boxBottom) / 2;
  const int rule = 1503, valueLeft = 423, valueRight = 1259;
  f.Pen(8);
  f.Rect(0, boxTop, width, boxBottom);
  f.Pen(2);
  f.Line(rule, boxTop, rule, boxBottom);
  f.Line(valueLeft, boxTop, valueLeft, boxBottom);
  f.Line(valueRight, boxTop, valueRight, boxBottom);
  f.Line(0, middle, width, middle);
  f.Font(9, true);
  f.Draw(20, boxTop + 10, valueLeft - 10, boxTop + 55, QStringLiteral("Name of Tournament"), dtSingleLine);
  f.Font(7);
  f.Draw(20, boxTop + 60, valueLeft - 10, middle, QStringLiteral("(as stated in E&T Guide)"), dtSingleLine);
  f.Font(9);
  f.Fit(valueLeft + 20, boxTop, valueRight - 20, middle, TournamentName, dtSingleLine | dtVCenter);
  f.Font(9, true);
  f.Fit(valueRight + 15, boxTop, rule - 5, middle, QStringLiteral("Tournament Code"), dtSingleLine | dtVCenter);
  f.Font(9);
  f.Fit(rule + 20, boxTop, width - 20, middle, TournamentNr, dtSingleLine | dtVCenter);
  f.Font(9, true);
  f.Draw(20, middle, valueLeft - 10, boxBottom, QStringLiteral("Reporting Official"), dtSingleLine | dtVCenter);
  f.Fit(valueRight + 15, middle, rule - 5, boxBottom, QStringLiteral("Tournament Dates"), dtSingleLine | dtVCenter);
  f.Font(9);
  f.Fit(rule + 20, middle, width - 20, boxBottom, PlayingDates, dtSingleLine | dtVCenter);
  // Where the form goes.
  const int noteTop = 505;
  f.Pen(8);
  f.Rect(0, noteTop, width, noteTop + 150);
  f.Font(9, true);
  const char* note[] = {
      "Please return this form to Competitions and Ratings Department at the LTA, together with the",
      "completed results sheets and tournament draws (including scores)",
      "within fourteen days of your tournament finishing"};
  for (int i = 0; i < 3; ++i)
    f.Draw(0, noteTop + 10 + i * 45, width, noteTop + 55 + i * 45, QString::fromLatin1(note[i]),
           dtSingleLine | dtCenter);
  f.Font(12, true);
  f.Draw(0, 675, width, 735, QStringLiteral("Section 2:"), dtSingleLine);
  f.Pen(8);
  f.Rect(0, 745, width, 805);
  f.Font(9, true);
  f.Draw(0, 745, width, 805,
         QStringLiteral("This section to be completed to indicate the entry levels for each of your singles events"),
         dtSingleLine | dtCenter | dtVCenter);
  // The heading row of the events.
  f.Rect(0, 805, width, kTitleHeight);
  f.Pen(2);
  f.Line(kEntriesLeft, 805, kEntriesLeft, kTitleHeight);
  f.Line(kEntriesRight, 805, kEntriesRight, kTitleHeight);
  f.Draw(21, 805, kEntriesLeft - 10, kTitleHeight, QStringLiteral("Events"), dtSingleLine | dtVCenter);
  f.Draw(kEntriesLeft, 805, kEntriesRight, kTitleHeight, QStringLiteral("Total entries for event"),
         dtSingleLine | dtCenter | dtVCenter);
  f.Draw(kLevelsLeft, 810, width - 10, kTitleHeight,
         QStringLiteral("Entry levels in relation to tournament committee's perception"), dtWordBreak);
}

void TqrLTA_Administration::DrawEventRow(TFormCanvas& f, int width) const {
  f.Pen(8);
  f.Line(0, 0, 0, kLTARow);
  f.Line(width, 0, width, kLTARow);
  f.Line(0, kLTARow, width, kLTARow);
  f.Pen(2);
  f.Line(kEntriesLeft, 0, kEntriesLeft, kLTARow);
  f.Line(kEntriesRight, 0, kEntriesRight, kLTARow);
  f.Font(9);
  f.Fit(21, 0, kEntriesLeft - 10, kLTARow, FEventName, dtSingleLine | dtVCenter);
  f.Draw(kEntriesLeft, 0, kEntriesRight - 20, kLTARow, FEntries, dtSingleLine | dtVCenter | dtRight);
  // Three boxes of 4.5 mm for the referee to tick, each with its word.
  const char* levels[] = {"Good", "Acceptable", "Unsatisfactory"};
  const int boxTop = (kLTARow - 45) / 2;
  for (int i = 0; i < 3; ++i) {
    const int left = kLevelsLeft + 10 + i * 260;
    f.Rect(left, boxTop, left + 45, boxTop + 45);
    f.Fit(left + 60, 0, std::min(left + 255, width - 5), kLTARow, QString::fromLatin1(levels[i]),
          dtSingleLine | dtVCenter);
  }
}

TqrLTA_Income::TqrLTA_Income() {
  DetailBand1 = AddBand(TBandKind::Detail, FormHeight());
  AddLTADrawing(DetailBand1, FormHeight(), [](TFormCanvas& f, int width) { DrawIncomeForm(f, width); });
  QRKorvelFooter1 = AddLTAFooter(*this);
}

int TqrLTA_Income::FormHeight() {
  return kTableTop + int(std::size(kIncomeRows)) * kLTARow + 60 + kSignatureHeight;
}

void TqrLTA_Income::BeforePrint(bool&) {
  FRecords = 0;
  ReportTitle = GetApplicationTitle();
}

void TqrLTA_Income::NeedData(bool& moreData) {
  moreData = FRecords == 0;
  ++FRecords;
}
