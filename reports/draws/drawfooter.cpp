#include "reports/draws/drawfooter.h"

#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/information/replacement.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/report.h"
#include "reports/engine/reportpicture.h"

namespace {
constexpr int kSeedLimit = 16;

// The footer's cells are laid out in tenths of a millimetre from the frame's corner.
struct TCells {
  TReportCanvas& c;
  int Left, Top, Right, Bottom;

  QRect Cell(int x1, int y1, int x2, int y2) const { return QRect(Left + x1, Top + y1, x2 - x1, y2 - y1); }
  QRect ToRight(int x1, int y1, int y2) const {
    return QRect(Left + x1, Top + y1, Right - Left - x1, y2 - y1);
  }
  void Text(const QRect& box, const QString& text, int align = dtLeft, bool bold = false) const {
    c.Font.Bold = bold;
    c.DrawText(box, text, align | dtSingleLine | dtVCenter | dtNoPrefix);
    c.Font.Bold = false;
  }
  void Box(const QRect& box) const { c.Rectangle(box); }
};

QString PlayerName(const TPlayer* p) {
  return p ? p->FormatName() : QString();
}

// A stage-type-1 draw of an event that also plays another stage takes lucky losers.
bool TakesLuckyLosers(const TDraw& draw) {
  if (!draw.Stage() || draw.Stage()->StageType != 1 || !draw.Event())
    return false;
  const TDrawList& draws = draw.Event()->Draws();
  for (int32_t i = 0; i < draws.Count(); ++i)
    if (draws[i]->Stage() && draws[i]->Stage()->StageType != 1)
      return true;
  return false;
}

QImage FooterLogo(const TTournament* t) {
  if (!t)
    return QImage();
  if (ReportPictureFileExists(t->DrawNationalLogo))
    return LoadReportPicture(t->DrawNationalLogo);
  return DecodeReportPicture(t->LogoPicture);
}
}  // namespace

TDrawFooterInfo::TDrawFooterInfo(const TDraw* Draw) : Seeds(std::make_unique<TEntryList>()) {
  if (!Draw)
    return;
  Seeds->Stage = Draw->Stage();
  if (const TEvent* event = Draw->Event()) {
    const TEntryList& entries = event->Entries();
    for (int32_t i = 0; i < entries.Count(); ++i) {
      TEntry* entry = entries[i];
      const TStageEntry* se = Draw->Stage() ? entry->StageEntries().FindStage(Draw->Stage()) : nullptr;
      if (se && se->Seed1 != 0 && !entry->Matches().IsEmpty() && !Seeds->Contains(entry))
        Seeds->Add(entry);
    }
  }
  Seeds->SortSeedRanking();
  while (Seeds->Count() > kSeedLimit)
    Seeds->Delete(Seeds->Count() - 1);

  const bool menDoubles = Draw->Event() && Draw->Event()->IsDoubles() && Draw->Event()->Gender == 1;
  auto count = [this](TPlayer* p) {
    if (!PR1)
      PR1 = p;
    else if (!PR2)
      PR2 = p;
  };
  const TMatchList& matches = Draw->Matches();
  for (int32_t i = 0; i < matches.Count(); ++i) {
    const TMatch* m = matches[i];
    const TEntry* e = m->Entry();
    if (m->Source1() || !e)
      continue;
    if (e->Player1() && (e->ProtectedRanking1 || (menDoubles && e->ProtectedRanking1D)))
      count(e->Player1());
    if (e->Player2() && (e->ProtectedRanking2 || (menDoubles && e->ProtectedRanking2D)))
      count(e->Player2());
  }
}

TDrawFooterInfo::~TDrawFooterInfo() = default;

TQRDrawFooter::TQRDrawFooter() {
  Width = 172;  // 65 pixels at 96 dpi
  Height = 172;
}

int TQRDrawFooter::ReplacementLineLimit() {
  if (Edition() == edRERUD)
    return 6;
  return IsFederationEdition() ? 8 : -1;
}

