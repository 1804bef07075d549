#include "draws/drawwizardform.h"

#include "draws/eventdraws.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/groupsizes.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <QRegularExpression>
#include <algorithm>

namespace str::drawwizard {
inline constexpr TStringEntry ConsNone{0, "Do not play a consolation."};
inline constexpr TStringEntry ConsFirstRound{
    0,
    "Players losing in the first round of the main draw will go to the "
    "consolation. Players with a bye may play just one match."};
inline constexpr TStringEntry ConsFirstMatch{
    0,
    "Players losing their first match of the main draw will go to the "
    "consolation. This will also forward players with a bye in the first "
    "round."};
inline constexpr TStringEntry ConsFullFeedIn{
    0,
    "Players losing their match in the main draw upto the quarter finals will enter the consolation draw."};
inline constexpr TStringEntry ConsCustom{
    0,
    "An extra elimination draw, half the size of the main draw is added. You "
    "can decide yourself which players will enter the consolation and where "
    "to put them."};
inline constexpr TStringEntry ConsTriplePlate{0, "Each player is guaranteed 3 matches."};
}  // namespace str::drawwizard

namespace {

namespace W = str::drawwizard;

constexpr int32_t orgRankingSystem = 16;
constexpr int32_t orgShortLists = 17;
constexpr int32_t orgMoneyTournament = 31;
constexpr int32_t orgMainAndSecond = 126;

// One offered draw structure: what it presets and how it is described.
struct TStructure {
  int32_t Code;
  const char* Caption;
  const char* Description;
  int32_t MainType, MainSize, MainEndSize;
  int32_t QualType, QualNumber, QualSize, QualEndSize;
  int32_t Rounds;
};

// In the order the list shows them.
constexpr TStructure kStructures[] = {
    {0, "Elimination", "An elimination draw is a knock-out system. You can have a consolation draw with it.",
     1, 32, 0, 0, 0, 0, 0, 0},
    {1, "Round Robin", "In a round robin every player plays against every other player.", 2, 4, 0, 0, 0, 0, 0,
     0},
    {2, "Group stage with elimination play-off",
     "In the group stage several round robin's are played. The winners will proceed to the elimination "
     "playoff "
     "stage.",
     1, 8, 0, 2, 8, 3, 0, 0},
    {3, "Group stage with round robin play-off",
     "In the group stage several round robin's are played. The winners will proceed to the round robin "
     "playoff "
     "stage.",
     2, 3, 0, 2, 3, 3, 0, 0},
    {4, "Elimination qualifying stage with elimination main draw",
     "In the qualifying stage an eliminations is played. The qualifiers will proceed to the main draw. "
     "Others might "
     "directly enter the main draw.",
     1, 32, 0, 6, 1, 32, 4, 0},
    {20, "Group stage with compass play-off",
     "In the group stage several round robin's are played. The winners will proceed to the compass playoff "
     "stage.",
     5, 8, 0, 2, 8, 3, 0, 0},
    {5, "Round Robin - Home and Away",
     "In a full round robin every player plays against every other player twice. Home and away", 4, 4, 0, 0,
     0, 0, 0, 0},
    {6, "Monrad",
     "A monrad is an elimination with built-in consolation. Losers of the first round move to the bottom "
     "half.",
     3, 8, 0, 0, 0, 0, 0, 0},
    {7, "Compass", "A compass draw guarantees each player at least 3 matches.", 5, 16, 0, 0, 0, 0, 0, 0},
    {8, "Qualifying", "A qualifying draw is a knock-out system which stops after a few rounds.", 6, 16, 0, 0,
     0, 0, 0, 0},
    {9, "Round Robin with Play-offs", "2 groups of 4 are played with playoff for places 1-8.", 6, 8, 4, 2, 2,
     4, 0, 0},
    {10, "Matchplay", "Matchplay description.", 7, 16, 0, 0, 0, 0, 0, 0},
    {12, "Continous Feed-in", "A loser in the first round can still finish 3rd.", 10, 16, 0, 0, 0, 0, 0, 0},
    {15, "Australian Money Tournament", "64/32 elimination draw with feed-ins of 8 and 4.", 11, 32, 0, 0, 0,
     0, 0, 0},
    {18, "Ranking System 16/5", "", 14, 16, 0, 0, 0, 0, 0, 0},
    {19, "Swiss Ladder", "", 17, 16, 0, 0, 0, 0, 0, 4},
    {21, "Double Elimination", "Players need to lose twice before they are out of the tournament.", 18, 16, 0,
     0, 0, 0, 0, 0},
};

const TStructure& StructureOf(int32_t code) {
  for (const TStructure& s : kStructures)
    if (s.Code == code)
      return s;
  return kStructures[0];
}

bool StructureOffered(int32_t code, int32_t organization, int32_t sport) {
  switch (code) {
    case 3:
    case 5:
    case 6:
    case 9:
    case 12:
      return organization != orgShortLists;
    case 20:
      return organization == orgShortLists;
    case 15:
      return organization == orgMoneyTournament;
    case 18:
      return organization == orgRankingSystem;
    case 19:
      return sport == sportBadminton || sport == sportTableTennis;
    case 21:
      return sport == sportBadminton || sport == sportDarts || sport == sportPickleball;
    default:
      return true;
  }
}

// Replaces each "%s" or "%d" of the pattern by the next value.
QString WizardFill(QString pattern, const QStringList& values) {
  int from = 0;
  for (const QString& value : values) {
    const int at = pattern.indexOf(QRegularExpression(QStringLiteral("%[sd]")), from);
    if (at < 0)
      break;
    pattern.replace(at, 2, value);
    from = at + int(value.size());
  }
  return pattern;
}

std::vector<TDrawWizardForm::TItem> NumberItems(int32_t first, int32_t last, int32_t step) {
  std::vector<TDrawWizardForm::TItem> items;
  for (int32_t n = first; n <= last; n += step)
    items.push_back({QString::number(n), n});
  return items;
}

std::vector<TDrawWizardForm::TItem> PowersOfTwo(int32_t first, int32_t last) {
  std::vector<TDrawWizardForm::TItem> items;
  for (int32_t n = first; n <= last; n *= 2)
    items.push_back({QString::number(n), n});
  return items;
}

}  // namespace

