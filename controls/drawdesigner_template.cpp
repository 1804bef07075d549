#include "controls/drawdesigner.h"

#include "foundation/streamerror.h"
#include "model/draws/drawgenerator.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <climits>

namespace {
// A damaged template must not make the layout append columns without end.
constexpr int32_t kMaxTemplateColumn = 999;

// Empty or malformed fields count as 0.
int32_t FieldNumber(const QStringList& fields, int32_t index) {
  bool ok = false;
  const int32_t value = fields.value(index).toInt(&ok);
  return ok ? value : 0;
}

[[noreturn]] void TemplateError(const TStringEntry& message, qsizetype lineIndex, const QString& line) {
  throw EDrawLayoutError(LoadStr(message).arg(lineIndex + 1).arg(line));
}
}  // namespace

void TDrawDesigner::RenderFromStrings(const QStringList& DrawTemplate) {
  for (qsizetype n = 1; n < DrawTemplate.size(); ++n) {
    const QString& text = DrawTemplate[n];
    const QStringList fields = SplitTemplateLine(text);
    const QString kind = fields.value(0);
    if (kind.compare(QLatin1String("Entry"), Qt::CaseInsensitive) == 0) {
      if (fields.size() < 10)
        TemplateError(str::drawlayout::TemplateTooFewFields, n, text);
      const int32_t column = FieldNumber(fields, 6);
      if (column < 0 || column > kMaxTemplateColumn)
        TemplateError(str::drawlayout::TemplateBadColumn, n, text);
      TDrawLine* line = ColumnAt(column + 1)->DrawLines.Add();
      line->Planning = FieldNumber(fields, 1);
      line->Row = FieldNumber(fields, 7);
      line->FrameRight = line->Planning % 2 != 0;
      line->CaptionLeft = fields[9];
    } else if (kind.compare(QLatin1String("Colwidth"), Qt::CaseInsensitive) == 0) {
      if (fields.size() < 11)
        TemplateError(str::drawlayout::TemplateTooFewFields, n, text);
      const int32_t column = FieldNumber(fields, 6);
      if (column < 0)
        TemplateError(str::drawlayout::TemplateBadColumn, n, text);
      if (column >= Columns.Count())
        TemplateError(str::drawlayout::TemplateUnknownColumn, n, text);
      Columns.GetItem(column)->Width = FieldNumber(fields, 10);
    }
  }
}

void TDrawDesigner::RenderFromFile(const QString& Filename) {
  QFile file(Filename);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(Filename, file.errorString()));
  QStringList lines;
  QTextStream stream(&file);
  while (!stream.atEnd())
    lines << stream.readLine();
  RenderFromStrings(lines);
}

void TDrawDesigner::CalculatePrintRows() {
  const int32_t from = std::max(X1, 1);
  const int32_t to = std::min(X2 + 1, Columns.Count());
  for (int32_t k = from; k <= to; ++k)
    for (const auto& line : Columns.GetItem(k - 1)->DrawLines)
      line->PrintRow = line->Row;
  // These two keep their screen geometry on paper: their brackets interleave.
  if (FDrawType == 14 || FDrawType == 18)
    return;

  // Each bracket re-spaced compactly, brackets one below the other.
  int32_t highest = 0;
  for (int32_t b = 1; b <= BracketID; ++b) {
    int32_t top = highest + 2;
    int32_t step = 2;
    bool seen = false;
    for (int32_t k = from; k <= to; ++k) {
      const TDrawDesignerColumn* column = Columns.GetItem(k - 1);
      int32_t n = 1;
      for (const auto& line : column->DrawLines) {
        if (line->BracketID != b)
          continue;
        seen = true;
        line->PrintRow = (n - 1) * step + top;
        ++n;
        highest = std::max(highest, line->PrintRow);
      }
      if (seen) {
        top += step / 2;
        const bool feedNext = k + 1 <= Columns.Count() &&
                              Columns.GetItem(k)->NumLinesOfBracket(b) == column->NumLinesOfBracket(b);
        if (!feedNext)
          step *= 2;
      }
    }
  }
}

double TDrawDesigner::SectionPercentage(int32_t col, int32_t line) const {
  if (line < 0)
    return 0.0;
  if (Q2 < 1)
    throw EDrawLayoutError(LoadStr(str::drawlayout::PrintPartsBelowOne).arg(Q2));
  int32_t A = 0;
  // Starts above any row: a fixed cap would stop Lo at the cap once every row exceeds it.
  int32_t lo = INT_MAX;
  int32_t hi = 0;
  const int32_t to = std::min(X2, Columns.Count());
  for (int32_t k = std::max(X1, 1); k <= to; ++k) {
    const TDrawLines& lines = Columns.GetItem(k - 1)->DrawLines;
    int32_t firstIndex = 0, lastIndex = lines.Count() - 1;
    if (Q1 != 1 || Q2 != 1) {
      const int32_t n = lines.Count() / Q2;
      firstIndex = n * (Q1 - 1);
      lastIndex = n * Q1 - 1;
    }
    A = std::max(A, lastIndex - firstIndex + 1);
    for (int32_t i = std::max(firstIndex, 0); i <= lastIndex && i < lines.Count(); ++i) {
      lo = std::min(lo, lines.GetItem(i)->PrintRow);
      hi = std::max(hi, lines.GetItem(i)->PrintRow);
    }
  }
  const TDrawLines& lines = Columns.GetItem(col)->DrawLines;
  const int32_t p = line < lines.Count() ? lines.GetItem(line)->PrintRow : 0;
  const double x = 1.0 / (A + 1) / 2;
  // In doubles: with no line in the section Lo stays at INT_MAX and the differences would
  // overflow 32 bits (A is then 0, so the result is 1/2).
  return x + (1 - 2 * x) * (static_cast<double>(p) - lo + 2) / (static_cast<double>(hi) - lo + 3);
}
