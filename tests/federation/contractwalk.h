#pragma once

#include "federation/soapcontract.h"

#include <QString>

// Walks contracts through their member tables, the way the writer and reader do, so that a
// test covers every member of every contract without naming them.

// Assigns every member a value that no other member of the walk gets (texts with characters
// that need escaping, numbers of both signs, every date-time zone form), lists with two items,
// down to `depth` levels of nested contracts.
void FillDistinct(const TSoapContractInfo& info, void* contract, int depth);

template <class T>
T FilledDistinct(int depth = 8) {
  T contract;
  FillDistinct(T::Info(), &contract, depth);
  return contract;
}

// Empty when `read` is what reading `written` back must give: the same values, and the same
// specified flags except that a required member is specified after reading whether or not it was
// assigned (it is always written). Otherwise the path of the first difference
// ("Tournaments[1].TournamentDetails[0].EndDate: value").
QString FirstDifference(const TSoapContractInfo& info, const void* written, const void* read);
