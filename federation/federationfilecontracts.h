#pragma once

struct TSoapContractInfo;
class TXMLNode;

// A contract read from an element of the federation's e-mailed files: each member from the
// child element of its name (case ignored), a list from every child of its element. Texts as
// they stand, integers and decimals in English format (a decimal comma read as a point), truth
// values "true" in any case, dates from their first ten characters; a missing element or a
// value that cannot be read leaves the member unset.
void ReadFederationFileContract(const TXMLNode* element, const TSoapContractInfo& info, void* contract);

template <class TContract>
TContract ReadFederationFileContract(const TXMLNode* element) {
  TContract contract;
  if (element)
    ReadFederationFileContract(element, TContract::Info(), &contract);
  return contract;
}
