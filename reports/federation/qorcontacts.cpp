#include "reports/federation/qorcontacts.h"

#include "foundation/inifile.h"
#include "foundation/programcontext.h"

namespace {
QString ContactValue(const TIniFile& ini, const char* key) {
  QString value = ini.ReadString(QStringLiteral("QOR"), QString::fromLatin1(key), QString());
  value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
  return value;
}
}  // namespace

TQORContacts TQORContacts::Load(const QString& iniFileName) {
  const TIniFile ini(iniFileName);
  TQORContacts contacts;
  contacts.JuniorsEmail = ContactValue(ini, "JuniorsEmail");
  contacts.SeniorsEmail = ContactValue(ini, "SeniorsEmail");
  contacts.DepartmentTelephone = ContactValue(ini, "DepartmentTelephone");
  contacts.DepartmentEmail = ContactValue(ini, "DepartmentEmail");
  contacts.BankDetails = ContactValue(ini, "BankDetails");
  contacts.Organization83BankDetails = ContactValue(ini, "Organization83BankDetails");
  contacts.MalvoriBankDetails = ContactValue(ini, "MalvoriBankDetails");
  contacts.KXADPage = ContactValue(ini, "KXADPage");
  contacts.MedicalEmailMen = ContactValue(ini, "MedicalEmailMen");
  contacts.MedicalEmailWomen = ContactValue(ini, "MedicalEmailWomen");
  contacts.JuniorsFax = ContactValue(ini, "JuniorsFax");
  contacts.SeniorsFax = ContactValue(ini, "SeniorsFax");
  return contacts;
}

TQORContacts TQORContacts::Program() {
  return Load(::Program().ProgramFolder + QStringLiteral("jx.ini"));
}