TDrawWizardForm::TDrawWizardForm(TTournament& tournament, IUserInterface& ui, TDM* dm,
                                 const std::vector<TDrawColumnChoice>& columns)
    : FTournament(tournament), FUI(ui), FDM(dm), FSettings(dm ? &dm->Settings() : nullptr) {
  const int32_t organization = FTournament.Organization();
  for (const TStructure& s : kStructures)
    if (StructureOffered(s.Code, organization, FTournament.Sport()))
      Structures.push_back({QLatin1String(s.Caption), s.Code});
  Rounds = NumberItems(1, 8, 1);
  TriplePlateVisible = organization != orgShortLists;
  ConsolationExplanations = {LoadStr(W::ConsNone),       LoadStr(W::ConsFirstRound),
                             LoadStr(W::ConsFirstMatch), LoadStr(W::ConsFullFeedIn),
                             LoadStr(W::ConsCustom),     LoadStr(W::ConsTriplePlate)};
  LastFeedIns = {{QStringLiteral("R%1").arg(64), 64}, {QStringLiteral("R%1").arg(32), 32},
                 {QStringLiteral("R%1").arg(16), 16}, {QStringLiteral("QF"), 8},
                 {QStringLiteral("SF"), 4},           {QStringLiteral("Final"), 2}};
  LastFeedInIndex = 1;
  ConsolationPlayOffs = {{LoadStr(W::None), 0}, {WizardFill(LoadStr(W::Top), {QStringLiteral("4")}), 4}};
  ConsolationPlayOffIndex = 0;
  if (!Structures.empty())
    SelectStructure(0);
  Footers = {{LoadStr(W::None), 0}, {LoadStr(W::Seeding), 1}};
  FooterIndex = 0;
  for (const TDrawColumnChoice& column : columns)
    if (DrawColumnOffered(column.Bit, false) && (column.Bit != 4096 || OrganizationProfile().UseRating))
      Columns.push_back(column);
  if (!FTournament.Draws().IsEmpty()) {
    const TDraw* last = FTournament.Draws()[FTournament.Draws().Count() - 1];
    FooterIndex = IndexOfValue(Footers, last->Footer);
    for (TDrawColumnChoice& column : Columns)
      column.Checked = (last->Columns & column.Bit) != 0;
  }
  LoadDefaults();
  ShowPage(0);
}

void TDrawWizardForm::SetEvent(TEvent* event) {
  FEvent = event;
  StageItems = {{LoadStr(W::NewStage), nullptr}};
  if (event)
    for (TStage* stage : event->Stages())
      if (stage->CanHaveDraws())
        StageItems.push_back({WizardFill(LoadStr(W::StageCaption),
                                         {stage->Name, QString::number(stage->StageEntries().Count())}),
                              stage});
  const int32_t defaults =
      FSettings ? FSettings->GetSettingInteger(QStringLiteral("DefaultDrawColumns"), 0) : 0;
  for (TDrawColumnChoice& column : Columns)
    if ((defaults & column.Bit) != 0)
      column.Checked = true;
}

// ---- page 0 ----------------------------------------------------------------------------------