void TQRDrawFooter::Print(TReport& report, int ofsX, int ofsY) {
  if (!Enabled || !report.FinalPass())
    return;
  TReportCanvas& c = report.Canvas();
  const TReportFont savedFont = c.Font;
  const bool federation = IsFederationEdition();
  const TCells g{c, ofsX + Left, ofsY + Top, ofsX + Left + Width, ofsY + Top + Height};
  c.BrushClear = true;
  c.Font.Size = 6;
  c.Font.Bold = false;
  SetGeometricPen(c, 0, 2);
  c.Rectangle(QRect(g.Left, g.Top, g.Right - g.Left, g.Bottom - 1 - g.Top));
  const TDrawFooterInfo info(Draw);
  const TTournament* t = Draw ? Draw->Tournament() : nullptr;
  const int height = g.Bottom - g.Top;
  const bool doubles = Draw && Draw->Event() && Draw->Event()->IsDoubles();

  // Logo.
  const QImage logo = FooterLogo(t);
  if (logo.width() >= 1 && logo.height() >= 1) {
    QRect area;
    const int w = int(Round(double(height) / logo.height() * logo.width()));
    if (w <= 220) {
      area = QRect((220 - w) / 2, 0, w, height);
    } else {
      const int h = int(Round(220.0 / logo.width() * logo.height()));
      area = QRect(0, (height - h) / 2, 220, h);
    }
    area.adjust(10, 10, -10, -10);
    if (area.width() > 0 && area.height() > 0)
      DrawPictureFit(c, logo, g.Left + area.left(), g.Top + area.top(), area.width(), area.height());
  }
  g.Box(g.Cell(0, 0, 220, height));

  // Seeds.
  const int seedsRight = federation ? 960 : 1460;
  g.Box(g.Cell(220, 0, seedsRight, height));
  g.Text(g.Cell(220, 0, 270, 40), QStringLiteral("#"), dtCenter, true);
  g.Text(g.Cell(270, 0, 590, 40), LoadStr(str::drawfooter::SeededPlayers), dtLeft, true);
  const int Q = (seedsRight - 220) / 4;
  int n = 0;
  for (int32_t i = 0; i < info.Seeds->Count() && n < kSeedLimit; ++i) {
    const TEntry* e = (*info.Seeds)[i];
    const int row = 40 + 30 * (n % 8);
    const int colLeft = federation ? (n >= 8 ? 220 + 370 : 220) : 220 + (n / 8) * Q;
    const int nameRight = colLeft + (federation ? 370 : Q);
    const TStageEntry* se = Draw->Stage() ? e->StageEntries().FindStage(Draw->Stage()) : nullptr;
    g.Text(g.Cell(colLeft, row, colLeft + 50, row + 30), se ? se->Seed() : QString(), dtCenter);
    if (e->Player1()) {
      g.Text(g.Cell(colLeft + 50, row, nameRight, row + 30), PlayerName(e->Player1()));
      ++n;
    }
    if (doubles && e->Player2()) {
      const int row2 = 40 + 30 * (n % 8);
      g.Text(g.Cell(colLeft + 50, row2, nameRight, row2 + 30), PlayerName(e->Player2()));
      ++n;
    }
  }

  // Alternates or lucky losers.
  g.Box(g.Cell(960, 0, 1460, height));
  g.Text(g.Cell(960, 0, 1010, 40), QStringLiteral("#"), dtCenter, true);
  g.Text(
      g.Cell(1000, 0, 1230, 40),
      LoadStr(Draw && TakesLuckyLosers(*Draw) ? str::drawfooter::LuckyLosers : str::drawfooter::Alternates),
      dtLeft, true);
  g.Text(g.Cell(1230, 0, 1460, 40), LoadStr(str::drawfooter::Replacing), dtLeft, true);
  if (Draw) {
    const int limit = ReplacementLineLimit();
    const TReplacementList& replacements = const_cast<TDraw*>(Draw)->Replacements();
    n = 0;
    for (int32_t k = 0; k < replacements.Count(); ++k) {
      if (limit >= 0 && n >= limit)
        continue;
      const TReplacement* r = replacements[k];
      int row = 40 + 30 * n;
      g.Text(g.Cell(960, row, 1000, row + 30), QString::number(k + 1), dtCenter);
      if (r->Player1)
        g.Text(g.Cell(1000, row, 1230, row + 30), r->Player1->LFName());
      if (r->Replacing1)
        g.Text(g.Cell(1230, row, 1460, row + 30), r->Replacing1->LFName());
      ++n;
      if (doubles) {
        row = 40 + 30 * n;
        if (r->Player2)
          g.Text(g.Cell(1000, row, 1230, row + 30), r->Player2->LFName());
        if (r->Replacing2)
          g.Text(g.Cell(1230, row, 1460, row + 30), r->Replacing2->LFName());
        ++n;
      }
    }
  }

  // Protected rankings.
  if (federation && Edition() == edRERUD) {
    g.Box(g.Cell(960, 220, 1460, height));
    g.Box(g.Cell(960, 220, 1460, 250));
    g.Text(g.Cell(960, 220, 1000, 250), QStringLiteral("#"), dtCenter, true);
    const bool women = Draw && Draw->Event() && Draw->Event()->Gender == 2;
    g.Text(g.Cell(1000, 220, 1480, 250),
           LoadStr(women ? str::drawfooter::SpecialRanking : str::drawfooter::ProtectedRanking), dtLeft,
           true);
    if (info.PR1) {
      g.Text(g.Cell(960, 250, 1000, height), QStringLiteral("1"), dtCenter);
      g.Text(g.Cell(1000, 250, 1240, height), info.PR1->LFName());
    }
    if (info.PR2) {
      g.Text(g.Cell(1200, 250, 1240, height), QStringLiteral("2"), dtCenter);
      g.Text(g.Cell(1240, 250, 1480, height), info.PR2->LFName());
    }
  }

  // Date, acceptance, representatives, signature.
  const QRect dateCell = g.ToRight(1460, 0, 40);
  const QString dateLabel = LoadStr(str::drawfooter::DrawDateTime);
  g.Text(dateCell, dateLabel, dtLeft, true);
  QString date = QStringLiteral(" ");
  if (Draw && Draw->DrawDate != 0)
    date += (FormatDateTime(QStringLiteral("dd mmm yyyy "), Draw->DrawDate) +
             FormatTimeDisplay(Draw->DrawDate) + u' ')
                .toUpper();
  // The date shares its cell with the bold label: a narrow frame prints it smaller rather
  // than over the label.
  c.Font.Bold = true;
  const int labelWidth = c.TextWidth(dateLabel);
  c.Font.Bold = false;
  const auto dateSize = c.Font.Size;
  while (c.Font.Size > 4 && labelWidth + c.TextWidth(date) > dateCell.width())
    --c.Font.Size;
  g.Text(dateCell, date, dtRight);
  c.Font.Size = dateSize;
  g.Text(g.ToRight(1460, 40, 70), LoadStr(str::drawfooter::LastDirectAcceptance), dtLeft, true);
  g.Text(g.ToRight(1460, 70, 100), u' ' + (Draw ? Draw->LastDirectAcceptance : QString()));
  g.Box(g.ToRight(1460, 100, 190));
  g.Text(g.ToRight(1460, 100, 130), u' ' + LoadStr(str::drawfooter::PlayerRepresentatives), dtLeft, true);
  auto representative = [&](const TPlayer* p) {
    QString text = u' ' + PlayerName(p);
    if (p && federation && p->Country)
      text += QStringLiteral(" (%1)").arg(p->Country->Code);
    return text;
  };
  g.Text(g.ToRight(1460, 130, 160), representative(Draw ? Draw->Representative1 : nullptr));
  g.Text(g.ToRight(1460, 160, 190), representative(Draw ? Draw->Representative2 : nullptr));
  g.Text(g.ToRight(1460, 190, 220), u' ' + LoadStr(str::drawfooter::Signature), dtLeft, true);
  const QString referee = t && t->TournamentInformation ? t->TournamentInformation->Referee : QString();
  g.Text(g.ToRight(1460, 250, 280), u' ' + referee);
  c.Font = savedFont;
}
