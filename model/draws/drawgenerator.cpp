#include "model/draws/drawgenerator.h"

#include "foundation/importtext.h"
#include "foundation/streamerror.h"

#include <QFile>
#include <QTextStream>

QStringList SplitTemplateLine(const QString& line) {
  return SplitSemicolonFields(line);
}

QString DrawTemplateField(const QString& line, int32_t field) {
  const QStringList fields = SplitTemplateLine(line);
  return field >= 1 && field <= fields.size() ? fields[field - 1] : QString();
}

int32_t DrawTemplateNumber(const QString& line, int32_t field) {
  bool ok = false;
  const int32_t value = DrawTemplateField(line, field).toInt(&ok);
  return ok ? value : 0;
}

void TDrawGenerator::ReadFromStrings(const QStringList& MatchList) {
  for (qsizetype i = 1; i < MatchList.size(); ++i) {
    const QStringList fields = SplitTemplateLine(MatchList[i]);
    auto number = [&fields](int32_t field) {
      if (field > fields.size())
        return 0;
      bool ok = false;
      const int32_t value = fields[field - 1].toInt(&ok);
      return ok ? value : 0;
    };
    const int32_t planning = number(2);
    if (planning != 0)
      DBMatches.Add(planning, number(3), number(4), number(5), number(6));
  }
}

void TDrawGenerator::ReadFromTemplate(const QString& FileName) {
  DBMatches.Clear();
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()));
  QStringList lines;
  QTextStream stream(&file);
  while (!stream.atEnd())
    lines << stream.readLine();
  ReadFromStrings(lines);
}

void TDrawGenerator::MakeForDrawType(int32_t drawType, int32_t size, int32_t playOffSize, int32_t drawEndSize,
                                     int32_t drawRounds,
                                     const std::function<QStringList(const QString&)>& readTemplate) {
  switch (drawType) {
    case 1:
      MakeProgressive(size, 1, playOffSize, 0);
      break;
    case 2:
    case 4:
      MakeRoundRobin(size, 1);
      break;
    case 3:
      MakeProgressive(size, 1, size, 0);
      break;
    case 5:
      MakeCompass(size);
      break;
    case 6:
      MakeProgressive(size, drawEndSize, playOffSize, 0);
      break;
    case 7:
      MakeMatchplay(size);
      break;
    case 8:
    case 9:
      MakeRoundRobin(size, 2);
      break;
    case 10:
      MakeContinuous(size);
      break;
    case 11:
      MakeAMT(size);
      break;
    case 14:
      MakeRankingSystem16_5(size);
      break;
    case 15: {
      QStringList lines;
      if ((size == 8 || size == 16 || size == 32) && readTemplate)
        lines = readTemplate(QStringLiteral("drawtemplates\\ProgressiveKnockout%1.csv").arg(size));
      ReadFromStrings(lines);
      break;
    }
    case 17:
      MakeSwissLadder(size, drawRounds);
      break;
    case 18:
      MakeDoubleElimination(size);
      break;
    default:
      break;
  }
}

void TDrawGenerator::MakeForConsolationType(int32_t consolationType, int32_t size, int32_t lastFeedInRound,
                                            int32_t consolationSize) {
  switch (consolationType) {
    case 1:
      MakeConsolationFirstRound(size);
      break;
    case 2:
      MakeConsolationFirstMatch(size);
      break;
    case 3:
      MakeConsolationFullFeedIn(size, lastFeedInRound);
      break;
    case 4:
      MakeConsolationCustom(size, consolationSize);
      break;
    case 5:
      MakeConsolationTriplePlate(size);
      break;
    case 6:
      MakeConsolationRepechage(size);
      break;
    case 7:
      MakeConsolationFullRepechage(size);
      break;
    default:
      DBMatches.Clear();
      break;
  }
}

void SetConsolationLoserTo(TDBMatches& records) {
  for (int32_t i = 0; i < records.Count(); ++i) {
    const TDBMatch* record = records.Items(i);
    if (record->Planning <= 100000 || record->Source1 <= 0 || record->Source1 >= 100000)
      continue;
    for (int32_t source : {record->Source1, record->Source2})
      if (TDBMatch* main = records.ItemByPlanning(source))
        main->LoserTo = record->Planning;
  }
}

int32_t NormalizeMainDrawSize(int32_t& size) {
  switch (size) {
    case 12:
      size = 16;
      return 12;
    case 24:
      size = 32;
      return 24;
    case 48:
      size = 64;
      return 48;
    case 96:
      size = 128;
      return 96;
    default:
      return size;
  }
}

int32_t NormalizeQualDrawSize(int32_t& size, int32_t qualifiers) {
  struct Pair {
    int32_t size, qualifiers, bracket;
  };
  static constexpr Pair kPairs[] = {{12, 2, 16}, {16, 6, 24}, {24, 2, 32}, {24, 4, 32}, {24, 8, 32},
                                    {32, 6, 48}, {48, 8, 64}, {48, 4, 64}, {96, 8, 128}};
  for (const Pair& pair : kPairs)
    if (size == pair.size && qualifiers == pair.qualifiers) {
      size = pair.bracket;
      return pair.size;
    }
  return 0;
}