void TDrawWizardForm::SelectStructure(int32_t index) {
  StructureIndex = index;
  MyDrawSelection = index >= 0 && index < int32_t(Structures.size()) ? Structures[size_t(index)].Value : -1;
  const TBusyCursor busy(FUI);
  const int32_t code = std::max(MyDrawSelection, 0);
  PictureMember = QStringLiteral("wizard\\draw%1.bmp").arg(code);
  PictureCaptions.clear();
  if (code == 2 || code == 3 || code == 9)
    PictureCaptions = {LoadStr(W::GroupStage), LoadStr(W::Playoff)};
  else if (code == 4)
    PictureCaptions = {LoadStr(W::QualifyingStage), LoadStr(W::MainDraw)};
  MainStageIndex = -1;
  QualifyingStageIndex = -1;
  const TStructure& s = StructureOf(code);
  TEventSettings& e = EventSettings;
  e.SelectedDrawStructure = code;
  e.PreQualificationType = e.PreQualificationSize = e.NumPreQualifications = 0;
  e.QualificationEndSize = e.MainDrawEndSize = e.PlayOffSize = 0;
  e.Consolation = e.ConsolationPlayOffSize = 0;
  e.QualificationType = s.QualType;
  e.NumQualifications = s.QualNumber;
  e.QualificationSize = s.QualSize;
  e.QualificationEndSize = s.QualEndSize;
  e.MainDrawType = s.MainType;
  e.MainDrawSize = s.MainSize;
  e.MainDrawEndSize = s.MainEndSize;
  if (s.Rounds > 0)
    e.MainDrawRounds = s.Rounds;
  GroupName = LoadStr(GroupStructure() || code == 9 ? W::GroupName : W::QualificationName);
  Description = QLatin1String(s.Description);

  if (code == 9)
    GroupSizes = {{QStringLiteral("4"), 4}};
  else if (e.QualificationType == 2)
    GroupSizes = NumberItems(3, 32, 1);
  else if (e.QualificationType == 1)
    GroupSizes = PowersOfTwo(2, 128);
  else
    GroupSizes.clear();
  NumGroupsEnabled = code != 9;
  MainSizes = MainSizeItems(code);
  if (code == 4) {
    QualifyingSizes = QualifyingSizeItems(FTournament.Organization());
    QualifyingSizeIndex = IndexOfText(QualifyingSizes, SizeText(32, 4));
  }
  NumGroups = e.NumQualifications;
  GroupSizeIndex = IndexOfText(GroupSizes, QString::number(e.QualificationSize));
  GroupInfo = WizardFill(LoadStr(W::GroupMaximum), {QString::number(NumGroups * e.QualificationSize)});
  UpdateSample();
  SetMainSizeIndex(IndexOfValue(MainSizes, e.MainDrawSize));
}

std::vector<TDrawWizardForm::TItem> TDrawWizardForm::QualifyingSizeItems(int32_t organization) {
  std::vector<std::pair<int32_t, std::vector<int32_t>>> rows;
  if (organization == orgShortLists) {
    rows = {{4, {2}},
            {8, {4, 2}},
            {16, {8, 4, 2}},
            {32, {16, 8, 4, 2}},
            {64, {32, 16, 8, 4, 2}},
            {128, {64, 32, 16, 8, 4, 2}}};
  } else {
    rows = {{2, {1}},
            {4, {2, 1}},
            {6, {3}},
            {8, {4, 2, 1}},
            {10, {5}},
            {12, {6, 3}},
            {16, {8, 4, 2}},
            {20, {5}},
            {24, {6, 3}},
            {32, {16, 8, 4, 2}},
            {48, {12, 6, 3}},
            {64, {32, 16, 8, 4, 2}},
            {96, {24, 12, 6}},
            {128, {64, 32, 16, 8, 4, 2}},
            {256, {128, 64, 32, 16, 8, 4, 2}},
            // The 512-line draws stop at 128 qualifiers.
            {512, {128, 64, 32, 16, 8, 4, 2}}};
  }
  std::vector<TItem> items;
  for (const auto& [size, ends] : rows)
    for (int32_t end : ends)
      items.push_back({SizeText(size, end), size});
  return items;
}

int32_t TDrawWizardForm::EndSizeOf(const QString& text) {
  const qsizetype at = text.indexOf(u'>');
  if (at < 0)
    return -1;
  bool ok = false;
  const int32_t value = text.mid(at + 1).trimmed().toInt(&ok);
  return ok ? value : -1;
}

QString TDrawWizardForm::SizeText(int32_t size, int32_t endSize) {
  QString text = QString::number(size);
  if (endSize > 0)
    text += QStringLiteral(" > %1").arg(endSize);
  return text;
}

