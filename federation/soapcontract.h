#pragma once

#include "federation/soapvalues.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The namespaces that qualify the federation service's elements; their URIs come from the
// service settings (federationservicesettings.h).
enum class TSoapNamespace : uint8_t { Service, Management, Exchange, Fault, Arrays, Serialization };

// The XML type of a contract member as it travels.
enum class TSoapKind : uint8_t {
  String,
  Int,
  Short,         // held as int32 so that a value out of range can be refused with the member's name
  UnsignedByte,  // likewise
  Boolean,
  DateTime,
  Decimal,
  Guid,  // text
  IntArray,
  Contract,
  ContractArray,
};

// Whether a member is written when nobody assigned it, and whether it may be nil.
enum class TSoapUse : uint8_t { Optional, OptionalNillable, Required, RequiredNillable };

constexpr bool IsRequired(TSoapUse use) {
  return use == TSoapUse::Required || use == TSoapUse::RequiredNillable;
}
constexpr bool IsNillable(TSoapUse use) {
  return use == TSoapUse::OptionalNillable || use == TSoapUse::RequiredNillable;
}

// What every member shares: whether it was assigned (in code, or by reading a reply that held
// it). Nothing clears the flag again, so after reading it tells whether the element was there.
class TSoapMemberBase {
 public:
  bool Specified() const { return FSpecified; }

 protected:
  bool FSpecified = false;
};

// One member of a contract. Any assignment, also of 0, false, an empty text or an empty list,
// marks it specified; an optional member is written only then.
template <class T>
class TSoapMember : public TSoapMemberBase {
 public:
  TSoapMember& operator=(const T& value) {
    FValue = value;
    FSpecified = true;
    return *this;
  }
  TSoapMember& operator=(T&& value) {
    FValue = std::move(value);
    FSpecified = true;
    return *this;
  }
  const T& operator()() const { return FValue; }
  const T& Value() const { return FValue; }
  // Changing the value in place (filling a list item by item) counts as an assignment.
  T& Edit() {
    FSpecified = true;
    return FValue;
  }

 private:
  T FValue{};
};

struct TSoapContractInfo;

// One row of a contract's member table, in the order the members travel.
struct TSoapMemberEntry {
  const char* XmlName;
  TSoapKind Kind;
  TSoapUse Use;
  const TSoapContractInfo& (*Item)();          // the contract of Contract and ContractArray members
  TSoapMemberBase* (*Access)(void* contract);  // the member inside a contract of this table
};

// A contract's XML name and namespace, its members, and the few typed operations that the
// generic writer and reader need on members that hold this contract or a list of it.
struct TSoapContractInfo {
  const char* XmlName;  // also the element name of its items in a list
  TSoapNamespace Namespace;
  const TSoapMemberEntry* Members;
  int Count;
  const void* (*Single)(const TSoapMemberBase* member);
  void* (*AssignSingle)(TSoapMemberBase* member);  // assigns an empty contract, returns it
  size_t (*ArrayCount)(const TSoapMemberBase* member);
  const void* (*ArrayItem)(const TSoapMemberBase* member, size_t index);
  void (*AssignArray)(TSoapMemberBase* member);   // assigns an empty list
  void* (*ArrayAppend)(TSoapMemberBase* member);  // appends an empty item, returns it
};

template <class T>
TSoapContractInfo SoapContractInfoOf(const char* xmlName, TSoapNamespace ns, const TSoapMemberEntry* members,
                                     size_t count) {
  using TSingle = TSoapMember<T>;
  using TArray = TSoapMember<std::vector<T>>;
  return TSoapContractInfo{
      xmlName,
      ns,
      members,
      static_cast<int>(count),
      [](const TSoapMemberBase* m) -> const void* { return &static_cast<const TSingle*>(m)->Value(); },
      [](TSoapMemberBase* m) -> void* { return &(static_cast<TSingle*>(m)->Edit() = T{}); },
      [](const TSoapMemberBase* m) -> size_t { return static_cast<const TArray*>(m)->Value().size(); },
      [](const TSoapMemberBase* m, size_t i) -> const void* {
        return &static_cast<const TArray*>(m)->Value()[i];
      },
      [](TSoapMemberBase* m) { static_cast<TArray*>(m)->Edit().clear(); },
      [](TSoapMemberBase* m) -> void* { return &static_cast<TArray*>(m)->Edit().emplace_back(); },
  };
}

// Member lists are X-macros: F(Name, XmlName, Kind, Item, Use) once per member, in order. The
// same list declares the struct and builds the table that the writer and reader walk.
#define JX_SOAP_TYPE_String(I) QString
#define JX_SOAP_TYPE_Int(I) int32_t
#define JX_SOAP_TYPE_Short(I) int32_t
#define JX_SOAP_TYPE_UnsignedByte(I) int32_t
#define JX_SOAP_TYPE_Boolean(I) bool
#define JX_SOAP_TYPE_DateTime(I) TSoapDateTime
#define JX_SOAP_TYPE_Decimal(I) TSoapDecimal
#define JX_SOAP_TYPE_Guid(I) QString
#define JX_SOAP_TYPE_IntArray(I) std::vector<int32_t>
#define JX_SOAP_TYPE_Contract(I) I
#define JX_SOAP_TYPE_ContractArray(I) std::vector<I>

#define JX_SOAP_FIELD(Name, Xml, Kind, Item, Use) TSoapMember<JX_SOAP_TYPE_##Kind(Item)> Name;

// Declares the struct of a contract from its member list JX_SOAP_MEMBERS_<Type>.
#define JX_SOAP_CONTRACT(Type)                                                    \
  struct Type {                                                                   \
    JX_SOAP_MEMBERS_##Type(JX_SOAP_FIELD) static const TSoapContractInfo& Info(); \
  };

#define JX_SOAP_ITEM_String(I) nullptr
#define JX_SOAP_ITEM_Int(I) nullptr
#define JX_SOAP_ITEM_Short(I) nullptr
#define JX_SOAP_ITEM_UnsignedByte(I) nullptr
#define JX_SOAP_ITEM_Boolean(I) nullptr
#define JX_SOAP_ITEM_DateTime(I) nullptr
#define JX_SOAP_ITEM_Decimal(I) nullptr
#define JX_SOAP_ITEM_Guid(I) nullptr
#define JX_SOAP_ITEM_IntArray(I) nullptr
#define JX_SOAP_ITEM_Contract(I) &I::Info
#define JX_SOAP_ITEM_ContractArray(I) &I::Info

#define JX_SOAP_ENTRY(Name, Xml, Kind, Item, Use)                                  \
  TSoapMemberEntry{Xml, TSoapKind::Kind, TSoapUse::Use, JX_SOAP_ITEM_##Kind(Item), \
                   [](void* c) -> TSoapMemberBase* { return &static_cast<Self*>(c)->Name; }},

// Defines Type::Info() in one .cpp: the contract's table, built on first use.
#define JX_SOAP_CONTRACT_INFO(Type, Xml, Ns)                                                              \
  const TSoapContractInfo& Type::Info() {                                                                 \
    using Self = Type;                                                                                    \
    static const TSoapMemberEntry members[] = {JX_SOAP_MEMBERS_##Type(JX_SOAP_ENTRY)};                    \
    static const TSoapContractInfo info =                                                                 \
        SoapContractInfoOf<Type>(Xml, TSoapNamespace::Ns, members, sizeof(members) / sizeof(members[0])); \
    return info;                                                                                          \
  }
