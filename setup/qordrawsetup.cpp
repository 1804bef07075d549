#include "setup/qordrawsetup.h"

#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/draws/drawgenerator.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "storage/settings.h"

TQorDrawSetup::TQorDrawSetup(TTournament& tournament, TSettings& settings, IUserInterface& ui,
                             TCheckField& qualEvent)
    : QualEvent(qualEvent), FTournament(tournament), FSettings(settings), FUI(ui) {}

QString TQorDrawSetup::DrawSizeText(int32_t size, int32_t qualifiers) {
  QString text = QString::number(size);
  if (qualifiers != 0)
    text += QStringLiteral(" > ") + QString::number(qualifiers);
  return text;
}

void TQorDrawSetup::SetUp() {
  using namespace str::qordrawsetup;
  const int32_t edition = Edition();
  const bool federation = IsFederationEdition();
  Page.Visible = federation;
  Page.Caption = LoadStr(Draws);
  MainGroup.Caption = LoadStr(MainDraw);
  QualifyingGroup.Caption = LoadStr(Qualifying);
  ConsolationGroup.Caption = LoadStr(edition == edMVJX || edition == edRUREDI ? BonusDraw : str::qordrawsetup::Consolation);
  for (TFormField* field : {&MainSize, &QualSize})
    field->Visible = federation;
  const bool types = federation && edition != edRERUD;
  MainDrawType.Visible = types;
  QualDrawType.Visible = types;
  Consolation.Visible = types;
  ConsolationGroup.Visible = types;
  if (federation)
    QualEvent.Caption = LoadStr(str::qordrawsetup::QualEvent);
  Consolation.Clear();
  Consolation.Add(LoadStr(str::formkit::None), 0);
  for (int32_t size : {4, 8, 16, 32, 64})
    Consolation.Add(QString::number(size), size);
  Consolation.ItemIndex = 0;
}

// ---- the lists ------------------------------------------------------------------------------

void TQorDrawSetup::AddMainSizes(std::initializer_list<int32_t> sizes) {
  for (int32_t size : sizes)
    MainSize.Add(QString::number(size), size);
}

void TQorDrawSetup::AddQualifyingSizes(std::initializer_list<const char*> texts) {
  for (const char* text : texts) {
    const QString item = QString::fromLatin1(text);
    QualSize.Add(item, item.section(u'>', 0, 0).trimmed().toInt());
  }
}

int32_t TQorDrawSetup::AgeGroupCategory() const {
  switch (FEvent ? FEvent->MaxAge : 0) {
    case 12:
      return FSettings.GetSettingInteger(QStringLiteral("Category12"), 0);
    case 14:
      return FSettings.GetSettingInteger(QStringLiteral("Category14"), 0);
    case 16:
      return FSettings.GetSettingInteger(QStringLiteral("Category16"), 0);
    default:
      return 0;
  }
}