std::vector<TDrawWizardForm::TItem> TDrawWizardForm::MainSizeItems(int32_t code) const {
  switch (code) {
    case 0:
    case 2:
    case 4:
    case 20:
      return PowersOfTwo(2, 512);
    case 1:
    case 3:
    case 5:
      return NumberItems(2, 32, 1);
    case 6:
      return PowersOfTwo(8, 128);
    case 7:
      return PowersOfTwo(8, FTournament.Organization() == orgShortLists ? 32 : 64);
    case 8:
      return QualifyingSizeItems(FTournament.Organization());
    case 9:
      return {{QStringLiteral("6 > 3"), 6},
              {QStringLiteral("8 > 4"), 8},
              {QStringLiteral("10 > 5"), 10},
              {QStringLiteral("12 > 6"), 12}};
    case 10:
      return NumberItems(4, 32, 4);
    case 12:
      return PowersOfTwo(16, 32);
    case 15:
      return PowersOfTwo(32, 64);
    case 18:
      return {{QStringLiteral("16"), 16}};
    case 19:
      return NumberItems(6, 100, 1);
    case 21:
      return PowersOfTwo(4, 64);
    default:
      return {};
  }
}

// ---- page 1 ----------------------------------------------------------------------------------

void TDrawWizardForm::SetNumGroups(int32_t value) {
  NumGroups = std::clamp(value, 0, 128);
  EventSettings.NumQualifications = NumGroups;
  GroupInfo =
      WizardFill(LoadStr(W::GroupMaximum),
                 {QString::number(EventSettings.NumQualifications * EventSettings.QualificationSize)});
}

void TDrawWizardForm::SetGroupSizeIndex(int32_t index) {
  GroupSizeIndex = index;
  if (index >= 0 && index < int32_t(GroupSizes.size()))
    EventSettings.QualificationSize = GroupSizes[size_t(index)].Value;
  GroupInfo =
      WizardFill(LoadStr(W::GroupMaximum),
                 {QString::number(EventSettings.NumQualifications * EventSettings.QualificationSize)});
}

void TDrawWizardForm::SetGroupName(const QString& name) {
  GroupName = name.left(20);
  UpdateSample();
}

void TDrawWizardForm::SetNumbers(bool numbers) {
  Numbers = numbers;
  UpdateSample();
}

void TDrawWizardForm::UpdateSample() {
  QStringList names;
  for (int i = 0; i < 4; ++i)
    names << GroupName + u' ' + (Numbers ? QString::number(i + 1) : QString(QChar(u'A' + i)));
  SampleText = LoadStr(W::Sample) + u' ' + names.join(QStringLiteral(", "));
}

// ---- page 2 ----------------------------------------------------------------------------------

void TDrawWizardForm::SetQualifyingSizeIndex(int32_t index) {
  QualifyingSizeIndex = index;
  if (index < 0 || index >= int32_t(QualifyingSizes.size()))
    return;
  EventSettings.QualificationSize = QualifyingSizes[size_t(index)].Value;
  EventSettings.QualificationEndSize = EndSizeOf(QualifyingSizes[size_t(index)].Text);
}

// ---- page 3 ----------------------------------------------------------------------------------

void TDrawWizardForm::SetTwoPerGroup(bool value) {
  TwoPerGroup = value;
  UpdateLinkControls();
}

void TDrawWizardForm::SetExtraPlayoff(bool value) {
  ExtraPlayoff = value && ExtraPlayoffVisible;
  UpdateLinkControls();
}

void TDrawWizardForm::UpdateLinkControls() {
  BestNr2Enabled = BestNr3Enabled = true;
  if (!TwoPerGroup) {
    ExtraPlayoffCaption = LoadStr(W::ExtraFor234);
    if (ExtraPlayoff) {
      BestNr2 = BestNr3 = false;
      BestNr2Enabled = BestNr3Enabled = false;
    }
  } else {
    ExtraPlayoffCaption = LoadStr(W::ExtraFor34);
    BestNr2 = false;
    BestNr2Enabled = false;
    if (ExtraPlayoff) {
      BestNr3 = false;
      BestNr3Enabled = false;
    }
  }
}

// ---- page 4 ----------------------------------------------------------------------------------

int32_t TDrawWizardForm::MainSize() const {
  return ItemValue(MainSizes, MainSizeIndex);
}

void TDrawWizardForm::SetMainSizeIndex(int32_t index) {
  MainSizeIndex = index >= 0 && index < int32_t(MainSizes.size()) ? index : -1;
  const int32_t size = MainSize();
  TEventSettings& e = EventSettings;
  e.MainDrawSize = size;
  if (e.MainDrawType == 1) {
    if (size < 4) {
      PlayOffEnabled = false;
      PlayOffIndex = PlayOffs.empty() ? -1 : 0;
    } else {
      PlayOffEnabled = true;
      PlayOffs = {{LoadStr(W::None), 0}};
      const bool shortList = FTournament.Organization() == orgShortLists;
      for (int32_t places : {4, 8, 16, 32, 64})
        if (size > places - 1 && (places == 4 || !shortList))
          PlayOffs.push_back({ConsolationPlacesText(places), places});
      if (PlayOffIndex >= int32_t(PlayOffs.size()) || PlayOffIndex < 0)
        PlayOffIndex = 0;
    }
  }
  if (e.MainDrawType == 6 && MainSizeIndex >= 0)
    e.MainDrawEndSize = EndSizeOf(MainSizes[size_t(MainSizeIndex)].Text);
  if (MyDrawSelection == 9) {
    e.QualificationSize = size / 2;
    e.NumQualifications = 2;
    NumGroups = 2;
  }
  AddDrawsVisible = MyDrawSelection == 3 && size == NumGroups;
  if (!AddDrawsVisible)
    AddDraws = false;
  RoundsVisible = MyDrawSelection == 19;
  UpdateConsolationChoices();
}

