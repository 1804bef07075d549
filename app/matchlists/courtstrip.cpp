#include "app/matchlists/courtstrip.h"

#include "app/icons/courtpictures.h"
#include "app/matchlists/matchespage.h"
#include "app/matchlists/matchlistmodel.h"
#include "app/session/mainsession.h"
#include "controls/courtoverview.h"
#include "foundation/clock.h"
#include "foundation/commandguard.h"
#include "foundation/displayformat.h"
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "scheduling/plantime.h"

#include <QCursor>
#include <QMenu>
#include <QTableView>

TCourtStrip::TCourtStrip(TMainSession& session, TMatchesPage& page, QMenu* popup)
    : FSession(session), FPage(page), FPopup(popup), FOverview(new TCourtOverview) {
  FOverview->setObjectName(QStringLiteral("CourtOverview1"));
  FOverview->Tournament = &session.Tournament();
  FOverview->SetImageList(&courtpictures::Images());
  FOverview->SetCourtImageIndex(courtpictures::CourtImage);
  FOverview->SetCourtBusyImageIndex(courtpictures::CourtBusyImage);
  FOverview->OnGetHintText = [](TCourt* court, QString& text) { text = HintText(*court, *Program().Clock); };
  // Only matches dragged from the scheduled list go onto a court.
  FOverview->OnDragOver = [this](QObject* source, QPoint, bool& accept) { accept = source == FPage.View(0); };
  FOverview->OnDragDrop = [this](QObject* source, QPoint at) {
    if (source != FPage.View(0))
      return;
    RunGuarded(FSession.UI(), [this, at] {
      TCourt* court = FOverview->ItemAt(at.x(), at.y());
      TMatch* match = FPage.ActiveKind() == 0 ? FPage.SelectedMatch() : nullptr;
      if (court && match)
        FSession.Courts().DoMatchToCourt(match, court, true);
    });
  };
  FOverview->OnDblClick = [this] { RunGuarded(FSession.UI(), [this] { OpenCourtMatch(); }); };
  FOverview->OnMouseDown = [this](Qt::MouseButton button, QPoint at) {
    if (button != Qt::RightButton)
      return;
    FRightClick = at;
    if (FPopup)
      FPopup->popup(QCursor::pos());
  };
  page.AddCourtStrip(FOverview);
  session.Courts().Strip = this;
}

TCourtStrip::~TCourtStrip() {
  if (FSession.Courts().Strip == this)
    FSession.Courts().Strip = nullptr;
}

void TCourtStrip::CalcSize() {
  FOverview->CalcSize();
}

void TCourtStrip::Repaint() {
  FOverview->update();
}

TLocation* TCourtStrip::Location() const {
  return FOverview->Location();
}

TCourt* TCourtStrip::MouseCourt() const {
  return FOverview->MouseCourt();
}

void TCourtStrip::SetLocation(TLocation* location) {
  FOverview->SetLocation(location);
}

QString TCourtStrip::HintText(const TCourt& court, const IClock& clock) {
  const TMatch* match = court.Match();
  if (!match)
    return {};
  namespace t = str::courtstrip;
  const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
  const QString minutes = FillPlaceholders(LoadStr(t::Minutes),
                                           {QString::number(PlanMinutesFrom(match->StartTime, clock.Now()))});
  return (event ? event->FullName() : QString()) + QStringLiteral(" - ") + match->RoundName +
         QStringLiteral("\r\n") + match->Team1(false, false, true) + QStringLiteral(" - ") +
         match->Team2(false, false, true) + QStringLiteral("\r\n") + LoadStr(t::Start) + QLatin1Char(' ') +
         FormatTimeDisplay(match->StartTime) + QLatin1Char(' ') + minutes;
}

void TCourtStrip::FreeCourtAtPoint() {
  if (TCourt* court = FOverview->ItemAt(FRightClick.x(), FRightClick.y()))
    FSession.Courts().FreeCourt(court, false);
}

void TCourtStrip::OpenCourtMatch() {
  const TCourt* court = FOverview->MouseCourt();
  TMatch* match = court ? court->Match() : nullptr;
  if (!match)
    return;
  const int row = FPage.Model(0)->RowOf(match);
  if (row < 0)
    return;
  QTableView* list = FPage.View(0);
  const QModelIndex index = FPage.Model(0)->index(row, 0);
  list->setCurrentIndex(index);
  list->selectRow(row);
  list->scrollTo(index);
  list->setFocus();
  match->Properties();
}