void TQorDrawSetup::FillLists() {
  using namespace str::qordrawsetup;
  const int32_t edition = Edition();
  const bool doubles = FEvent->IsDoubles();
  const QString none = LoadStr(str::formkit::None);
  MainSize.Clear();
  QualSize.Clear();
  MainDrawType.Clear();
  QualDrawType.Clear();
  static constexpr std::initializer_list<const char*> listA = {
      "<None>",  "4 > 2",  "8 > 2",  "8 > 4",  "12 > 6", "16 > 2", "16 > 4", "16 > 6", "16 > 8",  "24 > 2", "24 > 4",
      "24 > 6",  "24 > 8", "32 > 4", "32 > 6", "32 > 8", "48 > 6", "48 > 8", "64 > 8", "96 > 8", "128 > 8"};
  switch (edition) {
    case edRERUD:
      if (doubles)
        AddMainSizes({16});
      AddMainSizes({32, 48});
      QualSize.Add(none, 0);
      // The uneven qualifying sizes are offered by the bracket they are played in.
      QualSize.Add(QStringLiteral("24 > 8"), 32);
      QualSize.Add(QStringLiteral("32 > 8"), 32);
      QualSize.Add(QStringLiteral("48 > 8"), 64);
      QualSize.Add(QStringLiteral("64 > 8"), 64);
      MainDrawType.Add(LoadStr(Elimination), 0);
      break;
    case edDEZURA:
      MainSize.Add(none, 0);
      if (doubles)
        AddMainSizes({8, 12});
      AddMainSizes({16, 24, 32, 48, 64, 96, 128});
      AddQualifyingSizes(listA);
      break;
    case edRUREDI:
      MainSize.Add(none, 0);
      AddMainSizes({3, 4, 5, 6, 7, 8, 12, 16, 24, 32, 48, 64, 96, 128});
      AddQualifyingSizes(listA);
      break;
    case edZIVOVA:
    case edRURODE:
      MainSize.Add(none, 0);
      AddMainSizes({2, 3, 4, 5, 6, 7, 8, 12, 16, 24, 32, 48, 64});
      if (edition == edZIVOVA)
        AddQualifyingSizes({"<None>", "2 > 1", "4 > 1", "4 > 2", "8 > 2", "8 > 4", "16 > 2", "16 > 4", "16 > 8",
                            "32 > 4", "32 > 8"});
      else
        AddQualifyingSizes({"<None>", "2 > 1", "4 > 1", "4 > 2", "8 > 2", "8 > 4", "16 > 1", "16 > 2", "16 > 4",
                            "16 > 8", "32 > 4", "32 > 8", "48 > 8", "64 > 8"});
      break;
    case edMVJX:
      MainSize.Add(none, 0);
      if (doubles)
        AddMainSizes({3, 4, 5});
      AddMainSizes({8});
      if (doubles)
        AddMainSizes({12});
      AddMainSizes({16, 24, 32, 48, 64, 96});
      if (AgeGroupCategory() > 90)
        AddMainSizes({128});
      AddQualifyingSizes({"<None>", "16", "16 > 4", "16 > 8", "24 > 4", "24 > 8", "32 > 4", "32 > 8", "48 > 8",
                          "64 > 8", "96 > 8"});
      MainDrawType.Add(LoadStr(Elimination), 0);
      MainDrawType.Add(LoadStr(RoundRobinPlayoff), 1);
      if (doubles)
        MainDrawType.Add(LoadStr(RoundRobin), 3);
      break;
    default:
      break;
  }
  QualDrawType.Add(LoadStr(Elimination), 0);
  if (edition == edRURODE || edition == edMVJX)
    QualDrawType.Add(LoadStr(RoundRobin), 1);
}

void TQorDrawSetup::SelectText(TChoiceField& choice, const QString& text) {
  choice.ItemIndex = 0;
  for (int32_t i = 0; i < choice.Count(); ++i)
    if (choice.Items[size_t(i)].Text == text) {
      choice.ItemIndex = i;
      return;
    }
  if (choice.Count() == 0)
    choice.ItemIndex = -1;
}

void TQorDrawSetup::LockQualifying() {
  QualEvent.Enabled = false;
  QualSize.SelectCode(0);
  QualSize.Enabled = false;
}

// ---- loading ----------------------------------------------------------------------------------

void TQorDrawSetup::Load(TEvent* event) {
  FEvent = event;
  const int32_t edition = Edition();
  if (!IsFederationEdition() || !event)
    return;
  // What an event before this one locked is open again.
  QualEvent.Visible = true;
  QualEvent.Enabled = true;
  QualSize.Enabled = true;
  MainDrawType.Enabled = true;
  QualDrawType.Enabled = true;
  // 1. The professional circuit offers a qualifying only at some prize money levels.
  if (edition == edRERUD) {
    auto prizeMoney = [](const TTournamentInformation* information) {
      return information ? information->PrizeMoney() : 0;
    };
    if (event->Gender == 1) {
      const int32_t money = prizeMoney(FTournament.MensInformation);
      QualSize.Enabled = money == 15000 || money == 30000;
    } else if (event->Gender == 2) {
      const int32_t money = prizeMoney(FTournament.WomensInformation);
      QualSize.Enabled =
          money == 15000 || money == 30000 || money == 60000 || money == 80000 || money == 100000;
    }
  }
  // 2.
  FillLists();
  if (edition == edRERUD && event->IsDoubles())
    QualEvent.Visible = false;
  if (edition == edRURODE)
    QualifyingChanged();
  // 3. and 4.
  const int32_t entries = event->MainMaxEntries;
  const bool uneven = entries == 12 || entries == 24 || entries == 48 || entries == 96;
  SelectText(MainSize, DrawSizeText(uneven ? entries : event->MainDrawSize, 0));
  SelectText(QualSize,
             DrawSizeText(event->QualMaxEntries != 0 ? event->QualMaxEntries : event->QualDrawSize, event->QualEndSize));
  QualifyingChanged();
  // 5.
  Consolation.SelectCode(event->ConsolationSize);
  // 6. and 7.
  if ((edition == edDEZURA || edition == edMVJX) && event->IsDoubles())
    LockQualifying();
  if (edition == edMVJX) {
    if (event->MaxAge == 12 && event->QualDrawSize == 0)
      LockQualifying();
    if (event->IsDoubles()) {
      MainDrawType.Enabled = false;
      MainDrawType.ItemIndex = MainDrawType.Count() > 0 ? 0 : -1;
    } else {
      MainDrawType.Enabled = true;
      MainDrawType.SelectCode(event->MainDrawComposition);
    }
  }
  // 8. and 9.
  MainSizeChanged();
  if (MainDrawType.Enabled)
    MainDrawType.SelectCode(event->MainDrawComposition);
  if (QualDrawType.Enabled)
    QualDrawType.SelectCode(event->QualComposition);
}