void TDrawWizardForm::SetPlayOffIndex(int32_t index) {
  PlayOffIndex = index;
  UpdateConsolationChoices();
}

void TDrawWizardForm::SetStageIndex(int32_t& list, int32_t index) {
  list = index >= 0 && index < int32_t(StageItems.size()) ? index : -1;
  UpdateConsolationChoices();
}

void TDrawWizardForm::PreparePage4() {
  const int32_t code = MyDrawSelection;
  PlayOffEnabled = code == 0 || code == 2 || code == 4;
  if (!PlayOffEnabled)
    PlayOffIndex = PlayOffs.empty() ? -1 : 0;
  const auto byValue = [this](int32_t value) { MainSizeIndex = IndexOfValue(MainSizes, value); };
  switch (code) {
    case 0: {
      const int32_t entries = StageEntries(stageMainDraw);
      byValue(std::clamp(entries >= 0 ? NextPowerOfTwo(entries) : 8, 2, 512));
      break;
    }
    case 2:
    case 20:
      if (TwoPerGroup)
        MainSizeIndex = IndexOfText(MainSizes, QString::number(NextPowerOfTwo(2 * NumGroups)));
      else
        byValue(NextPowerOfTwo(NumGroups));
      break;
    case 3:
      MainSizeIndex = IndexOfText(MainSizes, QString::number(NumGroups));
      break;
    case 4:
      MainSizeIndex = IndexOfText(MainSizes, QString::number(StructureOf(4).MainSize));
      break;
    case 8: {
      int32_t entries = StageEntries(stageQualifying);
      if (entries < 0)
        entries = StageEntries(stageMainDraw);
      byValue(std::max(entries >= 0 ? NextPowerOfTwo(entries) : 8, 2));
      break;
    }
    case 12:
    case 18:
      MainSizeIndex = IndexOfText(MainSizes, QStringLiteral("16"));
      break;
    case 15:
      MainSizeIndex = IndexOfText(MainSizes, QStringLiteral("64"));
      break;
    case 19:
      MainSizeIndex = IndexOfText(MainSizes, QStringLiteral("16"));
      RoundsIndex = IndexOfValue(Rounds, StructureOf(19).Rounds);
      break;
    default:
      break;
  }
  SetMainSizeIndex(MainSizeIndex);
  if (MainStageIndex < 0)
    SelectDefaultMainStage();
}

void TDrawWizardForm::SelectDefaultMainStage() {
  if (FTournament.Organization() == orgShortLists) {
    MainStageIndex = std::max(StageIndex(EventStage(stageMainDraw)), 0);
    return;
  }
  const int32_t code = MyDrawSelection;
  TStage* stage = nullptr;
  if (code != 4 && code != 9 && code != 20 && FEvent)
    for (TDraw* draw : FEvent->Draws())
      if (draw->DrawType == EventSettings.MainDrawType) {
        stage = draw->Stage();
        break;
      }
  if (!stage) {
    const bool groups = code == 2 || code == 3 || code == 9 || code == 20;
    stage = EventStage(groups ? stagePlayoff : stageMainDraw);
    // A fallback stage that already holds draws is not where the new ones go.
    if (stage && !stage->Draws().IsEmpty())
      stage = nullptr;
  }
  MainStageIndex = std::max(StageIndex(stage), 0);
}

// ---- page 5 ----------------------------------------------------------------------------------

void TDrawWizardForm::UpdateConsolationChoices() {
  ConsolationEnabled = {true, true, true, true, true, true};
  ShowConsolationScreen = true;
  const int32_t code = MyDrawSelection;
  if (code == 0 && MainSize() > 4)
    return;
  if (code == 8 && FTournament.Organization() == orgMoneyTournament) {
    ConsolationEnabled = {true, false, false, true, true, false};
    if (!ConsolationEnabled[size_t(Consolation)])
      SetConsolation(ccNone);
    return;
  }
  SetConsolation(ccNone);
  ShowConsolationScreen = false;
}

