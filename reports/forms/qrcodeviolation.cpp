#include "reports/forms/qrcodeviolation.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/money/codeviolation.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/officiating.h"
#include "reports/engine/formcanvas.h"

namespace {
constexpr int kFinesHeight = 330;
constexpr int kSectionTop5 = 1320;

bool ViolationFinesEdition() {
  return Edition() == edRERUD;
}

// The juniors and the regional edition give 14 days for an appeal, every other one 10.
int ViolationAppealDays() {
  return Edition() == edDEZURA || Edition() == edMVJX ? 14 : 10;
}

QString ViolationRecordDate(TDateTime date) {
  return FormatDateTime(QStringLiteral("dd mmm yyyy"), date);
}

// One section, and the boxes and texts inside it with the section's inner pen.
class TViolationSection {
 public:
  TViolationSection(TFormCanvas& f, int width, int top, int height, int innerPen, const char* title)
      : F(f), W(width), Inner(innerPen) {
    F.Pen(8);
    F.Rect(0, top, W, top + height);
    F.Pen(Inner);
    F.Rect(0, top, W, top + 40);
    F.Font(10, true);
    F.Draw(0, top, W, top + 40, QString::fromLatin1(title), dtSingleLine | dtVCenter);
  }
  // A field box: the caption small at its top left, the value from 30 below its top.
  void Box(int left, int top, int right, int bottom, const char* caption, const QString& value,
           bool centred = false, int captionSize = 6) {
    F.Pen(Inner);
    F.Rect(left, top, right, bottom);
    F.Font(captionSize);
    F.Draw(left, top, right, bottom, QString::fromLatin1(caption), dtSingleLine);
    F.Font(10);
    F.Draw(left, top + 30, right, bottom, value,
           centred ? dtSingleLine | dtCenter | dtVCenter : dtSingleLine);
  }
  // A fixed text of several lines, indented by 20 on either side.
  void TextBox(int left, int top, int right, int bottom, const QString& text) {
    F.Pen(Inner);
    F.Rect(left, top, right, bottom);
    F.Font(8);
    F.Draw(left + 20, top, right - 20, bottom, text, dtWordBreak);
  }

  TFormCanvas& F;
  const int W;
  const int Inner;
};
}  // namespace

TQRCodeViolation::TQRCodeViolation() {
  Font.Family = QStringLiteral("Tahoma");
  Font.Size = 10;
  Width = 1844;
  Height = 2405;
}

int TQRCodeViolation::FormHeight() {
  return kSectionTop5 + (ViolationFinesEdition() ? kFinesHeight : 0) + 160 + 340;
}

void TQRCodeViolation::Print(TReport& report, int ofsX, int ofsY) {
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& r) {
    TFormCanvas f(canvas, r.Left, r.Top);
    Draw(f);
    canvas.PenWidth = 1;
    canvas.PenStyle = TPenStyle::Solid;
  });
}

