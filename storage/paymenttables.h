#pragma once

class TDM;
class TTournament;
class TKorvelTransaction;
class TEntryFormItem;
class TPlayerEntryFormItem;
class TPayment;
class TIncome;
class TPlayerPrizeMoney;
class TCodeViolation;

// The entry form, payment, income, player prize money and code violation tables. Money
// columns hold exact ten-thousandths.

void SaveEntryFormItem(TDM& dm, TEntryFormItem* item);
void DeleteEntryFormItem(TDM& dm, TEntryFormItem* item);
void SavePlayerEntryFormItem(TDM& dm, TPlayerEntryFormItem* item);
void DeletePlayerEntryFormItem(TDM& dm, TPlayerEntryFormItem* item);
void SavePayment(TDM& dm, TPayment* payment);
void DeletePayment(TDM& dm, TPayment* payment);
// Incomes and expenses share the table; the type tells them apart.
void SaveIncome(TDM& dm, TIncome* income);
void DeleteIncome(TDM& dm, TIncome* income);
void SavePlayerPrizeMoney(TDM& dm, TPlayerPrizeMoney* item);
void DeletePlayerPrizeMoney(TDM& dm, TPlayerPrizeMoney* item);
// Every column but the sort order, which only the file's default ever sets.
void SaveCodeViolation(TDM& dm, TCodeViolation* item);
void DeleteCodeViolation(TDM& dm, TCodeViolation* item);

void BatchSavePlayerEntryFormItems(TDM& dm, TKorvelTransaction& transaction);
void BatchSavePayments(TDM& dm, TKorvelTransaction& transaction);

// Sections of the opening.
void LoadEntryFormItems(TDM& dm, TTournament& tournament);
void LoadPlayerEntryFormItems(TDM& dm, TTournament& tournament);
// A payment of the old online type 2 becomes PayPal (6), or Active (7) for organization 31,
// and is saved at once.
void LoadPayments(TDM& dm, TTournament& tournament);
// Type 1 rows are the expenses, all others the incomes.
void LoadIncomes(TDM& dm, TTournament& tournament);
void LoadPlayerPrizeMoneys(TDM& dm, TTournament& tournament);
// A violation without a date takes its match's play time, or today by the program's clock;
// the default is not written back.
void LoadCodeViolations(TDM& dm, TTournament& tournament);

void ConnectPaymentTables(TDM& dm, TTournament& tournament);