void TDrawWizardForm::SetConsolation(int32_t choice) {
  Consolation = std::clamp(choice, int32_t(ccNone), int32_t(ccTriplePlate));
  if (Consolation == ccTriplePlate && !TriplePlateVisible)
    Consolation = ccNone;
  ConsolationPlayOffEnabled = Consolation != ccNone && Consolation != ccTriplePlate;
  if (!ConsolationPlayOffEnabled)
    ConsolationPlayOffIndex = 0;
  LastFeedInEnabled = Consolation == ccFullFeedIn;
}

bool TDrawWizardForm::ConsolationChoiceValid() const {
  const int32_t playOff = PlayOffIndex >= 0 ? ItemValue(PlayOffs, PlayOffIndex) : 0;
  return ConsolationAllowedWithPlayoff(Consolation, playOff,
                                       ItemValue(ConsolationPlayOffs, ConsolationPlayOffIndex),
                                       ItemValue(LastFeedIns, LastFeedInIndex), MainSize());
}

// ---- page flow -------------------------------------------------------------------------------

TWizardPage TDrawWizardForm::PageInfo() const {
  TWizardPage page;
  page.NextCaption = LoadStr(FPage == 7 ? W::Finish : W::Next);
  page.BackEnabled = FPage != 0 && !FFinishing;
  page.NextEnabled = !FFinishing;
  page.CancelVisible = true;
  const int32_t code = MyDrawSelection;
  const auto set = [&page](const char* title, const char* subtitle) {
    page.Title = QLatin1String(title);
    page.Subtitle = QLatin1String(subtitle);
  };
  switch (FPage) {
    case 0:
      set("Draw Arrangement", "Please select the appropriate type for this event");
      break;
    case 1:
      set("Group Stage", "Provide settings for the group stage");
      break;
    case 2:
      set("Qualifying Stage", "Provide settings for the qualifying stage");
      break;
    case 3:
      set("Links", "Please select the number of links to the main draw");
      break;
    case 4:
      if (code == 2 || code == 3 || code == 9 || code == 20)
        set("Play-off Stage", "Provide settings for the play-off stage");
      else if (code == 4)
        set("Main Stage", "Provide settings for the main stage");
      else {
        page.Title = StructureIndex >= 0 ? Structures[size_t(StructureIndex)].Text : QString();
        page.Subtitle = QStringLiteral("Provide settings for your draw");
      }
      break;
    case 5:
      set("Consolation", "Select the type of consolation you wish to play with your main draw");
      break;
    case 6:
      set("Layout", "Select the footer and the extra columns to be displayed on each draw");
      break;
    case 7:
      set("Finish", "Please verify all your settings before proceeding");
      break;
    default:
      set("Creating...", "Please wait while your draws are created");
      page.NextEnabled = false;
      break;
  }
  return page;
}

int32_t TDrawWizardForm::HelpContext() const {
  static constexpr int32_t contexts[] = {3310, 3320, 0, 3325, 3330, 3340, 3350, 3360, 3360};
  return FPage >= 0 && FPage <= 8 ? contexts[FPage] : 0;
}

void TDrawWizardForm::ShowPage(int32_t page) {
  FPage = page;
  switch (page) {
    case 1:
      GroupStageIndex =
          std::max(StageIndex(EventStage(FTournament.Organization() == orgShortLists ? stageQualifying
                                                                                     : stageMainDraw)),
                   0);
      break;
    case 2:
      if (QualifyingStageIndex < 0)
        QualifyingStageIndex = std::max(StageIndex(EventStage(stageQualifying)), 0);
      break;
    case 3: {
      const int32_t code = MyDrawSelection;
      ExtraPlayoffVisible = (code == 2 || code == 20) && EventSettings.QualificationSize >= 3;
      if (!ExtraPlayoffVisible)
        ExtraPlayoff = false;
      UpdateLinkControls();
      break;
    }
    case 4:
      PreparePage4();
      break;
    case 5:
      UpdateConsolationChoices();
      break;
    default:
      break;
  }
  if (OnPageShown)
    OnPageShown();
}

bool TDrawWizardForm::Refuse(const TStringEntry& message) {
  FUI.ShowMessage(TMessageKind::Error, LoadStr(message));
  return false;
}

