#include "foundation/workbookwriter.h"

#include "foundation/exceptions.h"
#include "foundation/textutils.h"
#include "foundation/xmlescape.h"

#include <xlsxwriter.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>

namespace {
constexpr qsizetype MaxSheetName = 31;

// Control characters other than tab, line feed and carriage return dropped; the units XML
// cannot carry at all (U+FFFE, U+FFFF, unpaired surrogates) become U+FFFD, or the file
// would not open.
QString CleanText(const QString& text) {
  QString clean;
  clean.reserve(text.size());
  for (const QChar c : text)
    if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
      clean += c;
  return XmlReplaceIllegalChars(clean);
}

// Workbooks read "_xHHHH_" in a text as the character HHHH. Writing every underscore that
// starts "_x" as "_x005F_" (the underscore's own escape) makes the text read back as typed;
// readers decode from left to right, so the escapes cannot run into each other.
bool StartsEscape(const QString& text, qsizetype i) {
  return text[i] == u'_' && i + 1 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X');
}

QString EscapeUnderscores(const QString& text) {
  if (!text.contains(QLatin1String("_x"), Qt::CaseInsensitive))
    return text;
  QString escaped;
  escaped.reserve(text.size() + 12);
  for (qsizetype i = 0; i < text.size(); ++i)
    escaped += StartsEscape(text, i) ? QStringLiteral("_x005F_") : QString(text[i]);
  return escaped;
}

// The longest start of the text that a cell holds once escaped, cut at a whole character.
// Counted in UTF-16 units of the escaped text: a cell holds that many, and the library,
// which counts code points of what it is given, never finds more.
QString CellText(const QString& text, qsizetype maxUnits) {
  qsizetype units = 0, fits = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    units += StartsEscape(text, i) ? 7 : 1;
    if (units > maxUnits)
      break;
    fits = i + 1;
  }
  return fits == text.size() ? text : LeftWholeCharacters(text, fits);
}

// Trims blanks and the apostrophes a sheet name may neither start nor end with, until
// neither is left at either end.
QString TrimSheetName(QString name) {
  for (;;) {
    const QString trimmed = name.trimmed();
    qsizetype first = 0, last = trimmed.size();
    while (first < last && trimmed[first] == u'\'')
      ++first;
    while (last > first && trimmed[last - 1] == u'\'')
      --last;
    if (first == 0 && last == trimmed.size() && trimmed.size() == name.size())
      return name;
    name = trimmed.mid(first, last - first);
  }
}

QString CellName(int32_t row, int32_t column) {
  if (row < 0 || column < 0 || column >= 16384 || row >= 1048576)
    return QStringLiteral("%1:%2").arg(row).arg(column);
  char name[LXW_MAX_CELL_NAME_LENGTH];
  lxw_rowcol_to_cell(name, lxw_row_t(row), lxw_col_t(column));
  return QString::fromLatin1(name);
}

QString ErrorText(int error) {
  return QString::fromUtf8(lxw_strerror(lxw_error(error)));
}
}  // namespace

double TextColumnWidth(const QString& text) {
  qsizetype widest = 0;
  for (const QStringView line : QStringView(text).split(u'\n'))
    widest = std::max(widest, line.size());
  return std::min<double>(255, static_cast<double>(widest) + 1);
}

void TWorkbookSheet::Check(int error, int32_t row, int32_t column) const {
  if (error != LXW_NO_ERROR)
    throw Exception(LoadStr(str::workbookwriter::CellFailed).arg(CellName(row, column), ErrorText(error)));
}

void TWorkbookSheet::Measure(int32_t column, const QString& text) {
  double& width = FWidths[column];
  width = std::max(width, TextColumnWidth(text));
}

