#include "reports/qrscoresheet.h"

#include "foundation/displayformat.h"
#include "foundation/systeminfo.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/formats/scoringformat.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/official.h"
#include "model/matches/submatch.h"
#include "model/matches/submatchlist.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/matchsides.h"
#include "reports/qrtelformulier.h"

namespace {
constexpr int kSheetBandHeight = 1844;

QString SheetOfficialCountry(const TOfficial* official) {
  return official && official->Country ? official->Country->Code : QString();
}
}  // namespace

TqrScoreSheet::TqrScoreSheet(TTournament& tournament) : FTournament(tournament) {
  Landscape = true;
  FirstPageHeader = true;
  DetailBand1 = AddBand(TBandKind::Detail, kSheetBandHeight);
  QRTelFormulier1 = DetailBand1->Add<TQRTelFormulier>();
  QRTelFormulier1->Name = QStringLiteral("QRTelFormulier1");
  QRTelFormulier1->Width = 2712;
  QRTelFormulier1->Height = kSheetBandHeight;
}

void TqrScoreSheet::SetMatchList(const TMatchList* matchList) {
  MatchList = matchList;
  SubMatchList = nullptr;
}

void TqrScoreSheet::SetSubMatchList(const TSubMatchList* subMatchList) {
  SubMatchList = subMatchList;
  MatchList = nullptr;
}

int TqrScoreSheet::RecordCount() const {
  const int32_t records = MatchList ? MatchList->Count() : SubMatchList ? SubMatchList->Count() : 0;
  return FTournament.Sport() == scoreSheetTennis ? 2 * records : records;
}

void TqrScoreSheet::BeforePrint(bool&) {
  // Squash and table tennis print portrait; so does volleyball, whose sheet is 255 mm tall.
  const int32_t sport = FTournament.Sport();
  Landscape = !(sport == scoreSheetSquash || sport == scoreSheetTableTennis || sport == scoreSheetVolleyball);
  index = 0;
  QRTelFormulier1->TennisPage = 0;
  QRTelFormulier1->TournamentName =
      FTournament.TournamentInformation ? FTournament.TournamentInformation->TournamentName : QString();
  QRTelFormulier1->Shading = ScoreSheetShading;
  QRTelFormulier1->Width = BandWidth(DetailBand1);
  QRTelFormulier1->Height = DetailBand1->Height;
  ReportTitle = GetApplicationTitle();
}

void TqrScoreSheet::TournamentFields() {
  TQRTelFormulier& f = *QRTelFormulier1;
  const TTournamentInformation* information = FTournament.TournamentInformation;
  f.TournamentName = information ? information->TournamentName : QString();
  f.Sport = FTournament.Sport();
  f.ScoreSheetInfo = FTournament.ScoreSheetInfo;
  f.Website = FTournament.Website;
  f.TournamentLogo = FTournament.Logo;
}

void TqrScoreSheet::NeedData(bool& moreData) {
  TQRTelFormulier& f = *QRTelFormulier1;
  if (SubMatchList) {
    moreData = index < SubMatchList->Count();
    if (!moreData)
      return;
    TournamentFields();
    SubMatch = (*SubMatchList)[index];
    Match = nullptr;
    FillPlayers();
    if (SubMatch) {
      const TMatch* tie = SubMatch->Match();
      f.SubMatchNrString = SubMatch->MatchTypeName();
      f.EventName = tie && tie->Draw() ? tie->Draw()->DrawName() : QString();
      f.NoString = MatchTypeToCode(SubMatch->MatchType);
      if (SubMatch->MatchTypeNo != 0)
        f.NoString += QString::number(SubMatch->MatchTypeNo);
      if (SubMatch->MatchOrder != 0)
        f.NoString += QStringLiteral(" (%1)").arg(SubMatch->MatchOrder);
      const TDateTime playTime = tie ? tie->PlayTime() : 0;
      f.PlayDateString = FormatDateDisplay(playTime);
      f.PlayTimeString = FormatTimeDisplay(playTime);
      // A rubber put on a court of its own prints that one; the others are played on the tie's.
      const TCourt* court = SubMatch->Court() ? SubMatch->Court() : tie ? tie->Court() : nullptr;
      f.CourtName = court ? court->Name : QString();
    }
    Advance();
    return;
  }
  moreData = MatchList && index < MatchList->Count();
  if (!moreData)
    return;
  TournamentFields();
  const TTournamentInformation* information = FTournament.TournamentInformation;
  f.ReportAppTitle = FTournament.ReportAppTitle;
  f.Referee = information ? information->Referee : QString();
  Match = (*MatchList)[index];
  SubMatch = nullptr;
  FillPlayers();
  f.BestOfSets = FTournament.NumSets;
  if (Match) {
    const TDraw* draw = Match->Draw();
    const TEvent* event = draw ? draw->Event() : nullptr;
    f.IsDoubles = event && event->IsDoubles();
    f.EventName = draw ? draw->DrawName() : QString();
    if (f.Sport == scoreSheetSquash)
      f.EventName = event ? event->FullName() : QString();
    f.RoundName = Match->RoundName;
    f.DrawName = draw ? draw->Name : QString();
    if (const TScoringFormat* format = Match->GetMatchScoringFormat())
      f.BestOfSets = format->NumSets;
    f.NoString = f.Sport == scoreSheetTennis ? Match->RoundName
                                             : Match->RoundName + QStringLiteral(" - ") + Match->MatchNrStr();
    f.MatchNr = Match->matchNr;
    f.PlayDateString = FormatDateDisplay(Match->PlayTime());
    f.PlayTimeString = FormatTimeDisplay(Match->PlayTime());
    f.PlayDate = Match->PlayTime();
    f.CourtName = Match->Court() ? Match->Court()->Name : QString();
    f.Official1 = Match->Official1() ? Match->Official1()->FLName() : QString();
    f.Official1Country = SheetOfficialCountry(Match->Official1());
    f.Official2 = Match->Official2() ? Match->Official2()->FLName() : QString();
    f.Official2Country = SheetOfficialCountry(Match->Official2());
  }
  Advance();
}

