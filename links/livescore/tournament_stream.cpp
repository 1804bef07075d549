// The live tournament's property stream: which properties each object writes, in which order,
// and how they are read back by name.
#include "links/livescore/court.h"
#include "links/livescore/propertystream.h"
#include "links/livescore/tournament.h"

#include <QHash>
#include <functional>
#include <vector>

namespace livescore {

using namespace propertystream;

// The court's event fields as stored: read back raw, since the setters would let the doubles
// flag (read after the event type) turn a triples court into a doubles one.
struct TCourtStreamAccess {
  static int32_t& EventType(TCourt& court) { return court.FEventType; }
  static bool& DoubleEvent(TCourt& court) { return court.FDoubleEvent; }
};

namespace {
template <class T>
struct TProperty {
  QString Name;
  std::function<void(TWriter&, const T&)> Write;  // the value, after the name
  std::function<void(TReader&, T&)> Read;
};

// An object's properties in stream order, found by name when read.
template <class T>
class TPropertyTable {
 public:
  void Add(TProperty<T> property) {
    FIndex.insert(property.Name, int(FProperties.size()));
    FProperties.push_back(std::move(property));
  }
  template <class F>
  void Integer(const QString& name, F field) {
    Add({name, [field](TWriter& w, const T& o) { w.Integer(field(o)); },
         [field](TReader& r, T& o) { field(o) = r.ReadInteger(); }});
  }
  template <class F>
  void Boolean(const QString& name, F field) {
    Add({name, [field](TWriter& w, const T& o) { w.Boolean(field(o)); },
         [field](TReader& r, T& o) { field(o) = r.ReadBoolean(); }});
  }
  template <class F>
  void Text(const QString& name, F field) {
    Add({name, [field](TWriter& w, const T& o) { w.Text(field(o)); },
         [field](TReader& r, T& o) { field(o) = r.ReadText(); }});
  }
  template <class F>
  void Date(const QString& name, F field) {
    Add({name, [field](TWriter& w, const T& o) { w.Date(field(o)); },
         [field](TReader& r, T& o) { field(o) = r.ReadDate(); }});
  }

  void Write(TWriter& w, const T& object) const {
    for (const TProperty<T>& property : FProperties) {
      w.Name(property.Name);
      property.Write(w, object);
    }
    w.Tag(vaNull);
  }
  // Properties in any order; a missing one keeps its value, an unknown one is passed over.
  void Read(TReader& r, T& object) const {
    while (r.PeekTag() != vaNull) {
      const QString name = r.ReadName();
      const auto it = FIndex.constFind(name);
      if (it == FIndex.constEnd())
        r.SkipValue();
      else
        FProperties[size_t(*it)].Read(r, object);
    }
    r.ReadTag();
  }