// ---- the change handlers ----------------------------------------------------------------------

void TQorDrawSetup::OfferMainTypes(std::initializer_list<int32_t> compositions) {
  using namespace str::qordrawsetup;
  for (int32_t composition : compositions) {
    switch (composition) {
      case 0:
        MainDrawType.Add(LoadStr(Elimination), 0);
        break;
      case 1:
        MainDrawType.Add(LoadStr(RoundRobinPlayoff), 1);
        break;
      case 3:
        MainDrawType.Add(LoadStr(RoundRobin), 3);
        break;
      case 4:
        MainDrawType.Add(LoadStr(RoundRobinAllPositions), 4);
        break;
      case 8:
        MainDrawType.Add(LoadStr(EliminationPlayoff), 8);
        break;
      case 12:
        MainDrawType.Add(LoadStr(TwoPerGroup), 12);
        break;
      default:
        break;
    }
  }
}

void TQorDrawSetup::ResetBySize(int32_t size) {
  if (size > 7) {
    QualSize.Enabled = true;
    Consolation.Enabled = true;
  } else {
    QualSize.SelectCode(0);
    QualSize.Enabled = false;
    Consolation.SelectCode(0);
  }
  MainDrawType.ItemIndex = MainDrawType.Count() > 0 ? 0 : -1;
}

void TQorDrawSetup::MainSizeChanged() {
  if (!MainSize.HasSelection() || !FEvent)
    return;
  const int32_t s = int32_t(MainSize.SelectedCode());
  const bool doubles = FEvent->IsDoubles();
  switch (Edition()) {
    case edMVJX: {
      const int32_t age = FEvent->MaxAge;
      MainDrawType.Enabled = !doubles && ((age == 12 && (s == 8 || s == 32)) ||
                                          ((age == 14 || age == 16) && (s == 16 || s == 24 || s == 32)));
      if (!MainDrawType.Enabled)
        MainDrawType.SelectCode(doubles && s >= 3 && s <= 5 ? 3 : 0);
      break;
    }
    case edDEZURA: {
      MainDrawType.Enabled = true;
      MainDrawType.Clear();
      if (s == 32) {
        const int32_t category = FSettings.GetSettingInteger(QStringLiteral("Category"), 0);
        if (category == 116 || category == 117)
          OfferMainTypes({1});
      }
      if (s >= 1 && s <= 1024)
        OfferMainTypes({0});
      MainDrawType.ItemIndex = MainDrawType.Count() > 0 ? 0 : -1;
      break;
    }
    case edRUREDI:
      MainDrawType.Enabled = true;
      MainDrawType.Clear();
      if (s == 3 || s == 5)
        OfferMainTypes({3});
      else if (s == 4)
        OfferMainTypes({3, 0});
      else if (s == 6 || s == 7)
        OfferMainTypes({1});
      else if (s >= 8 && s <= 1024)
        OfferMainTypes({0});
      ResetBySize(s);
      break;
    case edZIVOVA:
    case edRURODE:
      MainDrawType.Enabled = true;
      MainDrawType.Clear();
      if (s == 2)
        OfferMainTypes({0});
      else if (s == 3 || s == 5)
        OfferMainTypes({3});
      else if (s == 4)
        OfferMainTypes({3, 0, 8, 1});
      else if (s == 6 || s == 8)
        OfferMainTypes({0, 8, 1, 12, 4});
      else if (s == 7)
        OfferMainTypes({1, 12, 4});
      else if (s >= 9 && s <= 1024)
        OfferMainTypes({0, 8});
      ResetBySize(s);
      break;
    default:
      break;
  }
}

