#include "storage/paymenttables.h"

#include "foundation/clock.h"
#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/matches/submatch.h"
#include "model/money/codeviolation.h"
#include "model/money/income.h"
#include "model/money/payment.h"
#include "model/money/playerprizemoney.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/tablemapping.h"

namespace {
using K = TFieldKind;

// Payment types: the old "Online", and what it became.
constexpr int32_t PaymentOnline = 2;
constexpr int32_t PaymentPaypal = 6;
constexpr int32_t PaymentActive = 7;

Currency MoneyOf(const QVariant& v) {
  return Currency::FromRaw(v.toLongLong());
}

const std::vector<TFieldMap<TEntryFormItem>>& EntryFormItemFields() {
  using E = TEntryFormItem;
  static const std::vector<TFieldMap<E>> fields = {
      {"fieldname", K::String, [](const E& e) { return QVariant(e.FieldName); },
       [](E& e, const QVariant& v) { e.FieldName = v.toString(); }},
      {"displayorder", K::Integer, [](const E& e) { return QVariant(e.DisplayOrder); },
       [](E& e, const QVariant& v) { e.DisplayOrder = v.toInt(); }},
      {"fieldtype", K::Integer, [](const E& e) { return QVariant(e.FieldType); },
       [](E& e, const QVariant& v) { e.FieldType = v.toInt(); }},
      {"fee", K::Currency, [](const E& e) { return Money(e.Fee); },
       [](E& e, const QVariant& v) { e.Fee = MoneyOf(v); }},
      {"mandatory", K::Boolean, [](const E& e) { return QVariant(e.Mandatory); },
       [](E& e, const QVariant& v) { e.Mandatory = v.toBool(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TPlayerEntryFormItem>>& AnswerFields() {
  using A = TPlayerEntryFormItem;
  static const std::vector<TFieldMap<A>> fields = {
      {"playerid", K::Reference, [](const A& a) { return Id(a.Player()); },
       [](A& a, const QVariant& v) { a.SetPlayer(PlayerOf(a, v)); }},
      {"entryformitemid", K::Reference, [](const A& a) { return Id(a.EntryFormItem()); },
       [](A& a, const QVariant& v) {
         a.SetEntryFormItem(ById(a.Tournament()->EntryFormItems(), v.toInt()));
       }},
      {"quantity", K::Integer, [](const A& a) { return QVariant(a.Quantity); },
       [](A& a, const QVariant& v) { a.Quantity = v.toInt(); }},
      {"textvalue", K::String, [](const A& a) { return QVariant(a.Text); },
       [](A& a, const QVariant& v) { a.Text = v.toString(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TPayment>>& PaymentFields() {
  using P = TPayment;
  static const std::vector<TFieldMap<P>> fields = {
      {"player", K::Reference, [](const P& p) { return Id(p.Player()); },
       [](P& p, const QVariant& v) { p.SetPlayer(PlayerOf(p, v)); }},
      {"club", K::Reference, [](const P& p) { return Id(p.Club()); },
       [](P& p, const QVariant& v) { p.SetClub(ById(p.Tournament()->Clubs(), v.toInt())); }},
      {"amount", K::Currency, [](const P& p) { return Money(p.Amount); },
       [](P& p, const QVariant& v) { p.Amount = MoneyOf(v); }},
      {"paymentdate", K::DateTime, [](const P& p) { return QVariant(double(p.PaymentDate)); },
       [](P& p, const QVariant& v) { p.PaymentDate = v.toDouble(); }},
      {"paymenttype", K::Integer, [](const P& p) { return QVariant(p.PaymentType); },
       [](P& p, const QVariant& v) { p.PaymentType = v.toInt(); }},
      {"code", K::String, [](const P& p) { return QVariant(p.Code); },
       [](P& p, const QVariant& v) { p.Code = v.toString(); }},
      {"payerid", K::String, [](const P& p) { return QVariant(p.PayerID); },
       [](P& p, const QVariant& v) { p.PayerID = v.toString(); }},
      {"payername", K::String, [](const P& p) { return QVariant(p.PayerName); },
       [](P& p, const QVariant& v) { p.PayerName = v.toString(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TIncome>>& IncomeFields() {
  using I = TIncome;
  static const std::vector<TFieldMap<I>> fields = {
      {"name", K::String, [](const I& i) { return QVariant(i.Name); },
       [](I& i, const QVariant& v) { i.Name = v.toString(); }},
      {"amount", K::Currency, [](const I& i) { return Money(i.Amount); },
       [](I& i, const QVariant& v) { i.Amount = MoneyOf(v); }},
      {"incometype", K::Integer, [](const I& i) { return QVariant(i.IncomeType); },
       [](I& i, const QVariant& v) { i.IncomeType = v.toInt(); }},
      {"sortorder", K::Integer, [](const I& i) { return QVariant(i.SortOrder); },
       [](I& i, const QVariant& v) { i.SortOrder = v.toInt(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TPlayerPrizeMoney>>& PlayerPrizeMoneyFields() {
  using P = TPlayerPrizeMoney;
  static const std::vector<TFieldMap<P>> fields = {
      {"event", K::Reference, [](const P& p) { return Id(p.Event()); },
       [](P& p, const QVariant& v) { p.SetEvent(ById(p.Tournament()->Events(), v.toInt())); }},
      {"player", K::Reference, [](const P& p) { return Id(p.Player()); },
       [](P& p, const QVariant& v) { p.SetPlayer(PlayerOf(p, v)); }},
      {"position1", K::Integer, [](const P& p) { return QVariant(p.Position1); },
       [](P& p, const QVariant& v) { p.Position1 = v.toInt(); }},
      {"position2", K::Integer, [](const P& p) { return QVariant(p.Position2); },
       [](P& p, const QVariant& v) { p.Position2 = v.toInt(); }},
      {"amount", K::Currency, [](const P& p) { return Money(p.Amount); },
       [](P& p, const QVariant& v) { p.Amount = MoneyOf(v); }},
  };
  return fields;
}

const std::vector<TFieldMap<TCodeViolation>>& CodeViolationFields() {
  using C = TCodeViolation;
  static const std::vector<TFieldMap<C>> fields = {
      {"foreignid", K::String, [](const C& c) { return QVariant(c.ForeignID); },
       [](C& c, const QVariant& v) { c.ForeignID = v.toString(); }},
      {"offencetype", K::Integer, [](const C& c) { return QVariant(c.OffenceType); },
       [](C& c, const QVariant& v) { c.OffenceType = v.toInt(); }},
      {"entryoffence", K::Integer, [](const C& c) { return QVariant(c.EntryOffence); },
       [](C& c, const QVariant& v) { c.EntryOffence = v.toInt(); }},
      {"match", K::Reference, [](const C& c) { return Id(c.Match()); },
       [](C& c, const QVariant& v) { c.SetMatch(ById(c.Tournament()->Matches(), v.toInt())); }},
      {"step", K::Integer, [](const C& c) { return QVariant(c.Step); },
       [](C& c, const QVariant& v) { c.Step = v.toInt(); }},
      {"setscore", K::String, [](const C& c) { return QVariant(c.SetScore); },
       [](C& c, const QVariant& v) { c.SetScore = v.toString(); }},
      {"gamescore", K::String, [](const C& c) { return QVariant(c.GameScore); },
       [](C& c, const QVariant& v) { c.GameScore = v.toString(); }},
      {"pointsscore", K::String, [](const C& c) { return QVariant(c.PointsScore); },
       [](C& c, const QVariant& v) { c.PointsScore = v.toString(); }},
      {"player", K::Reference, [](const C& c) { return Id(c.Player()); },
       [](C& c, const QVariant& v) { c.SetPlayer(PlayerOf(c, v)); }},
      {"code", K::Integer, [](const C& c) { return QVariant(c.Code); },
       [](C& c, const QVariant& v) { c.Code = v.toInt(); }},
      {"description", K::Memo, [](const C& c) { return QVariant(c.Description); },
       [](C& c, const QVariant& v) { c.Description = v.toString(); }},
      {"official", K::Reference, [](const C& c) { return Id(c.Official); },
       [](C& c, const QVariant& v) { c.Official = ById(c.Tournament()->Officials(), v.toInt()); }},
      {"cvdate", K::DateTime, [](const C& c) { return QVariant(double(c.Date)); },
       [](C& c, const QVariant& v) { c.Date = v.toDouble(); }},
      {"fine", K::Currency, [](const C& c) { return Money(c.Fine); },
       [](C& c, const QVariant& v) { c.Fine = MoneyOf(v); }},
      {"withdrawalmethod", K::Integer, [](const C& c) { return QVariant(c.WithdrawalMethod); },
       [](C& c, const QVariant& v) { c.WithdrawalMethod = v.toInt(); }},
      {"reason", K::Integer, [](const C& c) { return QVariant(c.Reason); },
       [](C& c, const QVariant& v) { c.Reason = v.toInt(); }},
      {"followup", K::Boolean, [](const C& c) { return QVariant(c.FollowUp); },
       [](C& c, const QVariant& v) { c.FollowUp = v.toBool(); }},
      {"tournamentkey", K::String, [](const C& c) { return QVariant(c.TournamentKey); },
       [](C& c, const QVariant& v) { c.TournamentKey = v.toString(); }},
      {"event", K::Reference, [](const C& c) { return Id(c.Event); },
       [](C& c, const QVariant& v) { c.Event = ById(c.Tournament()->Events(), v.toInt()); }},
      // A rubber's violation names its rubber too, in a column of this program's own.
      {"submatch", K::Reference, [](const C& c) { return Id(c.SubMatch()); },
       [](C& c, const QVariant& v) { c.SetSubMatch(ById(c.Tournament()->SubMatches(), v.toInt())); }},
      // Read, never written.
      {"sortorder", K::Integer, [](const C& c) { return QVariant(c.SortOrder); },
       [](C& c, const QVariant& v) { c.SortOrder = v.toInt(); }},
  };
  return fields;
}

const std::vector<const char*>& CodeViolationSaveColumns() {
  static const std::vector<const char*> names = [] {
    std::vector<const char*> all = FieldNames(CodeViolationFields());
    std::erase_if(all, [](const char* name) { return qstrcmp(name, "sortorder") == 0; });
    return all;
  }();
  return names;
}

}  // namespace

// ---- single records ----------------------------------------------------------------------------

void SaveEntryFormItem(TDM& dm, TEntryFormItem* item) {
  SaveItem(dm, "entryformitem", EntryFormItemFields(), item);
}
void DeleteEntryFormItem(TDM& dm, TEntryFormItem* item) {
  DeleteRecord(dm, Table("entryformitem"), item->ID());
}
void SavePlayerEntryFormItem(TDM& dm, TPlayerEntryFormItem* item) {
  SaveItem(dm, "playerentryformitem", AnswerFields(), item);
}
void DeletePlayerEntryFormItem(TDM& dm, TPlayerEntryFormItem* item) {
  DeleteRecord(dm, Table("playerentryformitem"), item->ID());
}
void SavePayment(TDM& dm, TPayment* payment) {
  SaveItem(dm, "payment", PaymentFields(), payment);
}
void DeletePayment(TDM& dm, TPayment* payment) {
  DeleteRecord(dm, Table("payment"), payment->ID());
}
void SaveIncome(TDM& dm, TIncome* income) {
  SaveItem(dm, "income", IncomeFields(), income);
}
void DeleteIncome(TDM& dm, TIncome* income) {
  DeleteRecord(dm, Table("income"), income->ID());
}
void SavePlayerPrizeMoney(TDM& dm, TPlayerPrizeMoney* item) {
  SaveItem(dm, "playerprizemoney", PlayerPrizeMoneyFields(), item);
}
void DeletePlayerPrizeMoney(TDM& dm, TPlayerPrizeMoney* item) {
  DeleteRecord(dm, Table("playerprizemoney"), item->ID());
}
void SaveCodeViolation(TDM& dm, TCodeViolation* item) {
  item->SetID(
      SaveFields(dm, Table("codeviolation"), CodeViolationFields(), CodeViolationSaveColumns(), *item));
}
void DeleteCodeViolation(TDM& dm, TCodeViolation* item) {
  DeleteRecord(dm, Table("codeviolation"), item->ID());
}

// ---- bulk writers ------------------------------------------------------------------------------

void BatchSavePlayerEntryFormItems(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "playerentryformitem", AnswerFields(), FieldNames(AnswerFields()),
                  t.PlayerEntryFormItemListSave);
}
void BatchSavePayments(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "payment", PaymentFields(), FieldNames(PaymentFields()),
                  t.PaymentListSave);
}

// ---- loading -----------------------------------------------------------------------------------

void LoadEntryFormItems(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from entryformitem"), tournament.EntryFormItems(),
           EntryFormItemFields());
}

void LoadPlayerEntryFormItems(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from playerentryformitem"), tournament.PlayerEntryFormItems(),
           AnswerFields());
}

void LoadPayments(TDM& dm, TTournament& tournament) {
  const int32_t organization = tournament.Organization();
  LoadRows(dm, QStringLiteral("select * from payment"), tournament.Payments(), PaymentFields(),
           [organization](TPayment& payment, const TSectionRows&) {
             if (payment.PaymentType != PaymentOnline)
               return;
             payment.PaymentType = organization == 31 ? PaymentActive : PaymentPaypal;
             payment.Save();
           });
}

void LoadIncomes(TDM& dm, TTournament& tournament) {
  TSectionRows rows(dm, QStringLiteral("select * from income"));
  while (rows.Next()) {
    TIncomes& incomes = rows.Integer("incometype") == 1 ? tournament.Expenses() : tournament.Incomes();
    TIncome* income = incomes.Add();
    income->SetID(rows.Integer("id"));
    ReadFields(rows, IncomeFields(), *income);
  }
}

void LoadPlayerPrizeMoneys(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from playerprizemoney"), tournament.PlayerPrizeMoneys(),
           PlayerPrizeMoneyFields());
}

void LoadCodeViolations(TDM& dm, TTournament& tournament) {
  const TDateTime today = DateOf(tournament.Context().Clock().Now());
  LoadRows(dm, QStringLiteral("select * from codeviolation"), tournament.CodeViolations(),
           CodeViolationFields(), [today](TCodeViolation& violation, const TSectionRows&) {
             if (violation.Date == 0)
               violation.Date = violation.Match() ? violation.Match()->PlayTime() : today;
           });
}

// ---- hooks -------------------------------------------------------------------------------------

void ConnectPaymentTables(TDM& dm, TTournament& tournament) {
  TDM* m = &dm;
  JX_CONNECT_HOOKS(tournament, dm, EntryFormItem);
  JX_CONNECT_HOOKS(tournament, dm, PlayerEntryFormItem);
  JX_CONNECT_HOOKS(tournament, dm, Payment);
  JX_CONNECT_HOOKS(tournament, dm, Income);
  JX_CONNECT_HOOKS(tournament, dm, PlayerPrizeMoney);
  JX_CONNECT_HOOKS(tournament, dm, CodeViolation);
  TBulkCommit& commit = dm.BulkCommit();
  commit.SetWriter(TBulkQueue::PlayerEntryFormItemListSave,
                   [m](TKorvelTransaction& t) { BatchSavePlayerEntryFormItems(*m, t); });
  commit.SetWriter(TBulkQueue::PaymentListSave, [m](TKorvelTransaction& t) { BatchSavePayments(*m, t); });
}
