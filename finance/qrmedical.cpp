#include "finance/qrmedical.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/money/codeviolation.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/formcanvas.h"
#include "reports/engine/korvelheader.h"

namespace {
constexpr int kOnSiteMedicalReason = 3;
constexpr int kWinnerPosition = 1001;
constexpr int kQualifyingStage = 2;
constexpr int kThin = 2, kFrame = 4;

// The validity paragraphs and the examiner's statements, by edition.
const QString kValidProfessional = QStringLiteral(
    "This Medical Certificate is valid for the appeal of the late-withdrawal fine of the tournaments of the "
    "following week, unless the period of injury stated below ends before the Monday of that week. It is accepted "
    "only when the player withdraws within 48 hours or before the sign-in deadline of the qualifying, when it is "
    "signed by the tournament doctor or sports physiotherapist and endorsed by the QOR Supervisor, and when it is "
    "issued no later than 24 hours after the player's last match. Please list below the tournament you intend to "
    "withdraw from. This form alone is no withdrawal.");
const QString kValidJunior = QStringLiteral(
    "This Medical Certificate is valid for the appeal of the late-withdrawal penalty of next week's tournament. "
    "Please list below any tournament you intend to withdraw from in the next 2 weeks. This is no official "
    "withdrawal.");
const QString kValidMasters = QStringLiteral(
    "This Medical Certificate is VALID FOR APPEAL of the late-withdrawal penalty when it is completed and signed by "
    "the physician, for this tournament and the following ones until the expiry date stated below or until the "
    "player next competes, whichever comes first. Please note the tournament key, week and place of the tournament "
    "for which this certificate is to serve the appeal.");
const QString kNotValidMasters = QStringLiteral(
    "This Medical Certificate is NOT valid for the appeal of the late-withdrawal penalty of next week's tournament. "
    "Please list below any tournament you intend to withdraw from in the next 2 weeks. This is no official "
    "withdrawal.");
const QString kExaminerProfessional = QStringLiteral(
    "I, the undersigned tournament doctor or sports physiotherapist, certify that I have examined the player named "
    "above, and I agree to consult an independent physician when the QOR requires one.");
const QString kExaminer = QStringLiteral(
    "I, the undersigned examining physician, certify that I have examined the player named above, and I agree to "
    "consult an independent physician when the QOR requires one.");

bool QualifyingMatch(const TMatch* match) {
  const TDraw* draw = match->Draw();
  return draw && draw->Stage() && draw->Stage()->StageType == kQualifyingStage;
}
}  // namespace

QString TQRMedicalCertificate::StatusText(int32_t status, int32_t draw) {
  static const char* texts[] = {"N/A", "LWD", "Withdrawn", "Retired", "Lost", "Won", "N/A", "Still in the draw"};
  QString text = QString::fromLatin1(status >= 0 && status <= 7 ? texts[status] : "N/A");
  if (draw == 1)
    text += QStringLiteral(" QD");
  else if (draw == 2)
    text += QStringLiteral(" MD");
  return text;
}