void TQRCodeViolation::Draw(TFormCanvas& f) const {
  const int W = Width;
  const int edition = Edition();
  const QString blank = QStringLiteral(" ");
  const TCodeViolation* v = CodeViolation;
  const TPlayer* player = v ? v->Player() : nullptr;
  const TMatch* match = v ? v->Match() : nullptr;

  {
    TViolationSection s(f, W, 0, 120, 1, " PLAYER DATA");
    s.Box(0, 40, W - 440, 120, " Name", blank + (player ? player->LFName() : QString()));
    s.Box(W - 660, 40, W - 440, 120, " Nationality",
          blank + (player && player->Country ? player->Country->Code : QString()), true);
    s.Box(W - 440, 40, W, 120, " KXAD", blank + (player ? player->MemberID : QString()), true);
  }
  {
    TViolationSection s(f, W, 120, 200, 1, " EVENT AND MATCH DATA");
    const TDraw* draw = match ? match->Draw() : nullptr;
    const TEvent* event = draw ? draw->Event() : nullptr;
    const auto ofMatch = [&](const QString& value) { return match ? value : QString(); };
    s.Box(
        W - 880, 160, W - 660, 240, " Singles/Doubles",
        blank + ofMatch(event && event->IsDoubles() ? QStringLiteral("Doubles") : QStringLiteral("Singles")));
    s.Box(W - 660, 160, W - 440, 240, " Main/Qual",
          ofMatch(draw && draw->Stage() ? draw->Stage()->Name : QString()));
    s.Box(W - 440, 160, W - 220, 240, " Round", blank + ofMatch(match ? match->RoundName : QString()));
    s.Box(W - 220, 160, W, 240, " Date",
          blank + (v && v->Date != 0 ? ViolationRecordDate(v->Date) : QString()));
    s.Box(0, 240, W - 660, 320, " Match between",
          blank + ofMatch(match ? match->Team1(true, true, false) + QStringLiteral(" - ") +
                                      match->Team2(true, true, false)
                                : QString()));
    s.Box(W - 660, 240, W, 320, " Chair Umpire",
          blank + ofMatch(match && match->Official1() ? match->Official1()->LFName() : QString()));
  }
  {
    TViolationSection s(f, W, 320, 1000, 2, " DESCRIPTION OF OFFENCE");
    QString first = QStringLiteral(
        "I, the undersigned QOR Supervisor, certify that I have made a reasonable "
        "investigation into the facts and ");
    QString third = QStringLiteral("Such player violated the QOR Code of Conduct as described below:");
    if (edition == edDEZURA)
      first = QStringLiteral(
          "I, the undersigned Supervisor, certify that I have made a reasonable investigation "
          "into the facts and ");
    if (edition == edMVJX) {
      first = QStringLiteral(
          "I, the undersigned Referee, certify that I have made a reasonable investigation "
          "into the facts and ");
      third = QStringLiteral("Such player violated the Malvori Code of Conduct as described below:");
    }
    s.TextBox(0, 360, W, 490,
              first + u'\n' +
                  QStringLiteral("circumstances of the above named player's conduct in the above referenced "
                                 "event/match. ") +
                  u'\n' + third);
    s.Box(0, 490, 220, 570, " Code", blank + (v ? CodeViolationToShortText(v->Code) : QString()));
    s.Box(220, 490, W - 880, 570, " Offence", blank + (v ? CodeViolationToText(v->Code) : QString()));
    s.Box(W - 880, 490, W, 570, " Attachments", QString());
    f.Pen(2);
    f.Rect(0, 570, W, 1170);
    f.Font(6);
    f.Draw(0, 570, W, 1170, QStringLiteral(" Description of offence"), dtSingleLine);
    f.Font(10);
    f.Draw(20, 600, W - 20, 1170, blank + (v ? v->Description : QString()), dtWordBreak);
    s.Box(0, 1170, W, 1320,
          " During the match such player/team was assessed (Warning/Point Penalty/Game Penalty/Default) for "
          "[offence]",
          blank + (v ? PenaltyStepToText(v->Step) : QString()));
  }
  int top = kSectionTop5;
  if (ViolationFinesEdition()) {
    TViolationSection s(f, W, top, kFinesHeight, 2, " FINES");
    s.TextBox(0, 1360, 900, 1440,
              QStringLiteral("In addition, I herewith fine such player for such violation:"));
    const double fine = v ? v->Fine.ToDouble() : 0;
    s.Box(900, 1360, 1120, 1440, " US Dollars", blank + FormatFloatOrEmpty(ffFixed, 15, 2, fine));
    s.TextBox(
        0, 1440, W, 1570,
        QStringLiteral("This sum is to be deducted from the player's prize money to the maximum possible "
                       "amount. \nAny balance is due and payable by the player. \nAny balance not settled "
                       "will be added to the QOR Outstanding Fines list, for collection at any QOR event."));
    s.Box(0, 1570, 900, 1650, " Organisation receiving the fine",
          QStringLiteral(" QOR Pro Circuits Department"));
    top += kFinesHeight;
  }
  {
    TViolationSection s(f, W, top, 160, 2, " PLAYER APPEAL");
    s.TextBox(
        0, top + 40, W, top + 80,
        QStringLiteral("Any appeal shall be made in writing and must be filed with the QOR by 5pm GMT within "
                       "14 days from the date the player is notified of the violation."));
    const TTournament* tournament = v ? v->Tournament() : nullptr;
    const TTournamentDay* lastDay =
        tournament && tournament->TournamentDays().Count() > 0
            ? tournament->TournamentDays()[tournament->TournamentDays().Count() - 1]
            : nullptr;
    s.Box(0, top + 80, 440, top + 160, " Last date for appeals",
          lastDay ? blank + ViolationRecordDate(lastDay->Date + ViolationAppealDays()) : QString());
    const QString department = edition == edDEZURA ? QStringLiteral("  QOR Juniors")
                               : edition == edMVJX ? QStringLiteral("  Malvori Juniors")
                                                   : QStringLiteral(" QOR Pro Circuits");
    s.Box(440, top + 80, W, top + 160, " Department to handle the appeal", department);
    top += 160;
  }
  {
    TViolationSection s(f, W, top, 340, 2, " COPIES");
    s.Box(0, top + 40, W - 660, top + 340,
          " Copies of this Record and attachments have been given/mailed to:", QString(), false, 8);
    s.Box(W - 660, top + 40, W - 440, top + 340, " Date",
          blank + ViolationRecordDate(Program().Clock->Now()));
    s.Box(W - 440, top + 40, W, top + 340, " Signature", QString());
    const char* const copies[] = {" the above named player", " a player representative",
                                  " the Tournament Organiser", " the QOR"};
    f.Pen(2);
    f.Font(8);
    for (int i = 0; i < 4; ++i) {
      const int boxTop = top + 90 + 65 * i;
      f.Rect(20, boxTop, 50, boxTop + 30);
      f.Draw(60, top + 80 + 65 * i, W - 660, top + 155 + 65 * i, QString::fromLatin1(copies[i]), dtLeft);
    }
  }
}