bool TWorkbookSheet::WriteText(int32_t row, int32_t column, const QString& text, uint32_t style) {
  const QString clean = CleanText(text);
  const QString kept = CellText(clean, MaxCellText);
  if (row < 0 || column < 0)
    Check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, row, column);
  Check(worksheet_write_string(FSheet, lxw_row_t(row), lxw_col_t(column),
                               EscapeUnderscores(kept).toUtf8().constData(), FOwner.Format(style)),
        row, column);
  Measure(column, kept);
  return kept.size() < clean.size();
}

void TWorkbookSheet::WriteNumber(int32_t row, int32_t column, double value, uint32_t style) {
  if (row < 0 || column < 0)
    Check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, row, column);
  Check(worksheet_write_number(FSheet, lxw_row_t(row), lxw_col_t(column), value, FOwner.Format(style)), row,
        column);
  Measure(column, QString::number(value, 'g', 15));
}

void TWorkbookSheet::WriteInteger(int32_t row, int32_t column, int64_t value, uint32_t style) {
  WriteNumber(row, column, double(value), style);
}

void TWorkbookSheet::WriteDateTime(int32_t row, int32_t column, double value, uint32_t style) {
  if ((style & csDateTime) == 0)
    style |= csDateTime;
  if (row < 0 || column < 0)
    Check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, row, column);
  Check(worksheet_write_number(FSheet, lxw_row_t(row), lxw_col_t(column), value, FOwner.Format(style)), row,
        column);
  // As wide as "yyyy-mm-dd hh:mm".
  Measure(column, QString((style & csDateTime) == csDateTime ? 16 : (style & csDate) ? 10 : 5, u'0'));
}

void TWorkbookSheet::WriteFormula(int32_t row, int32_t column, const QString& formula, uint32_t style) {
  if (row < 0 || column < 0)
    Check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, row, column);
  Check(worksheet_write_formula(FSheet, lxw_row_t(row), lxw_col_t(column),
                                CleanText(formula).toUtf8().constData(), FOwner.Format(style)),
        row, column);
}

