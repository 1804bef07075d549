#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportprintable.h"
#include "reports/engine/reportunit.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class TClub;
class TDraw;
class TEntry;
class TEvent;
class TPlayer;
class TQRKorvelLabel;
class TQrRoundRobinJudo;
class TTournament;
class TTournamentDay;

namespace str::judoreports {
inline constexpr TStringEntry WeighList{0, "Weighlist %s"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Weight1{0, "Weight 1"};
inline constexpr TStringEntry Weight2{0, "Weight 2"};
inline constexpr TStringEntry PlayerID{0, "Player ID"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry WeighTime{0, "Weigh Time"};
inline constexpr TStringEntry Coach{0, "COACH"};
inline constexpr TStringEntry Date{0, "Date"};
inline constexpr TStringEntry NumPlayers{0, "Num. players"};
inline constexpr TStringEntry Coaches{0, "Coaches"};
inline constexpr TStringEntry MatPlanning{0, "Mat Planning"};
inline constexpr TStringEntry Start{0, "Start"};
inline constexpr TStringEntry WeighIn{0, "Weigh-In"};
inline constexpr TStringEntry Mat{0, "Mat"};
inline constexpr TStringEntry RoundRobinForm{0, "Round Robin Form"};
}  // namespace str::judoreports

// A card of 134.9 × 92.3 mm: the tournament's logo and name over framed rows of a caption
// and a value. Shared by the weigh card and the coach card.
class TJudoCardLabel : public TReportPrintable {
 public:
  const TTournament* Tournament = nullptr;
  void Print(TReport& report, int ofsX, int ofsY) override;

 protected:
  // Caption and value of each 10 mm row from 30 mm down.
  virtual std::vector<std::pair<QString, QString>> Rows() const = 0;
};

// A weigh card: the player's id, name, club, country, class and weigh-in window.
class TQRWeightCardLabel : public TJudoCardLabel {
 public:
  const TPlayer* FPlayer = nullptr;  // none prints an empty card

 protected:
  std::vector<std::pair<QString, QString>> Rows() const override;
};

// A coach card of a club for a day.
class TQRCoachCardLabel : public TJudoCardLabel {
 public:
  const TClub* FClub = nullptr;
  const TTournamentDay* FTournamentDay = nullptr;

 protected:
  std::vector<std::pair<QString, QString>> Rows() const override;
};

// Four cards a page in two columns, one per item of the list (a nil item prints an empty
// card).
template <class TItem>
class TJudoCardReport : public TReport {
 public:
  TJudoCardReport() {
    // Two cards of 134.9 mm side by side fit the page only across its long side.
    Landscape = true;
    Columns = 2;
    ColumnSpace = 0;
    DetailBand1 = AddBand(TBandKind::Detail, 923);
  }
  void Init(const std::vector<TItem*>* items) { FItems = items; }
  TReportBand* DetailBand1 = nullptr;

 protected:
  // Gives the card its item.
  virtual void ShowCard(const TItem* item) = 0;
  void Place(TJudoCardLabel* label) {
    label->Width = 1347;
    label->Height = DetailBand1->Height;
  }
  void BeforePrint(bool&) override;
  void NeedData(bool& moreData) override {
    moreData = FItems && index < int32_t(FItems->size());
    if (moreData)
      ShowCard((*FItems)[size_t(index++)]);
  }
  int RecordCount() const override { return FItems ? int(FItems->size()) : 0; }

 private:
  const std::vector<TItem*>* FItems = nullptr;
  int32_t index = 0;
};

// The weigh cards of entries: each card shows the entry's first player.
class TqrWeighCards : public TJudoCardReport<TEntry> {
 public:
  explicit TqrWeighCards(const TTournament& tournament);
  TQRWeightCardLabel* QRWeightCardLabel1 = nullptr;

 protected:
  void ShowCard(const TEntry* entry) override;
};

// The players of events with their entry weight and room for two weigh-ins; each event on its
// own pages unless merged.
class TqrWeighList : public TReportUnit {
 public:
  explicit TqrWeighList(const TTournament& tournament);
  void Init(const std::vector<TEntry*>* entries) { EntryList = entries; }
  bool MergeList = false;
  TQRKorvelLabel *lblPlayer = nullptr, *lblClub = nullptr, *lblEntryWeight = nullptr;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TEntry*>* EntryList = nullptr;
  int32_t index = 0;
};

// The clubs with their numbers of coach cards on a day.
class TqrCoachList : public TReportUnit {
 public:
  TqrCoachList();
  void Init(const std::vector<TClub*>* clubs) { ClubList = clubs; }
  const TTournamentDay* TournamentDay = nullptr;
  TQRKorvelLabel *lblName = nullptr, *lblCoaches1 = nullptr;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TClub*>* ClubList = nullptr;
  int32_t index = 0;
};

// One coach card per element of the club list.
class TqrCoachCards : public TJudoCardReport<TClub> {
 public:
  explicit TqrCoachCards(const TTournament& tournament);
  const TTournamentDay* TournamentDay = nullptr;
  TQRCoachCardLabel* QRCoachCardLabel1 = nullptr;

 protected:
  void ShowCard(const TClub* club) override;
};

// Block by block: each event's block start, weigh-in window and mats.
class TqrScheduleJudo : public TReportUnit {
 public:
  TqrScheduleJudo();
  void Init(const std::vector<TEvent*>* events) { EventList = events; }
  TQRKorvelLabel *lblEvent = nullptr, *lblStart = nullptr, *lblWeighTime = nullptr, *lblCourt = nullptr;
  TQRKorvelLabel* lblBlock = nullptr;  // the block of the group

  // The mats of the event's placed parts in part order, joined by ", ".
  static QString EventMats(const TEvent& event);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TEvent*>* EventList = nullptr;
  int32_t index = 0;
};

// A judo pool sheet per round-robin draw, each on its own page.
class TqrRoundRobinFormJudo : public TReportUnit {
 public:
  TqrRoundRobinFormJudo();
  void Init(const std::vector<TDraw*>* draws) { DrawList = draws; }
  TQrRoundRobinJudo* QrRoundRobinJudo1 = nullptr;
  const TDraw* MyDraw = nullptr;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TDraw*>* DrawList = nullptr;
  int32_t index = 0;
};
