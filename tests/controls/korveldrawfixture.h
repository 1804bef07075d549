#pragma once

#include "controls/drawviewset.h"
#include "tests/controls/drawlayoutfixture.h"
#include "tests/controls/korveldrawdump.h"

#include <QFile>
#include <functional>
#include <memory>

// Settings of a draw laid out into views, beyond those the bracket layout needs.
struct TViewCase {
  const char* Name;
  TDrawSettings Settings;
  int Edition = edJX;
  bool Doubles = false;
  int32_t Rounds = 0;  // Swiss ladder
  int32_t Columns = 0;
  int32_t Header = 0;
};

// A tournament with the sport's standings columns, one draw at a time laid out through the
// view set as the data module's loading would.
class TKorvelDrawFixture : public TDrawLayoutFixture {
 public:
  TKorvelDrawFixture() {
    t.InitSport(0, ttRacquet);
    t.OnReadDrawTemplate = [](TDraw* draw, QStringList& lines) {
      QFile file(QStringLiteral(JX_TEST_DATA_DIR "/../../resources/drawtemplates/ProgressiveKnockout%1.csv")
                     .arg(draw->DrawSize));
      if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
      lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    };
  }

  TDraw* MakeViewDraw(const TViewCase& c) {
    Context->Edition = c.Edition;
    TDraw* draw = MakeDraw(c.Settings);
    draw->SetID(7);
    draw->Event()->EventType = c.Doubles ? 2 : 1;
    draw->DrawRounds = c.Rounds;
    draw->Columns = c.Columns;
    draw->Header = c.Header;
    return draw;
  }

  // The views of the draw, laid out and bound.
  const std::vector<TKorvelDraw*>& Load(TDraw* draw) {
    Views.LoadKorvelDraw(draw);
    return Views.KorvelDraws(draw);
  }

  TDrawViewSet Views{t, nullptr, nullptr};
};