void TWorkbookSheet::SetColumnWidth(int32_t column, double width) {
  if (column >= 0)
    worksheet_set_column(FSheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
}

void TWorkbookSheet::HideGridlines() {
  worksheet_gridlines(FSheet, LXW_HIDE_ALL_GRIDLINES);
}

void TWorkbookSheet::FitColumns(int32_t first, int32_t last) {
  for (const auto& [column, width] : FWidths)
    if (column >= first && column <= last)
      SetColumnWidth(column, width);
}

TWorkbookWriter::TWorkbookWriter(const QString& fileName) : FFileName(fileName) {
  // A name reserved beside the target, so the rename stays on one file system.
  const QFileInfo target(fileName);
  QTemporaryFile reserve(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
  reserve.setAutoRemove(false);
  if (!reserve.open())
    throw Exception(LoadStr(str::workbookwriter::CannotWrite).arg(fileName, reserve.errorString()));
  FTemporary = reserve.fileName();
  reserve.close();
  FWorkbook = workbook_new(QFile::encodeName(FTemporary).constData());
  if (!FWorkbook) {
    QFile::remove(FTemporary);
    throw Exception(LoadStr(str::workbookwriter::CannotWrite).arg(fileName, QString()));
  }
}

TWorkbookWriter::~TWorkbookWriter() {
  if (!FSaved) {
    // Nothing was put in place: free the workbook without leaving a file behind.
    if (FWorkbook)
      workbook_close(FWorkbook);
    QFile::remove(FTemporary);
  }
}

QString TWorkbookWriter::SheetName(const QString& wanted, const std::vector<QString>& taken) {
  static const QString refused = QStringLiteral("[]:*?/\\");
  QString name;
  for (const QChar c : CleanText(wanted))
    if (c.unicode() >= 0x20 && !refused.contains(c))
      name += c;
  // Cut at a whole character (an emoji or an accented letter never split), then trimmed
  // again: the cut may leave a blank or an apostrophe at the end.
  name = TrimSheetName(LeftWholeCharacters(TrimSheetName(name), MaxSheetName));
  if (name.isEmpty())
    name = QStringLiteral("Sheet");
  // Workbook programs keep "History" for themselves, in any case.
  const auto isTaken = [&](const QString& candidate) {
    return candidate.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0 ||
           std::any_of(taken.begin(), taken.end(),
                       [&](const QString& t) { return t.compare(candidate, Qt::CaseInsensitive) == 0; });
  };
  QString unique = name;
  for (int n = 2; isTaken(unique); ++n) {
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    unique = LeftWholeCharacters(name, MaxSheetName - suffix.size()) + suffix;
  }
  return unique;
}

TWorkbookSheet& TWorkbookWriter::AddSheet(const QString& name) {
  const QString clean = SheetName(name, FNames);
  lxw_worksheet* sheet = workbook_add_worksheet(FWorkbook, clean.toUtf8().constData());
  if (!sheet)
    throw Exception(LoadStr(str::workbookwriter::CannotWrite).arg(FFileName, clean));
  FNames.push_back(clean);
  FSheets.push_back(std::unique_ptr<TWorkbookSheet>(new TWorkbookSheet(*this, sheet)));
  return *FSheets.back();
}

lxw_format* TWorkbookWriter::Format(uint32_t style) {
  if (style == csPlain)
    return nullptr;
  auto found = FFormats.find(style);
  if (found != FFormats.end())
    return found->second;
  lxw_format* format = workbook_add_format(FWorkbook);
  if (style & csBold)
    format_set_bold(format);
  if (style & csBottomBorder)
    format_set_bottom(format, LXW_BORDER_THIN);
  if (style & csWrap)
    format_set_text_wrap(format);
  if (style & csLeftBorder)
    format_set_left(format, LXW_BORDER_THIN);
  if (style & csRotateDown) {
    // -90 degrees is stored as the workbook's rotation value 180.
    format_set_rotation(format, -90);
    format_set_align(format, LXW_ALIGN_CENTER);
    format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
  }
  if (style & csFillRed)
    format_set_bg_color(format, LXW_COLOR_RED);
  if (style & csTopBorder)
    format_set_top(format, LXW_BORDER_THIN);
  if (style & csRightBorder)
    format_set_right(format, LXW_BORDER_THIN);
  if (style & csAlignLeft)
    format_set_align(format, LXW_ALIGN_LEFT);
  else if (style & csAlignCenter)
    format_set_align(format, LXW_ALIGN_CENTER);
  else if (style & csAlignRight)
    format_set_align(format, LXW_ALIGN_RIGHT);
  if (const uint32_t size = (style >> 8) & 0xFFu; size != 0)
    format_set_font_size(format, double(size));
  if ((style & csDateTime) == csDateTime)
    format_set_num_format(format, "yyyy-mm-dd hh:mm");
  else if (style & csDate)
    format_set_num_format(format, "yyyy-mm-dd");
  else if (style & csTime)
    format_set_num_format(format, "hh:mm");
  else if (style & csMoney)
    format_set_num_format(format, "#,##0.00");
  FFormats.emplace(style, format);
  return format;
}

void TWorkbookWriter::Save() {
  if (FSaved)
    return;
  if (FSheets.empty())
    AddSheet(QStringLiteral("Sheet1"));
  const lxw_error error = workbook_close(FWorkbook);
  FWorkbook = nullptr;
  if (error != LXW_NO_ERROR)
    throw Exception(LoadStr(str::workbookwriter::CannotWrite).arg(FFileName, ErrorText(error)));
  std::error_code ec;
  std::filesystem::rename(std::filesystem::path(FTemporary.toStdU16String()),
                          std::filesystem::path(FFileName.toStdU16String()), ec);
  if (ec)
    throw Exception(
        LoadStr(str::workbookwriter::CannotWrite).arg(FFileName, QString::fromStdString(ec.message())));
  FSaved = true;
  // The reserved name was private to the user; the workbook is an ordinary document.
  QFile::setPermissions(FFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ReadOther);
}
