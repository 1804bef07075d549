#pragma once

#include <QString>

// The federation's addresses and accounts that its forms print: the juniors' and seniors'
// e-mail addresses of the withdrawal reports, the professional tournaments department's
// telephone and e-mail of the fines report, and the bank details of the fees report (the
// federation's, organization 83's and the regional federation's). None is built in: they are
// the values of section [QOR] of "jx.ini" beside the program, empty when unset.
struct TQORContacts {
  QString JuniorsEmail;
  QString SeniorsEmail;
  QString DepartmentTelephone;
  QString DepartmentEmail;
  QString BankDetails;
  QString Organization83BankDetails;
  QString MalvoriBankDetails;
  // The address of the federation's membership pages that the fee receipts name.
  QString KXADPage;
  // The contact line of the on-site medical certificate: the professional circuit's e-mail
  // addresses for men's and women's events, the juniors' and the masters' fax numbers.
  QString MedicalEmailMen;
  QString MedicalEmailWomen;
  QString JuniorsFax;
  QString SeniorsFax;

  // Reads the [QOR] section of the file; a missing file or key leaves the value empty. A
  // "\n" written in a value is a line break.
  static TQORContacts Load(const QString& iniFileName);
  // The program's "jx.ini".
  static TQORContacts Program();
};
