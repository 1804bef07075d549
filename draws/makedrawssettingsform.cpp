#include "draws/makedrawssettingsform.h"

#include "foundation/userinterface.h"
#include "model/events/seedingrule.h"
#include "model/formats/drawformat.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/organization.h"
#include "storage/settings.h"

namespace {

namespace S = str::makedrawssettings;

QString WithName(const TStringEntry& text, const QString& name) {
  return LoadStr(text).replace(QLatin1String("%s"), name);
}

}  // namespace

bool DrawColumnOffered(int32_t bit, bool schColumn) {
  constexpr int32_t bitLevel = 2, bitDistrict = 32, bitClub = 64, bitSch = 16384, bitZRP = 32768;
  const TOrganizationProfile& profile = OrganizationProfile();
  return !((bit == bitLevel && !profile.UseLevels) || (bit == bitZRP && !profile.UseZRP) ||
           ((bit == bitDistrict || bit == bitClub) && !profile.UseClubs) || (bit == bitSch && !schColumn));
}

TMakeDrawsSettingsForm::TMakeDrawsSettingsForm(TTournament& tournament, IUserInterface& ui,
                                               IDrawFormatEditor& formatEditor,
                                               ISeedingRuleEditor& ruleEditor, TSettings* settings,
                                               const std::vector<TDrawColumnChoice>& columns, bool schColumn)
    : FTournament(tournament),
      FUI(ui),
      FFormatEditor(formatEditor),
      FRuleEditor(ruleEditor),
      FSettings(settings) {
  const TOrganizationProfile& profile = OrganizationProfile();
  const bool lta = FTournament.Organization() == 17;
  SeparationItems = {
      {LoadStr(S::None), 0},         {LoadStr(S::Club), 1},
      {LoadStr(S::District), 2},     lta ? TItem{LoadStr(S::County), 7} : TItem{LoadStr(S::State), 3},
      {LoadStr(S::Country), 4},      {LoadStr(S::Level), 5},
      {LoadStr(S::Availability), 6}, {LoadStr(S::City), 8}};
  OptimizationItems = {{LoadStr(S::Optimal), 2}, {LoadStr(S::FirstRoundOnly), 1}};
  if (profile.UseRanking)
    TopXTypeItems.push_back({LoadStr(S::Ranking), 0});
  if (profile.UsePoints)
    TopXTypeItems.push_back({LoadStr(S::Points), 1});
  if (profile.UseRating)
    TopXTypeItems.push_back({LoadStr(S::Rating), 2});
  if (TopXTypeItems.empty())
    TopXTypeItems.push_back({LoadStr(S::Ranking), 0});
  TopXVisible = profile.UseTopXSeparation;
  for (const TDrawColumnChoice& column : columns)
    if (DrawColumnOffered(column.Bit, schColumn))
      Columns.push_back(column);
  FillDrawFormats();
  FillSeedingRules();
  FillTopX(QString());
  LoadSettings();
}

int32_t TMakeDrawsSettingsForm::ValueOf(const std::vector<TItem>& items, int32_t selected) {
  return selected >= 0 && selected < int32_t(items.size()) ? items[selected].Value : -1;
}

void TMakeDrawsSettingsForm::Select(std::vector<TItem>& items, int32_t& selected, int32_t value) {
  selected = -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Value == value)
      selected = int32_t(i);
}

void TMakeDrawsSettingsForm::FillTopX(const QString& separationText) {
  const int32_t remembered = SelectedTopX < 0 ? 0 : SelectedTopX;
  TopXItems = {{LoadStr(S::NoTop), 0}};
  for (int32_t top : {2, 4, 8})
    TopXItems.push_back({LoadStr(S::SeparateTop)
                             .replace(QLatin1String("%d"), QString::number(top))
                             .replace(QLatin1String("%s"), separationText),
                         top});
  SelectedTopX = remembered < int32_t(TopXItems.size()) ? remembered : -1;
}

void TMakeDrawsSettingsForm::SelectSeparation(int32_t index) {
  SelectedSeparation = index;
  FillTopX(index >= 0 && index < int32_t(SeparationItems.size()) ? SeparationItems[index].Text : QString());
}

void TMakeDrawsSettingsForm::LoadSettings() {
  const auto get = [this](const char* name, int32_t defaultValue) {
    return FSettings ? FSettings->GetSettingInteger(QLatin1String(name), defaultValue) : defaultValue;
  };
  Select(SeparationItems, SelectedSeparation, get("DrawSeparation", 0));
  SelectSeparation(SelectedSeparation);
  Select(OptimizationItems, SelectedOptimization, get("DrawOptimization", 2));
  Select(TopXItems, SelectedTopX, get("DrawSeparateTop2", 0));
  Select(TopXTypeItems, SelectedTopXType, get("DrawSeparateTop2Type", 0));
  const int32_t mask = get("DefaultDrawColumns", 0);
  for (TDrawColumnChoice& column : Columns)
    column.Checked = (mask & column.Bit) != 0;
}

void TMakeDrawsSettingsForm::SaveSettings() {
  if (!FSettings)
    return;
  int32_t mask = 0;
  for (const TDrawColumnChoice& column : Columns)
    if (column.Checked)
      mask |= column.Bit;
  FSettings->SetSettingInteger(QStringLiteral("DefaultDrawColumns"), mask);
  FSettings->SetSettingInteger(QStringLiteral("DrawSeparation"),
                               ValueOf(SeparationItems, SelectedSeparation));
  FSettings->SetSettingInteger(QStringLiteral("DrawOptimization"),
                               ValueOf(OptimizationItems, SelectedOptimization));
  FSettings->SetSettingInteger(QStringLiteral("DrawSeparateTop2"), ValueOf(TopXItems, SelectedTopX));
  FSettings->SetSettingInteger(QStringLiteral("DrawSeparateTop2Type"),
                               ValueOf(TopXTypeItems, SelectedTopXType));
}

