#include "results/qrcodeviolationlist.h"

#include "foundation/currency.h"
#include "foundation/displayformat.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/money/codeviolation.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/vocabulary/officiating.h"
#include "reports/korvelfooter.h"
#include "reports/korvelheader.h"
#include "reports/korvellabel.h"
#include "reports/korvelmemo.h"
#include "reports/reportunits.h"

namespace str::qorsections {
inline constexpr TStringEntry A{0, "A:  ON-SITE OFFENCES"};
inline constexpr TStringEntry B{0,
                                "B:  SINGLES LATE WITHDRAWALS - Between Freeze and Qual. Sign-in Deadline"};
inline constexpr TStringEntry BSeniors{
    0,
    "B:  SINGLES LATE WITHDRAWALS \u2013 Late Withdrawal after Freeze but before Singles draw is published"};
inline constexpr TStringEntry BBeach{0, "B:  LATE WITHDRAWALS"};
inline constexpr TStringEntry C{0, "C:  SINGLES LATE WITHDRAWALS - After Qualifying Sign-in Deadline"};
inline constexpr TStringEntry CSeniors{
    0, "C:  SINGLES LATE WITHDRAWALS - Late Withdrawal after Singles draw is published"};
inline constexpr TStringEntry D{0, "D:  SINGLES NO SHOWS"};
inline constexpr TStringEntry E{0, "E:  DOUBLES: WITHDRAWALS"};
inline constexpr TStringEntry ESeniors{
    0, "E:  DOUBLES: Late Withdrawal after Doubles draw is published, before 1st match"};
}  // namespace str::qorsections

namespace {
namespace cvl = str::qrcodeviolationlist;
const int kViolationLine = PixelsToReportUnits(17);

TQRKorvelLabel* ViolationLabel(TReportBand& band, int left, int top, int width, bool bold) {
  return AddKorvelLabel(band, left, top, width, kViolationLine, 8, bold);
}

const TTournamentInformation* ViolationGenderInformation(const TCodeViolation* violation) {
  const TPlayer* player = violation ? violation->Player() : nullptr;
  const TTournament* t = player ? player->Tournament() : nullptr;
  if (!t)
    return nullptr;
  return player->Gender == 1 ? t->MensInformation : t->WomensInformation;
}
}  // namespace

TCodeViolationListBase::TCodeViolationListBase(const std::vector<TColumn>& columns, bool titlesOnGroup)
    : TReportUnit(true) {
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, titlesOnGroup ? 0 : kViolationLine);
  ColumnHeaderBand1->FrameBottom = !titlesOnGroup;
  TitleBand = ColumnHeaderBand1;
  if (titlesOnGroup) {
    TitleBand = AddGroupOnKey(QStringLiteral("GROUPCODEVIOLATION"), 2 * kViolationLine + 20);
    TitleBand->FrameBottom = true;
  }
  DetailBand1 = AddBand(TBandKind::Detail, kViolationLine);
  const int top = titlesOnGroup ? kViolationLine + 20 : 0;
  int x = 0;
  for (const TColumn& column : columns) {
    auto* title = ViolationLabel(*TitleBand, x, top, column.Width, true);
    title->Caption = QString::fromLatin1(column.Title);
    Titles.push_back(title);
    if (column.Width > 0)
      Values.push_back(ViolationLabel(*DetailBand1, x, 0, column.Width, false));
    x += column.Width;
  }
  // The last column is the memo, as wide as the rest of the band.
  Titles.back()->Width = 1000;
  QRMemo1 = DetailBand1->Add<TQRKorvelMemo>();
  QRMemo1->Left = x;
  QRMemo1->Height = kViolationLine;
  QRMemo1->Font.Size = 8;
}

void TCodeViolationListBase::Init(const TCodeViolationList* list) {
  CodeViolationList = list;
}

void TCodeViolationListBase::StartList(const QString& title) {
  index = 0;
  StartRun(title);
  QRMemo1->Width = BandWidth(DetailBand1) - QRMemo1->Left - 1;
}

int TCodeViolationListBase::RecordCount() const {
  return CodeViolationList ? CodeViolationList->Count() : 0;
}

bool TCodeViolationListBase::NextViolation(const TCodeViolation*& violation) {
  if (!CodeViolationList || index >= CodeViolationList->Count())
    return false;
  violation = CodeViolationList->Items(index++);
  return true;
}

void TCodeViolationListBase::ShowRow(const QStringList& texts) {
  for (size_t i = 0; i < Values.size(); ++i)
    Values[i]->Caption = texts.value(qsizetype(i));
  QRMemo1->Lines = texts.value(qsizetype(Values.size()));
}

// ---- the code violations list ----------------------------------------------------------------

TqrCodeViolationList::TqrCodeViolationList()
    : TCodeViolationListBase({{"MemberID", 250},
                              {"Name", 550},
                              {"Date", 250},
                              {"Code", 200},
                              {"Step", 250},
                              {"Method + Notes", 0}},
                             false) {}

QStringList TqrCodeViolationList::RowTexts(const TCodeViolation* violation) {
  if (!violation)
    return {QString(), LoadStr(cvl::NoOffences), QString(), QString(), QString(), QString()};
  const TPlayer* player = violation->Player();
  return {player ? player->MemberID : QString(), player ? player->LFName() : QString(),
          FormatDateDisplay(violation->Date),    CodeViolationToShortText(violation->Code),
          PenaltyStepToText(violation->Step),    violation->Description};
}

