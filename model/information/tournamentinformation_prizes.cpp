// The prize-money breakdown of an information record: the level's built-in tables, read
// from the system archive's data file.
#include "foundation/stringtable.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"

#include <optional>
#include <vector>

namespace str::information {
inline constexpr TStringEntry NoPrizeTable{
    0, "No prize-money breakdown is available for %1 %2 (%3). The breakdown by round was not changed."};
inline constexpr TStringEntry Men{0, "men"};
inline constexpr TStringEntry Women{0, "women"};
}  // namespace str::information

namespace {
const QString PrizeTablesMember = QStringLiteral("prizemoney\\prizetables.csv");

// The levels for which the federation's breakdown has a table.
bool LevelHasTable(int32_t gender, int32_t level) {
  if (gender == 1)
    return level == 15000 || level == 30000;
  if (gender == 2)
    return level == 15000 || level == 30000 || level == 40000 || level == 60000 || level == 100000;
  return false;
}

// One table of the data file: "currency;gender;level;table;amount;...". Lines that are empty
// or start with '#' are comments; a row with another number of amounts counts as missing.
std::optional<std::vector<double>> FindTable(const QStringList& lines, const QString& currency,
                                             int32_t gender, int32_t level, const QString& table,
                                             int32_t amounts) {
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
      continue;
    const QStringList fields = trimmed.split(QLatin1Char(';'));
    if (fields.size() < 4 || fields[0].trimmed() != currency || fields[1].trimmed().toInt() != gender ||
        fields[2].trimmed().toInt() != level || fields[3].trimmed() != table)
      continue;
    if (fields.size() != 4 + amounts)
      return std::nullopt;
    std::vector<double> values;
    for (qsizetype i = 4; i < fields.size(); ++i) {
      bool ok = false;
      values.push_back(fields[i].trimmed().toDouble(&ok));
      if (!ok)
        return std::nullopt;
    }
    return values;
  }
  return std::nullopt;
}

template <size_t N>
void CopyInto(std::array<double, N>& target, const std::vector<double>& values) {
  std::copy(values.begin(), values.end(), target.begin());
}
}  // namespace

void TTournamentInformation::SetPrizeMoney(int32_t value) {
  FPrizeMoney = value;
  RefillPrizes();
}

void TTournamentInformation::SetPrizeMoneyCurrency(int32_t value) {
  FPrizeMoneyCurrency = value;
  RefillPrizes();
}

void TTournamentInformation::RefillPrizes() {
  if (!LevelHasTable(Gender, FPrizeMoney))
    return;
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  const QStringList lines = tournament->Context().Resources().Lines(PrizeTablesMember);
  const QString currency = FPrizeMoneyCurrency == pmEUR ? QStringLiteral("EUR") : QStringLiteral("USD");
  auto find = [&](const char* table, int32_t amounts) {
    return FindTable(lines, currency, Gender, FPrizeMoney, QLatin1String(table), amounts);
  };

  // Which tables the events need is known before anything changes, so a missing one
  // leaves the whole breakdown as it was.
  bool needMain48 = false, needQual64 = false;
  if (Gender == 2 && FPrizeMoney >= 30000)
    for (const TEvent* event : tournament->Events())
      if (event->Gender == 2 && event->EventType == 1) {
        needMain48 = needMain48 || event->MainDrawSize == 48;
        needQual64 = needQual64 || event->QualDrawSize == 32 || event->QualDrawSize == 64;
      }
  const auto main = find("main", 12);
  const auto qual = find("qual", 3);
  const auto main48 = needMain48 ? find("main48", 12) : std::nullopt;
  const auto qual64 = needQual64 ? find("qual64", 3) : std::nullopt;
  if (!main || !qual || (needMain48 && !main48) || (needQual64 && !qual64)) {
    if (!(tournament->State & tsLoading))
      tournament->Context().Notifier().ShowWarning(
          LoadStr(str::information::NoPrizeTable)
              .arg(currency, QString::number(FPrizeMoney),
                   LoadStr(Gender == 1 ? str::information::Men : str::information::Women)));
    return;
  }
  CopyInto(MainPrizes, needMain48 ? *main48 : *main);
  CopyInto(QualPrizes, needQual64 ? *qual64 : *qual);
}