bool TDrawWizardForm::Next() {
  const int32_t code = MyDrawSelection;
  switch (FPage) {
    case 0:
      if (code < 0)
        return false;
      Position = 1;
      MainName = code == 8 ? LoadStr(W::QualificationName) : (FEvent ? FEvent->FullName() : QString());
      if (code == 2 || code == 3 || code == 9 || code == 20)
        ShowPage(1);
      else if (code == 4) {
        QualifyingName = LoadStr(W::QualificationName);
        ShowPage(2);
      } else
        ShowPage(4);
      return false;
    case 1:
      ShowPage(code == 9 ? 4 : 3);
      return false;
    case 2:
      if (QualifyingName.trimmed().isEmpty())
        return Refuse(W::EnterName);
      ShowPage(4);
      return false;
    case 3:
      ShowPage(4);
      return false;
    case 4: {
      if (MainSizeIndex < 0)
        return Refuse(W::SelectMainSize);
      if (MainName.trimmed().isEmpty())
        return Refuse(W::EnterName);
      if (MainStageIndex < 0)
        return Refuse(W::SelectMainStage);
      TStage* main = StageAt(MainStageIndex);
      if ((code == 2 || code == 3 || code == 9 || code == 20) && main && main == StageAt(GroupStageIndex))
        return Refuse(W::SameGroupStage);
      if (code == 4 && main && main == StageAt(QualifyingStageIndex))
        return Refuse(W::SameQualifyingStage);
      UpdateConsolationChoices();
      ShowPage(ShowConsolationScreen ? 5 : 6);
      return false;
    }
    case 5:
      if (!ConsolationChoiceValid())
        return Refuse(str::groups::ConsolationWithPlayoffNotPossible);
      ShowPage(6);
      return false;
    case 6:
      if (FooterIndex < 0)
        return Refuse(W::SelectFooter);
      ShowPage(7);
      PrepareDrawList();
      if (OnPageShown)
        OnPageShown();
      return false;
    case 7:
      Finish();
      return true;
    default:
      return false;
  }
}

void TDrawWizardForm::Back() {
  const int32_t code = MyDrawSelection;
  switch (FPage) {
    case 1:
    case 2:
      ShowPage(0);
      break;
    case 3:
      ShowPage(1);
      break;
    case 4:
      if (code == 2 || code == 20)
        ShowPage(3);
      else if (code == 3 || code == 9)
        ShowPage(1);
      else if (code == 4)
        ShowPage(2);
      else
        ShowPage(0);
      break;
    case 5:
      ShowPage(4);
      break;
    case 6:
      UpdateConsolationChoices();
      ShowPage(ShowConsolationScreen ? 5 : 4);
      break;
    case 7:
      ShowPage(6);
      break;
    default:
      break;
  }
}

// ---- the list of draws and Finish --------------------------------------------------------------

void TDrawWizardForm::PrepareDrawList() {
  TEventSettings& e = EventSettings;
  const int32_t code = MyDrawSelection;
  if (code == 2 || code == 3 || code == 4 || code == 9 || code == 20)
    e.QualificationStage = StageAt(code == 4 ? QualifyingStageIndex : GroupStageIndex);
  e.MainDrawStage = StageAt(MainStageIndex);
  e.MainDrawName = MainName;
  e.Footer = ItemValue(Footers, FooterIndex);
  e.Columns = 0;
  for (const TDrawColumnChoice& column : Columns)
    if (column.Checked)
      e.Columns |= column.Bit;
  if (FSettings)
    FSettings->SetSettingInteger(QStringLiteral("DefaultDrawColumns"), e.Columns);
  e.QualificationName = code == 4 ? QualifyingName : GroupName;
  e.Numbers = Numbers;
  e.PlayOffSize = PlayOffIndex >= 0 ? ItemValue(PlayOffs, PlayOffIndex) : 0;
  e.Consolation = 0;
  if (ShowConsolationScreen) {
    e.Consolation = Consolation;
    e.ConsolationPlayOffSize = ItemValue(ConsolationPlayOffs, ConsolationPlayOffIndex);
    e.LastFeedInRound = std::min(ItemValue(LastFeedIns, LastFeedInIndex), e.MainDrawSize);
    if (Consolation == ccFullFeedIn && e.LastFeedInRound <= 4)
      e.ConsolationPlayOffSize = 0;
  }
  e.NumLinks = TwoPerGroup ? 2 : 1;
  e.SetupLinks = SetupLinks;
  e.ExtraPlayoffs = ExtraPlayoff;
  e.LinkBestNr2 = BestNr2;
  e.LinkBestNr3 = BestNr3;
  e.NumMainDraws = 1;
  if ((code == 2 || code == 20) && ExtraPlayoff) {
    e.NumMainDraws = 2;
    if (!TwoPerGroup && e.QualificationSize > 2)
      e.NumMainDraws = e.QualificationSize > 3 ? 4 : 3;
  }
  if (code == 3 && AddDraws)
    e.NumMainDraws = e.QualificationSize;
  if (code == 19)
    e.MainDrawRounds = RoundsIndex >= 0 ? ItemValue(Rounds, RoundsIndex) : 3;
  e.MainDrawPosition = Position;

  DrawRows.clear();
  const auto stageText = [this](TStage* stage) { return stage ? stage->Name : LoadStr(W::NewStage); };
  for (int32_t k = 1; k <= e.NumQualifications; ++k)
    DrawRows.push_back({GroupDrawName(e, k), DrawTypeToText(e.QualificationType),
                        SizeText(e.QualificationSize, e.QualificationEndSize),
                        stageText(e.QualificationStage), QString(), ConsolationTypeToText(0), QString()});
  const auto top = [](int32_t value) {
    return value >= 1 ? WizardFill(LoadStr(W::Top), {QString::number(value)}) : QString();
  };
  for (int32_t j = 1; j <= e.NumMainDraws; ++j) {
    QString name = e.MainDrawName;
    if (e.NumMainDraws > 1 && (code == 2 || code == 3 || code == 20))
      name = MainDrawPlacesName(e, j);
    if (FTournament.Organization() == orgMainAndSecond && e.NumMainDraws > 1 && e.NumMainDraws <= 2)
      name = MainOrSecondDrawName(j);
    DrawRows.push_back({name, DrawTypeToText(e.MainDrawType),
                        SizeText(e.MainDrawSize, e.MainDrawType == 6 ? e.MainDrawEndSize : 0),
                        stageText(e.MainDrawStage), top(e.PlayOffSize), ConsolationTypeToText(e.Consolation),
                        top(e.ConsolationPlayOffSize)});
  }
}

