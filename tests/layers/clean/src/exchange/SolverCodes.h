#pragma once
// Return codes are made of numbers only where they are given their names; their ranges are their
// classes, asked by order.
enum class ReturnCode : int {};
constexpr ReturnCode ReturnCodeOf(int number) { return ReturnCode{number}; }
constexpr ReturnCode kLastError{100};
inline constexpr ReturnCode kIterationLimit{162};
constexpr ReturnCode kNotConvergedOther{165};
constexpr bool IsConvergenceWarning(ReturnCode code) { return code >= kIterationLimit && code <= kNotConvergedOther; }
constexpr bool IsError(ReturnCode code) { return code <= kLastError; }
// A reader takes whatever number its file holds.
inline ReturnCode Read(int number) { return ReturnCodeOf(number); }