 private:
  std::vector<TProperty<T>> FProperties;
  QHash<QString, int> FIndex;
};

template <class TList, class TItem>
void WriteCollection(TWriter& w, const TList& items, const TPropertyTable<TItem>& table) {
  w.Tag(vaCollection);
  for (const auto& item : items) {
    w.Tag(vaList);
    table.Write(w, *item);
  }
  w.Tag(vaNull);
}

// Replaces the list's items by the streamed ones.
template <class TList, class TItem>
void ReadCollection(TReader& r, TList& items, const TPropertyTable<TItem>& table) {
  r.ExpectTag(vaCollection);
  items.Clear();
  while (r.PeekTag() != vaNull) {
    r.ExpectTag(vaList);
    table.Read(r, *items.Add());
  }
  r.ReadTag();
}

#define FIELD(expr)      \
  [](auto& o) -> auto& { \
    return expr;         \
  }

const TPropertyTable<TScore>& ScoreTable() {
  static const TPropertyTable<TScore> table = [] {
    TPropertyTable<TScore> t;
    t.Integer(QStringLiteral("Action"), FIELD(o.Action));
    t.Integer(QStringLiteral("Team1Score"), FIELD(o.Team1Score));
    t.Integer(QStringLiteral("Team2Score"), FIELD(o.Team2Score));
    t.Boolean(QStringLiteral("SecondService"), FIELD(o.SecondService));
    t.Integer(QStringLiteral("Team1ChallengesRemaining"), FIELD(o.Team1ChallengesRemaining));
    t.Integer(QStringLiteral("Team2ChallengesRemaining"), FIELD(o.Team2ChallengesRemaining));
    t.Boolean(QStringLiteral("ServiceOver"), FIELD(o.ServiceOver));
    t.Boolean(QStringLiteral("SwapTeams"), FIELD(o.SwapTeams));
    t.Integer(QStringLiteral("RallyType"), FIELD(o.RallyType));
    t.Boolean(QStringLiteral("Team1GamePoint"), FIELD(o.Team1GamePoint));
    t.Boolean(QStringLiteral("Team2GamePoint"), FIELD(o.Team2GamePoint));
    t.Integer(QStringLiteral("StartSeconds"), FIELD(o.StartSeconds));
    t.Integer(QStringLiteral("EndSeconds"), FIELD(o.EndSeconds));
    for (int i = 0; i < TScore::SituationCount; ++i)
      t.Add({QStringLiteral("Team%1Player%2Situation").arg(i / 3 + 1).arg(i % 3 + 1),
             [i](TWriter& w, const TScore& o) { w.Text(o.Situation(i)); },
             [i](TReader& r, TScore& o) { o.Situation(i) = r.ReadText(); }});
    return t;
  }();
  return table;
}

// A game writes its scores twice, as a property and once more as a defined property after the
// others; read back, the second copy replaces the first.
const TPropertyTable<TGame>& GameTable() {
  static const TPropertyTable<TGame> table = [] {
    TPropertyTable<TGame> t;
    const TProperty<TGame> scores{
        QStringLiteral("Scores"),
        [](TWriter& w, const TGame& o) { WriteCollection(w, o.Scores(), ScoreTable()); },
        [](TReader& r, TGame& o) { ReadCollection(r, o.Scores(), ScoreTable()); }};
    t.Integer(QStringLiteral("GameType"), FIELD(o.GameType));
    t.Add(scores);
    t.Integer(QStringLiteral("Winner"), FIELD(o.Winner));
    t.Integer(QStringLiteral("Team1Points"), FIELD(o.Team1Points));
    t.Integer(QStringLiteral("Team2Points"), FIELD(o.Team2Points));
    t.Add(scores);
    return t;
  }();
  return table;
}

const TPropertyTable<TSet>& SetTable() {
  static const TPropertyTable<TSet> table = [] {
    TPropertyTable<TSet> t;
    t.Integer(QStringLiteral("SetType"), FIELD(o.SetType));
    t.Integer(QStringLiteral("Team1Points"), FIELD(o.Team1Points));
    t.Integer(QStringLiteral("Team2Points"), FIELD(o.Team2Points));
    t.Integer(QStringLiteral("Winner"), FIELD(o.Winner));
    t.Integer(QStringLiteral("SettingID"), FIELD(o.SettingID));
    // Both follow from SettingID, written before them; reading them back through their setters
    // could only lose a SettingID outside 0 to 2.
    t.Add({QStringLiteral("Verlengen"), [](TWriter& w, const TSet& o) { w.Integer(o.Verlengen()); },
           [](TReader& r, TSet&) { r.ReadInteger(); }});
    t.Add({QStringLiteral("AskedVerlengen"), [](TWriter& w, const TSet& o) { w.Integer(o.AskedVerlengen()); },
           [](TReader& r, TSet&) { r.ReadInteger(); }});
    t.Date(QStringLiteral("StartTime"), FIELD(o.StartTime));
    t.Add({QStringLiteral("Games"),
           [](TWriter& w, const TSet& o) { WriteCollection(w, o.Games(), GameTable()); },
           [](TReader& r, TSet& o) { ReadCollection(r, o.Games(), GameTable()); }});
    return t;
  }();
  return table;
}

// One property per player slot, team 1 players 1 to 3 then team 2's.
template <class F>
void PlayerTexts(TPropertyTable<TCourt>& t, const char* suffix, F field) {
  for (int team = 1; team <= 2; ++team)
    for (int nr = 1; nr <= 3; ++nr)
      t.Add({QStringLiteral("Team%1Player%2").arg(team).arg(nr) + QLatin1StringView(suffix),
             [=](TWriter& w, const TCourt& o) { w.Text(field(o.Player(team, nr))); },
             [=](TReader& r, TCourt& o) { field(o.Player(team, nr)) = r.ReadText(); }});
}

template <class F>
void PlayerIntegers(TPropertyTable<TCourt>& t, const char* suffix, F field) {
  for (int team = 1; team <= 2; ++team)
    for (int nr = 1; nr <= 3; ++nr)
      t.Add({QStringLiteral("Team%1Player%2").arg(team).arg(nr) + QLatin1StringView(suffix),
             [=](TWriter& w, const TCourt& o) { w.Integer(field(o.Player(team, nr))); },
             [=](TReader& r, TCourt& o) { field(o.Player(team, nr)) = r.ReadInteger(); }});
}

void OfficialProperties(TPropertyTable<TCourt>& t, int nr) {
  const QString prefix = QStringLiteral("Official%1").arg(nr);
  t.Text(
      prefix + QStringLiteral("MemberID"), [nr](auto& o) -> auto& { return o.Official(nr).MemberID; });
  t.Text(
      prefix + QStringLiteral("Name"), [nr](auto& o) -> auto& { return o.Official(nr).Name; });
  t.Text(
      prefix + QStringLiteral("FirstName"), [nr](auto& o) -> auto& { return o.Official(nr).FirstName; });
  t.Text(
      prefix + QStringLiteral("Country"), [nr](auto& o) -> auto& { return o.Official(nr).Country; });
  t.Add({prefix + QStringLiteral("AsianName"),
         [nr](TWriter& w, const TCourt& o) { w.Boolean(o.OfficialAsianName(nr)); },
         [nr](TReader& r, TCourt& o) { o.SetOfficialAsianName(nr, r.ReadBoolean()); }});
  t.Integer(
      prefix + QStringLiteral("NameTypeID"), [nr](auto& o) -> auto& { return o.Official(nr).NameTypeID; });
}

template <class F>
void TeamTexts(TPropertyTable<TCourt>& t, const char* suffix, F field) {
  for (int team = 1; team <= 2; ++team)
    t.Text(
        QStringLiteral("Team%1").arg(team) + QLatin1StringView(suffix), [=](auto& o) -> auto& {
          return field(o.Team(team));
        });
}

template <class F>
void TeamIntegers(TPropertyTable<TCourt>& t, const char* suffix, F field) {
  for (int team = 1; team <= 2; ++team)
    t.Integer(
        QStringLiteral("Team%1").arg(team) + QLatin1StringView(suffix), [=](auto& o) -> auto& {
          return field(o.Team(team));
        });
}

#define PFIELD(expr)     \
  [](auto& p) -> auto& { \
    return expr;         \
  }

// The court's settable properties in the order of its property list (the read-only name
// properties are not streamed), then its sets.
const TPropertyTable<TCourt>& CourtTable() {
  static const TPropertyTable<TCourt> table = [] {
    TPropertyTable<TCourt> t;
    t.Integer(QStringLiteral("ID"), FIELD(o.ID));
    t.Text(QStringLiteral("Code"), FIELD(o.Code));
    t.Integer(QStringLiteral("SportID"), FIELD(o.SportID));
    t.Integer(QStringLiteral("MatchID"), FIELD(o.MatchID));
    t.Integer(QStringLiteral("TeamMatchID"), FIELD(o.TeamMatchID));
    t.Integer(QStringLiteral("MatchNr"), FIELD(o.MatchNr));
    t.Date(QStringLiteral("HeartBeatTimeStamp"), FIELD(o.HeartBeatTimeStamp));
    t.Integer(QStringLiteral("HeartBeatCounter"), FIELD(o.HeartBeatCounter));
    t.Date(QStringLiteral("TimeStamp"), FIELD(o.TimeStamp));
    t.Boolean(QStringLiteral("TimeStampChanged"), FIELD(o.TimeStampChanged));
    t.Integer(QStringLiteral("PacketID"), FIELD(o.PacketID));
    t.Integer(QStringLiteral("MatchState"), FIELD(o.MatchState));
    t.Integer(QStringLiteral("DialogState"), FIELD(o.DialogState));
    t.Integer(QStringLiteral("State"), FIELD(o.State));
    t.Integer(QStringLiteral("ViewState"), FIELD(o.ViewState));
    t.Text(QStringLiteral("DeviceCode"), FIELD(o.DeviceCode));
    t.Text(QStringLiteral("DefaultDeviceCode"), FIELD(o.DefaultDeviceCode));
    t.Boolean(QStringLiteral("PublishToInternet"), FIELD(o.PublishToInternet));
    t.Text(QStringLiteral("Name"), FIELD(o.Name));
    t.Text(QStringLiteral("TournamentName"), FIELD(o.TournamentName));
    t.Text(QStringLiteral("TournamentCode"), FIELD(o.TournamentCode));
    t.Text(QStringLiteral("TournamentLink"), FIELD(o.TournamentLink));
    t.Text(QStringLiteral("Round"), FIELD(o.Round));
    t.Date(QStringLiteral("PlannedTime"), FIELD(o.PlannedTime));
    t.Date(QStringLiteral("StartTime"), FIELD(o.StartTime));
    t.Date(QStringLiteral("EndTime"), FIELD(o.EndTime));
    t.Text(QStringLiteral("TripleServiceOrder"), FIELD(o.TripleServiceOrder));
    t.Integer(QStringLiteral("Team1ChallengesRemaining"), FIELD(o.Team1ChallengesRemaining));
    t.Integer(QStringLiteral("Team2ChallengesRemaining"), FIELD(o.Team2ChallengesRemaining));
    t.Date(QStringLiteral("LocalStartTime"), FIELD(o.LocalStartTime));
    t.Text(QStringLiteral("Event"), FIELD(o.Event));
    t.Text(QStringLiteral("Draw"), FIELD(o.Draw));
    t.Integer(QStringLiteral("EventGender"), FIELD(o.EventGender));
    t.Add({QStringLiteral("EventType"), [](TWriter& w, const TCourt& o) { w.Integer(o.EventType()); },
           [](TReader& r, TCourt& o) { TCourtStreamAccess::EventType(o) = r.ReadInteger(); }});
    t.Add({QStringLiteral("DoubleEvent"), [](TWriter& w, const TCourt& o) { w.Boolean(o.DoubleEvent()); },
           [](TReader& r, TCourt& o) { TCourtStreamAccess::DoubleEvent(o) = r.ReadBoolean(); }});
    OfficialProperties(t, 1);
    OfficialProperties(t, 2);
    TeamTexts(t, "", PFIELD(p.Name));
    TeamTexts(t, "Flag", PFIELD(p.Flag));
    TeamTexts(t, "Country", PFIELD(p.Country));
    TeamIntegers(t, "XJXID", PFIELD(p.XJXID));
    TeamIntegers(t, "Points", PFIELD(p.Points));
    for (int team = 1; team <= 2; ++team) {
      t.Integer(
          QStringLiteral("Team%1Seed1").arg(team), [team](auto& o) -> auto& { return o.Team(team).Seed1; });
      t.Integer(
          QStringLiteral("Team%1Seed2").arg(team), [team](auto& o) -> auto& { return o.Team(team).Seed2; });
    }
    TeamIntegers(t, "InitScore", PFIELD(p.InitScore));
    for (int team = 1; team <= 2; ++team)
      for (int nr = 1; nr <= 3; ++nr)
        t.Add({QStringLiteral("Team%1Player%2AsianName").arg(team).arg(nr),
               [=](TWriter& w, const TCourt& o) { w.Boolean(o.PlayerAsianName(team, nr)); },
               [=](TReader& r, TCourt& o) { o.SetPlayerAsianName(team, nr, r.ReadBoolean()); }});
    PlayerIntegers(t, "NameTypeID", PFIELD(p.NameTypeID));
    PlayerTexts(t, "Number", PFIELD(p.Number));
    PlayerTexts(t, "FirstName", PFIELD(p.FirstName));
    PlayerTexts(t, "LastName", PFIELD(p.LastName));
    PlayerTexts(t, "MiddleName", PFIELD(p.MiddleName));
    PlayerTexts(t, "Flag", PFIELD(p.Flag));
    PlayerTexts(t, "Country", PFIELD(p.Country));
    PlayerIntegers(t, "XJXID", PFIELD(p.XJXID));
    PlayerTexts(t, "MemberID", PFIELD(p.MemberID));
    PlayerTexts(t, "ForeignID", PFIELD(p.ForeignID));
    PlayerTexts(t, "Club", PFIELD(p.Club));
    t.Integer(QStringLiteral("Winner"), FIELD(o.Winner));
    t.Integer(QStringLiteral("WinnerScoreStatus"), FIELD(o.WinnerScoreStatus));
    t.Boolean(QStringLiteral("TenMinuteRuleActive"), FIELD(o.TenMinuteRuleActive));
    t.Integer(QStringLiteral("Duration"), FIELD(o.Duration));
    t.Boolean(QStringLiteral("SecondService"), FIELD(o.SecondService));
    t.Integer(QStringLiteral("ShuttlesUsed"), FIELD(o.ShuttlesUsed));
    t.Boolean(QStringLiteral("BallInPlay"), FIELD(o.BallInPlay));
    t.Boolean(QStringLiteral("UseBallInPlay"), FIELD(o.UseBallInPlay));
    t.Add({QStringLiteral("CameraPosition"),
           [](TWriter& w, const TCourt& o) {
             w.Ident(o.CameraPosition == cpRight ? QStringLiteral("cpRight") : QStringLiteral("cpLeft"));
           },
           [](TReader& r, TCourt& o) {
             const QString ident = r.ReadIdent();
             if (ident == u"cpLeft")
               o.CameraPosition = cpLeft;
             else if (ident == u"cpRight")
               o.CameraPosition = cpRight;
             else
               r.Fail("an unknown camera side");
           }});
    t.Boolean(QStringLiteral("Printed"), FIELD(o.Printed));
    t.Boolean(QStringLiteral("Uploaded"), FIELD(o.Uploaded));
    t.Add({QStringLiteral("Sets"),
           [](TWriter& w, const TCourt& o) { WriteCollection(w, o.Sets(), SetTable()); },
           [](TReader& r, TCourt& o) { ReadCollection(r, o.Sets(), SetTable()); }});
    return t;
  }();
  return table;
}

const TPropertyTable<TTournament>& TournamentTable() {
  static const TPropertyTable<TTournament> table = [] {
    TPropertyTable<TTournament> t;
    t.Text(QStringLiteral("Name"), FIELD(o.Name));
    t.Integer(QStringLiteral("SportID"), FIELD(o.SportID));
    t.Text(QStringLiteral("Code"), FIELD(o.Code));
    t.Text(QStringLiteral("LinkCode"), FIELD(o.LinkCode));
    t.Text(QStringLiteral("ID"), FIELD(o.ID));
    t.Boolean(QStringLiteral("Enabled"), FIELD(o.Enabled));
    return t;
  }();
  return table;
}

#undef PFIELD
#undef FIELD
}  // namespace

QByteArray TTournament::SaveToBytes() const {
  // No court may change while the stream is written: the collection, then every court.
  TCourtsLock lock(FCourts, true);
  QByteArray bytes;
  TWriter w(bytes);
  w.Tag(vaList);
  TournamentTable().Write(w, *this);
  w.Tag(vaCollection);
  for (int i = 0; i < FCourts.Count(); ++i) {
    w.Tag(vaList);
    CourtTable().Write(w, *FCourts.Items(i));
  }
  w.Tag(vaNull);
  return bytes;
}

void TTournament::LoadFromBytes(const QByteArray& bytes) {
  TReader r(bytes);
  r.ExpectTag(vaList);
  TournamentTable().Read(r, *this);
  r.ExpectTag(vaCollection);
  FCourts.Clear();
  while (r.PeekTag() != vaNull) {
    r.ExpectTag(vaList);
    TCourt* court = FCourts.Add();
    CourtTable().Read(r, *court);
    court->CalculateStats();
  }
  r.ReadTag();
}

}  // namespace livescore