void TMakeDrawsSettingsForm::FillDrawFormats() {
  DrawFormatRows.clear();
  for (TDrawFormat* format : FTournament.DrawFormats()) {
    QString caption = format->Name;
    if (format->IsDefault)
      caption += QStringLiteral(" (%1)").arg(LoadStr(S::Default));
    DrawFormatRows.push_back({caption, format->IsDefault, format});
  }
}

void TMakeDrawsSettingsForm::FillSeedingRules() {
  SeedingRuleRows.clear();
  for (TSeedingRule* rule : FTournament.SeedingRules())
    SeedingRuleRows.push_back({rule->Name, rule->IsDefault, rule});
}

namespace {

template <class T>
int32_t RowOf(const std::vector<TMakeDrawsSettingsForm::TRow<T>>& rows, const T* object) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Object == object)
      return int32_t(i);
  return -1;
}

template <class T>
T* SelectedObject(const std::vector<TMakeDrawsSettingsForm::TRow<T>>& rows, int32_t selected) {
  return selected >= 0 && selected < int32_t(rows.size()) ? rows[selected].Object : nullptr;
}

}  // namespace

void TMakeDrawsSettingsForm::AddDrawFormat() {
  TDrawFormat* format = FTournament.DrawFormats().Add();
  format->Name = QStringLiteral(" ");
  format->Save();
  format->InitDefaultItems();
  if (!FFormatEditor.Edit(format)) {
    format->Delete();
    format = nullptr;
  }
  FillDrawFormats();
  if (format)
    SelectedDrawFormat = RowOf(DrawFormatRows, format);
}

void TMakeDrawsSettingsForm::EditDrawFormat() {
  TDrawFormat* format = SelectedObject(DrawFormatRows, SelectedDrawFormat);
  if (format && FFormatEditor.Edit(format)) {
    FillDrawFormats();
    SelectedDrawFormat = RowOf(DrawFormatRows, format);
  }
}

void TMakeDrawsSettingsForm::DeleteDrawFormat() {
  TDrawFormat* format = SelectedObject(DrawFormatRows, SelectedDrawFormat);
  if (!format)
    return;
  if (FTournament.DrawFormats().Count() <= 1)
    return FUI.ShowMessage(TMessageKind::Error, LoadStr(S::FormatLast));
  if (format->IsDefault)
    return FUI.ShowMessage(TMessageKind::Error, LoadStr(S::FormatDefault));
  if (!format->Events().IsEmpty() || !format->Leagues().IsEmpty())
    return FUI.ShowMessage(TMessageKind::Error, LoadStr(S::FormatInUse));
  if (!FUI.AskYesNo(TMessageKind::Confirmation, WithName(S::FormatConfirm, format->Name)))
    return;
  format->Delete();
  FillDrawFormats();
  SelectedDrawFormat = std::min<int32_t>(SelectedDrawFormat, int32_t(DrawFormatRows.size()) - 1);
}

void TMakeDrawsSettingsForm::SetDefaultDrawFormat() {
  TDrawFormat* chosen = SelectedObject(DrawFormatRows, SelectedDrawFormat);
  if (!chosen)
    return;
  for (TDrawFormat* format : FTournament.DrawFormats())
    if (format->IsDefault) {
      format->IsDefault = false;
      format->Save();
    }
  chosen->IsDefault = true;
  chosen->Save();
  FillDrawFormats();
}

void TMakeDrawsSettingsForm::AddSeedingRule() {
  TSeedingRule* rule = FTournament.SeedingRules().Add();
  rule->Name = LoadStr(S::Default);
  rule->Save();
  rule->InitDefaultItems();
  if (!FRuleEditor.Edit(rule)) {
    rule->Delete();
    rule = nullptr;
  }
  FillSeedingRules();
  if (rule)
    SelectedSeedingRule = RowOf(SeedingRuleRows, rule);
}

void TMakeDrawsSettingsForm::EditSeedingRule() {
  TSeedingRule* rule = SelectedObject(SeedingRuleRows, SelectedSeedingRule);
  if (rule && FRuleEditor.Edit(rule)) {
    FillSeedingRules();
    SelectedSeedingRule = RowOf(SeedingRuleRows, rule);
  }
}

void TMakeDrawsSettingsForm::DeleteSeedingRule() {
  TSeedingRule* rule = SelectedObject(SeedingRuleRows, SelectedSeedingRule);
  if (!rule)
    return;
  if (FTournament.SeedingRules().Count() <= 1)
    return FUI.ShowMessage(TMessageKind::Error, LoadStr(S::RuleLast));
  if (!FUI.AskYesNo(TMessageKind::Confirmation, WithName(S::RuleConfirm, rule->Name)))
    return;
  rule->Delete();
  FillSeedingRules();
  SelectedSeedingRule = std::min<int32_t>(SelectedSeedingRule, int32_t(SeedingRuleRows.size()) - 1);
}

void TMakeDrawsSettingsForm::SetDefaultSeedingRule() {
  TSeedingRule* chosen = SelectedObject(SeedingRuleRows, SelectedSeedingRule);
  if (!chosen)
    return;
  for (TSeedingRule* rule : FTournament.SeedingRules())
    if (rule->IsDefault) {
      rule->IsDefault = false;
      rule->Save();
    }
  chosen->IsDefault = true;
  chosen->Save();
  FillSeedingRules();
}
