#include "foundation/textutils.h"

#include <QLocale>
#include <QTextBoundaryFinder>

QString CapitalizeWords(const QString& text) {
  QString result = text;
  bool afterLetter = false;
  for (QChar& c : result) {
    const bool letter = c.isLetter();
    c = afterLetter ? c.toLower() : c.toUpper();
    afterLetter = letter;
  }
  return result;
}

QString RemoveDiacritics(const QString& text) {
  const QString decomposed = text.normalized(QString::NormalizationForm_D);
  if (decomposed.isEmpty())
    return text;
  QString kept;
  kept.reserve(decomposed.size());
  for (QChar c : decomposed)
    if (c.category() != QChar::Mark_NonSpacing)
      kept += c;
  return kept.normalized(QString::NormalizationForm_C);
}

int CompareTextIgnoreAccents(const QString& a, const QString& b) {
  const QString x = RemoveDiacritics(a);
  const QString y = RemoveDiacritics(b);
  auto fold = [](QChar c) -> int {
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? u - (u'a' - u'A') : u;
  };
  const qsizetype n = qMin(x.size(), y.size());
  for (qsizetype i = 0; i < n; ++i) {
    const int d = fold(x[i]) - fold(y[i]);
    if (d != 0)
      return d;
  }
  return static_cast<int>(x.size() - y.size());
}

QString RemoveInvalidFileNameChars(const QString& text) {
  static const QString invalid = QStringLiteral("\"'*/:;<=>?\\|");
  QString result;
  result.reserve(text.size());
  for (QChar c : text)
    if (!invalid.contains(c))
      result += c;
  return result;
}

double StrToFloatAnySeparator(const QString& text) {
  QLocale locale;
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  const QString point = locale.decimalPoint();
  QString s = text;
  qsizetype i = s.indexOf(u'.');
  if (i >= 0)
    s.replace(i, 1, point);
  i = s.indexOf(u',');
  if (i >= 0)
    s.replace(i, 1, point);
  bool ok = false;
  const double value = locale.toDouble(s, &ok);
  return ok ? value : 0.0;
}

QString IntToStrOrEmpty(int value) {
  return value == 0 ? QString() : QString::number(value);
}

QString LeftWholeCharacters(const QString& text, qsizetype size) {
  if (size <= 0)
    return QString();
  if (text.size() <= size)
    return text;
  // Whether a cluster ends at `size` depends on what stands before it and on the one
  // character after it (which takes two units when it is a surrogate pair).
  const QString head = text.left(size + 2);
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, head);
  clusters.setPosition(size);
  qsizetype cut = clusters.isAtBoundary() ? size : clusters.toPreviousBoundary();
  if (cut <= 0) {
    // One cluster longer than the whole limit (a letter under a pile of marks): keeping
    // the code points that fit loses less than keeping nothing.
    cut = size;
    if (text.at(size - 1).isHighSurrogate() && text.at(size).isLowSurrogate())
      --cut;
  }
  return text.left(cut);
}