void TQRMedicalCertificate::CalculateAppealStatus() {
  if (!Player)
    return;
  SinglesDate = DoublesDate = 0;
  SinglesStatus = DoublesStatus = SinglesDraw = DoublesDraw = 0;
  for (const TEntry* entry : Player->Entries()) {
    TDateTime date = 0;
    int32_t status = 0, draw = 0;
    for (const TCodeViolation* violation : Player->CodeViolations())
      if ((!violation->Event || violation->Event == entry->Event()) && violation->Reason == kOnSiteMedicalReason) {
        status = 1;
        date = violation->Date;
      }
    for (const TMatch* match : entry->Matches())
      draw = QualifyingMatch(match) ? std::max(draw, 1) : 2;
    bool lost = false, pending = false, won = false;
    for (const TMatch* match : entry->Matches()) {
      if (draw == 2 && QualifyingMatch(match))
        continue;
      if (const TMatch* next = match->WinnerTo()) {
        if (next->Winner() > 0 && !next->IsEntryWinner(entry)) {
          lost = true;
          if (next->ScoreStatus() == 1)
            status = 2;
          else if (next->ScoreStatus() == 2)
            status = 3;
        } else if (next->Winner() <= 0) {
          pending = true;
        }
        if (next->PlayTime() > date)
          date = next->PlayTime();
      }
      if (match->Planning() == kWinnerPosition && match->IsEntryWinner(entry))
        won = true;
    }
    if (entry->Matches().IsEmpty() && status == 0)
      status = 6;
    else if (status == 0)
      status = won ? 5 : lost ? 4 : pending ? 7 : 0;
    if (entry->Event() && entry->Event()->IsDoubles()) {
      DoublesStatus = status;
      DoublesDate = date;
      DoublesDraw = draw;
    } else {
      SinglesStatus = status;
      SinglesDate = date;
      SinglesDraw = draw;
    }
  }
  const auto appealable = [](int32_t status) { return status == 1 || status == 2 || status == 3 || status == 7; };
  AppealStatus = appealable(SinglesStatus) || appealable(DoublesStatus) ? 1 : 2;
}

int TQRMedicalCertificate::NaturalHeight() {
  const int edition = Edition();
  const bool professional = edition == edRERUD, standing = edition == edDEZURA || edition == edRUREDI;
  return 80 + (standing ? 100 : 0) + (professional ? 290 : 110) + 40 + (professional ? 60 : 120) + 20 + 120 + 80 +
         4 * 160 + 220 + 240 + 200 + 60 + 280 + 200 + 160;
}

void TQRMedicalCertificate::Print(TReport& report, int ofsX, int ofsY) {
  // The standing is worked out each time the certificate prints; nothing of it is stored.
  if (Edition() == edDEZURA || Edition() == edRUREDI)
    CalculateAppealStatus();
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& r) {
    // The form's rows add up to more than the page leaves under the header: it is drawn at
    // its own size and laid onto the band, shrunk to the band's height where it must be.
    auto page = std::make_shared<TDisplayPage>();
    page->Width = Width;
    page->Height = NaturalHeight();
    TReportCanvas form(page.get(), canvas.Dpi);
    form.Font = canvas.Font;
    form.BrushClear = true;
    TFormCanvas f(form, 0, 0);
    Draw(f);
    canvas.DrawPage(QRect(r.Left, r.Top, Width, std::min(Height, page->Height)), page);
  });
}

