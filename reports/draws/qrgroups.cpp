#include "reports/draws/qrgroups.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "reports/draws/roundrobingrouplabel.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/reportunits.h"

#include <algorithm>

TqrGroups::TqrGroups() : TReportUnit(false) {
  QRGroup1 = AddGroupOnKey(QStringLiteral("DRAWGROUPS"), PixelsToReportUnits(30));
  lblEvent = AddBandLabel(QRGroup1, 0, 1800, {}, 16, true);
  DetailBand1 = AddBand(TBandKind::Detail, TQRRoundRobinGroupLabel::CalculateGroupHeight(4, false));
  // The blocks fill the row less one pixel, so the frames of rows below do not meet.
  DetailBand1->OnBeforePrint = [this](TReportBand& band, bool&) {
    for (TQRRoundRobinGroupLabel* label : LabelList)
      label->Height = band.Height - PixelsToReportUnits(1);
  };
  // An event's rows start a page when they do not fit on the rest of this one.
  QRGroup1->OnBeforePrint = [this](TReportBand& band, bool&) {
    if (!FirstDraw || LabelList.empty())
      return;
    const auto count = std::count_if(DrawList.begin(), DrawList.end(),
                                     [this](const TDraw* d) { return d->Event() == FirstDraw->Event(); });
    const int rows = int((count + NumLabels() - 1) / NumLabels());
    KeepTogether(band.Height + rows * DetailBand1->Height);
  };
  SetNumLabels(4);
}

void TqrGroups::SetNumLabels(int n) {
  auto& controls = DetailBand1->Controls;
  controls.erase(std::remove_if(controls.begin(), controls.end(),
                                [](const auto& c) { return dynamic_cast<TQRRoundRobinGroupLabel*>(c.get()); }),
                 controls.end());
  LabelList.clear();
  for (int i = 0; i < std::max(1, n); ++i)
    LabelList.push_back(DetailBand1->Add<TQRRoundRobinGroupLabel>());
  PlaceLabels();
}

void TqrGroups::PlaceLabels() {
  const int width = BandWidth(DetailBand1) / NumLabels();
  for (int i = 0; i < NumLabels(); ++i) {
    LabelList[size_t(i)]->Left = i * width;
    LabelList[size_t(i)]->Top = 0;
    LabelList[size_t(i)]->Width = width;
  }
}

void TqrGroups::Init(const std::vector<TDraw*>& drawList) {
  DrawList = drawList;
}

void TqrGroups::BeforePrint(bool&) {
  index = 0;
  FirstDraw = nullptr;
  StartRun(QString());
  PlaceLabels();
}

void TqrGroups::NeedData(bool& moreData) {
  moreData = index < int32_t(DrawList.size());
  if (!moreData)
    return;
  for (TQRRoundRobinGroupLabel* label : LabelList) {
    label->Draw = nullptr;
    label->ShowStartTime = ShowStartTime;
    label->ShowCourt = ShowCourt;
    label->ShowClub = ShowClub;
    label->ShowCountry = ShowCountry;
    label->ShowState = ShowState;
    label->ShowMemberID = ShowMemberID;
  }
  int32_t largest = -1;
  for (int i = 0; i < NumLabels(); ++i) {
    if (index < int32_t(DrawList.size())) {
      const TDraw* draw = DrawList[size_t(index)];
      if (i == 0) {
        FirstDraw = draw;
        GroupKey = draw->Event() ? QString::number(draw->Event()->ID()) : QString();
        lblEvent->Caption = draw->Event() ? draw->Event()->FullName() : QString();
      } else if (draw->Event() != FirstDraw->Event()) {
        // The next event starts a row of its own; this draw waits for it.
        break;
      }
      LabelList[size_t(i)]->Draw = draw;
      if (draw->DrawSize > largest) {
        largest = draw->DrawSize;
        DetailBand1->Height = TQRRoundRobinGroupLabel::CalculateGroupHeight(
            draw->DrawSize, draw->Event() && draw->Event()->IsDoubles());
      }
    }
    ++index;
  }
}
