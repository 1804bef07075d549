#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportprintable.h"

#include <memory>

class TDraw;
class TEntryList;
class TPlayer;

namespace str::drawfooter {
inline constexpr TStringEntry SeededPlayers{0, "Seeded Players"};
inline constexpr TStringEntry LuckyLosers{0, "Lucky Losers"};
inline constexpr TStringEntry Alternates{0, "Alternates"};
inline constexpr TStringEntry Replacing{0, "Replacing"};
inline constexpr TStringEntry SpecialRanking{0, "Special Ranking: Name"};
inline constexpr TStringEntry ProtectedRanking{0, "Protected Ranking: Name"};
inline constexpr TStringEntry DrawDateTime{0, " Draw date/time:"};
inline constexpr TStringEntry LastDirectAcceptance{0, " Last Direct Acceptance"};
inline constexpr TStringEntry PlayerRepresentatives{0, "Player representatives"};
inline constexpr TStringEntry Signature{0, "Signature"};
}  // namespace str::drawfooter

// What a draw's footer shows besides the draw's own fields: its seeded entries (at most 16,
// in seeding order) and the first two players who entered with a protected ranking.
class TDrawFooterInfo {
 public:
  explicit TDrawFooterInfo(const TDraw* Draw);
  ~TDrawFooterInfo();
  std::unique_ptr<TEntryList> Seeds;
  TPlayer* PR1 = nullptr;
  TPlayer* PR2 = nullptr;
};

// The ruled footer under a printed draw: logo, seeds, alternates or lucky losers with whom
// they replace, draw date, last direct acceptance, representatives and the referee's
// signature box; in the professional circuit's edition also the protected rankings.
class TQRDrawFooter : public TReportPrintable {
 public:
  TQRDrawFooter();
  const TDraw* Draw = nullptr;

  void Print(TReport& report, int ofsX, int ofsY) override;

  // The number of replacement lines the edition allows; -1 for no limit.
  static int ReplacementLineLimit();
};
