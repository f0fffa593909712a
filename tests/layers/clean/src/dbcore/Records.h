#pragma once
enum DbKindCode { kDbNone = 0, kDbZ06 = 6, kDbZ07 = 7 };
enum AggregationCode { kAggregationUnknown = 0, kAggregationLiquid = 3 };
struct KompRec {
  int Phase = kAggregationUnknown;
};
