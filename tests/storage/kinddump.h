#pragma once

#include "model/kernel/alltournamentkinds.h"

#include <QStringList>
#include <map>

// Object-by-object dumps of the kinds besides the draws: each object's id, the ids it refers
// to and the sizes of the lists that refer back to it, in id order. The stored values
// themselves are compared through the file (saving a loaded object again must change nothing).
namespace kinddump {
inline int32_t Id(const TEntity* e) {
  return e ? e->ID() : 0;
}

template <class Collection, class Line>
void Add(QStringList& out, const char* kind, const Collection& collection, Line line) {
  std::map<int32_t, QString> lines;
  for (auto* item : collection)
    lines[item->ID()] = QStringLiteral("%1 %2 %3").arg(QLatin1String(kind)).arg(item->ID()).arg(line(*item));
  for (const auto& [id, text] : lines)
    out << text;
}

inline QString Ids(std::initializer_list<int64_t> values) {
  QStringList parts;
  for (int64_t v : values)
    parts << QString::number(v);
  return parts.join(QLatin1Char('/'));
}

inline QStringList Dump(TTournament& t) {
  QStringList out;
  Add(out, "district", t.Districts(), [](TDistrict& d) { return Ids({d.Clubs().Count()}); });
  Add(out, "club", t.Clubs(), [](TClub& c) {
    return Ids({Id(c.District()), Id(c.Country), c.Players().Count(), c.Payments().Count()});
  });
  // A location other than the first offers a slot no courts by having no capacity there: the
  // time table stores only the first location's empty slots.
  TLocation* first = t.Locations().Count() > 0 ? t.Locations()[0] : nullptr;
  auto stored = [first](const TLocationCapacity& c) { return c.NumCourts != 0 || c.Location() == first; };
  Add(out, "location", t.Locations(), [&stored](TLocation& l) {
    int64_t capacities = 0;
    for (TLocationCapacity* c : l.LocationCapacityList())
      capacities += stored(*c) ? 1 : 0;
    return Ids({Id(l.Country), l.Courts().Count(), capacities});
  });
  Add(out, "court", t.Courts(), [](TCourt& c) {
    return Ids({Id(c.Location()), Id(c.Match()), c.Availability().Count(), c.SortOrder});
  });
  Add(out, "level", t.PlayerLevels(), [](TPlayerLevel& l) { return Ids({l.LevelType()}) + l.Name; });
  Add(out, "official", t.Officials(), [](TOfficial& o) {
    return Ids({Id(o.Club), Id(o.Country), o.MatchOfficials().Count(), int64_t(o.StartDate())});
  });
  Add(out, "matchofficial", t.MatchOfficials(), [](TMatchOfficial& m) {
    return Ids({Id(m.Match()), Id(m.Official()), Id(m.OfficialFunction)});
  });
  Add(out, "information", t.TournamentInformations(), [](TTournamentInformation& i) {
    return Ids({i.TournamentInformationType, i.QORKeyType, i.Events().Count()});
  });
  Add(out, "league", t.Leagues(), [](TLeague& l) { return Ids({Id(l.Parent()), l.Leagues().Count()}); });
  Add(out, "leaguescoring", t.LeagueScoringFormats(), [](TLeagueScoringFormat& f) {
    return Ids({f.Events().Count(), f.LeagueScoringFormatItems().Count()});
  });
  Add(out, "leaguescoringitem", t.LeagueScoringFormatItems(), [](TLeagueScoringFormatItem& i) {
    return Ids({Id(i.LeagueScoringFormat()), Id(i.ScoringFormat()), i.MatchType});
  });
  Add(out, "fixture", t.Fixtures(), [](TFixture& f) {
    return Ids({Id(f.FixtureTemplate), int64_t(f.DateSetting * 1e6), int64_t(f.TimeSetting * 1e6)});
  });
  Add(out, "category", t.RankingCategories(), [](TRankingCategory& c) {
    return Ids({Id(c.Level), Id(c.ParaClass), c.RankingEntries().Count()});
  });
  Add(out, "levelentry", t.PlayerLevelEntries(), [](TPlayerLevelEntry& e) {
    return Ids({Id(e.Player()), e.LevelType, Id(e.Level1), Id(e.Level2), Id(e.Level3)});
  });
  Add(out, "rating", t.RatingEntries(), [](TRatingEntry& e) { return Ids({Id(e.Player()), e.RatingType}); });
  Add(out, "ranking", t.RankingEntries(), [](TRankingEntry& e) {
    return Ids({Id(e.Player()), Id(e.RankingCategory()), e.Rank});
  });
  Add(out, "player", t.Players(), [](TPlayer& p) {
    return Ids({Id(p.Club()), p.PlayerZRP()->ID(), p.PlayerUTR()->ID(), p.PlayerLevelEntries().Count(),
                p.RatingEntries().Count(), p.RankingEntries().Count(), p.Payments().Count(),
                p.PlayerEntryFormItems().Count(), p.CodeViolations().Count(), p.TournamentMessages().Count(),
                p.MatchWarnings().Count(), p.PlayerPrizeMoneys().Count(), p.Availability().Count()});
  });
  Add(out, "section", t.RatingSections(), [](TRatingSection& r) { return Ids({Id(r.Event())}); });
  Add(out, "formitem", t.EntryFormItems(),
      [](TEntryFormItem& f) { return Ids({f.PlayerEntryFormItems().Count()}); });
  Add(out, "answer", t.PlayerEntryFormItems(), [](TPlayerEntryFormItem& a) {
    return Ids({Id(a.Player()), Id(a.EntryFormItem())});
  });
  Add(out, "payment", t.Payments(), [](TPayment& p) {
    return Ids({Id(p.Player()), Id(p.Club()), p.PaymentType, p.Amount.Raw()});
  });
  Add(out, "income", t.Incomes(), [](TIncome& i) { return Ids({i.IncomeType, i.Amount.Raw()}); });
  Add(out, "expense", t.Expenses(), [](TIncome& i) { return Ids({i.IncomeType, i.Amount.Raw()}); });
  Add(out, "prize", t.PlayerPrizeMoneys(), [](TPlayerPrizeMoney& p) {
    return Ids({Id(p.Event()), Id(p.Player()), p.Amount.Raw()});
  });
  Add(out, "violation", t.CodeViolations(), [](TCodeViolation& c) {
    return Ids({Id(c.Match()), Id(c.Player()), Id(c.Official), Id(c.Event), int64_t(c.Date)});
  });
  Add(out, "message", t.TournamentMessages(), [](TTournamentMessage& m) {
    return Ids({Id(m.Player()), m.MessageType, m.MessageMatches().Count()}) + m.GUID;
  });
  Add(out, "messagematch", t.MessageMatches(), [](TMessageMatch& m) {
    return Ids({Id(m.TournamentMessage()), Id(m.Match())});
  });
  Add(out, "warning", t.MatchWarnings(), [](TMatchWarning& w) {
    return Ids({Id(w.Match()), Id(w.Player()), w.Status});
  });
  Add(out, "note", t.Notes(), [](TNote& n) { return Ids({Id(n.Player), n.Checked}); });
  Add(out, "mail", t.MailTemplates(), [](TMailTemplate& m) { return m.Name; });
  Add(out, "day", t.TournamentDays(), [&stored](TTournamentDay& d) {
    QStringList times;
    for (TTournamenttime* slot : d.TournamentTimes()) {
      QStringList capacities;
      for (TLocationCapacity* c : slot->LocationCapacityList())
        if (stored(*c))
          capacities << Ids({Id(c->Location()), c->NumCourts});
      times << QString::number(slot->Time, 'f', 6) + QLatin1Char('[') + capacities.join(QLatin1Char(',')) +
                   QLatin1Char(']');
    }
    return Ids({int64_t(d.Date)}) + QLatin1Char(' ') + times.join(QLatin1Char(' '));
  });
  Add(out, "availability", t.Availabilities(), [](TAvailability& a) {
    return Ids({a.ObjectType, a.ObjectID, int64_t(a.Date), CountAvailabilityBits(a.AvailabilityBits)});
  });
  Add(out, "oop", t.OrderOfPlays(), [](TOrderOfPlay& o) {
    QStringList courts;
    for (TCourt* c : o.Courts())
      courts << QString::number(c->ID());
    return Ids({Id(o.TournamentDay), o.OrderOfPlayItems().Count()}) + QLatin1Char(' ') +
           courts.join(QLatin1Char(','));
  });
  Add(out, "cell", t.OrderOfPlayItems(), [](TOrderOfPlayItem& c) {
    return Ids({Id(c.OrderOfPlay()), Id(c.Match()), c.Planning});
  });
  Add(out, "schedule", t.TournamentSchedules(), [](TTournamentSchedule& s) {
    return Ids({Id(s.TournamentDay), Id(s.Location), Id(s.Match()),
                s.Match() && s.Match()->TournamentSchedule() == &s ? 1 : 0});
  });
  Add(out, "event", t.Events(), [](TEvent& e) {
    return Ids({Id(e.LeagueScoringFormat()), Id(e.TournamentInformation()), e.Availability().Count(),
                e.RatingSections().Count(), e.PlayerPrizeMoneys().Count()});
  });
  Add(out, "file", t.TournamentFiles(), [](TTournamentFile& f) {
    return Ids({f.FileType, f.Tag}) + f.FileName;
  });
  return out;
}
}  // namespace kinddump
