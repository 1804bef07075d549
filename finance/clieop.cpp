#include "finance/clieop.h"

#include "finance/bankamounts.h"
#include "finance/bankdates.h"
#include "finance/bankfilerefused.h"
#include "finance/banktext.h"
#include "foundation/clock.h"
#include "foundation/fileutils.h"
#include "foundation/streamerror.h"
#include "foundation/win1252.h"

#include <QSaveFile>

namespace {
QString Blanks(int count) {
  return QString(count, QLatin1Char(' '));
}

// The last `width` characters of the text, with zeros in front where it is shorter.
QString RightDigits(const QString& digits, int width) {
  return (QString(width, QLatin1Char('0')) + digits).right(width);
}

// Account numbers are domestic: at most ten digits, as their fields hold.
constexpr int64_t MaxClieOpAccount = 9'999'999'999LL;

bool FitsAccountField(int64_t account) {
  return account >= 0 && account <= MaxClieOpAccount;
}
}  // namespace

TClieOp::TClieOp(const IClock& clock) : FClock(clock) {}

QString TClieOp::ClieOpAmountText(Currency amount) {
  // Computed from the exact amount, never through the user's number format.
  QString text = amount.ToString(2);
  text.remove(text.indexOf(QLatin1Char('.')), 1);
  return text;
}

QString TClieOp::ClieOpAmountField(Currency amount, int width) {
  return RightDigits(ClieOpAmountText(amount), width);
}

QString TClieOp::ClieOpNumberField(int64_t number, int width) {
  return QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0')).right(width);
}

Currency TClieOp::MaxAmount() {
  return Currency::Parse(QStringLiteral("9999999999.99"));
}

QString TClieOp::ClieOpText(const QString& text) {
  // The characters that the Dutch banks' formats share; each is one byte in any code page,
  // so a filtered text cannot shift the record's fields.
  return BankCharacters(text, u" .,()+&'-/:?");
}

QString TClieOp::ClieOpTextField(const QString& text, int width) {
  return ClieOpText(text).left(width).leftJustified(width, QLatin1Char(' '));
}

void TClieOp::AddRecord(const QString& record) {
  Lines << record;
}

void TClieOp::MakeClieOpHeader() {
  if (!FitsAccountField(MyAccount))
    throw EBankFileRefused(LoadStr(str::bankfile::OwnAccountOutOfRange).arg(MyAccount));
  BatchNumber = 1;
  TransactionCount = 0;
  TotalAmount = Currency();
  TotalAccount = 0;
  const TDateTime today = FClock.Now();
  int year, month, day;
  DecodeDate(today, year, month, day);

  AddRecord(QStringLiteral("0001A") + BankShortDateText(today) + QStringLiteral("CLIEOP03OWNID") +
            QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) + QStringLiteral("011") + Blanks(21));
  AddRecord(QStringLiteral("0010B") + (ClieopType == 0 ? QStringLiteral("10") : QStringLiteral("00")) +
            ClieOpNumberField(MyAccount, 10) + ClieOpNumberField(BatchNumber, 4) + QStringLiteral("EUR") +
            Blanks(26));
  AddRecord(QStringLiteral("0020A") + ClieOpTextField(GeneralDescription, 32) + Blanks(13));
  AddRecord(QStringLiteral("0030B1") + BankShortDateText(ProcessingDate) + ClieOpTextField(CompanyName, 35) +
            (Test ? QStringLiteral("T") : QStringLiteral("P")) + Blanks(2));
}

void TClieOp::Count(const QString& Customer, Currency amount, int64_t account) {
  // An amount field holds digits only: a minus sign or a digit more would be cut into a
  // different amount.
  if (amount < Currency())
    throw EBankFileRefused(
        LoadStr(str::bankfile::NegativeAmount).arg(ShownAmount(amount), BankPartyName(Customer)));
  const Currency cents = RoundToCents(amount);
  if (cents > MaxAmount())
    throw EBankFileRefused(LoadStr(str::bankfile::AmountTooLarge)
                               .arg(ShownAmount(amount), BankPartyName(Customer), ShownAmount(MaxAmount())));
  if (!FitsAccountField(account))
    throw EBankFileRefused(
        LoadStr(str::bankfile::AccountOutOfRange).arg(QString::number(account), BankPartyName(Customer)));
  Currency total;
  try {
    // The sum of the amounts as the records show them.
    total = TotalAmount + cents;
  } catch (const EIntOverflow&) {
    throw EBankFileRefused(
        LoadStr(str::bankfile::TotalTooLarge).arg(ShownAmount(amount), BankPartyName(Customer)));
  }
  ++TransactionCount;
  TotalAmount = total;
  TotalAccount = (TotalAccount + account + MyAccount) % HashModulus;
}

void TClieOp::AddReferenceRecords(const QString& CustomerID, const QString& Description) {
  AddRecord(QStringLiteral("0150A") + ClieOpTextField(CustomerID, 16) + Blanks(29));
  AddRecord(QStringLiteral("0160A") + ClieOpTextField(Description, 32) + Blanks(13));
}

void TClieOp::AddIncasso(const QString& Customer, Currency Amount, int64_t Account, const QString& City,
                         const QString& CustomerID, const QString& Description) {
  Count(Customer, Amount, Account);
  AddRecord(QStringLiteral("0100A1001") + ClieOpAmountField(Amount, 12) + ClieOpNumberField(Account, 10) +
            ClieOpNumberField(MyAccount, 10) + Blanks(9));
  AddRecord(QStringLiteral("0110B") + ClieOpTextField(Customer, 35) + Blanks(10));
  if (!ClieOpText(City).trimmed().isEmpty())
    AddRecord(QStringLiteral("0113B") + ClieOpTextField(City, 35) + Blanks(10));
  AddReferenceRecords(CustomerID, Description);
}

void TClieOp::AddBetaling(const QString& Customer, Currency Amount, int64_t Account, const QString& City,
                          const QString& CustomerID, const QString& Description) {
  Count(Customer, Amount, Account);
  AddRecord(QStringLiteral("0100A0005") + ClieOpAmountField(Amount, 12) + ClieOpNumberField(MyAccount, 10) +
            ClieOpNumberField(Account, 10) + Blanks(9));
  AddReferenceRecords(CustomerID, Description);
  AddRecord(QStringLiteral("0170B") + ClieOpTextField(Customer, 35) + Blanks(10));
}

void TClieOp::MakeClieOpFooter() {
  AddRecord(QStringLiteral("9990A") + ClieOpAmountField(TotalAmount, 18) +
            ClieOpNumberField(TotalAccount, 10) + ClieOpNumberField(TransactionCount, 7) + Blanks(10));
  AddRecord(QStringLiteral("9999A") + Blanks(45));
}

QByteArray TClieOp::AsBytes() const {
  QByteArray bytes;
  for (const QString& line : Lines)
    bytes += ToWin1252(line) + "\r\n";
  return bytes;
}

void TClieOp::SaveToFile(const QString& fileName) const {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly))
    throw EFCreateError(LoadStr(str::files::CannotCreate).arg(fileName, file.errorString()));
  const QByteArray bytes = AsBytes();
  if (file.write(bytes) != bytes.size() || !file.commit())
    throw EFCreateError(LoadStr(str::files::CannotWrite).arg(fileName, file.errorString()));
}
