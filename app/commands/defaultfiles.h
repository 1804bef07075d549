#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TXLSWorksheet;

// One template of a fixture file with its pairings, in file order.
struct TFixtureTemplateRecord {
  struct TItem {
    int32_t Team1 = 0;
    int32_t Team2 = 0;
    int32_t Round = 0;
    int32_t Stage = 0;
    bool operator==(const TItem&) const = default;
  };
  QString Name;
  int32_t DrawSize = 0;
  int32_t Stages = 0;
  bool IsDefault = false;
  std::vector<TItem> Items;
  bool operator==(const TFixtureTemplateRecord&) const = default;
};

// A fixture file's lines (";"-separated, a header line first): a line whose trimmed name
// differs from the name read last starts a template; every line adds a pairing to the
// current one. Numbers that are no numbers read as 0; lines before the first template are
// passed over.
std::vector<TFixtureTemplateRecord> ParseFixtureFile(const QStringList& lines);

// The system-archive member of the organization's fixture file; empty for none.
QString FixtureFileOf(int32_t organization);

// The para classes of the workbook's first sheet for an organization: rows 1 up to the row
// before the last used one (the workbook ends with a closing row); column 0 the organization,
// 1 the class id, 2 its name (trimmed).
struct TParaClassRecord {
  int32_t ID = 0;
  QString Name;
  bool operator==(const TParaClassRecord&) const = default;
};
std::vector<TParaClassRecord> ParaClassesOf(const TXLSWorksheet& sheet, int32_t organization);

// The system-archive member of the organization's para-class workbook; empty for none.
QString ParaClassFileOf(int32_t organization);