void TDrawWizardForm::Finish() {
  FFinishing = true;
  ShowPage(8);
  if (!FDM || !FEvent)
    return;
  // The callback goes with the wizard however the making ends.
  struct TProgressRoute {
    TDM& DM;
    ~TProgressRoute() { DM.OnProgressUpdate = nullptr; }
  } route{*FDM};
  FDM->OnProgressUpdate = [this](TDM*, int32_t index, int32_t last) {
    if (OnProgress)
      OnProgress(index, last);
  };
  MakeDraws(*FDM, FEvent, &EventSettings, &FUI);
  FEvent->Stages().CheckDisplayOrder();
  SaveDefaults();
}

void TDrawWizardForm::LoadDefaults() {
  if (!FSettings)
    return;
  const int32_t consolation = FSettings->GetSettingInteger(QStringLiteral("DrawConsolation"), 1);
  SetConsolation(consolation >= 1 && consolation <= 6 ? consolation - 1 : ccNone);
  TwoPerGroup = FSettings->GetSettingInteger(QStringLiteral("Link12"), 1) == 2;
  ExtraPlayoff = FSettings->GetSettingBool(QStringLiteral("ExtraPlayoff"), false);
  SetupLinks = FSettings->GetSettingBool(QStringLiteral("SetupLinks"), true);
  Numbers = FSettings->GetSettingInteger(QStringLiteral("GroupNames"), 1) == 2;
  UpdateSample();
}

void TDrawWizardForm::SaveDefaults() {
  if (!FSettings)
    return;
  if (MyDrawSelection == 0)
    FSettings->SetSettingInteger(QStringLiteral("DrawConsolation"), Consolation + 1);
  FSettings->SetSettingInteger(QStringLiteral("Link12"), TwoPerGroup ? 2 : 1);
  FSettings->SetSettingBool(QStringLiteral("ExtraPlayoff"), ExtraPlayoff);
  FSettings->SetSettingBool(QStringLiteral("SetupLinks"), SetupLinks);
  FSettings->SetSettingInteger(QStringLiteral("GroupNames"), Numbers ? 2 : 1);
}

// ---- small look-ups ---------------------------------------------------------------------------

int32_t TDrawWizardForm::ItemValue(const std::vector<TItem>& items, int32_t index, int32_t none) const {
  return index >= 0 && index < int32_t(items.size()) ? items[size_t(index)].Value : none;
}

int32_t TDrawWizardForm::IndexOfValue(const std::vector<TItem>& items, int32_t value) const {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Value == value)
      return int32_t(i);
  return -1;
}

int32_t TDrawWizardForm::IndexOfText(const std::vector<TItem>& items, const QString& text) const {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Text == text)
      return int32_t(i);
  return -1;
}

TStage* TDrawWizardForm::StageAt(int32_t index) const {
  return index >= 0 && index < int32_t(StageItems.size()) ? StageItems[size_t(index)].Stage : nullptr;
}

TStage* TDrawWizardForm::EventStage(int32_t stageType) const {
  return FEvent ? FEvent->Stages().ItemByStageType(stageType) : nullptr;
}

int32_t TDrawWizardForm::StageIndex(const TStage* stage) const {
  for (size_t i = 0; i < StageItems.size(); ++i)
    if (StageItems[i].Stage == stage)
      return int32_t(i);
  return -1;
}

// The number of stage entries of the event's stage of that type; -1 without such a stage.
int32_t TDrawWizardForm::StageEntries(int32_t stageType) const {
  const TStage* stage = EventStage(stageType);
  return stage ? stage->StageEntries().Count() : -1;
}

bool TDrawWizardForm::GroupStructure() const {
  const int32_t code = EventSettings.SelectedDrawStructure;
  return code == 2 || code == 3 || code == 9 || code == 20;
}
