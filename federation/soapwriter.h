#pragma once

#include "federation/federationservicesettings.h"
#include "federation/soapcontract.h"

#include <QByteArray>
#include <QString>

// Writes one request envelope of the federation service: SOAP 1.1, document/literal, UTF-8.
//
// Qualification is decided here and nowhere else: the operation element and its parameters
// are in the service namespace, a contract's members in the contract's namespace, the items
// of a list in the item type's namespace ("int" items in the arrays namespace). Every prefix
// is declared once on the envelope.
//
// Member rules: an optional member is written only when specified; a required one always,
// with its empty value when nobody assigned it, or as nil when it is nillable. Text is escaped
// here, once: callers pass plain text.
class TSoapWriter {
 public:
  explicit TSoapWriter(TSoapNamespaces namespaces);

  void BeginOperation(const char* operation);
  void ParameterString(const char* name, const QString& value);
  void ParameterDateTime(const char* name, const TSoapDateTime& value);
  void ParameterNil(const char* name);
  void ParameterContract(const char* name, const TSoapContractInfo& info, const void* contract);
  template <class T>
  void ParameterContract(const char* name, const T& contract) {
    ParameterContract(name, T::Info(), &contract);
  }
  // Closes the operation and the envelope; the UTF-8 bytes to post.
  QByteArray Finish();

  // One contract as a document of its own: an element of the given name and namespace that
  // declares the namespaces and holds the contract's members.
  static QString ContractElement(const TSoapNamespaces& namespaces, TSoapNamespace elementNamespace,
                                 const char* name, const TSoapContractInfo& info, const void* contract);

 private:
  void Declarations(bool all);
  void Open(TSoapNamespace ns, const char* name);
  void Close(TSoapNamespace ns, const char* name);
  void Nil(TSoapNamespace ns, const char* name);
  void Simple(TSoapNamespace ns, const char* name, const QString& text);
  void Members(const TSoapContractInfo& info, const void* contract);
  void Member(const TSoapContractInfo& owner, const TSoapMemberEntry& entry, const TSoapMemberBase* member);

  TSoapNamespaces FNamespaces;
  QString FText;
  qsizetype FOpenEnd = -1;  // where the last start tag ended, to write an empty element as <x/>
  const char* FOperation = nullptr;
};