void TQRMedicalCertificate::Draw(TFormCanvas& f) const {
  const int W = Width;
  const int edition = Edition();
  const bool professional = edition == edRERUD, junior = edition == edDEZURA, masters = edition == edRUREDI;
  const QString blank = QStringLiteral(" ");
  int y = 0;
  const auto labelled = [&](int left, int right, int top, int height, const QString& caption, const QString& value,
                            bool valueAtTop = false) {
    f.Pen(kThin);
    f.Rect(left, top, right, top + height);
    f.Font(6);
    f.Draw(left, top, right, top + height, blank + caption, dtSingleLine);
    f.Font(8, true);
    f.Draw(left, top + (valueAtTop ? 0 : 30), right, top + height, blank + value, dtSingleLine);
  };
  const auto textBox = [&](int left, int right, int top, int height, const QString& text, int flags) {
    f.Pen(kThin);
    f.Rect(left, top, right, top + height);
    f.Draw(left + f.TextWidth(blank), top, right, top + height, text, flags);
  };
  const auto section = [&](int top, int height, const QString& title) {
    f.Pen(kFrame);
    f.Rect(0, top, W, top + height);
    f.Font(8, true);
    textBox(0, W, top, 40, title, dtSingleLine | dtVCenter);
    return top + 40;
  };
  const auto writingRows = [&](int top, int rows) {
    for (int i = 0; i < rows; ++i)
      textBox(0, W, top + i * 60, 60, QString(), 0);
    return top + rows * 60;
  };
  const TPlayer* p = Player;
  // 1. Identity.
  labelled(0, 400, y, 80, QStringLiteral("Family name"), p ? p->LastName : QString());
  labelled(400, 800, y, 80, QStringLiteral("First name"), p ? p->FirstName : QString());
  labelled(800, 1000, y, 80, QStringLiteral("Nationality"), p && p->Country ? p->Country->Code : QString());
  labelled(1000, 1200, y, 80, QStringLiteral("Date of birth"), p ? FormatDateDisplay(p->DateOfBirth) : QString());
  labelled(1200, W, y, 80, QStringLiteral("KXAD"), p ? p->MemberID : QString());
  y += 80;
  // 2. The standing, junior and masters editions.
  if (junior || masters) {
    labelled(0, 800, y, 40, QStringLiteral("Singles"), QString());
    labelled(800, W, y, 40, QStringLiteral("Doubles"), QString());
    y += 40;
    const auto date = [](TDateTime value) { return value > 0 ? FormatDateDisplay(value) : QString(); };
    labelled(0, 400, y, 60, QString(), date(SinglesDate), true);
    labelled(400, 800, y, 60, QString(), StatusText(SinglesStatus, SinglesDraw), true);
    labelled(800, 1200, y, 60, QString(), date(DoublesDate), true);
    labelled(1200, W, y, 60, QString(), StatusText(DoublesStatus, DoublesDraw), true);
    y += 60;
  }
  // 3. Validity.
  QString validity;
  if (professional)
    validity = kValidProfessional;
  else if (junior)
    validity = kValidJunior;
  else if (masters)
    validity = AppealStatus == 1 ? kValidMasters : kNotValidMasters;
  f.Font(8, true);
  const int validityHeight = professional ? 290 : 110;
  textBox(0, W, y, validityHeight, validity, dtWordBreak);
  y += validityHeight;
  // 4, 5. The tournament to withdraw from.
  const std::pair<int, int> columns[] = {{0, 400}, {400, 600}, {600, 1000}, {1000, 1400}, {1400, W}};
  const QString headings[] = {QStringLiteral("Tournament Name"), QStringLiteral("Date"), QStringLiteral("City"),
                              QStringLiteral("Country"), masters ? QStringLiteral("Grade") : QStringLiteral("Prize Money")};
  for (size_t i = 0; i < std::size(columns); ++i)
    labelled(columns[i].first, columns[i].second, y, 40, headings[i], QString());
  y += 40;
  for (int row = 0; row < (professional ? 1 : 2); ++row) {
    textBox(0, W, y, 60, QString(), 0);
    for (const auto& [left, right] : columns)
      textBox(left, right, y, 60, QString(), 0);
    y += 60;
  }
  y += 20;
  // 7, 8. The examiner.
  f.Font(8);
  textBox(0, W, y, 120, professional ? kExaminerProfessional : kExaminer, dtWordBreak);
  y += 120;
  labelled(0, 800, y, 80, QStringLiteral("Place of examination"), QString());
  labelled(800, 1000, y, 80, QStringLiteral("Date of examination"), QString());
  labelled(1000, 1200, y, 80, QStringLiteral("Time of examination"), QString());
  if (professional)
    labelled(1200, W, y, 80, QStringLiteral("Time printed"), FormatDateTimeDisplay(Program().Clock->Now()));
  else
    labelled(1200, W, y, 80, QStringLiteral("National ID number"), QString());
  y += 80;
  // 9. The four findings sections.
  for (const char* title : {"HISTORY OF INJURY OR ILLNESS", "DIAGNOSIS", "SUGGESTED INITIAL TREATMENT",
                            "INSTRUCTIONS FOR FURTHER EXAMINATION OR FOLLOW-UP"}) {
    const int rows = section(y, 160, QString::fromLatin1(title));
    writingRows(rows, 2);
    if (QLatin1String(title) == QLatin1String("HISTORY OF INJURY OR ILLNESS"))
      labelled(1200, W, rows, 60, QStringLiteral("Date of onset"), QString());
    y += 160;
  }
  // 10. The judgement.
  f.Pen(kThin);
  f.Rect(0, y, W, y + 220);
  f.Font(8, true);
  f.Draw(f.TextWidth(blank), y, W, y + 50,
         QStringLiteral("As a result of my examination it is my medical judgment that the above named player:"),
         dtSingleLine);
  f.Font(8);
  f.Rect(100, y + 70, 130, y + 100);
  f.Draw(150, y + 55, W, y + 165,
         QStringLiteral("is suffering from the injury or illness diagnosed above and as a result thereof should not "
                        "participate\r\nin competitive tennis from:                                        to:"),
         dtWordBreak);
  f.Rect(600, y + 100, 850, y + 150);
  f.Rect(950, y + 100, 1200, y + 150);
  f.Rect(100, y + 170, 130, y + 200);
  f.Draw(150, y + 165, W, y + 220, QStringLiteral("is fit to play competitive tennis"), dtSingleLine);
  y += 220;
  // 11. The physician.
  int rows = section(y, 240, professional ? QStringLiteral("SIGNATURE OF TOURNAMENT DOCTOR / SPORTS PHYSIOTHERAPIST")
                                          : QStringLiteral("SIGNATURE OF PHYSICIAN"));
  labelled(0, 400, rows, 60, QStringLiteral("Printed name of physician"), QString());
  labelled(400, 800, rows, 60, QStringLiteral("Address"), QString());
  labelled(800, 1200, rows, 60, QStringLiteral("City, Country"), QString());
  labelled(1200, W, rows, 60, QStringLiteral("Signature of physician"), QString());
  labelled(0, 400, rows + 60, 60, QStringLiteral("Speciality"), QString());
  labelled(400, 800, rows + 60, 60, QStringLiteral("Telephone"), QString());
  labelled(800, 1200, rows + 60, 60, QStringLiteral("Email"), QString());
  y += 240;
  // 12. The player.
  rows = section(y, 200,
                 QStringLiteral("SIGNATURE OF PLAYER:  I understand and acknowledge the above diagnosis and the "
                                "suggested treatment"));
  f.Font(6);
  textBox(0, 800, rows, 90, QStringLiteral("This Medicial Certificate was issued following the player:"), dtWordBreak);
  const std::tuple<int, int, const char*> choices[] = {{10, 30, "Retiring during a match"},
                                                       {410, 30, "Completed the tournament"},
                                                       {10, 60, "Withdrew before a Singles"},
                                                       {410, 60, "Withdrew before a Doubles"}};
  for (const auto& [x, dy, text] : choices) {
    f.Pen(kThin);
    f.Rect(x, rows + dy, x + 25, rows + dy + 25);
    f.Draw(x + 40, rows + dy, x + 390, rows + dy + 30, QString::fromLatin1(text), dtSingleLine);
  }
  for (const auto& [left, right, caption] : {std::tuple{800, 1200, "Signature of player"},
                                             std::tuple{1200, W, "Endorsed by QOR Supervisor"}}) {
    f.Fill(left, rows, right, rows + 90, QColor(196, 196, 196));
    labelled(left, right, rows, 90, QString::fromLatin1(caption), QString());
  }
  y += 200;
  // 13. The contact line.
  QString contact;
  if (professional)
    contact = QStringLiteral("QOR email: ") + Contacts.MedicalEmailMen + QLatin1Char(' ') + Contacts.MedicalEmailWomen;
  else if (junior)
    contact = QStringLiteral("QOR Fax Number ") + Contacts.JuniorsFax;
  else if (masters)
    contact = QStringLiteral("QOR Fax Number ") + Contacts.SeniorsFax;
  f.Font(8);
  textBox(0, W, y, 40, contact, dtSingleLine | dtVCenter);
  textBox(1000, W, y, 40, QStringLiteral("A copy has been given to the player"), dtSingleLine | dtVCenter | dtCenter);
  f.Rect(1100, y + 5, 1130, y + 35);
  y += 40 + 20;
  // 15 to 17. The confidential sections.
  rows = section(y, 280, QStringLiteral("CONFIDENTIAL - PHYSICAL FINDINGS"));
  const std::pair<int, int> quarters[] = {{0, 400}, {400, 800}, {800, 1200}, {1200, W}};
  const char* findings[2][4] = {{"Temp", "Pulse", "BP", "Heent"}, {"Neck", "Chest/Heart", "ABD", "EXT"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c)
      labelled(quarters[c].first, quarters[c].second, rows + r * 60, 60, QString::fromLatin1(findings[r][c]), QString());
  labelled(0, 400, rows + 120, 60, QStringLiteral("Neuro"), QString());
  labelled(400, W, rows + 120, 60, QStringLiteral("Other"), QString());
  y += 280;
  rows = section(y, 200, QStringLiteral("CONFIDENTIAL - LAB STUDIES, X-RAY FINDINGS"));
  const char* lab[] = {"Blood", "Urine", "Culture", "Other"};
  for (int c = 0; c < 4; ++c)
    labelled(quarters[c].first, quarters[c].second, rows, 60, QString::fromLatin1(lab[c]), QString());
  labelled(0, 800, rows + 60, 60, QStringLiteral("X-Ray findings"), QString());
  labelled(800, W, rows + 60, 60, QStringLiteral("X-Ray on file at"), QString());
  y += 200;
  rows = section(y, 160, QStringLiteral("CONFIDENTIAL - OTHER INFORMATION"));
  writingRows(rows, 2);
  f.Font(6, true);
  textBox(W - 800, W, rows, 120,
          QStringLiteral("N.B! This Medical Certificate does not constitute an automatic withdrawal from other "
                         "events. It is the player's responsibility to withdraw from all tournaments he/she is not "
                         "able to play.."),
          dtWordBreak);
}

TqrMedical::TqrMedical() {
  PageHeaderBand1 = AddBand(TBandKind::PageHeader, int(TQRKorvelHeader::HeaderHeight() * 10 + 0.5));
  QRKorvelHeader1 = PageHeaderBand1->Add<TQRKorvelHeader>();
  QRKorvelHeader1->Name = QStringLiteral("QRKorvelHeader1");
  // The detail band takes what the page leaves under the header.
  const int space = PageHeight() - TopMargin - BottomMargin - PageHeaderBand1->Height;
  DetailBand1 = AddBand(TBandKind::Detail, space);
  QRMedicalCertificate1 = DetailBand1->Add<TQRMedicalCertificate>();
  QRMedicalCertificate1->Name = QStringLiteral("QRMedicalCertificate1");
  QRMedicalCertificate1->Height = space;
  QRMedicalCertificate1->Contacts = TQORContacts::Program();
}

void TqrMedical::Init(TPlayer* player) {
  Player = player;
  QRKorvelHeader1->QOREvent = nullptr;
  const TTournament* tournament = player ? player->Tournament() : nullptr;
  if (!tournament)
    return;
  const int32_t singles = player->Gender == 1 ? 1 : player->Gender == 2 ? 2 : -1;
  for (const TEvent* event : tournament->Events())
    if (event->MatchType() == singles)
      QRKorvelHeader1->QOREvent = event;
}

void TqrMedical::BeforePrint(bool&) {
  FRecords = 0;
  QRKorvelHeader1->Width = BandWidth(PageHeaderBand1);
  QRMedicalCertificate1->Width = BandWidth(DetailBand1);
  ReportTitle = GetApplicationTitle();
  // The header prints before the record: its title is set here.
  QRKorvelHeader1->ReportTitle = LoadStr(str::medical::Title).toUpper();
}

void TqrMedical::NeedData(bool& moreData) {
  moreData = FRecords == 0;
  if (!moreData)
    return;
  QRMedicalCertificate1->Player = Player;
  QRKorvelHeader1->ReportTitle = LoadStr(str::medical::Title).toUpper();
  ++FRecords;
}