// Tennis prints two sheets a match: first the third set with the cover, then sets one and two.
void TqrScoreSheet::Advance() {
  TQRTelFormulier& f = *QRTelFormulier1;
  if (FTournament.Sport() != scoreSheetTennis) {
    ++index;
    return;
  }
  if (f.TennisPage != 0) {
    f.TennisPage = 0;
    ++index;
  } else {
    ++f.TennisPage;
  }
}

void TqrScoreSheet::FillSide(TPlayer* first, TPlayer* second, QString& name1, QString& name2,
                             QString& backNr1, QString& backNr2, QString& club1, QString& club2,
                             const QString* sideText) {
  const auto fill = [&](TPlayer* player, QString& name, QString& backNr, QString& club) {
    if (!player)
      return;
    name = player->FormatName();
    if (player->BackNr != 0)
      backNr = QString::number(player->BackNr);
    club = sideText ? *sideText : PlayerExtraInfoText(player, FTournament.ScoreSheetInfo);
  };
  fill(first, name1, backNr1, club1);
  fill(second, name2, backNr2, club2);
}

void TqrScoreSheet::FillPlayers() {
  TQRTelFormulier& f = *QRTelFormulier1;
  for (QString* field : {&f.T1P1, &f.T1P2, &f.T2P1, &f.T2P2, &f.Club1, &f.Club2, &f.Club3, &f.Club4,
                         &f.BackNr1, &f.BackNr2, &f.BackNr3, &f.BackNr4})
    field->clear();
  if (SubMatch) {
    const TMatch* tie = SubMatch->Match();
    const QString home = tie ? tie->Team1(false, false, true) : QString();
    const QString away = tie ? tie->Team2(false, false, true) : QString();
    FillSide(SubMatch->HomeTeamPlayer1(), SubMatch->HomeTeamPlayer2(), f.T1P1, f.T1P2, f.BackNr1, f.BackNr2,
             f.Club1, f.Club2, &home);
    FillSide(SubMatch->AwayTeamPlayer1(), SubMatch->AwayTeamPlayer2(), f.T2P1, f.T2P2, f.BackNr3, f.BackNr4,
             f.Club3, f.Club4, &away);
    return;
  }
  if (!Match)
    return;
  const TMatchSides sides = MatchSides(*Match);
  if (sides.Side1.Entry)
    FillSide(sides.Side1.First, sides.Side1.Second, f.T1P1, f.T1P2, f.BackNr1, f.BackNr2, f.Club1, f.Club2,
             nullptr);
  else
    f.Club1 = sides.Side1.Text;
  if (sides.Side2.Entry)
    FillSide(sides.Side2.First, sides.Side2.Second, f.T2P1, f.T2P2, f.BackNr3, f.BackNr4, f.Club3, f.Club4,
             nullptr);
  else
    f.Club3 = sides.Side2.Text;
}

void TqrScoreSheet::PrintJobDone() {
  IsPrinted = true;
  if (MatchList)
    for (TMatch* match : *MatchList)
      if (match && !match->ScoreSheetPrinted) {
        match->ScoreSheetPrinted = true;
        match->Save();
      }
  if (SubMatchList)
    for (TSubMatch* rubber : *SubMatchList)
      if (rubber && !rubber->ScoreSheetPrinted) {
        rubber->ScoreSheetPrinted = true;
        rubber->Save();
      }
}