std::pair<int32_t, int32_t> TQorDrawSetup::GetQualifyingChoice() const {
  const int32_t size = int32_t(QualSize.SelectedCode(0));
  // "<None>" has its closing bracket but no qualifiers.
  if (size == 0)
    return {0, 0};
  const QString text = QualSize.SelectedText();
  const qsizetype arrow = text.indexOf(u'>');
  if (arrow < 0)
    return {size, 0};
  QString number = text.mid(arrow + 1, 5);
  while (number.startsWith(u' '))
    number.remove(0, 1);
  bool ok = false;
  const int32_t qualifiers = number.toInt(&ok);
  return {size, ok ? qualifiers : -1};
}

void TQorDrawSetup::QualifyingChanged() {
  const auto [size, qualifiers] = GetQualifyingChoice();
  QualEvent.Checked = size > 0;
  if (!FEvent)
    return;
  switch (Edition()) {
    case edMVJX:
      QualDrawType.Enabled =
          size == 16 && !FEvent->IsDoubles() && FEvent->MaxAge == 12 && AgeGroupCategory() == 2;
      if (!QualDrawType.Enabled)
        QualDrawType.SelectCode(qualifiers < 1 ? 1 : 0);
      break;
    case edRURODE:
      QualDrawType.Enabled = size == 8;
      if (!QualDrawType.Enabled)
        QualDrawType.ItemIndex = QualDrawType.Count() > 0 ? 0 : -1;
      break;
    default:
      break;
  }
}

// ---- applying ---------------------------------------------------------------------------------

TQorDrawSetup::TChosen TQorDrawSetup::Read() const {
  TChosen chosen;
  int32_t main = int32_t(MainSize.SelectedCode(0));
  chosen.MainComposition = main >= 1 ? int32_t(MainDrawType.SelectedCode(0)) : 0;
  auto [qualifying, qualifiers] = GetQualifyingChoice();
  chosen.QualComposition = qualifying >= 1 ? int32_t(QualDrawType.SelectedCode(0)) : 0;
  chosen.ConsolationSize = int32_t(Consolation.SelectedCode(0));
  chosen.MainMaxEntries = NormalizeMainDrawSize(main);
  chosen.MainDrawSize = main;
  chosen.QualMaxEntries = NormalizeQualDrawSize(qualifying, qualifiers);
  chosen.QualDrawSize = qualifying;
  chosen.QualEndSize = qualifiers;
  return chosen;
}

bool TQorDrawSetup::Confirm() {
  using namespace str::qordrawsetup;
  FChosen = Read();
  if (!FEvent || FEvent->Status() < 3)
    return true;
  const TChosen& c = FChosen;
  const TEvent& e = *FEvent;
  if ((c.MainDrawSize != e.MainDrawSize || c.MainMaxEntries != e.MainMaxEntries) &&
      !FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(ChangeMainSize)))
    return false;
  if ((c.QualDrawSize != e.QualDrawSize || c.QualEndSize != e.QualEndSize || c.QualMaxEntries != e.QualMaxEntries) &&
      !FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(ChangeQualifyingSize)))
    return false;
  if (c.ConsolationSize != e.ConsolationSize &&
      !FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(ChangeConsolationSize)))
    return false;
  return true;
}

void TQorDrawSetup::Write(TEvent* event) const {
  event->MainDrawSize = FChosen.MainDrawSize;
  event->MainMaxEntries = FChosen.MainMaxEntries;
  event->MainDrawComposition = FChosen.MainComposition;
  event->QualComposition = FChosen.QualComposition;
  event->QualDrawSize = FChosen.QualDrawSize;
  event->QualEndSize = FChosen.QualEndSize;
  event->QualMaxEntries = FChosen.QualMaxEntries;
  event->ConsolationSize = FChosen.ConsolationSize;
}
