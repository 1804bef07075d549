#include "results/finesfooterform.h"

#include "reports/engine/reportsettings.h"

namespace {
namespace ff = str::finesfooter;
}

TFinesFooterForm::TFinesFooterForm(IReportSettings& settings) : FSettings(settings) {}

void TFinesFooterForm::Create() {
  Header.Clear();
  Header.Add(QString());
  Header.Add(LoadStr(ff::Midweek));
  Header.Add(LoadStr(ff::Final));
  Person.Caption = LoadStr(ff::Person);
  Telephone.Caption = LoadStr(ff::Telephone);
  Fax.Caption = LoadStr(ff::Fax);
  Email.Caption = LoadStr(ff::Email);
  Header.Caption = LoadStr(ff::Header);
  LoadSettings();
  Caption = LoadStr(ff::Caption);
}

void TFinesFooterForm::LoadSettings() {
  Person.Text = FSettings.GetSettingString(QStringLiteral("FinesPerson"), QString());
  Telephone.Text = FSettings.GetSettingString(QStringLiteral("FinesTelephone"), QString());
  Fax.Text = FSettings.GetSettingString(QStringLiteral("FinesFax"), QString());
  Email.Text = FSettings.GetSettingString(QStringLiteral("FinesEmail"), QString());
}

void TFinesFooterForm::SaveSettings() {
  FSettings.SetSettingString(QStringLiteral("FinesPerson"), Person.Text);
  FSettings.SetSettingString(QStringLiteral("FinesTelephone"), Telephone.Text);
  FSettings.SetSettingString(QStringLiteral("FinesFax"), Fax.Text);
  FSettings.SetSettingString(QStringLiteral("FinesEmail"), Email.Text);
}

TApplyResult TFinesFooterForm::Apply() {
  SaveSettings();
  const QString header = HeaderText();
  if (header == LoadStr(ff::Midweek) || header == LoadStr(ff::Final))
    return TApplyResult::Success();
  return TApplyResult::Failure(LoadStr(ff::SelectHeader), &Header, -1, TMessageKind::Information);
}