void TqrCodeViolationList::BeforePrint(bool&) {
  StartList(LoadStr(cvl::Title));
}

void TqrCodeViolationList::NeedData(bool& moreData) {
  const TCodeViolation* violation = nullptr;
  moreData = NextViolation(violation);
  if (moreData)
    ShowRow(RowTexts(violation));
}

// ---- the federation's offences report --------------------------------------------------------

TqrQORCodeViolationList::TqrQORCodeViolationList()
    : TCodeViolationListBase({{"KXAD", 200},
                              {"Name", 450},
                              {"Nat", 120},
                              {"Date", 220},
                              {"Code", 200},
                              {"Reason+Tournament Key", 450},
                              {"Appeal", 150},
                              {"Fine", 180},
                              {"Method + Notes", 0}},
                             true) {
  QRGroup1 = TitleBand;
  lblSection = ViolationLabel(*QRGroup1, 0, 10, 2700, true);
  lblSection->Font.Size = 10;
  PageFooterBand1->Height = PixelsToReportUnits(40);
  QRKorvelFooter1->Enabled = false;
  lblFooter = ViolationLabel(*PageFooterBand1, 0, 40, 1200, false);
  lblFooter->Height = PageFooterBand1->Height - 60;
  lblFooter->FrameLeft = lblFooter->FrameTop = lblFooter->FrameRight = lblFooter->FrameBottom = true;
}

void TqrQORCodeViolationList::Init(const TCodeViolationList* list, const TEvent* event) {
  TCodeViolationListBase::Init(list);
  QRKorvelHeader1->QOREvent = event;
}

QString TqrQORCodeViolationList::SectionTitle(const QString& section) {
  namespace s = str::qorsections;
  const int e = Edition();
  if (section == QLatin1String("A"))
    return LoadStr(s::A);
  if (section == QLatin1String("B"))
    return LoadStr(e == edRUREDI ? s::BSeniors : e == edRURODE ? s::BBeach : s::B);
  if (section == QLatin1String("C"))
    return LoadStr(e == edRUREDI ? s::CSeniors : s::C);
  if (section == QLatin1String("D"))
    return LoadStr(s::D);
  if (section == QLatin1String("E"))
    return LoadStr(e == edRUREDI ? s::ESeniors : s::E);
  return QString();
}

QString TqrQORCodeViolationList::CodeText(TCodeViolation& violation) {
  const int e = Edition();
  if (e != edDEZURA && e != edRUREDI)
    return CodeViolationToShortText(violation.Code);
  QString code = CodeViolationFullCode(violation);
  if (e != edDEZURA)
    return code;
  for (const char* prefix : {"W-", "P-", "G-", "D-", "O-", "Di-", "AM-"})
    if (code.startsWith(QLatin1String(prefix)))
      return code;
  static const char* const steps[] = {"W-", "P-", "G-", "D-"};
  if (violation.Step >= 1 && violation.Step <= 4)
    code.prepend(QLatin1String(steps[violation.Step - 1]));
  return code;
}

QString TqrQORCodeViolationList::ReasonText(const TCodeViolation& violation,
                                            const TTournamentInformation* information) {
  QString text = OffenceReasonToShortText(violation.Reason);
  if (!violation.TournamentKey.isEmpty()) {
    if (!text.isEmpty())
      text += u' ';
    text += violation.TournamentKey;
  }
  if (violation.Reason == 3)
    text += u' ' + (information ? information->TournamentID : QString());
  return text;
}

QStringList TqrQORCodeViolationList::RowTexts(TCodeViolation* violation) {
  if (!violation)
    return {
        QString(), LoadStr(cvl::NoOffences), QString(), QString(), QString(), QString(), QString(), QString(),
        QString()};
  const TPlayer* player = violation->Player();
  QString method = WithdrawalMethodToShortText(violation->WithdrawalMethod);
  if (!method.isEmpty())
    method += QStringLiteral("\r\n");
  method += violation->Description;
  return {player ? player->MemberID : QString(),
          player ? player->LFName() : QString(),
          player && player->Country ? player->Country->Code : QString(),
          FormatDateDisplay(violation->Date),
          CodeText(*violation),
          ReasonText(*violation, ViolationGenderInformation(violation)),
          violation->AutoAppeal() ? LoadStr(cvl::Appeal) : QString(),
          CurrencyOrEmpty(violation->Fine),
          method};
}

void TqrQORCodeViolationList::BeforePrint(bool&) {
  StartList(LoadStr(cvl::Title));
  // The juniors' and the regional federation's lists leave the fine's title blank.
  Titles[7]->Caption = IsOneOf(Edition(), {edDEZURA, edMVJX}) ? QString() : QStringLiteral("Fine");
  lblFooter->Caption = LoadStr(Edition() == edMVJX ? cvl::RefereeSignature : cvl::SupervisorSignature);
}

void TqrQORCodeViolationList::NeedData(bool& moreData) {
  const TCodeViolation* violation = nullptr;
  moreData = NextViolation(violation);
  if (!moreData)
    return;
  TCodeViolation* item = const_cast<TCodeViolation*>(violation);
  GroupKey = item ? item->QORReportSection() : QString();
  lblSection->Caption = SectionTitle(GroupKey);
  ShowRow(RowTexts(item));
}
