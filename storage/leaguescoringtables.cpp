#include "storage/leaguescoringtables.h"

#include "model/formats/leaguescoringformat.h"
#include "model/formats/leaguescoringformatitem.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "storage/dm.h"
#include "storage/tablemapping.h"

namespace {
using K = TFieldKind;

const std::vector<TFieldMap<TLeagueScoringFormat>>& FormatFields() {
  using F = TLeagueScoringFormat;
  static const std::vector<TFieldMap<F>> fields = {
      {"name", K::String, [](const F& f) { return QVariant(f.Name); },
       [](F& f, const QVariant& v) { f.Name = v.toString(); }},
      {"isdefault", K::Boolean, [](const F& f) { return QVariant(f.IsDefault); },
       [](F& f, const QVariant& v) { f.IsDefault = v.toBool(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TLeagueScoringFormatItem>>& ItemFields() {
  using I = TLeagueScoringFormatItem;
  static const std::vector<TFieldMap<I>> fields = {
      {"leaguescoringformat", K::Reference,
       [](const I& i) { return QVariant(IdOf(i.LeagueScoringFormat())); },
       [](I& i, const QVariant& v) {
         i.SetLeagueScoringFormat(ById(i.Tournament()->LeagueScoringFormats(), v.toInt()));
       }},
      {"scoringformat", K::Reference, [](const I& i) { return QVariant(IdOf(i.ScoringFormat())); },
       [](I& i, const QVariant& v) {
         i.SetScoringFormat(ById(i.Tournament()->ScoringFormats(), v.toInt()));
       }},
      {"matchtype", K::Integer, [](const I& i) { return QVariant(i.MatchType); },
       [](I& i, const QVariant& v) { i.MatchType = v.toInt(); }},
  };
  return fields;
}
}  // namespace

void SaveLeagueScoringFormat(TDM& dm, TLeagueScoringFormat* format) {
  SaveItem(dm, "leaguescoringformat", FormatFields(), format);
}
void DeleteLeagueScoringFormat(TDM& dm, TLeagueScoringFormat* format) {
  DeleteRecord(dm, Table("leaguescoringformat"), format->ID());
}
void SaveLeagueScoringFormatItem(TDM& dm, TLeagueScoringFormatItem* item) {
  SaveItem(dm, "leaguescoringformatitem", ItemFields(), item);
}
void DeleteLeagueScoringFormatItem(TDM& dm, TLeagueScoringFormatItem* item) {
  DeleteRecord(dm, Table("leaguescoringformatitem"), item->ID());
}

void LoadLeagueScoringFormats(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from leaguescoringformat"), tournament.LeagueScoringFormats(),
           FormatFields());
}
void LoadLeagueScoringFormatItems(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from leaguescoringformatitem"), tournament.LeagueScoringFormatItems(),
           ItemFields());
}

void ConnectLeagueScoringTables(TDM& dm, TTournament& tournament) {
  JX_CONNECT_HOOKS(tournament, dm, LeagueScoringFormat);
  JX_CONNECT_HOOKS(tournament, dm, LeagueScoringFormatItem);
}
