#include "reports/lists/qrplayercheck.h"

#include "foundation/displayformat.h"
#include "model/information/playercheck.h"
#include "model/people/player.h"
#include "reports/engine/bandlabels.h"

TqrPlayerCheck::TqrPlayerCheck() : TReportUnit(false) {
  namespace t = str::qrplayercheck;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 42);
  ColumnHeaderBand1->FrameBottom = true;
  const TBandLabelPlace id{0, 0, 170}, name{177, 0, 460}, gender{643, 0, 60}, dob{712, 0, 210},
      comment{926, 0, 910};
  AddBandCaption(ColumnHeaderBand1, id, LoadStr(t::MemberID));
  AddBandCaption(ColumnHeaderBand1, name, LoadStr(t::Name));
  AddBandCaption(ColumnHeaderBand1, gender, LoadStr(t::G));
  AddBandCaption(ColumnHeaderBand1, dob, LoadStr(t::DOB));
  AddBandCaption(ColumnHeaderBand1, comment, LoadStr(t::Comment));
  DetailBand1 = AddBand(TBandKind::Detail, 42);
  lblID = AddBandLabel(DetailBand1, "lblID", id);
  lblPlayer = AddBandLabel(DetailBand1, "lblPlayer", name);
  lblGender = AddBandLabel(DetailBand1, "lblGender", gender);
  lblDOB = AddBandLabel(DetailBand1, "lblDOB", dob);
  lblComment = AddBandLabel(DetailBand1, "lblComment", comment);
}

void TqrPlayerCheck::Init(const TPlayerCheckList* playerCheckList) {
  PlayerCheckList = playerCheckList;
}

QString TqrPlayerCheck::GenderLetter(int32_t gender) {
  if (gender == 1)
    return LoadStr(str::qrplayercheck::Male);
  if (gender == 2)
    return LoadStr(str::qrplayercheck::Female);
  return QString();
}

int TqrPlayerCheck::RecordCount() const {
  return PlayerCheckList ? PlayerCheckList->Count() : 0;
}

void TqrPlayerCheck::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(str::qrplayercheck::Title));
}

void TqrPlayerCheck::NeedData(bool& moreData) {
  moreData = PlayerCheckList && index < PlayerCheckList->Count();
  if (!moreData)
    return;
  const TPlayerCheck* finding = PlayerCheckList->Items(index++);
  const TPlayer* player = finding->Player;
  lblID->Caption = player ? player->MemberID : QString();
  lblPlayer->Caption = player ? player->LFName() : QString();
  lblGender->Caption = player ? GenderLetter(player->Gender) : QString();
  lblDOB->Caption = player ? FormatDateDisplay(player->DateOfBirth) : QString();
  lblComment->Caption = finding->Comment;
}
